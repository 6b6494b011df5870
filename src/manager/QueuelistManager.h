#ifndef QUEUELISTMANAGER_H
#define QUEUELISTMANAGER_H

#include <QMap>

#include "manager/BaseManager.h"
#include "manager/PlayTypes.h"
#include "util/CJsonNode.h"

class SQLManager;

// Requests of the play queue: paging, jumping, deleting, the FM presets it
// shows, adding a song to a playlist and a song's favourite flag.
class QueuelistManager : public BaseManager
{
    Q_OBJECT
public:
    explicit QueuelistManager(QObject *parent);
    ~QueuelistManager() override;

    void RequestTrackInfo(int songID);
    void RequestPlayIndex(int index);
    void RequestUpdateTrackFavorite(int songID, int favorite);
    void RequestPlayFmRadio(int index, int eventID);
    void RequestAddToPlaylist(int playlistID, QMap<int, bool> ids);
    void RequestQueueList(uint ts, int index);
    void RequestDeleteQueue(int index, int eventID);
    void RequestSet(QString name, qint64 freq, int index);
    void RequestDeleteFmRadio(QMap<int, bool> rows);
    void RequestRecordSet(CJsonNode node);

    // True while SigRespError tells that RequestTrackInfo failed (on the
    // wire, or refused by the device), not another request.
    bool TellsTrackInfoFailure() const { return m_bTellsTrackInfo; }

signals:
    void SigRespError(QString errMsg);
    void SigRespTrackInfo(CJsonNode node);
    void SigRespQueueList(CJsonNode node);
    void SigRespDeleteQueue(CJsonNode node);
    void SigRespRecordSet(CJsonNode node);
    void SigCoverArtUpdate(QString fileName, int nIndex, int mode);

private slots:
    void SlotRespInfo(QString json, int nCmdID);
    void SlotRespCoverArt(QString fileName, int nIndex, int mode);

private:
    void RespFailed(const QString &errMsg, int nCmdID) override;

    enum
    {
        QUEUE_TRACK_INFO = 0,
        QUEUE_PLAY_INDEX,
        QUEUE_UPDATE_FAVORITE,
        QUEUE_PLAY_FM_RADIO,
        QUEUE_ADD_TO_PLAYLIST,
        QUEUE_LIST,
        QUEUE_DELETE,
        QUEUE_FM_SET,
        QUEUE_FM_DELETE,
        QUEUE_FM_RECORD_SET,
        QUEUE_MAX
    };

    SQLManager *m_pSql;
    bool m_bTellsTrackInfo = false;
};

#endif // QUEUELISTMANAGER_H
