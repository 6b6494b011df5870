#include "util/NestedLoop.h"

namespace {
// GUI thread only, like every nested loop.
int g_nDepth = 0;
} // namespace

NestedLoop::NestedLoop()
{
    ++g_nDepth;
}

NestedLoop::~NestedLoop()
{
    --g_nDepth;
}

int NestedLoop::Depth()
{
    return g_nDepth;
}
