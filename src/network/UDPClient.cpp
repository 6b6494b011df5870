/*
 * Hears multicast announcements on one chosen interface and sends wake-up packets. BindSocketSSDP
 * picks the interface, binds and joins the group; readyRead then moves datagrams into m_Queue, and
 * a zero timer hands them to SigRespDeviceItem in batches. Reading and delivery are kept apart so
 * that a receiver may close the sockets without doing so inside a socket's own signal. Interfaces,
 * group calls and ports come from hooks copied when a client is built, so SetHooks has to run
 * before that.
 */
#include "network/UDPClient.h"
#include "dialog/SelectNetworkInterfaceDialog.h"
#include "util/DialogRunner.h"
#include "util/UtilQuillmer.h"
#include "util/log.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QUdpSocket>

static QList<UDPInterfaceEntry> SystemInterfaces()
{
    QList<UDPInterfaceEntry> list;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : all) {
        UDPInterfaceEntry entry;
        entry.iface = iface;
        entry.valid = iface.isValid();
        entry.flags = iface.flags();
        const QList<QNetworkAddressEntry> addrs = iface.addressEntries();
        for (const QNetworkAddressEntry &addr : addrs)
            entry.addresses.append(addr.ip());
        list.append(entry);
    }
    return list;
}

UDPClientHooks UDPClient::DefaultHooks()
{
    UDPClientHooks hooks;
    hooks.interfaces = SystemInterfaces;
    hooks.joinGroup = [](QUdpSocket *socket, const QHostAddress &group, const QNetworkInterface &iface) {
        return socket->joinMulticastGroup(group, iface);
    };
    hooks.leaveGroup = [](QUdpSocket *socket, const QHostAddress &group, const QNetworkInterface &iface) {
        return socket->leaveMulticastGroup(group, iface);
    };
    return hooks;
}

static UDPClientHooks &CurrentHooks()
{
    static UDPClientHooks hooks = UDPClient::DefaultHooks();
    return hooks;
}

void UDPClient::SetHooks(const UDPClientHooks &hooks)
{
    CurrentHooks() = hooks;
}

UDPClient::UDPClient(QObject *parent)
    : QObject(parent)
    , m_pMSearchSocket(new QUdpSocket(this))
    , m_pWolSocket(nullptr)
    , m_Hooks(CurrentHooks())
{
    connect(m_pMSearchSocket, &QUdpSocket::readyRead, this, &UDPClient::SlotMSearchReadData);
    m_pWolSocket = MakeWolSocket();
}

// Closing here, before the QObject base would delete the child sockets, lets leaveGroup run while
// m_Hooks and m_Joined still exist.
UDPClient::~UDPClient()
{
    CloseSocketSSDP();
    CloseSocketMSearch();
    CloseSocketWol();
}

QUdpSocket *UDPClient::MakeWolSocket()
{
    QUdpSocket *socket = new QUdpSocket(this);
    connect(socket, &QUdpSocket::readyRead, this, &UDPClient::SlotWolReadData);
    return socket;
}

// Maps the text of each usable IPv4 address to its interface. An interface with two such addresses
// appears twice, so the map's size counts addresses; an empty interfaces hook gives an empty map.
QMap<QString, QNetworkInterface> UDPClient::GetInterface()
{
    QMap<QString, QNetworkInterface> map;
    const QList<UDPInterfaceEntry> list = m_Hooks.interfaces ? m_Hooks.interfaces() : QList<UDPInterfaceEntry>();
    for (const UDPInterfaceEntry &entry : list) {
        UtilQuillmer::DebugTypeForUDP("Interface Flag", (int)entry.flags);
        if (!entry.valid || entry.flags.testFlag(QNetworkInterface::IsLoopBack)
            || !entry.flags.testFlag(QNetworkInterface::CanMulticast)
            || !entry.flags.testFlag(QNetworkInterface::IsRunning))
            continue;
        for (const QHostAddress &addr : entry.addresses) {
            LogDebug("IP [%s] ", addr.toString().toUtf8().constData());
            if (addr.protocol() != QAbstractSocket::IPv4Protocol || addr == QHostAddress(QHostAddress::LocalHost)
                || addr == QHostAddress(QHostAddress::AnyIPv4))
                continue;
            LogDebug("IP Insert !!!");
            map.insert(addr.toString(), entry.iface);
        }
    }
    return map;
}

// A single candidate is taken without asking. With more, a dialog result other than 1 leaves addr
// empty, which ends the call as a failure. The address is only checked and logged: the bind uses
// the hook's address, and iface decides where the group is joined.
bool UDPClient::BindSocketSSDP()
{
    m_GroupAddress = QHostAddress("239.255.255.250");
    QString addr;
    QNetworkInterface iface;

    const QMap<QString, QNetworkInterface> map = GetInterface();
    if (map.isEmpty()) {
        LogCritical("interface is not found");
        return false;
    }
    if (map.size() == 1) {
        addr = map.firstKey();
        iface = map.first();
    } else {
        SelectNetworkInterfaceDialog dialog(nullptr);
        dialog.SetList(map);
        if (DialogRunner::Exec(*this, &dialog) == 1) {
            addr = dialog.GetIP();
            iface = dialog.GetInterface();
        }
    }

    if (addr.isEmpty()) {
        LogCritical("addr is empty");
        return false;
    }
    if (!iface.isValid()) {
        LogCritical("interface is not valid");
        return false;
    }

    QUdpSocket *socket = new QUdpSocket(this);
    m_SSDPSockets.append(socket);
    connect(socket, &QUdpSocket::readyRead, this, &UDPClient::SlotSSDPReadData);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    LogDebug("Bind IP [%s]", addr.toUtf8().constData());

    // Sharing the port lets other programs on the machine listen on it too. The bind has to come
    // before the join, because Qt joins a group only on a bound socket.
    if (!socket->bind(m_Hooks.bindAddress, m_Hooks.ssdpPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        LogCritical("Bind error [%s]", socket->errorString().toUtf8().constData());
        CloseSocketSSDP();
        return false;
    }
    if (!m_Hooks.joinGroup || !m_Hooks.joinGroup(socket, m_GroupAddress, iface)) {
        LogCritical("Join error [%s]", socket->errorString().toUtf8().constData());
        CloseSocketSSDP();
        return false;
    }
    // Recorded only after the join worked, so CloseSocketSSDP does not leave a group for a socket
    // that never entered it.
    m_Joined.insert(socket, iface);
    if (!socket->isValid()) {
        LogCritical("socket is not valid");
        return false;
    }
    LogDebug("Bind Finish !!!");
    return true;
}

// Leaves the group before closing, since that needs the open socket. Datagrams not delivered yet
// are dropped; a delivery already posted then finds m_Queue empty and only resets
// m_bDeliverPosted.
void UDPClient::CloseSocketSSDP()
{
    for (QUdpSocket *socket : qAsConst(m_SSDPSockets)) {
        LogDebug("########## CloseSocketSSDP ");
        if (m_Joined.contains(socket) && m_Hooks.leaveGroup)
            m_Hooks.leaveGroup(socket, m_GroupAddress, m_Joined.value(socket));
        socket->close();
        delete socket;
    }
    m_SSDPSockets.clear();
    m_Joined.clear();
    m_Queue.clear();
}

void UDPClient::CloseSocketMSearch()
{
    if (!m_pMSearchSocket)
        return;
    LogDebug("########## CloseSocketMSearch ");
    m_pMSearchSocket->close();
    delete m_pMSearchSocket;
    m_pMSearchSocket = nullptr;
}

void UDPClient::CloseSocketWol()
{
    if (!m_pWolSocket)
        return;
    LogDebug("########## CloseSocketWol ");
    m_pWolSocket->close();
    delete m_pWolSocket;
    m_pWolSocket = nullptr;
}

quint16 UDPClient::GetSSDPPort() const
{
    return m_SSDPSockets.isEmpty() ? 0 : m_SSDPSockets.first()->localPort();
}

bool UDPClient::ReadDatagram(QUdpSocket *socket, QByteArray *data, QHostAddress *sender, quint16 *port)
{
    // The size is -1 when nothing waits, hence the clamp to 0. After the read the buffer is cut to
    // what arrived; an empty datagram is a success with empty data, and only a negative count is a
    // failure.
    const qint64 size = socket->pendingDatagramSize();
    data->resize(size > 0 ? (int)size : 0);
    const qint64 read = socket->readDatagram(data->data(), data->size(), sender, port);
    data->resize(read > 0 ? (int)read : 0);
    return read >= 0;
}

void UDPClient::SlotSSDPReadData()
{
    // Only the socket's own notification reads it, until it is empty, and
    // the receivers get the datagrams later from the queue. A notification
    // that finds nothing to read (a reader in between emptied the socket
    // after the poll) leaves the socket marked as unread, and its next one
    // switches reading off for good. In a storm the rest is read once the
    // event loop had its turn.
    QUdpSocket *socket = qobject_cast<QUdpSocket *>(sender());
    if (!socket || !m_SSDPSockets.contains(socket))
        return;
    for (int n = 0; n < DATAGRAM_QUEUE && socket->hasPendingDatagrams(); ++n) {
        QByteArray data;
        QHostAddress sender;
        quint16 port = 0;
        if (!ReadDatagram(socket, &data, &sender, &port))
            break;
        // The datagram is already off the socket here, so an empty one, or one that finds the
        // queue full at 256, is dropped while the socket goes on being emptied.
        if (data.isEmpty() || m_Queue.size() >= DATAGRAM_QUEUE)
            continue;
        bool ok = false;
        const QHostAddress v4(sender.toIPv4Address(&ok));
        m_Queue.append({QString::fromUtf8(data), ok ? v4.toString() : sender.toString()});
    }
    if (!m_Queue.isEmpty() && !m_bDeliverPosted) {
        m_bDeliverPosted = true;
        QTimer::singleShot(0, this, &UDPClient::SlotDeliverQueued);
    }
}

void UDPClient::SlotDeliverQueued()
{
    // Cleared before emitting: a receiver that runs an event loop of its own lets new datagrams
    // arrive, and these must be able to post their own delivery.
    m_bDeliverPosted = false;
    // A receiver may restart discovery and so delete this client.
    QPointer<UDPClient> self(this);
    for (int n = 0; n < DATAGRAM_BATCH && !m_Queue.isEmpty(); ++n) {
        // Taken off the queue as a copy before the signal, because a receiver may close the
        // sockets and so clear m_Queue.
        const Datagram datagram = m_Queue.takeFirst();
        emit SigRespDeviceItem(datagram.text, datagram.sender);
        if (!self)
            return;
    }
    // With 150 queued, three turns deliver 64, 64 and 22. A read during the loop may have set the
    // flag again, and then no second timer is needed.
    if (!m_Queue.isEmpty() && !m_bDeliverPosted) {
        m_bDeliverPosted = true;
        QTimer::singleShot(0, this, &UDPClient::SlotDeliverQueued);
    }
}

void UDPClient::LogPending(QUdpSocket *socket, const char *tag)
{
    // Reading does more than feed the log: Qt holds back the next readyRead until the waiting
    // datagram has been read.
    while (socket->hasPendingDatagrams()) {
        QByteArray data;
        QHostAddress sender;
        quint16 port = 0;
        if (!ReadDatagram(socket, &data, &sender, &port))
            break;
        LogDebug("%s Message from: %s ", tag, sender.toString().toUtf8().constData());
        LogDebug("%s Message from: %d ", tag, (int)port);
        LogDebug("%s Message from: %s ", tag, data.constData());
    }
}

void UDPClient::SlotMSearchReadData()
{
    LogDebug("########## SlotMSearchReadData");
    LogPending(m_pMSearchSocket, "2");
}

void UDPClient::SlotWolReadData()
{
    LogDebug("########## SlotWolReadData");
    if (m_pWolSocket)
        LogPending(m_pWolSocket, "3");
}

// Six bytes of 0xFF are followed by the address sixteen times, 6 + 16 * 6 = 102 bytes. A group may
// have one digit, so A becomes 0x0A, and blanks around the text are ignored.
QByteArray UDPClient::MakeWolPacket(const QString &mac)
{
    static const QRegularExpression re("^([0-9A-Fa-f]{1,2}):([0-9A-Fa-f]{1,2}):([0-9A-Fa-f]{1,2}):"
                                       "([0-9A-Fa-f]{1,2}):([0-9A-Fa-f]{1,2}):([0-9A-Fa-f]{1,2})$");
    const QRegularExpressionMatch match = re.match(mac.trimmed());
    if (!match.hasMatch())
        return QByteArray();
    QByteArray macBytes;
    for (int i = 1; i <= 6; ++i)
        macBytes.append((char)match.captured(i).toUInt(nullptr, 16));
    QByteArray packet(6, (char)0xFF);
    for (int i = 0; i < 16; ++i)
        packet.append(macBytes);
    return packet;
}

// Takes a literal IP address, as QHostAddress does not look up host names. True means that the
// system accepted the whole packet, not that a device received it.
bool UDPClient::SendSocketWol(QString ip, QString mac, quint16 port)
{
    const QHostAddress target(ip);
    if (target.isNull()) {
        LogCritical("invalid wake address [%s]", ip.toUtf8().constData());
        return false;
    }
    const QByteArray packet = MakeWolPacket(mac);
    if (packet.isEmpty()) {
        LogCritical("invalid mac address [%s]", mac.toUtf8().constData());
        return false;
    }
    if (!m_pWolSocket)
        m_pWolSocket = MakeWolSocket();
    // Only the standard port is redirected by the hook; another port is used as given.
    const qint64 sent = m_pWolSocket->writeDatagram(packet, target, port == WOL_PORT ? m_Hooks.wolPort : port);
    if (sent != packet.size()) {
        LogCritical("write error [%s]", m_pWolSocket->errorString().toUtf8().constData());
        return false;
    }
    return true;
}
