/*
 * Edits one volume with a slider that a device form sets up. The constructor leaves the row and
 * both buttons hidden; SetNodeForm then applies the form's title and buttons and passes the inputs
 * on to SetInputs. The slider holds the value that GetNodeData reports, and the number label
 * follows it through the valueChanged slot.
 */
#include "dialog/setup/PowerOnVolumeDialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "dialog/DialogLook.h"
#include "dialog/setup/SetupForm.h"
#include "dialog/setup/SetupFormInput.h"
#include "dialog/setup/SetupFormResult.h"
#include "dialog/setup/SetupRows.h"
#include "util/DeviceTypes.h"

PowerOnVolumeDialog::PowerOnVolumeDialog(QWidget *parent)
    : QDialog(parent)
    , m_nOkAction(iSetupBtnAction_None)
    , m_nCancelAction(iSetupBtnAction_None)
{
    SetupUi();
    connect(m_Slider0, &QSlider::valueChanged, this, &PowerOnVolumeDialog::SlotSliderValueChanged0);
    connect(m_BtnOK, &QPushButton::clicked, this, &PowerOnVolumeDialog::accept);
    connect(m_BtnCancel, &QPushButton::clicked, this, &PowerOnVolumeDialog::reject);
    m_Frame0->hide();
    m_BtnOK->hide();
    m_BtnCancel->hide();
}

PowerOnVolumeDialog::~PowerOnVolumeDialog() = default;

void PowerOnVolumeDialog::SetupUi()
{
    resize(280, 102);
    setWindowTitle(tr("Power On Volume"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton) + DialogLook::DialogButtonRule()
                  + DialogLook::SliderRule());

    QVBoxLayout *column = new QVBoxLayout(this);
    column->setObjectName("verticalLayout");
    m_Frame0 = SetupRows::SliderRow(this, "0", tr("Volume"), &m_Label0, &m_Slider0, &m_LabelVol0);
    column->addWidget(m_Frame0);
    column->addWidget(SetupRows::ButtonFrame(this, &m_BtnOK, &m_BtnCancel));
}

void PowerOnVolumeDialog::SetNodeForm(CJsonNode form)
{
    const SetupForm setupForm = SetupForm::Read(form);
    setupForm.ApplyTo(this, m_BtnOK, &m_nOkAction, m_BtnCancel, &m_nCancelAction);
    SetInputs(setupForm.inputs);
}

void PowerOnVolumeDialog::SetInputs(CJsonNode inputs)
{
    const QList<SetupFormInput> list = SetupFormInput::ReadAll(inputs);
    // The position counts every input, so a slider that comes second, after a hidden pair, is not
    // applied. The hidden pair is taken at any position, and the last one wins.
    for (int p = 0; p < list.size(); ++p) {
        const SetupFormInput &input = list.at(p);
        if (input.type == iSetupInput_Hidden) {
            m_strHiddenKey = input.key;
            m_strHiddenValue = input.value;
        } else if (input.type == iSetupInput_Slider && p == 0) {
            // The number label is not passed along; it follows the slider through valueChanged.
            SetupRows::ApplySlider(input, m_Frame0, m_Label0, m_Slider0);
        }
    }
}

CJsonNode PowerOnVolumeDialog::GetNodeData() const
{
    CJsonNode node(CJsonNode::Object);
    // A slider at 35 gives the text "35". The member is written even when the form had no slider
    // input.
    node.Add("Volume", QString::number(m_Slider0->value()));
    SetupFormResult::AddHidden(node, m_strHiddenKey, m_strHiddenValue);
    return node;
}

void PowerOnVolumeDialog::SlotSliderValueChanged0(int value)
{
    m_LabelVol0->setText(QString::number(value));
}

// Ends with Accepted whatever action the form gave the button, since m_nOkAction is not consulted.
void PowerOnVolumeDialog::accept()
{
    QDialog::accept();
}

void PowerOnVolumeDialog::reject()
{
    QDialog::reject();
}
