// Menus of the music-database page and what their entries do: play, replay
// gain, playlists, go to album or artist, favourite and rating.

#include "widget/MusicDBWindow.h"

#include <algorithm>

#include <QAction>
#include <QListView>
#include <QMenu>
#include <QStandardItemModel>

#include "manager/MusicDBManager.h"
#include "manager/MusicDBTypes.h"
#include "util/StyleSheetUtil.h"
#include "util/UtilQuillmer.h"
#include "util/log.h"
#include "widget/MenuIds.h"
#include "widget/PlaylistWindow.h"
#include "widget/formBottom/IconTracks.h"
#include "widget/formBottom/TableTracks.h"
#include "widget/formTop/FormPlay.h"
#include "widget/formTop/InfoHome.h"
#include "widget/formTop/InfoTracks.h"

namespace {

// Header menu ids 6, 8, 7, 5 play at these positions.
int WhereOf(int menuID)
{
    // Both callers pass one of the four play ids, so the default is only a guard. Its -1 is also
    // the position that the gain requests send, as they play nothing.
    switch (menuID) {
    case iTopMenu_PlayNow:
        return iPlayWhere_Now;
    case iTopMenu_PlayLast:
        return iPlayWhere_Last;
    case iTopMenu_PlayNext:
        return iPlayWhere_Next;
    case iTopMenu_PlayClear:
        return iPlayWhere_Clear;
    default:
        return -1;
    }
}

// Turns a row's disc number into the disc list of a request: CdList(2) gives {2}, CdList(-1) gives
// an empty list. Only negative numbers count as "no disc"; 0 is kept.
QList<int> CdList(int cdNumber)
{
    return cdNumber >= 0 ? QList<int>{cdNumber} : QList<int>{};
}

} // namespace

// Tells what one listed row is, which need not be the category of the page. On the albums of an
// artist the page has iCategory_Artist in m_nCategory and the kind iMusicDBMode_ItemAlbum, so a
// row counts as an album. Every kind not named here lists tracks.
int MusicDBWindow::RowCategory() const
{
    switch (m_nKind) {
    case iMusicDBMode_Category:
    case iMusicDBMode_PickCategory:
        return m_nCategory;
    case iMusicDBMode_ItemAlbum:
    case iMusicDBMode_ItemArtistAlbum:
        return iCategory_Album;
    case iMusicDBMode_ItemArtist:
        return iCategory_Artist;
    default:
        return iCategory_Track;
    }
}

// The category that goes with m_nItemID when the item as a whole is played or gained. On an
// album's tracks reached through another item, m_nCategory still names that outer item, so the
// album has to be given explicitly.
int MusicDBWindow::ItemCategory() const
{
    if (m_nKind == iMusicDBMode_ItemAlbumTrack || m_nKind == iMusicDBMode_ItemArtistAlbumTrack)
        return iCategory_Album;
    return m_nCategory;
}

// --- building the menus ---

void MusicDBWindow::SetOptionMenu()
{
    m_OptionMenuMap.clear();
    const bool categoryLevel = IsCategoryBrowse();
    const bool trackLevel = IsTrackBrowse();
    if (categoryLevel || trackLevel) {
        m_OptionMenuMap.insert(iOptionMenu_PlayNow, tr("Play now"));
        m_OptionMenuMap.insert(iOptionMenu_PlayLast, tr("Play last"));
        m_OptionMenuMap.insert(iOptionMenu_PlayNext, tr("Play next"));
        // Qt menu text reads a single ampersand as the mark of a shortcut letter, so it is doubled
        // to show one.
        m_OptionMenuMap.insert(iOptionMenu_PlayClear, tr("Clear && Play"));
        m_OptionMenuMap.insert(iOptionMenu_GainSet, tr("Replaygain"));
        m_OptionMenuMap.insert(iOptionMenu_GainClear, tr("Clear replaygain"));
    }
    // This entry depends on neither browse check, so a picker page has it too; there
    // SlotOptionMenuAction hands the row back by signal instead of opening a playlist page.
    if (!m_bMultiDisc)
        m_OptionMenuMap.insert(iOptionMenu_AddToPlaylist, tr("Add to playlist"));
    // A disc list at category level is left out, as its rows are discs of one item and not items
    // of their own.
    if ((categoryLevel && !m_bMultiDisc) || trackLevel) {
        m_OptionMenuMap.insert(iOptionMenu_Rename, tr("Rename"));
        m_OptionMenuMap.insert(iOptionMenu_TagEdit, tr("Tag edit"));
        m_OptionMenuMap.insert(iOptionMenu_SearchCoverArt, tr("Search coverart"));
    }
    if (trackLevel) {
        // Added for every track page without looking at the rows. A row that has no album or
        // artist id is caught in SlotOptionMenuAction, where the entry then does nothing.
        m_OptionMenuMap.insert(iOptionMenu_GoToAlbum, tr("Go to album"));
        m_OptionMenuMap.insert(iOptionMenu_GoToArtist, tr("Go to artist"));
    }
    m_pTableTracks->SetMenuMap(m_OptionMenuMap);
}

// Builds the header menu for the case that nothing is selected. It shares m_TopMenuMap with
// SetSelectMenu, so each of the two clears the map first and leaves only its own entries. A picker
// page is left with "Select all", since it neither plays nor changes its columns.
void MusicDBWindow::SetTopMenu()
{
    m_TopMenuMap.clear();
    const bool picker = m_nKind == iMusicDBMode_PickCategory || m_nKind == iMusicDBMode_PickTrack;
    if (!picker) {
        if (!m_bMultiDisc) {
            m_TopMenuMap.insert(iTopMenu_Reload, tr("Reload"));
            // The label carries the current limit: 100 gives "Load count - 100", while -1, the
            // stored form of no limit, gives "Load count - All".
            m_TopMenuMap.insert(iTopMenu_LoadCount,
                                QString("%1 - %2").arg(tr("Load count"), m_nLimitCount > 0
                                                                             ? QString::number(m_nLimitCount)
                                                                             : QString("All")));
        }
        m_TopMenuMap.insert(iTopMenu_PlayClear, tr("Clear && Play"));
        m_TopMenuMap.insert(iTopMenu_PlayNow, tr("Play now"));
        m_TopMenuMap.insert(iTopMenu_PlayNext, tr("Play next"));
        m_TopMenuMap.insert(iTopMenu_PlayLast, tr("Play last"));
        m_TopMenuMap.insert(iTopMenu_ShowColumns, tr("Show columns"));
    }
    m_TopMenuMap.insert(iTopMenu_SelectAll, tr("Select all"));
    // Both headers get the same entries, whichever of them the page shows; which slot answers a
    // press decides how the entry is carried out.
    for (FormPlay *play : {m_pInfoHome->GetFormPlay(), m_pInfoTracks->GetFormPlay()}) {
        play->ClearMenu();
        play->SetMenu(m_TopMenuMap);
    }
}

// The counterpart of SetTopMenu for a page with selected rows: reload, load count and columns give
// way to actions on the selection. The gain entries exist in the header only here, so they are
// offered only when m_SelectMap has rows. A picker keeps "Clear all" and "Add to playlist", the
// entry that returns its pick.
void MusicDBWindow::SetSelectMenu()
{
    m_TopMenuMap.clear();
    const bool picker = m_nKind == iMusicDBMode_PickCategory || m_nKind == iMusicDBMode_PickTrack;
    m_TopMenuMap.insert(iTopMenu_ClearAll, tr("Clear all"));
    if (!picker) {
        m_TopMenuMap.insert(iTopMenu_PlayClear, tr("Clear && Play"));
        m_TopMenuMap.insert(iTopMenu_PlayNow, tr("Play now"));
        m_TopMenuMap.insert(iTopMenu_PlayNext, tr("Play next"));
        m_TopMenuMap.insert(iTopMenu_PlayLast, tr("Play last"));
        m_TopMenuMap.insert(iTopMenu_GainSet, tr("Replaygain"));
        m_TopMenuMap.insert(iTopMenu_GainClear, tr("Clear replaygain"));
    }
    if (!m_bMultiDisc)
        m_TopMenuMap.insert(iTopMenu_AddToPlaylist, tr("Add to playlist"));
    for (FormPlay *play : {m_pInfoHome->GetFormPlay(), m_pInfoTracks->GetFormPlay()}) {
        play->ClearMenu();
        play->SetMenu(m_TopMenuMap);
    }
}

void MusicDBWindow::SlotTopMenu()
{
    // The selection is taken afresh before the menu is chosen. The action slots then read
    // m_SelectMap without asking the view again, so without this step they would work on an older
    // selection.
    m_SelectMap = ShownSelectMap();
    if (m_SelectMap.isEmpty())
        SetTopMenu();
    else
        SetSelectMenu();
}

void MusicDBWindow::SlotItemTopMenu()
{
    SlotTopMenu();
}

// --- header actions ---

void MusicDBWindow::SlotTopMenuAction(int menuID)
{
    switch (menuID) {
    case iTopMenu_Reload:
        Reload();
        break;
    case iTopMenu_LoadCount:
        DoTopMenuLoadCount(m_nLimitCount);
        break;
    case iTopMenu_SelectAll:
        SelectShown(true);
        break;
    case iTopMenu_ClearAll:
        SelectShown(false);
        break;
    case iTopMenu_PlayNow:
    case iTopMenu_PlayLast:
    case iTopMenu_PlayNext:
    case iTopMenu_PlayClear: {
        // Nothing selected plays the whole category; on the albums or
        // artists of one item that is the rows the page lists.
        QMap<int, int> ids = m_SelectMap;
        // On a category page an empty map is sent as it is and stands for the whole category. On
        // the lists within one item the same empty map would reach far beyond the page, so it is
        // filled from the rows first.
        if (ids.isEmpty() && m_nKind != iMusicDBMode_Category && m_nKind != iMusicDBMode_PickCategory) {
            ItemViewBase *view = m_bTableMode ? static_cast<ItemViewBase *>(m_pTableTracks) : m_pIconTracks;
            const int rows = view->AllRows()->rowCount();
            for (int row = 0; row < rows; ++row) {
                const Row r = ReadRow(ShownIndex(row));
                // Same shape as m_SelectMap: row index as key, id as value. As the row is the key,
                // two rows with the same id both stay in the map.
                ids.insert(r.rowIndex, r.id);
            }
            // With no rows there is nothing to play. Going on would send the empty map, which asks
            // for the whole category.
            if (ids.isEmpty())
                break;
        }
        m_pManager->RequestItemAction("Play", ids, WhereOf(menuID), RowCategory(), -1, {});
        break;
    }
    case iTopMenu_AddToPlaylist:
        // A picker returns the selection with its category and only then asks to be removed. Other
        // category lists open a playlist page, whose answer arrives later in
        // SlotTopMenuAddToPlaylist.
        if (m_nKind == iMusicDBMode_PickCategory) {
            emit SigAddCategoryFromPlaylist(m_nCategory, m_SelectMap);
            emit SigRemoveWidget(this);
        } else if (m_nKind <= iMusicDBMode_ItemArtistAlbum) {
            OpenPlaylistPick(true);
        }
        break;
    case iTopMenu_ShowColumns:
        DoTopMenuCategoryColumns();
        break;
    case iTopMenu_GainSet:
    case iTopMenu_GainClear:
        // The position is -1 because nothing is queued. RowCategory is used and not m_nCategory,
        // since the ids in the map belong to the rows.
        m_pManager->RequestItemAction(menuID == iTopMenu_GainSet ? "GainSet" : "GainClear", m_SelectMap, -1,
                                      RowCategory(), m_nEventID, {});
        break;
    default:
        break;
    }
}

// Answers the menu of the track header. Entries that concern the list as such go on to
// SlotTopMenuAction; play and gain go through PlayItemAction, which chooses between the whole
// item, some of its discs and single tracks.
void MusicDBWindow::SlotItemTopMenuAction(int menuID)
{
    switch (menuID) {
    case iTopMenu_Reload:
    case iTopMenu_LoadCount:
    case iTopMenu_SelectAll:
    case iTopMenu_ClearAll:
        SlotTopMenuAction(menuID);
        break;
    case iTopMenu_PlayNow:
    case iTopMenu_PlayLast:
    case iTopMenu_PlayNext:
    case iTopMenu_PlayClear:
        PlayItemAction("Play", WhereOf(menuID));
        break;
    case iTopMenu_AddToPlaylist:
        // Here the ids are tracks, so the picker's signal carries no category, unlike the one for
        // category rows.
        if (m_nKind == iMusicDBMode_PickTrack) {
            emit SigAddTrackFromPlaylist(m_SelectMap);
            emit SigRemoveWidget(this);
        } else if (m_nKind >= iMusicDBMode_Track && m_nKind <= iMusicDBMode_ItemArtistAlbumTrack) {
            OpenPlaylistPick(true);
        }
        break;
    case iTopMenu_ShowColumns:
        DoTopMenuTrackColumns();
        break;
    case iTopMenu_GainSet:
        PlayItemAction("GainSet", -1);
        break;
    case iTopMenu_GainClear:
        PlayItemAction("GainClear", -1);
        break;
    default:
        break;
    }
}

// Sends one play or gain request for a track page, in one of three forms. With nothing selected it
// names the item itself, on a disc list it names one id plus disc numbers, and otherwise it names
// the selected tracks. The order of the checks matters: the disc branch reads the first entry of
// m_SelectMap, which must exist by then.
void MusicDBWindow::PlayItemAction(const QString &action, int where)
{
    const bool gain = action != "Play";
    if (m_SelectMap.isEmpty()) {
        // The item is not a row of the list, so key 0 merely fills the row's place. The id goes
        // with ItemCategory, because RowCategory would describe the tracks below it.
        m_pManager->RequestItemAction(action, {{0, m_nItemID}}, where, ItemCategory(), gain ? m_nEventID : -1, {});
        return;
    }
    if (m_bMultiDisc) {
        // Each selected entry names its own disc, as its tile does (the
        // numbers need not follow the rows); "[All]" is disc 0 and adds none.
        QList<int> discs;
        ItemViewBase *view = m_bTableMode ? static_cast<ItemViewBase *>(m_pTableTracks) : m_pIconTracks;
        const QStandardItemModel *model = view->AllRows();
        for (int row = 0; row < model->rowCount(); ++row) {
            const Row entry = ReadRow(ShownIndex(row));
            if (m_SelectMap.contains(entry.rowIndex) && entry.cdNumber > 0)
                discs << entry.cdNumber;
        }
        // The discs go out in numeric order whatever the order of the rows. With "[All]", disc 3
        // and disc 1 selected, 0 is dropped and {1, 3} is sent; with "[All]" alone the list stays
        // empty.
        std::sort(discs.begin(), discs.end());
        // One entry is enough to name what is played, since the disc numbers say which parts of it
        // are meant.
        const QMap<int, int> first{{m_SelectMap.firstKey(), m_SelectMap.first()}};
        m_pManager->RequestItemAction(action, first, where, m_nCategory, m_nEventID, discs);
        return;
    }
    m_pManager->RequestItemAction(action, m_SelectMap, where, iCategory_Track, gain ? m_nEventID : -1, {});
}

// --- play buttons, play all ---

void MusicDBWindow::SlotSelectPlay(const QModelIndex &index, int where)
{
    // The order of the mode values matters here and in the similar checks below: everything up to
    // iMusicDBMode_ItemArtistAlbum is handled as a category list, and the run from
    // iMusicDBMode_Track to iMusicDBMode_ItemArtistAlbumTrack as a track list. A new mode has to
    // be placed in the right run, and a kind outside both does nothing.
    if (m_nKind <= iMusicDBMode_ItemArtistAlbum)
        SlotSelectCategoryPlay(index, where);
    else if (m_nKind >= iMusicDBMode_Track && m_nKind <= iMusicDBMode_ItemArtistAlbumTrack)
        SlotSelectTrackPlay(index, where);
}

void MusicDBWindow::SlotSelectCategoryPlay(const QModelIndex &index, int where)
{
    const Row row = ReadRow(index);
    if (!row.valid)
        return;
    // The row's disc number goes along, so a disc entry plays its own disc. A row with a negative
    // number sends no disc list.
    m_pManager->RequestItemAction("Play", {{row.rowIndex, row.id}}, where, RowCategory(), -1, CdList(row.cdNumber));
}

void MusicDBWindow::SlotSelectTrackPlay(const QModelIndex &index, int where)
{
    const Row row = ReadRow(index);
    if (!row.valid)
        return;
    m_pManager->RequestItemAction("Play", {{row.rowIndex, row.id}}, where, iCategory_Track, -1, {});
}

void MusicDBWindow::SlotPlayAll()
{
    // When this returns false nothing is sent, which matters because an empty map would mean the
    // whole category. The play uses the same position as the "Clear && Play" entries.
    if (!TakeSelectionOrAll())
        return;
    m_pManager->RequestItemAction("Play", m_SelectMap, iPlayWhere_Clear, RowCategory(), -1, {});
}

void MusicDBWindow::SlotItemPlayAll()
{
    if (!TakeSelectionOrAll())
        return;
    // Goes through PlayItemAction and not straight to the manager, so that on a disc list the
    // selection is turned into disc numbers.
    PlayItemAction("Play", iPlayWhere_Clear);
}

void MusicDBWindow::SlotPlayRandom()
{
    // The request carries no ids, so neither the selection nor the item of the page has a say in
    // what is shuffled.
    m_pManager->RequestShuffle();
}

void MusicDBWindow::SlotItemPlayRandom()
{
    m_pManager->RequestShuffle();
}

// --- row menu of the table ---

void MusicDBWindow::SlotOptionMenuAction(const QModelIndex &index, int menuID)
{
    // The row is read once, up front, and its ids serve the entries below. The play entries and
    // the dialogs are given the index instead and look the row up themselves.
    const Row row = ReadTableRow(index);
    if (!row.valid)
        return;
    const bool categoryLevel = IsCategoryBrowse();
    const bool trackLevel = IsTrackBrowse();
    switch (menuID) {
    case iOptionMenu_PlayNow:
        SlotSelectPlay(index, iPlayWhere_Now);
        break;
    case iOptionMenu_PlayLast:
        SlotSelectPlay(index, iPlayWhere_Last);
        break;
    case iOptionMenu_PlayNext:
        SlotSelectPlay(index, iPlayWhere_Next);
        break;
    case iOptionMenu_PlayClear:
        SlotSelectPlay(index, iPlayWhere_Clear);
        break;
    case iOptionMenu_GainSet:
    case iOptionMenu_GainClear: {
        const QString action = menuID == iOptionMenu_GainSet ? "GainSet" : "GainClear";
        // The row is sent alone, whatever else is selected. A category row adds its disc number,
        // so that gain for a disc entry names that disc. A page at neither level sends nothing.
        if (trackLevel)
            m_pManager->RequestItemAction(action, {{row.rowIndex, row.id}}, -1, iCategory_Track, m_nEventID, {});
        else if (categoryLevel)
            m_pManager->RequestItemAction(action, {{row.rowIndex, row.id}}, -1, RowCategory(), m_nEventID,
                                          CdList(row.cdNumber));
        break;
    }
    case iOptionMenu_AddToPlaylist:
        if (m_nKind == iMusicDBMode_PickCategory) {
            emit SigAddCategoryFromPlaylist(m_nCategory, {{row.rowIndex, row.id}});
            emit SigRemoveWidget(this);
        } else if (m_nKind == iMusicDBMode_PickTrack) {
            emit SigAddTrackFromPlaylist({{row.rowIndex, row.id}});
            emit SigRemoveWidget(this);
        } else if (categoryLevel || trackLevel) {
            // The playlist page answers later and with the playlist's id only, so the row's id has
            // to be kept until SlotOptionMenuAddToPlaylist reads it.
            m_nPickedID = row.id;
            OpenPlaylistPick(false);
        }
        break;
    case iOptionMenu_Rename:
        DoOptionMenuRename(index);
        break;
    case iOptionMenu_TagEdit:
        DoOptionMenuTagEdit(index);
        break;
    case iOptionMenu_SearchCoverArt:
        DoOptionMenuSearchCoverArt(index);
        break;
    case iOptionMenu_GoToAlbum: {
        // A negative id means that the track names no album, so no empty page is opened.
        if (row.albumID < 0)
            break;
        // The steps have an order: the new page first learns its kind and category, is then added
        // through its own signal, and asks for its rows last, when it knows what it lists. The
        // cover is taken from this row, so it is set without waiting for the answer.
        MusicDBWindow *page = NewPage();
        page->SetTrackPage(iMusicDBMode_Track, iCategory_Album);
        emit page->SigAddWidget(page, tr("Music DB"));
        page->SetCoverArt(row.cover);
        page->RequestTrack(row.albumID, -1, -1);
        break;
    }
    case iOptionMenu_GoToArtist: {
        if (row.artistID < 0)
            break;
        MusicDBWindow *page = NewPage();
        // An artist opens as a list of albums: the category names the item, the kind says what the
        // rows are.
        page->SetCategoryPage(iMusicDBMode_ItemAlbum, iCategory_Artist);
        emit page->SigAddWidget(page, tr("Music DB"));
        page->RequestCategory(row.artistID, -1);
        break;
    }
    default:
        break;
    }
}

// --- playlists ---

void MusicDBWindow::OpenPlaylistPick(bool header)
{
    PlaylistWindow *window = new PlaylistWindow(this, m_pManager->GetAddr());
    window->SetMode(4);
    // The chosen slot decides what is added. From the header it is the selection in m_SelectMap,
    // from a row menu the single id in m_nPickedID. The connection is made before the playlists
    // are requested, so it is in place when one can be picked.
    if (header)
        connect(window, &PlaylistWindow::SigAddToPlaylist, this, &MusicDBWindow::SlotTopMenuAddToPlaylist);
    else
        connect(window, &PlaylistWindow::SigAddToPlaylist, this, &MusicDBWindow::SlotOptionMenuAddToPlaylist);
    emit window->SigAddWidget(window, tr("Playlist"));
    window->RequestPlaylist();
}

void MusicDBWindow::SlotOptionMenuAddToPlaylist(int id)
{
    if (m_nKind <= iMusicDBMode_ItemArtistAlbum) {
        // Tracks are sent with -1 in place of a category, on a category page just as on the track
        // pages below. An album row, for example, keeps iCategory_Album.
        const int category = RowCategory() == iCategory_Track ? -1 : RowCategory();
        m_pManager->RequestAddToPlaylist(id, {{0, m_nPickedID}}, category);
    } else if (m_nKind >= iMusicDBMode_Track && m_nKind <= iMusicDBMode_ItemArtistAlbumTrack) {
        m_pManager->RequestAddToPlaylist(id, {{0, m_nPickedID}}, -1);
    }
}

void MusicDBWindow::SlotTopMenuAddToPlaylist(int id)
{
    // m_SelectMap is read when the playlist is picked, not when the menu entry was pressed, so it
    // may have become empty in between.
    if (m_SelectMap.isEmpty())
        return;
    if (m_nKind <= iMusicDBMode_ItemArtistAlbum) {
        const int category = RowCategory() == iCategory_Track ? -1 : RowCategory();
        m_pManager->RequestAddToPlaylist(id, m_SelectMap, category);
    } else if (m_nKind >= iMusicDBMode_Track && m_nKind <= iMusicDBMode_ItemArtistAlbumTrack) {
        m_pManager->RequestAddToPlaylist(id, m_SelectMap, -1);
    }
}

// Passes on a pick that was made elsewhere and then removes this page, the same two steps that a
// picker takes for its own rows.
void MusicDBWindow::SlotAddTrackFromPlaylist(QMap<int, int> idMap)
{
    emit SigAddTrackFromPlaylist(idMap);
    emit SigRemoveWidget(this);
}

// --- favourite and rating of the shown item ---

// The header's heart and stars belong to the item whose overview it shows.
// On an album's tracks within an item that is the item (a genre, or the
// artist within it), not a row of the album list below, which is left alone.
void MusicDBWindow::SlotItemFavorite(int favorite)
{
    if (m_nKind == iMusicDBMode_ItemAlbumTrack || m_nKind == iMusicDBMode_ItemArtistAlbumTrack) {
        m_pManager->RequestUpdateCategoryFavorite(m_nOverviewID, favorite, m_nOverviewCategory);
        return;
    }
    m_pManager->RequestUpdateCategoryFavorite(m_nItemID, favorite, m_nCategory);
    // The new value is also announced with the item's id, so that a page listing the item can
    // correct its row; SlotUpdateFavoriteParent takes the same pair. The branch above skips this,
    // as its id is not that of a row in the album list.
    emit SigUpdateFavoriteParent(m_nItemID, favorite);
}

void MusicDBWindow::SlotItemRating(int rating)
{
    if (m_nKind == iMusicDBMode_ItemAlbumTrack || m_nKind == iMusicDBMode_ItemArtistAlbumTrack) {
        m_pManager->RequestUpdateCategoryRating(m_nOverviewID, rating, m_nOverviewCategory);
        return;
    }
    m_pManager->RequestUpdateCategoryRating(m_nItemID, rating, m_nCategory);
    emit SigUpdateRatingParent(m_nItemID, rating);
}

// Changes one value of the first row with this id, in the model of the view in use. Callers give
// both a role and a column because the two views store values differently: the grid keeps them as
// roles of column 0, the table in a column each. False means that no row has the id or that
// SetRowData returned false.
bool MusicDBWindow::UpdateRowValue(int id, int role, int column, int value)
{
    // The row may be among those the fill still owes.
    if (m_bTableMode) {
        QStandardItemModel *model = m_pTableTracks->AllRows();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->data(model->index(row, TableTracks::iTableTracks_ID)) == QVariant(id))
                return m_pTableTracks->SetRowData(row, column, Qt::EditRole, value);
        }
        return false;
    }
    QStandardItemModel *model = m_pIconTracks->AllRows();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->data(model->index(row, 0), IconTracks::iIconTracksRole_ID).toInt() == id)
            return m_pIconTracks->SetRowData(row, 0, role, value);
    }
    return false;
}

// Only the row is changed here. No request goes out, since SlotItemFavorite has already sent the
// one for this change when it emits its signal.
void MusicDBWindow::SlotUpdateFavoriteParent(int id, int favorite)
{
    if (!UpdateRowValue(id, IconTracks::iIconTracksRole_Favorite, TableTracks::iTableTracks_Favorite, favorite))
        LogWarning("favorite item is not found");
}

void MusicDBWindow::SlotUpdateRatingParent(int id, int rating)
{
    if (!UpdateRowValue(id, IconTracks::iIconTracksRole_Rating, TableTracks::iTableTracks_Rating, rating))
        LogWarning("rating item is not found");
}

// --- context menu of the icon grid ---

void MusicDBWindow::SlotContextMenu(const QPoint &point)
{
    // Picker pages have nothing to do with these entries.
    if (m_nKind == iMusicDBMode_PickCategory || m_nKind == iMusicDBMode_PickTrack)
        return;
    QListView *view = m_pIconTracks->GetListView();
    // The point is taken in the coordinates of the viewport, both here and when the menu is placed
    // below. A press between the tiles hits no index and opens no menu.
    const QModelIndex index = view->indexAt(point);
    if (!index.isValid())
        return;
    // Kept in a member because the entries' slots take no arguments and run only after this method
    // has returned.
    m_ContextIndex = index;

    // Each menu goes once it closes; deferred, because an entry's request
    // may still be running in a nested loop.
    if (m_ContextMenu) {
        // Hiding an open menu already schedules its deletion through aboutToHide. The second
        // request covers a menu that is no longer visible, and Qt still deletes the object only
        // once.
        m_ContextMenu->hide();
        m_ContextMenu->deleteLater();
    }
    m_ContextMenu = new QMenu(this);
    connect(m_ContextMenu, &QMenu::aboutToHide, m_ContextMenu, &QObject::deleteLater);
    // The order of this list is the order in the menu. The texts are translated anew at each
    // opening, so they follow a change of language.
    const struct
    {
        QString text;
        void (MusicDBWindow::*slot)();
    } entries[] = {{tr("Play now"), &MusicDBWindow::SlotContextMenuPlayNow},
                   {tr("Play last"), &MusicDBWindow::SlotContextMenuPlayLast},
                   {tr("Play next"), &MusicDBWindow::SlotContextMenuPlayNext},
                   {tr("Clear && Play"), &MusicDBWindow::SlotContextMenuPlayClear},
                   {tr("Search coverart"), &MusicDBWindow::SlotContextMenuSearchCoverArt},
                   {tr("Tag edit"), &MusicDBWindow::SlotContextMenuTagEdit}};
    for (const auto &entry : entries) {
        // The translated text is also what the icon is looked up by, so rewording an entry touches
        // its icon as well.
        QAction *action = m_ContextMenu->addAction(UtilQuillmer::GetMenuIcon(entry.text), entry.text);
        connect(action, &QAction::triggered, this, entry.slot);
    }
    m_ContextMenu->setStyleSheet(StyleSheetUtil::MenuStyle());
    // popup() returns at once, unlike exec(), so the chosen entry arrives later through its
    // action.
    m_ContextMenu->popup(view->viewport()->mapToGlobal(point));
}

void MusicDBWindow::PlayContext(int where)
{
    if (!m_ContextIndex.isValid())
        return;
    // A local copy, because the play request may run a nested loop in which another context menu
    // replaces m_ContextIndex while the slots still hold a reference to the index.
    const QModelIndex index = m_ContextIndex;
    if (m_nKind <= iMusicDBMode_ItemArtistAlbum)
        SlotSelectCategoryPlay(index, where);
    else if (m_nKind >= iMusicDBMode_Track && m_nKind <= iMusicDBMode_ItemArtistAlbumTrack)
        SlotSelectTrackPlay(index, where);
}

// The play entries differ only in the position they hand to PlayContext. Each needs its own slot,
// since QAction::triggered carries nothing but the checked state.
void MusicDBWindow::SlotContextMenuPlayNow()
{
    PlayContext(iPlayWhere_Now);
}

void MusicDBWindow::SlotContextMenuPlayLast()
{
    PlayContext(iPlayWhere_Last);
}

void MusicDBWindow::SlotContextMenuPlayNext()
{
    PlayContext(iPlayWhere_Next);
}

void MusicDBWindow::SlotContextMenuPlayClear()
{
    PlayContext(iPlayWhere_Clear);
}

void MusicDBWindow::SlotContextMenuSearchCoverArt()
{
    // Uses the same handler as the table's row menu, with the remembered index in place of the one
    // the table passes. It is tested again, as the list can have changed while the menu was open.
    if (m_ContextIndex.isValid())
        DoOptionMenuSearchCoverArt(m_ContextIndex);
}

void MusicDBWindow::SlotContextMenuTagEdit()
{
    if (m_ContextIndex.isValid())
        DoOptionMenuTagEdit(m_ContextIndex);
}
