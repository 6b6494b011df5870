#ifndef AUDIOCDMANAGER_H
#define AUDIOCDMANAGER_H

#include <QMap>

#include "manager/BaseManager.h"
#include "util/CJsonNode.h"

class SQLManager;

// Commands of the audio CD page: track list and information, play, eject,
// rip information and ripping, the names of one music-database category.
class AudioCDManager : public BaseManager
{
    Q_OBJECT
public:
    explicit AudioCDManager(QObject *parent);
    ~AudioCDManager() override;

    // An audio disc holds at most 99 tracks: its track list takes no more.
    static constexpr int kMaxTracks = 99;

    void RequestTrackList(int source);
    void RequestTrackInfo(int track);
    void RequestTrackPlay(int track);
    void RequestEject();
    void RequestCDRipInfo(int source, QMap<int, int> tracks, bool ok);
    void RequestCDRip(CJsonNode node);
    void RequestCategoryList(int category);
    void RequestShuffle();

signals:
    void SigRespError(QString msg);
    void SigRespTrackList(CJsonNode node);
    void SigRespTrackInfo(CJsonNode node);
    void SigRespCDRipInfo(CJsonNode node);
    void SigRespCategoryList(CJsonNode node);
    void SigCoverArtUpdate(QString filename, int nIndex, int mode);
    void SigCoverArtUpdate(QString filename);

private slots:
    void SlotRespInfo(QString json, int cmdID);
    void SlotRespCoverArt(QString filename, int nIndex, int mode);
    void SlotRespCoverArt(QString filename);

private:
    enum
    {
        AUDIOCD_TRACK_LIST = 0,
        AUDIOCD_TRACK_INFO,
        AUDIOCD_TRACK_PLAY,
        AUDIOCD_EJECT,
        AUDIOCD_RIP_INFO,
        AUDIOCD_RIP,
        AUDIOCD_CATEGORY_LIST,
        AUDIOCD_SHUFFLE,
        AUDIOCD_MAX
    };

    SQLManager *m_pSql;
};

#endif // AUDIOCDMANAGER_H
