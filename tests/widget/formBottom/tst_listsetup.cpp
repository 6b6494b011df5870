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
};

void TestListSetup::menuRowsReplace()
{
    ListSetup view;
    view.SetNodeList({Node(R"({"ID":"audio","Name":"Audio"})"), Node(R"({"ID":"net","Name":"Network"})")});
    view.SetNodeList({Node(R"({"ID":"sys","Name":"System"})")});
    QStandardItemModel *model = view.GetModel();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->item(0)->data(Qt::UserRole).toString(), QString("sys"));
    QCOMPARE(model->item(0)->data(Qt::UserRole + 2).toString(), QString("System"));
    QCOMPARE(model->item(0)->data(Qt::UserRole + 5).toInt(), 0);
    QVERIFY(model->item(0)->data(Qt::UserRole + 1).isNull());
    QCOMPARE(view.GetNodeList().size(), 1);
}

void TestListSetup::subRows()
{
    ListSetup view;
    view.SetNodeListSub({Node(R"({"ID":"RIP_FREE_DB_INSTALL","Name":"x"})"),
                         Node(R"({"ID":"vol","Name":"Max Volume","Type":576,"Value":"","Volume":35})"),
                         Node(R"({"ID":"RIP_FREE_DB_UPDATE"})"),
                         Node(R"({"ID":"gap","Name":"Gapless Play","Value":"On"})")});
    QStandardItemModel *model = view.GetModelSub();
    QCOMPARE(model->rowCount(), 2);
    QStandardItem *volume = model->item(0);
    QCOMPARE(volume->data(Qt::UserRole + 1).toString(), QString("576"));
    QCOMPARE(volume->data(Qt::UserRole + 3).toString(), QString("35"));
    QCOMPARE(volume->data(Qt::UserRole + 4).toString(),
             QString(R"({"ID":"vol","Name":"Max Volume","Type":576,"Value":"","Volume":35})"));
    QCOMPARE(model->item(1)->data(Qt::UserRole + 5).toInt(), 1);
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
    QCOMPARE(label,
             QRect(10 + left, 100 + (50 - fm.height()) / 2, fm.horizontalAdvance("Max Volume") + 10, fm.height()));
    const QRect value = ListSetupDelegate::ValueRect(row, "35");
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
    model.setData(model.index(0, 0), QString::number(type), Qt::UserRole + 1);
    ListSetupDelegate delegate;
    QSignalSpy spy(&delegate, &ListSetupDelegate::SigSelectMenu);
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(70, 20), Qt::MouseButton(button), Qt::MouseButton(button),
                      Qt::NoModifier);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 400, 50);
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
    QVERIFY(sub->focusPolicy() & Qt::TabFocus);
    view.ClearNodeListSub();
    QCOMPARE(sub->focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(TestListSetup)
#include "tst_listsetup.moc"
