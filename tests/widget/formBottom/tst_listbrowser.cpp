/*
 * Checks a list browser widget and its row delegate by feeding them JSON nodes. Most tests build a
 * list, fill it through SetNodeList with a page number, and read the resulting rows back from the
 * item model that BuiltRows returns. The page number decides which keys of a node count and
 * whether selection is kept by path or by row. The request tests first put the list in an exposed
 * window and watch its signals, while the layout and press tests go straight to the delegate with
 * a row rectangle of 1200 by 50.
 */
#include <QtTest>
#include <QFrame>
#include <QLabel>

#include "support/DelegateTestUtil.h"
#include "support/TestUtil.h"
#include "util/DeviceTypes.h"
#include "util/UtilQuillmer.h"
#include "widget/formBottom/ListBrowser.h"

using namespace DelegateTestUtil;

namespace {

// Page numbers as SetNodeList and Layout take them. On the first two a row's Id is its row number.
const int kBrowser = 0x103;
const int kIService = 0x104;
// Stands for the pages that are neither of the two above: their rows take Id from the node's own
// ID. One row of roles_data uses 0x7 instead and expects the same treatment.
const int kQobuz = -1;

// The play bit matters as much as the kind: a folder without it keeps its own second line and asks
// for no cover.
const int kSong = iFolderType_Mask_Song | iFolderType_Mask_Play_Select;
const int kFolder = iFolderType_Mask_Dir | iFolderType_Mask_Sub | iFolderType_Mask_Play_Select;

// The two-string arg fills %1 and %2 in one go and leaves %3 for the type. Nothing is escaped, so
// a quote or backslash in name or path would break the JSON. Bot is a fixed text, which lets a
// test see that the scan has cleared it.
QString Song(const QString &path, const QString &name = QString())
{
    return QString(R"({"Name":"%1","Path":"%2","Type":%3,"Bot":"tag line"})").arg(name, path).arg(kSong);
}

// A page holding the list, so that the list's grandparent exists for the busy overlay.
struct Page
{
    QWidget page;
    // Owned by page through Qt's parent chain, as the list is through frame, so nothing is deleted
    // here.
    QWidget *frame;
    ListBrowser *list;
    Page()
    {
        frame = new QWidget(&page);
        list = new ListBrowser(frame);
        // There is no layout to size the list, so it gets its size by hand.
        list->resize(1200, 600);
        page.resize(1200, 600);
        // Shown last, because children made before their parent is shown appear with it, while
        // children added later would stay hidden.
        page.show();
    }
};

} // namespace

// No list outlives a test: those that need one build it as a local, so rows and selection can't
// carry over from one test to the next.
class TestListBrowser : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot once ahead of the tests, so it takes effect before any list is built.
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void form();
    // A slot with the _data suffix is no test of its own: Qt Test runs it before its namesake,
    // which then runs once per row of the table.
    void roles_data();
    void roles();
    void typesAreOred();
    void scanRequests_data();
    void scanRequests();
    void infoBotAnswerStays();
    void browserSelectionByPath();
    void nodeSelection();
    void geometry();
    void hits_data();
    void hits();
    void unreadableRowIgnoresPresses();
};

// The children are looked up by object name, so those names are part of what this test fixes.
void TestListBrowser::form()
{
    ListBrowser list;
    list.resize(400, 300);
    // Needed for the checks below, since isVisible() is false for a child whose window isn't
    // shown.
    list.show();
    QVERIFY(list.findChild<QFrame *>("frameList"));
    QCOMPARE(list.findChild<QLabel *>("labelEmpty")->text(), QString("Not Available"));
    QCOMPARE(list.GetListView()->gridSize(), QSize(170, 50));
    QCOMPARE(list.GetListView()->viewMode(), QListView::ListMode);
    // Asked with a blank option and an invalid index, so the hint can't depend on a row; it has to
    // match the grid size.
    QCOMPARE(list.GetDelegate()->sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(170, 50));
    list.ShowEmptyFrame(true);
    QVERIFY(list.findChild<QFrame *>("frameEmpty")->isVisible());
    QVERIFY(!list.GetListView()->isVisible());
    // Even a page without nodes takes the empty frame away.
    list.SetNodeList({}, kBrowser);
    QVERIFY(!list.findChild<QFrame *>("frameEmpty")->isVisible());
}

// The bot column is the text left after the scan, which may differ from the node's own Bot. The id
// column counts just for pages that take Id from the node; elsewhere it holds a filler 0.
void TestListBrowser::roles_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QVariant>("id");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("bot");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("size");

    const QString folderIcon = UtilQuillmer::GetCoverArtIcon(kBrowser, QString());
    // Without a Name the title falls back to Path. 185 seconds are 3 * 60 + 5, hence "03:05",
    // while Size passes through as text. The Bot "x" is gone because the row is a playable song.
    QTest::newRow("browser song without name")
        << kBrowser << QString(R"({"Path":"a.flac","Type":%1,"Bot":"x","Duration":"185","Size":"30 MB"})").arg(kSong)
        << QVariant(0) << "a.flac"
        << "a.flac"
        << ""
        << "03:05"
        << "30 MB";
    // The play bit makes the path the image and drops the "3 items" line.
    QTest::newRow("browser playable folder")
        << kBrowser << QString(R"({"Name":"Jazz","Path":"Jazz","Type":%1,"Bot":"3 items"})").arg(kFolder) << QVariant(0)
        << "Jazz"
        << "Jazz"
        << ""
        << ""
        << "";
    // Has the play bit like the folder above, yet its line survives the scan.
    QTest::newRow("browser playlist keeps its line")
        << kBrowser
        << QString(R"({"Name":"Best","Path":"best.m3u","Type":%1,"Bot":"12 tracks"})")
               .arg(iFolderType_Mask_Pls | iFolderType_Mask_Play_Select)
        << QVariant(0) << "best.m3u"
        << "Best"
        << "12 tracks"
        << ""
        << "";
    // Without the play bit the image is the built-in folder icon. The expected "empty" is the
    // node's own text, not an empty string.
    QTest::newRow("browser plain folder")
        << kBrowser << QString(R"({"Name":"Old","Path":"Old","Type":%1,"Bot":"empty"})").arg(iFolderType_Mask_Dir)
        << QVariant(0) << folderIcon << "Old"
        << "empty"
        << ""
        << "";
    // With no Bot in the node, the second text is the path. The Upnp rows of scanRequests_data
    // lack the play bit and end up with no text.
    QTest::newRow("browser upnp") << kBrowser
                                  << QString(
                                         R"({"Name":"Server","Path":"upnp/1","Type":%1,"Art":"http://10.0.0.9/a.jpg"})")
                                         .arg(iFolderType_Mask_Upnp | iFolderType_Mask_Play_Select)
                                  << QVariant(0) << "http://10.0.0.9/a.jpg"
                                  << "Server"
                                  << "upnp/1"
                                  << ""
                                  << "";
    // An empty Art gives way to Icon. Time is a number of seconds here, so 60 becomes "01:00".
    QTest::newRow("airable icon address")
        << kIService << R"({"Top":"Jazz","Bot1":"24/7","Art":"","Icon":"http://x/icon.png","Time":60,"Type":16})"
        << QVariant(0) << "http://x/icon.png"
        << "Jazz"
        << "24/7"
        << "01:00"
        << "";
    // Art may be a plain name, which is turned into a built-in icon. A node without Time shows no
    // time at all rather than zeros.
    QTest::newRow("airable art name") << kIService << R"({"Top":"Radio","Art":"radio","Type":1})" << QVariant(0)
                                      << UtilQuillmer::GetCoverArtIcon(kIService, "radio") << "Radio"
                                      << ""
                                      << ""
                                      << "";
    // The ID is text and need not be a number. From 3600 seconds on, the time gains an hours part.
    QTest::newRow("qobuz")
        << kQobuz << R"({"ID":"a1b2","Top":"Album","Bot1":"Artist","Art":"http://q/a.jpg","Type":2,"Time":3600})"
        << QVariant("a1b2") << "http://q/a.jpg"
        << "Album"
        << "Artist"
        << "01:00:00"
        << "";
    // CoverArt is used when Art is missing, and its name is looked up with kIService although the
    // row's page is 0x7.
    QTest::newRow("qobuz without art") << 0x7 << R"({"ID":"9","Top":"T","CoverArt":"qobuz","Type":4})" << QVariant("9")
                                       << UtilQuillmer::GetCoverArtIcon(kIService, "qobuz") << "T"
                                       << ""
                                       << ""
                                       << "";
}

void TestListBrowser::roles()
{
    QFETCH(int, page);
    QFETCH(QString, node);
    QFETCH(QVariant, id);
    QFETCH(QString, image);
    QFETCH(QString, title);
    QFETCH(QString, bot);
    QFETCH(QString, time);
    QFETCH(QString, size);

    // The second text as it stands after the scan of SetNodeList: a
    // playable file's path is gone, a playlist's own line stays.
    // A view asks for the rows it shows.
    ListBrowser list;
    list.show();
    // The node under test goes in second, so an Id or RowIndex of 1 can't be mistaken for an unset
    // value or a constant 0.
    list.SetNodeList(JsonList({R"({"Top":"first","Name":"first","Type":0})", node}), page);
    QStandardItem *item = list.BuiltRows()->item(1);
    QCOMPARE(item->data(ListBrowserRole::Id).toString(), page == kBrowser || page == kIService ? "1" : id.toString());
    QCOMPARE(item->data(ListBrowserRole::Image).toString(), image);
    QCOMPARE(item->data(ListBrowserRole::Title).toString(), title);
    QCOMPARE(item->data(ListBrowserRole::Bot).toString(), bot);
    QCOMPARE(item->data(ListBrowserRole::Time).toString(), time);
    QCOMPARE(item->data(ListBrowserRole::Size).toString(), size);
    // The role holds the node written out again, so the expected text takes the same way through
    // parsing and ToString, and spacing in the table doesn't matter.
    QCOMPARE(item->data(ListBrowserRole::Node).toString(), Json(node).ToString(true));
    QCOMPARE(item->data(ListBrowserRole::RowIndex).toInt(), 1);
    QCOMPARE(item->data(ListBrowserRole::Select).toBool(), false);
    QCOMPARE(item->data(ListBrowserRole::Type).toInt(), Json(node).GetInt("Type"));
}

// The return value covers the nodes of that one call, not the whole list: a playable folder and a
// song give Dir, Play_Select and Song together, no nodes give 0, and a lone song gives kSong
// although a folder row is still in the list.
void TestListBrowser::typesAreOred()
{
    ListBrowser list;
    const QList<CJsonNode> nodes =
        JsonList({QString(R"({"Path":"d","Type":%1})").arg(iFolderType_Mask_Dir | iFolderType_Mask_Play_Select),
                  QString(R"({"Path":"s","Type":%1})").arg(kSong)});
    QCOMPARE(list.SetNodeList(nodes, kBrowser),
             iFolderType_Mask_Dir | iFolderType_Mask_Play_Select | iFolderType_Mask_Song);
    QCOMPARE(list.SetNodeList({}, kBrowser), 0);
    // An empty page neither adds nor removes rows.
    QCOMPARE(list.BuiltRows()->rowCount(), 2);
    // Rows go on from the first page; a clear starts again at 0.
    QCOMPARE(list.SetNodeList(nodes.mid(1), kBrowser), kSong);
    QCOMPARE(list.BuiltRows()->item(2)->data(ListBrowserRole::RowIndex).toInt(), 2);
    list.ClearNodeList();
    list.SetNodeList(nodes, kBrowser);
    QCOMPARE(list.BuiltRows()->item(0)->data(ListBrowserRole::Id).toInt(), 0);
}

void TestListBrowser::scanRequests_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QStringList>("infoBot");  // paths asked for a second line
    QTest::addColumn<QStringList>("coverArt"); // images asked for
    // Read while nobody answers the requests, so it shows what the scan alone does to the second
    // text.
    QTest::addColumn<QString>("botAfter");

    QTest::newRow("playlist: cover, its line stays")
        << kBrowser
        << QString(R"({"Name":"P","Path":"p.m3u","Type":%1,"Bot":"12 tracks"})")
               .arg(iFolderType_Mask_Pls | iFolderType_Mask_Play_Select)
        << QStringList() << QStringList{"p.m3u"} << "12 tracks";
    // The one kind in this table that asks for both. Browser rows other than Upnp name their cover
    // by path, the remaining ones by address.
    QTest::newRow("song: line and cover, line cleared")
        << kBrowser << Song("Music/a.flac") << QStringList{"Music/a.flac"} << QStringList{"Music/a.flac"} << "";
    QTest::newRow("playable folder: cover only")
        << kBrowser << QString(R"({"Name":"Jazz","Path":"Jazz","Type":%1})").arg(kFolder) << QStringList()
        << QStringList{"Jazz"} << "";
    QTest::newRow("folder without play bit: nothing")
        << kBrowser << QString(R"({"Name":"Old","Path":"Old","Type":%1,"Bot":"b"})").arg(iFolderType_Mask_Dir)
        << QStringList() << QStringList() << "b";
    // A resource path needs no fetching, so nothing is asked for; the same goes for the built-in
    // image name further down.
    QTest::newRow("upnp with resource art: nothing")
        << kBrowser << QString(R"({"Path":"u","Type":%1,"Art":":/resource/x.png"})").arg(iFolderType_Mask_Upnp)
        << QStringList() << QStringList() << "";
    QTest::newRow("upnp without art: nothing")
        << kBrowser << QString(R"({"Path":"u","Type":%1})").arg(iFolderType_Mask_Upnp) << QStringList() << QStringList()
        << "";
    QTest::newRow("upnp with address")
        << kBrowser << QString(R"({"Path":"u","Type":%1,"Art":"http://h/a.jpg"})").arg(iFolderType_Mask_Upnp)
        << QStringList() << QStringList{"http://h/a.jpg"} << "";
    QTest::newRow("airable address") << kIService << R"({"Top":"a","Art":"http://h/i.png","Type":4})" << QStringList()
                                     << QStringList{"http://h/i.png"} << "";
    QTest::newRow("airable built-in image")
        << kIService << R"({"Top":"a","Art":"radio","Type":4})" << QStringList() << QStringList() << "";
    QTest::newRow("qobuz address") << kQobuz << R"({"ID":"1","Top":"a","Art":"http://q/1.jpg","Type":4})"
                                   << QStringList() << QStringList{"http://q/1.jpg"} << "";
}

void TestListBrowser::scanRequests()
{
    QFETCH(int, page);
    QFETCH(QString, node);
    QFETCH(QStringList, infoBot);
    QFETCH(QStringList, coverArt);
    QFETCH(QString, botAfter);

    Page p;
    // Waits until the window is exposed, because the list asks for rows it shows.
    QVERIFY(QTest::qWaitForWindowExposed(&p.page));
    // The spies have to be in place before SetNodeList: the requests are emitted inside that call,
    // and the counts are read right after it without an event loop in between.
    QSignalSpy info(p.list, &ListBrowser::SigReqInfoBot);
    QSignalSpy cover(p.list, &ListBrowser::SigReqCoverArt);
    p.list->SetNodeList(JsonList({node}), page);

    QStringList gotInfo, gotCover;
    for (const auto &args : info) {
        gotInfo << args.at(0).toString();
        // The second argument is the row to be answered, which is 0 as there is a single node.
        QCOMPARE(args.at(1).toInt(), 0);
    }
    for (const auto &args : cover) {
        gotCover << args.at(0).toString();
        QCOMPARE(args.at(1).toInt(), 0);
    }
    QCOMPARE(gotInfo, infoBot);
    QCOMPARE(gotCover, coverArt);
    QCOMPARE(p.list->BuiltRows()->item(0)->data(ListBrowserRole::Bot).toString(), botAfter);

    // A later scan over the answered row asks for nothing again.
    info.clear();
    cover.clear();
    // Nothing in this test answers the signals, so having asked once must be enough to keep a row
    // quiet.
    p.list->SlotScrollReleased();
    QCOMPARE(info.count(), 0);
    QCOMPARE(cover.count(), 0);
}

void TestListBrowser::infoBotAnswerStays()
{
    Page p;
    QVERIFY(QTest::qWaitForWindowExposed(&p.page));
    // The page answers inside the request, as its synchronous manager does.
    connect(p.list, &ListBrowser::SigReqInfoBot, p.list, [&](QString, int index) {
        // This runs while SetNodeList is still scanning, and it writes the very role the scan
        // clears for a song. The scan therefore has to clear the text before it emits; clearing
        // afterwards would wipe the answer.
        p.list->BuiltRows()->item(index)->setData("Artist - Album", ListBrowserRole::Bot);
        p.list->BuiltRows()->item(index)->setData("04:00", ListBrowserRole::Time);
    });
    QSignalSpy info(p.list, &ListBrowser::SigReqInfoBot);
    p.list->SetNodeList(JsonList({Song("a.flac"), Song("b.flac")}), kBrowser);
    QCOMPARE(p.list->BuiltRows()->item(0)->data(ListBrowserRole::Bot).toString(), QString("Artist - Album"));
    QCOMPARE(p.list->BuiltRows()->item(1)->data(ListBrowserRole::Bot).toString(), QString("Artist - Album"));
    QCOMPARE(info.count(), 2);
    // Later scans take the answer for no path.
    p.list->SlotScrollReleased();
    p.list->SlotScrollReleased();
    QCOMPARE(info.count(), 2);
    QCOMPARE(p.list->BuiltRows()->item(0)->data(ListBrowserRole::Bot).toString(), QString("Artist - Album"));

    // A page that reloads the list inside the request ends the old scan.
    Page q;
    QVERIFY(QTest::qWaitForWindowExposed(&q.page));
    QSignalSpy cover(q.list, &ListBrowser::SigReqCoverArt);
    // SetNodeList in the slot below starts a scan of its own, and a request from that scan would
    // come back here; the flag stops a second reload.
    bool reloaded = false;
    connect(q.list, &ListBrowser::SigReqInfoBot, q.list, [&](QString, int) {
        if (reloaded)
            return;
        reloaded = true;
        // Removes the row the outer scan is working on, so that scan must not touch its row again
        // once the signal returns.
        q.list->ClearNodeList();
        q.list->SetNodeList(JsonList({R"({"Name":"x","Path":"x","Type":32768})"}), kBrowser);
    });
    q.list->SetNodeList(JsonList({Song("a.flac")}), kBrowser);
    // The one row is that of the inner load. A song normally asks for its line and its cover, so a
    // cover count of 0 shows that the outer scan stopped after the line request.
    QCOMPARE(q.list->BuiltRows()->rowCount(), 1);
    QCOMPARE(cover.count(), 0);
}

// On the browser page the selection maps a path to its type, and the node map stays empty.
void TestListBrowser::browserSelectionByPath()
{
    ListBrowser list;
    // Two files with the same title in different folders stay two.
    list.SetNodeList(JsonList({Song("A/track.flac", "Track"), Song("B/track.flac", "Track"),
                               QString(R"({"Name":"Sub","Path":"Sub","Type":%1})").arg(kFolder)}),
                     kBrowser);
    QStandardItemModel *model = list.BuiltRows();
    // The slot toggles: the first call on a row selects it, and the second one on row 0 further
    // down takes it out again.
    list.SlotSelectCheck(model->index(0, 0));
    list.SlotSelectCheck(model->index(1, 0));
    QCOMPARE(list.GetSelectMap(), (QMap<QString, int>{{"A/track.flac", kSong}, {"B/track.flac", kSong}}));
    list.SlotSelectCheck(model->index(0, 0));
    QCOMPARE(list.GetSelectMap(), (QMap<QString, int>{{"B/track.flac", kSong}}));
    QCOMPARE(model->item(0)->data(ListBrowserRole::Select).toBool(), false);
    QCOMPARE(model->item(1)->data(ListBrowserRole::Select).toBool(), true);

    list.SelectAll();
    // QMap returns its keys sorted; here that order happens to be the row order too.
    QCOMPARE(list.GetSelectMap().keys(), (QStringList{"A/track.flac", "B/track.flac", "Sub"}));
    QCOMPARE(list.GetSelectMap().value("Sub"), kFolder);
    QVERIFY(list.GetSelectNodeMap().isEmpty());
    list.ClearAll();
    QVERIFY(list.GetSelectMap().isEmpty());
    // The marks in the rows and the map are two records of one selection, so clearing must reset
    // both.
    for (int row = 0; row < 3; ++row)
        QCOMPARE(model->item(row)->data(ListBrowserRole::Select).toBool(), false);

    // Selects again so that ClearNodeList has a selection to drop along with the rows.
    list.SelectAll();
    list.ClearNodeList();
    QVERIFY(list.GetSelectMap().isEmpty());
}

// Off the browser page the selection maps the row number to the whole node, so two rows with the
// title "Same" stay apart, and the path map stays empty.
void TestListBrowser::nodeSelection()
{
    ListBrowser list;
    list.SetNodeList(JsonList({R"({"ID":"7","Top":"Same","Type":4})", R"({"ID":"8","Top":"Same","Type":4})"}), kQobuz);
    QStandardItemModel *model = list.BuiltRows();
    list.SlotSelectCheck(model->index(1, 0));
    QCOMPARE(list.GetSelectNodeMap().keys(), (QList<int>{1}));
    QCOMPARE(list.GetSelectNodeMap().value(1).GetString("ID"), QString("8"));
    QVERIFY(list.GetSelectMap().isEmpty());
    list.SelectAll();
    QCOMPARE(list.GetSelectNodeMap().keys(), (QList<int>{0, 1}));
    list.ClearAll();
    QVERIFY(list.GetSelectNodeMap().isEmpty());

    // A row whose node text does not parse is marked but gets no entry.
    model->item(0)->setData("{broken", ListBrowserRole::Node);
    list.SlotSelectCheck(model->index(0, 0));
    // The one case here where mark and map differ: the row looks selected, but there is no node to
    // store for it.
    QCOMPARE(model->item(0)->data(ListBrowserRole::Select).toBool(), true);
    QVERIFY(list.GetSelectNodeMap().isEmpty());
}

void TestListBrowser::geometry()
{
    const QRect row(0, 0, 1200, 50);
    // The last argument picks one of two layouts for the same row. The columns after the title
    // start 25 pixels further right with false than with true, the gap being 41 instead of 16.
    const ListBrowserDelegate::Geometry hit = ListBrowserDelegate::Layout(row, kBrowser, kSong, false);
    const ListBrowserDelegate::Geometry paint = ListBrowserDelegate::Layout(row, kBrowser, kSong, true);
    QCOMPARE(hit.image, QRect(60, 5, 40, 40));
    // Lies inside the image's upper right corner: the image spans x 60 to 99 and the mark 82 to
    // 97, so a press on the mark is also a press on the image.
    QCOMPARE(hit.check, QRect(82, 7, 16, 16));
    QCOMPARE(hit.play, QRect(115, 17, 16, 16));
    QCOMPARE(hit.title.x(), 146);
    QCOMPARE(hit.colA.x(), 146 + 400 + 41);
    QCOMPARE(paint.colA.x(), 146 + 400 + 16);
    // 587 is where column A starts (146 + 400 + 41); with its width of 300 and another gap of 41,
    // column B starts at 928.
    QCOMPARE(hit.colB, QRect(587 + 300 + 41, hit.title.y(), 50, hit.title.height()));
    QCOMPARE(paint.colD.width(), 100);
    QCOMPARE(hit.menu, QRect(1111, 10, 29, 29));
    // QRect::right() is x + width - 1, so 1111 + 29 - 1 = 1139, which leaves 60 pixels up to the
    // row's end at 1200.
    QCOMPARE(hit.menu.right(), 1139);

    // Airable sub items are indented; the menu ignores the row's x.
    const ListBrowserDelegate::Geometry sub =
        ListBrowserDelegate::Layout(QRect(10, 100, 1200, 50), kIService, iAirableType_Mask_Sub, false);
    // 10 for the row's x, 60 for the usual margin and 40 for the indent give 110; 100 + 5 gives
    // the y.
    QCOMPARE(sub.image.topLeft(), QPoint(110, 105));
    QCOMPARE(sub.menu.x(), 1111);
    // The same type bit brings no indent on another page.
    QCOMPARE(ListBrowserDelegate::Layout(row, kQobuz, iAirableType_Mask_Sub, false).image.x(), 60);
}

// The points belong to the rectangle checked in geometry(). The signal column is a short tag that
// hits() turns into one of four spies; empty means that no signal may come.
void TestListBrowser::hits_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("signal");

    // Inside both the check mark and the image, and still just one signal is expected.
    QTest::newRow("check mark") << QPoint(90, 10) << int(Qt::LeftButton) << "check";
    // Outside the check mark but inside the image, which counts as a check too.
    QTest::newRow("image") << QPoint(62, 40) << int(Qt::LeftButton) << "check";
    QTest::newRow("play") << QPoint(120, 25) << int(Qt::LeftButton) << "play";
    QTest::newRow("title") << QPoint(200, 25) << int(Qt::LeftButton) << "title";
    QTest::newRow("column A") << QPoint(600, 25) << int(Qt::LeftButton) << "title";
    QTest::newRow("column D") << QPoint(1030, 25) << int(Qt::LeftButton) << "title";
    QTest::newRow("menu") << QPoint(1120, 25) << int(Qt::LeftButton) << "menu";
    // Left of the image, which starts at x 60.
    QTest::newRow("gap") << QPoint(30, 25) << int(Qt::LeftButton) << "";
    // Same point as the play row, so the button alone makes the difference.
    QTest::newRow("right button on play") << QPoint(120, 25) << int(Qt::RightButton) << "";
}

void TestListBrowser::hits()
{
    QFETCH(QPoint, pos);
    QFETCH(int, button);
    QFETCH(QString, signal);

    ListBrowser list;
    // The second row is the one pressed, so its path and row number can't be confused with those
    // of row 0.
    list.SetNodeList(JsonList({Song("x.flac", "X"), Song("a/b.flac", "B")}), kBrowser);
    ListBrowserDelegate *delegate = list.GetDelegate();
    QSignalSpy check(delegate, &ListBrowserDelegate::SigSelectCheck);
    QSignalSpy play(delegate, &ListBrowserDelegate::SigSelectPlay);
    QSignalSpy title(delegate, &ListBrowserDelegate::SigSelectTitle);
    QSignalSpy menu(delegate, &ListBrowserDelegate::SigSelectMenu);

    const QModelIndex index = list.BuiltRows()->index(1, 0);
    // The rectangle is passed separately from the index, so the points hold although row 1 would
    // be drawn elsewhere.
    Press(delegate, list.BuiltRows(), index, QRect(0, 0, 1200, 50), pos, Qt::MouseButton(button));
    // Summing the four spies also catches a press that sets off a second, unwanted signal.
    QCOMPARE(check.count() + play.count() + title.count() + menu.count(), signal.isEmpty() ? 0 : 1);
    if (signal == "check") {
        QCOMPARE(check.count(), 1);
        // The image is the check box: the row's selection follows.
        QCOMPARE(list.GetSelectMap().keys(), QStringList{"a/b.flac"});
    } else if (signal == "play" || signal == "title") {
        const auto &args = signal == "play" ? play.first() : title.first();
        QCOMPARE(args.at(0).toInt(), kSong);
        const CJsonNode node = args.at(1).value<CJsonNode>();
        QCOMPARE(node.GetString("Path"), QString("a/b.flac"));
        // Song() writes neither id nor Art, so both were added on the way to the signal: the row
        // number, and the row's image, which for a song is its path.
        QCOMPARE(node.GetInt("id"), 1);
        QCOMPARE(node.GetString("Art"), QString("a/b.flac"));
    } else if (signal == "menu") {
        QCOMPARE(menu.first().at(0).toModelIndex(), index);
        QCOMPARE(menu.first().at(1).toPoint(), pos);
    }
}

void TestListBrowser::unreadableRowIgnoresPresses()
{
    ListBrowser list;
    list.SetNodeList(JsonList({Song("x.flac")}), kBrowser);
    // Overwrites the text after loading, since SetNodeList takes nodes that are already parsed.
    list.BuiltRows()->item(0)->setData("not json", ListBrowserRole::Node);
    QSignalSpy play(list.GetDelegate(), &ListBrowserDelegate::SigSelectPlay);
    QSignalSpy check(list.GetDelegate(), &ListBrowserDelegate::SigSelectCheck);
    QVERIFY(!Press(list.GetDelegate(), list.BuiltRows(), list.BuiltRows()->index(0, 0), QRect(0, 0, 1200, 50),
                   QPoint(120, 25)));
    // On the image but left of the check mark. nodeSelection() shows that SlotSelectCheck itself
    // would mark such a row, so the delegate has to stop the press before it emits.
    Press(list.GetDelegate(), list.BuiltRows(), list.BuiltRows()->index(0, 0), QRect(0, 0, 1200, 50), QPoint(70, 25));
    QCOMPARE(play.count() + check.count(), 0);
}

// Supplies main() with the application object that widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestListBrowser)
#include "tst_listbrowser.moc"
