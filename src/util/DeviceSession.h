#ifndef DEVICESESSION_H
#define DEVICESESSION_H

// Numbers the device sessions (one connected device each) and tells which
// one the running code belongs to.
//
// Requests and dialogs wait in nested event loops, and a session may end
// during such a wait. Code that resumes after it still belongs to the
// session it started in: what it makes then is bound to that ended session
// and sends nothing. Code started by an event belongs to the current one.
class DeviceSession
{
public:
    static int Current();
    // The session of the code that runs now.
    static int Running();
    // True while the running code belongs to an ended session.
    static bool RunningEnded() { return Running() != Current(); }
    // Starts the next session; the caller aborts what the ended one left.
    static int Advance();

    // Held around every nested event loop: events handled inside it belong
    // to the current session, and the code after it to its own again.
    class Waiting
    {
    public:
        Waiting();
        ~Waiting();
        Waiting(const Waiting &) = delete;
        Waiting &operator=(const Waiting &) = delete;

    private:
        int m_nSession;
    };

private:
    DeviceSession() = delete;
};

#endif // DEVICESESSION_H
