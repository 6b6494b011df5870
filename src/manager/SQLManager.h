#ifndef SQLMANAGER_H
#define SQLMANAGER_H

#include <QObject>
#include <QString>

#include "manager/MusicDBTypes.h"

// Builds the SQL text that the device runs on its music database. The device
// takes plain text (there is no parameter binding in the protocol), so every
// outside value goes in either as a parsed integer or as escaped string
// content, and templates are filled in a single pass.
class SQLManager : public QObject
{
    Q_OBJECT
public:
    explicit SQLManager(QObject *parent = nullptr);

    // The LIMIT of the classify and search queries: their answers are cut
    // to it too (MusicDBManager, SearchManager).
    static constexpr int kClassifyRows = 20;
    static constexpr int kSearchRows = 100;

    QString GetSortColumn(int sortType) const;
    QString GetSortDirection(bool ascending) const;

    // Category queries.
    QString GetQueryCategoryList(int category, int sortType, bool ascending, QString artistID, QString genreID,
                                 QString composerID, QString format, int mostPlayed, int favorite, int rating,
                                 int offset, int count) const;
    QString GetQueryAlbumList(int category, int sortType, bool ascending, QString artistID, QString genreID,
                              QString composerID, QString format, int mostPlayed, int favorite, int rating, int offset,
                              int count, QString itemID) const;
    QString GetQueryArtistAlbumList(int category, int sortType, bool ascending, QString artistID, QString genreID,
                                    QString composerID, QString format, int mostPlayed, int favorite, int rating,
                                    int offset, int count, QString itemID, QString artistItemID) const;
    QString GetQueryArtistList(int category, int sortType, bool ascending, QString artistID, QString genreID,
                               QString composerID, QString format, int mostPlayed, int favorite, int rating, int offset,
                               int count, QString itemID) const;
    QString GetQueryMusicOverview() const;
    QString GetQueryCategoryOverview(int id, int category) const;
    QString GetQueryClassifyList(int classifyType) const;
    QString GetQueryCategoryNameList(int category) const;
    QString GetQueryCDNumberList(int albumID) const;
    QString GetQueryUpdateCount(int id, QString table, QString countedTable) const;

    // Track, playlist, search and update queries.
    QString GetQueryTrackList(int id, int category, int sortType, bool ascending, QString artistID, QString genreID,
                              QString composerID, QString format, int mostPlayed, int favorite, int rating, int offset,
                              int count, int cdNumber) const;
    QString GetQueryAlbumTrackList(int albumID, int category, int sortType, bool ascending, int offset, int count,
                                   QString itemID) const;
    QString GetQueryArtistAlbumTrackList(int albumID, int category, int sortType, bool ascending, int offset, int count,
                                         QString itemID, QString artistItemID) const;
    QString GetQueryPlaylistList() const;
    QString GetQueryPlaylistOverview(int playlistID) const;
    QString GetQueryPlaylistTrackList(int playlistID) const;
    QString GetQueryTrackInfo(int songID) const;
    QString GetQuerySearchList(int category, QString keyword) const;
    QString GetQueryUpdateCategoryFavorite(int id, int favorite, int category) const;
    QString GetQueryUpdateCategoryRating(int id, int rating, int category) const;
    QString GetQueryUpdateTrackFavorite(int songID, int favorite) const;
};

#endif // SQLMANAGER_H
