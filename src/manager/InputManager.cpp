/*
 * Sends the command that selects an input by its index, and listens to replies only so that a
 * failure gets reported.
 */
#include "manager/InputManager.h"
#include "network/TCPClient.h"
#include "util/CJsonNode.h"

InputManager::InputManager(QObject *parent)
    : BaseManager(parent)
{
    // The slot leaves out the signal's last argument, which Qt allows.
    connect(GetTcpClient(), &TCPClient::SigRespInfo, this, &InputManager::SlotRespInfo);
}

void InputManager::RequestInput(int index)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Play");
    node.Add("Cmd1", "Input");
    node.Add("Index", index);
    RequestCommand(node, INPUT_INPUT, -1);
}

void InputManager::SlotRespInfo(QString json, int nCmdID)
{
    Q_UNUSED(nCmdID)
    // Only failures matter here; CheckReply reports them.
    CJsonNode node;
    CheckReply(json, node);
}
