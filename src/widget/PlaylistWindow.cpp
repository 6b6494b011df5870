/*
 * Runs a page that lists the device's playlists, or the tracks of one, and turns clicks and menu
 * choices into requests to its PlaylistManager. Answers return as signals: ShowList keeps the rows
 * in m_NodeList and fills whichever of two views, tiles or list, m_bListView selects. A mode must
 * be set before a request, since it decides the header pane, the view, the menus and which request
 * a play or refresh sends. Menus are built into maps first, and a chosen row-menu id counts only
 * if its map holds it. Opening a playlist creates a second page of this class in tracks mode.
 */
#include "widget/PlaylistWindow.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QListView>
#include <QMenu>
#include <QVBoxLayout>

#include "dialog/CommonDialog.h"
#include "dialog/InputNameDialog.h"
#include "manager/MusicDBTypes.h"
#include "manager/PlaylistManager.h"
#include "util/MenuFill.h"
#include "util/DialogRunner.h"
#include "util/SettingIO.h"
#include "util/StyleSheetUtil.h"
#include "util/UtilQuillmer.h"
#include "util/ValueScope.h"
#include "widget/MenuIds.h"
#include "widget/MusicDBWindow.h"
#include "widget/SideMenuId.h"
#include "widget/formBottom/IconTracks.h"
#include "widget/formBottom/IconTracksDelegate.h"
#include "widget/formBottom/ListTracks.h"
#include "widget/formBottom/ListTracksDelegate.h"
#include "widget/formTop/FormPlay.h"
#include "widget/formTop/FormSort.h"
#include "widget/formTop/InfoService.h"
#include "widget/formTop/InfoTracks.h"

namespace {

// Both sizes live in this settings group under separate keys, so playlists and tracks can be shown
// at different sizes and one can be written without the other.
const char kGroup[] = "Playlist";
const char kKeyItem[] = "resize_item_value";
const char kKeyTrack[] = "resize_track_value";
// The defaults fall on either side of kIconSize: playlists start as tiles (300 >= 106), tracks as
// a list (50 < 106).
const int kDefaultItemSize = 300;
const int kDefaultTrackSize = 50;
const int kResizeMin = 50;
// Below this size rows are listed, from it on tiles are shown.
const int kIconSize = 106;

// Roles that the page reads of the two views.
const int kRoleId = Qt::UserRole;
// Read from the clicked row whichever view it came from, to hand the cover on to the page being
// opened.
const int kRoleCover = Qt::UserRole + 1;
// The tile view's role for the row number. The list view keeps its row number under
// ListTracksRole::RowIndex, so code that reads a row must know which view the index came from.
const int kIconRoleIndex = Qt::UserRole + 8;

} // namespace

// Leaves the page without a pane or view in its layouts: SetMode or SetTracksMode places them. The
// panes, views and menu must exist before ConnectSigToSlot, which reaches into them for their
// forms and delegates, and the sizes must be read before a mode is set, because the mode picks the
// view from them.
PlaylistWindow::PlaylistWindow(QWidget *parent, const QString &addr)
    : Page(parent)
    , m_pMgr(new PlaylistManager(this))
{
    m_pInfoService = new InfoService(this);
    m_pInfoTracks = new InfoTracks(this);
    m_pIconTracks = new IconTracks(this);
    m_pListTracks = new ListTracks(this);
    m_Menu = new QMenu(this);
    // Only the pane and the view in use are placed and shown.
    m_pInfoService->hide();
    m_pInfoTracks->hide();
    m_pIconTracks->hide();
    m_pListTracks->hide();

    SetupUi();
    m_pMgr->SetAddr(addr);
    ConnectSigToSlot();
    ReadSettings();

    // Both panes get the full set of controls here; SetMode takes play-all and resize away again
    // for pick mode.
    for (FormPlay *play : {m_pInfoService->GetFormPlay(), m_pInfoTracks->GetFormPlay()}) {
        play->ShowPlayAll(true);
        play->ShowMenu(true);
    }
    for (FormSort *sort : {m_pInfoService->GetFormSort(), m_pInfoTracks->GetFormSort()}) {
        sort->ShowResize(true);
        sort->SetResizeMinimum(kResizeMin);
    }
    m_Menu->setStyleSheet(StyleSheetUtil::MenuStyle());
}

// The loading indicator was started on the parent widget, so it is stopped explicitly instead of
// being left to the page's own destruction. The manager goes before the panes and views, so that
// none of its signals can reach a slot that would touch a deleted one.
PlaylistWindow::~PlaylistWindow()
{
    StopBusy();
    delete m_pMgr;
    m_pMgr = nullptr;
    delete m_pInfoService;
    delete m_pInfoTracks;
    delete m_pIconTracks;
    delete m_pListTracks;
    if (m_Menu) {
        disconnect(m_Menu, nullptr, this, nullptr);
        delete m_Menu;
        m_Menu = nullptr;
    }
}

bool PlaylistWindow::IsAutoPlay(const QString &title)
{
    // The device names it in English; a translated name is matched as well.
    return title == QLatin1String("Auto Play") || title == tr("Auto Play");
}

// Lays out the playlists' pane for list and pick mode and hands tracks mode to SetTracksMode. It
// requests nothing; the caller follows with RequestPlaylist.
void PlaylistWindow::SetMode(int mode)
{
    if (mode == iPlaylistMode_Tracks) {
        SetTracksMode();
        return;
    }
    m_pInfoService->SetTitle(tr("Playlist"));
    // The stored size alone decides the view: 105 gives the list, 106 gives tiles. PlaceView
    // relies on this flag and on m_nMode, so both are set before it is called.
    m_bListView = m_nResizePlaylist < kIconSize;
    m_nMode = mode;
    m_pInfoTracks->hide();
    // Hiding a widget does not take it out of its layout, so the other pane is removed as well and
    // cell 0,0 holds just the pane in use.
    m_GridLayoutTop->removeWidget(m_pInfoTracks);
    m_GridLayoutTop->addWidget(m_pInfoService, 0, 0);
    m_pInfoService->show();
    m_pInfoService->GetFormSort()->SetResize(m_nResizePlaylist);
    PlaceView();
    if (mode == iPlaylistMode_Pick) {
        m_pInfoService->GetFormPlay()->ShowPlayAll(false);
        m_pInfoService->GetFormSort()->ShowResize(false);
    }
}

// The counterpart of SetMode for one playlist's tracks, using the track size and the tracks' pane.
// It does not set m_nID: whoever opens the page must do that before tracks are requested, deleted
// or added.
void PlaylistWindow::SetTracksMode()
{
    m_bListView = m_nResizeTrack < kIconSize;
    m_nMode = iPlaylistMode_Tracks;
    m_pInfoService->hide();
    m_GridLayoutTop->removeWidget(m_pInfoService);
    m_GridLayoutTop->addWidget(m_pInfoTracks, 0, 0);
    m_pInfoTracks->show();
    m_pInfoTracks->GetFormSort()->SetResize(m_nResizeTrack);
    PlaceView();
    // A track's title opens nothing here: Return on it plays, as its play
    // icon does.
    disconnect(m_pIconTracks->GetDelegate(), &IconTracksDelegate::SigSelectTitle, this,
               &PlaylistWindow::SlotSelectTitle);
    disconnect(m_pListTracks->GetDelegate(), &ListTracksDelegate::SigSelectTitle, this,
               &PlaylistWindow::SlotSelectTitle);
}

void PlaylistWindow::RequestPlaylist()
{
    StartBusy();
    // Set for the rest of this scope, so that a SigRefresh raised while the request call is still
    // running finds the flag in SlotRefresh and does not start a second request.
    const ValueScope<bool> requesting(m_bRequesting, true);
    m_pMgr->RequestPlaylist();
}

// ---- answers ----

void PlaylistWindow::SlotRespError(QString errMsg)
{
    // Stopped before the message, because the dialog runs until the user closes it and the
    // indicator would stay up all that time.
    StopBusy();
    // An empty text is the device's "nothing there": no message.
    if (!errMsg.isEmpty())
        ShowMessage(errMsg);
}

// Drops the rows and asks for them again. The mode selects the request: a tracks page asks for the
// tracks of m_nID, the other modes ask for the playlists.
void PlaylistWindow::SlotRefresh(CJsonNode node)
{
    Q_UNUSED(node)
    if (m_bRequesting)
        return;
    ViewInUse()->ClearNodeList();
    // Kept rows go too: an answer without rows must not bring them back.
    m_NodeList.clear();
    StartBusy();
    const ValueScope<bool> requesting(m_bRequesting, true);
    if (m_nMode == iPlaylistMode_Tracks)
        m_pMgr->RequestTrackList(m_nID);
    else
        m_pMgr->RequestPlaylist();
}

void PlaylistWindow::SlotRespPlaylist(QList<CJsonNode> list)
{
    ShowList(list);
}

void PlaylistWindow::SlotRespTrackList(QList<CJsonNode> list)
{
    ShowList(list);
}

// Common end of both list answers. The rows are kept in m_NodeList as well as in the view, since
// SlotResize fills the other view from them without asking the device, and TitleOf looks titles up
// in them.
void PlaylistWindow::ShowList(const QList<CJsonNode> &list)
{
    m_NodeList = list;
    ItemViewBase *view = ViewInUse();
    // The two view classes are different pointer types, so one branch is cast to the shared base
    // to give the conditional expression a single type.
    ItemViewBase *other = m_bListView ? static_cast<ItemViewBase *>(m_pIconTracks) : m_pListTracks;
    // The hidden view would show old names after a rename of the same count.
    other->ClearNodeList();
    view->ClearNodeList();
    if (m_bListView)
        m_pListTracks->SetNodeList(list, iSideMenu_Playlist);
    else
        m_pIconTracks->SetNodeList(list, iSideMenu_Playlist);
    StopBusy();
}

void PlaylistWindow::SlotRespPlaylistInfo(CJsonNode node)
{
    m_pInfoTracks->SetTitle(node.GetString("title"));
    m_pInfoTracks->SetSubtitle(QString("%1 : %2").arg(tr("Artist"), node.GetString("Artist")));
}

// Called by either view when a row needs its cover. Row number and mode travel with the request,
// so that SlotCoverArtUpdate can tell which view and row the answer belongs to.
void PlaylistWindow::SlotReqCoverArt(const QModelIndex &index, int mode)
{
    const int id = index.data(kRoleId).toInt();
    // Mode 1 is the tile view and anything else the list view; each stores its row number under
    // its own role.
    const int row = mode == 1 ? index.data(kIconRoleIndex).toInt() : index.data(ListTracksRole::RowIndex).toInt();
    const QString kind = m_nMode == iPlaylistMode_Tracks ? "Song" : "Pls";
    // Keeps what precedes the first colon, so "host:port" becomes "host". With id 12 on a tracks
    // page the text built below is then "host:50006/Song/12"; on a playlists page it is
    // "host:50006/Pls/12".
    const QString host = m_pMgr->GetAddr().section(':', 0, 0);
    m_pMgr->RequestCoverArt(QString("%1:%2/%3/%4").arg(host, "50006", kind).arg(id), row, mode);
}

void PlaylistWindow::SlotCoverArtUpdate(QString coverArt, int index, int mode)
{
    // SetRowData drops an answer for a row that is gone or was refilled.
    if (mode == 1)
        m_pIconTracks->SetRowData(index, 0, IconTracks::iIconTracksRole_CoverArt, coverArt);
    else
        m_pListTracks->SetRowData(index, 0, ListTracksRole::Cover, coverArt);
}

// ---- header ----

void PlaylistWindow::SlotPlayAll()
{
    // Play all works through the selection: every row is selected in the view, then the map is
    // read back. The rows stay selected afterwards, and a page without rows sends nothing.
    ItemViewBase *view = ViewInUse();
    view->SelectAll();
    m_SelectMap = view->GetSelectMap();
    if (!m_SelectMap.isEmpty())
        m_pMgr->RequestPlaylistPlay(m_SelectMap, iPlayWhere_Clear);
}

void PlaylistWindow::SlotPlayRandom()
{
    m_pMgr->RequestShuffle();
}

void PlaylistWindow::SlotItemPlayAll()
{
    // Same steps as SlotPlayAll, but the ids are tracks, so the track request is used.
    ItemViewBase *view = ViewInUse();
    view->SelectAll();
    m_SelectMap = view->GetSelectMap();
    if (!m_SelectMap.isEmpty())
        m_pMgr->RequestTrackPlay(m_SelectMap, iPlayWhere_Clear);
}

void PlaylistWindow::SlotItemPlayRandom()
{
    m_pMgr->RequestShuffle();
}

// Rebuilds the menu each time it is asked for, because its entries depend on the current
// selection.
void PlaylistWindow::SlotTopMenu()
{
    BuildTopMenu();
    FormPlay *play = m_pInfoService->GetFormPlay();
    play->ClearMenu();
    play->SetMenu(m_TopMenuMap);
}

void PlaylistWindow::SlotItemTopMenu()
{
    BuildTopMenu();
    FormPlay *play = m_pInfoTracks->GetFormPlay();
    play->ClearMenu();
    play->SetMenu(m_TopMenuMap);
}

// Fills m_TopMenuMap from the mode and from whether anything is selected. QMap orders its entries
// by key, so the menu ids and not the order of the calls below determine the order in the map.
void PlaylistWindow::BuildTopMenu()
{
    m_SelectMap = ViewInUse()->GetSelectMap();
    const bool none = m_SelectMap.isEmpty();
    m_TopMenuMap.clear();
    auto add = [this](int id, const QString &text) { m_TopMenuMap.insert(id, text); };
    auto addPlay = [&add]() {
        add(iTopMenu_ClearAll, tr("Clear all"));
        // In Qt menu texts a doubled ampersand shows as a single one; one alone would mark the
        // next character as the shortcut key.
        add(iTopMenu_PlayClear, tr("Clear && Play"));
        add(iTopMenu_PlayNow, tr("Play now"));
        add(iTopMenu_PlayNext, tr("Play next"));
        add(iTopMenu_PlayLast, tr("Play last"));
    };
    switch (m_nMode) {
    case iPlaylistMode_List:
        if (none) {
            add(iTopMenu_SelectAll, tr("Select all"));
            add(iTopMenu_MakePlaylist, tr("Make a new playlist"));
        } else {
            addPlay();
            add(iTopMenu_Rename, tr("Rename"));
            add(iTopMenu_Delete, tr("Delete"));
        }
        break;
    case iPlaylistMode_Pick:
        // Picking needs a target: with nothing selected the page can only create a playlist, and
        // once a row is selected it can be chosen.
        if (none)
            add(iTopMenu_MakePlaylist, tr("Make a new playlist"));
        else
            add(iTopMenu_AddToPlaylist, tr("Add to playlist"));
        break;
    case iPlaylistMode_Tracks:
        if (none) {
            add(iTopMenu_SelectAll, tr("Select all"));
            // Needs no selection, because it adds to the playlist this page shows: the music
            // database opens and what is picked there goes into m_nID.
            add(iTopMenu_AddToPlaylist, tr("Add to playlist"));
        } else {
            addPlay();
            add(iTopMenu_DeleteFromPlaylist, tr("Delete track from playlist"));
        }
        break;
    default:
        break;
    }
}

void PlaylistWindow::SlotTopMenuAction(int menuID)
{
    // The playlists' pane.
    if (m_nMode == iPlaylistMode_List || m_nMode == iPlaylistMode_Pick)
        DoTopMenuAction(menuID);
}

void PlaylistWindow::SlotItemTopMenuAction(int menuID)
{
    // The tracks' pane.
    if (m_nMode == iPlaylistMode_Tracks)
        DoTopMenuAction(menuID);
}

// Carries out a header menu entry for both panes. The table repeats what BuildTopMenu can offer
// per mode, without regard to the selection, so an id from another mode is ignored: Rename, for
// example, does nothing on a tracks page. An unknown mode yields an empty list and so allows
// nothing.
void PlaylistWindow::DoTopMenuAction(int menuID)
{
    // Only what this mode's pane offers; the selection is checked per action.
    static const QMap<int, QList<int>> offered = {
        {iPlaylistMode_List,
         {iTopMenu_SelectAll, iTopMenu_ClearAll, iTopMenu_PlayClear, iTopMenu_PlayNow, iTopMenu_PlayNext,
          iTopMenu_PlayLast, iTopMenu_MakePlaylist, iTopMenu_Rename, iTopMenu_Delete}},
        {iPlaylistMode_Pick, {iTopMenu_MakePlaylist, iTopMenu_AddToPlaylist}},
        {iPlaylistMode_Tracks,
         {iTopMenu_SelectAll, iTopMenu_ClearAll, iTopMenu_PlayClear, iTopMenu_PlayNow, iTopMenu_PlayNext,
          iTopMenu_PlayLast, iTopMenu_AddToPlaylist, iTopMenu_DeleteFromPlaylist}},
    };
    if (!offered.value(m_nMode).contains(menuID))
        return;
    // Read again because the selection may have changed since the menu was built; the actions
    // below work on this copy.
    m_SelectMap = ViewInUse()->GetSelectMap();
    switch (menuID) {
    case iTopMenu_SelectAll:
        ViewInUse()->SelectAll();
        break;
    case iTopMenu_ClearAll:
        ViewInUse()->ClearAll();
        break;
    case iTopMenu_PlayClear:
        DoTopMenuPlay(iPlayWhere_Clear);
        break;
    case iTopMenu_PlayNow:
        DoTopMenuPlay(iPlayWhere_Now);
        break;
    case iTopMenu_PlayNext:
        DoTopMenuPlay(iPlayWhere_Next);
        break;
    case iTopMenu_PlayLast:
        DoTopMenuPlay(iPlayWhere_Last);
        break;
    case iTopMenu_MakePlaylist:
        DoTopMenuNewPlaylist();
        break;
    // One id with two meanings: in pick mode the selected playlist is the answer for the waiting
    // page, while on a tracks page music is fetched for the playlist shown.
    case iTopMenu_AddToPlaylist:
        if (m_nMode == iPlaylistMode_Pick)
            DoTopMenuAddToPlaylist();
        else
            OpenMusicDBPick();
        break;
    case iTopMenu_DeleteFromPlaylist:
        if (!m_SelectMap.isEmpty())
            m_pMgr->RequestDeleteTrack(m_nID, m_SelectMap);
        break;
    case iTopMenu_Rename:
        DoTopMenuRename();
        break;
    case iTopMenu_Delete:
        DoTopMenuDelete();
        break;
    default:
        break;
    }
}

// The ids in m_SelectMap are tracks or playlists depending on the mode, so the request has to
// match it. The value of where is passed through unchanged.
void PlaylistWindow::DoTopMenuPlay(int where)
{
    if (m_SelectMap.isEmpty())
        return;
    if (m_nMode == iPlaylistMode_Tracks)
        m_pMgr->RequestTrackPlay(m_SelectMap, where);
    else
        m_pMgr->RequestPlaylistPlay(m_SelectMap, where);
}

void PlaylistWindow::DoTopMenuNewPlaylist()
{
    InputNameDialog dialog;
    if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
        return;
    const QString name = dialog.GetName();
    // A playlist without a name could not be told apart.
    if (name.trimmed().isEmpty())
        return;
    m_pMgr->RequestNewPlaylist(name);
}

void PlaylistWindow::DoTopMenuRename()
{
    if (m_SelectMap.isEmpty())
        return;
    // A new name can apply to just one playlist, so a larger selection is refused before the name
    // dialog opens.
    if (m_SelectMap.size() > 1) {
        ShowMessage(tr("Select only one item"));
        return;
    }
    // Selection maps hold the row number as key and the device's id as value, so first() is the id
    // belonging to the lowest selected row.
    RenamePlaylist(m_SelectMap.first());
}

void PlaylistWindow::DoTopMenuDelete()
{
    if (m_SelectMap.isEmpty())
        return;
    // Checked for the whole selection before anything is sent: with three playlists selected and
    // Auto Play among them, none is deleted. qAsConst keeps the loop from detaching the shared
    // map.
    for (int id : qAsConst(m_SelectMap)) {
        if (IsAutoPlay(TitleOf(id))) {
            ShowMessage(tr("Can't delete Auto Play"));
            return;
        }
    }
    m_pMgr->RequestDeletePlaylist(m_SelectMap);
}

// The header's way of answering in pick mode; SlotSelectTitle does the same for a click on a
// title. Exactly one playlist must be selected.
void PlaylistWindow::DoTopMenuAddToPlaylist()
{
    m_SelectMap = ViewInUse()->GetSelectMap();
    if (m_SelectMap.isEmpty()) {
        ShowMessage(tr("No select"));
        return;
    }
    if (m_SelectMap.size() > 1) {
        ShowMessage(tr("Select only one item"));
        return;
    }
    // The choice goes out first and the request to remove the page last, so nothing here uses the
    // page after it has asked to be removed.
    emit SigAddToPlaylist(m_SelectMap.first());
    emit SigRemoveWidget(this);
}

// Shared by the header menu and the row menu. Auto Play is refused before the dialog opens, and
// the dialog starts with the present title.
void PlaylistWindow::RenamePlaylist(int id)
{
    const QString title = TitleOf(id);
    if (IsAutoPlay(title)) {
        ShowMessage(tr("Can't rename Auto Play"));
        return;
    }
    InputNameDialog dialog;
    dialog.SetName(title);
    if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
        return;
    const QString name = dialog.GetName();
    // Trimming serves just this test: a name of blanks counts as empty, but any other name is sent
    // as the dialog returned it, outer blanks included.
    if (name.trimmed().isEmpty())
        return;
    m_pMgr->RequestRenamePlaylist(id, name);
}

// Serves the size control of both panes. The new size is stored for the current mode, and crossing
// kIconSize swaps the views: going from 300 to 105 replaces tiles with the list, while going from
// 105 to 60 merely resizes the list.
void PlaylistWindow::SlotResize(int resize)
{
    const bool tracks = m_nMode == iPlaylistMode_Tracks;
    (tracks ? m_nResizeTrack : m_nResizePlaylist) = resize;
    WriteSize(tracks);

    const bool listView = resize < kIconSize;
    if (listView != m_bListView) {
        // ViewInUse follows m_bListView, so the old view has to be fetched before the flag changes
        // and the new one after it.
        ItemViewBase *old = ViewInUse();
        m_bListView = listView;
        ItemViewBase *view = ViewInUse();
        // ShowList leaves the hidden view empty, so the first switch after an answer fills it. On
        // switching back the counts agree and the rows already there are kept.
        if (view->GetNodeList().size() != m_NodeList.size()) {
            view->ClearNodeList();
            if (m_bListView)
                m_pListTracks->SetNodeList(m_NodeList, iSideMenu_Playlist);
            else
                m_pIconTracks->SetNodeList(m_NodeList, iSideMenu_Playlist);
        }
        old->hide();
        view->show();
        // replaceWidget returns the layout item of the widget it took out, and the caller owns
        // that item. Deleting it frees the item alone; the old view lives on, hidden, for the next
        // switch.
        delete m_GridLayoutBottom->replaceWidget(old, view);
    }
    if (m_bListView)
        m_pListTracks->SetResize(resize);
    else
        m_pIconTracks->SetResize(resize);
}

// ---- rows ----

void PlaylistWindow::SlotSelectPlay(const QModelIndex &index, int playType)
{
    QMap<int, int> map;
    map.insert(index.data(kIconRoleIndex).toInt(), index.data(kRoleId).toInt());
    if (m_nMode == iPlaylistMode_Tracks)
        m_pMgr->RequestTrackPlay(map, playType);
    else
        m_pMgr->RequestPlaylistPlay(map, playType);
}

// The list view's counterpart of SlotSelectPlay, separate because the row number sits under a
// different role there.
void PlaylistWindow::SlotSelectTrackPlay(const QModelIndex &index, int playType)
{
    QMap<int, int> map;
    map.insert(index.data(ListTracksRole::RowIndex).toInt(), index.data(kRoleId).toInt());
    if (m_nMode == iPlaylistMode_Tracks)
        m_pMgr->RequestTrackPlay(map, playType);
    else
        m_pMgr->RequestPlaylistPlay(map, playType);
}

// In list mode this opens the playlist as a new page; in pick mode the click is the choice and
// ends this page. Tracks pages drop these connections in SetTracksMode.
void PlaylistWindow::SlotSelectTitle(const QModelIndex &index)
{
    const int id = index.data(kRoleId).toInt();
    const QString cover = index.data(kRoleCover).toString();
    if (m_nMode == iPlaylistMode_List) {
        // The new page gets its own manager, set to the same address, so its answers arrive there
        // and not in this page.
        PlaylistWindow *widget = new PlaylistWindow(this, m_pMgr->GetAddr());
        widget->SetTracksMode();
        emit widget->SigAddWidget(widget, tr("Playlist"));
        // Stored before the requests, since later refreshes, deletions and additions on the new
        // page all refer to this playlist.
        widget->m_nID = id;
        widget->m_pInfoTracks->SetCoverArt(cover);
        widget->m_pMgr->RequestPlaylistInfo(id);
        // StartBusy takes the parent widget as it is at the time of the call, so it comes after
        // SigAddWidget, when the page has been handed over to be placed.
        widget->StartBusy();
        const ValueScope<bool> requesting(widget->m_bRequesting, true);
        widget->m_pMgr->RequestTrackList(id);
    } else if (m_nMode == iPlaylistMode_Pick) {
        emit SigAddToPlaylist(id);
        emit SigRemoveWidget(this);
    }
}

void PlaylistWindow::SlotSelectMenu(const QModelIndex &index, QPoint point)
{
    // popup() returns at once and the choice arrives later in SlotMenuAction, so the row is
    // remembered here. The persistent index follows the row if others move and becomes invalid if
    // the row is removed.
    m_ModelIndex = index;
    m_OptionMenuMap.clear();
    auto add = [this](int id, const QString &text) { m_OptionMenuMap.insert(id, text); };
    if (m_nMode == iPlaylistMode_List || m_nMode == iPlaylistMode_Tracks) {
        add(iOptionMenu_PlayNow, tr("Play now"));
        add(iOptionMenu_PlayLast, tr("Play last"));
        add(iOptionMenu_PlayNext, tr("Play next"));
        add(iOptionMenu_PlayClear, tr("Clear && Play"));
    }
    if (m_nMode == iPlaylistMode_List) {
        add(iOptionMenu_AddToPlaylist, tr("Add to playlist"));
        add(iOptionMenu_Rename, tr("Rename"));
        add(iOptionMenu_Delete, tr("Delete"));
    } else if (m_nMode == iPlaylistMode_Tracks) {
        add(iOptionMenu_DeleteFromPlaylist, tr("Delete track from playlist"));
        // Both texts carry the same id. DoOptionMenuFavorite reads the row's state again to find
        // out which way to switch.
        if (index.data(ListTracksRole::Favorite).toInt() == 1)
            add(iOptionMenu_AddToFavorite, tr("Delete to favorite"));
        else
            add(iOptionMenu_AddToFavorite, tr("Add to favorite"));
        add(iOptionMenu_GoToAlbum, tr("Go to album"));
        add(iOptionMenu_GoToArtist, tr("Go to artist"));
    }

    // In pick mode no entry was added, so the map is empty and no menu is opened.
    MenuFill::Fill(m_Menu, m_OptionMenuMap);
    if (m_OptionMenuMap.isEmpty())
        return;
    // The point is taken as relative to the list's viewport. Only the list view's delegate is
    // connected to this slot, so that is the right origin.
    m_Menu->popup(m_pListTracks->GetListView()->viewport()->mapToGlobal(point));
}

void PlaylistWindow::SlotMenuAction(QAction *action)
{
    if (action)
        SlotOptionMenuAction(m_ModelIndex, action->data().toInt());
}

// An id is accepted only if it is in the map built for the last opened row menu, which ties the
// actions below to the mode that offered them.
void PlaylistWindow::SlotOptionMenuAction(const QModelIndex &index, int menuID)
{
    // The row may have gone with a refresh while the menu was open.
    if (!index.isValid() || !m_OptionMenuMap.contains(menuID))
        return;
    const int id = index.data(kRoleId).toInt();
    QMap<int, int> selection;
    selection.insert(index.data(ListTracksRole::RowIndex).toInt(), id);
    // Tells whether the row's id is a track or a playlist, for the entries that exist in both
    // modes.
    const bool tracks = m_nMode == iPlaylistMode_Tracks;

    switch (menuID) {
    case iOptionMenu_PlayNow:
    case iOptionMenu_PlayLast:
    case iOptionMenu_PlayNext:
    case iOptionMenu_PlayClear: {
        // Row ids 1..4 stand for "Where" 0..3.
        const int where = menuID - iOptionMenu_PlayNow;
        if (tracks)
            m_pMgr->RequestTrackPlay(selection, where);
        else
            m_pMgr->RequestPlaylistPlay(selection, where);
        break;
    }
    case iOptionMenu_AddToPlaylist:
        // On the list page m_nID is otherwise not in use. It is set to the clicked playlist
        // because the picks come back later through SlotAddCategoryFromPlaylist and
        // SlotAddTrackFromPlaylist, which add to m_nID.
        m_nID = id;
        OpenMusicDBPick();
        break;
    // The two delete entries can share a branch because each mode offers just one of them. A track
    // is removed from the playlist m_nID; a playlist is deleted itself, after the Auto Play check.
    case iOptionMenu_DeleteFromPlaylist:
    case iOptionMenu_Delete:
        if (tracks)
            m_pMgr->RequestDeleteTrack(m_nID, selection);
        else
            DoOptionMenuDelete(id, selection);
        break;
    case iOptionMenu_Rename:
        DoOptionMenuRename(id);
        break;
    case iOptionMenu_AddToFavorite:
        DoOptionMenuFavorite(index);
        break;
    case iOptionMenu_GoToAlbum:
        DoOptionMenuGoToAlbum(index);
        break;
    case iOptionMenu_GoToArtist:
        DoOptionMenuGoToArtist(index);
        break;
    default:
        break;
    }
}

void PlaylistWindow::DoOptionMenuRename(int id)
{
    RenamePlaylist(id);
}

void PlaylistWindow::DoOptionMenuDelete(int id, const QMap<int, int> &selection)
{
    if (IsAutoPlay(TitleOf(id))) {
        ShowMessage(tr("Can't delete Auto Play"));
        return;
    }
    m_pMgr->RequestDeletePlaylist(selection);
}

void PlaylistWindow::DoOptionMenuFavorite(const QModelIndex &index)
{
    // Switches the state: 0 becomes 1 and any other value becomes 0. The row is changed at once,
    // without waiting for the device's answer.
    const int favorite = index.data(ListTracksRole::Favorite).toInt() == 0 ? 1 : 0;
    m_pListTracks->SetRowData(index, ListTracksRole::Favorite, QString::number(favorite));
    m_pMgr->RequestUpdateTrackFavorite(index.data(kRoleId).toInt(), favorite);
}

// Opens the track's album as a music database page. The page is set up and handed over before its
// tracks are requested, and it gets the cover this row already has.
void PlaylistWindow::DoOptionMenuGoToAlbum(const QModelIndex &index)
{
    const int albumID = index.data(ListTracksRole::AlbumId).toInt();
    const QString cover = index.data(kRoleCover).toString();
    MusicDBWindow *widget = new MusicDBWindow(this, m_pMgr->GetAddr(), -1);
    widget->SetTrackPage(iMusicDBMode_Track, iCategory_Album);
    emit widget->SigAddWidget(widget, tr("Music DB"));
    widget->RequestTrack(albumID, -1, -1);
    widget->SetCoverArt(cover);
}

void PlaylistWindow::DoOptionMenuGoToArtist(const QModelIndex &index)
{
    const int artistID = index.data(ListTracksRole::ArtistId).toInt();
    MusicDBWindow *widget = new MusicDBWindow(this, m_pMgr->GetAddr(), -1);
    widget->SetCategoryPage(iMusicDBMode_ItemAlbum, iCategory_Artist);
    emit widget->SigAddWidget(widget, tr("Music DB"));
    widget->RequestCategory(artistID, -1);
}

// Opens the music database for picking. Both pick signals are connected before the page is handed
// over and filled, and the slots they reach add to m_nID, so that id must be set before this is
// called.
void PlaylistWindow::OpenMusicDBPick()
{
    MusicDBWindow *widget = new MusicDBWindow(this, m_pMgr->GetAddr(), -1);
    widget->SetCategoryPage(iMusicDBMode_PickCategory, iCategory_Album);
    connect(widget, &MusicDBWindow::SigAddCategoryFromPlaylist, this, &PlaylistWindow::SlotAddCategoryFromPlaylist);
    connect(widget, &MusicDBWindow::SigAddTrackFromPlaylist, this, &PlaylistWindow::SlotAddTrackFromPlaylist);
    emit widget->SigAddWidget(widget, tr("Music DB"));
    widget->RequestCategory(-1, -1);
}

// Whole categories, such as albums, are added by their ids together with the category that says
// what the ids refer to; single tracks take the slot below.
void PlaylistWindow::SlotAddCategoryFromPlaylist(int category, QMap<int, int> idMap)
{
    m_pMgr->RequestAddCategory(m_nID, idMap, category);
}

void PlaylistWindow::SlotAddTrackFromPlaylist(QMap<int, int> idMap)
{
    m_pMgr->RequestAddTrack(m_nID, idMap);
}

// ---- helpers ----

QString PlaylistWindow::TitleOf(int id) const
{
    // Searches the rows held from the last answer, not the view, so it works whichever view is
    // shown. An id that is not among them gives an empty title.
    for (const CJsonNode &node : m_NodeList) {
        if (node.GetInt("id") == id)
            return node.GetString("title");
    }
    return QString();
}

ItemViewBase *PlaylistWindow::ViewInUse() const
{
    if (m_bListView)
        return m_pListTracks;
    return m_pIconTracks;
}

// Puts the view chosen by m_bListView into the bottom cell and applies the size of the current
// mode. The other view is both hidden and taken out of the layout, as one does not imply the
// other.
void PlaylistWindow::PlaceView()
{
    ItemViewBase *view = ViewInUse();
    ItemViewBase *other = m_bListView ? static_cast<ItemViewBase *>(m_pIconTracks) : m_pListTracks;
    other->hide();
    m_GridLayoutBottom->removeWidget(other);
    m_GridLayoutBottom->addWidget(view, 0, 0);
    view->show();
    const int size = m_nMode == iPlaylistMode_Tracks ? m_nResizeTrack : m_nResizePlaylist;
    if (m_bListView)
        m_pListTracks->SetResize(size);
    else
        m_pIconTracks->SetResize(size);
}

// At most one indicator runs: a second start while one is up does nothing, so a single StopBusy
// ends it however many requests were begun.
void PlaylistWindow::StartBusy()
{
    if (!m_pLoading)
        m_pLoading = UtilQuillmer::StartLoading(parentWidget());
}

// May be called when nothing is running. m_pLoading is a QPointer, so an indicator that was
// already destroyed elsewhere reads as null and is not stopped again.
void PlaylistWindow::StopBusy()
{
    if (m_pLoading)
        UtilQuillmer::StopLoading(m_pLoading);
    m_pLoading = nullptr;
}

void PlaylistWindow::ShowMessage(const QString &text)
{
    CommonDialog dialog(this, QString(), text);
    DialogRunner::Exec(*this, &dialog);
}

void PlaylistWindow::ReadSettings()
{
    SettingIO settings;
    settings.beginGroup(kGroup);
    m_nResizePlaylist = settings.value(kKeyItem).toInt();
    m_nResizeTrack = settings.value(kKeyTrack).toInt();
    settings.endGroup();
    // A missing key or a text that is no number converts to 0, so this one test covers a first
    // start as well as an unusable entry.
    if (m_nResizePlaylist < 1)
        m_nResizePlaylist = kDefaultItemSize;
    if (m_nResizeTrack < 1)
        m_nResizeTrack = kDefaultTrackSize;
}

void PlaylistWindow::WriteSize(bool tracks)
{
    SettingIO settings;
    settings.beginGroup(kGroup);
    if (tracks)
        settings.setValue(kKeyTrack, m_nResizeTrack);
    else
        settings.setValue(kKeyItem, m_nResizePlaylist);
    settings.endGroup();
}

// Connects each source once. The header panes have separate slots for play and menu, while resize
// shares one slot that looks at the mode.
void PlaylistWindow::ConnectSigToSlot()
{
    connect(m_pMgr, &PlaylistManager::SigRespError, this, &PlaylistWindow::SlotRespError);
    connect(m_pMgr, &PlaylistManager::SigRefresh, this, &PlaylistWindow::SlotRefresh);
    connect(m_pMgr, &PlaylistManager::SigRespPlaylist, this, &PlaylistWindow::SlotRespPlaylist);
    connect(m_pMgr, &PlaylistManager::SigRespPlaylistInfo, this, &PlaylistWindow::SlotRespPlaylistInfo);
    connect(m_pMgr, &PlaylistManager::SigRespTrackList, this, &PlaylistWindow::SlotRespTrackList);
    connect(m_pMgr, &PlaylistManager::SigCoverArtUpdate, this, &PlaylistWindow::SlotCoverArtUpdate);

    FormPlay *play = m_pInfoService->GetFormPlay();
    connect(play, &FormPlay::SigPlayAll, this, &PlaylistWindow::SlotPlayAll);
    connect(play, &FormPlay::SigPlayRandom, this, &PlaylistWindow::SlotPlayRandom);
    connect(play, &FormPlay::SigMenu, this, &PlaylistWindow::SlotTopMenu);
    connect(play, &FormPlay::SigMenuAction, this, &PlaylistWindow::SlotTopMenuAction);
    connect(m_pInfoService->GetFormSort(), &FormSort::SigResize, this, &PlaylistWindow::SlotResize);

    FormPlay *itemPlay = m_pInfoTracks->GetFormPlay();
    connect(itemPlay, &FormPlay::SigPlayAll, this, &PlaylistWindow::SlotItemPlayAll);
    connect(itemPlay, &FormPlay::SigPlayRandom, this, &PlaylistWindow::SlotItemPlayRandom);
    connect(itemPlay, &FormPlay::SigMenu, this, &PlaylistWindow::SlotItemTopMenu);
    connect(itemPlay, &FormPlay::SigMenuAction, this, &PlaylistWindow::SlotItemTopMenuAction);
    connect(m_pInfoTracks->GetFormSort(), &FormSort::SigResize, this, &PlaylistWindow::SlotResize);

    connect(m_pIconTracks, &IconTracks::SigReqCoverArt, this, &PlaylistWindow::SlotReqCoverArt);
    connect(m_pIconTracks->GetDelegate(), &IconTracksDelegate::SigSelectPlay, this, &PlaylistWindow::SlotSelectPlay);
    connect(m_pIconTracks->GetDelegate(), &IconTracksDelegate::SigSelectTitle, this, &PlaylistWindow::SlotSelectTitle);

    connect(m_pListTracks, &ListTracks::SigReqCoverArt, this, &PlaylistWindow::SlotReqCoverArt);
    connect(m_pListTracks->GetDelegate(), &ListTracksDelegate::SigSelectPlay, this,
            &PlaylistWindow::SlotSelectTrackPlay);
    connect(m_pListTracks->GetDelegate(), &ListTracksDelegate::SigSelectTitle, this, &PlaylistWindow::SlotSelectTitle);
    // The row menu exists for the list view alone; the tile view's delegate has no such connection
    // here.
    connect(m_pListTracks->GetDelegate(), &ListTracksDelegate::SigSelectMenu, this, &PlaylistWindow::SlotSelectMenu);

    connect(m_Menu, &QMenu::triggered, this, &PlaylistWindow::SlotMenuAction);
}

// Builds two frames one above the other, each with an empty grid. SetMode, SetTracksMode and
// PlaceView later put one pane and one view into cell 0,0 of these grids.
void PlaylistWindow::SetupUi()
{
    setObjectName("PlaylistWindow");
    setStyleSheet("QWidget\n{\n\tbackground-color: rgb(255, 255, 255);\n}\n");

    QVBoxLayout *page = new QVBoxLayout(this);
    page->setObjectName("verticalLayout");
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);

    m_FrameTop = new QFrame(this);
    m_FrameTop->setObjectName("frameTop");
    m_FrameTop->setMaximumHeight(250);
    // Under the white page rule the panes' panel frames would draw as boxes.
    m_FrameTop->setStyleSheet("QFrame\n{\n\tborder: none;\n}\n");
    m_GridLayoutTop = new QGridLayout(m_FrameTop);
    m_GridLayoutTop->setObjectName("gridLayoutTop");
    m_GridLayoutTop->setSpacing(0);
    m_GridLayoutTop->setContentsMargins(0, 0, 0, 0);
    page->addWidget(m_FrameTop);

    m_FrameBottom = new QFrame(this);
    m_FrameBottom->setObjectName("frameBottom");
    m_FrameBottom->setStyleSheet("QFrame\n{\n\tborder: none;\n}\n");
    m_GridLayoutBottom = new QGridLayout(m_FrameBottom);
    m_GridLayoutBottom->setObjectName("gridLayoutBottom");
    m_GridLayoutBottom->setSpacing(0);
    m_GridLayoutBottom->setContentsMargins(0, 0, 0, 0);
    // The stretch factor gives the spare height to the rows, while the header stays within its
    // maximum of 250.
    page->addWidget(m_FrameBottom, 1);
}
