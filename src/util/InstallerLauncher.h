#ifndef INSTALLERLAUNCHER_H
#define INSTALLERLAUNCHER_H

#include <QString>

#include <functional>

// The one way production code hands a downloaded installer to the system:
// Launch() opens the local file with the system's handler and, when that
// worked, asks the application to quit. A test installs its own launcher,
// which gets the path instead:
//
//   QStringList launched;
//   InstallerLauncher::ScopedLauncher l([&](const QString &p) { launched << p; return true; });
class InstallerLauncher
{
public:
    using Launcher = std::function<bool(const QString &localPath)>;

    // False when the file could not be handed over (the program keeps running).
    static bool Launch(const QString &localPath);

    // An empty launcher restores the system's.
    static void SetLauncher(Launcher launcher);

    class ScopedLauncher
    {
    public:
        explicit ScopedLauncher(Launcher launcher) { SetLauncher(std::move(launcher)); }
        ~ScopedLauncher() { SetLauncher(nullptr); }
        ScopedLauncher(const ScopedLauncher &) = delete;
        ScopedLauncher &operator=(const ScopedLauncher &) = delete;
    };

private:
    InstallerLauncher() = delete;
};

#endif // INSTALLERLAUNCHER_H
