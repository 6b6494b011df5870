#ifndef AIRABLEMANAGER_H
#define AIRABLEMANAGER_H

#include <QHash>
#include <QList>
#include <QMap>

#include "manager/BaseManager.h"
#include "util/CJsonNode.h"

// Commands of the Internet services the device reaches through Airable:
// authorisation, login and logout, service pages, item actions, play and
// scheduled recording.
class AirableManager : public BaseManager
{
    Q_OBJECT
public:
    explicit AirableManager(QObject *parent);

    void RequestLogin(int nServiceType, QString user, QString pass, bool bSaveAuth);
    void RequestLogout(int nServiceType, QString url);
    void RequestAuth(int nServiceType);
    void RequestURL(int nServiceType, QString url);
    void RequestPlay(int nServiceType, QMap<int, CJsonNode> items, int where, int eventID);
    void RequestActionURL(int nServiceType, QString url);
    void RequestRecordSet(CJsonNode node);
    void RequestShuffle();
    void EmitListUpdate();

signals:
    void SigRespError(QString errMsg);
    void SigRespLoginFail(CJsonNode node);
    void SigRespLoginSuccess(int nServiceType, bool bSaveAuth);
    void SigRespLogout();
    void SigRespAuth(int nServiceType);
    void SigRespURL(int nServiceType, QList<CJsonNode> nodeList, QString title, QString nextUrl);
    void SigRespForm(int nServiceType, CJsonNode node);
    void SigCoverArtUpdate(QString fileName, int nIndex, int mode);
    void SigListUpdate();

private slots:
    void SlotRespInfo(QString json, int nCmdID, int nToken);
    void SlotRespCoverArt(QString fileName, int nIndex, int mode);

private:
    enum
    {
        AIRABLE_LOGIN = 0,
        AIRABLE_LOGOUT,
        AIRABLE_AUTH,
        AIRABLE_URL,
        AIRABLE_PLAY,
        AIRABLE_ACTION_URL,
        AIRABLE_RECORD_SET,
        AIRABLE_SHUFFLE,
        AIRABLE_MAX
    };

    // What a reply needs to know of its request.
    struct RequestState
    {
        int serviceType;
        bool saveAuth;
    };

    // Sends with the current members as the request's own state: requests
    // nest, so a reply must not read members a later request changed.
    void Send(CJsonNode node, int nCmdID);

    int m_ServiceType;
    bool m_bSaveAuth;
    int m_NextToken;
    QHash<int, RequestState> m_Pending;
};

#endif // AIRABLEMANAGER_H
