#ifndef MUSICDBMANAGER_H
#define MUSICDBMANAGER_H

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include "manager/BaseManager.h"
#include "manager/MusicDBTypes.h"

class QAbstractItemModel;
class SQLManager;

// Requests of the music-database pages: lists, overviews and counts (SQL
// text from SQLManager), play and item actions, names, tags, cover art,
// favourites and ratings. Each reply becomes one typed signal.
class MusicDBManager : public BaseManager
{
    Q_OBJECT
public:
    // The parent is not used: the page deletes its manager itself.
    explicit MusicDBManager(QObject *parent);
    ~MusicDBManager() override;

    void RequestMusicOverview();
    void RequestCategoryList(int category, int sortType, bool ascending, QString artistID, QString genreID,
                             QString composerID, QString format, int mostPlayed, int favorite, int rating, int offset,
                             int count);
    void RequestAlbumList(int category, int sortType, bool ascending, QString artistID, QString genreID,
                          QString composerID, QString format, int mostPlayed, int favorite, int rating, int offset,
                          int count, QString itemID);
    void RequestArtistAlbumList(int category, int sortType, bool ascending, QString artistID, QString genreID,
                                QString composerID, QString format, int mostPlayed, int favorite, int rating,
                                int offset, int count, QString itemID, QString artistItemID);
    void RequestArtistList(int category, int sortType, bool ascending, QString artistID, QString genreID,
                           QString composerID, QString format, int mostPlayed, int favorite, int rating, int offset,
                           int count, QString itemID);
    void RequestCategoryOverview(int id, int category);
    void RequestTrackList(int id, int category, int sortType, bool ascending, QString artistID, QString genreID,
                          QString composerID, QString format, int mostPlayed, int favorite, int rating, int offset,
                          int count, int cdNumber);
    void RequestAlbumTrackList(int albumID, int category, int sortType, bool ascending, int offset, int count,
                               QString itemID);
    void RequestArtistAlbumTrackList(int albumID, int category, int sortType, bool ascending, int offset, int count,
                                     QString itemID, QString artistItemID);
    void RequestTrackListForEditTag(int id, int category, int sortType, bool ascending, int offset, int count);
    void RequestItemAction(QString action, QMap<int, int> idMap, int where, int category, int eventID,
                           QList<int> cdNumbers);
    void RequestUpdateCategoryFavorite(int id, int favorite, int category);
    void RequestUpdateCategoryRating(int id, int rating, int category);
    void RequestUpdateTrackFavorite(int id, int favorite);
    void RequestClassifyList(int classifyType);
    void RequestCategoryInfoList(int category);
    void RequestTrackInfo(int id);
    void RequestInfoSetAlbum(int id, int eventID, CJsonNode node);
    void RequestInfoSetTag(int id, int eventID, CJsonNode node);
    // changed: the tag editor's changed cells, keyed by {row, column} as text.
    void RequestEditTag(QMap<QStringList, QString> changed, QAbstractItemModel *model);
    void RequestRenameCategory(int id, QString name, int category, int eventID);
    void RequestRenameTrack(int id, QString name, int eventID);
    void RequestAddToPlaylist(int playlistID, QMap<int, int> idMap, int category);
    void RequestSetCategoryCoverArt(int id, int category, int eventID, QString imageUrl, QString thumUrl);
    void RequestSetTrackCoverArt(int id, int category, int eventID, QString imageUrl, QString thumUrl);
    void RequestUpdateCount(int id, int index, int category, int countedCategory);
    void RequestCDNumberList(int albumID);
    void RequestShuffle();

signals:
    void SigRespError(QString errMsg);
    void SigRespMusicOverview(CJsonNode node);
    void SigRespCategoryList(QList<CJsonNode> list);
    void SigRespCategoryOverview(CJsonNode node);
    void SigRespTrackList(QList<CJsonNode> list);
    void SigRespTrackListForEditTag(QList<CJsonNode> list);
    void SigRespClassifyArtist(QList<CJsonNode> list);
    void SigRespClassifyGenre(QList<CJsonNode> list);
    void SigRespClassifyComposer(QList<CJsonNode> list);
    void SigRespCategoryInfo(CJsonNode node);
    void SigRespCategoryInfoList(QList<CJsonNode> list);
    void SigRespTrackInfo(CJsonNode node);
    void SigRespSetCoverArt(int id, int category);
    void SigRespUpdateCount(CJsonNode node, int index);
    void SigRespCDNumberList(QList<CJsonNode> list);
    void SigRespRefresh();
    void SigCoverArtUpdate(QString fileName, int nIndex, int mode);

private slots:
    void SlotRespInfo(QString json, int nCmdID, int nIndex);
    void SlotRespCoverArt(QString fileName, int nIndex, int mode);

private:
    enum
    {
        MUSICDB_MUSIC_OVERVIEW = 0,
        MUSICDB_CATEGORY_LIST,
        MUSICDB_CATEGORY_OVERVIEW,
        MUSICDB_TRACK_LIST,
        MUSICDB_TRACK_LIST_FOR_EDIT_TAG,
        MUSICDB_ITEM_ACTION,
        MUSICDB_UPDATE_CATEGORY_FAVORITE,
        MUSICDB_UPDATE_CATEGORY_RATING,
        MUSICDB_UPDATE_TRACK_FAVORITE,
        MUSICDB_CLASSIFY_ARTIST,
        MUSICDB_CLASSIFY_GENRE,
        MUSICDB_CLASSIFY_COMPOSER,
        MUSICDB_CATEGORY_INFO_LIST,
        MUSICDB_CATEGORY_INFO,
        MUSICDB_TRACK_INFO,
        MUSICDB_INFO_SET_ALBUM,
        MUSICDB_INFO_SET_TAG,
        MUSICDB_RENAME_CATEGORY,
        MUSICDB_RENAME_TRACK,
        MUSICDB_ADD_TO_PLAYLIST,
        MUSICDB_SET_CATEGORY_COVER_ART,
        MUSICDB_SET_TRACK_COVER_ART,
        MUSICDB_UPDATE_COUNT,
        MUSICDB_CD_NUMBER_LIST,
        MUSICDB_SHUFFLE,
        MUSICDB_MAX
    };

    // The most rows the answer of a list command can hold: the LIMIT its
    // query asked for, carried as its index, or the query's own; -1 for a
    // list of the whole library (still at most ReplyParser::kMaxRows).
    static int ListBound(int nCmdID, int nIndex);
    void RequestQuery(const QString &sql, int nCmdID, int nIndex = -1);
    void RequestUpdate(const QString &sql, int nCmdID);
    void RequestCoverArtChange(CJsonNode node, int nCmdID, int id, int category);

    SQLManager *m_pSql;
    // Id and category of each cover-art change still waiting for its reply,
    // keyed by the row index that travels with the request, so that a
    // request made while another one waits cannot mix them up.
    QHash<int, QPair<int, int>> m_CoverArtRequests;
    int m_NextCoverArtKey = 0;
};

#endif // MUSICDBMANAGER_H
