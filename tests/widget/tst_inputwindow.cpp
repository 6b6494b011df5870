/*
 * Checks the window that shows the device's inputs as tiles: what the model behind the tiles
 * holds, which command a click sends and how a refusal reaches the user. A helper turns a JSON
 * array into the node list the window takes, and each test builds its own host and hands the page
 * over to it. The switching tests also run a TestDevice, whose recorded request bodies are
 * compared with the expected text, and a DialogStandIn, which records the dialogs raised
 * meanwhile.
 */
#include <QtTest>

#include <QLabel>
#include <QListView>

#include "support/DialogStandIn.h"
#include "support/PageProbe.h"
#include "support/TestDevice.h"
#include "support/TestPageHost.h"
#include "support/TestUtil.h"
#include "util/UtilQuillmer.h"
#include "widget/InputWindow.h"
#include "widget/SideMenuId.h"
#include "widget/formBottom/IconService.h"
#include "widget/formBottom/IconServiceDelegate.h"
#include "widget/formTop/InfoService.h"

using namespace PageTestUtil;

namespace {

QList<CJsonNode> Inputs(const QByteArray &json)
{
    CJsonNode array;
    array.SetContent(json);
    QList<CJsonNode> list;
    for (int i = 0; i < array.ArraySize(); ++i)
        list << array.GetArrayAt(i);
    return list;
}

} // namespace

class TestInputWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void showsInputs();
    void switchesByPosition_data();
    void switchesByPosition();
    void refusedSwitchIsShown();
};

void TestInputWindow::showsInputs()
{
    TestPageHost host;
    // The nodes are handed to the page directly, so this test starts no device and the address
    // merely fills the argument.
    InputWindow *page = new InputWindow(&host, "127.0.0.1:1");
    Page::TakeOver(page, &host);
    const QList<CJsonNode> given = Inputs(R"([{"Right":"COAXIAL","ID":"9"},{"Right":"Bluetooth"},{"Right":"Tape"}])");
    page->SetInputList(given);

    QCOMPARE(page->GetInfoService()->findChild<QLabel *>("labelTitle")->text(), QString("Input"));
    IconService *grid = page->GetIconService();
    QCOMPARE(grid->GetDelegate()->GetType(), int(iIconService_Input));
    QStandardItemModel *model = grid->BuiltRows();
    QCOMPARE(model->rowCount(), 3);
    const QStringList names{"COAXIAL", "Bluetooth", "Tape"};
    for (int row = 0; row < 3; ++row) {
        const QModelIndex index = model->index(row, 0);
        QCOMPARE(index.data(IconServiceRole::Title).toString(), names.at(row));
        // The first entry was sent with ID "9", yet its row must hold 0: id and type are both
        // replaced by the row number.
        QCOMPARE(index.data(IconServiceRole::Id).toInt(), row);
        QCOMPARE(index.data(IconServiceRole::Type).toInt(), row);
        QCOMPARE(index.data(IconServiceRole::Image).toString(),
                 UtilQuillmer::GetCoverArtIcon(iSideMenu_Input, names.at(row)));
    }
    // The device's own list is left as it came.
    QCOMPARE(given.first().GetString("ID"), QString("9"));
    // The second entry came without a Type. Finding one here would mean that the page had written
    // its numbering into the caller's nodes.
    QVERIFY(!given.at(1).ToString().contains("Type"));

    // An empty list has to clear the rows of the model fetched above, so the same pointer is read
    // again.
    page->SetInputList({});
    QCOMPARE(model->rowCount(), 0);
}

void TestInputWindow::switchesByPosition_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("first") << 0;
    QTest::newRow("third") << 2;
}

void TestInputWindow::switchesByPosition()
{
    QFETCH(int, row);
    TestDevice device;
    device.SetDefaultReply(R"({"success":true})");
    DialogStandIn dialogs;
    TestPageHost host;
    // The clicks go to places on the tiles, so host and page get a real size and the window has to
    // be exposed first.
    host.resize(1200, 800);
    InputWindow *page = new InputWindow(&host, device.Addr());
    Page::TakeOver(page, &host);
    page->setGeometry(host.rect());
    // Whatever ids and types the device sends, the position is what counts.
    page->SetInputList(Inputs(R"([{"Right":"AES","ID":7,"Type":12},{"Right":"AUX IN","ID":3,"Type":5},)"
                              R"({"Right":"PHONO IN","ID":0,"Type":1}])"));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    ClickTile(page->GetIconService()->GetListView(), row, TileImage);
    // Row 2 must give Index 2, although that entry was sent with ID 0 and Type 1.
    QCOMPARE(device.Bodies(), QStringList{QString(R"({"Cmd0":"Play","Cmd1":"Input","Index":%1})").arg(row)});
    // The check corner of an input tile neither selects nor switches.
    ClickTile(page->GetIconService()->GetListView(), row, TileCheck);
    // Still the one body of the first click, as the record is not cleared in between.
    QCOMPARE(device.Bodies().size(), 1);
    QVERIFY(page->GetIconService()->GetSelectMap().isEmpty());
    QVERIFY(dialogs.seen.isEmpty());
    QVERIFY(host.pages.isEmpty());
}

void TestInputWindow::refusedSwitchIsShown()
{
    TestDevice device;
    device.SetReply("Play", "Input", R"({"success":false,"msg":"Input not available"})");
    DialogStandIn dialogs;
    TestPageHost host;
    InputWindow *page = new InputWindow(&host, device.Addr());
    Page::TakeOver(page, &host);
    page->SetInputList(Inputs(R"([{"Right":"AES"}])"));
    // The slot is called directly, so no window has to be shown and clicked.
    page->SlotSelectTitle(0);
    QCOMPARE(dialogs.seen, QStringList{"CommonDialog:Input not available"});
}

QTEST_MAIN(TestInputWindow)
#include "tst_inputwindow.moc"
