/*
 * Declares the Qobuz commands and the signals that answer them. Requests return nothing, and the
 * page learns the outcome from a signal. The lists share SigRespList, so a page has to know which
 * list it asked for; only the genre flag and the start position come with the rows.
 */
#ifndef QOBUZMANAGER_H
#define QOBUZMANAGER_H

#include <QList>
#include <QMap>

#include "manager/BaseManager.h"
#include "util/CJsonNode.h"

// Commands of the Qobuz service: login, paged lists, play, favourites and
// the user's playlists.
class QobuzManager : public BaseManager
{
    Q_OBJECT
public:
    explicit QobuzManager(QObject *parent);

    void RequestLogin(QString user, QString pass);
    void RequestCategory(int type, QString id, int start, int count);
    void RequestSearch(int type, QString str, int start, int count);
    void RequestGenre(QString id);
    void RequestRecommend(int type, QString id, int start, int count, QString genreId);
    void RequestFavorite(int type, int start, int count);
    void RequestPlaylist(int start, int count);
    void RequestPlay(QMap<int, CJsonNode> items, int where);
    void RequestAddFavorite(int type, QMap<int, CJsonNode> items);
    void RequestDeleteFavorite(int type, QMap<int, CJsonNode> items);
    void RequestAddPlaylist(QString name, QString desc);
    void RequestDeletePlaylist(QString id);
    void RequestDeleteTrack(QString playlistId, QMap<int, CJsonNode> items);
    void RequestShuffle();

signals:
    void SigRespError(QString errMsg);
    void SigRespLoginFail(CJsonNode node);
    void SigRespLoginSuccess();
    // genre is true for the rows of a genre's sub level. start is the position of the first row, 0
    // for the first page.
    void SigRespList(QList<CJsonNode> nodeList, bool genre, int start);
    void SigListUpdate();

private slots:
    void SlotRespInfo(QString json, int nCmdID);

private:
    // Numbered from 0 without gaps, so QOBUZ_MAX is 15 and no request uses it. GENRE and GENRE_SUB
    // are two ids for one command.
    enum
    {
        QOBUZ_LOGIN = 0,
        QOBUZ_CATEGORY,
        QOBUZ_SEARCH,
        QOBUZ_GENRE,
        QOBUZ_GENRE_SUB,
        QOBUZ_RECOMMEND,
        QOBUZ_FAVORITE,
        QOBUZ_PLAYLIST,
        QOBUZ_PLAY,
        QOBUZ_ADD_FAVORITE,
        QOBUZ_DEL_FAVORITE,
        QOBUZ_ADD_PLAYLIST,
        QOBUZ_DEL_PLAYLIST,
        QOBUZ_DEL_TRACK,
        QOBUZ_SHUFFLE,
        QOBUZ_MAX
    };

    void RespList(const CJsonNode &node, const QString &msg, bool genre);
};

#endif // QOBUZMANAGER_H
