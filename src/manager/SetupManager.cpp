/*
 * Sends setup commands to the device, each under its own id, and turns the replies into signals by
 * that id.
 */
#include "manager/SetupManager.h"
#include "network/TCPClient.h"

SetupManager::SetupManager(QObject *parent)
    : BaseManager(parent)
{
    connect(GetTcpClient(), &TCPClient::SigRespInfo, this, &SetupManager::SlotRespInfo);
}

void SetupManager::RequestGroup(int eventID, QString id)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Setup");
    node.Add("Cmd1", "Group");
    node.Add("EventID", eventID);
    node.Add("ID", id);
    RequestCommand(node, SETUP_GROUP, -1);
}

void SetupManager::RequestSet(CJsonNode node)
{
    // The caller's node already holds the values to set; the command fields are added to it here.
    node.Add("Cmd0", "Setup");
    node.Add("Cmd1", "Set");
    RequestCommand(node, SETUP_SET, -1);
}

void SetupManager::RequestSetVolume(int eventID, int volume)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Play");
    node.Add("Cmd1", "SetVol");
    node.Add("EventID", eventID);
    node.Add("Volume", volume);
    RequestCommand(node, SETUP_SET_VOLUME, -1);
}

void SetupManager::SlotRespInfo(QString json, int nCmdID)
{
    CJsonNode node;
    if (!CheckReply(json, node))
        return;
    const QString msg = node.GetString("msg");

    switch (nCmdID) {
    case SETUP_GROUP: {
        QList<CJsonNode> rows = NodeList(node, QString("Result"), kMaxItems);
        if (rows.isEmpty()) {
            emit SigRespError(ShortMsg(msg));
        } else {
            // The rows go out before the notice about the cut. With 1200 items in Result, 1000
            // rows are sent and TellListCut gets true and 1000.
            emit SigRespGroup(rows);
            // The rows past the bound are not shown: the user is told.
            TellListCut(node.GetArray("Result").ArraySize() > rows.size(), rows.size());
        }
        break;
    }
    case SETUP_SET:
        emit SigRespSet(node);
        break;
    // Replies to SETUP_SET_VOLUME end here: they pass CheckReply like the others, but no signal
    // follows.
    default:
        break;
    }
}
