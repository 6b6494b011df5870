/*
 * Counts sessions from 0 and keeps an object's number in a dynamic property, found by walking up
 * its parents.
 */
#include "util/DeviceSession.h"

#include <QObject>
#include <QVariant>

namespace {
int s_nCurrent = 0;
const char *kSession = "rynSession";
} // namespace

int DeviceSession::Current()
{
    return s_nCurrent;
}

int DeviceSession::Advance()
{
    return ++s_nCurrent;
}

void DeviceSession::Bind(QObject *object, int session)
{
    if (object)
        object->setProperty(kSession, session);
}

int DeviceSession::Of(const QObject *object)
{
    for (const QObject *o = object; o; o = o->parent()) {
        const QVariant bound = o->property(kSession);
        // An unset property reads as invalid, so a bound 0 still counts.
        if (bound.isValid())
            return bound.toInt();
    }
    return s_nCurrent;
}
