/*
 * Declares a manager whose request methods each send one command and whose signals deliver the
 * task list, the device information or an error text.
 */
#ifndef APPMANAGER_H
#define APPMANAGER_H

#include "manager/BaseManager.h"

// Device-wide commands: device information, the task list and its
// controls, and power-off.
class AppManager : public BaseManager
{
    Q_OBJECT
public:
    explicit AppManager(QObject *parent);

    void RequestTaskList();
    void RequestDeviceInfo();
    void RequestPowerOff(int eventID, bool wol);
    void RequestTaskQuit(int eventID, int taskID);
    void RequestTaskStop(int eventID, int taskID);
    void RequestTaskSkip(int eventID, int taskID);

signals:
    void SigRespError(QString errMsg);
    void SigRespTaskList(CJsonNode node);
    void SigRespDeviceInfo(CJsonNode node);

private slots:
    void SlotRespInfo(QString json, int cmdID);

private:
    // These ids go out with a command and select the case in SlotRespInfo. A new one belongs
    // before APP_MAX, which marks the end and is reported as invalid.
    enum
    {
        APP_TASK_LIST = 0,
        APP_DEVICE_INFO,
        APP_POWER_OFF,
        APP_TASK_QUIT,
        APP_TASK_STOP,
        APP_TASK_SKIP,
        APP_MAX
    };

    void RequestTask(const char *action, int eventID, int taskID, int cmdID);
};

#endif // APPMANAGER_H
