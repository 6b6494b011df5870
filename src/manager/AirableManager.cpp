/*
 * Turns requests for Internet services into JSON commands and their replies into signals. Each
 * request builds a node and hands it to Send, which files the service type and the save flag in
 * m_Pending under a fresh token. The token travels with the command and comes back to
 * SlotRespInfo, which uses it to find the state of that very request. An entry lives only until
 * RequestCommand returns; a reply with an unknown token falls back to the current members.
 */
#include "manager/AirableManager.h"

#include "network/TCPClient.h"
#include "util/DeviceTypes.h"

#include <QPointer>
#include <climits>

AirableManager::AirableManager(QObject *parent)
    : BaseManager(parent)
    , m_ServiceType(-1)
    , m_bSaveAuth(false)
    , m_NextToken(0)
{
    TCPClient *client = GetTcpClient();
    connect(client, &TCPClient::SigRespInfo, this, &AirableManager::SlotRespInfo);
    // The signal is overloaded, so the three-argument form has to be picked explicitly.
    connect(client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt), this,
            &AirableManager::SlotRespCoverArt);
}

void AirableManager::Send(CJsonNode node, int nCmdID)
{
    // The token rides in the row index, which the client hands back as it
    // was given; it stays non-negative so the client keeps it.
    int token = m_NextToken;
    // Wraps to 0 after INT_MAX, since a signed overflow is undefined and a negative token would
    // break the rule above.
    m_NextToken = (m_NextToken == INT_MAX) ? 0 : m_NextToken + 1;
    m_Pending.insert(token, RequestState{m_ServiceType, m_bSaveAuth});
    // The owner may delete this manager while the request waits.
    QPointer<AirableManager> self(this);
    RequestCommand(node, nCmdID, token);
    // If the manager was deleted meanwhile, m_Pending is gone with it and must not be touched.
    if (self)
        m_Pending.remove(token);
}

void AirableManager::RequestLogin(int nServiceType, QString user, QString pass, bool bSaveAuth)
{
    m_ServiceType = nServiceType;
    // Only a login sets this flag; later requests carry the last value along, but it is read just
    // for login replies.
    m_bSaveAuth = bSaveAuth;
    CJsonNode node(CJsonNode::Object);
    node.Add("User", user);
    node.Add("Pass", pass);
    node.Add("Type", nServiceType);
    if (bSaveAuth)
        node.Add("SaveAuth", true);
    node.Add("Cmd0", "Airable");
    node.Add("Cmd1", "Url");
    Send(node, AIRABLE_LOGIN);
}

void AirableManager::RequestLogout(int nServiceType, QString url)
{
    m_ServiceType = nServiceType;
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Airable");
    node.Add("Cmd1", "Url");
    node.Add("Type", nServiceType);
    node.Add("Url", url);
    Send(node, AIRABLE_LOGOUT);
}

void AirableManager::RequestAuth(int nServiceType)
{
    m_ServiceType = nServiceType;
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Airable");
    node.Add("Cmd1", "Auth");
    node.Add("Type", nServiceType);
    Send(node, AIRABLE_AUTH);
}

void AirableManager::RequestURL(int nServiceType, QString url)
{
    m_ServiceType = nServiceType;
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Airable");
    node.Add("Cmd1", "Url");
    node.Add("Type", nServiceType);
    node.AddIfNotEmpty("Url", url);
    Send(node, AIRABLE_URL);
}

void AirableManager::RequestPlay(int nServiceType, QMap<int, CJsonNode> items, int where, int eventID)
{
    QString art;
    CJsonNode tracks(CJsonNode::Array);
    int typeBits = 0;
    // The map is walked in ascending key order, which fixes the order of the tracks.
    for (CJsonNode item : items) {
        art = item.GetString("Art");
        int type = item.GetInt("Type");
        if (type & iAirableType_Mask_Dir)
            continue;
        // Collects the types of all playable items in one mask, so types 1 and 4 give 5. It relies
        // on type having been read before the "Type" key is deleted below.
        typeBits |= type;
        for (const char *key : {"Acts", "Bot1", "Icon", "Time", "Type"})
            item.Del(key);
        tracks.AppendArray(item);
    }

    // With nothing playable the command would still act: with "Where" 3 it
    // clears the queue.
    if (tracks.ArraySize() <= 0)
        return;

    m_ServiceType = nServiceType;
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Airable");
    node.Add("Cmd1", "Play");
    node.Add("SvcType", nServiceType);
    node.AddIfNotEmpty("Art", art);
    node.Add("Type", typeBits);
    node.Add("Where", where);
    node.Add("EventID", eventID);
    node.Add("Tracks", tracks);
    Send(node, AIRABLE_PLAY);
}

void AirableManager::RequestActionURL(int nServiceType, QString url)
{
    m_ServiceType = nServiceType;
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Airable");
    node.Add("Cmd1", "Url");
    node.Add("Url", url);
    node.Add("Type", nServiceType);
    Send(node, AIRABLE_ACTION_URL);
}

// Sets no service type of its own, so Send records the one from the previous request; the reply to
// this command does not use it.
void AirableManager::RequestRecordSet(CJsonNode node)
{
    node.Add("Cmd0", "Airable");
    node.Add("Cmd1", "RecordSet");
    Send(node, AIRABLE_RECORD_SET);
}

void AirableManager::RequestShuffle()
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Remote");
    node.Add("Key", "SHUFFLE");
    Send(node, AIRABLE_SHUFFLE);
}

void AirableManager::EmitListUpdate()
{
    emit SigListUpdate();
}

void AirableManager::SlotRespInfo(QString json, int nCmdID, int nToken)
{
    // A copy, not a reference: a receiver of the signals below may start another request, which
    // changes the hash.
    RequestState state = m_Pending.value(nToken, RequestState{m_ServiceType, m_bSaveAuth});

    CJsonNode node;
    if (!CheckReply(json, node))
        return;
    const QString msg = node.GetString("msg");

    // A reply asking for a login ends here whatever the command was. Login and page requests
    // report it with the service type added, so the receiver knows which service to log in to;
    // other valid commands drop it without a signal.
    if (node.GetBool("Login")) {
        if (nCmdID == AIRABLE_LOGIN || nCmdID == AIRABLE_URL) {
            node.Add("Type", state.serviceType);
            emit SigRespLoginFail(node);
        } else if (nCmdID == AIRABLE_MAX) {
            emit SigRespError(TextInvalidCommandId());
        }
        return;
    }

    switch (nCmdID) {
    case AIRABLE_LOGIN:
        emit SigRespLoginSuccess(state.serviceType, state.saveAuth);
        break;
    case AIRABLE_LOGOUT:
        emit SigRespLogout();
        break;
    case AIRABLE_AUTH:
        emit SigRespAuth(state.serviceType);
        break;
    case AIRABLE_URL: {
        // Tested before the rows, because a form reply would otherwise be taken for an empty list
        // and reported as an error.
        if (node.GetBool("Form")) {
            emit SigRespForm(state.serviceType, node);
            break;
        }
        bool cutShort = false;
        QList<CJsonNode> rows = NodeList(node, QString("Result"), -1, &cutShort);
        if (rows.isEmpty()) {
            emit SigRespError(ShortMsg(msg));
            break;
        }
        QString art = node.GetString("Art");
        // Rows without a picture of their own take the one of the whole list; rows that have one
        // keep it.
        if (!art.isEmpty()) {
            for (CJsonNode &row : rows)
                if (row.GetString("Art").isEmpty())
                    row.Add("Art", art);
        }
        emit SigRespURL(state.serviceType, rows, node.GetString("Name"), node.GetString("Next"));
        // Comes after the rows have been handed over, with the number of rows that were delivered.
        TellListCut(cutShort, rows.size());
        break;
    }
    case AIRABLE_ACTION_URL:
    case AIRABLE_RECORD_SET:
        // The device's own account of the action, shown as it stands.
        emit SigRespError(node.GetString("Desc"));
        break;
    case AIRABLE_MAX:
        emit SigRespError(TextInvalidCommandId());
        break;
    // Play and shuffle replies that pass the check end here without a signal.
    default:
        break;
    }
}

void AirableManager::SlotRespCoverArt(QString fileName, int nIndex, int mode)
{
    emit SigCoverArtUpdate(fileName, nIndex, mode);
}
