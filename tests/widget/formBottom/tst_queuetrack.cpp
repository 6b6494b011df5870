#include <QtTest>
#include <QListView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>

#include <limits>

#include "dialog/AddRadioDialog.h"
#include "dialog/CommonDialog.h"
#include "dialog/SetupReservationRecordingDialog.h"
#include "support/DialogStandIn.h"
#include "support/DelegateTestUtil.h"
#include "support/TestDevice.h"
#include "support/TestMusicDB.h"
#include "support/TestUtil.h"
#include "util/Clock.h"
#include "widget/formBottom/QueueTrack.h"
#include "widget/formBottom/QueueArtist.h"
#include "widget/formBottom/QueueLyrics.h"

using namespace DelegateTestUtil;

namespace {

const int kEventID = 12;
// Above 2^31: the stamp is an unsigned 32-bit number.
const uint kStamp = 4000000000u;

// Makes entry i of the test queue. Songs repeat every 15 entries, so row 3 plays song 4 and row 18
// does too, while the title and the duration of 100 + i seconds tell the rows apart.
CJsonNode Entry(int i)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Song", QString::number(i % 15 + 1));
    node.Add("Top", QString("Track %1").arg(i));
    node.Add("Bot", "Artist");
    node.Add("Duration", 100 + i);
    return node;
}

// The range is half open: from is included and to is not, so Entries(200, 250) gives the last 50
// entries.
QList<CJsonNode> Entries(int from, int to)
{
    QList<CJsonNode> list;
    for (int i = from; i < to; ++i)
        list << Entry(i);
    return list;
}

// For a radio preset "Right" is the station's name and "Left" its frequency in MHz, written as
// text with two decimals.
QList<CJsonNode> Presets()
{
    return JsonList({R"({"Right":"Jazz FM","Left":"98.10"})", R"({"Right":"Classic","Left":"104.50"})",
                     R"({"Right":"News","Left":"88.30"})"});
}

// The "Now play" page around the view, and the device behind it: a queue of
// total entries served 100 a page, and the music database for track info.
struct Fixture
{
    // Members are destroyed in reverse order, so the page and the view inside it go before the
    // device that answers their requests.
    TestDevice device;
    TestMusicDB db;
    QWidget page;
    QueueTrack *view = nullptr;
    int total = 250;
    uint stamp = kStamp;
    std::function<void(int index)> onPage;

    Fixture()
    {
        db.Serve(device);
        // The handler keeps a pointer to this fixture and reads total and stamp at each request,
        // so a test may change them between pages. The fixture must stay at its address for as
        // long as the device can call it.
        device.SetHandler("Play", "List", [this](const CJsonNode &request) {
            const int index = request.GetInt("Index");
            // The hook runs before the reply is built, which places its work inside the view's
            // wait and lets changes to stamp or total go into this same reply.
            if (onPage)
                onPage(index);
            CJsonNode reply(CJsonNode::Object);
            reply.Add("success", true);
            reply.Add("msg", "");
            reply.Add("Src", "Music DB");
            // "Index" in a reply is where the next page starts: 200 for a request from 100, and
            // 250, not 300, for one from 200 in a queue of 250.
            reply.Add("Index", qMin(index + 100, total));
            reply.Add("Total", total);
            // The stamp of 4000000000 does not fit a signed 32-bit number, so it is widened before
            // it goes into the JSON.
            reply.Add("TS", qint64(stamp));
            CJsonNode result(CJsonNode::Array);
            for (const CJsonNode &entry : Entries(index, qMin(index + 100, total)))
                result.AppendArray(entry);
            reply.Add("Result", result);
            return reply.ToByteArray();
        });
        device.SetReply("Play", "Del", R"({"success":true,"msg":"","TS":777})");
        // One reply serves the whole "FmRadio" group, so the delete, edit and recording commands
        // are all answered with success.
        device.SetReply("FmRadio", R"({"success":true,"msg":""})");

        page.resize(800, 500);
        QVBoxLayout *outer = new QVBoxLayout(&page);
        QWidget *frame = new QWidget(&page);
        outer->addWidget(frame);
        QVBoxLayout *inner = new QVBoxLayout(frame);
        view = new QueueTrack(frame, device.Addr(), kEventID);
        inner->addWidget(view);
        page.show();
    }

    // What the page does with the now-playing bar's first queue reply.
    int FirstPage(const QString &source = "Music DB")
    {
        // The old rows have to go first, since SetNodeList() adds to what is there.
        view->ClearNodeList();
        // This is the index the next page request will carry: qMin(100, 250) gives 100, right
        // after the last row shown. A value that does not match the rows makes the view drop the
        // page, as pageNotFollowingTheRowsIsDropped shows.
        view->SetIndex(qMin(100, total));
        view->SetTotal(total);
        view->SetTimeStamp(kStamp);
        return view->SetNodeList(source == "FM Radio" ? Presets() : Entries(0, qMin(100, total)), source);
    }

    QScrollBar *Bar() const { return view->GetListView()->verticalScrollBar(); }
    // Scrolls to the end once the layout has made room below; false when
    // there is none.
    bool ScrollToEnd()
    {
        if (!QTest::qWaitFor([this] { return Bar()->maximum() > Bar()->value(); }, TestUtil::kAnswerWait))
            return false;
        // Moving the bar starts the request and returns after the view has finished with it, so
        // tests can compare bodies and rows straight away.
        Bar()->setValue(Bar()->maximum());
        return true;
    }
    // Picks out the page requests in the order they were sent; track queries and other commands
    // are left out.
    QStringList ListBodies() const
    {
        QStringList out;
        for (const QString &body : device.Bodies())
            if (body.startsWith(R"({"Cmd0":"Play","Cmd1":"List")"))
                out << body;
        return out;
    }
    // Compared with Range(), this shows missing, doubled and misplaced rows at once, which a row
    // count would not.
    QList<int> RowIndexes() const
    {
        QList<int> out;
        for (int row = 0; row < view->AllRows()->rowCount(); ++row)
            out << view->BuiltRows()->item(row)->data(QueueTrackRole::RowIndex).toInt();
        return out;
    }
    // The null name matches any object name, and the search stays with direct children so that a
    // menu deeper inside the view is not taken by mistake.
    QMenu *Menu() const { return view->findChild<QMenu *>(QString(), Qt::FindDirectChildrenOnly); }
    QStringList MenuTexts() const
    {
        QStringList out;
        for (QAction *action : Menu()->actions())
            out << action->text();
        return out;
    }
    // Takes the button's place from the delegate's own layout for the row's current rectangle, so
    // the press stays on the button if the geometry changes. The press goes to the delegate and
    // needs no real mouse event.
    void PressMenu(int row)
    {
        const QModelIndex index = view->BuiltRows()->index(row, 0);
        const QRect rect = view->GetListView()->visualRect(index);
        Press(view->GetDelegate(), view->BuiltRows(), index, rect, QueueTrackDelegate::Layout(rect).menu.center());
    }
    // Finds the action by the number stored in its data, not by its text, since the text can
    // change, as "Favorite" and "Remove favorite" do. When no action has the number nothing
    // happens, and the test fails at its next check.
    void Choose(int id)
    {
        for (QAction *action : Menu()->actions())
            if (action->data().toInt() == id)
                action->trigger();
    }
};

QList<int> Range(int from, int to)
{
    QList<int> out;
    for (int i = from; i < to; ++i)
        out << i;
    return out;
}

// Bodies are compared as whole strings, so the order of the keys is part of what is tested. The
// stamp is taken as unsigned to print 4000000000 as it is.
QString ListBody(uint ts, int index)
{
    return QString(R"({"Cmd0":"Play","Cmd1":"List","TS":%1,"Index":%2,"PageCnt":100})").arg(ts).arg(index);
}

} // namespace

class TestQueueTrack : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void form();
    void rows_data();
    void rows();
    void durationSum_data();
    void durationSum();
    void pagingAgainstDevice();
    void allRowsFitNoRequest();
    void onePageRequestAtATime();
    void droppedWhileAPageWaits();
    void pageOfAnOldListIsDropped();
    void pageNotFollowingTheRowsIsDropped();
    void musicDbMenu();
    void deleteReloadsFromStart();
    void fmMenu();
    void fmEdit();
    void fmMenuAfterTheListMoved_data();
    void fmMenuAfterTheListMoved();
    void fmEditKeepsUntouchedFrequency_data();
    void fmEditKeepsUntouchedFrequency();
    void fmRecording();
    void otherSourcesHaveNoMenu();
    void currentIndex();
    void returnPlaysTheCurrentEntry();
    void geometryAndHits_data();
    void geometryAndHits();
    void errorShowsMessage();
    void placeholders();
};

void TestQueueTrack::form()
{
    // The tests that need no device build the view without a parent and with an address they never
    // expect an answer from.
    QueueTrack view(nullptr, "127.0.0.1:1", 1);
    QCOMPARE(view.objectName(), QString("QueueTrack"));
    QCOMPARE(view.GetListView()->gridSize(), QSize(170, 50));
    QCOMPARE(view.GetListView()->viewMode(), QListView::ListMode);
    QCOMPARE(view.GetDelegate()->sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(170, 50));
    QVERIFY(view.styleSheet().contains("border: 0px solid #ffffff;"));
    QMenu *menu = view.findChild<QMenu *>();
    QVERIFY(menu->styleSheet().contains("rgba(84, 84, 84, 255)"));
    QVERIFY(menu->styleSheet().contains("color: rgb(255, 255, 255);"));
}

void TestQueueTrack::rows_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("node");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("roles"); // id, top, time, bottom

    const QString track = R"({"Song":"42","Top":"Title","Bot":"Artist","Duration":185})";
    // These sources share the track layout, so one node serves them all: 185 seconds are 3 * 60 +
    // 5 and show as "03:05".
    for (const char *source : {"Music DB", "Audio CD", "File", "i-Radio", "Podcasts", "TIDAL", "Deezer", "Napster",
                               "HighResAudio", "Amazon", "Airable UPNP", "Qobuz"})
        QTest::newRow(source) << source << track << 1 << QStringList{"42", "Title", "03:05", "Artist"};
    QTest::newRow("song that is no number") << "File"
                                            << R"({"Song":"x","Top":"T"})" << 1 << QStringList{"0", "T", "", ""};
    // A preset has no song number, so its ID is the row number, which is 1 because the test reads
    // the second row.
    QTest::newRow("fm preset") << "FM Radio"
                               << R"({"Right":"Jazz FM","Left":"98.10","Duration":0})" << 1
                               << QStringList{"1", "Jazz FM", "", "98.10"};
    // The source name is compared with its case, so "music db" is an unknown source and gets no
    // rows.
    QTest::newRow("source in lower case") << "music db" << track << 0 << QStringList();
    QTest::newRow("input source") << "AES" << track << 0 << QStringList();
}

void TestQueueTrack::rows()
{
    QFETCH(QString, source);
    QFETCH(QString, node);
    QFETCH(int, rows);
    QFETCH(QStringList, roles);

    QueueTrack view(nullptr, "127.0.0.1:1", 1);
    // The same node goes in twice so that the second row can be read; at row 0 a row number and a
    // default of 0 would look alike.
    view.SetNodeList(JsonList({node, node}), source);
    QCOMPARE(view.BuiltRows()->rowCount(), 2 * rows);
    // The nodes are kept whatever the source.
    QCOMPARE(view.GetNodeList().size(), 2);
    QCOMPARE(view.GetDelegate()->GetSource(), source);
    // Without rows there is no item to read, and item(1) would be null.
    if (!rows)
        return;
    QStandardItem *item = view.BuiltRows()->item(1);
    QCOMPARE((QStringList{item->data(QueueTrackRole::Id).toString(), item->data(QueueTrackRole::Top).toString(),
                          item->data(QueueTrackRole::Time).toString(), item->data(QueueTrackRole::Bot).toString()}),
             roles);
    QCOMPARE(item->data(QueueTrackRole::RowIndex).toInt(), 1);
    QCOMPARE(item->data(QueueTrackRole::NowPlaying).toBool(), false);
}

void TestQueueTrack::durationSum_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("nodes");
    QTest::addColumn<int>("sum");

    // A duration may come as a number or as text: 100 + "25" gives 125.
    QTest::newRow("tracks") << "Music DB" << QStringList{R"({"Duration":100})", R"({"Duration":"25"})"} << 125;
    // Text that is no number, a missing key and a fraction such as 1.5 each add 0, so just the 100
    // remains.
    QTest::newRow("unreadable counts 0") << "File"
                                         << QStringList{R"({"Duration":100})", R"({"Duration":"abc"})", R"({})",
                                                        R"({"Duration":1.5})"}
                                         << 100;
    QTest::newRow("fm presets") << "FM Radio" << QStringList{R"({"Duration":30})", R"({"Right":"x"})"} << 30;
    QTest::newRow("other source") << "AES" << QStringList{R"({"Duration":30})"} << 0;
    // The sum stops at the largest int; a plain addition of 10 would overflow.
    QTest::newRow("no overflow") << "File" << QStringList{R"({"Duration":2147483647})", R"({"Duration":10})"}
                                 << 2147483647;
}

void TestQueueTrack::durationSum()
{
    QFETCH(QString, source);
    QFETCH(QStringList, nodes);
    QFETCH(int, sum);

    QueueTrack view(nullptr, "127.0.0.1:1", 1);
    QCOMPARE(view.SetNodeList(JsonList(nodes), source), sum);
}

void TestQueueTrack::pagingAgainstDevice()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.page));
    QSignalSpy stamps(f.view, &QueueTrack::SigUpdateTimeStamp);
    // The first page has durations 100 to 199: 50 pairs of 299 each, or 14950 seconds.
    QCOMPARE(f.FirstPage(), (100 + 199) * 50);
    QCOMPARE(f.view->GetTotal(), 250);

    QVERIFY(f.ScrollToEnd());
    // One scroll to the end sends one request, from the first entry not yet shown.
    QCOMPARE(f.ListBodies(), QStringList{ListBody(kStamp, 100)});
    QCOMPARE(f.RowIndexes(), Range(0, 200));
    QCOMPARE(stamps.count(), 1);
    QCOMPARE(stamps.first().at(0).toUInt(), kStamp);
    QCOMPARE(stamps.first().at(1).toInt(), 250);
    // The signal carries the sum of the new page alone, (200 + 299) * 50 = 24950, so whoever shows
    // the queue's length has to add it to the sum before.
    QCOMPARE(stamps.first().at(2).toInt(), (200 + 299) * 50);

    // The device moved its stamp on; the next page sends the new one.
    f.stamp = 17;
    QVERIFY(f.ScrollToEnd());
    // This request still carries the old stamp, because the view learns of 17 from the reply to
    // it; the signal below then reports 17.
    QCOMPARE(TestUtil::Last(f.ListBodies()), ListBody(kStamp, 200));
    QCOMPARE(f.RowIndexes(), Range(0, 250));
    QCOMPARE(stamps.last().at(0).toUInt(), 17u);
    QCOMPARE(f.view->BuiltRows()->item(249)->data(QueueTrackRole::Top).toString(), QString("Track 249"));

    // The whole queue is shown: no further request.
    QVERIFY(f.ScrollToEnd());
    // The slot is also called directly, in case the bar was at its end already and would send no
    // change.
    f.view->SlotScrollValueChanged(f.Bar()->maximum());
    QCOMPARE(f.ListBodies().size(), 2);
}

void TestQueueTrack::allRowsFitNoRequest()
{
    Fixture f;
    f.total = 5;
    f.FirstPage();
    f.view->SetTotal(400); // the device claims more than it sent
    // Gives the event loop time to lay out the rows, so the maximum of 0 below is the settled one
    // and not just the value before layout.
    QTest::qWait(50);
    QCOMPARE(f.Bar()->maximum(), 0);
    // With no scroll range, 0 is the maximum as well as the value. That must not count as having
    // scrolled to the end, although the total says that more entries exist.
    f.view->SlotScrollValueChanged(0);
    QVERIFY(f.device.Bodies().isEmpty());
}

void TestQueueTrack::onePageRequestAtATime()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.page));
    f.FirstPage();
    // Scroll events that come while the request waits in its loop.
    f.onPage = [&](int) {
        // These calls arrive while the first request is unanswered; without a guard each would ask
        // for the same page and its rows would go in again.
        for (int i = 0; i < 3; ++i)
            f.view->SlotScrollValueChanged(f.Bar()->maximum());
    };
    QVERIFY(f.ScrollToEnd());
    QCOMPARE(f.ListBodies().size(), 1);
    QCOMPARE(f.RowIndexes(), Range(0, 200));
}

void TestQueueTrack::droppedWhileAPageWaits()
{
    // The device is lost while the next page is on its way, and the page
    // drops the view (deleteLater, run by the loop the request waits in).
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.page));
    f.FirstPage();
    // The QPointer turns null when the view is deleted, whereas the fixture's plain pointer would
    // go on pointing at freed memory.
    QPointer<QueueTrack> view = f.view;
    f.onPage = [&](int) {
        if (view)
            view->deleteLater();
    };
    // ScrollToEnd() does not touch the view after it has moved the bar, so the view may be gone
    // when it returns. What is tested is that the view's own code survives its deletion during the
    // wait.
    QVERIFY(f.ScrollToEnd());
    QTRY_VERIFY(view.isNull());
    // The fixture's pointer is cleared because the object behind it no longer exists.
    f.view = nullptr;
}

void TestQueueTrack::pageOfAnOldListIsDropped()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.page));
    f.FirstPage();
    // An entry is deleted while the page from 100 is on its way: the view
    // reloads from 0, and the late page of the old queue must not follow.
    bool deleted = false;
    // The reload's request for index 0 comes through this hook too and leaves at the test. The
    // flag keeps a later page from 100 from starting the delete a second time.
    f.onPage = [&](int index) {
        if (index != 100 || deleted)
            return;
        deleted = true;
        // This runs before the reply for 100 is built, so that reply can reach the view only after
        // the delete. Adding its rows would mix the old queue into the reloaded one.
        f.view->SlotRespDeleteQueue(Json(R"({"success":true,"TS":777})"));
    };
    QVERIFY(f.ScrollToEnd());
    // The reload already uses 777, the stamp from the delete's reply, and starts at 0.
    QCOMPARE(f.ListBodies(), (QStringList{ListBody(kStamp, 100), ListBody(777, 0)}));
    QCOMPARE(f.RowIndexes(), Range(0, 100));
    QCOMPARE(f.view->BuiltRows()->item(99)->data(QueueTrackRole::Top).toString(), QString("Track 99"));
}

void TestQueueTrack::pageNotFollowingTheRowsIsDropped()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.page));
    f.FirstPage();
    // The view shows rows 0 to 99 but now asks from 150; the page is dropped, because adding it
    // would leave out entries 100 to 149 without a sign.
    f.view->SetIndex(150);
    QVERIFY(f.ScrollToEnd());
    QCOMPARE(f.ListBodies(), QStringList{ListBody(kStamp, 150)});
    QCOMPARE(f.RowIndexes(), Range(0, 100));

    // A reply without rows changes nothing either.
    f.view->SlotRespQueueList(Json(R"({"success":true,"Index":300,"Result":[]})"));
    QCOMPARE(f.view->BuiltRows()->rowCount(), 100);
}

void TestQueueTrack::musicDbMenu()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.page));
    f.FirstPage();
    QSignalSpy favorite(f.view, &QueueTrack::SigFavorite);
    QSignalSpy playlist(f.view, &QueueTrack::SigAddToPlaylist);
    QSignalSpy album(f.view, &QueueTrack::SigGoToAlbum);
    QSignalSpy artist(f.view, &QueueTrack::SigGoToArtist);

    // Row 3 plays song 4, a favourite of album 2 by artist 2.
    f.PressMenu(3);
    // For this source the press first asks the music database about the song, and the menu is
    // filled from the answer. By the time PressMenu() returns the reply has been handled.
    QVERIFY(
        f.device.LastBody().startsWith("{\"Cmd0\":\"Query\",\"Cmd1\":\"Song\",\"As\":true,\"Al\":false,\"Sql\":\""));
    QVERIFY(f.device.LastBody().contains("Song.ROWID = 4"));
    // The second text follows the song's flag: a favourite can be removed, any other song can be
    // added.
    QCOMPARE(f.MenuTexts(), (QStringList{"Add to playlist", "Remove favorite", "Go to album", "Go to artist",
                                         "Delete from play queue"}));
    QVERIFY(f.Menu()->isVisible());
    f.Choose(29);
    // The second argument is the flag as it is now, 1 for a present favourite, and not the state
    // that is wanted. Song 8 below gives 0 accordingly.
    QCOMPARE(favorite.first(), (QList<QVariant>{4, 1}));
    f.Choose(12);
    QCOMPARE(playlist.first().at(0).toInt(), 4);
    f.Choose(30);
    QCOMPARE(album.first().at(0).toInt(), 2);
    f.Choose(31);
    QCOMPARE(artist.first().at(0).toInt(), 2);

    // Row 7 plays song 8, no favourite.
    f.PressMenu(7);
    QCOMPARE(f.MenuTexts().at(1), QString("Favorite"));
    f.Choose(29);
    QCOMPARE(favorite.last(), (QList<QVariant>{8, 0}));
}

void TestQueueTrack::deleteReloadsFromStart()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.page));
    f.FirstPage();
    // Marks row 2 as playing before the reload, which rebuilds the rows and would lose a mark kept
    // in them alone.
    f.view->SetCurrentIndex(2);
    QVERIFY(f.ScrollToEnd());
    QCOMPARE(f.view->BuiltRows()->rowCount(), 200);
    QSignalSpy stamps(f.view, &QueueTrack::SigUpdateTimeStamp);

    f.PressMenu(7);
    // Opening the menu has sent a track query; clearing it here leaves just the delete and what
    // follows from it.
    f.device.ClearBodies();
    // The device now answers with the stamp its delete reply announces, and with one entry less.
    f.stamp = 777;
    f.total = 249;
    f.Choose(33);
    QCOMPARE(f.device.Bodies(),
             (QStringList{QString(R"({"Cmd0":"Play","Cmd1":"Del","EventID":%1,"Indexes":[7]})").arg(kEventID),
                          ListBody(777, 0)}));
    // Both loaded pages are replaced by the first one, so 200 rows become 100; the rest comes back
    // by scrolling.
    QCOMPARE(f.RowIndexes(), Range(0, 100));
    // The playing entry keeps its mark in the reloaded rows, alone.
    for (int row = 0; row < f.view->AllRows()->rowCount(); ++row)
        QCOMPARE(f.view->BuiltRows()->item(row)->data(QueueTrackRole::NowPlaying).toBool(), row == 2);
    // The delete and its reload together send one signal, so the header is updated once.
    QCOMPARE(stamps.count(), 1);
    QCOMPARE(stamps.first().at(0).toUInt(), 777u);
    // The header and the paging take the new length from the reload.
    QCOMPARE(stamps.first().at(1).toInt(), 249);
    QCOMPARE(f.view->GetTotal(), 249);

    // Paging goes on from the reloaded rows.
    QVERIFY(f.ScrollToEnd());
    // The next page starts at 100 again, which shows that the reload also set back the index that
    // had reached 200.
    QCOMPARE(TestUtil::Last(f.ListBodies()), ListBody(777, 100));
    QCOMPARE(f.RowIndexes(), Range(0, 200));
}

void TestQueueTrack::fmMenu()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.page));
    f.FirstPage("FM Radio");
    f.PressMenu(1);
    // A preset's menu depends on nothing the database knows, so it opens without a request.
    QVERIFY(f.device.Bodies().isEmpty());
    QCOMPARE(f.MenuTexts(), (QStringList{"Delete", "Setup reservation recording", "Edit"}));
    f.Choose(16);
    QCOMPARE(f.device.LastBody(), QString(R"({"Indexes":[1],"Cmd0":"FmRadio","Cmd1":"Del"})"));
}

void TestQueueTrack::fmEdit()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.page));
    f.FirstPage("FM Radio");
    // The limits and the step are in hundredths of a MHz: 8750 is 87.5 MHz, 10800 is 108 MHz and 5
    // is a step of 0.05 MHz.
    f.view->SetFreqRange(8750, 10800, 5);

    QString title, name, low, high;
    double value = 0, step = 0, min = 0, max = 0;
    bool accept = false;
    DialogStandIn dialogs;
    // The handler runs while the dialog is open and its return value becomes the dialog's result:
    // 0 cancels and 1 accepts. The widgets are read here, since the dialog may be gone afterwards.
    dialogs.Otherwise([&](QDialog *dialog) {
        AddRadioDialog *radio = qobject_cast<AddRadioDialog *>(dialog);
        if (!radio)
            return 0;
        QDoubleSpinBox *spin = radio->findChild<QDoubleSpinBox *>("doubleSpinBox");
        title = radio->windowTitle();
        name = radio->GetName();
        value = spin->value();
        step = spin->singleStep();
        min = spin->minimum();
        max = spin->maximum();
        low = radio->findChild<QLabel *>("labelMin")->text();
        high = radio->findChild<QLabel *>("labelMax")->text();
        // The name is changed in the cancelled round as well, so sending nothing there proves that
        // an edit is dropped on cancel.
        radio->SetName("Jazz");
        return accept ? 1 : 0;
    });

    f.PressMenu(0);
    f.Choose(34);
    QCOMPARE(title, QString("Edit"));
    QCOMPARE(name, QString("Jazz FM"));
    QCOMPARE(value, 98.1);
    QCOMPARE(step, 0.05);
    QCOMPARE(min, 87.5);
    QCOMPARE(max, 108.0);
    QCOMPARE(low, QString("87.5"));
    QCOMPARE(high, QString("108"));
    // Cancelled: nothing is sent.
    QVERIFY(f.device.Bodies().isEmpty());

    accept = true;
    f.PressMenu(0);
    f.Choose(34);
    // The command wants kHz, so 98.1 MHz is sent as 98100, together with the new name and the
    // preset's row.
    QCOMPARE(f.device.LastBody(), QString(R"({"Cmd0":"FmRadio","Cmd1":"Set","Name":"Jazz","Freq":98100,"Index":0})"));
}

void TestQueueTrack::fmMenuAfterTheListMoved_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("duringDialog"); // else between the menu and the choice
    QTest::addColumn<QStringList>("presets");
    QTest::addColumn<QString>("sent");
    // In the first list "Classic" moves from row 1 to row 2; in the second it is gone and "News"
    // stands in its old row, where a command by the remembered row number would hit the wrong
    // station.
    const QStringList moved{R"({"Right":"News","Left":"88.30"})", R"({"Right":"Jazz FM","Left":"98.10"})",
                            R"({"Right":"Classic","Left":"104.50"})"};
    const QStringList gone{R"({"Right":"Jazz FM","Left":"98.10"})", R"({"Right":"News","Left":"88.30"})"};
    QTest::newRow("delete, moved") << 16 << false << moved << R"({"Indexes":[2],"Cmd0":"FmRadio","Cmd1":"Del"})";
    QTest::newRow("delete, gone") << 16 << false << gone << QString();
    QTest::newRow("edit, moved in the dialog")
        << 34 << true << moved << R"({"Cmd0":"FmRadio","Cmd1":"Set","Name":"Jazz","Freq":104500,"Index":2})";
    QTest::newRow("edit, gone in the dialog") << 34 << true << gone << QString();
    // A recording is of the frequency, which the dialog was opened for.
    QTest::newRow("record, gone in the dialog") << 28 << true << gone << R"({"Name":"Classic","Active":false,)";
}

// The menu was opened on "Classic" (row 1); the list is pushed again before
// the choice or while the edit dialog is open. The command names the row
// the station has now, or nothing when it has gone.
void TestQueueTrack::fmMenuAfterTheListMoved()
{
    QFETCH(int, action);
    QFETCH(bool, duringDialog);
    QFETCH(QStringList, presets);
    QFETCH(QString, sent);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.page));
    f.FirstPage("FM Radio");
    f.view->SetFreqRange(8750, 10800, 5);
    // Replaces the presets as a new list from the device would, by clearing and filling again with
    // the same source.
    const auto push = [&]() {
        f.view->ClearNodeList();
        f.view->SetNodeList(JsonList(presets), "FM Radio");
    };
    DialogStandIn dialogs;
    dialogs.Otherwise([&](QDialog *dialog) {
        // The list changes while the dialog is still open, so the row found when the menu was
        // opened is out of date when the dialog is accepted.
        push();
        if (AddRadioDialog *radio = qobject_cast<AddRadioDialog *>(dialog))
            radio->SetName("Jazz");
        return 1;
    });
    f.PressMenu(1);
    if (!duringDialog)
        push();
    f.Choose(action);
    const QStringList bodies = f.device.Bodies();
    QCOMPARE(bodies.size(), sent.isEmpty() ? 0 : 1);
    if (!sent.isEmpty()) {
        // Just the beginning is compared, because a recording's body goes on with a time taken
        // from the clock, which this test leaves running.
        QVERIFY2(bodies.first().startsWith(sent), qPrintable(bodies.first()));
        // A recording gives the frequency in hundredths of a MHz, 10450, where the edit command
        // gives the same 104.5 MHz as 104500 kHz.
        if (action == 28)
            QVERIFY2(bodies.first().contains(R"("Freq":10450,)"), qPrintable(bodies.first()));
    }
}

void TestQueueTrack::fmEditKeepsUntouchedFrequency_data()
{
    QTest::addColumn<QList<int>>("band"); // SetFreqRange, hundredths of a MHz
    QTest::addColumn<int>("steps");       // arrow presses before OK
    QTest::addColumn<double>("shown");    // MHz at open
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("sent"); // "Freq", kHz

    // The smallest int stands for a limit or step that is not known; 0 would not be told apart
    // from a value that was given.
    const int none = std::numeric_limits<int>::min();
    QTest::newRow("no band") << QList<int>{none, none, none} << 0 << 104.5 << 76.0 << 108.0 << 104500;
    // A band without its step is not used in part: the dialog falls back to the same 76 to 108 MHz
    // as with no band at all.
    QTest::newRow("no step") << QList<int>{8750, 10800, none} << 0 << 104.5 << 76.0 << 108.0 << 104500;
    // One step without a known band is 0.05 MHz, so 104.5 becomes 104.55 and is sent as 104550.
    QTest::newRow("no band, one step up") << QList<int>{none, none, none} << 1 << 104.5 << 76.0 << 108.0 << 104550;
    // The spin box cannot hold 104.5 with a maximum of 100 and shows 100. Since the user did not
    // touch it, the preset's own 104500 is sent, so a mere change of name does not retune the
    // station.
    QTest::newRow("preset outside the band") << QList<int>{8750, 10000, 10} << 0 << 100.0 << 87.5 << 100.0 << 104500;
    // Once the value is moved the shown one counts: 100.0 less one step of 0.1 is 99.9 MHz, sent
    // as 99900.
    QTest::newRow("outside the band, moved") << QList<int>{8750, 10000, 10} << -1 << 100.0 << 87.5 << 100.0 << 99900;
}

void TestQueueTrack::fmEditKeepsUntouchedFrequency()
{
    QFETCH(QList<int>, band);
    QFETCH(int, steps);
    QFETCH(double, shown);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, sent);

    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.page));
    f.FirstPage("FM Radio");
    f.view->SetFreqRange(band.at(0), band.at(1), band.at(2));

    double value = 0, min = 0, max = 0;
    DialogStandIn dialogs;
    dialogs.Otherwise([&](QDialog *dialog) {
        QDoubleSpinBox *spin = dialog->findChild<QDoubleSpinBox *>("doubleSpinBox");
        value = spin->value();
        min = spin->minimum();
        max = spin->maximum();
        // Steps as the arrow buttons do; with 0 the value stays as the dialog set it.
        spin->stepBy(steps);
        return 1;
    });
    f.PressMenu(1);
    f.Choose(34);
    QCOMPARE(value, shown);
    QCOMPARE(min, low);
    QCOMPARE(max, high);
    QCOMPARE(f.device.LastBody(),
             QString(R"({"Cmd0":"FmRadio","Cmd1":"Set","Name":"Classic","Freq":%1,"Index":1})").arg(sent));
}

void TestQueueTrack::fmRecording()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.page));
    f.FirstPage("FM Radio");
    // The clock is fixed at five minutes before the new year. The dialog proposes a start ten
    // minutes later, so the date, month and year must all roll over to 2025-01-01 00:05.
    Clock::ScopedSource clock([] { return QDateTime(QDate(2024, 12, 31), QTime(23, 55)); });
    QString shown;
    bool accept = false;
    DialogStandIn dialogs;
    dialogs.Otherwise([&](QDialog *dialog) {
        shown = dialog->findChild<QLabel *>("labelTitle")->text();
        // The choice of 30 minutes comes back as "Duration":30 in the command.
        dialog->findChild<QComboBox *>("cbRecordMinute")->setCurrentText("30");
        return accept ? 1 : 0;
    });

    f.PressMenu(0);
    f.Choose(28);
    QCOMPARE(shown, QString("Jazz FM"));
    QVERIFY(f.device.Bodies().isEmpty());

    accept = true;
    f.PressMenu(0);
    f.Choose(28);
    QCOMPARE(f.device.LastBody(),
             QString(R"({"Name":"Jazz FM","Active":false,"Time":"2025-01-01 00:05","Duration":30,"Freq":9810,)"
                     R"("EventID":%1,"Cmd0":"FmRadio","Cmd1":"RecordSet"})")
                 .arg(kEventID));
}

void TestQueueTrack::otherSourcesHaveNoMenu()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.page));
    f.view->SetNodeList(Entries(0, 5), "File");
    // The button is drawn and pressed as for other sources; the view has to ignore it without
    // asking the device.
    f.PressMenu(1);
    QVERIFY(f.device.Bodies().isEmpty());
    QVERIFY(f.Menu()->actions().isEmpty());
    QVERIFY(!QueueTrack::HasMenu("File"));
    QVERIFY(QueueTrack::HasMenu("Music DB"));
    QVERIFY(QueueTrack::HasMenu("FM Radio"));

    // A track-information reply after the source changed opens nothing.
    f.view->SlotRespTrackInfo(Json(R"({"id":4,"AlbumID":2,"ArtistID":2,"favorite":1})"));
    QVERIFY(f.Menu()->actions().isEmpty());
}

void TestQueueTrack::currentIndex()
{
    QueueTrack view(nullptr, "127.0.0.1:1", 1);
    view.SetNodeList(Entries(0, 5), "Music DB");
    // Returns the marked rows as a list, so two marks at once or none at all show up in the
    // comparison.
    auto playing = [&] {
        QList<int> rows;
        for (int row = 0; row < view.AllRows()->rowCount(); ++row)
            if (view.BuiltRows()->item(row)->data(QueueTrackRole::NowPlaying).toBool())
                rows << row;
        return rows;
    };
    view.SetCurrentIndex(1);
    view.SetCurrentIndex(3);
    QCOMPARE(playing(), QList<int>{3});
    QCOMPARE(view.GetListView()->currentIndex().row(), 3);
    // Row 9 does not exist among the five rows: the old mark is taken away and no new one is set.
    view.SetCurrentIndex(9);
    QCOMPARE(playing(), QList<int>{});
    // An index of -1 is accepted as no entry playing, and a later valid index marks its row again.
    view.SetCurrentIndex(-1);
    view.SetCurrentIndex(0);
    QCOMPARE(playing(), QList<int>{0});
    // The mark is no selection.
    view.SelectAll();
    QCOMPARE(playing(), QList<int>{0});
}

// Return and Enter play the current entry, as a click on its icon does.
void TestQueueTrack::returnPlaysTheCurrentEntry()
{
    QueueTrack view(nullptr, "127.0.0.1:1", 1);
    view.resize(800, 400);
    view.SetNodeList(Entries(0, 3), "File");
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy play(view.GetDelegate(), &QueueTrackDelegate::SigSelectPlay);
    QListView *list = view.GetListView();
    list->setCurrentIndex(view.BuiltRows()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Enter);
    QCOMPARE(play.count(), 2);
    // The second argument is the same 3 that a press on the play icon sends in geometryAndHits, so
    // a receiver cannot tell the key from the click.
    QCOMPARE(play.at(0), (QList<QVariant>{1, 3}));
    QCOMPARE(play.at(1), (QList<QVariant>{2, 3}));
}

void TestQueueTrack::geometryAndHits_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QString>("signal");

    // The icon covers x 0 to 15 and y 17 to 32, so this point is well inside it.
    QTest::newRow("play icon") << QPoint(8, 25) << "play";
    QTest::newRow("top line") << QPoint(100, 25) << "";
    QTest::newRow("time") << QPoint(780, 25) << "";
    QTest::newRow("bottom line") << QPoint(900, 25) << "";
    QTest::newRow("menu") << QPoint(965, 25) << "menu";
    // The menu button ends at x 979, which leaves the last 20 pixels of the row without a
    // reaction.
    QTest::newRow("right edge") << QPoint(995, 25) << "";
}

void TestQueueTrack::geometryAndHits()
{
    QFETCH(QPoint, pos);
    QFETCH(QString, signal);

    // The columns are laid out from the right: the menu at 1000 - 20 - 29 = 951, then the bottom
    // line and the time, each 120 further left, at 831 and 711. The top line takes what is left
    // between the icon and the time.
    const QueueTrackDelegate::Geometry g = QueueTrackDelegate::Layout(QRect(0, 0, 1000, 50));
    QCOMPARE(g.icon, QRect(0, 17, 16, 16));
    QCOMPARE(g.menu, QRect(951, 10, 29, 29));
    QCOMPARE(g.bottom.x(), 831);
    QCOMPARE(g.time.x(), 711);
    QCOMPARE(g.top.x(), 36);
    QCOMPARE(g.top.width(), 711 - 36 - 20);

    // The source has no menu: the button still reports, the view ignores it.
    QueueTrack view(nullptr, "127.0.0.1:1", 1);
    view.SetNodeList(Entries(0, 3), "File");
    QueueTrackDelegate *d = view.GetDelegate();
    QSignalSpy play(d, &QueueTrackDelegate::SigSelectPlay);
    QSignalSpy menu(d, &QueueTrackDelegate::SigSelectMenu);
    Press(d, view.BuiltRows(), view.BuiltRows()->index(2, 0), QRect(0, 0, 1000, 50), pos);
    // Counting both signals together shows that a press on the text reports nothing at all.
    QCOMPARE(play.count() + menu.count(), signal.isEmpty() ? 0 : 1);
    if (signal == "play")
        QCOMPARE(play.first(), (QList<QVariant>{2, 3}));
    if (signal == "menu")
        QCOMPARE(menu.first().at(1).toPoint(), pos);
}

void TestQueueTrack::errorShowsMessage()
{
    Fixture f;
    // Replaces the success reply that the fixture's constructor set for the same command.
    f.device.SetReply("Play", "Del", R"({"success":false,"msg":"queue is locked"})");
    f.FirstPage();
    // Created before the choice, so that the message box is caught and recorded instead of
    // blocking the test.
    DialogStandIn dialogs;
    f.PressMenu(2);
    f.Choose(33);
    QCOMPARE(dialogs.seen, QStringList{"CommonDialog:queue is locked"});
    // Nothing was reloaded.
    QCOMPARE(f.ListBodies().size(), 0);
    // A refused delete leaves the rows as they were, the one chosen for deletion included.
    QCOMPARE(f.view->BuiltRows()->rowCount(), 100);
}

void TestQueueTrack::placeholders()
{
    QueueArtist artist;
    QueueLyrics lyrics;
    QCOMPARE(artist.objectName(), QString("QueueArtist"));
    QCOMPARE(lyrics.objectName(), QString("QueueLyrics"));
    QCOMPARE(artist.findChild<QLabel *>("label")->text(), QString("coming soon~ artist!"));
    QCOMPARE(lyrics.findChild<QLabel *>("label")->text(), QString("coming soon~ lyrics!"));
    QCOMPARE(artist.windowTitle(), QString("Form"));
    QEvent change(QEvent::LanguageChange);
    // The text is spoiled first, so it can be right again only if the language change event sets
    // it anew.
    artist.findChild<QLabel *>("label")->setText("x");
    QCoreApplication::sendEvent(&artist, &change);
    QCOMPARE(artist.findChild<QLabel *>("label")->text(), QString("coming soon~ artist!"));
}

QTEST_MAIN(TestQueueTrack)
#include "tst_queuetrack.moc"
