/*
 * Builds a bar with a sort menu button, a sort direction label and a size button, and passes their
 * changes on as signals. The full menu title is kept apart from the button text, because the
 * button may show only a shortened form and has to cut it anew when its font changes. The
 * direction and the size are stored before their signals go out, so the getters already agree with
 * them. The setters for both change the state without a signal.
 */
#include "widget/formTop/FormSort.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "dialog/ResizeDialog.h"
#include "util/FocusLook.h"
#include "util/MenuFill.h"
#include "util/ClickKeys.h"
#include "util/DialogRunner.h"
#include "util/StyleSheetUtil.h"

namespace {
// The button image, stretched to the button, draws its arrow from 125/150 of
// its width on. The text is centred on the whole button, so it may take
// twice the distance from the centre to a little left of the arrow.
int MenuTextRoom(int width)
{
    // At the button's 250 pixels the arrow starts at 250 * 125 / 150 = 208, less 4 is 204, and 2 *
    // 204 - 250 leaves 158 for the text. Multiplying before dividing matters, since 125 / 150
    // alone is 0 in whole numbers.
    return 2 * (width * 125 / 150 - 4) - width;
}
} // namespace

FormSort::FormSort(QWidget *parent)
    : QWidget(parent)
{
    m_Menu = new QMenu(this);
    SetupUi();
    m_BtnMenu->hide();
    m_LabelIncDec->hide();
    m_BtnResize->hide();
    m_LabelIncDec->installEventFilter(this);
    m_BtnMenu->installEventFilter(this);
    m_BtnMenu->setMenu(m_Menu);
    m_Menu->setStyleSheet(StyleSheetUtil::MenuStyle(40, false));
    connect(m_Menu, &QMenu::triggered, this, &FormSort::SlotMenu);
    connect(m_BtnResize, &QPushButton::clicked, this, &FormSort::SlotBtnResize);
    // SetupUi gives the direction label no picture; this call sets the first one, and emits
    // nothing.
    SetIncDec(false);
}

FormSort::~FormSort() = default;

void FormSort::SetupUi()
{
    setObjectName("FormSort");
    resize(327, 22);
    setWindowTitle(tr("Form"));

    QHBoxLayout *row = new QHBoxLayout(this);
    row->setObjectName("horizontalLayout");
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);

    m_BtnMenu = new QPushButton(this);
    m_BtnMenu->setObjectName("btnMenu");
    m_BtnMenu->setFixedSize(250, 22);
    QFont font("Segoe UI");
    font.setPointSize(12);
    m_BtnMenu->setFont(font);
    // The button image already contains an arrow, so the style's own menu indicator is switched
    // off.
    m_BtnMenu->setStyleSheet("QPushButton\n{\n  color: rgb(52, 174, 214);\n"
                             "  border-image: url(\":/resource/top-btn150-sort-n.png\");\n"
                             "  text-align: center;\n  padding-left: 10px;\n}\n\n"
                             "QPushButton:hover\n{\n  color: rgb(255, 255, 255);\n"
                             "  border-image: url(\":/resource/top-btn150-sort-h.png\");\n}\n"
                             "QPushButton::menu-indicator\n{\n\timage:none;\n\twidth: 0px;\n}"
                             + FocusLook::ButtonRule("QPushButton"));
    row->addWidget(m_BtnMenu);

    m_LabelIncDec = new QLabel(this);
    m_LabelIncDec->setObjectName("labelIncDec");
    m_LabelIncDec->setFixedSize(22, 22);
    m_LabelIncDec->setToolTip(tr("Sort order"));
    // A Tab stop between the sort box and the size button; the click keys
    // turn it as a click does, see eventFilter.
    m_LabelIncDec->setFocusPolicy(Qt::TabFocus);
    row->addWidget(m_LabelIncDec);

    // Takes up the spare width, which keeps the size button at the right edge.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_BtnResize = new QPushButton(this);
    m_BtnResize->setObjectName("btnResize");
    m_BtnResize->setFixedSize(22, 22);
    m_BtnResize->setToolTip(tr("Item size"));
    m_BtnResize->setStyleSheet(
        StyleSheetUtil::HoverImage("QPushButton", "top-bar22-iconsize-n.png", "top-bar22-iconsize-n.png", true)
        + FocusLook::ButtonRule("QPushButton"));
    row->addWidget(m_BtnResize);
}

void FormSort::ShowMenu(bool show)
{
    m_BtnMenu->setVisible(show);
}

void FormSort::ShowIncDec(bool show)
{
    m_LabelIncDec->setVisible(show);
}

void FormSort::ShowResize(bool show)
{
    m_BtnResize->setVisible(show);
}

void FormSort::SetMenu(QMap<int, QString> map)
{
    MenuFill::Add(m_Menu, map, MenuFill::NoIcons);
}

void FormSort::ClearMenu()
{
    MenuFill::Clear(m_Menu);
}

void FormSort::SetMenuTitle(QString title)
{
    // The whole title is kept, since a cut text could not be lengthened again for a narrower font.
    m_strMenuTitle = title;
    ShowMenuTitle();
}

// A long name is cut with an ellipsis, whole in the tooltip; cut again when
// the page's style sheets give the button another font.
void FormSort::ShowMenuTitle()
{
    // Fonts from style sheets are applied on polishing; measuring before that would use the wrong
    // font.
    m_BtnMenu->ensurePolished();
    const int room = MenuTextRoom(m_BtnMenu->width());
    const QString shown = m_BtnMenu->fontMetrics().elidedText(m_strMenuTitle, Qt::ElideRight, room);
    m_BtnMenu->setText(shown);
    // An empty tooltip means none is shown, as the button already has the full title.
    m_BtnMenu->setToolTip(shown == m_strMenuTitle ? QString() : m_strMenuTitle);
}

void FormSort::SetIncDec(bool bIncrease)
{
    m_bIncrease = bIncrease;
    const QString kind = bIncrease ? "sortu" : "sortd";
    const QString hover = QString("top-btn22-%1-h.png").arg(kind);
    m_LabelIncDec->setStyleSheet(StyleSheetUtil::HoverImage("QLabel", QString("top-btn22-%1-n.png").arg(kind), hover)
                                 + FocusLook::ImageRule("QLabel", hover));
}

// Read when the size dialog is opened, so a change does not touch the stored size.
void FormSort::SetResizeMinimum(int min)
{
    m_nResizeMin = min;
}

void FormSort::SetResize(int resize)
{
    m_nResize = resize;
}

void FormSort::SlotMenu(QAction *action)
{
    m_BtnMenu->setText(action->text());
    emit SigMenu(action->data().toInt());
}

void FormSort::SlotBtnResize()
{
    // The dialog's top right corner goes to the button's bottom left one: with that point at x 900
    // and a dialog 200 wide, it is moved to x 700.
    const QPoint corner = m_BtnResize->mapToGlobal(QPoint(0, m_BtnResize->height()));
    ResizeDialog dialog;
    dialog.move(corner.x() - dialog.width(), corner.y());
    dialog.SetRange(m_nResizeMin, 300, m_nResize);
    // Connected after SetRange, so a value change during the setup would not be reported as a
    // choice of the user.
    connect(&dialog, &ResizeDialog::SigSliderValueChanged, this, &FormSort::SlotResizeSliderValueChanged);
    DialogRunner::Exec(*this, &dialog);
}

// Each change of the slider is stored and sent at once; there is no separate step that confirms
// the size.
void FormSort::SlotResizeSliderValueChanged(int value)
{
    m_nResize = value;
    emit SigResize(value);
}

bool FormSort::eventFilter(QObject *object, QEvent *event)
{
    if (object == m_LabelIncDec && (event->type() == QEvent::MouseButtonPress || ClickKeys::IsClickKey(event))) {
        SetIncDec(!m_bIncrease);
        emit SigIncDec(m_bIncrease);
        // A key ends here, while a mouse press goes on to the label after the toggle.
        if (event->type() != QEvent::MouseButtonPress)
            return true;
    }
    // Without a title there is nothing to cut again, and ShowMenuTitle would blank the text that
    // SlotMenu may have put on the button.
    if (object == m_BtnMenu && event->type() == QEvent::FontChange && !m_strMenuTitle.isEmpty())
        ShowMenuTitle();
    return QWidget::eventFilter(object, event);
}
