#ifndef APPRESTARTER_H
#define APPRESTARTER_H

#include <QString>
#include <QStringList>

#include <functional>

// Starts this program again (after a language change). The program started is
// always our own executable, QCoreApplication::applicationFilePath(), never a
// name taken from settings, the command line or PATH; it gets the arguments
// we were started with. Tests replace the launcher.
class AppRestarter
{
public:
    using Launcher = std::function<bool(const QString &program, const QStringList &arguments)>;

    // Starts the new process detached and, when that worked, quits the event
    // loop. Returns false (and keeps running) when it could not be started.
    static bool Restart();

    static QString Program();
    static QStringList Arguments();

    // An empty launcher restores QProcess::startDetached.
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
    AppRestarter() = delete;
};

#endif // APPRESTARTER_H
