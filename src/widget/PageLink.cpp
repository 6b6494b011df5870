#include "widget/PageLink.h"

#include <QByteArray>
#include <QMetaMethod>
#include <QObject>

#include "util/DeviceSession.h"
#include "util/log.h"

namespace {

const char *const kAddWidget = "SigAddWidget(QWidget*,QString)";
const char *const kRemoveWidget = "SigRemoveWidget(QWidget*)";

// The index of page's signal; a missing one is told, since a page that
// cannot ask for its push never shows and leaves no other trace.
int SignalOf(const QObject *page, const char *signal)
{
    const int index = page->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal));
    if (index < 0)
        LogWarning("%s has no signal %s", page->metaObject()->className(), signal);
    return index;
}

} // namespace

bool PageLink::ConnectByName(QObject *page, const char *signal, QObject *parent, const char *slot)
{
    if (!page || !parent)
        return false;
    const int sig = SignalOf(page, signal);
    const int sl = parent->metaObject()->indexOfSlot(QMetaObject::normalizedSignature(slot));
    if (sig < 0 || sl < 0)
        return false;
    return QObject::connect(page, page->metaObject()->method(sig), parent, parent->metaObject()->method(sl));
}

void PageLink::Connect(QObject *page, QObject *parent)
{
    // Made under its opener, the page keeps the opener's session once the
    // page stack becomes its parent.
    DeviceSession::Bind(page, DeviceSession::Of(page));
    ConnectByName(page, kAddWidget, parent, "SlotAddWidget(QWidget*,QString)");
    ConnectByName(page, kRemoveWidget, parent, "SlotRemoveWidget(QWidget*)");
}

void PageLink::TakeOver(QObject *page, QObject *opener, QObject *window)
{
    const QMetaObject *meta = page->metaObject();
    for (const char *signal : {kAddWidget, kRemoveWidget}) {
        // Connect below tells a missing one.
        const int index = meta->indexOfSignal(signal);
        if (index >= 0)
            QObject::disconnect(page, meta->method(index), opener, QMetaMethod());
    }
    ConnectByName(page, kAddWidget, window, "SlotAddWidget(QWidget*,QString)");
    ConnectByName(page, kRemoveWidget, window, "SlotRemoveWidget(QWidget*)");
}
