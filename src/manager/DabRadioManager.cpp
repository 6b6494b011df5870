#include "manager/DabRadioManager.h"
#include "network/TCPClient.h"

DabRadioManager::DabRadioManager(QObject *parent)
    : RadioManager("Dab", { DAB_LIST, DAB_PLAY, DAB_SEEK, DAB_DELETE }, parent)
{
    connect(GetTcpClient(), &TCPClient::SigRespInfo, this, &DabRadioManager::SlotRespInfo);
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
