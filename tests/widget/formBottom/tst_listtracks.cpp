/*
 * Checks a track list that turns JSON nodes into rows, asks for covers as rows come on screen,
 * keeps a map of selected tracks and asks for more at the end of the scroll range. The type given
 * to SetNodeList() decides which keys are read, and repeated calls append until ClearNodeList().
 * Presses go straight to the delegate, at positions taken from its Layout(), and its signals lead
 * back into the view's selection map. The scrolling tests show the widget first, because they
 * depend on a real viewport.
 */
#include <QtTest>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>

#include "support/DelegateTestUtil.h"
#include "support/TestUtil.h"
#include "util/UtilQuillmer.h"
#include "widget/formBottom/ListTracks.h"

using namespace DelegateTestUtil;

namespace {
// The two types read different keys: the CD type takes "Track", "Top" and "Time", the playlist
// type "id", "title" and "time".
const int kAudioCD = 0x101;
const int kPlaylist = 0x102;
} // namespace

class TestListTracks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void form();
    void roles_data();
    void roles();
    void pagesAndCoverRequests();
    void unknownTypeKeepsNoNode();
    void selectMap();
    void geometry();
    void hits_data();
    void hits();
    void resizeAndAppend();
};

void TestListTracks::form()
{
    ListTracks list;
    QCOMPARE(list.objectName(), QString("ListTracks"));
    QVERIFY(list.findChild<QFrame *>("frameHeader"));
    QCOMPARE(list.findChild<QFrame *>("frameHeader")->height(), 30);
    // The list is never shown here, so isVisible() would be false for any label. isHidden() is
    // true for a child label only when it was hidden explicitly.
    for (const char *name : {"labelHeaderTitle", "labelHeaderTime", "labelHeaderArtist", "labelHeaderAlbum",
                             "labelHeaderGenre", "labelHeaderMenu"})
        QVERIFY2(list.findChild<QLabel *>(name)->isHidden(), name);
    QCOMPARE(list.GetListView()->gridSize(), QSize(50, 50));
    QCOMPARE(list.GetDelegate()->GetRowHeight(), 50);
}

void TestListTracks::roles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("node");
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>(
        "texts"); // cover, title, time, artist, album, genre, artistId, albumId, genreId, favorite

    const QString cdCover = UtilQuillmer::GetCoverArtIcon(kAudioCD, QString());
    // "07" becomes the number 7, and 245 seconds become 4 * 60 + 5, shown as "04:05". A CD has no
    // IDs for artist, album or genre.
    QTest::newRow("cd track 07") << kAudioCD
                                 << R"({"Track":"07","Top":"Seven","Time":"245","Artist":"A","Album":"B","Genre":"C"})"
                                 << 7 << QStringList{cdCover, "Seven", "04:05", "A", "B", "C", "", "", "", ""};
    QTest::newRow("cd track without number or time")
        << kAudioCD << R"({"Top":"Hidden"})" << 0 << QStringList{cdCover, "Hidden", "", "", "", "", "", "", "", ""};
    // 3725 seconds are 3600 + 2 * 60 + 5, so an hour part appears. IDs may come as numbers or as
    // strings and read the same as text.
    QTest::newRow("playlist track")
        << kPlaylist
        << R"({"id":"42","title":"Song","time":3725,"Artist":"A","Album":"B","Genre":"C","ArtistID":5,"AlbumID":"6","GenreID":7,"favorite":1})"
        << 42 << QStringList{"", "Song", "01:02:05", "A", "B", "C", "5", "6", "7", "1"};
    // An ID that is not a number becomes 0, and the row is still built.
    QTest::newRow("playlist id that is no number")
        << kPlaylist << R"({"id":"x","title":"T"})" << 0 << QStringList{"", "T", "", "", "", "", "", "", "", ""};
}

void TestListTracks::roles()
{
    QFETCH(int, type);
    QFETCH(QString, node);
    QFETCH(int, id);
    QFETCH(QStringList, texts);

    ListTracks list;
    list.SetNodeList(JsonList({node}), type);
    QStandardItem *item = list.BuiltRows()->item(0);
    QCOMPARE(item->data(ListTracksRole::Id).toInt(), id);
    QStringList got;
    // Walking from Cover to Favorite needs the role values to be consecutive and in the order of
    // the texts column. A role added in between has to get its text in every data row.
    for (int role = ListTracksRole::Cover; role <= ListTracksRole::Favorite; ++role)
        got << item->data(role).toString();
    QCOMPARE(got, texts);
    QCOMPARE(item->data(ListTracksRole::RowIndex).toInt(), 0);
    QCOMPARE(item->data(ListTracksRole::Select).toBool(), false);
}

void TestListTracks::pagesAndCoverRequests()
{
    // A long playlist asked every row's cover while the rows went in; only
    // the rows on screen are asked, each once per filled list.
    ListTracks list;
    list.resize(400, 330); // about six rows of 50 px on screen
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QList<int> order;
    // The row number is read inside the handler, so the order of the requests is recorded and not
    // just their count. A failed QCOMPARE here returns from the lambda alone but still marks the
    // test as failed.
    connect(&list, &ListTracks::SigReqCoverArt, &list, [&](QModelIndex index, int mode) {
        QCOMPARE(mode, 0);
        order << index.data(ListTracksRole::RowIndex).toInt();
    });
    QStringList tracks;
    for (int i = 1; i <= 40; ++i)
        tracks << QString(R"({"Track":"%1"})").arg(i);
    // The 40 tracks arrive in two pages of 30 and 10. The second call must append its rows without
    // asking again for covers already asked.
    list.SetNodeList(JsonList(tracks.mid(0, 30)), kAudioCD);
    list.SetNodeList(JsonList(tracks.mid(30)), kAudioCD);
    QCOMPARE(list.GetNodeList().size(), 40);
    // The header takes 30 of the 330 pixels, which leaves 300, or six rows of 50. The range allows
    // for frames and for rows that are partly visible.
    QVERIFY2(order.size() >= 5 && order.size() <= 8, qPrintable(QString::number(order.size())));
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(order.at(i), i);

    QScrollBar *bar = list.GetListView()->verticalScrollBar();
    // Steps of 20 are smaller than a row of 50, so no row is jumped over and the covers are asked
    // in ascending order.
    for (int value = 0; value <= bar->maximum(); value += 20)
        bar->setValue(value);
    // The loop can stop short of the end when the maximum is no multiple of 20; this reaches the
    // last row.
    bar->setValue(bar->maximum());
    QCOMPARE(order.last(), 39);
    // Going back up must ask nothing more, as the comparison with 0 to 39, each once, shows.
    for (int value = bar->maximum(); value >= 0; value -= 20)
        bar->setValue(value);
    QList<int> all;
    for (int i = 0; i < 40; ++i)
        all << i;
    QCOMPARE(order, all);

    // Clearing also forgets which rows were asked, so row 0 of the new list is asked again.
    list.ClearNodeList();
    order.clear();
    list.SetNodeList(JsonList({R"({"Track":"9"})"}), kAudioCD);
    QCOMPARE(order, QList<int>{0});
}

void TestListTracks::unknownTypeKeepsNoNode()
{
    ListTracks list;
    QSignalSpy spy(&list, &ListTracks::SigReqCoverArt);
    // A type the list does not know gives no rows, no kept nodes and no cover request.
    list.SetNodeList(JsonList({R"({"id":"1"})", R"({"id":"2"})"}), 0x100);
    QCOMPARE(list.BuiltRows()->rowCount(), 0);
    QVERIFY(list.GetNodeList().isEmpty());
    QCOMPARE(spy.count(), 0);
    // So the next rows are numbered from the rows there are.
    list.SetNodeList(JsonList({R"({"id":"3","title":"x"})"}), kPlaylist);
    // Had the two ignored nodes been kept, numbering by the node count would start at 2 here.
    QCOMPARE(list.BuiltRows()->item(0)->data(ListTracksRole::RowIndex).toInt(), 0);
    QCOMPARE(list.GetNodeList().first().GetString("id"), QString("3"));
}

void TestListTracks::selectMap()
{
    ListTracks list;
    list.SetNodeList(JsonList({R"({"id":"10"})", R"({"id":"20"})", R"({"id":"30"})"}), kPlaylist);
    QStandardItemModel *model = list.BuiltRows();
    // Each call toggles one row. The map goes from row number to track ID, so row 2 gives {2, 30}.
    list.SlotSelectCheck(model->index(2, 0));
    QCOMPARE(list.GetSelectMap(), (QMap<int, int>{{2, 30}}));
    list.SlotSelectCheck(model->index(2, 0));
    QVERIFY(list.GetSelectMap().isEmpty());
    // One row is already selected when SelectAll() runs, which shows that it sets the rows and
    // does not toggle them.
    list.SlotSelectCheck(model->index(1, 0));
    list.SelectAll();
    QCOMPARE(list.GetSelectMap(), (QMap<int, int>{{0, 10}, {1, 20}, {2, 30}}));
    list.ClearAll();
    QVERIFY(list.GetSelectMap().isEmpty());
}

void TestListTracks::geometry()
{
    // The gap between columns is (1200 - 151 - 990) / 5 = 11, with 151 as the title's x. The time
    // column thus starts at 151 + 200 + 11 = 362 and the artist at 362 + 100 + 11 = 473.
    const ListTracksDelegate::Geometry g = ListTracksDelegate::Layout(QRect(0, 0, 1200, 50));
    QCOMPARE(g.cover, QRect(60, 2, 45, 45));
    QCOMPARE(g.check, QRect(87, 4, 16, 16));
    QCOMPARE(g.play.x(), 120);
    QCOMPARE(g.title.x(), 151);
    QCOMPARE(g.time.x(), 362);
    QCOMPARE(g.artist.x(), 473);
    QCOMPARE(g.album.x(), 684);
    QCOMPARE(g.genre.x(), 895);
    QCOMPARE(g.menu, QRect(1111, 10, 29, 29));
    // A narrow row gives a negative gap, (900 - 171 - 990) / 5 = -52 (toward
    // zero); the menu does not follow the row's x.
    const ListTracksDelegate::Geometry narrow = ListTracksDelegate::Layout(QRect(20, 50, 900, 50));
    QCOMPARE(narrow.title.x(), 171);
    QCOMPARE(narrow.time.x(), 171 + 200 - 52);
    // The menu stands 89 pixels before the row's width, 900 - 89 = 811; with the row's x of 20
    // added it would be 831.
    QCOMPARE(narrow.menu.x(), 811);
}

void TestListTracks::hits_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QString>("signal");

    // This point lies in the check box and in the cover beneath it, and must still report just one
    // hit.
    QTest::newRow("check box in the cover corner") << QPoint(95, 10) << "check";
    QTest::newRow("cover") << QPoint(65, 40) << "check";
    QTest::newRow("play") << QPoint(125, 25) << "play";
    QTest::newRow("title") << QPoint(160, 25) << "title";
    // The time, album and genre columns count as the title, so a press on their text does the same
    // as one on the name.
    QTest::newRow("time") << QPoint(370, 25) << "title";
    QTest::newRow("album") << QPoint(700, 25) << "title";
    QTest::newRow("genre") << QPoint(900, 25) << "title";
    QTest::newRow("menu") << QPoint(1115, 25) << "menu";
    QTest::newRow("left margin") << QPoint(10, 25) << "";
}

void TestListTracks::hits()
{
    QFETCH(QPoint, pos);
    QFETCH(QString, signal);

    ListTracks list;
    list.SetNodeList(JsonList({R"({"id":"1","title":"x"})"}), kPlaylist);
    ListTracksDelegate *d = list.GetDelegate();
    QSignalSpy check(d, &ListTracksDelegate::SigSelectCheck);
    QSignalSpy play(d, &ListTracksDelegate::SigSelectPlay);
    QSignalSpy title(d, &ListTracksDelegate::SigSelectTitle);
    QSignalSpy menu(d, &ListTracksDelegate::SigSelectMenu);
    Press(d, list.BuiltRows(), list.BuiltRows()->index(0, 0), QRect(0, 0, 1200, 50), pos);
    // The sum over the four signals catches a press that reports to two targets as well as one
    // that reports to the wrong one.
    QCOMPARE(check.count() + play.count() + title.count() + menu.count(), signal.isEmpty() ? 0 : 1);
    // The check signal runs on into the view, so the press ends up in the selection map as row 0
    // with ID 1.
    if (signal == "check")
        QCOMPARE(list.GetSelectMap(), (QMap<int, int>{{0, 1}}));
    if (signal == "play")
        QCOMPARE(play.first().at(1).toInt(), 3);
    if (signal == "menu")
        QCOMPARE(menu.first().at(1).toPoint(), pos);
    // The right button does nothing.
    Press(d, list.BuiltRows(), list.BuiltRows()->index(0, 0), QRect(0, 0, 1200, 50), pos, Qt::RightButton);
    // The total is unchanged from the left press before, so the right button added nothing.
    QCOMPARE(check.count() + play.count() + title.count() + menu.count(), signal.isEmpty() ? 0 : 1);
}

void TestListTracks::resizeAndAppend()
{
    ListTracks list;
    list.SetResize(80);
    QCOMPARE(list.GetDelegate()->GetRowHeight(), 80);
    QCOMPARE(list.GetListView()->gridSize(), QSize(80, 80));
    QStyleOptionViewItem option;
    // The option's height of 10 is ignored: the width comes from the option and the height from
    // SetResize().
    option.rect = QRect(0, 0, 700, 10);
    QCOMPARE(list.GetDelegate()->sizeHint(option, QModelIndex()), QSize(700, 80));

    list.resize(600, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy append(&list, &ItemViewBase::SigAppendList);
    // In an empty list value 0 is also the end of the scroll range, and that must not ask for more
    // rows.
    list.SlotScrollValueChanged(0);
    QCOMPARE(append.count(), 0);
    QList<CJsonNode> nodes;
    for (int i = 0; i < 30; ++i)
        nodes << Json(QString(R"({"id":"%1"})").arg(i));
    list.SetNodeList(nodes, kPlaylist);
    QScrollBar *bar = list.GetListView()->verticalScrollBar();
    // The scroll range grows when the view has laid out its rows, which may come after
    // SetNodeList() returns, so the test waits for it.
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    QCOMPARE(append.count(), 1);
}

QTEST_MAIN(TestListTracks)
#include "tst_listtracks.moc"
