#ifndef INPUTMANAGER_H
#define INPUTMANAGER_H

#include "manager/BaseManager.h"

// Switches the device to one of its inputs.
class InputManager : public BaseManager
{
    Q_OBJECT
public:
    explicit InputManager(QObject *parent);

    void RequestInput(int index);

signals:
    void SigRespError(QString errMsg);

private slots:
    void SlotRespInfo(QString json, int nCmdID);

private:
    enum
    {
        INPUT_INPUT = 0,
        INPUT_MAX
    };
};

#endif // INPUTMANAGER_H
