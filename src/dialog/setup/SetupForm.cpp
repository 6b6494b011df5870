#include "dialog/setup/SetupForm.h"

#include <QDialog>

#include "util/UtilQuillmer.h"

SetupForm SetupForm::Read(const CJsonNode &form)
{
    SetupForm result;
    result.title = form.GetString("Title");
    result.ok = SetupFormButton::Read(form.GetObject("Ok"));
    result.cancel = SetupFormButton::Read(form.GetObject("Cancel"));
    result.url = form.GetString("Url");
    // An owned copy: the form node may be a view of a reply that goes away.
    form.GetArray("Inputs", result.inputs);
    return result;
}

void SetupForm::ApplyTo(QDialog *dialog, QPushButton *btnOK, int *okAction,
                        QPushButton *btnCancel, int *cancelAction) const
{
    dialog->setWindowTitle(UtilQuillmer::TranslateSetupLabel(title));
    ok.ApplyTo(btnOK, okAction, "SetOK");
    cancel.ApplyTo(btnCancel, cancelAction, "SetCancel");
}
