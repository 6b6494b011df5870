/*
 * Drives an FM radio manager against a local test device and compares both directions of its
 * traffic with fixed text. One table holds calls whose sent body is read back from the device; the
 * other holds replies, and the signals they set off are read back as trace text. Bodies are
 * compared as strings, so the order of the keys counts as much as their values. The checks follow
 * the request directly, so both tests need the reply to be handled before the request returns.
 */
#include "manager/FmRadioManager.h"
#include "support/SignalTrace.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"

#include <QtTest>

#include <functional>

using FmCall = std::function<void(FmRadioManager &)>;
// Qt Test keeps table cells as QVariant, so a std::function type must be declared to the meta-type
// system before it can be a column and be fetched again.
Q_DECLARE_METATYPE(FmCall)

class TestFmRadioManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void commands_data();
    void commands();
    void replies_data();
    void replies();
};

void TestFmRadioManager::commands_data()
{
    QTest::addColumn<FmCall>("call");
    QTest::addColumn<QString>("body");
    // The lambda is wrapped in FmCall by hand because the streamed value's type must equal the
    // column's type; a bare lambda has a type of its own.
    QTest::newRow("list") << FmCall([](FmRadioManager &m) { m.RequestList(); })
                          << R"({"Cmd0":"FmRadio","Cmd1":"List","App":true})";
    QTest::newRow("play") << FmCall([](FmRadioManager &m) { m.RequestPlay(2); })
                          << R"({"Cmd0":"Play","Cmd1":"FmRadio","Index":2})";
    QTest::newRow("seek clearing") << FmCall([](FmRadioManager &m) { m.RequestSeek(true); })
                                   << R"({"Cmd0":"FmRadio","Cmd1":"Seek","Clear":true})";
    QTest::newRow("seek") << FmCall([](FmRadioManager &m) { m.RequestSeek(false); })
                          << R"({"Cmd0":"FmRadio","Cmd1":"Seek","Clear":false})";
    // 98.1 MHz reaches the manager in kHz and goes out unchanged.
    QTest::newRow("add in kHz") << FmCall([](FmRadioManager &m) { m.RequestAdd("My radio", 98100); })
                                << R"({"Cmd0":"FmRadio","Cmd1":"Add","Name":"My radio","Freq":98100})";
    QTest::newRow("delete") << FmCall([](FmRadioManager &m) {
        // The first number of each pair is sent as an index, in ascending order: 3 is given before
        // 0, and the body has [0,3].
        m.RequestDelete({{3, true}, {0, true}});
    }) << R"({"Indexes":[0,3],"Cmd0":"FmRadio","Cmd1":"Del"})";
    // An empty selection is still sent, with an empty array.
    QTest::newRow("delete nothing") << FmCall([](FmRadioManager &m) { m.RequestDelete({}); })
                                    << R"({"Indexes":[],"Cmd0":"FmRadio","Cmd1":"Del"})";
    QTest::newRow("recording delete") << FmCall([](FmRadioManager &m) { m.RequestRecordDelete(4, 12); })
                                      << R"({"Cmd0":"Etc","Cmd1":"RecordDel","ID":4,"EventID":12})";
    QTest::newRow("edit") << FmCall([](FmRadioManager &m) { m.RequestSet("Jazz", 107950, 5); })
                          << R"({"Cmd0":"FmRadio","Cmd1":"Set","Name":"Jazz","Freq":107950,"Index":5})";
    QTest::newRow("recording list") << FmCall([](FmRadioManager &m) { m.RequestRecordList(12); })
                                    << R"({"Cmd0":"FmRadio","Cmd1":"RecordList","EventID":12})";
    QTest::newRow("recording set") << FmCall([](FmRadioManager &m) {
        CJsonNode node;
        // Cmd0 is already in the caller's node, so its value is replaced where it stands, between
        // Freq and Time, while the new Cmd1 goes to the end.
        node.SetContent(R"({"Freq":9810,"Cmd0":"x","Time":"10:00"})");
        m.RequestRecordSet(node);
    }) << R"({"Freq":9810,"Cmd0":"FmRadio","Time":"10:00","Cmd1":"RecordSet"})";
}

void TestFmRadioManager::commands()
{
    QFETCH(FmCall, call);
    QFETCH(QString, body);
    TestDevice device;
    FmRadioManager manager(nullptr);
    manager.SetAddr(device.Addr());
    call(manager);
    // Comparing with a list of one also shows that the call sent nothing else.
    QCOMPARE(device.Bodies(), QStringList{body});
}

void TestFmRadioManager::replies_data()
{
    QTest::addColumn<int>("cmdID");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("trace");
    QTest::newRow("stations") << 0 << QByteArray(R"({"success":true,"FreqMin":8750,"Result":[]})")
                              << R"(SigRespList({"success":true,"FreqMin":8750,"Result":[]}))";
    QTest::newRow("recordings") << 8 << QByteArray(R"({"success":true,"Result":[{"ID":1},{"ID":2}]})")
                                << "SigRespRecordList(2 rows)";
    // Success without rows is reported as an error carrying the reply's msg, or an empty text
    // where msg is missing.
    QTest::newRow("no recordings") << 8 << QByteArray(R"({"success":true,"msg":"empty","Result":[]})")
                                   << "SigRespError(empty)";
    QTest::newRow("no recordings, no msg") << 8 << QByteArray(R"({"success":true})") << "SigRespError()";
    QTest::newRow("recording set") << 9 << QByteArray(R"({"success":true,"ID":3})")
                                   << R"(SigRespRecordSet({"success":true,"ID":3}))";
    // For these numbers a successful reply is silent; a failed one, as in the last row, gives its
    // msg.
    QTest::newRow("seek") << 2 << QByteArray(R"({"success":true})") << "";
    QTest::newRow("add") << 4 << QByteArray(R"({"success":true})") << "";
    QTest::newRow("edit") << 7 << QByteArray(R"({"success":true})") << "";
    QTest::newRow("last number") << 10 << QByteArray(R"({"success":true})") << "SigRespError(invalid command id)";
    QTest::newRow("failure") << 5 << QByteArray(R"({"success":false,"msg":"locked"})") << "SigRespError(locked)";
}

void TestFmRadioManager::replies()
{
    QFETCH(int, cmdID);
    QFETCH(QByteArray, reply);
    QFETCH(QString, trace);
    TestDevice device;
    device.SetDefaultReply(reply);
    FmRadioManager manager(nullptr);
    manager.SetAddr(device.Addr());
    SignalTrace signalTrace(&manager);
    // The command itself is an empty object: the number passed with it decides how the reply is
    // read.
    manager.RequestCommand(CJsonNode(CJsonNode::Object), cmdID, -1);
    QCOMPARE(signalTrace.Text(), trace);
}

QTEST_GUILESS_MAIN(TestFmRadioManager)
#include "tst_fmradiomanager.moc"
