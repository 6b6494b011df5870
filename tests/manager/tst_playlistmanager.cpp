/*
 * Runs a PlaylistManager against a local TestDevice and checks both directions: the JSON body each
 * request sends, and the signals each kind of reply causes. The two tables keep these apart, since
 * the reply rows bypass the request methods and pass a command number directly. The last test
 * joins both halves by letting the device answer from a TestMusicDB, so the SQL is really
 * executed. Results are compared straight after each call, which relies on a request having been
 * answered and handled before it returns.
 */
#include "manager/MusicDBTypes.h"
#include "manager/PlaylistManager.h"
#include "manager/SQLManager.h"
#include "support/SignalTrace.h"
#include "support/TestDevice.h"
#include "support/TestMusicDB.h"
#include "support/TestUtil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <functional>

using PlaylistCall = std::function<void(PlaylistManager &)>;
// Lets the std::function travel through a Qt Test data column and QFETCH. The macro has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(PlaylistCall)

namespace {

// Gives the text as a quoted and escaped JSON string. It is wrapped in an array to make a
// document, then the brackets are cut off: a"b becomes ["a\"b"], 8 bytes, and the middle 6 are
// "a\"b" with its quotes.
QString JsonText(const QString &text)
{
    QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// %1 stands without quotes because JsonText() supplies them. The key order matters, as bodies are
// compared as text. With a single arg() call, a percent sign inside the SQL is not expanded again.
QString Query(const QString &sql)
{
    return QString(R"({"Cmd0":"Query","Cmd1":"Song","As":true,"Sql":%1})").arg(JsonText(sql));
}

// The device answers a query without rows with "not found".
void ServeDatabase(TestDevice &device, TestMusicDB &db)
{
    // The handler keeps a reference to db, so db must outlive the device's use of it; the caller
    // declares it first for that reason.
    device.SetHandler("Query", [&db](const CJsonNode &request) {
        CJsonNode reply = db.Reply(request.GetString("Sql"));
        // Only a successful reply with no rows gets the message. A failed one passes through as
        // the database gave it.
        if (reply.GetBool("success") && reply.GetArray("Result").ArraySize() == 0)
            reply.Add("msg", "Not Found");
        return reply.ToByteArray(true);
    });
}

QStringList Titles(const QList<CJsonNode> &rows)
{
    QStringList titles;
    for (const CJsonNode &row : rows)
        titles << row.GetString("title");
    return titles;
}

} // namespace

class TestPlaylistManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void commands_data();
    void commands();
    void replies_data();
    void replies();
    void noPlaylistsEndsAfterOneReply();
    void queriesOnTheDatabase();
};

void TestPlaylistManager::commands_data()
{
    // The expected SQL comes from SQLManager, so these rows fix how a query is wrapped, not what
    // it says. The three read queries are run for real in queriesOnTheDatabase().
    SQLManager sql;
    QTest::addColumn<PlaylistCall>("call");
    QTest::addColumn<QString>("body");
    QTest::newRow("playlists") << PlaylistCall([](PlaylistManager &m) { m.RequestPlaylist(); })
                               << Query(sql.GetQueryPlaylistList());
    QTest::newRow("tracks") << PlaylistCall([](PlaylistManager &m) { m.RequestTrackList(3); })
                            << Query(sql.GetQueryPlaylistTrackList(3));
    QTest::newRow("summary") << PlaylistCall([](PlaylistManager &m) { m.RequestPlaylistInfo(3); })
                             << Query(sql.GetQueryPlaylistOverview(3));
    // The map goes from position to ID, and IDs are sent in position order: 2 holds 17 and 5 holds
    // 31, giving [17,31] although 31 was listed first.
    QTest::newRow("play next") << PlaylistCall([](PlaylistManager &m) {
        m.RequestPlaylistPlay({{5, 31}, {2, 17}}, iPlayWhere_Next);
    }) << R"({"IDs":[17,31],"Cmd0":"Playlist","Cmd1":"Play","Where":2})";
    // A position of -1 leaves the Where key out altogether.
    QTest::newRow("play without position") << PlaylistCall([](PlaylistManager &m) {
        m.RequestPlaylistPlay({{5, 31}, {2, 17}}, -1);
    }) << R"({"IDs":[17,31],"Cmd0":"Playlist","Cmd1":"Play"})";
    // Quotes in a name must reach the device escaped, or the body would no longer be valid JSON.
    QTest::newRow("new") << PlaylistCall([](PlaylistManager &m) { m.RequestNewPlaylist("Road \"trip\""); })
                         << R"({"Cmd0":"Playlist","Cmd1":"New","Name":"Road \"trip\""})";
    QTest::newRow("rename") << PlaylistCall([](PlaylistManager &m) { m.RequestRenamePlaylist(3, "B"); })
                            << R"({"Cmd0":"Playlist","Cmd1":"Rename","PlsID":3,"Name":"B"})";
    QTest::newRow("delete playlists") << PlaylistCall([](PlaylistManager &m) {
        m.RequestDeletePlaylist({{1, 9}, {0, 4}});
    }) << R"({"IDs":[4,9],"Cmd0":"Playlist","Cmd1":"Del","Cmd2":"Pls"})";
    QTest::newRow("play tracks") << PlaylistCall([](PlaylistManager &m) {
        m.RequestTrackPlay({{0, 12}}, iPlayWhere_Clear);
    }) << R"({"IDs":[12],"Cmd0":"MusicDB","Cmd1":"Play","Cmd2":"Song","Where":3})";
    // An empty selection is still sent, with an empty IDs array.
    QTest::newRow("play tracks without position")
        << PlaylistCall([](PlaylistManager &m) { m.RequestTrackPlay({}, -1); })
        << R"({"IDs":[],"Cmd0":"MusicDB","Cmd1":"Play","Cmd2":"Song"})";
    QTest::newRow("delete track") << PlaylistCall([](PlaylistManager &m) {
        m.RequestDeleteTrack(3, {{0, 44}});
    }) << R"({"PlsID":3,"IDs":[44],"Cmd0":"Playlist","Cmd1":"Del","Cmd2":"Song"})";
    // The category name appears twice, inside CatOrder and as Cat, and both must agree.
    QTest::newRow("add albums") << PlaylistCall([](PlaylistManager &m) {
        m.RequestAddCategory(3, {{0, 8}}, iCategory_Album);
    }) << R"({"Cmd0":"Playlist","Cmd1":"Add","Cmd2":"Cat","PlsID":3,"SongOrder":0,"CatOrder":{"Cat":"Album","Order":0},"Cat":"Album","IDs":[8]})";
    // For years, the IDs are the year numbers themselves, again in key order: 1 holds 1999, 3
    // holds 2001.
    QTest::newRow("add years") << PlaylistCall([](PlaylistManager &m) {
        m.RequestAddCategory(1, {{3, 2001}, {1, 1999}}, iCategory_Year);
    }) << R"({"Cmd0":"Playlist","Cmd1":"Add","Cmd2":"Cat","PlsID":1,"SongOrder":0,"CatOrder":{"Cat":"Year","Order":0},"Cat":"Year","IDs":[1999,2001]})";
    // iCategory_Track is sent under the name "Song".
    QTest::newRow("add other category") << PlaylistCall([](PlaylistManager &m) {
        m.RequestAddCategory(1, {{0, 5}}, iCategory_Track);
    }) << R"({"Cmd0":"Playlist","Cmd1":"Add","Cmd2":"Cat","PlsID":1,"SongOrder":0,"CatOrder":{"Cat":"Song","Order":0},"Cat":"Song","IDs":[5]})";
    // Shows that the keys decide the order, not the IDs: key 1 holds 7 and key 4 holds 2, so [7,2]
    // is sent.
    QTest::newRow("add tracks") << PlaylistCall([](PlaylistManager &m) {
        m.RequestAddTrack(3, {{4, 2}, {1, 7}});
    }) << R"({"Cmd0":"Playlist","Cmd1":"Add","Cmd2":"Song","PlsID":3,"SongOrder":0,"IDs":[7,2]})";
    // This update carries no "As" key, unlike the reading queries, so Query() cannot build the
    // expected body.
    QTest::newRow("favourite") << PlaylistCall([](PlaylistManager &m) {
        m.RequestUpdateTrackFavorite(5, 1);
    }) << QString(R"({"Cmd0":"Query","Cmd1":"Song","Sql":%1})").arg(JsonText(sql.GetQueryUpdateTrackFavorite(5, 1)));
    QTest::newRow("shuffle") << PlaylistCall([](PlaylistManager &m) { m.RequestShuffle(); })
                             << R"({"Cmd0":"Remote","Key":"SHUFFLE"})";
}

void TestPlaylistManager::commands()
{
    QFETCH(PlaylistCall, call);
    QFETCH(QString, body);
    TestDevice device;
    PlaylistManager manager(nullptr);
    manager.SetAddr(device.Addr());
    call(manager);
    // Comparing with a list of one also proves that the call sent exactly one request.
    QCOMPARE(device.Bodies(), QStringList{body});
}

void TestPlaylistManager::replies_data()
{
    // The command number decides how a reply is handled, so the same reply can lead to different
    // signals: "not found" gives an empty list for 0, an empty error for 1 and a refresh for 2.
    QTest::addColumn<int>("cmdID");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("trace");
    QByteArray ok = R"({"success":true,"ID":12})";
    QTest::newRow("playlists") << 0 << QByteArray(R"({"success":true,"Result":[{"id":1},{"id":2}]})")
                               << "SigRespPlaylist(2 rows)";
    QTest::newRow("tracks") << 1 << QByteArray(R"({"success":true,"Result":[{"id":1}]})") << "SigRespTrackList(1 rows)";
    // When a summary has several rows, the last one wins.
    QTest::newRow("summary: last row") << 2 << QByteArray(R"({"success":true,"Result":[{"title":"a"},{"title":"b"}]})")
                                       << R"(SigRespPlaylistInfo({"title":"b"}))";
    // "Not found" is matched without regard to case. For playlists it means an empty list, not an
    // error.
    QTest::newRow("no playlists, not found")
        << 0 << QByteArray(R"({"success":true,"msg":"NOT FOUND","Result":[]})") << "SigRespPlaylist(0 rows)";
    QTest::newRow("no playlists, other msg")
        << 0 << QByteArray(R"({"success":true,"msg":"db busy"})") << "SigRespError(db busy)";
    QTest::newRow("no tracks, not found")
        << 1 << QByteArray(R"({"success":true,"msg":"not found","Result":[]})") << "SigRespError()";
    // A reply with neither rows nor a message ends like "not found" for tracks: an error signal
    // with empty text.
    QTest::newRow("no tracks, no msg") << 1 << QByteArray(R"({"success":true})") << "SigRespError()";
    QTest::newRow("no tracks, other msg")
        << 1 << QByteArray(R"({"success":true,"msg":"db busy"})") << "SigRespError(db busy)";
    // The refresh carries the whole reply, not just its message.
    QTest::newRow("no summary, not found") << 2 << QByteArray(R"({"success":true,"msg":"Not found"})")
                                           << R"(SigRefresh({"success":true,"msg":"Not found"}))";
    QTest::newRow("no summary, other msg")
        << 2 << QByteArray(R"({"success":true,"msg":"x","Result":[]})") << "SigRespError(x)";
    // After these commands a success only tells the page to reload, handing on the reply.
    for (int refresh : {4, 5, 6, 8, 9, 10})
        QTest::newRow(qPrintable(QString("refresh %1").arg(refresh)))
            << refresh << ok << R"(SigRefresh({"success":true,"ID":12}))";
    // A success of these commands emits nothing, which shows as an empty trace.
    for (int silent : {3, 7, 11, 12, 13, 14})
        QTest::newRow(qPrintable(QString("silent %1").arg(silent))) << silent << ok << "";
    // Here "not found" is only part of the message and success is false; the failure is still
    // swallowed without a signal.
    QTest::newRow("failure, not found in any case")
        << 0 << QByteArray(R"({"success":false,"msg":"Playlist NoT FoUnD"})") << "";
    QTest::newRow("failure, other msg") << 4 << QByteArray(R"({"success":false,"msg":"name exists"})")
                                        << "SigRespError(name exists)";
    // A failure without a message gets a fixed text, so the error signal is not empty.
    QTest::newRow("failure, no msg") << 4 << QByteArray(R"({"success":false})") << "SigRespError(unknown error)";
    QTest::newRow("not json") << 0 << QByteArray("{") << "SigRespError(invalid data)";
    // An empty reply is silent, whereas the broken JSON above is reported as invalid data.
    QTest::newRow("empty") << 0 << QByteArray() << "";
}

void TestPlaylistManager::replies()
{
    QFETCH(int, cmdID);
    QFETCH(QByteArray, reply);
    QFETCH(QString, trace);
    TestDevice device;
    // Whatever is requested gets this reply, so the empty command object sent below does not
    // matter.
    device.SetDefaultReply(reply);
    PlaylistManager manager(nullptr);
    manager.SetAddr(device.Addr());
    // Attached before the request, because the signals are emitted while RequestCommand() is still
    // running.
    SignalTrace signalTrace(&manager);
    manager.RequestCommand(CJsonNode(CJsonNode::Object), cmdID, -1);
    QCOMPARE(signalTrace.Text(), trace);
}

void TestPlaylistManager::noPlaylistsEndsAfterOneReply()
{
    // A page reloads its list on SigRefresh. A device without playlists
    // must not start that reload inside its own request again and again.
    TestDevice device;
    device.SetReply("Query", R"({"success":true,"msg":"not found","Result":[]})");
    PlaylistManager manager(nullptr);
    manager.SetAddr(device.Addr());
    int depth = 0;
    connect(&manager, &PlaylistManager::SigRefresh, &manager, [&manager, &depth]() {
        // The limit of 5 makes a regression end in a failed comparison instead of endless
        // recursion.
        if (++depth < 5)
            manager.RequestPlaylist();
    });
    QSignalSpy lists(&manager, &PlaylistManager::SigRespPlaylist);

    manager.RequestPlaylist();

    // One request, no refresh and one list signal together show that the missing playlists were
    // reported without triggering a reload.
    QCOMPARE(device.Bodies().size(), 1);
    QCOMPARE(depth, 0);
    QCOMPARE(lists.count(), 1);
    QVERIFY(lists.at(0).at(0).value<QList<CJsonNode>>().isEmpty());
}

void TestPlaylistManager::queriesOnTheDatabase()
{
    // Declared before the device, so it is destroyed after the device whose handler refers to it.
    TestMusicDB db;
    QVERIFY(db.IsOpen());
    TestDevice device;
    ServeDatabase(device, db);
    PlaylistManager manager(nullptr);
    manager.SetAddr(device.Addr());
    SignalTrace trace(&manager);
    QSignalSpy playlists(&manager, &PlaylistManager::SigRespPlaylist);
    QSignalSpy tracks(&manager, &PlaylistManager::SigRespTrackList);
    QSignalSpy info(&manager, &PlaylistManager::SigRespPlaylistInfo);

    manager.RequestPlaylist();
    manager.RequestTrackList(1);
    manager.RequestPlaylistInfo(1);
    manager.RequestTrackList(4); // only a song on an unmounted disk
    // Marks song 2 as favourite between two reads of track list 1, so the second read shows
    // whether the update reached the database.
    manager.RequestUpdateTrackFavorite(2, 1);
    manager.RequestTrackList(1);

    QCOMPARE(playlists.count(), 1);
    QList<CJsonNode> lists = playlists.at(0).at(0).value<QList<CJsonNode>>();
    // The order is part of the check. "Quiet" has no songs and must still be listed, with a count
    // of 0.
    QCOMPARE(Titles(lists), (QStringList{"Evening", "Quiet", "Workout"}));
    QCOMPARE(lists.at(0).GetInt("count"), 3);
    QCOMPARE(lists.at(1).GetInt("count"), 0);

    // Three track lists were requested, but the one for playlist 4 had no rows and ended in an
    // error signal instead.
    QCOMPARE(tracks.count(), 2);
    QList<CJsonNode> evening = tracks.at(0).at(0).value<QList<CJsonNode>>();
    QList<int> ids;
    for (const CJsonNode &row : evening)
        ids << row.GetInt("id");
    // The IDs are neither ascending nor descending, so a query that sorted by ID would fail here.
    // Their number matches the count of 3 reported for "Evening".
    QCOMPARE(ids, (QList<int>{10, 2, 4}));
    // Row 1 of the second read is song 2, the one marked above.
    QCOMPARE(tracks.at(1).at(0).value<QList<CJsonNode>>().at(1).GetInt("favorite"), 1);

    QCOMPARE(info.count(), 1);
    QCOMPARE(info.at(0).at(0).value<CJsonNode>().GetString("title"), QString("Evening"));
    // The empty playlist ends in an empty error text, which the page keeps
    // quiet about.
    QVERIFY(trace.Entries().contains("SigRespError()"));
}

// The guiless variant creates a QCoreApplication: the event loop is available, but no display is
// needed.
QTEST_GUILESS_MAIN(TestPlaylistManager)
#include "tst_playlistmanager.moc"
