/*
 * Checks that TCP_NODELAY is set on the connections to a device's command port, and that the
 * sockets are scanned for again only when one may have changed. Each test opens real sockets to a
 * TestDevice, passes their owner and the device's URL to SetNoDelayTo, then reads the option back
 * from the kernel. The scan counter outlives a single call, so the tests compare it with a reading
 * taken just before.
 */
#include <QtTest>
#include <QTcpSocket>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "network/CommandSocketOption.h"
#include "support/TestDevice.h"

class TestCommandSocketOption : public QObject
{
    Q_OBJECT
private slots:
    void setsTheDevicesCommandSocketsOnly();
    void scansOnlyWhileAConnectionMayBeNew_data();
    void scansOnlyWhileAConnectionMayBeNew();
};

namespace {

int NoDelay(const QTcpSocket &socket)
{
    // Stays -1 if getsockopt fails, which matches neither the 0 nor the 1 the tests expect.
    int on = -1;
    socklen_t size = sizeof(on);
    getsockopt(int(socket.socketDescriptor()), IPPROTO_TCP, TCP_NODELAY, &on, &size);
    return on;
}

QTcpSocket *Connect(const QString &host, quint16 port, QObject *parent)
{
    QTcpSocket *socket = new QTcpSocket(parent);
    socket->connectToHost(host, port);
    // A socket that fails to connect still belongs to parent, which deletes it.
    return socket->waitForConnected(5000) ? socket : nullptr;
}

QUrl UrlOf(const TestDevice &device)
{
    return QUrl(QString("http://%1:%2").arg(device.Host()).arg(device.CommandPort()));
}

} // namespace

void TestCommandSocketOption::setsTheDevicesCommandSocketsOnly()
{
    TestDevice device;
    // Declared after device, so its child sockets are destroyed before the device is.
    QObject sockets;
    QTcpSocket *first = Connect(device.Host(), device.CommandPort(), &sockets);
    QTcpSocket *second = Connect(device.Host(), device.CommandPort(), &sockets);
    QTcpSocket *image = Connect(device.Host(), device.ImagePort(), &sockets);
    QVERIFY(first && second && image);
    // A datagram socket aimed at the same address and port is no connection.
    const int udp = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to = {};
    to.sin_family = AF_INET;
    to.sin_port = htons(device.CommandPort());
    to.sin_addr.s_addr = htonl(QHostAddress(device.Host()).toIPv4Address());
    // Connecting a datagram socket sends nothing; it only fixes the peer, so this descriptor
    // reports the same peer address as the command sockets.
    QCOMPARE(::connect(udp, reinterpret_cast<sockaddr *>(&to), sizeof(to)), 0);
    // The starting value, without which the 1 read below would prove nothing.
    QCOMPARE(NoDelay(*first), 0);

    const int scans = CommandSocketOption::ScanCount();
    CommandSocketOption::SetNoDelayTo(&sockets, UrlOf(device), false);
    // One scan has to serve both command sockets.
    QCOMPARE(CommandSocketOption::ScanCount(), scans + 1);
    QCOMPARE(NoDelay(*first), 1);
    QCOMPARE(NoDelay(*second), 1);
    // Same host but another port, so a match on the host alone would fail here.
    QCOMPARE(NoDelay(*image), 0);
    ::close(udp);
}

void TestCommandSocketOption::scansOnlyWhileAConnectionMayBeNew_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("scans");
    QTest::newRow("settled") << "none" << false;
    QTest::newRow("beside another command") << "open beside" << true;
    QTest::newRow("connection replaced") << "replace" << true;
    QTest::newRow("connection closed") << "close" << true;
    QTest::newRow("another owner") << "other owner" << true;
    QTest::newRow("another device") << "other device" << true;
}

void TestCommandSocketOption::scansOnlyWhileAConnectionMayBeNew()
{
    QFETCH(QString, step);
    QFETCH(bool, scans);
    TestDevice device;
    TestDevice otherDevice;
    QObject owner;
    QObject otherOwner;
    QTcpSocket *kept = Connect(device.Host(), device.CommandPort(), &owner);
    QVERIFY(kept);
    // This first call creates the settled state that each step then disturbs.
    CommandSocketOption::SetNoDelayTo(&owner, UrlOf(device), false);
    QCOMPARE(NoDelay(*kept), 1);

    QTcpSocket *fresh = nullptr;
    const void *caller = &owner;
    QUrl url = UrlOf(device);
    bool mayHaveNewConnection = false;
    if (step == "open beside") {
        fresh = Connect(device.Host(), device.CommandPort(), &owner);
        // Only this step gives the hint; the other changes must be noticed with the flag false.
        mayHaveNewConnection = true;
    } else if (step == "replace") {
        // Closed and opened again, most likely under the same descriptor number.
        delete kept;
        fresh = Connect(device.Host(), device.CommandPort(), &owner);
    } else if (step == "close") {
        delete kept;
    } else if (step == "other owner") {
        fresh = Connect(device.Host(), device.CommandPort(), &otherOwner);
        caller = &otherOwner;
    } else if (step == "other device") {
        fresh = Connect(otherDevice.Host(), otherDevice.CommandPort(), &owner);
        url = UrlOf(otherDevice);
    }
    // These two steps open no socket; in the others a null would silently skip the last check.
    if (step != "none" && step != "close")
        QVERIFY(fresh);

    const int before = CommandSocketOption::ScanCount();
    CommandSocketOption::SetNoDelayTo(caller, url, mayHaveNewConnection);
    // With before at 3, for example, "settled" must leave 3 and every other row 4.
    QCOMPARE(CommandSocketOption::ScanCount() - before, scans ? 1 : 0);
    if (fresh)
        QCOMPARE(NoDelay(*fresh), 1);
}

QTEST_GUILESS_MAIN(TestCommandSocketOption)
#include "tst_commandsocketoption.moc"
