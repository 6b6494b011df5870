/*
 * Tests a dialog that picks a network share by asking a fake device in a chain: the workgroups,
 * the servers of the chosen workgroup, then the shares of the chosen server. init creates a
 * TestDevice with a handler for each question and cleanup deletes it, so no recorded request
 * carries over to the next test. Most tests call SetAddr to start the chain, act on the lists or
 * fields, and compare the requests the device received with the JSON from GetInfo. The last test
 * checks two further dialogs as well, for the rule that nothing is sent once the page has left.
 */
#include <QtTest>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "dialog/AddShareDialog.h"
#include "dialog/BrowserWidget.h"
#include "dialog/SearchCoverArtResultDialog.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"
#include "util/PageState.h"

// A device that sees two workgroups; WORKGROUP has two servers, HOME one.
class TestAddShareDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void init();
    void cleanup();

    void chainOfFirstItems();
    void otherServerAndCredentials();
    void editing_data();
    void editing();
    void emptyAndFailedAnswers_data();
    void emptyAndFailedAnswers();
    void passwordStaysSecret();
    void otherWorkgroupWhileServersLoad();
    void silentOnceThePageLeft_data();
    void silentOnceThePageLeft();

private:
    QStringList Commands() const; // "Cmd1 <key value>" per request
    static QString Info(AddShareDialog &dialog) { return dialog.GetInfo().ToString(); }

    // Created in init and deleted in cleanup, so it is valid only while a test runs.
    TestDevice *m_Device = nullptr;
    QObject m_Opener; // the page that opens each dialog
    // The Workgroup handler reads this at each request, so a test can change the answer after init
    // and even between two SetAddr calls.
    QByteArray m_Workgroups;
};

void TestAddShareDialog::init()
{
    TestUtil::ClearLog();
    m_Device = new TestDevice;
    m_Workgroups = "{\"success\":true,\"Result\":[\"WORKGROUP\",\"HOME\"]}";
    m_Device->SetHandler("Smb", "Workgroup", [this](const CJsonNode &) { return m_Workgroups; });
    // The answer depends on the workgroup asked for. An unknown name such as OFFICE gets a
    // successful but empty list, which is not the same as an error. The stated return type is
    // needed to turn the literals into QByteArray.
    m_Device->SetHandler("Smb", "Server", [](const CJsonNode &request) -> QByteArray {
        const QString group = request.GetString("Workgroup");
        if (group == "WORKGROUP")
            return "{\"success\":true,\"Result\":[{\"Server\":\"NAS\",\"IP\":\"192.168.0.5\"},"
                   "{\"Server\":\"PC\",\"IP\":\"192.168.0.9\"}]}";
        if (group == "HOME")
            return "{\"success\":true,\"Result\":[{\"Server\":\"ATTIC\",\"IP\":\"10.0.0.2\"}]}";
        return "{\"success\":true,\"Result\":[]}";
    });
    m_Device->SetHandler("Smb", "Share", [](const CJsonNode &request) -> QByteArray {
        const QString ip = request.GetString("IpAddr");
        if (ip == "192.168.0.5")
            return "{\"success\":true,\"Result\":[\"music\",\"video\"]}";
        if (ip == "192.168.0.9")
            return "{\"success\":true,\"Result\":[\"backup\"]}";
        return "{\"success\":true,\"Result\":[]}";
    });
}

void TestAddShareDialog::cleanup()
{
    delete m_Device;
    m_Device = nullptr;
}

// Reduces each recorded request to its command and the one value that steers it, so a test can
// compare the order of queries without spelling out the credentials. Commands other than Server
// and Share appear by name alone.
QStringList TestAddShareDialog::Commands() const
{
    QStringList list;
    for (const QString &body : m_Device->Bodies()) {
        CJsonNode node;
        node.SetContent(body);
        const QString cmd1 = node.GetString("Cmd1");
        if (cmd1 == "Server")
            list << "Server " + node.GetString("Workgroup");
        else if (cmd1 == "Share")
            list << "Share " + node.GetString("IpAddr");
        else
            list << cmd1;
    }
    return list;
}

void TestAddShareDialog::chainOfFirstItems()
{
    AddShareDialog dialog(m_Opener);
    QCOMPARE(dialog.windowTitle(), QString("Dialog"));
    QCOMPARE(dialog.minimumWidth(), 400);
    // The second argument comes back as EventID in each request compared below.
    dialog.SetAddr(m_Device->Addr(), 7);

    // One blocking call fills all three lists along the first items.
    QCOMPARE(m_Device->Bodies(),
             (QStringList{"{\"Cmd0\":\"Smb\",\"Cmd1\":\"Workgroup\",\"EventID\":7}",
                          "{\"Cmd0\":\"Smb\",\"Cmd1\":\"Server\",\"Workgroup\":\"WORKGROUP\",\"EventID\":7}",
                          "{\"Add\":true,\"Workgroup\":\"WORKGROUP\",\"Server\":\"NAS\",\"IpAddr\":\"192.168.0.5\","
                          "\"User\":\"\",\"Password\":\"\",\"Cmd0\":\"Smb\",\"Cmd1\":\"Share\",\"EventID\":7}"}));
    QComboBox *server = dialog.findChild<QComboBox *>("cbServer");
    QCOMPARE(server->count(), 2);
    // The address is kept as item data beside the visible server name; it is what goes out as
    // IpAddr and begins the path.
    QCOMPARE(server->itemData(1).toString(), QString("192.168.0.9"));
    QCOMPARE(dialog.findChild<QComboBox *>("cbShare")->count(), 2);
    // This is one backslash on screen. In the JSON text below it is escaped once for JSON and
    // again for C++, hence four.
    QCOMPARE(dialog.findChild<QLabel *>("labelPath")->text(), QString("192.168.0.5\\music"));

    // All eight keys, in order, also for fields left empty.
    QCOMPARE(Info(dialog), QString("{\"Workgroup\":\"WORKGROUP\",\"Server\":\"NAS\",\"IpAddr\":\"192.168.0.5\","
                                   "\"Share\":\"music\",\"Path\":\"192.168.0.5\\\\music\",\"User\":\"\","
                                   "\"Password\":\"\",\"Nickname\":\"\"}"));
}

void TestAddShareDialog::otherServerAndCredentials()
{
    AddShareDialog dialog(m_Opener);
    dialog.SetAddr(m_Device->Addr(), 7);
    // Removes the three requests of the opening chain, so the list below shows only what the new
    // choice sends.
    m_Device->ClearBodies();

    // Typed before the server is chosen: sent with that server's share query.
    dialog.findChild<QLineEdit *>("lineEditUsername")->setText("anna");
    // The quote tests escaping: it has to reach the device as a backslash and a quote inside the
    // JSON string, or the request could not be parsed.
    dialog.findChild<QLineEdit *>("lineEditPassword")->setText("pa\"ss");
    dialog.findChild<QLineEdit *>("lineEditNickname")->setText("Attic disk");
    // The single request expected below also shows that filling in the three fields sent nothing
    // by itself.
    dialog.findChild<QComboBox *>("cbServer")->setCurrentIndex(1);
    QCOMPARE(m_Device->Bodies(),
             QStringList{"{\"Add\":true,\"Workgroup\":\"WORKGROUP\",\"Server\":\"PC\",\"IpAddr\":\"192.168.0.9\","
                         "\"User\":\"anna\",\"Password\":\"pa\\\"ss\",\"Cmd0\":\"Smb\",\"Cmd1\":\"Share\","
                         "\"EventID\":7}"});
    QCOMPARE(dialog.findChild<QLabel *>("labelPath")->text(), QString("192.168.0.9\\backup"));

    // Another workgroup: its servers, and the first server's (empty) share list.
    m_Device->ClearBodies();
    // HOME's only server has no shares, so the path is the bare address without a trailing
    // backslash. The typed credentials survive the change of workgroup.
    dialog.findChild<QComboBox *>("cbWorkGroup")->setCurrentIndex(1);
    QCOMPARE(Commands(), (QStringList{"Server HOME", "Share 10.0.0.2"}));
    QCOMPARE(Info(dialog), QString("{\"Workgroup\":\"HOME\",\"Server\":\"ATTIC\",\"IpAddr\":\"10.0.0.2\","
                                   "\"Share\":\"\",\"Path\":\"10.0.0.2\",\"User\":\"anna\","
                                   "\"Password\":\"pa\\\"ss\",\"Nickname\":\"Attic disk\"}"));
}

void TestAddShareDialog::editing_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("info");
    QTest::newRow("names on the device")
        << "{\"Workgroup\":\"WORKGROUP\",\"Server\":\"PC\",\"Share\":\"backup\",\"User\":\"bo\","
           "\"Password\":\"pw\",\"Nickname\":\"Old PC\"}"
        << QStringList{"Share 192.168.0.9"}
        << "{\"Workgroup\":\"WORKGROUP\",\"Server\":\"PC\",\"IpAddr\":\"192.168.0.9\",\"Share\":\"backup\","
           "\"Path\":\"192.168.0.9\\\\backup\",\"User\":\"bo\",\"Password\":\"pw\",\"Nickname\":\"Old PC\"}";
    // ATTIC is the first server of HOME, so loading the servers already selects it and a single
    // share query is enough.
    QTest::newRow("other workgroup")
        << "{\"Workgroup\":\"HOME\",\"Server\":\"ATTIC\",\"Share\":\"\",\"User\":\"\",\"Password\":\"\","
           "\"Nickname\":\"a\"}"
        << QStringList{"Server HOME", "Share 10.0.0.2"}
        << "{\"Workgroup\":\"HOME\",\"Server\":\"ATTIC\",\"IpAddr\":\"10.0.0.2\",\"Share\":\"\","
           "\"Path\":\"10.0.0.2\",\"User\":\"\",\"Password\":\"\",\"Nickname\":\"a\"}";
    // Names the device no longer lists: kept as stored (the server with its
    // stored address), never the first of each list, which OK would send.
    QTest::newRow("names gone")
        << "{\"Workgroup\":\"OFFICE\",\"Server\":\"OLD\",\"IpAddr\":\"10.9.9.9\",\"Share\":\"gone\",\"User\":\"u\","
           "\"Password\":\"p\",\"Nickname\":\"n\"}"
        << QStringList{"Server OFFICE", "Share 10.9.9.9"}
        << "{\"Workgroup\":\"OFFICE\",\"Server\":\"OLD\",\"IpAddr\":\"10.9.9.9\",\"Share\":\"gone\","
           "\"Path\":\"10.9.9.9\\\\gone\",\"User\":\"u\",\"Password\":\"p\",\"Nickname\":\"n\"}";
    // A stored workgroup past the 256th of the device's list is found.
    QTest::newRow("past 256 workgroups")
        << "{\"Workgroup\":\"WORKGROUP\",\"Server\":\"PC\",\"Share\":\"backup\",\"User\":\"bo\","
           "\"Password\":\"pw\",\"Nickname\":\"Old PC\"}"
        << QStringList{"Server WORKGROUP", "Share 192.168.0.5", "Share 192.168.0.9"}
        << "{\"Workgroup\":\"WORKGROUP\",\"Server\":\"PC\",\"IpAddr\":\"192.168.0.9\",\"Share\":\"backup\","
           "\"Path\":\"192.168.0.9\\\\backup\",\"User\":\"bo\",\"Password\":\"pw\",\"Nickname\":\"Old PC\"}";
}

void TestAddShareDialog::editing()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, commands);
    QFETCH(QString, info);
    if (QByteArray(QTest::currentDataTag()).startsWith("past 256")) {
        QStringList groups;
        // WORKGROUP sits at index 280 of 300. The opening chain stops at WG0, which has no
        // servers, so the stored workgroup must be loaded afresh: its servers, the shares of NAS
        // as the first of them, then those of PC.
        for (int i = 0; i < 300; ++i)
            groups << (i == 280 ? QString("WORKGROUP") : QString("WG%1").arg(i));
        m_Workgroups = "{\"success\":true,\"Result\":[\"" + groups.join("\",\"").toUtf8() + "\"]}";
    }
    AddShareDialog dialog(m_Opener);
    dialog.SetAddr(m_Device->Addr(), 3);
    // The expected commands cover only what SetInfo asks for, not the opening chain.
    m_Device->ClearBodies();
    CJsonNode node;
    QVERIFY(node.SetContent(stored));
    dialog.SetInfo(node);
    QCOMPARE(Commands(), commands);
    QCOMPARE(Info(dialog), info);
    // The stored credentials go with the share query of the stored server.
    for (const QString &body : m_Device->Bodies()) {
        // In these requests the quoted word Share is the value of Cmd1, so this picks out the
        // share queries; the other queries carry no user.
        if (body.contains("\"Share\""))
            QVERIFY(body.contains(QString("\"User\":\"%1\"").arg(node.GetString("User"))));
    }
}

void TestAddShareDialog::emptyAndFailedAnswers_data()
{
    QTest::addColumn<QByteArray>("workgroups");
    QTest::addColumn<int>("workgroupCount");
    QTest::addColumn<QStringList>("commands");
    // An empty list, a refusal and an unreadable answer must end alike: one request, an empty list
    // and eight empty values.
    QTest::newRow("no workgroups") << QByteArray("{\"success\":true,\"Result\":[]}") << 0 << QStringList{"Workgroup"};
    QTest::newRow("device error") << QByteArray("{\"success\":false,\"msg\":\"smb off\"}") << 0
                                  << QStringList{"Workgroup"};
    QTest::newRow("not json") << QByteArray("nope") << 0 << QStringList{"Workgroup"};
}

void TestAddShareDialog::emptyAndFailedAnswers()
{
    QFETCH(QByteArray, workgroups);
    QFETCH(int, workgroupCount);
    QFETCH(QStringList, commands);
    m_Workgroups = workgroups;
    AddShareDialog dialog(m_Opener);
    dialog.SetAddr(m_Device->Addr(), 1);
    // No query for an empty workgroup name.
    QCOMPARE(Commands(), commands);
    QCOMPARE(dialog.findChild<QComboBox *>("cbWorkGroup")->count(), workgroupCount);
    QCOMPARE(Info(dialog), QString("{\"Workgroup\":\"\",\"Server\":\"\",\"IpAddr\":\"\",\"Share\":\"\","
                                   "\"Path\":\"\",\"User\":\"\",\"Password\":\"\",\"Nickname\":\"\"}"));

    // A later failure leaves the filled list as it was.
    m_Workgroups = "{\"success\":true,\"Result\":[\"WORKGROUP\"]}";
    // This time the chain runs through: WORKGROUP leads to NAS, whose shares music and video make
    // the count of 2.
    dialog.SetAddr(m_Device->Addr(), 1);
    QCOMPARE(dialog.findChild<QComboBox *>("cbShare")->count(), 2);
    // From here on share queries fail, so choosing PC below cannot bring in its shares.
    m_Device->SetReply("Smb", "Share", "{\"success\":false,\"msg\":\"denied\"}");
    dialog.findChild<QComboBox *>("cbServer")->setCurrentIndex(1);
    QCOMPARE(dialog.findChild<QComboBox *>("cbShare")->count(), 2);
    // The list still holds the two shares of NAS while PC is chosen, so the path shows the address
    // alone. With a share added it would join one server's share to another server's address.
    QCOMPARE(dialog.findChild<QLabel *>("labelPath")->text(), QString("192.168.0.9"));
}

void TestAddShareDialog::passwordStaysSecret()
{
    AddShareDialog dialog(m_Opener);
    dialog.SetAddr(m_Device->Addr(), 7);
    CJsonNode node;
    QVERIFY(node.SetContent("{\"Workgroup\":\"WORKGROUP\",\"Server\":\"PC\",\"Share\":\"backup\","
                            "\"User\":\"bo\",\"Password\":\"Zq9-secret\",\"Nickname\":\"n\"}"));
    dialog.SetInfo(node);
    QLineEdit *password = dialog.findChild<QLineEdit *>("lineEditPassword");
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QCOMPARE(password->displayText().contains("Zq9"), false);
    // By now the password has been through SetInfo and the share query that follows it, and init
    // emptied the log beforehand, so these lines cover both.
    for (const QString &line : TestUtil::LogLines())
        QVERIFY2(!line.contains("Zq9-secret"), qPrintable(line));
}

// HOME's servers are slow to come; WORKGROUP is chosen again meanwhile.
// The lists end as WORKGROUP's, however the answers come.
void TestAddShareDialog::otherWorkgroupWhileServersLoad()
{
    AddShareDialog dialog(m_Opener);
    dialog.SetAddr(m_Device->Addr(), 7);
    QComboBox *groups = dialog.findChild<QComboBox *>("cbWorkGroup");
    bool again = false;
    connect(m_Device, &TestDevice::SigRequest, this, [&](QString body) {
        // The share query for a server of HOME contains the same text, so the flag limits this to
        // the first match.
        if (again || !body.contains("\"Workgroup\":\"HOME\""))
            return;
        again = true;
        m_Device->SetDelay(800, "Smb");
        // The zero timer fires as soon as events are processed, which happens while the blocking
        // query for HOME is still waiting. The delay is removed before the new choice, so
        // WORKGROUP's queries are answered at once and can overtake the slow one.
        QTimer::singleShot(0, this, [&]() {
            m_Device->SetDelay(0, "Smb");
            groups->setCurrentIndex(0);
        });
    });
    // This call starts the HOME query, and the second choice is made inside it. The lists can
    // therefore be compared as soon as it returns.
    groups->setCurrentIndex(1);
    QVERIFY(again);
    QCOMPARE(Info(dialog), QString("{\"Workgroup\":\"WORKGROUP\",\"Server\":\"NAS\",\"IpAddr\":\"192.168.0.5\","
                                   "\"Share\":\"music\",\"Path\":\"192.168.0.5\\\\music\",\"User\":\"\","
                                   "\"Password\":\"\",\"Nickname\":\"\"}"));
}

void TestAddShareDialog::silentOnceThePageLeft_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("share") << "share";
    QTest::newRow("folder picker") << "browser";
    QTest::newRow("cover search") << "cover";
}

// Each dialog is made as its page makes it (the share dialog with no parent,
// following its opener; the others as the page's children), and the page's
// mute reaches the dialog's manager: once the page has left, it sends nothing.
void TestAddShareDialog::silentOnceThePageLeft()
{
    QFETCH(QString, dialog);
    QWidget page;
    // The page is marked as left before a dialog exists, so a dialog that only reacted to the
    // moment of leaving would fail here.
    PageState::SetLeft(&page);
    if (dialog == "share") {
        AddShareDialog share(page);
        share.SetAddr(m_Device->Addr(), 1);
    } else if (dialog == "browser") {
        // browser and cover are children of page but live on the stack. They are declared after it
        // and so destroyed first; in the other order the page would try to delete them itself.
        BrowserWidget browser(&page, m_Device->Addr(), 1, QString());
        browser.RequestRootList(QString());
    } else {
        SearchCoverArtResultDialog cover(&page, m_Device->Addr());
        cover.Search("Google", "Autumn", "Someone");
    }
    // Leaves time for a request sent later from the event loop to arrive. Without the wait an
    // empty list would say nothing about delayed ones.
    QTest::qWait(50);
    QCOMPARE(m_Device->Bodies(), QStringList());
}

// The test class is declared in this .cpp, so the moc output has to be included after it, and
// QTEST_MAIN sets up the application object that widgets need.
QTEST_MAIN(TestAddShareDialog)
#include "tst_addsharedialog.moc"
