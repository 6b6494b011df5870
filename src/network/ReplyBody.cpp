#include "network/ReplyBody.h"

#include "network/ReplyGuard.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVariant>

#include <zlib.h>

#include <climits>
#include <memory>

// The type Qt hands a reply's own download buffer as.
Q_DECLARE_METATYPE(QSharedPointer<char>)

namespace {

const char *const kReaderName = "rynReplyBody";

// The encodings this program asks for and inflates itself.
bool Compressed(const QNetworkReply *reply)
{
    const QByteArray coding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    return coding == "gzip" || coding == "x-gzip" || coding == "deflate";
}

// Inflates a gzip or deflate body as its bytes come, within a bound: what
// it holds never passes the bound, however much the bytes inflate to.
class Inflater
{
public:
    explicit Inflater(qint64 maxBytes)
        : m_MaxBytes(maxBytes > 0 ? maxBytes : qint64(INT_MAX - 1))
    {
    }
    ~Inflater()
    {
        if (m_bStarted)
            inflateEnd(&m_Stream);
    }
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    enum Result
    {
        Fed,
        Over,
        Corrupt
    };

    Result Feed(const char *bytes, qint64 size)
    {
        if (!m_bStarted) {
            // Its first two bytes tell gzip or zlib from the raw deflate
            // that some servers send as "deflate".
            const int take = int(qMin<qint64>(size, 2 - m_Head.size()));
            m_Head.append(bytes, take);
            bytes += take;
            size -= take;
            if (m_Head.size() < 2)
                return Fed;
            const uchar first = uchar(m_Head[0]), second = uchar(m_Head[1]);
            const bool gzip = first == 0x1f && second == 0x8b;
            const bool zlib = (first & 0x0f) == Z_DEFLATED && (first * 256 + second) % 31 == 0;
            if (inflateInit2(&m_Stream, gzip || zlib ? MAX_WBITS + 32 : -MAX_WBITS) != Z_OK)
                return Corrupt;
            m_bStarted = true;
            const QByteArray head = std::move(m_Head);
            const Result result = FeedPiece(head.constData(), uInt(head.size()));
            if (result != Fed)
                return result;
        }
        while (size > 0) {
            const uInt piece = uInt(qMin<qint64>(size, 1 << 20));
            const Result result = FeedPiece(bytes, piece);
            if (result != Fed)
                return result;
            bytes += piece;
            size -= piece;
        }
        return Fed;
    }

    QByteArray Inflated() { return std::move(m_Out); }

private:
    Result FeedPiece(const char *bytes, uInt size)
    {
        m_Stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes));
        m_Stream.avail_in = size;
        while (m_Stream.avail_in > 0 && !m_bEnded) {
            const int room = int(qMin<qint64>(256 * 1024, m_MaxBytes + 1 - m_Out.size()));
            if (room <= 0)
                return Over;
            const int at = m_Out.size();
            m_Out.resize(at + room);
            m_Stream.next_out = reinterpret_cast<Bytef *>(m_Out.data() + at);
            m_Stream.avail_out = uInt(room);
            const int ret = inflate(&m_Stream, Z_NO_FLUSH);
            m_Out.resize(at + room - int(m_Stream.avail_out));
            if (ret == Z_STREAM_END)
                m_bEnded = true; // what follows the stream is not the body's
            else if (ret != Z_OK && ret != Z_BUF_ERROR)
                return Corrupt;
            if (m_Out.size() > m_MaxBytes)
                return Over;
        }
        return Fed;
    }

    const qint64 m_MaxBytes;
    z_stream m_Stream = {};
    QByteArray m_Head;
    QByteArray m_Out;
    bool m_bStarted = false;
    bool m_bEnded = false;
};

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

    qint64 MaxBytes() const { return m_MaxBytes; }
    bool Over(qint64 bytes) const { return m_MaxBytes > 0 && bytes > m_MaxBytes; }

    // Refuses a told length past the bound before its bytes come. The
    // length of a compressed answer says nothing of what it inflates to.
    void CheckLength()
    {
        // Told again once the answer's head is in: told before Qt's network
        // thread has taken the request up, the bound can miss it there.
        m_pReply->setReadBufferSize(ReplyBody::kReadAhead);
        if (Written() || Compressed(m_pReply))
            return;
        const qint64 length = m_pReply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (Over(length))
            ReplyGuard::GiveUp(m_pReply, ReplyGuard::TooLarge);
    }

    // Takes in what has come; false once it passed the bound or would not
    // inflate, as Failure tells.
    bool TakeIn()
    {
        if (Written() || m_bFailed)
            return !m_bFailed;
        if (Compressed(m_pReply)) {
            if (!m_pInflater)
                m_pInflater.reset(new Inflater(m_MaxBytes));
            while (m_pReply->bytesAvailable() > 0) {
                const QByteArray bytes = m_pReply->read(ReplyBody::kReadAhead);
                const Inflater::Result result = m_pInflater->Feed(bytes.constData(), bytes.size());
                if (result != Inflater::Fed)
                    return Refuse(result == Inflater::Over ? ReplyGuard::TooLarge : ReplyGuard::Corrupted);
            }
            return true;
        }
        if (m_Received.isEmpty()) {
            const qint64 length = m_pReply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            if (length > 0 && !Over(length) && length < INT_MAX)
                m_Received.reserve(int(length));
        }
        const qint64 available = m_pReply->bytesAvailable();
        if (available > 0 && Over(m_Received.size() + available))
            return Refuse(ReplyGuard::TooLarge);
        m_Received.append(m_pReply->readAll());
        return true;
    }

    ReplyGuard::Mark Failure() const { return m_Failure; }

    // True when the network's thread writes the body into a buffer of its own.
    bool Written() const { return m_pReply->attribute(QNetworkRequest::DownloadBufferAttribute).isValid(); }

    QByteArray Received() { return m_pInflater ? m_pInflater->Inflated() : std::move(m_Received); }

private:
    bool Refuse(ReplyGuard::Mark mark)
    {
        m_bFailed = true;
        m_Failure = mark;
        m_Received = QByteArray();
        m_pInflater.reset();
        ReplyGuard::GiveUp(m_pReply, mark);
        return false;
    }

    QNetworkReply *m_pReply;
    qint64 m_MaxBytes;
    QByteArray m_Received;
    std::unique_ptr<Inflater> m_pInflater;
    bool m_bFailed = false;
    ReplyGuard::Mark m_Failure = ReplyGuard::Aborted;
};

} // namespace

void ReplyBody::Prepare(QNetworkRequest &request, qint64 maxBytes)
{
    // Asked for as Qt asks, and in its place in the head, but Qt inflates
    // what it asks for whole on its own thread, past any bound; asked for
    // here, the answer is inflated here, within the bound.
    request.setRawHeader("Connection", "Keep-Alive");
    request.setRawHeader("Accept-Encoding", "gzip, deflate");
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
    // Found by its name: it declares no meta-object of its own.
    Reader *reader = static_cast<Reader *>(reply->findChild<QObject *>(kReaderName, Qt::FindDirectChildrenOnly));
    const QVariant direct = reply->attribute(QNetworkRequest::DownloadBufferAttribute);
    if (direct.isValid()) {
        taken.storage = direct.value<QSharedPointer<char>>();
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        taken.data = QByteArray::fromRawData(taken.storage.data(), int(qBound<qint64>(0, length, INT_MAX - 1)));
        if (!Compressed(reply))
            return taken;
        // Written whole by the network's thread, as it came: inflated now.
        Inflater inflater(reader ? reader->MaxBytes() : 0);
        const Inflater::Result result = inflater.Feed(taken.data.constData(), taken.data.size());
        taken.storage.reset();
        taken.data = result == Inflater::Fed ? inflater.Inflated() : QByteArray();
        if (result != Inflater::Fed)
            taken.Fail(result == Inflater::Over ? ReplyGuard::TooLarge : ReplyGuard::Corrupted);
        return taken;
    }
    if (!reader) {
        taken.data = reply->readAll();
        return taken;
    }
    if (reader->TakeIn())
        taken.data = reader->Received();
    else
        taken.Fail(reader->Failure());
    return taken;
}

void ReplyBody::Taken::Fail(ReplyGuard::Mark mark)
{
    tooLarge = mark == ReplyGuard::TooLarge;
    errorText = ReplyGuard::MarkText(mark);
}
