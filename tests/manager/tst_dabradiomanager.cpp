/*
 * Runs one DabRadioManager call per data row against a TestDevice and checks both directions: the
 * JSON body the device receives, and the signals the manager emits for a canned reply. A row
 * carries its input and the expected text, so a new case needs a row and no new code. The manager
 * must have the device's address before it sends a request.
 */
#include "manager/DabRadioManager.h"
#include "support/SignalTrace.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"

#include <QtTest>

#include <functional>

using DabCall = std::function<void(DabRadioManager &)>;
// QFETCH reads the column through QVariant, which needs the type declared as a metatype.
Q_DECLARE_METATYPE(DabCall)

class TestDabRadioManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void commands_data();
    void commands();
    void replies_data();
    void replies();
};

void TestDabRadioManager::commands_data()
{
    QTest::addColumn<DabCall>("call");
    QTest::addColumn<QString>("body");
    // The DabCall(...) wrapper matters: a bare lambda has a type of its own, which does not match
    // the column.
    QTest::newRow("list") << DabCall([](DabRadioManager &m) { m.RequestList(); })
                          << R"({"Cmd0":"Dab","Cmd1":"List","App":true})";
    QTest::newRow("play") << DabCall([](DabRadioManager &m) { m.RequestPlay(0); })
                          << R"({"Cmd0":"Play","Cmd1":"Dab","Index":0})";
    QTest::newRow("seek") << DabCall([](DabRadioManager &m) { m.RequestSeek(false); })
                          << R"({"Cmd0":"Dab","Cmd1":"Seek","Clear":false})";
    // The indexes go in as 8, 1 and come out as 1, 8; the bools do not show in the body. Key order
    // counts too, as whole texts are compared.
    QTest::newRow("delete") << DabCall([](DabRadioManager &m) {
        m.RequestDelete({{8, true}, {1, false}});
    }) << R"({"Indexes":[1,8],"Cmd0":"Dab","Cmd1":"Del"})";
    QTest::newRow("recordings") << DabCall([](DabRadioManager &m) { m.RequestRecordList(); })
                                << R"({"Cmd0":"Dab","Cmd1":"RecordList"})";
}

void TestDabRadioManager::commands()
{
    QFETCH(DabCall, call);
    QFETCH(QString, body);
    TestDevice device;
    DabRadioManager manager(nullptr);
    manager.SetAddr(device.Addr());
    call(manager);
    QCOMPARE(device.Bodies(), QStringList{body});
}

void TestDabRadioManager::replies_data()
{
    QTest::addColumn<int>("cmdID");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("trace");
    QTest::newRow("stations") << 0 << QByteArray(R"({"success":true})") << R"(SigRespList({"success":true}))";
    QTest::newRow("recordings") << 6 << QByteArray(R"({"success":true,"Result":[{"ID":1}]})")
                                << "SigRespRecordList(1 rows)";
    // An empty Result is told as an error with the reply's msg, not as a list of 0 rows.
    QTest::newRow("no recordings") << 6 << QByteArray(R"({"success":true,"msg":"none","Result":[]})")
                                   << "SigRespError(none)";
    QTest::newRow("delete") << 4 << QByteArray(R"({"success":true})") << "";
    QTest::newRow("last number") << 8 << QByteArray(R"({"success":true})") << "SigRespError(invalid command id)";
    QTest::newRow("FM's last number is not DAB's") << 10 << QByteArray(R"({"success":true})") << "";
}

void TestDabRadioManager::replies()
{
    QFETCH(int, cmdID);
    QFETCH(QByteArray, reply);
    QFETCH(QString, trace);
    TestDevice device;
    device.SetDefaultReply(reply);
    DabRadioManager manager(nullptr);
    manager.SetAddr(device.Addr());
    // Built before the request, so that its signals are not missed; an empty trace means none
    // came.
    SignalTrace signalTrace(&manager);
    manager.RequestCommand(CJsonNode(CJsonNode::Object), cmdID, -1);
    QCOMPARE(signalTrace.Text(), trace);
}

QTEST_GUILESS_MAIN(TestDabRadioManager)
#include "tst_dabradiomanager.moc"
