#ifndef FMRADIOMANAGER_H
#define FMRADIOMANAGER_H

#include <QList>
#include <QMap>

#include "manager/RadioManager.h"
#include "util/CJsonNode.h"

// Commands of the FM radio page: stations, seek, play, scheduled recording.
// Frequencies pass through unchanged: the station list in hundredths of a
// MHz, an added or edited station in kHz.
class FmRadioManager : public RadioManager
{
    Q_OBJECT
public:
    explicit FmRadioManager(QObject *parent);

    void RequestAdd(QString name, qint64 freq);
    void RequestRecordDelete(int id, int eventID);
    void RequestSet(QString name, qint64 freq, int index);
    void RequestRecordList(int eventID);
    void RequestRecordSet(CJsonNode node);

signals:
    void SigRespError(QString errMsg);
    void SigRespList(CJsonNode node);
    void SigRespRecordList(QList<CJsonNode> list);
    void SigRespRecordSet(CJsonNode node);

private:
    void EmitList(const CJsonNode &node) override { emit SigRespList(node); }
    void EmitRecordList(const QList<CJsonNode> &rows) override { emit SigRespRecordList(rows); }
    void EmitError(const QString &errMsg) override { emit SigRespError(errMsg); }
    void OtherReply(int nCmdID, const CJsonNode &node) override;

    enum
    {
        FM_LIST = 0,
        FM_PLAY,
        FM_SEEK,
        FM_UNUSED_3,
        FM_ADD,
        FM_DELETE,
        FM_RECORD_DELETE,
        FM_SET,
        FM_RECORD_LIST,
        FM_RECORD_SET,
        FM_MAX
    };
};

#endif // FMRADIOMANAGER_H
