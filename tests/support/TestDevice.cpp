#include "support/TestDevice.h"

#if defined(Q_OS_LINUX)
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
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
const int kMaxHead = 64 * 1024;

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
    std::atomic<bool> stop{false};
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
    if (!Bind())
        qWarning("TestDevice: no free loopback address");
}

TestDevice::~TestDevice()
{
    // Sockets are children of the servers; close them before the event loop
    // can no longer deliver their signals.
    const QList<QTcpSocket *> sockets = m_Buffers.keys();
    for (QTcpSocket *socket : sockets) {
        socket->disconnect(this);
        socket->abort();
    }
    if (m_pWriters) {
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
        if (!m_pImageServer->listen(address, 50006))
            continue;
        if (!m_pCommandServer->listen(address, 0)) {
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
    for (auto it = m_Buffers.constBegin(); it != m_Buffers.constEnd(); ++it)
        if (it.key()->parent() == m_pCommandServer && it.key()->state() == QAbstractSocket::ConnectedState)
            ++count;
    return count;
}

QString TestDevice::Key(const QString &cmd0, const QString &cmd1, const QString &cmd2)
{
    return cmd0 + QChar(0x1f) + cmd1 + QChar(0x1f) + cmd2;
}

void TestDevice::SetReply(const QString &cmd0, const QByteArray &json)
{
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
    m_CatchAll = handler;
}

void TestDevice::SetDefaultReply(const QByteArray &json)
{
    m_DefaultReply = json;
}

void TestDevice::ClearReplies()
{
    m_Entries.clear();
    m_CatchAll = nullptr;
    m_DefaultReply = kUnknownCommand;
}

void TestDevice::SetDelay(int ms, const QString &cmd0)
{
    if (ms <= 0)
        m_Delays.remove(cmd0);
    else
        m_Delays[cmd0] = ms;
}

void TestDevice::SetFault(Fault fault, const QString &cmd0)
{
    if (fault == FaultNone)
        m_Faults.remove(cmd0);
    else
        m_Faults[cmd0] = fault;
}

QByteArray TestDevice::HugeBody() const
{
    const QByteArray head = "{\"success\":true,\"msg\":\"\",\"Pad\":\"";
    const QByteArray tail = "\"}";
    const int pad = qMax(0, m_HugeSize - head.size() - tail.size());
    return head + QByteArray(pad, 'x') + tail;
}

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
    while (QTcpSocket *socket = m_pCommandServer->nextPendingConnection()) {
        m_Buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { OnReadyRead(socket, false); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
            m_Buffers.remove(socket);
            bool wasEvent = false;
            for (int i = m_EventSockets.size() - 1; i >= 0; --i) {
                if (m_EventSockets[i].isNull() || m_EventSockets[i] == socket) {
                    wasEvent = wasEvent || m_EventSockets[i] == socket;
                    m_EventSockets.removeAt(i);
                }
            }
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
        connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
            m_Buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

bool TestDevice::TakeRequest(QByteArray &buffer, Request &request, bool &bad)
{
    bad = false;
    const int headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        bad = buffer.size() > kMaxHead;
        return false;
    }
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    if (first.size() < 2) {
        bad = true;
        return false;
    }
    Request parsed;
    parsed.method = first[0];
    parsed.path = first[1];
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            parsed.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    bool ok = true;
    const int length =
        parsed.headers.contains("content-length") ? parsed.headers.value("content-length").toInt(&ok) : 0;
    if (!ok || length < 0) {
        bad = true;
        return false;
    }
    if (buffer.size() < headEnd + 4 + length)
        return false;
    parsed.body = buffer.mid(headEnd + 4, length);
    if (parsed.body.startsWith("{\"Cmd0\":\"Observe\""))
        m_ObserveHeader = buffer.left(headEnd + 4);
    buffer.remove(0, headEnd + 4 + length);
    request = parsed;
    return true;
}

void TestDevice::OnReadyRead(QTcpSocket *socket, bool image)
{
    if (!m_Buffers.contains(socket))
        return;
#if defined(Q_OS_LINUX) && defined(TCP_QUICKACK)
    // The client writes a POST's head and body apart; acknowledging at once
    // spares each command the 40 ms that a delayed ACK would add to it.
    int quickAck = 1;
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
    while (m_Buffers.contains(socket) && TakeRequest(m_Buffers[socket], request, bad)) {
        if (image)
            HandleImage(socket, request);
        else
            HandleCommand(socket, request);
        if (!alive || socket->state() != QAbstractSocket::ConnectedState)
            return;
        for (const QPointer<QTcpSocket> &events : qAsConst(m_EventSockets))
            if (events == socket)
                return;
    }
    if (bad)
        socket->disconnectFromHost();
}

void TestDevice::Respond(QTcpSocket *socket, int status, const QByteArray &body, const QByteArray &contentType)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " " + ReasonPhrase(status) + "\r\n";
    head += "Content-Type: " + contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "Connection: keep-alive\r\n\r\n";
    // One write per answer, as a device sends it.
    socket->write(head + body);
}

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
    auto sent = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent]() {
        if (*sent >= body.size() || socket->state() != QAbstractSocket::ConnectedState) {
            timer->deleteLater();
            return;
        }
        socket->write(body.constData() + *sent, 1);
        socket->flush();
        ++*sent;
    });
    timer->start(ms);
}

void TestDevice::HandleCommand(QTcpSocket *socket, const Request &request)
{
    m_Requests << request;
    const QString text = QString::fromUtf8(request.body);
    CJsonNode node;
    const bool parsed = node.SetContent(text);

    if (parsed && node.GetString("Cmd0") == "Observe") {
        m_EventSockets << QPointer<QTcpSocket>(socket);
        emit SigRequest(text);
        emit SigObserved();
        return;
    }
    QPointer<QTcpSocket> target(socket);
    emit SigRequest(text);
    if (!target)
        return;

    std::function<void()> answer;
    const QString cmd0 = parsed ? node.GetString("Cmd0") : QString();
    const Fault fault = m_Faults.contains(cmd0) ? m_Faults.value(cmd0) : m_Faults.value(QString(), FaultNone);
    switch (fault) {
    case FaultNoAnswer:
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
        answer = [target, body, ms]() { RespondSlowly(target, body, "application/json", ms); };
        break;
    }
    case FaultNone: {
        const QByteArray body = parsed ? ReplyFor(node) : QByteArray("{\"success\":false,\"msg\":\"bad request\"}");
        answer = [target, body]() { Respond(target, 200, body, "application/json"); };
        break;
    }
    }

    const int delay = m_Delays.contains(cmd0) ? m_Delays.value(cmd0) : m_Delays.value(QString());
    if (delay > 0)
        QTimer::singleShot(delay, target, answer);
    else
        answer();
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

QByteArray TestDevice::FrameEvent(const QByteArray &json)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(json.size())
           + "\r\n\r\n" + json;
}

void TestDevice::PushEvent(const QByteArray &json)
{
    PushRaw(FrameEvent(json));
}

void TestDevice::PushRaw(const QByteArray &bytes)
{
    for (const QPointer<QTcpSocket> &socket : qAsConst(m_EventSockets)) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState) {
            socket->write(bytes);
            socket->flush();
        }
    }
}

void TestDevice::CloseEvents()
{
    const QList<QPointer<QTcpSocket>> sockets = m_EventSockets;
    for (const QPointer<QTcpSocket> &socket : sockets)
        if (socket)
            socket->disconnectFromHost();
}

// --- images ------------------------------------------------------------------

void TestDevice::SetImage(const QString &path, const QByteArray &data, const QByteArray &contentType)
{
    const QString key = path.startsWith('/') ? path : "/" + path;
    m_Images[key] = qMakePair(data, contentType);
}

void TestDevice::SetImageFault(Fault fault)
{
    m_ImageFault = fault;
}

QByteArray TestDevice::MakeImage(const QString &seed, const char *format, int size)
{
    const QByteArray hash = QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Sha1);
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

void TestDevice::HandleImage(QTcpSocket *socket, const Request &request)
{
    const QString target = QString::fromUtf8(request.path);
    m_ImagePaths << target;
    QPointer<QTcpSocket> alive(socket);
    emit SigImageRequest(target);
    if (!alive)
        return;
    if (m_HeldImages.contains(target)) {
        m_MostImagesOpen = qMax(m_MostImagesOpen, ++m_ImagesOpen);
        m_HeldAnswers.append({alive, request});
        return;
    }
    const int delay = m_ImageDelays.value(target, m_ImageDelays.value(QString()));
    if (delay > 0) {
        m_MostImagesOpen = qMax(m_MostImagesOpen, ++m_ImagesOpen);
        QTimer::singleShot(delay, this, [this, alive, request]() {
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
    if (!m_HeldImages.contains(path))
        m_HeldImages << path;
}

void TestDevice::ReleaseImage(const QString &path)
{
    m_HeldImages.removeAll(path);
    const auto held = m_HeldAnswers;
    m_HeldAnswers.clear();
    for (const auto &answer : held) {
        if (QString::fromUtf8(answer.second.path) != path) {
            m_HeldAnswers << answer;
            continue;
        }
        --m_ImagesOpen;
        if (answer.first)
            AnswerImage(answer.first, answer.second);
    }
}

void TestDevice::RespondImage(QTcpSocket *socket, const QByteArray &body, const QByteArray &contentType)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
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
    std::shared_ptr<Writers> writers = m_pWriters;
    ++writers->running;
    std::thread([fd, answer, writers]() {
        qint64 sent = 0;
        while (sent < answer.size() && !writers->stop) {
            pollfd ready{fd, POLLOUT, 0};
            if (::poll(&ready, 1, 100) <= 0)
                continue;
            const ssize_t n = ::send(fd, answer.constData() + sent, size_t(answer.size() - sent), MSG_NOSIGNAL);
            if (n > 0)
                sent += n;
            else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                break;
        }
        ::close(fd);
        --writers->running;
    }).detach();
}

void TestDevice::SetImageDelay(int ms, const QString &path)
{
    if (ms <= 0)
        m_ImageDelays.remove(path);
    else
        m_ImageDelays[path] = ms;
}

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
    case FaultNone:
        break;
    }

    if (request.method != "GET") {
        Respond(socket, 405, "", "text/plain");
        return;
    }
    auto it = m_Images.constFind(target);
    if (it != m_Images.constEnd()) {
        RespondImage(socket, it->first, it->second);
        return;
    }
    const QString path = target.section('?', 0, 0).section('#', 0, 0);
    const QString kind = path.section('/', 1, 1);
    if (ImageKinds().contains(kind) && path.count('/') >= 2 && !path.endsWith('/')) {
        const bool png = path.endsWith(".png", Qt::CaseInsensitive);
        Respond(socket, 200, MakeImage(target, png ? "PNG" : "JPG"), png ? "image/png" : "image/jpeg");
        return;
    }
    Respond(socket, 404, "not found", "text/plain");
}
