#include "network/TCPClient.h"

#include "network/CoverOrigin.h"
#include "network/CoverQueue.h"

#include "util/UtilQuillmer.h"
#include "util/log.h"

#include <QBuffer>
#include <QHostAddress>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <cstdio>

#ifdef Q_OS_LINUX
#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace {

// Images larger than this many pixels are not decoded.
const qint64 kMaxImagePixels = 40LL * 1000 * 1000;

bool IsWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

QString NetworkErrorText()
{
    return QCoreApplication::translate("QObject", "Network error");
}

#ifdef Q_OS_LINUX
// Qt writes a POST's head and its body apart and leaves Nagle on, so on a
// kept-alive connection the body waits for the device's delayed ACK of the
// head: 40 ms on every command. Qt offers no way to the socket, so the
// option is set on this process's sockets to the device (the same bytes
// go out, without the wait). A new connection needs none: its first ACKs
// come at once.
void SetNoDelayTo(const QUrl &url)
{
    const QHostAddress host(url.host());
    const int port = url.port(80);
    if (host.isNull() || port <= 0)
        return;
    DIR *dir = opendir("/proc/self/fd");
    if (!dir)
        return;
    while (dirent *entry = readdir(dir))
    {
        bool ok = false;
        const int fd = QByteArray(entry->d_name).toInt(&ok);
        if (!ok || fd == dirfd(dir))
            continue;
        sockaddr_storage peer;
        socklen_t length = sizeof(peer);
        if (getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &length) != 0)
            continue;
        QHostAddress address;
        quint16 peerPort = 0;
        if (peer.ss_family == AF_INET)
        {
            const sockaddr_in *in = reinterpret_cast<const sockaddr_in *>(&peer);
            address.setAddress(ntohl(in->sin_addr.s_addr));
            peerPort = ntohs(in->sin_port);
        }
        else if (peer.ss_family == AF_INET6)
        {
            const sockaddr_in6 *in6 = reinterpret_cast<const sockaddr_in6 *>(&peer);
            address.setAddress(in6->sin6_addr.s6_addr);
            peerPort = ntohs(in6->sin6_port);
        }
        if (peerPort != port || !address.isEqual(host, QHostAddress::ConvertV4MappedToIPv4))
            continue;
        int on = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    }
    closedir(dir);
}
#else
void SetNoDelayTo(const QUrl &)
{
}
#endif

#define CLIENT_LOG(func, fmt, ...) WriteLog(LOG_CRITICAL, __FILE__, func, __LINE__, fmt, ##__VA_ARGS__)

} // namespace

TCPClient::TCPClient(QObject *parent)
    : QObject(parent)
    , m_pManager(new QNetworkAccessManager)
{
    UtilQuillmer::MakeCoverArtDir();
}

TCPClient::~TCPClient()
{
    if (CoverQueue *queue = CoverQueue::Existing())
        queue->Forget(this);
    // Deleting the manager deletes every waiting reply; each waiting loop
    // wakes up on that and returns without touching this object.
    delete m_pManager;
    m_pManager = nullptr;
}

QString TCPClient::GetAddr()
{
    return m_Addr;
}

void TCPClient::SetAddr(QString addr)
{
    m_Addr = addr;
}

TCPClient::WaitResult TCPClient::Wait(QNetworkReply *reply, int timeout, qint64 maxBytes)
{
    QPointer<TCPClient> self(this);
    QPointer<QNetworkReply> guard(reply);
    if (!reply->isFinished())
    {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        connect(reply, &QObject::destroyed, &loop, &QEventLoop::quit);
        connect(&timer, &QTimer::timeout, reply, [reply]() {
            reply->setProperty("rynTimedOut", true);
            reply->abort();
        });
        // The time-out counts silence, so a long transfer that keeps moving lives on.
        connect(reply, &QNetworkReply::uploadProgress, &timer, [&timer, timeout](qint64, qint64) {
            timer.start(timeout);
        });
        connect(reply, &QNetworkReply::downloadProgress, &timer, [&timer, timeout, reply, maxBytes](qint64 got, qint64 total) {
            if (maxBytes > 0 && (got > maxBytes || total > maxBytes))
            {
                reply->setProperty("rynTooLarge", true);
                reply->abort();
                return;
            }
            timer.start(timeout);
        });
        if (timeout > 0)
            timer.start(timeout);
        CoverOrigin::Suspend notAsked;
        loop.exec();
    }
    if (!self || !guard)
        return WaitGone;
    return WaitFinished;
}

static QString ErrorText(QNetworkReply *reply)
{
    if (reply->property("rynTimedOut").toBool())
        return QString("timed out");
    if (reply->property("rynTooLarge").toBool())
        return QString("reply too large");
    return reply->errorString();
}

void TCPClient::RequestCommand(QByteArray body, int nCmdID, int nIndex)
{
    static const char *func = "TCPClient::RequestCommand";
    if (m_Addr.isEmpty())
    {
        CLIENT_LOG(func, "address is required");
        return;
    }
    const QUrl url = QUrl::fromUserInput(m_Addr);
    if (url.isEmpty() || !IsWebUrl(url))
    {
        CLIENT_LOG(func, "url is invalid");
        return;
    }

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply *reply = m_pManager->post(request, body);
    m_CommandReplies << reply;
    // A row's count asked by a view's scan: a failure lets the scan ask again.
    const CoverOrigin origin = CoverOrigin::Active();

    QPointer<TCPClient> self(this);
    if (Wait(reply, m_CommandTimeout, m_CommandMaxBytes) == WaitGone)
    {
        if (self)
            m_CommandReplies.removeAll(reply);
        return;
    }
    m_CommandReplies.removeAll(reply);
    SetNoDelayTo(url);

    const int index = nIndex < 0 ? -1 : nIndex;
    bool failed = reply->error() != QNetworkReply::NoError;
    QString errorText = failed ? ErrorText(reply) : QString();
    QByteArray data = failed ? QByteArray() : reply->readAll();
    delete reply;
    if (m_CommandMaxBytes > 0 && data.size() > m_CommandMaxBytes)
    {
        // Arrived faster than the progress check could stop it.
        failed = true;
        errorText = "reply too large";
        data.clear();
    }

    if (failed)
    {
        CLIENT_LOG(func, "Network Error : [%s]", errorText.toUtf8().constData());
        origin.Missed();
        emit SigRespError(NetworkErrorText(), nCmdID, index);
        return;
    }
    emit SigRespInfo(QString::fromUtf8(data), nCmdID, index);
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
    if (!IsWebUrl(target))
    {
        CLIENT_LOG(func, "url is refused [%s]", url.toUtf8().constData());
        return false;
    }

    QNetworkRequest request(target);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_pManager->get(request);
    const int slot = TakeImageSlot(reply);

    QPointer<TCPClient> self(this);
    if (Wait(reply, m_ImageTimeout, kMaxImageBytes) == WaitGone)
    {
        *gone = !self;
        if (self)
            ReleaseImageSlot(slot);
        return false;
    }

    bool failed = reply->error() != QNetworkReply::NoError;
    QString errorText = failed ? ErrorText(reply) : QString();
    QByteArray data = failed ? QByteArray() : reply->readAll();
    delete reply;
    ReleaseImageSlot(slot);
    if (data.size() > kMaxImageBytes)
    {
        // Arrived faster than the progress check could stop it.
        failed = true;
        errorText = "reply too large";
        data.clear();
    }

    if (failed)
    {
        CLIENT_LOG(func, "Network Error : [%s] fullPath [%s] fileName [%s]", errorText.toUtf8().constData(),
                   url.toUtf8().constData(), path.toUtf8().constData());
        return false;
    }

    return StoreImageData(data, path);
}

bool TCPClient::StoreImageData(const QByteArray &data, const QString &path)
{
    QByteArray bytes(data);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxImagePixels)
        return false;
    QImage image;
    if (!reader.read(&image))
        return false;
    return StoreImage(image, path);
}

// Written to a new file of our own beside the target (created exclusively,
// owner only) and renamed over the name once complete: a write cut short (a
// full disk) leaves no broken file that reads as cached later, and the
// rename replaces whatever sits at the name, a link included, instead of
// following it. No sync: a cover lost in a crash is fetched again, while a
// sync per cover stalls the window.
bool TCPClient::StoreImage(const QImage &image, const QString &path)
{
    const QFileInfo target(path);
    QTemporaryFile file(target.absolutePath() + "/.cover-XXXXXX");
    file.setAutoRemove(true);
    if (!file.open())
        return false;
    if (!image.save(&file, "jpg", -1) || !file.flush())
        return false;
    file.close();
    const QString temp = file.fileName();
#ifdef Q_OS_UNIX
    if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
#else
    QFile::remove(path);
    if (!QFile::rename(temp, path))
        return false;
#endif
    file.setAutoRemove(false);
    return true;
}

bool TCPClient::CoverArtPath(const QString &fullPath, QString &path)
{
    static const char *func = "TCPClient::RequestCoverArt";
    const QString fileName = UtilQuillmer::GetCoverArtFileName(fullPath);
    if (fileName.isEmpty() || fileName == ".jpg")
    {
        CLIENT_LOG(func, "fileName is empty");
        return false;
    }
    path = UtilQuillmer::GetCoverArtDir() + "/" + fileName;
    // Only web addresses are fetched; a local path or file: URL never is.
    if (!IsWebUrl(QUrl::fromUserInput(fullPath)))
    {
        CLIENT_LOG(func, "url is refused [%s]", fullPath.toUtf8().constData());
        return false;
    }
    return true;
}

static bool IsCachedCover(const QString &path)
{
    // Only a regular file of our own is a cached cover, never a link.
    const QFileInfo cached(path);
    return cached.isFile() && !cached.isSymLink();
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
    if (IsCachedCover(path))
    {
        emit SigRespCoverArt(path, nIndex, mode);
        return;
    }
    CoverQueue *queue = CoverQueue::Instance();
    if (!queue)
        return;
    queue->Add(this, fullPath, path, nIndex, mode, m_ImageTimeout, CoverOrigin::Active());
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
    if (url.isEmpty())
    {
        CLIENT_LOG(func, "strUrl is empty");
        return;
    }
    bool gone = false;
    if (FetchImage(url, path, func, &gone) && !gone)
        emit SigRespSearchCoverArt(path, index);
}
