/*
 * Checks the queue list manager at three levels. Table rows compare the JSON sent for a call and
 * the signals emitted for a reply under a given command number. A separate test checks that a
 * listener can tell a failed track information request from other failures while the error signal
 * is being delivered. The last test connects the device to a test database and runs the manager's
 * SQL for real, which the command rows cannot do because they take the expected SQL from
 * SQLManager itself. Replies are handled within the request call, so devices and listeners are set
 * up first.
 */
#include "manager/QueuelistManager.h"
#include "manager/SQLManager.h"
#include "support/SignalTrace.h"
#include "support/TestDevice.h"
#include "support/TestMusicDB.h"
#include "support/TestUtil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <functional>

using QueueCall = std::function<void(QueuelistManager &)>;
// Lets the test tables hold a call as a column value, which QTest stores in a QVariant.
Q_DECLARE_METATYPE(QueueCall)

namespace {

// A text as it stands inside compact JSON, quotes included.
QString JsonText(const QString &text)
{
    // The text is wrapped in an array so that QJsonDocument can write it, then the two brackets
    // are cut off: ["a"] has 5 bytes, and mid(1, 3) leaves "a" with its quotes. Quotes and line
    // breaks inside the SQL are escaped on the way.
    QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

class TestQueuelistManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void commands_data();
    void commands();
    void replies_data();
    void replies();
    void trackInfoFailureToldApart_data();
    void trackInfoFailureToldApart();
    void trackInfoAndFavouriteOnTheDatabase();
};

void TestQueuelistManager::commands_data()
{
    // Supplies the expected SQL, so these rows test how a query is wrapped and not what it says.
    SQLManager sql;
    QTest::addColumn<QueueCall>("call");
    QTest::addColumn<QString>("body");
    QTest::newRow("track info") << QueueCall([](QueuelistManager &m) { m.RequestTrackInfo(5); })
                                << QString(R"({"Cmd0":"Query","Cmd1":"Song","As":true,"Al":false,"Sql":%1})")
                                       .arg(JsonText(sql.GetQueryTrackInfo(5)));
    QTest::newRow("jump") << QueueCall([](QueuelistManager &m) { m.RequestPlayIndex(17); })
                          << R"({"Cmd0":"Play","Cmd1":"Index","Index":17})";
    QTest::newRow("favourite") << QueueCall([](QueuelistManager &m) {
        m.RequestUpdateTrackFavorite(5, 1);
    }) << QString(R"({"Cmd0":"Query","Cmd1":"Song","Sql":%1})").arg(JsonText(sql.GetQueryUpdateTrackFavorite(5, 1)));
    // Both arguments are plain numbers and easy to swap: the first is the Index, the second the
    // EventID. RequestDeleteQueue below takes them in the same order.
    QTest::newRow("fm preset play") << QueueCall([](QueuelistManager &m) { m.RequestPlayFmRadio(3, 12); })
                                    << R"({"Cmd0":"Play","Cmd1":"FmRadio","EventID":12,"Index":3})";
    // The selection is written as 7, 2, but the IDs are expected in ascending order.
    QTest::newRow("add to playlist") << QueueCall([](QueuelistManager &m) {
        m.RequestAddToPlaylist(3, {{7, true}, {2, true}});
    }) << R"({"Cmd0":"Playlist","Cmd1":"Add","PlsID":3,"SongOrder":0,"Cmd2":"Song","IDs":[2,7]})";
    // An empty selection is still sent, with an empty IDs array.
    QTest::newRow("add nothing to playlist")
        << QueueCall([](QueuelistManager &m) { m.RequestAddToPlaylist(3, {}); })
        << R"({"Cmd0":"Playlist","Cmd1":"Add","PlsID":3,"SongOrder":0,"Cmd2":"Song","IDs":[]})";
    // The stamp must stay unsigned up to the body; as a signed 32-bit number it would turn
    // negative.
    QTest::newRow("queue page with a stamp above 2^31")
        << QueueCall([](QueuelistManager &m) { m.RequestQueueList(4000000000u, 200); })
        << R"({"Cmd0":"Play","Cmd1":"List","TS":4000000000,"Index":200,"PageCnt":100})";
    QTest::newRow("delete entry") << QueueCall([](QueuelistManager &m) { m.RequestDeleteQueue(5, 12); })
                                  << R"({"Cmd0":"Play","Cmd1":"Del","EventID":12,"Indexes":[5]})";
    QTest::newRow("fm preset edit") << QueueCall([](QueuelistManager &m) { m.RequestSet("Jazz", 98100, 2); })
                                    << R"({"Cmd0":"FmRadio","Cmd1":"Set","Name":"Jazz","Freq":98100,"Index":2})";
    // Indexes stands ahead of the command keys here, and the text comparison depends on that
    // order.
    QTest::newRow("fm preset delete") << QueueCall([](QueuelistManager &m) {
        m.RequestDeleteFmRadio({{4, true}});
    }) << R"({"Indexes":[4],"Cmd0":"FmRadio","Cmd1":"Del"})";
    // The fields of the caller's node are kept and come first; the command keys are added after
    // them.
    QTest::newRow("fm recording") << QueueCall([](QueuelistManager &m) {
        CJsonNode node;
        node.SetContent(R"({"Name":"n","Freq":9810})");
        m.RequestRecordSet(node);
    }) << R"({"Name":"n","Freq":9810,"Cmd0":"FmRadio","Cmd1":"RecordSet"})";
}

// No reply is prepared because only the request is compared; add a trace here if a row should
// check signals as well.
void TestQueuelistManager::commands()
{
    QFETCH(QueueCall, call);
    QFETCH(QString, body);
    TestDevice device;
    QueuelistManager manager(nullptr);
    manager.SetAddr(device.Addr());
    call(manager);
    QCOMPARE(device.Bodies(), QStringList{body});
}

void TestQueuelistManager::replies_data()
{
    QTest::addColumn<int>("cmdID");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("trace");
    // Only the first row is passed on, as a single object and not as a list.
    QTest::newRow("track info: first of three rows")
        << 0 << QByteArray(R"({"success":true,"Result":[{"id":1},{"id":2},{"id":3}]})")
        << R"(SigRespTrackInfo({"id":1}))";
    // A result without rows is neither an answer nor an error: nothing is emitted.
    QTest::newRow("track info without rows") << 0 << QByteArray(R"({"success":true,"Result":[]})") << "";
    QTest::newRow("queue page") << 5 << QByteArray(R"({"success":true,"Total":1})")
                                << R"(SigRespQueueList({"success":true,"Total":1}))";
    QTest::newRow("deleted") << 6 << QByteArray(R"({"success":true})") << R"(SigRespDeleteQueue({"success":true}))";
    QTest::newRow("recording answer") << 9 << QByteArray(R"({"success":true})")
                                      << R"(SigRespRecordSet({"success":true}))";
    // Number 10 reports an error despite the successful reply, while 11 is among the silent
    // numbers below.
    QTest::newRow("last number") << 10 << QByteArray(R"({"success":true})") << "SigRespError(invalid command id)";
    // A success under these numbers emits nothing. The number is part of the row name, so a
    // failing row can be identified.
    for (int silent : {1, 2, 3, 4, 7, 8, 11})
        QTest::newRow(qPrintable(QString("silent %1").arg(silent)))
            << silent << QByteArray(R"({"success":true})") << "";
    QTest::newRow("failure") << 5 << QByteArray(R"({"success":false})") << "SigRespError(unknown error)";
}

void TestQueuelistManager::replies()
{
    QFETCH(int, cmdID);
    QFETCH(QByteArray, reply);
    QFETCH(QString, trace);
    TestDevice device;
    device.SetDefaultReply(reply);
    QueuelistManager manager(nullptr);
    manager.SetAddr(device.Addr());
    SignalTrace signalTrace(&manager);
    manager.RequestCommand(CJsonNode(CJsonNode::Object), cmdID, -1);
    QCOMPARE(signalTrace.Text(), trace);
}

void TestQueuelistManager::trackInfoFailureToldApart_data()
{
    QTest::addColumn<int>("cmdID");
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("trackInfo");
    // FaultNone lets the prepared reply through, so the failure comes from its success value of
    // false; FaultHttpError makes the request itself fail. Both ways must mark number 0 as track
    // information.
    QTest::newRow("track info refused") << 0 << int(TestDevice::FaultNone) << true;
    QTest::newRow("track info, error status") << 0 << int(TestDevice::FaultHttpError) << true;
    QTest::newRow("queue page refused") << 5 << int(TestDevice::FaultNone) << false;
    // The error status alone must not set the mark: under number 2 the same fault gives false.
    QTest::newRow("favourite, error status") << 2 << int(TestDevice::FaultHttpError) << false;
}

// Every failure is told by SigRespError; while it is, the manager tells
// whether it is the song's track information that failed.
void TestQueuelistManager::trackInfoFailureToldApart()
{
    QFETCH(int, cmdID);
    QFETCH(int, fault);
    QFETCH(bool, trackInfo);
    TestDevice device;
    device.SetDefaultReply(R"({"success":false,"msg":"Busy"})");
    device.SetFault(TestDevice::Fault(fault));
    QueuelistManager manager(nullptr);
    manager.SetAddr(device.Addr());
    QList<bool> told;
    // The question is asked inside the slot because the answer holds only while the signal is
    // being emitted. Sender and receiver share a thread, so the slot runs directly within the
    // emit; a queued connection would ask too late.
    connect(&manager, &QueuelistManager::SigRespError, this, [&]() { told << manager.TellsTrackInfoFailure(); });
    manager.RequestCommand(CJsonNode(CJsonNode::Object), cmdID, -1);
    // A list with one entry also checks that the error was emitted exactly once.
    QCOMPARE(told, QList<bool>{trackInfo});
    // The mark has to be cleared after the signal, or a later failure of another kind would look
    // like one of track information.
    QVERIFY(!manager.TellsTrackInfoFailure());
}

void TestQueuelistManager::trackInfoAndFavouriteOnTheDatabase()
{
    TestMusicDB db;
    QVERIFY(db.IsOpen());
    TestDevice device;
    // Runs the SQL of each Query request on the database and returns its result as the reply. The
    // lambda holds a reference, so db is declared before the device and outlives it.
    device.SetHandler("Query", [&db](const CJsonNode &request) { return db.ReplyText(request.GetString("Sql")); });
    QueuelistManager manager(nullptr);
    manager.SetAddr(device.Addr());
    QSignalSpy info(&manager, &QueuelistManager::SigRespTrackInfo);
    QSignalSpy error(&manager, &QueuelistManager::SigRespError);

    // The update has to come before the query, so that the row read back can show the new
    // favourite value.
    manager.RequestUpdateTrackFavorite(9, 1);
    manager.RequestTrackInfo(9);
    manager.RequestTrackInfo(14); // a deleted song has no row

    QCOMPARE(error.count(), 0);
    // Two songs were asked for but only one signal is expected; together with the error count of 0
    // this shows that the missing song passed silently.
    QCOMPARE(info.count(), 1);
    CJsonNode row = info.at(0).at(0).value<CJsonNode>();
    QCOMPARE(row.GetString("Album"), QString("City Mix"));
    QCOMPARE(row.GetString("Artist"), QString("Ben Marlow"));
    QCOMPARE(row.GetInt("AlbumID"), 3);
    QCOMPARE(row.GetInt("ArtistID"), 2);
    // The value 1 comes from the update above, read back through the track query.
    QCOMPARE(row.GetInt("favorite"), 1);
}

QTEST_GUILESS_MAIN(TestQueuelistManager)
#include "tst_queuelistmanager.moc"
