/*
 * Checks how an ObserverManager turns event texts into signals, from two sides. One test hands
 * JSON texts straight to its slot; another pushes raw bytes over a TCP connection from a
 * TestDevice, so cutting the stream into single events is covered as well. In both, a Recorder
 * collects the emitted signal names and the test compares them, in order, with a table row. A
 * third test covers the disconnect signal. The log is part of the expected result, so it is
 * cleared before every run.
 */
#include <QtTest>
#include <QTcpSocket>

#include "manager/ObserverManager.h"
#include "network/ObserverClient.h"
#include "network/ReplyParser.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"

namespace {

// Every signal of the dispatcher as "Name" (plus "+Src" when the node
// carries one), in emission order.
class Recorder : public QObject
{
public:
    // Each connection uses the recorder as context object, so it ends with the recorder. No
    // Q_OBJECT is needed, since the receivers are lambdas and the class declares no signals or
    // slots.
    explicit Recorder(ObserverManager *m)
    {
        Node(m, &ObserverManager::SigRespObserverInfo, "Dev");
        Node(m, &ObserverManager::SigEventProgress, "Progress");
        Node(m, &ObserverManager::SigEventNowPlay, "NowPlay");
        Node(m, &ObserverManager::SigEventFmSeeking, "FmSeeking");
        Node(m, &ObserverManager::SigEventFmSeek, "FmSeek");
        Node(m, &ObserverManager::SigEventFmSeekStop, "FmSeekStop");
        Node(m, &ObserverManager::SigEventFmAdd, "FmAdd");
        Node(m, &ObserverManager::SigEventFmDel, "FmDel");
        Node(m, &ObserverManager::SigEventFmSet, "FmSet");
        Node(m, &ObserverManager::SigEventDabSeek, "DabSeek");
        Node(m, &ObserverManager::SigEventDabSeekStop, "DabSeekStop");
        Node(m, &ObserverManager::SigEventDabDel, "DabDel");
        Node(m, &ObserverManager::SigEventDabSet, "DabSet");
        // These two are recorded by name alone; the lambda in Node() needs a CJsonNode argument.
        connect(m, &ObserverManager::SigEventGroupPlayUpdate, this, [this]() { names << "GroupPlay"; });
        connect(m, &ObserverManager::SigDisconnectObserver, this, [this]() { names << "Disconnect"; });
    }
    QStringList names;

private:
    // A template, because each signal is passed as a pointer to member function. A node with Src
    // "FM Radio" arriving on SigEventNowPlay is recorded as "NowPlay+FM Radio".
    template <typename Signal>
    void Node(ObserverManager *m, Signal signal, const QString &name)
    {
        // The name is captured by value: the reference is gone once the constructor has run, but
        // the lambda runs later.
        connect(m, signal, this, [this, name](CJsonNode node) {
            names << (node.GetString("Src").isEmpty() ? name : name + "+" + node.GetString("Src"));
        });
    }
};

QStringList LogMessages()
{
    QStringList out;
    for (const QString &line : TestUtil::LogLines())
        out << TestUtil::LogMessage(line);
    return out;
}

} // namespace

class TestObserverManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    // Qt Test calls init() before each data row, not just once per test function. A row that
    // expects no log at all depends on this, or it would see the messages of the rows before it.
    void init() { TestUtil::ClearLog(); }

    void dispatch_data();
    void dispatch();
    void streams_data();
    void streams();
    void disconnect();
};

void TestObserverManager::dispatch_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QString>("log"); // a log line expected, empty: no log at all

    // fm("Seek") gives {"Cmd0":"FmRadio","Cmd1":"Seek"}; dab() does the same with "Dab".
    auto fm = [](const char *cmd1) { return QString("{\"Cmd0\":\"FmRadio\",\"Cmd1\":\"%1\"}").arg(cmd1); };
    auto dab = [](const char *cmd1) { return QString("{\"Cmd0\":\"Dab\",\"Cmd1\":\"%1\"}").arg(cmd1); };
    using L = QStringList;

    QTest::newRow("Dev") << L{"{\"Cmd0\":\"Dev\",\"EventID\":3}"} << L{"Dev"} << "";
    QTest::newRow("DevListUpdated counts as Dev") << L{"{\"Cmd0\":\"DevListUpdated\"}"} << L{"Dev"} << "";
    QTest::newRow("Progress") << L{"{\"Cmd0\":\"Progress\"}"} << L{"Progress"} << "";
    QTest::newRow("NowPlaying") << L{"{\"Cmd0\":\"NowPlaying\"}"} << L{"NowPlay"} << "";
    QTest::newRow("fm SeekStop") << L{fm("SeekStop")} << L{"FmSeekStop"} << "";
    QTest::newRow("fm Seek") << L{fm("Seek")} << L{"FmSeek"} << "";
    QTest::newRow("fm Add") << L{fm("Add")} << L{"FmAdd"} << "";
    // Del and Edit must emit two signals in this order: the list change first, then a NowPlay
    // whose node has Src "FM Radio".
    QTest::newRow("fm Del") << L{fm("Del")} << L{"FmDel", "NowPlay+FM Radio"} << "";
    QTest::newRow("fm Edit") << L{fm("Edit")} << L{"FmSet", "NowPlay+FM Radio"} << "";
    QTest::newRow("fm Progress") << L{fm("Progress")} << L{"FmSeeking"} << "";
    // An unsupported command emits nothing and logs the Cmd1 text in brackets.
    QTest::newRow("fm other") << L{fm("Scan")} << L{} << "This command is not supported [Scan]";
    QTest::newRow("dab SeekStop") << L{dab("SeekStop")} << L{"DabSeekStop"} << "";
    // Unlike FM, DAB reports Add and Seek through the same signal.
    QTest::newRow("dab Add") << L{dab("Add")} << L{"DabSeek"} << "";
    QTest::newRow("dab Seek") << L{dab("Seek")} << L{"DabSeek"} << "";
    QTest::newRow("dab Del") << L{dab("Del")} << L{"DabDel"} << "";
    // DAB changes a station with Rename where FM uses Edit, so "Edit" counts as unsupported in the
    // next row.
    QTest::newRow("dab Rename") << L{dab("Rename")} << L{"DabSet"} << "";
    QTest::newRow("dab other") << L{dab("Edit")} << L{} << "This command is not supported [Edit]";
    QTest::newRow("group play") << L{"{\"Cmd0\":\"GroupPlay\",\"DevListUpdated\":true}"} << L{"GroupPlay"} << "";
    // Here the log names the key that was expected, not a value found in the event.
    QTest::newRow("group play other") << L{"{\"Cmd0\":\"GroupPlay\"}"} << L{}
                                      << "This command is not supported [DevListUpdated]";
    QTest::newRow("unknown Cmd0") << L{"{\"Cmd0\":\"Alarm\"}"} << L{} << "This command is not supported [Alarm]";
    // Without Cmd0 the event is dropped silently, even though Cmd1 holds a name that would be
    // valid as Cmd0.
    QTest::newRow("no Cmd0") << L{"{\"Cmd1\":\"Dev\"}"} << L{} << "";
    // A broken text must not stop the list: the second text is still dispatched.
    QTest::newRow("not json, then an event")
        << L{"{\"Cmd0\":", "{\"Cmd0\":\"NowPlaying\"}"} << L{"NowPlay"} << "invalid json ..............";
}

void TestObserverManager::dispatch()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, emitted);
    QFETCH(QString, log);

    ObserverManager manager;
    Recorder rec(&manager);
    // The names are compared right after this call with no event loop in between, so the slot has
    // to emit synchronously.
    manager.SlotRespObserverInfo(texts);
    QCOMPARE(rec.names, emitted);

    const QStringList messages = LogMessages();
    // An empty column is the stricter case: no message may be logged. Otherwise the expected one
    // must be present, and others may stand beside it.
    if (log.isEmpty())
        QCOMPARE(messages, QStringList());
    else
        QVERIFY2(messages.contains(log), qPrintable(messages.join('\n')));
}

void TestObserverManager::streams_data()
{
    QTest::addColumn<QList<QByteArray>>("writes"); // each written by itself, after the last was read
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<int>("batches"); // SigConnect count: one per event

    const QByteArray dev = TestDevice::FrameEvent("{\"Cmd0\":\"Dev\",\"EventID\":1}");
    // The literal is split after \xbc because a hex escape takes in every hex digit that follows;
    // the "c" of "che" would become part of it.
    const QByteArray now = TestDevice::FrameEvent(QString::fromUtf8("{\"Cmd0\":\"NowPlaying\",\"Title\":\"K\xc3\xbc"
                                                                    "che\"}")
                                                      .toUtf8());
    // The body holds a header-like text. Its \r\n are JSON escapes, backslash and letter, so no
    // real line break appears in the stream.
    const QByteArray http = TestDevice::FrameEvent("{\"Cmd0\":\"NowPlaying\",\"Url\":\"HTTP/1.1 x\\r\\n\\r\\n\"}");
    // The first part ends with byte C3 and the second starts with BC. Decoding the parts
    // separately would damage the character, so the body has to be complete first.
    const int cut = now.indexOf("\xc3") + 1; // inside a character
    using W = QList<QByteArray>;

    QTest::newRow("one") << W{dev} << QStringList{"Dev"} << 1;
    QTest::newRow("two in one write") << W{dev + now} << QStringList{"Dev", "NowPlay"} << 2;
    QTest::newRow("split in the body") << W{now.left(cut), now.mid(cut)} << QStringList{"NowPlay"} << 1;
    // The second write completes the first event and brings a whole second one.
    QTest::newRow("split in the header") << W{dev.left(25), dev.mid(25) + now} << QStringList{"Dev", "NowPlay"} << 2;
    QTest::newRow("body containing HTTP/") << W{http} << QStringList{"NowPlay"} << 1;
    // HTTP header names ignore case. The copy is needed because replace() changes its object, and
    // dev is const and used again below.
    QTest::newRow("lower-case length") << W{QByteArray(dev).replace("Content-Length", "content-length")}
                                       << QStringList{"Dev"} << 1;
    // With no Content-Length, the end of the first body has to be found from the bytes themselves.
    QTest::newRow("no length")
        << W{"HTTP/1.1 200 OK\r\n\r\n{\"Cmd0\":\"Dev\"}HTTP/1.1 200 OK\r\n\r\n{\"Cmd0\":\"Progress\"}"}
        << QStringList{"Dev", "Progress"} << 2;
    // Zero batches also makes streams() look for the parsing error in the log.
    QTest::newRow("garbage") << W{"garbage\r\n\r\n{}"} << QStringList{} << 0;
    QTest::newRow("garbage, then an event") << W{"xyz" + dev} << QStringList{"Dev"} << 1;
    // Parsed on the reply worker, in its place among the others.
    const QByteArray pad(ReplyParser::kWorkerBytes, 'x');
    const QByteArray large = TestDevice::FrameEvent("{\"Cmd0\":\"NowPlaying\",\"Pad\":\"" + pad + "\"}");
    QTest::newRow("large among small") << W{dev + large + now} << QStringList{"Dev", "NowPlay", "NowPlay"} << 3;
    // The body lacks its closing brace. It still counts as a batch, because SigConnect is emitted
    // per framed event, but only the later Dev reaches the dispatcher's signals.
    QTest::newRow("large, no JSON") << W{TestDevice::FrameEvent("{\"Cmd0\":\"Dev\"," + pad), dev} << QStringList{"Dev"}
                                    << 2;
    QTest::newRow("event, then garbage") << W{dev + "junk", now} << QStringList{"Dev", "NowPlay"} << 2;
}

void TestObserverManager::streams()
{
    QFETCH(QList<QByteArray>, writes);
    QFETCH(QStringList, emitted);
    QFETCH(int, batches);

    TestDevice device;
    ObserverManager manager;
    Recorder rec(&manager);
    // Created before Connect(), so no event can slip by uncounted.
    QSignalSpy batch(manager.GetObserverClient(), &ObserverClient::SigConnect);
    manager.Connect(device.Addr());
    QTRY_VERIFY(device.HasEventConnection());

    for (const QByteArray &bytes : writes) {
        // A new spy for each write, set up before the push, so that an earlier readyRead cannot
        // satisfy the wait.
        QSignalSpy read(manager.GetObserverClient()->GetSocket(), &QTcpSocket::readyRead);
        device.PushRaw(bytes);
        QVERIFY(read.wait(TestUtil::kAnswerWait));
        // Waiting until the client has drained the socket keeps the writes apart. Otherwise two
        // parts could be read together and the split rows would test nothing.
        QTRY_VERIFY(manager.GetObserverClient()->GetSocket()->bytesAvailable() == 0);
    }
    // Handed on from the event loop, one event at a time.
    QTRY_COMPARE(rec.names, emitted);
    QCOMPARE(batch.count(), batches);
    // Two events in one write must give two signals with one text each, not one signal with two
    // texts.
    for (const QList<QVariant> &args : batch)
        QCOMPARE(args.at(0).toStringList().size(), 1);
    if (batches == 0)
        QVERIFY(LogMessages().contains("## Parsing Error"));
}

// The same manager goes through three endings: its own Disconnect(), a close by the device, and a
// connect attempt with no device connection awaited. Each adds one "Disconnect".
void TestObserverManager::disconnect()
{
    TestDevice device;
    ObserverManager manager;
    Recorder rec(&manager);

    manager.Connect(device.Addr());
    QTRY_VERIFY(device.HasEventConnection());
    QCOMPARE(TestUtil::Last(device.Requests()).body, QByteArray("{\"Cmd0\":\"Observe\"}"));
    manager.Disconnect();
    // Compared without waiting, so the signal must be out before Disconnect() returns. The device
    // notices the close only later, through the event loop.
    QCOMPARE(rec.names, QStringList{"Disconnect"});
    QTRY_VERIFY(!device.HasEventConnection());

    manager.Connect(device.Addr());
    QTRY_VERIFY(device.HasEventConnection());
    device.CloseEvents();
    QTRY_COMPARE(rec.names, (QStringList{"Disconnect", "Disconnect"}));

    manager.Connect("127.0.0.2");
    QTRY_COMPARE(rec.names.size(), 3);
}

// The .moc include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestObserverManager)
#include "tst_observermanager.moc"
