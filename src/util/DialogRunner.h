#ifndef DIALOGRUNNER_H
#define DIALOGRUNNER_H

#include <functional>

class QDialog;
class QObject;

// The one way production code runs a modal dialog: DialogRunner::Exec(*this,
// &dlg) instead of dlg.exec(), naming the page, view or dialog that opens it.
// It calls exec() unless a test has installed a script, which gets the dialog
// (built and filled, not shown) and returns the result that exec() would have
// returned; the script may work the dialog first (set widgets, emit its
// signals) to stand for the user.
//
//   DialogRunner::ScopedScript script([](QDialog *d) { return QDialog::Accepted; });
//
// The dialog follows its opener (PageState::Follow): once the opener's page
// has left the history, the dialog and what it opens or sends are muted, and
// a dialog whose opener has already left is not run: Exec returns Rejected
// at once.
//
// Popup menus use QMenu::popup() (not blocking), which tests drive by
// triggering the menu's actions.
class DialogRunner
{
public:
    using Script = std::function<int(QDialog *)>;

    static int Exec(QObject &opener, QDialog *dialog);

    // An empty script restores exec().
    static void SetScript(Script script);

    // Installs a script for the lifetime of the object.
    class ScopedScript
    {
    public:
        explicit ScopedScript(Script script) { SetScript(std::move(script)); }
        ~ScopedScript() { SetScript(nullptr); }
        ScopedScript(const ScopedScript &) = delete;
        ScopedScript &operator=(const ScopedScript &) = delete;
    };

private:
    DialogRunner() = delete;
};

#endif // DIALOGRUNNER_H
