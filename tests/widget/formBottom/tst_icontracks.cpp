/*
 * Checks the cover grid IconTracks and its delegate IconTracksDelegate: which node fields fill a
 * row on each page type, which covers and counts are asked for and when, and how tiles are laid
 * out and pressed. SetNodeList builds the rows and sends SigReqCoverArt and SigReqCount while it
 * runs, so the tests connect to them before they fill the view. Tests of requests also show the
 * view first and wait until it is exposed, because the requests follow what is on screen. Layout
 * and press tests use the delegate alone with a rectangle of their own.
 */
#include <QtTest>
#include <QScrollBar>
#include <QListView>

#include "support/TestUtil.h"
#include "widget/formBottom/IconTracks.h"
#include "widget/formBottom/IconTracksDelegate.h"

namespace {

CJsonNode Node(const QString &json)
{
    CJsonNode node(CJsonNode::Object);
    node.SetContent(json);
    return node;
}

// The entry holds both sets of names, id, title and subtitle as well as Track, Top and Bot, with
// different values, so a role shows which set its page type read.
const char *const kEntry =
    R"({"id":"42","Track":"07","count":"12","favorite":"1","rating":"4",)"
    R"("title":"Kind of Blue","subtitle":"Miles Davis","Top":"So What","Bot":"Side A","CdNumber":2})";

QStyleOptionViewItem Option(const QRect &rect)
{
    QStyleOptionViewItem option;
    option.rect = rect;
    return option;
}

} // namespace

class TestIconTracks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void roles_data();
    void roles();
    void missingValues();
    void configuration();
    void requestsPerPageType_data();
    void requestsPerPageType();
    // Qt Test finds the data of a test by the name with _data added, so this forwards to the table
    // with the same type and counts columns.
    void scrollAsksEachTileOnce_data() { requestsPerPageType_data(); }
    void scrollAsksEachTileOnce();
    void droppedWhileACoverWaits();
    void hitAreas_data();
    void hitAreas();
    void returnOpensTheCurrentItem_data();
    void returnOpensTheCurrentItem();
    void textSize_data();
    void textSize();
    void itemFitsTheView_data();
    void itemFitsTheView();
};

// The position in the list is the role's offset from Qt::UserRole. An empty QVariant means that
// the role is not set, as with a cover still to be asked for; -1 means that the page type does not
// use the value.
void TestIconTracks::roles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariantList>("expected"); // roles 0 to 7
    const QVariant none = -1;
    QTest::newRow("music db") << 0x100
                              << QVariantList{42, QVariant(), "12", "1", "4", "Kind of Blue", "Miles Davis", "2"};
    // An audio CD takes its id from Track, where "07" becomes 7, and its texts from Top and Bot.
    // Its cover is a built-in picture, set from the start.
    QTest::newRow("audio cd") << 0x101 << QVariantList{7,        ":/resource/playlist-img160-albumart-h.png",
                                                       "12",     none,
                                                       none,     "So What",
                                                       "Side A", QVariant()};
    QTest::newRow("playlist") << 0x102
                              << QVariantList{42, QVariant(), "12", none, none, "Kind of Blue", "Miles Davis", "2"};
    QTest::newRow("year") << 0 << QVariantList{42, QVariant(), "12", none, none, "Kind of Blue", "Miles Davis", "2"};
    // This type keeps the favorite but not the rating; the music database above is the one type
    // here with both.
    QTest::newRow("track") << 1 << QVariantList{42, QVariant(), "12", "1", none, "Kind of Blue", "Miles Davis", "2"};
}

void TestIconTracks::roles()
{
    QFETCH(int, type);
    QFETCH(QVariantList, expected);
    IconTracks view;
    // The same entry goes in twice and the second row is checked, so that the index role has to be
    // 1 and not a mere default of 0.
    view.SetNodeList({Node(kEntry), Node(kEntry)}, type);
    QStandardItem *item = view.BuiltRows()->item(1);
    for (int n = 0; n < expected.size(); ++n)
        QCOMPARE(item->data(Qt::UserRole + n), expected.at(n));
    QCOMPARE(item->data(IconTracks::iIconTracksRole_Index).toInt(), 1);
    QCOMPARE(item->data(IconTracks::iIconTracksRole_Select).toBool(), false);
    QCOMPARE(view.GetPageType(), type);
}

// Values that cannot be used must not stop the row: an id that is no number reads as 0, a missing
// count as empty text. A CdNumber of 1.5 becomes "-1", while true is kept as the text "true".
void TestIconTracks::missingValues()
{
    IconTracks view;
    view.SetNodeList({Node(R"({"id":"abc","CdNumber":1.5})"), Node(R"({"CdNumber":true})")}, 0x100);
    QStandardItem *first = view.BuiltRows()->item(0);
    QCOMPARE(first->data(IconTracks::iIconTracksRole_ID).toInt(), 0);
    QCOMPARE(first->data(IconTracks::iIconTracksRole_CdNumber).toString(), QString("-1"));
    QCOMPARE(first->data(IconTracks::iIconTracksRole_Count).toString(), QString());
    QCOMPARE(view.BuiltRows()->item(1)->data(IconTracks::iIconTracksRole_CdNumber).toString(), QString("true"));
}

void TestIconTracks::configuration()
{
    IconTracks view;
    QListView *list = view.GetListView();
    QCOMPARE(list->viewMode(), QListView::IconMode);
    QCOMPARE(list->gridSize(), QSize(170, 200));
    QCOMPARE(list->contextMenuPolicy(), Qt::CustomContextMenu);
    // 31 is the sum of Qt's five edit trigger bits, 1 + 2 + 4 + 8 + 16, the value of
    // QAbstractItemView::AllEditTriggers.
    QCOMPARE(int(list->editTriggers()), 31);
    QCOMPARE(view.GetDelegate()->GetType(), 9);
    view.SetResize(170);
    QCOMPARE(list->gridSize(), QSize(170, 200));
    view.SetResize(250);
    // The tile is 30 px taller than wide, which leaves room for the names: 170 gives 200, and 250
    // gives 280.
    QCOMPARE(list->gridSize(), QSize(250, 280));
    QCOMPARE(IconTracksDelegate::Layout(QRect(0, 0, 170, 200), "1").cover.size(), QSize(153, 153));
}

void TestIconTracks::requestsPerPageType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("counts");
    QTest::newRow("music db") << 0x100 << true;
    QTest::newRow("audio cd") << 0x101 << false;
    QTest::newRow("track") << 1 << false;
}

void TestIconTracks::requestsPerPageType()
{
    QFETCH(int, type);
    QFETCH(bool, counts);
    IconTracks view;
    view.resize(800, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QStringList order;
    connect(&view, &IconTracks::SigReqCoverArt, this,
            [&](const QModelIndex &index, int mode) { order << QString("cover %1 %2").arg(index.row()).arg(mode); });
    connect(&view, &IconTracks::SigReqCount, this,
            [&](const QModelIndex &index) { order << QString("count %1").arg(index.row()); });
    // The expected order goes tile by tile, the cover and then the count of row 0 before anything
    // of row 1. All of it has to be in by the time the call returns, as nothing is waited for.
    view.SetNodeList({Node(kEntry), Node(kEntry)}, type);
    const QStringList expected =
        counts ? QStringList{"cover 0 1", "count 0", "cover 1 1", "count 1"} : QStringList{"cover 0 1", "cover 1 1"};
    QCOMPARE(order, expected);
}

void TestIconTracks::scrollAsksEachTileOnce()
{
    // Each scroll step asked a cover and a count of every tile on screen
    // again; on the music database pages every count is a device query.
    QFETCH(int, type);
    QFETCH(bool, counts);
    IconTracks view;
    view.resize(800, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QMap<int, int> covers;
    QMap<int, int> countsAsked;
    connect(&view, &IconTracks::SigReqCoverArt, this, [&](const QModelIndex &index, int) { ++covers[index.row()]; });
    connect(&view, &IconTracks::SigReqCount, this, [&](const QModelIndex &index) { ++countsAsked[index.row()]; });
    QList<CJsonNode> list;
    for (int i = 0; i < 400; ++i)
        list << Node(kEntry);
    view.SetNodeList(list, type);
    QScrollBar *bar = view.GetListView()->verticalScrollBar();
    // Steps of 25 px are far smaller than a 200 px tile, so no tile is jumped over on the way. The
    // loop ends at 2975, hence the separate step to 3000.
    for (int value = 0; value < 3000; value += 25)
        bar->setValue(value);
    bar->setValue(3000);
    // Counts the different tiles asked for on the way down. More than 20 means that scrolling
    // brought in tiles beyond the first screen, without which the way back would prove nothing.
    const int asked = covers.size();
    QVERIFY(asked > 20);
    for (int value = 3000; value >= 0; value -= 25)
        bar->setValue(value);
    QCOMPARE(covers.size(), asked);
    for (int n : qAsConst(covers))
        QCOMPARE(n, 1);
    // A QMap returns its keys sorted, so the two lists can be compared directly: on a counting
    // page, the tiles asked for a count are the very ones asked for a cover.
    QCOMPARE(countsAsked.keys(), counts ? covers.keys() : QList<int>());
    for (int n : qAsConst(countsAsked))
        QCOMPARE(n, 1);
}

void TestIconTracks::droppedWhileACoverWaits()
{
    // The page drops the view while a cover request waits in its loop: the
    // view asks for nothing more and touches nothing of itself.
    QPointer<IconTracks> view = new IconTracks;
    view->resize(800, 600);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.data()));
    int covers = 0;
    int counts = 0;
    connect(view.data(), &IconTracks::SigReqCount, this, [&]() { ++counts; });
    connect(view.data(), &IconTracks::SigReqCoverArt, this, [&]() {
        if (++covers == 1) {
            // No event loop runs around the test function, so the nested loop started here carries
            // out the deferred delete. The view is gone when its own SetNodeList goes on after the
            // signal.
            view->deleteLater();
            QEventLoop wait;
            QTimer::singleShot(10, &wait, &QEventLoop::quit);
            wait.exec();
        }
    });
    view->SetNodeList({Node(kEntry), Node(kEntry), Node(kEntry)}, IconTracks::iIconTracksType_MusicDB);
    QVERIFY(view.isNull());
    QCOMPARE(covers, 1);
    // On this page type the count of row 0 would follow its cover at once, so zero counts show
    // that the view stopped right after the first request.
    QCOMPARE(counts, 0);
}

void TestIconTracks::hitAreas_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("signal");
    // A 170 x 200 tile at (10, 20): cover 153 x 153.
    QTest::newRow("check") << QPoint(10 + 153 - 32 + 5, 20 + 2 + 5) << "check";
    // The play square lies inside the cover and has to win over it; the same point without it
    // would open the title.
    QTest::newRow("play") << QPoint(10 + 153 - 20, 20 + 153 - 20) << "play";
    // The rating and favorite places are on the cover as well, but a press there is swallowed: it
    // sends neither a signal of its own nor the title's.
    QTest::newRow("rating") << QPoint(10 + 5, 20 + 153 - 60) << "";
    QTest::newRow("favorite") << QPoint(10 + 5, 20 + 153 - 5) << "";
    QTest::newRow("cover") << QPoint(10 + 70, 20 + 70) << "title";
    QTest::newRow("title text") << QPoint(10 + 40, 20 + 160) << "";
    // 160 is past the 153 px cover but still inside the 170 px tile.
    QTest::newRow("right margin") << QPoint(10 + 160, 20 + 70) << "";
}

void TestIconTracks::hitAreas()
{
    QFETCH(QPoint, point);
    QFETCH(QString, signal);
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), "0", IconTracks::iIconTracksRole_Count); // no play image, still a hit
    IconTracksDelegate delegate;
    QStringList seen;
    connect(&delegate, &IconTracksDelegate::SigSelectCheck, this, [&] { seen << "check"; });
    connect(&delegate, &IconTracksDelegate::SigSelectPlay, this, [&](const QModelIndex &, int where) {
        QCOMPARE(where, 3);
        seen << "play";
    });
    connect(&delegate, &IconTracksDelegate::SigSelectTitle, this, [&] { seen << "title"; });

    QMouseEvent left(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // QAbstractItemDelegate declares editorEvent public, so a call through the base compiles
    // whatever access the subclass gives it; being virtual, it still reaches the override.
    QAbstractItemDelegate &base = delegate;
    base.editorEvent(&left, &model, Option(QRect(10, 20, 170, 200)), model.index(0, 0));
    QCOMPARE(seen, signal.isEmpty() ? QStringList() : QStringList{signal});

    QMouseEvent right(QEvent::MouseButtonPress, point, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    base.editorEvent(&right, &model, Option(QRect(10, 20, 170, 200)), model.index(0, 0));
    // The size must be what the left press left behind, so a right press at the same point adds
    // nothing.
    QCOMPARE(seen.size(), signal.isEmpty() ? 0 : 1);
}

void TestIconTracks::returnOpensTheCurrentItem_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("enter") << int(Qt::Key_Enter);
}

// The keys do what a click on the cover does, on the item the view marks.
void TestIconTracks::returnOpensTheCurrentItem()
{
    QFETCH(int, key);
    IconTracks view;
    view.resize(800, 600);
    view.SetNodeList({Node(kEntry), Node(kEntry), Node(kEntry)}, 0x100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QListView *list = view.GetListView();
    QCOMPARE(list->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    QSignalSpy title(view.GetDelegate(), &IconTracksDelegate::SigSelectTitle);
    QSignalSpy play(view.GetDelegate(), &IconTracksDelegate::SigSelectPlay);
    QSignalSpy check(view.GetDelegate(), &IconTracksDelegate::SigSelectCheck);
    list->setFocus();
    // The step lands on row 1 only if row 0 was current before it. Using row 1 also tells a key
    // that opens the marked item from one that opens the first.
    QTest::keyClick(list, Qt::Key_Right);
    QCOMPARE(list->currentIndex().row(), 1);
    QTest::keyClick(list, Qt::Key(key));
    QCOMPARE(title.count(), 1);
    QCOMPARE(title.at(0).at(0).value<QModelIndex>().row(), 1);
    QCOMPARE(play.count() + check.count(), 0);
}

// The heights sit on the steps of the scale: 149 still gives 10 pt and 150 gives 11, 279 still
// gives 13 and 280 gives 14.
void TestIconTracks::textSize_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pt");
    QTest::newRow("149") << 149 << 10;
    QTest::newRow("150") << 150 << 11;
    QTest::newRow("190") << 190 << 12;
    QTest::newRow("230") << 230 << 13;
    QTest::newRow("279") << 279 << 13;
    QTest::newRow("280") << 280 << 14;
}

void TestIconTracks::textSize()
{
    QFETCH(int, height);
    QFETCH(int, pt);
    QCOMPARE(IconTracksDelegate::TextPointSize(height), pt);
    // The expected heights are measured with the same font request as the layout should use, so
    // the test also holds where the system substitutes another font.
    QFont title("Segoe UI");
    title.setPointSize(pt);
    title.setBold(true);
    const IconTracksDelegate::Geometry g = IconTracksDelegate::Layout(QRect(0, 0, 170, height), "12");
    QCOMPARE(g.title.height(), QFontMetrics(title).height());
    QCOMPARE(g.subtitle.y(), g.title.y() + g.title.height());
    QFont count("Segoe UI");
    count.setPointSize(12);
    const int tw = QFontMetrics(count).horizontalAdvance("12");
    QCOMPARE(g.count.width(), tw);
    // The count is centred in the 30 px play square: a text 14 px wide starts 8 px in from the
    // square's left edge.
    QCOMPARE(g.count.x(), g.play.x() + (30 - tw) / 2);
}

// In a low view, as at the window's minimum, one item (cover and names)
// fits its height; where there is room, it keeps the chosen size.
void TestIconTracks::itemFitsTheView_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QSize>("grid");
    QTest::newRow("room") << 600 << 300 << QSize(300, 330);
    // The tile has to fit with its 30 px of names: 270 - 30 = 240 wide, although 300 was chosen.
    // In the next row 150 + 30 = 180 fits, so the chosen size stays.
    QTest::newRow("low") << 270 << 300 << QSize(240, 270);
    QTest::newRow("small chosen") << 270 << 150 << QSize(150, 180);
    // A height of 100 would leave a width of 70, but the tile stops shrinking at 120 and is then
    // taller than the view.
    QTest::newRow("very low") << 100 << 300 << QSize(120, 150);
}

void TestIconTracks::itemFitsTheView()
{
    QFETCH(int, height);
    QFETCH(int, chosen);
    QFETCH(QSize, grid);
    QWidget window;
    IconTracks *view = new IconTracks(&window);
    view->SetResize(chosen);
    // The list's frame takes its width at the top and at the bottom; adding both leaves a viewport
    // of exactly the height under test.
    view->setGeometry(0, 0, 1000, height + 2 * view->GetListView()->frameWidth());
    window.resize(1000, height + 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The new tile size may come with a later resize or layout event, so the value is polled
    // instead of read once.
    QTRY_COMPARE(view->GetListView()->gridSize(), grid);
}

QTEST_MAIN(TestIconTracks)
#include "tst_icontracks.moc"
