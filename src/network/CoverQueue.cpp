#include "network/CoverQueue.h"

#include "network/TCPClient.h"
#include "util/log.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

const char *kFunc = "TCPClient::RequestCoverArt";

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
    }
    return g_Queue;
}

CoverQueue *CoverQueue::Existing()
{
    return g_Queue;
}

CoverQueue::CoverQueue(QObject *parent)
    : QObject(parent)
    , m_pManager(new QNetworkAccessManager(this))
{
}

CoverQueue::~CoverQueue()
{
    for (Job *job : qAsConst(m_Jobs))
        Stop(job);
    m_Jobs.clear();
}

void CoverQueue::Add(TCPClient *client, const QString &url, const QString &path, int nIndex, int mode, int timeout,
                     const CoverOrigin &origin)
{
    const Waiter waiter{client, client, m_Epochs.value(client), nIndex, mode, origin};
    for (Job *job : qAsConst(m_Jobs)) {
        if (job->path == path && job->url == url) {
            job->waiters << waiter;
            return;
        }
    }
    Job *job = new Job;
    job->url = url;
    job->path = path;
    job->device = DeviceOf(QUrl::fromUserInput(url));
    job->timeout = timeout;
    job->waiters << waiter;
    m_Jobs << job;
    Pump();
}

void CoverQueue::Abort(const TCPClient *client)
{
    ++m_Epochs[client];
    bool freed = false;
    for (int i = m_Jobs.size() - 1; i >= 0; --i) {
        Job *job = m_Jobs.at(i);
        for (int w = job->waiters.size() - 1; w >= 0; --w)
            if (job->waiters.at(w).key == client)
                job->waiters.removeAt(w);
        if (job->waiters.isEmpty()) {
            m_Jobs.removeAt(i);
            freed = freed || job->reply;
            Stop(job);
        }
    }
    if (freed)
        Pump();
}

void CoverQueue::Forget(const TCPClient *client)
{
    Abort(client);
    m_Epochs.remove(client);
}

void CoverQueue::Resume()
{
    if (g_Queue)
        g_Queue->Pump();
}

bool CoverQueue::IsIdle() const
{
    for (const Job *job : m_Jobs) {
        if (job->reply)
            return false;
        for (const Waiter &waiter : job->waiters)
            if (Answers(waiter) && waiter.origin.IsCurrent() && waiter.origin.IsWanted())
                return false;
    }
    return true;
}

int CoverQueue::Pending(const TCPClient *client) const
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
    // A client of an ended session or of a page that left is answered no more.
    return waiter.client && waiter.client->CanSend() && m_Epochs.value(waiter.key) == waiter.epoch;
}

void CoverQueue::Pump()
{
    // The origins' checks read view geometry, which may lay out the view and
    // so start a scan that asks for more: that lands at the end and is seen
    // by the next round.
    if (m_bPumping) {
        m_bPumpAgain = true;
        return;
    }
    m_bPumping = true;
    do {
        m_bPumpAgain = false;
        const QList<Job *> jobs = m_Jobs;
        for (Job *job : jobs) {
            if (job->reply || !m_Jobs.contains(job))
                continue;
            if (m_InFlight.value(job->device) >= kMaxInFlight)
                continue;
            // A list that was refilled or freed drops its covers; a row that
            // left the screen before its turn waits, unfetched, until it is
            // back (Resume).
            bool wanted = false;
            for (int w = job->waiters.size() - 1; w >= 0; --w) {
                const Waiter &waiter = job->waiters.at(w);
                if (!Answers(waiter) || !waiter.origin.IsCurrent())
                    job->waiters.removeAt(w);
                else if (!wanted && waiter.origin.IsWanted())
                    wanted = true;
            }
            if (!m_Jobs.contains(job))
                continue;
            if (job->waiters.isEmpty()) {
                m_Jobs.removeAll(job);
                Stop(job);
            } else if (wanted) {
                Start(job);
            }
        }
    } while (m_bPumpAgain);
    m_bPumping = false;
}

void CoverQueue::Start(Job *job)
{
    QNetworkRequest request(QUrl::fromUserInput(job->url));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    job->reply = m_pManager->get(request);
    ++m_InFlight[job->device];

    TCPClient::GuardReply(job->reply, job->timeout, TCPClient::kMaxImageBytes);
    connect(job->reply, &QNetworkReply::finished, this, [this, job]() { Finished(job); });
}

void CoverQueue::Stop(Job *job)
{
    if (job->reply) {
        --m_InFlight[job->device];
        job->reply->disconnect(this);
        job->reply->abort();
        job->reply->deleteLater();
    }
    delete job;
}

void CoverQueue::Finished(Job *job)
{
    m_Jobs.removeAll(job);
    --m_InFlight[job->device];
    QNetworkReply *reply = job->reply;
    job->reply = nullptr;

    bool failed = reply->error() != QNetworkReply::NoError;
    QString errorText = failed ? TCPClient::ErrorText(reply) : QString();
    QByteArray data = failed ? QByteArray() : reply->readAll();
    reply->deleteLater();
    if (data.size() > TCPClient::kMaxImageBytes) {
        failed = true;
        errorText = "reply too large";
        data.clear();
    }
    const QList<Waiter> waiters = job->waiters;
    const QString url = job->url;
    const QString path = job->path;
    delete job;

    // The next request goes out before this one is decoded and stored.
    Pump();

    if (failed)
        WriteLog(LOG_CRITICAL, __FILE__, kFunc, __LINE__, "Network Error : [%s] fullPath [%s] fileName [%s]",
                 errorText.toUtf8().constData(), url.toUtf8().constData(), path.toUtf8().constData());
    const bool stored = !failed && TCPClient::StoreImageData(data, path);

    // Each answer may run a page's slot, which may wait, free clients or ask
    // for more covers; every asker is checked again just before its turn.
    for (const Waiter &waiter : waiters) {
        if (!Answers(waiter))
            continue;
        // A failure on the wire is asked again at the row's next scan; a
        // body that is no image would only fail again.
        if (failed) {
            waiter.origin.Missed();
            continue;
        }
        if (!stored || !waiter.origin.IsCurrent())
            continue;
        CoverOrigin::DeliveryScope delivery(&waiter.origin);
        emit waiter.client->SigRespCoverArt(path, waiter.nIndex, waiter.mode);
    }
}
