#include "manager/SSDPManager.h"

SSDPManager::SSDPManager(QObject *parent)
    : QObject(parent)
    , m_pUdpClient(new UDPClient(nullptr))
{
}

SSDPManager::~SSDPManager()
{
    delete m_pUdpClient;
}

bool SSDPManager::BindSocketSSDP()
{
    // Discovery may restart from inside the old client's read slot (a device
    // announcement can lead to a lost connection and a new start), so the
    // old one is silenced now and deleted once control is back in the loop.
    if (m_pUdpClient) {
        m_pUdpClient->disconnect();
        m_pUdpClient->deleteLater();
    }
    m_pUdpClient = new UDPClient(nullptr);
    return m_pUdpClient->BindSocketSSDP();
}

void SSDPManager::SendSocketWol(QString ip, QString mac, quint16 port)
{
    m_pUdpClient->SendSocketWol(ip, mac, port);
}
