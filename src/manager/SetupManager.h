#ifndef SETUPMANAGER_H
#define SETUPMANAGER_H

#include <QList>

#include "manager/BaseManager.h"
#include "util/CJsonNode.h"

// Reads the device's setup menus group by group, sends edited values and
// sets the volume from the setup page.
class SetupManager : public BaseManager
{
    Q_OBJECT
public:
    explicit SetupManager(QObject *parent);

    // The most items a setup group takes: a group lists a few dozen
    // settings, each a row of the setup page.
    static constexpr int kMaxItems = 1000;

    void RequestGroup(int eventID, QString id);
    void RequestSet(CJsonNode node);
    void RequestSetVolume(int eventID, int volume);

signals:
    void SigRespError(QString message);
    void SigRespGroup(QList<CJsonNode> list);
    void SigRespSet(CJsonNode node);

private slots:
    void SlotRespInfo(QString json, int nCmdID);

private:
    enum
    {
        SETUP_GROUP = 0,
        SETUP_SET,
        SETUP_SET_VOLUME,
        SETUP_MAX
    };
};

#endif // SETUPMANAGER_H
