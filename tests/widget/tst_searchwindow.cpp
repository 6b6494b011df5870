/*
 * Drives a SearchWindow against a fake device and checks what it sends, shows and opens. Each test
 * builds its own Fixture, which serves a test music database and parents the page to a widget that
 * records pushed pages. A search sends an album, an artist and a track query, the answers fill
 * three sections, and cover images follow on their own requests. The tests then read the device's
 * recorded bodies and image paths, the rows of the sections, or the pages pushed by delegate
 * signals, clicks and keys.
 */
#include "manager/MusicDBTypes.h"
#include "manager/SQLManager.h"
#include "network/CoverQueue.h"
#include "support/TestDevice.h"
#include "support/TestMusicDB.h"
#include "support/TestUtil.h"
#include "util/CJsonNode.h"
#include "util/UtilQuillmer.h"
#include "widget/MusicDBWindow.h"
#include "widget/SearchWindow.h"
#include "widget/formTop/InfoTracks.h"
#include "widget/formBottom/SearchCategory.h"
#include "widget/formBottom/SearchCategoryDelegate.h"
#include "widget/formBottom/SearchTrack.h"
#include "widget/formBottom/SearchTrackDelegate.h"

#include <QAction>
#include <QFileInfo>
#include <QListView>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Builds the request body expected for one category, to be compared as a whole string with what
// the device received. The SQL comes from SQLManager itself, so a comparison shows that the page
// asked the right query, while the ids listed afterwards show whether that query finds the right
// rows.
QString SearchBody(int category, const QString &keyword)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Query");
    node.Add("Cmd1", "Song");
    node.Add("As", true);
    node.Add("Al", false);
    node.Add("Sql", SQLManager().GetQuerySearchList(category, keyword));
    return node.ToString(true);
}

QList<int> Ids(ItemViewBase *view)
{
    QList<int> ids;
    // The count comes from AllRows and the items from BuiltRows, so both must number their rows
    // alike; an item missing from BuiltRows would be dereferenced as null.
    for (int row = 0; row < view->AllRows()->rowCount(); ++row)
        ids << view->BuiltRows()->item(row)->data(Qt::UserRole).toInt();
    return ids;
}

// The page as the main window holds it: a parent that records the pushes.
class Holder : public QWidget
{
    Q_OBJECT
public:
    // Pushes in the order they came, with their titles. The pointers are only borrowed: a pushed
    // page belongs to its QObject parent.
    QList<QPair<QWidget *, QString>> pushed;

public slots:
    void SlotAddWidget(QWidget *widget, QString title) { pushed.append({widget, title}); }
    void SlotRemoveWidget(QWidget *) {}
};

// Members are destroyed in reverse order, so the holder goes before the database and the device
// that answer its page. Keep the device declared first.
struct Fixture
{
    TestDevice device;
    TestMusicDB db;
    Holder holder;
    SearchWindow *page = nullptr;

    Fixture()
    {
        // The replies are in place before the page exists, so whatever it asks from its
        // constructor on finds an answer.
        db.Serve(device);
        device.SetReply("MusicDB", "Play", "Song", "{\"success\":true,\"msg\":\"\"}");
        // The size is fixed because several tests depend on geometry: which rows are on screen,
        // where a title is clicked, and which section lies above another.
        holder.resize(1000, 800);
        page = new SearchWindow(&holder, device.Addr());
        Page::TakeOver(page, &holder);
        page->resize(1000, 800);
    }

    // Gives nullptr when nothing was pushed, when the last push has another title, or when it is
    // not a MusicDBWindow. It looks at the last push only, so a caller expecting a second page
    // must also check that it differs from the first.
    MusicDBWindow *LastPushed(const QString &title = "Music DB")
    {
        if (holder.pushed.isEmpty() || holder.pushed.last().second != title)
            return nullptr;
        return qobject_cast<MusicDBWindow *>(holder.pushed.last().first);
    }
};

// The ids of what a music database page lists, ascending.
QList<int> NodeIds(MusicDBWindow *page)
{
    QList<int> ids;
    for (const CJsonNode &node : page->GetNodeList())
        ids << node.GetInt("id");
    // The page's own sort order is not what is checked here.
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

class TestSearchWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so
    // the two names must be changed together.
    void searchShowsSectionsWithResults_data();
    void searchShowsSectionsWithResults();
    void coversFromImagePort();
    void queriesNotHeldBackByCovers();
    void coversOnScreenFirst();
    void playTrack();
    void openAlbumAndArtist();
    void goToAlbumFromTrackMenu();
    void tabStopsAreResults();
    void tabFollowsTheScreen_data();
    void tabFollowsTheScreen();
    void keysOpenAsAClick_data();
    void keysOpenAsAClick();
};

void TestSearchWindow::initTestCase()
{
    TestUtil::IsolateStandardPaths();
}

void TestSearchWindow::searchShowsSectionsWithResults_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QList<int>>("albums");
    QTest::addColumn<QList<int>>("artists");
    QTest::addColumn<QList<int>>("tracks");

    // The columns after the keyword are the ids expected in each section; an empty list means the
    // section has no hits.
    QTest::newRow("all three") << "Dawn" << QList<int>{4} << QList<int>{3} << QList<int>{7};
    QTest::newRow("tracks only") << "Done" << QList<int>() << QList<int>() << QList<int>{15};
    // The keyword is a lone double quote. It has to reach the query as a character to look for,
    // and it has hits in all three categories.
    QTest::newRow("double quote is text") << "\"" << QList<int>{6} << QList<int>{4} << QList<int>{3};
    QTest::newRow("nothing") << "zzz" << QList<int>() << QList<int>() << QList<int>();
    QTest::newRow("markup is text") << "<b>x</b>" << QList<int>() << QList<int>() << QList<int>();
}

void TestSearchWindow::searchShowsSectionsWithResults()
{
    QFETCH(QString, keyword);
    QFETCH(QList<int>, albums);
    QFETCH(QList<int>, artists);
    QFETCH(QList<int>, tracks);

    Fixture f;
    // Cleared after the fixture is built, so the error lines counted at the end come from this
    // search alone.
    TestUtil::ClearLog();
    f.page->Search(keyword);

    // Compared without waiting, so all three queries must have gone out, in this order, by the
    // time Search returns. The exact list also rules out a fourth request.
    QCOMPARE(f.device.Bodies(),
             (QStringList{SearchBody(iCategory_Album, keyword), SearchBody(iCategory_Artist, keyword),
                          SearchBody(iCategory_Track, keyword)}));
    // Looked up through frameTitle because the sections have a labelTitle of their own.
    QLabel *title = f.page->findChild<QWidget *>("frameTitle")->findChild<QLabel *>("labelTitle");
    QCOMPARE(title->text(), QString("Search results for \"%1\"").arg(keyword));
    // With plain text the keyword <b>x</b> appears as typed; automatic detection could render it
    // as bold.
    QCOMPARE(title->textFormat(), Qt::PlainText);

    struct Section
    {
        ItemViewBase *view;
        QList<int> ids;
        const char *frame;
        QString title;
    };
    const QList<Section> sections = {
        {f.page->GetAlbumSection(), albums, "frameAlbum", "Album"},
        {f.page->GetArtistSection(), artists, "frameArtist", "Artist"},
        {f.page->GetTrackSection(), tracks, "frameTrack", "Track"},
    };
    int errors = 0;
    const bool none = albums.isEmpty() && artists.isEmpty() && tracks.isEmpty();
    for (const Section &s : sections) {
        if (s.ids.isEmpty()) {
            // One error line is expected per section without hits: "Done" finds only a track,
            // which makes 2, and "zzz" finds nothing, which makes 3.
            ++errors;
            // No hits at all: the track section stands with its empty frame.
            const bool emptyFrame = none && s.view == f.page->GetTrackSection();
            QCOMPARE(s.view->isVisibleTo(f.page), emptyFrame);
            if (emptyFrame) {
                QVERIFY(s.view->findChild<QFrame *>("frameEmpty")->isVisibleTo(f.page));
                QVERIFY(!s.view->GetListView()->isVisibleTo(f.page));
            }
            continue;
        }
        QCOMPARE(s.view->isVisibleTo(f.page), true);
        // A section may have no frameEmpty at all; where there is one, it must be hidden once
        // there are hits.
        QVERIFY(!s.view->findChild<QFrame *>("frameEmpty")
                || !s.view->findChild<QFrame *>("frameEmpty")->isVisibleTo(f.page));
        QCOMPARE(s.view->parentWidget()->objectName(), QString(s.frame));
        QCOMPARE(Ids(s.view), s.ids);
        QCOMPARE(s.view->findChild<QLabel *>("labelTitle")->text(), s.title);
    }
    // Empty answers are only logged.
    int logged = 0;
    for (const QString &line : TestUtil::LogLines())
        logged += TestUtil::LogMessage(line).startsWith("error [");
    // Equality works both ways: an empty answer that was not logged fails, and so does an
    // unrelated error line.
    QCOMPARE(logged, errors);
}

void TestSearchWindow::coversFromImagePort()
{
    // Starting from an empty cover directory makes the page request each image, which the exact
    // path list below relies on.
    UtilQuillmer::RemoveCoverArtDir();
    UtilQuillmer::MakeCoverArtDir();
    Fixture f;
    f.page->Search("Dawn");
    const QList<ItemViewBase *> views = {f.page->GetAlbumSection(), f.page->GetArtistSection(),
                                         f.page->GetTrackSection()};
    for (ItemViewBase *view : views)
        QTRY_VERIFY(QFileInfo(view->BuiltRows()->item(0)->data(Qt::UserRole + 1).toString()).isFile());
    QStringList paths = f.device.ImagePaths();
    // The order in which the images are requested is not the subject here, so sorting keeps it out
    // of the comparison.
    paths.sort();
    QCOMPARE(paths, (QStringList{"/Album/4", "/Artist/3", "/Song/7"}));
    // Answers for another category or a row that is not there change nothing.
    f.page->SlotCoverArtUpdate("/tmp/other.jpg", 0, iCategory_Genre);
    // "Dawn" finds a single album, so row 5 does not exist; the update must be dropped without
    // touching row 0.
    f.page->SlotCoverArtUpdate("/tmp/other.jpg", 5, iCategory_Album);
    for (ItemViewBase *view : views)
        QVERIFY(view->BuiltRows()->item(0)->data(Qt::UserRole + 1).toString() != "/tmp/other.jpg");
}

void TestSearchWindow::queriesNotHeldBackByCovers()
{
    // The album section's covers come slowly: the artist and track queries
    // go out before any of them is in.
    UtilQuillmer::RemoveCoverArtDir();
    UtilQuillmer::MakeCoverArtDir();
    Fixture f;
    // The delay keeps the covers out for long enough to look at the state between the query
    // answers and the first image.
    f.device.SetImageDelay(1000);
    f.page->Search("Dawn");
    QCOMPARE(f.device.Bodies(), (QStringList{SearchBody(iCategory_Album, "Dawn"), SearchBody(iCategory_Artist, "Dawn"),
                                             SearchBody(iCategory_Track, "Dawn")}));
    // The album row is already built but has no cover path yet, which proves that the queries did
    // not wait for the image.
    QCOMPARE(f.page->GetAlbumSection()->BuiltRows()->item(0)->data(Qt::UserRole + 1).toString(), QString());
    QCOMPARE(Ids(f.page->GetTrackSection()), QList<int>{7});
    // And then they land.
    QTRY_VERIFY_WITH_TIMEOUT(
        QFileInfo(f.page->GetAlbumSection()->BuiltRows()->item(0)->data(Qt::UserRole + 1).toString()).isFile(), 10000);
}

// The rows of a section that are on screen.
QList<int> OnScreen(ItemViewBase *view)
{
    // Both rectangles are in viewport coordinates. A row that is only partly visible counts, and
    // one without a visual rectangle does not.
    QList<int> rows;
    QListView *list = view->GetListView();
    for (int row = 0; row < view->AllRows()->rowCount(); ++row)
        if (list->viewport()->rect().intersects(list->visualRect(view->BuiltRows()->index(row, 0))))
            rows << row;
    return rows;
}

void TestSearchWindow::coversOnScreenFirst()
{
    // Every section asks for all its rows as they come; the track rows on
    // screen waited behind the album strip's rows off screen.
    UtilQuillmer::RemoveCoverArtDir();
    UtilQuillmer::MakeCoverArtDir();
    Fixture f;
    // Drops the database's replies so that the handler below answers all three queries with the
    // same 100 rows.
    f.device.ClearReplies();
    f.device.SetHandler("Query", [](const CJsonNode &) {
        QStringList rows;
        // Ids run from 1, so row 0 holds id 1 and row r holds id r + 1; the path lookup below
        // depends on it.
        for (int id = 1; id <= 100; ++id)
            rows << QString("{\"id\":\"%1\",\"title\":\"Name %1\"}").arg(id);
        return QString("{\"success\":true,\"Result\":[%1]}").arg(rows.join(',')).toUtf8();
    });
    // Slow images let requests pile up, so that the order in which they leave can be seen.
    f.device.SetImageDelay(100);
    f.holder.show();
    f.page->show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.holder));
    f.page->Search("x");
    // Lets pending layout work run before the visible rows are read.
    QCoreApplication::processEvents();

    SearchTrack *tracks = f.page->GetTrackSection();
    const QList<int> shown = OnScreen(tracks);
    // Some rows must be visible and some not, or the test would have no order to tell apart.
    QVERIFY(!shown.isEmpty() && shown.size() < 100);
    const auto covered = [tracks, &shown]() {
        for (int row : shown)
            if (!QFileInfo(tracks->BuiltRows()->item(row)->data(Qt::UserRole + 1).toString()).isFile())
                return false;
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(covered(), 20000);
    // Before the tracks came, the album strip had its rows on screen and at
    // most a few more on the wire; after, the tracks on screen go before
    // any album off screen.
    const QStringList paths = f.device.ImagePaths();
    // Becomes the index of the first track image request, or the length of the list if there is
    // none.
    int firstSong = 0;
    while (firstSong < paths.size() && !paths.at(firstSong).startsWith("/Song/"))
        ++firstSong;
    const int albumsBefore = paths.mid(0, firstSong).filter("/Album/").size();
    // Requests already on the wire cannot be taken back, hence the allowance. With 6 albums on
    // screen and, say, 4 allowed in flight, up to 10 album requests may precede the first track.
    const int limit = OnScreen(f.page->GetAlbumSection()).size() + CoverQueue::kMaxInFlight;
    QVERIFY2(albumsBefore <= limit, qPrintable(paths.join(',')));
    const QStringList after = paths.mid(firstSong);
    const int nextAlbum = after.indexOf(QRegularExpression("^/Album/"));
    for (int row : shown) {
        // This indexOf compares whole strings, so "/Song/1" for row 0 does not match "/Song/10".
        const int at = after.indexOf(QString("/Song/%1").arg(row + 1));
        QVERIFY2(at >= 0 && (nextAlbum < 0 || at < nextAlbum), qPrintable(paths.join(',')));
    }
    QVERIFY(TestUtil::CoversSettled(30000));
    // Three sections of 100 rows make 300: reordering must neither lose a request nor send one
    // twice.
    QCOMPARE(f.device.ImageRequestCount(), 300);
}

void TestSearchWindow::playTrack()
{
    Fixture f;
    f.page->Search("Done");
    // Forgets the three search queries, leaving just the play command to compare.
    f.device.ClearBodies();
    emit f.page->GetTrackSection()->GetDelegate()->SigSelectPlay(15, iPlayWhere_Clear);
    QCOMPARE(f.device.Bodies(),
             QStringList{"{\"IDs\":[15],\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Play\",\"Cmd2\":\"Song\",\"Where\":3}"});
}

void TestSearchWindow::openAlbumAndArtist()
{
    Fixture f;
    f.page->Search("Dawn");

    const QString cover = f.page->GetAlbumSection()->BuiltRows()->item(0)->data(Qt::UserRole + 1).toString();
    QVERIFY(QFileInfo(cover).isFile());
    emit f.page->GetAlbumSection()->GetDelegate()->SigSelectTitle(4, cover);
    MusicDBWindow *album = f.LastPushed();
    QVERIFY(album);
    // Being a child of the search page, the opened page is deleted along with it.
    QCOMPARE(album->parent(), f.page);
    QCOMPARE(album->GetKind(), int(iMusicDBMode_Track));
    QCOMPARE(album->GetCategory(), int(iCategory_Album));
    QCOMPARE(NodeIds(album), (QList<int>{11, 12}));
    QCOMPARE(album->GetInfoTracks()->GetCoverArt(), cover);

    emit f.page->GetArtistSection()->GetDelegate()->SigSelectTitle(3, cover);
    MusicDBWindow *artist = f.LastPushed();
    // LastPushed would return the album page again if the second signal pushed nothing, so the
    // pointers are compared too.
    QVERIFY(artist && artist != album);
    // An artist opens a list of albums, so the ids 3 and 4 below are albums, where the album page
    // listed tracks 11 and 12.
    QCOMPARE(artist->GetKind(), int(iMusicDBMode_ItemAlbum));
    QCOMPARE(artist->GetCategory(), int(iCategory_Artist));
    QCOMPARE(NodeIds(artist), (QList<int>{3, 4}));
    QCOMPARE(f.holder.pushed.size(), 2);
}

void TestSearchWindow::goToAlbumFromTrackMenu()
{
    Fixture f;
    f.page->show();
    f.page->Search("Done");
    SearchTrack *tracks = f.page->GetTrackSection();
    const QModelIndex index = tracks->BuiltRows()->index(0, 0);
    // The cover arrives after the search, and the path read next is compared with the opened
    // page's, so it must not be empty.
    QTRY_VERIFY(!index.data(SearchTrack::iSearchRole_CoverArt).toString().isEmpty());
    const QString cover = index.data(SearchTrack::iSearchRole_CoverArt).toString();
    // The emit has to return with the menu filled; a slot that blocked until the menu closed would
    // stall the test here.
    emit tracks->GetDelegate()->SigSelectMenu(index, QPoint(10, 10));

    QMenu *menu = f.page->GetTrackMenu();
    QCOMPARE(menu->actions().size(), 1);
    QAction *action = menu->actions().first();
    QCOMPARE(action->text(), QString("Go to album"));
    // The entry carries its target in its data, and triggering it opens the page that lists track
    // 15.
    QCOMPARE(action->data().toInt(), 30);
    menu->hide();
    action->trigger();

    MusicDBWindow *album = f.LastPushed();
    QVERIFY(album);
    QCOMPARE(album->GetKind(), int(iMusicDBMode_Track));
    QCOMPARE(NodeIds(album), (QList<int>{15}));
    QCOMPARE(album->GetInfoTracks()->GetCoverArt(), cover);
}

// Tab stops only at the result lists, each of which shows its focus.
void TestSearchWindow::tabStopsAreResults()
{
    Fixture f;
    f.holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.holder));
    f.page->Search("Dawn");
    QStringList stops;
    // The focus chain is a ring, so the walk ends when it is back at the holder.
    for (QWidget *widget = f.holder.nextInFocusChain(); widget != &f.holder; widget = widget->nextInFocusChain())
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&f.holder))
            stops << widget->metaObject()->className();
    // Exactly one list per section: a button or other widget accepting Tab would add a name and
    // fail.
    QCOMPARE(stops, (QStringList{"QListView", "QListView", "QListView"}));
}

// Tab walks the result lists from the top of the screen down, whatever
// order their answers came in.
void TestSearchWindow::tabFollowsTheScreen_data()
{
    QTest::addColumn<QString>("answers");
    QTest::newRow("albums, artists, tracks") << "album artist track";
    QTest::newRow("tracks, artists, albums") << "track artist album";
    QTest::newRow("artists, tracks, albums") << "artist track album";
}

void TestSearchWindow::tabFollowsTheScreen()
{
    QFETCH(QString, answers);
    Fixture f;
    f.holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.holder));
    CJsonNode row(CJsonNode::Object);
    row.Add("ID", 1);
    row.Add("Title", "Dawn");
    // The answer slots are called directly, without a search, so that the test decides which
    // section fills first.
    for (const QString &answer : answers.split(' ')) {
        if (answer == "album")
            f.page->SlotRespAlbumList({row});
        else if (answer == "artist")
            f.page->SlotRespArtistList({row});
        else
            f.page->SlotRespTrackList({row});
    }
    QTest::qWait(50); // the layouts place the sections
    QList<int> tops;
    for (QWidget *widget = f.holder.nextInFocusChain(); widget != &f.holder; widget = widget->nextInFocusChain())
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&f.holder))
            tops << widget->mapTo(&f.holder, QPoint(0, 0)).y();
    // Must stay ahead of the indexing below: on a mismatch QCOMPARE leaves the function before
    // tops[2] is read.
    QCOMPARE(tops.size(), 3);
    QVERIFY2(tops[0] < tops[1] && tops[1] < tops[2],
             qPrintable(QString("%1 %2 %3").arg(tops[0]).arg(tops[1]).arg(tops[2])));
}

// Return and Enter on a focused result do what a click on its title does,
// with the same bytes: play the track, open the album or artist.
void TestSearchWindow::keysOpenAsAClick_data()
{
    // An index into the views array of the test: 0 album, 1 artist, 2 track. Two keys for each
    // give six runs.
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("key");
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        const char *name = key == Qt::Key_Return ? "Return" : "Enter";
        QTest::addRow("album %s", name) << 0 << key;
        QTest::addRow("artist %s", name) << 1 << key;
        QTest::addRow("track %s", name) << 2 << key;
    }
}

void TestSearchWindow::keysOpenAsAClick()
{
    QFETCH(int, section);
    QFETCH(int, key);
    Fixture f;
    f.holder.show();
    f.page->show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.holder));
    f.page->Search("Dawn");
    ItemViewBase *views[] = {f.page->GetAlbumSection(), f.page->GetArtistSection(), f.page->GetTrackSection()};
    ItemViewBase *view = views[section];
    QListView *list = view->GetListView();
    const QModelIndex first = view->BuiltRows()->index(0, 0);
    const QRect rect = list->visualRect(first);
    // The spot comes from the delegate's own layout, so the click still lands on the title if the
    // layout changes. Track rows keep their spots in a list of hit areas, the other sections in a
    // title rectangle.
    const QPoint title = section == 2 ? SearchTrackDelegate::Layout(rect).hitAreas.first().center()
                                      : SearchCategoryDelegate::Layout(rect).title.center();
    // What happened: the bodies sent and the kind of page pushed.
    const auto outcome = [&f]() {
        QStringList seen = f.device.Bodies();
        for (const auto &pushed : f.holder.pushed) {
            MusicDBWindow *page = qobject_cast<MusicDBWindow *>(pushed.first);
            seen << QString("page %1 %2").arg(page ? page->GetKind() : -1).arg(page ? page->GetCategory() : -1);
        }
        f.device.ClearBodies();
        f.holder.pushed.clear();
        return seen;
    };
    // Discards the bodies of the search itself.
    outcome();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, title);
    const QStringList clicked = outcome();
    // Without this, a click and a key that both did nothing would compare equal.
    QVERIFY(!clicked.isEmpty());
    list->setFocus(Qt::TabFocusReason);
    // The key acts on the current row, so it is set to the row that was clicked.
    list->setCurrentIndex(first);
    QTest::keyClick(list, Qt::Key(key));
    QCOMPARE(outcome(), clicked);
}

// The Q_OBJECT classes are declared in this .cpp, so their moc code has to be included below for
// the test to link.
QTEST_MAIN(TestSearchWindow)
#include "tst_searchwindow.moc"
