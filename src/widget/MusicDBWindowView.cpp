// How the music-database page asks for and shows its list: sort and display
// menus, order, item size and the grid/table switch, filters, the number of
// rows per request and the table's columns.

#include "widget/MusicDBWindow.h"

#include "dialog/LimitCountDialog.h"
#include "dialog/SetCategoryColumnDialog.h"
#include "dialog/SetTrackColumnDialog.h"
#include "manager/MusicDBTypes.h"
#include "util/DialogRunner.h"
#include "util/UtilQuillmer.h"
#include "widget/formBottom/IconTracks.h"
#include "widget/formBottom/TableTracks.h"
#include "widget/formTop/FormSort.h"
#include "widget/formTop/InfoHome.h"
#include "widget/formTop/InfoTracks.h"

namespace {

// The page is passed in because the names come from its GetSortName. A QMap is ordered by key, so
// the order of the values given here has no effect on the menu.
QMap<int, QString> SortMenu(MusicDBWindow *page, std::initializer_list<int> values)
{
    QMap<int, QString> menu;
    for (int value : values)
        menu.insert(value, page->GetSortName(value));
    return menu;
}

void FillSort(FormSort *sort, const QMap<int, QString> &menu, const QString &title)
{
    sort->ClearMenu();
    sort->SetMenu(menu);
    sort->SetMenuTitle(title);
}

} // namespace

// More than a lookup: asking for 6 on an artist, composer or mood page resets the display mode and
// the item sort to 0 and returns "Sorted by imported date". The reset changes the members only and
// writes no setting. Values 0 to 3 are sorts, 4 to 6 are displays, and others give an empty
// string.
QString MusicDBWindow::GetSortName(int value)
{
    // The artist display exists for genres only.
    if (value == 6
        && (m_nCategory == iCategory_Artist || m_nCategory == iCategory_Composer || m_nCategory == iCategory_Mood)) {
        m_nDisplayMode = 0;
        m_nSortItem = 0;
        value = 0;
    }
    switch (value) {
    case 0:
        return tr("Sorted by imported date");
    case 1:
        return tr("Sorted by alphabet");
    case 2:
        return tr("Sorted by favorite");
    case 3:
        return tr("Sorted by rating");
    case 4:
        return tr("Track");
    case 5:
        return tr("Album");
    case 6:
        return tr("Artist");
    default:
        return QString();
    }
}

void MusicDBWindow::SetSortMenu(int category)
{
    FormSort *home = m_pInfoHome->GetFormSort();
    FormSort *track = m_pInfoTracks->GetFormSort();
    switch (category) {
    // The rows are tracks already, so both headers carry the same menu, named after m_nSortTrack.
    // The early return keeps the common track part at the end from filling the header twice.
    case iCategory_Track: {
        const QMap<int, QString> menu = SortMenu(this, {0, 1, 2});
        const QString title = GetSortName(m_nSortTrack);
        FillSort(home, menu, title);
        FillSort(track, menu, title);
        return;
    }
    case iCategory_Artist:
    case iCategory_Composer:
    case iCategory_Genre:
    case iCategory_Mood: {
        QMap<int, QString> menu = SortMenu(this, {0, 1, 2, 3});
        QString title = GetSortName(m_nSortItem);
        if (m_nKind == iMusicDBMode_Category) {
            // The title follows the display mode, which covers both cases: SlotSortMenu stores a
            // sort in it too. After choosing 2 it reads "Sorted by favorite", after choosing 5 it
            // reads "Album".
            title = GetSortName(m_nDisplayMode);
            menu.insert(4, GetSortName(4));
            menu.insert(5, GetSortName(5));
            if (category == iCategory_Genre)
                menu.insert(6, GetSortName(6));
        } else if (m_nKind == iMusicDBMode_ItemArtist) {
            // The artists of one item can be shown as they are or as albums, so 5 is the only
            // display added to the sorts.
            title = GetSortName(m_nDisplayMode);
            menu.insert(5, GetSortName(5));
        }
        FillSort(home, menu, title);
        break;
    }
    case iCategory_Year:
        // Years have a single order, so neither the menu nor the title looks at m_nSortItem.
        FillSort(home, {{1, tr("Sorted by alphabet")}}, tr("Sorted by alphabet"));
        break;
    default:
        FillSort(home, SortMenu(this, {0, 1, 2, 3}), GetSortName(m_nSortItem));
        break;
    }
    // Track pages of every category sort their tracks from their own header.
    if (m_nKind > iMusicDBMode_PickCategory)
        FillSort(track, SortMenu(this, {0, 1, 2}), GetSortName(m_nSortTrack));
}

void MusicDBWindow::SlotSortMenu(int menuID)
{
    if (menuID >= 0 && menuID <= 3) {
        // A sort means the plain list, on every page.
        m_nDisplayMode = menuID;
        m_nSortItem = menuID;
        // The track category takes its title and order from m_nSortTrack, so the choice has to be
        // stored there as well or the header would go on naming the old sort.
        if (m_nCategory == iCategory_Track) {
            m_nSortTrack = menuID;
            WriteSettings({Setting::DisplayMode, Setting::SortItem, Setting::SortTrack});
        } else {
            WriteSettings({Setting::DisplayMode, Setting::SortItem});
        }
    } else if (menuID >= 4 && menuID <= 6) {
        // m_nSortItem is left alone, so the last sort chosen is still stored when the user leaves
        // this display.
        m_nDisplayMode = menuID;
        WriteSettings({Setting::DisplayMode});
        if (!m_bHomeTitleSet)
            m_pInfoHome->SetTitle(HomeTitleFor(m_nKind));
    }
    Reload();
}

void MusicDBWindow::SlotItemSortMenu(int menuID)
{
    m_nSortTrack = menuID;
    WriteSettings({Setting::SortTrack});
    Reload();
}

void MusicDBWindow::SlotIncDec(bool bIncrease)
{
    // Items and tracks keep separate directions. On the track category the home header controls
    // tracks, so it writes the same flag as SlotItemIncDec.
    if (m_nCategory == iCategory_Track) {
        m_bIncreaseTrack = bIncrease;
        WriteSettings({Setting::IncreaseTrack});
    } else {
        m_bIncreaseItem = bIncrease;
        WriteSettings({Setting::IncreaseItem});
    }
    Reload();
}

void MusicDBWindow::SlotItemIncDec(bool bIncrease)
{
    m_bIncreaseTrack = bIncrease;
    WriteSettings({Setting::IncreaseTrack});
    Reload();
}

void MusicDBWindow::SlotResize(int size)
{
    // The size is remembered apart for items and tracks. A disc list counts with the tracks here,
    // although it lists as a category page.
    if (m_nKind > iMusicDBMode_PickCategory || m_bMultiDisc) {
        m_nResizeTrack = size;
        WriteSettings({Setting::ResizeTrack});
    } else {
        m_nResizeItem = size;
        WriteSettings({Setting::ResizeItem});
    }

    // The size also selects the view: 105 gives the table, 106 the grid. Moving within one side of
    // that limit only rescales, and the views are switched and refilled only when it is crossed.
    const bool table = size < 106;
    if (table != m_bTableMode) {
        m_bTableMode = table;
        ShowView(table);
        // The other view is refilled from the rows already received.
        if (table) {
            // The row counts decide whether a refill is needed. If 200 rows have arrived and the
            // table holds 100, it is emptied and given all 200; with equal counts it is kept.
            // Emptying first avoids listing the earlier rows twice.
            if (m_pTableTracks->GetNodeList().size() != m_NodeList.size()) {
                m_pTableTracks->ClearNodeList();
                m_pTableTracks->SetNodeList(m_NodeList, IconTracks::iIconTracksType_MusicDB);
            }
        } else if (m_pIconTracks->GetNodeList().size() != m_NodeList.size()) {
            m_pIconTracks->ClearNodeList();
            m_pIconTracks->SetNodeList(m_NodeList, ShownViewType());
        }
    }
    ApplySize(size);
}

// --- filters ---

void MusicDBWindow::SlotClassifyFavorite(int favorite)
{
    // The filter slots share one order: empty the lists, store the filter, then ask again with the
    // same two ids. Each filter has its own member and setting one leaves the others in place, so
    // they add up.
    ClearLists();
    // The heart drawn off (0) lifts the filter; it does not ask for the
    // items that are no favourite.
    m_nFavoriteFilter = favorite > 0 ? favorite : -1;
    RequestCategory(m_nID1, m_nID2);
}

void MusicDBWindow::SlotClassifyRating(int rating)
{
    ClearLists();
    // A press beside the stars (0) lifts the filter, as the heart drawn off does.
    m_nRatingFilter = rating > 0 ? rating : -1;
    RequestCategory(m_nID1, m_nID2);
}

void MusicDBWindow::SlotClassifyArtist(bool bAdd, QString id)
{
    ClearLists();
    // Taking the filter off stores a null string, whatever id came with the call.
    m_strArtistFilter = bAdd ? id : QString();
    RequestCategory(m_nID1, m_nID2);
}

void MusicDBWindow::SlotClassifyGenre(bool bAdd, QString id)
{
    ClearLists();
    m_strGenreFilter = bAdd ? id : QString();
    RequestCategory(m_nID1, m_nID2);
}

void MusicDBWindow::SlotClassifyComposer(bool bAdd, QString id)
{
    ClearLists();
    m_strComposerFilter = bAdd ? id : QString();
    RequestCategory(m_nID1, m_nID2);
}

void MusicDBWindow::SlotClassifyFormat(bool bAdd, QString id)
{
    ClearLists();
    if (!bAdd) {
        m_strFormatFilter.clear();
    } else {
        // Entry 8 is shown as "dsd"; its files end in "dff".
        const QStringList words = {"caf", "wav", "aiff", "flac", "m4a", "mp3", "ogg", "wma", "dff", "mqa"};
        // The id is a position in the list above, as text: "3" gives "flac" and "9", the last one,
        // gives "mqa". Text that is no number, or a number outside 0 to 9, keeps the previous
        // filter, and the list is requested all the same.
        bool ok = false;
        const int n = id.toInt(&ok);
        if (ok && n >= 0 && n < words.size())
            m_strFormatFilter = words.at(n);
    }
    RequestCategory(m_nID1, m_nID2);
}

void MusicDBWindow::SlotClassifyMostPlayed(bool bAdd, QString id)
{
    ClearLists();
    if (!bAdd) {
        m_nMostPlayed = -1;
    } else {
        // The id is a position here too: "0" gives 10 and "2" gives 50. An unusable id leaves the
        // earlier value, and -1 stands for no such filter.
        const int tops[] = {10, 25, 50, 100};
        bool ok = false;
        const int n = id.toInt(&ok);
        if (ok && n >= 0 && n < 4)
            m_nMostPlayed = tops[n];
    }
    RequestCategory(m_nID1, m_nID2);
}

// --- rows per request and table columns ---

void MusicDBWindow::DoTopMenuLoadCount(int count)
{
    LimitCountDialog dialog;
    dialog.SetCount(count);
    // Leaving the dialog any other way keeps the limit, the setting and the rows as they are.
    if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
        return;
    m_nLimitCount = dialog.GetCount();
    if (m_nLimitCount <= 0)
        m_nLimitCount = -1; // "All"
    WriteSettings({Setting::LimitCount});
    Reload();
}

void MusicDBWindow::DoTopMenuCategoryColumns()
{
    // The boxes edit the stored choice; a column that repeats the page's own
    // category stays hidden on this page whatever its box says.
    SetCategoryColumnDialog dialog;
    dialog.HideOption(m_nCategory);
    // The position in m_ShowCategory is all that identifies a column, so these calls and the list
    // built from the answers below must keep the same order.
    dialog.SetFavorite(m_ShowCategory.at(0));
    dialog.SetRating(m_ShowCategory.at(1));
    dialog.SetArtist(m_ShowCategory.at(2));
    dialog.SetAlbum(m_ShowCategory.at(3));
    dialog.SetGenre(m_ShowCategory.at(4));
    dialog.SetAlbumArtist(m_ShowCategory.at(5));
    dialog.SetTrackCount(m_ShowCategory.at(6));
    dialog.SetAlbumGain(m_ShowCategory.at(7));
    if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
        return;
    // The old choice is kept for WriteColumnSettings, which gets the earlier state of both column
    // sets. The track columns did not change here, so their current state serves as the earlier
    // one.
    const QVector<bool> before = m_ShowCategory;
    m_ShowCategory = {dialog.GetFavorite(), dialog.GetRating(),      dialog.GetArtist(),     dialog.GetAlbum(),
                      dialog.GetGenre(),    dialog.GetAlbumArtist(), dialog.GetTrackCount(), dialog.GetAlbumGain()};
    WriteColumnSettings(before, m_ShowTrack);
    ApplyColumnVisibility(iMusicDBMode_Category);
}

void MusicDBWindow::DoTopMenuTrackColumns()
{
    SetTrackColumnDialog dialog;
    dialog.SetFavorite(m_ShowTrack.at(0));
    dialog.SetTime(m_ShowTrack.at(1));
    dialog.SetArtist(m_ShowTrack.at(2));
    dialog.SetAlbum(m_ShowTrack.at(3));
    dialog.SetGenre(m_ShowTrack.at(4));
    dialog.SetAlbumArtist(m_ShowTrack.at(5));
    dialog.SetComposer(m_ShowTrack.at(6));
    dialog.SetYear(m_ShowTrack.at(7));
    dialog.SetMood(m_ShowTrack.at(8));
    dialog.SetTempo(m_ShowTrack.at(9));
    dialog.SetFormat(m_ShowTrack.at(10));
    dialog.SetSampleRate(m_ShowTrack.at(11));
    dialog.SetBitrate(m_ShowTrack.at(12));
    dialog.SetReplayGain(m_ShowTrack.at(13));
    if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
        return;
    // Same order as the positions 0 to 13 used above; a swapped pair would store one column's
    // answer under another.
    const bool answers[] = {dialog.GetFavorite(), dialog.GetTime(),        dialog.GetArtist(),   dialog.GetAlbum(),
                            dialog.GetGenre(),    dialog.GetAlbumArtist(), dialog.GetComposer(), dialog.GetYear(),
                            dialog.GetMood(),     dialog.GetTempo(),       dialog.GetFormat(),   dialog.GetSampleRate(),
                            dialog.GetBitrate(),  dialog.GetReplayGain()};
    // QVector shares its data until one side is written, so the writes in the loop detach
    // m_ShowTrack and this copy keeps the old values.
    const QVector<bool> before = m_ShowTrack;
    for (int i = 0; i < 14; ++i)
        m_ShowTrack[i] = answers[i]; // "show_track_rating" stays as it is
    WriteColumnSettings(m_ShowCategory, before);
    // The track columns, also on a disc list (which lists as a category page).
    ApplyColumnVisibility(iMusicDBMode_Track);
}
