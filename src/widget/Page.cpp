#include "widget/Page.h"

#include <QByteArray>
#include <QMetaMethod>

#include "util/DeviceSession.h"
#include "util/log.h"

Page::Page(QWidget *parent)
    : QWidget(parent)
{
    // Made under its opener, the page keeps the opener's session once the
    // page stack becomes its parent.
    DeviceSession::Bind(this, DeviceSession::Of(this));
    if (Page *opener = qobject_cast<Page *>(parent)) {
        connect(this, &Page::SigAddWidget, opener, &Page::SlotAddWidget);
        connect(this, &Page::SigRemoveWidget, opener, &Page::SlotRemoveWidget);
    }
}

void Page::SlotAddWidget(QWidget *widget, QString title)
{
    emit SigAddWidget(widget, title);
}

void Page::SlotRemoveWidget(QWidget *widget)
{
    emit SigRemoveWidget(widget);
}

bool Page::ConnectByName(QObject *from, const char *signal, QObject *to, const char *slot)
{
    if (!from || !to)
        return false;
    const int sig = from->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal));
    if (sig < 0) {
        LogWarning("%s has no signal %s", from->metaObject()->className(), signal);
        return false;
    }
    const int sl = to->metaObject()->indexOfSlot(QMetaObject::normalizedSignature(slot));
    if (sl < 0)
        return false;
    return QObject::connect(from, from->metaObject()->method(sig), to, to->metaObject()->method(sl));
}
