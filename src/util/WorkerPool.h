#ifndef WORKERPOOL_H
#define WORKERPOOL_H

#include <functional>

class QObject;
class QThreadPool;

// The program's own worker threads for what comes from outside: covers are
// decoded and large replies parsed here, never on the window's thread, and
// the trees of long lists a view let go of are freed here. Each
// kind of work has a small pool of its own, so a slow cover never holds up a
// reply. This is the only way onto them:
// - Start runs work on a worker and hands back with done on the window's
//   thread, through an object of that thread that outlives both (never an
//   object the window's thread may delete meanwhile). done runs whatever
//   became of the caller (unless the program quits first): it holds what
//   it reaches as a QPointer or a shared value of its own, and checks it. work touches nothing but what it was given:
//   no widget, no QObject of the window's thread, no cache name.
// - Wait turns a nested event loop until a hand-back makes the caller's
//   condition true; it gives up when its owner goes and at once when the
//   program quits, and, when the caller gives them, at its time-out and
//   when its stop condition holds.
// The pools are never destroyed: quitting does not wait for a running task.
class WorkerPool
{
public:
    enum Kind
    {
        Covers,
        Replies,
        Releases // freeing what the window's thread let go of
    };

    static void Start(Kind kind, std::function<void()> work, std::function<void()> done);

    enum WaitResult
    {
        Done,      // finished() holds
        OwnerGone, // owner was destroyed: nothing of it may be touched
        Stopped    // timed out, stop() held, or the program quits
    };
    // finished and stop are checked at the start and after every hand-back
    // and Wake; timeoutMs 0: no time-out.
    static WaitResult Wait(QObject *owner, const std::function<bool()> &finished, int timeoutMs = 0,
                           const std::function<bool()> &stop = std::function<bool()>());
    // Makes every waiting loop check its conditions again.
    static void Wake();

    // Quitting: nothing waiting is started and no hand-back is posted any
    // more; Busy then tells whether a task still runs. What was registered
    // with WhenClosing runs first, on the calling thread.
    static void Close();
    // closing undoes, at Close, what hand-backs that will never run would
    // have finished (a file written on a worker for its hand-back).
    static void WhenClosing(std::function<void()> closing);
    // The pool itself, for a test that waits for its tasks or narrows it.
    static QThreadPool *Pool(Kind kind);
    // Whether a task of any pool is still running or waiting.
    static bool Busy();
};

#endif // WORKERPOOL_H
