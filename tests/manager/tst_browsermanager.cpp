/*
 * Checks BrowserManager from both sides: the exact body each call sends for folders, playback,
 * file work, tags and network shares, and the signals that replies set off. The two tables keep
 * these apart, as the reply table sends bare command numbers through RequestCommand. Further tests
 * cover state and order: options that change later requests, file work without names, queries run
 * on a test database, requests made from inside an answer, and a password that must stay out of
 * the log.
 */
#include "manager/BrowserManager.h"
#include "manager/SQLManager.h"
#include "network/ReplyParser.h"
#include "support/SignalTrace.h"
#include "support/TestDevice.h"
#include "support/TestMusicDB.h"
#include "support/TestUtil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <functional>

using BrowserCall = std::function<void(BrowserManager &)>;
// Lets QTest store the function in a QVariant, which is how a column passes its value to QFETCH.
Q_DECLARE_METATYPE(BrowserCall)

namespace {

// Makes a quoted, escaped JSON string by writing a one-element array and cutting off its brackets,
// since QJsonDocument does not take a bare string. SQL text with quotes in it can then be placed
// in an expected body.
QString JsonText(const QString &text)
{
    QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// The result of SetContent is not checked, so the text passed in must be valid JSON.
CJsonNode Parse(const QString &json)
{
    CJsonNode node;
    node.SetContent(json);
    return node;
}

} // namespace

class TestBrowserManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void commands_data();
    void commands();
    void options();
    void noNamesSendsNothing();
    void replies_data();
    void replies();
    void infoBotCarriesRowIndex();
    void categoryNamesOnTheDatabase();
    void nestedShareRequests();
    void sharePasswordNeverLogged();
};

// Bodies are compared as text, so the order of the keys counts as well as their values. Calls that
// take a node keep its keys in front and add their own after them.
void TestBrowserManager::commands_data()
{
    QTest::addColumn<BrowserCall>("call");
    QTest::addColumn<QString>("body");
    QTest::newRow("root") << BrowserCall([](BrowserManager &m) { m.RequestRoot(true); })
                          << R"({"Cmd0":"Browser","Cmd1":"Root","DirOnly":true,"Image":false})";
    QTest::newRow("root by extension") << BrowserCall([](BrowserManager &m) { m.RequestRootExt("iso"); })
                                       << R"({"Cmd0":"Browser","Cmd1":"Root","Ext":"iso"})";
    QTest::newRow("folder") << BrowserCall([](BrowserManager &m) { m.RequestFolder("/hdd/a b", false, true); })
                            << R"({"Cmd0":"Browser","Cmd1":"Folder","Path":"/hdd/a b","DirOnly":false,"Image":true})";
    QTest::newRow("folder by extension") << BrowserCall([](BrowserManager &m) { m.RequestFolderExt("/usb", ""); })
                                         << R"({"Cmd0":"Browser","Cmd1":"Folder","Path":"/usb","Ext":""})";
    // The caller's other keys survive. "Cmd1" is overwritten in its old place and "Cmd0", which
    // was missing, is added at the end.
    QTest::newRow("folder on the caller's object") << BrowserCall([](BrowserManager &m) {
        m.RequestFolderNode(Parse(R"({"Path":"/net","Cmd1":"x","Upnp":true})"));
    }) << R"({"Path":"/net","Cmd1":"Folder","Upnp":true,"Cmd0":"Browser"})";
    // Row 4 is not sent to the device. It stays on this side and returns with the answer, as
    // infoBotCarriesRowIndex() checks.
    QTest::newRow("info bot") << BrowserCall([](BrowserManager &m) { m.RequestInfoBot("/a/x.flac", 4); })
                              << R"({"Cmd0":"Browser","Cmd1":"Info","Cmd2":"Bot","Path":"/a/x.flac"})";
    // Empty name lists leave out "Dirs" and "Files" altogether, not as empty arrays. "SubDir"
    // comes from the manager's option and not from the call.
    QTest::newRow("play without names") << BrowserCall([](BrowserManager &m) { m.RequestPlay("/a", {}, {}, 0); })
                                        << R"({"Cmd0":"Browser","Cmd1":"Play","Where":0,"SubDir":true,"Root":"/a"})";
    QTest::newRow("play") << BrowserCall([](BrowserManager &m) {
        m.RequestPlay("/a", {"d1"}, {"f1", "f2"}, 3);
    }) << R"({"Cmd0":"Browser","Cmd1":"Play","Where":3,"SubDir":true,"Root":"/a","Dirs":["d1"],"Files":["f1","f2"]})";
    // The indexes travel as strings, not as numbers.
    QTest::newRow("playlist file") << BrowserCall([](BrowserManager &m) {
        m.RequestPlsPlay("/a/l.m3u", {"0", "2"}, 1);
    }) << R"({"Cmd0":"Browser","Cmd1":"Pls","Cmd2":"Play","Where":1,"Path":"/a/l.m3u","Indexes":["0","2"]})";
    // Without indexes the key is left out and the request names only the playlist file.
    QTest::newRow("playlist file whole") << BrowserCall([](BrowserManager &m) {
        m.RequestPlsPlay("/a/l.m3u", {}, 1);
    }) << R"({"Cmd0":"Browser","Cmd1":"Pls","Cmd2":"Play","Where":1,"Path":"/a/l.m3u"})";
    // The items come from the caller's node, which is why they stand before the command keys.
    QTest::newRow("upnp") << BrowserCall([](BrowserManager &m) {
        m.RequestUpnpPlay(Parse(R"({"Items":[{"Url":"u"}]})"), 7, 2);
    }) << R"({"Items":[{"Url":"u"}],"Cmd0":"Browser","Cmd1":"Upnp","Cmd2":"Play","EventID":7,"Where":2})";
    // The mode becomes "Cmd2" itself, unlike the format of the convert request, which has a key of
    // its own.
    QTest::newRow("replay gain") << BrowserCall([](BrowserManager &m) {
        m.RequestReplayGain("/a", {"x"}, "Clear", 7);
    }) << R"({"Cmd0":"Browser","Cmd1":"ReplayGain","Cmd2":"Clear","EventID":7,"Root":"/a","Paths":["x"]})";
    QTest::newRow("convert") << BrowserCall([](BrowserManager &m) {
        m.RequestConvert("/a", {"x", "y"}, "FLAC", 7);
    }) << R"({"Cmd0":"Browser","Cmd1":"Convert","Format":"FLAC","EventID":7,"Root":"/a","Paths":["x","y"]})";
    QTest::newRow("new folder") << BrowserCall([](BrowserManager &m) { m.RequestCreateFolder("/a/new"); })
                                << R"({"Cmd0":"Browser","Cmd1":"CreateFolder","Path":"/a/new"})";
    QTest::newRow("rename") << BrowserCall([](BrowserManager &m) { m.RequestRename("/a/x", "/a/y"); })
                            << R"({"Cmd0":"Browser","Cmd1":"Rename","Src":"/a/x","Dst":"/a/y"})";
    // Deleting is a "Copy" command with "Delete":true. It carries neither a target nor
    // "Overwrite".
    QTest::newRow("delete") << BrowserCall([](BrowserManager &m) {
        m.RequestDelete("/a", {"x"}, 7);
    }) << R"({"Cmd0":"Browser","Cmd1":"Copy","Delete":true,"EventID":7,"SrcPath":"/a","SrcPaths":["x"]})";
    // The fourth argument chooses between copy and move. False leaves "Move" out instead of
    // sending it as false; "Overwrite" is taken from the manager's option.
    QTest::newRow("copy") << BrowserCall([](BrowserManager &m) {
        m.RequestCopy("/a", {"x"}, "/b", false, 7);
    }) << R"({"Cmd0":"Browser","Cmd1":"Copy","EventID":7,"Overwrite":true,"SrcPath":"/a","SrcPaths":["x"],"DstPath":"/b"})";
    QTest::newRow("move") << BrowserCall([](BrowserManager &m) {
        m.RequestCopy("/a", {"x"}, "/b", true, 7);
    }) << R"({"Cmd0":"Browser","Cmd1":"Copy","Move":true,"EventID":7,"Overwrite":true,"SrcPath":"/a","SrcPaths":["x"],"DstPath":"/b"})";
    // Scanning goes to "MusicDB" and not to "Browser", though the same manager sends it.
    QTest::newRow("scan") << BrowserCall([](BrowserManager &m) { m.RequestScanDB("/a", 7); })
                          << R"({"Cmd0":"MusicDB","Cmd1":"ScanDB","EventID":7,"Path":"/a"})";
    QTest::newRow("remove from database") << BrowserCall([](BrowserManager &m) { m.RequestRemoveDB("/a", 7); })
                                          << R"({"Cmd0":"MusicDB","Cmd1":"RemoveDB","EventID":7,"Path":"/a"})";
    QTest::newRow("cover art with empty image address") << BrowserCall([](BrowserManager &m) {
        m.RequestSetArt("/a", {"s.flac"}, "", "t", 7);
    }) << R"({"Cmd0":"Browser","Cmd1":"SetArt","EventID":7,"Root":"/a","SongFiles":["s.flac"],"CoverArt":{"ImageUrl":"","ThumUrl":"t"}})";
    QTest::newRow("song tags") << BrowserCall([](BrowserManager &m) { m.RequestInfoSong("/a/s.flac"); })
                               << R"({"Cmd0":"Browser","Cmd1":"Info","Cmd2":"Song","Path":"/a/s.flac"})";
    // The tags are written at the top level beside the command keys, not in an object of their
    // own.
    QTest::newRow("save tags") << BrowserCall([](BrowserManager &m) {
        m.RequestInfoSetTag(Parse(R"({"Title":"t","Artist":"a"})"), "/a/s.flac");
    }) << R"({"Title":"t","Artist":"a","Cmd0":"Browser","Cmd1":"Info","Cmd2":"SetTag","Path":"/a/s.flac"})";
    QTest::newRow("shuffle") << BrowserCall([](BrowserManager &m) { m.RequestShuffle(); })
                             << R"({"Cmd0":"Remote","Key":"SHUFFLE"})";
    // Both sides take the query from SQLManager, so a changed query does not break this row. Only
    // its way into the body is checked.
    QTest::newRow("category names") << BrowserCall([](BrowserManager &m) { m.RequestCategoryList(4); })
                                    << QString(R"({"Cmd0":"Query","Cmd1":"Song","As":true,"Al":false,"Sql":%1})")
                                           .arg(JsonText(SQLManager().GetQueryCategoryNameList(4)));
    QTest::newRow("category names of no category") << BrowserCall([](BrowserManager &m) { m.RequestCategoryList(8); })
                                                   << R"({"Cmd0":"Query","Cmd1":"Song","As":true,"Al":false,"Sql":""})";
    QTest::newRow("workgroups") << BrowserCall([](BrowserManager &m) { m.RequestSmbWorkgroup(7); })
                                << R"({"Cmd0":"Smb","Cmd1":"Workgroup","EventID":7})";
    QTest::newRow("servers") << BrowserCall([](BrowserManager &m) { m.RequestSmbServer(7, "WORKGROUP"); })
                             << R"({"Cmd0":"Smb","Cmd1":"Server","Workgroup":"WORKGROUP","EventID":7})";
    // The server's node goes back whole, so a row from the server list can be passed in as it is.
    QTest::newRow("shares") << BrowserCall([](BrowserManager &m) {
        m.RequestSmbShare(7, Parse(R"({"Server":"nas","IpAddr":"10.0.0.2"})"));
    }) << R"({"Server":"nas","IpAddr":"10.0.0.2","Cmd0":"Smb","Cmd1":"Share","EventID":7})";
    QTest::newRow("share info") << BrowserCall([](BrowserManager &m) { m.RequestSmbInfo(7, "music"); })
                                << R"({"Cmd0":"Smb","Cmd1":"Info","Name":"music","EventID":7})";
    QTest::newRow("share delete") << BrowserCall([](BrowserManager &m) { m.RequestSmbDel(7, "music"); })
                                  << R"({"Cmd0":"Smb","Cmd1":"Del","Name":"music","EventID":7})";
}

void TestBrowserManager::commands()
{
    QFETCH(BrowserCall, call);
    QFETCH(QString, body);
    TestDevice device;
    BrowserManager manager(nullptr);
    manager.SetAddr(device.Addr());
    call(manager);
    // Comparing with a list of one also proves that the call sent nothing else.
    QCOMPARE(device.Bodies(), QStringList{body});
}

void TestBrowserManager::options()
{
    TestDevice device;
    BrowserManager manager(nullptr);
    manager.SetAddr(device.Addr());
    // Both options start as true, which the bodies in the commands table rely on.
    QVERIFY(manager.GetSubDir());
    QVERIFY(manager.GetOverwrite());
    manager.SetSubDir(false);
    manager.SetOverwrite(false);
    // Setting an option sends nothing. It takes effect only in the requests that follow.
    QVERIFY(device.Bodies().isEmpty());

    manager.RequestPlay("/a", {}, {"f"}, 0);
    manager.RequestCopy("/a", {"x"}, "/b", false, 1);
    QCOMPARE(
        device.Bodies(),
        (QStringList{
            R"({"Cmd0":"Browser","Cmd1":"Play","Where":0,"SubDir":false,"Root":"/a","Files":["f"]})",
            R"({"Cmd0":"Browser","Cmd1":"Copy","EventID":1,"Overwrite":false,"SrcPath":"/a","SrcPaths":["x"],"DstPath":"/b"})",
        }));
}

void TestBrowserManager::noNamesSendsNothing()
{
    // Without "SrcPaths" the device would act on the whole folder.
    TestDevice device;
    BrowserManager manager(nullptr);
    manager.SetAddr(device.Addr());
    // Delete, copy and move are tried in turn, because a missing check in one of them would be
    // enough to send a request without names.
    manager.RequestDelete("/a", {}, 7);
    manager.RequestCopy("/a", {}, "/b", false, 7);
    manager.RequestCopy("/a", {}, "/b", true, 7);
    QVERIFY(device.Bodies().isEmpty());
}

// Gives a command number, the device's raw reply and the signals expected from it. In the trace,
// lists of nodes appear as a row count, lists of text with their values, and signals are separated
// by semicolons.
void TestBrowserManager::replies_data()
{
    QTest::addColumn<int>("cmdID");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("trace");
    QTest::newRow("root") << 0 << QByteArray(R"({"success":true,"Result":[{"Path":"hdd"}]})") << "SigRespList(1 rows)";
    QTest::newRow("folder") << 1 << QByteArray(R"({"success":true,"Result":[{"Path":"a"},{"Path":"b"}]})")
                            << "SigRespList(2 rows)";
    // A folder without rows is reported through the error signal with the device's message, even
    // though the reply says success. No empty list is sent.
    QTest::newRow("empty folder") << 1 << QByteArray(R"({"success":true,"msg":"empty folder","Result":[]})")
                                  << "SigRespError(empty folder)";
    QTest::newRow("folder without Result") << 1 << QByteArray(R"({"success":true})") << "SigRespError()";
    QTest::newRow("song tags") << 16 << QByteArray(R"({"success":true,"Title":"t"})")
                               << R"(SigInfoTagUpdate({"success":true,"Title":"t"}))";
    QTest::newRow("category names") << 19 << QByteArray(R"({"success":true,"Result":[{"name":"a"}]})")
                                    << "SigRespCategoryList(1 rows)";
    // An empty list of names raises no signal at all, unlike an empty folder, so a receiver must
    // not wait for one.
    QTest::newRow("no category names") << 19 << QByteArray(R"({"success":true,"Result":[]})") << "";
    // Entries are turned into text, 7 into "7" and true into "true", while null is dropped: four
    // entries give three names.
    QTest::newRow("workgroups") << 20 << QByteArray(R"({"success":true,"Result":["WG",7,true,null]})")
                                << "SigRespSMBWorkGroup([WG|7|true])";
    // Workgroups are announced even when there are none, so the receiver gets an empty list and
    // not silence.
    QTest::newRow("workgroups without Result") << 20 << QByteArray(R"({"success":true})") << "SigRespSMBWorkGroup([])";
    QTest::newRow("servers") << 21 << QByteArray(R"({"success":true,"Result":[{"Server":"nas"}]})")
                             << "SigRespSMBServer(1 rows)";
    // Servers differ from workgroups here: an empty result raises no signal.
    QTest::newRow("no servers") << 21 << QByteArray(R"({"success":true,"Result":[]})") << "";
    QTest::newRow("shares") << 22 << QByteArray(R"({"success":true,"Result":["music","video"]})")
                            << "SigRespSMBShare([music|video])";
    // More than any list takes: the first ones, and the user told.
    QByteArray names, servers;
    QStringList kept;
    // Runs up to and including kMaxShares, which makes one entry too many. With a bound of 2 it
    // would build n0, n1 and n2 and keep n0 and n1.
    for (int i = 0; i <= BrowserManager::kMaxShares; ++i) {
        // The comma goes before every entry but the first, so the text needs no trimming at the
        // end.
        names += (i ? ",\"n" : "\"n") + QByteArray::number(i) + "\"";
        servers += QByteArray(i ? "," : "") + "{\"Server\":\"nas\"}";
        if (i < BrowserManager::kMaxShares)
            kept << QString("n%1").arg(i);
    }
    // Ends with the semicolon that separates signals in the trace, so the list signal can be added
    // directly after it.
    const QString told =
        QString("SigRespError(Only the first %1 rows are shown.);").arg(QLocale().toString(BrowserManager::kMaxShares));
    QTest::newRow("too many workgroups") << 20 << "{\"success\":true,\"Result\":[" + names + "]}"
                                         << told + "SigRespSMBWorkGroup([" + kept.join('|') + "])";
    QTest::newRow("too many servers") << 21 << "{\"success\":true,\"Result\":[" + servers + "]}"
                                      << told + QString("SigRespSMBServer(%1 rows)").arg(BrowserManager::kMaxShares);
    QTest::newRow("too many shares") << 22 << "{\"success\":true,\"Result\":[" + names + "]}"
                                     << told + "SigRespSMBShare([" + kept.join('|') + "])";
    // A folder longer than any list: its first rows, and the user told
    // (the trace groups by signal).
    QTest::newRow("folder cut short") << 1
                                      << "{\"success\":true,\"Result\":["
                                             + QByteArray("{},").repeated(ReplyParser::kMaxRows) + "{}]}"
                                      << QString("SigRespError(Only the first %1 rows are shown.);SigRespList(%2 rows)")
                                             .arg(QLocale().toString(ReplyParser::kMaxRows))
                                             .arg(ReplyParser::kMaxRows);
    QTest::newRow("share info") << 24 << QByteArray(R"({"success":true,"Name":"m"})")
                                << R"(SigRespSMBInfo({"success":true,"Name":"m"}))";
    // After these commands the manager sends no data, only the notice that lists have changed and
    // need to be asked for again.
    for (int update : {7, 8, 9, 10, 11, 12, 13, 14, 15, 23, 25})
        QTest::newRow(qPrintable(QString("list update %1").arg(update)))
            << update << QByteArray(R"({"success":true})") << "SigListUpdate";
    // Numbers outside the range, such as 27 and -3, are ignored without an error.
    for (int silent : {3, 4, 5, 6, 17, 18, 27, -3})
        QTest::newRow(qPrintable(QString("silent %1").arg(silent)))
            << silent << QByteArray(R"({"success":true})") << "";
    // Only 26 among the numbers listed here is refused, and this happens although the reply is a
    // success.
    QTest::newRow("last number") << 26 << QByteArray(R"({"success":true})") << "SigRespError(invalid command id)";
    // Number 10 gives a list update on success. A failed reply must raise the error alone, or
    // lists would be loaded again for nothing.
    QTest::newRow("failure") << 10 << QByteArray(R"({"success":false,"msg":"read only"})") << "SigRespError(read only)";
}

void TestBrowserManager::replies()
{
    QFETCH(int, cmdID);
    QFETCH(QByteArray, reply);
    QFETCH(QString, trace);
    TestDevice device;
    device.SetDefaultReply(reply);
    BrowserManager manager(nullptr);
    manager.SetAddr(device.Addr());
    SignalTrace signalTrace(&manager);
    // Sends an empty object under the given number. The device answers with its default reply
    // whatever the body, so only the number decides which signal follows.
    manager.RequestCommand(CJsonNode(CJsonNode::Object), cmdID, -1);
    QCOMPARE(signalTrace.Text(), trace);
}

void TestBrowserManager::infoBotCarriesRowIndex()
{
    TestDevice device;
    // The reply is tied to all three command keys, so a request with a different "Cmd2" would not
    // get it.
    device.SetReply("Browser", "Info", "Bot", R"({"success":true,"Bot":"44.1 kHz"})");
    BrowserManager manager(nullptr);
    manager.SetAddr(device.Addr());
    SignalTrace trace(&manager);
    manager.RequestInfoBot("/a/x.flac", 3);
    // Row 0 is tried as well because it is a valid row and must not be taken for a missing index.
    manager.RequestInfoBot("/a/y.flac", 0);
    QCOMPARE(trace.Entries(), (QStringList{R"(SigInfoBotUpdate({"success":true,"Bot":"44.1 kHz"},3))",
                                           R"(SigInfoBotUpdate({"success":true,"Bot":"44.1 kHz"},0))"}));
}

// Runs the manager's real queries on a test database, which the commands table cannot do since it
// compares only their text.
void TestBrowserManager::categoryNamesOnTheDatabase()
{
    TestMusicDB db;
    QVERIFY(db.IsOpen());
    TestDevice device;
    // The device runs the SQL of the request and returns the rows as its reply. The database is
    // captured by reference, so it is declared before the device and outlives it.
    device.SetHandler("Query", [&db](const CJsonNode &request) { return db.ReplyText(request.GetString("Sql")); });
    BrowserManager manager(nullptr);
    manager.SetAddr(device.Addr());
    QSignalSpy names(&manager, &BrowserManager::SigRespCategoryList);
    QSignalSpy error(&manager, &BrowserManager::SigRespError);

    for (int category = 0; category <= 5; ++category)
        manager.RequestCategoryList(category);

    QCOMPARE(error.count(), 0);
    // A category without names raises no signal, so six requests may give fewer than six answers.
    // Errors have been ruled out by the check before.
    QVERIFY(names.count() >= 3);
    // Artists (category 2) come back with the fixture's names.
    bool sawArtists = false;
    // Looks for both names in one answer. The rows are searched as text, so the test does not
    // depend on the key that holds the name.
    for (const QList<QVariant> &args : names) {
        QStringList values;
        for (const CJsonNode &row : args.at(0).value<QList<CJsonNode>>())
            values << row.ToString();
        if (values.join(' ').contains("Cleo Dawn") && values.join(' ').contains("O'Neil"))
            sawArtists = true;
    }
    QVERIFY(sawArtists);
}

void TestBrowserManager::nestedShareRequests()
{
    // The share dialog asks for servers and shares from inside the answer
    // to the workgroups; each answer reaches its own signal, and a list
    // already handed out stays as it was when a nested reply refills the
    // manager's buffer.
    TestDevice device;
    device.SetReply("Smb", "Workgroup", R"({"success":true,"Result":["WG"]})");
    int serverCalls = 0;
    // The first call returns two servers and later calls return one. The different sizes show
    // whether the outer list was overwritten by the nested answer.
    device.SetHandler("Smb", "Server", [&serverCalls](const CJsonNode &) {
        return ++serverCalls == 1 ? QByteArray(R"({"success":true,"Result":[{"Server":"nas"},{"Server":"pc"}]})")
                                  : QByteArray(R"({"success":true,"Result":[{"Server":"other"}]})");
    });
    device.SetReply("Smb", "Share", R"({"success":true,"Result":["music"]})");
    BrowserManager manager(nullptr);
    manager.SetAddr(device.Addr());
    // Attached before the slots below. Qt calls slots in the order they were connected, so an
    // answer is recorded before the requests it sets off.
    SignalTrace trace(&manager);
    int firstListAfterNesting = -1;
    // Asks for the servers while the workgroup answer is still being delivered, so the first
    // request has not returned yet.
    connect(&manager, &BrowserManager::SigRespSMBWorkGroup, &manager,
            [&manager](QStringList groups) { manager.RequestSmbServer(7, groups.value(0)); });
    connect(&manager, &BrowserManager::SigRespSMBServer, &manager,
            [&manager, &firstListAfterNesting](QList<CJsonNode> list) {
                // Ends the chain. The nested server list has one row and returns here; without
                // this it would ask for servers again from inside its own answer, without end. The
                // -1 guards against a second run after the first has finished.
                if (firstListAfterNesting != -1 || list.size() != 2)
                    return;
                manager.RequestSmbServer(7, "OTHER");
                // Uses the outer list after the nested reply has come in. Its first row must still
                // be the server "nas", which the fourth body confirms.
                manager.RequestSmbShare(7, list.first());
                firstListAfterNesting = list.size();
            });

    // Sets off the whole chain. When it returns, the nested requests have been answered too, so
    // the checks need no wait.
    manager.RequestSmbWorkgroup(7);

    // One request for workgroups, two for servers and one for shares.
    QCOMPARE(device.Bodies().size(), 4);
    QCOMPARE(device.Bodies().at(3), QString(R"({"Server":"nas","Cmd0":"Smb","Cmd1":"Share","EventID":7})"));
    QCOMPARE(
        trace.Text(),
        QString(
            "SigRespSMBWorkGroup([WG]);SigRespSMBServer(2 rows);SigRespSMBServer(1 rows);SigRespSMBShare([music])"));
    // The outer list still has its two rows, although the nested reply held only one.
    QCOMPARE(firstListAfterNesting, 2);
}

void TestBrowserManager::sharePasswordNeverLogged()
{
    TestUtil::ClearLog();
    TestDevice device;
    // A refused request is used so that the path that reports errors runs too, where request
    // details could end up in the log.
    device.SetDefaultReply(R"({"success":false,"msg":"access denied"})");
    BrowserManager manager(nullptr);
    manager.SetAddr(device.Addr());
    CJsonNode share = Parse(
        R"({"Workgroup":"WG","Server":"nas","IpAddr":"10.0.0.2","Share":"m","Path":"","User":"u","Password":"pw-S3cret!","Nickname":"n"})");
    manager.RequestSmbSet(7, share);
    // Without an address the second request cannot reach the device, which tries the path for
    // failed sending as well.
    manager.SetAddr(QString());
    manager.RequestSmbSet(7, share);

    // The device must still get the password unchanged. As the second request never arrived, the
    // last body is that of the first.
    QVERIFY(
        device.LastBody().endsWith(R"("Password":"pw-S3cret!","Nickname":"n","Cmd0":"Smb","Cmd1":"Set","EventID":7})"));
    // Searches for a part of the password, so a line that holds it cut short at either end can be
    // caught as well.
    QVERIFY(!TestUtil::LogLines().join('\n').contains("S3cret"));
}

QTEST_GUILESS_MAIN(TestBrowserManager)
#include "tst_browsermanager.moc"
