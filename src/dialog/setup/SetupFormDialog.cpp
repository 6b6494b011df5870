/*
 * Takes a form apart for the derived dialogs: the address, title and buttons are handled here, and
 * the inputs go to the derived SetInputs. A derived constructor must create both buttons and call
 * ConnectButtons before SetNodeForm is used.
 */
#include "dialog/setup/SetupFormDialog.h"

#include <QPushButton>

#include "dialog/setup/SetupForm.h"
#include "dialog/setup/SetupFormInput.h"
#include "util/DeviceTypes.h"

SetupFormDialog::SetupFormDialog(QWidget *parent)
    : QDialog(parent)
    , m_nOkAction(iSetupBtnAction_None)
    , m_nCancelAction(iSetupBtnAction_None)
{
}

SetupFormDialog::~SetupFormDialog() = default;

void SetupFormDialog::ConnectButtons()
{
    // Both slots are virtual, so a click reaches the override of a derived dialog.
    connect(m_BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    m_BtnOK->hide();
    m_BtnCancel->hide();
}

void SetupFormDialog::SetNodeForm(CJsonNode form)
{
    const SetupForm setupForm = SetupForm::Read(form);
    m_strUrl = setupForm.url;
    setupForm.ApplyTo(this, m_BtnOK, &m_nOkAction, m_BtnCancel, &m_nCancelAction);
    SetInputs(setupForm.inputs);
}

bool SetupFormDialog::KeepHidden(const SetupFormInput &input)
{
    if (input.type != iSetupInput_Hidden)
        return false;
    m_strHiddenKey = input.key;
    m_strHiddenValue = input.value;
    return true;
}
