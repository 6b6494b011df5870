#ifndef RADIOMANAGER_H
#define RADIOMANAGER_H

#include <QList>
#include <QMap>

#include "manager/BaseManager.h"

// The station commands the FM and DAB tuners share, and the reading of their
// replies; they differ only in the tuner's name, the command ids of each
// manager and the signals, which each tuner declares for its page.
class RadioManager : public BaseManager
{
    Q_OBJECT
public:
    void RequestList();
    void RequestPlay(int index);
    void RequestSeek(bool clear);
    void RequestDelete(QMap<int, bool> selection);

protected:
    struct CommandIds
    {
        int list, play, seek, del, recordList, max;
    };
    RadioManager(const char *radio, CommandIds ids, QObject *parent);

    virtual void EmitList(const CJsonNode &node) = 0;
    virtual void EmitRecordList(const QList<CJsonNode> &rows) = 0;
    virtual void EmitError(const QString &errMsg) = 0;
    // A reply to one of the tuner's own commands.
    virtual void OtherReply(int nCmdID, const CJsonNode &node);

private slots:
    void SlotRespInfo(QString json, int nCmdID);

private:
    const char *m_pRadio;
    CommandIds m_Ids;
};

#endif // RADIOMANAGER_H
