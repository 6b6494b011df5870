#include "util/DeviceSession.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>

namespace {

const int kNone = -1;
int s_nCurrent = 0;
// The session of the code that runs, or kNone when that is the current one.
int s_nRunning = kNone;

// Whenever an event loop hands out an event, no resumed code runs: the
// handler starts in the current session. The waits below the loop put
// their own session back when they return. Only events that come from a
// loop count; those sent while code runs (a child added, a widget shown)
// do not.
class LoopWatch : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Timer:
        case QEvent::MetaCall:
        case QEvent::SockAct:
        case QEvent::SockClose:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            s_nRunning = kNone;
            break;
        default:
            break;
        }
        return false;
    }
};

void WatchLoops()
{
    static QPointer<QCoreApplication> watched;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || app == watched)
        return;
    watched = app;
    LoopWatch *watch = new LoopWatch;
    watch->setParent(app);
    app->installEventFilter(watch);
    const auto reset = []() { s_nRunning = kNone; };
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance()) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, app, reset);
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, app, reset);
    }
}

} // namespace

int DeviceSession::Current()
{
    return s_nCurrent;
}

int DeviceSession::Running()
{
    return s_nRunning == kNone ? s_nCurrent : s_nRunning;
}

int DeviceSession::Advance()
{
    WatchLoops();
    return ++s_nCurrent;
}

DeviceSession::Waiting::Waiting()
    : m_nSession(Running())
{
    WatchLoops();
    s_nRunning = kNone;
}

DeviceSession::Waiting::~Waiting()
{
    s_nRunning = m_nSession == s_nCurrent ? kNone : m_nSession;
}
