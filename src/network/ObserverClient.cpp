#include "network/ObserverClient.h"
#include "network/ReplyParser.h"
#include "util/log.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalBlocker>
#include <QTcpSocket>
#include <QTimer>

#include <cstring>

static const int WAIT_MS = 3000;
// Deliberate bounds. Events are small (under a kilobyte); these only stop a
// broken peer from filling memory. A body parses into many times its size,
// so the bound on it stays near what an event can really be.
static const int MAX_HEADER = 64 * 1024;
static const qint64 MAX_BODY = 1024 * 1024;
static const qint64 READ_CHUNK = 64 * 1024;

ObserverClient::ObserverClient(QObject *parent)
    : QObject(parent)
    , m_nPort(0)
    , m_nBodyLen(-1)
    , m_pSocket(new QTcpSocket(nullptr))
    , m_nAttempt(0)
    , m_bConnecting(false)
    , m_bLost(false)
    , m_nPendingBytes(0)
    , m_bHeldBack(false)
    , m_bDeliveryQueued(false)
    , m_bParsing(false)
    , m_nStream(0)
    , m_bQuit(false)
{
    connect(m_pSocket, &QTcpSocket::connected, this, &ObserverClient::SlotConnect);
    connect(m_pSocket, &QTcpSocket::disconnected, this, &ObserverClient::SlotDisconnect);
    connect(m_pSocket, &QTcpSocket::bytesWritten, this, &ObserverClient::SlotWrite);
    connect(m_pSocket, &QTcpSocket::readyRead, this, &ObserverClient::SlotRead);
    // A burst is taken in bounded pieces, each handed on before the next is
    // read, so it never sits in memory whole; and a socket left unread stops
    // being read at one piece (unbounded, Qt would go on reading into its own
    // buffer), so the device is held back by the kernel.
    m_pSocket->setReadBufferSize(READ_CHUNK);
}

ObserverClient::~ObserverClient()
{
    // The owner is going away: its end is not news to anybody.
    m_pSocket->disconnect(this);
    m_pSocket->close();
    delete m_pSocket;
}

void ObserverClient::Connect(QString addr, QByteArray body)
{
    ++m_nAttempt;
    ++m_nStream;
    m_nBodyLen = body.size();
    ClearQueue();

    const QStringList parts = addr.split(":");
    bool ok = false;
    const int port = parts.size() >= 2 ? parts[1].toInt(&ok) : 0;
    if (parts.size() < 2 || parts[0].isEmpty() || !ok || port <= 0 || port > 65535) {
        LogCritical("address without port [%s]", addr.toUtf8().constData());
        Fail();
        return;
    }
    m_strHost = parts[0];
    m_nPort = port;

    if (m_pSocket->state() != QAbstractSocket::UnconnectedState) {
        const QSignalBlocker blocker(m_pSocket);
        m_pSocket->abort();
    }

    m_bConnecting = true;
    m_bLost = false;
    m_pSocket->connectToHost(m_strHost, m_nPort, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    bool done = m_pSocket->waitForConnected(WAIT_MS);
    if (done)
        done = Flush();
    if (done) {
        m_pSocket->write(body);
        done = Flush();
    }
    m_bConnecting = false;

    if (!done || m_bLost) {
        LogCritical("%s", m_pSocket->errorString().toUtf8().constData());
        const QSignalBlocker blocker(m_pSocket);
        m_pSocket->abort();
        Fail();
    }
}

bool ObserverClient::Flush()
{
    while (m_pSocket->bytesToWrite() > 0) {
        if (!m_pSocket->waitForBytesWritten(WAIT_MS))
            return false;
    }
    return m_pSocket->state() == QAbstractSocket::ConnectedState;
}

void ObserverClient::Fail()
{
    // Reported once control is back in the loop, so the caller finishes its
    // own steps before it hears that the connection is gone.
    const int attempt = m_nAttempt;
    QTimer::singleShot(0, this, [this, attempt]() {
        if (attempt == m_nAttempt)
            emit SigDisconnect();
    });
}

void ObserverClient::Close()
{
    m_pSocket->close();
}

void ObserverClient::SlotConnect()
{
    m_pSocket->setSocketOption(QAbstractSocket::KeepAliveOption, true);
    const QByteArray header = QString("POST / HTTP/1.1\r\ncontent-length: %1\r\n\r\n").arg(m_nBodyLen).toUtf8();
    m_pSocket->write(header);
}

void ObserverClient::SlotDisconnect()
{
    // Events of a session that has ended are news to nobody.
    ++m_nStream;
    ClearQueue();
    if (m_bConnecting) {
        m_bLost = true;
        return;
    }
    LogDebug("SlotDisconnect !!!!!!!!!!!!!!!!!!!!!!");
    emit SigDisconnect();
}

void ObserverClient::ClearQueue()
{
    m_Buffer.clear();
    m_Pending.clear();
    m_nPendingBytes = 0;
    m_bHeldBack = false;
}

void ObserverClient::SlotWrite(qint64 bytes)
{
    Q_UNUSED(bytes)
}

void ObserverClient::SlotRead()
{
    // Events are handed on from the event loop, not from here: a receiver
    // may wait for the device in a nested event loop, and the socket reports
    // new data only once this slot has returned. So the channel keeps being
    // read while any receiver waits, up to the queue's bound: past it the
    // data stays with the socket (and the kernel, and the device) until the
    // queue has drained, so a large event's parse holds no flood in memory.
    if (m_bQuit)
        return;
    if (HeldBytes() >= kHeldBytes) {
        m_bHeldBack = true;
        return;
    }
    m_bHeldBack = false;
    m_Buffer.append(m_pSocket->readAll());
    bool garbage = false;
    m_Spans.clear();
    const int used = ScanEvents(m_Buffer, m_Spans, &garbage);
    if (garbage)
        LogCritical("## Parsing Error");
    // The bodies stay in the bytes read and become text only when handed on:
    // turning a whole burst into strings at once keeps it all in memory twice
    // and costs more than the parse.
    for (const EventSpan &span : qAsConst(m_Spans))
        m_Pending.push_back({m_Buffer, span.start, span.length, 0});
    if (!m_Spans.isEmpty()) {
        m_Pending.back().held = m_Buffer.size();
        m_nPendingBytes += m_Buffer.size();
    }
    if (used > 0)
        m_Buffer = m_Buffer.mid(used);
    ScheduleDelivery();
}

// A body's text ends at its first NUL, as a byte array's text does.
static QString BodyText(const char *body, int length)
{
    return QString::fromUtf8(body, int(qstrnlen(body, uint(length))));
}

void ObserverClient::ScheduleDelivery()
{
    if (m_bDeliveryQueued || m_Pending.empty())
        return;
    m_bDeliveryQueued = true;
    QMetaObject::invokeMethod(this, &ObserverClient::DeliverNext, Qt::QueuedConnection);
}

void ObserverClient::DeliverNext()
{
    m_bDeliveryQueued = false;
    // The event being parsed goes first; its delivery goes on after it.
    if (m_bParsing || m_bQuit)
        return;
    QPointer<ObserverClient> self(this);
    // A turn of bounded length: a burst read at once is hundreds of events,
    // and the window paints and takes input only between turns.
    QElapsedTimer turn;
    turn.start();
    while (!m_Pending.empty()) {
        if (turn.elapsed() >= kTurnMs) {
            ScheduleDelivery();
            return;
        }
        const PendingEvent next = std::move(m_Pending.front());
        m_Pending.pop_front();
        m_nPendingBytes -= next.held;
        ResumeReading();
        const char *body = next.bytes.constData() + next.start;
        const int length = int(qstrnlen(body, uint(next.length)));
        if (length >= ReplyParser::kWorkerBytes) {
            if (!DeliverLarge(next.bytes.mid(next.start, length)))
                return;
            turn.restart();
            continue;
        }
        // A delivery stays queued while this one is handed on, so the rest
        // are delivered even while this one's receiver waits in a nested
        // loop; events start in the order they came.
        ScheduleDelivery();
        emit SigConnect(QStringList{BodyText(body, length)});
        if (!self)
            return;
    }
}

void ObserverClient::ResumeReading()
{
    if (!m_bHeldBack || HeldBytes() >= kHeldBytes)
        return;
    m_bHeldBack = false;
    // From the loop, as on the socket's own notice. Its read buffer is full
    // and Qt reads no more until this read.
    QMetaObject::invokeMethod(this, &ObserverClient::SlotRead, Qt::QueuedConnection);
}

bool ObserverClient::DeliverLarge(const QByteArray &body)
{
    const int stream = m_nStream;
    m_bParsing = true;
    ReplyParser::Result parsed = ReplyParser::Parse(body, this);
    if (parsed.outcome == ReplyParser::Gone)
        return false;
    m_bParsing = false;
    if (parsed.outcome == ReplyParser::Quit) {
        // Nothing came: neither this event nor any behind it is handed on,
        // and the socket is not read again.
        m_bQuit = true;
        return false;
    }
    if (stream != m_nStream)
        return true;
    if (parsed.outcome == ReplyParser::TooManyValues) {
        LogCritical("event refused: too many values");
        return true;
    }
    QPointer<ObserverClient> self(this);
    {
        const ReplyParser::Handing handing(parsed);
        ScheduleDelivery();
        emit SigConnect(QStringList{parsed.text});
    }
    return !self.isNull();
}

static bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

static bool IsBlank(const char *text, int length)
{
    for (int i = 0; i < length; ++i) {
        if (!IsSpace(text[i]))
            return false;
    }
    return true;
}

// Value of the Content-Length header in data[begin, end), -1 when there is
// none usable. Read in place: a burst of events must not cost a copy and a
// split of every header.
static qint64 ContentLength(const QByteArray &data, int begin, int end)
{
    static const char name[] = "content-length";
    const int nameLen = int(sizeof(name)) - 1;
    const char *text = data.constData();
    for (int line = begin; line < end;) {
        int lineEnd = data.indexOf('\n', line);
        if (lineEnd < 0 || lineEnd > end)
            lineEnd = end;
        const int colon = data.indexOf(':', line);
        if (colon > line && colon < lineEnd) {
            int a = line;
            int b = colon;
            while (a < b && IsSpace(text[a]))
                ++a;
            while (b > a && IsSpace(text[b - 1]))
                --b;
            if (b - a == nameLen && qstrnicmp(text + a, name, uint(nameLen)) == 0) {
                bool ok = false;
                const qint64 value = data.mid(colon + 1, lineEnd - colon - 1).trimmed().toLongLong(&ok);
                return ok && value >= 0 ? value : -1;
            }
        }
        line = lineEnd + 1;
    }
    return -1;
}

int ObserverClient::ScanEvents(const QByteArray &buffer, QVector<EventSpan> &spans, bool *garbage)
{
    static const QByteArray marker("HTTP/");
    bool dropped = false;
    // Everything before pos is used up. The caller cuts the buffer once at
    // the end: cutting it per event would copy the rest again for every
    // event, which makes a burst of many events in one read quadratic.
    int pos = 0;
    const char *text = buffer.constData();

    for (;;) {
        const int start = buffer.indexOf(marker, pos);
        if (start < 0) {
            // Keep a tail that may still grow into the next message start.
            const int rest = buffer.size() - pos;
            int keep = 0;
            for (int n = qMin(marker.size() - 1, rest); n > 0; --n) {
                if (memcmp(text + buffer.size() - n, marker.constData(), size_t(n)) == 0) {
                    keep = n;
                    break;
                }
            }
            if (!IsBlank(text + pos, rest - keep))
                dropped = true;
            pos = buffer.size() - keep;
            break;
        }
        if (start > pos) {
            if (!IsBlank(text + pos, start - pos))
                dropped = true;
            pos = start;
        }

        const int headerEnd = buffer.indexOf("\r\n\r\n", pos);
        if (headerEnd < 0) {
            if (buffer.size() - pos > MAX_HEADER) {
                dropped = true;
                pos = buffer.size();
            }
            break;
        }

        const int bodyStart = headerEnd + 4;
        const qint64 length = ContentLength(buffer, pos, headerEnd);
        int bodyLength = 0;
        if (length > MAX_BODY) {
            dropped = true;
            pos = bodyStart;
            continue;
        }
        if (length >= 0) {
            if (buffer.size() - bodyStart < length)
                break;
            bodyLength = int(length);
        } else {
            // No length given: the body runs to the next message start.
            const int next = buffer.indexOf(marker, bodyStart);
            bodyLength = (next < 0 ? buffer.size() : next) - bodyStart;
        }
        pos = bodyStart + bodyLength;
        if (!IsBlank(text + bodyStart, bodyLength))
            spans.append({bodyStart, bodyLength});
    }

    if (garbage)
        *garbage = dropped;
    return pos;
}

QStringList ObserverClient::TakeEvents(QByteArray &buffer, bool *garbage)
{
    QVector<EventSpan> spans;
    const int used = ScanEvents(buffer, spans, garbage);
    QStringList result;
    result.reserve(spans.size());
    for (const EventSpan &span : qAsConst(spans))
        result.append(BodyText(buffer.constData() + span.start, span.length));
    buffer.remove(0, used);
    return result;
}
