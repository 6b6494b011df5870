/*
 * Checks the Qobuz manager in both directions against a test device: the exact JSON that a call
 * sends, and the signals that a reply sets off. The command number ties the two together. It is
 * not part of the body, so the command test makes it visible through the reply, which different
 * numbers turn into different signals. The reply test skips the request methods and passes the
 * number in directly, which also reaches numbers that no call here uses. Two further tests look at
 * the artwork of list rows and at what the log contains after a login. Replies are handled before
 * a request returns, so the tests set up the device and the listeners first.
 */
#include "manager/QobuzManager.h"
#include "support/SignalTrace.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"

#include <QtTest>

#include <functional>

using QobuzCall = std::function<void(QobuzManager &)>;
// Needed so that the function type can be stored in a QVariant, and with it in a test data column.
Q_DECLARE_METATYPE(QobuzCall)

namespace {

// The result of SetContent is not checked, so pass only literals known to be valid JSON.
CJsonNode Parse(const QString &json)
{
    CJsonNode node;
    node.SetContent(json);
    return node;
}

// A selection keyed by row number. The entries are inserted as 4, 1, 9, but QMap iterates in key
// order, so requests list t1, t4 and then the item without an ID. The keys themselves do not
// appear in the bodies.
QMap<int, CJsonNode> Items()
{
    QMap<int, CJsonNode> items;
    items.insert(4, Parse(R"({"ID":"t4","Type":4})"));
    items.insert(1, Parse(R"({"ID":"t1","Type":4,"Top":"x"})"));
    items.insert(9, Parse(R"({"Type":4})"));
    return items;
}

} // namespace

class TestQobuzManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void commands_data();
    void commands();
    void replies_data();
    void replies();
    void listArtFillsGaps();
    void passwordNeverLogged();
};

void TestQobuzManager::commands_data()
{
    QTest::addColumn<QobuzCall>("call");
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("cmdID");
    // With both credentials empty, User and Pass are left out altogether; in the next row they
    // stand ahead of the command keys.
    QTest::newRow("login without credentials")
        << QobuzCall([](QobuzManager &m) { m.RequestLogin("", ""); }) << R"({"Cmd0":"Qobuz","Cmd1":"Login"})" << 0;
    QTest::newRow("login") << QobuzCall([](QobuzManager &m) { m.RequestLogin("u", "p"); })
                           << R"({"User":"u","Pass":"p","Cmd0":"Qobuz","Cmd1":"Login"})" << 0;
    // An empty ID is still sent here, unlike in the genre request, which drops it. Type goes out
    // in decimal: 0x88 is 136.
    QTest::newRow("category with empty id")
        << QobuzCall([](QobuzManager &m) { m.RequestCategory(0x88, "", 0, 50); })
        << R"({"Cmd0":"Qobuz","Cmd1":"Cat","Type":136,"ID":"","Start":0,"count":50})" << 1;
    QTest::newRow("search") << QobuzCall([](QobuzManager &m) { m.RequestSearch(0x14, "bach", 50, 50); })
                            << R"({"Cmd0":"Qobuz","Cmd1":"Search","Type":20,"Str":"bach","Start":50,"count":50})" << 2;
    // The argument selects the command number: an empty ID asks for the genres under 3, a given
    // one for the sub-genres under 4. That number later decides the genre flag of SigRespList.
    QTest::newRow("genres") << QobuzCall([](QobuzManager &m) { m.RequestGenre(""); })
                            << R"({"Cmd0":"Qobuz","Cmd1":"Genre"})" << 3;
    QTest::newRow("sub-genres") << QobuzCall([](QobuzManager &m) { m.RequestGenre("112"); })
                                << R"({"Cmd0":"Qobuz","Cmd1":"Genre","ID":"112"})" << 4;
    // 0x520 is 1312 in decimal. An empty genre leaves GenreID out; otherwise it is added as the
    // last key.
    QTest::newRow("recommend without genre")
        << QobuzCall([](QobuzManager &m) { m.RequestRecommend(0x520, "best-sellers", 0, 50, ""); })
        << R"({"Cmd0":"Qobuz","Cmd1":"Recommend","Type":1312,"ID":"best-sellers","Start":0,"count":50})" << 5;
    QTest::newRow("recommend with genre")
        << QobuzCall([](QobuzManager &m) { m.RequestRecommend(0x520, "best-sellers", 0, 50, "10"); })
        << R"({"Cmd0":"Qobuz","Cmd1":"Recommend","Type":1312,"ID":"best-sellers","Start":0,"count":50,"GenreID":"10"})"
        << 5;
    QTest::newRow("favourites") << QobuzCall([](QobuzManager &m) { m.RequestFavorite(0x42, 100, 50); })
                                << R"({"Cmd0":"Qobuz","Cmd1":"Favorite","Type":66,"Start":100,"count":50})" << 6;
    QTest::newRow("playlists") << QobuzCall([](QobuzManager &m) { m.RequestPlaylist(0, 50); })
                               << R"({"Cmd0":"Qobuz","Cmd1":"Playlist","Start":0,"count":50})" << 7;
    // Play sends the selected items unchanged, extra fields such as Top included, while the
    // favourite and track requests below reduce them to their IDs.
    QTest::newRow("play keeps items whole") << QobuzCall([](QobuzManager &m) {
        m.RequestPlay(Items(), 2);
    }) << R"({"Cmd0":"Qobuz","Cmd1":"Play","Where":2,"Tracks":[{"ID":"t1","Type":4,"Top":"x"},{"ID":"t4","Type":4},{"Type":4}]})"
                                            << 8;
    // The item without an ID stays in the list as an empty string, so there are as many IDs as
    // selected items.
    QTest::newRow("add favourites") << QobuzCall([](QobuzManager &m) {
        m.RequestAddFavorite(4, Items());
    }) << R"({"Cmd0":"Qobuz","Cmd1":"Add","Cmd2":"Favorite","Type":4,"IDs":["t1","t4",""]})"
                                    << 9;
    // An empty selection is not held back: the request goes out with an empty IDs array.
    QTest::newRow("delete favourites, none selected")
        << QobuzCall([](QobuzManager &m) { m.RequestDeleteFavorite(2, QMap<int, CJsonNode>()); })
        << R"({"Cmd0":"Qobuz","Cmd1":"Del","Cmd2":"Favorite","Type":2,"IDs":[]})" << 10;
    QTest::newRow("add playlist") << QobuzCall([](QobuzManager &m) { m.RequestAddPlaylist("Mine", ""); })
                                  << R"({"Cmd0":"Qobuz","Cmd1":"Add","Cmd2":"Playlist","Name":"Mine","Desc":""})" << 11;
    QTest::newRow("delete playlist") << QobuzCall([](QobuzManager &m) { m.RequestDeletePlaylist("77"); })
                                     << R"({"Cmd0":"Qobuz","Cmd1":"Del","Cmd2":"Playlist","ID":"77"})" << 12;
    QTest::newRow("delete tracks") << QobuzCall([](QobuzManager &m) { m.RequestDeleteTrack("77", Items()); })
                                   << R"({"Cmd0":"Qobuz","Cmd1":"Del","Cmd2":"Track","ID":"77","IDs":["t1","t4",""]})"
                                   << 13;
    QTest::newRow("shuffle") << QobuzCall([](QobuzManager &m) { m.RequestShuffle(); })
                             << R"({"Cmd0":"Remote","Key":"SHUFFLE"})" << 14;
}

void TestQobuzManager::commands()
{
    QFETCH(QobuzCall, call);
    QFETCH(QString, body);
    QFETCH(int, cmdID);
    TestDevice device;
    // A list reply tells the command number apart: only 4 gives genre true.
    device.SetDefaultReply(R"({"success":true,"Start":7,"Result":[{"ID":"1"}]})");
    QobuzManager manager(nullptr);
    manager.SetAddr(device.Addr());
    SignalTrace trace(&manager);

    call(manager);

    QCOMPARE(device.Bodies(), QStringList{body});
    // Numbers without an entry (8, 9, 10 and 14) get an empty string from value(), which means
    // that no signal is expected.
    static const QMap<int, QString> traces = {
        {0, "SigRespLoginSuccess"},
        {1, "SigRespList(1 rows,false,7)"},
        {2, "SigRespList(1 rows,false,7)"},
        {3, "SigRespList(1 rows,false,7)"},
        {4, "SigRespList(1 rows,true,7)"},
        {5, "SigRespList(1 rows,false,7)"},
        {6, "SigRespList(1 rows,false,7)"},
        {7, "SigRespList(1 rows,false,7)"},
        {11, "SigListUpdate"},
        {12, "SigListUpdate"},
        {13, "SigListUpdate"},
    };
    QCOMPARE(trace.Text(), traces.value(cmdID));
}

void TestQobuzManager::replies_data()
{
    QTest::addColumn<int>("cmdID");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("trace");
    // A Login field, given as true or as the text "True", means that the device wants a login
    // first. On the login command itself this is a failure and hands over the whole reply.
    QTest::newRow("login asked on login") << 0 << QByteArray(R"({"success":true,"Login":"True","User":"u"})")
                                          << R"(SigRespLoginFail({"success":true,"Login":"True","User":"u"}))";
    // On another command the same request for a login emits nothing, and the row in Result is not
    // delivered either.
    QTest::newRow("login asked on search") << 2 << QByteArray(R"({"success":true,"Login":true,"Result":[{}]})") << "";
    // The number check still applies when Login is set, so 15 is reported as invalid.
    QTest::newRow("login asked on last number")
        << 15 << QByteArray(R"({"success":true,"Login":true})") << "SigRespError(invalid command id)";
    // Same reply, different number: the flag is true for 4 and false for 3, so it follows the
    // command and not the content.
    QTest::newRow("sub-genres from 50") << 4 << QByteArray(R"({"success":true,"Start":50,"Result":[{},{}]})")
                                        << "SigRespList(2 rows,true,50)";
    QTest::newRow("genres from 50") << 3 << QByteArray(R"({"success":true,"Start":50,"Result":[{},{}]})")
                                    << "SigRespList(2 rows,false,50)";
    QTest::newRow("no Start counts as 0")
        << 1 << QByteArray(R"({"success":true,"Result":[{}]})") << "SigRespList(1 rows,false,0)";
    // Start is also read from text, so "150" gives 150; text that is not a number gives 0, the
    // same as a missing Start.
    QTest::newRow("Start as text") << 1 << QByteArray(R"({"success":true,"Start":"150","Result":[{}]})")
                                   << "SigRespList(1 rows,false,150)";
    QTest::newRow("Start not a number") << 1 << QByteArray(R"({"success":true,"Start":"x","Result":[{}]})")
                                        << "SigRespList(1 rows,false,0)";
    // An empty list is reported as an error carrying the msg, although success is true. Without a
    // msg the error text is empty.
    QTest::newRow("past the end") << 7 << QByteArray(R"({"success":true,"msg":"no more","Result":[]})")
                                  << "SigRespError(no more)";
    QTest::newRow("no rows, no msg") << 5 << QByteArray(R"({"success":true})") << "SigRespError()";
    // Changes to favourites are silent, whereas deleting a playlist emits SigListUpdate.
    QTest::newRow("add favourites") << 9 << QByteArray(R"({"success":true})") << "";
    QTest::newRow("delete favourites") << 10 << QByteArray(R"({"success":true})") << "";
    QTest::newRow("delete playlist") << 12 << QByteArray(R"({"success":true})") << "SigListUpdate";
    QTest::newRow("last number") << 15 << QByteArray(R"({"success":true})") << "SigRespError(invalid command id)";
    QTest::newRow("failure") << 1 << QByteArray(R"({"success":false,"msg":"offline"})") << "SigRespError(offline)";
    QTest::newRow("not json") << 1 << QByteArray("nope") << "SigRespError(invalid data)";
}

void TestQobuzManager::replies()
{
    QFETCH(int, cmdID);
    QFETCH(QByteArray, reply);
    QFETCH(QString, trace);
    TestDevice device;
    device.SetDefaultReply(reply);
    QobuzManager manager(nullptr);
    manager.SetAddr(device.Addr());
    SignalTrace signalTrace(&manager);

    manager.RequestCommand(CJsonNode(CJsonNode::Object), cmdID, -1);

    QCOMPARE(signalTrace.Text(), trace);
}

// The Art of the reply serves as a default for its rows: the first row has none and takes a.jpg,
// the second keeps its own.
void TestQobuzManager::listArtFillsGaps()
{
    TestDevice device;
    device.SetDefaultReply(R"({"success":true,"Art":"http://img/a.jpg","Result":[{"ID":"1"},{"ID":"2","Art":"own"}]})");
    QobuzManager manager(nullptr);
    manager.SetAddr(device.Addr());
    QSignalSpy list(&manager, &QobuzManager::SigRespList);

    manager.RequestCategory(2, "x", 0, 50);

    QCOMPARE(list.count(), 1);
    QList<CJsonNode> rows = list.at(0).at(0).value<QList<CJsonNode>>();
    // A failed QCOMPARE leaves the test function, so the row accesses below cannot run past the
    // end of a shorter list.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).GetString("Art"), QString("http://img/a.jpg"));
    QCOMPARE(rows.at(1).GetString("Art"), QString("own"));
}

void TestQobuzManager::passwordNeverLogged()
{
    // Drops earlier lines so that the check at the end sees only what these two logins wrote.
    TestUtil::ClearLog();
    TestDevice device;
    device.SetDefaultReply(R"({"success":false,"msg":"bad password"})");
    QobuzManager manager(nullptr);
    manager.SetAddr(device.Addr());
    manager.RequestLogin("someone", "pw-S3cret!");
    // With an empty address the second login takes the path without a device, whose log output has
    // to leave the password out as well.
    manager.SetAddr(QString());
    manager.RequestLogin("someone", "pw-S3cret!");

    // Shows that the password really was sent; otherwise its absence from the log would prove
    // nothing.
    QVERIFY(device.LastBody().contains("pw-S3cret!"));
    // Searches for the inner part only, so a password logged with its punctuation escaped would
    // still be found.
    QVERIFY(!TestUtil::LogLines().join('\n').contains("S3cret"));
}

QTEST_GUILESS_MAIN(TestQobuzManager)
#include "tst_qobuzmanager.moc"
