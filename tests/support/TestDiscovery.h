#ifndef TESTDISCOVERY_H
#define TESTDISCOVERY_H

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

class QUdpSocket;
class TestDevice;

// The datagram side of the test device. Announcements go by unicast to
// 127.0.0.1 (port 1900 unless a test listens elsewhere) from the device's own
// loopback address; wake-up packets sent to the device's address on
// WakePort() are caught.
//
// Parallel test processes cannot share 127.0.0.1:1900 (each unicast datagram
// reaches only one of the sockets bound there), so tests let the listener bind
// an ephemeral loopback port (UDPClientHooks::bindAddress/ssdpPort) and send
// to that port instead.
class TestDiscovery : public QObject
{
    Q_OBJECT
public:
    static const char *DEVICE_TYPE;

    // Makes discovery listen on an ephemeral loopback port behind one made-up
    // interface, and pretend to join and leave the group: no group is ever
    // joined on a real interface. Call once before the listener starts.
    // Wake-ups to the standard port go to wakePort on their address.
    static void ListenOnLoopback(quint16 wakePort = 9);

    // host: the device's own address ("127.0.0.N"); location: what it
    // announces ("127.0.0.N:port").
    TestDiscovery(QString host, QString location, QString mac, QString name = "Test Zu", QString kind = "ZU-100",
                  QObject *parent = nullptr);
    // The datagram side of a command/event test device: its host, and its
    // address as location.
    explicit TestDiscovery(const TestDevice &device, QString mac = "00:11:22:33:44:55", QString name = "Test Zu",
                           QString kind = "ZU-100", QObject *parent = nullptr);
    ~TestDiscovery() override;

    bool IsReady() const;
    QString Host() const { return m_strHost; }
    QString Location() const { return m_strLocation; }
    QString Mac() const { return m_strMac; }
    QString Name() const { return m_strName; }
    QString Kind() const { return m_strKind; }

    // Texts of the three announcements, from the device's identity.
    QByteArray AliveText() const;
    QByteArray GoneText() const;
    QByteArray SearchAnswerText() const;

    bool SendAlive(quint16 port = 1900);
    bool SendGone(quint16 port = 1900);
    bool SendSearchAnswer(quint16 port = 1900);
    bool SendRaw(const QByteArray &datagram, quint16 port = 1900);

    // Wake-up receiver.
    quint16 WakePort() const;
    bool WaitForWake(int msec = 3000);
    QList<QByteArray> TakeWakePackets();

private slots:
    void SlotWakeRead();

private:
    QString m_strHost, m_strLocation, m_strMac, m_strName, m_strKind;
    QUdpSocket *m_pSender;
    QUdpSocket *m_pWake;
    QList<QByteArray> m_WakePackets;
};

#endif // TESTDISCOVERY_H
