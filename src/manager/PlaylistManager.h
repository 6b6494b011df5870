/*
 * Declares the request side and the reply side of the playlist commands. A Request method returns
 * nothing; what comes of it is told later through a signal, so callers connect to the signals
 * before they ask. The private command ids and SlotRespInfo's cmdID parameter tie a reply to its
 * request. Cover art has its own slot and signal, which carry an index and a mode along with the
 * file name.
 */
#ifndef PLAYLISTMANAGER_H
#define PLAYLISTMANAGER_H

#include <QList>
#include <QMap>

#include "manager/BaseManager.h"
#include "util/CJsonNode.h"
#include "util/HeldRows.h"

class SQLManager;

// The device's playlists: listing them, one playlist's summary and tracks
// (SQL queries), and creating, renaming, deleting, filling and playing them.
class PlaylistManager : public BaseManager
{
    Q_OBJECT
public:
    explicit PlaylistManager(QObject *parent);
    ~PlaylistManager() override;

    void RequestPlaylist();
    void RequestTrackList(int playlistID);
    void RequestPlaylistInfo(int playlistID);
    // The ids come as a map and not as a list, so a key can't occur twice.
    void RequestPlaylistPlay(QMap<int, int> ids, int where);
    void RequestNewPlaylist(QString name);
    void RequestRenamePlaylist(int playlistID, QString name);
    void RequestDeletePlaylist(QMap<int, int> ids);
    void RequestTrackPlay(QMap<int, int> ids, int where);
    void RequestDeleteTrack(int playlistID, QMap<int, int> ids);
    void RequestAddCategory(int playlistID, QMap<int, int> ids, int category);
    void RequestAddTrack(int playlistID, QMap<int, int> ids);
    void RequestUpdateTrackFavorite(int songID, int favorite);
    void RequestShuffle();

signals:
    void SigRespError(QString msg);
    void SigRespPlaylist(QList<CJsonNode> list);
    void SigRespPlaylistInfo(CJsonNode node);
    void SigRespTrackList(QList<CJsonNode> list);
    void SigCoverArtUpdate(QString fileName, int nIndex, int mode);
    void SigRefresh(CJsonNode node);

private slots:
    void SlotRespInfo(QString json, int cmdID);
    void SlotRespCoverArt(QString fileName, int nIndex, int mode);

private:
    // Values run from 0 without gaps, so PLAYLIST_MAX is 13, one past the last real command. New
    // commands go before it.
    enum
    {
        PLAYLIST_LIST = 0,
        PLAYLIST_TRACK_LIST,
        PLAYLIST_INFO,
        PLAYLIST_PLAY,
        PLAYLIST_NEW,
        PLAYLIST_RENAME,
        PLAYLIST_DELETE,
        PLAYLIST_TRACK_PLAY,
        PLAYLIST_DELETE_TRACK,
        PLAYLIST_ADD_CATEGORY,
        PLAYLIST_ADD_TRACK,
        PLAYLIST_UPDATE_FAVORITE,
        PLAYLIST_SHUFFLE,
        PLAYLIST_MAX
    };

    SQLManager *m_pSql;
    HeldRows m_NodeList;
    CJsonNode m_NodeInfo;
};

#endif // PLAYLISTMANAGER_H
