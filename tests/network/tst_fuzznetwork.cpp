// Hostile bytes on every wire the program reads: the event stream framing,
// discovery datagrams and command replies. Fixed seeds, bounded rounds.
#include <QtTest>
#include <QTcpServer>
#include <QTcpSocket>

#include "manager/DeviceManager.h"
#include "manager/SSDPManager.h"
#include "network/ObserverClient.h"
#include "network/TCPClient.h"
#include "support/FuzzInput.h"
#include "support/TestDevice.h"
#include "support/TestDiscovery.h"
#include "support/TestUtil.h"

#include <climits>

namespace {

const char DEVICE_TYPE[] = "urn:schemas-marrowquintel-com:device:ZuWebServer:1";

QByteArray Frame(const QByteArray &body, const QByteArray &lengthHeader)
{
    return "HTTP/1.1 200 OK\r\n" + lengthHeader + "\r\n\r\n" + body;
}

// Feeds stream in pieces of random size and collects the events.
QStringList FeedInPieces(FuzzInput &in, const QByteArray &stream, int maxPiece, qint64 *maxBuffer = nullptr)
{
    QStringList events;
    QByteArray buffer;
    int at = 0;
    while (at < stream.size()) {
        const int piece = qMin(in.Int(1, maxPiece), stream.size() - at);
        buffer.append(stream.constData() + at, piece);
        at += piece;
        events += ObserverClient::TakeEvents(buffer);
        if (maxBuffer)
            *maxBuffer = qMax<qint64>(*maxBuffer, buffer.size());
    }
    return events;
}

QByteArray Announcement(FuzzInput &in, const QString &host)
{
    QList<QByteArray> lines = {
        in.Chance(50) ? "NOTIFY * HTTP/1.1" : "HTTP/1.1 200 OK",
        in.Chance(50) ? QByteArray("NT: ") + DEVICE_TYPE : QByteArray("ST: ") + DEVICE_TYPE,
        in.Chance(70) ? "NTS: ssdp:alive" : "NTS: ssdp:byebye",
        "LOCATION: " + (in.Chance(80) ? host.toUtf8() + ":" + QByteArray::number(in.Int(0, 70000)) : in.Ascii(20)),
        "Mac-Addr: "
            + (in.Chance(70) ? QByteArray("00:11:22:33:44:") + QByteArray::number(in.Int(10, 20))
                             : in.Ascii(in.Int(0, 30))),
        "Zu-Name: " + in.Text(30).toUtf8(),
        "Zu-Device: " + in.Ascii(in.Int(0, 10)),
    };
    // Shuffle, drop, duplicate, garble.
    for (int i = 0; i < lines.size(); ++i)
        lines.swapItemsAt(i, in.Int(0, lines.size() - 1));
    if (in.Chance(30))
        lines.removeAt(in.Int(0, lines.size() - 1));
    if (in.Chance(20))
        lines.insert(in.Int(0, lines.size()), in.Bytes(in.Int(0, 40)));
    if (in.Chance(10))
        lines.append("Zu-Name: " + QByteArray(in.Int(1000, 60000), 'n'));
    QByteArray text = lines.join(in.Chance(90) ? "\r\n" : "\n") + "\r\n\r\n";
    if (in.Chance(20))
        text = in.Mutate(text);
    return text;
}

} // namespace

class TestFuzzNetwork : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { TestUtil::ClearLog(); }

    void eventsSurviveRandomSplits();
    void eventFramingHeaders_data();
    void eventFramingHeaders();
    void eventGarbageStaysBounded();
    void eventBurstIsLinear();
    void eventsOverSocket();
    void datagramsParse();
    void datagramsOverSocket();
    void commandReplies();
    void commandRawHttp();
    void commandReplyLimit();
};

void TestFuzzNetwork::initTestCase()
{
    TestUtil::IsolateStandardPaths();
    TestDiscovery::ListenOnLoopback();
}

void TestFuzzNetwork::eventsSurviveRandomSplits()
{
    // Well-framed events with blank or junk bytes between them come out
    // whole and in order, however the stream is cut.
    FuzzInput in(0x0b5e0001);
    for (int round = 0; round < 100; ++round) {
        QStringList sent;
        QByteArray stream;
        const int n = in.Int(1, 12);
        for (int i = 0; i < n; ++i) {
            const QByteArray body = "{\"Cmd0\":\"Dev\",\"v\":" + in.Value(3) + "}";
            sent << QString::fromUtf8(body);
            const QByteArray name =
                QList<QByteArray>{"Content-Length", "content-length", "CONTENT-LENGTH"}.at(in.Int(0, 2));
            stream += Frame(body, name + ":" + QByteArray(in.Int(0, 3), ' ') + QByteArray::number(body.size()));
            if (in.Chance(30)) {
                // Junk that holds no message start.
                QByteArray junk = in.Chance(50) ? QByteArray("\r\n") : in.Ascii(in.Int(1, 40));
                junk.replace("HTTP/", "http/");
                stream += junk;
            }
        }
        const QStringList got = FeedInPieces(in, stream, in.Chance(50) ? 7 : 400);
        QCOMPARE(got, sent);
    }
}

void TestFuzzNetwork::eventFramingHeaders_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QStringList>("events");

    const QByteArray a = "{\"Cmd0\":\"Dev\"}";
    const QByteArray b = "{\"Cmd0\":\"NowPlaying\"}";
    const QByteArray bLength = "Content-Length: " + QByteArray::number(b.size());
    const QByteArray twoNoLength = Frame(a, "X: y") + Frame(b, "X: y");
    QTest::newRow("no length header") << twoNoLength << QStringList{a, b};
    QTest::newRow("length not a number") << Frame(a, "Content-Length: abc") + Frame(b, "Content-Length: 1x")
                                         << QStringList{a, b};
    QTest::newRow("negative length") << Frame(a, "Content-Length: -5") + Frame(b, "Content-Length: -1")
                                     << QStringList{a, b};
    QTest::newRow("length overflows") << Frame(a, "Content-Length: 99999999999999999999999") << QStringList{a};
    QTest::newRow("length above limit, then a good event")
        << Frame(a, "Content-Length: 9000000000") + Frame(b, "Content-Length: " + QByteArray::number(b.size()))
        << QStringList{b};
    QTest::newRow("length zero") << Frame(QByteArray(), "Content-Length: 0") + Frame(b, bLength) << QStringList{b};
    QTest::newRow("length shorter than body")
        << Frame(a, "Content-Length: 5") + Frame(b, bLength) << QStringList{a.left(5), b};
    QTest::newRow("empty header value") << Frame(a, "Content-Length:") << QStringList{a};
    QTest::newRow("colon first") << Frame(a, ":Content-Length: 3") << QStringList{a};
    QTest::newRow("garbage around") << "\x01\x02junk" + Frame(a, "Content-Length: " + QByteArray::number(a.size()))
                                           + "\xff\xfe" + Frame(b, bLength) + "tail"
                                    << QStringList{a, b};
    QTest::newRow("NUL bytes in body") << Frame(QByteArray("{\"a\":\0\"b\"}", 10), "Content-Length: 10")
                                       << QStringList{QString::fromUtf8(QByteArray("{\"a\":\0\"b\"}", 10))};
    QTest::newRow("header without end") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n") << QStringList();
}

void TestFuzzNetwork::eventFramingHeaders()
{
    QFETCH(QByteArray, stream);
    QFETCH(QStringList, events);
    // Whole, and byte by byte.
    QByteArray buffer = stream;
    QCOMPARE(ObserverClient::TakeEvents(buffer), events);
    FuzzInput in(0x0b5e0002);
    const QStringList pieces = FeedInPieces(in, stream, 1);
    // Events without a length end at the next message start or at the end of
    // what has arrived, so only length-framed streams are compared piecewise.
    if (!stream.contains("X: y") && !stream.contains("abc") && !stream.contains("-5")
        && !stream.contains("Content-Length:\r") && !stream.contains(":Content") && !stream.contains("9999"))
        QCOMPARE(pieces, events);
}

void TestFuzzNetwork::eventGarbageStaysBounded()
{
    // Random bytes, mutated frames and message starts without an end never
    // crash and never pile up past the header and body limits.
    FuzzInput in(0x0b5e0003);
    qint64 maxBuffer = 0;
    for (int round = 0; round < 30; ++round) {
        QByteArray stream;
        while (stream.size() < 200000) {
            switch (in.Int(0, 4)) {
            case 0:
                stream += in.Bytes(in.Int(1, 3000));
                break;
            case 1:
                stream +=
                    in.Mutate(Frame(in.Reply().left(500), "Content-Length: " + QByteArray::number(in.Int(-3, 600))));
                break;
            case 2:
                stream += "HTTP/" + in.Ascii(in.Int(0, 20000));
                break;
            case 3:
                stream += "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(in.Int(0, 70000)) + "\r\n\r\n";
                break;
            default:
                stream += QByteArray("HTTP/").left(in.Int(1, 5));
                break;
            }
        }
        FeedInPieces(in, stream, 5000, &maxBuffer);
    }
    QVERIFY2(maxBuffer <= 64 * 1024 + 70000 + 2 * 5000 + 64, QByteArray::number(maxBuffer).constData());
}

void TestFuzzNetwork::eventBurstIsLinear()
{
    // A burst of small events in one read. Cutting the buffer once per event
    // made this quadratic; now it is one pass: ten times the events take
    // about ten times as long, not a hundred. Each size's fastest of three
    // runs, beside each other, so that the machine's speed cancels out.
    const QByteArray one = TestDevice::FrameEvent("{\"Cmd0\":\"Progress\",\"n\":1}");
    const auto fastest = [&one](int count) {
        qint64 best = LLONG_MAX;
        for (int run = 0; run < 3; ++run) {
            QByteArray buffer = one.repeated(count);
            QElapsedTimer timer;
            timer.start();
            const QStringList events = ObserverClient::TakeEvents(buffer);
            best = qMin(best, timer.nsecsElapsed());
            if (events.size() != count || !buffer.isEmpty())
                return qint64(-1);
        }
        return best;
    };
    const qint64 small = fastest(10000);
    const qint64 large = fastest(100000); // about 7 MB
    QVERIFY(small > 0 && large > 0);
    QVERIFY2(large < 30 * small, qPrintable(QString("%1 ns vs %2 ns").arg(large).arg(small)));
}

void TestFuzzNetwork::eventsOverSocket()
{
    // The same through the real socket: the device writes a hostile stream
    // in random pieces; every well-framed event between the junk arrives.
    TestDevice device;
    QVERIFY(device.IsListening());
    ObserverClient client;
    QStringList got;
    connect(&client, &ObserverClient::SigConnect, this, [&got](QStringList list) { got += list; });
    client.Connect(device.Addr(), "{\"Cmd0\":\"Observe\"}");
    QTRY_VERIFY(device.HasEventConnection());

    FuzzInput in(0x0b5e0004);
    QStringList sent;
    QByteArray stream;
    for (int i = 0; i < 300; ++i) {
        const QByteArray body = "{\"Cmd0\":\"Dev\",\"i\":" + QByteArray::number(i) + ",\"v\":" + in.Value(2) + "}";
        sent << QString::fromUtf8(body);
        stream += TestDevice::FrameEvent(body);
        if (in.Chance(20)) {
            QByteArray junk = in.Bytes(in.Int(1, 300));
            junk.replace("HTTP/", "xxxx/");
            stream += junk;
        }
    }
    int at = 0;
    while (at < stream.size()) {
        const int piece = qMin(in.Int(1, 2000), stream.size() - at);
        device.PushRaw(stream.mid(at, piece));
        at += piece;
        if (in.Chance(10))
            QTest::qWait(1);
    }
    QTRY_COMPARE(got.size(), sent.size());
    QCOMPARE(got, sent);
}

void TestFuzzNetwork::datagramsParse()
{
    // Announcements in every garbled form: the list only ever holds devices
    // with all four fields, each announced by its own host.
    FuzzInput in(0x55d00001);
    DeviceManager manager;
    for (int i = 0; i < 4000; ++i) {
        const QString host = QString("127.0.0.%1").arg(in.Int(2, 5));
        const QString sender = in.Chance(85) ? host : QString("127.0.0.%1").arg(in.Int(2, 9));
        const QByteArray datagram = in.Chance(90) ? Announcement(in, host) : in.Bytes(in.Int(0, 2000));
        manager.SlotRespDeviceItem(QString::fromUtf8(datagram), in.Chance(5) ? in.Text(20) : sender);
    }
    const CJsonNode list = manager.GetDeviceList();
    QVERIFY(list.ArraySize() > 0);
    for (int i = 0; i < list.ArraySize(); ++i) {
        const CJsonNode entry = list.GetArrayAt(i);
        for (const char *key : {"Mac", "Addr", "Val", "Dev"})
            QVERIFY(!entry.GetString(key).isEmpty());
        QVERIFY(manager.GetDeviceIndex(entry.GetString("Mac")) == i);
    }
}

void TestFuzzNetwork::datagramsOverSocket()
{
    // Empty, huge and random datagrams through the real listener.
    DeviceManager manager;
    manager.StartDiscovery();
    const quint16 port = manager.GetSSDPManager()->GetUdpClient()->GetSSDPPort();
    QVERIFY(port != 0);
    TestDiscovery sender("127.0.0.2", "127.0.0.2:5000", "00:11:22:33:44:77");
    QVERIFY(sender.IsReady());
    QSignalSpy items(&manager, &DeviceManager::SigDeviceItem);

    FuzzInput in(0x55d00002);
    QVERIFY(sender.SendRaw(QByteArray(), port));
    QVERIFY(sender.SendRaw(QByteArray(65000, '\0'), port));
    for (int i = 0; i < 200; ++i) {
        sender.SendRaw(in.Chance(50) ? in.Bytes(in.Int(1, 1400)) : Announcement(in, "127.0.0.2"), port);
        // Let the listener read, so the socket's receive buffer never overflows.
        if (i % 10 == 0)
            QCoreApplication::processEvents();
    }
    // A good announcement after the noise still gets through (from a host
    // of its own: the noisy one may have used up its share of the list).
    TestDiscovery good("127.0.0.3", "127.0.0.3:5000", "00:11:22:33:44:66");
    QVERIFY(good.IsReady());
    QVERIFY(good.SendAlive(port));
    QTRY_VERIFY(manager.GetDeviceIndex("00:11:22:33:44:66") >= 0);
    QVERIFY(manager.GetDeviceList().ArraySize() <= 1 + DeviceManager::kMaxDevicesPerHost);
}

void TestFuzzNetwork::commandReplies()
{
    // Whatever body the device answers, the client hands it on once as it
    // came, or reports one failure; it never hangs past its time-out.
    TestDevice device;
    FuzzInput in(0xc0de0001);
    QByteArray reply;
    device.SetHandler([&reply](const CJsonNode &) { return reply; });
    TCPClient client;
    client.SetAddr(device.Addr());
    client.SetCommandTimeout(2000);
    QSignalSpy info(&client, &TCPClient::SigRespInfo);
    QSignalSpy error(&client, &TCPClient::SigRespError);
    for (int i = 0; i < 90; ++i) {
        switch (i % 3) {
        case 0:
            reply = in.Reply();
            break;
        case 1:
            reply = in.Mutate(in.Reply());
            break;
        default:
            reply = in.Bytes(in.Int(1, 3000));
            break;
        }
        info.clear();
        error.clear();
        client.RequestCommand("{\"Cmd0\":\"X\"}", i, i);
        QCOMPARE(info.count() + error.count(), 1);
        if (info.count()) {
            QCOMPARE(info[0][1].toInt(), i);
            QCOMPARE(info[0][0].toString(), QString::fromUtf8(reply));
        }
    }
}

void TestFuzzNetwork::commandRawHttp()
{
    // A peer that speaks broken HTTP: bad status lines, lying lengths,
    // broken chunks, closing mid-body or saying nothing at all.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    FuzzInput in(0xc0de0002);
    QByteArray answer;
    bool closeAfter = true;
    connect(&server, &QTcpServer::newConnection, this, [&]() {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [&, socket]() {
                socket->readAll();
                socket->write(answer);
                if (closeAfter)
                    socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });

    TCPClient client;
    client.SetAddr(QString("127.0.0.1:%1").arg(server.serverPort()));
    client.SetCommandTimeout(200);
    QSignalSpy info(&client, &TCPClient::SigRespInfo);
    QSignalSpy error(&client, &TCPClient::SigRespError);
    const QList<QByteArray> heads = {
        "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{}",
        "HTTP/1.1 200 OK\r\nContent-Length: -7\r\n\r\n{}",
        "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n{}",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nffffffffffffffff\r\nabc",
        "HTTP/9.9 999 What\r\n\r\n",
        "HTTP/1.1 200\r\n" + QByteArray(20000, 'h') + ": v\r\n\r\n",
        "NOT HTTP AT ALL\r\n\r\n",
        "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n",
        "",
    };
    for (int i = 0; i < 20; ++i) {
        answer = i < heads.size() ? heads.at(i) : in.Mutate(heads.at(in.Int(0, heads.size() - 2)));
        closeAfter = in.Chance(70);
        info.clear();
        error.clear();
        client.RequestCommand("{\"Cmd0\":\"X\"}", i, -1);
        QVERIFY2(info.count() + error.count() <= 1, answer.left(80).constData());
    }
}

void TestFuzzNetwork::commandReplyLimit()
{
    // A reply that never ends is cut off at the limit and reported as a
    // failure, instead of filling memory.
    TestDevice device;
    device.SetFault(TestDevice::FaultHugeBody);
    device.SetHugeBodySize(3 * 1024 * 1024);
    TCPClient client;
    client.SetAddr(device.Addr());
    client.SetCommandMaxBytes(1024 * 1024);
    QSignalSpy info(&client, &TCPClient::SigRespInfo);
    QSignalSpy error(&client, &TCPClient::SigRespError);
    client.RequestCommand("{\"Cmd0\":\"X\"}", 1, -1);
    QCOMPARE(info.count(), 0);
    QCOMPARE(error.count(), 1);
    bool logged = false;
    for (const QString &line : TestUtil::LogLines())
        logged = logged || TestUtil::LogMessage(line) == "Network Error : [reply too large]";
    QVERIFY(logged);

    // Within the limit the same reply is handed on whole.
    client.SetCommandMaxBytes(4 * 1024 * 1024);
    client.RequestCommand("{\"Cmd0\":\"X\"}", 2, -1);
    QCOMPARE(info.count(), 1);
    QCOMPARE(info[0][0].toString().toUtf8(), device.HugeBody());
}

QTEST_GUILESS_MAIN(TestFuzzNetwork)
#include "tst_fuzznetwork.moc"
