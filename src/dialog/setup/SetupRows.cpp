/*
 * Builds the rows of setup forms and returns the new widgets through the return value and the
 * pointer arguments; each widget gets a parent, so Qt deletes it with the form. The class keeps no
 * state of its own: the width asked for travels on the widget as a dynamic property, written by
 * AtLeast and read back by SetText. SliderRow creates a row with starting values, and ApplySlider
 * later fills it from an input.
 */
#include "dialog/setup/SetupRows.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>
#include <QVariant>

#include "dialog/DialogLook.h"
#include "dialog/setup/SetupFormInput.h"

QFrame *SetupRows::Frame(QWidget *parent, const QString &name, QHBoxLayout **layout, bool noMargins)
{
    QFrame *frame = new QFrame(parent);
    frame->setObjectName(name);
    DialogLook::StyleFrame(frame);
    QHBoxLayout *row = new QHBoxLayout(frame);
    if (noMargins)
        row->setContentsMargins(0, 0, 0, 0);
    // A caller that passes null still gets the layout, since the frame owns it.
    if (layout)
        *layout = row;
    return frame;
}

QLabel *SetupRows::Label(QWidget *parent, const QString &name, const QString &text)
{
    QLabel *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

namespace {
const char *const kAtLeast = "setupAtLeast";
} // namespace

void SetupRows::AtLeast(QWidget *widget, int width)
{
    // The width asked for is stored, not the resulting minimum, so a label can shrink again: with
    // 100 asked, a 140 pixel text gives 140 and a later 80 pixel text gives 100.
    widget->setProperty(kAtLeast, width);
    // The size of the text in the dialog's own font (set by its style sheet).
    widget->ensurePolished();
    widget->setMinimumWidth(qMax(width, widget->sizeHint().width()));
}

void SetupRows::SetText(QLabel *label, const QString &text)
{
    label->setText(text);
    const QVariant width = label->property(kAtLeast);
    // A label that never went through AtLeast has no such property and keeps its minimum width.
    if (width.isValid())
        AtLeast(label, width.toInt());
}

QFrame *SetupRows::ButtonFrame(QWidget *parent, QPushButton **btnOK, QPushButton **btnCancel, int leftSpacer,
                               int rightSpacer)
{
    QHBoxLayout *row = nullptr;
    QFrame *frame = Frame(parent, "frameBtn", &row);
    // Both spacers expand, so the free width is shared out on either side of the buttons.
    row->addItem(new QSpacerItem(leftSpacer, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    *btnOK = new QPushButton(frame);
    (*btnOK)->setObjectName("btnOK");
    (*btnOK)->setFixedSize(110, 30);
    // Return anywhere but on Cancel confirms the form.
    (*btnOK)->setDefault(true);
    row->addWidget(*btnOK);
    *btnCancel = new QPushButton(frame);
    (*btnCancel)->setObjectName("btnCancel");
    (*btnCancel)->setFixedSize(110, 30);
    row->addWidget(*btnCancel);
    row->addItem(new QSpacerItem(rightSpacer, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    (*btnOK)->hide();
    (*btnCancel)->hide();
    return frame;
}

QLabel *SetupRows::NumberLabel(QWidget *parent, const QString &name)
{
    QLabel *number = Label(parent, name, "0");
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    number->ensurePolished();
    // Measured on the longest value instead of the current text "0", so the slider does not change
    // size as the number grows.
    const int widest = number->fontMetrics().horizontalAdvance("-999") + 2 * number->margin();
    number->setMinimumWidth(qMax(30, widest));
    return number;
}

QFrame *SetupRows::SliderRow(QWidget *parent, const QString &n, const QString &name, QLabel **label, QSlider **slider,
                             QLabel **number)
{
    QHBoxLayout *row = nullptr;
    QFrame *frame = Frame(parent, "frame" + n, &row, false);
    *label = Label(frame, "label" + n, name);
    AtLeast(*label, 100);
    row->addWidget(*label);
    *slider = new QSlider(Qt::Horizontal, frame);
    (*slider)->setObjectName("horizontalSlider" + n);
    (*slider)->setMinimumWidth(100);
    (*slider)->setRange(0, 99);
    row->addWidget(*slider);
    *number = NumberLabel(frame, "labelVol" + n);
    row->addWidget(*number);
    return frame;
}

void SetupRows::ApplySlider(const SetupFormInput &input, QFrame *frame, QLabel *label, QSlider *slider)
{
    if (input.showLabel) {
        frame->show();
        SetText(label, input.key);
    }
    if (input.HasSliderValue()) {
        frame->show();
        // The range must come before the value, because QSlider clamps to the range in force: 150
        // set under the starting range 0 to 99 would become 99.
        slider->setRange(input.min, input.max);
        slider->setValue(input.intValue);
    }
}
