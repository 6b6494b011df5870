#ifndef PLAYMANAGER_H
#define PLAYMANAGER_H

#include "manager/BaseManager.h"
#include "manager/PlayTypes.h"
#include "util/CJsonNode.h"

// Transport, volume, seek and shuffle of the now-playing bar, and the first
// page of the play queue.
class PlayManager : public BaseManager
{
    Q_OBJECT
public:
    explicit PlayManager(QObject *parent);

    // The word sent under "Play" for a PlayType; empty for any other value.
    static QString GetPlayTypeName(int playType);

    void RequestPlay(int playType);
    void RequestRecord();
    void RequestSetVolume(int volume);
    void RequestSetPos(int msec);
    void RequestShuffle();
    void RequestQueueList(uint ts, int index);

signals:
    void SigRespError(QString errMsg);
    void SigTrackInfo(CJsonNode node);
    void SigCoverArtUpdate(QString fileName);
    void SigQueueList(CJsonNode node);

private slots:
    void SlotRespInfo(QString json, int nCmdID);
    void SlotRespCoverArt(QString fileName, int nIndex, int mode);

private:
    enum
    {
        PLAY_PLAY = 0,
        PLAY_RECORD,
        PLAY_SET_VOLUME,
        PLAY_SET_POS,
        PLAY_SHUFFLE,
        PLAY_UNUSED_5,
        PLAY_TRACK_INFO,
        PLAY_QUEUE_LIST,
        PLAY_UNUSED_8,
        PLAY_MAX
    };
};

#endif // PLAYMANAGER_H
