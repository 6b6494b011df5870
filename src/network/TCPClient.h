#ifndef TCPCLIENT_H
#define TCPCLIENT_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include "network/ReplyBody.h"
#include "network/ReplyParser.h"

class CoverOrigin;
class QEventLoop;
class QImage;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QUrl;

// HTTP side of the device connection: posts JSON commands and fetches
// images into the cover-art cache. Commands, search images and the
// one-argument cover request wait in a local event loop, so their signal is
// emitted before the call returns, and requests on the same client may nest.
// The row-cover request (path, index, mode) returns at once: a cached cover
// is answered before it returns, any other is fetched in the background
// (CoverQueue) and answered when it is stored. Every fetched image is
// decoded and stored on a worker (CoverStore), never on the window's thread.
class TCPClient : public QObject
{
    Q_OBJECT
public:
    // Belongs to the session of its owner (DeviceSession::Of) for good.
    explicit TCPClient(QObject *parent = nullptr);
    ~TCPClient() override;

    QString GetAddr();
    void SetAddr(QString addr);
    // Moves the client to the current session: for the main window's own
    // managers, which outlive the sessions, when a device is picked.
    void JoinCurrentSession();

    void RequestCommand(QByteArray body, int nCmdID, int nIndex);
    void RequestCoverArt(QString fullPath);
    void RequestCoverArt(QString fullPath, int nIndex, int mode);
    void RequestSearchCoverArt(QString url, int index);

    // Aborts every outstanding command and image request of this client;
    // their answers and errors are dropped.
    void AbortAll();
    // Ends the device session: every client bound to it aborts what it has
    // outstanding and sends nothing more.
    static void EndSession();
    // True while the client may send: its session is the current one and
    // its page has not left.
    bool CanSend() const;

    // Drops every row cover of this client that waits or is on the wire;
    // none of them is answered any more.
    void AbortCovers();
    // Row covers of this client not answered yet.
    int PendingCovers() const;

    // Longest silence on the wire before a request is given up; a request
    // that keeps trickling is given up at a few times this after its start.
    void SetCommandTimeout(int msec) { m_CommandTimeout = msec; }
    void SetImageTimeout(int msec) { m_ImageTimeout = msec; }
    int CommandTimeout() const { return m_CommandTimeout; }
    int ImageTimeout() const { return m_ImageTimeout; }
    // Largest command reply accepted; a longer one fails as too large.
    void SetCommandMaxBytes(qint64 bytes) { m_CommandMaxBytes = bytes; }

    // Deliberate bound: the largest command reply accepted by default (its
    // bytes after inflating, whatever its framing). Image bodies have theirs
    // in CoverStore::kMaxImageBytes. A listing this long of the program's
    // own album query (about 163,000 albums) or track query (about 91,000
    // tracks) is let through by the held-memory bound,
    // ReplyParser::kMaxParsedBytes, too.
    static constexpr qint64 kMaxCommandBytes = 32 * 1024 * 1024;
    // After a reply of this size or more the heap it was parsed on is
    // handed back to the system.
    static constexpr qint64 kLargeReplyBytes = 1024 * 1024;

signals:
    void SigRespInfo(QString jsonData, int nCmdID = -1, int nIndex = -1);
    // A command that failed on the wire (network error, HTTP error status,
    // time-out, an answer too large): a short translated text for the user.
    void SigRespError(QString errMsg, int nCmdID = -1, int nIndex = -1);
    void SigRespCoverArt(QString fileName, int nIndex, int mode);
    void SigRespCoverArt(QString fileName);
    void SigRespSearchCoverArt(QString filename, int index);

private:
    enum WaitResult
    {
        WaitFinished,
        WaitGone, // the client or the reply was destroyed
        WaitQuit  // the program quits: the reply may still be running
    };
    // Until the answer's body is whole (ReplyBody::Sent::Done).
    WaitResult Wait(const ReplyBody::Sent &sent);
    // The three steps of a command after it is sent; a false one has dropped
    // the reply (or the client is gone) and nothing more is done.
    struct Answer;
    // Waits for the whole answer and takes its body.
    bool ReadAnswer(const ReplyBody::Sent &sent, Answer &answer);
    // Parses a large body on the reply worker while the window turns.
    bool ParseAnswer(QNetworkReply *reply, Answer &answer);
    // Lets the reply go and hands the answer or the failure to the handlers.
    void HandOver(QNetworkReply *reply, Answer &answer, const CoverOrigin &origin, int nCmdID, int index);
    // Fetches url and stores it as JPEG at path; true when stored.
    bool FetchImage(const QString &url, const QString &path, const char *func, bool *gone);
    // Decodes and stores data at path on a worker while this waits; true
    // when stored.
    bool StoreInBackground(const ReplyBody::Taken &body, const QString &path, const char *func, bool *gone);
    // The cache file name of a device image; false when the address is refused.
    bool CoverArtPath(const QString &fullPath, QString &path);
    int TakeImageSlot(QNetworkReply *reply);
    void ReleaseImageSlot(int slot);
    // Logs why the client may not send; false then.
    bool CheckCanSend(const char *func) const;

    // Made by the first request: the first network manager of a process
    // loads Qt's bearer plugins, which no start should wait for.
    QNetworkAccessManager *Manager();
    QNetworkAccessManager *m_pManager = nullptr;
    QList<QNetworkReply *> m_CommandReplies;
    QList<QNetworkReply *> m_ImageReplies;
    int m_nAborts = 0;
    QString m_Addr;
    // The device session of the owner the client was made under, or the one
    // it last joined.
    int m_nSession = 0;
    int m_CommandTimeout = 60000;
    int m_ImageTimeout = 30000;
    qint64 m_CommandMaxBytes = kMaxCommandBytes;
};

#endif // TCPCLIENT_H
