#include "util/WorkerPool.h"

#include "util/NestedLoop.h"

#include <QEventLoop>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QPointer>
#include <QRunnable>
#include <QThreadPool>
#include <QTimer>

namespace {

class Task : public QRunnable
{
public:
    explicit Task(std::function<void()> task)
        : m_Task(std::move(task))
    {
    }
    void run() override { m_Task(); }

private:
    std::function<void()> m_Task;
};

QThreadPool *MakePool(int threads)
{
    // Deliberately never deleted: a pool's destructor waits for its tasks.
    auto *pool = new QThreadPool;
    pool->setMaxThreadCount(threads);
    pool->setExpiryTimeout(30000);
    return pool;
}

// Lives on the window's thread and is never deleted, so a worker always has
// somewhere to post its result.
QObject *Inbox()
{
    static QObject *inbox = new QObject;
    return inbox;
}

// Held by a worker while it posts, so that Close ends the posting for good.
QMutex g_CloseLock;
bool g_Closed = false;

QList<QEventLoop *> g_Waits;

// Window's thread only.
QList<std::function<void()>> g_Closing;

} // namespace

QThreadPool *WorkerPool::Pool(Kind kind)
{
    static QThreadPool *covers = MakePool(2);
    static QThreadPool *replies = MakePool(1);
    static QThreadPool *releases = MakePool(1);
    switch (kind) {
    case Covers:
        return covers;
    case Replies:
        return replies;
    case Releases:
        break;
    }
    return releases;
}

void WorkerPool::Start(Kind kind, std::function<void()> work, std::function<void()> done)
{
    QObject *inbox = Inbox();
    Pool(kind)->start(new Task([work, done, inbox]() {
        work();
        QMutexLocker lock(&g_CloseLock);
        if (g_Closed)
            return;
        QMetaObject::invokeMethod(
            inbox,
            [done]() {
                done();
                Wake();
            },
            Qt::QueuedConnection);
    }));
}

WorkerPool::WaitResult WorkerPool::Wait(QObject *owner, const std::function<bool()> &finished, int timeoutMs,
                                        const std::function<bool()> &stop)
{
    if (finished())
        return Done;
    QPointer<QObject> self(owner);
    QEventLoop loop;
    if (owner)
        QObject::connect(owner, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (timeoutMs > 0)
        limit.start(timeoutMs);
    g_Waits << &loop;
    WaitResult result = Stopped;
    {
        NestedLoop nested;
        for (;;) {
            if (owner && !self) {
                result = OwnerGone;
                break;
            }
            if (finished()) {
                result = Done;
                break;
            }
            if ((stop && stop()) || (timeoutMs > 0 && !limit.isActive()))
                break;
            // A quit ends every loop and lets no new one run: this one
            // returns at once from then on, so the wait ends rather than spin.
            if (loop.exec() < 0)
                break;
        }
    }
    g_Waits.removeOne(&loop);
    return result;
}

void WorkerPool::Wake()
{
    for (QEventLoop *loop : qAsConst(g_Waits))
        loop->quit();
}

void WorkerPool::WhenClosing(std::function<void()> closing)
{
    g_Closing << std::move(closing);
}

void WorkerPool::Close()
{
    for (const std::function<void()> &closing : qAsConst(g_Closing))
        closing();
    Pool(Covers)->clear();
    Pool(Replies)->clear();
    QMutexLocker lock(&g_CloseLock);
    g_Closed = true;
}

bool WorkerPool::Busy()
{
    return Pool(Covers)->activeThreadCount() > 0 || Pool(Replies)->activeThreadCount() > 0
           || Pool(Releases)->activeThreadCount() > 0;
}
