/*
 * Drives the device list widget through its live row editors and checks what its delegate reports.
 * Device() builds the nodes, SetNodeList() turns them into model rows, and Editors() fetches the
 * widget that sits on each row. The selection tests then press those widgets, or send keys to the
 * view, and watch the delegate's signals. Selections and cancels arrive from the event loop, so
 * each of those tests first checks that nothing was emitted yet and then waits.
 */
#include <QtTest>
#include <QLabel>
#include <QListView>

#include "support/TestUtil.h"
#include "widget/formBottom/ListDevice.h"
#include "widget/formBottom/ListDeviceDelegate.h"
#include "widget/formBottom/ListDeviceEditor.h"

namespace {

CJsonNode Device(const QString &mac, const QString &name, const QString &dev = QString())
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Mac", mac);
    node.Add("Addr", "127.0.0.2:" + mac.right(2));
    node.Add("Val", name);
    // A device without "Dev" leaves the key out altogether, so the tests also cover a missing key,
    // which has to read as an empty string in role UserRole + 3.
    if (!dev.isEmpty())
        node.Add("Dev", dev);
    return node;
}

// Collects one entry per row, in row order. A row without an editor gives a null entry, because
// qobject_cast passes null through, so callers can test the pointer.
QList<ListDeviceEditor *> Editors(ListDevice &view)
{
    QList<ListDeviceEditor *> editors;
    for (int row = 0; row < view.AllRows()->rowCount(); ++row)
        editors << qobject_cast<ListDeviceEditor *>(view.GetListView()->indexWidget(view.BuiltRows()->index(row, 0)));
    return editors;
}

} // namespace

class TestListDevice : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase once before the first test, so the isolated paths are in place
    // before a widget is built.
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void rowsAreLiveEditors();
    void pressSelects();
    void returnSelects();
    void newListReplaces();
};

void TestListDevice::rowsAreLiveEditors()
{
    QWidget page;
    QWidget middle(&page);
    ListDevice view(&middle);
    QCOMPARE(view.GetListView()->viewMode(), QListView::ListMode);
    view.SetNodeList(
        {Device("00:11:22:33:44:01", "<b>Living room</b>", "ZuServer"), Device("00:11:22:33:44:02", "Study")});
    QCOMPARE(view.BuiltRows()->rowCount(), 2);
    QStandardItem *second = view.BuiltRows()->item(1);
    QCOMPARE(second->data(Qt::UserRole + 0).toString(), QString("00:11:22:33:44:02"));
    QCOMPARE(second->data(Qt::UserRole + 2).toString(), QString("Study"));
    QCOMPARE(second->data(Qt::UserRole + 3).toString(), QString());

    const QList<ListDeviceEditor *> editors = Editors(view);
    QVERIFY(editors.at(0) && editors.at(1));
    QLabel *name = editors.at(0)->GetLabelDevice();
    QCOMPARE(name->text(), QString("<b>Living room</b>"));
    // Plain text format makes the label show the name's "<b>" literally; rich text would swallow
    // the tags and print the name in bold.
    QCOMPARE(name->textFormat(), Qt::PlainText);
    // The page is never shown, so isVisible() would be false for any label here. isVisibleTo()
    // asks whether the label would show if the editor did.
    QVERIFY(!editors.at(0)->GetLabelCancel()->isVisibleTo(editors.at(0)));
    QCOMPARE(editors.at(0)->GetLabelCancel()->text(), QString("Cancel"));
    // Filling the list must not leave the surrounding page disabled; the page is the parent of the
    // view's parent.
    QVERIFY(page.isEnabled());

    view.SetNodeList({});
    QCOMPARE(view.BuiltRows()->rowCount(), 0);
}

void TestListDevice::pressSelects()
{
    ListDevice view;
    view.resize(900, 300);
    view.show();
    view.SetNodeList({Device("00:11:22:33:44:01", "Living room", "ZuServer"), Device("00:11:22:33:44:02", "Study")});
    QSignalSpy spy(view.GetDelegate(), &ListDeviceDelegate::SigSelectDevice);
    QSignalSpy cancel(view.GetDelegate(), &ListDeviceDelegate::SigSelectCancel);
    const QList<ListDeviceEditor *> editors = Editors(view);
    // The press hands over: the pick comes from the event queue.
    QTest::mousePress(editors.at(1)->GetLabelDevice(), Qt::RightButton);
    // Still zero straight after the press. The wait on the next line runs the event loop, which
    // delivers the pick.
    QCOMPARE(spy.count(), 0);
    QTRY_COMPARE(spy.count(), 1);
    // The arguments are Mac, Addr, Val and Dev in that order; the right button picks a row just as
    // the left one does.
    QCOMPARE(spy.at(0), (QList<QVariant>{"00:11:22:33:44:02", "127.0.0.2:02", "Study", QString()}));
    QTest::mousePress(editors.at(0)->GetLabelDevice(), Qt::LeftButton);
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(3).toString(), QString("ZuServer"));
    QTest::mousePress(editors.at(0)->GetLabelCancel(), Qt::LeftButton);
    QCOMPARE(cancel.count(), 0);
    QTRY_COMPARE(cancel.count(), 1);
}

// From the keyboard: arrows move the current row, Return picks it.
void TestListDevice::returnSelects()
{
    ListDevice view;
    view.resize(900, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetNodeList({Device("00:11:22:33:44:01", "Living room", "ZuServer"), Device("00:11:22:33:44:02", "Study")});
    QSignalSpy spy(view.GetDelegate(), &ListDeviceDelegate::SigSelectDevice);
    QListView *list = view.GetListView();
    // Starting from row 0 makes the Down key land on row 1, so a pick of "Study" proves that
    // Return follows the moved current row.
    list->setCurrentIndex(view.BuiltRows()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 1);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(spy.count(), 0);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0), (QList<QVariant>{"00:11:22:33:44:02", "127.0.0.2:02", "Study", QString()}));
}

void TestListDevice::newListReplaces()
{
    ListDevice view;
    view.SetNodeList({Device("00:11:22:33:44:01", "A"), Device("00:11:22:33:44:02", "B")});
    view.SetNodeList({Device("00:11:22:33:44:03", "C")});
    QCOMPARE(view.BuiltRows()->rowCount(), 1);
    QCOMPARE(view.GetNodeList().size(), 1);
    QCOMPARE(Editors(view).at(0)->GetVal(), QString("C"));
    // The old row widgets go with their rows (deferred, as Qt deletes editors).
    QTRY_COMPARE(view.GetListView()->viewport()->findChildren<ListDeviceEditor *>().size(), 1);
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// below or the link fails.
QTEST_MAIN(TestListDevice)
#include "tst_listdevice.moc"
