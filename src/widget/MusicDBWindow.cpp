/*
 * Shows a music library page with a header above a list of icons or table rows, and opens another
 * page of the same class for the row the user picks. An opener first calls SetCategoryPage or
 * SetTrackPage, which fix the kind, category and view, and then RequestCategory or RequestTrack,
 * which return at once if the kind does not suit them. Replies add rows to m_NodeList and the
 * shown view and advance m_nPage, the base of the next offset. ClearLists starts a new fill, so
 * late rows for the old one are dropped. Sizes, sort orders and columns come from a settings group
 * that the pages share.
 */
#include "widget/MusicDBWindow.h"

#include <QFrame>
#include <QGridLayout>
#include <QMenu>
#include <QVBoxLayout>

#include "dialog/CommonDialog.h"
#include "manager/MusicDBManager.h"
#include "manager/MusicDBTypes.h"
#include "util/DialogRunner.h"
#include "util/Loading.h"
#include "util/SettingIO.h"
#include "util/UtilQuillmer.h"
#include "util/log.h"
#include "widget/formBottom/IconTracks.h"
#include "widget/formBottom/IconTracksDelegate.h"
#include "widget/formBottom/TableTracks.h"
#include "widget/formTop/FormClassify.h"
#include "widget/formTop/FormPlay.h"
#include "widget/formTop/FormSort.h"
#include "widget/formTop/InfoHome.h"
#include "widget/formTop/InfoTracks.h"

namespace {

const char *const kGroup = "MusicDB";

// Position i here is also position i in m_ShowCategory and in the category column table of
// ApplyColumnVisibility. Inserting or moving a key means changing those too, or a stored choice
// would switch a different column.
const char *const kShowCategoryKeys[] = {
    "show_category_favorite", "show_category_rating",       "show_category_artist",      "show_category_album",
    "show_category_genre",    "show_category_album_artist", "show_category_track_count", "show_category_album_gain"};

// Runs parallel to m_ShowTrack, and its order is repeated by the track column table in
// ApplyColumnVisibility. For example, index 2 is the artist in both places.
const char *const kShowTrackKeys[] = {"show_track_favorite", "show_track_time",       "show_track_artist",
                                      "show_track_album",    "show_track_genre",      "show_track_album_artist",
                                      "show_track_composer", "show_track_year",       "show_track_mood",
                                      "show_track_tempo",    "show_track_format",     "show_track_sample_rate",
                                      "show_track_bitrate",  "show_track_replaygain", "show_track_rating"};

// These are the categories whose rows can lead to a list of albums or artists instead of straight
// to tracks. For them m_nDisplayMode matters: it changes the title, the counts asked for and the
// page that a click opens.
bool IsItemCategory(int category)
{
    return category == iCategory_Artist || category == iCategory_Composer || category == iCategory_Genre
           || category == iCategory_Mood;
}

} // namespace

// The order of the calls matters. The panes must exist before ConnectSignals reaches into them,
// and the settings must be read before Initialize passes the sort directions to the headers. No
// list is requested here; that waits until a page setter has chosen the kind.
MusicDBWindow::MusicDBWindow(QWidget *parent, const QString &addr, const int &eventID)
    : Page(parent)
    , m_pManager(new MusicDBManager(this))
    , m_nEventID(eventID)
{
    // ReadSettings loops over the size of these vectors and indexes the key arrays with it, so 8
    // and 15 must equal the number of keys in kShowCategoryKeys and kShowTrackKeys.
    m_ShowCategory.fill(false, 8);
    m_ShowTrack.fill(false, 15);

    SetupUi();
    m_pManager->SetAddr(addr);

    ConnectByName(this, "SigUpdateFavoriteParent(int,int)", parent, "SlotUpdateFavoriteParent(int,int)");
    ConnectByName(this, "SigUpdateRatingParent(int,int)", parent, "SlotUpdateRatingParent(int,int)");
    ConnectSignals();

    ReadSettings();
    Initialize();
}

MusicDBWindow::~MusicDBWindow()
{
    // The overlay was started on the parent widget, not on this page, so it is ended here
    // explicitly instead of being left to go with the page.
    StopBusy();
    delete m_pManager;
    // The panes are children of the two frames. Deleting a QObject child takes it out of its
    // parent's list, so the frames do not delete the panes a second time when they are destroyed
    // later.
    delete m_pInfoHome;
    delete m_pInfoTracks;
    delete m_pIconTracks;
    delete m_pTableTracks;
    delete m_ContextMenu;
}

// Builds two stacked frames, each with an empty grid. Both headers and both views are created at
// once but are put into a grid only when SetCategoryPage, SetTrackPage or ShowView needs them, so
// cell 0,0 of each grid holds one pane at a time.
void MusicDBWindow::SetupUi()
{
    setObjectName("MusicDBWindow");
    setWindowTitle("Form");
    resize(400, 400);
    setStyleSheet("QWidget\n{\n\tbackground-color: rgb(255, 255, 255);\n}");

    m_VerticalLayout = new QVBoxLayout(this);
    m_VerticalLayout->setObjectName("verticalLayout");
    m_VerticalLayout->setSpacing(0);
    m_VerticalLayout->setContentsMargins(0, 0, 0, 0);

    m_FrameTop = new QFrame(this);
    m_FrameTop->setObjectName("frameTop");
    m_FrameTop->setMaximumHeight(250);
    // The header panes' frames lay out; they draw no lines.
    m_FrameTop->setStyleSheet("QFrame\n{\n\tborder: 0px;\n}");
    m_GridLayoutTop = new QGridLayout(m_FrameTop);
    m_GridLayoutTop->setObjectName("gridLayoutTop");
    m_GridLayoutTop->setSpacing(0);
    m_GridLayoutTop->setContentsMargins(0, 0, 0, 0);

    m_FrameBottom = new QFrame(this);
    m_FrameBottom->setObjectName("frameBottom");
    m_FrameBottom->setStyleSheet("QFrame\n{\n\tborder: 0px;\n}");
    m_GridLayoutBottom = new QGridLayout(m_FrameBottom);
    m_GridLayoutBottom->setObjectName("gridLayoutBottom");
    m_GridLayoutBottom->setSpacing(0);
    m_GridLayoutBottom->setContentsMargins(0, 0, 0, 0);

    m_VerticalLayout->addWidget(m_FrameTop);
    m_VerticalLayout->addWidget(m_FrameBottom);

    // Made in the frames that show them: a pane with a style sheet of its
    // own moved there later has its whole subtree styled again.
    m_pInfoHome = new InfoHome(m_FrameTop);
    m_pInfoTracks = new InfoTracks(m_FrameTop);
    m_pIconTracks = new IconTracks(m_FrameBottom);
    m_pTableTracks = new TableTracks(m_FrameBottom);

    // Nothing is shown until a page setter has chosen the header and view.
    m_pInfoHome->hide();
    m_pInfoTracks->hide();
    m_pIconTracks->hide();
    m_pTableTracks->hide();
}

// Both views are wired to the same slots for clicks and cover art, so those slots cannot tell from
// the call which view sent an index; ReadRow works that out from the index's model. The two
// headers have separate play and sort slots, because one acts on the listed categories and the
// other on the opened item, while resizing shares SlotResize.
void MusicDBWindow::ConnectSignals()
{
    MusicDBManager *m = m_pManager;
    connect(m, &MusicDBManager::SigRespError, this, &MusicDBWindow::SlotRespError);
    connect(m, &MusicDBManager::SigRespMusicOverview, this, &MusicDBWindow::SlotRespMusicOverview);
    connect(m, &MusicDBManager::SigRespCategoryList, this, &MusicDBWindow::SlotRespCategoryList);
    connect(m, &MusicDBManager::SigRespCategoryOverview, this, &MusicDBWindow::SlotRespCategoryOverview);
    connect(m, &MusicDBManager::SigRespTrackList, this, &MusicDBWindow::SlotRespTrackList);
    connect(m, &MusicDBManager::SigRespTrackListForEditTag, this, &MusicDBWindow::SlotRespTrackListForEditTag);
    connect(m, &MusicDBManager::SigRespClassifyArtist, this, &MusicDBWindow::SlotRespClassifyArtist);
    connect(m, &MusicDBManager::SigRespClassifyGenre, this, &MusicDBWindow::SlotRespClassifyGenre);
    connect(m, &MusicDBManager::SigRespClassifyComposer, this, &MusicDBWindow::SlotRespClassifyComposer);
    connect(m, &MusicDBManager::SigRespCategoryInfoList, this, &MusicDBWindow::SlotRespCategoryInfoList);
    connect(m, &MusicDBManager::SigRespTrackInfo, this, &MusicDBWindow::SlotRespTrackInfo);
    connect(m, &MusicDBManager::SigRespSetCoverArt, this, &MusicDBWindow::SlotRespSetCoverArt);
    connect(m, &MusicDBManager::SigRespUpdateCount, this, &MusicDBWindow::SlotRespUpdateCount);
    connect(m, &MusicDBManager::SigRespCDNumberList, this, &MusicDBWindow::SlotRespCDNumberList);
    connect(m, &MusicDBManager::SigRespRefresh, this, &MusicDBWindow::SlotRespRefresh);
    connect(m, &MusicDBManager::SigCoverArtUpdate, this, &MusicDBWindow::SlotCoverArtUpdate);

    FormPlay *homePlay = m_pInfoHome->GetFormPlay();
    connect(homePlay, &FormPlay::SigPlayAll, this, &MusicDBWindow::SlotPlayAll);
    connect(homePlay, &FormPlay::SigPlayRandom, this, &MusicDBWindow::SlotPlayRandom);
    connect(homePlay, &FormPlay::SigMenu, this, &MusicDBWindow::SlotTopMenu);
    connect(homePlay, &FormPlay::SigMenuAction, this, &MusicDBWindow::SlotTopMenuAction);

    FormClassify *classify = m_pInfoHome->GetFormClassify();
    connect(classify, &FormClassify::SigClassifyFavorite, this, &MusicDBWindow::SlotClassifyFavorite);
    connect(classify, &FormClassify::SigClassifyRating, this, &MusicDBWindow::SlotClassifyRating);
    connect(classify, &FormClassify::SigClassifyArtist, this, &MusicDBWindow::SlotClassifyArtist);
    connect(classify, &FormClassify::SigClassifyGenre, this, &MusicDBWindow::SlotClassifyGenre);
    connect(classify, &FormClassify::SigClassifyComposer, this, &MusicDBWindow::SlotClassifyComposer);
    connect(classify, &FormClassify::SigClassifyFormat, this, &MusicDBWindow::SlotClassifyFormat);
    connect(classify, &FormClassify::SigClassifyMostPlayed, this, &MusicDBWindow::SlotClassifyMostPlayed);

    FormSort *homeSort = m_pInfoHome->GetFormSort();
    connect(homeSort, &FormSort::SigMenu, this, &MusicDBWindow::SlotSortMenu);
    connect(homeSort, &FormSort::SigIncDec, this, &MusicDBWindow::SlotIncDec);
    connect(homeSort, &FormSort::SigResize, this, &MusicDBWindow::SlotResize);

    connect(m_pInfoHome, &InfoHome::SigAlbumList, this, &MusicDBWindow::SlotAlbumList);
    connect(m_pInfoHome, &InfoHome::SigAlbumArtistList, this, &MusicDBWindow::SlotAlbumArtistList);
    connect(m_pInfoHome, &InfoHome::SigArtistList, this, &MusicDBWindow::SlotArtistList);
    connect(m_pInfoHome, &InfoHome::SigGenreList, this, &MusicDBWindow::SlotGenreList);
    connect(m_pInfoHome, &InfoHome::SigMenu, this, &MusicDBWindow::SlotCategoryMenu);
    connect(m_pInfoHome, &InfoHome::SigMenuAction, this, &MusicDBWindow::SlotCategoryMenuAction);

    FormPlay *trackPlay = m_pInfoTracks->GetFormPlay();
    connect(trackPlay, &FormPlay::SigPlayAll, this, &MusicDBWindow::SlotItemPlayAll);
    connect(trackPlay, &FormPlay::SigPlayRandom, this, &MusicDBWindow::SlotItemPlayRandom);
    connect(trackPlay, &FormPlay::SigFavorite, this, &MusicDBWindow::SlotItemFavorite);
    connect(trackPlay, &FormPlay::SigRating, this, &MusicDBWindow::SlotItemRating);
    connect(trackPlay, &FormPlay::SigMenu, this, &MusicDBWindow::SlotItemTopMenu);
    connect(trackPlay, &FormPlay::SigMenuAction, this, &MusicDBWindow::SlotItemTopMenuAction);

    FormSort *trackSort = m_pInfoTracks->GetFormSort();
    connect(trackSort, &FormSort::SigMenu, this, &MusicDBWindow::SlotItemSortMenu);
    connect(trackSort, &FormSort::SigIncDec, this, &MusicDBWindow::SlotItemIncDec);
    connect(trackSort, &FormSort::SigResize, this, &MusicDBWindow::SlotResize);

    // Only the icon view is connected to SlotReqCount, so the separate count requests start from
    // there.
    connect(m_pIconTracks, &IconTracks::SigReqCount, this, &MusicDBWindow::SlotReqCount);
    connect(m_pIconTracks, &IconTracks::SigReqCoverArt, this, &MusicDBWindow::SlotReqCoverArt);
    connect(m_pIconTracks, &IconTracks::SigAppendList, this, &MusicDBWindow::SlotAppendList);
    connect(m_pIconTracks->GetDelegate(), &IconTracksDelegate::SigSelectPlay, this, &MusicDBWindow::SlotSelectPlay);
    connect(m_pIconTracks->GetDelegate(), &IconTracksDelegate::SigSelectTitle, this, &MusicDBWindow::SlotSelectTitle);
    connect(m_pIconTracks->GetListView(), &QListView::customContextMenuRequested, this,
            &MusicDBWindow::SlotContextMenu);

    connect(m_pTableTracks, &TableTracks::SigReqCoverArt, this, &MusicDBWindow::SlotReqCoverArt);
    connect(m_pTableTracks, &TableTracks::SigAppendList, this, &MusicDBWindow::SlotAppendList);
    connect(m_pTableTracks, &TableTracks::SigSelectPlay, this, &MusicDBWindow::SlotSelectPlay);
    connect(m_pTableTracks, &TableTracks::SigSelectTitle, this, &MusicDBWindow::SlotSelectTitle);
    connect(m_pTableTracks, &TableTracks::SigMenuAction, this, &MusicDBWindow::SlotOptionMenuAction);
}

// Puts both headers into their common state and resets the members that describe a list. It runs
// once, from the constructor, after ReadSettings has supplied m_bIncreaseItem and
// m_bIncreaseTrack.
void MusicDBWindow::Initialize()
{
    for (FormPlay *play : {m_pInfoHome->GetFormPlay(), m_pInfoTracks->GetFormPlay()}) {
        play->ShowPlayAll(true);
        play->ShowMenu(true);
    }
    FormSort *homeSort = m_pInfoHome->GetFormSort();
    FormSort *trackSort = m_pInfoTracks->GetFormSort();
    for (FormSort *sort : {homeSort, trackSort}) {
        sort->ShowMenu(true);
        sort->ShowResize(true);
        sort->ShowIncDec(true);
        sort->SetResizeMinimum(30);
    }
    homeSort->SetIncDec(m_bIncreaseItem);
    trackSort->SetIncDec(m_bIncreaseTrack);

    // StartBusy and StopBusy take a null pointer to mean that no overlay is showing, so this has
    // to be set before the first request.
    m_pLoading = nullptr;
    m_NodeList.clear();
    m_TopMenuMap.clear();
    m_CategoryMenuMap.clear();
    m_OptionMenuMap.clear();
    m_SelectMap.clear();
    m_nKind = 0;
    // A negative number means that no disc has been chosen. It cannot be 0, because 0 is the
    // number of the row that stands for all discs.
    m_nCdNumber = -1;
    m_bMultiDisc = false;
    m_bMoreRows = true;
}

// A key that is not stored yet reads as false or 0. For the two sizes and the page length, 0 is
// then replaced by a usable default below.
void MusicDBWindow::ReadSettings()
{
    SettingIO settings;
    settings.beginGroup(kGroup);
    for (int i = 0; i < m_ShowCategory.size(); ++i)
        m_ShowCategory[i] = settings.value(kShowCategoryKeys[i], false).toBool();
    for (int i = 0; i < m_ShowTrack.size(); ++i)
        m_ShowTrack[i] = settings.value(kShowTrackKeys[i], false).toBool();
    m_nResizeItem = settings.value("resize_item_value", 0).toInt();
    m_nResizeTrack = settings.value("resize_track_value", 0).toInt();
    m_nSortItem = settings.value("sort_item_value", 0).toInt();
    m_nSortTrack = settings.value("sort_track_value", 0).toInt();
    m_nDisplayMode = settings.value("display_mode", 0).toInt();
    m_bIncreaseItem = settings.value("increase_item", false).toBool();
    m_bIncreaseTrack = settings.value("increase_track", false).toBool();
    m_nLimitCount = settings.value("limit_count", 0).toInt();
    settings.endGroup();

    // The two defaults open different views. Icons are used above 105, so 300 gives category pages
    // icons, while 30 gives track pages a table with rows of that height.
    if (m_nResizeItem < 1)
        m_nResizeItem = 300;
    if (m_nResizeTrack < 1)
        m_nResizeTrack = 30;
    // Only 0 is replaced. A negative count stays as it is and turns paging off: the requests then
    // use offset 0 and SlotAppendList returns without asking for more.
    if (m_nLimitCount == 0)
        m_nLimitCount = 1000;
}

// Writes just the settings named by the caller. Several pages can be open at once, each with its
// own copies of these values, so writing them all would overwrite what another page has stored
// since this one was opened.
void MusicDBWindow::WriteSettings(std::initializer_list<Setting> changed)
{
    SettingIO settings;
    settings.beginGroup(kGroup);
    for (Setting setting : changed) {
        switch (setting) {
        case Setting::ResizeItem:
            settings.setValue("resize_item_value", m_nResizeItem);
            break;
        case Setting::ResizeTrack:
            settings.setValue("resize_track_value", m_nResizeTrack);
            break;
        case Setting::SortItem:
            settings.setValue("sort_item_value", m_nSortItem);
            break;
        case Setting::SortTrack:
            settings.setValue("sort_track_value", m_nSortTrack);
            break;
        case Setting::DisplayMode:
            settings.setValue("display_mode", m_nDisplayMode);
            break;
        case Setting::IncreaseItem:
            settings.setValue("increase_item", m_bIncreaseItem);
            break;
        case Setting::IncreaseTrack:
            settings.setValue("increase_track", m_bIncreaseTrack);
            break;
        case Setting::LimitCount:
            settings.setValue("limit_count", m_nLimitCount);
            break;
        }
    }
    settings.endGroup();
}

// The arguments are the two vectors as they were before the change, and only the entries that
// differ are written. If a vector passed in is shorter, value(i) yields false for the positions it
// lacks.
void MusicDBWindow::WriteColumnSettings(const QVector<bool> &categoryBefore, const QVector<bool> &trackBefore)
{
    SettingIO settings;
    settings.beginGroup(kGroup);
    for (int i = 0; i < m_ShowCategory.size(); ++i) {
        if (m_ShowCategory.at(i) != categoryBefore.value(i))
            settings.setValue(kShowCategoryKeys[i], bool(m_ShowCategory.at(i)));
    }
    for (int i = 0; i < m_ShowTrack.size(); ++i) {
        if (m_ShowTrack.at(i) != trackBefore.value(i))
            settings.setValue(kShowTrackKeys[i], bool(m_ShowTrack.at(i)));
    }
    settings.endGroup();
}

// --- page setters ---

void MusicDBWindow::SetCategoryPage(int kind, int category)
{
    // Sizes up to 105 select the table and larger ones the icons: a stored 105 gives a table, 106
    // gives icons. The flag must be set before ApplySize, which reads it to decide whether the
    // size is a row height or an icon size.
    m_bTableMode = m_nResizeItem <= 105;
    // The kind decides which request function will run and the category which columns are hidden,
    // so both are set before ApplyColumnVisibility below and before the opener sends its request.
    m_nKind = kind;
    m_nCategory = category;
    SetSortMenu(category);
    m_pIconTracks->GetDelegate()->SetType(kind);

    m_pInfoTracks->hide();
    // Both headers use cell 0,0, so the other one leaves the grid first. On a new page it was not
    // in the grid, and removeWidget then does nothing to the layout.
    m_GridLayoutTop->removeWidget(m_pInfoTracks);
    m_GridLayoutTop->addWidget(m_pInfoHome, 0, 0);
    m_pInfoHome->show();
    m_pInfoHome->GetFormSort()->SetResize(m_nResizeItem);
    ShowView(m_bTableMode);
    ApplySize(m_nResizeItem);

    m_pTableTracks->SetTitleHeader(tr("Name"));
    // A picker page is for choosing rows, so its header offers no button to play everything.
    // Initialize had switched that button on for both headers.
    if (kind == iMusicDBMode_PickCategory)
        m_pInfoHome->GetFormPlay()->ShowPlayAll(false);
    ApplyColumnVisibility(kind);
}

// The counterpart of SetCategoryPage for pages that list tracks: it uses the track size and the
// other header. It has to run before RequestTrack, which returns without asking for anything while
// the kind is still one of the category kinds.
void MusicDBWindow::SetTrackPage(int kind, int category)
{
    m_bTableMode = m_nResizeTrack <= 105;
    m_nKind = kind;
    m_nCategory = category;
    SetSortMenu(category);
    m_pIconTracks->GetDelegate()->SetType(kind);

    m_pInfoHome->hide();
    m_GridLayoutTop->removeWidget(m_pInfoHome);
    m_GridLayoutTop->addWidget(m_pInfoTracks, 0, 0);
    m_pInfoTracks->show();
    // The default cover until the opener gives the row's.
    m_pInfoTracks->SetCoverArt(QString());
    m_pInfoTracks->GetFormSort()->SetResize(m_nResizeTrack);
    ShowView(m_bTableMode);
    ApplySize(m_nResizeTrack);

    if (kind != iMusicDBMode_PickTrack)
        m_pTableTracks->SetTitleHeader(tr("Title"));
    FormPlay *play = m_pInfoTracks->GetFormPlay();
    if (kind == iMusicDBMode_PickTrack)
        play->ShowPlayAll(false);
    // The favorite and rating marks belong to the item the page was opened for. Pages opened from
    // a year or from the track list show neither of them.
    const bool marks = category != iCategory_Year && category != iCategory_Track;
    play->ShowFavorite(marks);
    play->ShowRating(marks);
    ApplyColumnVisibility(kind);
}

// Handles three states of the grid. If the other view is in it, the two are swapped; if neither
// is, the shown one is added; if the shown one is already there, only the visibility is set. That
// makes repeated calls with the same argument harmless.
void MusicDBWindow::ShowView(bool table)
{
    QWidget *shown = table ? static_cast<QWidget *>(m_pTableTracks) : m_pIconTracks;
    QWidget *other = table ? static_cast<QWidget *>(m_pIconTracks) : m_pTableTracks;
    // replaceWidget returns the layout item that held the old widget and leaves its ownership to
    // the caller. Deleting that item does not delete the view, which is kept for switching back.
    if (m_GridLayoutBottom->indexOf(other) >= 0)
        delete m_GridLayoutBottom->replaceWidget(other, shown);
    else if (m_GridLayoutBottom->indexOf(shown) < 0)
        m_GridLayoutBottom->addWidget(shown, 0, 0);
    other->hide();
    shown->show();
}

// The same number means different things in the two views: 30 is a row height in the table, while
// 300 is passed to the icon view as its size. m_bTableMode must therefore already match the size.
void MusicDBWindow::ApplySize(int size)
{
    if (m_bTableMode) {
        m_pTableTracks->ApplyColumnWidth();
        m_pTableTracks->SetRowHeight(size);
    } else {
        m_pIconTracks->SetResize(size);
    }
}

void MusicDBWindow::ApplyColumnVisibility(int kind)
{
    // This comparison depends on the order of the mode values: kinds up to
    // iMusicDBMode_PickCategory list categories, and the ones after it list tracks.
    // RequestCategory, RequestTrack, SlotAppendList and Reload divide the kinds in the same way,
    // so a new kind has to be placed on the correct side.
    if (kind > iMusicDBMode_PickCategory) {
        const int columns[] = {TableTracks::iTableTracks_Favorite, TableTracks::iTableTracks_Time,
                               TableTracks::iTableTracks_Artist,   TableTracks::iTableTracks_Album,
                               TableTracks::iTableTracks_Genre,    TableTracks::iTableTracks_AlbumArtist,
                               TableTracks::iTableTracks_Composer, TableTracks::iTableTracks_Year,
                               TableTracks::iTableTracks_Mood,     TableTracks::iTableTracks_Tempo,
                               TableTracks::iTableTracks_Format,   TableTracks::iTableTracks_SampleRate,
                               TableTracks::iTableTracks_Bitrate,  TableTracks::iTableTracks_Replaygain};
        for (int i = 0; i < 14; ++i)
            m_pTableTracks->SetColumnVisible(columns[i], m_ShowTrack.at(i));
    } else {
        // Same order as kShowCategoryKeys, since m_ShowCategory is indexed with the same i.
        const int columns[] = {TableTracks::iTableTracks_Favorite,   TableTracks::iTableTracks_Rating,
                               TableTracks::iTableTracks_Artist,     TableTracks::iTableTracks_Album,
                               TableTracks::iTableTracks_Genre,      TableTracks::iTableTracks_AlbumArtist,
                               TableTracks::iTableTracks_TrackCount, TableTracks::iTableTracks_AlbumGain};
        for (int i = 0; i < 8; ++i)
            m_pTableTracks->SetColumnVisible(columns[i], m_ShowCategory.at(i));
        // The column that repeats the page's own category is hidden. The
        // user's choice stays stored for the other categories' pages.
        switch (m_nCategory) {
        case iCategory_Album:
            m_pTableTracks->SetColumnVisible(TableTracks::iTableTracks_Album, false);
            break;
        case iCategory_AlbumArtist:
            m_pTableTracks->SetColumnVisible(TableTracks::iTableTracks_AlbumArtist, false);
            break;
        case iCategory_Artist:
            m_pTableTracks->SetColumnVisible(TableTracks::iTableTracks_Artist, false);
            break;
        case iCategory_Genre:
            m_pTableTracks->SetColumnVisible(TableTracks::iTableTracks_Genre, false);
            break;
        case iCategory_Year:
            m_pTableTracks->SetColumnVisible(TableTracks::iTableTracks_Rating, false);
            break;
        case iCategory_Track:
            m_pTableTracks->SetColumnVisible(TableTracks::iTableTracks_Rating, false);
            m_pTableTracks->SetColumnVisible(TableTracks::iTableTracks_TrackCount, false);
            break;
        default:
            break;
        }
    }
    // Done last, once the set of visible columns is final.
    m_pTableTracks->ApplyColumnWidth();
}

void MusicDBWindow::SetCoverArt(QString path)
{
    m_pInfoTracks->SetCoverArt(path);
}

// For pages opened from a row, whose title and count are already known. The flag keeps later loads
// from replacing them: RequestCategory then skips its own title, and SlotRespMusicOverview leaves
// the count alone.
void MusicDBWindow::SetHomeTitle(QString title, QString count)
{
    m_bHomeTitleSet = true;
    m_strHomeTitle = title;
    m_strHomeCount = count;
    m_pInfoHome->SetTitle(title);
    m_pInfoHome->SetCnt(count);
}

// --- list requests ---

QString MusicDBWindow::IdText(int id)
{
    // A negative id means that there is no such parent item and becomes an empty string, while 0
    // is passed on as "0".
    return id < 0 ? QString() : QString::number(id);
}

// Builds the header title from the category title and the way the page was reached. A genre page
// in display mode 5 gets the genre title followed by " / Album", and the artist's albums opened
// below a genre get " / Artist / Album".
QString MusicDBWindow::HomeTitleFor(int kind) const
{
    QString title = UtilQuillmer::GetCategoryTitle(m_nCategory);
    switch (kind) {
    case iMusicDBMode_Category:
    case iMusicDBMode_PickCategory:
        if (IsItemCategory(m_nCategory)) {
            if (m_nDisplayMode == 4)
                title += " / Track";
            else if (m_nDisplayMode == 5)
                title += " / Album";
            else if (m_nDisplayMode == 6)
                title += " / Artist";
        }
        break;
    case iMusicDBMode_ItemAlbum:
        title += " / Album";
        break;
    case iMusicDBMode_ItemArtist:
        title += " / Artist";
        break;
    case iMusicDBMode_ItemArtistAlbum:
        title += " / Artist / Album";
        break;
    default:
        break;
    }
    return title;
}

// A page has at most one overlay. A nested load finds the pointer set and reuses it, and because
// calls are not counted, the first StopBusy ends it for all of them.
void MusicDBWindow::StartBusy()
{
    if (!m_pLoading)
        m_pLoading = UtilQuillmer::StartLoading(parentWidget());
}

void MusicDBWindow::StopBusy()
{
    if (m_pLoading) {
        UtilQuillmer::StopLoading(m_pLoading);
        m_pLoading = nullptr;
    }
}

// Loads can nest, since a reply may start another request while the first is still waiting. The
// depth tells SlotRespError that a load is running and that its message should be kept for
// EndLoad.
void MusicDBWindow::BeginLoad()
{
    ++m_nLoadDepth;
}

// Only the outermost load reports. If a load and one nested inside it both fail, the user sees a
// single dialog with the first message, after everything has finished.
void MusicDBWindow::EndLoad()
{
    if (--m_nLoadDepth > 0)
        return;
    // The text is copied and cleared before the dialog opens, so a load that starts while it is
    // showing does not begin with the old error.
    const QString errMsg = m_strLoadError;
    m_strLoadError.clear();
    if (!errMsg.isEmpty())
        ShowError(errMsg);
}

// Loads one page of rows for the category kinds. id1 is the item the chain began with and id2 the
// artist picked under it; -1 stands for none. It serves the first page as well as later ones,
// because the offset comes from m_nPage.
void MusicDBWindow::RequestCategory(int id1, int id2)
{
    if (m_nKind > iMusicDBMode_PickCategory)
        return;
    // Ties the answers received during this call to the fill that is newest now. If ClearLists
    // runs in the meantime, IsCurrentFill turns false for them and their rows are dropped.
    const AnswerTicket::Scope asked(m_Fill, m_Fill.Newest());
    BeginLoad();
    StartBusy();
    // The overview feeds the header's counts and filter menus.
    m_pManager->RequestMusicOverview();

    if (!m_bHomeTitleSet)
        m_pInfoHome->SetTitle(HomeTitleFor(m_nKind));
    // m_nPage counts the pages already received, so with 1000 rows a page and two pages in, the
    // next request starts at offset 2000. Without a page length the list is asked for from the
    // start.
    const int offset = m_nLimitCount > 0 ? m_nPage * m_nLimitCount : 0;
    switch (m_nKind) {
    case iMusicDBMode_Category:
    case iMusicDBMode_PickCategory:
        // The track category lists tracks even on a category page, so it is sorted by the track
        // settings and not by the item settings.
        if (m_nCategory == iCategory_Track)
            m_pManager->RequestTrackList(m_nItemID, m_nCategory, m_nSortTrack, m_bIncreaseTrack, m_strArtistFilter,
                                         m_strGenreFilter, m_strComposerFilter, m_strFormatFilter, m_nMostPlayed,
                                         m_nFavoriteFilter, m_nRatingFilter, offset, m_nLimitCount, -1);
        else
            m_pManager->RequestCategoryList(m_nCategory, m_nSortItem, m_bIncreaseItem, m_strArtistFilter,
                                            m_strGenreFilter, m_strComposerFilter, m_strFormatFilter, m_nMostPlayed,
                                            m_nFavoriteFilter, m_nRatingFilter, offset, m_nLimitCount);
        break;
    case iMusicDBMode_ItemAlbum:
        // The ids are kept because SlotAppendList and Reload repeat the request with them, and
        // SlotSelectTitle hands them on to the next page.
        m_nID1 = id1;
        m_pManager->RequestAlbumList(m_nCategory, m_nSortItem, m_bIncreaseItem, m_strArtistFilter, m_strGenreFilter,
                                     m_strComposerFilter, m_strFormatFilter, m_nMostPlayed, m_nFavoriteFilter,
                                     m_nRatingFilter, offset, m_nLimitCount, IdText(id1));
        break;
    case iMusicDBMode_ItemArtist:
        m_nID1 = id1;
        m_pManager->RequestArtistList(m_nCategory, m_nSortItem, m_bIncreaseItem, m_strArtistFilter, m_strGenreFilter,
                                      m_strComposerFilter, m_strFormatFilter, m_nMostPlayed, m_nFavoriteFilter,
                                      m_nRatingFilter, offset, m_nLimitCount, IdText(id1));
        break;
    case iMusicDBMode_ItemArtistAlbum:
        m_nID1 = id1;
        m_nID2 = id2;
        m_pManager->RequestArtistAlbumList(m_nCategory, m_nSortItem, m_bIncreaseItem, m_strArtistFilter,
                                           m_strGenreFilter, m_strComposerFilter, m_strFormatFilter, m_nMostPlayed,
                                           m_nFavoriteFilter, m_nRatingFilter, offset, m_nLimitCount, IdText(id1),
                                           IdText(id2));
        break;
    default:
        break;
    }
    // Requests return after their reply; one that brought no answer leaves
    // no overlay behind.
    StopBusy();
    EndLoad();
}

// Loads the header overview and one page of tracks. For album 40 reached through genre 7 and
// artist 12, the call is RequestTrack(40, 7, 12) and the header shows artist 12. With (40, 7, -1)
// it shows genre 7, and with (40, -1, -1) it shows item 40 itself.
void MusicDBWindow::RequestTrack(int id, int id1, int id2)
{
    if (m_nKind <= iMusicDBMode_PickCategory)
        return;
    const AnswerTicket::Scope asked(m_Fill, m_Fill.Newest());
    BeginLoad();
    StartBusy();
    m_nItemID = id;
    m_nID1 = id1;
    m_nID2 = id2;
    // The innermost item the page lies in: id2 comes from an item's artist
    // list, so it is an artist whatever category the chain began with.
    m_nOverviewID = id2 >= 0 ? id2 : (id1 >= 0 ? id1 : id);
    m_nOverviewCategory = id2 >= 0 ? int(iCategory_Artist) : m_nCategory;
    m_pManager->RequestCategoryOverview(m_nOverviewID, m_nOverviewCategory);

    const int offset = m_nLimitCount > 0 ? m_nPage * m_nLimitCount : 0;
    switch (m_nKind) {
    case iMusicDBMode_ItemAlbumTrack:
        m_pManager->RequestAlbumTrackList(m_nItemID, m_nCategory, m_nSortTrack, m_bIncreaseTrack, offset, m_nLimitCount,
                                          IdText(id1));
        break;
    case iMusicDBMode_ItemArtistAlbumTrack:
        m_pManager->RequestArtistAlbumTrackList(m_nItemID, m_nCategory, m_nSortTrack, m_bIncreaseTrack, offset,
                                                m_nLimitCount, IdText(id1), IdText(id2));
        break;
    default:
        // An album without a chosen disc is first asked for its discs, and SlotRespCDNumberList
        // then either requests the tracks or lists the discs. Once a disc is chosen, including 0
        // for all, the tracks are requested directly.
        if (m_nCategory == iCategory_Album && m_nCdNumber < 0)
            m_pManager->RequestCDNumberList(m_nItemID);
        else
            m_pManager->RequestTrackList(m_nItemID, m_nCategory, m_nSortTrack, m_bIncreaseTrack, "", "", "", "", -1, -1,
                                         -1, offset, m_nLimitCount, m_nCdNumber);
        break;
    }
    StopBusy();
    EndLoad();
}

void MusicDBWindow::SlotAppendList()
{
    // Pickers list one page only.
    if (m_nLimitCount <= 0 || !m_bMoreRows || m_bMultiDisc || m_nKind == iMusicDBMode_PickCategory
        || m_nKind == iMusicDBMode_PickTrack)
        return;
    // Cleared before the request so that a view signalling again during the wait does not fetch
    // the same page twice. The reply sets it again if more rows may follow; if no reply comes, it
    // stays false until ClearLists.
    m_bMoreRows = false;
    if (m_nKind <= iMusicDBMode_PickCategory)
        RequestCategory(m_nID1, m_nID2);
    else
        RequestTrack(m_nItemID, m_nID1, m_nID2);
}

// Next() marks the answers still on their way as belonging to an old fill. Both views are emptied,
// not just the visible one, and the page counter returns to 0 so the next request starts at the
// first row.
void MusicDBWindow::ClearLists()
{
    m_Fill.Next();
    m_NodeList.clear();
    m_pIconTracks->ClearNodeList();
    m_pTableTracks->ClearNodeList();
    m_nPage = 0;
    m_bMoreRows = true;
}

// Removes the stored covers for the kind of rows this page shows, then loads the list again from
// its first page. Filters, sort order and parent ids stay as they are.
void MusicDBWindow::Reload()
{
    QString prefix;
    switch (m_nKind) {
    case iMusicDBMode_Category:
    case iMusicDBMode_PickCategory:
        prefix = UtilQuillmer::GetCategoryName(m_nCategory);
        break;
    case iMusicDBMode_ItemAlbum:
    case iMusicDBMode_ItemArtistAlbum:
        prefix = "Album";
        break;
    case iMusicDBMode_ItemArtist:
        prefix = "Artist";
        break;
    default:
        prefix = UtilQuillmer::GetCategoryName(-1);
        break;
    }
    UtilQuillmer::RemoveCoverArtByPrefix(prefix);
    ClearLists();

    // A disc list asks for its discs again, not for every album.
    if (m_bMultiDisc) {
        // While discs are listed, the kind is iMusicDBMode_Category, which would send the reload
        // to RequestCategory. Restoring the kind saved in m_nTrackKind leads to RequestTrack
        // instead, and the negative disc number makes it ask for the discs.
        m_bMultiDisc = false;
        m_nKind = m_nTrackKind;
        m_nCdNumber = -1;
    }
    if (m_nKind <= iMusicDBMode_PickCategory)
        RequestCategory(m_nID1, m_nID2);
    else
        RequestTrack(m_nItemID, m_nID1, m_nID2);
}

// --- replies ---

bool MusicDBWindow::IsCurrentFill() const
{
    // An answer lands at the end of its own wait, after those asked during
    // it: rows asked for a list that was cleared meanwhile are not added.
    return m_Fill.IsNewest();
}

// Used only for the icon view in SlotRespCategoryList. The table and the track answers pass
// iIconTracksType_MusicDB whatever the category is.
int MusicDBWindow::ShownViewType() const
{
    if (m_nCategory == iCategory_Year)
        return 0;
    if (m_nCategory == iCategory_Track)
        return 1;
    return IconTracks::iIconTracksType_MusicDB;
}

void MusicDBWindow::SlotRespCategoryList(QList<CJsonNode> list)
{
    if (!IsCurrentFill())
        return;
    // Counted only for an answer that is accepted, so a dropped one does not shift the offset of
    // the next request.
    ++m_nPage;
    m_NodeList.append(list);
    SetOptionMenu();
    // A short page is the last one.
    m_bMoreRows = m_nLimitCount > 0 && list.size() >= m_nLimitCount;
    // The list is in: the rows' counts that the fill asks for lock nothing.
    StopBusy();
    // The view receives only the new rows, while m_NodeList keeps every row of the fill. With a
    // page length of 1000, an answer of 1000 rows leaves m_bMoreRows true and one of 437 ends the
    // list. If the total is exactly 1000, one more request is sent and finds nothing.
    if (m_bTableMode)
        m_pTableTracks->SetNodeList(list, IconTracks::iIconTracksType_MusicDB);
    else
        m_pIconTracks->SetNodeList(list, ShownViewType());
}

// Works like SlotRespCategoryList, except that the overlay stays up until the view has its rows.
// It need not go earlier, because SlotReqCount requests nothing on the pages that receive track
// lists.
void MusicDBWindow::SlotRespTrackList(QList<CJsonNode> list)
{
    if (!IsCurrentFill())
        return;
    ++m_nPage;
    m_NodeList.append(list);
    SetOptionMenu();
    m_bMoreRows = m_nLimitCount > 0 && list.size() >= m_nLimitCount;
    if (m_bTableMode)
        m_pTableTracks->SetNodeList(list, IconTracks::iIconTracksType_MusicDB);
    else
        m_pIconTracks->SetNodeList(list, IconTracks::iIconTracksType_MusicDB);
    StopBusy();
}

// Decides what an album page shows. No disc leaves the list empty, a single disc leads straight on
// to its tracks, and several discs become the rows of this page.
void MusicDBWindow::SlotRespCDNumberList(QList<CJsonNode> list)
{
    if (!IsCurrentFill())
        return;
    StopBusy();
    m_bMultiDisc = false;
    if (list.isEmpty())
        return;
    if (list.size() == 1) {
        // An album with one disc keeps a negative m_nCdNumber, so asking for more rows passes
        // through here again. The offset is therefore computed from m_nPage and not fixed at 0.
        const int offset = m_nLimitCount > 0 ? m_nPage * m_nLimitCount : 0;
        m_pManager->RequestTrackList(list.first().GetString("id").toInt(), m_nCategory, m_nSortTrack, m_bIncreaseTrack,
                                     "", "", "", "", -1, -1, -1, offset, m_nLimitCount, -1);
        return;
    }

    // From here on a click on a row has to open a page, not play a track. The category kind makes
    // SlotSelectTitle do that and pass on the row's disc number; the previous kind is saved for
    // Reload.
    m_nTrackKind = m_nKind;
    m_nKind = iMusicDBMode_Category;
    m_bMultiDisc = true;
    m_pInfoTracks->GetFormPlay()->ShowFavorite(false);
    m_pInfoTracks->GetFormPlay()->ShowRating(false);

    // The row for all discs is made from the first disc, with number 0. An album "X" with discs 1
    // and 2 is thus listed as "[All] X", "[CD1] X" and "[CD2] X".
    CJsonNode all = list.first();
    all.Add("CdNumber", "0");
    list.prepend(all);
    for (CJsonNode &node : list) {
        const QString cd = node.GetString("CdNumber");
        const QString title = node.GetString("title");
        if (cd == "0")
            node.Add("title", QString("[All] %1").arg(title));
        else
            node.Add("title", QString("[CD%1] %2").arg(cd, title));
    }
    m_NodeList.append(list);
    SetOptionMenu();
    if (m_bTableMode)
        m_pTableTracks->SetNodeList(list, IconTracks::iIconTracksType_MusicDB);
    else
        m_pIconTracks->SetNodeList(list, IconTracks::iIconTracksType_MusicDB);
}

// Fills the header's counts and filter menus. A count that is missing or not a number reads as 0,
// and then the header keeps what it showed and no filter list is requested for that category.
void MusicDBWindow::SlotRespMusicOverview(CJsonNode node)
{
    const auto count = [&node](const char *key) { return node.GetString(key).toInt(); };
    if (count("Album") > 0)
        m_pInfoHome->SetAlbumCnt(node.GetString("Album"));
    if (count("AlbumArtist") > 0)
        m_pInfoHome->SetAlbumArtistCnt(node.GetString("AlbumArtist"));
    if (count("Artist") > 0)
        m_pInfoHome->SetArtistCnt(node.GetString("Artist"));
    if (count("Genre") > 0)
        m_pInfoHome->SetGenreCnt(node.GetString("Genre"));

    if (count("Artist") > 0)
        m_pManager->RequestClassifyList(iClassifyType_Artist);
    if (count("Genre") > 0)
        m_pManager->RequestClassifyList(iClassifyType_Genre);
    if (count("Composer") > 0)
        m_pManager->RequestClassifyList(iClassifyType_Composer);

    FormClassify *classify = m_pInfoHome->GetFormClassify();
    // The id of each entry is its position, so "flac" gets id 3. Inserting or reordering formats
    // changes the ids that the filter menu works with.
    const QStringList formats = {"caf", "wav", "aiff", "flac", "m4a", "mp3", "ogg", "wma", "dsd", "mqa"};
    QList<CJsonNode> formatList;
    for (int i = 0; i < formats.size(); ++i) {
        CJsonNode entry(CJsonNode::Object);
        entry.Add("id", i);
        entry.Add("name", formats.at(i));
        formatList << entry;
    }
    classify->ClearFormatMenu();
    classify->SetFormatMenu(formatList);

    // The ids are positions here too: 0 for the top 10, up to 3 for the top 100.
    const QStringList tops = {tr("Top 10"), tr("Top 25"), tr("Top 50"), tr("Top 100")};
    QList<CJsonNode> mostPlayed;
    for (int i = 0; i < tops.size(); ++i) {
        CJsonNode entry(CJsonNode::Object);
        entry.Add("id", i);
        entry.Add("name", tops.at(i));
        mostPlayed << entry;
    }
    classify->ClearMostPlayedMenu();
    classify->SetMostPlayedMenu(mostPlayed);

    if (m_bHomeTitleSet)
        return;
    // The key for the page's own count is the category name, except for tracks, which are counted
    // under "Song". The range test relies on the category values from album to year being
    // consecutive; for a category outside both cases the count is set to an empty text.
    QString own;
    if (m_nCategory >= iCategory_Album && m_nCategory <= iCategory_Year)
        own = node.GetString(UtilQuillmer::GetCategoryName(m_nCategory));
    else if (m_nCategory == iCategory_Track)
        own = node.GetString("Song");
    m_pInfoHome->SetCnt(own);
}

// Fills the track header for the item chosen by RequestTrack. Without a title it shows the
// translated "Track", and a missing favorite or rating reads as 0.
void MusicDBWindow::SlotRespCategoryOverview(CJsonNode node)
{
    const QString title = node.GetString("title");
    m_pInfoTracks->SetTitle(title.isEmpty() ? tr("Track") : title);
    m_pInfoTracks->SetSubtitle(node.GetString("Artist"));
    m_pInfoTracks->GetFormPlay()->SetFavorite(node.GetString("favorite").toInt());
    m_pInfoTracks->GetFormPlay()->SetRating(node.GetString("rating").toInt());
}

void MusicDBWindow::SlotRespClassifyArtist(QList<CJsonNode> list)
{
    m_pInfoHome->GetFormClassify()->ClearArtistMenu();
    m_pInfoHome->GetFormClassify()->SetArtistMenu(list);
}

void MusicDBWindow::SlotRespClassifyGenre(QList<CJsonNode> list)
{
    m_pInfoHome->GetFormClassify()->ClearGenreMenu();
    m_pInfoHome->GetFormClassify()->SetGenreMenu(list);
}

void MusicDBWindow::SlotRespClassifyComposer(QList<CJsonNode> list)
{
    m_pInfoHome->GetFormClassify()->ClearComposerMenu();
    m_pInfoHome->GetFormClassify()->SetComposerMenu(list);
}

void MusicDBWindow::SlotRespRefresh()
{
    Reload();
}

// Sorts messages into three groups. Nothing found is normal: it shows the empty frame if the list
// has no rows, and is ignored if it has some, as when a further page turns out to be empty. Texts
// containing "ok" are ignored. The others are shown, at once or at the end of the running load.
void MusicDBWindow::SlotRespError(QString errMsg)
{
    StopBusy();
    const QString lower = errMsg.toLower();
    // An empty answer (no rows, no message) is an empty list, like "not found".
    const bool notFound = lower.contains("not found") || errMsg.trimmed().isEmpty();
    if (notFound && m_NodeList.isEmpty()) {
        // Both views are told, so the empty frame is also there if the user switches between icons
        // and table.
        m_pIconTracks->ShowEmptyFrame(true);
        m_pTableTracks->ShowEmptyFrame(true);
        return;
    }
    if (notFound || lower.contains("ok"))
        return;
    if (m_nLoadDepth > 0) {
        // Only the first message of a load is kept; later ones are dropped.
        if (m_strLoadError.isEmpty())
            m_strLoadError = errMsg;
        return;
    }
    ShowError(errMsg);
}

void MusicDBWindow::ShowError(const QString &errMsg)
{
    CommonDialog dialog(this, QString(), errMsg);
    DialogRunner::Exec(*this, &dialog);
}

// --- rows, cover art and counts ---

MusicDBWindow::Row MusicDBWindow::ReadRow(const QModelIndex &index) const
{
    // Accepts an index from either view and picks the reader by the model it belongs to. An
    // invalid index, or one from another model, gives a row whose valid flag is not set, and
    // callers check that flag before using the ids.
    Row row;
    if (!index.isValid())
        return row;
    if (index.model() == m_pTableTracks->BuiltRows())
        return ReadTableRow(index);
    if (index.model() != m_pIconTracks->BuiltRows())
        return row;
    row.valid = true;
    row.id = index.data(IconTracks::iIconTracksRole_ID).toInt();
    row.cover = index.data(IconTracks::iIconTracksRole_CoverArt).toString();
    row.count = index.data(IconTracks::iIconTracksRole_Count).toString();
    row.title = index.data(IconTracks::iIconTracksRole_Title).toString();
    row.subtitle = index.data(IconTracks::iIconTracksRole_Subtitle).toString();
    bool ok = false;
    row.cdNumber = index.data(IconTracks::iIconTracksRole_CdNumber).toInt(&ok);
    // A missing disc number must not be left at 0, because 0 selects all discs. With -1 it counts
    // as not given.
    if (!ok)
        row.cdNumber = -1;
    row.rowIndex = index.data(IconTracks::iIconTracksRole_Index).toInt();
    return row;
}

// Reads the cells of the index's row by column, so it does not matter which column was clicked.
// Unlike the icon reader it also fills in the album and artist ids, with -1 where a cell holds no
// number.
MusicDBWindow::Row MusicDBWindow::ReadTableRow(const QModelIndex &index) const
{
    Row row;
    const QStandardItemModel *model = m_pTableTracks->BuiltRows();
    if (!index.isValid() || index.model() != model)
        return row;
    const auto cell = [model, &index](int column) {
        return model->data(model->index(index.row(), column), Qt::DisplayRole);
    };
    row.valid = true;
    row.id = cell(TableTracks::iTableTracks_ID).toInt();
    row.cover = cell(TableTracks::iTableTracks_CoverArt).toString();
    row.count = cell(TableTracks::iTableTracks_TrackCount).toString();
    row.title = cell(TableTracks::iTableTracks_Title).toString();
    row.subtitle = cell(TableTracks::iTableTracks_Artist).toString();
    bool ok = false;
    row.cdNumber = cell(TableTracks::iTableTracks_CdNumber).toInt(&ok);
    if (!ok)
        row.cdNumber = -1;
    row.rowIndex = cell(TableTracks::iTableTracks_Index).toInt();
    row.albumID = cell(TableTracks::iTableTracks_AlbumID).toString().toInt(&ok);
    if (!ok)
        row.albumID = -1;
    row.artistID = cell(TableTracks::iTableTracks_ArtistID).toString().toInt(&ok);
    if (!ok)
        row.artistID = -1;
    return row;
}

// Turns a row number into an index that ReadRow accepts for the view now shown. A number outside
// the list gives an invalid index, which ReadRow reports as not valid.
QModelIndex MusicDBWindow::ShownIndex(int row) const
{
    if (m_bTableMode)
        return m_pTableTracks->BuiltRows()->index(row, TableTracks::iTableTracks_ID);
    return m_pIconTracks->BuiltRows()->index(row, 0);
}

QMap<int, int> MusicDBWindow::ShownSelectMap() const
{
    return m_bTableMode ? m_pTableTracks->GetSelectMap() : m_pIconTracks->GetSelectMap();
}

void MusicDBWindow::SelectShown(bool select)
{
    if (m_bTableMode) {
        if (select)
            m_pTableTracks->SelectAll();
        else
            m_pTableTracks->ClearAll();
    } else {
        if (select)
            m_pIconTracks->SelectAll();
        else
            m_pIconTracks->ClearAll();
    }
}

// Lets an action apply to the whole list when nothing is selected. In that case the rows really
// are selected in the view and stay so afterwards. Returns false if the selection is still empty,
// so the caller has nothing to act on.
bool MusicDBWindow::TakeSelectionOrAll()
{
    m_SelectMap = ShownSelectMap();
    if (m_SelectMap.isEmpty()) {
        SelectShown(true);
        m_SelectMap = ShownSelectMap();
    }
    return !m_SelectMap.isEmpty();
}

// Takes the part before the first colon, so "host:port" gives "host"; a text without a colon is
// returned whole.
QString MusicDBWindow::HostAddr() const
{
    return m_pManager->GetAddr().section(':', 0, 0);
}

// Builds the address of a cover from the host, the kind of row and its id. Row 12 of an album list
// gives "host:50006/Album/12". The row index and the mode travel with the request, so that
// SlotCoverArtUpdate can place the picture.
void MusicDBWindow::SlotReqCoverArt(const QModelIndex &index, int mode)
{
    const Row row = ReadRow(index);
    if (!row.valid)
        return;
    QString kind;
    switch (m_nKind) {
    case iMusicDBMode_Category:
    case iMusicDBMode_PickCategory:
        kind = UtilQuillmer::GetCategoryName(m_nCategory);
        break;
    case iMusicDBMode_ItemAlbum:
    case iMusicDBMode_ItemArtistAlbum:
        kind = "Album";
        break;
    case iMusicDBMode_ItemArtist:
        kind = "Artist";
        break;
    default:
        kind = "Song";
        break;
    }
    const QString address = QString("%1:%2/%3/%4").arg(HostAddr(), "50006", kind, QString::number(row.id));
    m_pManager->RequestCoverArt(address, row.rowIndex, mode);
}

void MusicDBWindow::SlotCoverArtUpdate(QString fileName, int nIndex, int mode)
{
    // The view is chosen by the mode sent with the request and not by m_bTableMode, so a picture
    // that arrives after a switch still goes to the rows it was requested for.
    if (mode == 1)
        m_pIconTracks->SetRowData(nIndex, 0, IconTracks::iIconTracksRole_CoverArt, fileName);
    else
        m_pTableTracks->SetRowData(nIndex, TableTracks::iTableTracks_CoverArt, Qt::DisplayRole, fileName);
}

// Asks for the number of albums (display mode 5) or artists (mode 6) under a row. In other modes,
// and for categories that cannot be split this way, no request is made and the row keeps the count
// from its list.
void MusicDBWindow::SlotReqCount(const QModelIndex &index)
{
    if (m_nKind != iMusicDBMode_Category && m_nKind != iMusicDBMode_PickCategory)
        return;
    if (!IsItemCategory(m_nCategory) || (m_nDisplayMode != 5 && m_nDisplayMode != 6))
        return;
    const Row row = ReadRow(index);
    if (!row.valid)
        return;
    m_pManager->RequestUpdateCount(row.id, row.rowIndex, m_nCategory,
                                   m_nDisplayMode == 5 ? iCategory_Album : iCategory_Artist);
}

// nIndex is the row index that SlotReqCount sent along. The count is taken from the first entry of
// "Result", and a text that is not a number reads as 0.
void MusicDBWindow::SlotRespUpdateCount(CJsonNode node, int nIndex)
{
    const CJsonNode first = node.GetArray("Result").GetArrayAt(0);
    const int count = first.GetString("count").toInt();
    if (m_bTableMode)
        m_pTableTracks->SetRowData(nIndex, TableTracks::iTableTracks_TrackCount, Qt::DisplayRole, count);
    else
        m_pIconTracks->SetRowData(nIndex, 0, IconTracks::iIconTracksRole_Count, count);
}

// --- drill-down and more pages ---

MusicDBWindow *MusicDBWindow::NewPage()
{
    // The new page becomes a child of this one and has a manager of its own. As its parent, this
    // page is also the target of the favorite and rating signals that the constructor connects by
    // name.
    return new MusicDBWindow(this, m_pManager->GetAddr(), m_nEventID);
}

// Opens the page one level below the clicked row, or plays the row on a track page. The new page
// is set up and handed over with SigAddWidget before its request, because the request returns only
// after the reply and the page would otherwise appear late.
void MusicDBWindow::SlotSelectTitle(const QModelIndex &index)
{
    const Row row = ReadRow(index);
    if (!row.valid)
        return;

    MusicDBWindow *page = nullptr;
    switch (m_nKind) {
    case iMusicDBMode_Category:
        // From genre 7 in display mode 6 the path is the genre's artists, then the albums of
        // artist 12, then the tracks of album 40. Mode 5 leaves out the artist step, and other
        // modes go directly to the tracks.
        if (IsItemCategory(m_nCategory) && (m_nDisplayMode == 5 || m_nDisplayMode == 6)) {
            page = NewPage();
            page->SetCategoryPage(m_nDisplayMode == 5 ? iMusicDBMode_ItemAlbum : iMusicDBMode_ItemArtist, m_nCategory);
            emit page->SigAddWidget(page, tr("Music DB"));
            page->RequestCategory(row.id, -1);
            // Called after the request has returned, so the row's title and count replace the
            // general ones that the load put into the header.
            page->SetHomeTitle(row.title, row.count);
        } else {
            page = NewPage();
            page->SetTrackPage(iMusicDBMode_Track, m_nCategory);
            emit page->SigAddWidget(page, tr("Music DB"));
            page->SetCoverArt(row.cover);
            // Must come before RequestTrack, which asks for the disc list again while the number
            // is negative. This is how a click on a disc row, or on the row for all discs with
            // number 0, reaches its tracks.
            if (!IsItemCategory(m_nCategory) && row.cdNumber >= 0)
                page->m_nCdNumber = row.cdNumber;
            page->RequestTrack(row.id, -1, -1);
        }
        break;
    case iMusicDBMode_ItemAlbum:
        page = NewPage();
        page->SetTrackPage(iMusicDBMode_ItemAlbumTrack, m_nCategory);
        emit page->SigAddWidget(page, tr("Music DB"));
        page->SetCoverArt(row.cover);
        page->RequestTrack(row.id, m_nID1, -1);
        break;
    case iMusicDBMode_ItemArtist:
        page = NewPage();
        page->SetCategoryPage(iMusicDBMode_ItemArtistAlbum, m_nCategory);
        emit page->SigAddWidget(page, tr("Music DB"));
        // The first id stays the item where the chain began, and the clicked artist becomes the
        // second. The next level passes both on, so the track list can be limited by both.
        page->RequestCategory(m_nID1, row.id);
        page->SetHomeTitle(row.title, row.count);
        break;
    case iMusicDBMode_ItemArtistAlbum:
        page = NewPage();
        page->SetTrackPage(iMusicDBMode_ItemArtistAlbumTrack, m_nCategory);
        emit page->SigAddWidget(page, tr("Music DB"));
        page->SetCoverArt(row.cover);
        page->RequestTrack(row.id, m_nID1, m_nID2);
        break;
    case iMusicDBMode_PickCategory:
        page = NewPage();
        page->SetTrackPage(iMusicDBMode_PickTrack, m_nCategory);
        // Links the picker's tracks back to this page, and does so before the page is shown and
        // filled.
        connect(page, &MusicDBWindow::SigAddTrackFromPlaylist, this, &MusicDBWindow::SlotAddTrackFromPlaylist);
        emit page->SigAddWidget(page, tr("Music DB"));
        page->SetCoverArt(row.cover);
        page->RequestTrack(row.id, -1, -1);
        break;
    case iMusicDBMode_Track:
    case iMusicDBMode_ItemAlbumTrack:
    case iMusicDBMode_ItemArtistAlbumTrack:
        // There is no further level below a track, so the click plays it, with iPlayWhere_Clear as
        // the place.
        SlotSelectTrackPlay(index, iPlayWhere_Clear);
        break;
    default:
        break;
    }
}

// Opens a top-level list, with -1 for both ids because it has no parent item. Values outside the
// range from album to track are ignored, which relies on these two being the lowest and highest
// category to be opened here.
void MusicDBWindow::OpenCategoryPage(int category)
{
    if (category < iCategory_Album || category > iCategory_Track)
        return;
    MusicDBWindow *page = NewPage();
    page->SetCategoryPage(iMusicDBMode_Category, category);
    emit page->SigAddWidget(page, tr("Music DB"));
    page->RequestCategory(-1, -1);
}

void MusicDBWindow::SlotAlbumList()
{
    OpenCategoryPage(iCategory_Album);
}

void MusicDBWindow::SlotAlbumArtistList()
{
    OpenCategoryPage(iCategory_AlbumArtist);
}

void MusicDBWindow::SlotArtistList()
{
    OpenCategoryPage(iCategory_Artist);
}

void MusicDBWindow::SlotGenreList()
{
    OpenCategoryPage(iCategory_Genre);
}

// Offers the categories that have no list signal of their own in the header. The keys are the
// category values themselves, so the chosen id can go straight to OpenCategoryPage, and QMap shows
// the entries in the order of those values.
void MusicDBWindow::SlotCategoryMenu()
{
    m_CategoryMenuMap.clear();
    m_CategoryMenuMap.insert(iCategory_Composer, tr("Composer"));
    m_CategoryMenuMap.insert(iCategory_Mood, tr("Mood"));
    m_CategoryMenuMap.insert(iCategory_Folder, tr("Folder"));
    m_CategoryMenuMap.insert(iCategory_Track, tr("Track"));
    m_CategoryMenuMap.insert(iCategory_Year, tr("Year"));
    m_pInfoHome->ClearCategoryMenu();
    m_pInfoHome->SetCategoryMenu(m_CategoryMenuMap);
}

void MusicDBWindow::SlotCategoryMenuAction(int nCategory, QString title)
{
    // The id alone identifies the category, so the translated text is not needed.
    Q_UNUSED(title)
    OpenCategoryPage(nCategory);
}
