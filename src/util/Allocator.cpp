#include "util/Allocator.h"

// Names the C library (__GLIBC__) before it is asked for.
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
bool g_bSet = false;
}

// A large reply is parsed and listed on the reply worker, so its values
// live in that thread's arena. malloc_trim gives back the free space inside
// every arena but the top of the main one only; a worker arena's top is
// given back as blocks are freed into it, past the trim threshold, which
// glibc raises after each large block freed, up to 64 MiB. Any threshold
// set by hand also stops glibc raising the mmap threshold, and then every
// block over 128 KiB (each cover's body and decode) is a fresh mapping, its
// pages faulted in anew: the mmap threshold is set to the most glibc would
// raise it to, and the trim threshold to a few MiB.
void Allocator::SetPolicy()
{
    if (g_bSet)
        return;
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
#endif
    g_bSet = true;
}

bool Allocator::PolicySet()
{
    return g_bSet;
}

void Allocator::FoldFreed()
{
#ifdef __GLIBC__
    // Setting the small-block limit folds the main arena's small free blocks
    // first; it is set to glibc's own default, which the policy keeps.
    mallopt(M_MXFAST, 64 * sizeof(size_t) / 4);
#endif
}
