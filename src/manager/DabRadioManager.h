/*
 * Ties the DAB page to RadioManager, which handles the replies and calls back through the private
 * Emit overrides, so that the signals emitted are the ones declared here.
 */
#ifndef DABRADIOMANAGER_H
#define DABRADIOMANAGER_H

#include <QList>
#include <QMap>

#include "manager/RadioManager.h"
#include "util/CJsonNode.h"

// Commands of the DAB radio page: stations, seek, play, recordings.
class DabRadioManager : public RadioManager
{
    Q_OBJECT
public:
    explicit DabRadioManager(QObject *parent);

    void RequestRecordList();

signals:
    void SigRespError(QString errMsg);
    void SigRespList(CJsonNode node);
    void SigRespRecordList(QList<CJsonNode> list);

private:
    void EmitList(const CJsonNode &node) override { emit SigRespList(node); }
    void EmitRecordList(const QList<CJsonNode> &rows) override { emit SigRespRecordList(rows); }
    void EmitError(const QString &errMsg) override { emit SigRespError(errMsg); }

    // The unused entries hold their places: DAB_DELETE stays 4 and DAB_RECORD_LIST 6.
    enum
    {
        DAB_LIST = 0,
        DAB_PLAY,
        DAB_SEEK,
        DAB_UNUSED_3,
        DAB_DELETE,
        DAB_UNUSED_5,
        DAB_RECORD_LIST,
        DAB_UNUSED_7,
        DAB_MAX
    };
};

#endif // DABRADIOMANAGER_H
