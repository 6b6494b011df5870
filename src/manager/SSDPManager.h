#ifndef SSDPMANAGER_H
#define SSDPMANAGER_H

#include <QObject>
#include <QString>

#include "network/UDPClient.h"

// Owns the discovery listener and makes a fresh one for each start.
class SSDPManager : public QObject
{
    Q_OBJECT
public:
    explicit SSDPManager(QObject *parent = nullptr);
    ~SSDPManager() override;

    UDPClient *GetUdpClient() const { return m_pUdpClient; }
    bool BindSocketSSDP();
    void SendSocketWol(QString ip, QString mac, quint16 port = UDPClient::WOL_PORT);

private:
    UDPClient *m_pUdpClient;
};

#endif // SSDPMANAGER_H
