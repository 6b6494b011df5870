/*
 * Launches the running executable again with the same arguments and then leaves the event loop.
 * Restart goes through the launcher kept in Installed, or through QProcess when that is empty.
 */
#include "util/AppRestarter.h"

#include <QCoreApplication>
#include <QProcess>

#include "util/log.h"

namespace {
AppRestarter::Launcher &Installed()
{
    static AppRestarter::Launcher launcher;
    return launcher;
}
} // namespace

QString AppRestarter::Program()
{
    return QCoreApplication::applicationFilePath();
}

QStringList AppRestarter::Arguments()
{
    // The first argument is the program's own name, which startDetached gets separately, so it is
    // cut off.
    return QCoreApplication::arguments().mid(1);
}

bool AppRestarter::Restart()
{
    const QString program = Program();
    if (program.isEmpty()) {
        LogCritical("program is not found");
        return false;
    }
    const QStringList arguments = Arguments();
    const bool started = Installed() ? Installed()(program, arguments) : QProcess::startDetached(program, arguments);
    if (!started) {
        LogCritical("restart failed [%s]", program.toUtf8().constData());
        return false;
    }
    QCoreApplication::quit();
    return true;
}

void AppRestarter::SetLauncher(Launcher launcher)
{
    Installed() = std::move(launcher);
}
