#include "network/CoverQueue.h"

#include "network/AnswerBudget.h"
#include "network/CoverStore.h"
#include "network/ReplyBody.h"
#include "network/ReplyGuard.h"
#include "util/UtilQuillmer.h"
#include "util/log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

const char *kFunc = "CoverQueue::Finished";
// Added to the order of a job with no row on screen.
const quint64 kOffScreen = quint64(1) << 62;
// The rank of a cover no row waits for any more, stored for their way back:
// after the play bar's (0), rows on screen (1) and rows kept off screen (2),
// first those of a view that hid, then those of rows scrolled away; only the
// last give their place up to a fetch.
const int kHiddenTier = 3;
const int kKeptTier = 4;

QString DeviceOf(const QUrl &url)
{
    return url.host().toLower() + ":" + QString::number(url.port(80));
}

QPointer<CoverQueue> g_Queue;

} // namespace

CoverQueue *CoverQueue::Instance()
{
    if (!g_Queue) {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return nullptr;
        g_Queue = new CoverQueue(app);
        // Ended as the application object starts to go, not among its
        // children: a network manager deleted that late, with a cover on the
        // wire, now and then leaves its network thread's objects behind.
        qAddPostRoutine([]() { delete g_Queue.data(); });
    }
    return g_Queue;
}

CoverQueue *CoverQueue::Existing()
{
    return g_Queue;
}

CoverQueue::CoverQueue(QObject *parent)
    : QObject(parent)
    , m_pManagers{new QNetworkAccessManager(this), new QNetworkAccessManager(this)}
{
    // A cover that waits for room starts once a body lets its bytes go.
    AnswerBudget::WhenFreed(this, [this]() {
        if (!m_Waiting.isEmpty())
            Schedule();
    });
}

CoverQueue::~CoverQueue()
{
    for (Job *job : qAsConst(m_Jobs))
        Stop(job);
    m_Jobs.clear();
    m_Waiting.clear();
}

quint64 CoverQueue::TurnOf(const Job *job, quint64 order)
{
    for (const Waiter &waiter : job->waiters)
        if (waiter.onScreen)
            return order;
    return order | kOffScreen;
}

void CoverQueue::Add(const Asker &asker, const QString &url, const QString &path, int nIndex, int mode, int timeout,
                     const CoverOrigin &origin)
{
    // A row is on screen when it is asked; a view that asks for rows off
    // screen as well says which are not before the next turn (Show).
    const Waiter waiter{asker.key, asker.key, asker, m_Epochs.value(asker.key), nIndex, mode, origin, true};
    const QString key = url + '\n' + path;
    if (Job *job = m_Jobs.value(key)) {
        job->waiters << waiter;
        if (job->held) {
            // Fetched before: decoded now for this asker, unless the cache
            // has dropped the name since.
            m_Held.removeOne(job);
            job->held = false;
            if (!UtilQuillmer::CoverArtRemovedSince(job->generation, QFileInfo(job->path).fileName())) {
                Decode(job);
                return;
            }
            job->body.clear();
            job->bodyStorage.reset();
            job->bodyClaim.reset();
            job->generation = UtilQuillmer::CoverArtGeneration();
            job->turn = ++m_nOrder;
            m_Waiting.insert(job->turn, job);
            Schedule();
            return;
        }
        if (!job->reply && !job->decoding && (job->turn & kOffScreen)) {
            m_Waiting.remove(job->turn);
            job->turn &= ~kOffScreen;
            m_Waiting.insert(job->turn, job);
        }
        return;
    }
    Job *job = new Job;
    job->key = key;
    job->url = url;
    job->path = path;
    job->device = DeviceOf(QUrl::fromUserInput(url));
    job->timeout = timeout;
    job->waiters << waiter;
    job->turn = ++m_nOrder;
    job->id = ++m_nJobs;
    job->generation = UtilQuillmer::CoverArtGeneration();
    m_Jobs.insert(key, job);
    m_Waiting.insert(job->turn, job);
    Schedule();
}

QList<CoverQueue::Dropped> CoverQueue::Show(const QObject *owner, int first, int last, bool keepRest)
{
    QList<Dropped> dropped;
    QList<Job *> moved;
    for (auto it = m_Waiting.begin(); it != m_Waiting.end();) {
        Job *job = it.value();
        bool mine = false;
        for (int w = job->waiters.size() - 1; w >= 0; --w) {
            Waiter &waiter = job->waiters[w];
            if (waiter.origin.IsNull() || waiter.origin.Owner() != owner)
                continue;
            mine = true;
            const int row = waiter.origin.Row();
            waiter.onScreen = row >= first && row <= last;
            if (!waiter.onScreen && !keepRest) {
                dropped.append({row, AskAgain(job, waiter)});
                job->waiters.removeAt(w);
            }
        }
        if (!mine) {
            ++it;
            continue;
        }
        it = m_Waiting.erase(it);
        if (job->waiters.isEmpty()) {
            m_Jobs.remove(job->key);
            delete job;
        } else {
            moved << job;
        }
    }
    for (Job *job : qAsConst(moved)) {
        job->turn = TurnOf(job, job->turn & ~kOffScreen);
        m_Waiting.insert(job->turn, job);
    }
    // Those on the wire and fetched ones rank by the screen now too. A row
    // that left gives its cover up, but the cover is finished and stored
    // after every one on screen, for the row's way back: one on the wire
    // keeps its place (with nothing on screen it leaves the place to the
    // visible ones), a fetched body waits for a decoder last, and a running
    // decode finishes into the cache.
    QList<Job *> toPark;
    const bool hidden = last < first;
    for (Job *job : qAsConst(m_Jobs)) {
        if (!job->reply && !job->decoding)
            continue;
        // Shown again: what it left behind when it hid ranks as scrolled away.
        if (!hidden) {
            for (int h = job->hiddenFor.size() - 1; h >= 0; --h)
                if (job->hiddenFor.at(h).second == owner)
                    job->hiddenFor.removeAt(h);
        }
        bool mine = false;
        for (int w = job->waiters.size() - 1; w >= 0; --w) {
            Waiter &waiter = job->waiters[w];
            if (waiter.origin.IsNull() || waiter.origin.Owner() != owner)
                continue;
            const int row = waiter.origin.Row();
            waiter.onScreen = row >= first && row <= last;
            if (!waiter.onScreen && !keepRest) {
                dropped.append({row, AskAgain(job, waiter)});
                if (!job->keptFor.contains(waiter.key))
                    job->keptFor << waiter.key;
                if (hidden && !job->hiddenFor.contains(qMakePair(waiter.key, owner)))
                    job->hiddenFor << qMakePair(waiter.key, owner);
                job->waiters.removeAt(w);
                mine = true;
            }
        }
        if (mine && job->reply && job->waiters.isEmpty() && hidden)
            toPark << job;
    }
    for (Job *job : qAsConst(toPark))
        Park(job);
    CoverStore::Prune();
    Schedule();
    return dropped;
}

void CoverQueue::Park(Job *job)
{
    if (job->parked)
        return;
    job->parked = true;
    if (OnWire(job->device, true) <= kMaxParked)
        return;
    // The oldest that no row waits for leaves the wire: one that a row has
    // joined stays to answer it. This one waits for none.
    for (Job *old : qAsConst(m_OnWire)) {
        if (old->parked && old->device == job->device && old->waiters.isEmpty()) {
            Remove(old);
            Stop(old);
            return;
        }
    }
}

int CoverQueue::OnWire(const QString &device, bool parked) const
{
    int count = 0;
    for (const Job *job : m_OnWire)
        if (job->device == device && job->parked == parked)
            ++count;
    return count;
}

std::function<void()> CoverQueue::AskAgain(const Job *job, const Waiter &waiter) const
{
    const QString url = job->url;
    return [waiter, url]() {
        CoverQueue *queue = Existing();
        // Not after an abort of its client: the list it was for is gone.
        if (!queue || !waiter.client || queue->m_Epochs.value(waiter.key) != waiter.epoch)
            return;
        CoverOrigin::Scope scope(waiter.origin);
        waiter.asker.askAgain(url, waiter.nIndex, waiter.mode);
    };
}

void CoverQueue::Abort(const QObject *client)
{
    ++m_Epochs[client];
    QList<Job *> emptied;
    for (Job *job : qAsConst(m_Jobs)) {
        for (int w = job->waiters.size() - 1; w >= 0; --w)
            if (job->waiters.at(w).key == client)
                job->waiters.removeAt(w);
        job->keptFor.removeAll(client);
        for (int h = job->hiddenFor.size() - 1; h >= 0; --h)
            if (job->hiddenFor.at(h).first == client)
                job->hiddenFor.removeAt(h);
        // A fetched one stays: a running decode finishes into the cache, a
        // waiting body is kept for the next asker.
        if (job->waiters.isEmpty() && !job->decoding && !job->held && job->keptFor.isEmpty())
            emptied << job;
    }
    bool freed = false;
    for (Job *job : qAsConst(emptied)) {
        freed = freed || job->reply;
        Remove(job);
        Stop(job);
    }
    CoverStore::Prune();
    DropStale();
    if (freed)
        Schedule();
}

void CoverQueue::Forget(const QObject *client)
{
    Abort(client);
    m_Epochs.remove(client);
}

bool CoverQueue::IsIdle() const
{
    for (const Job *job : m_Jobs) {
        if (job->reply || job->decoding)
            return false;
        for (const Waiter &waiter : job->waiters)
            if (Answers(waiter) && waiter.origin.IsCurrent())
                return false;
    }
    return true;
}

int CoverQueue::Pending(const QObject *client) const
{
    int count = 0;
    for (const Job *job : m_Jobs)
        for (const Waiter &waiter : job->waiters)
            if (waiter.key == client)
                ++count;
    return count;
}

bool CoverQueue::Answers(const Waiter &waiter) const
{
    // A client of an ended session or of a page that left is answered no
    // more, nor a view that is gone.
    return waiter.client && waiter.asker.canSend() && m_Epochs.value(waiter.key) == waiter.epoch
           && waiter.origin.IsAlive();
}

void CoverQueue::Schedule()
{
    if (m_bScheduled)
        return;
    m_bScheduled = true;
    QMetaObject::invokeMethod(this, &CoverQueue::Pump, Qt::QueuedConnection);
}

void CoverQueue::Pump()
{
    m_bScheduled = false;
    // Nothing here leaves the queue: no view is asked and no event loop runs.
    DropStale();
    // Once one waits for room in the images' share, none after it starts:
    // they would take the room it waits for.
    bool room = true;
    for (auto it = m_Waiting.begin(); it != m_Waiting.end();) {
        Job *job = it.value();
        for (int w = job->waiters.size() - 1; w >= 0; --w)
            if (!Answers(job->waiters.at(w)))
                job->waiters.removeAt(w);
        if (job->waiters.isEmpty()) {
            it = m_Waiting.erase(it);
            m_Jobs.remove(job->key);
            delete job;
        } else if (room && OnWire(job->device, false) < kMaxInFlight && !ShareTakes(job)) {
            room = false;
            ++it;
        } else if (room && OnWire(job->device, false) < kMaxInFlight && MakeRoom()) {
            it = m_Waiting.erase(it);
            Start(job);
        } else {
            ++it;
        }
    }
}

bool CoverQueue::MakeRoom()
{
    // Bodies in memory stay bounded: those on the wire and those fetched. A
    // fetch takes the place of one no row waits for: a kept body first, then
    // the oldest waiting to be stored for rows scrolled away. A hidden view's
    // wait for a decoder instead: Back would ask them again. A kept body
    // also gives its place up while the images' bodies hold more than half
    // their budget: kept, it would have the fetch refused as too large.
    const int bodies = kMaxInFlight + kMaxFetched;
    const auto full = [this, bodies]() {
        const int fetched = CoverStore::Waiting(this) + m_Held.size();
        return fetched >= kMaxFetched || fetched + m_OnWire.size() >= bodies;
    };
    while (!m_Held.isEmpty() && AnswerBudget::HeldByImages() > AnswerBudget::ImageBytes() / 2) {
        Job *old = m_Held.first();
        Remove(old);
        Stop(old);
    }
    if (!full())
        return true;
    QMap<quint64, QString> kept; // by age
    for (const Job *job : qAsConst(m_Jobs))
        if (job->decoding && TierOf(job) == kKeptTier)
            kept.insert(job->id, job->key);
    // Nothing is given up for a fetch that could not start without all of them.
    const int wanted = CoverStore::Waiting(this) - kept.size();
    if (wanted >= kMaxFetched || wanted + m_OnWire.size() >= bodies)
        return false;
    while (full()) {
        if (!m_Held.isEmpty()) {
            Job *old = m_Held.first();
            Remove(old);
            Stop(old);
            continue;
        }
        bool evicted = false;
        while (!evicted && !kept.isEmpty()) {
            const QString key = kept.take(kept.firstKey());
            Job *job = m_Jobs.value(key);
            if (!job)
                continue;
            // Dropped unless it is decoding already: that one is stored.
            const int before = CoverStore::Waiting(this);
            job->evicted = true;
            CoverStore::Prune();
            evicted = CoverStore::Waiting(this) < before;
            if (Job *left = m_Jobs.value(key))
                left->evicted = false;
        }
        if (!evicted)
            return false;
    }
    return true;
}

bool CoverQueue::ShareTakes(const Job *job)
{
    // A body whose need is not known yet is reckoned as the last one its
    // device told; those on the wire claim theirs at their head, until which
    // the share keeps it for them.
    const auto needOf = [this](const Job *of) { return of->need > 0 ? of->need : m_LastTold.value(of->device); };
    qint64 reserved = 0;
    for (const Job *other : qAsConst(m_OnWire))
        if (other->reply && !other->reply->header(QNetworkRequest::ContentLengthHeader).isValid())
            reserved += needOf(other);
    const qint64 need = needOf(job);
    const auto takes = [need, reserved]() {
        const qint64 free = AnswerBudget::Free(AnswerBudget::Image) - reserved;
        return need > 0 ? need <= free : free > 0;
    };
    // A body kept for the next asker gives its bytes up to a fetch.
    while (!takes() && !m_Held.isEmpty()) {
        Job *old = m_Held.first();
        Remove(old);
        Stop(old);
    }
    return takes();
}

void CoverQueue::WaitForRoom(Job *job, qint64 told)
{
    // One of no told length waits until the share could take its bound.
    job->need = told > 0 ? told : qMin(CoverStore::kMaxImageBytes, AnswerBudget::ImageBytes());
    job->parked = false;
    for (int w = job->waiters.size() - 1; w >= 0; --w)
        if (!Answers(job->waiters.at(w)))
            job->waiters.removeAt(w);
    // Rows that left it ask again when they are back.
    job->keptFor.clear();
    job->hiddenFor.clear();
    if (job->waiters.isEmpty()) {
        m_Jobs.remove(job->key);
        delete job;
        return;
    }
    job->turn = TurnOf(job, job->turn & ~kOffScreen);
    m_Waiting.insert(job->turn, job);
}

void CoverQueue::DropStale()
{
    // A kept body whose name the cache has dropped since would not be stored.
    for (int i = m_Held.size() - 1; i >= 0; --i) {
        Job *job = m_Held.at(i);
        if (UtilQuillmer::CoverArtRemovedSince(job->generation, QFileInfo(job->path).fileName())) {
            Remove(job);
            Stop(job);
        }
    }
}

void CoverQueue::Start(Job *job)
{
    // The first manager while it has a connection to spare for the device;
    // the second when the parked covers hold the first one's.
    int onFirst = 0;
    for (const Job *other : qAsConst(m_OnWire))
        if (other->device == job->device && other->manager == 0)
            ++onFirst;
    job->manager = onFirst < kMaxInFlight ? 0 : 1;
    QNetworkRequest request(QUrl::fromUserInput(job->url));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    job->sent = ReplyBody::Get(m_pManagers[job->manager], request, CoverStore::kMaxImageBytes, job->timeout);
    job->reply = job->sent.Reply();
    m_OnWire << job;
    // Told a turn later: the job may be gone by then, or another one fetch
    // the same cover.
    const QString key = job->key;
    const quint64 id = job->id;
    job->whole = job->sent.WhenDone(this, [this, key, id]() {
        Job *done = m_Jobs.value(key);
        if (done && done->id == id && done->reply)
            Finished(done);
    });
}

void CoverQueue::Remove(Job *job)
{
    m_Jobs.remove(job->key);
    if (!job->reply && !job->decoding && !job->held)
        m_Waiting.remove(job->turn);
}

void CoverQueue::Stop(Job *job)
{
    m_Held.removeOne(job);
    if (job->reply) {
        m_OnWire.removeOne(job);
        job->reply->disconnect(this);
        disconnect(job->whole);
        job->reply->abort();
        job->reply->deleteLater();
    }
    delete job;
}

int CoverQueue::TierOf(const Job *job) const
{
    if (job->evicted)
        return -1;
    int tier = -1;
    for (const Waiter &waiter : job->waiters) {
        if (!Answers(waiter) || !waiter.origin.IsCurrent())
            continue;
        const int mine = waiter.origin.IsNull() ? 0 : waiter.onScreen ? 1 : 2;
        tier = tier < 0 ? mine : qMin(tier, mine);
    }
    // Fetched for rows that left: stored last, for their way back.
    if (tier < 0 && !job->keptFor.isEmpty())
        tier = job->hiddenFor.isEmpty() ? kKeptTier : kHiddenTier;
    return tier;
}

qint64 CoverQueue::RankOf(const QString &key, quint64 id) const
{
    const Job *job = m_Jobs.value(key);
    if (!job || job->id != id)
        return -1;
    const int tier = TierOf(job);
    if (tier < 0)
        return -1;
    // Within a tier in the order asked; after any body a caller waits for.
    return CoverStore::kWaitedFor + 1 + (qint64(tier) << 40) + qint64(job->id);
}

void CoverQueue::Finished(Job *job)
{
    m_OnWire.removeOne(job);
    QNetworkReply *reply = job->reply;
    const ReplyBody::Sent sent = job->sent;
    job->reply = nullptr;
    job->sent = ReplyBody::Sent();

    bool failed = reply->error() != QNetworkReply::NoError;
    QString errorText = failed ? ReplyGuard::ErrorText(reply) : QString();
    // Written by the network's thread: handed to the decoder uncopied.
    ReplyBody::Taken body;
    if (!failed)
        body = sent.Take();
    const bool noRoom = ReplyGuard::Has(reply, ReplyGuard::NoRoom) || body.noRoom;
    // A compressed body's length says nothing of what it inflates to.
    const qint64 told =
        reply->hasRawHeader("Content-Encoding") ? 0 : reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (told > 0 && told <= CoverStore::kMaxImageBytes)
        m_LastTold.insert(job->device, told);
    reply->deleteLater();
    if (noRoom) {
        // Not a failure: asked again once the share has room for it.
        WaitForRoom(job, told);
        Schedule();
        return;
    }
    if (body.Failed()) {
        failed = true;
        errorText = body.errorText;
    }
    if (!failed) {
        job->body = body.data;
        job->bodyStorage = body.storage;
        job->bodyClaim = body.claim;
        if (RankOf(job->key, job->id) < 0)
            Hold(job);
        else
            Decode(job);
        // The next request goes out before this one is decoded and stored.
        Schedule();
        return;
    }

    WriteLog(LOG_CRITICAL, __FILE__, kFunc, __LINE__, "Network Error : [%s] fullPath [%s] fileName [%s]",
             errorText.toUtf8().constData(), job->url.toUtf8().constData(), job->path.toUtf8().constData());
    m_Jobs.remove(job->key);
    const QList<Waiter> waiters = job->waiters;
    delete job;
    Schedule();
    // A failure on the wire is asked again at the row's next scan.
    for (const Waiter &waiter : waiters)
        if (Answers(waiter))
            waiter.origin.Missed();
}

void CoverQueue::Decode(Job *job)
{
    // Kept while it decodes, so that a row asking for it meanwhile joins it
    // rather than fetch it again.
    job->decoding = true;
    const QString key = job->key;
    const quint64 id = job->id;
    CoverStore::Request request;
    request.data = job->body;
    request.storage = job->bodyStorage;
    request.path = job->path;
    request.generation = job->generation;
    request.rank = [this, key, id]() { return RankOf(key, id); };
    CoverStore::Start(request, this, [this, key, id](CoverStore::Outcome outcome) { Stored(key, id, int(outcome)); });
}

void CoverQueue::Hold(Job *job)
{
    // No one waits for it now: kept, undecoded, for whoever asks next.
    job->decoding = false;
    job->held = true;
    job->parked = false;
    job->waiters.clear();
    job->keptFor.clear();
    job->hiddenFor.clear();
    m_Held << job;
}

void CoverQueue::Stored(const QString &key, quint64 id, int outcome)
{
    // A body left the decoders' queue: the wire may take the next one.
    Schedule();
    Job *job = m_Jobs.value(key);
    if (!job || job->id != id)
        return;
    if (outcome == CoverStore::Dropped && !job->evicted) {
        Hold(job);
        return;
    }
    m_Jobs.remove(key);
    const QList<Waiter> waiters = job->waiters;
    const QString path = job->path;
    delete job;
    // A body that is no image would only fail again; one cut short may come
    // whole the next time.
    if (outcome == CoverStore::NotStored || outcome == CoverStore::Dropped)
        return;
    if (outcome == CoverStore::Cut)
        WriteLog(LOG_CRITICAL, __FILE__, kFunc, __LINE__, "Cover cut short fileName [%s]", path.toUtf8().constData());

    // Each answer may run a page's slot, which may wait, free clients or ask
    // for more covers; every asker is checked again just before its turn.
    for (const Waiter &waiter : waiters) {
        if (!Answers(waiter) || !waiter.origin.IsCurrent())
            continue;
        // Fetched for a cache that has moved on: asked again of the new one.
        if (outcome == CoverStore::Stale || outcome == CoverStore::Cut) {
            waiter.origin.Missed();
            continue;
        }
        CoverOrigin::DeliveryScope delivery(&waiter.origin);
        waiter.asker.answer(path, waiter.nIndex, waiter.mode);
    }
}
