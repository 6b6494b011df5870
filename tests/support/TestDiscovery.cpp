/*
 * Plays the datagram half of a device on loopback. One socket, bound to the device's address,
 * sends the NOTIFY and search-answer texts built from the stored identity; a second one collects
 * wake-up packets into a list. The Send methods all end in SendRaw, while arriving packets pass
 * through SlotWakeRead, which needs a running event loop, and stay listed until TakeWakePackets
 * empties the list. ListenOnLoopback stands apart: it sets up the receiving side through
 * UDPClient's static hooks and touches no instance.
 */
#include "support/TestDiscovery.h"
#include "support/TestDevice.h"

#include "network/UDPClient.h"

#include <QNetworkInterface>
#include <QSignalSpy>
#include <QUdpSocket>

const char *TestDiscovery::DEVICE_TYPE = "urn:schemas-marrowquintel-com:device:ZuWebServer:1";

void TestDiscovery::ListenOnLoopback(quint16 wakePort)
{
    UDPClientHooks hooks;
    UDPInterfaceEntry entry;
    entry.iface = QNetworkInterface::interfaceFromName("lo");
    entry.valid = true;
    entry.flags = QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::CanMulticast;
    entry.addresses << QHostAddress("192.168.77.1");
    // The lambda holds its own copy of entry, since the local is gone by the time the hook is
    // called.
    hooks.interfaces = [entry]() { return QList<UDPInterfaceEntry>{entry}; };
    hooks.joinGroup = [](QUdpSocket *, const QHostAddress &, const QNetworkInterface &) { return true; };
    hooks.leaveGroup = hooks.joinGroup;
    hooks.bindAddress = QHostAddress(QHostAddress::LocalHost);
    hooks.ssdpPort = 0;
    hooks.wolPort = wakePort;
    UDPClient::SetHooks(hooks);
}

TestDiscovery::TestDiscovery(QString host, QString location, QString mac, QString name, QString kind, QObject *parent)
    : QObject(parent)
    , m_strHost(host)
    , m_strLocation(location)
    , m_strMac(mac)
    , m_strName(name)
    , m_strKind(kind)
    , m_pSender(new QUdpSocket(this))
    , m_pWake(new QUdpSocket(this))
{
    // Ephemeral ports: several test processes may use the same address.
    m_pSender->bind(QHostAddress(host), 0);
    m_pWake->bind(QHostAddress(host), 0);
    // Connected here, ahead of any spy made in WaitForWake, so a packet is already stored when the
    // spy sees readyRead.
    connect(m_pWake, &QUdpSocket::readyRead, this, &TestDiscovery::SlotWakeRead);
}

TestDiscovery::TestDiscovery(const TestDevice &device, QString mac, QString name, QString kind, QObject *parent)
    : TestDiscovery(device.Host(), device.Addr(), mac, name, kind, parent)
{
}

TestDiscovery::~TestDiscovery() = default;

bool TestDiscovery::IsReady() const
{
    // The constructor does not check its two bind calls; a failed one shows up here, as its socket
    // is then not in BoundState.
    return m_pSender->state() == QAbstractSocket::BoundState && m_pWake->state() == QAbstractSocket::BoundState;
}

QByteArray TestDiscovery::AliveText() const
{
    // The multi-argument arg() replaces all the markers in one pass, so a name that itself
    // contains "%1" is sent unchanged.
    return QString("NOTIFY * HTTP/1.1\r\n"
                   "HOST: 239.255.255.250:1900\r\n"
                   "CACHE-CONTROL: max-age=1800\r\n"
                   "NT: %1\r\n"
                   "NTS: ssdp:alive\r\n"
                   "LOCATION: %2\r\n"
                   "Mac-Addr: %3\r\n"
                   "Zu-Name: %4\r\n"
                   "Zu-Device: %5\r\n"
                   "\r\n")
        .arg(DEVICE_TYPE, m_strLocation, m_strMac, m_strName, m_strKind)
        .toUtf8();
}

QByteArray TestDiscovery::GoneText() const
{
    return QString("NOTIFY * HTTP/1.1\r\n"
                   "HOST: 239.255.255.250:1900\r\n"
                   "NT: %1\r\n"
                   "NTS: ssdp:byebye\r\n"
                   "LOCATION: %2\r\n"
                   "Mac-Addr: %3\r\n"
                   "Zu-Name: %4\r\n"
                   "Zu-Device: %5\r\n"
                   "\r\n")
        .arg(DEVICE_TYPE, m_strLocation, m_strMac, m_strName, m_strKind)
        .toUtf8();
}

QByteArray TestDiscovery::SearchAnswerText() const
{
    return QString("HTTP/1.1 200 OK\r\n"
                   "CACHE-CONTROL: max-age=1800\r\n"
                   "ST: %1\r\n"
                   "LOCATION: %2\r\n"
                   "Mac-Addr: %3\r\n"
                   "Zu-Name: %4\r\n"
                   "Zu-Device: %5\r\n"
                   "\r\n")
        .arg(DEVICE_TYPE, m_strLocation, m_strMac, m_strName, m_strKind)
        .toUtf8();
}

bool TestDiscovery::SendRaw(const QByteArray &datagram, quint16 port)
{
    // True means that the whole datagram was handed to the network stack, not that a listener got
    // it; writeDatagram gives -1 on an error, which never equals a size.
    return m_pSender->writeDatagram(datagram, QHostAddress(QHostAddress::LocalHost), port) == datagram.size();
}

bool TestDiscovery::SendAlive(quint16 port)
{
    return SendRaw(AliveText(), port);
}

bool TestDiscovery::SendGone(quint16 port)
{
    return SendRaw(GoneText(), port);
}

bool TestDiscovery::SendSearchAnswer(quint16 port)
{
    return SendRaw(SearchAnswerText(), port);
}

quint16 TestDiscovery::WakePort() const
{
    return m_pWake->localPort();
}

void TestDiscovery::SlotWakeRead()
{
    // Drains the socket, because one readyRead may stand for several datagrams and is not emitted
    // again while some are left unread.
    while (m_pWake->hasPendingDatagrams()) {
        QByteArray data;
        data.resize((int)qMax<qint64>(0, m_pWake->pendingDatagramSize()));
        const qint64 read = m_pWake->readDatagram(data.data(), data.size());
        // Cuts the buffer to what was read; a failed read (-1) is stored as an empty packet.
        data.resize(read > 0 ? (int)read : 0);
        m_WakePackets.append(data);
    }
}

bool TestDiscovery::WaitForWake(int msec)
{
    // Packets not yet taken satisfy the wait at once, so call TakeWakePackets first when waiting
    // for a new one.
    if (!m_WakePackets.isEmpty())
        return true;
    QSignalSpy spy(m_pWake, &QUdpSocket::readyRead);
    return spy.wait(msec) || !m_WakePackets.isEmpty();
}

QList<QByteArray> TestDiscovery::TakeWakePackets()
{
    QList<QByteArray> packets = m_WakePackets;
    m_WakePackets.clear();
    return packets;
}
