/*
 * Wraps the allocator of jansson so that blocks made on other threads than the one that called
 * Start are kept in a set, and a free of such a block on that thread is counted. One mutex guards
 * the set and both counts; the atomic flag lets the wrappers skip the lock while marking is off.
 */
#include "support/JsonFrees.h"

#include <jansson.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <unordered_set>

namespace {

std::mutex g_Lock;
std::unordered_set<void *> *g_Made = nullptr;
std::thread::id g_WindowThread;
std::atomic<bool> g_On{false};
int g_FreedOnWindow = 0;
int g_MadeCount = 0;

void *Malloc(size_t size)
{
    void *block = std::malloc(size);
    if (g_On.load() && block && std::this_thread::get_id() != g_WindowThread) {
        std::lock_guard<std::mutex> lock(g_Lock);
        g_Made->insert(block);
        ++g_MadeCount;
    }
    return block;
}

void Free(void *block)
{
    if (block && g_On.load()) {
        std::lock_guard<std::mutex> lock(g_Lock);
        // erase tells whether the block was marked, so one made on the window's thread does not
        // count. It leaves the set before std::free, after which another thread may be given the
        // same address.
        if (g_Made->erase(block) && std::this_thread::get_id() == g_WindowThread)
            ++g_FreedOnWindow;
    }
    std::free(block);
}

} // namespace

namespace JsonFrees {

void Start()
{
    {
        std::lock_guard<std::mutex> lock(g_Lock);
        if (!g_Made)
            g_Made = new std::unordered_set<void *>;
        g_Made->clear();
        g_FreedOnWindow = 0;
        g_MadeCount = 0;
        g_WindowThread = std::this_thread::get_id();
    }
    // Both wrap malloc and free, so blocks made before stay good to free.
    json_set_alloc_funcs(Malloc, Free);
    g_On = true;
}

void ResetCount()
{
    std::lock_guard<std::mutex> lock(g_Lock);
    g_FreedOnWindow = 0;
}

int Held()
{
    std::lock_guard<std::mutex> lock(g_Lock);
    return g_Made ? int(g_Made->size()) : 0;
}

int Made()
{
    std::lock_guard<std::mutex> lock(g_Lock);
    return g_MadeCount;
}

int FreedOnWindowThread()
{
    std::lock_guard<std::mutex> lock(g_Lock);
    return g_FreedOnWindow;
}

void Stop()
{
    g_On = false;
    std::lock_guard<std::mutex> lock(g_Lock);
    if (g_Made)
        g_Made->clear();
}

} // namespace JsonFrees
