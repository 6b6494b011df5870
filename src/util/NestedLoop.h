#ifndef NESTEDLOOP_H
#define NESTEDLOOP_H

#include <QObject>

#include <utility>

// Held around every nested event loop: a request's wait and a modal
// dialog alike. What runs inside it was started by an event, not by the
// code that waits: no scope the waiting code opened (a row's cover
// request) reaches into it.
//
// No nested loop runs inside an event filter, a delegate's editor or a
// paint of an object the loop may delete (a row's editor, freed when the
// rows are built again): the press hands over (HandOver, or a queued
// connection to an object that outlives it) and returns, and the loop runs
// from the event queue, where nothing of the freed object is left to
// return to. Pages are safe: one that leaves during a loop goes once the
// loop ended.
class NestedLoop
{
public:
    NestedLoop();
    ~NestedLoop();
    NestedLoop(const NestedLoop &) = delete;
    NestedLoop &operator=(const NestedLoop &) = delete;

    // How many nested loops run now; a scope holds only at its own depth.
    static int Depth();

    // Runs what a press asks for from the event queue, as context's; not
    // at all once context is gone. context must outlive the object pressed.
    template <typename Functor>
    static void HandOver(QObject *context, Functor &&what)
    {
        QMetaObject::invokeMethod(context, std::forward<Functor>(what), Qt::QueuedConnection);
    }
};

#endif // NESTEDLOOP_H
