#include "manager/RadioManager.h"

RadioManager::RadioManager(const char *radio, CommandIds ids, QObject *parent)
    : BaseManager(parent)
    , m_pRadio(radio)
    , m_Ids(ids)
{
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
