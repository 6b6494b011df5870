#include "manager/FmRadioManager.h"
#include "network/TCPClient.h"

FmRadioManager::FmRadioManager(QObject *parent)
    : BaseManager(parent)
{
    connect(GetTcpClient(), &TCPClient::SigRespInfo, this, &FmRadioManager::SlotRespInfo);
}

void FmRadioManager::RequestList()
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "FmRadio");
    node.Add("Cmd1", "List");
    node.Add("App", true);
    RequestCommand(node, FM_LIST, -1);
}

void FmRadioManager::RequestPlay(int index)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Play");
    node.Add("Cmd1", "FmRadio");
    node.Add("Index", index);
    RequestCommand(node, FM_PLAY, -1);
}

void FmRadioManager::RequestSeek(bool clear)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "FmRadio");
    node.Add("Cmd1", "Seek");
    node.Add("Clear", clear);
    RequestCommand(node, FM_SEEK, -1);
}

void FmRadioManager::RequestAdd(QString name, qint64 freq)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "FmRadio");
    node.Add("Cmd1", "Add");
    node.Add("Name", name);
    node.Add("Freq", freq);
    RequestCommand(node, FM_ADD, -1);
}

void FmRadioManager::RequestDelete(QMap<int, bool> selection)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Indexes", CJsonNode::IntArray(selection.keys()));
    node.Add("Cmd0", "FmRadio");
    node.Add("Cmd1", "Del");
    RequestCommand(node, FM_DELETE, -1);
}

void FmRadioManager::RequestRecordDelete(int id, int eventID)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Etc");
    node.Add("Cmd1", "RecordDel");
    node.Add("ID", id);
    node.Add("EventID", eventID);
    RequestCommand(node, FM_RECORD_DELETE, -1);
}

void FmRadioManager::RequestSet(QString name, qint64 freq, int index)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "FmRadio");
    node.Add("Cmd1", "Set");
    node.Add("Name", name);
    node.Add("Freq", freq);
    node.Add("Index", index);
    RequestCommand(node, FM_SET, -1);
}

void FmRadioManager::RequestRecordList(int eventID)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "FmRadio");
    node.Add("Cmd1", "RecordList");
    node.Add("EventID", eventID);
    RequestCommand(node, FM_RECORD_LIST, -1);
}

void FmRadioManager::RequestRecordSet(CJsonNode node)
{
    node.Add("Cmd0", "FmRadio");
    node.Add("Cmd1", "RecordSet");
    RequestCommand(node, FM_RECORD_SET, -1);
}

void FmRadioManager::SlotRespInfo(QString json, int nCmdID)
{
    CJsonNode node;
    if (!CheckReply(json, node))
        return;
    const QString msg = node.GetString("msg");

    switch (nCmdID)
    {
    case FM_LIST:
        emit SigRespList(node);
        break;
    case FM_RECORD_LIST:
    {
        QList<CJsonNode> rows = NodeList(node);
        if (rows.isEmpty())
            emit SigRespError(ShortMsg(msg));
        else
            emit SigRespRecordList(rows);
        break;
    }
    case FM_RECORD_SET:
        emit SigRespRecordSet(node);
        break;
    case FM_MAX:
        emit SigRespError(TextInvalidCommandId());
        break;
    default:
        break;
    }
}
