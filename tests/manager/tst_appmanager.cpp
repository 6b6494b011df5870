/*
 * Sends requests through AppManager to a TestDevice and checks both ends: the JSON body the device
 * received and the signals raised from its reply. A test sets the replies, points the manager at
 * the device and attaches its signal spies before it makes the request, because the results are
 * compared straight after the call without waiting. The table of commands covers successful
 * replies. Separate tests cover a list reply without tasks, a command number that is refused and a
 * reply that reports failure.
 */
#include <QtTest>

#include "manager/AppManager.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"

class TestAppManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void commands_data();
    void commands();
    void taskListWithoutTasks();
    void invalidCommandId();
    void deviceFailure();
};

void TestAppManager::commands_data()
{
    // Picks the case in the switch of commands(). It is this test's own number, not a field of the
    // request. The last two columns count the signals expected.
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("lists");
    QTest::addColumn<int>("infos");
    QTest::newRow("task list") << 0 << "{\"Cmd0\":\"Task\",\"Cmd1\":\"List\"}" << 1 << 0;
    QTest::newRow("device info") << 1 << "{\"Cmd0\":\"Etc\",\"Cmd1\":\"AppInfo\"}" << 0 << 1;
    // An EventID of -1 is written into the body like any other number, not left out.
    QTest::newRow("power off") << 2 << "{\"Cmd0\":\"Setup\",\"Cmd1\":\"PowerOff\",\"EventID\":-1,\"WOL\":false}" << 0
                               << 0;
    QTest::newRow("power off wol") << 3 << "{\"Cmd0\":\"Setup\",\"Cmd1\":\"PowerOff\",\"EventID\":7,\"WOL\":true}" << 0
                                   << 0;
    QTest::newRow("task quit") << 4 << "{\"Cmd0\":\"Task\",\"Cmd1\":\"Quit\",\"EventID\":12,\"TaskID\":3}" << 0 << 0;
    QTest::newRow("task stop") << 5 << "{\"Cmd0\":\"Task\",\"Cmd1\":\"Stop\",\"EventID\":12,\"TaskID\":3}" << 0 << 0;
    QTest::newRow("task skip") << 6 << "{\"Cmd0\":\"Task\",\"Cmd1\":\"Skip\",\"EventID\":12,\"TaskID\":3}" << 0 << 0;
}

void TestAppManager::commands()
{
    QFETCH(int, which);
    QFETCH(QString, body);
    QFETCH(int, lists);
    QFETCH(int, infos);
    TestDevice device;
    device.SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    device.SetReply("Task", "List", "{\"success\":true,\"Tasks\":[{\"TaskID\":3}]}");
    device.SetReply("Etc", "AppInfo", "{\"success\":true,\"Mac\":\"00:11\",\"Version\":\"ZU-1801\"}");
    AppManager manager(nullptr);
    manager.SetAddr(device.Addr());
    QSignalSpy list(&manager, &AppManager::SigRespTaskList);
    QSignalSpy info(&manager, &AppManager::SigRespDeviceInfo);
    QSignalSpy error(&manager, &AppManager::SigRespError);

    switch (which) {
    case 0:
        manager.RequestTaskList();
        break;
    case 1:
        manager.RequestDeviceInfo();
        break;
    case 2:
        manager.RequestPowerOff(-1, false);
        break;
    case 3:
        manager.RequestPowerOff(7, true);
        break;
    case 4:
        manager.RequestTaskQuit(12, 3);
        break;
    case 5:
        manager.RequestTaskStop(12, 3);
        break;
    case 6:
        manager.RequestTaskSkip(12, 3);
        break;
    }

    // Comparing the whole list proves that exactly one request went out, and that its keys stand
    // in the expected order.
    QCOMPARE(device.Bodies(), QStringList(body));
    QCOMPARE(list.count(), lists);
    QCOMPARE(info.count(), infos);
    QCOMPARE(error.count(), 0);
    // The spy may be indexed only in rows that expect a signal, as it holds no entry in the
    // others.
    if (lists)
        QCOMPARE(list[0][0].value<CJsonNode>().ToString(), QString("{\"success\":true,\"Tasks\":[{\"TaskID\":3}]}"));
    if (infos)
        QCOMPARE(info[0][0].value<CJsonNode>().GetString("Version"), QString("ZU-1801"));
}

void TestAppManager::taskListWithoutTasks()
{
    TestDevice device;
    device.SetReply("Task", "List", "{\"success\":true}");
    AppManager manager(nullptr);
    manager.SetAddr(device.Addr());
    QSignalSpy list(&manager, &AppManager::SigRespTaskList);
    manager.RequestTaskList();
    QCOMPARE(list.count(), 1);
    // A reply without "Tasks" is still handed on whole, so a receiver must cope with the missing
    // key.
    QCOMPARE(list[0][0].value<CJsonNode>().ToString(), QString("{\"success\":true}"));
}

void TestAppManager::invalidCommandId()
{
    TestDevice device;
    device.SetDefaultReply("{\"success\":true}");
    AppManager manager(nullptr);
    manager.SetAddr(device.Addr());
    QSignalSpy error(&manager, &AppManager::SigRespError);
    // The device answers with success, so the error can come only from the number 6 and not from
    // the reply.
    manager.RequestCommand(CJsonNode(0), 6, -1);
    QCOMPARE(error.count(), 1);
    QCOMPARE(error[0][0].toString(), QString("invalid command id"));
}

void TestAppManager::deviceFailure()
{
    TestDevice device;
    // Only "Cmd0" is given here, yet the reply has to serve a request that also carries
    // "Cmd1":"AppInfo".
    device.SetReply("Etc", "{\"success\":false,\"msg\":\"not ready\"}");
    AppManager manager(nullptr);
    manager.SetAddr(device.Addr());
    QSignalSpy info(&manager, &AppManager::SigRespDeviceInfo);
    QSignalSpy error(&manager, &AppManager::SigRespError);
    manager.RequestDeviceInfo();
    QCOMPARE(info.count(), 0);
    QCOMPARE(error.count(), 1);
    QCOMPARE(error[0][0].toString(), QString("not ready"));
}

QTEST_MAIN(TestAppManager)
#include "tst_appmanager.moc"
