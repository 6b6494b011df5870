#include "dialog/WebLogin.h"

#include <QDialog>
#include <QHash>
#include <QPluginLoader>
#include <QPointer>
#include <QUrl>

#include <unistd.h>

#include "dialog/CommonDialog.h"
#include "dialog/WebLoginModule.h"
#include "util/log.h"

namespace {

QString &ModuleFolder()
{
    static QString folder;
    return folder;
}

// The module for file, loaded once and never unloaded: the web engine does
// not survive being unloaded. A module that failed to load is tried again at
// the next login.
WebLoginModule *LoadModule(const QString &file)
{
    // The application owns the loaders, so they go with it.
    static QHash<QString, QPointer<QPluginLoader>> loaders;
    QPointer<QPluginLoader> &loader = loaders[file];
    if (!loader)
        loader = new QPluginLoader(file, QCoreApplication::instance());
    WebLoginModule *module = qobject_cast<WebLoginModule *>(loader->instance());
    if (!module)
        LogWarning("the web login module is not there [%s]", loader->errorString().toUtf8().constData());
    return module;
}

} // namespace

std::unique_ptr<QDialog> WebLogin::Make(QWidget *parent, const QString &url)
{
    QUrl address(url, QUrl::TolerantMode);
    if (!IsWebAddress(address)) {
        LogWarning("url is refused [%s]", address.scheme().toUtf8().constData());
        address.clear();
    }
    KeepEngineStartable(geteuid() == 0);
    if (WebLoginModule *module = LoadModule(ModuleFile()))
        return std::unique_ptr<QDialog>(module->MakeDialog(parent, address));
    return std::make_unique<CommonDialog>(parent, QString(), tr("The web login is not installed"));
}

void WebLogin::KeepEngineStartable(bool asRoot)
{
    // The engine reads it as it starts, with the first web view; set, the
    // sandbox is off already.
    static const char *const kSandboxOff = "QTWEBENGINE_DISABLE_SANDBOX";
    if (!asRoot || qEnvironmentVariableIsSet(kSandboxOff))
        return;
    qputenv(kSandboxOff, "1");
    LogInfo("running as root: the web login runs without its sandbox");
}

bool WebLogin::Succeeded(const QDialog &dialog)
{
    return dialog.property("success").toBool();
}

bool WebLogin::IsWebAddress(const QUrl &url)
{
    return WebLoginModule::IsWebAddress(url);
}

QString WebLogin::ModuleFile()
{
    const QString folder = ModuleFolder().isEmpty() ? QCoreApplication::applicationDirPath() : ModuleFolder();
    return folder + '/' + kModuleName;
}

void WebLogin::SetModuleFolder(const QString &folder)
{
    ModuleFolder() = folder;
}
