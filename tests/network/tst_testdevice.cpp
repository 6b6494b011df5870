/*
 * Checks a TestDevice through real sockets and TCPClient, mostly from the client side of the
 * connection. Command tests send a JSON request and compare the reply, or the error signal when a
 * fault is set. Event tests keep the connection of an Observe command open, push framed messages
 * down it and close it from either end. Image tests send a plain GET to the image port and decode
 * the picture that comes back. The device shares the test's thread, so raw socket checks wait with
 * the event loop running.
 */
#include <QtTest>
#include <QTcpSocket>

#include "network/TCPClient.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"

// The test device itself: later tests lean on its replies and its event channel.
class TestTestDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void ownAddressEach();
    void replyChoice_data();
    void replyChoice();
    void faultForOneCommand();
    void eventChannel();
    void eventSocketClosedByClient();
    void images_data();
    void images();
};

void TestTestDevice::ownAddressEach()
{
    TestDevice a;
    TestDevice b;
    QVERIFY(a.IsListening() && b.IsListening());
    QVERIFY(a.Host() != b.Host());
    QVERIFY(a.Host().startsWith("127.0.0."));
    QCOMPARE(a.Addr(), a.Host() + ":" + QString::number(a.CommandPort()));
    // The command port is read back from the device, while the image port is spelled out in the
    // expected text.
    QCOMPARE(a.ImageAddr("Cd/1"), a.Host() + ":50006/Cd/1");
}

void TestTestDevice::replyChoice_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("reply");
    // This request fits the replies for one, two and three names alike, so the answer "three"
    // shows that the most specific one is taken. "Cat" and "Other" in the next two rows each drop
    // one level.
    QTest::newRow("cmd2 wins") << QByteArray("{\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Play\",\"Cmd2\":\"Song\"}") << "three";
    QTest::newRow("cmd1") << QByteArray("{\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Play\",\"Cmd2\":\"Cat\"}") << "two";
    QTest::newRow("cmd0") << QByteArray("{\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Other\"}") << "one";
    QTest::newRow("handler") << QByteArray("{\"Cmd0\":\"Query\",\"Sql\":\"select 1\"}") << "sql:select 1";
    // An empty Sql makes the Query handler return an empty array, which means "no answer from me",
    // and the request goes on to the catch-all handler.
    QTest::newRow("handler passes on") << QByteArray("{\"Cmd0\":\"Query\",\"Sql\":\"\"}") << "catch-all:Query";
    QTest::newRow("catch-all") << QByteArray("{\"Cmd0\":\"Setup\"}") << "catch-all:Setup";
    // The catch-all also returns an empty array for "Nothing", so the device's built-in reply is
    // what remains.
    QTest::newRow("default") << QByteArray("{\"Cmd0\":\"Nothing\"}")
                             << "{\"success\":false,\"msg\":\"unknown command\"}";
}

void TestTestDevice::replyChoice()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, reply);
    TestDevice device;
    device.SetReply("MusicDB", "one");
    device.SetReply("MusicDB", "Play", "two");
    device.SetReply("MusicDB", "Play", "Song", "three");
    device.SetHandler("Query", [](const CJsonNode &node) {
        const QString sql = node.GetString("Sql");
        return sql.isEmpty() ? QByteArray() : ("sql:" + sql).toUtf8();
    });
    device.SetHandler([](const CJsonNode &node) {
        const QString cmd0 = node.GetString("Cmd0");
        return cmd0 == "Nothing" ? QByteArray() : ("catch-all:" + cmd0).toUtf8();
    });
    TCPClient client;
    client.SetAddr(device.Addr());
    QSignalSpy spy(&client, &TCPClient::SigRespInfo);
    client.RequestCommand(request, 1, -1);
    // There is no wait here: the check relies on RequestCommand having delivered the answer by the
    // time it returns.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0][0].toString(), reply);
    QCOMPARE(device.LastBody(), QString::fromUtf8(request));
}

void TestTestDevice::faultForOneCommand()
{
    TestDevice device;
    device.SetDefaultReply("{\"success\":true}");
    // The fault is tied to the name "Query", so the Play request sent afterwards must still get
    // the default reply.
    device.SetFault(TestDevice::FaultHttpError, "Query");
    TCPClient client;
    client.SetAddr(device.Addr());
    QSignalSpy info(&client, &TCPClient::SigRespInfo);
    QSignalSpy error(&client, &TCPClient::SigRespError);
    client.RequestCommand("{\"Cmd0\":\"Query\"}", 1, -1);
    client.RequestCommand("{\"Cmd0\":\"Play\"}", 2, -1);
    QCOMPARE(error.count(), 1);
    QCOMPARE(info.count(), 1);
    // The second signal argument is the number given to RequestCommand; 2 proves that the one good
    // answer belongs to Play.
    QCOMPARE(info[0][1].toInt(), 2);
    // FaultNone under the same name lifts the fault, and request 3 raises the info count from 1 to
    // 2.
    device.SetFault(TestDevice::FaultNone, "Query");
    client.RequestCommand("{\"Cmd0\":\"Query\"}", 3, -1);
    QCOMPARE(info.count(), 2);
}

void TestTestDevice::eventChannel()
{
    TestDevice device;
    QSignalSpy observed(&device, &TestDevice::SigObserved);
    QSignalSpy closed(&device, &TestDevice::SigEventsClosed);
    QTcpSocket socket;
    socket.connectToHost(device.Host(), device.CommandPort());
    QVERIFY(socket.waitForConnected(3000));
    const QByteArray body = "{\"Cmd0\":\"Observe\"}";
    const QByteArray head = "POST / HTTP/1.1\r\ncontent-length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    // Head and body go out in separate writes; the device has to put them together by
    // content-length before it reports the Observe.
    socket.write(head);
    socket.write(body);
    QVERIFY(observed.wait(TestUtil::kAnswerWait));
    QVERIFY(device.HasEventConnection());
    QCOMPARE(device.ObserveHeader(), head);
    QCOMPARE(device.LastBody(), QString::fromUtf8(body));

    // The device runs on this thread: read while the event loop turns.
    QByteArray got;
    // Bytes may arrive in several pieces, so each call appends to what came before. QTRY_COMPARE
    // calls it again and again until the whole text matches.
    auto drain = [&]() {
        got += socket.readAll();
        return got;
    };
    device.PushEvent("{\"Cmd0\":\"Dev\"}");
    // The length of 14 counts the bytes of {"Cmd0":"Dev"}, without the header.
    QTRY_COMPARE(
        drain(),
        QByteArray(
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 14\r\n\r\n{\"Cmd0\":\"Dev\"}"));
    // drain() only ever appends, so the first event must be dropped before the next comparison.
    got.clear();
    // Two frames in one push must reach the client unchanged, back to back.
    const QByteArray two = TestDevice::FrameEvent("{\"a\":1}") + TestDevice::FrameEvent("{\"b\":2}");
    device.PushRaw(two);
    QTRY_COMPARE(drain(), two);

    device.CloseEvents();
    QTRY_COMPARE(socket.state(), QAbstractSocket::UnconnectedState);
    QTRY_COMPARE(closed.count(), 1);
    QVERIFY(!device.HasEventConnection());
}

void TestTestDevice::eventSocketClosedByClient()
{
    TestDevice device;
    QSignalSpy observed(&device, &TestDevice::SigObserved);
    QSignalSpy closed(&device, &TestDevice::SigEventsClosed);
    QTcpSocket socket;
    socket.connectToHost(device.Host(), device.CommandPort());
    QVERIFY(socket.waitForConnected(3000));
    // The body is 18 bytes long; the number in the header has to follow any change to the text.
    socket.write("POST / HTTP/1.1\r\ncontent-length: 18\r\n\r\n{\"Cmd0\":\"Observe\"}");
    QVERIFY(observed.wait(TestUtil::kAnswerWait));
    // Here the client ends the connection, and the device must notice this itself and forget its
    // event socket.
    socket.close();
    QVERIFY(closed.wait(TestUtil::kAnswerWait));
    QVERIFY(!device.HasEventConnection());
}

void TestTestDevice::images_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("jpeg") << "Album/12" << 200 << QByteArray("jpeg");
    QTest::newRow("png") << "File/mnt/a/cover.png" << 200 << QByteArray("png");
    // The query does not affect the choice of picture, but it stays in the path that ImagePaths()
    // records.
    QTest::newRow("query") << "Image/x?size=big" << 200 << QByteArray("jpeg");
    QTest::newRow("unknown kind") << "Nope/12" << 404 << QByteArray();
    QTest::newRow("kind alone") << "Cd" << 404 << QByteArray();
}

void TestTestDevice::images()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, format);
    TestDevice device;
    QTcpSocket socket;
    socket.connectToHost(device.Host(), device.ImagePort());
    QVERIFY(socket.waitForConnected(3000));
    socket.write("GET /" + path.toUtf8() + " HTTP/1.1\r\nHost: x\r\n\r\n");
    QByteArray got;
    int headEnd = -1;
    int length = -1;
    // Tells whether the full answer has arrived, and leaves headEnd and length set for the checks
    // below. The 16 is the length of "Content-Length: ", and the 4 skips the blank line that ends
    // the header.
    auto complete = [&]() {
        got += socket.readAll();
        headEnd = got.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return false;
        const int at = got.indexOf("Content-Length: ");
        length = got.mid(at + 16, got.indexOf("\r\n", at) - at - 16).toInt();
        return got.size() >= headEnd + 4 + length;
    };
    QTRY_VERIFY(complete());
    QVERIFY(headEnd > 0);
    QVERIFY2(got.startsWith("HTTP/1.1 " + QByteArray::number(status)), got.left(40).constData());
    QCOMPARE(device.ImagePaths(), QStringList("/" + path));
    // The 404 rows have no picture to decode, so they end here.
    if (status != 200)
        return;
    QCOMPARE(QImage::fromData(got.mid(headEnd + 4, length), format.constData()).size(), QSize(16, 16));
}

QTEST_MAIN(TestTestDevice)
#include "tst_testdevice.moc"
