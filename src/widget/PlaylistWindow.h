#ifndef PLAYLISTWINDOW_H
#define PLAYLISTWINDOW_H

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "util/CJsonNode.h"
#include "util/HeldRows.h"
#include "util/Loading.h"
#include "widget/Page.h"

class IconTracks;
class InfoService;
class InfoTracks;
class ItemViewBase;
class ListTracks;
class PlaylistManager;
class QAction;
class QFrame;
class QGridLayout;
class QMenu;

// What one playlist page shows; fixed for the page's life.
enum PlaylistPageMode
{
    iPlaylistMode_List = 0,  // the device's playlists
    iPlaylistMode_Pick = 4,  // the playlists, for another page to choose one
    iPlaylistMode_Tracks = 5 // the tracks of one playlist
};

// The playlists that the device keeps in its music database, or the tracks
// of one of them: playing, creating, renaming and deleting playlists,
// removing tracks, marking favourites and adding albums or tracks from the
// music database. In pick mode another page chooses a playlist through it
// (SigAddToPlaylist, then the page removes itself).
class PlaylistWindow : public Page
{
    Q_OBJECT
public:
    explicit PlaylistWindow(QWidget *parent = nullptr, const QString &addr = QString());
    ~PlaylistWindow() override;

    void SetMode(int mode);
    void RequestPlaylist();

    int GetMode() const { return m_nMode; }
    int GetPlaylistID() const { return m_nID; }
    bool IsListView() const { return m_bListView; }
    int GetPlaylistSize() const { return m_nResizePlaylist; }
    int GetTrackSize() const { return m_nResizeTrack; }
    QList<CJsonNode> GetNodeList() const { return m_NodeList; }
    QMap<int, QString> GetTopMenuMap() const { return m_TopMenuMap; }
    QMap<int, QString> GetOptionMenuMap() const { return m_OptionMenuMap; }
    PlaylistManager *GetManager() const { return m_pMgr; }
    InfoService *GetInfoService() const { return m_pInfoService; }
    InfoTracks *GetInfoTracks() const { return m_pInfoTracks; }
    IconTracks *GetIconTracks() const { return m_pIconTracks; }
    ListTracks *GetListTracks() const { return m_pListTracks; }
    QMenu *GetRowMenu() const { return m_Menu; }
    bool IsLoading() const { return m_pLoading != nullptr; }

    // The device's automatic playlist, which is neither renamed nor deleted.
    static bool IsAutoPlay(const QString &title);

signals:
    void SigAddToPlaylist(int id);

public slots:
    void SlotRespError(QString errMsg);
    void SlotRefresh(CJsonNode node);
    void SlotRespPlaylist(QList<CJsonNode> list);
    void SlotRespPlaylistInfo(CJsonNode node);
    void SlotRespTrackList(QList<CJsonNode> list);
    void SlotCoverArtUpdate(QString coverArt, int index, int mode);

    void SlotPlayAll();
    void SlotPlayRandom();
    void SlotTopMenu();
    void SlotTopMenuAction(int menuID);
    void SlotItemPlayAll();
    void SlotItemPlayRandom();
    void SlotItemTopMenu();
    void SlotItemTopMenuAction(int menuID);
    void SlotResize(int resize);

    void SlotReqCoverArt(const QModelIndex &index, int mode);
    void SlotSelectPlay(const QModelIndex &index, int playType);
    void SlotSelectTrackPlay(const QModelIndex &index, int playType);
    void SlotSelectTitle(const QModelIndex &index);
    void SlotSelectMenu(const QModelIndex &index, QPoint point);
    void SlotMenuAction(QAction *action);
    void SlotOptionMenuAction(const QModelIndex &index, int menuID);

    void SlotAddCategoryFromPlaylist(int category, QMap<int, int> idMap);
    void SlotAddTrackFromPlaylist(QMap<int, int> idMap);

private:
    void SetupUi();
    void ConnectSigToSlot();
    void ReadSettings();
    // Writes the one size that changed: the page's copy of the other may be
    // older than what another page stored since.
    void WriteSize(bool tracks);

    // Lays the page out for one playlist's tracks.
    void SetTracksMode();
    ItemViewBase *ViewInUse() const;
    void PlaceView();
    void StartBusy();
    void StopBusy();
    void ShowMessage(const QString &text);
    void ShowList(const QList<CJsonNode> &list);

    void BuildTopMenu();
    void DoTopMenuAction(int menuID);
    void DoTopMenuPlay(int where);
    void DoTopMenuNewPlaylist();
    void DoTopMenuRename();
    void DoTopMenuDelete();
    void DoTopMenuAddToPlaylist();
    void DoOptionMenuRename(int id);
    void DoOptionMenuDelete(int id, const QMap<int, int> &selection);
    void DoOptionMenuFavorite(const QModelIndex &index);
    void DoOptionMenuGoToAlbum(const QModelIndex &index);
    void DoOptionMenuGoToArtist(const QModelIndex &index);
    void OpenMusicDBPick();
    void RenamePlaylist(int id);

    QString TitleOf(int id) const;

    PlaylistManager *m_pMgr = nullptr;
    InfoService *m_pInfoService = nullptr;
    InfoTracks *m_pInfoTracks = nullptr;
    IconTracks *m_pIconTracks = nullptr;
    ListTracks *m_pListTracks = nullptr;
    QPointer<Loading> m_pLoading;
    HeldRows m_NodeList;
    QMap<int, QString> m_TopMenuMap;
    QMap<int, QString> m_OptionMenuMap;
    QMap<int, int> m_SelectMap;
    QMenu *m_Menu = nullptr;
    bool m_bListView = false;
    int m_nMode = iPlaylistMode_List;
    int m_nID = -1;
    QPersistentModelIndex m_ModelIndex;
    int m_nResizePlaylist = 300;
    int m_nResizeTrack = 50;
    // True while the page's own list request runs: a refresh answered inside
    // it must not ask again.
    bool m_bRequesting = false;

    // The form
    QFrame *m_FrameTop = nullptr;
    QGridLayout *m_GridLayoutTop = nullptr;
    QFrame *m_FrameBottom = nullptr;
    QGridLayout *m_GridLayoutBottom = nullptr;
};

#endif // PLAYLISTWINDOW_H
