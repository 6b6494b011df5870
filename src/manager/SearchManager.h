/*
 * Three list requests take a keyword, and each is answered later by the list signal of its kind,
 * or by SigRespError when no rows come back.
 */
#ifndef SEARCHMANAGER_H
#define SEARCHMANAGER_H

#include <QList>
#include <QMap>
#include <QString>

#include "manager/BaseManager.h"

class SQLManager;

// Requests of the search results page: albums, artists and tracks whose
// names contain a keyword, and playing the chosen tracks.
class SearchManager : public BaseManager
{
    Q_OBJECT
public:
    explicit SearchManager(QObject *parent);
    ~SearchManager() override;

    void RequestAlbumList(QString keyword);
    void RequestArtistList(QString keyword);
    void RequestTrackList(QString keyword);
    // Just the map's values are sent, in key order; a where of -1 is not sent.
    void RequestTrackPlay(QMap<int, int> idMap, int where);

signals:
    void SigRespError(QString msg);
    void SigRespAlbumList(QList<CJsonNode> list);
    void SigRespArtistList(QList<CJsonNode> list);
    void SigRespTrackList(QList<CJsonNode> list);
    void SigCoverArtUpdate(QString fileName, int nIndex, int mode);

private slots:
    void SlotRespInfo(QString json, int cmdID);
    void SlotRespCoverArt(QString fileName, int nIndex, int mode);

private:
    enum
    {
        // These ids travel with the request and select the case in SlotRespInfo, so each request
        // needs its own.
        SEARCH_ALBUM_LIST = 0,
        SEARCH_ARTIST_LIST,
        SEARCH_TRACK_LIST,
        SEARCH_TRACK_PLAY,
        SEARCH_MAX
    };

    void RequestSearch(int category, const QString &keyword, int cmdID);

    // Owned: created in the constructor and deleted in the destructor.
    SQLManager *m_pSql;
};

#endif // SEARCHMANAGER_H
