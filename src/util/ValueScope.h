#ifndef VALUESCOPE_H
#define VALUESCOPE_H

#include <utility>

// Holds a value in a variable for as long as the scope lasts, and puts the
// outer one back however the scope is left.
//
// A request or a dialog waits in a nested event loop, and the same code may
// run again during the wait, with a value of its own. A value that code
// carries across a wait for its answer's handler (the track asked about,
// the device being woken) is held in a scope, so that the inner run cannot
// leave its value to the outer one:
//
//     const ValueScope<int> asked(m_nInfoTrack, id);
//     m_pManager->RequestTrackInfo(id); // the handler reads m_nInfoTrack
template <typename T>
class ValueScope
{
public:
    ValueScope(T &variable, T held)
        : m_Variable(variable)
        , m_Outer(std::move(variable))
    {
        m_Variable = std::move(held);
    }
    ~ValueScope() { m_Variable = std::move(m_Outer); }
    ValueScope(const ValueScope &) = delete;
    ValueScope &operator=(const ValueScope &) = delete;

private:
    T &m_Variable;
    T m_Outer;
};

#endif // VALUESCOPE_H
