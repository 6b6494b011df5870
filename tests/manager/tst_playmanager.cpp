/*
 * Drives the play manager against a test device and compares exact text: the JSON body that the
 * device received, or the signals that came back. Command rows carry the call itself as a
 * function, so one test body serves them. Reply rows work the other way round: an empty command is
 * sent under a chosen number, and the device answers with the text of the row. The reply, the
 * address and the signal recorder have to be in place before the call, because the outcome is
 * compared right after it without waiting. The cover art test is the exception and lets the event
 * loop run.
 */
#include "manager/PlayManager.h"
#include "support/SignalTrace.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"

#include <QtTest>

#include <functional>

using PlayCall = std::function<void(PlayManager &)>;
// QTest keeps column values in a QVariant, so the function type must be declared as a meta type
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(PlayCall)

class TestPlayManager : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this slot once before the first test function, so it takes effect before a
    // manager is built.
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void playTypeName_data();
    void playTypeName();
    void commands_data();
    void commands();
    void replies_data();
    void replies();
    void coverArtFromCache();
};

void TestPlayManager::playTypeName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("word");
    QTest::newRow("play") << int(iPlayType_Play) << "Play";
    QTest::newRow("pause") << int(iPlayType_Pause) << "Pause";
    QTest::newRow("next") << int(iPlayType_Next) << "Next";
    QTest::newRow("prev") << int(iPlayType_Prev) << "Prev";
    QTest::newRow("stop") << int(iPlayType_Stop) << "Stop";
    // Numbers on both sides of the named types are expected to give an empty word.
    QTest::newRow("out of range") << 7 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestPlayManager::playTypeName()
{
    QFETCH(int, type);
    QFETCH(QString, word);
    QCOMPARE(PlayManager::GetPlayTypeName(type), word);
}

void TestPlayManager::commands_data()
{
    QTest::addColumn<PlayCall>("call");
    QTest::addColumn<QString>("body");
    QTest::newRow("pause") << PlayCall([](PlayManager &m) { m.RequestPlay(iPlayType_Pause); })
                           << R"({"Cmd0":"Play","Cmd1":"Play","Play":"Pause"})";
    // An unknown type does not stop the request: the body still goes out, with the empty word from
    // GetPlayTypeName as its Play value.
    QTest::newRow("unknown type") << PlayCall([](PlayManager &m) { m.RequestPlay(7); })
                                  << R"({"Cmd0":"Play","Cmd1":"Play","Play":""})";
    QTest::newRow("record") << PlayCall([](PlayManager &m) { m.RequestRecord(); })
                            << R"({"Cmd0":"Play","Cmd1":"Record"})";
    QTest::newRow("volume") << PlayCall([](PlayManager &m) { m.RequestSetVolume(35); })
                            << R"({"Cmd0":"Play","Cmd1":"SetVol","Volume":35})";
    // The expected Pos is the argument divided by 1000 with the remainder dropped, so 61999 gives
    // 61 and not the rounded 62.
    QTest::newRow("seek truncates") << PlayCall([](PlayManager &m) { m.RequestSetPos(61999); })
                                    << R"({"Cmd0":"Play","Cmd1":"SetPos","Pos":61})";
    // The division cuts toward zero: -1500 gives -1, where rounding down would give -2.
    QTest::newRow("seek toward zero") << PlayCall([](PlayManager &m) { m.RequestSetPos(-1500); })
                                      << R"({"Cmd0":"Play","Cmd1":"SetPos","Pos":-1})";
    QTest::newRow("shuffle") << PlayCall([](PlayManager &m) { m.RequestShuffle(); })
                             << R"({"Cmd0":"Remote","Key":"SHUFFLE"})";
    // 4000000000 does not fit a signed 32-bit int; passing through one would turn it into
    // -294967296 in the body.
    QTest::newRow("queue stamp above 2^31")
        << PlayCall([](PlayManager &m) { m.RequestQueueList(4000000000u, 200); })
        << R"({"Cmd0":"Play","Cmd1":"List","TS":4000000000,"Index":200,"PageCnt":100})";
    // uint(-1) wraps to 4294967295, and the body must show that value and not -1.
    QTest::newRow("queue stamp from a signed -1")
        << PlayCall([](PlayManager &m) { m.RequestQueueList(uint(-1), 0); })
        << R"({"Cmd0":"Play","Cmd1":"List","TS":4294967295,"Index":0,"PageCnt":100})";
}

void TestPlayManager::commands()
{
    QFETCH(PlayCall, call);
    QFETCH(QString, body);
    TestDevice device;
    device.SetDefaultReply(R"({"success":true,"msg":""})");
    PlayManager manager(nullptr);
    manager.SetAddr(device.Addr());
    SignalTrace trace(&manager);

    call(manager);

    // Comparing the whole list also fails the row if a second request was sent. The bodies are
    // compared as text, so the order of the keys counts too.
    QCOMPARE(device.Bodies(), QStringList{body});
    // Transport replies are silent: the state comes with the events.
    QString expected = body.contains("\"List\"") ? R"(SigQueueList({"success":true,"msg":""}))" : "";
    QCOMPARE(trace.Text(), expected);
}

void TestPlayManager::replies_data()
{
    QTest::addColumn<int>("cmdID");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("trace");
    QTest::newRow("queue page") << 7 << QByteArray(R"({"success":true,"TS":4000000000,"Index":100})")
                                << R"(SigQueueList({"success":true,"TS":4000000000,"Index":100}))";
    // The text "TRUE" counts as success just like the JSON value true, and the signal passes the
    // reply on as it came.
    QTest::newRow("track info") << 6 << QByteArray(R"({"success":"TRUE","Top":"x"})")
                                << R"(SigTrackInfo({"success":"TRUE","Top":"x"}))";
    // Number 9 is answered with an error even though the reply reports success, while 10, one
    // higher, stays silent.
    QTest::newRow("invalid command id") << 9 << QByteArray(R"({"success":true})") << "SigRespError(invalid command id)";
    QTest::newRow("above the last number") << 10 << QByteArray(R"({"success":true})") << "";
    // Without a msg the error falls back to a fixed text; with one, as in the next row, the
    // device's own words are used.
    QTest::newRow("failure without msg") << 7 << QByteArray(R"({"success":false})") << "SigRespError(unknown error)";
    QTest::newRow("failure with msg") << 0 << QByteArray(R"({"success":false,"msg":"busy"})") << "SigRespError(busy)";
    QTest::newRow("not json") << 7 << QByteArray("<html>") << "SigRespError(invalid data)";
    // An empty reply emits nothing, unlike a reply that has content but is not JSON.
    QTest::newRow("empty") << 7 << QByteArray() << "";
}

void TestPlayManager::replies()
{
    QFETCH(int, cmdID);
    QFETCH(QByteArray, reply);
    QFETCH(QString, trace);
    TestDevice device;
    device.SetDefaultReply(reply);
    PlayManager manager(nullptr);
    manager.SetAddr(device.Addr());
    SignalTrace signalTrace(&manager);

    // The command can be empty because the number alone selects how the reply is handled.
    manager.RequestCommand(CJsonNode(CJsonNode::Object), cmdID, -1);

    QCOMPARE(device.Bodies().size(), 1);
    QCOMPARE(signalTrace.Text(), trace);
}

void TestPlayManager::coverArtFromCache()
{
    TestDevice device;
    PlayManager manager(nullptr);
    manager.SetAddr(device.Addr());
    QSignalSpy cover(&manager, &PlayManager::SigCoverArtUpdate);
    QString url = device.ImageAddr("Song/12");
    // Fetched in the background, then answered from the cache at once.
    manager.RequestCoverArt(url, -1, -1);
    // The first fetch ends in the background, so this waits in the event loop until the signal
    // arrives or the time runs out.
    QTRY_COMPARE(cover.count(), 1);
    QVERIFY(QFile::exists(cover.at(0).at(0).toString()));
    manager.RequestCoverArt(url, -1, -1);
    // A plain compare is deliberate here: the second signal must already have been emitted when
    // RequestCoverArt returns. The single image request below then shows that the device was not
    // asked again.
    QCOMPARE(cover.count(), 2);
    QCOMPARE(device.ImageRequestCount(), 1);
}

// Runs on a QCoreApplication, which supplies an event loop without needing a display. The moc
// include after it is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestPlayManager)
#include "tst_playmanager.moc"
