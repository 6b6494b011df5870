// Built into every test and benchmark: the process starts as the program's
// own does, whatever the test makes.
#include <QCoreApplication>

#include "util/Allocator.h"
#include "util/ClickKeys.h"

namespace {
void SetUp()
{
    Allocator::SetPolicy();
    ClickKeys::Install();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(SetUp)
