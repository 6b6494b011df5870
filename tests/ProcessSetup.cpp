// Built into every test and benchmark: the process starts as the program's
// own does, whatever the test makes.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "util/Allocator.h"
#include "util/ClickKeys.h"
#include "util/MenuMark.h"
#include "util/log.h"

namespace {
void SetUp()
{
    Allocator::SetPolicy();
    ClickKeys::Install();
    MenuMark::Install();
    // Tests read and clear the log; a folder of its own per process lets
    // copies of one test binary run side by side without reading each
    // other's lines. Removed with the process.
    static QTemporaryDir logFolder(QDir::tempPath() + "/ryn-log-XXXXXX");
    if (logFolder.isValid())
        SetLogFolder(logFolder.path());
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(SetUp)
