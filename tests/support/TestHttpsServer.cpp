/*
 * Answers scripted HTTP requests over TLS inside the test's own thread, driven by socket signals.
 * An accepted connection starts in m_Pending, where its request head collects; Answer moves it to
 * m_Sending, and SendMore drains that as bytes leave, then closes the socket or leaves it open.
 * Certificates must exist before Start will listen, and the port is known only after that, so
 * Start comes before HostPort and Url.
 */
#include "support/TestHttpsServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>

namespace {

// Certificates are made once per test process by the script beside this
// file and live in a temporary folder until the process ends.
QString CertDir()
{
    static QTemporaryDir *dir = nullptr;
    static bool made = false;
    // The folder pointer is set before the script runs, so a failed run is remembered and later
    // calls return an empty path without trying again.
    if (!dir) {
        dir = new QTemporaryDir();
        QString script = QStringLiteral(RYN_TEST_SUPPORT_DIR "/make-test-certs.sh");
        QProcess proc;
        proc.start("sh", {script, dir->path()});
        made = proc.waitForFinished(30000) && proc.exitStatus() == QProcess::NormalExit && proc.exitCode() == 0;
        if (!made)
            qWarning("make-test-certs.sh failed: %s", proc.readAllStandardError().constData());
    }
    return made ? dir->path() : QString();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    // A file that can't be opened reads as empty, which parses to a null certificate or key, and
    // Start refuses those.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

TestHttpsServer::TestHttpsServer(QObject *parent)
    : QTcpServer(parent)
{
    QString dir = CertDir();
    if (!dir.isEmpty()) {
        m_Cert = QSslCertificate(ReadFile(dir + "/server.crt"), QSsl::Pem);
        m_Key = QSslKey(ReadFile(dir + "/server.key"), QSsl::Ec, QSsl::Pem);
    }
}

TestHttpsServer::~TestHttpsServer()
{
    close();
}

bool TestHttpsServer::Start(const QHostAddress &address)
{
    if (m_Cert.isNull() || m_Key.isNull())
        return false;
    return listen(address, 0);
}

QString TestHttpsServer::HostPort() const
{
    return QString("%1:%2").arg(serverAddress().toString()).arg(serverPort());
}

QString TestHttpsServer::Url(const QString &path) const
{
    return QString("https://%1%2").arg(HostPort(), path);
}

void TestHttpsServer::SetRoute(const QString &path, const QByteArray &body, int status, int cutAfter, bool holdOpen)
{
    // The new Route replaces the old one whole, withLength included, which is why OmitLength has
    // to come afterwards.
    Route route;
    route.status = status;
    route.body = body;
    route.cutAfter = cutAfter;
    route.holdOpen = holdOpen;
    m_Routes.insert(path, route);
}

QList<QSslCertificate> TestHttpsServer::CaCertificates()
{
    QString dir = CertDir();
    return dir.isEmpty() ? QList<QSslCertificate>() : QSslCertificate::fromData(ReadFile(dir + "/ca.crt"), QSsl::Pem);
}

void TestHttpsServer::TrustTestCa()
{
    // The default configuration is process-wide, and sockets that already exist keep the one they
    // have, so call this before the client connects.
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates(CaCertificates());
    QSslConfiguration::setDefaultConfiguration(config);
}

void TestHttpsServer::incomingConnection(qintptr handle)
{
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_Cert);
    socket->setPrivateKey(m_Key);
    socket->setProtocol(QSsl::TlsV1_2OrLater);
    m_Pending.insert(socket, QByteArray());

    connect(socket, &QSslSocket::readyRead, this, [this, socket]() {
        // Answer takes the entry out, so bytes after the first request are dropped here; without
        // this check operator[] would make a new entry and a second answer could follow.
        if (!m_Pending.contains(socket))
            return;
        QByteArray &buffer = m_Pending[socket];
        buffer.append(socket->readAll());
        // The whole buffer is searched, since a head may come in pieces: "GET /a HT" waits until a
        // later read brings the blank line.
        if (buffer.contains("\r\n\r\n"))
            Answer(socket);
    });
    // Handshake bytes can raise this signal too; SendMore then finds no entry in m_Sending and
    // returns.
    connect(socket, &QSslSocket::encryptedBytesWritten, this, [this, socket]() { SendMore(socket); });
    connect(socket, &QSslSocket::disconnected, this, [this, socket]() {
        m_Pending.remove(socket);
        m_Sending.remove(socket);
        socket->deleteLater();
    });
    socket->startServerEncryption();
}

void TestHttpsServer::Answer(QSslSocket *socket)
{
    // For "GET /a HTTP/1.1" the second word, "/a", is the route key, with any query string left on
    // it. A path without a route gets the default Route: 404 and an empty body.
    QByteArray head = m_Pending.take(socket);
    QList<QByteArray> words = head.left(head.indexOf("\r\n")).split(' ');
    QString path = words.size() > 1 ? QString::fromUtf8(words.at(1)) : QString();
    m_Requested.append(path);

    Route route = m_Routes.value(path);
    QByteArray body = route.body;
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(route.status) + " " + Reason(route.status) + "\r\n";
    reply += "Content-Type: application/octet-stream\r\n";
    // The length is that of the uncut body: with 1000 bytes and cutAfter 400 the header says 1000
    // and 400 are sent.
    if (route.withLength)
        reply += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    if (route.status == 301)
        reply += "Location: " + Url("/elsewhere").toUtf8() + "\r\n";
    reply += "Connection: close\r\n\r\n";

    socket->write(reply);
    Sending sending;
    sending.body = route.cutAfter >= 0 ? body.left(route.cutAfter) : body;
    sending.holdOpen = route.holdOpen;
    m_Sending.insert(socket, sending);
    SendMore(socket);
}

// The body goes out a piece at a time as the connection takes it: this
// thread is the program's too, and encrypting a large body at once would
// hold the program up for seconds on a loaded machine, so that the test
// timed the server rather than the program. A client that hangs up stops
// the rest.
void TestHttpsServer::SendMore(QSslSocket *socket)
{
    static const int kPiece = 64 * 1024;
    // Both buffers count, plain bytes awaiting encryption and encrypted bytes awaiting the
    // network, so less than one piece is queued when another is added.
    if (!m_Sending.contains(socket) || socket->encryptedBytesToWrite() + socket->bytesToWrite() >= kPiece)
        return;
    Sending &sending = m_Sending[socket];
    // One piece goes out per call and the next encryptedBytesWritten brings the following one:
    // 150000 bytes leave as 65536, 65536 and 18928.
    if (sending.sent < sending.body.size()) {
        const int piece = qMin(kPiece, sending.body.size() - sending.sent);
        socket->write(sending.body.constData() + sending.sent, piece);
        sending.sent += piece;
        return;
    }
    // Copied first because remove() ends the life of what sending refers to. disconnectFromHost
    // still delivers bytes already queued before it closes.
    const bool holdOpen = sending.holdOpen;
    m_Sending.remove(socket);
    if (!holdOpen)
        socket->disconnectFromHost();
}
