/*
 * Checks the requests AirableManager sends and the signals it gives for the replies, with a
 * TestDevice as the other end that records bodies and returns prepared answers. Most cases are
 * table rows holding a call as a function object, so one test body serves every kind of request:
 * commands() compares the JSON sent, and replies() compares the signals as SignalTrace writes
 * them. The tests read the results straight after the call, so they rely on a request returning
 * only when its reply has been handled. The remaining tests cover artwork, overlapping requests
 * and the log.
 */
#include "manager/AirableManager.h"
#include "support/SignalTrace.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"
#include "util/DeviceTypes.h"

#include <QtTest>

#include <functional>

using AirableCall = std::function<void(AirableManager &)>;
// Lets QTest keep the function object in a data column. The rows wrap each lambda in AirableCall,
// because a value must have exactly the type its column was declared with.
Q_DECLARE_METATYPE(AirableCall)

namespace {

// The result of SetContent is not looked at, so a typo in a literal shows up only later, as an
// unexpected body.
CJsonNode Parse(const QString &json)
{
    CJsonNode node;
    node.SetContent(json);
    return node;
}

} // namespace

class TestAirableManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void commands_data();
    void commands();
    void playWithoutTracksSendsNothing();
    void replies_data();
    void replies();
    void pageArtFillsGaps();
    void nestedRequestKeepsItsServiceType();
    void passwordNeverLogged();
};

void TestAirableManager::commands_data()
{
    QTest::addColumn<AirableCall>("call");
    QTest::addColumn<QString>("body");
    // Bodies are compared as text, so the order of the keys counts too. An empty password is still
    // sent, while SaveAuth is left out unless it is true.
    QTest::newRow("login") << AirableCall([](AirableManager &m) { m.RequestLogin(4, "a", "", false); })
                           << R"({"User":"a","Pass":"","Type":4,"Cmd0":"Airable","Cmd1":"Url"})";
    QTest::newRow("login saving auth") << AirableCall([](AirableManager &m) {
        m.RequestLogin(4, "a", "p", true);
    }) << R"({"User":"a","Pass":"p","Type":4,"SaveAuth":true,"Cmd0":"Airable","Cmd1":"Url"})";
    QTest::newRow("logout") << AirableCall([](AirableManager &m) { m.RequestLogout(3, "http://x/logout"); })
                            << R"({"Cmd0":"Airable","Cmd1":"Url","Type":3,"Url":"http://x/logout"})";
    QTest::newRow("auth") << AirableCall([](AirableManager &m) { m.RequestAuth(6); })
                          << R"({"Cmd0":"Airable","Cmd1":"Auth","Type":6})";
    // An empty address drops the Url key altogether instead of sending it empty.
    QTest::newRow("first page") << AirableCall([](AirableManager &m) { m.RequestURL(2, ""); })
                                << R"({"Cmd0":"Airable","Cmd1":"Url","Type":2})";
    QTest::newRow("page") << AirableCall([](AirableManager &m) { m.RequestURL(2, "u2"); })
                          << R"({"Cmd0":"Airable","Cmd1":"Url","Type":2,"Url":"u2"})";
    // Here Url stands before Type, the other way round than in a page request; the text comparison
    // holds both orders fast.
    QTest::newRow("item action") << AirableCall([](AirableManager &m) { m.RequestActionURL(5, "act"); })
                                 << R"({"Cmd0":"Airable","Cmd1":"Url","Url":"act","Type":5})";
    // The given Cmd1 is overwritten where it stands, while the missing Cmd0 is added at the end;
    // the other keys pass through.
    QTest::newRow("recording") << AirableCall([](AirableManager &m) {
        m.RequestRecordSet(Parse(R"({"ID":"r1","Cmd1":"x","Time":3})"));
    }) << R"({"ID":"r1","Cmd1":"RecordSet","Time":3,"Cmd0":"Airable"})";
    QTest::newRow("shuffle") << AirableCall([](AirableManager &m) { m.RequestShuffle(); })
                             << R"({"Cmd0":"Remote","Key":"SHUFFLE"})";
    // Item 0 has Type 1 and gives neither a track nor a type bit. Item 1 comes last with an empty
    // Art, so the command has no Art, although item 0 had "x". Of the track's own keys Type, Acts,
    // Icon, Time and Bot1 are removed.
    QTest::newRow("play: last item decides art, folders skipped") << AirableCall([](AirableManager &m) {
        QMap<int, CJsonNode> items;
        items.insert(0, Parse(R"({"Type":1,"Art":"x","Top":"dir"})"));
        items.insert(1, Parse(R"({"Top":"t","Type":4,"Art":"","Acts":[1],"Icon":"i","Time":9,"Bot1":"b","Url":"u"})"));
        m.RequestPlay(4, items, 3, 9);
    }) << R"({"Cmd0":"Airable","Cmd1":"Play","SvcType":4,"Type":4,"Where":3,"EventID":9,"Tracks":[{"Top":"t","Art":"","Url":"u"}]})";
    // The map yields keys 2, 5, 7 whatever the order of insertion, so track a precedes b. Their
    // types combine as 4 | 16 = 20; the last item adds no bit, being of Type 1, yet still supplies
    // the Art.
    QTest::newRow("play: type bits combined") << AirableCall([](AirableManager &m) {
        QMap<int, CJsonNode> items;
        items.insert(5, Parse(R"({"Type":16,"Top":"b"})"));
        items.insert(2, Parse(R"({"Type":4,"Top":"a"})"));
        items.insert(7, Parse(R"({"Type":1,"Art":"art7"})"));
        m.RequestPlay(2, items, 0, -1);
    }) << R"({"Cmd0":"Airable","Cmd1":"Play","SvcType":2,"Art":"art7","Type":20,"Where":0,"EventID":-1,"Tracks":[{"Top":"a"},{"Top":"b"}]})";
}

void TestAirableManager::commands()
{
    QFETCH(AirableCall, call);
    QFETCH(QString, body);
    TestDevice device;
    device.SetDefaultReply(R"({"success":true})");
    AirableManager manager(nullptr);
    manager.SetAddr(device.Addr());

    call(manager);

    // Comparing the whole list also proves that exactly one request went out.
    QCOMPARE(device.Bodies(), QStringList{body});
}

void TestAirableManager::playWithoutTracksSendsNothing()
{
    // With "Where" 3 such a command would clear the queue and play nothing.
    TestDevice device;
    AirableManager manager(nullptr);
    manager.SetAddr(device.Addr());
    QMap<int, CJsonNode> folders;
    folders.insert(0, Parse(R"({"Type":1,"Top":"a"})"));
    // Type 3 is no track either, so this map leaves nothing to play, just like the empty one
    // below.
    folders.insert(1, Parse(R"({"Type":3,"Top":"b"})"));
    manager.RequestPlay(4, folders, 3, 1);
    manager.RequestPlay(4, QMap<int, CJsonNode>(), 3, 1);
    QVERIFY(device.Bodies().isEmpty());
}

void TestAirableManager::replies_data()
{
    QTest::addColumn<AirableCall>("call");
    QTest::addColumn<QByteArray>("reply");
    // The signals expected, as text; a page shows its service type, row count, name and next
    // address. An empty trace means that no signal may come.
    QTest::addColumn<QString>("trace");

    AirableCall login = [](AirableManager &m) { m.RequestLogin(3, "u", "p", true); };
    AirableCall page = [](AirableManager &m) { m.RequestURL(2, "next"); };
    // Sends a request under a bare command number, to reach the reply handling for that number
    // without the method that normally uses it.
    auto raw = [](int cmdID) {
        return AirableCall([cmdID](AirableManager &m) { m.RequestCommand(CJsonNode(0), cmdID, -1); });
    };

    QTest::newRow("login done") << login << QByteArray(R"({"success":true})") << "SigRespLoginSuccess(3,true)";
    // A Login flag turns even a successful reply into a failed login. The reply is passed on
    // whole, with the service type of the request added.
    QTest::newRow("login asked on login") << login << QByteArray(R"({"success":true,"Login":true})")
                                          << R"(SigRespLoginFail({"success":true,"Login":true,"Type":3}))";
    QTest::newRow("login asked on page, capitals") << page << QByteArray(R"({"success":true,"Login":"TRUE"})")
                                                   << R"(SigRespLoginFail({"success":true,"Login":"TRUE","Type":2}))";
    // The same flag on an auth reply is dropped in silence: neither SigRespAuth nor a login
    // signal.
    QTest::newRow("login asked on auth") << AirableCall([](AirableManager &m) { m.RequestAuth(2); })
                                         << QByteArray(R"({"success":true,"Login":"true"})") << "";
    // The text "false" must count as false, not as a value that is merely present.
    QTest::newRow("login text false") << AirableCall([](AirableManager &m) { m.RequestAuth(2); })
                                      << QByteArray(R"({"success":true,"Login":"false"})") << "SigRespAuth(2)";
    // The unknown number is reported before the Login flag is considered.
    QTest::newRow("login asked on last number")
        << raw(8) << QByteArray(R"({"success":true,"Login":true})") << "SigRespError(invalid command id)";
    QTest::newRow("logout") << AirableCall([](AirableManager &m) { m.RequestLogout(2, "x"); })
                            << QByteArray(R"({"success":true})") << "SigRespLogout";
    QTest::newRow("page") << page
                          << QByteArray(
                                 R"({"success":true,"Name":"Top 40","Next":"p2","Result":[{"Top":"a"},{"Top":"b"}]})")
                          << "SigRespURL(2,2 rows,Top 40,p2)";
    QTest::newRow("last page") << page << QByteArray(R"({"success":true,"Result":[{"Top":"a"}]})")
                               << "SigRespURL(2,1 rows,,)";
    // Form is looked at before Result, and the receiver gets the complete reply instead of rows.
    QTest::newRow("form wins over rows") << page
                                         << QByteArray(R"({"success":true,"Form":"True","Url":"f","Result":[{}]})")
                                         << R"(SigRespForm(2,{"success":true,"Form":"True","Url":"f","Result":[{}]}))";
    // A msg that is present but empty is passed on as it is; the "unknown error" text is for a
    // failure with no msg at all.
    QTest::newRow("page without rows, empty msg")
        << page << QByteArray(R"({"success":true,"msg":"","Result":[]})") << "SigRespError()";
    QTest::newRow("page without rows") << page << QByteArray(R"({"success":true,"msg":"nothing here"})")
                                       << "SigRespError(nothing here)";
    // The outcome of an action travels through SigRespError even on success, with Desc as its
    // text; without Desc the text is empty.
    QTest::newRow("action without Desc") << AirableCall([](AirableManager &m) { m.RequestActionURL(2, "a"); })
                                         << QByteArray(R"({"success":true})") << "SigRespError()";
    // Long enough to reveal any shortening on the way to the signal.
    QString longDesc(150, 'd');
    QTest::newRow("recording Desc uncut") << AirableCall([](AirableManager &m) { m.RequestRecordSet(CJsonNode(0)); })
                                          << QString(R"({"success":true,"Desc":"%1"})").arg(longDesc).toUtf8()
                                          << QString("SigRespError(%1)").arg(longDesc);
    QTest::newRow("play") << raw(4) << QByteArray(R"({"success":true})") << "";
    QTest::newRow("shuffle") << AirableCall([](AirableManager &m) { m.RequestShuffle(); })
                             << QByteArray(R"({"success":true})") << "";
    QTest::newRow("last number") << raw(8) << QByteArray(R"({"success":true})") << "SigRespError(invalid command id)";
    QTest::newRow("failure") << page << QByteArray(R"({"success":false,"msg":"expired"})") << "SigRespError(expired)";
    QTest::newRow("failure without msg") << page << QByteArray(R"({"success":false})") << "SigRespError(unknown error)";
}

void TestAirableManager::replies()
{
    QFETCH(AirableCall, call);
    QFETCH(QByteArray, reply);
    QFETCH(QString, trace);
    TestDevice device;
    device.SetDefaultReply(reply);
    AirableManager manager(nullptr);
    manager.SetAddr(device.Addr());
    // Attached before the call, since the signals come while the call is still running.
    SignalTrace signalTrace(&manager);

    call(manager);

    // One request only: handling the reply must not send another.
    QCOMPARE(device.Bodies().size(), 1);
    QCOMPARE(signalTrace.Text(), trace);
}

void TestAirableManager::pageArtFillsGaps()
{
    TestDevice device;
    // Covers an empty, a missing, an own and a null Art. Only the row with its own "B" keeps it;
    // the other three take the page's "A".
    device.SetDefaultReply(R"({"success":true,"Art":"A","Result":[{"Art":""},{"Top":"t"},{"Art":"B"},{"Art":null}]})");
    AirableManager manager(nullptr);
    manager.SetAddr(device.Addr());
    QSignalSpy page(&manager, &AirableManager::SigRespURL);

    manager.RequestURL(2, "x");

    QCOMPARE(page.count(), 1);
    // First emission, second argument: the rows come after the service type.
    QList<CJsonNode> rows = page.at(0).at(1).value<QList<CJsonNode>>();
    QStringList arts;
    for (const CJsonNode &row : rows)
        arts << row.GetString("Art");
    QCOMPARE(arts, (QStringList{"A", "A", "B", "A"}));
}

void TestAirableManager::nestedRequestKeepsItsServiceType()
{
    // A request made while another waits must not change what the first
    // reply reports.
    TestDevice device;
    device.SetReply("Airable", "Url", R"({"success":true,"Result":[{"Top":"a"}]})");
    device.SetReply("Airable", "Auth", R"({"success":true})");
    // The delay outlasts the 5 ms timer below, so the second request starts while the first still
    // waits for its reply.
    device.SetDelay(40, "Airable");
    AirableManager manager(nullptr);
    manager.SetAddr(device.Addr());
    SignalTrace trace(&manager);

    QTimer::singleShot(5, &manager, [&manager]() { manager.RequestAuth(7); });
    manager.RequestURL(2, "x");

    QCOMPARE(device.Bodies().size(), 2);
    // The inner request ends before the outer one can go on, so its signal comes first. A service
    // type kept in one shared place would make the page report 7 instead of 2.
    QCOMPARE(trace.Entries(), (QStringList{"SigRespAuth(7)", "SigRespURL(2,1 rows,,)"}));
}

void TestAirableManager::passwordNeverLogged()
{
    TestUtil::ClearLog();
    TestDevice device;
    device.SetDefaultReply(R"({"success":false,"msg":"wrong login"})");
    AirableManager manager(nullptr);
    manager.SetAddr(device.Addr());
    manager.RequestLogin(4, "someone", "pw-S3cret!", true);
    // With no address the second login takes the path of a request that cannot be sent, which must
    // keep the password out of the log too.
    manager.SetAddr(QString());
    manager.RequestLogin(4, "someone", "pw-S3cret!", true);

    // Shows that the password really went out; without this the log check could pass for a login
    // never sent.
    QVERIFY(device.LastBody().contains("pw-S3cret!"));
    // Searches for the core of the password only, so a copy that is cut or has its punctuation
    // escaped is found as well.
    QVERIFY(!TestUtil::LogLines().join('\n').contains("S3cret"));
}

// No widgets here, so an application without a screen is enough; it still provides the event loop
// for sockets and timers.
QTEST_GUILESS_MAIN(TestAirableManager)
#include "tst_airablemanager.moc"
