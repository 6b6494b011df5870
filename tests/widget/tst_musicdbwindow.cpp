/*
 * Drives the music library window against a fake device that answers queries from a small test
 * library, and checks both what the window sends and what it then shows. A typical test opens a
 * page with OpenCategory(), clears the device's record of request bodies, emits the signal a
 * widget would emit, and compares Commands(), Sqls() and ShownTitles() with the expected text.
 * init() and cleanup() surround every data row, so device, library, host and settings start anew
 * each time. Stored settings have to be written before the page that should read them is set up.
 * Pages opened by a click are reached through LastPushed(), and dialogs are answered by m_Script,
 * which rejects them when it is not set.
 */
#include <QtTest>
#include <QScrollBar>

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QThreadPool>

#include <algorithm>
#include <functional>

#include "dialog/BrowserDialog.h"
#include "dialog/CommonDialog.h"
#include "dialog/ConfirmCoverArtDialog.h"
#include "dialog/EditTagDialog.h"
#include "dialog/InputNameDialog.h"
#include "dialog/LimitCountDialog.h"
#include "dialog/SearchCoverArtDialog.h"
#include "dialog/SearchCoverArtResultDialog.h"
#include "dialog/SetCategoryColumnDialog.h"
#include "dialog/SetTrackColumnDialog.h"
#include "dialog/TrackInfoDialog.h"
#include "manager/MusicDBTypes.h"
#include "network/ReplyParser.h"
#include "network/TCPClient.h"
#include "support/DialogStandIn.h"
#include "support/JsonFrees.h"
#include "support/PageProbe.h"
#include "support/TestDevice.h"
#include "support/TestMusicDB.h"
#include "support/TestPageHost.h"
#include "support/TestUtil.h"
#include "util/Loading.h"
#include "util/SettingIO.h"
#include "util/UtilQuillmer.h"
#include "util/WorkerPool.h"
#include "widget/MenuIds.h"
#include "widget/MusicDBWindow.h"
#include "widget/PlaylistWindow.h"
#include "widget/formBottom/IconCoverArt.h"
#include "widget/formBottom/IconTracks.h"
#include "widget/formBottom/IconTracksDelegate.h"
#include "widget/formBottom/TableTracks.h"
#include "widget/formTop/FormClassify.h"
#include "widget/formTop/FormPlay.h"
#include "widget/formTop/FormSort.h"
#include "widget/formTop/InfoHome.h"
#include "widget/formTop/InfoTracks.h"

using PageAction = std::function<void(MusicDBWindow *)>;
using IdMap = QMap<int, int>;
// Lets a test data table hold a std::function: addColumn() and QFETCH need the type known to the
// meta-type system. The macro has to stand at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(PageAction)

namespace {

// The device's default reply, set in init(), so a command that a test merely records counts as a
// success and raises no error dialog.
const QByteArray kOk = "{\"success\":true,\"msg\":\"\"}";

// The rows of the shown view: titles in row order.
QStringList ShownTitles(MusicDBWindow *page)
{
    // The titles come from AllRows(), while tests that watch a long list being filled read
    // BuiltRows(). The view that is not shown is ignored, even if it still holds rows from before
    // a view switch.
    QStringList titles;
    if (page->IsTableMode()) {
        QStandardItemModel *model = page->GetTableTracks()->AllRows();
        for (int row = 0; row < model->rowCount(); ++row)
            titles << model->index(row, TableTracks::iTableTracks_Title).data().toString();
    } else {
        QStandardItemModel *model = page->GetIconTracks()->AllRows();
        for (int row = 0; row < model->rowCount(); ++row)
            titles << model->index(row, 0).data(IconTracks::iIconTracksRole_Title).toString();
    }
    return titles;
}

// The index of the shown row with that title (column 4 in the table).
QModelIndex RowByTitle(MusicDBWindow *page, const QString &title)
{
    // The row number found in AllRows() is used unchanged on BuiltRows(), so the two must keep the
    // same row order. With equal titles the first one wins. An unknown title gives an invalid
    // index, which callers pass on unchecked except drillDown().
    const int row = ShownTitles(page).indexOf(title);
    if (row < 0)
        return {};
    if (page->IsTableMode())
        return page->GetTableTracks()->BuiltRows()->index(row, TableTracks::iTableTracks_Title);
    return page->GetIconTracks()->BuiltRows()->index(row, 0);
}

// Checks the rows through the slot the views use for their check marks. Each title is looked up
// again, and an empty list leaves the page without a selection, which the header actions treat as
// a case of its own.
void Select(MusicDBWindow *page, const QStringList &titles)
{
    for (const QString &title : titles) {
        QModelIndex index = RowByTitle(page, title);
        // RowByTitle() returns the cell of the title column, but the table expects the check cell,
        // hence the sibling in the same row. The grid has one cell per row and takes the index as
        // it is.
        if (page->IsTableMode())
            page->GetTableTracks()->SlotSelectCheck(index.sibling(index.row(), TableTracks::iTableTracks_Select));
        else
            page->GetIconTracks()->SlotSelectCheck(index);
    }
}

QString LabelText(QWidget *parent, const char *name)
{
    QLabel *label = parent->findChild<QLabel *>(name);
    return label ? label->text() : QString("<none>");
}

// Reads a request body back into a node, so a test can compare single fields without depending on
// key order or JSON escapes.
CJsonNode Parse(const QString &text)
{
    CJsonNode node;
    node.SetContent(text);
    return node;
}

} // namespace

// Qt Test finds the private slots by name: X_data() fills the table for X(), which then runs once
// per row. A new test therefore needs its declaration here, and its table must carry the same name
// plus _data.
class TestMusicDBWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshSettings();
    void categoryPages_data();
    void categoryPages();
    void drillDown_data();
    void drillDown();
    void commands_data();
    void commands();
    void discNumbers_data();
    void discNumbers();
    void menus_data();
    void menus();
    void contextMenu();
    void errors_data();
    void errors();
    void paging();
    void allOfALargeLibrary();
    void leavingFreesNoRowOnTheWindowThread_data();
    void leavingFreesNoRowOnTheWindowThread();
    void limitAll();
    void viewSwitch();
    void favoriteReachesParent();
    void starKeysRateAsAClick();
    void artistAlbumHeader();
    void lazyCoversAndCounts();
    void pickers();
    void addToPlaylist_data();
    void addToPlaylist();
    void sortAndDisplay();
    void countsLockNothing();
    void filters_data();
    void filters();
    void filterOnThenOff_data();
    void filterOnThenOff();
    void emptyListKeepsTheHeader_data();
    void emptyListKeepsTheHeader();
    void nameLists_data();
    void nameLists();
    void coverChanged();
    void rename_data();
    void rename();
    void tagEditor();
    void tagEditorOnceThePageLeft();
    void trackInfo();
    void coverFromDevice();
    void coverFromSearch();
    void loadCountAndColumns();
    void settingsOfOtherPagesKept_data();
    void settingsOfOtherPagesKept();
    void scrollAsksEachRowOnce();
    void refilledWhileItWaits();
    void tagEditWhileAnotherWaits();

private:
    MusicDBWindow *NewPage(QWidget *parent = nullptr);
    MusicDBWindow *OpenLongGenreList();
    MusicDBWindow *OpenCategory(int category);
    // Null when the host has no page or when the last one is of another class, such as the
    // playlist page in addToPlaylist(). It does not tell whether a click pushed anything: right
    // after OpenCategory() it is the opened page itself.
    MusicDBWindow *LastPushed() const;
    // Bodies sent since the last clear, without the "Query" commands.
    QStringList Commands() const;
    QStringList Sqls() const;
    void WriteSetting(const QString &key, const QVariant &value);

    // Device, library and host are made in init() and deleted in cleanup(), so no pointer to them
    // or to a page on the host may be kept from one data row to the next.
    TestDevice *m_Device = nullptr;
    TestMusicDB *m_DB = nullptr;
    TestPageHost *m_Host = nullptr;
    // Lives as long as the test object, unlike the pointers above, so init() has to reset it;
    // otherwise the dialogs seen by one test would count in the next.
    DialogStandIn m_Dialogs;
    // Stands for the user in each dialog; none rejects them all.
    std::function<int(QDialog *)> m_Script;
};

// Runs once before any test. The standard paths are redirected first because init() already
// removes settings and the cover directory, which must not be the user's own. IdMap is registered
// so that the QSignalSpy objects in pickers() can record arguments of that type.
void TestMusicDBWindow::initTestCase()
{
    TestUtil::IsolateStandardPaths();
    qRegisterMetaType<IdMap>();
}

void TestMusicDBWindow::init()
{
    // The settings file outlives a single test, so both groups are removed here. Without this, a
    // size or limit stored by one test would become the starting point of the next.
    SettingIO settings;
    settings.remove("MusicDB");
    settings.remove("TableTracks");
    m_Device = new TestDevice;
    m_Device->SetDefaultReply(kOk);
    m_DB = new TestMusicDB;
    // From here on the library answers the queries sent to the device. Tests that want the same
    // canned reply to all queries call ClearReplies() first and then set their own.
    m_DB->Serve(*m_Device);
    m_Host = new TestPageHost;
    m_Host->resize(1280, 800);
    m_Script = nullptr;
    m_Dialogs.Reset();
    // The handler looks at m_Script when a dialog opens, not when it is installed, so a test can
    // set, replace or clear the script between two actions.
    m_Dialogs.Otherwise([this](QDialog *dialog) { return m_Script ? m_Script(dialog) : int(QDialog::Rejected); });
    // Covers cached on disk by an earlier test would be found again and change which covers a page
    // asks the device for.
    UtilQuillmer::RemoveCoverArtDir();
}

// The order matters: the host goes first and takes its pages along while the device they talk to
// still exists, and the library goes last because the device answers from it.
void TestMusicDBWindow::cleanup()
{
    delete m_Host;
    delete m_Device;
    delete m_DB;
}

MusicDBWindow *TestMusicDBWindow::NewPage(QWidget *parent)
{
    if (parent)
        return new MusicDBWindow(parent, m_Device->Addr(), 7);
    // The 7 is the page's event number; it comes back as "EventID":7 in the replaygain, rename and
    // cover commands that the tests expect. The page asks the device for nothing yet: the caller
    // still has to choose the mode and send the request.
    MusicDBWindow *page = new MusicDBWindow(m_Host, m_Device->Addr(), 7);
    Page::TakeOver(page, m_Host);
    return page;
}

// Mode first, then the host, then the request. When this returns, the answer to the list query is
// in, so tests can read GetNodeList() directly; the model of a very long list may still be
// filling.
MusicDBWindow *TestMusicDBWindow::OpenCategory(int category)
{
    MusicDBWindow *page = NewPage();
    page->SetCategoryPage(iMusicDBMode_Category, category);
    m_Host->SlotAddWidget(page, "Music DB");
    page->RequestCategory(-1, -1);
    return page;
}

MusicDBWindow *TestMusicDBWindow::LastPushed() const
{
    return m_Host->pages.isEmpty() ? nullptr : qobject_cast<MusicDBWindow *>(m_Host->pages.last());
}

QStringList TestMusicDBWindow::Commands() const
{
    QStringList bodies;
    // Queries are told apart by the exact beginning of the body, which relies on compact JSON with
    // "Cmd0" as the first key. The order of sending is kept, so tests can compare whole lists.
    for (const QString &body : m_Device->Bodies()) {
        if (!body.startsWith("{\"Cmd0\":\"Query\""))
            bodies << body;
    }
    return bodies;
}

// The counterpart of Commands(): the SQL of the queries in the order sent. It is taken from the
// parsed body, so expected texts need no JSON escaping.
QStringList TestMusicDBWindow::Sqls() const
{
    QStringList sqls;
    for (const QString &body : m_Device->Bodies()) {
        if (body.startsWith("{\"Cmd0\":\"Query\""))
            sqls << Parse(body).GetString("Sql");
    }
    return sqls;
}

// Stores a value in the group the page uses. Call it before making the page that should follow it:
// a page works with its own copies, as settingsOfOtherPagesKept() shows.
void TestMusicDBWindow::WriteSetting(const QString &key, const QVariant &value)
{
    SettingIO settings;
    settings.beginGroup("MusicDB");
    settings.setValue(key, value);
    settings.endGroup();
}

// A fresh settings file: grid at 300 for category pages, table at 30 for
// track pages, 1000 rows per request, no optional column.
void TestMusicDBWindow::freshSettings()
{
    MusicDBWindow *albums = OpenCategory(iCategory_Album);
    QVERIFY(!albums->IsTableMode());
    QCOMPARE(albums->GetResizeItem(), 300);
    // A grid cell is as wide as the size setting and 30 higher, the space for the text: 300 gives
    // 300 x 330, and 200 in viewSwitch() gives 200 x 230.
    QCOMPARE(albums->GetIconTracks()->GetListView()->gridSize(), QSize(300, 330));
    QCOMPARE(albums->GetLimitCount(), 1000);
    // The SQL limit reads offset, count: the first request starts at row 0 and asks for one page
    // of 1000.
    QVERIFY(TestUtil::Last(Sqls()).endsWith("limit 0, 1000"));

    MusicDBWindow *tracks = NewPage();
    // No tracks are requested here. Mode, size, column choice and column titles have to be in
    // place after SetTrackPage() alone.
    tracks->SetTrackPage(iMusicDBMode_Track, iCategory_Album);
    QVERIFY(tracks->IsTableMode());
    QCOMPARE(tracks->GetResizeTrack(), 30);
    // Walks the optional columns by number, so it counts on the enum keeping them in one unbroken
    // run from Favorite to Replaygain. A column added inside that run is checked as well.
    for (int column = TableTracks::iTableTracks_Favorite; column <= TableTracks::iTableTracks_Replaygain; ++column)
        QVERIFY2(!tracks->GetTableTracks()->IsColumnVisible(column), qPrintable(QString::number(column)));
    QCOMPARE(
        tracks->GetTableTracks()->BuiltRows()->headerData(TableTracks::iTableTracks_Title, Qt::Horizontal).toString(),
        QString("Title"));
}

void TestMusicDBWindow::categoryPages_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("title");
    // The statement names its result "id" because the test reads that column from the library. The
    // expected row count is thus computed from the test data and need not be changed here when the
    // library grows.
    QTest::addColumn<QString>("countSql");
    QTest::addColumn<QString>("first");

    // Rows come in import order, newest first (descending is the default).
    QTest::newRow("album") << int(iCategory_Album) << "Album"
                           << "select count(*) as id from Album where IsDel=0"
                           << "Say \"When\"";
    QTest::newRow("artist") << int(iCategory_Artist) << "Artist"
                            << "select count(*) as id from Artist where IsDel=0"
                            << "O'Neil \"Big\" Band";
    QTest::newRow("genre") << int(iCategory_Genre) << "Genre"
                           << "select count(*) as id from Genre where IsDel=0"
                           << "Classical";
    QTest::newRow("composer") << int(iCategory_Composer) << "Composer"
                              << "select count(*) as id from Composer where IsDel=0"
                              << "Traditional";
    // The tracks live in the table Song, so the count for the category "Track" uses a different
    // table name than its title suggests.
    QTest::newRow("track") << int(iCategory_Track) << "Track"
                           << "select count(*) as id from Song where IsDel=0"
                           << "It's 100% Done";
}

// A category page: the overview, the three filter menus and the list, in
// this order; the rows and counts come from the library.
void TestMusicDBWindow::categoryPages()
{
    QFETCH(int, category);
    QFETCH(QString, title);
    QFETCH(QString, countSql);
    QFETCH(QString, first);

    MusicDBWindow *page = OpenCategory(category);
    const QStringList sqls = Sqls();
    // One overview, three filter menus and one list make five queries. The next check compares
    // with the number of all bodies, so opening a page sends no command besides these queries.
    QCOMPARE(sqls.size(), 5);
    QCOMPARE(m_Device->Bodies().size(), 5);
    // Overview first, then the classify menus (no "Al" key), then the list.
    QVERIFY(!m_Device->Bodies().at(1).contains("\"Al\""));
    // The list is the last of the five, at index 4, and is asked with the "Al" key present, which
    // the filter menu at index 1 must not have.
    QVERIFY(m_Device->Bodies().at(4).contains("\"As\":true,\"Al\":false"));

    const int rows = int(m_DB->Column(countSql, "id").value(0));
    QCOMPARE(ShownTitles(page).size(), rows);
    QCOMPARE(ShownTitles(page).value(0), first);
    // The nodes kept from the answer and the rows in the view must agree in number, since row
    // actions take their ids from what was received.
    QCOMPARE(page->GetNodeList().size(), rows);
    QCOMPARE(LabelText(page->GetInfoHome(), "labelTitle"), title);
    QCOMPARE(LabelText(page->GetInfoHome(), "labelCnt"), QString::number(rows));
    // Album and artist totals describe the whole library, so they are 5 and 4 whatever category is
    // open.
    QCOMPARE(LabelText(page->GetInfoHome(), "labelAlbumCnt"), QString("5"));
    QCOMPARE(LabelText(page->GetInfoHome(), "labelArtistCnt"), QString("4"));
    QVERIFY(m_Dialogs.seen.isEmpty());
}

void TestMusicDBWindow::drillDown_data()
{
    // Each row gives the titles to press one after another and then describes the page reached:
    // its kind, its rows newest first, and the title in its header. Display modes 5 and 6 make a
    // genre open its albums or its artists instead of its tracks.
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("displayMode");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("header");

    QTest::newRow("album with one disc") << int(iCategory_Album) << 0 << QStringList{"Autumn Lines"}
                                         << int(iMusicDBMode_Track)
                                         << QStringList{"Say \"Hello\"", "Leaf Fall", "First Frost"} << "Autumn Lines";
    // An album with more than one disc opens a list of its discs first. That list keeps the kind
    // iMusicDBMode_Category, starts with an entry for the whole album, and carries the album's
    // title in the track header.
    QTest::newRow("album with two discs")
        << int(iCategory_Album) << 0 << QStringList{"Blue Harbour"} << int(iMusicDBMode_Category)
        << QStringList{"[All] Blue Harbour", "[CD1] Blue Harbour", "[CD2] Blue Harbour"} << "Blue Harbour";
    QTest::newRow("one disc of two") << int(iCategory_Album) << 0 << QStringList{"Blue Harbour", "[CD2] Blue Harbour"}
                                     << int(iMusicDBMode_Track) << QStringList{"Dawn Crossing", "Night Ferry"}
                                     << "Blue Harbour";
    QTest::newRow("all discs") << int(iCategory_Album) << 0 << QStringList{"Blue Harbour", "[All] Blue Harbour"}
                               << int(iMusicDBMode_Track)
                               << QStringList{"Dawn Crossing", "Night Ferry", "Low Tide", "Harbour Lights"}
                               << "Blue Harbour";
    QTest::newRow("artist tracks") << int(iCategory_Artist) << 0 << QStringList{"Ada Quartet"}
                                   << int(iMusicDBMode_Track)
                                   << QStringList{"Mix One", "Say \"Hello\"", "Leaf Fall", "First Frost"}
                                   << "Ada Quartet";
    // Below a genre the header keeps showing the genre, even on the tracks of one of its albums.
    // Once an artist of the genre is opened, the header changes to the artist.
    QTest::newRow("genre albums") << int(iCategory_Genre) << 5 << QStringList{"Rock"} << int(iMusicDBMode_ItemAlbum)
                                  << QStringList{"Say \"When\"", "City Mix", "Blue Harbour"} << "Rock";
    QTest::newRow("genre album tracks") << int(iCategory_Genre) << 5 << QStringList{"Rock", "Blue Harbour"}
                                        << int(iMusicDBMode_ItemAlbumTrack)
                                        << QStringList{"Dawn Crossing", "Night Ferry", "Low Tide", "Harbour Lights"}
                                        << "Rock";
    // In the category Track a title opens a track page with all 13 tracks, not one with the
    // pressed track alone, and the header keeps the category's title.
    QTest::newRow("all-tracks title") << int(iCategory_Track) << 0 << QStringList{"Mix Two"} << int(iMusicDBMode_Track)
                                      << QStringList{"It's 100% Done", "Unplugged Demo", "Morning Song",  "Mix Three",
                                                     "Mix Two",        "Mix One",        "Dawn Crossing", "Night Ferry",
                                                     "Low Tide",       "Harbour Lights", "Say \"Hello\"", "Leaf Fall",
                                                     "First Frost"}
                                      << "Track";
    QTest::newRow("genre artists") << int(iCategory_Genre) << 6 << QStringList{"Rock"} << int(iMusicDBMode_ItemArtist)
                                   << QStringList{"O'Neil \"Big\" Band", "Ben Marlow"} << "Rock";
    QTest::newRow("genre artist albums") << int(iCategory_Genre) << 6 << QStringList{"Rock", "Ben Marlow"}
                                         << int(iMusicDBMode_ItemArtistAlbum) << QStringList{"City Mix", "Blue Harbour"}
                                         << "Ben Marlow";
}

// Choosing a row's title opens the next level pushed through the chain,
// with the parent page as its Qt parent.
void TestMusicDBWindow::drillDown()
{
    QFETCH(int, category);
    QFETCH(int, displayMode);
    QFETCH(QStringList, clicks);
    QFETCH(int, kind);
    QFETCH(QStringList, rows);
    QFETCH(QString, header);

    WriteSetting("display_mode", displayMode);
    MusicDBWindow *page = OpenCategory(category);
    for (const QString &title : clicks) {
        const int before = m_Host->pages.size();
        // The index is checked before use, so a title missing from the list fails here with its
        // name instead of further on with an unclear page count.
        const QModelIndex index = RowByTitle(page, title);
        QVERIFY2(index.isValid(), qPrintable(title));
        // The table sends the signal itself, the grid sends it through its delegate. Pressing the
        // view that is not shown would test a path the user cannot take.
        if (page->IsTableMode())
            emit page->GetTableTracks()->SigSelectTitle(index);
        else
            emit page->GetIconTracks()->GetDelegate()->SigSelectTitle(index);
        if (m_Host->pages.size() == before)
            continue; // a disc list turned the same page
        QCOMPARE(m_Host->pages.size(), before + 1);
        QCOMPARE(TestUtil::Last(m_Host->titles), QString("Music DB"));
        // The new page must know the page it was opened from; choices made on it, such as the
        // heart or picked tracks, are handed back along this link.
        QCOMPARE(LastPushed()->Opener(), page);
        page = LastPushed();
    }
    QCOMPARE(page->GetKind(), kind);
    QCOMPARE(ShownTitles(page), rows);
    // Kinds above iMusicDBMode_PickCategory use the track header, so the order of the enum counts
    // here. A disc list has a lower kind but shows the track header as well, hence the extra
    // condition.
    if (kind > iMusicDBMode_PickCategory || page->IsMultiDisc())
        QCOMPARE(LabelText(page->GetInfoTracks(), "labelTitle"), header);
    else
        QCOMPARE(LabelText(page->GetInfoHome(), "labelTitle"), header);
    QVERIFY(m_Dialogs.seen.isEmpty());
}

void TestMusicDBWindow::commands_data()
{
    // "open" is the title of a tile to press before the action runs; empty means the action runs
    // on the category page itself. "expected" lists the complete bodies, so a change in key order
    // also shows up.
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("open");
    QTest::addColumn<PageAction>("action");
    QTest::addColumn<QStringList>("expected");

    // The helpers build an action that runs later, in commands(), when this function has long
    // returned. That is why title, ids and selection are captured by value.
    const auto play = [](const QString &title, int where) {
        return PageAction([title, where](MusicDBWindow *page) {
            emit page->GetIconTracks()->GetDelegate()->SigSelectPlay(RowByTitle(page, title), where);
        });
    };
    const auto rowMenu = [](const QString &title, int id) {
        return PageAction([title, id](MusicDBWindow *page) {
            // The size 60 turns a category page into the table, whose signal is emitted next. The
            // index is looked up afterwards because it has to belong to the table's model.
            page->SlotResize(60);
            const QModelIndex index = RowByTitle(page, title);
            emit page->GetTableTracks()->SigMenuAction(index, id);
        });
    };
    const auto header = [](const QStringList &selected, int id) {
        return PageAction([selected, id](MusicDBWindow *page) {
            Select(page, selected);
            // The same choice of header as in drillDown(): a disc list has the kind of a category
            // page but takes its actions from the track header.
            if (page->GetKind() > iMusicDBMode_PickCategory || page->IsMultiDisc()) {
                // Opening the menu comes before choosing an entry, as with a user, so the page can
                // build the entries for the current selection first.
                emit page->GetInfoTracks()->GetFormPlay()->SigMenu();
                emit page->GetInfoTracks()->GetFormPlay()->SigMenuAction(id);
            } else {
                emit page->GetInfoHome()->GetFormPlay()->SigMenu();
                emit page->GetInfoHome()->GetFormPlay()->SigMenuAction(id);
            }
        });
    };

    // "Where" tells the device what to do with the queue. The rows of this table fix the numbers:
    // play now is 0, play last 1, play next 2, and clear and play 3.
    QTest::newRow("tile play") << int(iCategory_Album) << "" << play("Autumn Lines", iPlayWhere_Clear)
                               << QStringList{"{\"Cat\":\"Album\",\"IDs\":[1],\"SongOrder\":0,\"Cmd0\":\"MusicDB\","
                                              "\"Cmd1\":\"Play\",\"Cmd2\":\"Cat\",\"Where\":3}"};
    QTest::newRow("row play next") << int(iCategory_Artist) << "" << rowMenu("Cleo Dawn", iOptionMenu_PlayNext)
                                   << QStringList{"{\"Cat\":\"Artist\",\"IDs\":[3],\"SongOrder\":0,"
                                                  "\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Play\",\"Cmd2\":\"Cat\","
                                                  "\"Where\":2}"};
    // Replaygain commands carry the page's "EventID" in the place where play commands carry
    // "Where".
    QTest::newRow("row replaygain") << int(iCategory_Album) << "" << rowMenu("City Mix", iOptionMenu_GainSet)
                                    << QStringList{"{\"Cat\":\"Album\",\"IDs\":[3],\"SongOrder\":0,"
                                                   "\"Cmd0\":\"MusicDB\",\"Cmd1\":\"GainSet\",\"Cmd2\":\"Cat\","
                                                   "\"EventID\":7}"};
    // With nothing selected on a category page no ids are listed: "All" and the category order
    // stand for the complete list, including rows that have not been loaded.
    QTest::newRow("header play, nothing selected")
        << int(iCategory_Genre) << "" << header({}, iTopMenu_PlayNow)
        << QStringList{"{\"CatOrder\":{\"Cat\":\"Genre\",\"Order\":0},\"SongOrder\":0,\"Cmd0\":\"MusicDB\","
                       "\"Cmd1\":\"Play\",\"Cmd2\":\"All\",\"Where\":0}"};
    // The ids follow the rows on screen. City Mix has id 3 and stands above Autumn Lines with id
    // 1, which gives [3,1].
    QTest::newRow("header play, two selected")
        << int(iCategory_Album) << "" << header({"City Mix", "Autumn Lines"}, iTopMenu_PlayLast)
        << QStringList{"{\"Cat\":\"Album\",\"IDs\":[3,1],\"SongOrder\":0,\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Play\","
                       "\"Cmd2\":\"Cat\",\"Where\":1}"};
    // On an album's page with nothing selected the album itself is named, by category and id,
    // rather than its tracks.
    QTest::newRow("album page, header play, nothing selected")
        << int(iCategory_Album) << "Autumn Lines" << header({}, iTopMenu_PlayNow)
        << QStringList{"{\"Cat\":\"Album\",\"IDs\":[1],\"SongOrder\":0,\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Play\","
                       "\"Cmd2\":\"Cat\",\"Where\":0}"};
    // Selected tracks are sent as songs, with their own ids in row order: Leaf Fall is 2 and First
    // Frost is 1. The album does not appear in the command any more.
    QTest::newRow("album page, header play, two tracks")
        << int(iCategory_Album) << "Autumn Lines" << header({"Leaf Fall", "First Frost"}, iTopMenu_PlayNow)
        << QStringList{"{\"IDs\":[2,1],\"SongOrder\":0,\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Play\",\"Cmd2\":\"Song\","
                       "\"Where\":0}"};
    QTest::newRow("album page, header replaygain")
        << int(iCategory_Album) << "Autumn Lines" << header({}, iTopMenu_GainClear)
        << QStringList{"{\"Cat\":\"Album\",\"IDs\":[1],\"SongOrder\":0,\"Cmd0\":\"MusicDB\","
                       "\"Cmd1\":\"GainClear\",\"Cmd2\":\"Cat\",\"EventID\":7}"};
    QTest::newRow("track title plays") << int(iCategory_Album) << "Autumn Lines" << PageAction([](MusicDBWindow *page) {
        emit page->GetTableTracks()->SigSelectTitle(RowByTitle(page, "Leaf Fall"));
    })
                                       << QStringList{"{\"IDs\":[2],\"SongOrder\":0,\"Cmd0\":\"MusicDB\","
                                                      "\"Cmd1\":\"Play\",\"Cmd2\":\"Song\",\"Where\":3}"};
    QTest::newRow("track row replaygain")
        << int(iCategory_Album) << "Autumn Lines" << rowMenu("First Frost", iOptionMenu_GainSet)
        << QStringList{"{\"IDs\":[1],\"SongOrder\":0,\"Cmd0\":\"MusicDB\","
                       "\"Cmd1\":\"GainSet\",\"Cmd2\":\"Song\",\"EventID\":7}"};
    // Discs have no id of their own. The command filters by the album, id 2, and names the chosen
    // discs in "CdNumbers", here [1,2].
    QTest::newRow("disc list, discs 1 and 2, replaygain")
        << int(iCategory_Album) << "Blue Harbour"
        << header({"[CD1] Blue Harbour", "[CD2] Blue Harbour"}, iTopMenu_GainSet)
        << QStringList{"{\"Cmd0\":\"MusicDB\",\"Cmd1\":\"GainSet\",\"Cmd2\":\"All\",\"SongOrder\":0,"
                       "\"EventID\":7,\"Filters\":[{\"Cat\":\"Album\",\"ID\":2}],"
                       "\"CatOrder\":{\"Cat\":\"Album\",\"Order\":0},\"CdNumbers\":[1,2]}"};
    QTest::newRow("disc list, play one disc")
        << int(iCategory_Album) << "Blue Harbour" << rowMenu("[CD2] Blue Harbour", iOptionMenu_PlayNow)
        << QStringList{"{\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Play\",\"Cmd2\":\"All\",\"SongOrder\":0,\"Where\":0,"
                       "\"Filters\":[{\"Cat\":\"Album\",\"ID\":2}],\"CatOrder\":{\"Cat\":\"Album\",\"Order\":0},"
                       "\"CdNumbers\":[2]}"};
    // Random play is a remote control key for the device, independent of the rows and of any
    // selection.
    QTest::newRow("play random") << int(iCategory_Album) << "" << PageAction([](MusicDBWindow *page) {
        emit page->GetInfoHome()->GetFormPlay()->SigPlayRandom();
    }) << QStringList{"{\"Cmd0\":\"Remote\",\"Key\":\"SHUFFLE\"}"};
    // Play all names the ids of the rows, here 3, 2 and 1, whereas the header's play with nothing
    // selected sends "All" without ids.
    QTest::newRow("play all selects every row")
        << int(iCategory_Mood) << ""
        << PageAction([](MusicDBWindow *page) { emit page->GetInfoHome()->GetFormPlay()->SigPlayAll(); })
        << QStringList{"{\"Cat\":\"Mood\",\"IDs\":[3,2,1],\"SongOrder\":0,\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Play\","
                       "\"Cmd2\":\"Cat\",\"Where\":3}"};
}

// The exact commands that user actions send.
void TestMusicDBWindow::commands()
{
    QFETCH(int, category);
    QFETCH(QString, open);
    QFETCH(PageAction, action);
    QFETCH(QStringList, expected);

    MusicDBWindow *page = OpenCategory(category);
    if (!open.isEmpty()) {
        emit page->GetIconTracks()->GetDelegate()->SigSelectTitle(RowByTitle(page, open));
        page = LastPushed();
        QVERIFY(page);
    }
    // Opening the page has already sent requests. Clearing the record here leaves just those the
    // action causes; queries among them are dropped by Commands().
    m_Device->ClearBodies();
    const int pushed = m_Host->pages.size();
    action(page);
    QCOMPARE(Commands(), expected);
    // A play or replaygain action must not open a page, and the next check makes sure that it asks
    // the user nothing either.
    QCOMPARE(m_Host->pages.size(), pushed);
    QVERIFY(m_Dialogs.seen.isEmpty());
}

void TestMusicDBWindow::discNumbers_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<int>("menuID");
    QTest::addColumn<QString>("discs");

    QTest::newRow("play now, disc 3") << QStringList{"[CD3] Blue Harbour"} << int(iTopMenu_PlayNow) << "[3]";
    // The discs are selected in the order 3, 1 but expected as [1,3]: the command follows the
    // rows, not the order of selecting.
    QTest::newRow("replaygain, discs 1 and 3")
        << QStringList{"[CD3] Blue Harbour", "[CD1] Blue Harbour"} << int(iTopMenu_GainSet) << "[1,3]";
    // The entry for the whole album has no disc number, so together with disc 3 the command names
    // disc 3 alone.
    QTest::newRow("play last, all and disc 3")
        << QStringList{"[All] Blue Harbour", "[CD3] Blue Harbour"} << int(iTopMenu_PlayLast) << "[3]";
}

// A disc list of discs 1 and 3: the header's actions on selected entries
// name the discs by their own numbers, as each entry's own play does.
void TestMusicDBWindow::discNumbers()
{
    QFETCH(QStringList, selected);
    QFETCH(int, menuID);
    QFETCH(QString, discs);

    // Renumbering disc 2 to 3 makes position and number differ: the entry at row 2 is now disc 3.
    // Code that took the row for the disc number would send 2. The change has to be made before
    // the page asks for the discs.
    QVERIFY(m_DB->Run("update Song set CdNumber=3 where AlbumID=2 and CdNumber=2").ok);
    MusicDBWindow *page = OpenCategory(iCategory_Album);
    emit page->GetIconTracks()->GetDelegate()->SigSelectTitle(RowByTitle(page, "Blue Harbour"));
    page = LastPushed();
    QVERIFY(page->IsMultiDisc());
    QCOMPARE(ShownTitles(page), (QStringList{"[All] Blue Harbour", "[CD1] Blue Harbour", "[CD3] Blue Harbour"}));

    m_Device->ClearBodies();
    Select(page, selected);
    emit page->GetInfoTracks()->GetFormPlay()->SigMenu();
    emit page->GetInfoTracks()->GetFormPlay()->SigMenuAction(menuID);
    QCOMPARE(Commands().size(), 1);
    // "CdNumbers" is the last key of the body, so comparing the end with the closing brace checks
    // the full list and leaves the differing commands before it aside.
    QVERIFY2(Commands().value(0).endsWith("\"CdNumbers\":" + discs + "}"), qPrintable(Commands().value(0)));

    for (const QString &title : selected) {
        if (title.startsWith("[All]"))
            continue;
        m_Device->ClearBodies();
        emit page->GetIconTracks()->GetDelegate()->SigSelectPlay(RowByTitle(page, title), iPlayWhere_Now);
        QCOMPARE(Commands().size(), 1);
        // In "[CD3] Blue Harbour" the character at position 3 is the digit 3, so mid(3, 1) gives
        // the disc number. This works for one-digit discs, which is what the library has.
        QVERIFY2(Commands().value(0).endsWith("\"CdNumbers\":[" + title.mid(3, 1) + "]}"),
                 qPrintable(Commands().value(0)));
    }
    QVERIFY(m_Dialogs.seen.isEmpty());
}

void TestMusicDBWindow::menus_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("open");
    // The three lists hold menu ids in ascending order, as keys() of the page's maps returns them;
    // the order is part of the comparison.
    QTest::addColumn<QList<int>>("rowMenu");
    QTest::addColumn<QList<int>>("topMenu");
    QTest::addColumn<QList<int>>("selectMenu");

    const QList<int> plays = {5, 6, 7, 8};
    // With a selection, the entries 0, 1, 2 and 37 give way to 3, 14, 38 and 39, while the play
    // entries 5 to 8 stay in both menus.
    QTest::newRow("category") << int(iMusicDBMode_Category) << "" << QList<int>{1, 2, 3, 4, 5, 6, 12, 15, 22, 23}
                              << QList<int>{0, 1, 2, 5, 6, 7, 8, 37} << QList<int>{3, 5, 6, 7, 8, 14, 38, 39};
    // A picker plays nothing: its row menu has the single entry 12, add to playlist, and its
    // header gains the matching entry 14 once something is selected.
    QTest::newRow("picker") << int(iMusicDBMode_PickCategory) << "" << QList<int>{12} << QList<int>{2}
                            << QList<int>{3, 14};
    QTest::newRow("tracks") << int(iMusicDBMode_Category) << "Autumn Lines"
                            << QList<int>{1, 2, 3, 4, 5, 6, 12, 15, 22, 23, 30, 31}
                            << QList<int>{0, 1, 2, 5, 6, 7, 8, 37} << QList<int>{3, 5, 6, 7, 8, 14, 38, 39};
    // The disc list has no entry 1, the load count, in its header, and no entry 14 with a
    // selection, unlike the category page it came from.
    QTest::newRow("disc list") << int(iMusicDBMode_Category) << "Blue Harbour" << QList<int>{1, 2, 3, 4, 5, 6}
                               << QList<int>{2, 5, 6, 7, 8, 37} << QList<int>{3, 5, 6, 7, 8, 38, 39};
    QTest::newRow("track picker") << int(iMusicDBMode_PickCategory) << "Autumn Lines" << QList<int>{12} << QList<int>{2}
                                  << QList<int>{3, 14};
}

// The row menu after each list, and the header menu with and without a
// selection, by page mode.
void TestMusicDBWindow::menus()
{
    QFETCH(int, kind);
    QFETCH(QString, open);
    QFETCH(QList<int>, rowMenu);
    QFETCH(QList<int>, topMenu);
    QFETCH(QList<int>, selectMenu);

    MusicDBWindow *page = NewPage();
    page->SetCategoryPage(kind, iCategory_Album);
    page->RequestCategory(-1, -1);
    if (!open.isEmpty()) {
        emit page->GetIconTracks()->GetDelegate()->SigSelectTitle(RowByTitle(page, open));
        // A disc list may be shown by the page that was clicked or by a newly pushed one. If the
        // clicked page has not turned into a disc list, the page to examine is the last one
        // pushed.
        if (!page->IsMultiDisc())
            page = LastPushed();
    }
    QCOMPARE(page->GetOptionMenuMap().keys(), rowMenu);
    // A page in table mode must have received its rows before its row menu counts for anything; a
    // page in grid mode passes without this condition.
    QCOMPARE(page->GetTableTracks()->BuiltRows()->rowCount() > 0 || !page->IsTableMode(), true);

    FormPlay *play = page->GetKind() > iMusicDBMode_PickCategory || page->IsMultiDisc()
                         ? page->GetInfoTracks()->GetFormPlay()
                         : page->GetInfoHome()->GetFormPlay();
    emit play->SigMenu();
    QCOMPARE(page->GetTopMenuMap().keys(), topMenu);
    // The map and the menu the user sees are filled separately, so their sizes are compared too.
    QCOMPARE(play->GetMenu()->actions().size(), topMenu.size());
    if (topMenu.contains(1))
        QCOMPARE(page->GetTopMenuMap().value(1), QString("Load count - 1000"));

    // One selected row is enough to switch the header to its second set of entries. The menu has
    // to be opened again, as the entries are built at that moment.
    Select(page, {ShownTitles(page).value(0)});
    emit play->SigMenu();
    QCOMPARE(page->GetTopMenuMap().keys(), selectMenu);
}

void TestMusicDBWindow::contextMenu()
{
    // The host has to be shown and the page given its size, otherwise the tiles have no real
    // positions and visualRect() would not give a point to press.
    m_Host->show();
    MusicDBWindow *page = OpenCategory(iCategory_Album);
    // A width of 1280 holds four tiles of 300, so the fifth album wraps and the bottom right
    // corner stays empty. That corner is where the first request for a menu lands.
    page->resize(m_Host->size());
    QListView *view = page->GetIconTracks()->GetListView();
    const QModelIndex index = RowByTitle(page, "Blue Harbour");
    const QPoint point = view->visualRect(index).center();

    // Nothing under the pointer: no menu.
    emit view->customContextMenuRequested(QPoint(view->viewport()->width() - 2, view->viewport()->height() - 2));
    QVERIFY(!page->GetContextMenu());

    emit view->customContextMenuRequested(point);
    QMenu *menu = page->GetContextMenu();
    QVERIFY(menu);
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    // The double ampersand is Qt's way of writing a plain one in a menu text; a single one would
    // mark a shortcut letter. Tests that trigger an entry by position rely on this order, as
    // tagEditor() does with entry 5.
    QCOMPARE(texts,
             (QStringList{"Play now", "Play last", "Play next", "Clear && Play", "Search coverart", "Tag edit"}));
    QCOMPARE(menu->parent(), page);
    m_Device->ClearBodies();
    // Entry 1 is "Play last", so the command must carry "Where":1 and the id of Blue Harbour, the
    // tile that was pressed.
    menu->actions().at(1)->trigger();
    QCOMPARE(Commands(), QStringList{"{\"Cat\":\"Album\",\"IDs\":[2],\"SongOrder\":0,\"Cmd0\":\"MusicDB\","
                                     "\"Cmd1\":\"Play\",\"Cmd2\":\"Cat\",\"Where\":1}"});

    // A closed menu goes away; pickers offer none.
    menu->hide();
    // The menu may need another turn of the event loop to be let go, hence the wait instead of an
    // immediate check.
    QTRY_VERIFY(!page->GetContextMenu());
    MusicDBWindow *picker = NewPage();
    picker->SetCategoryPage(iMusicDBMode_PickCategory, iCategory_Album);
    picker->RequestCategory(-1, -1);
    emit picker->GetIconTracks()->GetListView()->customContextMenuRequested(point);
    QVERIFY(!picker->GetContextMenu());
}

void TestMusicDBWindow::errors_data()
{
    QTest::addColumn<QByteArray>("reply"); // empty: the device answers HTTP 500
    QTest::addColumn<bool>("emptyFrame");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<int>("loadCount"); // the page's "Load count", 0 its default

    QTest::newRow("not found") << QByteArray("{\"success\":false,\"msg\":\"Item Not Found\"}") << true << QStringList{}
                               << 0;
    QTest::newRow("no rows, no message") << QByteArray("{\"success\":true,\"msg\":\"\",\"Result\":[]}") << true
                                         << QStringList{} << 0;
    // The letters "OK" stand inside the word TOKEN. For this message the page opens no dialog, and
    // it keeps the view in place instead of showing the empty frame.
    QTest::newRow("ok inside a word") << QByteArray("{\"success\":false,\"msg\":\"TOKEN expired\"}") << false
                                      << QStringList{} << 0;
    QTest::newRow("other message") << QByteArray("{\"success\":false,\"msg\":\"Disk error\"}") << false
                                   << QStringList{"CommonDialog:Disk error"} << 0;
    // A reply that is not JSON at all is reported as invalid data, which keeps it apart from the
    // network error in the next row.
    QTest::newRow("no JSON") << QByteArray("<html>") << false << QStringList{"CommonDialog:invalid data"} << 0;
    QTest::newRow("http error") << QByteArray() << false << QStringList{"CommonDialog:Network error"} << 0;
    // The network is fine: the answer is refused for its size.
    const QStringList tooLarge{"CommonDialog:The device's answer is too large"};
    // The padding alone is as long as the largest answer the client takes, so the text around it
    // pushes the reply over the limit.
    QTest::newRow("answer too long") << "{\"success\":true,\"msg\":\"\",\"Pad\":\""
                                            + QByteArray(int(TCPClient::kMaxCommandBytes), 'x') + "\"}"
                                     << false << tooLarge << 0;
    // 3 x 1024 x 1024 + 1 = 3145729 empty objects in about 9 MB. That is shorter than the answer
    // of more than 16 MB accepted in allOfALargeLibrary(), so the number of values is what gets it
    // refused.
    QTest::newRow("answer of too many values")
        << "[" + QByteArray("{},").repeated(3 * 1024 * 1024) + "{}]" << false << tooLarge << 0;
    // More rows than any list takes: the first ones show, and the user is told.
    QTest::newRow("list cut short") << "{\"success\":true,\"msg\":\"\",\"Result\":["
                                           + QByteArray("{},").repeated(ReplyParser::kMaxRows) + "{}]}"
                                    << false
                                    << QStringList{QString("CommonDialog:Only the first %1 rows are shown.")
                                                       .arg(QLocale().toString(ReplyParser::kMaxRows))}
                                    << -1;
}

// Device errors: an empty list shows the empty frames, a message the dialog.
void TestMusicDBWindow::errors()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, emptyFrame);
    QFETCH(QStringList, dialogs);
    QFETCH(int, loadCount);

    // Written for the row with too many entries: -1 asks for the list without a limit. With 0 the
    // setting is left alone and the page keeps its default.
    if (loadCount)
        WriteSetting("limit_count", loadCount);
    // Takes away the library's answers installed in init(), so that the fault or the reply below
    // applies to the queries.
    m_Device->ClearReplies();
    if (reply.isEmpty())
        m_Device->SetFault(TestDevice::FaultHttpError, "Query");
    else
        m_Device->SetReply("Query", reply);
    // Host and page are both shown because isVisible() is true only when the parents are visible
    // as well.
    m_Host->show();
    MusicDBWindow *page = NewPage();
    page->show();
    page->SetCategoryPage(iMusicDBMode_Category, iCategory_Album);
    page->RequestCategory(-1, -1);
    QCOMPARE(page->GetIconTracks()->findChild<QFrame *>("frameEmpty")->isVisible(), emptyFrame);
    // The empty frame takes the place of the view, so exactly one of the two is visible. After an
    // error with a message the view stays, although it has no rows.
    QCOMPARE(page->GetIconTracks()->GetListView()->isVisible(), !emptyFrame);
    // Overview and list both fail: one failure, one message.
    QCOMPARE(Sqls().size(), 2);
    QCOMPARE(m_Dialogs.seen, dialogs);
    // The busy overlay ran on the page's parent and is stopped again.
    QVERIFY(m_Host->findChild<Loading *>());
    // Starts and stops of the overlay are counted, so a failing request that skipped its stop
    // would leave the count above 0 and the page locked.
    QCOMPARE(m_Host->findChild<Loading *>()->startCount(), 0);
}

// Pages of limit_count rows, each after the overview and its filter menus;
// a short page is the last.
void TestMusicDBWindow::paging()
{
    // Five albums in pages of 2 arrive as 2, 2 and 1, which covers the first page, a full further
    // page and the short last one.
    WriteSetting("limit_count", 2);
    MusicDBWindow *page = OpenCategory(iCategory_Album);
    QCOMPARE(ShownTitles(page).size(), 2);
    QVERIFY(TestUtil::Last(Sqls()).endsWith("limit 0, 2"));

    m_Device->ClearBodies();
    emit page->GetIconTracks()->SigAppendList();
    // The further page costs the same five queries as the first: the overview, three filter menus
    // and the list.
    QCOMPARE(Sqls().size(), 5);
    QVERIFY(Sqls().value(0).contains("count(*)"));
    QVERIFY(TestUtil::Last(Sqls()).endsWith("limit 2, 2"));
    // The new rows are added below the old ones. Rows 0 and 1 stay, and the offset 2 continues
    // with City Mix.
    QCOMPARE(ShownTitles(page), (QStringList{"Say \"When\"", "Dawn Songs", "City Mix", "Blue Harbour"}));

    m_Device->ClearBodies();
    emit page->GetIconTracks()->SigAppendList();
    QVERIFY(TestUtil::Last(Sqls()).endsWith("limit 4, 2"));
    // The third request returns one row where two were asked for, and that ends the list: the next
    // wish for more rows sends nothing.
    QCOMPARE(ShownTitles(page).size(), 5);
    m_Device->ClearBodies();
    emit page->GetIconTracks()->SigAppendList();
    QVERIFY(m_Device->Bodies().isEmpty());

    // Reload starts again from the first page, with the overview.
    emit page->GetInfoHome()->GetFormPlay()->SigMenuAction(iTopMenu_Reload);
    QCOMPARE(Sqls().size(), 5);
    QVERIFY(TestUtil::Last(Sqls()).endsWith("limit 0, 2"));
    // The reload drops the rows of later pages as well, so the list goes back from five rows to
    // two.
    QCOMPARE(ShownTitles(page).size(), 2);

    // A track page likewise asks its header's overview with every page.
    MusicDBWindow *tracks = NewPage();
    tracks->SetTrackPage(iMusicDBMode_Track, iCategory_Album);
    // The first argument is the id of the album, here 1 for Autumn Lines, whose three tracks come
    // as two and one with the limit of 2.
    tracks->RequestTrack(1, -1, -1);
    QCOMPARE(ShownTitles(tracks).size(), 2);
    m_Device->ClearBodies();
    emit tracks->GetTableTracks()->SigAppendList();
    // Overview, the album's discs, then its tracks.
    QCOMPARE(Sqls().size(), 3);
    // The overview is recognised by the album's name selected as title; it has to come first,
    // before the disc list and the tracks.
    QVERIFY(Sqls().value(0).contains("Album.Name as title"));
    QVERIFY(TestUtil::Last(Sqls()).endsWith("limit 2, 2"));
    QCOMPARE(ShownTitles(tracks), (QStringList{"Say \"Hello\"", "Leaf Fall", "First Frost"}));
    QVERIFY(m_Dialogs.seen.isEmpty());
}

// "Load count: All" over a library far larger than a page of it: every
// album is in the grid once its fill is over, and no error is told.
void TestMusicDBWindow::allOfALargeLibrary()
{
    // A limit of -1 stands for "All": the list query is sent without a limit, and one answer
    // brings the whole library.
    WriteSetting("limit_count", -1);
    const int albums = 100000;
    // The answer to the page's own query as a device sends it: every column
    // the query selects, every value as text.
    const QByteArray reply = TestMusicDB::AlbumListing(albums);
    // Guards the size of the test itself: the answer has to exceed 16 x 1024 x 1024 = 16777216
    // bytes, so a smaller listing fails here instead of passing without having tested a large one.
    QVERIFY(reply.size() > 16 * 1024 * 1024);
    m_Device->ClearReplies();
    // The same reply now answers every query of the page, the overview and the filter menus
    // included.
    m_Device->SetReply("Query", reply);
    MusicDBWindow *page = OpenCategory(iCategory_Album);
    IconTracks *grid = page->GetIconTracks();
    // The nodes are there as soon as the request returns, while the model gets its rows in
    // portions. Hence the plain comparison here and the waiting one below.
    QCOMPARE(grid->GetNodeList().size(), albums);
    QTRY_COMPARE_WITH_TIMEOUT(grid->BuiltRows()->rowCount(), albums, 60000);
    // The last row is number 100000 at index 99999, which shows that the order is kept to the end
    // and no portion was lost.
    QCOMPARE(grid->BuiltRows()->index(albums - 1, 0).data(IconTracks::iIconTracksRole_Title).toString(),
             QString("Album title 100000"));
    QVERIFY(m_Dialogs.seen.isEmpty());
}

// Every way out of a long list lets its rows go on the release worker: the
// history's end of a page (Home, a page cut off by a push or pushed past the
// history's bound, a device switch), a page's own end, and a refresh. Not
// one block of the reply's tree is freed on the window's thread.
void TestMusicDBWindow::leavingFreesNoRowOnTheWindowThread_data()
{
    // The size decides the view: 200 gives the grid, and 60 the table. With bothViews the page is
    // then switched to the table, so rows exist in both models when they are let go.
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bothViews");
    // "retire" lets the host give the page up, "delete" destroys it directly, and any other value
    // reloads the list while the page stays.
    QTest::addColumn<QString>("way");
    QTest::newRow("grid, history lets it go") << 200 << false << "retire";
    QTest::newRow("table, history lets it go") << 60 << false << "retire";
    QTest::newRow("both views, history lets it go") << 200 << true << "retire";
    QTest::newRow("grid, page deleted") << 200 << false << "delete";
    QTest::newRow("grid, refresh") << 200 << false << "reload";
    QTest::newRow("table, refresh") << 60 << false << "reload";
}

void TestMusicDBWindow::leavingFreesNoRowOnTheWindowThread()
{
    QFETCH(int, size);
    QFETCH(bool, bothViews);
    QFETCH(QString, way);
    WriteSetting("limit_count", -1);
    WriteSetting("resize_item_value", size);
    // Fewer rows than in allOfALargeLibrary(), but still far too many to be freed on the window's
    // thread without being noticed in the count.
    const int albums = 20000;
    m_Device->ClearReplies();
    m_Device->SetReply("Query", TestMusicDB::AlbumListing(albums));
    // Counting has to begin before the page opens, so that the blocks of the parsed reply are
    // known as held when they are freed later.
    JsonFrees::Start();
    // The guarded pointer turns null when the page is destroyed, which is how the retire case
    // notices that the host has finished with it.
    QPointer<MusicDBWindow> page = OpenCategory(iCategory_Album);
    // Counts the rows of the view shown at the moment of the call, so the same waiting line serves
    // for both the first view and the switched one. The page is captured by reference to follow
    // the guarded pointer.
    const auto built = [&page]() {
        return page->IsTableMode() ? page->GetTableTracks()->BuiltRows()->rowCount()
                                   : page->GetIconTracks()->BuiltRows()->rowCount();
    };
    QTRY_COMPARE_WITH_TIMEOUT(built(), albums, 60000);
    if (bothViews) {
        emit page->GetInfoHome()->GetFormSort()->SigResize(60);
        QVERIFY(page->IsTableMode());
        QTRY_COMPARE_WITH_TIMEOUT(built(), albums, 60000);
    }
    // The measure for the check after the page's end. With 100000 blocks held, fewer than 10000
    // may remain once the page is gone; after a reload the new rows replace the old, so fewer than
    // 110000 may be held.
    const int held = JsonFrees::Held();
    // More than one block per album must be held. Otherwise the counter would not be seeing the
    // tree, and the final count of 0 would prove nothing.
    QVERIFY2(held > albums, qPrintable(QString::number(held)));
    // Loading may free blocks on the window's thread too. Those are not the subject, so the count
    // starts again here.
    JsonFrees::ResetCount();

    if (way == "retire") {
        m_Host->Retire(page);
        // The host does not have to destroy the page at once, so the test waits for it up to ten
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(page.isNull(), 10000);
    } else if (way == "delete") {
        delete page;
    } else {
        emit page->GetInfoHome()->GetFormPlay()->SigMenuAction(iTopMenu_Reload);
        // The fill has to be complete again before the held blocks are compared, since the new
        // rows count among them.
        QTRY_COMPARE_WITH_TIMEOUT(built(), albums, 60000);
    }
    // The old rows are gone, freed elsewhere.
    QTRY_VERIFY_WITH_TIMEOUT(JsonFrees::Held() < held / 10 || (way == "reload" && JsonFrees::Held() < held + held / 10),
                             20000);
    // Waits until the release worker is idle, so that no block is still being freed when the count
    // is read.
    QTRY_COMPARE_WITH_TIMEOUT(WorkerPool::Pool(WorkerPool::Releases)->activeThreadCount(), 0, 20000);
    // The number is read before counting stops, and compared after it. A failing comparison leaves
    // the function at once, and counting must not stay switched on for the tests that follow.
    const int onWindow = JsonFrees::FreedOnWindowThread();
    JsonFrees::Stop();
    QCOMPARE(onWindow, 0);
}

void TestMusicDBWindow::limitAll()
{
    WriteSetting("limit_count", -1);
    MusicDBWindow *page = OpenCategory(iCategory_Album);
    // The list must be non-empty, because a missing query would also contain no "limit".
    QVERIFY(!Sqls().isEmpty() && !TestUtil::Last(Sqls()).contains("limit"));
    QCOMPARE(ShownTitles(page).size(), 5);
    m_Device->ClearBodies();
    // With everything loaded there is no further page, so reaching the end of the view sends
    // nothing.
    emit page->GetIconTracks()->SigAppendList();
    QVERIFY(m_Device->Bodies().isEmpty());
    emit page->GetInfoHome()->GetFormPlay()->SigMenu();
    // The stored -1 is shown to the user as "All" and not as a number.
    QCOMPARE(page->GetTopMenuMap().value(iTopMenu_LoadCount), QString("Load count - All"));
}

// Sliding the size across 106 swaps grid and table from the rows already
// received, without asking the device.
void TestMusicDBWindow::viewSwitch()
{
    // 120 lies above the switch at 106, so the page starts as a grid; 100 then gives the table,
    // and 200 the grid again.
    WriteSetting("resize_item_value", 120);
    WriteSetting("show_category_album", true);
    WriteSetting("show_category_artist", true);
    MusicDBWindow *page = OpenCategory(iCategory_Album);
    QVERIFY(!page->IsTableMode());
    m_Device->ClearBodies();

    emit page->GetInfoHome()->GetFormSort()->SigResize(100);
    QVERIFY(page->IsTableMode());
    // isVisibleTo() tells what would be visible if the page were shown, so the test needs no
    // window on the screen.
    QVERIFY(page->GetTableTracks()->isVisibleTo(page));
    QVERIFY(!page->GetIconTracks()->isVisibleTo(page));
    QCOMPARE(ShownTitles(page).size(), 5);
    // In the table the same size value is the height of a row.
    QCOMPARE(page->GetTableTracks()->GetTableView()->verticalHeader()->defaultSectionSize(), 100);
    // The album column repeats the page's category: hidden, the choice kept.
    QVERIFY(!page->GetTableTracks()->IsColumnVisible(TableTracks::iTableTracks_Album));
    QVERIFY(page->GetTableTracks()->IsColumnVisible(TableTracks::iTableTracks_Artist));

    QStandardItemModel *grid = page->GetIconTracks()->BuiltRows();
    // The address of the first item is remembered. A grid that had been filled again on the way
    // back would hold new items, and the comparison after the switch would fail.
    QStandardItem *first = grid->item(0);
    emit page->GetInfoHome()->GetFormSort()->SigResize(200);
    QVERIFY(!page->IsTableMode());
    QCOMPARE(grid->item(0), first); // reused, not refilled
    QCOMPARE(page->GetIconTracks()->GetListView()->gridSize(), QSize(200, 230));
    QVERIFY(m_Device->Bodies().isEmpty() || Commands().isEmpty());
    QVERIFY(Sqls().isEmpty());

    SettingIO settings;
    settings.beginGroup("MusicDB");
    // The last size is stored at once. The album column's choice is still true although the album
    // page hid that column, so hiding does not overwrite what the user chose.
    QCOMPARE(settings.value("resize_item_value").toInt(), 200);
    QCOMPARE(settings.value("show_category_album").toBool(), true);
}

// The heart set on an album's track page is stored and shown on the album
// list below it; a list without that album only logs a warning.
void TestMusicDBWindow::favoriteReachesParent()
{
    MusicDBWindow *albums = OpenCategory(iCategory_Album);
    emit albums->GetIconTracks()->GetDelegate()->SigSelectTitle(RowByTitle(albums, "Autumn Lines"));
    MusicDBWindow *tracks = LastPushed();
    // Autumn Lines has a heart and four stars in the library; both values are changed below so
    // that a write that did not happen is noticed.
    QCOMPARE(tracks->GetInfoTracks()->GetFormPlay()->GetFavorite(), 1);
    QCOMPARE(tracks->GetInfoTracks()->GetFormPlay()->GetRating(), 4);

    m_Device->ClearBodies();
    emit tracks->GetInfoTracks()->GetFormPlay()->SigFavorite(0);
    emit tracks->GetInfoTracks()->GetFormPlay()->SigRating(2);
    // One request per change and none besides: the album list takes over the new values without
    // asking the device again.
    QCOMPARE(m_Device->Bodies().size(), 2);
    QVERIFY(!m_Device->Bodies().at(0).contains("\"As\""));
    QCOMPARE(m_DB->Column("select favorite from Album where rowid=1", "favorite"), QList<qint64>{0});
    QCOMPARE(m_DB->Column("select rating from Album where rowid=1", "rating"), QList<qint64>{2});
    // The row is looked up again in the list below, which was neither reloaded nor clicked. Its
    // heart and stars come from the track page's report alone.
    const QModelIndex row = RowByTitle(albums, "Autumn Lines");
    QCOMPARE(row.data(IconTracks::iIconTracksRole_Favorite).toInt(), 0);
    QCOMPARE(row.data(IconTracks::iIconTracksRole_Rating).toInt(), 2);

    // An album's tracks within a genre: the header shows and rates the genre;
    // the genre's album list below keeps its rows.
    WriteSetting("display_mode", 5);
    MusicDBWindow *genres = OpenCategory(iCategory_Genre);
    emit genres->GetIconTracks()->GetDelegate()->SigSelectTitle(RowByTitle(genres, "Rock"));
    MusicDBWindow *rock = LastPushed();
    emit rock->GetIconTracks()->GetDelegate()->SigSelectTitle(RowByTitle(rock, "Blue Harbour"));
    MusicDBWindow *harbour = LastPushed();
    QCOMPARE(LabelText(harbour->GetInfoTracks(), "labelTitle"), QString("Rock"));
    emit harbour->GetInfoTracks()->GetFormPlay()->SigFavorite(1);
    // The genre Rock and the album Blue Harbour both have the id 2. A value stored in the wrong
    // table, or passed to the album list by id alone, would show in the two checks below.
    QCOMPARE(m_DB->Column("select favorite from Genre where rowid=2", "favorite"), QList<qint64>{1});
    QCOMPARE(m_DB->Column("select favorite from Album where rowid=2", "favorite"), QList<qint64>{0});
    QCOMPARE(RowByTitle(rock, "Blue Harbour").data(IconTracks::iIconTracksRole_Favorite).toInt(), 0);

    TestUtil::ClearLog();
    // No album has the id 99. The call has to come back without touching a row and leave a trace
    // in the log.
    albums->SlotUpdateFavoriteParent(99, 1);
    bool logged = false;
    // Both texts have to be in the same line, so an unrelated message that contains one of them
    // does not count.
    for (const QString &line : TestUtil::LogLines())
        logged |= line.contains("favorite item is not found") && line.contains("SlotUpdateFavoriteParent");
    QVERIFY(logged);
}

// Space, Return and Enter on a star of an album rated 4 send what a click on
// that star sends, and the library keeps that rating.
void TestMusicDBWindow::starKeysRateAsAClick()
{
    // The stars have to be really visible and able to take the focus, which requires the pages to
    // be placed in the host and its window to be on the screen.
    m_Host->stackPages = true;
    m_Host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_Host));
    MusicDBWindow *albums = OpenCategory(iCategory_Album);
    emit albums->GetIconTracks()->GetDelegate()->SigSelectTitle(RowByTitle(albums, "Autumn Lines"));
    MusicDBWindow *tracks = LastPushed();
    FormPlay *play = tracks->GetInfoTracks()->GetFormPlay();
    QCOMPARE(play->GetRating(), 4);
    QPushButton *star3 = play->findChild<QPushButton *>("btnRating3");
    QPushButton *star4 = play->findChild<QPushButton *>("btnRating4");
    QVERIFY(star3->isVisible());
    m_Device->ClearBodies();
    // The real click provides the expected request, so the keys are compared with what the mouse
    // does and not with a text written here.
    QTest::mouseClick(star3, Qt::LeftButton);
    const QStringList clicked = m_Device->Bodies();
    QCOMPARE(clicked.size(), 1);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        // Goes back to four stars before every key, so that each key makes the same change from 4
        // to 3. Pressing star 3 on a rating that is already 3 would be a different case.
        QTest::mouseClick(star4, Qt::LeftButton);
        QCOMPARE(m_DB->Column("select rating from Album where rowid=1", "rating"), QList<qint64>{4});
        // Drops the request of the click that restored the rating, so the key's own request stands
        // alone.
        m_Device->ClearBodies();
        star3->setFocus(Qt::TabFocusReason);
        QTest::keyClick(star3, key);
        QCOMPARE(m_Device->Bodies(), clicked);
        QCOMPARE(m_DB->Column("select rating from Album where rowid=1", "rating"), QList<qint64>{3});
    }
}

// An album's tracks within an artist of a genre: the header shows, and its
// heart and stars rate, that artist in the artist table. The genre whose id
// happens to equal the artist's, and the album, are left alone.
void TestMusicDBWindow::artistAlbumHeader()
{
    // Display mode 6 makes a genre open its artists; from there the way goes to an artist's albums
    // and then to the tracks of one album, three pushes in all.
    WriteSetting("display_mode", 6);
    MusicDBWindow *page = OpenCategory(iCategory_Genre);
    for (const QString &title : {QString("Rock"), QString("O'Neil \"Big\" Band"), QString("Say \"When\"")}) {
        emit page->GetIconTracks()->GetDelegate()->SigSelectTitle(RowByTitle(page, title));
        // Every press has to push a page. If none came, LastPushed() would still be the current
        // page and the next title would be searched in the wrong list.
        QVERIFY2(LastPushed() != page, qPrintable(title));
        page = LastPushed();
    }
    QCOMPARE(page->GetKind(), int(iMusicDBMode_ItemArtistAlbumTrack));
    QCOMPARE(ShownTitles(page), QStringList{"It's 100% Done"});
    QCOMPARE(LabelText(page->GetInfoTracks(), "labelTitle"), QString("O'Neil \"Big\" Band"));

    // Heart and stars go to the artist named in the header. The checks that follow look at the
    // genre with the same id 4 and at album 6, whose rating of 2 must remain.
    emit page->GetInfoTracks()->GetFormPlay()->SigFavorite(1);
    emit page->GetInfoTracks()->GetFormPlay()->SigRating(3);
    QCOMPARE(m_DB->Column("select favorite from Artist where rowid=4", "favorite"), QList<qint64>{1});
    QCOMPARE(m_DB->Column("select rating from Artist where rowid=4", "rating"), QList<qint64>{3});
    QCOMPARE(m_DB->Column("select favorite from Genre where rowid=4", "favorite"), QList<qint64>{0});
    QCOMPARE(m_DB->Column("select rating from Genre where rowid=4", "rating"), QList<qint64>{0});
    QCOMPARE(m_DB->Column("select favorite from Album where rowid=6", "favorite"), QList<qint64>{0});
    QCOMPARE(m_DB->Column("select rating from Album where rowid=6", "rating"), QList<qint64>{2});
    QVERIFY(m_Dialogs.seen.isEmpty());
}

// A shown genre grid of 1000 entries, filled from the device.
MusicDBWindow *TestMusicDBWindow::OpenLongGenreList()
{
    // Replaces the library's answers with a handler that invents the genre list and passes the
    // other queries on to the library. The counts of the rows therefore still come from real data.
    m_Device->SetHandler("Query", [this](const CJsonNode &request) -> QByteArray {
        const QString sql = request.GetString("Sql");
        // The list query is the one that mentions Genre and asks for the first 1000 rows. The
        // queries with DISTINCT are the counts of single rows and have to reach the library.
        if (!sql.contains("Genre") || !sql.contains("limit 0, 1000") || sql.contains("DISTINCT"))
            return m_DB->ReplyText(sql);
        QByteArray rows;
        // The comma goes before every entry but the first, and %2 is replaced in all three places:
        // for 2 the text is ,{"id":2,"title":"G2","count":"2"}.
        for (int i = 1; i <= 1000; ++i)
            rows += QString("%1{\"id\":%2,\"title\":\"G%2\",\"count\":\"%2\"}").arg(i > 1 ? "," : "").arg(i).toUtf8();
        return "{\"success\":true,\"msg\":\"\",\"Result\":[" + rows + "]}";
    });
    // Display mode 5 makes each genre tile ask for its album count, which is the traffic the
    // callers want to observe.
    WriteSetting("display_mode", 5);
    WriteSetting("resize_item_value", 150);
    m_Host->show();
    MusicDBWindow *page = NewPage();
    // Size and visibility come before the request because the page asks covers just for rows on
    // screen; without a laid-out view there would be no telling which those are.
    page->resize(1280, 800);
    page->show();
    page->SetCategoryPage(iMusicDBMode_Category, iCategory_Genre);
    QCoreApplication::processEvents();
    page->RequestCategory(-1, -1);
    // QVERIFY cannot be used in a function with a return value, so a failed fill is reported as
    // null and the callers check for it.
    return page->GetNodeList().size() == 1000 ? page : nullptr;
}

// Covers and counts only for the rows on screen, one request each.
void TestMusicDBWindow::lazyCoversAndCounts()
{
    MusicDBWindow *page = OpenLongGenreList();
    QVERIFY(page);

    // Waits until the queued covers are fetched or dropped, so that the number read next is final.
    QVERIFY(TestUtil::CoversSettled());
    const QStringList images = m_Device->ImagePaths();
    // Tiles of 150 x 180 fit eight to a row in a width of 1280, and at most five rows touch a
    // height of 800. That makes about 40 of the 1000 genres; the bound of 60 leaves some room.
    QVERIFY2(images.size() > 0 && images.size() < 60, qPrintable(QString::number(images.size())));
    QCOMPARE(images.value(0), QString("/Genre/1"));
    int counts = 0;
    // The count queries are recognised by DISTINCT. There must be as many as covers, because both
    // belong to the same visible rows.
    for (const QString &sql : Sqls())
        counts += sql.contains("DISTINCT") ? 1 : 0;
    QCOMPARE(counts, images.size());
    QTRY_VERIFY(
        !page->GetIconTracks()->BuiltRows()->item(0)->data(IconTracks::iIconTracksRole_CoverArt).toString().isEmpty());
    // Genre 1 of the library has two albums; the fake rows' own counts are replaced.
    QCOMPARE(page->GetIconTracks()->BuiltRows()->item(0)->data(IconTracks::iIconTracksRole_Count).toInt(), 2);
}

// The playlist page's pickers: an album picker opens a track picker; the
// chosen tracks reach the playlist page and both pickers leave the stack.
void TestMusicDBWindow::pickers()
{
    MusicDBWindow *albums = NewPage();
    albums->SetCategoryPage(iMusicDBMode_PickCategory, iCategory_Album);
    albums->RequestCategory(-1, -1);
    // The play-all label may be missing or hidden on a picker; either is accepted. The check asks
    // for visibility relative to the page, which is not shown.
    QVERIFY(!albums->GetInfoHome()->findChild<QLabel *>("labelPlayAll")
            || !albums->GetInfoHome()->findChild<QLabel *>("labelPlayAll")->isVisibleTo(albums));
    // Both spies listen to the album picker. Tracks are chosen one page further on, so the signal
    // proves that the choice travels back through the page that opened the track picker.
    QSignalSpy categories(albums, &MusicDBWindow::SigAddCategoryFromPlaylist);
    QSignalSpy tracksAdded(albums, &MusicDBWindow::SigAddTrackFromPlaylist);

    // A two-disc album first lists its discs, as on the browsing pages.
    emit albums->GetIconTracks()->GetDelegate()->SigSelectTitle(RowByTitle(albums, "Blue Harbour"));
    MusicDBWindow *discs = LastPushed();
    QVERIFY(discs->IsMultiDisc());
    QCOMPARE(ShownTitles(discs).size(), 3);

    // The album picker still has its own rows after the disc list was opened, so another album can
    // be opened from it.
    emit albums->GetIconTracks()->GetDelegate()->SigSelectTitle(RowByTitle(albums, "Autumn Lines"));
    MusicDBWindow *tracks = LastPushed();
    QCOMPARE(tracks->GetKind(), int(iMusicDBMode_PickTrack));
    QCOMPARE(ShownTitles(tracks).size(), 3);
    m_Device->ClearBodies();
    // Select all comes first, since the entry for adding to a playlist belongs to the menu that
    // appears with a selection.
    emit tracks->GetInfoTracks()->GetFormPlay()->SigMenuAction(iTopMenu_SelectAll);
    emit tracks->GetInfoTracks()->GetFormPlay()->SigMenu();
    emit tracks->GetInfoTracks()->GetFormPlay()->SigMenuAction(iTopMenu_AddToPlaylist);
    QCOMPARE(tracksAdded.size(), 1);
    // The map goes from row to id, so values() lists the ids in row order: the tracks 3, 2 and 1,
    // newest first.
    QCOMPARE(tracksAdded.first().first().value<IdMap>().values(), (QList<int>{3, 2, 1}));
    QCOMPARE(m_Host->removed.size(), 2);
    // The track picker and the album picker beneath it are both taken off, so the user is back on
    // the playlist page after one choice.
    QVERIFY(m_Host->removed.contains(tracks) && m_Host->removed.contains(albums));
    // The pickers hand the ids over and send nothing to the device themselves.
    QVERIFY(m_Device->Bodies().isEmpty());

    // Row menu on the album picker hands over one album.
    albums->SlotResize(60);
    emit albums->GetTableTracks()->SigMenuAction(RowByTitle(albums, "City Mix"), iOptionMenu_AddToPlaylist);
    QCOMPARE(categories.size(), 1);
    QCOMPARE(categories.first().at(0).toInt(), int(iCategory_Album));
    // City Mix stands at row 2 and has the id 3, so the map holds the single pair 2 to 3.
    QCOMPARE(categories.first().at(1).value<IdMap>(), (IdMap{{2, 3}}));

    // Pickers list one page and ask for no further one.
    WriteSetting("limit_count", 2);
    MusicDBWindow *picker = NewPage();
    picker->SetCategoryPage(iMusicDBMode_PickCategory, iCategory_Album);
    picker->RequestCategory(-1, -1);
    // Dawn Songs fills a page of two tracks. On a browsing page a full page means that more may
    // follow, so the silence checked below comes from the page being a picker.
    emit picker->GetIconTracks()->GetDelegate()->SigSelectTitle(RowByTitle(picker, "Dawn Songs"));
    MusicDBWindow *pickedTracks = LastPushed();
    QCOMPARE(pickedTracks->GetKind(), int(iMusicDBMode_PickTrack));
    QCOMPARE(ShownTitles(picker).size(), 2);
    QCOMPARE(ShownTitles(pickedTracks).size(), 2);
    m_Device->ClearBodies();
    emit picker->GetIconTracks()->SigAppendList();
    emit pickedTracks->GetTableTracks()->SigAppendList();
    QVERIFY(m_Device->Bodies().isEmpty());
}

void TestMusicDBWindow::addToPlaylist_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<bool>("header");
    QTest::addColumn<QString>("expected");

    // The album's row and the selection of the same album, in the next entry, have to give the
    // same command: category order, category and id.
    QTest::newRow("album row") << "" << false
                               << "{\"Cmd0\":\"Playlist\",\"Cmd1\":\"Add\",\"PlsID\":2,\"SongOrder\":0,"
                                  "\"CatOrder\":{\"Cat\":\"Album\",\"Order\":0},\"Cmd2\":\"Cat\",\"Cat\":\"Album\","
                                  "\"IDs\":[3]}";
    QTest::newRow("selected albums") << "" << true
                                     << "{\"Cmd0\":\"Playlist\",\"Cmd1\":\"Add\",\"PlsID\":2,\"SongOrder\":0,"
                                        "\"CatOrder\":{\"Cat\":\"Album\",\"Order\":0},\"Cmd2\":\"Cat\","
                                        "\"Cat\":\"Album\",\"IDs\":[3]}";
    // A track is added by song id, so category and category order are left out.
    QTest::newRow("track row") << "Autumn Lines" << false
                               << "{\"Cmd0\":\"Playlist\",\"Cmd1\":\"Add\",\"PlsID\":2,\"SongOrder\":0,"
                                  "\"Cmd2\":\"Song\",\"IDs\":[1]}";
}

// "Add to playlist" opens the playlist page in pick mode; the playlist it
// answers with gets the row or the selection.
void TestMusicDBWindow::addToPlaylist()
{
    QFETCH(QString, open);
    QFETCH(bool, header);
    QFETCH(QString, expected);

    // The test presses the table's row menu, and 60 makes the album list a table.
    WriteSetting("resize_item_value", 60);
    MusicDBWindow *page = OpenCategory(iCategory_Album);
    if (!open.isEmpty()) {
        emit page->GetTableTracks()->SigSelectTitle(RowByTitle(page, open));
        page = LastPushed();
    }
    const QString row = open.isEmpty() ? "City Mix" : "First Frost";
    // The header case works on the album list, so its actions come from the home header; the track
    // page in the last data row uses the row menu.
    if (header) {
        Select(page, {row});
        emit page->GetInfoHome()->GetFormPlay()->SigMenu();
        emit page->GetInfoHome()->GetFormPlay()->SigMenuAction(iTopMenu_AddToPlaylist);
    } else {
        emit page->GetTableTracks()->SigMenuAction(RowByTitle(page, row), iOptionMenu_AddToPlaylist);
    }
    // The playlist page is of another class, so LastPushed() would return null here and the page
    // is taken from the host directly.
    PlaylistWindow *playlists = qobject_cast<PlaylistWindow *>(m_Host->pages.last());
    QVERIFY(playlists);
    QCOMPARE(TestUtil::Last(m_Host->titles), QString("Playlist"));
    QCOMPARE(playlists->Opener(), page);
    m_Device->ClearBodies();
    // Stands for the user choosing the playlist with id 2, which the command names as "PlsID":2.
    // The record is cleared before it, so that whatever opening the playlist page sent does not
    // count.
    emit playlists->SigAddToPlaylist(2);
    QCOMPARE(Commands(), QStringList{expected});
}

// The genre tiles ask for their album counts one by one once the list is
// in; the page takes input meanwhile.
void TestMusicDBWindow::countsLockNothing()
{
    WriteSetting("display_mode", 5);
    m_Host->show();
    int counts = 0;
    int locked = 0;
    // Looks at the overlay at the moment each count arrives at the device. A check after the list
    // is complete would be too late to see a lock that came and went.
    connect(m_Device, &TestDevice::SigRequest, this, [&](QString body) {
        // This text belongs to the count of a single tile; the overview also counts but under
        // other names, as the library's own totals do.
        if (!body.contains("count(*) as count"))
            return;
        ++counts;
        Loading *loading = m_Host->findChild<Loading *>();
        // A running overlay adds 1, and a missing or stopped one adds 0, so any count sent while
        // the page is locked makes the total differ from 0.
        locked += loading && loading->startCount() > 0;
    });
    MusicDBWindow *page = NewPage();
    page->SetCategoryPage(iMusicDBMode_Category, iCategory_Genre);
    m_Host->SlotAddWidget(page, "Music DB");
    page->resize(m_Host->size());
    page->show();
    page->RequestCategory(-1, -1);
    QCOMPARE(ShownTitles(page).size(), 3);
    // Three genres, three counts, which also shows that the watcher recognised the queries and the
    // 0 below means something.
    QCOMPARE(counts, 3);
    QCOMPARE(locked, 0);
}

// "Album" on the Genre list: stored, titled, reloaded, and its rows then
// ask for album counts; a sort anywhere goes back to the plain list. The
// artist display exists for genres only.
void TestMusicDBWindow::sortAndDisplay()
{
    MusicDBWindow *genres = OpenCategory(iCategory_Genre);
    m_Device->ClearBodies();
    // The sort menu also holds the display choices: 5 is the album display, while 1 and 2 are
    // sorts.
    emit genres->GetInfoHome()->GetFormSort()->SigMenu(5);
    QCOMPARE(genres->GetDisplayMode(), 5);
    QCOMPARE(LabelText(genres->GetInfoHome(), "labelTitle"), QString("Genre / Album"));
    QVERIFY(Sqls().at(0).contains("Album") || Sqls().size() > 1);
    QCOMPARE(ShownTitles(genres).size(), 3);
    SettingIO settings;
    settings.beginGroup("MusicDB");
    QCOMPARE(settings.value("display_mode").toInt(), 5);
    // The group has to be closed before it is opened again with the same object, as groups nest
    // and the next keys would be looked up one level too deep.
    settings.endGroup();

    // A sort means the plain list again, on any page: the album list's sort
    // is stored as the display the next genre list opens with.
    MusicDBWindow *albums = OpenCategory(iCategory_Album);
    emit albums->GetInfoHome()->GetFormSort()->SigMenu(1);
    QVERIFY(TestUtil::Last(Sqls()).contains("order by Album.name"));
    QCOMPARE(albums->GetDisplayMode(), 1);
    // Newest first and names in descending order both put this album on top, so it is the check of
    // the SQL above that shows the new sort.
    QCOMPARE(ShownTitles(albums).value(0), QString("Say \"When\""));
    settings.beginGroup("MusicDB");
    QCOMPARE(settings.value("display_mode").toInt(), 1);
    QCOMPARE(settings.value("sort_item_value").toInt(), 1);
    settings.endGroup();
    // The genre list made now reads display 1, stored by the album page, and so shows the plain
    // title without "/ Album".
    MusicDBWindow *plainGenres = OpenCategory(iCategory_Genre);
    QCOMPARE(plainGenres->GetDisplayMode(), 1);
    QCOMPARE(LabelText(plainGenres->GetInfoHome(), "labelTitle"), QString("Genre"));
    // The first genre page is still in display 5 with its own copy of the setting; choosing a sort
    // there ends the album display on that page too.
    emit genres->GetInfoHome()->GetFormSort()->SigMenu(2);
    QCOMPARE(genres->GetDisplayMode(), 2);

    // Artists in display mode 6: back to the plain list and sort 0, unwritten.
    WriteSetting("display_mode", 6);
    WriteSetting("sort_item_value", 2);
    MusicDBWindow *artists = NewPage();
    artists->SetCategoryPage(iMusicDBMode_Category, iCategory_Artist);
    // The artist page falls back to 0 for itself, and the stored 6 stays, so the next genre list
    // still opens in the artist display.
    QCOMPARE(artists->GetDisplayMode(), 0);
    QCOMPARE(artists->GetSortName(6), QString("Sorted by imported date"));
    settings.beginGroup("MusicDB");
    QCOMPARE(settings.value("display_mode").toInt(), 6);
    settings.endGroup();

    // Track pages sort their tracks from their own header.
    MusicDBWindow *tracks = NewPage();
    tracks->SetTrackPage(iMusicDBMode_Track, iCategory_Album);
    tracks->RequestTrack(1, -1, -1);
    // A track page offers three sorts and none of the display choices that belong to genres.
    QCOMPARE(tracks->GetInfoTracks()->GetFormSort()->GetMenu()->actions().size(), 3);
    m_Device->ClearBodies();
    emit tracks->GetInfoTracks()->GetFormSort()->SigMenu(1);
    QVERIFY(TestUtil::Last(Sqls()).contains("order by Song.name collate nocase"));
    QCOMPARE(ShownTitles(tracks), (QStringList{"Say \"Hello\"", "Leaf Fall", "First Frost"}));
}

void TestMusicDBWindow::filters_data()
{
    QTest::addColumn<PageAction>("action");
    // A piece of SQL that the last query must contain; "rows" is the number of albums that are
    // left with the filter on.
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<int>("rows");

    // The format filter takes its choice as text: "8" looks for dsd files such as dff, of which
    // the library has none, and "5" for mp3, which two albums contain.
    QTest::newRow("dsd files") << PageAction([](MusicDBWindow *p) { p->SlotClassifyFormat(true, "8"); })
                               << "like \"%dff%\"" << 0;
    QTest::newRow("mp3 files") << PageAction([](MusicDBWindow *p) { p->SlotClassifyFormat(true, "5"); })
                               << "like \"%mp3%\"" << 2;
    // Adding and removing the same format has to bring all five albums back.
    QTest::newRow("format removed") << PageAction([](MusicDBWindow *p) {
        p->SlotClassifyFormat(true, "5");
        p->SlotClassifyFormat(false, "5");
    }) << "" << 5;
    // The artist and favourite filters are sent through the header's own signals, which also
    // checks that the page is connected to them.
    QTest::newRow("artist") << PageAction([](MusicDBWindow *p) {
        emit p->GetInfoHome()->GetFormClassify()->SigClassifyArtist(true, "2");
    }) << "ArtistID" << 2;
    QTest::newRow("favourite") << PageAction([](MusicDBWindow *p) {
        emit p->GetInfoHome()->GetFormClassify()->SigClassifyFavorite(1);
    }) << "favorite" << 2;
}

void TestMusicDBWindow::filters()
{
    QFETCH(PageAction, action);
    QFETCH(QString, fragment);
    QFETCH(int, rows);

    MusicDBWindow *page = OpenCategory(iCategory_Album);
    m_Device->ClearBodies();
    action(page);
    // The list is the last query of a refill, so the fragment has to be found there; if it is
    // missing, the whole query is printed.
    QVERIFY2(TestUtil::Last(Sqls()).contains(fragment), qPrintable(TestUtil::Last(Sqls())));
    QCOMPARE(ShownTitles(page).size(), rows);
    QCOMPARE(page->GetNodeList().size(), rows);
}

void TestMusicDBWindow::filterOnThenOff_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("off");

    // Each as the user presses it: the heart twice, a star and then the
    // frame beside the stars.
    for (int category : {int(iCategory_Album), int(iCategory_Artist), int(iCategory_Genre), int(iCategory_Track)}) {
        QTest::addRow("heart, category %d", category) << category << "labelFavorite"
                                                      << "labelFavorite";
        // Track lists have no rating filter.
        if (category != iCategory_Track)
            QTest::addRow("stars, category %d", category) << category << "btnRating3"
                                                          << "frameRating";
    }
}

// A filter turned off gives the list it was turned on over, by the same text.
void TestMusicDBWindow::filterOnThenOff()
{
    QFETCH(int, category);
    QFETCH(QString, on);
    QFETCH(QString, off);

    m_Host->show();
    MusicDBWindow *page = OpenCategory(category);
    // The first list has to be in before its query and its rows are taken as the state to return
    // to.
    QTRY_VERIFY(!page->GetNodeList().isEmpty());
    const QString first = TestUtil::Last(Sqls());
    const QStringList rows = ShownTitles(page);
    FormClassify *classify = page->GetInfoHome()->GetFormClassify();
    // The second round starts from the state the first one left behind, so a filter that is only
    // half removed shows up there at the latest.
    for (int pass = 0; pass < 2; ++pass) {
        m_Device->ClearBodies();
        QWidget *press = classify->findChild<QWidget *>(on);
        // Stars are buttons and can be clicked; the heart is a label without a click of its own
        // and reacts to the mouse press.
        if (QAbstractButton *button = qobject_cast<QAbstractButton *>(press))
            button->click();
        else
            QTest::mousePress(press, Qt::LeftButton);
        // The query must differ from the first one. Otherwise the press had no effect, and the
        // comparison after turning the filter off would pass for the wrong reason.
        QVERIFY2(TestUtil::Last(Sqls()) != first, qPrintable(TestUtil::Last(Sqls())));
        m_Device->ClearBodies();
        // The point (1, 1) is in the corner of the widget, so for the rating this presses the
        // frame itself and not one of the stars inside it.
        QTest::mousePress(classify->findChild<QWidget *>(off), Qt::LeftButton, {}, QPoint(1, 1));
        // The text must match exactly. A leftover condition that happens to exclude nothing would
        // give the same rows but another query.
        QCOMPARE(TestUtil::Last(Sqls()), first);
        QCOMPARE(ShownTitles(page), rows);
    }
}

void TestMusicDBWindow::emptyListKeepsTheHeader_data()
{
    QTest::addColumn<int>("size");

    QTest::newRow("grid") << 300;
    QTest::newRow("table") << 60;
}

// A filter that leaves no row shows "Not available" in the view's place:
// the header and its filter bar stay where the user just clicked.
void TestMusicDBWindow::emptyListKeepsTheHeader()
{
    QFETCH(int, size);

    // The two sizes run the same steps once with the grid and once with the table, since each view
    // has an empty frame of its own.
    WriteSetting("resize_item_value", size);
    m_Host->show();
    MusicDBWindow *page = OpenCategory(iCategory_Album);
    page->resize(m_Host->size());
    page->show();
    QTRY_VERIFY(!page->GetNodeList().isEmpty());
    FormClassify *classify = page->GetInfoHome()->GetFormClassify();
    QWidget *heart = classify->findChild<QWidget *>("labelFavorite");
    QWidget *title = page->GetInfoHome()->findChild<QLabel *>("labelTitle");
    QVERIFY(title);
    // The positions below are compared to the pixel, so the window has to be exposed and its
    // layout finished before the first ones are taken.
    QVERIFY(QTest::qWaitForWindowExposed(m_Host));
    QCoreApplication::processEvents(); // the header's last layout
    // Mapped to the page and not to the screen, so a window manager that moves the window does not
    // disturb the comparison.
    const QPoint heartAt = heart->mapTo(page, QPoint());
    const QPoint titleAt = title->mapTo(page, QPoint());
    // The two views have different types, and the conditional operator needs one common type,
    // hence the casts to QWidget.
    QWidget *empty = (page->IsTableMode() ? static_cast<QWidget *>(page->GetTableTracks())
                                          : static_cast<QWidget *>(page->GetIconTracks()))
                         ->findChild<QWidget *>("frameEmpty");
    // Twice, because the first switch to the empty frame may lay out widgets that are already in
    // place the second time.
    for (int pass = 0; pass < 2; ++pass) {
        page->SlotClassifyFormat(true, "8"); // no dsd file in the library
        QTRY_VERIFY(empty->isVisible());
        QCoreApplication::processEvents();
        // Had the header moved when the view was replaced, the next click at the same place would
        // miss the heart the user was aiming at.
        QCOMPARE(heart->mapTo(page, QPoint()), heartAt);
        QCOMPARE(title->mapTo(page, QPoint()), titleAt);
        // Turning the format filter off brings the rows back, and the header must not move on this
        // way either.
        page->SlotClassifyFormat(false, QString());
        QTRY_VERIFY(!empty->isVisible());
        QCOMPARE(heart->mapTo(page, QPoint()), heartAt);
    }
}

void TestMusicDBWindow::nameLists_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("category");
    QTest::addColumn<QStringList>("names");

    // An empty name in the middle keeps its place, so names and positions still match the reply.
    QTest::newRow("albums") << "[{\"Album\":\"A\"},{\"Album\":\"\"},{\"Album\":\"C\"}]" << int(iCategory_Album)
                            << QStringList{"A", "", "C"};
    // "Album" is present but empty in the first entry, so it does not decide; "AlbumArtist" is the
    // first key with a value and gives the category for the whole list.
    QTest::newRow("empty album, filled album artist")
        << "[{\"Album\":\"\",\"AlbumArtist\":\"V\"},{\"AlbumArtist\":\"W\"}]" << int(iCategory_AlbumArtist)
        << QStringList{"V", "W"};
    QTest::newRow("moods") << "[{\"Mood\":\"Calm\"}]" << int(iCategory_Mood) << QStringList{"Calm"};
    // With no known key the reply is dropped: neither the album list nor any other list gets an
    // entry.
    QTest::newRow("no known key") << "[{\"Other\":\"x\"}]" << int(iCategory_Album) << QStringList{};
}

// A name-list reply does not say its category: the first filled key does.
void TestMusicDBWindow::nameLists()
{
    QFETCH(QString, reply);
    QFETCH(int, category);
    QFETCH(QStringList, names);

    MusicDBWindow *page = NewPage();
    CJsonNode array;
    array.SetContent(reply);
    QList<CJsonNode> list;
    // SetNameLists() takes the entries as a list of nodes, so the parsed array is split up first,
    // as for a reply with these rows.
    for (int i = 0; i < array.ArraySize(); ++i)
        list << array.GetArrayAt(i);
    page->SetNameLists(list);
    QCOMPARE(page->GetNameList(category), names);
    // Goes through the other name lists as well, so names filed under a wrong category are
    // noticed.
    for (int other : {0, 1, 2, 3, 4, 5}) {
        if (other != category)
            QVERIFY(page->GetNameList(other).isEmpty());
    }
}

// After a cover change: the item's and the tracks' cached covers go, and the
// row asks for its new cover.
void TestMusicDBWindow::coverChanged()
{
    m_Host->show();
    MusicDBWindow *page = OpenCategory(iCategory_Album);
    page->resize(m_Host->size());
    // The page normally waits before asking for a changed cover; 0 takes that delay out of the
    // test.
    page->SetCoverRefreshDelay(0);
    const QString dir = UtilQuillmer::GetCoverArtDir();
    UtilQuillmer::MakeCoverArtDir();
    // Empty files stand for cached covers. The names consist of the kind, the id and a rest, and
    // the ending _x.jpg tells them from covers the page caches itself.
    for (const QString &name : {"Album_1_x.jpg", "Album_2_x.jpg", "Song_4_x.jpg", "Artist_1_x.jpg"}) {
        QFile file(dir + "/" + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The covers of the first display have to be done before the record is cleared, or a late one
    // would be taken for an answer to the change.
    QVERIFY(TestUtil::CoversSettled());
    m_Device->ClearImageRequests();
    page->SlotRespSetCoverArt(2, iCategory_Album);
    // Album 2 is the single cover asked again; the other tiles on screen keep theirs.
    QTRY_COMPARE(m_Device->ImagePaths(), QStringList{"/Album/2"});
    const QStringList left = QDir(dir).entryList({"*_x.jpg"}, QDir::Files, QDir::Name);
    // The files of album 2 and of song 4 are gone, while another album and an artist whose id is 1
    // stay.
    QCOMPARE(left, (QStringList{"Album_1_x.jpg", "Artist_1_x.jpg"}));
}

void TestMusicDBWindow::rename_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("displayMode");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("expected");

    QTest::newRow("album") << int(iCategory_Album) << 0 << ""
                           << "City Mix"
                           << "{\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Rename\",\"Cmd2\":\"Cat\",\"ID\":3,"
                              "\"Name\":\"City Mix\",\"Cat\":\"Album\",\"EventID\":7}";
    QTest::newRow("track") << int(iCategory_Album) << 0 << "Autumn Lines"
                           << "Leaf Fall"
                           << "{\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Rename\",\"Cmd2\":\"Song\",\"ID\":2,"
                              "\"Name\":\"Leaf Fall\",\"EventID\":7}";
    // Within a genre the row is an album, so the command names the category Album and not the
    // category the user started from.
    QTest::newRow("album of a genre") << int(iCategory_Genre) << 5 << "Jazz"
                                      << "City Mix"
                                      << "{\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Rename\",\"Cmd2\":\"Cat\","
                                         "\"ID\":3,\"Name\":\"City Mix\",\"Cat\":\"Album\",\"EventID\":7}";
    // The page is a category page, but its rows are tracks: the command uses "Song" with the
    // track's id and has no "Cat".
    QTest::newRow("all tracks list") << int(iCategory_Track) << 0 << ""
                                     << "Mix Two"
                                     << "{\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Rename\",\"Cmd2\":\"Song\",\"ID\":9,"
                                        "\"Name\":\"Mix Two\",\"EventID\":7}";
}

// The name dialog starts with the row's title; the same name is still sent;
// cancel sends nothing; the list is not reloaded.
void TestMusicDBWindow::rename()
{
    QFETCH(int, category);
    QFETCH(int, displayMode);
    QFETCH(QString, open);
    QFETCH(QString, row);
    QFETCH(QString, expected);

    WriteSetting("display_mode", displayMode);
    // The table gives the row menu signal used below, for the category pages as well as for the
    // track page.
    WriteSetting("resize_item_value", 60);
    MusicDBWindow *page = OpenCategory(category);
    if (!open.isEmpty()) {
        emit page->GetTableTracks()->SigSelectTitle(RowByTitle(page, open));
        page = LastPushed();
    }
    m_Device->ClearBodies();
    QString shown;
    // First run: notes the name the dialog offers and cancels. The variable is captured by
    // reference, so the name can be compared after the dialog has closed.
    m_Script = [&shown](QDialog *dialog) {
        shown = static_cast<InputNameDialog *>(dialog)->GetName();
        return int(QDialog::Rejected);
    };
    emit page->GetTableTracks()->SigMenuAction(RowByTitle(page, row), iOptionMenu_Rename);
    QCOMPARE(shown, row);
    QVERIFY(m_Device->Bodies().isEmpty());

    // Second run: accepts without typing, so the name is sent just as it was offered.
    m_Script = [](QDialog *) { return int(QDialog::Accepted); };
    emit page->GetTableTracks()->SigMenuAction(RowByTitle(page, row), iOptionMenu_Rename);
    // Compares all bodies, not just the commands, so a query that reloaded the list would fail the
    // test.
    QCOMPARE(m_Device->Bodies(), QStringList{expected});
}

// Tag edit on an album tile: its tracks (at most 10000), the six name lists
// once per page, the editor; accepting sends the edits and reloads.
void TestMusicDBWindow::tagEditor()
{
    m_Host->show();
    MusicDBWindow *page = OpenCategory(iCategory_Album);
    page->resize(m_Host->size());
    page->show();
    m_Device->ClearBodies();
    int rows = -1;
    // Fills in one cell and accepts the tag editor; any other dialog is cancelled. The -1 in
    // "rows" would remain if the editor did not open.
    m_Script = [&rows](QDialog *dialog) {
        EditTagDialog *editor = qobject_cast<EditTagDialog *>(dialog);
        if (!editor)
            return int(QDialog::Rejected);
        rows = editor->GetModel()->rowCount();
        // Column 2 of the first row is the track's title, as the "Title" of the command checked
        // below shows.
        editor->GetModel()->setData(editor->GetModel()->index(0, 2), "Frost");
        return int(QDialog::Accepted);
    };
    QListView *view = page->GetIconTracks()->GetListView();
    emit view->customContextMenuRequested(view->visualRect(RowByTitle(page, "Autumn Lines")).center());
    // Entry 5 is "Tag edit", the last one in the list that contextMenu() checks.
    page->GetContextMenu()->actions().at(5)->trigger();

    QCOMPARE(rows, 3);
    const QStringList sqls = Sqls();
    QVERIFY(sqls.value(0).endsWith("limit 0, 10000"));
    const QStringList names = {"Album", "AlbumArtist", "Artist", "Genre", "Composer", "Mood"};
    // Query 0 asks for the tracks, so the name lists are the queries 1 to 6, in the order of the
    // names above.
    for (int i = 0; i < names.size(); ++i)
        QVERIFY2(sqls.value(1 + i).contains(names.at(i) + ".Name as " + names.at(i)), qPrintable(sqls.value(1 + i)));
    QCOMPARE(page->GetNameList(iCategory_Genre), (QStringList{"Jazz", "Rock", "Classical"}));
    // Three tracks were offered and one cell was changed, so one track is sent. The fields that
    // were not touched, like the album, go along with their old values.
    QCOMPARE(Commands().size(), 1);
    const CJsonNode tag = Parse(Commands().value(0));
    QCOMPARE(tag.GetString("Cmd2"), QString("SetTag"));
    QCOMPARE(tag.GetString("Title"), QString("Frost"));
    QCOMPARE(tag.GetString("Album"), QString("Autumn Lines"));
    QCOMPARE(tag.GetInt("ID"), 1);
    // Favourite update, then the reload of the list.
    QVERIFY(sqls.value(7).startsWith("update Song set Favorite="));
    // One query for the tracks, six for the names and one favourite update make 8; the reload adds
    // the usual five of a category page, 13 in all.
    QCOMPARE(sqls.size(), 8 + 5);
    // Ties the "ID" of the command to the right track: row 1 of the library is First Frost, the
    // track whose title was edited.
    QCOMPARE(m_DB->Column("select rowid from Song where Name='First Frost'", "rowid"), QList<qint64>{1});

    // The lists are kept: a second edit asks only for the tracks.
    m_Device->ClearBodies();
    // Without a script the editor is cancelled, so neither tags nor a reload follow, and the count
    // below shows the loading alone.
    m_Script = nullptr;
    emit view->customContextMenuRequested(view->visualRect(RowByTitle(page, "City Mix")).center());
    page->GetContextMenu()->actions().at(5)->trigger();
    QCOMPARE(Sqls().size(), 1);
}

// The user leaves the page while the name lists for the tag editor load:
// the editor is not opened and no tag is sent.
void TestMusicDBWindow::tagEditorOnceThePageLeft()
{
    m_Host->show();
    MusicDBWindow *page = OpenCategory(iCategory_Album);
    page->resize(m_Host->size());
    page->show();
    m_Device->ClearBodies();
    // Accepts whatever opens, so an editor that came up after the page was left would be seen and
    // would send its tags.
    m_Script = [](QDialog *) { return int(QDialog::Accepted); };
    // The tracks are asked first, then the name lists.
    int queries = 0;
    // Leaves the page from within the request itself: the second query is the first name list, and
    // its answer then reaches a page that has been left.
    QMetaObject::Connection hook = connect(m_Device, &TestDevice::SigRequest, this, [&](QString body) {
        if (body.startsWith("{\"Cmd0\":\"Query\"") && ++queries == 2)
            PageTestUtil::Leave(page);
    });
    QListView *view = page->GetIconTracks()->GetListView();
    emit view->customContextMenuRequested(view->visualRect(RowByTitle(page, "Autumn Lines")).center());
    page->GetContextMenu()->actions().at(5)->trigger();
    // The hook refers to local variables, so it is removed before the function ends.
    disconnect(hook);
    // The count stays at two: the other five name lists are not asked once the page has been left.
    QCOMPARE(queries, 2);
    QCOMPARE(m_Dialogs.seen, QStringList());
    QCOMPARE(Commands(), QStringList());
}

// Tag edit on a track: the track information dialog, read-only with an
// Edit button; accepting sends the node as the track's tags.
void TestMusicDBWindow::trackInfo()
{
    m_Device->SetReply("MusicDB", "Info", "Song",
                       "{\"success\":true,\"msg\":\"\",\"Title\":\"Leaf Fall\",\"Artist\":\"Ada Quartet\"}");
    MusicDBWindow *albums = OpenCategory(iCategory_Album);
    emit albums->GetIconTracks()->GetDelegate()->SigSelectTitle(RowByTitle(albums, "Autumn Lines"));
    MusicDBWindow *page = LastPushed();
    m_Device->ClearBodies();
    QString title;
    // Takes the title of whichever dialog opens and accepts just the track information; anything
    // else is cancelled and would send no tags.
    m_Script = [&title](QDialog *dialog) {
        title = dialog->windowTitle();
        return qobject_cast<TrackInfoDialog *>(dialog) ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    emit page->GetTableTracks()->SigMenuAction(RowByTitle(page, "Leaf Fall"), iOptionMenu_TagEdit);
    QCOMPARE(title, QString("Track info"));
    // The six name lists are loaded for the dialog's fields on the first use; the tracks need no
    // query because a single one is edited.
    QCOMPARE(Sqls().size(), 6);
    // The information is asked first. Its fields come back as tags without "success" and "msg",
    // followed by the command keys and the id of the track.
    QCOMPARE(Commands(), (QStringList{"{\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Info\",\"Cmd2\":\"Song\",\"ID\":2}",
                                      "{\"Title\":\"Leaf Fall\",\"Artist\":\"Ada Quartet\",\"Cmd0\":\"MusicDB\","
                                      "\"Cmd1\":\"Info\",\"Cmd2\":\"SetTag\",\"ID\":2}"}));
    // No reload after a single track's tags.
    m_Device->ClearBodies();
    emit page->GetTableTracks()->SigMenuAction(RowByTitle(page, "First Frost"), iOptionMenu_TagEdit);
    QCOMPARE(Sqls().size(), 0);
    // For the second track the name lists are already there, so it takes no query, just the
    // information and the tags.
    QCOMPARE(Commands().size(), 2);
}

// "Browser" as the source: the picked device file's address is the
// thumbnail, the image address empty; the confirmation shows it from the
// cache; the page's own item stays.
void TestMusicDBWindow::coverFromDevice()
{
    // The file browser gets a single folder to show; the file itself is chosen by the script
    // through the picker's slot.
    m_Device->SetReply("Browser", "{\"success\":true,\"msg\":\"\",\"Result\":[{\"Path\":\"hdd\",\"Type\":1}]}");
    MusicDBWindow *albums = OpenCategory(iCategory_Album);
    emit albums->GetIconTracks()->GetDelegate()->SigSelectTitle(RowByTitle(albums, "Autumn Lines"));
    MusicDBWindow *page = LastPushed();
    page->SetCoverRefreshDelay(0);
    m_Device->ClearBodies();
    QString confirmed;
    // Runs for each dialog on the way: the choice of the source, the file picker and the
    // confirmation. All are accepted, so the order of the steps is the page's own.
    m_Script = [&confirmed](QDialog *dialog) {
        if (auto *picker = qobject_cast<BrowserDialog *>(dialog))
            picker->SlotSelectCoverart("hdd/art/front.jpg");
        if (qobject_cast<ConfirmCoverArtDialog *>(dialog)) {
            QLabel *label = dialog->findChild<QLabel *>();
            // The confirmation shows the picture through a style sheet, which contains the path of
            // the cached file; that text is kept for the check below.
            confirmed = label ? label->styleSheet() : QString();
        }
        return int(QDialog::Accepted);
    };
    emit page->GetTableTracks()->SigMenuAction(RowByTitle(page, "Leaf Fall"), iOptionMenu_SearchCoverArt);

    const QString url = "http://" + m_Device->Host() + ":50006/File/hdd/art/front.jpg";
    // The name of the cached file is derived from the address, so the test works out the same name
    // to find the picture.
    const QString file = UtilQuillmer::GetCoverArtDir() + "/" + UtilQuillmer::GetCoverArtFileName(url);
    QVERIFY(QFileInfo::exists(file));
    QVERIFY2(confirmed.contains(file), qPrintable(confirmed));
    // For a picture from the device the address goes into "ThumUrl" and "ImageUrl" stays empty. A
    // track is named in a list, "IDs":[2].
    QCOMPARE(TestUtil::Last(Commands()),
             QString("{\"Cmd0\":\"MusicDB\",\"Cmd1\":\"SetArt\",\"Cmd2\":\"Song\",\"EventID\":7,"
                     "\"CoverArt\":{\"ImageUrl\":\"\",\"ThumUrl\":\"%1\"},\"IDs\":[2]}")
                 .arg(url));
    // Reload still lists the album's tracks.
    m_Device->ClearBodies();
    emit page->GetInfoTracks()->GetFormPlay()->SigMenuAction(iTopMenu_Reload);
    QCOMPARE(ShownTitles(page).size(), 3);
}

// A web source: the chosen result's image and thumbnail go to the device;
// after the answer the row fetches its new cover.
void TestMusicDBWindow::coverFromSearch()
{
    // The addresses point at the fake device's own host, so loading the result's thumbnail does
    // not leave the test.
    const QString thumb = "http://" + m_Device->Host() + ":50006/Image/t1.jpg";
    m_Device->SetReply("Etc", "CoverArt", "Search",
                       QString("{\"success\":true,\"msg\":\"\",\"Urls\":[{\"Image\":\"http://%1:50006/Image/i1.jpg\","
                               "\"Thum\":\"%2\"}],\"NextUrl\":\"\"}")
                           .arg(m_Device->Host(), thumb)
                           .toUtf8());
    WriteSetting("resize_item_value", 60);
    m_Host->show();
    MusicDBWindow *page = OpenCategory(iCategory_Artist);
    page->resize(m_Host->size());
    page->show();
    page->SetCoverRefreshDelay(0);
    m_Device->ClearBodies();
    QStringList terms;
    // One script for the dialogs in turn: the search notes its two terms and gets a site, the
    // result list gets its first picture chosen, and each is accepted.
    m_Script = [&terms](QDialog *dialog) {
        if (auto *search = qobject_cast<SearchCoverArtDialog *>(dialog)) {
            terms << search->GetKeyword() << search->GetArtist();
            search->SetSite("Google");
        }
        if (auto *result = qobject_cast<SearchCoverArtResultDialog *>(dialog))
            result->SlotSelectCoverArt(result->GetGrid()->BuiltRows()->index(0, 0));
        return int(QDialog::Accepted);
    };
    // The artist's cover may already have been fetched when the list was shown. Clearing the
    // record makes the request at the end a new one.
    m_Device->ClearImageRequests();
    emit page->GetTableTracks()->SigMenuAction(RowByTitle(page, "Cleo Dawn"), iOptionMenu_SearchCoverArt);
    // The table gives the row's artist column as the second term.
    QCOMPARE(terms, (QStringList{"Cleo Dawn", "Cleo Dawn"}));
    QCOMPARE(Commands().value(0), QString("{\"Cmd0\":\"Etc\",\"Cmd1\":\"CoverArt\",\"Cmd2\":\"Search\","
                                          "\"Site\":\"Google\",\"Search1\":\"Cleo Dawn\",\"Search2\":\"Cleo Dawn\"}"));
    // A category item is named by "Cat" and a single "ID", unlike the "IDs" list used for a track.
    // Both addresses of the result are passed on unchanged.
    QCOMPARE(TestUtil::Last(Commands()),
             QString("{\"Cmd0\":\"MusicDB\",\"Cmd1\":\"SetArt\",\"Cmd2\":\"Cat\",\"Cat\":\"Artist\","
                     "\"EventID\":7,\"CoverArt\":{\"ImageUrl\":\"http://%1:50006/Image/i1.jpg\","
                     "\"ThumUrl\":\"%2\"},\"ID\":3}")
                 .arg(m_Device->Host(), thumb));
    // The row is on screen and the delay is 0, so it asks for the new cover soon after the
    // device's answer.
    QTRY_VERIFY(m_Device->ImagePaths().contains("/Artist/3"));
}

// "Load count" and the column choices are stored and applied.
void TestMusicDBWindow::loadCountAndColumns()
{
    WriteSetting("resize_item_value", 60);
    MusicDBWindow *page = OpenCategory(iCategory_Album);
    // Answers two different dialogs, told apart by their class, so one script covers both menu
    // entries below.
    m_Script = [](QDialog *dialog) {
        if (auto *limit = qobject_cast<LimitCountDialog *>(dialog)) {
            // A count of 0 in the dialog means no limit and is stored as -1, the value that leaves
            // the limit out of the query.
            limit->SetCount(0);
            return int(QDialog::Accepted);
        }
        if (auto *columns = qobject_cast<SetCategoryColumnDialog *>(dialog)) {
            columns->SetArtist(true);
            columns->SetAlbum(true); // hidden on the album page
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    };
    m_Device->ClearBodies();
    emit page->GetInfoHome()->GetFormPlay()->SigMenuAction(iTopMenu_LoadCount);
    QCOMPARE(page->GetLimitCount(), -1);
    QVERIFY(!Sqls().isEmpty() && !TestUtil::Last(Sqls()).contains("limit"));

    emit page->GetInfoHome()->GetFormPlay()->SigMenuAction(iTopMenu_ShowColumns);
    QVERIFY(page->GetTableTracks()->IsColumnVisible(TableTracks::iTableTracks_Artist));
    QVERIFY(!page->GetTableTracks()->IsColumnVisible(TableTracks::iTableTracks_Album));

    SettingIO settings;
    settings.beginGroup("MusicDB");
    QCOMPARE(settings.value("limit_count").toInt(), -1);
    QCOMPARE(settings.value("show_category_artist").toBool(), true);
    // The album column was chosen and is stored, though the album page does not show it; the
    // artist page made below then does.
    QCOMPARE(settings.value("show_category_album").toBool(), true);
    settings.endGroup();

    // An artist page made later shows the album column.
    MusicDBWindow *artists = NewPage();
    // The columns are set up together with the mode, so no rows have to be requested to check
    // them.
    artists->SetCategoryPage(iMusicDBMode_Category, iCategory_Artist);
    QVERIFY(artists->GetTableTracks()->IsColumnVisible(TableTracks::iTableTracks_Album));
    QVERIFY(!artists->GetTableTracks()->IsColumnVisible(TableTracks::iTableTracks_Artist));
}

void TestMusicDBWindow::settingsOfOtherPagesKept_data()
{
    QTest::addColumn<PageAction>("change");
    // The key under which the change has to be stored, with its value in the next column.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("load count") << PageAction([](MusicDBWindow *p) {
        emit p->GetInfoHome()->GetFormPlay()->SigMenuAction(iTopMenu_LoadCount);
    }) << "limit_count" << QVariant(-1);
    // Sort, order and size are changed through the page's slots, while load count and columns go
    // through their dialogs, which the test's script answers.
    QTest::newRow("sort") << PageAction([](MusicDBWindow *p) { p->SlotSortMenu(2); }) << "sort_item_value"
                          << QVariant(2);
    QTest::newRow("order") << PageAction([](MusicDBWindow *p) { p->SlotIncDec(true); }) << "increase_item"
                           << QVariant(true);
    QTest::newRow("item size") << PageAction([](MusicDBWindow *p) { p->SlotResize(120); }) << "resize_item_value"
                               << QVariant(120);
    QTest::newRow("columns") << PageAction(
        [](MusicDBWindow *p) { emit p->GetInfoHome()->GetFormPlay()->SigMenuAction(iTopMenu_ShowColumns); })
                             << "show_category_artist" << QVariant(true);
}

// The album list made first, then a track page that shows the Time column:
// a later change on the album list stores its own choice and keeps the
// column, for the pages made after it.
void TestMusicDBWindow::settingsOfOtherPagesKept()
{
    QFETCH(PageAction, change);
    QFETCH(QString, key);
    QFETCH(QVariant, value);

    // Serves the album page and the track page: each opens its own column dialog, and whichever
    // comes is recognised by its class.
    m_Script = [](QDialog *dialog) {
        if (auto *limit = qobject_cast<LimitCountDialog *>(dialog))
            limit->SetCount(0);
        else if (auto *columns = qobject_cast<SetCategoryColumnDialog *>(dialog))
            columns->SetArtist(true);
        else if (auto *columns = qobject_cast<SetTrackColumnDialog *>(dialog))
            columns->SetTime(true);
        else
            return int(QDialog::Rejected);
        return int(QDialog::Accepted);
    };
    MusicDBWindow *albums = OpenCategory(iCategory_Album);
    MusicDBWindow *tracks = NewPage();
    tracks->SetTrackPage(iMusicDBMode_Track, iCategory_Album);
    // The track page stores its column after the album list has read the settings. The album
    // list's copy is therefore out of date, and writing that whole copy back would lose the
    // column.
    emit tracks->GetInfoTracks()->GetFormPlay()->SigMenuAction(iTopMenu_ShowColumns);
    QVERIFY(tracks->GetTableTracks()->IsColumnVisible(TableTracks::iTableTracks_Time));

    change(albums);
    SettingIO settings;
    settings.beginGroup("MusicDB");
    QCOMPARE(settings.value("show_track_time").toBool(), true);
    // Compared as text, because a value read back from a settings file may come as a string and
    // not as the number or bool that was stored.
    QCOMPARE(settings.value(key).toString(), value.toString());
    settings.endGroup();

    // The track page goes on with its own copies: its next change keeps the album list's.
    tracks->SlotResize(40);
    settings.beginGroup("MusicDB");
    QCOMPARE(settings.value(key).toString(), value.toString());
    QCOMPARE(settings.value("resize_track_value").toInt(), 40);
    settings.endGroup();

    // The page made last reads what both pages have stored, which is the result that matters to
    // the user.
    MusicDBWindow *later = NewPage();
    later->SetTrackPage(iMusicDBMode_Track, iCategory_Album);
    QVERIFY(later->GetTableTracks()->IsColumnVisible(TableTracks::iTableTracks_Time));
}

// Scrolling a long genre list down and back: each row that comes on screen
// has its cover and its count asked once; going back over answered rows
// sends nothing to the device.
void TestMusicDBWindow::scrollAsksEachRowOnce()
{
    MusicDBWindow *page = OpenLongGenreList();
    QVERIFY(page);

    QScrollBar *bar = page->GetIconTracks()->GetListView()->verticalScrollBar();
    // Goes down at most 4000, so with a longer scroll bar just the upper part of the thousand rows
    // is visited.
    const int end = qMin(bar->maximum(), 4000);
    // A row that scrolls off before its cover goes out has the cover dropped
    // (asked again when it is back), so each step lets the queue settle.
    const auto scrollTo = [bar](int value) {
        bar->setValue(value);
        return TestUtil::CoversSettled();
    };
    // Steps of 60 are smaller than the 180 height of a tile, so no row is jumped over.
    for (int value = 0; value < end; value += 60)
        QVERIFY(scrollTo(value));
    // The loop stops short of the end when that is not a multiple of 60: for 4000 its last step is
    // 3960.
    QVERIFY(scrollTo(end));
    // The genre of each count asked, and of each cover fetched.
    const auto counted = [this]() {
        // The id of the genre is part of the count query, and the bracketed group in the
        // expression picks it out.
        static const QRegularExpression genre("Song\\.GenreID = (\\d+)");
        QStringList ids;
        for (const QString &sql : Sqls()) {
            if (sql.contains("DISTINCT"))
                ids << genre.match(sql).captured(1);
        }
        // Counts and covers may reach the device in different orders. Sorting both lists lets them
        // be compared as plain lists, with duplicates still visible.
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    const auto covered = [this]() {
        QStringList ids;
        for (const QString &path : m_Device->ImagePaths())
            ids << path.section('/', 2);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    // The last step's counts may still be on their way to the device.
    QTRY_COMPARE(counted(), covered());
    const QStringList images = m_Device->ImagePaths();
    const QStringList asked = counted();
    // More than 40 covers means that the scrolling went beyond the first screen; otherwise the
    // checks for repeated requests would say little.
    QVERIFY2(images.size() > 40, qPrintable(QString::number(images.size())));
    // A set drops repeated entries, so equal sizes mean that no cover was fetched twice. The next
    // line says the same for the counts.
    QCOMPARE(QSet<QString>(images.begin(), images.end()).size(), images.size());
    QCOMPARE(QSet<QString>(asked.begin(), asked.end()).size(), asked.size());

    // From here on the rows have been answered. Neither a query nor a cover may be added while the
    // view goes back to the top.
    const int sent = m_Device->Bodies().size();
    for (int value = end; value >= 0; value -= 60)
        QVERIFY(scrollTo(value));
    QVERIFY(scrollTo(0));
    QCOMPARE(m_Device->Bodies().size(), sent);
    QCOMPARE(m_Device->ImagePaths(), images);
}

// A one-disc album's tracks are asked for after its disc list, when the page
// is no longer busy, so its sort can be changed while they wait. The rows
// shown are the newer fill's alone, as if asked once.
void TestMusicDBWindow::refilledWhileItWaits()
{
    const auto open = [this]() {
        MusicDBWindow *page = NewPage();
        page->SetTrackPage(iMusicDBMode_Track, iCategory_Album);
        page->RequestTrack(1, -1, -1);
        return page;
    };
    // A page that is refilled once gives the rows to expect, so the test does not write down an
    // order of its own.
    MusicDBWindow *once = open();
    once->SlotItemIncDec(false);
    const QStringList expected = ShownTitles(once);
    QCOMPARE(expected.size(), 3);

    MusicDBWindow *page = open();
    bool refilled = false;
    bool idle = false;
    // Steps in when the first track query arrives, recognised by the column it selects. The flag
    // keeps the second fill, which sends the same kind of query, from starting a third one.
    QMetaObject::Connection hook = connect(m_Device, &TestDevice::SigRequest, this, [&](QString body) {
        if (refilled || !body.contains("Song.ROWID as id"))
            return;
        refilled = true;
        // Holds the answer back for 800 ms, so that the timer below runs while the page is still
        // waiting for it.
        m_Device->SetDelay(800, "Query");
        QTimer::singleShot(0, this, [&]() {
            // The delay is lifted before the second fill, whose answer therefore overtakes the one
            // still held back.
            m_Device->SetDelay(0, "Query");
            // Notes whether the host takes input at this moment. If it were locked, a user could
            // not change the sort here and the case could not arise.
            idle = m_Host->isEnabled();
            page->SlotItemIncDec(false);
        });
    });
    page->SlotItemIncDec(true);
    // By now the outer call has returned with both fills behind it, so the locals the hook refers
    // to are no longer needed.
    disconnect(hook);
    QVERIFY(refilled);
    QVERIFY(idle);
    // Three rows in the order of the second fill. If the late answer were added as well there
    // would be six, and if it replaced them the order would be the other one.
    QCOMPARE(ShownTitles(page), expected);
}

// The tag edit of one track waits for the name lists; another track's tag
// edit runs to its end meanwhile. Each track's tags go to that track.
void TestMusicDBWindow::tagEditWhileAnotherWaits()
{
    m_Device->SetReply("MusicDB", "Info", "Song", "{\"success\":true,\"msg\":\"\",\"Title\":\"T\"}");
    MusicDBWindow *albums = OpenCategory(iCategory_Album);
    emit albums->GetIconTracks()->GetDelegate()->SigSelectTitle(RowByTitle(albums, "Autumn Lines"));
    MusicDBWindow *page = LastPushed();
    // Both edits are accepted at once, so what decides the order of the commands is the waiting
    // and not the user.
    m_Script = [](QDialog *dialog) {
        return qobject_cast<TrackInfoDialog *>(dialog) ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    m_Device->ClearBodies();
    bool second = false;
    QMetaObject::Connection hook = connect(m_Device, &TestDevice::SigRequest, this, [&](QString body) {
        // Acts on the first query after the edit began, which is the first name list; later
        // queries pass unhindered.
        if (second || !body.startsWith("{\"Cmd0\":\"Query\""))
            return;
        second = true;
        // Keeps the first edit waiting for its name list while the timer below starts the edit of
        // the other track.
        m_Device->SetDelay(800, "Query");
        QTimer::singleShot(0, this, [&]() {
            m_Device->SetDelay(0, "Query");
            // The second edit starts while the first call is still on the stack, so the page must
            // not keep the track being edited in one shared place.
            emit page->GetTableTracks()->SigMenuAction(RowByTitle(page, "First Frost"), iOptionMenu_TagEdit);
        });
    });
    emit page->GetTableTracks()->SigMenuAction(RowByTitle(page, "Leaf Fall"), iOptionMenu_TagEdit);
    disconnect(hook);
    QVERIFY(second);
    QList<int> tagged;
    for (const QString &body : Commands()) {
        const CJsonNode node = Parse(body);
        if (node.GetString("Cmd2") == "SetTag")
            tagged << node.GetInt("ID");
    }
    // First Frost with id 1 was started later but finishes first; Leaf Fall with id 2 follows when
    // its name lists are in. Mixed-up tracks would show one id twice.
    QCOMPARE(tagged, (QList<int>{1, 2}));
}

// Provides main() with a QApplication, which the widgets need, and runs the slots of the class.
// The moc file is included after it because the class with Q_OBJECT is defined in a source file
// and not in a header.
QTEST_MAIN(TestMusicDBWindow)
#include "tst_musicdbwindow.moc"
