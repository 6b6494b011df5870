#ifndef UDPCLIENT_H
#define UDPCLIENT_H

#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QNetworkInterface>
#include <QObject>
#include <QString>
#include <functional>

class QUdpSocket;

// One local interface as discovery sees it.
struct UDPInterfaceEntry
{
    QNetworkInterface iface;
    bool valid = false;
    QNetworkInterface::InterfaceFlags flags;
    QList<QHostAddress> addresses;
};

// What the listener takes from the machine it runs on. Production uses the
// system's interfaces and a real multicast join; tests hand in their own so
// that no group is ever joined on a real interface and the listener can sit
// on a loopback port of its own. (The interface choice runs through
// DialogRunner.)
struct UDPClientHooks
{
    std::function<QList<UDPInterfaceEntry>()> interfaces;
    std::function<bool(QUdpSocket *, const QHostAddress &, const QNetworkInterface &)> joinGroup;
    std::function<bool(QUdpSocket *, const QHostAddress &, const QNetworkInterface &)> leaveGroup;
    QHostAddress bindAddress = QHostAddress(QHostAddress::AnyIPv4);
    quint16 ssdpPort = 1900;
    // Where a wake-up for the standard port goes; tests catch it elsewhere.
    quint16 wolPort = 9;
};

// Datagram side of the device connection: hears SSDP announcements on one
// chosen interface and sends the Wake-on-LAN packet.
class UDPClient : public QObject
{
    Q_OBJECT
public:
    static const quint16 SSDP_PORT = 1900;
    static const quint16 WOL_PORT = 9;
    // Deliberate bounds: datagrams handed on in one turn of the event loop,
    // and datagrams read but not handed on yet (more are dropped).
    static const int DATAGRAM_BATCH = 64;
    static const int DATAGRAM_QUEUE = 256;

    explicit UDPClient(QObject *parent = nullptr);
    ~UDPClient() override;

    QMap<QString, QNetworkInterface> GetInterface();
    bool BindSocketSSDP();
    void CloseSocketSSDP();
    bool SendSocketWol(QString ip, QString mac, quint16 port = WOL_PORT);

    // Local port of the listening socket, 0 when none listens.
    quint16 GetSSDPPort() const;

    // The wake-up packet for a MAC text of six hex bytes; empty when it
    // does not parse.
    static QByteArray MakeWolPacket(const QString &mac);

    static UDPClientHooks DefaultHooks();
    // Applies to clients made after the call.
    static void SetHooks(const UDPClientHooks &hooks);

signals:
    // One received datagram and the address it came from.
    void SigRespDeviceItem(QString deviceInfo, QString senderAddr);

private slots:
    void SlotSSDPReadData();
    void SlotDeliverQueued();
    void SlotMSearchReadData();
    void SlotWolReadData();

private:
    void CloseSocketMSearch();
    void CloseSocketWol();
    QUdpSocket *MakeWolSocket();
    static void LogPending(QUdpSocket *socket, const char *tag);
    // The next datagram of socket; false on a read error.
    static bool ReadDatagram(QUdpSocket *socket, QByteArray *data, QHostAddress *sender, quint16 *port);

    QHostAddress m_GroupAddress;
    QList<QUdpSocket *> m_SSDPSockets;
    QUdpSocket *m_pMSearchSocket;
    QUdpSocket *m_pWolSocket;

    UDPClientHooks m_Hooks;
    QMap<QUdpSocket *, QNetworkInterface> m_Joined;

    struct Datagram
    {
        QString text;
        QString sender;
    };
    QList<Datagram> m_Queue;
    bool m_bDeliverPosted = false;
};

#endif // UDPCLIENT_H
