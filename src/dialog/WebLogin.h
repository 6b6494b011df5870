#ifndef WEBLOGIN_H
#define WEBLOGIN_H

#include <QCoreApplication>
#include <QString>

#include <memory>

class QDialog;
class QUrl;
class QWidget;

// A service's web login. Its dialog, and with it Qt WebEngine, lives in a
// module of its own (src/weblogin/, weblogin.so beside the program: in the
// build tree as in lib/ryn/), loaded the first time a login opens, so that
// the program starts without the engine. Without the module a message takes
// the dialog's place and the login simply does not succeed.
class WebLogin
{
    Q_DECLARE_TR_FUNCTIONS(WebLogin)
public:
    static constexpr const char *kModuleName = "weblogin.so";

    // The login dialog for url (which loads nothing but a web address), or
    // the message that the web login is not installed. Run it through
    // DialogRunner::Exec.
    static std::unique_ptr<QDialog> Make(QWidget *parent, const QString &url);
    // Did dialog, one of Make's, close on the service's success marker?
    static bool Succeeded(const QDialog &dialog);

    static bool IsWebAddress(const QUrl &url);

    // Qt WebEngine will not start as root with its sandbox on: as root the
    // sandbox is turned off (logged, once: unless it is off already), as
    // any other user nothing changes. Make calls it with whether the
    // program runs as root.
    static void KeepEngineStartable(bool asRoot);

    // Where the module is looked for: beside the program, or in the folder
    // a test names (an empty one restores the program's).
    static QString ModuleFile();
    static void SetModuleFolder(const QString &folder);

private:
    WebLogin() = delete;
};

#endif // WEBLOGIN_H
