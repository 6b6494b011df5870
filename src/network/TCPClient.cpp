#include "network/TCPClient.h"

#include "util/DeviceSession.h"
#include "util/NestedLoop.h"
#include "util/PageState.h"
#include "network/AnswerBudget.h"
#include "network/CommandSocketOption.h"
#include "network/CoverImage.h"
#include "network/CoverOrigin.h"
#include "network/CoverQueue.h"
#include "network/CoverStore.h"
#include "network/ReplyBody.h"
#include "network/ReplyGuard.h"
#include "network/ReplyParser.h"
#include "util/UtilQuillmer.h"
#include "util/WorkerPool.h"
#include "util/log.h"

#include <QHostAddress>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSharedPointer>
#include <QVariant>
#include <memory>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <climits>
#include <memory>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

static_assert(TCPClient::kMaxCommandBytes / 205 * 2600 <= ReplyParser::kMaxParsedBytes,
              "a listing of album rows (about 205 bytes of text, 2.6 KB held: parsed, its text as UTF-16 too, "
              "listed) as long as the byte bound lets through passes the held-memory bound too");
static_assert(TCPClient::kMaxCommandBytes / 368 * 4950 <= ReplyParser::kMaxParsedBytes,
              "a listing of track rows (about 368 bytes of text, 4.95 KB held) as long as the byte bound lets "
              "through passes the held-memory bound too");
static_assert(ReplyParser::kMaxRows >= TCPClient::kMaxCommandBytes / 205,
              "every row of a listing of album rows (about 205 bytes of text each) as long as the byte bound "
              "lets through is listed");

namespace {

bool IsWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

QString NetworkErrorText()
{
    return QCoreApplication::translate("QObject", "Network error");
}

QString TooLargeText()
{
    return QCoreApplication::translate("QObject", "The device's answer is too large");
}

#define CLIENT_LOG(func, fmt, ...) WriteLog(LOG_CRITICAL, __FILE__, func, __LINE__, fmt, ##__VA_ARGS__)

void GiveMemoryBack()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Every live client, so that a session end reaches them all.
QList<TCPClient *> &Clients()
{
    static QList<TCPClient *> clients;
    return clients;
}

} // namespace

TCPClient::TCPClient(QObject *parent)
    : QObject(parent)
    , m_nSession(DeviceSession::Of(parent))
{
    Clients().append(this);
    UtilQuillmer::MakeCoverArtDir();
}

TCPClient::~TCPClient()
{
    Clients().removeAll(this);
    if (CoverQueue *queue = CoverQueue::Existing())
        queue->Forget(this);
    // Deleting the manager deletes every waiting reply; each waiting loop
    // wakes up on that and returns without touching this object.
    delete m_pManager;
    m_pManager = nullptr;
}

QNetworkAccessManager *TCPClient::Manager()
{
    if (!m_pManager)
        m_pManager = new QNetworkAccessManager;
    return m_pManager;
}

QString TCPClient::GetAddr()
{
    return m_Addr;
}

void TCPClient::SetAddr(QString addr)
{
    m_Addr = addr;
}

void TCPClient::JoinCurrentSession()
{
    m_nSession = DeviceSession::Current();
}

void TCPClient::AbortAll()
{
    ++m_nAborts;
    WorkerPool::Wake();
    // Each waiting request wakes up, sees the mark and returns in silence.
    const QList<QNetworkReply *> replies = m_CommandReplies + m_ImageReplies;
    for (QNetworkReply *reply : replies) {
        if (!reply)
            continue;
        ReplyGuard::Set(reply, ReplyGuard::Aborted);
        // A finished one is being read or parsed: the mark alone drops its answer.
        if (!reply->isFinished())
            reply->abort();
    }
    AbortCovers();
}

void TCPClient::EndSession()
{
    const int ended = DeviceSession::Current();
    DeviceSession::Advance();
    QList<QPointer<TCPClient>> clients;
    for (TCPClient *client : Clients())
        clients << client;
    for (const QPointer<TCPClient> &client : clients) {
        if (client && client->m_nSession <= ended)
            client->AbortAll();
    }
}

bool TCPClient::CanSend() const
{
    return m_nSession == DeviceSession::Current() && !PageState::HasLeft(this);
}

bool TCPClient::CheckCanSend(const char *func) const
{
    if (m_nSession != DeviceSession::Current()) {
        WriteLog(LOG_WARNING, __FILE__, func, __LINE__, "the device session has ended");
        return false;
    }
    if (PageState::HasLeft(this)) {
        WriteLog(LOG_WARNING, __FILE__, func, __LINE__, "the page has left");
        return false;
    }
    return true;
}

TCPClient::WaitResult TCPClient::Wait(const ReplyBody::Sent &sent)
{
    QPointer<TCPClient> self(this);
    QNetworkReply *reply = sent.Reply();
    QPointer<QNetworkReply> guard(reply);
    if (!sent.Done()) {
        QEventLoop loop;
        sent.WhenDone(&loop, [&loop]() { loop.quit(); });
        connect(reply, &QObject::destroyed, &loop, &QEventLoop::quit);
        NestedLoop nested;
        loop.exec();
    }
    if (!self || !guard)
        return WaitGone;
    // Every loop ends when the program quits, the reply's own or not: its
    // buffer may still be written by the network's thread.
    return sent.Done() ? WaitFinished : WaitQuit;
}

// A command's answer on its way from the wire to its handlers.
struct TCPClient::Answer
{
    bool failed = false;
    // The network is fine then: the user is told what went wrong.
    bool tooLarge = false;
    QString errorText;
    // The body; a view of buffer when the network's thread wrote it there.
    QByteArray data;
    QSharedPointer<char> buffer;
    // What it holds of the answers' budget until its handlers return.
    QSharedPointer<AnswerBudget::Claim> claim;
    // Parsed on the reply worker (a large answer), not by its handlers.
    bool onWorker = false;
    ReplyParser::Result parsed;
};

void TCPClient::RequestCommand(QByteArray body, int nCmdID, int nIndex)
{
    static const char *func = "TCPClient::RequestCommand";
    if (m_Addr.isEmpty()) {
        CLIENT_LOG(func, "address is required");
        return;
    }
    const QUrl url = QUrl::fromUserInput(m_Addr);
    if (url.isEmpty() || !IsWebUrl(url)) {
        CLIENT_LOG(func, "url is invalid");
        return;
    }
    if (!CheckCanSend(func))
        return;

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // A command beside another one of this client may open a second connection.
    const bool overlapped = !m_CommandReplies.isEmpty();
    // An answer of a told length is written by the network's thread straight
    // into one buffer of that length: copied piece by piece on the window's
    // thread, 20 MB took hundreds of milliseconds there.
    const ReplyBody::Sent sent = ReplyBody::Post(Manager(), request, body, m_CommandMaxBytes, m_CommandTimeout);
    QNetworkReply *reply = sent.Reply();
    m_CommandReplies << reply;
    // A row's count asked by a view's scan: a failure lets the scan ask again.
    const CoverOrigin origin = CoverOrigin::Active();

    Answer answer;
    if (!ReadAnswer(sent, answer))
        return;
    CommandSocketOption::SetNoDelayTo(this, url, overlapped || m_CommandReplies.size() > 1);
    if (!ParseAnswer(reply, answer))
        return;
    HandOver(reply, answer, origin, nCmdID, nIndex < 0 ? -1 : nIndex);
}

bool TCPClient::ReadAnswer(const ReplyBody::Sent &sent, Answer &answer)
{
    QPointer<TCPClient> self(this);
    QNetworkReply *reply = sent.Reply();
    const WaitResult waited = Wait(sent);
    if (waited == WaitGone) {
        if (self)
            m_CommandReplies.removeAll(reply);
        return false;
    }
    if (waited == WaitQuit || ReplyGuard::Has(reply, ReplyGuard::Aborted)) {
        m_CommandReplies.removeAll(reply);
        delete reply;
        return false;
    }

    answer.failed = reply->error() != QNetworkReply::NoError;
    answer.errorText = answer.failed ? ReplyGuard::ErrorText(reply) : QString();
    answer.tooLarge = answer.failed && ReplyGuard::Has(reply, ReplyGuard::TooLarge);
    if (answer.failed)
        return true;
    ReplyBody::Taken body = sent.Take();
    if (body.Failed()) {
        answer.failed = true;
        answer.tooLarge = body.tooLarge;
        answer.errorText = body.errorText;
        return true;
    }
    answer.data = std::move(body.data);
    answer.buffer = std::move(body.storage);
    answer.claim = std::move(body.claim);
    return true;
}

bool TCPClient::ParseAnswer(QNetworkReply *reply, Answer &answer)
{
    answer.onWorker = !answer.failed && answer.data.size() >= ReplyParser::kWorkerBytes;
    if (!answer.onWorker) {
        // Its handlers parse it: what that holds is priced here, on a short text.
        if (!answer.failed && answer.claim
            && !answer.claim->Hold(ReplyParser::HeldCost(answer.data, ReplyParser::kMaxParsedBytes))) {
            answer.failed = answer.tooLarge = true;
            answer.errorText = "reply would pass the memory of the answers held";
        }
        return true;
    }
    // The reply stays listed while it is parsed, so that an abort meanwhile drops it.
    answer.parsed = ReplyParser::Parse(answer.data, this, answer.buffer, answer.claim);
    switch (answer.parsed.outcome) {
    case ReplyParser::Gone:
        return false;
    case ReplyParser::Quit:
        m_CommandReplies.removeAll(reply);
        delete reply;
        return false;
    case ReplyParser::TooManyValues:
        answer.failed = answer.tooLarge = true;
        answer.errorText = "reply has too many values";
        break;
    case ReplyParser::OverBudget:
        answer.failed = answer.tooLarge = true;
        answer.errorText = "reply would pass the memory of the answers held";
        break;
    case ReplyParser::Parsed:
    case ReplyParser::Invalid:
        break;
    }
    return true;
}

void TCPClient::HandOver(QNetworkReply *reply, Answer &answer, const CoverOrigin &origin, int nCmdID, int index)
{
    m_CommandReplies.removeAll(reply);
    const bool aborted = ReplyGuard::Has(reply, ReplyGuard::Aborted);
    delete reply;
    if (aborted)
        return;

    if (answer.failed) {
        CLIENT_LOG("TCPClient::RequestCommand", "Network Error : [%s]", answer.errorText.toUtf8().constData());
        origin.Missed();
        emit SigRespError(answer.tooLarge ? TooLargeText() : NetworkErrorText(), nCmdID, index);
        return;
    }
    const bool large = answer.data.size() >= kLargeReplyBytes;
    if (answer.onWorker) {
        // The handlers get the parsed text: the bytes go before they fill views.
        answer.data.clear();
        answer.buffer.reset();
        {
            const ReplyParser::Handing handing(answer.parsed);
            emit SigRespInfo(answer.parsed.text, nCmdID, index);
        }
        // Its tree is freed on the reply worker, before the trim below: a
        // long list's small values freed here held the window a fifth of a
        // second. What the handlers kept of it stays theirs.
        auto parsed = std::make_shared<ReplyParser::Result>(std::move(answer.parsed));
        answer.parsed = ReplyParser::Result();
        WorkerPool::Start(
            WorkerPool::Replies, [parsed]() { *parsed = ReplyParser::Result(); }, []() {});
    } else {
        emit SigRespInfo(QString::fromUtf8(answer.data), nCmdID, index);
    }
    if (large) {
        // Its millions of small parsed values are freed by now, but the
        // allocator would keep their pages for ever. Handing them back takes
        // up to a tenth of a second: on a worker, not the window's thread.
        answer.data.clear();
        answer.buffer.reset();
        WorkerPool::Start(WorkerPool::Replies, GiveMemoryBack, []() {});
    }
}

int TCPClient::TakeImageSlot(QNetworkReply *reply)
{
    m_ImageReplies << reply;
    return m_ImageReplies.size() - 1;
}

void TCPClient::ReleaseImageSlot(int slot)
{
    if (slot >= 0 && slot < m_ImageReplies.size())
        m_ImageReplies[slot] = nullptr;
    // Trailing slots of finished requests are dropped so the list stays short.
    while (!m_ImageReplies.isEmpty() && !m_ImageReplies.last())
        m_ImageReplies.removeLast();
}

bool TCPClient::FetchImage(const QString &url, const QString &path, const char *func, bool *gone)
{
    *gone = false;
    const QUrl target = QUrl::fromUserInput(url);
    if (!IsWebUrl(target)) {
        CLIENT_LOG(func, "url is refused [%s]", url.toUtf8().constData());
        return false;
    }
    if (!CheckCanSend(func))
        return false;

    QNetworkRequest request(target);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    const ReplyBody::Sent sent = ReplyBody::Get(Manager(), request, CoverStore::kMaxImageBytes, m_ImageTimeout);
    QNetworkReply *reply = sent.Reply();
    const int slot = TakeImageSlot(reply);

    QPointer<TCPClient> self(this);
    const WaitResult waited = Wait(sent);
    if (waited == WaitGone) {
        *gone = !self;
        if (self)
            ReleaseImageSlot(slot);
        return false;
    }

    if (waited == WaitQuit || ReplyGuard::Has(reply, ReplyGuard::Aborted)) {
        delete reply;
        ReleaseImageSlot(slot);
        return false;
    }
    bool failed = reply->error() != QNetworkReply::NoError;
    QString errorText = failed ? ReplyGuard::ErrorText(reply) : QString();
    ReplyBody::Taken body;
    if (!failed)
        body = sent.Take();
    delete reply;
    ReleaseImageSlot(slot);
    if (body.Failed()) {
        failed = true;
        errorText = body.errorText;
    }

    if (failed) {
        CLIENT_LOG(func, "Network Error : [%s] fullPath [%s] fileName [%s]", errorText.toUtf8().constData(),
                   url.toUtf8().constData(), path.toUtf8().constData());
        return false;
    }

    return StoreInBackground(body, path, func, gone);
}

bool TCPClient::StoreInBackground(const ReplyBody::Taken &body, const QString &path, const char *func, bool *gone)
{
    // The wait's own asker: a decode that ends after the wait gave up is
    // not stored (a search closed meanwhile reuses the name).
    QObject asker;
    bool done = false;
    CoverStore::Outcome outcome = CoverStore::NotStored;
    CoverStore::Request request;
    request.data = body.data;
    request.storage = body.storage;
    request.path = path;
    CoverStore::Start(request, &asker, [&](CoverStore::Outcome result) {
        done = true;
        outcome = result;
    });
    // The decode runs on a worker while this waits like any request: it
    // gives up at the image time-out, at an abort and with the client.
    const int aborts = m_nAborts;
    const WorkerPool::WaitResult waited = WorkerPool::Wait(
        this, [&done]() { return done; }, m_ImageTimeout, [this, aborts]() { return aborts != m_nAborts; });
    if (waited == WorkerPool::OwnerGone) {
        *gone = true;
        return false;
    }
    if (waited == WorkerPool::Stopped && aborts == m_nAborts && m_ImageTimeout > 0)
        CLIENT_LOG(func, "decode timed out fileName [%s]", path.toUtf8().constData());
    return done && outcome == CoverStore::Stored;
}

bool TCPClient::CoverArtPath(const QString &fullPath, QString &path)
{
    static const char *func = "TCPClient::RequestCoverArt";
    const QString fileName = UtilQuillmer::GetCoverArtFileName(fullPath);
    if (fileName.isEmpty() || fileName == ".jpg") {
        CLIENT_LOG(func, "fileName is empty");
        return false;
    }
    path = UtilQuillmer::GetCoverArtDir() + "/" + fileName;
    // Only web addresses are fetched; a local path or file: URL never is.
    if (!IsWebUrl(QUrl::fromUserInput(fullPath))) {
        CLIENT_LOG(func, "url is refused [%s]", fullPath.toUtf8().constData());
        return false;
    }
    return true;
}

static bool IsCachedCover(const QString &path)
{
    // Only a regular file of our own is a cached cover, never a link.
    const QFileInfo cached(path);
    return cached.isFile() && !cached.isSymLink() && !CoverImage::OverBound(path);
}

void TCPClient::RequestCoverArt(QString fullPath)
{
    QPointer<TCPClient> self(this);
    QString path;
    if (!CoverArtPath(fullPath, path))
        return;
    bool gone = false;
    if (IsCachedCover(path) || (FetchImage(fullPath, path, "TCPClient::RequestCoverArt", &gone) && !gone && self))
        emit SigRespCoverArt(path);
}

void TCPClient::RequestCoverArt(QString fullPath, int nIndex, int mode)
{
    QString path;
    if (!CoverArtPath(fullPath, path))
        return;
    if (IsCachedCover(path)) {
        emit SigRespCoverArt(path, nIndex, mode);
        return;
    }
    if (!CheckCanSend("TCPClient::RequestCoverArt"))
        return;
    CoverQueue *queue = CoverQueue::Instance();
    if (!queue)
        return;
    CoverQueue::Asker asker;
    asker.key = this;
    asker.canSend = [this]() { return CanSend(); };
    asker.answer = [this](const QString &file, int index, int how) { emit SigRespCoverArt(file, index, how); };
    asker.askAgain = [this](const QString &url, int index, int how) { RequestCoverArt(url, index, how); };
    queue->Add(asker, fullPath, path, nIndex, mode, m_ImageTimeout, CoverOrigin::Active());
}

void TCPClient::AbortCovers()
{
    if (CoverQueue *queue = CoverQueue::Existing())
        queue->Abort(this);
}

int TCPClient::PendingCovers() const
{
    CoverQueue *queue = CoverQueue::Existing();
    return queue ? queue->Pending(this) : 0;
}

void TCPClient::RequestSearchCoverArt(QString url, int index)
{
    static const char *func = "TCPClient::RequestSearchCoverArt";
    const QString path = UtilQuillmer::GetCoverArtDir() + "/" + QString("Search%1.jpg").arg(index);
    if (url.isEmpty()) {
        CLIENT_LOG(func, "strUrl is empty");
        return;
    }
    bool gone = false;
    if (FetchImage(url, path, func, &gone) && !gone)
        emit SigRespSearchCoverArt(path, index);
}
