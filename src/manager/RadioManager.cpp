/*
 * Runs the commands that the FM and DAB tuners share and sorts their replies. The tuner's name and
 * command ids come from the derived class, and SlotRespInfo compares each reply's id with them and
 * calls the matching virtual method, which emits the derived class's own signal.
 */
#include "manager/RadioManager.h"
#include "network/TCPClient.h"

// Just the pointer to the name is stored, so the text must outlive the manager, as a string
// literal does.
RadioManager::RadioManager(const char *radio, CommandIds ids, QObject *parent)
    : BaseManager(parent)
    , m_pRadio(radio)
    , m_Ids(ids)
{
    connect(GetTcpClient(), &TCPClient::SigRespInfo, this, &RadioManager::SlotRespInfo);
}

void RadioManager::RequestList()
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", m_pRadio);
    node.Add("Cmd1", "List");
    node.Add("App", true);
    RequestCommand(node, m_Ids.list, -1);
}

void RadioManager::RequestPlay(int index)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Play");
    // The tuner's name is the second word here; in the other commands it is the first.
    node.Add("Cmd1", m_pRadio);
    node.Add("Index", index);
    RequestCommand(node, m_Ids.play, -1);
}

void RadioManager::RequestSeek(bool clear)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", m_pRadio);
    node.Add("Cmd1", "Seek");
    node.Add("Clear", clear);
    RequestCommand(node, m_Ids.seek, -1);
}

void RadioManager::RequestDelete(QMap<int, bool> selection)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Indexes", CJsonNode::IntArray(selection.keys()));
    node.Add("Cmd0", m_pRadio);
    node.Add("Cmd1", "Del");
    RequestCommand(node, m_Ids.del, -1);
}

void RadioManager::OtherReply(int, const CJsonNode &)
{
}

void RadioManager::SlotRespInfo(QString json, int nCmdID)
{
    CJsonNode node;
    if (!CheckReply(json, node))
        return;

    // The ids are members set at run time, so they can't be case labels.
    if (nCmdID == m_Ids.list) {
        EmitList(node);
    } else if (nCmdID == m_Ids.recordList) {
        const QList<CJsonNode> rows = NodeList(node);
        if (rows.isEmpty())
            EmitError(ShortMsg(node.GetString("msg")));
        else
            EmitRecordList(rows);
    } else if (nCmdID == m_Ids.max) {
        EmitError(TextInvalidCommandId());
    } else {
        OtherReply(nCmdID, node);
    }
}
