#ifndef WORKERPOOL_H
#define WORKERPOOL_H

#include <functional>

class QThreadPool;

// The program's own worker threads for what comes from outside: covers are
// decoded and large replies parsed here, never on the window's thread. Each
// kind of work has a small pool of its own, so a slow cover never holds up a
// reply. A task hands its result back with a queued call on an object of the
// window's thread that outlives it (never on the receiver itself, which the
// window's thread may delete meanwhile); the receiver is checked there.
// The pools are never destroyed: quitting does not wait for a running task.
class WorkerPool
{
public:
    enum Kind
    {
        Covers,
        Replies
    };

    static void Start(Kind kind, std::function<void()> task);
    // The pool itself, for a test that waits for its tasks.
    static QThreadPool *Pool(Kind kind);
    // Whether a task of any pool is still running or waiting.
    static bool Busy();
};

#endif // WORKERPOOL_H
