/*
 * Hands RadioManager the command word and ids of the DAB page, and itself adds only the recordings
 * request.
 */
#include "manager/DabRadioManager.h"

DabRadioManager::DabRadioManager(QObject *parent)
    : RadioManager("Dab", {DAB_LIST, DAB_PLAY, DAB_SEEK, DAB_DELETE, DAB_RECORD_LIST, DAB_MAX}, parent)
{
}

void DabRadioManager::RequestRecordList()
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Dab");
    node.Add("Cmd1", "RecordList");
    RequestCommand(node, DAB_RECORD_LIST, -1);
}
