#include <QtTest>

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>

#include "dialog/AddRadioDialog.h"
#include "dialog/ProgressFmDialog.h"
#include "dialog/SetupReservationRecordingDialog.h"
#include "manager/ObserverManager.h"
#include "support/DialogStandIn.h"
#include "support/PageProbe.h"
#include "support/TestDevice.h"
#include "support/TestPageHost.h"
#include "support/TestUtil.h"
#include "util/Clock.h"
#include "util/UtilQuillmer.h"
#include "widget/DABRadioWindow.h"
#include "widget/FMRadioWindow.h"
#include "widget/RadioPage.h"
#include "widget/MenuIds.h"
#include "widget/formBottom/IconService.h"
#include "widget/formBottom/IconServiceDelegate.h"
#include "widget/formTop/FormPlay.h"
#include "widget/formTop/InfoService.h"

using namespace PageTestUtil;

namespace {

// The limits are in hundredths and the station values are decimal text: 8750 and 10800 show up in
// the add dialog as 87.5 and 108.0. Delta at 76.10 lies below FreqMin on purpose for the tests,
// since scheduling it has to send its own frequency and not one pulled up to 87.50.
const QByteArray kFmList = R"({"success":true,"FreqMax":10800,"FreqMin":8750,"FreqStep":10,"Result":[)"
                           R"({"Right":"Alpha","Left":"87.50"},{"Right":"Beta","Left":"98.10"},)"
                           R"({"Right":"Gamma","Left":"101.50"},{"Right":"Delta","Left":"76.10"}]})";
// The two recordings differ in every field, and their ids (7 and 9) differ from their rows (0 and
// 1), so a request that carried a row in place of an id would fail the comparison.
const QByteArray kFmRecords = R"({"success":true,"Result":[)"
                              R"({"ID":7,"Top":"Beta","Active":true,"Date":"2024-05-01 20:30","Duration":65},)"
                              R"({"ID":9,"Top":"Gamma","Active":false,"Date":"2024-05-02 08:05","Duration":5}]})";
// Neighbouring stations share a Left value, and list changes in the later tests keep some of these
// pairs, so Left alone does not tell two stations apart.
const QByteArray kDabList =
    R"({"success":true,"Result":[{"Right":"One","Left":"12B"},{"Right":"Two","Left":"12B"},)"
    R"({"Right":"Three","Left":"11D"},{"Right":"Four","Left":"11D"},{"Right":"Five","Left":"5C"}]})";

// Handed to each FM page that is opened here; it comes back as "EventID":5 in the recording
// requests, which spell the number out, so a change here means changing those strings too.
const int kEventID = 5;

QString Title(QWidget *page)
{
    // A missing label gives an empty string, so the title comparison fails with a readable message
    // and not with a crash.
    QLabel *label = page->findChild<InfoService *>()->findChild<QLabel *>("labelTitle");
    return label ? label->text() : QString();
}

QStringList Column(IconService *grid, int role)
{
    // One entry per row, in grid order. A cell without a value for the role becomes an empty
    // string, so the result has as many entries as AllRows() has rows and a gap shows up at its
    // own position in a comparison.
    QStringList out;
    for (int row = 0; row < grid->AllRows()->rowCount(); ++row)
        out << grid->BuiltRows()->index(row, 0).data(role).toString();
    return out;
}

// The keys of a sent command, in order.
QStringList Keys(const QString &body)
{
    QStringList keys;
    QRegularExpressionMatchIterator it = QRegularExpression("\"(\\w+)\":").globalMatch(body);
    while (it.hasNext())
        keys << it.next().captured(1);
    return keys;
}

} // namespace

// Qt Test calls the private slots as tests in the order they are declared. A slot ending in _data
// supplies the rows for the test of the same name, and init() and cleanup() run around each row,
// not just around each test.
class TestRadioWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fmStationList();
    void fmPlayAndSelect();
    void fmTopMenu_data();
    void fmTopMenu();
    void fmActions_data();
    void fmActions();
    void fmDialogRange();
    void fmSchedule_data();
    void fmSchedule();
    void fmRecordings();
    void fmEvents_data();
    void fmEvents();

    void dabStationList();
    void dabActions_data();
    void dabActions();
    void dabEvents();
    void dabRecordGridDeletesNothing();
    void checkBySpace_data();
    void checkBySpace();
    void listMovesUnderAction_data();
    void listMovesUnderAction();

private:
    FMRadioWindow *OpenFm();
    DABRadioWindow *OpenDab();
    // Uses QVERIFY, which on failure does a plain return, so it has to stay a void method. A
    // failure leaves only Show(); the caller carries on with the test already marked as failed.
    void Show(QWidget *page);

    TestDevice *m_pDevice = nullptr;
    TestPageHost *m_pHost = nullptr;
    DialogStandIn *m_pDialogs = nullptr;
    // The FM constructor takes this id, while the DAB page is opened without one, and the expected
    // DAB requests carry no EventID.
    int m_nEventID = kEventID;
};

void TestRadioWindows::initTestCase()
{
    // Runs once, before any page exists, so that whatever the pages look up in the standard paths
    // already sees the redirected ones.
    TestUtil::IsolateStandardPaths();
}

void TestRadioWindows::init()
{
    m_pDevice = new TestDevice;
    QVERIFY(m_pDevice->IsListening());
    // Commands without a reply of their own, such as Seek, Add or Del, get a plain success with an
    // empty message. Such an answer carries no rows, so a test that needs a changed grid has to
    // push an event or set a reply.
    m_pDevice->SetDefaultReply(R"({"success":true,"msg":""})");
    m_pDevice->SetReply("FmRadio", "List", kFmList);
    m_pDevice->SetReply("FmRadio", "RecordList", kFmRecords);
    m_pDevice->SetReply("Dab", "List", kDabList);
    m_pHost = new TestPageHost;
    // The pages take the size of the host, and clicks are aimed at tile positions, so the window
    // is made large enough for the few tiles of the canned lists.
    m_pHost->resize(1400, 900);
    m_pDialogs = new DialogStandIn;
}

void TestRadioWindows::cleanup()
{
    // The device goes last, because the pages were opened with its address and must not outlive
    // the server they talk to.
    delete m_pDialogs;
    delete m_pHost;
    delete m_pDevice;
}

void TestRadioWindows::Show(QWidget *page)
{
    // Clicks are aimed at positions inside the view, so the page needs its size and an exposed
    // window before a tile is pressed. A page that the host received from another page has to go
    // through here as well before it is clicked.
    page->setGeometry(m_pHost->rect());
    m_pHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost));
}

// Opened the way the main window opens it.
FMRadioWindow *TestRadioWindows::OpenFm()
{
    // The returned page already shows the station list: tests read the grid straight afterwards
    // without waiting, so they rely on the answer being handled by the time RequestList() returns.
    // The list request stays in the recorded bodies, which is why most callers clear them next.
    FMRadioWindow *page = new FMRadioWindow(m_pHost, m_pDevice->Addr(), m_nEventID);
    Page::TakeOver(page, m_pHost);
    page->AddWidgetItem();
    Show(page);
    page->RequestList();
    return page;
}

DABRadioWindow *TestRadioWindows::OpenDab()
{
    DABRadioWindow *page = new DABRadioWindow(m_pHost, m_pDevice->Addr());
    Page::TakeOver(page, m_pHost);
    page->AddWidgetItem();
    Show(page);
    page->RequestList();
    return page;
}

void TestRadioWindows::fmStationList()
{
    FMRadioWindow *page = OpenFm();
    // Comparing the whole list, not just its first entry, also proves that opening the page sends
    // one request and no more.
    QCOMPARE(m_pDevice->Bodies(), QStringList{R"({"Cmd0":"FmRadio","Cmd1":"List","App":true})"});
    QCOMPARE(Title(page), QString("FM Radio"));
    IconService *grid = page->GetIconService();
    QCOMPARE(grid->GetDelegate()->GetType(), int(iIconService_FmRadio));
    QCOMPARE(Column(grid, IconServiceRole::Title), (QStringList{"Alpha", "Beta", "Gamma", "Delta"}));
    QCOMPARE(Column(grid, IconServiceRole::Subtitle), (QStringList{"87.50", "98.10", "101.50", "76.10"}));
    const QString image = UtilQuillmer::GetCoverArtIcon(0x106, QString());
    // Without this check an icon lookup that found nothing would let four empty strings match four
    // empty strings in the next comparison.
    QVERIFY(!image.isEmpty());
    QCOMPARE(Column(grid, IconServiceRole::Image), (QStringList{image, image, image, image}));
    QVERIFY(page->GetInfoService()->GetFormPlay()->findChild<QWidget *>("btnMenu")->isVisible());
    QVERIFY(m_pDialogs->seen.isEmpty());
}

void TestRadioWindows::fmPlayAndSelect()
{
    FMRadioWindow *page = OpenFm();
    QListView *view = page->GetIconService()->GetListView();
    // Drops the list request made while opening, so the comparison below sees the play command
    // alone.
    m_pDevice->ClearBodies();
    // Index is the row counted from zero: the third tile, Gamma, is sent as 2.
    ClickTile(view, 2, TileImage);
    QCOMPARE(m_pDevice->Bodies(), QStringList{R"({"Cmd0":"Play","Cmd1":"FmRadio","Index":2})"});

    // The check corner selects without playing; a second press takes it back.
    ClickTile(view, 3, TileCheck);
    ClickTile(view, 0, TileCheck);
    // The rows were ticked as 3, then 0, but the keys are expected in ascending order. The delete
    // requests list their indexes the same way.
    QCOMPARE(page->GetIconService()->GetSelectMap().keys(), (QList<int>{0, 3}));
    ClickTile(view, 0, TileCheck);
    QCOMPARE(page->GetIconService()->GetSelectMap().keys(), QList<int>{3});
    // The one body is still the play command from the first click, so none of the three ticks sent
    // anything.
    QCOMPARE(m_pDevice->Bodies().size(), 1);
}

void TestRadioWindows::fmTopMenu_data()
{
    QTest::addColumn<bool>("recordPage");
    QTest::addColumn<bool>("selected");
    // The ids are compared as a list, so their order in the menu counts as well as their presence.
    QTest::addColumn<QList<int>>("ids");
    QTest::newRow("stations") << false << false
                              << QList<int>{iTopMenu_SelectAll, iTopMenu_ClearSeekAll, iTopMenu_SeekAll,
                                            iTopMenu_AddNewStation, iTopMenu_ReservationList};
    QTest::newRow("stations selected") << false << true
                                       << QList<int>{iTopMenu_ClearAll, iTopMenu_Edit, iTopMenu_SetupReservation,
                                                     iTopMenu_Delete};
    // A recording page with nothing ticked offers no entries at all; the entries appear once a
    // tile is ticked.
    QTest::newRow("recordings") << true << false << QList<int>{};
    QTest::newRow("recordings selected") << true << true << QList<int>{iTopMenu_Edit, iTopMenu_Delete};
}

void TestRadioWindows::fmTopMenu()
{
    QFETCH(bool, recordPage);
    QFETCH(bool, selected);
    QFETCH(QList<int>, ids);

    FMRadioWindow *page = OpenFm();
    if (recordPage) {
        // The recording page is reached as a user reaches it: the menu entry fetches the
        // recordings and the answer hands a new page to the host. From here on the test works on
        // that page and not on the station page.
        QVERIFY(ChooseMenu(page->GetInfoService()->GetFormPlay(), iTopMenu_ReservationList));
        QCOMPARE(m_pHost->pages.size(), 1);
        page = qobject_cast<FMRadioWindow *>(m_pHost->pages.first().data());
        QVERIFY(page && page->IsRecordPage());
        Show(page);
    }
    if (selected)
        ClickTile(page->GetIconService()->GetListView(), 1, TileCheck);
    QCOMPARE(MenuIds(page->GetInfoService()->GetFormPlay()), ids);
}

void TestRadioWindows::fmActions_data()
{
    // What the user selects (check corners), the menu entry, what the dialog
    // does, and what goes to the device after the station list request.
    QTest::addColumn<QList<int>>("select");
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("dialogName"); // empty: accept unchanged; "-": cancel
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("dialogs");

    QTest::newRow("clear and seek") << QList<int>{} << int(iTopMenu_ClearSeekAll) << QString()
                                    << QStringList{R"({"Cmd0":"FmRadio","Cmd1":"Seek","Clear":true})"} << QStringList{};
    QTest::newRow("seek") << QList<int>{} << int(iTopMenu_SeekAll) << QString()
                          << QStringList{R"({"Cmd0":"FmRadio","Cmd1":"Seek","Clear":false})"} << QStringList{};
    // Add and Set send the frequency in thousandths of the shown value: the dialog opens at the
    // lower limit 87.50, which goes out as 87500. The schedule request uses hundredths instead, so
    // the two must not be mixed up.
    QTest::newRow("add at the band's start")
        << QList<int>{} << int(iTopMenu_AddNewStation) << QString()
        << QStringList{R"({"Cmd0":"FmRadio","Cmd1":"Add","Name":"My radio","Freq":87500})"}
        << QStringList{"AddRadioDialog"};
    // The quotes in the name have to reach the device escaped, or the body would no longer be
    // valid JSON.
    QTest::newRow("add renamed") << QList<int>{} << int(iTopMenu_AddNewStation) << QString("Jazz \"FM\"")
                                 << QStringList{R"({"Cmd0":"FmRadio","Cmd1":"Add","Name":"Jazz \"FM\"","Freq":87500})"}
                                 << QStringList{"AddRadioDialog"};
    QTest::newRow("add cancelled") << QList<int>{} << int(iTopMenu_AddNewStation) << QString("-") << QStringList{}
                                   << QStringList{"AddRadioDialog"};
    // 98.10 has no exact binary form, so a conversion that cuts off the fraction could end up at
    // 98099. The row pins 98100, while 101.50 in the next one can be held exactly.
    QTest::newRow("edit 98.10 unchanged")
        << QList<int>{1} << int(iTopMenu_Edit) << QString()
        << QStringList{R"({"Cmd0":"FmRadio","Cmd1":"Set","Name":"Beta","Freq":98100,"Index":1})"}
        << QStringList{"AddRadioDialog"};
    QTest::newRow("edit 101.50 unchanged")
        << QList<int>{2} << int(iTopMenu_Edit) << QString()
        << QStringList{R"({"Cmd0":"FmRadio","Cmd1":"Set","Name":"Gamma","Freq":101500,"Index":2})"}
        << QStringList{"AddRadioDialog"};
    // Edit and schedule work on one station. With two ticked the page shows a message and sends
    // nothing, and the edit dialog does not open.
    QTest::newRow("edit two") << QList<int>{0, 2} << int(iTopMenu_Edit) << QString() << QStringList{}
                              << QStringList{"CommonDialog:Please select only one item"};
    QTest::newRow("schedule two") << QList<int>{0, 2} << int(iTopMenu_SetupReservation) << QString() << QStringList{}
                                  << QStringList{"CommonDialog:Please select only one item"};
    // Ticked as 3, then 0, but sent as [0,3]. No dialog is expected, so deleting does not ask for
    // confirmation.
    QTest::newRow("delete 0 and 3") << QList<int>{3, 0} << int(iTopMenu_Delete) << QString()
                                    << QStringList{R"({"Indexes":[0,3],"Cmd0":"FmRadio","Cmd1":"Del"})"}
                                    << QStringList{};
}

void TestRadioWindows::fmActions()
{
    QFETCH(QList<int>, select);
    QFETCH(int, menu);
    QFETCH(QString, dialogName);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, dialogs);

    // The handler answers whichever dialog opens, so one row can cover the radio dialog and the
    // message box. The cast gives null for a message box, which is then simply accepted. It
    // captures the fetched values by reference and is therefore good only while this function
    // runs.
    m_pDialogs->Otherwise([&](QDialog *dialog) {
        if (dialogName == "-")
            return int(QDialog::Rejected);
        AddRadioDialog *radio = qobject_cast<AddRadioDialog *>(dialog);
        if (radio && !dialogName.isEmpty())
            radio->findChild<QLineEdit *>()->setText(dialogName);
        return int(QDialog::Accepted);
    });
    FMRadioWindow *page = OpenFm();
    m_pDevice->ClearBodies();
    for (int row : select)
        ClickTile(page->GetIconService()->GetListView(), row, TileCheck);
    QVERIFY(ChooseMenu(page->GetInfoService()->GetFormPlay(), menu));
    QCOMPARE(m_pDevice->Bodies(), sent);
    QCOMPARE(m_pDialogs->seen, dialogs);
    // Deleting drops the ticks at once but leaves the four tiles in place, because the answer
    // carries no rows. The DAB page differs here: it keeps its ticks.
    if (menu == iTopMenu_Delete) {
        // The grid changes only when the device pushes the new list.
        QVERIFY(page->GetIconService()->GetSelectMap().isEmpty());
        QCOMPARE(page->GetIconService()->BuiltRows()->rowCount(), 4);
    }
}

void TestRadioWindows::fmDialogRange()
{
    // The band the device reports, and a usable band before it reported one.
    double min = 0, max = 0, value = 0;
    // Reads the limits while the dialog is open and then rejects it, so no station is added and
    // the same page can be asked again.
    m_pDialogs->Otherwise([&](QDialog *dialog) {
        QDoubleSpinBox *spin = dialog->findChild<QDoubleSpinBox *>();
        min = spin->minimum();
        max = spin->maximum();
        value = spin->value();
        return int(QDialog::Rejected);
    });
    FMRadioWindow *page = OpenFm();
    QVERIFY(ChooseMenu(page->GetInfoService()->GetFormPlay(), iTopMenu_AddNewStation));
    QCOMPARE(min, 87.5);
    QCOMPARE(max, 108.0);
    QCOMPARE(value, 87.5);

    // A pushed list without limits keeps the band.
    CJsonNode event;
    // This list has neither FreqMin nor FreqMax. If missing limits were taken as zero, the next
    // dialog would open with an empty range in place of 87.5 to 108.0.
    QVERIFY(event.SetContent(R"({"Cmd0":"FmRadio","Cmd1":"Add","Result":[{"Right":"A","Left":"90.00"}]})"));
    m_pDialogs->seen.clear();
    page->SlotEventFmAdd(event);
    QVERIFY(ChooseMenu(page->GetInfoService()->GetFormPlay(), iTopMenu_AddNewStation));
    QCOMPARE(min, 87.5);
    QCOMPARE(max, 108.0);

    // A new page whose very first list has no limits must fall back to a band of its own, reaching
    // from 76.0 or lower up to at least 108.0. The 87.5 left in min from the dialog before would
    // fail the check, so it also proves that the dialog opened again.
    m_pDevice->SetReply("FmRadio", "List", R"({"success":true,"Result":[{"Right":"A","Left":"99.00"}]})");
    FMRadioWindow *fresh = OpenFm();
    QVERIFY(ChooseMenu(fresh->GetInfoService()->GetFormPlay(), iTopMenu_AddNewStation));
    QVERIFY(min > 0 && min <= 76.0);
    QVERIFY(max >= 108.0);
}

void TestRadioWindows::fmSchedule_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("freq");
    // Here the frequency goes out in hundredths: 76.10 becomes 7610 and 98.10 becomes 9810. The
    // first is below the reported band and still has to arrive unchanged.
    QTest::newRow("76.10") << 3 << "Delta" << 7610;
    QTest::newRow("98.10") << 1 << "Beta" << 9810;
}

void TestRadioWindows::fmSchedule()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(int, freq);

    // Fixes the current time before the dialog is built, since its suggested start depends on it:
    // at 14:20 the request is expected to carry 14:30. With the real clock the expected text would
    // change from run to run.
    Clock::ScopedSource clock([] { return QDateTime(QDate(2024, 3, 9), QTime(14, 20)); });
    FMRadioWindow *page = OpenFm();
    m_pDevice->ClearBodies();
    ClickTile(page->GetIconService()->GetListView(), row, TileCheck);
    QVERIFY(ChooseMenu(page->GetInfoService()->GetFormPlay(), iTopMenu_SetupReservation));
    QCOMPARE(m_pDialogs->seen.value(0), QString("SetupReservationRecordingDialog"));
    QVERIFY(m_pDevice->Bodies().size() >= 1);
    // arg() fills the lowest numbered marker first, so the name goes to %1 and the frequency to
    // %2. The comparison covers the whole text, so the order of the keys matters too.
    QCOMPARE(m_pDevice->Bodies().value(0),
             QString(R"({"Name":"%1","Active":false,"Time":"2024-03-09 14:30","Duration":5,"Freq":%2,"EventID":5,)"
                     R"("Cmd0":"FmRadio","Cmd1":"RecordSet"})")
                 .arg(name)
                 .arg(freq));
}

void TestRadioWindows::fmRecordings()
{
    FMRadioWindow *page = OpenFm();
    m_pDevice->ClearBodies();
    QVERIFY(ChooseMenu(page->GetInfoService()->GetFormPlay(), iTopMenu_ReservationList));
    QCOMPARE(m_pDevice->Bodies(), QStringList{R"({"Cmd0":"FmRadio","Cmd1":"RecordList","EventID":5})"});

    // The answer opens a recording page, pushed through this page's relay.
    QCOMPARE(m_pHost->pages.size(), 1);
    FMRadioWindow *records = qobject_cast<FMRadioWindow *>(m_pHost->pages.first().data());
    QVERIFY(records && records != page);
    // The host's title and the title on the page itself are two separate texts: the host is told
    // "FM radio" while the page shows what it lists.
    QCOMPARE(m_pHost->titles.value(0), QString("FM radio"));
    QCOMPARE(Title(records), QString("Reserved record list"));
    IconService *grid = records->GetIconService();
    QCOMPARE(grid->GetDelegate()->GetType(), int(iIconService_FmRecord));
    QCOMPARE(Column(grid, IconServiceRole::Title), (QStringList{"Beta", "Gamma"}));
    QCOMPARE(Column(grid, IconServiceRole::Subtitle), (QStringList{"2024-05-01 20:30", "2024-05-02 08:05"}));
    Show(records);

    // Deleting one recording by its id; two are refused.
    m_pDevice->ClearBodies();
    ClickTile(grid->GetListView(), 1, TileCheck);
    QVERIFY(ChooseMenu(records->GetInfoService()->GetFormPlay(), iTopMenu_Delete));
    // The second tile is row 1, but the request carries its id 9. It also goes to "Etc" and not to
    // "FmRadio", unlike the deletion of a station.
    QCOMPARE(m_pDevice->Bodies(), QStringList{R"({"Cmd0":"Etc","Cmd1":"RecordDel","ID":9,"EventID":5})"});
    QVERIFY(grid->GetSelectMap().isEmpty());
    m_pDevice->ClearBodies();
    // Ticks both recordings. The request takes a single ID, so the page refuses with a message and
    // sends nothing. The list of dialogs also shows that the single deletion before it asked
    // nothing.
    grid->SelectAll();
    QVERIFY(ChooseMenu(records->GetInfoService()->GetFormPlay(), iTopMenu_Delete));
    QVERIFY(m_pDevice->Bodies().isEmpty());
    QCOMPARE(m_pDialogs->seen, QStringList{"CommonDialog:Please select only one item"});

    // Clicking a recording edits it; saving refreshes this page, no new page.
    m_pDialogs->seen.clear();
    m_pDevice->ClearBodies();
    // The Desc of the answer is shown to the user in a message box, with its escaped quotes turned
    // back into plain ones.
    m_pDevice->SetReply("FmRadio", "RecordSet", R"({"success":true,"Desc":"Saved \"Beta\""})");
    ClickTile(grid->GetListView(), 0, TileImage);
    QCOMPARE(m_pDialogs->seen, (QStringList{"SetupReservationRecordingDialog", "CommonDialog:Saved \"Beta\""}));
    // Saving sends the values of the recording as they were loaded, then asks for the list again.
    // The id travels as the text "7" here, while the delete request carries it as a number.
    QCOMPARE(m_pDevice->Bodies(),
             (QStringList{R"({"ID":"7","Name":"Beta","Active":true,"Time":"2024-05-01 20:30","Duration":65,)"
                          R"("EventID":5,"Cmd0":"FmRadio","Cmd1":"RecordSet"})",
                          R"({"Cmd0":"FmRadio","Cmd1":"RecordList","EventID":5})"}));
    QCOMPARE(m_pHost->pages.size(), 1);

    // Edit from the menu finds the recording by its id.
    m_pDevice->ClearBodies();
    // SelectAll() had ticked both recordings, so this click gives the right result only if the
    // refresh after saving cleared the ticks. Had they stayed, it would untick row 1 and Edit
    // would open recording 7 instead of 9.
    ClickTile(grid->GetListView(), 1, TileCheck);
    QVERIFY(ChooseMenu(records->GetInfoService()->GetFormPlay(), iTopMenu_Edit));
    QVERIFY(m_pDevice->Bodies().value(0).startsWith(R"({"ID":"9","Name":"Gamma")"));

    // Saving from the station page opens another recording page.
    ClickTile(page->GetIconService()->GetListView(), 1, TileCheck);
    QVERIFY(ChooseMenu(page->GetInfoService()->GetFormPlay(), iTopMenu_SetupReservation));
    QCOMPARE(m_pHost->pages.size(), 2);
    // The station page does not reuse a recording page that is already open: each save from there
    // hands the host a new one, while a save on the recording page updates that page in place.
    QVERIFY(m_pHost->pages.last() != records);
}

void TestRadioWindows::fmEvents_data()
{
    QTest::addColumn<QByteArray>("event");
    QTest::addColumn<QStringList>("titles"); // the grid afterwards
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<bool>("progressShown");
    QTest::addColumn<QString>("progressTitle");

    const QStringList before{"Alpha", "Beta", "Gamma", "Delta"};
    const QByteArray rows = R"("Result":[{"Right":"New","Left":"90.00"},{"Right":"Other","Left":"91.20"}])";
    // Four commands that bring a complete list: the two pushed rows replace the four old ones and
    // are not added to them.
    for (const char *cmd1 : {"Seek", "Add", "Del", "Edit"})
        QTest::newRow(cmd1) << (QByteArray(R"({"Cmd0":"FmRadio","Cmd1":")") + cmd1 + R"(",)" + rows + "}")
                            << QStringList{"New", "Other"} << QStringList{} << false << QString();
    QTest::newRow("seek stop") << (QByteArray(R"({"Cmd0":"FmRadio","Cmd1":"SeekStop",)") + rows + "}")
                               << QStringList{"New", "Other"} << QStringList{} << false << QString();
    QTest::newRow("progress") << QByteArray(R"({"Cmd0":"FmRadio","Cmd1":"Progress","Name":"93.40 MHz"})") << before
                              << QStringList{} << true << "93.40 MHz";
    // Without a name the progress window stays hidden and its title empty; the grid is left alone
    // as well.
    QTest::newRow("progress without name")
        << QByteArray(R"({"Cmd0":"FmRadio","Cmd1":"Progress"})") << before << QStringList{} << false << QString();
    const QString longMsg(150, QChar('x'));
    // A list command without rows keeps the old grid and shows the message instead. Of the 150
    // characters sent, the expected dialog entry holds the first 100.
    QTest::newRow("no rows") << QByteArray(R"({"Cmd0":"FmRadio","Cmd1":"Add","msg":")") + longMsg.toUtf8() + "\"}"
                             << before << QStringList{"CommonDialog:" + longMsg.left(100)} << false << QString();
    // An empty Result counts as no rows, so it does not clear the grid. There is no msg either, so
    // the dialog entry has nothing after its colon.
    QTest::newRow("empty rows") << QByteArray(R"({"Cmd0":"FmRadio","Cmd1":"Del","Result":[]})") << before
                                << QStringList{"CommonDialog:"} << false << QString();
}

void TestRadioWindows::fmEvents()
{
    QFETCH(QByteArray, event);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, dialogs);
    QFETCH(bool, progressShown);
    QFETCH(QString, progressTitle);

    // Events reach every FM page that was opened, through the event channel.
    ObserverManager observer;
    // The spy is created before Connect(), so a connection made right away is counted. The check
    // below accepts a signal that has already come and waits only if it has not. An event pushed
    // before the device has its observer would be lost.
    QSignalSpy observed(m_pDevice, &TestDevice::SigObserved);
    observer.Connect(m_pDevice->Addr());
    QVERIFY(observed.count() == 1 || observed.wait(TestUtil::kAnswerWait));
    // Two pages listen to one observer, to show that both handle an event and that each keeps its
    // own progress window.
    QList<FMRadioWindow *> pages{OpenFm(), OpenFm()};
    for (FMRadioWindow *page : pages) {
        connect(&observer, &ObserverManager::SigEventFmSeeking, page, &FMRadioWindow::SlotEventFmSeeking);
        connect(&observer, &ObserverManager::SigEventFmSeek, page, &FMRadioWindow::SlotEventFmSeek);
        connect(&observer, &ObserverManager::SigEventFmSeekStop, page, &FMRadioWindow::SlotEventFmSeekStop);
        connect(&observer, &ObserverManager::SigEventFmAdd, page, &FMRadioWindow::SlotEventFmAdd);
        connect(&observer, &ObserverManager::SigEventFmDel, page, &FMRadioWindow::SlotEventFmDel);
        connect(&observer, &ObserverManager::SigEventFmSet, page, &FMRadioWindow::SlotEventFmSet);
    }

    int handled = 0;
    auto count = [&](CJsonNode) { ++handled; };
    // Connected after the slots of the pages, and Qt calls direct connections in the order they
    // were made. So once handled changes, both pages have finished with the event and can be
    // checked at once. All six signals are counted, which also shows that one event raises just
    // one of them.
    for (auto signal :
         {&ObserverManager::SigEventFmSeeking, &ObserverManager::SigEventFmSeek, &ObserverManager::SigEventFmSeekStop,
          &ObserverManager::SigEventFmAdd, &ObserverManager::SigEventFmDel, &ObserverManager::SigEventFmSet})
        connect(&observer, signal, this, count);
    m_pDevice->PushEvent(event);
    QTRY_COMPARE(handled, 1);

    // Each page opens its own message box, so one expected dialog turns into two entries when two
    // pages are open.
    QStringList expected;
    for (int i = 0; i < pages.size(); ++i)
        expected << dialogs;
    QCOMPARE(m_pDialogs->seen, expected);
    for (FMRadioWindow *page : pages) {
        QCOMPARE(Column(page->GetIconService(), IconServiceRole::Title), titles);
        QCOMPARE(page->GetProgress()->isVisible(), progressShown);
        QCOMPARE(page->GetProgress()->GetTitle(), progressTitle);
    }

    // The end of a scan hides the progress window.
    if (progressShown) {
        // The device reports the end with a list, so the same event both hides the window and
        // replaces the grid, on both pages.
        m_pDevice->PushEvent(R"({"Cmd0":"FmRadio","Cmd1":"SeekStop","Result":[{"Right":"End","Left":"99.00"}]})");
        QTRY_COMPARE(handled, 2);
        for (FMRadioWindow *page : pages) {
            QVERIFY(!page->GetProgress()->isVisible());
            QCOMPARE(Column(page->GetIconService(), IconServiceRole::Title), QStringList{"End"});
        }
    }
}

void TestRadioWindows::dabStationList()
{
    DABRadioWindow *page = OpenDab();
    QCOMPARE(m_pDevice->Bodies(), QStringList{R"({"Cmd0":"Dab","Cmd1":"List","App":true})"});
    QCOMPARE(Title(page), QString("DAB Radio"));
    IconService *grid = page->GetIconService();
    QCOMPARE(grid->GetDelegate()->GetType(), int(iIconService_DabRadio));
    QCOMPARE(Column(grid, IconServiceRole::Title), (QStringList{"One", "Two", "Three", "Four", "Five"}));
    const QList<CJsonNode> nodes = grid->GetNodeList();
    QCOMPARE(nodes.size(), 5);
    // Type has to equal the row, 0 to 4, even though One and Two share 12B, and Three and Four
    // share 11D. It is thus a running number and not something taken from Left.
    for (int i = 0; i < nodes.size(); ++i) {
        QCOMPARE(nodes.at(i).GetInt("Type"), i);
        QCOMPARE(nodes.at(i).GetString("CoverArt"), UtilQuillmer::GetCoverArtIcon(0x107, QString()));
    }

    m_pDevice->ClearBodies();
    ClickTile(grid->GetListView(), 2, TileImage);
    QCOMPARE(m_pDevice->Bodies(), QStringList{R"({"Cmd0":"Play","Cmd1":"Dab","Index":2})"});

    // The DAB menu has no entries for adding, editing or scheduling; with a station ticked it
    // offers clearing the ticks and deleting.
    QCOMPARE(MenuIds(page->GetInfoService()->GetFormPlay()),
             (QList<int>{iTopMenu_SelectAll, iTopMenu_ClearSeekAll, iTopMenu_SeekAll}));
    ClickTile(grid->GetListView(), 2, TileCheck);
    QCOMPARE(MenuIds(page->GetInfoService()->GetFormPlay()), (QList<int>{iTopMenu_ClearAll, iTopMenu_Delete}));
}

void TestRadioWindows::dabActions_data()
{
    QTest::addColumn<QList<int>>("select");
    QTest::addColumn<int>("menu");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("clear and seek") << QList<int>{} << int(iTopMenu_ClearSeekAll)
                                    << QStringList{R"({"Cmd0":"Dab","Cmd1":"Seek","Clear":true})"};
    QTest::newRow("seek") << QList<int>{} << int(iTopMenu_SeekAll)
                          << QStringList{R"({"Cmd0":"Dab","Cmd1":"Seek","Clear":false})"};
    QTest::newRow("delete 1 and 4") << QList<int>{4, 1} << int(iTopMenu_Delete)
                                    << QStringList{R"({"Indexes":[1,4],"Cmd0":"Dab","Cmd1":"Del"})"};
}

void TestRadioWindows::dabActions()
{
    QFETCH(QList<int>, select);
    QFETCH(int, menu);
    QFETCH(QStringList, sent);

    DABRadioWindow *page = OpenDab();
    m_pDevice->ClearBodies();
    for (int row : select)
        ClickTile(page->GetIconService()->GetListView(), row, TileCheck);
    QVERIFY(ChooseMenu(page->GetInfoService()->GetFormPlay(), menu));
    QCOMPARE(m_pDevice->Bodies(), sent);
    // Delete keeps the ticks until the device pushes the new list.
    const QList<int> ticked = select.isEmpty() ? QList<int>{} : QList<int>{1, 4};
    QCOMPARE(page->GetIconService()->GetSelectMap().keys(), ticked);

    // Picks the entry the menu offers in the current state: with nothing ticked, Select All has to
    // tick all five stations; with two ticked, Clear All has to bring the count to zero.
    QVERIFY(
        ChooseMenu(page->GetInfoService()->GetFormPlay(), select.isEmpty() ? iTopMenu_SelectAll : iTopMenu_ClearAll));
    QCOMPARE(page->GetIconService()->GetSelectMap().size(), select.isEmpty() ? 5 : 0);
    QVERIFY(m_pDialogs->seen.isEmpty());
}

// Space on the marked tile ticks it as a click on its check mark does: the
// action on one station that follows sends the same and asks the same.
void TestRadioWindows::checkBySpace_data()
{
    QTest::addColumn<bool>("dab");
    QTest::addColumn<bool>("records");
    QTest::addColumn<int>("menu");
    QTest::newRow("fm: edit") << false << false << int(iTopMenu_Edit);
    QTest::newRow("fm: schedule") << false << false << int(iTopMenu_SetupReservation);
    QTest::newRow("fm: delete") << false << false << int(iTopMenu_Delete);
    QTest::newRow("fm recordings: delete") << false << true << int(iTopMenu_Delete);
    QTest::newRow("dab: delete") << true << false << int(iTopMenu_Delete);
}

void TestRadioWindows::checkBySpace()
{
    QFETCH(bool, dab);
    QFETCH(bool, records);
    QFETCH(int, menu);
    // Each box is cancelled, so that the page asks and sends nothing more.
    m_pDialogs->Otherwise(DialogStandIn::Reject());
    IconService *grid = nullptr;
    FormPlay *header = nullptr;
    if (dab) {
        DABRadioWindow *stations = OpenDab();
        grid = stations->GetIconService();
        header = stations->GetInfoService()->GetFormPlay();
    } else {
        FMRadioWindow *stations = OpenFm();
        if (records) {
            QVERIFY(ChooseMenu(stations->GetInfoService()->GetFormPlay(), iTopMenu_ReservationList));
            QCOMPARE(m_pHost->pages.size(), 1);
            stations = qobject_cast<FMRadioWindow *>(m_pHost->pages.first().data());
            QVERIFY(stations);
            Show(stations);
        }
        grid = stations->GetIconService();
        header = stations->GetInfoService()->GetFormPlay();
    }
    QListView *view = grid->GetListView();
    // Row 1 is used below, so the grid must have built at least two rows before the first run.
    QTRY_VERIFY(grid->BuiltRows()->rowCount() >= 2);
    // Does the same action once by mouse and once by key, each time from an empty selection and
    // empty records. Without ClearAll() the second run could untick the tile that the first one
    // left ticked. A failed check inside returns from the lambda only, so the caller asks
    // currentTestFailed() after each run.
    const auto run = [&](bool byKey) {
        grid->ClearAll();
        m_pDevice->ClearBodies();
        m_pDialogs->seen.clear();
        if (byKey) {
            // Space goes to the current tile of the view that has the focus, so both are set
            // first. The count checked below then shows that the key itself ticked a tile, and
            // that moving the marker did not tick another.
            view->setFocus(Qt::TabFocusReason);
            view->setCurrentIndex(grid->BuiltRows()->index(1, 0));
            QTest::keyClick(view, Qt::Key_Space);
        } else {
            ClickTile(view, 1, TileCheck);
        }
        QCOMPARE(grid->GetSelectMap().size(), 1);
        QVERIFY(ChooseMenu(header, menu));
    };
    run(false);
    if (QTest::currentTestFailed())
        return;
    const QStringList bodies = m_pDevice->Bodies();
    const QStringList seen = m_pDialogs->seen;
    QVERIFY2(!seen.contains("CommonDialog:Please select only one item"), qPrintable(seen.join(' ')));
    // The mouse run must have caused a request or a dialog. Otherwise two empty results would
    // match below and prove nothing about the key.
    QVERIFY(!bodies.isEmpty() || !seen.isEmpty());
    run(true);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_pDevice->Bodies(), bodies);
    QCOMPARE(m_pDialogs->seen, seen);
}

void TestRadioWindows::dabEvents()
{
    ObserverManager observer;
    QSignalSpy observed(m_pDevice, &TestDevice::SigObserved);
    observer.Connect(m_pDevice->Addr());
    QVERIFY(observed.count() == 1 || observed.wait(TestUtil::kAnswerWait));
    DABRadioWindow *page = OpenDab();
    connect(&observer, &ObserverManager::SigEventDabSeek, page, &DABRadioWindow::SlotEventDabSeek);
    connect(&observer, &ObserverManager::SigEventDabSeekStop, page, &DABRadioWindow::SlotEventDabSeekStop);
    connect(&observer, &ObserverManager::SigEventDabDel, page, &DABRadioWindow::SlotEventDabDel);
    connect(&observer, &ObserverManager::SigEventDabSet, page, &DABRadioWindow::SlotEventDabSet);

    IconService *grid = page->GetIconService();
    // Drops the list request, so the check at the end covers just what the page sends while events
    // arrive.
    m_pDevice->ClearBodies();
    // The cases run in this order on one page and build on each other. The Del without rows
    // expects S4 to stay from the case before it, and the last case still expects the earlier
    // message, because the recorded dialogs are not cleared in between. Moving a case means
    // adjusting the ones after it.
    const struct
    {
        QByteArray event;
        QStringList titles;
        QStringList dialogs;
    } cases[] = {
        {R"({"Cmd0":"Dab","Cmd1":"Seek","Result":[{"Right":"S1","Left":"5A"}]})", {"S1"}, {}},
        {R"({"Cmd0":"Dab","Cmd1":"SeekStop","Result":[{"Right":"S2","Left":"5A"},{"Right":"S3","Left":"5A"}]})",
         {"S2", "S3"},
         {}},
        {R"({"Cmd0":"Dab","Cmd1":"Rename","Result":[{"Right":"S4","Left":"5A"}]})", {"S4"}, {}},
        {R"({"Cmd0":"Dab","Cmd1":"Del","msg":"nothing found"})", {"S4"}, {"CommonDialog:nothing found"}},
        {R"({"Cmd0":"Dab","Cmd1":"Del","Result":[{"Right":"S5","Left":"5A"}]})",
         {"S5"},
         {"CommonDialog:nothing found"}},
    };
    for (const auto &c : cases) {
        // The event travels over the connection, so both checks retry. For the Del without rows
        // the titles already match before it arrives, and it is the check on the dialogs that
        // waits for it.
        m_pDevice->PushEvent(c.event);
        QTRY_COMPARE(Column(grid, IconServiceRole::Title), c.titles);
        QTRY_COMPARE(m_pDialogs->seen, c.dialogs);
    }
    // The page learns everything from the events; it asks for nothing.
    QVERIFY(m_pDevice->Bodies().isEmpty());
}

void TestRadioWindows::dabRecordGridDeletesNothing()
{
    // The recording sub-page (not offered by the menu, reachable by its id).
    m_pDevice->SetReply("Dab", "RecordList",
                        R"({"success":true,"Result":[{"ID":3,"Top":"R","Date":"2024-01-01 10:00"},)"
                        R"({"ID":8,"Top":"S","Date":"2024-01-02 10:00"}]})");
    DABRadioWindow *page = OpenDab();
    QVERIFY(!MenuIds(page->GetInfoService()->GetFormPlay()).contains(iTopMenu_ReservationList));
    m_pDevice->ClearBodies();
    // Calls the slot by name because the menu has no entry for it. The name and the argument type
    // are matched at run time, so the id is cast to a plain int, and renaming the slot would show
    // up only when the test runs.
    QMetaObject::invokeMethod(page, "SlotTopMenuAction", Q_ARG(int, int(iTopMenu_ReservationList)));
    QCOMPARE(m_pDevice->Bodies(), QStringList{R"({"Cmd0":"Dab","Cmd1":"RecordList"})"});
    QCOMPARE(m_pHost->pages.size(), 1);
    DABRadioWindow *records = qobject_cast<DABRadioWindow *>(m_pHost->pages.first().data());
    QVERIFY(records);
    QCOMPARE(m_pHost->titles.value(0), QString("DAB radio"));
    QCOMPARE(Title(records), QString("Reserved record list"));
    QCOMPARE(records->GetIconService()->GetDelegate()->GetType(), int(iIconService_DabRecord));
    Show(records);

    // Recording ids are no station rows: nothing goes out, and a click on a
    // recording tile does nothing either.
    m_pDevice->ClearBodies();
    // Ticks the recordings with ids 3 and 8. A station delete sends rows as Indexes, so sending
    // these ids that way could hit unrelated stations. The entry is offered on this page but must
    // not lead to a request.
    records->GetIconService()->SelectAll();
    QVERIFY(ChooseMenu(records->GetInfoService()->GetFormPlay(), iTopMenu_Delete));
    ClickTile(records->GetIconService()->GetListView(), 0, TileImage);
    QVERIFY(m_pDevice->Bodies().isEmpty());
}

void TestRadioWindows::listMovesUnderAction_data()
{
    // A list pushed while the menu or the edit dialog is open (a scan ends,
    // another page's change): the action goes to the stations the user chose,
    // wherever they are now, and never to the rows they used to have.
    QTest::addColumn<bool>("dab");
    QTest::addColumn<QList<int>>("select");
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("during"); // "menu" or "dialog"
    QTest::addColumn<QStringList>("sent");

    // Beta was ticked in row 1 and stands in row 3 after the push, so Index has to be 3. Row 1
    // then belongs to Alpha, which the old index would have overwritten.
    const QString beta = R"({"Cmd0":"FmRadio","Cmd1":"Set","Name":"Beta","Freq":98100,"Index":3})";
    QTest::newRow("fm edit, moved in the dialog")
        << false << QList<int>{1} << int(iTopMenu_Edit) << "dialog" << QStringList{beta};
    QTest::newRow("fm edit, moved in the menu")
        << false << QList<int>{1} << int(iTopMenu_Edit) << "menu" << QStringList{beta};
    // Row 3 is Delta, which the new list no longer has. Its old row now holds Beta, so the edit
    // must send nothing, even though the dialog is accepted.
    QTest::newRow("fm edit, gone in the dialog")
        << false << QList<int>{3} << int(iTopMenu_Edit) << "dialog" << QStringList{};
    QTest::newRow("fm edit, gone in the menu")
        << false << QList<int>{3} << int(iTopMenu_Edit) << "menu" << QStringList{};
    // Alpha, Gamma and Delta are ticked in rows 0, 2 and 3. After the push Alpha is in row 1,
    // Gamma in row 2 and Delta is gone, which leaves [1,2].
    QTest::newRow("fm delete") << false << QList<int>{0, 2, 3} << int(iTopMenu_Delete) << "menu"
                               << QStringList{R"({"Indexes":[1,2],"Cmd0":"FmRadio","Cmd1":"Del"})"};
    QTest::newRow("fm delete, all gone") << false << QList<int>{3} << int(iTopMenu_Delete) << "menu" << QStringList{};
    // One, Two, Four and Five are ticked. Afterwards Two is in row 1, One in row 2 and Five in row
    // 3, while Four is gone, so [1,2,3] goes out. Zero in row 0 has the same 5C as Five but was
    // not ticked, so matching by Left alone would wrongly include it.
    QTest::newRow("dab delete") << true << QList<int>{0, 1, 3, 4} << int(iTopMenu_Delete) << "menu"
                                << QStringList{R"({"Indexes":[1,2,3],"Cmd0":"Dab","Cmd1":"Del"})"};
}

void TestRadioWindows::listMovesUnderAction()
{
    QFETCH(bool, dab);
    QFETCH(QList<int>, select);
    QFETCH(int, menu);
    QFETCH(QString, during);
    QFETCH(QStringList, sent);

    // FM: a new station first, Beta last, Delta gone. DAB: Three and Four
    // gone, Two before One.
    CJsonNode moved;
    QVERIFY(moved.SetContent(dab ? R"({"Result":[{"Right":"Zero","Left":"5C"},{"Right":"Two","Left":"12B"},)"
                                   R"({"Right":"One","Left":"12B"},{"Right":"Five","Left":"5C"}]})"
                                 : R"({"Result":[{"Right":"New","Left":"90.00"},{"Right":"Alpha","Left":"87.50"},)"
                                   R"({"Right":"Gamma","Left":"101.50"},{"Right":"Beta","Left":"98.10"}]})"));
    RadioPage *page = nullptr;
    // Hides which page is open, so the rest of the test is the same for both kinds. The list is
    // captured by value and handed straight to the slot, so the push takes effect at a chosen
    // moment without going through the connection.
    std::function<void()> push;
    if (dab) {
        DABRadioWindow *radio = OpenDab();
        push = [radio, moved] { radio->SlotEventDabSet(moved); };
        page = radio;
    } else {
        FMRadioWindow *radio = OpenFm();
        push = [radio, moved] { radio->SlotEventFmSet(moved); };
        page = radio;
    }
    // Pushing from inside the handler puts the new list between the opening of the dialog and its
    // acceptance, which is the moment when a row remembered by the page goes stale.
    m_pDialogs->Otherwise([&](QDialog *) {
        if (during == "dialog")
            push();
        return int(QDialog::Accepted);
    });
    m_pDevice->ClearBodies();
    for (int row : select)
        ClickTile(page->GetIconService()->GetListView(), row, TileCheck);

    // The menu's own loop, as a press on the button runs it.
    FormPlay *play = page->GetInfoService()->GetFormPlay();
    // Opens the menu and triggers the action by hand, in two steps, so that the push can fall
    // between them.
    play->SlotMenu();
    if (during == "menu")
        push();
    // Looked up after the push, so the action triggered is one the menu holds at that moment. Each
    // action carries its menu id as data.
    QAction *chosen = nullptr;
    for (QAction *action : play->GetMenu()->actions())
        if (action->data().toInt() == menu)
            chosen = action;
    QVERIFY(chosen);
    chosen->trigger();
    QCOMPARE(m_pDevice->Bodies(), sent);
    // A selection that became empty because its station went away must not be reported as a wrong
    // number of ticked items.
    QVERIFY(!m_pDialogs->seen.contains("CommonDialog:Please select only one item"));
}

// Creates the QApplication that widgets need and runs the test object. The class with Q_OBJECT is
// defined in a .cpp, so the generated moc code has to be included below it for the slots to be
// found.
QTEST_MAIN(TestRadioWindows)
#include "tst_radiowindows.moc"
