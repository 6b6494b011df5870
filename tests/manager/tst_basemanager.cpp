/*
 * Tests what managers inherit from BaseManager, through two small subclasses: one that declares
 * the usual signals and one that lacks the error signal. A command goes out through the TCP
 * client, whose answer returns to the subclass slot; that slot runs the shared reply check and
 * passes on the node only if it is accepted. Failures of the reply or the connection end in the
 * subclass's SigRespError, or in the log when there is none. The static list helpers are tested
 * without a device.
 */
#include <QtTest>

#include "manager/BaseManager.h"
#include "network/ReplyParser.h"
#include "network/TCPClient.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"
#include "util/UtilQuillmer.h"

// The smallest manager: the reply check, then the whole node as its answer.
class ProbeManager : public BaseManager
{
    Q_OBJECT
public:
    ProbeManager()
        : BaseManager(nullptr)
    {
        // The base class does not route answers by itself here: without this connection a reply
        // would reach neither the check nor SigRespNode.
        connect(GetTcpClient(), &TCPClient::SigRespInfo, this, &ProbeManager::SlotRespInfo);
        // The client's signal is overloaded, so the version with row and mode must be picked by
        // its argument types. It is joined directly to the manager's own signal.
        connect(GetTcpClient(), QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt), this,
                &ProbeManager::SigCoverArtUpdate);
    }
signals:
    void SigRespError(QString errMsg);
    void SigRespNode(CJsonNode node, int cmdID, int nIndex);
    void SigCoverArtUpdate(QString fileName, int nIndex, int mode);
private slots:
    void SlotRespInfo(QString json, int cmdID, int nIndex)
    {
        CJsonNode node;
        // On false the answer stops here. CheckReply has by then reported the error itself, except
        // for an empty reply, which raises none.
        if (CheckReply(json, node))
            emit SigRespNode(node, cmdID, nIndex);
    }
};

// A manager that never declared SigRespError.
class MuteManager : public BaseManager
{
    Q_OBJECT
public:
    MuteManager()
        : BaseManager(nullptr)
    {
    }
};

class TestBaseManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    // Runs before each test function and each data row, so tests that count log lines see only
    // their own.
    void init() { TestUtil::ClearLog(); }

    void replyCheck_data();
    void replyCheck();
    void sendsCompactJsonInInsertionOrder();
    void wireFailureReachesSigRespError_data();
    void wireFailureReachesSigRespError();
    void wireFailureWithoutSignalIsLogged();
    void missingClient();
    void coverArt();
    void nodeList();
    void nodeListCutShort_data();
    void nodeListCutShort();
};

void TestBaseManager::replyCheck_data()
{
    const QString hundred = QString(100, 'a');
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QStringList>("errors");
    // An empty reply gives neither an answer nor an error.
    QTest::newRow("empty") << QByteArray("") << false << QStringList();
    QTest::newRow("not json") << QByteArray("<html>") << false << QStringList("invalid data");
    QTest::newRow("false without msg") << QByteArray("{\"success\":false}") << false << QStringList("unknown error");
    QTest::newRow("false empty msg") << QByteArray("{\"success\":false,\"msg\":\"\"}") << false
                                     << QStringList("unknown error");
    // A reply without "success" counts as failed, but its message is still shown.
    QTest::newRow("no success") << QByteArray("{\"msg\":\"busy\"}") << false << QStringList("busy");
    QTest::newRow("false with msg") << QByteArray("{\"success\":false,\"msg\":\"disk full\"}") << false
                                    << QStringList("disk full");
    // The message has 100 times a and then 50 times b. Only the first 100 characters reach the
    // user, so no b may be left.
    QTest::newRow("150 characters") << QByteArray("{\"success\":false,\"msg\":\"" + hundred.toUtf8()
                                                  + QByteArray(50, 'b') + "\"}")
                                    << false << QStringList(hundred);
    // The text "TRUE" is accepted like the JSON value true.
    QTest::newRow("text TRUE") << QByteArray("{\"success\":\"TRUE\"}") << true << QStringList();
    QTest::newRow("true") << QByteArray("{\"success\":true,\"msg\":\"ignored\"}") << true << QStringList();
}

void TestBaseManager::replyCheck()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, answered);
    QFETCH(QStringList, errors);
    TestDevice device;
    device.SetDefaultReply(reply);
    ProbeManager manager;
    manager.SetAddr(device.Addr());
    QSignalSpy answer(&manager, &ProbeManager::SigRespNode);
    QSignalSpy error(&manager, &ProbeManager::SigRespError);

    CJsonNode node(0);
    node.Add("Cmd0", "Etc");
    manager.RequestCommand(node, 4, 9);

    QCOMPARE(answer.count(), answered ? 1 : 0);
    QStringList got;
    for (const QList<QVariant> &args : error)
        got << args[0].toString();
    // Comparing the list of texts checks the number of errors too, so a second report for one
    // reply would fail.
    QCOMPARE(got, errors);
    if (answered) {
        QCOMPARE(answer[0][0].value<CJsonNode>().ToString(), QString::fromUtf8(reply));
        // The command number 4 and the index 9 are not part of the body. They come back with the
        // answer, which is how a receiver knows what it belongs to.
        QCOMPARE(answer[0][1].toInt(), 4);
        QCOMPARE(answer[0][2].toInt(), 9);
    }
}

void TestBaseManager::sendsCompactJsonInInsertionOrder()
{
    TestDevice device;
    ProbeManager manager;
    manager.SetAddr(device.Addr());
    QCOMPARE(manager.GetAddr(), device.Addr());
    CJsonNode node(0);
    node.Add("Cmd0", "Task");
    node.Add("Cmd1", "Stop");
    node.Add("EventID", 12);
    // The accented letter must go out as plain UTF-8 and the quotes escaped. The space after the
    // bytes matters: a hex escape takes in whatever hex digits follow, so a letter such as a or b
    // there would change the byte.
    node.Add("Name", QString::fromUtf8("caf\xc3\xa9 \"x\""));
    manager.RequestCommand(node, 4, -1);
    QCOMPARE(
        device.LastBody(),
        QString::fromUtf8("{\"Cmd0\":\"Task\",\"Cmd1\":\"Stop\",\"EventID\":12,\"Name\":\"caf\xc3\xa9 \\\"x\\\"\"}"));
}

void TestBaseManager::wireFailureReachesSigRespError_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("http error") << int(TestDevice::FaultHttpError);
    QTest::newRow("closed") << int(TestDevice::FaultClose);
    QTest::newRow("no answer") << int(TestDevice::FaultNoAnswer);
}

void TestBaseManager::wireFailureReachesSigRespError()
{
    QFETCH(int, fault);
    TestDevice device;
    device.SetFault(TestDevice::Fault(fault));
    ProbeManager manager;
    manager.SetAddr(device.Addr());
    // Keeps the row without an answer short, as it ends only when the timeout runs out.
    manager.GetTcpClient()->SetCommandTimeout(200);
    QSignalSpy error(&manager, &ProbeManager::SigRespError);
    manager.RequestCommand(CJsonNode(0), 1, -1);
    QCOMPARE(error.count(), 1);
    // The three faults give the same text, so a receiver cannot tell them apart.
    QCOMPARE(error[0][0].toString(), QString("Network error"));
}

void TestBaseManager::wireFailureWithoutSignalIsLogged()
{
    TestDevice device;
    device.SetFault(TestDevice::FaultHttpError);
    MuteManager manager;
    manager.SetAddr(device.Addr());
    manager.RequestCommand(CJsonNode(0), 1, -1);
    const QStringList lines = TestUtil::LogLines();
    // The failure itself leaves one line and the missing signal a second. Only the second line's
    // text is checked.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(TestUtil::LogMessage(lines[1]), QString("no SigRespError for [Network error]"));
}

void TestBaseManager::missingClient()
{
    ProbeManager manager;
    // Kept so that the same client can be put back at the end of the test.
    TCPClient *own = manager.GetTcpClient();
    manager.SetTcpClient(nullptr);
    manager.RequestCommand(CJsonNode(0), 1, -1);
    manager.RequestCoverArt("127.0.0.2:50006/Cd/1");
    // The form with row and mode needs its own check for a missing client, so it is called as
    // well.
    manager.RequestCoverArt("127.0.0.2:50006/Cd/1", 1, 2);
    QStringList messages;
    for (const QString &line : TestUtil::LogLines())
        messages << TestUtil::LogMessage(line);
    QCOMPARE(messages, QStringList() << "todo is not ready"
                                     << "tcp is null"
                                     << "tcp is null");
    // The log line also names the function that wrote it, which tells the command apart from the
    // cover art calls.
    QVERIFY(TestUtil::LogLines().value(0).contains("BaseManager::RequestCommand"));
    QVERIFY(TestUtil::LogLines().value(1).contains("BaseManager::RequestCoverArt"));
    manager.SetTcpClient(own);
    QCOMPARE(manager.GetTcpClient(), own);
}

void TestBaseManager::coverArt()
{
    // Clears pictures kept from an earlier run, so that the file asked for below has to come from
    // this device.
    UtilQuillmer::RemoveCoverArtDir();
    TestDevice device;
    ProbeManager manager;
    QSignalSpy update(&manager, &ProbeManager::SigCoverArtUpdate);
    // An empty path is logged and dropped before anything is sent, as the request count of 0
    // shows.
    manager.RequestCoverArt(QString(), 1, 0);
    QCOMPARE(TestUtil::LogLines().size(), 1);
    QCOMPARE(TestUtil::LogMessage(TestUtil::LogLines().value(0)), QString("path is empty"));
    QCOMPARE(device.ImageRequestCount(), 0);

    manager.RequestCoverArt(device.ImageAddr("Pls/7"), 3, 5);
    // The picture arrives through the event loop, so the test has to wait for the signal.
    QTRY_COMPARE(update.count(), 1);
    // The file name is made from the image path: "Pls/7" becomes "Pls_7.jpg", with the slash
    // replaced so that no subfolder is needed.
    QCOMPARE(update[0][0].toString(), UtilQuillmer::GetCoverArtDir() + "/Pls_7.jpg");
    QCOMPARE(update[0][1].toInt(), 3);
    QCOMPARE(update[0][2].toInt(), 5);
}

void TestBaseManager::nodeList()
{
    CJsonNode node;
    QVERIFY(node.SetContent("{\"success\":true,\"Result\":[{\"id\":1},{\"id\":2}],\"Other\":3}"));
    const QList<CJsonNode> rows = BaseManager::NodeList(node);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[1].GetInt("id"), 2);
    // A missing key and a value that is not an array both give an empty list, so callers can loop
    // over the result without a check.
    QVERIFY(BaseManager::NodeList(node, "Missing").isEmpty());
    QVERIFY(BaseManager::NodeList(node, "Other").isEmpty());
}

void TestBaseManager::nodeListCutShort_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("maxRows");
    QTest::addColumn<int>("listed");
    QTest::addColumn<bool>("cutShort");
    const int most = ReplyParser::kMaxRows;
    // A maxRows of -1 sets no limit of its own, which leaves kMaxRows as the bound.
    QTest::newRow("as many as a list takes") << most << -1 << most << false;
    QTest::newRow("one more than a list takes") << most + 1 << -1 << most << true;
    // The limit is 10 above the bound, so the bound does the cutting and the user has to be told.
    QTest::newRow("a LIMIT past the bound") << most + 1 << most + 10 << most << true;
    // What the query asked for is not news to the user.
    QTest::newRow("cut to the LIMIT") << most + 1 << 20 << 20 << false;
}

// A list cut by the row bound, and only by it, is told to be cut short.
void TestBaseManager::nodeListCutShort()
{
    QFETCH(int, held);
    QFETCH(int, maxRows);
    QFETCH(int, listed);
    QFETCH(bool, cutShort);
    CJsonNode node;
    // Builds exactly held empty objects: for 3 it repeats "{}," twice and closes with "{}". The
    // count must be at least 1.
    QVERIFY(node.SetContent("{\"Result\":[" + QByteArray("{},").repeated(held - 1) + "{}]}"));
    // Starts as the opposite of the expected value, so NodeList must write the flag in both cases
    // and not only when it cuts.
    bool cut = !cutShort;
    QCOMPARE(BaseManager::NodeList(node, "Result", maxRows, &cut).size(), listed);
    QCOMPARE(cut, cutShort);
    QCOMPARE(BaseManager::TextListCut(listed),
             QString("Only the first %1 rows are shown.").arg(QLocale().toString(listed)));
    // The number as the user's locale writes it.
    const QLocale before;
    // The default locale belongs to the whole process. The current one was saved above, since a
    // QLocale built without arguments copies the default.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString english = BaseManager::TextListCut(163680);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString german = BaseManager::TextListCut(163680);
    // Restored before the comparisons, because a failing QCOMPARE leaves the function at once and
    // later tests would run with the German locale.
    QLocale::setDefault(before);
    QCOMPARE(english, QString("Only the first 163,680 rows are shown."));
    QCOMPARE(german, QString("Only the first 163.680 rows are shown."));
}

QTEST_MAIN(TestBaseManager)
#include "tst_basemanager.moc"
