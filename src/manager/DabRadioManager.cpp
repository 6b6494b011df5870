#include "manager/DabRadioManager.h"
#include "network/TCPClient.h"

DabRadioManager::DabRadioManager(QObject *parent)
    : BaseManager(parent)
{
    connect(GetTcpClient(), &TCPClient::SigRespInfo, this, &DabRadioManager::SlotRespInfo);
}

void DabRadioManager::RequestList()
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Dab");
    node.Add("Cmd1", "List");
    node.Add("App", true);
    RequestCommand(node, DAB_LIST, -1);
}

void DabRadioManager::RequestPlay(int index)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Play");
    node.Add("Cmd1", "Dab");
    node.Add("Index", index);
    RequestCommand(node, DAB_PLAY, -1);
}

void DabRadioManager::RequestSeek(bool clear)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Dab");
    node.Add("Cmd1", "Seek");
    node.Add("Clear", clear);
    RequestCommand(node, DAB_SEEK, -1);
}

void DabRadioManager::RequestDelete(QMap<int, bool> selection)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Indexes", CJsonNode::IntArray(selection.keys()));
    node.Add("Cmd0", "Dab");
    node.Add("Cmd1", "Del");
    RequestCommand(node, DAB_DELETE, -1);
}

void DabRadioManager::RequestRecordList()
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Dab");
    node.Add("Cmd1", "RecordList");
    RequestCommand(node, DAB_RECORD_LIST, -1);
}

void DabRadioManager::SlotRespInfo(QString json, int nCmdID)
{
    CJsonNode node;
    if (!CheckReply(json, node))
        return;
    const QString msg = node.GetString("msg");

    switch (nCmdID)
    {
    case DAB_LIST:
        emit SigRespList(node);
        break;
    case DAB_RECORD_LIST:
    {
        QList<CJsonNode> rows = NodeList(node);
        if (rows.isEmpty())
            emit SigRespError(ShortMsg(msg));
        else
            emit SigRespRecordList(rows);
        break;
    }
    case DAB_MAX:
        emit SigRespError(TextInvalidCommandId());
        break;
    default:
        break;
    }
}
