#include "network/CoverStore.h"

#include "network/TCPClient.h"
#include "util/WorkerPool.h"

#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QPointer>

#include <atomic>

namespace {

QMutex g_HookLock;
std::function<void()> g_BeforeDecode;
std::atomic<bool> g_Inline{false};

bool Store(const QByteArray &data, const QString &path)
{
    std::function<void()> hook;
    {
        QMutexLocker lock(&g_HookLock);
        hook = g_BeforeDecode;
    }
    if (hook)
        hook();
    return TCPClient::StoreImageData(data, path);
}

// Lives on the window's thread and is never deleted, so a worker always has
// somewhere to post its result, whatever became of the receiver meanwhile.
QObject *Inbox()
{
    static QObject *inbox = new QObject;
    return inbox;
}

} // namespace

void CoverStore::Start(const QByteArray &data, const QString &path, QObject *receiver, std::function<void(bool)> done)
{
    if (g_Inline) {
        done(Store(data, path));
        return;
    }
    // The pointer is only read back on the window's thread.
    QPointer<QObject> guard(receiver);
    QObject *inbox = Inbox();
    WorkerPool::Start(WorkerPool::Covers, [data, path, guard, done, inbox]() {
        const bool stored = Store(data, path);
        QMetaObject::invokeMethod(
            inbox,
            [guard, done, stored]() {
                if (guard)
                    done(stored);
            },
            Qt::QueuedConnection);
    });
}

void CoverStore::SetBeforeDecode(std::function<void()> hook)
{
    QMutexLocker lock(&g_HookLock);
    g_BeforeDecode = std::move(hook);
}

void CoverStore::SetInline(bool decodeInline)
{
    g_Inline = decodeInline;
}
