#include <QtTest>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "network/ObserverClient.h"
#include "network/ReplyParser.h"
#include "util/WorkerPool.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"

namespace {

const QByteArray BODY = "{\"Cmd0\":\"Observe\"}";

bool HasLogLine(const QString &message)
{
    for (const QString &line : TestUtil::LogLines())
        if (TestUtil::LogMessage(line) == message)
            return true;
    return false;
}

} // namespace

class TestObserverClient : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void init() { TestUtil::ClearLog(); }

    void handshakeBytes();
    void disconnectEitherSide();
    void failureIsReported_data();
    void failureIsReported();
    void framing_data();
    void framing();
    void eventsArriveWhileReceiverWaits();
    void streamLargerThanOneReadArrivesWhole();
    void burstHandedOnInBoundedTurns();
    void largeEventsParsedOnTheWorkerInOrder();
    void largeEventOfAnEndedSessionIsDropped();
    void floodDuringAParseHoldsTheDeviceBack_data();
    void floodDuringAParseHoldsTheDeviceBack();
    void quitDuringAParseHandsNothingOn();
};

void TestObserverClient::handshakeBytes()
{
    TestDevice device;
    QVERIFY(device.IsListening());
    ObserverClient client;
    client.Connect(device.Addr(), BODY);
    QTRY_VERIFY(device.HasEventConnection());
    QCOMPARE(device.ObserveHeader(), QByteArray("POST / HTTP/1.1\r\ncontent-length: 18\r\n\r\n"));
    QCOMPARE(TestUtil::Last(device.Requests()).body, BODY);
}

void TestObserverClient::disconnectEitherSide()
{
    TestDevice device;
    ObserverClient client;
    QSignalSpy gone(&client, &ObserverClient::SigDisconnect);

    // The device closes.
    client.Connect(device.Addr(), BODY);
    QTRY_VERIFY(device.HasEventConnection());
    device.CloseEvents();
    QVERIFY(gone.wait(TestUtil::kAnswerWait));
    QCOMPARE(gone.count(), 1);

    // The same client connects again and closes itself: reported at once.
    client.Connect(device.Addr(), BODY);
    QTRY_VERIFY(device.HasEventConnection());
    QCOMPARE(gone.count(), 1);
    client.Close();
    QCOMPARE(gone.count(), 2);
    QTRY_VERIFY(!device.HasEventConnection());

    // Deleting a connected client tells nobody.
    {
        ObserverClient other;
        QSignalSpy otherGone(&other, &ObserverClient::SigDisconnect);
        other.Connect(device.Addr(), BODY);
        QTRY_VERIFY(device.HasEventConnection());
        QObject::connect(&other, &QObject::destroyed, [&]() { QCOMPARE(otherGone.count(), 0); });
    }
    QTRY_VERIFY(!device.HasEventConnection());
}

void TestObserverClient::failureIsReported_data()
{
    QTest::addColumn<QString>("addr");
    QTest::addColumn<QString>("log");

    // A port nobody listens on: take a free one and let it go.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress("127.0.0.2"), 0));
    const quint16 port = server.serverPort();
    server.close();

    QTest::newRow("refused") << QString("127.0.0.2:%1").arg(port) << "Connection refused";
    QTest::newRow("no port") << "127.0.0.2"
                             << "address without port [127.0.0.2]";
    QTest::newRow("port not a number") << "127.0.0.2:http"
                                       << "address without port [127.0.0.2:http]";
    QTest::newRow("empty") << ""
                           << "address without port []";
}

void TestObserverClient::failureIsReported()
{
    QFETCH(QString, addr);
    QFETCH(QString, log);
    ObserverClient client;
    QSignalSpy gone(&client, &ObserverClient::SigDisconnect);
    client.Connect(addr, BODY);
    // Not inside the call: the caller finishes its own steps first.
    QCOMPARE(gone.count(), 0);
    QVERIFY(gone.wait(TestUtil::kAnswerWait));
    QCOMPARE(gone.count(), 1);
    QVERIFY2(HasLogLine(log), qPrintable(TestUtil::LogLines().join('\n')));
}

void TestObserverClient::framing_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QByteArray>("rest");
    QTest::addColumn<bool>("garbage");

    const QByteArray a = "{\"Cmd0\":\"Dev\"}";
    const QByteArray frame = TestDevice::FrameEvent(a);
    QTest::newRow("unfinished body stays")
        << frame.left(frame.size() - 3) << QStringList{} << frame.left(frame.size() - 3) << false;
    QTest::newRow("unfinished header stays") << frame.left(20) << QStringList{} << frame.left(20) << false;
    QTest::newRow("start of a marker stays") << QByteArray("\r\nHTT") << QStringList{} << QByteArray("HTT") << false;
    QTest::newRow("event and a half") << frame + frame.left(10) << QStringList{a} << frame.left(10) << false;
    QTest::newRow("empty body skipped") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n") + frame
                                        << QStringList{a} << QByteArray() << false;
    QTest::newRow("bad length falls back")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: x\r\n\r\n") + a << QStringList{a} << QByteArray() << false;
    QTest::newRow("huge length dropped") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n") + a
                                         << QStringList{} << QByteArray() << true;
    // The bound on one body: at it the event is handed on, past it the event
    // is dropped and the next one still arrives.
    const int bound = 1024 * 1024;
    const QByteArray atBound = "{\"s\":\"" + QByteArray(bound - 8, 'x') + "\"}";
    const QByteArray pastBound = "{\"s\":\"" + QByteArray(bound - 7, 'x') + "\"}";
    QTest::newRow("body at the bound kept") << TestDevice::FrameEvent(atBound) + frame
                                            << QStringList{QString::fromUtf8(atBound), a} << QByteArray() << false;
    QTest::newRow("body past the bound dropped")
        << TestDevice::FrameEvent(pastBound) + frame << QStringList{a} << QByteArray() << true;
}

void TestObserverClient::framing()
{
    QFETCH(QByteArray, buffer);
    QFETCH(QStringList, events);
    QFETCH(QByteArray, rest);
    QFETCH(bool, garbage);
    bool dropped = !garbage;
    QCOMPARE(ObserverClient::TakeEvents(buffer, &dropped), events);
    QCOMPARE(buffer, rest);
    QCOMPARE(dropped, garbage);
}

void TestObserverClient::eventsArriveWhileReceiverWaits()
{
    // The receiver of the first event waits for the device (a nested event
    // loop, as a command does) while two more events arrive: they are handed
    // on during that wait, one after the other in their order, not held
    // back until the first receiver is done.
    TestDevice device;
    ObserverClient client;
    client.Connect(device.Addr(), BODY);
    QTRY_VERIFY(device.HasEventConnection());

    QStringList trace;
    connect(&client, &ObserverClient::SigConnect, this, [&](QStringList list) {
        for (const QString &event : list) {
            trace << "start " + event;
            if (event == "{\"n\":1}") {
                device.PushEvent("{\"n\":2}");
                device.PushRaw(TestDevice::FrameEvent("{\"n\":3}") + TestDevice::FrameEvent("{\"n\":4}"));
                QEventLoop wait;
                connect(&client, &ObserverClient::SigConnect, &wait, [&](QStringList more) {
                    if (more.contains("{\"n\":4}"))
                        wait.quit();
                });
                QTimer::singleShot(5000, &wait, &QEventLoop::quit);
                wait.exec();
            }
            trace << "end " + event;
        }
    });
    device.PushEvent("{\"n\":1}");
    QTRY_COMPARE_WITH_TIMEOUT(trace.size(), 8, TestUtil::kAnswerWait);
    QCOMPARE(trace, (QStringList{"start {\"n\":1}", "start {\"n\":2}", "end {\"n\":2}", "start {\"n\":3}",
                                 "end {\"n\":3}", "start {\"n\":4}", "end {\"n\":4}", "end {\"n\":1}"}));
}

void TestObserverClient::streamLargerThanOneReadArrivesWhole()
{
    // The socket is read in bounded pieces: an event longer than a piece and
    // a burst of several megabytes written at once still arrive whole, in
    // order, and nothing is left unread.
    TestDevice device;
    ObserverClient client;
    client.Connect(device.Addr(), BODY);
    QTRY_VERIFY(device.HasEventConnection());
    QStringList got;
    connect(&client, &ObserverClient::SigConnect, this, [&got](QStringList list) { got += list; });

    QStringList sent;
    QByteArray stream;
    sent << "{\"Cmd0\":\"Dev\",\"big\":\"" + QString(300 * 1024, 'x') + "\"}";
    stream += TestDevice::FrameEvent(sent.last().toUtf8());
    for (int i = 0; i < 20000; ++i) {
        sent << QString("{\"Cmd0\":\"Progress\",\"CurTime\":%1,\"Title\":\"Track %1\"}").arg(i);
        stream += TestDevice::FrameEvent(sent.last().toUtf8());
    }
    QVERIFY(stream.size() > 2 * 1024 * 1024);
    device.PushRaw(stream);
    QTRY_COMPARE_WITH_TIMEOUT(got.size(), sent.size(), 20000);
    QCOMPARE(got, sent);
}

void TestObserverClient::burstHandedOnInBoundedTurns()
{
    // Two hundred events read at once, each costing its receiver 2 ms: the
    // loop comes round between turns of bounded length (it paints and takes
    // input there), and every event arrives once, in order.
    TestDevice device;
    ObserverClient client;
    client.Connect(device.Addr(), BODY);
    QTRY_VERIFY(device.HasEventConnection());

    const int count = 200;
    QList<int> order;
    int beforeTurn = -1;
    QObject marker;
    connect(&client, &ObserverClient::SigConnect, this, [&](QStringList list) {
        for (const QString &event : list) {
            CJsonNode node;
            QVERIFY(node.SetContent(event));
            if (order.isEmpty())
                QMetaObject::invokeMethod(
                    &marker, [&]() { beforeTurn = order.size(); }, Qt::QueuedConnection);
            order << node.GetInt("n");
            QThread::msleep(2);
        }
    });
    QByteArray burst;
    for (int i = 0; i < count; ++i)
        burst += TestDevice::FrameEvent("{\"n\":" + QByteArray::number(i) + "}");
    device.PushRaw(burst);
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), count, 10000);
    QTRY_VERIFY(beforeTurn >= 0);
    // The turn the marker was posted in and the one queued before it.
    QVERIFY2(beforeTurn > 0 && beforeTurn <= 2 * (ObserverClient::kTurnMs / 2 + 1),
             qPrintable(QString::number(beforeTurn)));
    for (int i = 0; i < count; ++i)
        QCOMPARE(order.value(i), i);
}

namespace {

// An event of at least the worker's size: {"n":n,"pad":"xxx..."}.
QByteArray LargeEvent(int n, int pad = ReplyParser::kWorkerBytes)
{
    return "{\"n\":" + QByteArray::number(n) + ",\"pad\":\"" + QByteArray(pad, 'x') + "\"}";
}

// Holds every parse on the reply worker until released. onHeld, if given,
// runs on the window's thread once a parse is held. With lateStart the first
// parse does not even begin until start is released, as when the worker is
// slow to get a core on a loaded machine.
struct ParseGate
{
    QSemaphore start;
    QSemaphore entered;
    QSemaphore release;
    explicit ParseGate(std::function<void()> onHeld = {}, bool lateStart = false)
    {
        const int wait = TestUtil::ScaledWait(20000);
        ReplyParser::SetBeforeParse([this, onHeld, lateStart, wait]() {
            if (lateStart && entered.available() == 0)
                start.tryAcquire(1, wait);
            entered.release();
            if (onHeld)
                QMetaObject::invokeMethod(qApp, onHeld, Qt::QueuedConnection);
            release.tryAcquire(1, wait);
        });
    }
    ~ParseGate()
    {
        ReplyParser::SetBeforeParse(nullptr);
        start.release(1000);
        release.release(1000);
        WorkerPool::Pool(WorkerPool::Replies)->waitForDone();
    }
};

int EventNumber(const QString &event)
{
    CJsonNode node;
    QByteArray error;
    if (!ReplyParser::Take(event, node, error))
        node.SetContent(event);
    return node.GetInt("n");
}

} // namespace

void TestObserverClient::largeEventsParsedOnTheWorkerInOrder()
{
    // Large events are parsed on the reply worker while the loop turns, and
    // reach the receiver with their node, as large replies do; the small ones
    // around them wait their turn, so all start in the order they came, also
    // when they arrive during the parse.
    TestDevice device;
    ObserverClient client;
    client.Connect(device.Addr(), BODY);
    QTRY_VERIFY(device.HasEventConnection());

    QStringList trace;
    connect(&client, &ObserverClient::SigConnect, this, [&](QStringList list) {
        for (const QString &event : list) {
            CJsonNode node;
            QByteArray error;
            const bool handed = ReplyParser::Take(event, node, error);
            if (!handed)
                QVERIFY(node.SetContent(event));
            trace << QString("%1%2").arg(node.GetInt("n")).arg(handed ? " parsed on the worker" : "");
            if (trace.size() == 1)
                device.PushRaw(TestDevice::FrameEvent(LargeEvent(5)) + TestDevice::FrameEvent("{\"n\":6}"));
        }
    });
    device.PushRaw(TestDevice::FrameEvent("{\"n\":0}") + TestDevice::FrameEvent(LargeEvent(1))
                   + TestDevice::FrameEvent("{\"n\":2}") + TestDevice::FrameEvent(LargeEvent(3))
                   + TestDevice::FrameEvent("{\"n\":4}"));
    QTRY_COMPARE_WITH_TIMEOUT(trace.size(), 7, 10000);
    QCOMPARE(trace, (QStringList{"0", "1 parsed on the worker", "2", "3 parsed on the worker", "4",
                                 "5 parsed on the worker", "6"}));
}

void TestObserverClient::largeEventOfAnEndedSessionIsDropped()
{
    // The connection ends while a large event is parsed: neither it nor the
    // events behind it are news to anybody, and the next session's are.
    TestDevice device;
    ObserverClient client;
    client.Connect(device.Addr(), BODY);
    QTRY_VERIFY(device.HasEventConnection());
    QStringList seen;
    connect(&client, &ObserverClient::SigConnect, this, [&](QStringList list) { seen << list; });
    QSignalSpy gone(&client, &ObserverClient::SigDisconnect);

    // The parse goes on once the connection has closed.
    ParseGate gate([&]() {
        client.Close();
        gate.release.release();
    });
    device.PushRaw(TestDevice::FrameEvent(LargeEvent(1)) + TestDevice::FrameEvent("{\"n\":2}"));
    QVERIFY(gone.wait(20000));
    QCOMPARE(int(gate.entered.available()), 1);
    QTRY_VERIFY(!WorkerPool::Busy());
    QCoreApplication::processEvents();
    QCOMPARE(seen, QStringList());

    client.Connect(device.Addr(), BODY);
    QTRY_VERIFY(device.HasEventConnection());
    device.PushEvent("{\"n\":3}");
    QTRY_COMPARE(seen, QStringList{"{\"n\":3}"});
}

void TestObserverClient::floodDuringAParseHoldsTheDeviceBack_data()
{
    QTest::addColumn<bool>("lateParse");
    QTest::newRow("parse starts at once") << false;
    // The client has read up to its bound and left its socket full before
    // the parse begins: no more data is reported after that.
    QTest::newRow("parse starts late") << true;
}

void TestObserverClient::floodDuringAParseHoldsTheDeviceBack()
{
    QFETCH(bool, lateParse);
    // Twenty events of the largest size arrive while the first one's parse
    // is held: the client reads up to its bound and then leaves the socket
    // full, so the device is held back rather than the flood kept in
    // memory. Once the parse goes on, every event arrives, in order, the
    // bound holding as the queue drains and fills again.
    TestDevice device;
    ObserverClient client;
    client.Connect(device.Addr(), BODY);
    QTRY_VERIFY(device.HasEventConnection());
    const QTcpSocket *socket = client.GetSocket();
    const qint64 bound = ObserverClient::kHeldBytes + 2 * socket->readBufferSize();
    QList<int> order;
    qint64 mostHeld = 0;
    connect(&client, &ObserverClient::SigConnect, this, [&](QStringList list) {
        mostHeld = qMax(mostHeld, client.HeldBytes());
        for (const QString &event : list)
            order << EventNumber(event);
    });

    // Waited for in the loop the held parse turns: the parse is held and the
    // client has either stopped reading (its socket's buffer full) or gone
    // past its bound. Looked at on a timer rather than on readyRead, which
    // is not emitted again once the socket's buffer is full, however late
    // the parse begins. Then the parse goes on, also when that state never
    // comes, so that a miss fails below instead of holding every parse.
    ParseGate gate({}, lateParse);
    const int count = 21;
    const auto atStop = [&]() {
        return client.HeldBytes() >= bound || socket->bytesAvailable() >= socket->readBufferSize();
    };
    qint64 heldAtStop = -1;
    QList<int> orderAtStop;
    bool started = false;
    QElapsedTimer waited;
    const int stopWait = TestUtil::ScaledWait(20000);
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&]() {
        if (lateParse && !started && atStop()) {
            started = true;
            gate.start.release();
        }
        const bool stopped = gate.entered.available() > 0 && atStop();
        if (!stopped && waited.elapsed() < stopWait)
            return;
        look.stop();
        if (stopped) {
            heldAtStop = client.HeldBytes();
            orderAtStop = order;
        }
        gate.start.release();
        gate.release.release(count);
    });
    waited.start();
    look.start(5);
    QByteArray stream;
    for (int n = 0; n < count; ++n)
        stream += TestDevice::FrameEvent(LargeEvent(n, 1000 * 1000));
    QVERIFY(stream.size() > 4 * bound);
    device.PushRaw(stream);
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), count, TestUtil::ScaledWait(60000));
    QVERIFY2(heldAtStop >= 0, "the client neither stopped reading nor went past its bound");
    QVERIFY2(heldAtStop < bound, qPrintable(QString::number(heldAtStop)));
    QCOMPARE(orderAtStop, QList<int>());
    for (int n = 0; n < count; ++n)
        QCOMPARE(order.value(n), n);
    QVERIFY2(mostHeld < bound, qPrintable(QString::number(mostHeld)));
    QCOMPARE(client.HeldBytes(), qint64(0));
}

void TestObserverClient::quitDuringAParseHandsNothingOn()
{
    // A quit while a large event parses: neither it nor the event behind it
    // is handed on, and what comes later is not read. Run in a child
    // process, as a quit leaves this one's event loops ended.
    if (TestUtil::InQuitChild()) {
        TestDevice device;
        ObserverClient client;
        client.Connect(device.Addr(), BODY);
        QTRY_VERIFY(device.HasEventConnection());
        QStringList seen;
        connect(&client, &ObserverClient::SigConnect, this, [&](QStringList list) { seen << list; });
        ParseGate gate([]() { QCoreApplication::exit(0); });
        device.PushRaw(TestDevice::FrameEvent(LargeEvent(1)) + TestDevice::FrameEvent("{\"n\":2}"));
        // Turns until the quit, which ends the parse's wait as well.
        QEventLoop loop;
        loop.exec();
        QCOMPARE(seen, QStringList());
        gate.release.release();
        WorkerPool::Pool(WorkerPool::Replies)->waitForDone();
        device.PushEvent("{\"n\":3}");
        // It reaches the client's socket and stays there.
        QTRY_VERIFY(client.GetSocket()->bytesAvailable() > 0);
        QCoreApplication::processEvents();
        QCOMPARE(seen, QStringList());
        std::printf("nothing handed on\n");
        std::fflush(stdout);
        std::_Exit(0);
    }
    const QByteArray out = TestUtil::RunQuitChild(60000);
    QVERIFY2(out.contains("nothing handed on"), out.constData());
}

QTEST_MAIN(TestObserverClient)
#include "tst_observerclient.moc"
