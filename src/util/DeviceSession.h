#ifndef DEVICESESSION_H
#define DEVICESESSION_H

class QObject;

// Numbers the device sessions (one connected device each) and tells which
// one an object belongs to.
//
// Requests and dialogs wait in nested event loops, and a session may end
// during such a wait. What belongs to an ended session sends nothing, so
// code that resumes after the end stays silent through whatever it makes:
// an object belongs to the session its nearest bound ancestor is bound to
// (a page is bound where it is made), else to the current one, and a client
// keeps the session it was made in.
class DeviceSession
{
public:
    static int Current();
    // Starts the next session; the caller aborts what the ended one left.
    static int Advance();

    // Binds object, and what is made below it from now on, to session.
    static void Bind(QObject *object, int session);
    // The session of object's nearest bound ancestor, object included; the
    // current one when none is bound.
    static int Of(const QObject *object);

private:
    DeviceSession() = delete;
};

#endif // DEVICESESSION_H
