#ifndef DEVICEMANAGER_H
#define DEVICEMANAGER_H

#include <QObject>
#include <QString>

#include "network/UDPClient.h"
#include "util/CJsonNode.h"

class SSDPManager;

// The devices heard on the network and the devices remembered for waking.
class DeviceManager : public QObject
{
    Q_OBJECT
public:
    explicit DeviceManager(QObject *parent = nullptr);
    ~DeviceManager() override;

    void StartDiscovery();

    void AddDevice(QString mac, QString addr, QString val, QString dev);
    void AddAppDevice(QString mac, QString wolAddr, QString version, QString uuid);
    int GetDeviceIndex(QString mac) const;
    int GetAppDeviceIndex(QString mac) const;
    bool RemoveDevice(int index);
    bool RemoveAppDevice(int index);
    CJsonNode GetDeviceList() const;
    CJsonNode GetAppDeviceList() const;
    QString GetDeviceValue(QString mac, QString key) const;
    QString GetAppDeviceValue(QString mac, QString key) const;
    void SetAppDeviceList(CJsonNode node);

    void SendWol(QString ip, QString mac, quint16 port = UDPClient::WOL_PORT);

    // The device last connected to. It and the devices remembered for waking
    // are let in ahead of unknown ones when the heard list is full.
    void SetRememberedDevice(const QString &mac) { m_Remembered = mac; }

    static QString ParseValue(QString line, QString prefix);

    // Deliberate bounds of the heard list: in all, and announced by one host.
    static constexpr int kMaxDevices = 256;
    static constexpr int kMaxDevicesPerHost = 4;
    static constexpr int kRefusedLogMs = 1000;

    SSDPManager *GetSSDPManager() const { return m_pSsdpManager; }

signals:
    void SigDeviceItem(int state);
    void SigAutoConnectDevice(QString mac, QString addr, QString val, QString dev);

public slots:
    void SlotRespDeviceItem(QString deviceData, QString senderAddr);

private:
    bool MakeRoomFor(const QString &mac, const QString &senderAddr);
    bool IsRemembered(const QString &mac) const;
    // Drops the oldest entry not remembered (of that host, when given).
    bool DropUnremembered(const QString &senderAddr);
    static int IndexOf(const CJsonNode &list, const QString &mac);
    static QString ValueOf(const CJsonNode &list, const QString &mac, const QString &key);
    // Why an announcement was refused; each kind is told on its own.
    enum Refusal
    {
        RefusedMac,
        RefusedSender,
        RefusedRoom,
        RefusalKinds
    };
    // A flood of refused announcements is told in one line per burst and
    // kind (the refusals within kRefusedLogMs of the first), with their
    // count and the first one; a line each would stall the window on the
    // log and rotate the user's own lines out of it. what is the MAC or
    // address refused, empty when it is not worth telling.
    void Refused(Refusal why, const QString &what, const QString &senderAddr);
    void LogRefused(Refusal why);

    SSDPManager *m_pSsdpManager;
    CJsonNode m_DeviceList;
    CJsonNode m_AppDeviceList;
    QString m_Remembered;
    int m_nRefused[RefusalKinds] = {};
    QString m_FirstRefused[RefusalKinds];
};

#endif // DEVICEMANAGER_H
