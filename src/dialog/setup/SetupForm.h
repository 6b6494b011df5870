#ifndef SETUPFORM_H
#define SETUPFORM_H

#include <QString>

#include "dialog/setup/SetupFormButton.h"
#include "util/CJsonNode.h"

class QDialog;
class QPushButton;

// A device setup form: {"Title", "Ok", "Cancel", "Url", "Inputs"}, read
// leniently: what is missing reads as empty text, hidden buttons and no inputs.
struct SetupForm
{
    QString title;
    SetupFormButton ok;
    SetupFormButton cancel;
    QString url;      // only the general form dialogs act on it
    CJsonNode inputs; // the "Inputs" array (a null node when missing)

    static SetupForm Read(const CJsonNode &form);

    // The common start of every form dialog: the window title, then the Ok
    // and Cancel buttons (logged as "SetOK" and "SetCancel"; shown with their
    // action kept only when named).
    void ApplyTo(QDialog *dialog, QPushButton *btnOK, int *okAction, QPushButton *btnCancel, int *cancelAction) const;

    // A device node that may carry forms (a form itself, a reply with "Form",
    // an item with "Forms") as compact JSON for the log, with the "Value" of
    // every password input replaced by "***". The node is left unchanged.
    static QString LogText(const CJsonNode &node);
};

#endif // SETUPFORM_H
