#ifndef IMANAGER_H
#define IMANAGER_H

#include <QString>

#include "util/CJsonNode.h"

class TCPClient;

// What the windows see of a request manager.
class IManager
{
public:
    virtual QString GetAddr() = 0;
    virtual void SetAddr(QString addr) = 0;
    virtual TCPClient *GetTcpClient() = 0;
    virtual void SetTcpClient(TCPClient *client) = 0;
    virtual void RequestCommand(CJsonNode node, int nCmdID, int nIndex = -1) = 0;
    virtual void RequestCoverArt(QString fullPath) = 0;
    virtual void RequestCoverArt(QString fullPath, int nIndex, int mode) = 0;

protected:
    // Managers are deleted through their own type, never through this one.
    ~IManager() = default;
};

#endif // IMANAGER_H
