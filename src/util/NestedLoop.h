#ifndef NESTEDLOOP_H
#define NESTEDLOOP_H

// Held around every nested event loop: a request's wait and a modal
// dialog alike. What runs inside it was started by an event, not by the
// code that waits: no scope the waiting code opened (a row's cover
// request) reaches into it.
class NestedLoop
{
public:
    NestedLoop();
    ~NestedLoop();
    NestedLoop(const NestedLoop &) = delete;
    NestedLoop &operator=(const NestedLoop &) = delete;

    // How many nested loops run now; a scope holds only at its own depth.
    static int Depth();
};

#endif // NESTEDLOOP_H
