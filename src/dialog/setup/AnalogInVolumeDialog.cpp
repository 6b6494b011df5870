/*
 * Shows up to three input levels as sliders and returns them as JSON. SetupUi fills four parallel
 * lists in which one index means the same row, and the other methods rely on that. SetNodeForm
 * sets up the buttons and passes the inputs on to SetInputs, which maps an input's position to a
 * row; GetNodeData reads the sliders back under fixed keys.
 */
#include "dialog/setup/AnalogInVolumeDialog.h"

#include <QFrame>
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
// In row order: the keys must line up with the names in SetupUi and with the positions of the
// device's inputs. kRows is the length of all of these.
const char *const kReplyKeys[] = {"ANALOG IN", "AUX IN", "PHONO IN"};
const int kRows = 3;
} // namespace

AnalogInVolumeDialog::AnalogInVolumeDialog(QWidget *parent)
    : QDialog(parent)
    , m_nOkAction(iSetupBtnAction_None)
    , m_nCancelAction(iSetupBtnAction_None)
{
    SetupUi();
    // The lists are filled by SetupUi, so it has to run before their elements are used here.
    connect(m_Sliders.at(0), &QSlider::valueChanged, this, &AnalogInVolumeDialog::SlotSliderValueChanged0);
    connect(m_Sliders.at(1), &QSlider::valueChanged, this, &AnalogInVolumeDialog::SlotSliderValueChanged1);
    connect(m_Sliders.at(2), &QSlider::valueChanged, this, &AnalogInVolumeDialog::SlotSliderValueChanged2);
    connect(m_BtnOK, &QPushButton::clicked, this, &AnalogInVolumeDialog::accept);
    connect(m_BtnCancel, &QPushButton::clicked, this, &AnalogInVolumeDialog::reject);
    for (QFrame *frame : m_Frames)
        frame->hide();
    m_BtnOK->hide();
    m_BtnCancel->hide();
}

AnalogInVolumeDialog::~AnalogInVolumeDialog() = default;

void AnalogInVolumeDialog::SetupUi()
{
    resize(327, 208);
    setWindowTitle(tr("Analog In Volume"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton) + DialogLook::DialogButtonRule()
                  + DialogLook::SliderRule());

    QVBoxLayout *column = new QVBoxLayout(this);
    column->setObjectName("verticalLayout");
    const QString names[kRows] = {tr("Analog in"), tr("Aux in"), tr("Phono in")};
    for (int i = 0; i < kRows; ++i) {
        QLabel *label = nullptr;
        QSlider *slider = nullptr;
        QLabel *number = nullptr;
        QFrame *frame = SetupRows::SliderRow(this, QString::number(i), names[i], &label, &slider, &number);
        column->addWidget(frame);
        // One entry goes to each list per pass, which keeps the indexes in step.
        m_Frames << frame;
        m_Labels << label;
        m_Sliders << slider;
        m_LabelVols << number;
    }
    column->addWidget(SetupRows::ButtonFrame(this, &m_BtnOK, &m_BtnCancel));
}

void AnalogInVolumeDialog::SetNodeForm(CJsonNode form)
{
    const SetupForm setupForm = SetupForm::Read(form);
    setupForm.ApplyTo(this, m_BtnOK, &m_nOkAction, m_BtnCancel, &m_nCancelAction);
    SetInputs(setupForm.inputs);
}

void AnalogInVolumeDialog::SetInputs(CJsonNode inputs)
{
    const QList<SetupFormInput> list = SetupFormInput::ReadAll(inputs);
    // The position counts inputs of other kinds too: slider, label, slider fills rows 0 and 2 and
    // leaves row 1 hidden. Inputs after the third are ignored.
    for (int p = 0; p < list.size() && p < kRows; ++p) {
        if (list.at(p).type == iSetupInput_Slider)
            SetupRows::ApplySlider(list.at(p), m_Frames.at(p), m_Labels.at(p), m_Sliders.at(p));
    }
}

CJsonNode AnalogInVolumeDialog::GetNodeData() const
{
    CJsonNode node(CJsonNode::Object);
    // Hidden rows are sent as well, with the value their slider holds.
    for (int i = 0; i < kRows; ++i)
        node.Add(kReplyKeys[i], m_Sliders.at(i)->value());
    return node;
}

void AnalogInVolumeDialog::SlotSliderValueChanged0(int value)
{
    m_LabelVols.at(0)->setText(QString::number(value));
}

void AnalogInVolumeDialog::SlotSliderValueChanged1(int value)
{
    m_LabelVols.at(1)->setText(QString::number(value));
}

void AnalogInVolumeDialog::SlotSliderValueChanged2(int value)
{
    m_LabelVols.at(2)->setText(QString::number(value));
}

void AnalogInVolumeDialog::accept()
{
    QDialog::accept();
}

void AnalogInVolumeDialog::reject()
{
    QDialog::reject();
}
