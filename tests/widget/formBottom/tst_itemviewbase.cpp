#include <QtTest>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QDialog>
#include <QTemporaryDir>

#include <algorithm>

#include <sys/stat.h>

#include "network/CoverQueue.h"
#include "network/TCPClient.h"
#include "support/DialogStandIn.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"
#include "util/DeviceSession.h"
#include "util/DialogRunner.h"
#include "util/PageState.h"
#include "util/UtilQuillmer.h"
#include "widget/formBottom/DelegateUtil.h"
#include "widget/formBottom/IconTracks.h"
#include "widget/formBottom/ItemViewBase.h"

namespace {

const int kId = Qt::UserRole;
const int kRow = Qt::UserRole + 1;
const int kSel = Qt::UserRole + 2;
const int kCover = Qt::UserRole + 3;

class SmallDelegate : public QStyledItemDelegate
{
public:
    explicit SmallDelegate(int height = 10)
        : m_nHeight(height)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return {20, m_nHeight}; }

private:
    int m_nHeight;
};

// A list of small rows with a scan, enough to show the shared behaviour.
// An item that counts the items of its kind alive.
class CountedItem : public QStandardItem
{
public:
    CountedItem() { ++alive; }
    ~CountedItem() override { --alive; }
    static int alive;
};
int CountedItem::alive = 0;

class Probe : public ItemViewBase
{
public:
    explicit Probe(bool scan, int rowHeight = 10)
        : ItemViewBase(nullptr)
    {
        QGridLayout *grid = BuildGridLayout(QMargins());
        grid->addWidget(BuildEmptyFrame("Not available"), 0, 0);
        grid->addWidget(CreateListView(new SmallDelegate(rowHeight), QListView::ListMode, QSize(20, rowHeight)), 1, 0);
        GetListView()->setFrameShape(QFrame::NoFrame);
        SetFields({0, kId}, {0, kRow}, {0, kSel});
        if (scan)
            EnableScan(0);
        ConnectScrollBar(true);
    }
    void SetNodeList(const QList<CJsonNode> &list, int type) { AppendNodeList(list, type); }

    QList<int> requested;
    std::function<void(const QModelIndex &)> onRequest;
    // What building one row costs, as a real view's rows do.
    int buildUs = 0;
    // Rows of CountedItem.
    bool counted = false;

    // Fetches each row's cover (and, with counts, sends a command) the way
    // a page does, and writes the answer back into the row.
    void Connect(TCPClient *client, TestDevice *device, bool counts = false)
    {
        QObject::connect(client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt), this,
                         [this](QString path, int nIndex, int) { SetRowData(nIndex, 0, kCover, path); });
        onRequest = [this, client, device, counts](const QModelIndex &index) {
            const int id = index.data(kId).toInt();
            client->RequestCoverArt(device->ImageAddr(QString("Album/%1").arg(id)), index.row(), 1);
            if (counts)
                client->RequestCommand("{\"Cmd0\":\"Query\",\"Cmd1\":\"Count\"}", 1, index.row());
        };
    }
    QString Cover(int row) const { return BuiltRows()->item(row)->data(kCover).toString(); }

protected:
    QList<QStandardItem *> MakeRow(const CJsonNode &node, int) override
    {
        QElapsedTimer cost;
        cost.start();
        while (cost.nsecsElapsed() < buildUs * 1000LL) {
        }
        if (node.GetString("skip") == "1")
            return {};
        QStandardItem *item = counted ? new CountedItem : new QStandardItem;
        item->setData(node.GetInt("id"), kId);
        return {item};
    }
    void RequestRow(const QModelIndex &index) override
    {
        requested << index.row();
        if (onRequest)
            onRequest(index);
    }
};

QList<CJsonNode> Nodes(int count, int firstId = 1)
{
    QList<CJsonNode> list;
    for (int i = 0; i < count; ++i) {
        CJsonNode node(CJsonNode::Object);
        node.Add("id", QString::number(firstId + i));
        list << node;
    }
    return list;
}

QList<int> RowIndexes(QStandardItemModel *model)
{
    QList<int> out;
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->item(row)->data(kRow).toInt();
    return out;
}

} // namespace

class TestItemViewBase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void init()
    {
        // Every cover is fetched afresh.
        UtilQuillmer::RemoveCoverArtDir();
        UtilQuillmer::MakeCoverArtDir();
    }

    void numberingAcrossAppendsAndClears();
    void skippedNodesStillCount();
    void emptiedRowsFreedOnce_data();
    void emptiedRowsFreedOnce();
    void selectMap();
    void emptyFrame();
    void scanIsBoundedAndStartsAtScanPoint();
    void scanWithoutItemRequestsNothing();
    void scrollWhileRequestWaitsDoesNotNest();
    void eachRowAskedOncePerList();
    void appendListAtEndOfRange();
    void requestPerRowWithoutScan();
    void lateAnswerForClearedRowIsDropped();
    void scanAsksRowsPartlyAbove_data();
    void scanAsksRowsPartlyAbove();
    void coversLandOnTheFillThatAsked();
    void rowsOffScreenWaitUnfetched();
    void fastScrollKeepsOnlyTheScreen();
    void hiddenViewAsksNothing_data();
    void hiddenViewAsksNothing();
    void hiddenViewFreesTheWire_data();
    void hiddenViewFreesTheWire();
    void screenAskedBeforeNextPage();
    void boxInRowRequestTiesNoCover();
    void resizeAtEndWhileCoversWait();
    void failedRowAskedAtNextScan_data();
    void failedRowAskedAtNextScan();
    void pixmapCacheFollowsFileChanges();
    void builtInImageForTheRatio_data();
    void builtInImageForTheRatio();
    void screenOfCoversStaysCached();
    void elidedTextOfAnyLength();
    void rowsBuiltInSlices_data();
    void rowsBuiltInSlices();
    void readersOfEveryRowSeeTheWholeList();
    void nextPageWaitsForTheFill();
    void fillLeftBehindStops_data();
    void fillLeftBehindStops();
    void scrolledListKeepsItsPlaceWhileAFillGoesOn();
    void keysAndWheelReachEveryBuiltRow_data();
    void keysAndWheelReachEveryBuiltRow();
};

void TestItemViewBase::numberingAcrossAppendsAndClears()
{
    Probe view(false);
    view.SetNodeList(Nodes(3), 0);
    view.SetNodeList(Nodes(2, 10), 0);
    QCOMPARE(RowIndexes(view.BuiltRows()), (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(view.GetNodeList().size(), 5);
    QCOMPARE(view.GetNodeList().at(3).GetString("id"), QString("10"));
    QCOMPARE(view.BuiltRows()->item(4)->data(kSel).toBool(), false);

    view.SetNodeList({}, 7);
    QCOMPARE(view.BuiltRows()->rowCount(), 5);
    QCOMPARE(view.GetPageType(), 7);

    view.ClearNodeList();
    QCOMPARE(view.BuiltRows()->rowCount(), 0);
    QVERIFY(view.GetNodeList().isEmpty());
    view.SetNodeList(Nodes(2), 0);
    QCOMPARE(RowIndexes(view.BuiltRows()), (QList<int>{0, 1}));
}

void TestItemViewBase::emptiedRowsFreedOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cleared") << "clear";
    QTest::newRow("cleared and filled again") << "refill";
    QTest::newRow("cleared twice at once") << "twice";
    QTest::newRow("freed with its page") << "free";
    QTest::newRow("cleared, then freed with its page") << "clearfree";
}

// A long list emptied leaves the view empty at once; its rows are freed in
// the turns after, each once, also when the view goes meanwhile.
void TestItemViewBase::emptiedRowsFreedOnce()
{
    QFETCH(QString, how);
    const int rows = 20000;
    auto *view = new Probe(false);
    view->counted = true;
    view->SetNodeList(Nodes(rows), 0);
    view->AllRows();
    QCOMPARE(CountedItem::alive, rows);
    int kept = 0;
    if (how != "free") {
        view->ClearNodeList();
        QCOMPARE(view->BuiltRows()->rowCount(), 0);
        QVERIFY(view->GetNodeList().isEmpty());
    }
    if (how == "refill") {
        view->SetNodeList(Nodes(3), 0);
        view->AllRows();
        kept = 3;
        QCOMPARE(RowIndexes(view->BuiltRows()), (QList<int>{0, 1, 2}));
    }
    if (how == "twice")
        view->ClearNodeList();
    if (how == "free" || how == "clearfree") {
        delete view;
        view = nullptr;
    }
    QTRY_COMPARE(CountedItem::alive, kept);
    delete view;
    QTRY_COMPARE(CountedItem::alive, 0);
}

void TestItemViewBase::skippedNodesStillCount()
{
    Probe view(false);
    QList<CJsonNode> list = Nodes(3);
    list[1].Add("skip", "1");
    view.SetNodeList(list, 0);
    QCOMPARE(RowIndexes(view.BuiltRows()), (QList<int>{0, 2}));
}

void TestItemViewBase::selectMap()
{
    Probe view(false);
    view.SetNodeList(Nodes(4, 100), 0);
    QStandardItemModel *model = view.BuiltRows();

    view.SlotSelectCheck(model->index(1, 0));
    QCOMPARE(view.GetSelectMap(), (QMap<int, int>{{1, 101}}));
    QCOMPARE(model->item(1)->data(kSel).toBool(), true);
    view.SlotSelectCheck(model->index(1, 0));
    QVERIFY(view.GetSelectMap().isEmpty());
    QCOMPARE(model->item(1)->data(kSel).toBool(), false);

    view.SlotSelectCheck(model->index(2, 0));
    view.SelectAll();
    QCOMPARE(view.GetSelectMap(), (QMap<int, int>{{0, 100}, {1, 101}, {2, 102}, {3, 103}}));
    view.ClearAll();
    QVERIFY(view.GetSelectMap().isEmpty());
    for (int row = 0; row < 4; ++row)
        QCOMPARE(model->item(row)->data(kSel).toBool(), false);

    view.SelectAll();
    view.ClearNodeList();
    QVERIFY(view.GetSelectMap().isEmpty());
    // An index of another model is not ours to toggle.
    QStandardItemModel other(1, 1);
    view.SlotSelectCheck(other.index(0, 0));
    QVERIFY(view.GetSelectMap().isEmpty());
}

void TestItemViewBase::emptyFrame()
{
    Probe view(false);
    view.resize(200, 200);
    view.show();
    QFrame *frame = view.findChild<QFrame *>("frameEmpty");
    QVERIFY(frame);
    QCOMPARE(view.findChild<QLabel *>("labelEmpty")->text(), QString("Not available"));
    QVERIFY(!frame->isVisible());
    view.ShowEmptyFrame(true);
    QVERIFY(frame->isVisible());
    QVERIFY(!view.GetListView()->isVisible());
    view.SetNodeList({}, 0);
    QVERIFY(!frame->isVisible());
    QVERIFY(view.GetListView()->isVisible());
}

void TestItemViewBase::scanIsBoundedAndStartsAtScanPoint()
{
    Probe view(true);
    view.resize(300, 1500); // 150 rows of 10 px fit
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetNodeList(Nodes(300), 0);
    QCOMPARE(view.requested.size(), 100);
    QCOMPARE(view.requested.value(0), 0);
    QCOMPARE(TestUtil::Last(view.requested), 99);

    // A short view stops at its bottom edge.
    Probe small(true);
    small.resize(300, 100);
    small.show();
    QVERIFY(QTest::qWaitForWindowExposed(&small));
    small.SetNodeList(Nodes(300), 0);
    QVERIFY(small.requested.size() > 5);
    QVERIFY(small.requested.size() < 20);

    // After scrolling the scan starts at the top row of the view again.
    small.requested.clear();
    small.GetListView()->verticalScrollBar()->setValue(500);
    QVERIFY(!small.requested.isEmpty());
    QCOMPARE(small.requested.value(0), 50);
}

void TestItemViewBase::scanWithoutItemRequestsNothing()
{
    Probe view(true);
    view.resize(300, 200);
    view.show();
    view.SetNodeList({}, 0);
    QVERIFY(view.requested.isEmpty());
    view.SlotScrollReleased();
    QVERIFY(view.requested.isEmpty());
}

void TestItemViewBase::scrollWhileRequestWaitsDoesNotNest()
{
    // Every request waits (a cover fetched from a slow device runs a nested
    // event loop) and the user scrolls on meanwhile. Scans must not nest one
    // per scroll step: that grew the stack without bound and asked again
    // for rows long gone from the screen.
    Probe view(true);
    view.resize(300, 100); // about 10 rows on screen
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetNodeList(Nodes(2000), 0);
    // All rows in first: on a loaded machine the slices after the first are
    // still owed and the scroll would reach the end of those built.
    QTRY_COMPARE(view.BuiltRows()->rowCount(), 2000);
    QScrollBar *bar = view.GetListView()->verticalScrollBar();
    view.requested.clear();

    int depth = 0;
    int deepest = 0;
    int steps = 0;
    view.onRequest = [&](const QModelIndex &) {
        ++depth;
        deepest = qMax(deepest, depth);
        if (steps < 200) {
            ++steps;
            bar->setValue(bar->value() + 50); // five rows on, while this one waits
        }
        --depth;
    };
    bar->setValue(100);
    QCOMPARE(steps, 200);
    QCOMPARE(deepest, 1);
    // One screenful per scroll position at most, and the scan ends on the
    // rows the view shows now.
    QVERIFY2(view.requested.size() <= 201 + 12, qPrintable(QString::number(view.requested.size())));
    const int top = bar->value() / 10;
    QVERIFY(TestUtil::Last(view.requested) >= top && TestUtil::Last(view.requested) <= top + 11);

    // The page may also drop the view while a request waits.
    QPointer<Probe> gone = new Probe(true);
    gone->resize(300, 100);
    gone->show();
    QVERIFY(QTest::qWaitForWindowExposed(gone.data()));
    gone->onRequest = [&gone](const QModelIndex &index) {
        if (index.row() == 2)
            delete gone.data();
    };
    gone->SetNodeList(Nodes(50), 0);
    QVERIFY(gone.isNull());
}

void TestItemViewBase::eachRowAskedOncePerList()
{
    // Every scroll step asked again for every row on screen: scrolling a
    // page back and forth asked the same covers (and counts) over and over.
    Probe view(true);
    view.resize(300, 100); // about 10 rows on screen
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetNodeList(Nodes(300), 0);
    QScrollBar *bar = view.GetListView()->verticalScrollBar();
    for (int value = 0; value < 1000; value += 30)
        bar->setValue(value);
    bar->setValue(1000);
    QList<int> down = view.requested;
    std::sort(down.begin(), down.end());
    QCOMPARE(down, view.requested); // in order, none twice
    QCOMPARE(down.first(), 0);
    QVERIFY2(down.last() >= 109 && down.last() < 120, qPrintable(QString::number(down.last())));
    QCOMPARE(down.size(), down.last() + 1);

    // Back up over answered rows: nothing to ask.
    for (int value = 1000; value >= 0; value -= 30)
        bar->setValue(value);
    bar->setValue(0);
    view.SlotScrollReleased();
    QCOMPARE(view.requested, down);

    // Rows that come on screen by a resize are asked, and only those.
    bar->setValue(1000);
    QCOMPARE(view.requested, down);
    view.resize(300, 200);
    QTRY_VERIFY(view.requested.size() > down.size());
    QCOMPARE(view.requested.mid(0, down.size()), down);
    QVERIFY(view.requested.at(down.size()) > down.last());

    // A list filled anew is asked again.
    bar->setValue(0);
    view.requested.clear();
    view.ClearNodeList();
    view.SetNodeList(Nodes(300), 0);
    QVERIFY(!view.requested.isEmpty());
    QCOMPARE(view.requested.value(0), 0);
}

void TestItemViewBase::appendListAtEndOfRange()
{
    Probe view(true);
    view.resize(300, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy spy(&view, &ItemViewBase::SigAppendList);
    QScrollBar *bar = view.GetListView()->verticalScrollBar();

    view.SlotScrollValueChanged(0); // empty range: maximum 0
    QCOMPARE(spy.count(), 0);

    view.SetNodeList(Nodes(50), 0);
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum() / 2);
    QCOMPARE(spy.count(), 0);
    bar->setValue(bar->maximum());
    QCOMPARE(spy.count(), 1);
    // Dragging at the end reports again.
    view.SlotScrollValueChanged(bar->maximum());
    QCOMPARE(spy.count(), 2);
}

void TestItemViewBase::requestPerRowWithoutScan()
{
    Probe view(false);
    view.SetNodeList(Nodes(3), 0);
    view.SetNodeList(Nodes(2), 0);
    QCOMPARE(view.requested, (QList<int>{0, 1, 2, 3, 4}));
}

void TestItemViewBase::lateAnswerForClearedRowIsDropped()
{
    Probe view(false);
    // The answer to row 1 arrives after the page reloaded the list (the
    // reload runs inside the waiting request, as nested requests do).
    bool reloaded = false;
    view.onRequest = [&](const QModelIndex &index) {
        if (index.row() == 1 && !reloaded) {
            reloaded = true;
            view.ClearNodeList();
            view.SetNodeList(Nodes(3, 50), 0);
            QVERIFY(!view.SetRowData(index.row(), 0, kCover, "old.jpg"));
        } else {
            QVERIFY(view.SetRowData(index, kCover, QString("new%1.jpg").arg(index.row())));
        }
    };
    view.SetNodeList(Nodes(3), 0);
    // The old list stopped at the reload; the new list has its own covers.
    QCOMPARE(view.BuiltRows()->rowCount(), 3);
    QCOMPARE(view.BuiltRows()->item(0)->data(kId).toInt(), 50);
    QCOMPARE(view.BuiltRows()->item(1)->data(kCover).toString(), QString("new1.jpg"));
    QCOMPARE(view.requested, (QList<int>{0, 1, 0, 1, 2}));

    // Rows that do not exist and indexes of other models are refused.
    view.onRequest = nullptr;
    QVERIFY(!view.SetRowData(3, 0, kCover, "x.jpg"));
    QVERIFY(!view.SetRowData(-1, 0, kCover, "x.jpg"));
    QStandardItemModel other(5, 1);
    QVERIFY(!view.SetRowData(other.index(0, 0), kCover, "x.jpg"));
    view.ClearNodeList();
    QVERIFY(!view.SetRowData(0, 0, kCover, "x.jpg"));
}

void TestItemViewBase::builtInImageForTheRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("file");
    const QString base = ":/resource/play-btn28-like-h";
    QTest::newRow("1") << qreal(1.0) << base + ".png";
    QTest::newRow("1.5") << qreal(1.5) << base + "@2x.png";
    QTest::newRow("2") << qreal(2.0) << base + "@2x.png";
    QTest::newRow("3") << qreal(3.0) << base + "@3x.png";
    // A device file never has variants.
    QTest::newRow("none for a file") << qreal(2.0) << QString();
}

// At ratio 2 the pixels drawn are those of the @2x file, not the single one
// scaled up.
void TestItemViewBase::builtInImageForTheRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(QString, file);
    QTemporaryDir dir;
    QString path = ":/resource/play-btn28-like-h.png";
    if (file.isEmpty()) {
        // A file whose name looks like a built-in one's, with a @2x beside it.
        path = dir.filePath("like.png");
        file = path;
        QImage one(28, 28, QImage::Format_RGB32), two(56, 56, QImage::Format_RGB32);
        one.fill(Qt::red);
        two.fill(Qt::blue);
        QVERIFY(one.save(path) && two.save(dir.filePath("like@2x.png")));
    }
    QImage want = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!want.isNull());
    const QPixmap drawn = DelegateUtil::CachedPixmap(path, QSize(28, 28), ratio);
    QCOMPARE(drawn.devicePixelRatio(), ratio);
    QImage got = drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Only the pixels count here.
    got.setDevicePixelRatio(1.0);
    want.setDevicePixelRatio(1.0);
    if (want.size() == got.size())
        QCOMPARE(got, want);
    else
        QCOMPARE(got, want.scaled(got.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void TestItemViewBase::scanAsksRowsPartlyAbove_data()
{
    // Rows of 300 px in a view of 650 px, scrolled so that row 10 starts
    // the given number of pixels above the view.
    QTest::addColumn<int>("above");
    QTest::addColumn<QList<int>>("asked");
    QTest::newRow("201 px above, 99 px show") << 201 << QList<int>{10, 11, 12};
    QTest::newRow("299 px above, 1 px shows") << 299 << QList<int>{10, 11, 12, 13};
    QTest::newRow("wholly above") << 300 << QList<int>{11, 12, 13};
}

void TestItemViewBase::scanAsksRowsPartlyAbove()
{
    QFETCH(int, above);
    QFETCH(QList<int>, asked);
    Probe view(true, 300);
    view.resize(300, 650);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetNodeList(Nodes(40), 0);
    QCOMPARE(view.GetListView()->viewport()->height(), 650);
    QCOMPARE(view.requested, (QList<int>{0, 1, 2}));
    view.requested.clear();
    view.GetListView()->verticalScrollBar()->setValue(10 * 300 + above);
    QCOMPARE(view.requested, asked);
}

void TestItemViewBase::coversLandOnTheFillThatAsked()
{
    TestDevice device;
    device.SetImageDelay(1000);
    TCPClient client;
    Probe view(true);
    view.resize(300, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.Connect(&client, &device);
    view.SetNodeList(Nodes(10), 0);
    QCOMPARE(view.requested.size(), 10);
    // The scan does not wait for the covers.
    QCOMPARE(view.Cover(0), QString());

    // Refilled while they are on their way: the old answers are dropped and
    // the new list gets its own.
    view.ClearNodeList();
    view.SetNodeList(Nodes(10, 50), 0);
    QTRY_COMPARE_WITH_TIMEOUT(view.Cover(9), UtilQuillmer::GetCoverArtDir() + "/Album_59.jpg", 10000);
    QVERIFY(TestUtil::CoversSettled());
    QTest::qWait(100);
    for (int row = 0; row < 10; ++row)
        QCOMPARE(view.Cover(row), UtilQuillmer::GetCoverArtDir() + QString("/Album_%1.jpg").arg(50 + row));

    // A list freed while its covers are on their way is not touched.
    Probe *gone = new Probe(true);
    gone->resize(300, 100);
    gone->show();
    gone->Connect(&client, &device);
    gone->SetNodeList(Nodes(10, 100), 0);
    QVERIFY(client.PendingCovers() > 0);
    delete gone;
    QVERIFY(TestUtil::CoversSettled());
}

void TestItemViewBase::rowsOffScreenWaitUnfetched()
{
    TestDevice device;
    device.HoldImages(true);
    device.SetReply("Query", "{\"success\":true,\"Result\":[{\"count\":\"3\"}]}");
    TCPClient client;
    client.SetAddr(device.Addr());
    Probe view(true);
    view.resize(300, 100); // 10 rows on screen: 6 on the wire, 4 waiting
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.Connect(&client, &device, true); // each row's count as well
    view.SetNodeList(Nodes(200), 0);
    QTRY_COMPARE(device.OpenImageRequests(), 6);

    // Scrolled on before their turn: those rows are not fetched.
    QScrollBar *bar = view.GetListView()->verticalScrollBar();
    bar->setValue(1000);
    // The covers that left the wire are stored for the rows' way back before
    // the screen's come: a screen's fetch may take the place of one still
    // waiting for a decoder, and slow decoders would have it fetched again.
    for (int row = 100; row < 110; ++row)
        device.HoldImage(QString("/Album/%1").arg(row + 1));
    device.HoldImages(false);
    const auto stored = [](int first, int last) {
        for (int row = first; row <= last; ++row)
            if (!QFile::exists(UtilQuillmer::GetCoverArtDir() + QString("/Album_%1.jpg").arg(row + 1)))
                return false;
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(stored(0, 5), 10000);
    for (int row = 100; row < 110; ++row)
        device.ReleaseImage(QString("/Album/%1").arg(row + 1));
    QVERIFY(TestUtil::CoversSettled());
    QStringList fetched = device.ImagePaths();
    for (int row = 6; row < 10; ++row)
        QVERIFY2(!fetched.contains(QString("/Album/%1").arg(row + 1)), qPrintable(fetched.join(',')));
    for (int row = 100; row < 110; ++row)
        QCOMPARE(view.Cover(row), UtilQuillmer::GetCoverArtDir() + QString("/Album_%1.jpg").arg(row + 1));
    QCOMPARE(view.Cover(8), QString());

    // Back on screen, they are fetched, each once; their counts are in and
    // not asked again.
    const int counts = device.Bodies().size();
    bar->setValue(0);
    QTRY_COMPARE_WITH_TIMEOUT(view.Cover(9), UtilQuillmer::GetCoverArtDir() + "/Album_10.jpg", 10000);
    QVERIFY(TestUtil::CoversSettled());
    fetched = device.ImagePaths();
    QCOMPARE(QSet<QString>(fetched.begin(), fetched.end()).size(), fetched.size());
    QCOMPARE(fetched.size(), 20);
    QCOMPARE(device.Bodies().size(), counts);
    QCOMPARE(view.requested.size(), counts);
}

void TestItemViewBase::fastScrollKeepsOnlyTheScreen()
{
    // Every row that went by before its turn stayed in the queue, and each
    // pump walked them all: a fast scroll over a large list froze the window.
    TestDevice device;
    device.SetImageDelay(200);
    TCPClient client;
    Probe view(true);
    view.resize(300, 100); // 10 rows on screen
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.Connect(&client, &device);
    view.SetNodeList(Nodes(5000), 0);
    QScrollBar *bar = view.GetListView()->verticalScrollBar();
    for (int value = 0; value <= 40000; value += 40) {
        bar->setValue(value);
        QCoreApplication::processEvents();
    }
    QVERIFY2(client.PendingCovers() <= 11 + CoverQueue::kMaxInFlight,
             qPrintable(QString::number(client.PendingCovers())));

    // The screen it stopped on gets its covers, and rows that went by are
    // not fetched afterwards.
    QTRY_COMPARE_WITH_TIMEOUT(view.Cover(4009), UtilQuillmer::GetCoverArtDir() + "/Album_4010.jpg", 10000);
    QVERIFY(TestUtil::CoversSettled());
    const int fetched = device.ImageRequestCount();
    QVERIFY(view.requested.size() > 3000);
    QVERIFY2(fetched < view.requested.size() / 4, qPrintable(QString::number(fetched)));
}

void TestItemViewBase::hiddenViewAsksNothing_data()
{
    QTest::addColumn<bool>("fillHidden");
    QTest::newRow("hidden while its covers wait") << false;
    QTest::newRow("filled while hidden") << true;
}

void TestItemViewBase::hiddenViewAsksNothing()
{
    // A page that is no longer shown kept fetching ahead of the one shown.
    QFETCH(bool, fillHidden);
    TestDevice device;
    device.SetImageDelay(300);
    TCPClient client;
    Probe view(true);
    view.resize(300, 100); // 10 rows on screen: 6 on the wire, 4 waiting
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.Connect(&client, &device);
    if (fillHidden)
        view.hide();
    view.SetNodeList(Nodes(100), 0);
    if (!fillHidden) {
        QTRY_COMPARE(device.OpenImageRequests(), 6);
        view.hide();
    }
    QVERIFY(TestUtil::CoversSettled());
    QTest::qWait(50);
    QCOMPARE(device.ImageRequestCount(), fillHidden ? 0 : 6);
    QCOMPARE(view.requested.size(), fillHidden ? 0 : 10);

    // Shown again, its rows are asked, each cover once.
    view.show();
    QTRY_COMPARE_WITH_TIMEOUT(view.Cover(9), UtilQuillmer::GetCoverArtDir() + "/Album_10.jpg", 10000);
    QVERIFY(TestUtil::CoversSettled());
    const QStringList fetched = device.ImagePaths();
    QCOMPARE(QSet<QString>(fetched.begin(), fetched.end()).size(), 10);
    QCOMPARE(fetched.size(), 10);
}

void TestItemViewBase::hiddenViewFreesTheWire_data()
{
    QTest::addColumn<bool>("shared");
    QTest::newRow("no other view waits") << false;
    QTest::newRow("another view waits for one") << true;
}

void TestItemViewBase::hiddenViewFreesTheWire()
{
    // The covers of the first view never come; once it is hidden they stay
    // on the wire apart and the next view's covers take the device's places
    // at once; one cover that a view still on screen waits for keeps its.
    QFETCH(bool, shared);
    TestDevice device;
    for (int id = 1; id <= 10; ++id)
        device.SetImageDelay(120000, QString("/Album/%1").arg(id));
    TCPClient client;
    client.SetImageTimeout(60000);
    Probe first(true);
    first.resize(300, 100); // 10 rows on screen
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    first.Connect(&client, &device);
    first.SetNodeList(Nodes(10, 1), 0);
    TCPClient otherClient;
    Probe other(true);
    other.resize(300, 10);
    if (shared) {
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        other.Connect(&otherClient, &device);
        other.SetNodeList(Nodes(1, 1), 0);
    }
    QTRY_COMPARE(device.OpenImageRequests(), 6);

    first.hide();
    Probe next(true);
    next.resize(300, 100);
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    next.Connect(&client, &device);
    next.SetNodeList(Nodes(10, 101), 0);
    for (int row = 0; row < 10; ++row)
        QTRY_COMPARE(next.Cover(row), UtilQuillmer::GetCoverArtDir() + QString("/Album_%1.jpg").arg(101 + row));
    QCOMPARE(otherClient.PendingCovers(), shared ? 1 : 0);

    // Shown again, its rows are asked again: those that never went out are
    // fetched now, those still on the wire are joined, none fetched twice.
    first.show();
    QTRY_COMPARE(device.ImagePaths().count("/Album/10"), 1);
    for (int id = 1; id <= 10; ++id)
        QCOMPARE(device.ImagePaths().count(QString("/Album/%1").arg(id)), 1);
    client.AbortCovers();
    otherClient.AbortCovers();
    QVERIFY(TestUtil::CoversSettled());
}

void TestItemViewBase::screenAskedBeforeNextPage()
{
    // The next page's request waits; the rows on screen at the end of the
    // loaded ones are asked before it, not after its chain.
    Probe view(true);
    view.resize(300, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetNodeList(Nodes(50), 0);
    QList<int> askedFirst;
    connect(&view, &ItemViewBase::SigAppendList, this, [&]() { askedFirst = view.requested; });
    QScrollBar *bar = view.GetListView()->verticalScrollBar();
    bar->setValue(bar->maximum());
    QVERIFY(askedFirst.contains(49));
    QCOMPARE(askedFirst, view.requested);
}

void TestItemViewBase::boxInRowRequestTiesNoCover()
{
    // A box opened while a row is asked for (an error of its count) runs its
    // own loop: what is asked in there is no request of that row's.
    TestDevice device;
    TCPClient client;
    TCPClient other;
    QSignalSpy answered(&other, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    DialogStandIn dialogs;
    dialogs.Otherwise([&](QDialog *) {
        other.RequestCoverArt(device.ImageAddr("Album/77"), 7, 1);
        return int(QDialog::Accepted);
    });
    Probe view(true);
    view.resize(300, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    bool boxed = false;
    view.onRequest = [&boxed, &view](const QModelIndex &) {
        if (!boxed) {
            boxed = true;
            QDialog box;
            DialogRunner::Exec(view, &box);
        }
    };
    view.SetNodeList(Nodes(10), 0);
    // The list is filled anew before that cover is in.
    view.ClearNodeList();
    view.SetNodeList(Nodes(10, 50), 0);
    QTRY_COMPARE(answered.count(), 1);
    QCOMPARE(answered.at(0).at(1).toInt(), 7);
    QVERIFY(TestUtil::CoversSettled());
}

void TestItemViewBase::resizeAtEndWhileCoversWait()
{
    // A smaller tile at the end of a grid moves its scroll bar once laid
    // out, which asks for the next page; another client's cover is given up
    // then, and that request waits while covers finish. The queue once
    // asked the view about its rows while it held its jobs, and read the
    // jobs freed meanwhile.
    TestDevice device;
    device.SetImageDelay(1000);
    device.SetImageDelay(60000, "/Album/9001"); // given up below
    device.SetDelay(400, "Query");
    device.SetReply("Query", "{\"success\":true,\"Result\":[]}");
    TestDevice silent; // another device, whose cover never comes
    silent.SetImageFault(TestDevice::FaultNoAnswer);
    TCPClient client;
    client.SetAddr(device.Addr());
    TCPClient third;
    TCPClient other;

    IconTracks view;
    view.SetResize(100);
    view.resize(440, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    connect(&client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt), &view,
            [&view](QString path, int nIndex, int) {
                view.SetRowData(nIndex, 0, IconTracks::iIconTracksRole_CoverArt, path);
            });
    connect(&view, &IconTracks::SigReqCoverArt, &view, [&](const QModelIndex &index, int mode) {
        const QString id = index.data(IconTracks::iIconTracksRole_ID).toString();
        client.RequestCoverArt(device.ImageAddr("Album/" + id), index.row(), mode);
    });
    int appends = 0;
    connect(&view, &IconTracks::SigAppendList, &view, [&]() {
        ++appends;
        other.AbortCovers();
        client.RequestCommand("{\"Cmd0\":\"Query\"}", 1, -1);
    });

    third.RequestCoverArt(device.ImageAddr("Album/9001"), 0, 1);
    QList<CJsonNode> nodes;
    for (int i = 1; i <= 300; ++i) {
        CJsonNode node(CJsonNode::Object);
        node.Add("id", QString::number(i));
        node.Add("title", QString("Album %1").arg(i));
        nodes << node;
    }
    view.SetNodeList(nodes, IconTracks::iIconTracksType_Playlist);
    QTRY_COMPARE(device.OpenImageRequests(), 6);
    QScrollBar *bar = view.GetListView()->verticalScrollBar();
    bar->setValue(bar->maximum());
    other.RequestCoverArt(silent.ImageAddr("Album/9999"), 0, 1);
    QTRY_COMPARE(silent.ImageRequestCount(), 1);
    const int before = appends;

    view.SetResize(60);
    third.AbortCovers();
    QTRY_VERIFY(appends > before);
    QVERIFY(TestUtil::CoversSettled(20000));
    // The screen it ends on has its covers.
    const QModelIndex last = view.BuiltRows()->index(299, 0);
    QVERIFY(view.GetListView()->viewport()->rect().intersects(view.GetListView()->visualRect(last)));
    QCOMPARE(last.data(IconTracks::iIconTracksRole_CoverArt).toString(),
             UtilQuillmer::GetCoverArtDir() + "/Album_300.jpg");
}

void TestItemViewBase::failedRowAskedAtNextScan_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("cover connection closed") << "cover closed";
    QTest::newRow("cover timed out") << "cover timeout";
    QTest::newRow("count connection closed") << "count closed";
}

void TestItemViewBase::failedRowAskedAtNextScan()
{
    QFETCH(QString, failure);
    TestDevice device;
    device.SetReply("Query", "{\"success\":true,\"Result\":[{\"count\":\"3\"}]}");
    TCPClient client;
    client.SetAddr(device.Addr());
    client.SetImageTimeout(200);
    client.SetCommandTimeout(200);
    if (failure == "cover closed")
        device.SetImageFault(TestDevice::FaultClose);
    else if (failure == "cover timeout")
        device.SetImageFault(TestDevice::FaultNoAnswer);
    else
        device.SetFault(TestDevice::FaultClose, "Query");
    Probe view(true);
    view.resize(300, 100); // 10 rows on screen
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.Connect(&client, &device, true);
    view.SetNodeList(Nodes(100), 0);
    const QList<int> screen = view.requested;
    QVERIFY(screen.size() >= 10);
    QVERIFY(TestUtil::CoversSettled());

    // Still failing: each scan asks each of them once more.
    view.SlotScrollReleased();
    QVERIFY(TestUtil::CoversSettled());
    QCOMPARE(view.requested, screen + screen);
    view.SlotScrollReleased();
    QVERIFY(TestUtil::CoversSettled());
    QCOMPARE(view.requested, screen + screen + screen);

    // Answered at last: asked no more, however slow the answers come (as on
    // a loaded machine, past the short time-outs that made the failures).
    device.SetImageFault(TestDevice::FaultNone);
    device.SetFault(TestDevice::FaultNone, "Query");
    device.SetImageDelay(300);
    device.SetDelay(300, "Query");
    client.SetImageTimeout(60000);
    client.SetCommandTimeout(60000);
    view.SlotScrollReleased();
    QVERIFY(TestUtil::CoversSettled());
    QCOMPARE(view.requested.size(), 4 * screen.size());
    QTRY_COMPARE(view.Cover(9), UtilQuillmer::GetCoverArtDir() + "/Album_10.jpg");
    view.SlotScrollReleased();
    QVERIFY(TestUtil::CoversSettled());
    QCOMPARE(view.requested.size(), 4 * screen.size());
}

void TestItemViewBase::pixmapCacheFollowsFileChanges()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cover.png");
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(path));

    QPixmap first = DelegateUtil::CachedPixmap(path, QSize(4, 4));
    QCOMPARE(first.size(), QSize(4, 4));
    QCOMPARE(first.toImage().pixelColor(1, 1), QColor(Qt::red));

    // Same name, new picture (a cover written anew): read again.
    QImage blue(10, 10, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(DelegateUtil::CachedPixmap(path, QSize(4, 4)).toImage().pixelColor(1, 1), QColor(Qt::blue));

    QVERIFY(DelegateUtil::CachedPixmap(dir.filePath("missing.png"), QSize(4, 4)).isNull());
    QVERIFY(DelegateUtil::CachedPixmap(QString(), QSize(4, 4)).isNull());
    const QString junk = dir.filePath("junk.png");
    QFile bad(junk);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not an image");
    bad.close();
    QImage target(8, 8, QImage::Format_ARGB32);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    QVERIFY(!DelegateUtil::DrawImage(&painter, QRect(0, 0, 8, 8), junk));
    QVERIFY(DelegateUtil::DrawImage(&painter, QRect(0, 0, 8, 8), path));
    painter.end();
    QCOMPARE(target.pixelColor(4, 4), QColor(Qt::blue));

    // A row's image text can name anything: a pipe (whose open would wait
    // for a writer for ever), a device or a folder is never read.
    const QString fifo = dir.filePath("pipe.png");
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(DelegateUtil::CachedPixmap(fifo, QSize(4, 4)).isNull());
    QVERIFY(DelegateUtil::CachedPixmap(fifo).isNull());
    QVERIFY(DelegateUtil::CachedPixmap("/dev/zero", QSize(4, 4)).isNull());
    QVERIFY(DelegateUtil::CachedPixmap(dir.path(), QSize(4, 4)).isNull());
}

void TestItemViewBase::screenOfCoversStaysCached()
{
    // A screen of large covers, drawn small: the second paint must find every
    // one in the cache. (Keeping the full-size pictures too pushed the drawn
    // ones out, so every paint decoded the whole screen again.)
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 12; ++i) {
        QImage image(1200, 1200, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 30, 255, 255));
        paths << dir.filePath(QString("cover%1.jpg").arg(i));
        QVERIFY(image.save(paths.last(), "JPG"));
    }
    QList<QColor> drawn;
    for (const QString &path : paths) {
        const QPixmap first = DelegateUtil::CachedPixmap(path, QSize(64, 64));
        QCOMPARE(first.size(), QSize(64, 64));
        drawn << first.toImage().pixelColor(32, 32);
    }

    // Spoil the files without changing their key (size and time): only a
    // cached cover can still be drawn.
    for (const QString &path : paths) {
        QFile file(path);
        const QDateTime time = QFileInfo(path).lastModified();
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.write(QByteArray(int(file.size()), 'x'));
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
        file.close();
    }
    for (int i = 0; i < paths.size(); ++i) {
        const QPixmap again = DelegateUtil::CachedPixmap(paths.at(i), QSize(64, 64));
        QVERIFY2(!again.isNull(), qPrintable(paths.at(i)));
        QCOMPARE(again.toImage().pixelColor(32, 32), drawn.at(i));
    }
}

void TestItemViewBase::elidedTextOfAnyLength()
{
    // Only the part of a long text that can show is measured; what is shown
    // is the same as for the whole text.
    const QFontMetrics metrics(DelegateUtil::Font(14, QFont::Normal));
    for (const QString &text : {QString("Short"), QString(300, 'w'), QString(100000, QChar(0x65E5)),
                                QString("Title ") + QString(50000, 'i')}) {
        for (int width : {0, 40, 200, 900})
            QCOMPARE(DelegateUtil::ElidedText(metrics, text, width), metrics.elidedText(text, Qt::ElideRight, width));
    }
}

// A slow row, 60 us: a few hundred rows take longer than a slice.
const int kSlowRowUs = 60;

void TestItemViewBase::rowsBuiltInSlices_data()
{
    QTest::addColumn<bool>("scan");
    QTest::newRow("covers by the scan") << true;
    QTest::newRow("a request per row") << false;
}

// A long list goes in over several turns, the screen's rows first; once in,
// it is the list a fill in one turn gave.
void TestItemViewBase::rowsBuiltInSlices()
{
    QFETCH(bool, scan);
    const int rows = 3000;
    Probe view(scan);
    view.buildUs = kSlowRowUs;
    view.resize(300, 100); // about 10 rows on screen
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy done(&view, &ItemViewBase::SigFillDone);
    QList<CJsonNode> list = Nodes(rows);
    list[1500].Add("skip", "1");
    view.SetNodeList(list, 3);

    const int first = view.BuiltRows()->rowCount();
    QVERIFY2(first >= 10 && first < rows / 2, qPrintable(QString::number(first)));
    QCOMPARE(view.GetNodeList().size(), rows);
    QCOMPARE(view.PendingRows(), rows - first);
    QCOMPARE(view.GetPageType(), 3);
    if (scan) {
        // The rows on screen are asked for at once, the others not at all.
        QVERIFY(view.requested.size() >= 10 && view.requested.size() <= 12);
        QCOMPARE(view.requested.value(0), 0);
    } else {
        QCOMPARE(view.requested.size(), first);
    }
    QCOMPARE(done.count(), 0);

    int turns = 1;
    while (view.PendingRows() > 0 && turns < rows) {
        QCoreApplication::processEvents();
        ++turns;
    }
    QVERIFY2(turns > 2, qPrintable(QString::number(turns)));
    QCOMPARE(done.count(), 1);
    QCOMPARE(view.BuiltRows()->rowCount(), rows - 1);
    QList<int> expected;
    for (int i = 0; i < rows; ++i) {
        if (i != 1500)
            expected << i;
    }
    QCOMPARE(RowIndexes(view.BuiltRows()), expected);
    QCOMPARE(view.BuiltRows()->item(2998)->data(kId).toInt(), 3000);
    if (scan)
        QVERIFY(*std::max_element(view.requested.begin(), view.requested.end()) <= 11);
    else
        QCOMPARE(view.requested.size(), rows - 1);

    // A short list is whole before the call returns.
    view.ClearNodeList();
    view.SetNodeList(Nodes(5), 0);
    QCOMPARE(view.BuiltRows()->rowCount(), 5);
    QCOMPARE(view.PendingRows(), 0);
    QCOMPARE(done.count(), 2);
}

// What reads every row (the select map, a new page behind the list) sees the
// whole list, however far its fill has come.
void TestItemViewBase::readersOfEveryRowSeeTheWholeList()
{
    Probe view(true);
    view.buildUs = kSlowRowUs;
    view.SetNodeList(Nodes(2000, 100), 0);
    QVERIFY(view.PendingRows() > 0);
    view.SelectAll();
    QCOMPARE(view.PendingRows(), 0);
    QCOMPARE(view.GetSelectMap().size(), 2000);
    QCOMPARE(view.GetSelectMap().value(1999), 2099);
    QCOMPARE(view.BuiltRows()->item(1999)->data(kSel).toBool(), true);

    // A walk over every row finds them all, the fill's last one too.
    view.ClearNodeList();
    view.SetNodeList(Nodes(2000, 100), 0);
    QVERIFY(view.PendingRows() > 0);
    QStandardItemModel *all = view.AllRows();
    QCOMPARE(view.PendingRows(), 0);
    QCOMPARE(all->rowCount(), 2000);
    QCOMPARE(all->item(1999)->data(kId).toInt(), 2099);

    // The next page goes behind the rows still owed, numbered on.
    view.ClearNodeList();
    view.SetNodeList(Nodes(2000), 0);
    view.SetNodeList(Nodes(2, 5000), 0);
    QTRY_COMPARE(view.PendingRows(), 0);
    QCOMPARE(view.BuiltRows()->rowCount(), 2002);
    QCOMPARE(view.BuiltRows()->item(2000)->data(kRow).toInt(), 2000);
    QCOMPARE(view.BuiltRows()->item(2001)->data(kId).toInt(), 5001);

    // A list cleared while its fill runs gets none of the old rows.
    view.ClearNodeList();
    view.SetNodeList(Nodes(2000), 0);
    view.ClearNodeList();
    view.SetNodeList(Nodes(3, 7000), 0);
    QTest::qWait(50);
    QCOMPARE(RowIndexes(view.BuiltRows()), (QList<int>{0, 1, 2}));
    QCOMPARE(view.BuiltRows()->item(2)->data(kId).toInt(), 7002);
}

// A scroll to the end of the rows built so far is no end of the list: the
// next page is asked once the fill is over, if the view is still there.
void TestItemViewBase::nextPageWaitsForTheFill()
{
    Probe view(true);
    view.buildUs = kSlowRowUs;
    view.resize(300, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy append(&view, &ItemViewBase::SigAppendList);
    view.SetNodeList(Nodes(2000), 0);
    QVERIFY(view.PendingRows() > 0);
    QScrollBar *bar = view.GetListView()->verticalScrollBar();
    view.GetListView()->doItemsLayout();
    bar->setValue(bar->maximum());
    QCOMPARE(append.count(), 0);
    QTRY_COMPARE(view.PendingRows(), 0);
    // The rows that came in moved the end away.
    QCOMPARE(append.count(), 0);
    bar->setValue(bar->maximum());
    QCOMPARE(append.count(), 1);

    // Still at the end when the fill is over (the nodes it still owed made
    // no rows): asked then.
    view.ClearNodeList();
    QList<CJsonNode> list = Nodes(2000);
    for (int i = 50; i < list.size(); ++i)
        list[i].Add("skip", "1");
    view.SetNodeList(list, 0);
    QVERIFY(view.PendingRows() > 0);
    view.GetListView()->doItemsLayout();
    bar->setValue(bar->maximum());
    QCOMPARE(append.count(), 1);
    QTRY_COMPARE(view.PendingRows(), 0);
    QCOMPARE(append.count(), 2);
}

void TestItemViewBase::fillLeftBehindStops_data()
{
    QTest::addColumn<bool>("sessionEnds");
    QTest::newRow("the page leaves") << false;
    QTest::newRow("the device session ends") << true;
}

// A fill left behind builds no more rows, and keeps no nodes it never showed.
void TestItemViewBase::fillLeftBehindStops()
{
    QFETCH(bool, sessionEnds);
    QWidget page;
    Probe *view = new Probe(true);
    view->setParent(&page);
    view->buildUs = kSlowRowUs;
    QSignalSpy done(view, &ItemViewBase::SigFillDone);
    view->SetNodeList(Nodes(3000), 0);
    const int built = view->BuiltRows()->rowCount();
    QVERIFY(built < 3000);
    if (sessionEnds)
        DeviceSession::Advance();
    else
        PageState::SetLeft(&page);
    QTest::qWait(100);
    QCOMPARE(view->BuiltRows()->rowCount(), built);
    QCOMPARE(view->PendingRows(), 0);
    QCOMPARE(view->GetNodeList().size(), built);
    QCOMPARE(done.count(), 0);
}

// Rows that go in over several turns below a list scrolled far down move
// nothing on screen, turn after turn; once in, every row is laid out.
void TestItemViewBase::scrolledListKeepsItsPlaceWhileAFillGoesOn()
{
    Probe view(true);
    view.resize(300, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy done(&view, &ItemViewBase::SigFillDone);
    view.SetNodeList(Nodes(3000), 0);
    QTRY_COMPARE(done.count(), 1);
    QScrollBar *bar = view.GetListView()->verticalScrollBar();
    bar->setValue(bar->maximum());
    const int place = bar->value();
    const QModelIndex top = view.GetListView()->indexAt(QPoint(5, 5));
    QVERIFY(top.row() > 2900);

    view.buildUs = kSlowRowUs;
    view.SetNodeList(Nodes(3000, 5000), 0);
    QVERIFY(view.PendingRows() > 0);
    int turns = 0;
    while (view.PendingRows() > 0 && turns < 6000) {
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), place);
        QCOMPARE(view.GetListView()->indexAt(QPoint(5, 5)), top);
        ++turns;
    }
    QVERIFY2(turns > 2, qPrintable(QString::number(turns)));
    QCOMPARE(done.count(), 2);
    QCOMPARE(bar->value(), place);
    QListView *list = view.GetListView();
    QVERIFY(list->visualRect(view.BuiltRows()->index(5999, 0)).isValid());
    bar->setValue(bar->maximum());
    QCOMPARE(list->indexAt(QPoint(5, list->viewport()->height() - 5)).row(), 5999);
}

void TestItemViewBase::keysAndWheelReachEveryBuiltRow_data()
{
    QTest::addColumn<bool>("grid");
    QTest::addColumn<int>("key"); // 0: the wheel
    for (bool grid : {false, true}) {
        const char *view = grid ? "grid" : "list";
        QTest::addRow("%s, Down", view) << grid << int(Qt::Key_Down);
        QTest::addRow("%s, PageDown", view) << grid << int(Qt::Key_PageDown);
        QTest::addRow("%s, End", view) << grid << int(Qt::Key_End);
        QTest::addRow("%s, wheel", view) << grid << 0;
    }
}

// While a fill goes on, a key or the wheel at the end of the rows laid out
// goes on into the rows built since, and the current row is laid out and on
// screen wherever it goes, during the fill and after it.
void TestItemViewBase::keysAndWheelReachEveryBuiltRow()
{
    QFETCH(bool, grid);
    QFETCH(int, key);
    Probe view(true);
    view.buildUs = kSlowRowUs;
    view.resize(300, 100);
    QListView *list = view.GetListView();
    if (grid) {
        // Seven columns, as an album grid lays out its tiles.
        list->setViewMode(QListView::IconMode);
        list->setGridSize(QSize(40, 10));
    }
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QScrollBar *bar = list->verticalScrollBar();
    QStandardItemModel *model = view.BuiltRows();
    auto shown = [list](const QModelIndex &index) {
        const QRect rect = list->visualRect(index);
        return rect.isValid() && list->viewport()->rect().contains(rect);
    };
    QSignalSpy done(&view, &ItemViewBase::SigFillDone);
    view.SetNodeList(Nodes(6000), 0);

    int moves = 0;
    while (view.PendingRows() > 0) {
        // On the last row laid out, at the end of the scroll bar's range...
        list->doItemsLayout();
        const int last = model->rowCount() - 1;
        list->setCurrentIndex(model->index(last, 0));
        bar->setValue(bar->maximum());
        QVERIFY(shown(list->currentIndex()));
        // ...while the fill builds more rows behind it.
        QVERIFY(QTest::qWaitFor([&] { return model->rowCount() > last + 1; }));
        if (key == 0) {
            const QPoint at(5, 5);
            QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(list->viewport(), &wheel);
            const int bottom = list->indexAt(QPoint(20, list->viewport()->height() - 5)).row();
            QVERIFY2(bottom > last, qPrintable(QString("%1 after %2").arg(bottom).arg(last)));
        } else {
            QTest::keyClick(list, Qt::Key(key));
            const int current = list->currentIndex().row();
            if (key == Qt::Key_Down)
                QVERIFY2(current > last, qPrintable(QString("%1 after %2").arg(current).arg(last)));
            else if (key == Qt::Key_End)
                QCOMPARE(current, model->rowCount() - 1);
            else
                QVERIFY2(current > last + 5, qPrintable(QString("%1 after %2").arg(current).arg(last)));
            QVERIFY2(shown(list->currentIndex()), qPrintable(QString::number(current)));
        }
        ++moves;
    }
    QVERIFY2(moves >= 3, qPrintable(QString::number(moves)));
    QCOMPARE(done.count(), 1);
    if (key != 0)
        QVERIFY(shown(list->currentIndex()));
}

QTEST_MAIN(TestItemViewBase)
#include "tst_itemviewbase.moc"
