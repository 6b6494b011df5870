#include "util/DialogRunner.h"

#include <QDialog>

namespace {
DialogRunner::Script &Installed()
{
    static DialogRunner::Script script;
    return script;
}
} // namespace

int DialogRunner::Exec(QDialog *dialog)
{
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
