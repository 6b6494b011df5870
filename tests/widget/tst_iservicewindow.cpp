/*
 * Drives the internet service window through whole sessions with Airable and Qobuz services and
 * compares the request text, the pages opened, the row titles and the dialogs shown. Each test
 * starts with a new test device, page host and service grid; pressing a tile or row makes the
 * window send requests, the device answers from set replies or handlers, and the page opened last
 * is then examined. Airable pages come from a map keyed by address, in which a service's first
 * page is stored under QString(). Request bodies pile up in order, so many tests clear them just
 * before the step they check.
 */
#include <QtTest>

#include "dialog/SetupReservationRecordingDialog.h"
#include "support/IServiceTestUtil.h"
#include "support/TestPageHost.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"
#include "util/UtilQuillmer.h"
#include "widget/formTop/InfoService.h"

using namespace DelegateTestUtil;
using namespace IServiceTestUtil;

namespace {

// Given to the grid in init and expected as "EventID":7 in the Play commands of airableChoose.
// Those are sent by a page opened from the grid, so they also show that the id is passed on.
const int kEventID = 7;
// Serves both as the device's default reply and as the answer to an accepted login.
const QByteArray kOk = Ok();

} // namespace

// Qt Test runs init and cleanup around each data row, so rows share no device, host or pages and
// may run in any order.
class TestIServiceWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void init();
    void cleanup();

    void serviceGrid();
    void chooseService_data();
    void chooseService();
    void qobuzLogin();
    void airableLogin_data();
    void airableLogin();
    void airablePages_data();
    void airablePages();
    void airablePaging();
    void airableChoose_data();
    void airableChoose();
    void airableSearchForm();
    void airableErrors();
    void airableOptionMenu_data();
    void airableOptionMenu();
    void logoutClimbsToTheMainWindow();
    void qobuzMenus();
    void qobuzSelect_data();
    void qobuzSelect();
    void qobuzSearchAndPaging();
    void qobuzGenres();
    void qobuzListView_data();
    void qobuzListView();
    void qobuzTopMenu_data();
    void qobuzTopMenu();
    void qobuzMenuActions();
    void coverArtStaysLocal();
    void nextPageAfterReload_data();
    void nextPageAfterReload();

private:
    // Opens the first page of an Airable service whose first page is reply.
    IServiceWindow *OpenAirable(int type, const QByteArray &reply);
    // Logs in to Qobuz and opens the list behind the top-menu entry row, then
    // the entry subRow of that menu (when >= 0).
    IServiceWindow *OpenQobuzMenu(int row, int subRow = -1);
    // Falls back to the grid while no page has been opened, so a helper gets a window to press or
    // read either way.
    IServiceWindow *Last() const { return m_Host->pages.isEmpty() ? m_Grid : m_Host->Last<IServiceWindow>(); }

    TestDevice *m_Device = nullptr;
    TestPageHost *m_Host = nullptr;
    // Created with m_Host as its parent; cleanup therefore deletes just the host and the device.
    IServiceWindow *m_Grid = nullptr;
    QMap<QString, QByteArray> m_Pages; // Airable page address -> reply
};

void TestIServiceWindow::init()
{
    m_Device = new TestDevice;
    m_Device->SetDefaultReply(kOk);
    m_Host = new TestPageHost;
    m_Grid = new IServiceWindow(m_Host, m_Device->Addr(), kEventID);
    Page::TakeOver(m_Grid, m_Host);
    m_Pages.clear();
    // The map is read when the request arrives, not when the handler is set. Tests can thus add or
    // replace pages while a window is open, as nextPageAfterReload does.
    m_Device->SetHandler("Airable", "Url", [this](const CJsonNode &request) {
        QString user;
        if (request.GetString("User", user))
            return QByteArray(); // logins: canned per test
        const QString url = request.GetString("Url");
        // An address that no test has inserted is refused rather than given the default success,
        // so a wrong request does not pass for a good one.
        return m_Pages.value(url, QByteArray("{\"success\":false,\"msg\":\"no page\"}"));
    });
    // When a check in init fails, Qt Test skips the test function, so a device that cannot listen
    // is reported here and not as a string of wrong bodies.
    QVERIFY(m_Device->IsListening());
}

void TestIServiceWindow::cleanup()
{
    // The host goes first: its windows hold the device's address and should be gone before the
    // device is.
    delete m_Host;
    delete m_Device;
}

// Pressing the tile sends Auth and then a Url request without an address, which is why the reply
// is stored under QString(). Auth has to be answered with success, or the first page is not asked
// for. If the choice opens no page, the grid itself is returned.
IServiceWindow *TestIServiceWindow::OpenAirable(int type, const QByteArray &reply)
{
    m_Pages.insert(QString(), reply);
    m_Grid->SetServiceList({Json(QString("{\"Type\":%1,\"Name\":\"S\"}").arg(type))});
    PressTile(m_Grid, 0);
    return Last();
}

// Starts from the grid at each call. Every press can open a new page, so Last() is read again
// before the next one; OpenQobuzMenu(2, 0) goes through the top menu to Favorite and from there to
// Artist. The login has to succeed without credentials, since no dialog is answered here.
IServiceWindow *TestIServiceWindow::OpenQobuzMenu(int row, int subRow)
{
    m_Grid->SetServiceList({Json("{\"Type\":1,\"Name\":\"Qobuz\"}")});
    PressTile(m_Grid, 0);
    Press(Last(), row);
    if (subRow >= 0)
        Press(Last(), subRow);
    return Last();
}

void TestIServiceWindow::serviceGrid()
{
    // The three entries differ in how their Type arrives: as a number, as the text "4", and as a
    // number for which there is no icon.
    m_Grid->SetServiceList(JsonList({"{\"Type\":1,\"Name\":\"Qobuz\",\"ID\":1}", "{\"Type\":\"4\",\"Name\":\"TIDAL\"}",
                                     "{\"Type\":9,\"Name\":\"New\"}"}));
    QCOMPARE(m_Grid->GetInfoService()->parentWidget()->objectName(), QString("frameTop"));
    QCOMPARE(m_Grid->GetIconService()->parentWidget()->objectName(), QString("frameBottom"));
    QVERIFY(m_Grid->GetListBrowser()->isHidden());
    QVERIFY(m_Grid->GetInfoBrowser()->isHidden());
    QCOMPARE(m_Grid->GetInfoService()->findChild<QLabel *>("labelTitle")->text(), QString("Internet service"));
    QStandardItemModel *model = m_Grid->GetIconService()->BuiltRows();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->index(0, 0).data(IconServiceRole::Image).toString(), UtilQuillmer::GetServiceIcon(0x104, 1));
    // The text "4" has to be read as the number 4, otherwise this icon would not be found.
    QCOMPARE(model->index(1, 0).data(IconServiceRole::Image).toString(), UtilQuillmer::GetServiceIcon(0x104, 4));
    // An unknown type still gets its tile, but without an image.
    QCOMPARE(model->index(2, 0).data(IconServiceRole::Image).toString(), QString());
    // The grid belongs to no single service, hence -1, and filling it asks nothing of the device.
    QCOMPARE(m_Grid->GetServiceType(), -1);
    QCOMPARE(m_Device->Bodies(), QStringList());
}

void TestIServiceWindow::chooseService_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("bodies");
    QTest::newRow("Qobuz: login without credentials") << 1 << QStringList{"{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Login\"}"};
    // 2 and 8 are the two ends of the range that goes to Airable. 0 and 9 lie just outside the
    // known types and must send nothing.
    QTest::newRow("Radios") << 2 << QStringList{"{\"Cmd0\":\"Airable\",\"Cmd1\":\"Auth\",\"Type\":2}"};
    QTest::newRow("Amazon") << 8 << QStringList{"{\"Cmd0\":\"Airable\",\"Cmd1\":\"Auth\",\"Type\":8}"};
    QTest::newRow("unknown 9") << 9 << QStringList();
    QTest::newRow("unknown 0") << 0 << QStringList();
}

void TestIServiceWindow::chooseService()
{
    QFETCH(int, type);
    QFETCH(QStringList, bodies);
    // Both services refuse their first command, so the sequence stops there and the expected
    // bodies hold one line at most.
    m_Device->SetReply("Qobuz", "Login", "{\"success\":false,\"msg\":\"later\"}");
    m_Device->SetReply("Airable", "Auth", "{\"success\":false,\"msg\":\"later\"}");
    DialogStandIn dialogs;
    m_Grid->SetServiceList({Json(QString("{\"Type\":%1,\"Name\":\"S\"}").arg(type))});
    PressTile(m_Grid, 0);
    QCOMPARE(m_Device->Bodies(), bodies);
    // Only Airable errors are shown.
    QCOMPARE(dialogs.seen, type >= 2 && type <= 8 ? QStringList{"CommonDialog:later"} : QStringList());
    QVERIFY(m_Host->pages.isEmpty());
    // After a refusal the grid has to be enabled, or the user could not choose another service.
    QVERIFY(m_Grid->isEnabled());
}

// Follows one login from the first request without credentials through two dialogs to the top
// menu, and then a second one that the user cancels.
void TestIServiceWindow::qobuzLogin()
{
    int attempts = 0;
    m_Device->SetHandler("Qobuz", "Login", [&](const CJsonNode &request) {
        ++attempts;
        // Whatever lacks this password is asked to log in, including the first request, which has
        // no credentials at all.
        if (request.GetString("Pass") == "right")
            return kOk;
        // The Login flag is the text "TRUE" here, whereas airableLogin sends a JSON true; both
        // have to bring up the dialog.
        return QByteArray("{\"success\":true,\"Login\":\"TRUE\",\"User\":\"stored\",\"Pass\":\"s3cret\"}");
    });
    DialogStandIn dialogs;
    QStringList prefill;
    // The two answers are used in turn, one per dialog. Both write to the same list, so prefill
    // ends up with one entry for each time the dialog was shown.
    dialogs.On("LoginDialog", Login("me", "wrong", &prefill));
    dialogs.On("LoginDialog", Login("me", "right", &prefill));
    m_Grid->SetServiceList({Json("{\"Type\":1,\"Name\":\"Qobuz\"}")});
    PressTile(m_Grid, 0);

    // The stored user and password from the reply are offered in the dialog but not sent on their
    // own: the second and third bodies hold what was typed.
    QCOMPARE(m_Device->Bodies(),
             (QStringList{"{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Login\"}",
                          "{\"User\":\"me\",\"Pass\":\"wrong\",\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Login\"}",
                          "{\"User\":\"me\",\"Pass\":\"right\",\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Login\"}"}));
    // Each refusal shows the dialog again, prefilled from the reply.
    QCOMPARE(prefill, (QStringList{"stored/s3cret", "stored/s3cret"}));
    QCOMPARE(m_Host->pages.size(), 1);
    IServiceWindow *top = Last();
    QCOMPARE(m_Host->titles, QStringList{"Internet service"});
    QCOMPARE(top->GetServiceType(), 1);
    QCOMPARE(Header(top), QString("Qobuz"));
    QCOMPARE(Titles(top), (QStringList{"Search", "Recommend", "Favorite", "Playlist"}));
    // isVisibleTo tells whether the widget would show if the page were shown, so the host's window
    // need not be on screen.
    QVERIFY(!Play(top)->findChild<QLabel *>("labelPlayAll")->isVisibleTo(top));
    QVERIFY(!Play(top)->findChild<QWidget *>("btnMenu")->isVisibleTo(top));
    // Neither the stored password nor the two typed ones may turn up in the log.
    for (const QString &line : TestUtil::LogLines()) {
        QVERIFY2(!line.contains("s3cret") && !line.contains("wrong") && !line.contains("right"), qPrintable(line));
    }

    // A cancel ends the attempt: nothing more is sent.
    m_Device->ClearBodies();
    dialogs.On("LoginDialog", DialogStandIn::Reject());
    attempts = 0;
    PressTile(m_Grid, 0);
    // The one attempt is the request without credentials that raised the dialog. A count of 2
    // would mean that the cancelled dialog had still sent something. The single page left is the
    // one from the login above.
    QCOMPARE(attempts, 1);
    QCOMPARE(m_Host->pages.size(), 1);
}

void TestIServiceWindow::airableLogin_data()
{
    QTest::addColumn<QString>("webUrl");
    QTest::addColumn<QString>("loginBody");
    QTest::addColumn<bool>("firstPage");

    const QString plain = "{\"User\":\"me\",\"Pass\":\"pw\",\"Type\":4,\"Cmd0\":\"Airable\",\"Cmd1\":\"Url\"}";
    // Expected when the address is taken for a web login: SaveAuth is sent along with the
    // credentials.
    const QString saving =
        "{\"User\":\"me\",\"Pass\":\"pw\",\"Type\":4,\"SaveAuth\":true,\"Cmd0\":\"Airable\",\"Cmd1\":\"Url\"}";
    QTest::newRow("password login") << "" << plain << true;
    // The address is matched with regard to case, so this one gets the plain body and the first
    // page follows.
    QTest::newRow("OAUTH in capitals is no web login") << "http://127.0.0.1:1/OAUTH" << plain << true;
    // The web login page itself needs a display: tst_x11_iservicewindow.
    QTest::newRow("web login elsewhere than the web is refused") << "file:///tmp/oauth" << saving << false;
    QTest::newRow("web login without a host is refused") << "http:///oauth" << saving << false;
}

void TestIServiceWindow::airableLogin()
{
    QFETCH(QString, webUrl);
    QFETCH(QString, loginBody);
    QFETCH(bool, firstPage);

    m_Device->SetReply("Airable", "Auth", kOk);
    // Switches the answer to the Url request without credentials: a demand to log in until a User
    // has been seen, the track list from then on.
    bool loggedIn = false;
    // Takes the place of the handler set in init, so m_Pages plays no part in this test.
    m_Device->SetHandler("Airable", "Url", [&](const CJsonNode &request) {
        QString user;
        if (request.GetString("User", user)) {
            loggedIn = true;
            return kOk;
        }
        if (!loggedIn)
            return QString("{\"success\":true,\"Login\":true,\"User\":\"me\",\"Pass\":\"pw\",\"Url\":\"%1\"}")
                .arg(webUrl)
                .toUtf8();
        return PageReply({Item(4, "Track one")});
    });
    DialogStandIn dialogs;
    QStringList prefill;
    dialogs.On("LoginDialog", Login("me", "pw", &prefill));
    m_Grid->SetServiceList({Json("{\"Type\":4,\"Name\":\"TIDAL\"}")});
    PressTile(m_Grid, 0);

    QStringList expected{"{\"Cmd0\":\"Airable\",\"Cmd1\":\"Auth\",\"Type\":4}",
                         "{\"Cmd0\":\"Airable\",\"Cmd1\":\"Url\",\"Type\":4}", loginBody};
    // Once logged in, the window repeats the request that had led to the dialog, so the fourth
    // body equals the second.
    if (firstPage)
        expected << "{\"Cmd0\":\"Airable\",\"Cmd1\":\"Url\",\"Type\":4}";
    QCOMPARE(m_Device->Bodies(), expected);
    QCOMPARE(dialogs.seen, QStringList{"LoginDialog"});
    QCOMPARE(prefill, QStringList{"me/pw"});
    QCOMPARE(Titles(Last()), firstPage ? QStringList{"Track one"} : QStringList());
    // The quotation marks limit the search to the JSON value; the bare letters could occur inside
    // other words.
    for (const QString &line : TestUtil::LogLines())
        QVERIFY2(!line.contains("\"pw\""), qPrintable(line));
}

void TestIServiceWindow::airablePages_data()
{
    QTest::addColumn<int>("service");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("playAll");
    QTest::addColumn<bool>("menu");
    QTest::newRow("folders only") << 4 << QStringList{Item(1, "A", "a"), Item(3, "B", "b")} << false << false;
    // One playable row is enough: the folder beside the track hides neither Play all nor the menu.
    QTest::newRow("tracks") << 4 << QStringList{Item(1, "A", "a"), Item(4, "T")} << true << true;
    QTest::newRow("radios on Radios: no menu") << 2 << QStringList{Item(0x10, "R")} << true << false;
}

void TestIServiceWindow::airablePages()
{
    QFETCH(int, service);
    QFETCH(QStringList, items);
    QFETCH(bool, playAll);
    QFETCH(bool, menu);
    m_Device->SetReply("Airable", "Auth", kOk);
    IServiceWindow *page = OpenAirable(service, PageReply(items, "My page"));
    QCOMPARE(m_Host->pages.size(), 1);
    QCOMPARE(page->GetServiceType(), service);
    QCOMPARE(Header(page), QString("My page"));
    QCOMPARE(Titles(page).size(), items.size());
    QCOMPARE(Play(page)->findChild<QLabel *>("labelPlayAll")->isVisibleTo(page), playAll);
    QCOMPARE(Play(page)->findChild<QWidget *>("btnMenu")->isVisibleTo(page), menu);
    // A list page shows the list browser and hides the tiles, the reverse of what serviceGrid
    // finds.
    QVERIFY(page->GetIconService()->isHidden());
    QVERIFY(page->isEnabled());
}

void TestIServiceWindow::airablePaging()
{
    m_Device->SetReply("Airable", "Auth", kOk);
    // The pages form a chain: the first names next/2, that one names next/3, and next/3 names no
    // successor. Together they give 2 + 2 + 1 = 5 rows.
    m_Pages.insert("next/2", PageReply({Item(4, "T3"), Item(4, "T4")}, "Page", "next/3"));
    m_Pages.insert("next/3", PageReply({Item(4, "T5")}, "Page"));
    IServiceWindow *page = OpenAirable(4, PageReply({Item(4, "T1"), Item(4, "T2")}, "Page", "next/2"));
    m_Device->ClearBodies();

    // The signal is emitted by hand in place of scrolling to the end of the list.
    emit page->GetListBrowser()->SigAppendList();
    QCOMPARE(m_Device->Bodies(), QStringList{"{\"Cmd0\":\"Airable\",\"Cmd1\":\"Url\",\"Type\":4,\"Url\":\"next/2\"}"});
    QCOMPARE(Titles(page), (QStringList{"T1", "T2", "T3", "T4"}));

    // Playing an item does not end the paging of its page.
    Press(page, 1);
    // The reply to Play must not replace the remembered next address, or the append below would
    // not ask for next/3.
    QVERIFY(m_Device->LastBody().contains("\"Cmd1\":\"Play\""));
    m_Device->ClearBodies();
    emit page->GetListBrowser()->SigAppendList();
    QCOMPARE(m_Device->Bodies(), QStringList{"{\"Cmd0\":\"Airable\",\"Cmd1\":\"Url\",\"Type\":4,\"Url\":\"next/3\"}"});
    QCOMPARE(Titles(page).size(), 5);

    // The last page has no "Next".
    m_Device->ClearBodies();
    emit page->GetListBrowser()->SigAppendList();
    QCOMPARE(m_Device->Bodies(), QStringList());

    // A reload starts over from the page's own first address.
    page->SlotListUpdate();
    QCOMPARE(m_Device->Bodies(), QStringList{"{\"Cmd0\":\"Airable\",\"Cmd1\":\"Url\",\"Type\":4}"});
    // The two rows of the first page replace all five; a reload does not append.
    QCOMPARE(Titles(page), (QStringList{"T1", "T2"}));
}

void TestIServiceWindow::airableChoose_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("body"); // the command the choice sends, empty for none
    QTest::addColumn<bool>("opens");

    const QString url = "{\"Cmd0\":\"Airable\",\"Cmd1\":\"Url\",\"Type\":4,\"Url\":\"f/1\"}";
    QTest::newRow("folder") << Item(1, "F", "f/1") << url << true;
    QTest::newRow("radio folder opens, not plays") << Item(0x11, "F", "f/1") << url << true;
    // A missing address has to stop the choice: a Url request without one fetches the service's
    // first page.
    QTest::newRow("folder without address") << Item(1, "F") << "" << false;
    // Bot1, Time and Acts stay out of the command. The track carries title, address, art and
    // index, and the art is repeated at the top level.
    QTest::newRow("track plays alone, queue cleared")
        << Item(4, "T", "t/1", "\"Bot1\":\"b\",\"Time\":60,\"Acts\":[],\"Art\":\"http://127.0.0.1:1/a.jpg\"")
        << "{\"Cmd0\":\"Airable\",\"Cmd1\":\"Play\",\"SvcType\":4,\"Art\":\"http://127.0.0.1:1/a.jpg\",\"Type\":4,"
           "\"Where\":3,\"EventID\":7,\"Tracks\":[{\"Top\":\"T\",\"Url\":\"t/1\",\"Art\":\"http://127.0.0.1:1/a.jpg\","
           "\"id\":0}]}"
        << false;
    // The item came without Art, so the key is absent both from the command and from its track.
    // The type 0x10 appears in the JSON as 16.
    QTest::newRow("built-in image is not sent")
        << Item(0x10, "R", "r/1")
        << "{\"Cmd0\":\"Airable\",\"Cmd1\":\"Play\",\"SvcType\":4,\"Type\":16,\"Where\":3,\"EventID\":7,"
           "\"Tracks\":[{\"Top\":\"R\",\"Url\":\"r/1\",\"id\":0}]}"
        << false;
    // The logout address is requested just like a folder's, but the reply opens no page.
    QTest::newRow("logout") << Item(0x100, "Log out", "bye")
                            << "{\"Cmd0\":\"Airable\",\"Cmd1\":\"Url\",\"Type\":4,\"Url\":\"bye\"}" << false;
    QTest::newRow("logout without address") << Item(0x100, "Log out") << "" << false;
    QTest::newRow("nothing to do") << Item(0x80, "Art only", "x") << "" << false;
}

void TestIServiceWindow::airableChoose()
{
    QFETCH(QString, item);
    QFETCH(QString, body);
    QFETCH(bool, opens);
    m_Device->SetReply("Airable", "Auth", kOk);
    m_Pages.insert("f/1", PageReply({Item(4, "Inside")}, "Folder"));
    m_Pages.insert("bye", kOk);
    IServiceWindow *page = OpenAirable(4, PageReply({item}));
    // Opening the page has already sent Auth and Url; from here on the record holds just what the
    // press causes.
    m_Device->ClearBodies();
    DialogStandIn dialogs;
    Press(page, 0);
    QCOMPARE(m_Device->Bodies(), body.isEmpty() ? QStringList() : QStringList{body});
    QCOMPARE(m_Host->pages.size(), opens ? 2 : 1);
    if (opens) {
        QCOMPARE(Last()->GetServiceType(), 4);
        QCOMPARE(Titles(Last()), QStringList{"Inside"});
        QCOMPARE(TestUtil::Last(m_Host->titles), QString("Internet service"));
    }
    QCOMPARE(dialogs.seen, QStringList());
}

void TestIServiceWindow::airableSearchForm()
{
    m_Device->SetReply("Airable", "Auth", kOk);
    // The typed text "a b&c" has to be percent-encoded: the space becomes %20 and the & becomes
    // %26. Left as it is, the & would end the value of q after "a b".
    m_Pages.insert("s/find?q=a%20b%26c", PageReply({Item(4, "Found")}, "Results"));
    DialogStandIn dialogs;
    dialogs.On("SearchDialog", SearchFor("a b&c"));
    // The Form flag is text here, and Url is the address to which the search text is appended as
    // q.
    IServiceWindow *page = OpenAirable(4, "{\"success\":true,\"Form\":\"True\",\"Url\":\"s/find\"}");
    QCOMPARE(dialogs.seen, QStringList{"SearchDialog"});
    QCOMPARE(m_Device->LastBody(),
             QString("{\"Cmd0\":\"Airable\",\"Cmd1\":\"Url\",\"Type\":4,\"Url\":\"s/find?q=a%20b%26c\"}"));
    QCOMPARE(Titles(page), QStringList{"Found"});

    // A cancelled search leaves the page empty.
    m_Device->ClearBodies();
    dialogs.On("SearchDialog", DialogStandIn::Reject());
    PressTile(m_Grid, 0);
    // The two bodies are Auth and the Url request for the form. A third would be a search sent in
    // spite of the cancel.
    QCOMPARE(m_Device->Bodies().size(), 2);
    QCOMPARE(Titles(Last()), QStringList());
}

void TestIServiceWindow::airableErrors()
{
    m_Device->SetReply("Airable", "Auth", kOk);
    DialogStandIn dialogs;
    // A reply can succeed and still carry a message. The page opens, empty, and the text is shown
    // once.
    IServiceWindow *page = OpenAirable(4, "{\"success\":true,\"msg\":\"Nothing here\",\"Result\":[]}");
    QCOMPARE(dialogs.seen, QStringList{"CommonDialog:Nothing here"});
    QVERIFY(page->isEnabled());

    // Each failing reply shows its own message; a network error as well.
    dialogs.seen.clear();
    m_Device->SetReply("Airable", "Auth", "{\"success\":false,\"msg\":\"<b>Service down</b>\"}");
    PressTile(m_Grid, 0);
    // From now on Airable requests fail at the HTTP level. The dialog for that is counted below,
    // but its wording is not compared.
    m_Device->SetFault(TestDevice::FaultHttpError, "Airable");
    PressTile(m_Grid, 0);
    QCOMPARE(dialogs.seen.size(), 2);
    QCOMPARE(dialogs.seen.value(0), QString("CommonDialog:<b>Service down</b>"));
    QVERIFY(m_Grid->isEnabled());
    // This is the page of the first reply; neither failure has opened another.
    QCOMPARE(m_Host->pages.size(), 1);
}

void TestIServiceWindow::airableOptionMenu_data()
{
    QTest::addColumn<int>("service");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("actName");
    QTest::addColumn<QString>("actUrl");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<QStringList>("bodies");

    // An option's request has Url before Type, a page request has them the other way round. Bodies
    // are compared as text, so the order of the keys matters.
    const QString act = "{\"Cmd0\":\"Airable\",\"Cmd1\":\"Url\",\"Url\":\"%1\",\"Type\":%2}";
    const QString first = "{\"Cmd0\":\"Airable\",\"Cmd1\":\"Url\",\"Type\":%1}";
    // 0x90 is 0x10 with the bit 0x80 added. The last row of the table leaves that bit out and gets
    // no menu entry for its action.
    QTest::newRow("add") << 4 << 0x90 << "Add to my radios"
                         << "fav/add?id=1" << QStringList{"Add to my radios"} << "Add to my radios"
                         << QStringList{act.arg("fav/add?id=1").arg(4)};
    // The lower-case "remove?" in the address brings on the reload: the action is followed by a
    // new request for the page's first address, so the removed entry can disappear.
    QTest::newRow("remove reloads") << 4 << 0x90 << "Remove"
                                    << "fav/remove?id=1" << QStringList{"Remove"} << "Remove"
                                    << QStringList{act.arg("fav/remove?id=1").arg(4), first.arg(4)};
    QTest::newRow("Remove? in capitals does not reload")
        << 4 << 0x90 << "Remove"
        << "fav/Remove?id=1" << QStringList{"Remove"} << "Remove" << QStringList{act.arg("fav/Remove?id=1").arg(4)};
    // The action called Info does not appear in the menu, while the recording entry does. The same
    // item type on service 4 gets no recording entry.
    QTest::newRow("info on Radios: recording only")
        << 2 << 0x90 << "Info"
        << "i" << QStringList{"Setup reservation recording"} << "Setup reservation recording"
        << QStringList{"{\"Name\":\"Radio\",\"Active\":true,\"Time\":\"%1\",\"Duration\":5,\"Desc\":\"News\","
                       "\"Url\":\"r/1\",\"LogoUrl\":\"\",\"Cmd0\":\"Airable\",\"Cmd1\":\"RecordSet\"}"};
    QTest::newRow("no Art bit, no entry") << 2 << 0x10 << "Add"
                                          << "a" << QStringList() << "" << QStringList();
}

void TestIServiceWindow::airableOptionMenu()
{
    QFETCH(int, service);
    QFETCH(int, type);
    QFETCH(QString, actName);
    QFETCH(QString, actUrl);
    QFETCH(QStringList, entries);
    QFETCH(QString, choose);
    QFETCH(QStringList, bodies);

    m_Device->SetReply("Airable", "Auth", kOk);
    m_Device->SetReply("Airable", "RecordSet", "{\"success\":true,\"Desc\":\"Recording set\"}");
    m_Pages.insert(actUrl, "{\"success\":true,\"Desc\":\"Done\"}");
    // The item's ID 12 must not appear in the recording command sent from the row menu. The
    // recording edit in coverArtStaysLocal, in contrast, does send its ID.
    const QString item = Item(type, "Radio", "r/1",
                              QString("\"Bot1\":\"News\",\"ID\":12,\"Acts\":[{\"Name\":\"%1\","
                                      "\"Url\":\"%2\"}]")
                                  .arg(actName, actUrl));
    IServiceWindow *page = OpenAirable(service, PageReply({item}));
    m_Device->ClearBodies();

    DialogStandIn dialogs;
    QString time;
    dialogs.On("SetupReservationRecordingDialog", [&](QDialog *dialog) {
        // The callback receives a plain QDialog. The class name it is registered under is what
        // makes this cast valid.
        const CJsonNode data = static_cast<SetupReservationRecordingDialog *>(dialog)->GetNodeData();
        time = data.GetString("Time");
        return int(QDialog::Accepted);
    });
    Press(page, 0, true);
    QCOMPARE(page->GetOptionMenuMap().values(), entries);
    QMenu *menu = page->GetOptionMenu();
    QCOMPARE(MenuTexts(menu), entries);
    // A row without entries must not pop up an empty menu.
    QCOMPARE(menu->isVisible(), !entries.isEmpty());
    if (!choose.isEmpty())
        QVERIFY(Trigger(menu, choose));
    menu->close();

    // Of the expected bodies just the recording one still contains %1. Its time is known only now,
    // after the callback has read it from the dialog.
    for (QString &body : bodies)
        if (body.contains("%1"))
            body = body.arg(time);
    QCOMPARE(m_Device->Bodies(), bodies);
    // The Desc of a successful reply is shown as a message after the action; recording has its own
    // dialog before that.
    if (choose == "Setup reservation recording")
        QCOMPARE(dialogs.seen, (QStringList{"SetupReservationRecordingDialog", "CommonDialog:Recording set"}));
    else if (!choose.isEmpty())
        QCOMPARE(dialogs.seen, QStringList{"CommonDialog:Done"});
}

// The logout row is on the third of three nested pages, so the host learns of it only if the pages
// in between pass the logout on.
void TestIServiceWindow::logoutClimbsToTheMainWindow()
{
    m_Device->SetReply("Airable", "Auth", kOk);
    m_Pages.insert("l/2", PageReply({Item(1, "Deeper", "l/3")}));
    m_Pages.insert("l/3", PageReply({Item(0x100, "Log out", "bye")}));
    m_Pages.insert("bye", kOk);
    OpenAirable(4, PageReply({Item(1, "Folder", "l/2")}));
    Press(Last(), 0);
    Press(Last(), 0);
    QCOMPARE(m_Host->pages.size(), 3);
    QCOMPARE(m_Host->logouts, 0);
    Press(Last(), 0);
    QCOMPARE(m_Device->LastBody(), QString("{\"Cmd0\":\"Airable\",\"Cmd1\":\"Url\",\"Type\":4,\"Url\":\"bye\"}"));
    QCOMPARE(m_Host->logouts, 1);
    // The host of the tests counts the logout but closes nothing, so all three pages are still
    // there.
    QCOMPARE(m_Host->pages.size(), 3);
}

void TestIServiceWindow::qobuzMenus()
{
    struct Step
    {
        QList<int> path; // rows chosen from the top menu on
        QString title;
        QStringList entries;
    };
    // A path of {1, 0} is Recommend and then Album. The title alone does not tell which menu was
    // reached, as Album occurs under Search, Recommend and Favorite, so the entries are compared
    // too.
    const QList<Step> steps = {
        {{0}, "Search", {"Artist", "Album", "Track", "Playlist"}},
        {{1}, "Recommend", {"Album", "Playlist"}},
        {{2}, "Favorite", {"Artist", "Album", "Track"}},
        {{1, 0},
         "Album",
         {"Genre", "BestSellers", "MostStreamd", "NewReleases", "PressAward", "EditorPicks", "MostFeatured"}},
        {{1, 1}, "Playlist", {"LastCreated", "EditorPicks"}},
    };
    m_Device->SetReply("Qobuz", "Login", kOk);
    for (const Step &step : steps) {
        // Each step begins at the grid again, so its path does not depend on the page where the
        // step before it ended.
        m_Grid->SetServiceList({Json("{\"Type\":1,\"Name\":\"Qobuz\"}")});
        PressTile(m_Grid, 0);
        m_Device->ClearBodies();
        for (int row : step.path)
            Press(Last(), row);
        IServiceWindow *page = Last();
        QCOMPARE(Header(page), step.title);
        QCOMPARE(Titles(page), step.entries);
        // Menus are built here: nothing is asked of the device.
        QCOMPARE(m_Device->Bodies(), QStringList());
        QCOMPARE(page->GetServiceType(), 1);
        // A menu has no item type, hence -1. In qobuzListView the type is that of the rows the
        // device sent.
        QCOMPARE(page->GetItemType(), -1);
    }
}

void TestIServiceWindow::qobuzSelect_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("opens");

    // The first arg fills the type and the second the ID. The type is given in hexadecimal but
    // written in decimal, so 0x11 becomes 17.
    const QString cat = "{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Cat\",\"Type\":%1,\"ID\":\"%2\",\"Start\":0,\"count\":50}";
    QTest::newRow("artist of a search") << QItem(0x11, "7", "A") << cat.arg(0x11).arg("7") << true;
    QTest::newRow("playlist of a search") << QItem(0x18, "9", "P") << cat.arg(0x18).arg("9") << true;
    // The extra id is the ID read as a number: "3" gives 3, while the "t" of the favourite track
    // further down is no number and gives 0.
    QTest::newRow("track of a search")
        << QItem(0x14, "3", "T")
        << "{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Play\",\"Where\":3,\"Tracks\":[{\"Type\":20,\"ID\":\"3\",\"Top\":\"T\","
           "\"id\":3}]}"
        << false;
    // This row and the next two share the type 0x520 and are told apart by their ID: a chart name
    // leads to Recommend, "Genre" to the list of genres, and the number 112 to the genres below
    // that one.
    QTest::newRow("album chart")
        << QItem(0x520, "best-sellers", "B")
        << "{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Recommend\",\"Type\":1312,\"ID\":\"best-sellers\",\"Start\":0,\"count\":50}"
        << true;
    QTest::newRow("genre list") << QItem(0x520, "Genre", "G") << "{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Genre\"}" << true;
    QTest::newRow("sub-genres") << QItem(0x520, "112", "Jazz")
                                << "{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Genre\",\"ID\":\"112\"}" << true;
    QTest::newRow("chart album list")
        << QItem(0x522, "most-streamed", "M")
        << "{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Recommend\",\"Type\":1314,\"ID\":\"most-streamed\",\"Start\":0,\"count\":50}"
        << true;
    // Has the same type as the row above, but a1 is no chart name, so the album itself is opened
    // with Cat.
    QTest::newRow("album of a chart") << QItem(0x522, "a1", "Album") << cat.arg(0x522).arg("a1") << true;
    QTest::newRow("playlist chart")
        << QItem(0x228, "last-created", "L")
        << "{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Recommend\",\"Type\":552,\"ID\":\"last-created\",\"Start\":0,\"count\":50}"
        << true;
    // The lists of favourites and of the user's playlists are requested without an ID.
    QTest::newRow("favourite albums") << QItem(
        0x140, "", "Album") << "{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Favorite\",\"Type\":320,\"Start\":0,\"count\":50}"
                                      << true;
    QTest::newRow("favourite album") << QItem(0x142, "f2", "F") << cat.arg(0x142).arg("f2") << true;
    QTest::newRow("favourite track plays")
        << QItem(0x1044, "t", "T")
        << "{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Play\",\"Where\":3,\"Tracks\":[{\"Type\":4164,\"ID\":\"t\",\"Top\":\"T\","
           "\"id\":0}]}"
        << false;
    QTest::newRow("user playlists") << QItem(0x80, "", "P")
                                    << "{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Playlist\",\"Start\":0,\"count\":50}" << true;
    QTest::newRow("user playlist") << QItem(0x88, "p5", "Mine") << cat.arg(0x88).arg("p5") << true;
    // The other types in this table all have a bit set above the lowest four, such as 0x10 in 0x11
    // or 0x80 in 0x88. 0x9 has none, so the press sends nothing and opens nothing.
    QTest::newRow("no menu bit") << QItem(0x9, "x", "X") << "" << false;
}

void TestIServiceWindow::qobuzSelect()
{
    QFETCH(QString, item);
    QFETCH(QString, body);
    QFETCH(bool, opens);
    m_Device->SetReply("Qobuz", "Login", kOk);
    // Given without a second command, the reply covers the remaining Qobuz commands, while Login
    // keeps its own.
    m_Device->SetReply("Qobuz", List({QItem(0x14, "r", "Reply")}));
    m_Grid->SetServiceList({Json("{\"Type\":1,\"Name\":\"Qobuz\"}")});
    PressTile(m_Grid, 0);
    // A Qobuz list page shows the item as the device sent it.
    IServiceWindow *page = Last();
    // The top menu page is borrowed for the test: its rows are replaced by the one item, so each
    // type can be pressed without first walking to a list that contains it.
    page->GetListBrowser()->ClearNodeList();
    page->GetListBrowser()->SetNodeList({Json(item)}, -1);
    const int before = m_Host->pages.size();
    m_Device->ClearBodies();
    Press(page, 0);
    QCOMPARE(m_Device->Bodies(), body.isEmpty() ? QStringList() : QStringList{body});
    QCOMPARE(m_Host->pages.size(), before + (opens ? 1 : 0));
    if (opens)
        QCOMPARE(Titles(Last()), QStringList{"Reply"});
}

void TestIServiceWindow::qobuzSearchAndPaging()
{
    m_Device->SetReply("Qobuz", "Login", kOk);
    // Each answer holds two tracks named after the requested start and says where the next page
    // begins. Start 0 gives T0, T1 and 2; Start 2 gives T2, T3 and 4.
    m_Device->SetHandler("Qobuz", "Search", [](const CJsonNode &request) {
        const int start = request.GetInt("Start");
        return List({QItem(0x14, QString::number(start), "T" + QString::number(start)),
                     QItem(0x14, QString::number(start + 1), "T" + QString::number(start + 1))},
                    start + 2);
    });
    DialogStandIn dialogs;
    dialogs.On("SearchHistoryDialog", SearchFor("Miles & Co"));
    IServiceWindow *page = OpenQobuzMenu(0, 2); // Search, then Track
    QCOMPARE(dialogs.seen, QStringList{"SearchHistoryDialog"});
    QCOMPARE(
        m_Device->LastBody(),
        QString(
            "{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Search\",\"Type\":20,\"Str\":\"Miles & Co\",\"Start\":0,\"count\":50}"));
    QCOMPARE(Titles(page), (QStringList{"T0", "T1"}));
    // A result list is headed with the service's name, unlike the submenus, which are headed with
    // the entry chosen.
    QCOMPARE(Header(page), QString("Qobuz"));

    // The next Start has to be 2, because the device sent two tracks, and not 50 from the count
    // asked for.
    emit page->GetListBrowser()->SigAppendList();
    QCOMPARE(
        m_Device->LastBody(),
        QString(
            "{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Search\",\"Type\":20,\"Str\":\"Miles & Co\",\"Start\":2,\"count\":50}"));
    QCOMPARE(Titles(page), (QStringList{"T0", "T1", "T2", "T3"}));

    // Playing a track does not end the paging.
    Press(page, 0);
    // The prefix is enough here; the full Play command is compared in qobuzSelect.
    QVERIFY(m_Device->LastBody().startsWith("{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Play\",\"Where\":3"));
    emit page->GetListBrowser()->SigAppendList();
    QCOMPARE(
        m_Device->LastBody(),
        QString(
            "{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Search\",\"Type\":20,\"Str\":\"Miles & Co\",\"Start\":4,\"count\":50}"));

    // A cancelled search sends nothing.
    m_Device->ClearBodies();
    dialogs.On("SearchHistoryDialog", DialogStandIn::Reject());
    const int pages = m_Host->pages.size();
    // Page 0 is the top menu and page 1 the Search menu below it, so row 2 is Track again. The
    // result list opened earlier stays in the host.
    Press(qobject_cast<IServiceWindow *>(m_Host->pages.at(1).data()), 2);
    QCOMPARE(m_Device->Bodies(), QStringList());
    QCOMPARE(m_Host->pages.size(), pages);
}

void TestIServiceWindow::qobuzGenres()
{
    m_Device->SetReply("Qobuz", "Login", kOk);
    // A request without an ID gets the genres, one with an ID gets the genres below it. The new
    // IDs are built from the parent's: 10 gives 101 and 102, which have to come back as GenreID.
    m_Device->SetHandler("Qobuz", "Genre", [](const CJsonNode &request) {
        QString id;
        if (!request.GetString("ID", id))
            return List({QItem(0x520, "10", "Jazz")});
        return List({QItem(0x520, id + "1", "Sub A"), QItem(0x520, id + "2", "Sub B")});
    });
    IServiceWindow *genres = OpenQobuzMenu(1, 0); // Recommend, Album
    Press(genres, 0);                             // Genre
    genres = Last();
    QCOMPARE(Titles(genres), QStringList{"Jazz"});
    Press(genres, 0);
    IServiceWindow *subGenres = Last();
    QCOMPARE(m_Device->LastBody(), QString("{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Genre\",\"ID\":\"10\"}"));
    QCOMPARE(Titles(subGenres), (QStringList{"Sub A", "Sub B"}));

    // A sub-genre shows its charts without a request...
    m_Device->ClearBodies();
    Press(subGenres, 0);
    IServiceWindow *charts = Last();
    QCOMPARE(m_Device->Bodies(), QStringList());
    QCOMPARE(Header(charts), QString("Genre"));
    // One fewer than the seven entries of Recommend, Album, because Genre itself is not offered
    // again. That makes row 0 the best-sellers chart.
    QCOMPARE(Titles(charts).size(), 6);
    Press(charts, 0);
    QCOMPARE(m_Device->LastBody(), QString("{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Recommend\",\"Type\":1312,\"ID\":"
                                           "\"best-sellers\",\"Start\":0,\"count\":50,\"GenreID\":\"101\"}"));

    // ... and so does another one after Back: the list is still one of
    // sub-genres.
    m_Device->ClearBodies();
    // Pressing the same page a second time plays the part of going back. Had the first press
    // changed what that page takes its rows for, this one would request the genres below 102
    // instead of showing the charts.
    Press(subGenres, 1);
    charts = Last();
    QCOMPARE(m_Device->Bodies(), QStringList());
    QCOMPARE(Header(charts), QString("Genre"));
    QCOMPARE(Titles(charts).size(), 6);
    Press(charts, 0);
    QCOMPARE(m_Device->LastBody(), QString("{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Recommend\",\"Type\":1312,\"ID\":"
                                           "\"best-sellers\",\"Start\":0,\"count\":50,\"GenreID\":\"102\"}"));
}

void TestIServiceWindow::qobuzListView_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("playAll");
    QTest::addColumn<bool>("menu");
    // In these rows Play all goes with types that end in the digit 4, and the menu with those
    // whose last digit is not 0. 0x840 ends in 0 and gets neither.
    QTest::newRow("favourite tracks") << 0x1044 << true << true;
    QTest::newRow("playlist tracks") << 0x84 << true << true;
    QTest::newRow("favourite artist") << 0x841 << false << true;
    QTest::newRow("user playlists") << 0x88 << false << true;
    QTest::newRow("favourite artists") << 0x840 << false << false;
}

void TestIServiceWindow::qobuzListView()
{
    QFETCH(int, type);
    QFETCH(bool, playAll);
    QFETCH(bool, menu);
    m_Device->SetReply("Qobuz", "Login", kOk);
    // The reply covers whatever list is requested, so Favorite, Artist is just a way to reach a
    // device list; the type under test comes from the row.
    m_Device->SetReply("Qobuz", List({QItem(type, "1", "One")}));
    IServiceWindow *page = OpenQobuzMenu(2, 0); // Favorite, Artist
    QCOMPARE(Play(page)->findChild<QLabel *>("labelPlayAll")->isVisibleTo(page), playAll);
    QCOMPARE(Play(page)->findChild<QWidget *>("btnMenu")->isVisibleTo(page), menu);
    QCOMPARE(page->GetItemType(), type);

    // Following pages are appended and numbered on.
    emit page->GetListBrowser()->SigAppendList();
    // The second request gets the same reply, so the titles repeat. The row index of 1 below shows
    // that the numbering went on instead of starting again at 0.
    QCOMPARE(Titles(page), (QStringList{"One", "One"}));
    QCOMPARE(page->GetListBrowser()->BuiltRows()->index(1, 0).data(ListBrowserRole::RowIndex).toInt(), 1);
}

void TestIServiceWindow::qobuzTopMenu_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("select");
    QTest::addColumn<QStringList>("entries");
    // A doubled && is how Qt writes a single & in a menu text; one alone would mark the shortcut
    // letter.
    const QStringList play{"Clear && Play", "Play now", "Play next", "Play last"};
    QTest::newRow("tracks") << 0x14 << false << (QStringList{"Select all"} + play);
    // With a row selected, Select all gives way to Clear all and the favourite entry is added at
    // the end.
    QTest::newRow("selected search tracks")
        << 0x14 << true << (QStringList{"Clear all"} + play + QStringList{"Add to favorite"});
    // The favourite types 0x1044 and 0x142 have the bit 0x40 set and offer the removal; the search
    // types 0x14 and 0x12 lack it and offer the adding.
    QTest::newRow("selected favourite tracks")
        << 0x1044 << true << (QStringList{"Clear all"} + play + QStringList{"Delete to favorite"});
    // Add playlist needs no selection and disappears as soon as there is one.
    QTest::newRow("user playlists") << 0x88 << false << QStringList{"Select all", "Add playlist"};
    QTest::newRow("selected user playlists") << 0x88 << true << QStringList{"Clear all"};
    QTest::newRow("selected search albums") << 0x12 << true << QStringList{"Clear all", "Add to favorite"};
    QTest::newRow("selected favourite albums") << 0x142 << true << QStringList{"Clear all", "Delete to favorite"};
    QTest::newRow("artists") << 0x11 << false << QStringList{"Select all"};
}

void TestIServiceWindow::qobuzTopMenu()
{
    QFETCH(int, type);
    QFETCH(bool, select);
    QFETCH(QStringList, entries);
    m_Device->SetReply("Qobuz", "Login", kOk);
    m_Device->SetReply("Qobuz", List({QItem(type, "1", "One"), QItem(type, "2", "Two")}));
    IServiceWindow *page = OpenQobuzMenu(2, 0);
    // Marks just the second of two rows, which is enough to change the menu.
    if (select)
        page->GetListBrowser()->SlotSelectCheck(page->GetListBrowser()->BuiltRows()->index(1, 0));
    // The menu is built for the current selection when this signal arrives, so the row has to be
    // marked beforehand.
    emit Play(page)->SigMenu();
    QCOMPARE(MenuTexts(Play(page)->GetMenu()), entries);
}

void TestIServiceWindow::qobuzMenuActions()
{
    m_Device->SetReply("Qobuz", "Login", kOk);
    m_Device->SetReply("Qobuz", "Favorite", List({QItem(0x1044, "1", "One"), QItem(0x1044, "2", "Two")}));
    IServiceWindow *tracks = OpenQobuzMenu(2, 2); // Favorite, Track
    m_Device->ClearBodies();

    // Play now with nothing selected marks every row and plays them all.
    emit Play(tracks)->SigMenu();
    QVERIFY(Trigger(Play(tracks)->GetMenu(), "Play now"));
    // Tracks played through this menu carry no id key, unlike the single track pressed in
    // qobuzSelect.
    QCOMPARE(m_Device->LastBody(), QString("{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Play\",\"Where\":0,\"Tracks\":["
                                           "{\"Type\":4164,\"ID\":\"1\",\"Top\":\"One\"},"
                                           "{\"Type\":4164,\"ID\":\"2\",\"Top\":\"Two\"}]}"));
    QCOMPARE(tracks->GetListBrowser()->GetSelectNodeMap().size(), 2);

    // Play now has left both rows marked. This call takes the mark off row 0, so ID 2 alone is
    // deleted.
    tracks->GetListBrowser()->SlotSelectCheck(tracks->GetListBrowser()->BuiltRows()->index(0, 0));
    emit Play(tracks)->SigMenu();
    QVERIFY(Trigger(Play(tracks)->GetMenu(), "Delete to favorite"));
    // The deletion is the last request: unlike the playlists below, this list is not fetched
    // again.
    QCOMPARE(m_Device->LastBody(), QString("{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Del\",\"Cmd2\":\"Favorite\",\"Type\":4164,"
                                           "\"IDs\":[\"2\"]}"));
    // Play all respects the marks as well, so track 2 is sent alone although both rows are still
    // listed.
    emit Play(tracks)->SigPlayAll();
    QCOMPARE(m_Device->LastBody(), QString("{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Play\",\"Where\":3,\"Tracks\":["
                                           "{\"Type\":4164,\"ID\":\"2\",\"Top\":\"Two\"}]}"));
    // Random play sends a key of the remote control and no tracks, so the marks have no influence
    // on it.
    emit Play(tracks)->SigPlayRandom();
    QCOMPARE(m_Device->LastBody(), QString("{\"Cmd0\":\"Remote\",\"Key\":\"SHUFFLE\"}"));

    // A track row of Qobuz has no row menu.
    Press(tracks, 0, true);
    QVERIFY(tracks->GetOptionMenu()->actions().isEmpty());
    QVERIFY(!tracks->GetOptionMenu()->isVisible());

    // Nothing to play sends nothing: "Clear && Play" must not just empty the queue.
    tracks->GetListBrowser()->ClearNodeList();
    m_Device->ClearBodies();
    tracks->SlotPlayAll(3);
    QCOMPARE(m_Device->Bodies(), QStringList());

    // The user's playlists: a playlist's row menu deletes it and the list reloads.
    m_Device->SetReply("Qobuz", "Playlist", List({QItem(0x88, "p1", "Mine"), QItem(0x88, "p2", "Yours")}));
    // Row 3 of the top menu leads straight to a device list, so there is no subRow, and the reply
    // has to be set beforehand.
    IServiceWindow *playlists = OpenQobuzMenu(3);
    QCOMPARE(Titles(playlists), (QStringList{"Mine", "Yours"}));
    m_Device->ClearBodies();
    // Changed before the deletion, so that the reload which follows it receives the list without
    // p1.
    m_Device->SetReply("Qobuz", "Playlist", List({QItem(0x88, "p2", "Yours")}));
    Press(playlists, 0, true);
    QCOMPARE(MenuTexts(playlists->GetOptionMenu()), QStringList{"Delete playlist"});
    QVERIFY(Trigger(playlists->GetOptionMenu(), "Delete playlist"));
    playlists->GetOptionMenu()->close();
    QCOMPARE(m_Device->Bodies(),
             (QStringList{"{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Del\",\"Cmd2\":\"Playlist\",\"ID\":\"p1\"}",
                          "{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Playlist\",\"Start\":0,\"count\":50}"}));
    QCOMPARE(Titles(playlists), QStringList{"Yours"});

    // A new playlist, and the list reloads; a cancel sends nothing.
    m_Device->ClearBodies();
    m_Device->SetReply("Qobuz", "Playlist", List({QItem(0x88, "p2", "Yours"), QItem(0x88, "p3", "New")}));
    DialogStandIn dialogs;
    // The quotation marks in the description check the escaping: they have to arrive as \" inside
    // the JSON string.
    dialogs.On("AddQobuzPlaylist", DialogStandIn::Fill({{"lineEditName", "New"}, {"lineEditDesc", "For \"you\""}}));
    dialogs.On("AddQobuzPlaylist", DialogStandIn::Reject());
    // The first round gets the filled-in dialog, the second the rejected one. Both bodies expected
    // below therefore come from the first round: the Add and the reload after it.
    for (int i = 0; i < 2; ++i) {
        emit Play(playlists)->SigMenu();
        QCOMPARE(MenuTexts(Play(playlists)->GetMenu()), (QStringList{"Select all", "Add playlist"}));
        QVERIFY(Trigger(Play(playlists)->GetMenu(), "Add playlist"));
    }
    QCOMPARE(m_Device->Bodies(),
             (QStringList{"{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Add\",\"Cmd2\":\"Playlist\",\"Name\":\"New\","
                          "\"Desc\":\"For \\\"you\\\"\"}",
                          "{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Playlist\",\"Start\":0,\"count\":50}"}));
    QCOMPARE(Titles(playlists), (QStringList{"Yours", "New"}));
    QCOMPARE(dialogs.seen, (QStringList{"AddQobuzPlaylist", "AddQobuzPlaylist"}));
}

void TestIServiceWindow::coverArtStaysLocal()
{
    m_Device->SetReply("Airable", "Auth", kOk);
    // The logo is served by the test device itself, so the download needs no other server.
    const QString art = "http://" + m_Device->ImageAddr("Image/logo.jpg");
    IServiceWindow *page =
        OpenAirable(2, PageReply({Item(0x210, "Rec", "r/1", QString("\"ID\":\"4\",\"Art\":\"%1\"").arg(art))}));
    QStandardItemModel *model = page->GetListBrowser()->BuiltRows();
    // Asks for the art of row 0 directly. The download ends some time later, so the check below
    // keeps trying instead of reading the row once.
    page->SlotReqCoverArt(art, 0);
    QTRY_VERIFY(model->index(0, 0).data(ListBrowserRole::Image).toString().startsWith(UtilQuillmer::GetCoverArtDir()));
    const QString file = model->index(0, 0).data(ListBrowserRole::Image).toString();
    QVERIFY(file.startsWith(UtilQuillmer::GetCoverArtDir()));
    QVERIFY(QFile::exists(file));

    // A recording edit sends the logo's address, not the cached file, and
    // the id as a number.
    DialogStandIn dialogs;
    dialogs.On("SetupReservationRecordingDialog", DialogStandIn::Accept());
    m_Device->ClearBodies();
    // A plain press on an item of type 0x210 opens the recording dialog; it neither plays the item
    // nor opens a page.
    Press(page, 0);
    const CJsonNode sent = Json(m_Device->LastBody());
    QCOMPARE(sent.GetString("Cmd1"), QString("RecordSet"));
    QCOMPARE(sent.GetString("LogoUrl"), art);
    // The item's ID came as the text "4". The comma in the pattern rules out both "ID":"4" and a
    // longer number such as 42.
    QVERIFY(sent.ToString().contains("\"ID\":4,"));
    QCOMPARE(m_Host->pages.size(), 1);
}

void TestIServiceWindow::nextPageAfterReload_data()
{
    QTest::addColumn<bool>("qobuz");
    QTest::addColumn<QString>("nextBody"); // what the following scroll asks for
    QTest::addColumn<bool>("oldFails");    // the old list's next page is refused
    // The address fresh/2 is named by the reloaded first page alone. Seeing next/2 or next/3
    // instead would mean that the paging of the old list had survived.
    const QString airable = "{\"Cmd0\":\"Airable\",\"Cmd1\":\"Url\",\"Type\":4,\"Url\":\"fresh/2\"}";
    QTest::newRow("airable") << false << airable << false;
    QTest::newRow("airable, old page fails") << false << airable << true;
    // The reloaded page ends at Start 2. If the late answer of the old list were still counted,
    // the next request would ask for Start 4.
    QTest::newRow("qobuz") << true << "{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Playlist\",\"Start\":2,\"count\":50}" << false;
}

void TestIServiceWindow::nextPageAfterReload()
{
    // The list is reloaded (a playlist was deleted, say) while the next page
    // of the old list is still on its way: that page belongs to no list now.
    QFETCH(bool, qobuz);
    QFETCH(QString, nextBody);
    QFETCH(bool, oldFails);

    // The Qobuz handler holds a reference to this, so changing it during the test renames the rows
    // of later replies.
    QString prefix = "Old";
    IServiceWindow *page = nullptr;
    if (qobuz) {
        m_Device->SetReply("Qobuz", "Login", kOk);
        m_Device->SetHandler("Qobuz", "Playlist", [&prefix](const CJsonNode &request) {
            const int start = request.GetInt("Start");
            return List({QItem(0x88, QString::number(start), prefix + QString::number(start)),
                         QItem(0x88, QString::number(start + 1), prefix + QString::number(start + 1))},
                        start + 2);
        });
        m_Grid->SetServiceList({Json("{\"Type\":1,\"Name\":\"Qobuz\"}")});
        PressTile(m_Grid, 0);
        // Replaces the top menu's rows with one item of type 0x80, whose choice requests the
        // user's playlists.
        Last()->GetListBrowser()->ClearNodeList();
        Last()->GetListBrowser()->SetNodeList({Json(QItem(0x80, "", "Playlists"))}, -1);
        Press(Last(), 0);
        page = Last();
    } else {
        m_Device->SetReply("Airable", "Auth", kOk);
        m_Pages.insert("next/2", oldFails ? QByteArray("{\"success\":false,\"msg\":\"gone\"}")
                                          : PageReply({Item(4, "Old2"), Item(4, "Old3")}, "Page", "next/3"));
        page = OpenAirable(4, PageReply({Item(4, "Old0"), Item(4, "Old1")}, "Page", "next/2"));
    }
    QCOMPARE(Titles(page), (QStringList{"Old0", "Old1"}));

    // The reload comes while the scroll's request waits (the delay is only
    // room for it) and is answered first; the old answer, good or bad, then
    // changes nothing and says nothing.
    DialogStandIn dialogs;
    m_Device->SetDelay(300, qobuz ? "Qobuz" : "Airable");
    // The timer cannot fire before an event loop runs, and that happens inside the emit below,
    // while the page waits for its answer. The reload thus falls between the old request and its
    // reply. With page as context object, the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, page, [&, page]() {
        prefix = "New";
        m_Pages.insert(QString(), PageReply({Item(4, "New0"), Item(4, "New1")}, "Page", "fresh/2"));
        m_Pages.insert("fresh/2", PageReply({Item(4, "New2")}, "Page"));
        page->SlotListUpdate();
    });
    // The reload has finished as well by the time this returns, so the titles can be compared at
    // once.
    emit page->GetListBrowser()->SigAppendList();
    QCOMPARE(Titles(page), (QStringList{"New0", "New1"}));
    // In the row where the old page is refused, this shows that its message "gone" is kept from
    // the user.
    QCOMPARE(dialogs.seen, QStringList());

    m_Device->SetDelay(0, qobuz ? "Qobuz" : "Airable");
    m_Device->ClearBodies();
    emit page->GetListBrowser()->SigAppendList();
    QCOMPARE(m_Device->Bodies(), QStringList{nextBody});
    // The second Qobuz page brings New2 and New3, the Airable one just New2. mid(0, 3) compares
    // the part that both have in common.
    QCOMPARE(Titles(page).mid(0, 3), (QStringList{"New0", "New1", "New2"}));
}

QTEST_MAIN(TestIServiceWindow)
#include "tst_iservicewindow.moc"
