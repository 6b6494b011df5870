#include "network/CoverStore.h"

#include "network/CoverImage.h"
#include "util/UtilQuillmer.h"
#include "util/WorkerPool.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QThreadPool>

#include <atomic>
#include <cstdio>
#include <memory>

namespace {

QMutex g_HookLock;
std::function<void()> g_BeforeDecode;
std::atomic<bool> g_Inline{false};

// Window's thread only.
struct Pending
{
    CoverStore::Request request;
    QPointer<QObject> receiver;
    const QObject *key;
    std::function<void(CoverStore::Outcome)> done;
};
QList<Pending> g_Pending; // in the order started
int g_Running = 0;

// Temporary files written and neither renamed nor removed yet: removed as
// the workers close, when no hand-back will come for them, so that a quit
// leaves none. One a worker writes after that is removed at once.
QMutex g_TempLock;
QStringList g_Temps;
bool g_TempsClosed = false;

void CloseTemporaries()
{
    QMutexLocker lock(&g_TempLock);
    g_TempsClosed = true;
    for (const QString &temp : qAsConst(g_Temps))
        QFile::remove(temp);
    g_Temps.clear();
}

// False once closed: the file is not to be kept.
bool KeepTemporary(const QString &temp)
{
    QMutexLocker lock(&g_TempLock);
    if (g_TempsClosed)
        return false;
    g_Temps << temp;
    return true;
}

void LetTemporaryGo(const QString &temp)
{
    QMutexLocker lock(&g_TempLock);
    g_Temps.removeOne(temp);
}

qint64 RankOf(const Pending &pending)
{
    if (!pending.receiver)
        return -1;
    return pending.request.rank ? pending.request.rank() : CoverStore::kWaitedFor;
}

// The name of the temporary file, or empty; cut: refused for being cut short.
QString Decode(const QByteArray &data, const QString &path, bool *cut)
{
    std::function<void()> hook;
    {
        QMutexLocker lock(&g_HookLock);
        hook = g_BeforeDecode;
    }
    if (hook)
        hook();
    return CoverStore::WriteTemporary(data, QFileInfo(path).absolutePath(), cut);
}

// The temporary file becomes the cover only if its asker is still there
// and its name was not removed since it was fetched.
CoverStore::Outcome Commit(const QString &temp, bool cut, const QString &path, int generation, bool asked)
{
    if (temp.isEmpty())
        return cut ? CoverStore::Cut : CoverStore::NotStored;
    // Renamed or removed here, on the window's thread, as the workers close.
    const auto let = qScopeGuard([&temp]() { LetTemporaryGo(temp); });
    if (!asked || UtilQuillmer::CoverArtRemovedSince(generation, QFileInfo(path).fileName())) {
        QFile::remove(temp);
        return CoverStore::Stale;
    }
    // The rename replaces whatever sits at the name, a link included,
    // instead of following it.
#ifdef Q_OS_UNIX
    const bool renamed = std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) == 0;
#else
    QFile::remove(path);
    const bool renamed = QFile::rename(temp, path);
#endif
    if (!renamed) {
        QFile::remove(temp);
        return CoverStore::NotStored;
    }
    return CoverStore::Stored;
}

void Dispatch();

void Run(Pending pending)
{
    ++g_Running;
    auto temp = std::make_shared<QString>();
    auto cut = std::make_shared<bool>(false);
    const QByteArray data = pending.request.data;
    const QSharedPointer<char> storage = pending.request.storage;
    const QString path = pending.request.path;
    pending.request.data.clear();
    pending.request.storage.reset();
    WorkerPool::Start(
        WorkerPool::Covers, [data, storage, path, temp, cut]() { *temp = Decode(data, path, cut.get()); },
        [pending, temp, cut]() {
            --g_Running;
            const CoverStore::Outcome outcome =
                Commit(*temp, *cut, pending.request.path, pending.request.generation, !pending.receiver.isNull());
            Dispatch();
            if (pending.receiver)
                pending.done(outcome);
        });
}

// Starts the best ranked bodies while decoders are free; the unwanted ones
// are dropped, their askers told after the walk.
void Dispatch()
{
    QList<Pending> dropped;
    const int decoders = qMax(1, WorkerPool::Pool(WorkerPool::Covers)->maxThreadCount());
    while (g_Running < decoders && !g_Pending.isEmpty()) {
        int best = -1;
        qint64 bestRank = 0;
        for (int i = 0; i < g_Pending.size();) {
            const qint64 rank = RankOf(g_Pending.at(i));
            if (rank < 0) {
                dropped << g_Pending.takeAt(i);
                continue;
            }
            if (best < 0 || rank < bestRank) {
                best = i;
                bestRank = rank;
            }
            ++i;
        }
        if (best >= 0)
            Run(g_Pending.takeAt(best));
    }
    for (const Pending &pending : qAsConst(dropped))
        if (pending.receiver)
            pending.done(CoverStore::Dropped);
}

} // namespace

void CoverStore::Start(Request request, QObject *receiver, std::function<void(Outcome)> done)
{
    static const bool closing = (WorkerPool::WhenClosing(CloseTemporaries), true);
    Q_UNUSED(closing);
    if (request.generation < 0)
        request.generation = UtilQuillmer::CoverArtGeneration();
    if (g_Inline) {
        bool cut = false;
        const QString temp = Decode(request.data, request.path, &cut);
        done(Commit(temp, cut, request.path, request.generation, true));
        return;
    }
    g_Pending.append({std::move(request), receiver, receiver, std::move(done)});
    Dispatch();
}

int CoverStore::Waiting(const QObject *receiver)
{
    int count = 0;
    for (const Pending &pending : qAsConst(g_Pending))
        if (pending.key == receiver)
            ++count;
    return count;
}

void CoverStore::Prune()
{
    QList<Pending> dropped;
    for (int i = 0; i < g_Pending.size();) {
        if (RankOf(g_Pending.at(i)) < 0)
            dropped << g_Pending.takeAt(i);
        else
            ++i;
    }
    for (const Pending &pending : qAsConst(dropped))
        if (pending.receiver)
            pending.done(Dropped);
}

// Written to a new file of our own beside the target (created exclusively,
// owner only) and renamed over the name once complete and wanted: a write
// cut short (a full disk) leaves no broken file that reads as cached later.
// No sync: a cover lost in a crash is fetched again, while a sync per cover
// stalls the window.
QString CoverStore::WriteTemporary(const QByteArray &data, const QString &dir, bool *cut)
{
    const QImage image = CoverImage::Decode(data, cut);
    if (image.isNull())
        return QString();
    QTemporaryFile file(dir + "/.cover-XXXXXX");
    file.setAutoRemove(true);
    if (!file.open() || !KeepTemporary(file.fileName()))
        return QString();
    if (!image.save(&file, "jpg", -1) || !file.flush()) {
        LetTemporaryGo(file.fileName());
        return QString();
    }
    file.close();
    file.setAutoRemove(false);
    return file.fileName();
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
