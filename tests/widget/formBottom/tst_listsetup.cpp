/*
 * Checks a two-part setup view: a menu list and a sub list, each with its own model filled from
 * JSON nodes. Some tests read the model roles and the delegate's static geometry directly, which
 * needs no window. Others send a press to the delegate by hand, or show the view and measure the
 * painted pixels of a selected row. The pixel test relies on the same LabelRect() that the
 * geometry test pins down, so a change in the label's place shows up there first.
 */
#include <QtTest>
#include <QListView>
#include <QStandardItemModel>

#include "support/TestUtil.h"
#include "widget/formBottom/ListSetup.h"
#include "widget/formBottom/ListSetupDelegate.h"

namespace {

CJsonNode Node(const QString &json)
{
    CJsonNode node(CJsonNode::Object);
    node.SetContent(json);
    return node;
}

// The expected boxes are measured with this font, so they hold only while the delegate measures
// its text with the same family and size.
QFontMetrics Metrics()
{
    QFont font("Segoe UI");
    font.setPointSize(14);
    return QFontMetrics(font);
}

} // namespace

class TestListSetup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void menuRowsReplace();
    void subRows();
    void emptySubListIsNoTabStop();
    void boxes_data();
    void boxes();
    void presses_data();
    void presses();
    void selectedRowReads_data();
    void selectedRowReads();
};

void TestListSetup::menuRowsReplace()
{
    ListSetup view;
    view.SetNodeList({Node(R"({"ID":"audio","Name":"Audio"})"), Node(R"({"ID":"net","Name":"Network"})")});
    // The second call replaces the two rows of the first; appending would give three.
    view.SetNodeList({Node(R"({"ID":"sys","Name":"System"})")});
    QStandardItemModel *model = view.GetModel();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->item(0)->data(Qt::UserRole).toString(), QString("sys"));
    QCOMPARE(model->item(0)->data(Qt::UserRole + 2).toString(), QString("System"));
    // Role UserRole + 5 holds the row number, counted from 0.
    QCOMPARE(model->item(0)->data(Qt::UserRole + 5).toInt(), 0);
    QVERIFY(model->item(0)->data(Qt::UserRole + 1).isNull());
    QCOMPARE(view.GetNodeList().size(), 1);
}

void TestListSetup::subRows()
{
    ListSetup view;
    // Two of the four nodes have IDs starting with "RIP_FREE_DB_" and get no row, so "vol" becomes
    // row 0 and "gap" row 1.
    view.SetNodeListSub({Node(R"({"ID":"RIP_FREE_DB_INSTALL","Name":"x"})"),
                         Node(R"({"ID":"vol","Name":"Max Volume","Type":576,"Value":"","Volume":35})"),
                         Node(R"({"ID":"RIP_FREE_DB_UPDATE"})"),
                         Node(R"({"ID":"gap","Name":"Gapless Play","Value":"On"})")});
    QStandardItemModel *model = view.GetModelSub();
    QCOMPARE(model->rowCount(), 2);
    QStandardItem *volume = model->item(0);
    QCOMPARE(volume->data(Qt::UserRole + 1).toString(), QString("576"));
    // "Value" is empty here and "Volume" is 35, so the shown value comes from the volume.
    QCOMPARE(volume->data(Qt::UserRole + 3).toString(), QString("35"));
    QCOMPARE(volume->data(Qt::UserRole + 4).toString(),
             QString(R"({"ID":"vol","Name":"Max Volume","Type":576,"Value":"","Volume":35})"));
    // The number counts rows, not nodes: "gap" is the fourth node but the second row.
    QCOMPARE(model->item(1)->data(Qt::UserRole + 5).toInt(), 1);
    // The node list keeps the skipped entries too, so a row number must not be used as an index
    // into it.
    QCOMPARE(view.GetNodeListSub().size(), 4);

    view.ClearNodeListSub();
    QCOMPARE(model->rowCount(), 0);
    view.SetNodeListSub({Node(R"({"ID":"RIP_FREE_DB_DELETE"})")});
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(view.GetDelegateSub()->sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(100, 50));
}

void TestListSetup::boxes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("left");
    QTest::addColumn<QColor>("color");
    // The left column is the label's offset from the row's own x, in pixels: type 0x40 moves it
    // from 60 to 100, and type 0x100 changes just the colour.
    QTest::newRow("plain") << 0 << 60 << QColor(84, 84, 84);
    QTest::newRow("sub") << 0x40 << 100 << QColor(84, 84, 84);
    QTest::newRow("disabled") << 0x100 << 60 << QColor(230, 230, 230);
}

void TestListSetup::boxes()
{
    QFETCH(int, type);
    QFETCH(int, left);
    QFETCH(QColor, color);
    const QRect row(10, 100, 800, 50);
    const QFontMetrics fm = Metrics();
    const QRect label = ListSetupDelegate::LabelRect(row, type, "Max Volume");
    // With the row at x 10 a plain label starts at 70. Its height is the font's, centred in the 50
    // pixels of the row, and its width has 10 pixels to spare.
    QCOMPARE(label,
             QRect(10 + left, 100 + (50 - fm.height()) / 2, fm.horizontalAdvance("Max Volume") + 10, fm.height()));
    const QRect value = ListSetupDelegate::ValueRect(row, "35");
    // The value is placed from the row's width of 800, without adding the row's x of 10. Its box
    // therefore ends at 800 - 60 + 10 = 750, however long the text is.
    QCOMPARE(value.x(), 800 - fm.horizontalAdvance("35") - 60);
    QCOMPARE(value.width(), fm.horizontalAdvance("35") + 10);
    QCOMPARE(ListSetupDelegate::TextColor(type), color);
}

void TestListSetup::presses_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("emitted");
    QTest::addColumn<bool>("handled");
    // A left press on an enabled row is reported by the signal yet returned as not handled. The
    // two presses that emit nothing are returned as handled.
    QTest::newRow("left") << 0 << int(Qt::LeftButton) << true << false;
    QTest::newRow("right") << 0 << int(Qt::RightButton) << false << true;
    QTest::newRow("disabled") << 0x100 << int(Qt::LeftButton) << false << true;
}

void TestListSetup::presses()
{
    QFETCH(int, type);
    QFETCH(int, button);
    QFETCH(bool, emitted);
    QFETCH(bool, handled);
    QStandardItemModel model(1, 1);
    // The type goes in as text, the form in which SetNodeListSub() stores it ("576" in subRows).
    model.setData(model.index(0, 0), QString::number(type), Qt::UserRole + 1);
    ListSetupDelegate delegate;
    QSignalSpy spy(&delegate, &ListSetupDelegate::SigSelectMenu);
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(70, 20), Qt::MouseButton(button), Qt::MouseButton(button),
                      Qt::NoModifier);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 400, 50);
    // editorEvent() is public in QAbstractItemDelegate, so the call through the base compiles even
    // where a derived class narrows the access.
    QAbstractItemDelegate &base = delegate;
    QCOMPARE(base.editorEvent(&press, &model, option, model.index(0, 0)), handled);
    QCOMPARE(spy.count(), emitted ? 1 : 0);
    if (emitted)
        QCOMPARE(spy.at(0).at(1).toPoint(), QPoint(70, 20));
}

// Until a group is opened the item list shows nothing: Tab passes it by.
void TestListSetup::emptySubListIsNoTabStop()
{
    ListSetup view;
    QListView *sub = view.GetListViewSub();
    QCOMPARE(sub->focusPolicy(), Qt::NoFocus);
    view.SetNodeListSub({Node(R"({"ID":"A","Name":"x"})")});
    // The policy is a set of flags, so the test masks out the Tab bit instead of comparing with
    // one exact policy.
    QVERIFY(sub->focusPolicy() & Qt::TabFocus);
    view.ClearNodeListSub();
    QCOMPARE(sub->focusPolicy(), Qt::NoFocus);
}

void TestListSetup::selectedRowReads_data()
{
    QTest::addColumn<bool>("sub");
    QTest::addColumn<bool>("focused");
    QTest::newRow("groups, focused") << false << true;
    QTest::newRow("groups, focus elsewhere") << false << false;
    QTest::newRow("items, focused") << true << true;
    QTest::newRow("items, focus elsewhere") << true << false;
}

// The selected row's text stands out from the row's ground by at least 4.5:1
// (WCAG 2.1, SC 1.4.3), whether its list has the focus or not.
void TestListSetup::selectedRowReads()
{
    QFETCH(bool, sub);
    QFETCH(bool, focused);
    ListSetup view;
    view.SetNodeList({Node(R"({"ID":"AUDIO","Name":"Audio"})"), Node(R"({"ID":"NET","Name":"Network"})")});
    view.SetNodeListSub({Node(R"({"ID":"gap","Name":"Gapless Play","Value":"On"})"),
                         Node(R"({"ID":"vol","Name":"Max Volume","Value":"35"})")});
    view.resize(1000, 400);
    view.show();
    view.activateWindow();
    // hasFocus() needs an active window; without this wait the focus check below could time out.
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QListView *list = sub ? view.GetListViewSub() : view.GetListView();
    // For the unfocused cases the focus is put on the other list, so the view's window stays
    // active and only the focus differs.
    QListView *other = sub ? view.GetListView() : view.GetListViewSub();
    (focused ? list : other)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY((focused ? list : other)->hasFocus());
    const QModelIndex row = list->model()->index(0, 0);
    // ClearAndSelect makes the row both current and selected, which is the state whose colours are
    // measured.
    list->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);

    const QImage image = list->viewport()->grab().toImage();
    // The grabbed image is in device pixels while the rectangles are in logical ones. At a ratio
    // of 2 the logical point (65, 25) is read at (130, 50).
    const qreal scale = image.devicePixelRatio();
    const QRect rect = list->visualRect(row);
    // Five pixels in from the left lies well before the label, which starts at 60, so this pixel
    // shows the row's ground and no text.
    const QRgb ground = image.pixel(QPoint(rect.x() + 5, rect.center().y()) * scale);
    const QString text = row.data(Qt::UserRole + 2).toString();
    const QRect label = ListSetupDelegate::LabelRect(rect, 0, text);
    // The text's own colour is where it stands out most (its edges are
    // blended with the ground).
    double best = 1;
    // Starting with the ground at ratio 1 means that a row painted without visible text fails the
    // check instead of passing.
    QRgb ink = ground;
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x) {
            const QRgb pixel = image.pixel(QPoint(x, y) * scale);
            if (TestUtil::ContrastRatio(pixel, ground) > best) {
                best = TestUtil::ContrastRatio(pixel, ground);
                ink = pixel;
            }
        }
    QVERIFY2(best >= 4.5,
             qPrintable(QString("%1 on %2: %3:1").arg(QColor(ink).name(), QColor(ground).name()).arg(best, 0, 'f', 2)));
}

QTEST_MAIN(TestListSetup)
#include "tst_listsetup.moc"
