/*
 * Shows an equaliser as a row of vertical sliders and returns their positions as JSON text.
 * SetupUi builds the bands into parallel lists, where one index means the same band in each, in
 * the order of kBands. SetNodeForm sets up the buttons and passes the inputs to SetInputs, which
 * shows and fills the bands the device describes. Moving a slider runs that band's slot, which
 * updates the number below it through ShowValue.
 */
#include "dialog/setup/CustomEQDialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "dialog/DialogLook.h"
#include "dialog/setup/SetupForm.h"
#include "dialog/setup/SetupFormInput.h"
#include "dialog/setup/SetupRows.h"
#include "util/DeviceTypes.h"

namespace {
// These are the keys of the reply, in band order from left to right. kBandCount must match their
// number, since it also bounds the handlers and the lists.
const char *const kBands[] = {"63 Hz", "150 Hz", "300 Hz", "600 Hz", "1 kHz",
                              "3 kHz", "5 kHz",  "10 kHz", "16 kHz", "20 kHz"};
const int kBandCount = 10;
} // namespace

CustomEQDialog::CustomEQDialog(QWidget *parent)
    : QDialog(parent)
    , m_nOkAction(iSetupBtnAction_None)
    , m_nCancelAction(iSetupBtnAction_None)
{
    SetupUi();
    using Slot = void (CustomEQDialog::*)(int);
    // Entry i must be the slot that passes i to ShowValue; a swapped pair would show one band's
    // value under another.
    const Slot handlers[kBandCount] = {
        &CustomEQDialog::SlotSliderValueChanged00, &CustomEQDialog::SlotSliderValueChanged01,
        &CustomEQDialog::SlotSliderValueChanged02, &CustomEQDialog::SlotSliderValueChanged03,
        &CustomEQDialog::SlotSliderValueChanged04, &CustomEQDialog::SlotSliderValueChanged05,
        &CustomEQDialog::SlotSliderValueChanged06, &CustomEQDialog::SlotSliderValueChanged07,
        &CustomEQDialog::SlotSliderValueChanged08, &CustomEQDialog::SlotSliderValueChanged09};
    for (int i = 0; i < kBandCount; ++i)
        connect(m_Sliders.at(i), &QSlider::valueChanged, this, handlers[i]);
    connect(m_BtnOK, &QPushButton::clicked, this, &CustomEQDialog::accept);
    connect(m_BtnCancel, &QPushButton::clicked, this, &CustomEQDialog::reject);
    // Bands appear one by one as SetInputs finds sliders for them; the frame around them is not in
    // this list and stays shown.
    for (QFrame *frame : m_Frames)
        frame->hide();
    m_BtnOK->hide();
    m_BtnCancel->hide();
}

CustomEQDialog::~CustomEQDialog() = default;

void CustomEQDialog::SetupUi()
{
    resize(500, 350);
    setMinimumSize(500, 350);
    setWindowTitle(tr("Custom EQ"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton) + DialogLook::DialogButtonRule()
                  + DialogLook::SliderRule(true));

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    QHBoxLayout *bands = nullptr;
    QFrame *frame = SetupRows::Frame(this, "frame", &bands, false);
    for (int i = 0; i < kBandCount; ++i) {
        // Two digits, so band 3 gets the object names "frame03", "label03", "verticalSlider03" and
        // "labelEQ03".
        const QString n = QString("%1").arg(i, 2, 10, QChar('0'));
        QFrame *band = new QFrame(frame);
        band->setObjectName("frame" + n);
        band->setMinimumWidth(40);
        QVBoxLayout *stack = new QVBoxLayout(band);
        stack->setContentsMargins(0, 0, 0, 0);
        QLabel *label = SetupRows::Label(band, "label" + n);
        label->setAlignment(Qt::AlignCenter);
        stack->addWidget(label);
        QHBoxLayout *centre = new QHBoxLayout;
        // Equal expanding spacers on both sides keep the slider in the middle of its band.
        centre->addItem(new QSpacerItem(13, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        QSlider *slider = new QSlider(Qt::Vertical, band);
        slider->setObjectName("verticalSlider" + n);
        slider->setRange(0, 99);
        centre->addWidget(slider);
        centre->addItem(new QSpacerItem(13, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        // The stretch gives spare height to the slider, while the label above and the number below
        // keep theirs.
        stack->addLayout(centre, 1);
        // The text starts at "0" to agree with the new slider: valueChanged is sent on a change
        // only, so nothing would fill in the starting value.
        QLabel *number = SetupRows::Label(band, "labelEQ" + n, "0");
        number->setAlignment(Qt::AlignCenter);
        stack->addWidget(number);
        bands->addWidget(band);
        m_Frames << band;
        m_Labels << label;
        m_Sliders << slider;
        m_LabelEQs << number;
    }
    grid->addWidget(frame, 0, 0);
    grid->addWidget(SetupRows::ButtonFrame(this, &m_BtnOK, &m_BtnCancel, 118, 118), 1, 0);
}

void CustomEQDialog::SetNodeForm(CJsonNode form)
{
    const SetupForm setupForm = SetupForm::Read(form);
    setupForm.ApplyTo(this, m_BtnOK, &m_nOkAction, m_BtnCancel, &m_nCancelAction);
    SetInputs(setupForm.inputs);
}

void CustomEQDialog::SetInputs(CJsonNode inputs)
{
    const QList<SetupFormInput> list = SetupFormInput::ReadAll(inputs);
    // Position p belongs to band p - 1: input 1 sets "63 Hz" and input 10 sets "20 kHz". A list of
    // four inputs reaches bands 0 to 2 at most, inputs after position 10 are ignored, and one that
    // is no slider leaves its band untouched.
    for (int p = 1; p < list.size() && p <= kBandCount; ++p) {
        if (list.at(p).type == iSetupInput_Slider)
            SetupRows::ApplySlider(list.at(p), m_Frames.at(p - 1), m_Labels.at(p - 1), m_Sliders.at(p - 1));
    }
}

// Reads the sliders whether or not their band is shown. A slider at 47 is sent as the text "47",
// not as a number.
CJsonNode CustomEQDialog::GetNodeData() const
{
    CJsonNode node(CJsonNode::Object);
    for (int i = 0; i < kBandCount; ++i)
        node.Add(kBands[i], QString::number(m_Sliders.at(i)->value()));
    return node;
}

// Shared by the ten slots; band is an index from 0 to 9 and is not checked against the list.
void CustomEQDialog::ShowValue(int band, int value)
{
    m_LabelEQs.at(band)->setText(QString::number(value));
}

// Each of these slots stands for one fixed band, because valueChanged carries the value but not
// which slider sent it.
void CustomEQDialog::SlotSliderValueChanged00(int value)
{
    ShowValue(0, value);
}
void CustomEQDialog::SlotSliderValueChanged01(int value)
{
    ShowValue(1, value);
}
void CustomEQDialog::SlotSliderValueChanged02(int value)
{
    ShowValue(2, value);
}
void CustomEQDialog::SlotSliderValueChanged03(int value)
{
    ShowValue(3, value);
}
void CustomEQDialog::SlotSliderValueChanged04(int value)
{
    ShowValue(4, value);
}
void CustomEQDialog::SlotSliderValueChanged05(int value)
{
    ShowValue(5, value);
}
void CustomEQDialog::SlotSliderValueChanged06(int value)
{
    ShowValue(6, value);
}
void CustomEQDialog::SlotSliderValueChanged07(int value)
{
    ShowValue(7, value);
}
void CustomEQDialog::SlotSliderValueChanged08(int value)
{
    ShowValue(8, value);
}
void CustomEQDialog::SlotSliderValueChanged09(int value)
{
    ShowValue(9, value);
}

void CustomEQDialog::accept()
{
    QDialog::accept();
}

void CustomEQDialog::reject()
{
    QDialog::reject();
}
