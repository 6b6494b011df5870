#include "network/TCPClient.h"

#include "network/CoverImage.h"

#include "util/UtilQuillmer.h"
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
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include <climits>

#ifdef Q_OS_LINUX
#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace {

// A request ends this many silence time-outs after it started, even while
// bytes still come.
const int kDeadlineFactor = 3;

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
        // The time-out counts silence, so a long transfer that keeps moving
        // lives on, up to the deadline below.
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
        // Silence alone is not enough: a peer that sends a byte now and then
        // would keep the request alive for ever. Past the deadline it ends
        // as a time-out however much is still coming.
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, reply, [reply]() {
            reply->setProperty("rynTimedOut", true);
            reply->abort();
        });
        if (timeout > 0)
        {
            timer.start(timeout);
            deadline.start(int(qMin<qint64>(qint64(timeout) * kDeadlineFactor, INT_MAX)));
        }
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

    const QImage image = CoverImage::Decode(data);
    if (image.isNull())
        return false;
    return StoreImage(image, path);
}

// Written to a new temporary file beside the target and renamed over it once
// complete: a write cut short (a full disk) leaves no broken file that reads
// as cached later, and the rename replaces whatever sits at the name instead
// of following it.
bool TCPClient::StoreImage(const QImage &image, const QString &path)
{
    // The save file would write through a link at its name: drop the link.
    const QFileInfo existing(path);
    if (existing.isSymLink() || (existing.exists() && !existing.isFile()))
        QFile::remove(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&file, "jpg", -1))
    {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool TCPClient::CoverArtFile(const QString &fullPath, QString &path)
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
    // Only a regular file of our own is a cached cover, never a link.
    const QFileInfo cached(path);
    if (cached.isFile() && !cached.isSymLink() && !CoverImage::OverBound(path))
        return true;
    bool gone = false;
    return FetchImage(fullPath, path, func, &gone) && !gone;
}

void TCPClient::RequestCoverArt(QString fullPath)
{
    QPointer<TCPClient> self(this);
    QString path;
    if (CoverArtFile(fullPath, path) && self)
        emit SigRespCoverArt(path);
}

void TCPClient::RequestCoverArt(QString fullPath, int nIndex, int mode)
{
    QPointer<TCPClient> self(this);
    QString path;
    if (CoverArtFile(fullPath, path) && self)
        emit SigRespCoverArt(path, nIndex, mode);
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
