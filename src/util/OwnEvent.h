#ifndef OWNEVENT_H
#define OWNEVENT_H

class QEvent;
class QObject;

// The one way the program delivers an event it made itself (a key's menu
// request sent on as a right click): OwnEvent::Send(sender, receiver, &event)
// instead of QCoreApplication::sendEvent. An event nobody accepts is handed
// on to the receiver's parents (as a copy, for mouse and menu events),
// through their filters, and may reach the filter that sent it: while it is
// delivered, IsFrom(sender, event) holds for every event of its type, and
// that filter lets it pass. No event the program sends comes back to its
// sender.
namespace OwnEvent {

// What sendEvent returns.
bool Send(const QObject *sender, QObject *receiver, QEvent *event);

// True while an event of event's type, sent by sender through Send, is
// being delivered.
bool IsFrom(const QObject *sender, const QEvent *event);

} // namespace OwnEvent

#endif // OWNEVENT_H
