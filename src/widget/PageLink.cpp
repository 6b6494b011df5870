#include "widget/PageLink.h"

#include <QByteArray>
#include <QMetaMethod>
#include <QObject>

bool PageLink::ConnectByName(QObject *page, const char *signal, QObject *parent, const char *slot)
{
    if (!page || !parent)
        return false;
    const int sig = page->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal));
    const int sl = parent->metaObject()->indexOfSlot(QMetaObject::normalizedSignature(slot));
    if (sig < 0 || sl < 0)
        return false;
    return QObject::connect(page, page->metaObject()->method(sig), parent, parent->metaObject()->method(sl));
}

void PageLink::Connect(QObject *page, QObject *parent)
{
    ConnectByName(page, "SigAddWidget(QWidget*,QString)", parent, "SlotAddWidget(QWidget*,QString)");
    ConnectByName(page, "SigRemoveWidget(QWidget*)", parent, "SlotRemoveWidget(QWidget*)");
}
