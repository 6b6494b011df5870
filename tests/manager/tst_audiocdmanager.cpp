/*
 * Checks the requests AudioCDManager writes and the signals it raises from replies. One table
 * holds calls as functions with the exact body each must send; the other pairs a command number
 * and a raw reply with the expected signal trace. The second table goes through RequestCommand
 * directly, so reply handling is tested apart from the building of requests. Cover art has its own
 * test, because one of its two forms answers later and needs a wait.
 */
#include "manager/AudioCDManager.h"
#include "manager/SQLManager.h"
#include "support/SignalTrace.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <functional>

using CdCall = std::function<void(AudioCDManager &)>;
// QTest keeps column values as QVariant, so the function type must be a known metatype before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(CdCall)

namespace {

// Gives the text as a quoted and escaped JSON string. It goes through a one-element array because
// a QJsonDocument holds an array or object, and then drops the two brackets: a"b becomes ["a\"b"]
// and then "a\"b".
QString JsonText(const QString &text)
{
    QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

class TestAudioCDManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void commands_data();
    void commands();
    void replies_data();
    void replies();
    void coverArtBothForms();
};

void TestAudioCDManager::commands_data()
{
    QTest::addColumn<CdCall>("call");
    QTest::addColumn<QString>("body");
    // A source of -1 is written out here, whereas the rip info request leaves "Source" out for the
    // same value.
    QTest::newRow("track list") << CdCall([](AudioCDManager &m) { m.RequestTrackList(-1); })
                                << R"({"Cmd0":"AudioCd","Cmd1":"List","Source":-1})";
    QTest::newRow("track info") << CdCall([](AudioCDManager &m) { m.RequestTrackInfo(4); })
                                << R"({"Cmd0":"AudioCd","Cmd1":"Info","Track":4})";
    QTest::newRow("play") << CdCall([](AudioCDManager &m) { m.RequestTrackPlay(2); })
                          << R"({"Cmd0":"AudioCd","Cmd1":"Play","Track":2})";
    QTest::newRow("eject") << CdCall([](AudioCDManager &m) { m.RequestEject(); })
                           << R"({"Cmd0":"AudioCd","Cmd1":"Eject"})";
    QTest::newRow("rip info, nothing chosen") << CdCall([](AudioCDManager &m) { m.RequestCDRipInfo(-1, {}, false); })
                                              << R"({"Cmd0":"AudioCd","Cmd1":"RipInfo"})";
    // The map's keys are sent and its values are not: {2:7, 0:5} gives [0,2], in ascending order
    // whatever the order of insertion.
    QTest::newRow("rip info, rows as keys") << CdCall([](AudioCDManager &m) {
        m.RequestCDRipInfo(-1, {{2, 7}, {0, 5}}, false);
    }) << R"({"Tracks":[0,2],"Cmd0":"AudioCd","Cmd1":"RipInfo"})";
    QTest::newRow("rip info, confirmed with source") << CdCall([](AudioCDManager &m) {
        m.RequestCDRipInfo(3, {{1, 9}}, true);
    }) << R"({"Tracks":[1],"Ok":true,"Cmd0":"AudioCd","Cmd1":"RipInfo","Source":3})";
    // Source 0 must appear in the body. A test for non-zero in place of one for -1 would lose it.
    QTest::newRow("rip info, source 0") << CdCall([](AudioCDManager &m) { m.RequestCDRipInfo(0, {}, false); })
                                        << R"({"Cmd0":"AudioCd","Cmd1":"RipInfo","Source":0})";
    // The node arrives with "Cmd1":"RipInfo" from the earlier step. Its value is replaced where it
    // stands, so the key keeps its place, while the new "Cmd0" goes to the end.
    QTest::newRow("rip") << CdCall([](AudioCDManager &m) {
        CJsonNode node;
        node.SetContent(R"({"Album":"a","Cmd1":"RipInfo","Tracks":[1]})");
        m.RequestCDRip(node);
    }) << R"({"Album":"a","Cmd1":"Rip","Tracks":[1],"Cmd0":"AudioCd"})";
    // The expected SQL comes from SQLManager itself, so the row checks that the text travels
    // unchanged and not what the query says.
    QTest::newRow("category names") << CdCall([](AudioCDManager &m) { m.RequestCategoryList(1); })
                                    << QString(R"({"Cmd0":"Query","Cmd1":"Song","As":true,"Al":false,"Sql":%1})")
                                           .arg(JsonText(SQLManager().GetQueryCategoryNameList(1)));
    QTest::newRow("shuffle") << CdCall([](AudioCDManager &m) { m.RequestShuffle(); })
                             << R"({"Cmd0":"Remote","Key":"SHUFFLE"})";
}

void TestAudioCDManager::commands()
{
    QFETCH(CdCall, call);
    QFETCH(QString, body);
    TestDevice device;
    AudioCDManager manager(nullptr);
    manager.SetAddr(device.Addr());
    call(manager);
    QCOMPARE(device.Bodies(), QStringList{body});
}

void TestAudioCDManager::replies_data()
{
    QTest::addColumn<int>("cmdID");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("trace");
    QByteArray ok = R"({"success":true,"Result":[]})";
    QTest::newRow("track list") << 0 << ok << R"(SigRespTrackList({"success":true,"Result":[]}))";
    QTest::newRow("track info") << 1 << ok << R"(SigRespTrackInfo({"success":true,"Result":[]}))";
    QTest::newRow("rip info") << 4 << ok << R"(SigRespCDRipInfo({"success":true,"Result":[]}))";
    QTest::newRow("category names") << 6 << ok << R"(SigRespCategoryList({"success":true,"Result":[]}))";
    // These numbers accept a successful reply without raising a signal, so the expected trace is
    // empty.
    for (int silent : {2, 3, 5, 7, 9})
        QTest::newRow(qPrintable(QString("silent %1").arg(silent))) << silent << ok << "";
    // Number 8 is refused even after a successful reply, although 9 above it is silent.
    QTest::newRow("last number") << 8 << ok << "SigRespError(invalid command id)";
    // The device's own message wins over the refusal of the number, so the reply is checked before
    // the number is looked at.
    QTest::newRow("last number failing") << 8 << QByteArray(R"({"success":false,"msg":"no disc"})")
                                         << "SigRespError(no disc)";
    QTest::newRow("eject failing") << 3 << QByteArray(R"({"success":false,"msg":"tray busy"})")
                                   << "SigRespError(tray busy)";
}

void TestAudioCDManager::replies()
{
    QFETCH(int, cmdID);
    QFETCH(QByteArray, reply);
    QFETCH(QString, trace);
    TestDevice device;
    device.SetDefaultReply(reply);
    AudioCDManager manager(nullptr);
    manager.SetAddr(device.Addr());
    // Attached before the request, because the trace is read straight after RequestCommand
    // returns.
    SignalTrace signalTrace(&manager);
    manager.RequestCommand(CJsonNode(CJsonNode::Object), cmdID, -1);
    QCOMPARE(signalTrace.Text(), trace);
}

void TestAudioCDManager::coverArtBothForms()
{
    TestDevice device;
    AudioCDManager manager(nullptr);
    manager.SetAddr(device.Addr());
    SignalTrace trace(&manager);
    manager.RequestCoverArt(device.ImageAddr("Cd/1"));
    manager.RequestCoverArt(device.ImageAddr("Cd/2"), 5, 1);
    // The row form is fetched in the background.
    QTRY_COMPARE(trace.Entries().size(), 2);
    QStringList entries = trace.Entries();
    // The row form stands first although it was asked for second, so positions here are not the
    // order of the requests. Its row 5 and mode 1 come back after the file name.
    QVERIFY2(entries.at(0).startsWith("SigCoverArtUpdate(") && entries.at(0).endsWith(",5,1)"),
             qPrintable(entries.at(0)));
    // The form without a row carries one argument. The check looks for a comma, so the path of the
    // cover art must not contain one.
    QVERIFY2(!entries.at(1).contains(','), qPrintable(entries.at(1)));
}

QTEST_GUILESS_MAIN(TestAudioCDManager)
#include "tst_audiocdmanager.moc"
