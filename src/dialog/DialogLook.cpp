/*
 * Produces the style sheet text that dialogs share and builds their common widgets. TextRules()
 * turns a mask of kinds into rules, DialogSheet() puts the white background in front, and a dialog
 * appends the button, slider or scroll rules it needs. The functions keep no state; the widgets
 * they create belong to the dialog passed in. AddOkCancel() and AddPlainOkCancel() both go through
 * NewOkCancel(), which styles or measures the buttons and connects them. Set the dialog's sheet
 * before adding a plain box, because its buttons are measured at once.
 */
#include "dialog/DialogLook.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "util/FocusLook.h"

namespace {

// The position in this table is the bit number of the Kind value: ComboBox is 0x80, or 1 << 7, and
// entry 7 is QComboBox. A new kind needs its name at the matching place.
const char *const kKindNames[] = {"QLabel",    "QPushButton", "QCheckBox",    "QRadioButton",
                                  "QGroupBox", "QLineEdit",   "QTextEdit",    "QComboBox",
                                  "QSpinBox",  "QListWidget", "QProgressBar", "QDoubleSpinBox"};

QString BorderImageRule(const QString &selector, const QString &image)
{
    // The two-argument arg() fills both places in one pass, so a percent sign inside the selector
    // is not taken for a placeholder.
    return QString("%1\n{\n\tborder-image: url(\"%2\");\n}\n").arg(selector, image) + FocusLook::ButtonRule(selector);
}

} // namespace

// Tests the mask bit by bit from the lowest. Label | PushButton is 0x3, so bits 0 and 1 give a
// QLabel rule and then a QPushButton rule with its focus rule. A mask of 0 gives an empty string.
QString DialogLook::TextRules(int kinds)
{
    QString sheet;
    const int count = int(sizeof(kKindNames) / sizeof(kKindNames[0]));
    for (int i = 0; i < count; ++i) {
        // Bits beyond the table are never tested and so have no effect.
        if (!(kinds & (1 << i)))
            continue;
        sheet += QString("%1\n{\n\tcolor: rgb(84, 84, 84);\n\tfont: 14pt \"Segoe UI\";\n}\n").arg(kKindNames[i]);
        // Each kind that takes the focus shows it by its kind's rule.
        const int kind = 1 << i;
        // Labels, group boxes, list widgets and progress bars match neither branch and get the
        // text rule alone.
        if (kind & (PushButton | CheckBox | RadioButton | SpinBox | DoubleSpinBox))
            sheet += FocusLook::ButtonRule(kKindNames[i]);
        else if (kind & (LineEdit | TextEdit | ComboBox))
            sheet += FocusLook::FieldRule(kKindNames[i]);
    }
    return sheet;
}

QString DialogLook::BackgroundRule()
{
    // A QWidget type selector also matches subclasses, which is how the children turn white as
    // well.
    return "QWidget\n{\n\tbackground-color: rgb(255, 255, 255);\n}\n";
}

QString DialogLook::DialogButtonRule(const QString &selector)
{
    // %1 stands in the text twice, and the single arg() call replaces both, so the normal and the
    // hover rule share one selector.
    return QString("%1\n{\n\tborder-image: url(\":/resource/audiocd-popup-btn110-ok-n.png\");\n"
                   "\twidth: 110px;\n\theight: 30px;\n\tcolor: rgb(84, 84, 84);\n}\n"
                   "%1:hover\n{\n\tborder-image: url(\":/resource/audiocd-popup-btn110-ok-h.png\");\n"
                   "\tcolor: rgb(255, 255, 255);\n}\n")
               .arg(selector)
           + FocusLook::ButtonRule(selector);
}

QString DialogLook::ButtonBoxRule()
{
    // Two types in the selector make it more specific than a plain QPushButton rule, so it wins
    // for the box's buttons wherever it stands in the sheet.
    return DialogButtonRule("QDialogButtonBox QPushButton");
}

QString DialogLook::SliderRule(bool vertical)
{
    // The negative margin lets the 10 px handle reach past the 2 px groove. It applies across the
    // groove: left and right for a vertical slider, top and bottom for a horizontal one.
    if (vertical)
        return "QSlider::groove:vertical\n{\n\tbackground: #e8e6e6;\n\tborder: 1px solid #e8e6e6;\n"
               "\twidth: 2px;\n\tborder-radius: 2px;\n}\n"
               "QSlider::handle:vertical\n{\n\tbackground: #34aed6;\n\tborder: 1px solid #ffffff;\n"
               "\twidth: 10px;\n\theight: 10px;\n\tborder-radius: 5px;\n\tmargin: 0 -5px;\n}\n"
               + FocusLook::FrameRule("QSlider");
    return "QSlider::groove:horizontal\n{\n\tbackground: #e8e6e6;\n\tborder: 1px solid #e8e6e6;\n"
           "\theight: 2px;\n\tborder-radius: 2px;\n}\n"
           "QSlider::handle:horizontal\n{\n\tbackground: #34aed6;\n\tborder: 1px solid #ffffff;\n"
           "\twidth: 10px;\n\theight: 10px;\n\tborder-radius: 5px;\n\tmargin: -5px 0;\n}\n"
           + FocusLook::FrameRule("QSlider");
}

QString DialogLook::PopupCloseRule(const QString &selector)
{
    return BorderImageRule(selector, ":/resource/playlist-icon16-delete.png");
}

QString DialogLook::PreviousRule(const QString &selector)
{
    return BorderImageRule(selector, ":/resource/audiocd-popup-btn22-left.png");
}

QString DialogLook::NextRule(const QString &selector)
{
    return BorderImageRule(selector, ":/resource/audiocd-popup-btn22-right.png");
}

QString DialogLook::ScrollAreaRule()
{
    // A scroll area that Tab reaches scrolls by the arrows.
    return FocusLook::FrameRule("QScrollArea");
}

QString DialogLook::ScrollBarRule()
{
    // The minimum handle length of 30 px keeps the handle easy to grab when the content is very
    // long.
    return "QScrollBar:vertical\n{\n\tbackground: rgb(245, 245, 245);\n\twidth: 8px;\n\tmargin: 0px;\n\tborder: "
           "none;\n}\n"
           "QScrollBar:horizontal\n{\n\tbackground: rgb(245, 245, 245);\n\theight: 8px;\n\tmargin: 0px;\n\tborder: "
           "none;\n}\n"
           "QScrollBar::handle:vertical\n{\n\tbackground: rgb(200, 200, 200);\n\tmin-height: 30px;\n\tborder-radius: "
           "4px;\n}\n"
           "QScrollBar::handle:horizontal\n{\n\tbackground: rgb(200, 200, 200);\n\tmin-width: 30px;\n\tborder-radius: "
           "4px;\n}\n"
           "QScrollBar::add-line, QScrollBar::sub-line\n{\n\twidth: 0px;\n\theight: 0px;\n\tborder: "
           "none;\n\tbackground: none;\n}\n"
           "QScrollBar::add-page, QScrollBar::sub-page\n{\n\tbackground: none;\n}\n";
}

QString DialogLook::DialogSheet(int kinds)
{
    // The background goes first: type selectors weigh the same, so a later rule for a kind can
    // override it.
    return BackgroundRule() + TextRules(kinds);
}

void DialogLook::Apply(QDialog *dialog, int kinds)
{
    // Replaces any sheet the dialog had; rules of its own have to be combined with this text
    // instead of being set earlier.
    dialog->setStyleSheet(DialogSheet(kinds) + DialogButtonRule());
}

void DialogLook::StyleFrame(QFrame *frame)
{
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
}

void DialogLook::StyleDialogButton(QPushButton *button)
{
    button->setStyleSheet(DialogButtonRule());
    button->setFixedSize(110, 30);
}

void DialogLook::StylePopupClose(QPushButton *button)
{
    button->setStyleSheet(PopupCloseRule());
    button->setFixedSize(16, 16);
}

void DialogLook::StyleSlider(QSlider *slider)
{
    // The orientation is read once, so a slider that is turned later needs this call again.
    slider->setStyleSheet(SliderRule(slider->orientation() == Qt::Vertical));
}

// The sheet makes each button 110 px wide; a plain box keeps the platform's
// icons, and "Abbrechen" beside one needs more. Measured in the sheet's font.
void DialogLook::FitButtons(QDialogButtonBox *box)
{
    // Space in pixels on each side of the text. A 100 px text with a 16 px icon needs 100 + 20 +
    // 16 = 136 px and gets that; a 30 px text without an icon needs 46 and gets 110.
    const int inset = 8;
    for (QAbstractButton *button : box->buttons()) {
        // Applies the style sheet now. Without it the metrics could still be those of the default
        // font, as the dialog has not been shown yet.
        button->ensurePolished();
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const int fit = button->fontMetrics().horizontalAdvance(button->text()) + icon + 2 * inset;
        button->setMinimumWidth(qMax(kButtonWidth, fit));
    }
}

void DialogLook::StyleButtonBox(QDialogButtonBox *box)
{
    for (QAbstractButton *button : box->buttons()) {
        button->setFixedSize(110, 30);
        button->setIcon(QIcon());
    }
}

QDialogButtonBox *DialogLook::NewOkCancel(QDialog *dialog, bool styled)
{
    QDialogButtonBox *box =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, dialog);
    box->setObjectName("buttonBox");
    box->setCenterButtons(true);
    if (styled)
        StyleButtonBox(box);
    else
        FitButtons(box);
    // accept and reject are virtual: a dialog's own checks still run.
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

QDialogButtonBox *DialogLook::AddOkCancel(QDialog *dialog, QGridLayout *grid, int row, int column, int columnSpan)
{
    QDialogButtonBox *box = NewOkCancel(dialog, true);
    grid->addWidget(box, row, column, 1, columnSpan);
    return box;
}

QDialogButtonBox *DialogLook::AddPlainOkCancel(QDialog *dialog, QGridLayout *grid, int row)
{
    // The box goes into column 0 and spans one column, unlike AddOkCancel(), where the caller can
    // choose.
    QDialogButtonBox *box = NewOkCancel(dialog, false);
    grid->addWidget(box, row, 0);
    return box;
}

DialogLook::LabelRow DialogLook::AddLabelRow(QDialog *dialog, QGridLayout *grid, int row, const QString &text,
                                             const QString &frameName, const QString &layoutName,
                                             const QString &labelName)
{
    // Holds plain pointers for the caller to use, not to delete: the dialog owns the frame, and
    // the frame owns the layout and the label.
    LabelRow result;
    result.frame = new QFrame(dialog);
    result.frame->setObjectName(frameName);
    StyleFrame(result.frame);
    result.layout = new QHBoxLayout(result.frame);
    result.layout->setObjectName(layoutName);
    result.label = new QLabel(text, result.frame);
    result.label->setObjectName(labelName);
    result.layout->addWidget(result.label);
    grid->addWidget(result.frame, row, 0);
    return result;
}
