#include "util/OwnEvent.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVector>

namespace {

struct Sent
{
    const QObject *sender;
    int type;
};

// GUI thread only; an event sent while another is delivered stacks on it.
QVector<Sent> g_Sent;

} // namespace

bool OwnEvent::Send(const QObject *sender, QObject *receiver, QEvent *event)
{
    g_Sent.append({sender, int(event->type())});
    const bool accepted = QCoreApplication::sendEvent(receiver, event);
    g_Sent.removeLast();
    return accepted;
}

bool OwnEvent::IsFrom(const QObject *sender, const QEvent *event)
{
    for (const Sent &sent : g_Sent) {
        if (sent.sender == sender && sent.type == int(event->type()))
            return true;
    }
    return false;
}
