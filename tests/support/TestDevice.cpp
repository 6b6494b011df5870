/*
 * Plays a device on a loopback address with two HTTP servers, one for JSON commands and one for
 * images. Bytes of both gather in m_Buffers, TakeRequest cuts whole requests off them, and
 * HandleCommand or HandleImage answers by the replies, handlers, delays and faults set before. A
 * connection that sends an Observe command gets no reply and becomes an event socket for
 * PushEvent. Floods and large images are written by threads on a duplicated descriptor, and the
 * destructor waits for these to end.
 */
#include "support/TestDevice.h"

#if defined(Q_OS_LINUX)
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <thread>

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHostAddress>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

const QByteArray kUnknownCommand = "{\"success\":false,\"msg\":\"unknown command\"}";
// The bytes that may gather without the blank line that ends a head; with more, the request counts
// as bad.
const int kMaxHead = 64 * 1024;

// A status without a case, such as the 405 that AnswerImage sends, goes out with the word Status.
QByteArray ReasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// The first path parts for which AnswerImage makes up a picture when none was set.
const QStringList &ImageKinds()
{
    static const QStringList kinds = {"Cd",     "Album", "Artist", "AlbumArtist", "Genre", "Composer", "Mood",
                                      "Folder", "Year",  "Song",   "Pls",         "File",  "Image"};
    return kinds;
}

} // namespace

// The threads writing large image answers, which end on stop.
struct TestDevice::Writers
{
    // Read by each writer before every wait for its socket.
    std::atomic<bool> stop{false};
    // Raised before a thread starts and lowered at its end, so zero means that no writer is left.
    std::atomic<int> running{0};
};

TestDevice::TestDevice(QObject *parent)
    : QObject(parent)
    , m_DefaultReply(kUnknownCommand)
{
    m_pCommandServer = new QTcpServer(this);
    m_pImageServer = new QTcpServer(this);
    connect(m_pCommandServer, &QTcpServer::newConnection, this, &TestDevice::OnCommandConnection);
    connect(m_pImageServer, &QTcpServer::newConnection, this, &TestDevice::OnImageConnection);
    // A failure is only warned of; IsListening then returns false.
    if (!Bind())
        qWarning("TestDevice: no free loopback address");
}

TestDevice::~TestDevice()
{
    EndFloods();
    // Sockets are children of the servers; close them before the event loop
    // can no longer deliver their signals.
    const QList<QTcpSocket *> sockets = m_Buffers.keys();
    for (QTcpSocket *socket : sockets) {
        // abort emits disconnected at once, and the slot for it would change the lists and emit
        // SigEventsClosed from a device that is being destroyed.
        socket->disconnect(this);
        socket->abort();
    }
    if (m_pWriters) {
        // The writers are detached and cannot be joined, so the count is watched instead. A writer
        // waits at most 100 ms in poll before it reads stop again.
        m_pWriters->stop = true;
        while (m_pWriters->running > 0)
            std::this_thread::yield();
    }
}

bool TestDevice::Bind()
{
    static int counter = 0;
    const int start = int((QCoreApplication::applicationPid() * 31 + counter++ * 7) % 253);
    for (int i = 0; i < 253; ++i) {
        const int n = 2 + (start + i) % 253;
        const QHostAddress address(QString("127.0.0.%1").arg(n));
        // The image port is fixed, so it decides whether an address is free; for the command
        // server port 0 lets the system choose.
        if (!m_pImageServer->listen(address, 50006))
            continue;
        if (!m_pCommandServer->listen(address, 0)) {
            // A server that already listens refuses another listen, so it must be closed before
            // the next address is tried.
            m_pImageServer->close();
            continue;
        }
        m_Host = address.toString();
        return true;
    }
    return false;
}

bool TestDevice::IsListening() const
{
    return m_pCommandServer->isListening() && m_pImageServer->isListening();
}

QString TestDevice::Host() const
{
    return m_Host;
}

quint16 TestDevice::CommandPort() const
{
    return m_pCommandServer->serverPort();
}

QString TestDevice::Addr() const
{
    return QString("%1:%2").arg(m_Host).arg(CommandPort());
}

QString TestDevice::ImageAddr(const QString &path) const
{
    // path comes without its leading slash, which is put in here.
    return QString("%1:%2/%3").arg(m_Host).arg(ImagePort()).arg(path);
}

// --- command channel ---------------------------------------------------------

QStringList TestDevice::Bodies() const
{
    QStringList bodies;
    for (const Request &request : m_Requests)
        bodies << QString::fromUtf8(request.body);
    return bodies;
}

QString TestDevice::LastBody() const
{
    return m_Requests.isEmpty() ? QString() : QString::fromUtf8(m_Requests.last().body);
}

void TestDevice::ClearBodies()
{
    m_Requests.clear();
}

QList<TestDevice::Request> TestDevice::Requests() const
{
    return m_Requests;
}

int TestDevice::OpenCommandConnections() const
{
    int count = 0;
    // m_Buffers holds the sockets of both servers, and the parent tells which one accepted a
    // socket. Event connections are counted too.
    for (auto it = m_Buffers.constBegin(); it != m_Buffers.constEnd(); ++it)
        if (it.key()->parent() == m_pCommandServer && it.key()->state() == QAbstractSocket::ConnectedState)
            ++count;
    return count;
}

// The separator keeps the words apart, so "a" with "bc" and "ab" with "c" give different keys. An
// empty word still leaves its separator.
QString TestDevice::Key(const QString &cmd0, const QString &cmd1, const QString &cmd2)
{
    return cmd0 + QChar(0x1f) + cmd1 + QChar(0x1f) + cmd2;
}

void TestDevice::SetReply(const QString &cmd0, const QByteArray &json)
{
    // Reply and handler share one entry, so this also replaces a handler set for the same words.
    // The null handler makes ReplyFor return the JSON.
    m_Entries[Key(cmd0)] = Entry{json, nullptr};
}

void TestDevice::SetReply(const QString &cmd0, const QString &cmd1, const QByteArray &json)
{
    m_Entries[Key(cmd0, cmd1)] = Entry{json, nullptr};
}

void TestDevice::SetReply(const QString &cmd0, const QString &cmd1, const QString &cmd2, const QByteArray &json)
{
    m_Entries[Key(cmd0, cmd1, cmd2)] = Entry{json, nullptr};
}

void TestDevice::SetHandler(const QString &cmd0, Handler handler)
{
    m_Entries[Key(cmd0)] = Entry{QByteArray(), handler};
}

void TestDevice::SetHandler(const QString &cmd0, const QString &cmd1, Handler handler)
{
    m_Entries[Key(cmd0, cmd1)] = Entry{QByteArray(), handler};
}

void TestDevice::SetHandler(const QString &cmd0, const QString &cmd1, const QString &cmd2, Handler handler)
{
    m_Entries[Key(cmd0, cmd1, cmd2)] = Entry{QByteArray(), handler};
}

void TestDevice::SetHandler(Handler handler)
{
    // Asked after the entries and before the default reply.
    m_CatchAll = handler;
}

void TestDevice::SetDefaultReply(const QByteArray &json)
{
    m_DefaultReply = json;
}

// Resets only what ReplyFor draws on; delays, faults and recorded requests stay.
void TestDevice::ClearReplies()
{
    m_Entries.clear();
    m_CatchAll = nullptr;
    m_DefaultReply = kUnknownCommand;
}

void TestDevice::SetDelay(int ms, const QString &cmd0)
{
    // An empty cmd0 stands for all commands without a delay of their own. Removing a command's own
    // delay puts it back under that general one.
    if (ms <= 0)
        m_Delays.remove(cmd0);
    else
        m_Delays[cmd0] = ms;
}

void TestDevice::SetFault(Fault fault, const QString &cmd0)
{
    // Works like the delays: FaultNone removes the entry, after which a fault set under the empty
    // name applies again.
    if (fault == FaultNone)
        m_Faults.remove(cmd0);
    else
        m_Faults[cmd0] = fault;
}

QByteArray TestDevice::HugeBody() const
{
    const QByteArray head = "{\"success\":true,\"msg\":\"\",\"Pad\":\"";
    const QByteArray tail = "\"}";
    // The head takes 32 bytes and the tail 2, so a size of 1000 gives a pad of 966. A size below
    // 34 gives the two alone, without a pad.
    const int pad = qMax(0, m_HugeSize - head.size() - tail.size());
    return head + QByteArray(pad, 'x') + tail;
}

qint64 TestDevice::FloodSent() const
{
    // The flood threads add to this while they write: piece by piece for a plain chunked body, but
    // for a compressed one in a single step at the end, by the size before compression.
    return m_pFloodSent->load();
}

void TestDevice::Flood(QTcpSocket *socket, const QByteArray &contentType)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    // The connection goes to a thread of its own, which writes as fast as
    // the client reads: the client, not this thread, is what is timed.
    const int fd = ::dup(int(socket->socketDescriptor()));
    // Closes only Qt's own descriptor; the duplicate keeps the connection open. It has to be made
    // first, as the socket has no descriptor after this.
    socket->abort();
    if (fd < 0)
        return;
    // The thread works on copies, because the members may be changed while it runs.
    const qint64 size = m_FloodSize;
    const Framing framing = m_FloodFraming;
    const QByteArray given = m_FloodBody;
    const int chunk = m_FloodChunk;
    const std::shared_ptr<std::atomic<qint64>> sent = m_pFloodSent;
    // Stays open until EndFloods even if the thread ends early. Otherwise the system could give
    // the number to another connection, which EndFloods would then shut down.
    m_FloodSockets << fd;
    m_Floods.emplace_back([fd, size, framing, given, chunk, contentType, sent]() {
        // Qt sets its sockets to non-blocking, and duplicates share that flag. With it cleared,
        // send waits until the client has read, so the loop below needs no poll.
        const int flags = ::fcntl(fd, F_GETFL);
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        // Sends all the bytes or returns false. MSG_NOSIGNAL makes a connection closed by the
        // client an error of send instead of a SIGPIPE, which would end the process.
        const auto write = [fd](const QByteArray &bytes) {
            const char *p = bytes.constData();
            qint64 left = bytes.size();
            while (left > 0) {
                const ssize_t n = ::send(fd, p, size_t(left), MSG_NOSIGNAL);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    return false;
                p += n;
                left -= n;
            }
            return true;
        };
        // The body: a JSON text of size bytes, made piece by piece.
        const QByteArray open = "{\"success\":true,\"msg\":\"\",\"Pad\":\"", close = "\"}";
        const qint64 kPiece = 1024 * 1024;
        // Makes the part of the body that starts at an offset without the rest of it: first only
        // the pad's letter, then whatever of the opening and closing falls into this part. In a
        // body of 100 bytes the closing covers offsets 98 and 99.
        const auto piece = [&](qint64 at) {
            const qint64 n = qMin(kPiece, size - at);
            QByteArray out(int(n), 'x');
            for (qint64 i = at; i < qMin<qint64>(open.size(), at + n); ++i)
                out[int(i - at)] = open[int(i)];
            for (qint64 i = qMax(at, size - close.size()); i < at + n; ++i)
                out[int(i - at)] = close[int(i - (size - close.size()))];
            return out;
        };
        // Bytes in chunks of that size (the whole when 0), written at once.
        const auto chunked = [](const QByteArray &bytes, int each) {
            // A chunk is its size in hex, a line end, the data and a line end. With 4 for each, 10
            // bytes go out as chunks of 4, 4 and 2.
            if (each <= 0 || each >= bytes.size())
                return QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n";
            QByteArray out;
            // 12 bytes are enough for a chunk's frame: at most 8 hex digits and two line ends.
            out.reserve(bytes.size() + (bytes.size() / each + 1) * 12);
            for (int at = 0; at < bytes.size(); at += each) {
                const int n = qMin(each, bytes.size() - at);
                out += QByteArray::number(n, 16) + "\r\n";
                out.append(bytes.constData() + at, n);
                out += "\r\n";
            }
            return out;
        };
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: " + contentType + "\r\n";
        if (framing == FramingChunked) {
            if (!write(head + "Transfer-Encoding: chunked\r\nConnection: keep-alive\r\n\r\n"))
                return;
            // Only one piece is in memory at a time, and it is counted once it is written.
            for (qint64 at = 0; at < size; at += kPiece) {
                const QByteArray bytes = piece(at);
                if (!write(chunked(bytes, chunk)))
                    return;
                *sent += bytes.size();
            }
            // A chunk of size zero ends the body, so the connection could be used again.
            write("0\r\n\r\n");
            return;
        }
        if (framing == FramingBadGzip) {
            // The header is followed by bytes that are no deflate data: with all bits set the
            // first block has the reserved type 3, so a client fails on it while unpacking.
            const QByteArray body = QByteArray::fromHex("1f8b0800000000000003") + QByteArray(4096, '\xff');
            if (write(head + "Content-Encoding: gzip\r\nContent-Length: " + QByteArray::number(body.size())
                      + "\r\nConnection: keep-alive\r\n\r\n")
                && write(body))
                *sent += body.size();
            return;
        }
        // The framings that get this far are all gzip except FramingDeflate.
        const bool gzip = framing != FramingDeflate;
        const QByteArray coding = gzip ? "Content-Encoding: gzip\r\n" : "Content-Encoding: deflate\r\n";
        // Adds to sent only when the whole answer is written, so a client that leaves halfway adds
        // nothing.
        const auto writeCompressed = [&](const QByteArray &body) {
            if (framing == FramingGzipChunked) {
                if (!write(head + coding + "Transfer-Encoding: chunked\r\nConnection: keep-alive\r\n\r\n"))
                    return;
                // Goes out in slices of 64 KiB, each of which is split again when a chunk size is
                // set.
                for (int at = 0; at < body.size(); at += 64 * 1024) {
                    const QByteArray bytes = body.mid(at, 64 * 1024);
                    if (!write(chunked(bytes, chunk)))
                        return;
                }
                if (write("0\r\n\r\n"))
                    *sent += size;
                return;
            }
            const QByteArray length = "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
            if (write(head + coding + length + "Connection: keep-alive\r\n\r\n") && write(body))
                *sent += size;
        };
        // A body given beforehand is sent as it is under the framing's Content-Encoding; nothing
        // here compresses it.
        if (!given.isEmpty()) {
            writeCompressed(given);
            return;
        }
        // Compressed, with its length told. A full flush makes the output of each
        // piece stand alone, so the pad's pieces, all alike, are compressed
        // once and their output repeated.
        z_stream stream = {};
        // The negative window size asks zlib for bare deflate data, as the gzip header and trailer
        // are added by hand below. That is what allows compressed pieces to be strung together.
        if (deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
            return;
        // Calls deflate until it leaves room in the buffer, which is how zlib shows that the input
        // is used up and the flush is complete. bytes is a copy because next_in wants a pointer to
        // data that may be written.
        const auto deflated = [&stream](QByteArray bytes, int flush) {
            QByteArray out;
            QByteArray buffer(256 * 1024, Qt::Uninitialized);
            stream.next_in = reinterpret_cast<Bytef *>(bytes.data());
            stream.avail_in = uInt(bytes.size());
            do {
                stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
                stream.avail_out = uInt(buffer.size());
                deflate(&stream, flush);
                out.append(buffer.constData(), buffer.size() - int(stream.avail_out));
            } while (stream.avail_out == 0);
            return out;
        };
        QByteArray body = gzip ? QByteArray::fromHex("1f8b0800000000000003") : QByteArray();
        uLong crc = crc32(0, nullptr, 0);
        QByteArray alike;
        uLong alikeCrc = 0;
        for (qint64 at = 0; at < size; at += kPiece) {
            const bool last = at + kPiece >= size;
            // True for a piece of nothing but pad: past the opening, before the closing and not
            // the last. Of a body of 5 MiB, the pieces at 1, 2 and 3 MiB qualify; the first of
            // them is compressed and the other two reuse its output.
            const bool pad = at >= open.size() && at + kPiece <= size - close.size() && !last;
            if (pad && !alike.isEmpty()) {
                body += alike;
                // Joins the checksums of two neighbouring parts from the length of the second,
                // without going over the bytes again.
                crc = crc32_combine(crc, alikeCrc, kPiece);
                continue;
            }
            QByteArray bytes = piece(at);
            // Z_FINISH writes the block marked as final, so it may come only with the last piece;
            // anything after it would not belong to the stream.
            const QByteArray out = deflated(bytes, last ? Z_FINISH : Z_FULL_FLUSH);
            const uLong pieceCrc = crc32(0, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size()));
            crc = crc32_combine(crc, pieceCrc, bytes.size());
            if (pad) {
                alike = out;
                alikeCrc = pieceCrc;
            }
            body += out;
        }
        deflateEnd(&stream);
        // The gzip trailer: the checksum and then the plain size modulo 2^32, each with its lowest
        // byte first. A body of 5 GiB is told as 1 GiB. Deflate has no trailer, so nothing is
        // added for it.
        for (const quint32 word : {quint32(crc), quint32(size)})
            for (int shift = 0; gzip && shift < 32; shift += 8)
                body += char((word >> shift) & 0xff);
        writeCompressed(body);
    });
}

// Packs a whole body in one call. The 16 added to the window size makes zlib write the gzip header
// and trailer itself, while the negative size gives bare deflate data. A failure returns an empty
// array.
QByteArray TestDevice::Compress(const QByteArray &plain, bool gzip)
{
    z_stream stream = {};
    if (deflateInit2(&stream, 9, Z_DEFLATED, gzip ? 15 + 16 : -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    // deflateBound gives the most the output can take, so a single deflate call is enough. What
    // stays unused is cut off afterwards.
    QByteArray out(int(deflateBound(&stream, uLong(plain.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.constData()));
    stream.avail_in = uInt(plain.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int ret = deflate(&stream, Z_FINISH);
    out.resize(out.size() - int(stream.avail_out));
    deflateEnd(&stream);
    return ret == Z_STREAM_END ? out : QByteArray();
}

// The order matters. shutdown makes a send that waits for the client fail, so that join can
// return, and the descriptors are closed only when no thread uses them any more.
void TestDevice::EndFloods()
{
    for (const int fd : qAsConst(m_FloodSockets))
        ::shutdown(fd, SHUT_RDWR);
    for (std::thread &flood : m_Floods)
        flood.join();
    for (const int fd : qAsConst(m_FloodSockets))
        ::close(fd);
    m_Floods.clear();
    m_FloodSockets.clear();
}

// Goes from the closest match to the widest: three command words, two, Cmd0 alone, then the
// handler for everything and the default reply. A handler that returns a null array passes the
// request on to the next step, while an empty array that is not null is a reply.
QByteArray TestDevice::ReplyFor(const CJsonNode &node)
{
    const QString cmd0 = node.GetString("Cmd0");
    const QString cmd1 = node.GetString("Cmd1");
    const QString cmd2 = node.GetString("Cmd2");
    const QString keys[] = {Key(cmd0, cmd1, cmd2), Key(cmd0, cmd1), Key(cmd0)};
    for (int level = 0; level < 3; ++level) {
        // A level only exists when the request names every command word in it.
        if ((level == 0 && cmd2.isEmpty()) || (level <= 1 && cmd1.isEmpty()))
            continue;
        auto it = m_Entries.constFind(keys[level]);
        if (it == m_Entries.constEnd())
            continue;
        if (!it->handler)
            return it->json;
        const QByteArray reply = it->handler(node);
        if (!reply.isNull())
            return reply;
    }
    if (m_CatchAll) {
        const QByteArray reply = m_CatchAll(node);
        if (!reply.isNull())
            return reply;
    }
    return m_DefaultReply;
}

// --- connections -------------------------------------------------------------

void TestDevice::OnCommandConnection()
{
    // One signal may stand for several waiting connections, so all of them are taken.
    while (QTcpSocket *socket = m_pCommandServer->nextPendingConnection()) {
        m_Buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { OnReadyRead(socket, false); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
            m_Buffers.remove(socket);
            bool wasEvent = false;
            // Runs backwards because removeAt moves the later entries down. Pointers to sockets
            // already destroyed are dropped on the way.
            for (int i = m_EventSockets.size() - 1; i >= 0; --i) {
                if (m_EventSockets[i].isNull() || m_EventSockets[i] == socket) {
                    wasEvent = wasEvent || m_EventSockets[i] == socket;
                    m_EventSockets.removeAt(i);
                }
            }
            // The socket is still emitting the signal that led here, so it may not be deleted at
            // once.
            socket->deleteLater();
            if (wasEvent)
                emit SigEventsClosed();
        });
    }
}

void TestDevice::OnImageConnection()
{
    while (QTcpSocket *socket = m_pImageServer->nextPendingConnection()) {
        m_Buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { OnReadyRead(socket, true); });
        // An image connection never gets into m_EventSockets, so only its buffer has to go.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
            m_Buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

// Cuts one whole request off the front of buffer. False without bad means that more bytes are
// needed, and buffer is left as it was; false with bad means that the bytes cannot become a
// request. Bytes of a following request stay for the next call.
bool TestDevice::TakeRequest(QByteArray &buffer, Request &request, bool &bad)
{
    bad = false;
    const int headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        bad = buffer.size() > kMaxHead;
        return false;
    }
    // Split at the line feed alone; the carriage return left at each line's end goes with trimmed.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    if (first.size() < 2) {
        bad = true;
        return false;
    }
    Request parsed;
    parsed.method = first[0];
    parsed.path = first[1];
    // Names are stored in lower case, so the lookups below work however the client writes them.
    // Lines without a name before the colon are passed over.
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            parsed.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    bool ok = true;
    // A request without this header has no body; one whose value is no number or is negative is
    // bad.
    const int length =
        parsed.headers.contains("content-length") ? parsed.headers.value("content-length").toInt(&ok) : 0;
    if (!ok || length < 0) {
        bad = true;
        return false;
    }
    // With the blank line found at 100 and a length of 20, 124 bytes are needed. Until they are
    // there nothing is kept, and the next call parses the head again.
    if (buffer.size() < headEnd + 4 + length)
        return false;
    parsed.body = buffer.mid(headEnd + 4, length);
    parsed.head = buffer.left(headEnd + 4);
    // Compares the raw bytes, so the head is kept only if Cmd0 comes first in the body and is
    // written without spaces.
    if (parsed.body.startsWith("{\"Cmd0\":\"Observe\""))
        m_ObserveHeader = buffer.left(headEnd + 4);
    buffer.remove(0, headEnd + 4 + length);
    request = parsed;
    return true;
}

void TestDevice::OnReadyRead(QTcpSocket *socket, bool image)
{
    // A socket leaves m_Buffers when it disconnects, and the lookup below would put it back in.
    if (!m_Buffers.contains(socket))
        return;
#if defined(Q_OS_LINUX) && defined(TCP_QUICKACK)
    // The client writes a POST's head and body apart; acknowledging at once
    // spares each command the 40 ms that a delayed ACK would add to it.
    int quickAck = 1;
    // The system leaves this mode again by itself, so it is set at each read and not once per
    // connection.
    if (m_bQuickAck)
        setsockopt(int(socket->socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &quickAck, sizeof(quickAck));
#endif
    for (const QPointer<QTcpSocket> &events : qAsConst(m_EventSockets)) {
        if (events == socket) {
            socket->readAll(); // the client only listens on its event socket
            return;
        }
    }
    QByteArray &buffer = m_Buffers[socket];
    buffer += socket->readAll();
    Request request;
    bool bad = false;
    // A test's slot on SigRequest may run nested loops in which the client
    // drops the connection and the socket goes.
    QPointer<QTcpSocket> alive(socket);
    // Looks the buffer up anew each time, since a slot run by a handler may have changed
    // m_Buffers, and the reference above may no longer be good.
    while (m_Buffers.contains(socket) && TakeRequest(m_Buffers[socket], request, bad)) {
        if (image)
            HandleImage(socket, request);
        else
            HandleCommand(socket, request);
        if (!alive || socket->state() != QAbstractSocket::ConnectedState)
            return;
        // An Observe request has just made this an event socket, so the bytes behind it are not
        // taken as commands.
        for (const QPointer<QTcpSocket> &events : qAsConst(m_EventSockets))
            if (events == socket)
                return;
    }
    if (bad)
        socket->disconnectFromHost();
}

// Does nothing for a socket that is gone or no longer connected, because delayed answers come here
// after the client may have left.
void TestDevice::Respond(QTcpSocket *socket, int status, const QByteArray &body, const QByteArray &contentType)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " " + ReasonPhrase(status) + "\r\n";
    head += "Content-Type: " + contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "Connection: keep-alive\r\n\r\n";
    // One write per answer, as a device sends it; on its way at once, so
    // that SigAnswered means it is on the wire.
    socket->write(head + body);
    socket->flush();
}

// Sends the head at once and then one byte every ms milliseconds: 200 bytes at 10 ms take about
// two seconds.
void TestDevice::RespondSlowly(QTcpSocket *socket, const QByteArray &body, const QByteArray &contentType, int ms)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: " + contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "Connection: keep-alive\r\n\r\n";
    socket->write(head);
    socket->flush();
    // The timer belongs to the socket, so a closed connection stops it.
    QTimer *timer = new QTimer(socket);
    // Kept behind a shared pointer, as a plain number captured by the slot could not be changed in
    // it.
    auto sent = std::make_shared<int>(0);
    QPointer<TestDevice> self(this);
    QObject::connect(timer, &QTimer::timeout, socket, [self, socket, timer, body, sent]() {
        // The tick after the last byte ends the timer, as does the first tick for an empty body.
        if (*sent >= body.size() || socket->state() != QAbstractSocket::ConnectedState) {
            timer->deleteLater();
            return;
        }
        socket->write(body.constData() + *sent, 1);
        socket->flush();
        ++*sent;
        if (self)
            emit self->SigTrickled(*sent);
    });
    timer->start(ms);
}

// Records and announces a request, chooses the answer by the fault in force, and sends it now or
// after the delay. Every command but Observe leads to one SigAnswered, even when nothing is sent,
// so a test can wait for it.
void TestDevice::HandleCommand(QTcpSocket *socket, const Request &request)
{
    m_Requests << request;
    const QString text = QString::fromUtf8(request.body);
    CJsonNode node;
    const bool parsed = node.SetContent(text);

    if (parsed && node.GetString("Cmd0") == "Observe") {
        // Listed before the signals, so a slot on them can already push an event over this
        // connection.
        m_EventSockets << QPointer<QTcpSocket>(socket);
        emit SigRequest(text);
        emit SigObserved();
        return;
    }
    // Turns null when the socket is destroyed; the answers below hold on to it too, since they may
    // run much later.
    QPointer<QTcpSocket> target(socket);
    const QString cmd0 = parsed ? node.GetString("Cmd0") : QString();
    emit SigRequest(text);
    if (!target) {
        // The connection went while the request was looked at.
        emit SigAnswered(cmd0);
        return;
    }

    std::function<void()> answer;
    // A fault set for this very command comes before the general one. A body that is not JSON has
    // an empty cmd0 and so gets the general one.
    const Fault fault = m_Faults.contains(cmd0) ? m_Faults.value(cmd0) : m_Faults.value(QString(), FaultNone);
    switch (fault) {
    case FaultNoAnswer:
        // Nothing is ever sent: all there is to wait for.
        emit SigAnswered(cmd0);
        return;
    case FaultClose:
        answer = [target]() {
            if (target)
                target->disconnectFromHost();
        };
        break;
    case FaultNotJson:
        answer = [target]() { Respond(target, 200, "<html>this is not json</html>", "text/html"); };
        break;
    case FaultHttpError: {
        const int status = m_FaultStatus;
        answer = [target, status]() {
            Respond(target, status, "{\"success\":false,\"msg\":\"http error\"}", "application/json");
        };
        break;
    }
    case FaultHugeBody: {
        const QByteArray body = HugeBody();
        answer = [target, body]() { Respond(target, 200, body, "application/json"); };
        break;
    }
    case FaultTrickle: {
        const QByteArray body = parsed ? ReplyFor(node) : QByteArray();
        const int ms = m_TrickleMs;
        // SigAnswered then comes when the trickle has begun, not when its last byte is out;
        // SigTrickled tells how far it is.
        answer = [this, target, body, ms]() { RespondSlowly(target, body, "application/json", ms); };
        break;
    }
    case FaultNone: {
        // The reply is made before the delay, so a handler runs when the request arrives, and
        // replies set later do not change this answer.
        const QByteArray body = parsed ? ReplyFor(node) : QByteArray("{\"success\":false,\"msg\":\"bad request\"}");
        answer = [target, body]() { Respond(target, 200, body, "application/json"); };
        break;
    }
    case FaultFlood:
        answer = [this, target]() { Flood(target, "application/json"); };
        break;
    case FaultEmptyChunked:
        // A complete answer whose body is empty: the ending chunk follows the head directly.
        answer = [target]() {
            if (target && target->state() == QAbstractSocket::ConnectedState)
                target->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n"
                              "Connection: keep-alive\r\n\r\n0\r\n\r\n");
        };
        break;
    case FaultBadChunk: {
        const QByteArray body = parsed ? ReplyFor(node) : QByteArray();
        // The chunk size told here does not fit into a signed 64-bit number and is far more than
        // what follows.
        answer = [target, body]() {
            if (target && target->state() == QAbstractSocket::ConnectedState)
                target->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n"
                              "Connection: keep-alive\r\n\r\nffffffffffffffff\r\n"
                              + body + "\r\n0\r\n\r\n");
        };
        break;
    }
    }

    const int delay = m_Delays.contains(cmd0) ? m_Delays.value(cmd0) : m_Delays.value(QString());
    if (delay > 0) {
        // Counted until it is sent, or its connection is gone.
        ++m_nDelayed;
        // Bound to the device, so a delayed answer is dropped when the device is destroyed.
        QTimer::singleShot(delay, this, [this, target, answer, cmd0]() {
            --m_nDelayed;
            if (target)
                answer();
            emit SigAnswered(cmd0);
        });
    } else {
        answer();
        emit SigAnswered(cmd0);
    }
}

// --- event channel -----------------------------------------------------------

bool TestDevice::HasEventConnection() const
{
    for (const QPointer<QTcpSocket> &socket : m_EventSockets)
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            return true;
    return false;
}

QByteArray TestDevice::ObserveHeader() const
{
    return m_ObserveHeader;
}

// Each event is framed as an HTTP response of its own, with its length, so the client can tell
// where one ends and the next begins.
QByteArray TestDevice::FrameEvent(const QByteArray &json)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(json.size())
           + "\r\n\r\n" + json;
}

void TestDevice::PushEvent(const QByteArray &json)
{
    PushRaw(FrameEvent(json));
}

// Writes the bytes unframed to each open event connection, so a test can send half an event or
// several at once.
void TestDevice::PushRaw(const QByteArray &bytes)
{
    for (const QPointer<QTcpSocket> &socket : qAsConst(m_EventSockets)) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState) {
            socket->write(bytes);
            socket->flush();
        }
    }
}

qint64 TestDevice::EventBytesToWrite() const
{
    // What flush could not hand to the system yet, which grows when the client does not read its
    // events.
    qint64 bytes = 0;
    for (const QPointer<QTcpSocket> &socket : m_EventSockets)
        if (socket)
            bytes += socket->bytesToWrite();
    return bytes;
}

void TestDevice::CloseEvents()
{
    // A copy, because disconnectFromHost may emit disconnected at once, and the slot takes entries
    // out of m_EventSockets.
    const QList<QPointer<QTcpSocket>> sockets = m_EventSockets;
    for (const QPointer<QTcpSocket> &socket : sockets)
        if (socket)
            socket->disconnectFromHost();
}

// --- images ------------------------------------------------------------------

void TestDevice::SetImage(const QString &path, const QByteArray &data, const QByteArray &contentType)
{
    // Keys start with a slash as request paths do, so "Cd/1.png" and "/Cd/1.png" name the same
    // image. A query is part of the key.
    const QString key = path.startsWith('/') ? path : "/" + path;
    m_Images[key] = qMakePair(data, contentType);
}

void TestDevice::SetImageFault(Fault fault)
{
    m_ImageFault = fault;
}

namespace {

// A GIF of size x size pixels of a 256-colour grey palette, one frame of LZW
// codes that each stand for one pixel (9 bits wide: a clear code every 250).
QByteArray MakeGif(const QByteArray &hash, int size)
{
    QByteArray gif("GIF89a");
    // Numbers of 16 bits go into a GIF with the low byte first.
    const auto word = [&gif](int value) {
        gif += char(value & 0xff);
        gif += char(value >> 8);
    };
    word(size);
    word(size);
    // The length is given because a zero byte would otherwise end the string.
    gif += QByteArray("\xF7\x00\x00", 3);
    for (int i = 0; i < 256; ++i)
        gif += QByteArray(3, char(i));
    gif += ',';
    word(0);
    word(0);
    word(size);
    word(size);
    gif += '\0';
    gif += '\x08';
    QByteArray codes;
    quint32 acc = 0;
    int bits = 0;
    // Packs codes from the lowest bit up. A code adds 9 bits, whole bytes leave at the low end,
    // and up to 7 bits wait for the next code: the first one writes a byte and leaves one bit.
    const auto put = [&](int code) {
        acc |= quint32(code) << bits;
        for (bits += 9; bits >= 8; bits -= 8) {
            codes += char(acc & 0xff);
            acc >>= 8;
        }
    };
    put(256);
    for (int i = 0, run = 0; i < size * size; ++i) {
        // Both values are below 256, and so is their XOR: it is always a palette entry and never
        // the clear code 256 or the end code 257.
        put(quint8(hash[i % hash.size()]) ^ (i % 251));
        // A decoder adds at most one table entry per code, from 258 on. After 250 codes it is at
        // 507 at most, below the 512 where it would start to read codes of 10 bits.
        if (++run == 250) {
            put(256);
            run = 0;
        }
    }
    put(257);
    if (bits > 0)
        codes += char(acc & 0xff);
    // Image data comes in blocks with their length in one byte before them: 600 bytes make blocks
    // of 255, 255 and 90. The empty block after the loop ends them.
    for (int at = 0; at < codes.size(); at += 255) {
        gif += char(qMin(255, codes.size() - at));
        gif += codes.mid(at, 255);
    }
    return gif + '\0' + ';';
}

} // namespace

// The same seed gives the same picture, and its colour comes from the seed's hash, so pictures
// made for different paths can be told apart.
QByteArray TestDevice::MakeImage(const QString &seed, const char *format, int size)
{
    const QByteArray hash = QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Sha1);
    // Qt reads GIF files but does not write them.
    if (qstrcmp(format, "GIF") == 0)
        return MakeGif(hash, size);
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor(quint8(hash[0]), quint8(hash[1]), quint8(hash[2])));
    for (int i = 0; i < size; ++i)
        image.setPixel(i, i, qRgb(255, 255, 255));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return data;
}

// Notes the request, then answers at once, after a delay, or when the hold is lifted; a hold comes
// before a delay. Held and delayed requests count as open, and m_MostImagesOpen keeps the highest
// number of them at one time.
void TestDevice::HandleImage(QTcpSocket *socket, const Request &request)
{
    const QString target = QString::fromUtf8(request.path);
    m_ImagePaths << target;
    m_LastImageHead = request.head;
    QPointer<QTcpSocket> alive(socket);
    emit SigImageRequest(target);
    if (!alive)
        return;
    if (m_bHoldImages || m_HeldPaths.contains(target)) {
        m_MostImagesOpen = qMax(m_MostImagesOpen, ++m_ImagesOpen);
        m_HeldImages.append({alive, request});
        return;
    }
    // The delay of this very path, or else the general one under the empty name.
    const int delay = m_ImageDelays.value(target, m_ImageDelays.value(QString()));
    if (delay > 0) {
        m_MostImagesOpen = qMax(m_MostImagesOpen, ++m_ImagesOpen);
        QTimer::singleShot(delay, this, [this, alive, request]() {
            // Counted down even if the client has left, or the number of open images would stay
            // too high.
            --m_ImagesOpen;
            if (alive)
                AnswerImage(alive, request);
        });
        return;
    }
    AnswerImage(socket, request);
}

void TestDevice::HoldImage(const QString &path)
{
    // Compared with the whole request target, so the path needs its leading slash and any query.
    if (!m_HeldPaths.contains(path))
        m_HeldPaths << path;
}

void TestDevice::ReleaseImage(const QString &path)
{
    m_HeldPaths.removeAll(path);
    // Lifting the hold on one path frees nothing while all images are held, and leaves other held
    // paths waiting.
    AnswerHeld([this](const QString &held) { return m_bHoldImages || m_HeldPaths.contains(held); });
}

void TestDevice::AnswerHeld(const std::function<bool(const QString &path)> &keep)
{
    // The member is emptied before anything is answered, so the kept requests go back in their old
    // order and the loop runs over a list that no longer changes.
    const QList<QPair<QPointer<QTcpSocket>, Request>> held = m_HeldImages;
    m_HeldImages.clear();
    for (const auto &image : held) {
        if (keep(QString::fromUtf8(image.second.path))) {
            m_HeldImages << image;
            continue;
        }
        --m_ImagesOpen;
        if (image.first)
            AnswerImage(image.first, image.second);
    }
}

void TestDevice::RespondImage(QTcpSocket *socket, const QByteArray &body, const QByteArray &contentType)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    // Bodies below 1 MiB go out through Respond, and so does a larger one when no descriptor can
    // be had.
    const int fd = body.size() < 1024 * 1024 ? -1 : ::dup(int(socket->socketDescriptor()));
    if (fd < 0) {
        Respond(socket, 200, body, contentType);
        return;
    }
    const QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Type: " + contentType + "\r\nContent-Length: "
                              + QByteArray::number(body.size()) + "\r\nConnection: keep-alive\r\n\r\n" + body;
    // Ends when all is written, the client goes or the device does.
    if (!m_pWriters)
        m_pWriters = std::make_shared<Writers>();
    // The thread shares ownership of the flags, so they last until it has ended.
    std::shared_ptr<Writers> writers = m_pWriters;
    // Raised here and not in the thread, or the destructor could read zero while a thread has yet
    // to start.
    ++writers->running;
    std::thread([fd, answer, writers]() {
        qint64 sent = 0;
        while (sent < answer.size() && !writers->stop) {
            // The socket stays with Qt and is non-blocking, so the thread waits here for room. The
            // time limit lets it notice stop when the client does not read.
            pollfd ready{fd, POLLOUT, 0};
            if (::poll(&ready, 1, 100) <= 0)
                continue;
            const ssize_t n = ::send(fd, answer.constData() + sent, size_t(answer.size() - sent), MSG_NOSIGNAL);
            // A send may take only part of the rest, and the next round goes on behind it. A full
            // buffer or an interruption is tried again; other errors end the writer.
            if (n > 0)
                sent += n;
            else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                break;
        }
        ::close(fd);
        // Comes after the descriptor is closed, since the destructor goes on as soon as this
        // reaches zero.
        --writers->running;
    }).detach();
}

void TestDevice::RespondCut(QTcpSocket *socket, const QByteArray &body, const QByteArray &contentType)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    // Of 1000 bytes the first 600 are sent before the break.
    const int cut = body.size() * 6 / 10;
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: " + contentType + "\r\n";
    switch (m_Cut) {
    case CutChunkHead:
        // The first chunk is whole, and the break is the impossible size of the second. The
        // connection is left open, so the client has to notice the fault by that size.
        socket->write(head + "Transfer-Encoding: chunked\r\nConnection: keep-alive\r\n\r\n"
                      + QByteArray::number(cut, 16) + "\r\n" + body.left(cut) + "\r\nffffffffffffffff\r\n"
                      + body.mid(cut) + "\r\n0\r\n\r\n");
        return;
    case CutInChunk:
        // The chunk tells the size of the whole body, but the connection closes after the first
        // part.
        socket->write(head + "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
                      + QByteArray::number(body.size(), 16) + "\r\n" + body.left(cut));
        break;
    case CutClose:
        // Without a length or chunks only the close marks the end, so nothing in the answer shows
        // that part of the body is lacking.
        socket->write(head + "Connection: close\r\n\r\n" + body.left(cut));
        break;
    }
    // Qt still sends what was written before it closes the connection.
    socket->disconnectFromHost();
}

void TestDevice::SetImageDelay(int ms, const QString &path)
{
    if (ms <= 0)
        m_ImageDelays.remove(path);
    else
        m_ImageDelays[path] = ms;
}

void TestDevice::HoldImages(bool hold)
{
    m_bHoldImages = hold;
    // Paths held one by one through HoldImage go on waiting.
    if (!hold)
        AnswerHeld([this](const QString &held) { return m_HeldPaths.contains(held); });
}

// A fault for all images comes first, then the method check, then an image that was set, then a
// made-up picture for a known kind, and at last a 404. Callers make sure that the socket still
// exists.
void TestDevice::AnswerImage(QTcpSocket *socket, const Request &request)
{
    const QString target = QString::fromUtf8(request.path);
    switch (m_ImageFault) {
    case FaultNoAnswer:
        return;
    case FaultClose:
        socket->disconnectFromHost();
        return;
    case FaultHttpError:
        // For images a fault status of 500 is sent as 404; any other goes out as set.
        Respond(socket, m_FaultStatus == 500 ? 404 : m_FaultStatus, "not found", "text/plain");
        return;
    case FaultNotJson:
        Respond(socket, 200, "this is no image", "image/jpeg");
        return;
    case FaultHugeBody:
        RespondImage(socket, QByteArray(m_HugeSize, 'x'), "image/jpeg");
        return;
    case FaultTrickle:
        RespondSlowly(socket, MakeImage(target, "JPG"), "image/jpeg", m_TrickleMs);
        return;
    case FaultFlood:
        Flood(socket, "image/jpeg");
        return;
    // The two chunk faults have no form for images and get the usual answer. FaultCut is dealt
    // with below, once it is known that there is a set image to cut.
    case FaultBadChunk:
    case FaultEmptyChunked:
    case FaultCut:
    case FaultNone:
        break;
    }

    if (request.method != "GET") {
        Respond(socket, 405, "", "text/plain");
        return;
    }
    auto it = m_Images.constFind(target);
    if (it != m_Images.constEnd() && m_TrickledPaths.contains(target)) {
        RespondSlowly(socket, it->first, it->second, m_TrickleMs);
        return;
    }
    if (it != m_Images.constEnd() && m_ImageFault == FaultCut) {
        RespondCut(socket, it->first, it->second);
        return;
    }
    if (it != m_Images.constEnd()) {
        RespondImage(socket, it->first, it->second);
        return;
    }
    // Query and fragment are left out only to find the kind: "/Cd/a.png?x=1" is of kind Cd. The
    // picture is made from the whole target, so another query gives another seed. "/Cd" and "/Cd/"
    // name no picture and get the 404.
    const QString path = target.section('?', 0, 0).section('#', 0, 0);
    const QString kind = path.section('/', 1, 1);
    if (ImageKinds().contains(kind) && path.count('/') >= 2 && !path.endsWith('/')) {
        const bool png = path.endsWith(".png", Qt::CaseInsensitive);
        Respond(socket, 200, MakeImage(target, png ? "PNG" : "JPG"), png ? "image/png" : "image/jpeg");
        return;
    }
    Respond(socket, 404, "not found", "text/plain");
}
