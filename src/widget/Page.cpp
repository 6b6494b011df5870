#include "widget/Page.h"

#include <QByteArray>
#include <QMetaMethod>
#include <QVariant>

#include "util/DeviceSession.h"
#include "util/PageState.h"
#include "util/log.h"

namespace {
const char *kPlace = "rynPagePlace";

// Where a page opened by opener is made: its window's page stack, if any.
QWidget *PlaceFor(QWidget *opener)
{
    if (!opener)
        return nullptr;
    const QPointer<QWidget> place = opener->window()->property(kPlace).value<QPointer<QWidget>>();
    return place ? place.data() : opener;
}
} // namespace

Page::Page(QWidget *opener)
    : QWidget(PlaceFor(opener))
    , m_pOpener(opener)
{
    DeviceSession::Bind(this, DeviceSession::Of(opener));
    if (opener && parentWidget() != opener) {
        // Not the opener's Qt child: it follows the opener as one would (the
        // window's history frees it with the opener), and waits hidden for
        // its push as setParent would leave it, even when made before the
        // window shows.
        hide();
        setAttribute(Qt::WA_WState_ExplicitShowHide, false);
        PageState::Follow(this, opener);
    }
    if (Page *page = qobject_cast<Page *>(opener)) {
        connect(this, &Page::SigAddWidget, page, &Page::SlotAddWidget);
        connect(this, &Page::SigRemoveWidget, page, &Page::SlotRemoveWidget);
    }
}

void Page::SetPlace(QWidget *window, QWidget *place)
{
    if (window)
        window->setProperty(kPlace, QVariant::fromValue(QPointer<QWidget>(place)));
}

void Page::LeaveOpener()
{
    PageState::Unfollow(this);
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
