/*
 * Builds the FM radio commands as JSON objects and hands each to RequestCommand with its own FM_
 * id. RadioManager gets the name "FmRadio" and the ids of the list, play, seek, delete and record
 * list commands in the constructor; the requests built here are those with fields of their own.
 */
#include "manager/FmRadioManager.h"

FmRadioManager::FmRadioManager(QObject *parent)
    : RadioManager("FmRadio", {FM_LIST, FM_PLAY, FM_SEEK, FM_DELETE, FM_RECORD_LIST, FM_MAX}, parent)
{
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

// Goes out under "Etc", unlike the other commands here, which name "FmRadio".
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

// Replies to other ids that arrive here, such as FM_ADD or FM_SET, end without a signal.
void FmRadioManager::OtherReply(int nCmdID, const CJsonNode &node)
{
    if (nCmdID == FM_RECORD_SET)
        emit SigRespRecordSet(node);
}
