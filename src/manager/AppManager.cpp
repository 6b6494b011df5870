/*
 * Sends device-wide commands and passes on the replies that carry data. Each request builds a node
 * with its command words and gives RequestCommand one of the class's ids; SlotRespInfo picks the
 * signal by that id alone. No state is kept per request, so the row index is always -1.
 */
#include "manager/AppManager.h"

#include "network/TCPClient.h"

AppManager::AppManager(QObject *parent)
    : BaseManager(parent)
{
    // The slot leaves out the signal's last argument, the row index, which Qt allows.
    connect(GetTcpClient(), &TCPClient::SigRespInfo, this, &AppManager::SlotRespInfo);
}

void AppManager::RequestTaskList()
{
    CJsonNode node(0);
    node.Add("Cmd0", "Task");
    node.Add("Cmd1", "List");
    RequestCommand(node, APP_TASK_LIST, -1);
}

void AppManager::RequestDeviceInfo()
{
    CJsonNode node(0);
    node.Add("Cmd0", "Etc");
    node.Add("Cmd1", "AppInfo");
    RequestCommand(node, APP_DEVICE_INFO, -1);
}

void AppManager::RequestPowerOff(int eventID, bool wol)
{
    CJsonNode node(0);
    node.Add("Cmd0", "Setup");
    node.Add("Cmd1", "PowerOff");
    node.Add("EventID", eventID);
    node.Add("WOL", wol);
    RequestCommand(node, APP_POWER_OFF, -1);
}

void AppManager::RequestTaskQuit(int eventID, int taskID)
{
    RequestTask("Quit", eventID, taskID, APP_TASK_QUIT);
}

void AppManager::RequestTaskStop(int eventID, int taskID)
{
    RequestTask("Stop", eventID, taskID, APP_TASK_STOP);
}

void AppManager::RequestTaskSkip(int eventID, int taskID)
{
    RequestTask("Skip", eventID, taskID, APP_TASK_SKIP);
}

// Shared by quit, stop and skip, which differ only in the action word and the id.
void AppManager::RequestTask(const char *action, int eventID, int taskID, int cmdID)
{
    CJsonNode node(0);
    node.Add("Cmd0", "Task");
    node.Add("Cmd1", action);
    node.Add("EventID", eventID);
    node.Add("TaskID", taskID);
    RequestCommand(node, cmdID, -1);
}

void AppManager::SlotRespInfo(QString json, int cmdID)
{
    CJsonNode node;
    if (!CheckReply(json, node))
        return;
    switch (cmdID) {
    case APP_TASK_LIST:
        emit SigRespTaskList(node);
        break;
    case APP_DEVICE_INFO:
        emit SigRespDeviceInfo(node);
        break;
    // A successful reply to these needs no signal, as it brings nothing to show.
    case APP_POWER_OFF:
    case APP_TASK_QUIT:
    case APP_TASK_STOP:
    case APP_TASK_SKIP:
        break;
    case APP_MAX:
        emit SigRespError(TextInvalidCommandId());
        break;
    }
}
