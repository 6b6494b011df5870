/*
 * Shows two text lines that report presses and scroll under the mouse. Both labels have this form
 * as their event filter, so clicks, keys, focus and hovering are all handled in eventFilter. A new
 * text style replaces a label's whole style sheet, which is why the focus rule is kept as a
 * separate string and added each time. It is empty until TakeTabFocus runs, so styles can be set
 * before or after that call.
 */
#include "widget/formTop/FormTitle.h"

#include <QEvent>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "util/ClickKeys.h"
#include "util/FocusLook.h"
#include "util/WidgetMarqueeLabel.h"

FormTitle::FormTitle(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("FormTitle");
    resize(140, 112);
    setWindowTitle(tr("Form"));
    setStyleSheet("background-color: rgba(255, 255, 255, 0);");

    QVBoxLayout *column = new QVBoxLayout(this);
    column->setObjectName("verticalLayout");
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_LabelTitle = new WidgetMarqueeLabel(this);
    m_LabelTitle->setObjectName("labelTitle");
    m_LabelSubtitle = new WidgetMarqueeLabel(this);
    m_LabelSubtitle->setObjectName("labelSubtitle");
    for (WidgetMarqueeLabel *label : {m_LabelTitle, m_LabelSubtitle}) {
        label->setStyleSheet("QLabel\n{\n\tcolor: rgb(84, 84, 84);\n}");
        label->setText(QString());
        column->addWidget(label);
        // Hidden explicitly, so the form can be shown without an empty line appearing; SetTitle
        // and SetSubtitle show them.
        label->hide();
        label->installEventFilter(this);
    }
}

FormTitle::~FormTitle() = default;

void FormTitle::TakeTabFocus()
{
    // Only the play bar's titles are Tab stops; the underline alone (in the
    // text's white) reads 2.6:1 on the bar.
    m_strFocusRule = FocusLook::FrameRule("QLabel", FocusLook::Ground::Bar);
    for (WidgetMarqueeLabel *label : {m_LabelTitle, m_LabelSubtitle}) {
        label->setFocusPolicy(Qt::TabFocus);
        label->setStyleSheet(label->styleSheet() + m_strFocusRule);
    }
}

void FormTitle::SetTitle(QString text)
{
    // An empty text is ignored, so the label keeps its last text and stays as visible as it was.
    if (text.isEmpty())
        return;
    m_LabelTitle->show();
    m_LabelTitle->setText(text);
}

void FormTitle::SetSubtitle(QString text)
{
    if (text.isEmpty())
        return;
    m_LabelSubtitle->show();
    m_LabelSubtitle->setText(text);
}

// Returns an empty string when a value is refused. 18, "545454" and "bold" give 18pt, #545454 and
// bold; "#545454" fails because the "#" is added here, and the weight "450" fails because only
// full hundreds pass. Accepted values contain no percent sign, so the chained arg calls cannot mix
// up their places.
QString FormTitle::LabelStyle(int pt, const QString &color, const QString &weight)
{
    static const QRegularExpression hex("^[0-9A-Fa-f]{3,8}$");
    static const QRegularExpression weights("^(normal|bold|bolder|lighter|[1-9]00)$");
    // Only values that keep the rule what it is go into the style sheet.
    if (!hex.match(color).hasMatch() || !weights.match(weight).hasMatch())
        return QString();
    return QString("QLabel{font-family: \"Segoe UI\";font-size: %1pt;color: #%2;font-weight: %3;}")
        .arg(pt)
        .arg(color)
        .arg(weight);
}

void FormTitle::SetTitleStyle(int pt, QString color, QString weight)
{
    const QString style = LabelStyle(pt, color, weight);
    // A refused style leaves the previous one in place.
    if (!style.isEmpty())
        m_LabelTitle->setStyleSheet(style + m_strFocusRule);
}

void FormTitle::SetSubtitleStyle(int pt, QString color, QString weight)
{
    const QString style = LabelStyle(pt, color, weight);
    if (!style.isEmpty())
        m_LabelSubtitle->setStyleSheet(style + m_strFocusRule);
}

bool FormTitle::eventFilter(QObject *object, QEvent *event)
{
    WidgetMarqueeLabel *label = object == m_LabelTitle      ? m_LabelTitle
                                : object == m_LabelSubtitle ? m_LabelSubtitle
                                                            : nullptr;
    if (label) {
        const bool key = ClickKeys::IsClickKey(event);
        if (key || event->type() == QEvent::MouseButtonPress) {
            if (label == m_LabelTitle)
                emit SigTitle();
            else
                emit SigSubtitle();
            // Keys are used up here; a mouse press still goes on to the label.
            return key;
        }
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            // A focused title shows it underlined.
            QFont font = label->font();
            font.setUnderline(event->type() == QEvent::FocusIn);
            label->setFont(font);
            break;
        }
        case QEvent::Enter:
            label->startScroll();
            break;
        case QEvent::Leave:
            label->stopScroll();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(object, event);
}
