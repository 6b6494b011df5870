/*
 * Checks the commands of the input and setup managers and the signals their replies cause.
 * TestDevice records the request bodies and gives the replies, and SignalTrace turns the emitted
 * signals into one text, so a single comparison covers their names, arguments and order. An empty
 * trace means that nothing was emitted.
 */
#include "manager/InputManager.h"
#include "manager/SetupManager.h"
#include "support/SignalTrace.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"

#include <QtTest>

// The input manager is one command; it is tested here with its sibling.
class TestSetupManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void input();
    void commands();
    void replies_data();
    void replies();
};

void TestSetupManager::input()
{
    TestDevice device;
    device.SetReply("Play", "Input", R"({"success":false,"msg":"no such input"})");
    InputManager manager(nullptr);
    manager.SetAddr(device.Addr());
    SignalTrace trace(&manager);
    manager.RequestInput(3);
    QCOMPARE(device.Bodies(), QStringList{R"({"Cmd0":"Play","Cmd1":"Input","Index":3})"});
    QCOMPARE(trace.Text(), QString("SigRespError(no such input)"));

    device.SetReply("Play", "Input", R"({"success":true})");
    trace.Clear();
    manager.RequestInput(0);
    // Success is silent: an input change emits a signal only when it fails.
    QCOMPARE(trace.Text(), QString());
}

void TestSetupManager::commands()
{
    TestDevice device;
    SetupManager manager(nullptr);
    manager.SetAddr(device.Addr());

    manager.RequestGroup(12, "network");
    manager.RequestGroup(12, "");
    CJsonNode form;
    // The form already holds a "Cmd1". RequestSet() must replace "old" with "Set" in its place and
    // append the missing "Cmd0" at the end, leaving the other keys in their order.
    form.SetContent(R"({"EventID":12,"ID":"vol","Ok":true,"Cmd1":"old"})");
    manager.RequestSet(form);
    manager.RequestSetVolume(12, 40);

    QCOMPARE(device.Bodies(), (QStringList{
                                  R"({"Cmd0":"Setup","Cmd1":"Group","EventID":12,"ID":"network"})",
                                  R"({"Cmd0":"Setup","Cmd1":"Group","EventID":12,"ID":""})",
                                  R"({"EventID":12,"ID":"vol","Ok":true,"Cmd1":"Set","Cmd0":"Setup"})",
                                  R"({"Cmd0":"Play","Cmd1":"SetVol","EventID":12,"Volume":40})",
                              }));
}

void TestSetupManager::replies_data()
{
    QTest::addColumn<int>("cmdID");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("trace");
    QTest::newRow("group") << 0 << QByteArray(R"({"success":true,"Result":[{"ID":"a"},{"ID":"b"}]})")
                           << "SigRespGroup(2 rows)";
    // kMaxItems copies of "{}," and a final "{}" make one row more than a group takes. The notice
    // has to come before the shortened group. It shows the number in the locale's format, while
    // the trace shows the row count as plain digits.
    QTest::newRow("group longer than a group takes")
        << 0 << "{\"success\":true,\"Result\":[" + QByteArray("{},").repeated(SetupManager::kMaxItems) + "{}]}"
        << QString("SigRespError(Only the first %1 rows are shown.);SigRespGroup(%2 rows)")
               .arg(QLocale().toString(SetupManager::kMaxItems))
               .arg(SetupManager::kMaxItems);
    QTest::newRow("empty group is an error")
        << 0 << QByteArray(R"({"success":true,"msg":"empty","Result":[]})") << "SigRespError(empty)";
    // The same reply is an error for command 0, which needs rows, but passes without a signal for
    // command 2 below.
    QTest::newRow("group without rows or msg") << 0 << QByteArray(R"({"success":true})") << "SigRespError()";
    QTest::newRow("set") << 1 << QByteArray(R"({"success":true,"Form":{"ID":"x"}})")
                         << R"(SigRespSet({"success":true,"Form":{"ID":"x"}}))";
    QTest::newRow("volume") << 2 << QByteArray(R"({"success":true})") << "";
    // A number that belongs to no command is ignored without an error signal.
    QTest::newRow("unknown number") << 3 << QByteArray(R"({"success":true})") << "";
    QTest::newRow("failure cut at 100") << 1
                                        << QString(R"({"success":false,"msg":"%1"})").arg(QString(150, 'm')).toUtf8()
                                        << QString("SigRespError(%1)").arg(QString(100, 'm'));
}

void TestSetupManager::replies()
{
    QFETCH(int, cmdID);
    QFETCH(QByteArray, reply);
    QFETCH(QString, trace);
    TestDevice device;
    device.SetDefaultReply(reply);
    SetupManager manager(nullptr);
    manager.SetAddr(device.Addr());
    SignalTrace signalTrace(&manager);
    // Calls the common request path directly with an empty object, so the command number alone
    // decides how the reply is read.
    manager.RequestCommand(CJsonNode(CJsonNode::Object), cmdID, -1);
    QCOMPARE(signalTrace.Text(), trace);
}

QTEST_GUILESS_MAIN(TestSetupManager)
#include "tst_setupmanager.moc"
