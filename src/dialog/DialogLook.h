#ifndef DIALOGLOOK_H
#define DIALOGLOOK_H

#include <QString>

class QDialog;
class QDialogButtonBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;

// The look that every dialog shares: text and font per widget kind, white
// background, the dialog button images, the slider, the popup close button,
// the previous/next buttons, borderless scroll areas and raised frames.
//
// A dialog builds its style sheet from the kinds it contains and sets it on
// itself, e.g.
//   setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton)
//                 + DialogLook::DialogButtonRule());
// or calls DialogLook::Apply(this, kinds), which does exactly that.
class DialogLook
{
public:
    enum Kind
    {
        Label = 0x1,
        PushButton = 0x2,
        CheckBox = 0x4,
        RadioButton = 0x8,
        GroupBox = 0x10,
        LineEdit = 0x20,
        TextEdit = 0x40,
        ComboBox = 0x80,
        SpinBox = 0x100,
        ListWidget = 0x200,
        ProgressBar = 0x400,
        DoubleSpinBox = 0x800
    };

    // One text rule (colour rgb(84, 84, 84), 14 pt "Segoe UI") per kind, in
    // the order of the Kind values.
    static QString TextRules(int kinds);
    // White background for the dialog and every child.
    static QString BackgroundRule();
    // The light grey pill (dark grey with white text on hover), 110 x 30.
    static QString DialogButtonRule(const QString &selector = "QPushButton");
    // The same rule given to a button box, so both its buttons get it.
    static QString ButtonBoxRule();
    // Accent handle on a thin grey groove.
    static QString SliderRule(bool vertical = false);
    // Close button of the frameless popups (16 x 16).
    static QString PopupCloseRule(const QString &selector = "QPushButton");
    // Previous and next buttons of the information dialogs (22 x 22).
    static QString PreviousRule(const QString &selector);
    static QString NextRule(const QString &selector);
    static QString ScrollAreaRule();
    // Thin grey scroll bars without arrows for the scroll areas of dialogs.
    static QString ScrollBarRule();

    // Background and the text rules of the kinds.
    static QString DialogSheet(int kinds);
    // Sets DialogSheet(kinds) plus the dialog button rule on the dialog.
    static void Apply(QDialog *dialog, int kinds);

    // Widget helpers that go with the rules.
    static void StyleFrame(QFrame *frame);              // styled panel, raised
    static void StyleDialogButton(QPushButton *button); // rule + 110 x 30
    static void StylePopupClose(QPushButton *button);   // rule + fixed 16 x 16
    static void StyleSlider(QSlider *slider);
    // The box's buttons 110 x 30 and without the platform's icons; the
    // dialog's sheet carries ButtonBoxRule() (a sheet on the box itself
    // would not win over the dialog's own button rule).
    static void StyleButtonBox(QDialogButtonBox *box);

    // The centred Ok/Cancel box at the grid's cell: named "buttonBox",
    // styled as above and wired to the dialog's accept and reject.
    static QDialogButtonBox *AddOkCancel(QDialog *dialog, QGridLayout *grid, int row, int column = 0,
                                         int columnSpan = 1);
    // The same box with the platform's icons, each button at least 110 px
    // and as wide as its icon and text need.
    static QDialogButtonBox *AddPlainOkCancel(QDialog *dialog, QGridLayout *grid, int row);

    // One raised frame at the grid's row holding a text label; the caller
    // adds its field to the row's layout after the label.
    struct LabelRow
    {
        QFrame *frame;
        QHBoxLayout *layout;
        QLabel *label;
    };
    static LabelRow AddLabelRow(QDialog *dialog, QGridLayout *grid, int row, const QString &text,
                                const QString &frameName = "frame", const QString &layoutName = "horizontalLayout",
                                const QString &labelName = "label");

private:
    DialogLook() = delete;
    static QDialogButtonBox *NewOkCancel(QDialog *dialog, bool styled);
    static void FitButtons(QDialogButtonBox *box);
    static constexpr int kButtonWidth = 110;
};

#endif // DIALOGLOOK_H
