/*
 * Qt Test cases for the two search result views and their delegates. Rows are built from small
 * JSON nodes through SetNodeList and read back by role from the model that BuiltRows returns.
 * Cover requests are followed through SigReqCoverArt, in one test as far as a local test device
 * that logs the image paths asked of it. The delegates are tested without a view: a bare model, a
 * fixed rectangle and a synthetic mouse press show which signal a point gives.
 */
#include <QtTest>
#include <QLabel>
#include <QScrollBar>

#include "network/TCPClient.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"
#include "util/UtilQuillmer.h"
#include "widget/formBottom/SearchCategory.h"
#include "widget/formBottom/SearchCategoryDelegate.h"
#include "widget/formBottom/SearchTrack.h"
#include "widget/formBottom/SearchTrackDelegate.h"

namespace {

CJsonNode Node(const QString &json)
{
    CJsonNode node(CJsonNode::Object);
    node.SetContent(json);
    return node;
}

QStyleOptionViewItem Option(const QRect &rect)
{
    QStyleOptionViewItem option;
    option.rect = rect;
    return option;
}

// Calls editorEvent directly for the cell at row 0, column 0, so the model needs at least that
// cell. The point is in the same coordinates as rect, as no view translates it.
void Press(QAbstractItemDelegate *delegate, QAbstractItemModel *model, const QRect &rect, const QPoint &point)
{
    QMouseEvent press(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    delegate->editorEvent(&press, model, Option(rect), model->index(0, 0));
}

// Measured at run time because the height depends on the fonts installed. The expected positions
// below are derived from it, so it has to stay the font the delegates lay out with.
int FontHeight()
{
    QFont font("Segoe UI");
    font.setPointSize(14);
    return QFontMetrics(font).height();
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for its
// namesake, which then runs once for each row.
class TestSearchViews : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void categoryRows();
    void trackRows();
    void replaceRestartsRequests();
    void screenFirstAfterAScroll_data();
    void screenFirstAfterAScroll();
    void categoryHits_data();
    void categoryHits();
    void trackGeometry();
    void trackHits_data();
    void trackHits();
};

void TestSearchViews::categoryRows()
{
    // Two levels of parent, because the last check looks at the outermost widget after the list
    // has been filled.
    QWidget page;
    QWidget middle(&page);
    SearchCategory view(&middle);
    view.SetTitle("Album");
    QCOMPARE(view.findChild<QLabel *>("labelTitle")->text(), QString("Album"));
    view.SetNodeList(
        {Node(R"({"id":"5","title":"Kind of Blue","subtitle":"Miles Davis"})"), Node(R"({"id":"none","title":"x"})")},
        0);
    QStandardItem *first = view.BuiltRows()->item(0);
    QCOMPARE(first->data(SearchCategory::iSearchRole_ID).toInt(), 5);
    QCOMPARE(first->data(SearchCategory::iSearchRole_Title).toString(), QString("Kind of Blue"));
    QCOMPARE(first->data(SearchCategory::iSearchRole_Subtitle).toString(), QString("Miles Davis"));
    // An id that is not a number still gets its row, with the lowest int as ID.
    QCOMPARE(view.BuiltRows()->item(1)->data(SearchCategory::iSearchRole_ID).toInt(), std::numeric_limits<int>::min());
    QCOMPARE(view.GetListView()->gridSize(), QSize(570, 120));
    QCOMPARE(view.GetListView()->viewMode(), QListView::IconMode);
    QVERIFY(page.isEnabled()); // the busy overlay is gone again
}

void TestSearchViews::trackRows()
{
    SearchTrack view;
    view.SetNodeList({Node(R"({"id":"12","title":"So What","time":"545","Artist":"Miles Davis","AlbumID":"7",)"
                           R"("Album":"Kind of Blue","Genre":"Jazz"})"),
                      Node(R"({"title":"no id"})")},
                     8);
    QStandardItem *first = view.BuiltRows()->item(0);
    // Listed in role order from Qt::UserRole, so moving a role in the enum breaks the comparison.
    // The time is in seconds: 545 = 9 * 60 + 5 gives 09:05.
    const QVariantList expected = {12, QVariant(), "So What", "09:05", "Miles Davis", 7, "Kind of Blue", "Jazz"};
    for (int n = 0; n < expected.size(); ++n)
        QCOMPARE(first->data(Qt::UserRole + n), expected.at(n));
    QCOMPARE(view.BuiltRows()->item(1)->data(SearchTrack::iSearchRole_ID).toInt(), 0);
    // A node without a time gives an empty text, not 00:00.
    QCOMPARE(view.BuiltRows()->item(1)->data(SearchTrack::iSearchRole_Time).toString(), QString());
    QCOMPARE(view.GetListView()->gridSize(), QSize(100, 80));
}

void TestSearchViews::replaceRestartsRequests()
{
    SearchTrack view;
    QList<QVariantList> requests;
    connect(&view, &SearchTrack::SigReqCoverArt, this, [&](int id, int index, int category) {
        requests << QVariantList{id, index, category};
    });
    view.SetNodeList({Node(R"({"id":"1"})"), Node(R"({"id":"2"})")}, 8);
    view.SetNodeList({Node(R"({"id":"3"})")}, 8);
    // The replacing list counts its rows from 0 again, and the 8 given to SetNodeList comes back
    // as the category.
    QCOMPARE(requests, (QList<QVariantList>{{1, 0, 8}, {2, 1, 8}, {3, 0, 8}}));
    QCOMPARE(view.BuiltRows()->rowCount(), 1);
    QCOMPARE(view.GetNodeList().size(), 1);

    // A cover stored while the next search replaced the list is dropped.
    SearchCategory category;
    // The list is replaced from inside the first request of the outer SetNodeList. The counter
    // keeps the requests of the inner call from replacing it again.
    int calls = 0;
    connect(&category, &SearchCategory::SigReqCoverArt, this, [&](int, int index, int) {
        if (calls++ == 0) {
            category.SetNodeList({Node(R"({"id":"9"})"), Node(R"({"id":"10"})")}, 2);
            // Index 0 exists in the new list too, so without the refusal the old cover would land
            // on id 9.
            QVERIFY(!category.SetRowData(index, 0, SearchCategory::iSearchRole_CoverArt, "/tmp/old.jpg"));
        }
    });
    category.SetNodeList({Node(R"({"id":"1"})"), Node(R"({"id":"2"})")}, 0);
    // Two rows, not three: the outer call must not go on adding its own second node after the
    // inner one.
    QCOMPARE(category.BuiltRows()->rowCount(), 2);
    QCOMPARE(category.BuiltRows()->item(0)->data(SearchCategory::iSearchRole_ID).toInt(), 9);
    QVERIFY(category.BuiltRows()->item(0)->data(SearchCategory::iSearchRole_CoverArt).isNull());
}

void TestSearchViews::screenFirstAfterAScroll_data()
{
    QTest::addColumn<bool>("tracks");
    QTest::newRow("tracks") << true;
    QTest::newRow("categories") << false;
}

void TestSearchViews::screenFirstAfterAScroll()
{
    // Every row is asked as it is added; after a scroll to the end the rows
    // on screen are fetched next, before those scrolled past.
    QFETCH(bool, tracks);
    UtilQuillmer::RemoveCoverArtDir();
    UtilQuillmer::MakeCoverArtDir();
    TestDevice device;
    // Slow answers keep the first requests open, so most of the queue is still waiting when the
    // view is scrolled.
    device.SetImageDelay(300);
    TCPClient client;
    std::unique_ptr<SearchResultView> view;
    if (tracks)
        view.reset(new SearchTrack);
    else
        view.reset(new SearchCategory);
    view->resize(600, 400);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    connect(view.get(), &SearchResultView::SigReqCoverArt, this, [&](int id, int index, int category) {
        client.RequestCoverArt(device.ImageAddr(QString("Album/%1").arg(id)), index, category);
    });
    QList<CJsonNode> list;
    for (int i = 0; i < 100; ++i)
        list << Node(QString(R"({"id":"%1","title":"Title %1"})").arg(i));
    view->SetNodeList(list, 0);
    // Six requests reach the device while the other 94 wait; only those can still change their
    // order.
    QTRY_COMPARE(device.ImageRequestCount(), 6);

    QListView *listView = view->GetListView();
    QScrollBar *bar = listView->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    // Splits the device's log: paths from this position on count as sent after the scroll.
    const int before = device.ImageRequestCount();
    QStringList shown;
    // The visible rows are worked out from the geometry. A row number equals its id here, so it
    // also gives the image path.
    for (int row = 0; row < 100; ++row)
        if (listView->viewport()->rect().intersects(listView->visualRect(view->BuiltRows()->index(row, 0))))
            shown << QString("/Album/%1").arg(row);
    QVERIFY(!shown.isEmpty());
    QVERIFY(!shown.contains("/Album/0"));
    QTRY_VERIFY_WITH_TIMEOUT(device.ImageRequestCount() >= before + shown.size(), 20000);
    // Both lists are sorted because only the set of rows fetched next matters, not the order among
    // them.
    QStringList next = device.ImagePaths().mid(before, shown.size());
    next.sort();
    shown.sort();
    QCOMPARE(next, shown);
    // Ends the cover work while the view, client and device still exist; the lambda above refers
    // to the last two.
    client.AbortCovers();
    QVERIFY(TestUtil::CoversSettled());
}

void TestSearchViews::categoryHits_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("selects");
    const int fh = FontHeight();
    // Tile 570 x 120 at (0, 0): title at y (60 - fh) / 2 + 10, subtitle 50 lower.
    QTest::newRow("cover") << QPoint(50, 60) << false;
    // One pixel inside each text. With a font height of 26 the title starts at 17 + 10 = 27 and
    // the subtitle at 17 + 50 = 67, so the presses are at 28 and 68.
    QTest::newRow("title") << QPoint(200, (60 - fh) / 2 + 10 + 1) << true;
    QTest::newRow("subtitle") << QPoint(200, (60 - fh) / 2 + 50 + 1) << true;
    QTest::newRow("gap") << QPoint(110, 60) << false;
}

void TestSearchViews::categoryHits()
{
    QFETCH(QPoint, point);
    QFETCH(bool, selects);
    QStandardItemModel model(1, 1);
    // Both roles are set because the signal carries the id together with the cover path.
    model.setData(model.index(0, 0), 5, SearchCategory::iSearchRole_ID);
    model.setData(model.index(0, 0), "/tmp/Album_5.jpg", SearchCategory::iSearchRole_CoverArt);
    SearchCategoryDelegate delegate;
    QSignalSpy spy(&delegate, &SearchCategoryDelegate::SigSelectTitle);
    Press(&delegate, &model, QRect(0, 0, 570, 120), point);
    QCOMPARE(spy.count(), selects ? 1 : 0);
    if (selects)
        QCOMPARE(spy.at(0), (QList<QVariant>{5, QString("/tmp/Album_5.jpg")}));
}

void TestSearchViews::trackGeometry()
{
    // 1200 x 80: s = 72, painted gap 38, hit gap 9.
    const SearchTrackDelegate::Geometry g = SearchTrackDelegate::Layout(QRect(0, 0, 1200, 80));
    QCOMPARE(g.cover, QRect(0, 4, 72, 72));
    // The 29 pixel square ends 10 before the right edge (1161 + 29 = 1190) and is centred in
    // height: (80 - 29) / 2 = 25.
    QCOMPARE(g.menu, QRect(1161, 25, 29, 29));
    QCOMPARE(g.play.x(), 72 + 38);
    QCOMPARE(g.columns.at(0).x(), 72 + 38 + 16 + 38);
    QCOMPARE(g.columns.at(1).x(), g.columns.at(0).x() + 200 + 38);
    QCOMPARE(g.columns.at(4).width(), 100);
    // Hit areas are laid out apart from the painted columns: the second column is painted from 164
    // + 238 = 402, its hit area starts at 106 + 209 = 315.
    QCOMPARE(g.playHit.x(), 72 + 9);
    QCOMPARE(g.hitAreas.at(0).x(), 72 + 9 + 16 + 9);
    QCOMPARE(g.hitAreas.at(4).x(), g.hitAreas.at(0).x() + 4 * 209);
    QCOMPARE(g.hitAreas.at(4).width(), 200);
    QCOMPARE(g.hitAreas.at(0).height(), FontHeight());
}

void TestSearchViews::trackHits_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("signal");
    QTest::newRow("cover") << QPoint(30, 40) << "";
    QTest::newRow("play mark") << QPoint(72 + 9 + 5, 40) << "play";
    // x is 106 + 836 + 150 = 1092, past the 100 painted pixels of the last column but within its
    // 200 wide hit area.
    QTest::newRow("last text area") << QPoint(106 + 4 * 209 + 150, 40) << "play";
    QTest::newRow("menu") << QPoint(1170, 40) << "menu";
    // x 300 is inside the first hit area (106 to 305), so only the height rules this press out.
    QTest::newRow("above the text") << QPoint(300, 5) << "";
}

void TestSearchViews::trackHits()
{
    QFETCH(QPoint, point);
    QFETCH(QString, signal);
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), 12, SearchTrack::iSearchRole_ID);
    SearchTrackDelegate delegate;
    QStringList seen;
    // A failed QCOMPARE leaves just the lambda, before seen is filled, so the final comparison
    // fails as well.
    connect(&delegate, &SearchTrackDelegate::SigSelectPlay, this, [&](int id, int where) {
        QCOMPARE(id, 12);
        QCOMPARE(where, 3);
        seen << "play";
    });
    connect(&delegate, &SearchTrackDelegate::SigSelectMenu, this, [&](const QModelIndex &, QPoint at) {
        QCOMPARE(at, point);
        seen << "menu";
    });
    Press(&delegate, &model, QRect(0, 0, 1200, 80), point);
    QCOMPARE(seen, signal.isEmpty() ? QStringList() : QStringList{signal});
}

// A Q_OBJECT class defined in a .cpp needs its moc file included here, or the meta-object is
// missing at link time.
QTEST_MAIN(TestSearchViews)
#include "tst_searchviews.moc"
