#include "util/DialogRunner.h"

#include <QDialog>

#include "util/NestedLoop.h"
#include "util/PageState.h"
#include "util/log.h"

namespace {
DialogRunner::Script &Installed()
{
    static DialogRunner::Script script;
    return script;
}
} // namespace

int DialogRunner::Exec(QObject &opener, QDialog *dialog)
{
    PageState::Follow(dialog, &opener);
    // A page the user has left opens no box.
    if (PageState::HasLeft(dialog)) {
        LogWarning("the page has left");
        return QDialog::Rejected;
    }
    NestedLoop nested;
    if (Installed()) {
        // Copy first: the script may install another one for nested dialogs.
        Script script = Installed();
        return script(dialog);
    }
    return dialog->exec();
}

void DialogRunner::SetScript(Script script)
{
    Installed() = std::move(script);
}
