/*
 * Checks a grid of cover images at two levels. The IconCoverArt view is fed pages of nodes, and
 * its image requests and its call for more rows at the end of the scroll range are recorded;
 * IconCoverArtDelegate gets hand-made mouse presses without a view. The index stored under
 * Qt::UserRole ties a row to its node and its request, so it must keep counting across pages.
 */
#include <QtTest>
#include <QListView>
#include <QScrollBar>

#include "support/TestUtil.h"
#include "widget/formBottom/IconCoverArt.h"
#include "widget/formBottom/IconCoverArtDelegate.h"

namespace {

// Builds one page; the running number in each address shows which node a request came from, even
// on a later page.
QList<CJsonNode> Results(int first, int count)
{
    QList<CJsonNode> list;
    for (int i = first; i < first + count; ++i) {
        CJsonNode node(CJsonNode::Object);
        node.Add("Image", QString("http://img/%1.jpg").arg(i));
        node.Add("Thum", QString("http://img/%1-t.jpg").arg(i));
        list << node;
    }
    return list;
}

} // namespace

class TestIconCoverArt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void pagesNumberOn();
    void pressInsideImage_data();
    void pressInsideImage();
    void appendAtEnd();
};

void TestIconCoverArt::pagesNumberOn()
{
    IconCoverArt view;
    QList<QPair<int, QString>> requests;
    connect(&view, &IconCoverArt::SigSearchCoverArt, this,
            [&](int index, QString url) { requests << qMakePair(index, url); });
    view.SetNodeList({}, 0);
    QVERIFY(requests.isEmpty());
    view.SetNodeList(Results(0, 2), 0);
    view.SetNodeList(Results(2, 2), 0);
    QCOMPARE(requests.size(), 4);
    // The first row of the second page continues at 2, so its second row asks with index 3 rather
    // than 1, and for "Image" rather than "Thum".
    QCOMPARE(requests.at(3), qMakePair(3, QString("http://img/3.jpg")));
    QStandardItemModel *model = view.BuiltRows();
    for (int row = 0; row < 4; ++row) {
        const int index = model->item(row)->data(Qt::UserRole).toInt();
        QCOMPARE(index, row);
        // Looking the node up through the stored index proves that rows, nodes and requests stay
        // in step.
        QCOMPARE(view.GetNodeList().at(index).GetString("Image"), requests.at(row).second);
    }
    QVERIFY(view.SetRowData(2, 0, Qt::UserRole + 1, "/tmp/Search2.jpg"));
    view.ClearNodeList();
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(view.GetListView()->gridSize(), QSize(170, 200));
}

void TestIconCoverArt::pressInsideImage_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("selects");
    // A 170 x 200 cell at (170, 0): the image square is 153 x 153.
    QTest::newRow("inside") << QPoint(170 + 100, 100) << int(Qt::LeftButton) << true;
    // Points include the cell's offset of 170, so the hit test has to subtract the cell's origin.
    // 160 is inside the 170 wide cell but past the 153 pixel image.
    QTest::newRow("right of it") << QPoint(170 + 160, 100) << int(Qt::LeftButton) << false;
    // 170 is below the image but still within the cell's height of 200.
    QTest::newRow("below it") << QPoint(170 + 100, 170) << int(Qt::LeftButton) << false;
    QTest::newRow("right button") << QPoint(170 + 100, 100) << int(Qt::RightButton) << false;
}

void TestIconCoverArt::pressInsideImage()
{
    QFETCH(QPoint, point);
    QFETCH(int, button);
    QFETCH(bool, selects);
    QStandardItemModel model(1, 1);
    IconCoverArtDelegate delegate;
    QSignalSpy spy(&delegate, &IconCoverArtDelegate::SigSelectCoverArt);
    QMouseEvent press(QEvent::MouseButtonPress, point, Qt::MouseButton(button), Qt::MouseButton(button),
                      Qt::NoModifier);
    QStyleOptionViewItem option;
    option.rect = QRect(170, 0, 170, 200);
    // editorEvent is public in QAbstractItemDelegate, so calling through the base reaches the
    // override whatever access the delegate gives it.
    QAbstractItemDelegate &base = delegate;
    base.editorEvent(&press, &model, option, model.index(0, 0));
    QCOMPARE(spy.count(), selects ? 1 : 0);
}

void TestIconCoverArt::appendAtEnd()
{
    IconCoverArt view;
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy spy(&view, &IconCoverArt::SigAppendList);
    // In an empty list 0 is also the end of the scroll range, yet no further page may be
    // requested.
    view.SlotScrollValueChanged(0);
    QCOMPARE(spy.count(), 0);
    view.SetNodeList(Results(0, 30), 0);
    QScrollBar *bar = view.GetListView()->verticalScrollBar();
    // The list view lays its items out later, from the event loop. At most two 170 pixel cells fit
    // in 400, so 30 covers need at least 15 rows of 200 pixels and must scroll.
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    QCOMPARE(spy.count(), 1);
}

QTEST_MAIN(TestIconCoverArt)
#include "tst_iconcoverart.moc"
