#include "network/ReplyBody.h"

#include "network/AnswerBudget.h"
#include "network/ReplyGuard.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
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

// Makes room for need bytes in a buffer that never passes bound. Grown by
// doubling, each step copies all that came before it, on the window's
// thread; past the first MiB the room for the whole bound is taken at
// once instead, its pages only touched as the bytes come.
void MakeRoom(QByteArray &buffer, qint64 need, qint64 bound)
{
    if (need <= buffer.capacity())
        return;
    const qint64 kFirst = 1024 * 1024;
    const qint64 room = need > kFirst ? qMax(need, bound) : qMax(need, qMin(2 * qint64(buffer.capacity()), kFirst));
    buffer.reserve(int(qMin<qint64>(room, INT_MAX - 1)));
}

// Gives back what the bound's room left unused: shrinking moves nothing.
void Trim(QByteArray &buffer)
{
    if (buffer.capacity() > 2 * buffer.size() + 64 * 1024)
        buffer.squeeze();
}

// Inflates a gzip or deflate body as its bytes come, within a bound and a
// budget a call: what it holds never passes the bound, however much the
// bytes inflate to. A gzip body of several members inflates to all of them.
class Inflater
{
public:
    explicit Inflater(qint64 maxBytes)
        : m_MaxBytes(maxBytes)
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
        NeedInput, // all given is inflated
        More,      // the budget is spent; more is ready
        Over,
        Corrupt
    };

    // The next bytes of the body, once the last are inflated (NeedInput).
    void Give(const QByteArray &bytes)
    {
        m_Input = m_Carry.isEmpty() ? bytes : m_Carry + bytes;
        m_Carry.clear();
        m_At = 0;
    }

    // Inflates at most budget bytes of output, adding them to spent.
    Result Run(qint64 budget, qint64 &spent)
    {
        for (;;) {
            if (!m_bStarted || m_bEnded) {
                const Result begun = Begin();
                if (begun != More)
                    return begun;
            }
            if (m_At >= m_Input.size() && !m_bFull)
                return NeedInput;
            if (budget <= 0)
                return More;
            const qint64 room = qMin(qMin<qint64>(256 * 1024, budget), m_MaxBytes + 1 - m_Out.size());
            if (room <= 0)
                return Over;
            const int at = m_Out.size();
            MakeRoom(m_Out, at + room, m_MaxBytes + 1);
            m_Out.resize(at + int(room));
            m_Stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(m_Input.constData() + m_At));
            m_Stream.avail_in = uInt(m_Input.size() - m_At);
            m_Stream.next_out = reinterpret_cast<Bytef *>(m_Out.data() + at);
            m_Stream.avail_out = uInt(room);
            const int ret = inflate(&m_Stream, Z_NO_FLUSH);
            m_At = m_Input.size() - int(m_Stream.avail_in);
            m_Out.resize(at + int(room) - int(m_Stream.avail_out));
            budget -= room - qint64(m_Stream.avail_out);
            spent += room - qint64(m_Stream.avail_out);
            // A full output may leave more inside, though no input is left:
            // a long match's tail.
            m_bFull = m_Stream.avail_out == 0;
            if (ret == Z_STREAM_END) {
                m_bEnded = true;
                m_bFull = false;
            } else if (ret == Z_BUF_ERROR) {
                m_bFull = false;
            } else if (ret != Z_OK) {
                return Corrupt;
            }
            if (m_Out.size() > m_MaxBytes)
                return Over;
        }
    }

    // Once every byte is given and inflated: true when the stream ended.
    bool Ended() const { return m_bEnded || (!m_bStarted && m_Carry.isEmpty()); }

    qint64 Size() const { return m_Out.size(); }

    QByteArray Inflated()
    {
        Trim(m_Out);
        return std::move(m_Out);
    }

private:
    // At the start of a stream: its first two bytes tell gzip or zlib from
    // the raw deflate that some servers send as "deflate", and after a gzip
    // member whether another follows. More: go on inflating.
    Result Begin()
    {
        const int left = m_Input.size() - m_At;
        if (m_bEnded && !m_bGzip) {
            m_At = m_Input.size(); // what follows the stream is not the body's
            return NeedInput;
        }
        if (left < 2) {
            m_Carry = m_Input.mid(m_At);
            m_At = m_Input.size();
            return NeedInput;
        }
        const uchar first = uchar(m_Input[m_At]), second = uchar(m_Input[m_At + 1]);
        const bool gzip = first == 0x1f && second == 0x8b;
        if (m_bEnded) {
            if (!gzip) {
                m_At = m_Input.size();
                return NeedInput;
            }
            if (inflateReset(&m_Stream) != Z_OK)
                return Corrupt;
            m_bEnded = false;
            return More;
        }
        const bool zlib = (first & 0x0f) == Z_DEFLATED && (first * 256 + second) % 31 == 0;
        if (inflateInit2(&m_Stream, gzip || zlib ? MAX_WBITS + 32 : -MAX_WBITS) != Z_OK)
            return Corrupt;
        m_bStarted = true;
        m_bGzip = gzip;
        return More;
    }

    const qint64 m_MaxBytes;
    z_stream m_Stream = {};
    QByteArray m_Input;
    int m_At = 0;
    // The start of a stream or member cut by the end of what was given.
    QByteArray m_Carry;
    QByteArray m_Out;
    bool m_bStarted = false;
    bool m_bGzip = false;
    bool m_bEnded = false;
    bool m_bFull = false;
};

class Reader;

// Every reader with work ready, served in turn with kStepBytes for all of
// them in one turn of the window's loop: six bodies at once take no longer
// a turn than one. Those the turn's bytes did not reach go first next turn.
class Turns : public QObject
{
public:
    static Turns &Instance()
    {
        // Never freed: readers may go after the application.
        static Turns *turns = new Turns;
        return *turns;
    }
    void Add(Reader *reader)
    {
        m_Ready << reader;
        if (!m_bScheduled) {
            m_bScheduled = true;
            QTimer::singleShot(0, this, [this]() { Run(); });
        }
    }
    void Remove(Reader *reader) { m_Ready.removeAll(reader); }

private:
    // Less than this a reader would spend its turn more on the call than the bytes.
    static constexpr qint64 kLeastShare = 16 * 1024;
    void Run();

    QList<QPointer<Reader>> m_Ready;
    bool m_bScheduled = false;
};

// Reads an answer's body, its share of kStepBytes in a turn, and tells when
// it is whole; a child of its reply. What it holds is claimed from the
// answers' budget as it comes, and handed on with the body.
class Reader : public QObject
{
    Q_OBJECT
public:
    Reader(QNetworkReply *reply, qint64 maxBytes, AnswerBudget::Kind kind)
        : QObject(reply)
        , m_pReply(reply)
        , m_MaxBytes(maxBytes > 0 ? maxBytes : qint64(INT_MAX - 1))
        , m_Kind(kind)
        , m_pClaim(new AnswerBudget::Claim(kind))
    {
        setObjectName(kReaderName);
        connect(reply, &QNetworkReply::metaDataChanged, this, &Reader::CheckLength);
        // Each piece Qt hands over comes as an event of its own, many in one
        // turn: the work waits for the next turn, one step a turn.
        connect(reply, &QIODevice::readyRead, this, &Reader::Schedule);
        connect(reply, &QNetworkReply::finished, this, [this]() {
            m_bFinished = true;
            Schedule();
        });
    }

    ~Reader() override
    {
        if (m_bScheduled)
            Turns::Instance().Remove(this);
    }

    bool Done() const { return m_bDone; }
    ReplyBody::Taken Take();

    // One turn's work within budget bytes; what it spent of them.
    qint64 Step(qint64 budget);

signals:
    void Whole();

private:
    bool Over(qint64 bytes) const { return bytes > m_MaxBytes; }

    // Claims bytes in all (bound: the answer's own, -1 when checked
    // elsewhere); else the mark it is refused with. An image the budget has
    // no room for yet is not too large: its asker may wait for room.
    bool Claim(qint64 bytes, qint64 bound, ReplyGuard::Mark *refusal)
    {
        const AnswerBudget::Room room = m_pClaim->Try(bytes, bound);
        if (room == AnswerBudget::Fits)
            return true;
        *refusal =
            room == AnswerBudget::NotNow && m_Kind == AnswerBudget::Image ? ReplyGuard::NoRoom : ReplyGuard::TooLarge;
        return false;
    }

    // Dropped by its sender once finished: the rest is not read.
    bool Dropped() const { return ReplyGuard::Has(m_pReply, ReplyGuard::Aborted); }

    // True when the network's thread writes the body into a buffer of its own.
    bool Written() const { return m_pReply->attribute(QNetworkRequest::DownloadBufferAttribute).isValid(); }

    // Refuses a told length past the bound before its bytes come. The
    // length of a compressed answer says nothing of what it inflates to.
    void CheckLength()
    {
        // Told again once the answer's head is in: told before Qt's network
        // thread has taken the request up, the bound can miss it there.
        m_pReply->setReadBufferSize(ReplyBody::kReadAhead);
        // The network's thread writes into a buffer of the told length.
        ReplyGuard::Mark refusal;
        if (Written() && !Claim(TellsLength(), m_MaxBytes, &refusal))
            ReplyGuard::GiveUp(m_pReply, refusal);
        if (Written() || Compressed(m_pReply))
            return;
        const qint64 length = m_pReply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (Over(length))
            ReplyGuard::GiveUp(m_pReply, ReplyGuard::TooLarge);
    }

    void Schedule()
    {
        if (m_bScheduled || m_bDone)
            return;
        m_bScheduled = true;
        Turns::Instance().Add(this);
    }

    // True while more is ready for the next turn.
    bool Work(qint64 budget, qint64 &spent)
    {
        if (Written()) {
            if (!Compressed(m_pReply) || !m_bFinished)
                return false;
            if (!m_pInflater) {
                // Written whole by the network's thread, as it came.
                m_Storage = m_pReply->attribute(QNetworkRequest::DownloadBufferAttribute).value<QSharedPointer<char>>();
                m_pInflater.reset(new Inflater(m_MaxBytes));
                m_pInflater->Give(QByteArray::fromRawData(m_Storage.data(), TellsLength()));
            }
            return Inflate(budget, spent);
        }
        if (Compressed(m_pReply)) {
            if (!m_pInflater)
                m_pInflater.reset(new Inflater(m_MaxBytes));
            if (!m_bInputLeft) {
                if (m_pReply->bytesAvailable() <= 0)
                    return false;
                m_pInflater->Give(m_pReply->read(budget));
                m_bInputLeft = true;
            }
            return Inflate(budget, spent) || (!m_bFailed && m_pReply->bytesAvailable() > 0);
        }
        const qint64 take = qMin(m_pReply->bytesAvailable(), budget);
        if (take <= 0)
            return false;
        ReplyGuard::Mark refusal;
        if (!Claim(m_Received.size() + take, m_MaxBytes, &refusal)) {
            Refuse(refusal);
            return false;
        }
        if (m_Received.isEmpty()) {
            const qint64 length = m_pReply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            if (length > 0 && !Over(length))
                MakeRoom(m_Received, length, length);
        }
        const int at = m_Received.size();
        MakeRoom(m_Received, at + take, m_MaxBytes);
        m_Received.resize(at + int(take));
        const qint64 got = m_pReply->read(m_Received.data() + at, take);
        m_Received.resize(at + int(qMax<qint64>(got, 0)));
        spent += take;
        return m_pReply->bytesAvailable() > 0;
    }

    // Inflates one turn's worth; true while more is ready.
    bool Inflate(qint64 budget, qint64 &spent)
    {
        const Inflater::Result result = m_pInflater->Run(budget, spent);
        // What it holds: the inflated bytes, beside the compressed body the
        // network's thread wrote (claimed at its head). The inflater keeps
        // to the bound itself.
        ReplyGuard::Mark refusal;
        if (result != Inflater::Corrupt
            && !Claim(m_pInflater->Size() + (m_Storage ? TellsLength() : 0), -1, &refusal)) {
            Refuse(refusal);
            return false;
        }
        switch (result) {
        case Inflater::More:
            return true;
        case Inflater::NeedInput:
            m_bInputLeft = false;
            return false;
        case Inflater::Over:
            Refuse(ReplyGuard::TooLarge);
            return false;
        case Inflater::Corrupt:
            Refuse(ReplyGuard::Corrupted);
            return false;
        }
        return false;
    }

    int TellsLength() const
    {
        const qint64 length = m_pReply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        return int(qBound<qint64>(0, length, INT_MAX - 1));
    }

    void Finish()
    {
        // A stream that stops short of its end is no answer, as one that
        // would not inflate.
        if (!m_bFailed && m_pReply->error() == QNetworkReply::NoError && !Dropped() && m_pInflater
            && !m_pInflater->Ended())
            Refuse(ReplyGuard::Corrupted);
        // A chunked body of no chunk but the last is an empty answer, as one
        // of length 0. (Qt ends a body at a chunk head that overflows as at
        // the last chunk, and nothing it hands over tells the two apart.)
        m_bDone = true;
        emit Whole();
    }

    void Refuse(ReplyGuard::Mark mark)
    {
        m_bFailed = true;
        m_Failure = mark;
        m_Received = QByteArray();
        m_pInflater.reset();
        m_Storage.reset();
        m_pClaim->Hold(0);
        if (m_pReply->isFinished())
            ReplyGuard::Set(m_pReply, mark);
        else
            ReplyGuard::GiveUp(m_pReply, mark);
    }

    QNetworkReply *m_pReply;
    const qint64 m_MaxBytes;
    const AnswerBudget::Kind m_Kind;
    // Handed on with the body at Take.
    QSharedPointer<AnswerBudget::Claim> m_pClaim;
    QByteArray m_Received;
    std::unique_ptr<Inflater> m_pInflater;
    // The compressed body the network's thread wrote, while it inflates.
    QSharedPointer<char> m_Storage;
    bool m_bInputLeft = false;
    bool m_bFinished = false;
    bool m_bScheduled = false;
    bool m_bDone = false;
    bool m_bFailed = false;
    ReplyGuard::Mark m_Failure = ReplyGuard::Aborted;
};

ReplyBody::Taken Reader::Take()
{
    ReplyBody::Taken taken;
    if (m_bFailed || !m_bDone || Dropped()) {
        taken.Fail(m_bFailed ? m_Failure : ReplyGuard::Aborted);
        return taken;
    }
    // What came before a network error is no body: it may stop anywhere.
    if (m_pReply->error() != QNetworkReply::NoError) {
        taken.tooLarge = ReplyGuard::Has(m_pReply, ReplyGuard::TooLarge);
        taken.noRoom = ReplyGuard::Has(m_pReply, ReplyGuard::NoRoom);
        taken.errorText = ReplyGuard::ErrorText(m_pReply);
        return taken;
    }
    taken.claim = m_pClaim;
    if (m_pInflater) {
        taken.data = m_pInflater->Inflated();
        m_pInflater.reset();
        m_Storage.reset();
        // The compressed body is let go.
        taken.claim->Hold(taken.data.size());
        return taken;
    }
    const QVariant direct = m_pReply->attribute(QNetworkRequest::DownloadBufferAttribute);
    if (direct.isValid()) {
        // Claimed at its head; a head told before the buffer was made is
        // claimed here.
        ReplyGuard::Mark refusal;
        if (!Claim(TellsLength(), m_MaxBytes, &refusal)) {
            taken = ReplyBody::Taken();
            taken.Fail(refusal);
            return taken;
        }
        taken.storage = direct.value<QSharedPointer<char>>();
        taken.data = QByteArray::fromRawData(taken.storage.data(), TellsLength());
        return taken;
    }
    Trim(m_Received);
    taken.data = std::move(m_Received);
    return taken;
}

qint64 Reader::Step(qint64 budget)
{
    m_bScheduled = false;
    if (m_bDone)
        return 0;
    qint64 spent = 0;
    const bool more = !m_bFailed && m_pReply->error() == QNetworkReply::NoError && !Dropped() && Work(budget, spent);
    if (m_bDone)
        return spent;
    if (more)
        Schedule();
    else if (m_bFinished || m_bFailed)
        Finish(); // its handlers may let the reply go
    return spent;
}

void Turns::Run()
{
    m_bScheduled = false;
    QList<QPointer<Reader>> turn;
    turn.swap(m_Ready);
    qint64 left = ReplyBody::kStepBytes;
    int served = 0;
    for (; served < turn.size() && left > 0; ++served) {
        Reader *reader = turn.at(served);
        if (!reader)
            continue;
        const qint64 share = qMin(left, qMax(kLeastShare, left / (turn.size() - served)));
        left -= reader->Step(share);
    }
    // Those not reached first, then those that have more.
    m_Ready = turn.mid(served) + m_Ready;
    if (!m_Ready.isEmpty() && !m_bScheduled) {
        m_bScheduled = true;
        QTimer::singleShot(0, this, [this]() { Run(); });
    }
}

Reader *ReaderOf(const QNetworkReply *reply)
{
    return reply ? reply->findChild<Reader *>(kReaderName, Qt::FindDirectChildrenOnly) : nullptr;
}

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

ReplyBody::Sent ReplyBody::Read(QNetworkReply *reply, qint64 maxBytes, int timeout, AnswerBudget::Kind kind)
{
    new Reader(reply, maxBytes, kind);
    // Qt's network thread stops reading the socket while this much waits
    // unread, so the bound is checked as the bytes come, not only at the
    // progress signal, which does not come while more is queued.
    reply->setReadBufferSize(kReadAhead);
    // Qt queues the start of a posted request, and a bound told before it
    // ran never reaches its network thread, which then read the answer
    // unbounded until its head was in here: all of a flood while this
    // thread was slow to turn. Told again once the request went out, while
    // its answer is awaited. Not told to Qt's network thread earlier or
    // later: a reply limited from its start, or told once done there, left
    // the kept connection closed now and then.
    auto told = std::make_shared<QMetaObject::Connection>();
    *told = QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [reply, told](qint64 sent, qint64 total) {
        if (sent < total)
            return;
        QObject::disconnect(*told);
        if (!reply->isFinished())
            reply->setReadBufferSize(kReadAhead);
    });
    ReplyGuard::Guard(reply, timeout, maxBytes);
    return Sent(reply);
}

ReplyBody::Sent ReplyBody::Get(QNetworkAccessManager *manager, QNetworkRequest request, qint64 maxBytes, int timeout)
{
    Prepare(request, maxBytes);
    return Read(manager->get(request), maxBytes, timeout, AnswerBudget::Image);
}

ReplyBody::Sent ReplyBody::Post(QNetworkAccessManager *manager, QNetworkRequest request, const QByteArray &body,
                                qint64 maxBytes, int timeout)
{
    Prepare(request, maxBytes);
    return Read(manager->post(request, body), maxBytes, timeout, AnswerBudget::Command);
}

ReplyBody::Sent::Sent(QNetworkReply *reply)
    : m_pReply(reply)
{
}

QNetworkReply *ReplyBody::Sent::Reply() const
{
    return m_pReply.data();
}

bool ReplyBody::Sent::Done() const
{
    const Reader *reader = ReaderOf(m_pReply);
    return reader && reader->Done();
}

QMetaObject::Connection ReplyBody::Sent::WhenDone(QObject *context, std::function<void()> done) const
{
    Reader *reader = ReaderOf(m_pReply);
    return reader ? QObject::connect(reader, &Reader::Whole, context, std::move(done), Qt::QueuedConnection)
                  : QMetaObject::Connection();
}

ReplyBody::Taken ReplyBody::Sent::Take() const
{
    Reader *reader = ReaderOf(m_pReply);
    if (reader)
        return reader->Take();
    Taken taken;
    taken.Fail(ReplyGuard::Aborted);
    return taken;
}

void ReplyBody::Taken::Fail(ReplyGuard::Mark mark)
{
    tooLarge = mark == ReplyGuard::TooLarge;
    noRoom = mark == ReplyGuard::NoRoom;
    errorText = ReplyGuard::MarkText(mark);
}

#include "ReplyBody.moc"
