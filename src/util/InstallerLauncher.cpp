#include "util/InstallerLauncher.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "util/log.h"

namespace {
InstallerLauncher::Launcher &Installed()
{
    static InstallerLauncher::Launcher launcher;
    return launcher;
}
} // namespace

bool InstallerLauncher::Launch(const QString &localPath)
{
    if (Installed())
        return Installed()(localPath);

    // Only an existing local file is ever handed over, never an address.
    const QFileInfo info(localPath);
    if (localPath.isEmpty() || !info.isFile()) {
        LogCritical("installer file is missing");
        return false;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()))) {
        LogCritical("installer could not be opened [%s]", localPath.toUtf8().constData());
        return false;
    }
    // The program ends when its event loop returns; nothing is saved.
    QCoreApplication::quit();
    return true;
}

void InstallerLauncher::SetLauncher(Launcher launcher)
{
    Installed() = std::move(launcher);
}
