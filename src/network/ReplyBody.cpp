#include "network/ReplyBody.h"

#include "network/ReplyGuard.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVariant>

#include <climits>

// The type Qt hands a reply's own download buffer as.
Q_DECLARE_METATYPE(QSharedPointer<char>)

namespace {

const char *const kReaderName = "rynReplyBody";

// What has come of an answer taken in as it comes; a child of its reply.
class Reader : public QObject
{
public:
    Reader(QNetworkReply *reply, qint64 maxBytes)
        : QObject(reply)
        , m_pReply(reply)
        , m_MaxBytes(maxBytes)
    {
        setObjectName(kReaderName);
    }

    bool Over(qint64 bytes) const { return m_MaxBytes > 0 && bytes > m_MaxBytes; }

    // Refuses a told length past the bound before its bytes come. The
    // length of a compressed answer says nothing of what it inflates to.
    void CheckLength()
    {
        // Told again once the answer's head is in: told before Qt's network
        // thread has taken the request up, the bound can miss it there.
        m_pReply->setReadBufferSize(ReplyBody::kReadAhead);
        if (Written() || !m_pReply->rawHeader("Content-Encoding").isEmpty())
            return;
        const qint64 length = m_pReply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (Over(length))
            ReplyGuard::GiveUp(m_pReply, ReplyGuard::TooLarge);
    }

    // Takes in what has come; false once it passed the bound.
    bool TakeIn()
    {
        if (Written() || m_bOver)
            return !m_bOver;
        if (m_Received.isEmpty() && m_pReply->rawHeader("Content-Encoding").isEmpty()) {
            const qint64 length = m_pReply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            if (length > 0 && !Over(length) && length < INT_MAX)
                m_Received.reserve(int(length));
        }
        const qint64 available = m_pReply->bytesAvailable();
        if (available > 0 && Over(m_Received.size() + available)) {
            m_bOver = true;
            m_Received = QByteArray();
            ReplyGuard::GiveUp(m_pReply, ReplyGuard::TooLarge);
            return false;
        }
        m_Received.append(m_pReply->readAll());
        return true;
    }

    // True when the network's thread writes the body into a buffer of its own.
    bool Written() const { return m_pReply->attribute(QNetworkRequest::DownloadBufferAttribute).isValid(); }

    QByteArray Received() { return std::move(m_Received); }

private:
    QNetworkReply *m_pReply;
    qint64 m_MaxBytes;
    QByteArray m_Received;
    bool m_bOver = false;
};

} // namespace

void ReplyBody::Prepare(QNetworkRequest &request, qint64 maxBytes)
{
    request.setAttribute(QNetworkRequest::MaximumDownloadBufferSizeAttribute,
                         maxBytes > 0 && maxBytes < INT_MAX ? maxBytes : qint64(INT_MAX - 1));
}

void ReplyBody::Read(QNetworkReply *reply, qint64 maxBytes)
{
    Reader *reader = new Reader(reply, maxBytes);
    // Qt's network thread stops reading the socket while this much waits
    // unread, so the bound is checked as the bytes come, not only at the
    // progress signal, which does not come while more is queued.
    reply->setReadBufferSize(kReadAhead);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reader, [reader]() { reader->CheckLength(); });
    QObject::connect(reply, &QIODevice::readyRead, reader, [reader]() { reader->TakeIn(); });
}

ReplyBody::Taken ReplyBody::Take(QNetworkReply *reply)
{
    Taken taken;
    const QVariant direct = reply->attribute(QNetworkRequest::DownloadBufferAttribute);
    if (direct.isValid()) {
        taken.storage = direct.value<QSharedPointer<char>>();
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        taken.data = QByteArray::fromRawData(taken.storage.data(), int(qBound<qint64>(0, length, INT_MAX - 1)));
        return taken;
    }
    // Found by its name: it declares no meta-object of its own.
    Reader *reader = static_cast<Reader *>(reply->findChild<QObject *>(kReaderName, Qt::FindDirectChildrenOnly));
    if (!reader) {
        taken.data = reply->readAll();
        return taken;
    }
    taken.tooLarge = !reader->TakeIn();
    if (!taken.tooLarge)
        taken.data = reader->Received();
    return taken;
}
