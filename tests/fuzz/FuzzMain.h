#ifndef FUZZMAIN_H
#define FUZZMAIN_H

#include <QByteArray>
#include <QCoreApplication>
#include <QStandardPaths>

#include "util/log.h"

#include <cstdio>
#include <cstdlib>

// What every fuzz target shares: one application object (the log and the
// cache folder need it), test paths, and the log lines neither on the
// console nor in the log file: writing them would only slow the runs down
// and leave a file beside the program.
namespace FuzzMain {

inline void DropMessage(QtMsgType, const QMessageLogContext &, const QString &)
{
}

inline void Init(int *argc, char ***argv)
{
    static QCoreApplication *app = nullptr;
    if (app)
        return;
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler(DropMessage);
    SetLogToFile(false);
    app = new QCoreApplication(*argc, *argv);
}

// A broken expectation: print it and abort, so that libFuzzer keeps the input.
inline void Check(bool ok, const char *what)
{
    if (ok)
        return;
    fprintf(stderr, "fuzz check failed: %s\n", what);
    abort();
}

} // namespace FuzzMain

#define FUZZ_CHECK(cond) FuzzMain::Check((cond), #cond)

#endif // FUZZMAIN_H
