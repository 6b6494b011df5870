#ifndef SETUPROWS_H
#define SETUPROWS_H

#include <QString>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;
struct SetupFormInput;

// Building blocks of the setup dialogs' forms: a row is a raised frame with a
// horizontal layout; the last row holds Ok and Cancel between two spacers.
class SetupRows
{
public:
    // A raised, styled frame and its horizontal layout (no margins when asked).
    static QFrame *Frame(QWidget *parent, const QString &name, QHBoxLayout **layout, bool noMargins = true);
    // A label that shows device text: always plain text, never markup.
    static QLabel *Label(QWidget *parent, const QString &name, const QString &text = QString());
    // At least width pixels wide and never narrower than its content (call
    // it once the widget holds its text or items).
    static void AtLeast(QWidget *widget, int width);
    // Sets a label's text and widens it again when AtLeast was given to it.
    static void SetText(QLabel *label, const QString &text);
    // "frameBtn": spacer, btnOK, btnCancel, spacer; buttons 110 x 30, hidden,
    // no text; btnOK is the dialog's default button.
    static QFrame *ButtonFrame(QWidget *parent, QPushButton **btnOK, QPushButton **btnCancel, int leftSpacer = 40,
                               int rightSpacer = 40);

    // The value next to a slider: first text "0", right-aligned, at least
    // 30 px and wide enough for any value from -999 to 999.
    static QLabel *NumberLabel(QWidget *parent, const QString &name);
    // A slider row: "frame<n>" with "label<n>" (the name, at least 100 px),
    // "horizontalSlider<n>" (at least 100 px, range 0 to 99) and "labelVol<n>"
    // (the value, at least 30 px, right-aligned, first text "0").
    static QFrame *SliderRow(QWidget *parent, const QString &n, const QString &name, QLabel **label, QSlider **slider,
                             QLabel **number);
    // A slider input on its row: "ShowLabel" shows the row with "Key" as its
    // name; a "Value" within "Min".."Max" (all three given) shows the row and
    // sets the range and the value.
    static void ApplySlider(const SetupFormInput &input, QFrame *frame, QLabel *label, QSlider *slider);

private:
    SetupRows() = delete;
};

#endif // SETUPROWS_H
