#include "dialog/setup/SetupForm.h"

#include <QDialog>

#include "util/DeviceTypes.h"

namespace {
void MaskPasswords(const CJsonNode &form)
{
    const CJsonNode inputs = form.GetArray("Inputs");
    for (int i = 0; i < inputs.ArraySize(); ++i) {
        CJsonNode input = inputs.GetArrayAt(i);
        if (input.GetInt("Type") == iSetupInput_Password && !input.GetString("Value").isEmpty())
            input.Add("Value", "***");
    }
}
} // namespace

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

QString SetupForm::LogText(const CJsonNode &node)
{
    // A deep copy: views into it change only the copy.
    CJsonNode copy;
    if (!copy.SetContent(node.ToString()))
        return QString();
    MaskPasswords(copy);
    MaskPasswords(copy.GetObject("Form"));
    const CJsonNode forms = copy.GetArray("Forms");
    for (int i = 0; i < forms.ArraySize(); ++i)
        MaskPasswords(forms.GetArrayAt(i));
    return copy.ToString();
}

void SetupForm::ApplyTo(QDialog *dialog, QPushButton *btnOK, int *okAction, QPushButton *btnCancel,
                        int *cancelAction) const
{
    // A form without a title keeps the dialog's own.
    if (!title.isEmpty())
        dialog->setWindowTitle(title);
    ok.ApplyTo(btnOK, okAction, "SetOK");
    cancel.ApplyTo(btnCancel, cancelAction, "SetCancel");
}
