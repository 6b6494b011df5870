#include <QtTest>
#include <QBuffer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>

#include <csignal>
#include <dirent.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include "manager/BaseManager.h"
#include "network/AnswerBudget.h"
#include "network/CoverOrigin.h"
#include "network/CoverQueue.h"
#include "network/CoverStore.h"
#include "network/ObserverClient.h"
#include "network/ReplyBody.h"
#include "network/ReplyParser.h"
#include "network/TCPClient.h"
#include "support/JsonFrees.h"
#include "support/TestDevice.h"
#include "support/TestMusicDB.h"
#include "support/TestUtil.h"
#include "support/TurnClock.h"
#include "util/CJsonNode.h"
#include "util/DeviceSession.h"
#include "util/UtilQuillmer.h"
#include "util/WorkerPool.h"

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <memory>
#include <thread>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>

namespace {
// What glibc hands out for text while it is held as UTF-16, parsed and
// listed as a reply's handlers get it; its bytes are the caller's.
qint64 HeldForHandlers(const QByteArray &text, int *rowCount = nullptr)
{
    const struct mallinfo2 before = mallinfo2();
    const QString utf16 = QString::fromUtf8(text);
    CJsonNode node;
    if (!node.SetUtf8Content(text))
        return -1;
    const QList<CJsonNode> rows = node.GetArray("Result").Elements(ReplyParser::kMaxRows);
    const struct mallinfo2 after = mallinfo2();
    if (rowCount)
        *rowCount = rows.size();
    return qint64(after.uordblks + after.hblkhd) - qint64(before.uordblks + before.hblkhd);
}
} // namespace
#endif

// Every sync of this process to the disk is counted: storing a cover must
// not stall the window on one.
namespace {
int g_Syncs = 0;
int RealSync(const char *name, int fd)
{
    using Sync = int (*)(int);
    Sync real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, name));
    return real ? real(fd) : 0;
}
} // namespace
extern "C" int fsync(int fd)
{
    ++g_Syncs;
    return RealSync("fsync", fd);
}
extern "C" int fdatasync(int fd)
{
    ++g_Syncs;
    return RealSync("fdatasync", fd);
}

class TestTCPClient : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void postsBodyAndContentType();
    void keptConnectionSendsAtOnce();
    void nestedConnectionsSendAtOnce();
    void rowIndex_data();
    void rowIndex();
    void nestedWhileWaiting_data();
    void nestedWhileWaiting();
    void largeReplyParsedWhileTheLoopTurns();
    void largeReplyHandedParsed_data();
    void largeReplyHandedParsed();
    void sessionEndDuringParseDropsTheAnswer();
    void quitDropsTheParseWait();
    void parsedSizeBound_data();
    void parsedSizeBound();
    void parsedCostIsWhatTheParserTakes_data();
    void parsedCostIsWhatTheParserTakes();
    void heldCostIsWhatAReplyHolds_data();
    void heldCostIsWhatAReplyHolds();
    void heldBoundIsTheLongestListing_data();
    void heldBoundIsTheLongestListing();
    void rowsListedWithTheParse();
    void nestedFromReplySlot();
    void answersHeldAtOnceShareABudget_data();
    void answersHeldAtOnceShareABudget();
    void imageBodiesShareTheBudget_data();
    void imageBodiesShareTheBudget();
    void concurrentConnections();
    void failures_data();
    void failures();
    void timeout();
    void hugeBody();
    void replyBound_data();
    void replyBound();
    void memoryGivenBackAfterLargeReply();
    void quitWhileAnAnswerArrives_data();
    void quitWhileAnAnswerArrives();
    void quitLeavesNoCoverFile();
    void floodRefusedAsItComes_data();
    void floodRefusedAsItComes();
    void requestHeadsAsQtWrites();
    void compressedAnswerInflated_data();
    void compressedAnswerInflated();
    void answerOfAGoneAskerIsNotParsed();
    void openContainersChargedAsClosed();
    void chunksOfAnySizeReadInSteps_data();
    void chunksOfAnySizeReadInSteps();
    void addressChecks_data();
    void addressChecks();
    void ownerDeletedWhileWaiting();
    void sessionEndAbortsWaits_data();
    void sessionEndAbortsWaits();
    void clientsMadeAfterTheEnd();
    void eventAfterAHandlerThatOutlivedItsSession();

    void coverArtFetchedOnceThenCached();
    void coverArtBothSignalForms();
    void coverArtNotStored_data();
    void coverArtNotStored();
    void coverArtCutWriteLeavesNoFile();
    void coverCutShortNotStored_data();
    void coverCutShortNotStored();
    void coverArtLinksNeverFollowed_data();
    void coverArtLinksNeverFollowed();
    void coverArtRefusesLocalAddresses_data();
    void coverArtRefusesLocalAddresses();
    void coverArtTimeout();
    void coverArtDecodedOnlyWithinBounds_data();
    void coverArtDecodedOnlyWithinBounds();
    void tricklingReplyEndsAtDeadline_data();
    void tricklingReplyEndsAtDeadline();
    void searchCoverArtAlwaysFetched();
    void rowCoversInBackground_data();
    void rowCoversInBackground();
    void rowCoversAborted_data();
    void rowCoversAborted();
    void coverDecodedOnAWorker_data();
    void coverDecodedOnAWorker();
    void windowTurnsWhileACoverDecodes_data();
    void windowTurnsWhileACoverDecodes();
    void decodesLeaveTheWireFree();
    void waitingCoverGivesUpAnEndlessDecode();
    void storingNeverSyncs_data();
    void storingNeverSyncs();
    void lateDecodeKeepsToItsCache_data();
    void lateDecodeKeepsToItsCache();
    void decodeQueueBounded();
    void stoppedScreenDecodedFirst();
    void runningDecodeAnswersTheNextAsker_data();
    void runningDecodeAnswersTheNextAsker();
    void hiddenViewsCoversFinished();
    void fetchedCoverKeptForTheNextAsker_data();
    void fetchedCoverKeptForTheNextAsker();
    void keptBodyGivesItsShareToAFetch();
    void parkedCoverJoinedIsAnswered();
    void slowCoversKeepNoneOut_data();
    void slowCoversKeepNoneOut();

private:
    QString CommandMessages() const;
    // Every row cover of the client has been answered or dropped. The wait
    // is for that outcome, as long as it may take: the program gives a
    // fetch up three image time-outs after its start at the latest (the
    // reply guard's deadline), however slowly a loaded machine reads it.
    static bool Settled(const TCPClient &client)
    {
        return TestUtil::TurnUntil([&client]() { return client.PendingCovers() == 0; },
                                   3 * client.ImageTimeout() + 10000);
    }
};

static QByteArray Encoded(const QImage &image, const char *format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return data;
}

void TestTCPClient::initTestCase()
{
    TestUtil::IsolateStandardPaths();
}

void TestTCPClient::init()
{
    TestUtil::ClearLog();
    UtilQuillmer::RemoveCoverArtDir();
    UtilQuillmer::MakeCoverArtDir();
}

QString TestTCPClient::CommandMessages() const
{
    QStringList messages;
    for (const QString &line : TestUtil::LogLines())
        messages << TestUtil::LogMessage(line);
    return messages.join("\n");
}

void TestTCPClient::postsBodyAndContentType()
{
    TestDevice device;
    QVERIFY(device.IsListening());
    device.SetReply("Etc", "AppInfo", "{\"success\":true,\"Version\":\"v1\"}");
    TCPClient client;
    client.SetAddr(device.Addr());
    QSignalSpy spy(&client, &TCPClient::SigRespInfo);

    const QByteArray body = "{\"Cmd0\":\"Etc\",\"Cmd1\":\"AppInfo\",\"Name\":\"caf\xc3\xa9\"}";
    client.RequestCommand(body, 7, 2);

    QCOMPARE(spy.count(), 1); // delivered before the call returned
    QCOMPARE(spy[0][0].toString(), QString("{\"success\":true,\"Version\":\"v1\"}"));
    QCOMPARE(spy[0][1].toInt(), 7);
    QCOMPARE(spy[0][2].toInt(), 2);
    QCOMPARE(device.Bodies(), QStringList() << QString::fromUtf8(body));
    const TestDevice::Request request = device.Requests().value(0);
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
}

namespace {

// TCP_NODELAY of each socket of this process connected to port on 127.0.0.x.
QList<int> NoDelayOfSocketsTo(const QHostAddress &host, quint16 port)
{
    QList<int> out;
    DIR *dir = opendir("/proc/self/fd");
    if (!dir)
        return out;
    while (dirent *entry = readdir(dir)) {
        bool ok = false;
        const int fd = QByteArray(entry->d_name).toInt(&ok);
        sockaddr_in peer;
        socklen_t length = sizeof(peer);
        if (!ok || getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &length) != 0 || peer.sin_family != AF_INET)
            continue;
        if (ntohs(peer.sin_port) != port || QHostAddress(ntohl(peer.sin_addr.s_addr)) != host)
            continue;
        int on = 0;
        socklen_t size = sizeof(on);
        getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, &size);
        out << on;
    }
    closedir(dir);
    return out;
}

} // namespace

void TestTCPClient::keptConnectionSendsAtOnce()
{
    // Qt writes a POST's head and body apart. With Nagle on, the body of
    // every command after the first on a kept-alive connection waited for
    // the device's delayed ACK of the head (40 ms). The device must get the
    // same bytes; only the socket option differs.
    TestDevice device;
    device.SetQuickAck(false);
    device.SetReply("Etc", "{\"success\":true}");
    TCPClient client;
    client.SetAddr(device.Addr());
    QSignalSpy spy(&client, &TCPClient::SigRespInfo);
    const QByteArray body = "{\"Cmd0\":\"Etc\",\"Cmd1\":\"Volume\"}";
    for (int i = 0; i < 3; ++i)
        client.RequestCommand(body, 1, -1);
    QCOMPARE(spy.count(), 3);

    const QList<int> noDelay = NoDelayOfSocketsTo(QHostAddress(device.Host()), device.CommandPort());
    QVERIFY(!noDelay.isEmpty());
    QVERIFY2(!noDelay.contains(0), qPrintable(QString::number(noDelay.size())));
    QCOMPARE(device.OpenCommandConnections(), 1);

    const QList<TestDevice::Request> requests = device.Requests();
    QCOMPARE(requests.size(), 3);
    for (const TestDevice::Request &request : requests) {
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.headers, requests.first().headers);
        QCOMPARE(request.body, body);
    }
    QCOMPARE(requests.first().headers.value("content-length"), QByteArray::number(body.size()));
    QCOMPARE(requests.first().headers.value("connection"), QByteArray("Keep-Alive"));
}

void TestTCPClient::nestedConnectionsSendAtOnce()
{
    // Once the first connection is set the option is not looked at again, but
    // a command nested in another one opens a second connection, kept alive
    // from then on: it must be set too.
    TestDevice device;
    device.SetQuickAck(false);
    device.SetDefaultReply("{\"success\":true}");
    TCPClient client;
    client.SetAddr(device.Addr());
    for (int i = 0; i < 2; ++i)
        client.RequestCommand("{\"Cmd0\":\"Etc\"}", 1, -1);
    bool nested = false;
    connect(&device, &TestDevice::SigRequest, &client, [&client, &nested](QString body) {
        if (body.contains("Outer") && !nested) {
            nested = true;
            QTimer::singleShot(0, &client, [&client]() { client.RequestCommand("{\"Cmd0\":\"Inner\"}", 2, -1); });
        }
    });
    device.SetDelay(200, "Outer");
    client.RequestCommand("{\"Cmd0\":\"Outer\"}", 1, -1);
    QVERIFY(nested);
    QCOMPARE(device.OpenCommandConnections(), 2);

    const QList<int> noDelay = NoDelayOfSocketsTo(QHostAddress(device.Host()), device.CommandPort());
    QCOMPARE(noDelay.size(), 2);
    QVERIFY(!noDelay.contains(0));
}

void TestTCPClient::rowIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    QTest::newRow("-7") << -7 << -1;
    QTest::newRow("-1") << -1 << -1;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("3") << 3 << 3;
}

void TestTCPClient::rowIndex()
{
    QFETCH(int, index);
    QFETCH(int, expected);
    TestDevice device;
    device.SetDefaultReply("{\"success\":true}");
    TCPClient client;
    client.SetAddr(device.Addr());
    QSignalSpy spy(&client, &TCPClient::SigRespInfo);
    client.RequestCommand("{\"Cmd0\":\"Task\"}", 1, index);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0][2].toInt(), expected);
}

namespace {

// A reply of rows, large enough to be parsed on the worker when rows is.
QByteArray RowsReply(const QByteArray &who, int rows)
{
    QByteArray out = "{\"success\":true,\"who\":\"" + who + "\",\"Result\":[";
    for (int i = 0; i < rows; ++i)
        out += (i ? ",{\"id\":" : "{\"id\":") + QByteArray::number(i) + ",\"title\":\"Title of row "
               + QByteArray::number(i) + "\"}";
    return out + "]}";
}

// Holds every parse on the worker until released: the reply is in and
// parsing once entered is available.
struct ParseGate
{
    QSemaphore entered;
    QSemaphore release;
    ParseGate()
    {
        ReplyParser::SetBeforeParse([this]() {
            entered.release();
            release.tryAcquire(1, 20000);
        });
    }
    ~ParseGate()
    {
        ReplyParser::SetBeforeParse(nullptr);
        release.release(100);
        WorkerPool::Pool(WorkerPool::Replies)->waitForDone();
    }
};

} // namespace

void TestTCPClient::nestedWhileWaiting_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("slow");
    QTest::newRow("outer answered late") << 0 << "Outer";
    QTest::newRow("inner answered late") << 0 << "Inner";
    QTest::newRow("large, outer answered late") << 4000 << "Outer";
    QTest::newRow("large, inner answered late") << 4000 << "Inner";
}

void TestTCPClient::nestedWhileWaiting()
{
    // A second command starts while the first one waits: whichever reply
    // comes first, the inner wait ends first, so its answer comes first,
    // each with its own number and its own parsed reply.
    QFETCH(int, rows);
    QFETCH(QString, slow);
    const QByteArray outer = rows ? RowsReply("outer", rows) : "{\"success\":true,\"who\":\"outer\"}";
    const QByteArray inner = rows ? RowsReply("inner", rows) : "{\"success\":true,\"who\":\"inner\"}";
    TestDevice device;
    device.SetReply("Outer", outer);
    device.SetReply("Inner", inner);
    device.SetDelay(300, slow);
    TCPClient client;
    client.SetAddr(device.Addr());
    QList<QPair<QString, int>> answers;
    QStringList parsed;
    connect(&client, &TCPClient::SigRespInfo, this, [&](QString json, int id, int) {
        answers << qMakePair(json, id);
        CJsonNode node;
        QString errMsg;
        QCOMPARE(BaseManager::ParseReply(json, node, errMsg), BaseManager::ReplyOk);
        parsed << node.GetString("who") + "/" + QString::number(node.GetArray("Result").ArraySize());
    });
    // Sent once the device holds the first one, so it surely waits meanwhile.
    connect(&device, &TestDevice::SigRequest, &client, [&client](QString body) {
        if (body.contains("Outer"))
            QTimer::singleShot(0, &client, [&client]() { client.RequestCommand("{\"Cmd0\":\"Inner\"}", 2, -1); });
    });

    client.RequestCommand("{\"Cmd0\":\"Outer\"}", 1, -1);

    QCOMPARE(answers.size(), 2);
    QCOMPARE(answers[0].first, QString::fromUtf8(inner));
    QCOMPARE(answers[0].second, 2);
    QCOMPARE(answers[1].first, QString::fromUtf8(outer));
    QCOMPARE(answers[1].second, 1);
    const QString count = QString::number(rows ? rows : -1);
    QCOMPARE(parsed, QStringList() << "inner/" + count << "outer/" + count);
}

void TestTCPClient::largeReplyParsedWhileTheLoopTurns()
{
    // The parse is held once it began: the answer waits for it, and the
    // event loop keeps turning meanwhile.
    TestDevice device;
    device.SetReply("Rows", RowsReply("rows", 20000));
    TCPClient client;
    client.SetAddr(device.Addr());
    ParseGate gate;
    bool released = false;
    int turns = 0;
    int turnsAtParse = -1;
    QTimer ticker;
    ticker.setInterval(0);
    connect(&ticker, &QTimer::timeout, this, [&]() {
        if (turnsAtParse < 0 && gate.entered.available())
            turnsAtParse = turns;
        ++turns;
        if (turnsAtParse >= 0 && turns - turnsAtParse == 20 && !released) {
            released = true;
            gate.release.release();
        }
    });
    ticker.start();
    QList<bool> releasedAtAnswer;
    connect(&client, &TCPClient::SigRespInfo, this, [&](QString) { releasedAtAnswer << released; });

    client.RequestCommand("{\"Cmd0\":\"Rows\"}", 1, -1);

    QCOMPARE(releasedAtAnswer, QList<bool>() << true);
    QVERIFY(turns - turnsAtParse >= 20);
}

void TestTCPClient::largeReplyHandedParsed_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("rows");
    QTest::newRow("rows") << RowsReply("rows", 4000) << int(BaseManager::ReplyOk) << 4000;
    QTest::newRow("failure") << RowsReply("rows", 4000).replace("true", "false") << int(BaseManager::ReplyFailed)
                             << 4000;
    QTest::newRow("cut short") << RowsReply("rows", 4000).chopped(2) << int(BaseManager::ReplyInvalid) << -1;
}

void TestTCPClient::largeReplyHandedParsed()
{
    // Every handler gets the one node parsed on the worker, as the text
    // parsed on the spot would give it, and may change its own copy freely.
    QFETCH(QByteArray, reply);
    QFETCH(int, state);
    QFETCH(int, rows);
    TestDevice device;
    device.SetReply("Rows", reply);
    TCPClient client;
    client.SetAddr(device.Addr());
    QList<CJsonNode> nodes;
    for (int handler = 0; handler < 2; ++handler) {
        connect(&client, &TCPClient::SigRespInfo, this, [&](QString json) {
            CJsonNode node;
            QString errMsg;
            QCOMPARE(int(BaseManager::ParseReply(json, node, errMsg)), state);
            nodes << node;
            node.Add("who", "changed");
        });
    }
    client.RequestCommand("{\"Cmd0\":\"Rows\"}", 1, -1);

    QCOMPARE(nodes.size(), 2);
    CJsonNode expected;
    const bool parses = expected.SetContent(QString::fromUtf8(reply));
    QCOMPARE(nodes[0].ToString(), parses ? expected.ToString() : QString());
    QCOMPARE(nodes[0].GetArray("Result").ArraySize(), rows);
    QCOMPARE(nodes[1].IsNull(), !parses);
    if (parses)
        QVERIFY(nodes[1].IsSharedWith(nodes[0]));
    else
        QVERIFY(CommandMessages().startsWith(" json error on line "));
}

void TestTCPClient::sessionEndDuringParseDropsTheAnswer()
{
    // The session ends while the reply parses, not while it is on the wire.
    TestDevice device;
    device.SetReply("Rows", RowsReply("rows", 20000));
    TCPClient client;
    client.SetAddr(device.Addr());
    QSignalSpy info(&client, &TCPClient::SigRespInfo);
    QSignalSpy error(&client, &TCPClient::SigRespError);
    ParseGate gate;
    bool ended = false;
    QTimer poll;
    poll.setInterval(1);
    connect(&poll, &QTimer::timeout, this, [&]() {
        if (!ended && gate.entered.available()) {
            ended = true;
            TCPClient::EndSession();
            gate.release.release();
        }
    });
    poll.start();
    client.RequestCommand("{\"Cmd0\":\"Rows\"}", 1, -1);
    QVERIFY(ended);
    QCOMPARE(info.count(), 0);
    QCOMPARE(error.count(), 0);
}

void TestTCPClient::quitDropsTheParseWait()
{
    // A quit while a large reply parses ends the wait at once: the parse is
    // never waited for, and the answer is dropped. Run in a child process,
    // as a quit leaves this one's event loops ended.
    if (TestUtil::InQuitChild()) {
        TestDevice device;
        device.SetReply("Rows", RowsReply("rows", 20000));
        TCPClient client;
        client.SetAddr(device.Addr());
        QSignalSpy info(&client, &TCPClient::SigRespInfo);
        ParseGate gate;
        QTimer poll;
        poll.setInterval(1);
        connect(&poll, &QTimer::timeout, this, [&]() {
            if (gate.entered.available())
                QCoreApplication::exit(0);
        });
        poll.start();
        client.RequestCommand("{\"Cmd0\":\"Rows\"}", 1, -1);
        // Still held: the wait ended without it.
        QCOMPARE(int(gate.entered.available()), 1);
        QCOMPARE(info.count(), 0);
        gate.release.release();
        std::printf("wait dropped\n");
        std::fflush(stdout);
        std::_Exit(0);
    }
    const QByteArray out = TestUtil::RunQuitChild(30000);
    QVERIFY2(out.contains("wait dropped"), out.constData());
}

namespace {

QByteArray EmptyObjects(qint64 count)
{
    QByteArray out = "[";
    out.reserve(int(count * 3 + 2));
    for (qint64 i = 0; i < count; ++i)
        out += i ? ",{}" : "{}";
    return out + "]";
}

// The held-memory bound the rows below are shown against: its edges are
// the same at any size, and the full bound's figures are bench_replies'.
constexpr qint64 kScaledBound = ReplyParser::kMaxParsedBytes / 16;

// A reply of rows (a bare array, or a listing's "Result"), and the same
// reply cut to its first rows: one text built, cut at each probe.
class RowCuts
{
public:
    explicit RowCuts(const QByteArray &full)
        : m_Full(full)
    {
        int at = full.indexOf("\"Result\":[");
        at = at < 0 ? full.indexOf('[') : at + 9;
        int depth = 0;
        for (int i = at + 1; i < full.size(); ++i) {
            const char c = full.at(i);
            if (c == '"') {
                while (++i < full.size() && full.at(i) != '"')
                    i += full.at(i) == '\\';
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == ']' && depth == 0) {
                m_Ends << i;
                m_Tail = full.mid(i);
                break;
            } else if (c == '}' || c == ']') {
                --depth;
            } else if (c == ',' && depth == 0) {
                m_Ends << i;
            }
        }
    }
    int Count() const { return m_Ends.size(); }
    QByteArray First(int count) const { return m_Full.left(m_Ends.at(count - 1)) + m_Tail; }

private:
    QByteArray m_Full;
    QByteArray m_Tail;
    QList<int> m_Ends;
};

// The most rows of a reply whose reckoned peak is within bound; its text
// must hold more.
int MostWithin(qint64 bound, const RowCuts &rows)
{
    const auto cost = [&](int count) { return ReplyParser::HeldCost(rows.First(count), LLONG_MAX); };
    int low = 1, high = rows.Count();
    qint64 lowCost = cost(low), highCost = cost(high);
    if (lowCost > bound || highCost <= bound)
        return -1;
    // The cost grows about as the rows: a guess by it, and halves between,
    // find the edge in a few probes.
    for (bool guess = true; high - low > 1; guess = !guess) {
        int mid = guess ? low + int(double(bound - lowCost) / double(highCost - lowCost) * (high - low))
                        : low + (high - low) / 2;
        mid = qBound(low + 1, mid, high - 1);
        const qint64 midCost = cost(mid);
        if (midCost <= bound) {
            low = mid;
            lowCost = midCost;
        } else {
            high = mid;
            highCost = midCost;
        }
    }
    return low;
}

} // namespace

void TestTCPClient::parsedSizeBound_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("accepted");
    QByteArray integers = "[";
    while (integers.size() < 512 * 1024 - 4)
        integers += "1,";
    integers += "1]";
    QTest::newRow("512 KiB of numbers") << integers << true;
    // Brackets and quotes inside a text are no values.
    QTest::newRow("brackets inside a text") << "[\"" + QByteArray(4 * 1024 * 1024, '{') + "\\\"]\"]" << true;
    QTest::newRow("6,000 albums") << TestMusicDB::AlbumListing(6000) << true;
    // Each shape just within the bound and one row past it: empty objects
    // (224 bytes each parsed), listings whose rows are listed and kept, the
    // text held as bytes and as UTF-16 beside the values. Each text holds
    // more than the bound lets through.
    const int objects = int(kScaledBound / 224);
    const QList<QPair<const char *, QByteArray>> shapes = {
        {"empty objects", EmptyObjects(2 * objects)},
        {"empty rows", TestMusicDB::Listing("", "{}", 2 * objects)},
        {"null rows, more than a list takes", TestMusicDB::Listing("", "null", int(kScaledBound / 16))},
        {"empty rows beside a text", TestMusicDB::Listing(QByteArray(int(kScaledBound / 8), 'm'), "{}", objects)},
        {"albums", TestMusicDB::AlbumListing(int(kScaledBound / 2000))},
    };
    for (const auto &shape : shapes) {
        const RowCuts rows(shape.second);
        const int most = MostWithin(kScaledBound, rows);
        QVERIFY2(most > 0, shape.first);
        QTest::addRow("%s within the bound", shape.first) << rows.First(most) << true;
        QTest::addRow("%s past the bound", shape.first) << rows.First(most + 1) << false;
    }
}

void TestTCPClient::parsedSizeBound()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, accepted);
    ReplyParser::SetMaxParsedBytes(kScaledBound);
    const auto restore = qScopeGuard([]() { ReplyParser::SetMaxParsedBytes(0); });
    TestDevice device;
    device.SetReply("Rows", reply);
    TCPClient client;
    client.SetAddr(device.Addr());
    QSignalSpy info(&client, &TCPClient::SigRespInfo);
    QSignalSpy error(&client, &TCPClient::SigRespError);
    // A list is the worker's, at most kMaxRows long, whatever the reply holds.
    int held = -1, listed = -1;
    bool shared = false;
    connect(&client, &TCPClient::SigRespInfo, this, [&](QString json) {
        CJsonNode node;
        QString errMsg;
        BaseManager::ParseReply(json, node, errMsg);
        held = node.GetArray("Result").ArraySize();
        const QList<CJsonNode> rows = BaseManager::NodeList(node);
        listed = rows.size();
        shared = rows.isEmpty() || &rows.at(0) == &BaseManager::NodeList(node).at(0);
    });
    client.RequestCommand("{\"Cmd0\":\"Rows\"}", 1, -1);
    QCOMPARE(info.count(), accepted ? 1 : 0);
    QCOMPARE(error.count(), accepted ? 0 : 1);
    QCOMPARE(CommandMessages(), accepted ? QString() : QString("Network Error : [reply has too many values]"));
    if (!accepted)
        QCOMPARE(error[0][0].toString(), QString("The device's answer is too large"));
    if (accepted) {
        QCOMPARE(listed, qBound(0, held, ReplyParser::kMaxRows));
        QVERIFY(shared);
    }
}

void TestTCPClient::parsedCostIsWhatTheParserTakes_data()
{
#if defined(RYN_SANITIZED) || !defined(__GLIBC__)
    QSKIP("only glibc's own allocator is priced");
#endif
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("the program's own album listing") << TestMusicDB::AlbumListing(20000);
    QByteArray objects = "[", arrays = "[", numbers = "[", texts = "{";
    for (int i = 0; i < 200000; ++i) {
        objects += i ? ",{\"a\":null,\"b\":[1,2.5]}" : "{\"a\":null,\"b\":[1,2.5]}";
        arrays += i ? ",[[]]" : "[[]]";
        numbers += QByteArray(i ? "," : "") + QByteArray::number(i);
        texts +=
            QByteArray(i ? "," : "") + "\"key " + QByteArray::number(i) + "\" : \"" + QByteArray(i % 64, 'v') + "\"";
    }
    QTest::newRow("objects") << objects + "]";
    QTest::newRow("arrays") << arrays + "]";
    QTest::newRow("numbers") << numbers + "]";
    QTest::newRow("one object of texts") << texts + "}";
}

void TestTCPClient::parsedCostIsWhatTheParserTakes()
{
#if defined(RYN_SANITIZED) || !defined(__GLIBC__)
    QSKIP("only glibc's own allocator is priced");
#endif
#ifdef __GLIBC__
    // The estimate is what the parse allocates, and the text beside it.
    QFETCH(QByteArray, text);
    const qint64 cost = ReplyParser::ParsedCost(text, LLONG_MAX);
    const struct mallinfo2 before = mallinfo2();
    CJsonNode node;
    QVERIFY(node.SetUtf8Content(text));
    const struct mallinfo2 after = mallinfo2();
    const qint64 taken = qint64(after.uordblks + after.hblkhd) - qint64(before.uordblks + before.hblkhd);
    QVERIFY2(cost >= taken && cost <= taken + text.size() + taken / 50,
             qPrintable(QString("cost %1, taken %2, text %3").arg(cost).arg(taken).arg(text.size())));
#endif
}

void TestTCPClient::heldCostIsWhatAReplyHolds_data()
{
#if defined(RYN_SANITIZED) || !defined(__GLIBC__)
    QSKIP("only glibc's own allocator is priced");
#endif
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("the program's own album listing") << TestMusicDB::AlbumListing(20000);
    QTest::newRow("more empty rows than a list takes") << TestMusicDB::Listing("", "{}", ReplyParser::kMaxRows + 50000);
    QTest::newRow("null rows") << TestMusicDB::Listing("", "null", 300000);
    QTest::newRow("true rows beside a text") << TestMusicDB::Listing(QByteArray(1000000, 't'), "true", 100000);
}

void TestTCPClient::heldCostIsWhatAReplyHolds()
{
#if defined(RYN_SANITIZED) || !defined(__GLIBC__)
    QSKIP("only glibc's own allocator is priced");
#endif
#ifdef __GLIBC__
    // The estimate is what the worker holds at its peak: the text as bytes
    // and as UTF-16, the parsed values and the listed rows.
    QFETCH(QByteArray, text);
    const qint64 cost = ReplyParser::HeldCost(text, LLONG_MAX);
    const qint64 taken = HeldForHandlers(text);
    QVERIFY(taken >= 0);
    QVERIFY2(cost >= taken + text.size() && cost <= taken + text.size() + taken / 50,
             qPrintable(QString("cost %1, taken %2, text %3").arg(cost).arg(taken).arg(text.size())));
#endif
}

void TestTCPClient::heldBoundIsTheLongestListing_data()
{
    QTest::addColumn<bool>("tracks");
    QTest::addColumn<bool>("heaviest");
    QTest::newRow("albums") << false << false;
    QTest::newRow("tracks") << true << true;
}

void TestTCPClient::heldBoundIsTheLongestListing()
{
#if defined(RYN_SANITIZED) || !defined(__GLIBC__)
    QSKIP("only glibc's own allocator is measured");
#else
    // The longest listing of each of the program's own queries that the
    // byte bound lets through, counted by rows of ids as long as its last
    // ones, really holds no more than reckoned, is admitted, and every row
    // of it is listed; the heaviest of them holds not far less than the
    // bound.
    QFETCH(bool, tracks);
    QFETCH(bool, heaviest);
    const auto listing = tracks ? &TestMusicDB::TrackListing : &TestMusicDB::AlbumListing;
    const QByteArray some = listing(1000, 160000);
    const int longest = int(TCPClient::kMaxCommandBytes / (some.size() / 1000.0)) - 100;
    const QByteArray text = listing(longest, 0);
    QVERIFY(text.size() <= TCPClient::kMaxCommandBytes);
    const qint64 cost = ReplyParser::HeldCost(text, LLONG_MAX);
    int rowCount = 0;
    const qint64 taken = HeldForHandlers(text, &rowCount);
    QVERIFY(taken >= 0);
    const qint64 held = taken + text.size();
    const QString figures = QString("%1 rows hold %2 bytes, reckoned %3").arg(longest).arg(held).arg(cost);
    QVERIFY2(held <= cost && cost <= ReplyParser::kMaxParsedBytes, qPrintable(figures));
    if (heaviest)
        QVERIFY2(ReplyParser::kMaxParsedBytes - held < 16 * 1024 * 1024, qPrintable(figures));
    QCOMPARE(rowCount, longest);
#endif
}

void TestTCPClient::rowsListedWithTheParse()
{
    // The rows of a large reply are listed on the worker with its parse:
    // every handler gets that one list, not one built on the window's thread.
    TestDevice device;
    device.SetReply("Rows", TestMusicDB::AlbumListing(20000));
    TCPClient client;
    client.SetAddr(device.Addr());
    QList<CJsonNode> first, second, changed;
    connect(&client, &TCPClient::SigRespInfo, this, [&](QString json) {
        CJsonNode node;
        QString errMsg;
        QCOMPARE(int(BaseManager::ParseReply(json, node, errMsg)), int(BaseManager::ReplyOk));
        first = BaseManager::NodeList(node);
        second = BaseManager::NodeList(node);
        // A list that no longer holds the reply's rows is made anew.
        node.GetArray("Result").RemoveArrayAt(0);
        changed = BaseManager::NodeList(node);
    });
    client.RequestCommand("{\"Cmd0\":\"Rows\"}", 1, -1);
    QCOMPARE(first.size(), 20000);
    QCOMPARE(&first.at(0), &second.at(0));
    QCOMPARE(first.at(0).GetString("id"), QString("1"));
    QCOMPARE(changed.size(), 19999);
    QCOMPARE(changed.at(0).GetString("id"), QString("2"));
    QCOMPARE(BaseManager::NodeList(CJsonNode(), QString("Result"), 5).size(), 0);
}

void TestTCPClient::nestedFromReplySlot()
{
    TestDevice device;
    device.SetReply("A", "{\"success\":true,\"n\":1}");
    device.SetReply("B", "{\"success\":true,\"n\":2}");
    TCPClient client;
    client.SetAddr(device.Addr());
    QList<int> ids;
    connect(&client, &TCPClient::SigRespInfo, this, [&](QString, int id, int) {
        ids << id;
        if (id == 10)
            client.RequestCommand("{\"Cmd0\":\"B\"}", 20, -1);
    });
    client.RequestCommand("{\"Cmd0\":\"A\"}", 10, -1);
    QCOMPARE(ids, QList<int>() << 10 << 20);
    QCOMPARE(device.Bodies(), QStringList() << "{\"Cmd0\":\"A\"}"
                                            << "{\"Cmd0\":\"B\"}");
}

namespace {
// A listing of n empty rows: its held cost grows with n.
QByteArray EmptyRows(int n)
{
    QByteArray rows = "{\"success\":true,\"Result\":[";
    for (int i = 0; i < n; ++i)
        rows += i ? ",{}" : "{}";
    return rows + "]}";
}
} // namespace

void TestTCPClient::answersHeldAtOnceShareABudget_data()
{
    QTest::addColumn<int>("outerRows");
    QTest::addColumn<int>("innerRows");
    QTest::addColumn<bool>("nested");  // asked by the outer answer's handler
    QTest::addColumn<qint64>("slack"); // the budget: both held costs and this
    QTest::addColumn<bool>("innerAnswered");
    // Both answers on the reply worker (90 KB each), or the inner one short
    // enough for its handlers to parse.
    QTest::newRow("nested, both fit") << 30000 << 30000 << true << qint64(1024 * 1024) << true;
    QTest::newRow("nested past the budget") << 30000 << 30000 << true << qint64(-1) << false;
    QTest::newRow("nested short answer past the budget") << 30000 << 10000 << true << qint64(-1) << false;
    // The outer answer's share is given back once its handlers return.
    QTest::newRow("one after the other") << 30000 << 30000 << false << qint64(-1) << true;
}

void TestTCPClient::answersHeldAtOnceShareABudget()
{
    QFETCH(int, outerRows);
    QFETCH(int, innerRows);
    QFETCH(bool, nested);
    QFETCH(qint64, slack);
    QFETCH(bool, innerAnswered);
    const QByteArray outer = EmptyRows(outerRows), inner = EmptyRows(innerRows);
    const qint64 outerCost = ReplyParser::HeldCost(outer, LLONG_MAX);
    const qint64 innerCost = ReplyParser::HeldCost(inner, LLONG_MAX);
    AnswerBudget::SetLimits(outerCost + innerCost + slack, 0);
    const auto restore = qScopeGuard([]() { AnswerBudget::SetLimits(0, 0); });
    TestDevice device;
    device.SetReply("Outer", outer);
    device.SetReply("Inner", inner);
    TCPClient client;
    client.SetAddr(device.Addr());
    QList<int> answered;
    QSignalSpy error(&client, &TCPClient::SigRespError);
    connect(&client, &TCPClient::SigRespInfo, this, [&](QString json, int id) {
        answered << id;
        QCOMPARE(json.size(), (id == 1 ? outer : inner).size());
        if (id == 1 && nested)
            client.RequestCommand("{\"Cmd0\":\"Inner\"}", 2, -1);
    });
    client.RequestCommand("{\"Cmd0\":\"Outer\"}", 1, -1);
    if (!nested)
        client.RequestCommand("{\"Cmd0\":\"Inner\"}", 2, -1);
    QCOMPARE(answered, innerAnswered ? QList<int>({1, 2}) : QList<int>({1}));
    QCOMPARE(error.count(), innerAnswered ? 0 : 1);
    if (!innerAnswered) {
        QCOMPARE(error[0][0].toString(), QString("The device's answer is too large"));
        QCOMPARE(error[0][1].toInt(), 2);
        QCOMPARE(CommandMessages(), QString("Network Error : [reply would pass the memory of the answers held]"));
    }
    QCOMPARE(AnswerBudget::Held(), qint64(0));
}

void TestTCPClient::imageBodiesShareTheBudget_data()
{
    QTest::addColumn<bool>("gzip");
    QTest::addColumn<qint64>("imageSlack");   // the images' share: the body and this
    QTest::addColumn<bool>("besideACommand"); // asked while a command's answer is held
    QTest::addColumn<bool>("stored");
    QTest::newRow("within the images' share") << false << qint64(64 * 1024) << false << true;
    QTest::newRow("past the images' share") << false << qint64(-1) << false << false;
    // Inflated past the share: counted as it inflates, whatever its length.
    QTest::newRow("gzip within the images' share") << true << qint64(64 * 1024) << false << true;
    QTest::newRow("gzip past the images' share") << true << qint64(-1) << false << false;
    QTest::newRow("beside a command held") << false << qint64(64 * 1024) << true << false;
}

void TestTCPClient::imageBodiesShareTheBudget()
{
    QFETCH(bool, gzip);
    QFETCH(qint64, imageSlack);
    QFETCH(bool, besideACommand);
    QFETCH(bool, stored);
    const QByteArray image = TestDevice::MakeImage("budget", "JPG", 400);
    const QByteArray command = EmptyRows(30000);
    const qint64 commandCost = ReplyParser::HeldCost(command, LLONG_MAX);
    // Beside the command, the whole budget leaves the image half its bytes.
    AnswerBudget::SetLimits(besideACommand ? commandCost + image.size() / 2 : 0, image.size() + imageSlack);
    const auto restore = qScopeGuard([]() { AnswerBudget::SetLimits(0, 0); });
    TestDevice device;
    device.SetImage("Cd/7", image);
    if (gzip) {
        device.SetImageFault(TestDevice::FaultFlood);
        device.SetFlood(1, TestDevice::FramingGzip);
        device.SetFloodBody(TestDevice::Compress(image, true));
    }
    device.SetReply("Rows", command);
    TCPClient client;
    client.SetAddr(device.Addr());
    QSignalSpy spy(&client, QOverload<QString>::of(&TCPClient::SigRespCoverArt));
    if (besideACommand) {
        connect(&client, &TCPClient::SigRespInfo, this, [&]() { client.RequestCoverArt(device.ImageAddr("Cd/7")); });
        client.RequestCommand("{\"Cmd0\":\"Rows\"}", 1, -1);
    } else {
        client.RequestCoverArt(device.ImageAddr("Cd/7"));
    }
    QCOMPARE(spy.count(), stored ? 1 : 0);
    if (!stored)
        QVERIFY2(CommandMessages().startsWith("Network Error : ["), qPrintable(CommandMessages()));
    QCOMPARE(AnswerBudget::Held(), qint64(0));
    QCOMPARE(AnswerBudget::HeldByImages(), qint64(0));
}

void TestTCPClient::concurrentConnections()
{
    // Three commands wait at once: the device serves them on separate connections.
    TestDevice device;
    device.SetDefaultReply("{\"success\":true}");
    device.SetDelay(200);
    TCPClient client;
    client.SetAddr(device.Addr());
    int peak = 0;
    QSignalSpy spy(&client, &TCPClient::SigRespInfo);
    connect(&device, &TestDevice::SigRequest, &client, [&](QString body) {
        const QString next = body.contains("A") ? "B" : body.contains("B") ? "C" : QString();
        if (next.isEmpty())
            peak = device.OpenCommandConnections();
        else
            QTimer::singleShot(0, &client, [&client, next]() {
                client.RequestCommand("{\"Cmd0\":\"" + next.toUtf8() + "\"}", 2, -1);
            });
    });
    client.RequestCommand("{\"Cmd0\":\"A\"}", 1, -1);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(peak, 3);
}

void TestTCPClient::failures_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("answered");
    QTest::newRow("404") << int(TestDevice::FaultHttpError) << 404 << false;
    QTest::newRow("500") << int(TestDevice::FaultHttpError) << 500 << false;
    QTest::newRow("closed") << int(TestDevice::FaultClose) << 0 << false;
    // Its bytes cannot be framed: no answer, not an empty one.
    QTest::newRow("chunk head that overflows") << int(TestDevice::FaultBadChunk) << 0 << false;
    // The last chunk alone is an empty answer, as one of length 0.
    QTest::newRow("empty chunked answer") << int(TestDevice::FaultEmptyChunked) << 0 << true;
    // A body that is no JSON still reaches the manager, which reports it.
    QTest::newRow("not json") << int(TestDevice::FaultNotJson) << 0 << true;
}

void TestTCPClient::failures()
{
    QFETCH(int, fault);
    QFETCH(int, status);
    QFETCH(bool, answered);
    TestDevice device;
    device.SetFault(TestDevice::Fault(fault));
    if (status)
        device.SetFaultStatus(status);
    TCPClient client;
    client.SetAddr(device.Addr());
    QSignalSpy info(&client, &TCPClient::SigRespInfo);
    QSignalSpy error(&client, &TCPClient::SigRespError);

    client.RequestCommand("{\"Cmd0\":\"Task\",\"Cmd1\":\"List\"}", 5, 4);

    if (fault == TestDevice::FaultBadChunk)
        QEXPECT_FAIL("",
                     "Qt ends the body at a chunk head that overflows as at the last chunk: "
                     "nothing it hands over tells it from an empty chunked answer",
                     Abort);
    QCOMPARE(info.count(), answered ? 1 : 0);
    QCOMPARE(error.count(), answered ? 0 : 1);
    if (fault == TestDevice::FaultEmptyChunked)
        QCOMPARE(info[0][0].toString(), QString());
    if (answered)
        return;
    QCOMPARE(error[0][0].toString(), QString("Network error"));
    QCOMPARE(error[0][1].toInt(), 5);
    QCOMPARE(error[0][2].toInt(), 4);
    const QStringList lines = TestUtil::LogLines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].contains("TCPClient::RequestCommand"), qPrintable(lines[0]));
    QVERIFY2(TestUtil::LogMessage(lines[0]).startsWith("Network Error : ["), qPrintable(lines[0]));
}

void TestTCPClient::timeout()
{
    TestDevice device;
    device.SetFault(TestDevice::FaultNoAnswer);
    TCPClient client;
    QCOMPARE(client.CommandTimeout(), 60000);
    QCOMPARE(client.ImageTimeout(), 30000);
    client.SetCommandTimeout(200);
    client.SetAddr(device.Addr());
    QSignalSpy info(&client, &TCPClient::SigRespInfo);
    QSignalSpy error(&client, &TCPClient::SigRespError);
    QElapsedTimer elapsed;
    elapsed.start();
    client.RequestCommand("{\"Cmd0\":\"Task\"}", 3, -1);
    QVERIFY(elapsed.elapsed() < 5000);
    QCOMPARE(info.count(), 0);
    QCOMPARE(error.count(), 1);
    QCOMPARE(CommandMessages(), QString("Network Error : [timed out]"));
}

void TestTCPClient::hugeBody()
{
    TestDevice device;
    device.SetFault(TestDevice::FaultHugeBody);
    device.SetHugeBodySize(6 * 1024 * 1024);
    TCPClient client;
    client.SetAddr(device.Addr());
    QSignalSpy info(&client, &TCPClient::SigRespInfo);
    client.RequestCommand("{\"Cmd0\":\"Query\"}", 1, -1);
    QCOMPARE(info.count(), 1);
    QCOMPARE(info[0][0].toString().toUtf8(), device.HugeBody());
}

void TestTCPClient::replyBound_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("the largest library listing") << 6 * 1024 * 1024 << true;
    // 100,000 albums are about 20 MB as text.
    QTest::newRow("100,000 albums") << 21 * 1024 * 1024 << true;
    QTest::newRow("past the bound") << int(TCPClient::kMaxCommandBytes) + 1024 * 1024 << false;
}

void TestTCPClient::replyBound()
{
    QFETCH(int, size);
    QFETCH(bool, accepted);
    TestDevice device;
    device.SetFault(TestDevice::FaultHugeBody);
    device.SetHugeBodySize(size);
    TCPClient client;
    client.SetAddr(device.Addr());
    QSignalSpy info(&client, &TCPClient::SigRespInfo);
    QSignalSpy error(&client, &TCPClient::SigRespError);
    client.RequestCommand("{\"Cmd0\":\"Query\"}", 1, -1);
    QCOMPARE(info.count(), accepted ? 1 : 0);
    QCOMPARE(error.count(), accepted ? 0 : 1);
    if (!accepted) {
        QCOMPARE(CommandMessages(), QString("Network Error : [reply too large]"));
        // The network is fine: the user is told why.
        QCOMPARE(error[0][0].toString(), QString("The device's answer is too large"));
    }
}

// A field of this process's status in KB, e.g. "VmRSS".
static qint64 StatusKb(const char *field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void TestTCPClient::memoryGivenBackAfterLargeReply()
{
#ifdef RYN_SANITIZED
    QSKIP("the sanitizer keeps freed memory on purpose");
#endif
    // A reply of many small rows parses into many small values; once they
    // are freed the program's size is back near where it was.
    QByteArray rows = "{\"success\":true,\"Result\":[";
    while (rows.size() < 2 * 1024 * 1024)
        rows += "{},";
    rows += "{}]}";
    TestDevice device;
    device.SetReply("Rows", rows);
    TCPClient client;
    client.SetAddr(device.Addr());
    // As a page does: the rows it shows are made once the reply is parsed,
    // and outlive the parsed values.
    int parsed = 0;
    QStringList shown;
    connect(&client, &TCPClient::SigRespInfo, this, [&parsed, &shown](const QString &json) {
        CJsonNode node;
        if (node.SetContent(json))
            parsed = node.GetArray("Result").ArraySize();
        for (int i = 0; i < 1000; ++i)
            shown << QString::number(i);
    });
    client.RequestCommand("{\"Cmd0\":\"Small\"}", 1, -1);
    // What earlier work left on the reply worker (a parse whose asker went,
    // its trim) is over and handed back before the size is taken.
    WorkerPool::Pool(WorkerPool::Replies)->waitForDone();
    QCoreApplication::sendPostedEvents();
    const qint64 before = StatusKb("VmRSS");
    client.RequestCommand("{\"Cmd0\":\"Rows\"}", 1, -1);
    QVERIFY(parsed > 200000);
    // Handed back on the reply worker.
    WorkerPool::Pool(WorkerPool::Replies)->waitForDone();
    const qint64 grown = StatusKb("VmRSS") - before;
    QVERIFY2(grown < 16 * 1024, qPrintable(QString("%1 KB").arg(grown)));
}

void TestTCPClient::quitWhileAnAnswerArrives_data()
{
    QTest::addColumn<bool>("image");
    QTest::newRow("command") << false;
    QTest::newRow("image") << true;
}

void TestTCPClient::quitWhileAnAnswerArrives()
{
    // A quit after the first bytes of an answer ends the wait: nothing of
    // the unfinished answer is read or handed on. Run in a child process,
    // as a quit leaves this one's event loops ended.
    QFETCH(bool, image);
    if (TestUtil::InQuitChild()) {
        TestDevice device;
        device.SetReply("Etc", "{\"success\":true,\"msg\":\"an answer that comes byte by byte\"}");
        device.SetFault(TestDevice::FaultTrickle);
        device.SetImageFault(TestDevice::FaultTrickle);
        device.SetTrickleInterval(20);
        // A request that failed at once is silent too when it is an image:
        // only a quit inside the request's wait shows it was dropped there.
        bool waiting = false;
        int quitsWhileWaiting = 0;
        connect(&device, &TestDevice::SigTrickled, this, [&](int sent) {
            if (sent != 2)
                return;
            quitsWhileWaiting += waiting;
            QCoreApplication::exit(0);
        });
        TCPClient client;
        client.SetAddr(device.Addr());
        QSignalSpy info(&client, &TCPClient::SigRespInfo);
        QSignalSpy error(&client, &TCPClient::SigRespError);
        QSignalSpy cover(&client, QOverload<QString>::of(&TCPClient::SigRespCoverArt));
        waiting = true;
        if (image)
            client.RequestCoverArt(device.ImageAddr("Album/1"));
        else
            client.RequestCommand("{\"Cmd0\":\"Etc\"}", 1, -1);
        waiting = false;
        std::printf("quits while waiting %d, answers %d errors %d covers %d, files [%s], log [%s]\n", quitsWhileWaiting,
                    info.count(), error.count(), cover.count(),
                    qPrintable(QDir(UtilQuillmer::GetCoverArtDir()).entryList(QDir::Files).join(", ")),
                    qPrintable(CommandMessages()));
        std::fflush(stdout);
        std::_Exit(0);
    }
    const QByteArray out = TestUtil::RunQuitChild(30000);
    QVERIFY2(out.contains("quits while waiting 1, answers 0 errors 0 covers 0, files [], log []"), out.constData());
}

void TestTCPClient::quitLeavesNoCoverFile()
{
    // A decode has written its temporary file and posted its hand-back when
    // the program quits: the hand-back never runs, and the file goes as the
    // workers close. Run in a child process, as closing them is for good.
    if (TestUtil::InQuitChild()) {
        TestDevice device;
        TCPClient client;
        QSemaphore entered;
        QSemaphore go;
        CoverStore::SetBeforeDecode([&entered, &go]() {
            entered.release();
            go.acquire();
        });
        client.RequestCoverArt(device.ImageAddr("Album/1"), 0, 0);
        const bool decoding = TestUtil::TurnUntil([&entered]() { return entered.available() > 0; }, 20000);
        // The window's thread turns no more, as once its loop has ended.
        go.release();
        while (WorkerPool::Busy())
            QThread::msleep(1);
        WorkerPool::Close();
        std::printf("decoding %d, files [%s]\n", int(decoding),
                    qPrintable(QDir(UtilQuillmer::GetCoverArtDir()).entryList(QDir::Files | QDir::Hidden).join(", ")));
        std::fflush(stdout);
        std::_Exit(0);
    }
    const QByteArray out = TestUtil::RunQuitChild(30000);
    QVERIFY2(out.contains("decoding 1, files []"), out.constData());
}

namespace {

// Peak memory of this process from now on: the peak is set back to what
// is resident now.
qint64 ResetPeakKb()
{
    QFile refs("/proc/self/clear_refs");
    if (!refs.open(QIODevice::WriteOnly) || refs.write("5") != 1)
        return -1;
    refs.close();
    return StatusKb("VmHWM");
}

// Samples the process's resident size on a thread of its own while a row
// runs, with what the device had sent and the answers' budget held at its
// peak: a failure tells whether the peak came with the row's own bytes.
class RssSampler
{
public:
    explicit RssSampler(const TestDevice &device)
        : m_Device(device)
    {
        m_Start = StatusKb("VmRSS");
        m_Thread = std::thread([this]() {
            while (!m_Stop.load()) {
                const qint64 rss = StatusKb("VmRSS");
                const qint64 held = AnswerBudget::Held();
                m_MostHeld = std::max(m_MostHeld.load(), held);
                if (rss > m_Peak.load()) {
                    m_Peak = rss;
                    m_SentAtPeak = m_Device.FloodSent();
                    m_HeldAtPeak = held;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~RssSampler() { Stop(); }
    void Stop()
    {
        m_Stop = true;
        if (m_Thread.joinable())
            m_Thread.join();
    }
    QString Text() const
    {
        return QString("VmRSS %1 KB at the start, sampled peak %2 KB (device had sent %3 KB, budget held %4 KB "
                       "then, at most %5 KB)")
            .arg(m_Start)
            .arg(m_Peak.load())
            .arg(m_SentAtPeak.load() / 1024)
            .arg(m_HeldAtPeak.load() / 1024)
            .arg(m_MostHeld.load() / 1024);
    }
    qint64 MostHeld() const { return m_MostHeld.load(); }

private:
    const TestDevice &m_Device;
    qint64 m_Start = 0;
    std::atomic<bool> m_Stop{false};
    std::atomic<qint64> m_Peak{0};
    std::atomic<qint64> m_SentAtPeak{0};
    std::atomic<qint64> m_HeldAtPeak{0};
    std::atomic<qint64> m_MostHeld{0};
    std::thread m_Thread;
};

} // namespace

void TestTCPClient::floodRefusedAsItComes_data()
{
    QTest::addColumn<int>("framing");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("stallMs"); // the window's thread not run as the answer starts
    const QList<QPair<const char *, int>> framings = {{"chunked", TestDevice::FramingChunked},
                                                      {"gzip", TestDevice::FramingGzip},
                                                      {"deflate", TestDevice::FramingDeflate},
                                                      {"gzip, chunked", TestDevice::FramingGzipChunked}};
    for (const auto &framing : framings) {
        QTest::addRow("command, %s", framing.first) << framing.second << 0 << 0;
        QTest::addRow("image, %s", framing.first) << framing.second << 1 << 0;
        QTest::addRow("row cover, %s", framing.first) << framing.second << 2 << 0;
    }
    // A command's start is queued by Qt; the bound reaches Qt's network
    // thread only once the request went out, and a window stalled before
    // that still lets the start of a flood in (2 of 8 copies of this
    // binary at once): no such row for a command.
    QTest::addRow("image, chunked, window stalled") << int(TestDevice::FramingChunked) << 1 << 500;
    QTest::addRow("row cover, chunked, window stalled") << int(TestDevice::FramingChunked) << 2 << 500;
}

void TestTCPClient::floodRefusedAsItComes()
{
    // An answer written as fast as the program reads it, chunked or
    // inflating from gzip or deflate, is refused as too large and never
    // handed on, as soon as its bytes pass the bound, with memory near it.
    QFETCH(int, framing);
    QFETCH(int, kind);
    QFETCH(int, stallMs);
    const qint64 flood = 256 * 1024 * 1024;
    TestDevice device;
    device.SetFlood(flood, TestDevice::Framing(framing));
    device.SetFault(TestDevice::FaultFlood);
    device.SetImageFault(TestDevice::FaultFlood);
    TCPClient client;
    client.SetAddr(device.Addr());
    QSignalSpy info(&client, &TCPClient::SigRespInfo);
    QSignalSpy error(&client, &TCPClient::SigRespError);
    QSignalSpy cover(&client, QOverload<QString>::of(&TCPClient::SigRespCoverArt));
    QSignalSpy rowCover(&client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    const qint64 before = ResetPeakKb();
    RssSampler sampler(device);
    // A loaded machine: the window's thread is not run for a while just as
    // the answer starts coming, while Qt's network thread is.
    const auto stall = [stallMs]() {
        if (stallMs > 0)
            QTimer::singleShot(0, [stallMs]() { QThread::msleep(stallMs); });
    };
    connect(&device, &TestDevice::SigRequest, this, stall);
    connect(&device, &TestDevice::SigImageRequest, this, stall);
    if (kind == 0) {
        client.RequestCommand("{\"Cmd0\":\"Query\"}", 1, -1);
        QCOMPARE(error.count(), 1);
        QCOMPARE(error[0][0].toString(), QString("The device's answer is too large"));
    } else if (kind == 1) {
        client.RequestCoverArt(device.ImageAddr("Album/1"));
    } else {
        client.RequestCoverArt(device.ImageAddr("Album/1"), 0, 0);
        QVERIFY(Settled(client));
    }
    const qint64 peak = StatusKb("VmHWM");
    sampler.Stop();
    QCOMPARE(info.count() + cover.count() + rowCover.count(), 0);
    QVERIFY2(CommandMessages().contains("Network Error : [reply too large]"), qPrintable(CommandMessages()));
    device.EndFloods();
    const qint64 bound = kind == 0 ? TCPClient::kMaxCommandBytes : CoverStore::kMaxImageBytes;
    const QString measured = QString("peak %1 KB over the start; ").arg(peak - before) + sampler.Text();
    // What the answer held passed its bound by a turn's step at most (and
    // the inflater's last output).
    QVERIFY2(sampler.MostHeld() <= bound + 2 * ReplyBody::kStepBytes, qPrintable(measured));
#ifndef RYN_SANITIZED
    if (before > 0)
        QVERIFY2((peak - before) * 1024 < bound + 64 * 1024 * 1024, qPrintable(measured));
#endif
}

void TestTCPClient::requestHeadsAsQtWrites()
{
    // The program names Accept-Encoding itself, to inflate within its
    // bounds. An image's head stays as Qt writes it alone; a command's only
    // has Content-Length after the two, as Qt puts it after what is named.
    TestDevice device;
    device.SetReply("Etc", "{\"success\":true}");
    TCPClient client;
    client.SetAddr(device.Addr());
    QSignalSpy cover(&client, QOverload<QString>::of(&TCPClient::SigRespCoverArt));
    client.RequestCommand("{\"Cmd0\":\"Etc\"}", 1, -1);
    client.RequestCoverArt(device.ImageAddr("Album/1"));
    QTRY_COMPARE(cover.count(), 1);
    const auto names = [](const QByteArray &head) {
        QByteArrayList out;
        const QByteArrayList lines = head.trimmed().split('\n');
        for (int i = 1; i < lines.size(); ++i)
            out << lines[i].left(lines[i].indexOf(':'));
        return out.join(',');
    };
    QVERIFY(!device.Requests().isEmpty());
    const QByteArray command = device.Requests().value(0).head;
    QCOMPARE(names(command),
             QByteArray("Host,Content-Type,Connection,Accept-Encoding,Content-Length,Accept-Language,User-Agent"));
    QCOMPARE(names(device.LastImageHead()), QByteArray("Host,Connection,Accept-Encoding,Accept-Language,User-Agent"));
    for (const QByteArray &head : {command, device.LastImageHead()}) {
        QVERIFY2(head.contains("\r\nConnection: Keep-Alive\r\nAccept-Encoding: gzip, deflate\r\n"), head.constData());
        QVERIFY(head.endsWith("\r\nUser-Agent: Mozilla/5.0\r\n\r\n"));
    }
}

void TestTCPClient::answerOfAGoneAskerIsNotParsed()
{
    // The asker goes while its answer waits for the reply worker: the
    // worker drops it unparsed, and holds nothing of it afterwards.
    const QByteArray text = TestMusicDB::AlbumListing(5000);
    ReplyParser::Result result;
    {
        ParseGate gate;
        QObject *owner = new QObject;
        QTimer::singleShot(0, owner, [&gate, owner]() {
            if (gate.entered.tryAcquire(1, 20000))
                delete owner;
        });
        JsonFrees::Start();
        result =
            ReplyParser::Parse(text, owner, QSharedPointer<char>(),
                               QSharedPointer<AnswerBudget::Claim>(new AnswerBudget::Claim(AnswerBudget::Command)));
        QCOMPARE(result.outcome, ReplyParser::Gone);
    }
    const int made = JsonFrees::Made();
    JsonFrees::Stop();
    QCOMPARE(made, 0);
    QCOMPARE(AnswerBudget::Held(), qint64(0));
}

void TestTCPClient::openContainersChargedAsClosed()
{
    // A text that never closes its containers makes them all the same
    // until the parser fails at its end: they cost as if closed there.
    const QByteArray closed = TestMusicDB::Listing("", "{}", 200000);
    QVERIFY(closed.endsWith("]}"));
    const QByteArray open = closed.left(closed.size() - 2);
    const qint64 whole = ReplyParser::HeldCost(closed, LLONG_MAX);
    QVERIFY2(ReplyParser::HeldCost(open, LLONG_MAX) >= whole - 16,
             qPrintable(QString("%1 of %2").arg(ReplyParser::HeldCost(open, LLONG_MAX)).arg(whole)));
}

// The chunk rows' answer. Under a sanitizer Qt's network thread takes a
// 1-byte chunk many times slower, and a busy machine's run of the rows went
// past the function's time-out: a quarter of it still shows the whole
// answer read and listed, which is what those rows check there.
#ifdef RYN_SANITIZED
static const int kChunkRowBytes = 250 * 1000;
#else
static const int kChunkRowBytes = 1000 * 1000;
#endif

void TestTCPClient::chunksOfAnySizeReadInSteps_data()
{
    QTest::addColumn<int>("framing");
    QTest::addColumn<int>("chunk");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("encoded");
    const QByteArray open = "{\"success\":true,\"msg\":\"\",\"Pad\":\"", close = "\"}";
    // Text that hardly compresses: its gzip is about as long.
    QByteArray noise;
    quint32 seed = 1;
    while (noise.size() < kChunkRowBytes * 3 / 4) {
        seed = seed * 1103515245u + 12345u;
        noise += char('a' + (seed >> 16) % 26);
    }
    const QByteArray text = open + noise.toBase64() + close;
    QTest::newRow("1 MB in 1-byte chunks") << int(TestDevice::FramingChunked) << 1 << QByteArray() << QByteArray();
    QTest::newRow("1 MB in 7-byte chunks") << int(TestDevice::FramingChunked) << 7 << QByteArray() << QByteArray();
    QTest::newRow("gzip of 1 MB in 1-byte chunks")
        << int(TestDevice::FramingGzipChunked) << 1 << text << TestDevice::Compress(text, true);
}

void TestTCPClient::chunksOfAnySizeReadInSteps()
{
    // However the device cuts its answer, Qt holds a bounded number of
    // pieces of it, and the window's thread reads them a step a turn.
    QFETCH(int, framing);
    QFETCH(int, chunk);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, encoded);
    const qint64 size = plain.isEmpty() ? kChunkRowBytes : plain.size();
    TestDevice device;
    device.SetFlood(size, TestDevice::Framing(framing));
    device.SetFloodBody(encoded);
    device.SetFloodChunk(chunk);
    device.SetFault(TestDevice::FaultFlood);
    TCPClient client;
    client.SetAddr(device.Addr());
    QSignalSpy info(&client, &TCPClient::SigRespInfo);
    QSignalSpy failed(&client, &TCPClient::SigRespError);
    TurnClock clock;
    client.RequestCommand("{\"Cmd0\":\"Query\"}", 1, -1);
    QTRY_COMPARE_WITH_TIMEOUT(info.count() + failed.count(), 1, 120000);
    const double longest = clock.LongestMs();
    device.EndFloods();
    QCOMPARE(failed.count(), 0);
    const QString text = info[0][0].toString();
    QCOMPARE(text.size(), int(size));
    if (!plain.isEmpty())
        QVERIFY(text == QString::fromUtf8(plain));
#ifndef RYN_SANITIZED
    // A sanitizer multiplies the cost of every copy Qt's buffer makes: the
    // turn's time is the plain build's to check; what is listed is checked
    // in both.
    QVERIFY2(longest < 50, qPrintable(QString("longest turn %1 ms").arg(longest)));
#else
    Q_UNUSED(longest);
#endif
}

void TestTCPClient::compressedAnswerInflated_data()
{
    QTest::addColumn<int>("framing");
    QTest::addColumn<QString>("error");
    // A body of the test's own (its text, then as sent); none: the flood's.
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("gzip") << int(TestDevice::FramingGzip) << QString() << QByteArray() << QByteArray();
    QTest::newRow("deflate") << int(TestDevice::FramingDeflate) << QString() << QByteArray() << QByteArray();
    QTest::newRow("gzip, chunked") << int(TestDevice::FramingGzipChunked) << QString() << QByteArray() << QByteArray();
    QTest::newRow("gzip that does not inflate")
        << int(TestDevice::FramingBadGzip) << QString("Data corrupted") << QByteArray() << QByteArray();

    // The stream's end: its last long match (a run of blanks after the
    // text) crosses an output step of 256 KiB as the input runs out.
    const QByteArray open = "{\"success\":true,\"msg\":\"\",\"Pad\":\"", close = "\"}";
    const int blanks = 250;
    const QByteArray tail =
        open + QByteArray(262168 - blanks - open.size() - close.size(), 'x') + close + QByteArray(blanks, ' ');
    QTest::newRow("deflate, last match across an output step")
        << int(TestDevice::FramingDeflate) << QString() << tail << TestDevice::Compress(tail, false);
    // Several gzip members make one body.
    const QByteArray text = open + QByteArray(3 * 1024 * 1024, 'y') + close;
    const int half = text.size() / 2;
    const QByteArray members = TestDevice::Compress(text.left(half), true) + TestDevice::Compress(text.mid(half), true);
    QTest::newRow("gzip of two members") << int(TestDevice::FramingGzip) << QString() << text << members;
    QTest::newRow("gzip, chunked, of two members")
        << int(TestDevice::FramingGzipChunked) << QString() << text << members;
    // A stream that stops before its end is no answer.
    const QByteArray gzip = TestDevice::Compress(text, true), deflate = TestDevice::Compress(text, false);
    QTest::newRow("gzip cut short") << int(TestDevice::FramingGzip) << QString("Data corrupted") << text
                                    << gzip.left(gzip.size() / 2);
    QTest::newRow("gzip without its trailer")
        << int(TestDevice::FramingGzip) << QString("Data corrupted") << text << gzip.left(gzip.size() - 8);
    QTest::newRow("gzip, chunked, cut short")
        << int(TestDevice::FramingGzipChunked) << QString("Data corrupted") << text << gzip.left(gzip.size() / 2);
    QTest::newRow("deflate cut short") << int(TestDevice::FramingDeflate) << QString("Data corrupted") << text
                                       << deflate.left(deflate.size() / 2);
}

void TestTCPClient::compressedAnswerInflated()
{
    // The program asks for gzip and deflate as Qt would and inflates them
    // itself: an answer within the bound reads as its text, one that does
    // not inflate is an error, never a success.
    QFETCH(int, framing);
    QFETCH(QString, error);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, encoded);
    const qint64 size = plain.isEmpty() ? 3 * 1024 * 1024 : plain.size();
    TestDevice device;
    device.SetFlood(size, TestDevice::Framing(framing));
    device.SetFloodBody(encoded);
    device.SetFault(TestDevice::FaultFlood);
    TCPClient client;
    client.SetAddr(device.Addr());
    QSignalSpy info(&client, &TCPClient::SigRespInfo);
    QSignalSpy failed(&client, &TCPClient::SigRespError);
    client.RequestCommand("{\"Cmd0\":\"Query\"}", 1, -1);
    device.EndFloods();
    if (!error.isEmpty()) {
        QCOMPARE(info.count(), 0);
        QCOMPARE(failed.count(), 1);
        // The user is told as for any answer that cannot be read.
        QCOMPARE(failed[0][0].toString(), QString("Network error"));
        QVERIFY2(CommandMessages().contains("Network Error : [" + error + "]"), qPrintable(CommandMessages()));
        return;
    }
    QCOMPARE(failed.count(), 0);
    QCOMPARE(info.count(), 1);
    const QString text = info[0][0].toString();
    QCOMPARE(text.size(), int(size));
    if (!plain.isEmpty()) {
        QVERIFY(text == QString::fromUtf8(plain));
    } else {
        QVERIFY(text.startsWith("{\"success\":true,\"msg\":\"\",\"Pad\":\"xxx"));
        QVERIFY(text.endsWith("xxx\"}"));
    }
    const QList<TestDevice::Request> requests = device.Requests();
    QVERIFY(!requests.isEmpty());
    QCOMPARE(requests.last().headers.value("accept-encoding"), QByteArray("gzip, deflate"));
}

void TestTCPClient::addressChecks_data()
{
    QTest::addColumn<QString>("addr");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << "address is required";
    QTest::newRow("file scheme") << "file:///etc/hosts"
                                 << "url is invalid";
    QTest::newRow("local path") << "/etc/hosts"
                                << "url is invalid";
}

void TestTCPClient::addressChecks()
{
    QFETCH(QString, addr);
    QFETCH(QString, message);
    TCPClient client;
    client.SetAddr(addr);
    QSignalSpy info(&client, &TCPClient::SigRespInfo);
    QSignalSpy error(&client, &TCPClient::SigRespError);
    client.RequestCommand("{}", 1, -1);
    QCOMPARE(info.count() + error.count(), 0);
    QCOMPARE(CommandMessages(), message);
    QVERIFY(TestUtil::LogLines().value(0).contains("TCPClient::RequestCommand"));
}

void TestTCPClient::ownerDeletedWhileWaiting()
{
    // Code run by the nested loop deletes the client's owner: the call
    // returns without touching freed objects and without a signal.
    TestDevice device;
    device.SetDefaultReply("{\"success\":true}");
    device.SetDelay(300);
    QObject *owner = new QObject;
    QPointer<TCPClient> client = new TCPClient(owner);
    client->SetAddr(device.Addr());
    int answers = 0;
    connect(client, &TCPClient::SigRespInfo, this, [&answers]() { ++answers; });
    connect(&device, &TestDevice::SigRequest, this,
            [owner]() { QTimer::singleShot(0, owner, [owner]() { delete owner; }); });
    client->RequestCommand("{\"Cmd0\":\"Task\"}", 1, -1);
    QVERIFY(client.isNull());
    QCOMPARE(answers, 0);
}

void TestTCPClient::sessionEndAbortsWaits_data()
{
    QTest::addColumn<bool>("image");
    QTest::newRow("command") << false;
    QTest::newRow("cover art") << true;
}

// The session ends while a request waits for a device that never answers:
// the request gives up at once, reports nothing, and the client sends no more.
void TestTCPClient::sessionEndAbortsWaits()
{
    QFETCH(bool, image);
    TestDevice device;
    device.SetFault(TestDevice::FaultNoAnswer);
    device.SetImageFault(TestDevice::FaultNoAnswer);
    TCPClient client;
    client.SetAddr(device.Addr());
    // Far below the default, so that a missing abort fails in seconds.
    client.SetCommandTimeout(4000);
    client.SetImageTimeout(4000);
    QSignalSpy info(&client, &TCPClient::SigRespInfo);
    QSignalSpy error(&client, &TCPClient::SigRespError);
    QSignalSpy cover(&client, QOverload<QString>::of(&TCPClient::SigRespCoverArt));
    connect(&device, &TestDevice::SigRequest, this, []() { TCPClient::EndSession(); });
    connect(&device, &TestDevice::SigImageRequest, this, []() { TCPClient::EndSession(); });

    const QString path = device.ImageAddr("Album/1");
    if (image)
        client.RequestCoverArt(path);
    else
        client.RequestCommand("{\"Cmd0\":\"Task\"}", 1, -1);
    QCOMPARE(info.count() + error.count() + cover.count(), 0);
    QVERIFY2(!CommandMessages().contains("Network Error"), qPrintable(CommandMessages()));
    QVERIFY(!client.CanSend());

    device.SetFault(TestDevice::FaultNone);
    device.SetImageFault(TestDevice::FaultNone);
    device.SetDefaultReply("{\"success\":true}");
    client.RequestCommand("{\"Cmd0\":\"Task\"}", 2, -1);
    client.RequestCoverArt(device.ImageAddr("Album/2"));
    QCOMPARE(device.Bodies().size(), image ? 0 : 1);
    QCOMPARE(device.ImageRequestCount(), image ? 1 : 0);
    QCOMPARE(info.count() + error.count() + cover.count(), 0);
}

// A client made by code that resumes after the session ended, under an
// owner of the ended one, belongs to the ended one; one made by a later
// event belongs to the new one, and so does one that joined it.
void TestTCPClient::clientsMadeAfterTheEnd()
{
    TestDevice device;
    device.SetDefaultReply("{\"success\":true}");
    device.SetDelay(200);
    QObject page;
    DeviceSession::Bind(&page, DeviceSession::Current());
    TCPClient client(&page);
    client.SetAddr(device.Addr());
    bool ended = false;
    TCPClient current;
    connect(&device, &TestDevice::SigRequest, this, [&]() {
        if (ended)
            return;
        ended = true;
        TCPClient::EndSession();
        // Joins the new session while the old request still waits.
        current.SetAddr(device.Addr());
        current.JoinCurrentSession();
    });
    client.RequestCommand("{\"Cmd0\":\"Task\"}", 1, -1);
    QVERIFY(ended);

    // The resumed code sends through no client it makes under its page.
    TCPClient resumed(&page);
    resumed.SetAddr(device.Addr());
    QSignalSpy resumedInfo(&resumed, &TCPClient::SigRespInfo);
    resumed.RequestCommand("{\"Cmd0\":\"Resumed\"}", 1, -1);
    QVERIFY(!resumed.CanSend());
    QCOMPARE(resumedInfo.count(), 0);

    bool answered = false;
    QTimer::singleShot(0, this, [&]() {
        TCPClient later;
        later.SetAddr(device.Addr());
        connect(&later, &TCPClient::SigRespInfo, this, [&]() { answered = true; });
        later.RequestCommand("{\"Cmd0\":\"Later\"}", 1, -1);
        current.RequestCommand("{\"Cmd0\":\"Current\"}", 1, -1);
    });
    QTRY_VERIFY(answered);
    QCOMPARE(device.Bodies(), QStringList({"{\"Cmd0\":\"Task\"}", "{\"Cmd0\":\"Later\"}", "{\"Cmd0\":\"Current\"}"}));
}

// An event's handler waits for the device while the session ends and the
// next one begins; its client outlives the sessions (as the play bar's) and
// joins the new one during that wait. An event of the new session comes in
// meanwhile and is handed on right after that handler returns: its request
// through the same client is sent and answered, and the ended wait tells
// nothing, neither its answer nor its abort.
void TestTCPClient::eventAfterAHandlerThatOutlivedItsSession()
{
    TestDevice device;
    device.SetDefaultReply("{\"success\":true}");
    device.SetDelay(200, "Old");
    TCPClient client;
    client.SetAddr(device.Addr());
    QSignalSpy info(&client, &TCPClient::SigRespInfo);
    QSignalSpy error(&client, &TCPClient::SigRespError);
    bool ended = false;
    connect(&device, &TestDevice::SigRequest, this, [&](QString body) {
        if (ended || !body.contains("Old"))
            return;
        ended = true;
        TCPClient::EndSession();
        client.JoinCurrentSession();
    });
    ObserverClient events;
    events.Connect(device.Addr(), "{\"Cmd0\":\"Observe\"}");
    QTRY_VERIFY(device.HasEventConnection());
    device.ClearBodies();
    connect(&events, &ObserverClient::SigConnect, this, [&](QStringList texts) {
        if (texts.value(0).contains("First")) {
            client.RequestCommand("{\"Cmd0\":\"Old\"}", 1, -1);
            // The next event is read before this handler is over.
            device.PushEvent("{\"Cmd0\":\"Second\"}");
            events.GetSocket()->waitForReadyRead(3000);
        } else if (ended) {
            client.RequestCommand("{\"Cmd0\":\"Cover\"}", 2, -1);
        }
    });
    device.PushEvent("{\"Cmd0\":\"First\"}");
    QTRY_COMPARE(device.Bodies(), QStringList({"{\"Cmd0\":\"Old\"}", "{\"Cmd0\":\"Cover\"}"}));
    QTRY_COMPARE(info.count(), 1);
    QCOMPARE(info[0][1].toInt(), 2);
    QCOMPARE(error.count(), 0);
}

void TestTCPClient::coverArtFetchedOnceThenCached()
{
    TestDevice device;
    TCPClient client;
    QSignalSpy spy(&client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    const QString addr = device.ImageAddr("Album/1234");
    const QString expected = UtilQuillmer::GetCoverArtDir() + "/Album_1234.jpg";

    client.RequestCoverArt(addr, 4, 1);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy[0][0].toString(), expected);
    QCOMPARE(spy[0][1].toInt(), 4);
    QCOMPARE(spy[0][2].toInt(), 1);
    QCOMPARE(device.ImagePaths(), QStringList() << "/Album/1234");
    QImage stored(expected);
    QVERIFY(!stored.isNull());
    QCOMPARE(stored.size(), QSize(16, 16));

    client.RequestCoverArt(addr, 5, 2);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy[1][0].toString(), expected);
    QCOMPARE(spy[1][1].toInt(), 5);
    QCOMPARE(device.ImageRequestCount(), 1); // answered from the cache

    // A cover cached at a size no longer stored is fetched again, bounded.
    QImage large(2000, 1000, QImage::Format_RGB32);
    large.fill(Qt::gray);
    QVERIFY(large.save(expected, "jpg"));
    device.SetImage("Album/1234", Encoded(large, "JPG"));
    client.RequestCoverArt(addr, 6, 2);
    QTRY_COMPARE(spy.count(), 3);
    QCOMPARE(device.ImageRequestCount(), 2);
    QCOMPARE(QImage(expected).size(), QSize(1200, 600));
}

void TestTCPClient::coverArtBothSignalForms()
{
    // A PNG on the device is stored as JPEG; the one-argument form answers
    // with the path alone.
    TestDevice device;
    TCPClient client;
    QSignalSpy one(&client, QOverload<QString>::of(&TCPClient::SigRespCoverArt));
    QSignalSpy three(&client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    client.RequestCoverArt("http://" + device.ImageAddr("File/mnt/HDD1/Music/cover.png"));
    QCOMPARE(three.count(), 0);
    QCOMPARE(one.count(), 1);
    const QString path = one[0][0].toString();
    QCOMPARE(path, UtilQuillmer::GetCoverArtDir() + "/File_mnt_HDD1_Music_cover.jpg");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(3) == QByteArray("\xff\xd8\xff")); // JPEG signature
}

void TestTCPClient::coverArtNotStored_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("logged");
    // A gzip body sent instead (FaultFlood).
    QTest::addColumn<QByteArray>("gzip");
    QTest::newRow("not an image") << "Image/text" << int(TestDevice::FaultNone) << false << QByteArray();
    QTest::newRow("404") << "Nothing/here" << int(TestDevice::FaultNone) << true << QByteArray();
    QTest::newRow("closed") << "Cd/3" << int(TestDevice::FaultClose) << true << QByteArray();
    QTest::newRow("too large") << "Cd/4" << int(TestDevice::FaultHugeBody) << true << QByteArray();
    // Cut short, the picture would decode to its top rows and grey.
    const QByteArray gzip = TestDevice::Compress(TestDevice::MakeImage("cut", "JPG", 512), true);
    QTest::newRow("gzip cut short") << "Cd/5" << int(TestDevice::FaultFlood) << true << gzip.left(gzip.size() * 3 / 4);
}

void TestTCPClient::coverArtNotStored()
{
    QFETCH(QString, path);
    QFETCH(int, fault);
    QFETCH(bool, logged);
    QFETCH(QByteArray, gzip);
    TestDevice device;
    device.SetImage("Image/text", "this is no image");
    device.SetImageFault(TestDevice::Fault(fault));
    device.SetFlood(1, TestDevice::FramingGzip);
    device.SetFloodBody(gzip);
    device.SetHugeBodySize(int(CoverStore::kMaxImageBytes) + 1024 * 1024);
    TCPClient client;
    QSignalSpy spy(&client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    QSignalSpy error(&client, &TCPClient::SigRespError);
    client.RequestCoverArt(device.ImageAddr(path), 0, 0);
    QVERIFY(Settled(client));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(error.count(), 0);               // image failures stay silent
    QVERIFY(device.ImageRequestCount() >= 1); // a GET on a closed connection is retried once
    QCOMPARE(QDir(UtilQuillmer::GetCoverArtDir()).entryList(QDir::Files), QStringList());
    const QString messages = CommandMessages();
    if (logged)
        QVERIFY2(messages.startsWith("Network Error : [")
                     && messages.contains("fullPath [" + device.ImageAddr(path) + "]"),
                 qPrintable(messages));
    else
        QCOMPARE(messages, QString());
}

void TestTCPClient::coverCutShortNotStored_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("cut"); // -1: sent whole
    const QList<QPair<const char *, QByteArray>> images = {{"jpeg", TestDevice::MakeImage("cut", "JPG", 200)},
                                                           {"png", TestDevice::MakeImage("cut", "PNG", 200)},
                                                           {"gif", TestDevice::MakeImage("cut", "GIF", 60)}};
    for (const auto &image : images) {
        QTest::addRow("%s whole", image.first) << image.second << -1;
        QTest::addRow("%s cut at a chunk head", image.first) << image.second << int(TestDevice::CutChunkHead);
        QTest::addRow("%s cut inside a chunk", image.first) << image.second << int(TestDevice::CutInChunk);
        QTest::addRow("%s cut by a close", image.first) << image.second << int(TestDevice::CutClose);
    }
}

void TestTCPClient::coverCutShortNotStored()
{
    // Qt ends each of these bodies at 60 % as if whole: the cover is not
    // stored, its grey rest never shown, and its row asks again at its next
    // need, when it comes whole.
    QFETCH(QByteArray, image);
    QFETCH(int, cut);
    TestDevice device;
    device.SetImage("Album/1", image);
    if (cut >= 0) {
        device.SetImageFault(TestDevice::FaultCut);
        device.SetCut(TestDevice::Cut(cut));
    }
    TCPClient client;
    QObject view;
    int missed = 0;
    CoverOrigin::Hooks hooks;
    hooks.missed = [&missed]() { ++missed; };
    QSignalSpy rows(&client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    const auto ask = [&]() {
        CoverOrigin::Scope scope(CoverOrigin(&view, 0, hooks));
        client.RequestCoverArt(device.ImageAddr("Album/1"), 0, 0);
    };
    ask();
    QVERIFY(Settled(client));
    QVERIFY(TestUtil::CoversSettled());
    if (cut < 0) {
        QCOMPARE(rows.count(), 1);
        QVERIFY(!QImage(rows[0][0].toString()).isNull());
        return;
    }
    QCOMPARE(rows.count(), 0);
    QCOMPARE(QDir(UtilQuillmer::GetCoverArtDir()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(missed, 1);
    device.SetImageFault(TestDevice::FaultNone);
    ask();
    QTRY_COMPARE(rows.count(), 1);
    QVERIFY(!QImage(rows[0][0].toString()).isNull());
}

void TestTCPClient::coverArtCutWriteLeavesNoFile()
{
    // The disk fills up while a cover is written: no broken file may stay
    // behind, or every later request would answer it from the cache.
    QImage noise(600, 600, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, (seed = seed * 1103515245u + 12345u) >> 8);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && noise.save(&buffer, "PNG"));
    TestDevice device;
    device.SetImage("Album/77", png, "image/png");
    TCPClient client;
    QSignalSpy spy(&client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));

    // Files of this process may not grow past 64 KiB; the JPEG is larger.
    struct rlimit old;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 64 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    client.RequestCoverArt(device.ImageAddr("Album/77"), 1, 0);
    const bool settled = Settled(client);
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    QVERIFY(settled);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(QDir(UtilQuillmer::GetCoverArtDir()).entryList(QDir::Files), QStringList());

    // With room again the cover is fetched anew and stored whole.
    client.RequestCoverArt(device.ImageAddr("Album/77"), 2, 0);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(device.ImageRequestCount(), 2);
    QCOMPARE(QImage(spy[0][0].toString()).size(), QSize(600, 600));
    QCOMPARE(QDir(UtilQuillmer::GetCoverArtDir()).entryList(QDir::Files), QStringList{"Album_77.jpg"});
}

void TestTCPClient::coverArtLinksNeverFollowed_data()
{
    // A link planted in the cache folder, where the cover is written.
    QTest::addColumn<QString>("linkName");
    QTest::addColumn<bool>("dangling");
    QTest::newRow("at the part file") << "Album_9.jpg.part" << false;
    QTest::newRow("at the final name") << "Album_9.jpg" << false;
    QTest::newRow("dangling at the final name") << "Album_9.jpg" << true;
    QTest::newRow("search cover") << "Search1.jpg" << false;
}

void TestTCPClient::coverArtLinksNeverFollowed()
{
    QFETCH(QString, linkName);
    QFETCH(bool, dangling);
    QTemporaryDir outside;
    const QString victim = outside.filePath("victim");
    if (!dangling) {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("victim");
    }
    const QString dir = UtilQuillmer::GetCoverArtDir();
    QVERIFY(QFile::link(victim, dir + "/" + linkName));

    TestDevice device;
    TCPClient client;
    QSignalSpy covers(&client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    QSignalSpy search(&client, &TCPClient::SigRespSearchCoverArt);
    QString stored;
    if (linkName.startsWith("Search")) {
        client.RequestSearchCoverArt("http://" + device.ImageAddr("Image/a"), 1);
        QCOMPARE(search.count(), 1);
        stored = search[0][0].toString();
    } else {
        // A link is no cached cover: the image is fetched and stored.
        client.RequestCoverArt(device.ImageAddr("Album/9"), 0, 0);
        QTRY_COMPARE(covers.count(), 1);
        stored = covers[0][0].toString();
    }
    QCOMPARE(device.ImageRequestCount(), 1);
    const QString coverName = QString(linkName).remove(".part");
    QCOMPARE(QFileInfo(stored).fileName(), coverName);
    QVERIFY(!QFileInfo(stored).isSymLink());
    QVERIFY(!QImage(stored).isNull());
    if (dangling)
        QVERIFY(!QFileInfo::exists(victim));
    else {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("victim"));
    }
    // Nothing but the cover (and a planted part link) is left in the folder.
    QStringList left = QDir(dir).entryList(QDir::Files | QDir::System | QDir::Hidden);
    if (linkName != coverName)
        left.removeAll(linkName);
    QCOMPARE(left, QStringList{coverName});
}

void TestTCPClient::coverArtRefusesLocalAddresses_data()
{
    QTest::addColumn<QString>("addr");
    QTest::newRow("file url") << "file:///etc/passwd";
    QTest::newRow("local path") << "/tmp/cover.jpg";
    QTest::newRow("qrc") << "qrc:/resource/cover.png";
    QTest::newRow("ftp") << "ftp://127.0.0.1/cover.jpg";
}

void TestTCPClient::coverArtRefusesLocalAddresses()
{
    QFETCH(QString, addr);
    TCPClient client;
    QSignalSpy spy(&client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    // Even a cache file of the same name does not make such an address valid.
    QFile planted(UtilQuillmer::GetCoverArtDir() + "/" + UtilQuillmer::GetCoverArtFileName(addr));
    QVERIFY(planted.open(QIODevice::WriteOnly));
    planted.close();
    client.RequestCoverArt(addr, 0, 0);
    QCOMPARE(spy.count(), 0);
    QVERIFY2(CommandMessages().startsWith("url is refused ["), qPrintable(CommandMessages()));
}

void TestTCPClient::coverArtTimeout()
{
    TestDevice device;
    device.SetImageFault(TestDevice::FaultNoAnswer);
    TCPClient client;
    client.SetImageTimeout(200);
    QSignalSpy spy(&client, QOverload<QString>::of(&TCPClient::SigRespCoverArt));
    client.RequestCoverArt(device.ImageAddr("Cd/1"));
    QCOMPARE(spy.count(), 0);
    QVERIFY(CommandMessages().startsWith("Network Error : [timed out]"));
}

// An icon whose one directory entry says 16x16 while the PNG inside it is
// far larger: the header size of the icon says nothing about the decode.
static QByteArray IconAround(const QByteArray &png)
{
    QByteArray ico("\0\0\1\0\1\0", 6);
    QByteArray entry(16, '\0');
    entry[0] = 16;
    entry[1] = 16;
    entry[4] = 1;
    entry[6] = 32;
    const quint32 size = quint32(png.size());
    const quint32 offset = 6 + 16;
    for (int i = 0; i < 4; ++i) {
        entry[8 + i] = char((size >> (8 * i)) & 0xff);
        entry[12 + i] = char((offset >> (8 * i)) & 0xff);
    }
    return ico + entry + png;
}

void TestTCPClient::coverArtDecodedOnlyWithinBounds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("search");
    QTest::addColumn<QSize>("stored"); // invalid: refused, nothing stored

    QImage mono(7000, 7000, QImage::Format_Mono);
    mono.fill(0);
    const QByteArray hugePng = Encoded(mono, "PNG");
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(Qt::red);
    // The smallest GIF: one white pixel.
    const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00"
                         ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
                         "D\x01\x00;",
                         43);

    QTest::newRow("jpeg kept") << Encoded(small, "JPG") << false << QSize(40, 30);
    QTest::newRow("png kept") << Encoded(small, "PNG") << false << QSize(40, 30);
    QTest::newRow("gif kept") << gif << false << QSize(1, 1);
    QTest::newRow("icon hiding a huge png") << IconAround(hugePng) << false << QSize();
    QTest::newRow("icon hiding a huge png, search") << IconAround(hugePng) << true << QSize();
    QTest::newRow("small icon") << IconAround(Encoded(small, "PNG")) << false << QSize();
    QTest::newRow("bmp") << Encoded(small, "BMP") << false << QSize();
    QTest::newRow("png past the pixel bound") << hugePng << false << QSize();
    QImage wide(3000, 1500, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    QImage tall(400, 2400, QImage::Format_RGB32);
    tall.fill(Qt::green);
    QTest::newRow("wide jpeg scaled down") << Encoded(wide, "JPG") << false << QSize(1200, 600);
    QTest::newRow("tall png scaled down") << Encoded(tall, "PNG") << false << QSize(200, 1200);
    QTest::newRow("wide jpeg scaled down, search") << Encoded(wide, "JPG") << true << QSize(1200, 600);
}

void TestTCPClient::coverArtDecodedOnlyWithinBounds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, search);
    QFETCH(QSize, stored);
    TestDevice device;
    device.SetImage("Album/5", bytes);
    TCPClient client;
    QSignalSpy covers(&client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    QSignalSpy found(&client, &TCPClient::SigRespSearchCoverArt);
    if (search)
        client.RequestSearchCoverArt("http://" + device.ImageAddr("Album/5"), 1);
    else
        client.RequestCoverArt(device.ImageAddr("Album/5"), 0, 0);
    QVERIFY(TestUtil::CoversSettled());
    QCOMPARE(device.ImageRequestCount(), 1);
    QSignalSpy &spy = search ? found : covers;
    if (!stored.isValid()) {
        QCOMPARE(spy.count(), 0);
        QCOMPARE(QDir(UtilQuillmer::GetCoverArtDir()).entryList(QDir::Files), QStringList());
        return;
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(QImage(spy[0][0].toString()).size(), stored);
}

void TestTCPClient::tricklingReplyEndsAtDeadline_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("command") << "command";
    QTest::newRow("image") << "image";
    QTest::newRow("row cover") << "row";
    // What came before the give-up is no body, and a reply deleted leaves none.
    QTest::newRow("body taken") << "body";
}

void TestTCPClient::tricklingReplyEndsAtDeadline()
{
    // A byte every 20 ms is never silent for the time-out, yet the whole
    // reply would take seconds: it ends at the deadline as a time-out.
    QFETCH(QString, kind);
    TestDevice device;
    device.SetReply("Task", "{\"success\":true,\"Pad\":\"" + QByteArray(400, 'x') + "\"}");
    device.SetTrickleInterval(20);
    TCPClient client;
    client.SetCommandTimeout(300);
    client.SetImageTimeout(300);
    client.SetAddr(device.Addr());
    QSignalSpy info(&client, &TCPClient::SigRespInfo);
    QSignalSpy error(&client, &TCPClient::SigRespError);
    QSignalSpy cover(&client, QOverload<QString>::of(&TCPClient::SigRespCoverArt));
    QSignalSpy rowCover(&client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    if (kind == "image") {
        device.SetImageFault(TestDevice::FaultTrickle);
        client.RequestCoverArt(device.ImageAddr("Cd/1"));
        QCOMPARE(cover.count(), 0);
    } else if (kind == "row") {
        // In the background: it must not hold its place in the queue for ever.
        device.SetImageFault(TestDevice::FaultTrickle);
        client.RequestCoverArt(device.ImageAddr("Album/1"), 0, 0);
        QVERIFY(QTest::qWaitFor([&client]() { return client.PendingCovers() == 0; }, 5000));
        QCOMPARE(rowCover.count(), 0);
    } else if (kind == "body") {
        device.SetFault(TestDevice::FaultTrickle);
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl::fromUserInput(device.Addr()));
        const ReplyBody::Sent sent = ReplyBody::Post(&manager, request, "{\"Cmd0\":\"Task\"}", 0, 300);
        QVERIFY(sent.Reply());
        QVERIFY(sent.Take().Failed());
        QVERIFY(QTest::qWaitFor([&sent]() { return sent.Done(); }, 10000));
        const ReplyBody::Taken taken = sent.Take();
        QVERIFY(taken.data.isEmpty());
        QCOMPARE(taken.errorText, QString("timed out"));
        delete sent.Reply();
        QVERIFY(!sent.Reply());
        QCOMPARE(sent.Take().errorText, QString("aborted"));
        return;
    } else {
        device.SetFault(TestDevice::FaultTrickle);
        client.RequestCommand("{\"Cmd0\":\"Task\"}", 3, -1);
        QCOMPARE(info.count(), 0);
        QCOMPARE(error.count(), 1);
    }
    QVERIFY2(CommandMessages().startsWith("Network Error : [timed out]"), qPrintable(CommandMessages()));
}

void TestTCPClient::searchCoverArtAlwaysFetched()
{
    TestDevice device;
    TCPClient client;
    QSignalSpy spy(&client, &TCPClient::SigRespSearchCoverArt);
    const QString target = UtilQuillmer::GetCoverArtDir() + "/Search2.jpg";

    client.RequestSearchCoverArt("http://" + device.ImageAddr("Image/a"), 2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0][0].toString(), target);
    QCOMPARE(spy[0][1].toInt(), 2);
    const QImage first(target);

    client.RequestSearchCoverArt("http://" + device.ImageAddr("Image/b"), 2);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(device.ImageRequestCount(), 2);
    QVERIFY(QImage(target) != first); // the older file was replaced

    client.RequestSearchCoverArt(QString(), 3);
    QCOMPARE(spy.count(), 2);
    QVERIFY(TestUtil::Last(TestUtil::LogLines()).endsWith("strUrl is empty"));
}

void TestTCPClient::rowCoversInBackground_data()
{
    QTest::addColumn<int>("clients");
    QTest::addColumn<int>("covers");
    // The images' share in covers (0: the whole budget): those it has no
    // room for wait for it, and none is refused.
    QTest::addColumn<int>("share");
    QTest::newRow("one client") << 1 << 10 << 0;
    // The limit holds per device, not per client.
    QTest::newRow("two clients") << 2 << 5 << 0;
    QTest::newRow("room for two") << 1 << 10 << 2;
    QTest::newRow("room for one, two clients") << 2 << 5 << 1;
}

void TestTCPClient::rowCoversInBackground()
{
    QFETCH(int, clients);
    QFETCH(int, covers);
    QFETCH(int, share);
    // Each cover the size of the largest one, and room for share of them.
    qint64 largest = 0;
    for (int c = 0; c < clients; ++c)
        for (int i = 0; i < covers; ++i)
            largest = qMax<qint64>(largest, TestDevice::MakeImage(QString("/Album/%1").arg(c * 100 + i), "JPG").size());
    AnswerBudget::SetLimits(0, share > 0 ? share * largest + largest / 2 : 0);
    const auto limits = qScopeGuard([]() { AnswerBudget::SetLimits(0, 0); });
    TestDevice device;
    device.HoldImages(true);
    std::vector<std::unique_ptr<TCPClient>> owners;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (int c = 0; c < clients; ++c) {
        owners.emplace_back(new TCPClient);
        spies.emplace_back(
            new QSignalSpy(owners.back().get(), QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt)));
        for (int i = 0; i < covers; ++i)
            owners.back()->RequestCoverArt(device.ImageAddr(QString("Album/%1").arg(c * 100 + i)), i, c);
    }
    // Asked again while it is pending: fetched once, answered twice.
    owners.front()->RequestCoverArt(device.ImageAddr("Album/0"), 99, 7);
    // Nothing is answered inside the calls; the device gets 6 at a time.
    for (const auto &spy : spies)
        QCOMPARE(spy->count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(device.OpenImageRequests(), 6, TestUtil::kAnswerWait);
    device.HoldImages(false);

    // Waited for until every cover is answered or dropped, however long a
    // loaded machine takes; then each must have been answered.
    for (const auto &client : owners)
        QVERIFY(Settled(*client));
    for (int c = 0; c < clients; ++c) {
        QSignalSpy &spy = *spies[c];
        const int expected = covers + (c == 0 ? 1 : 0);
        QCOMPARE(spy.count(), expected);
        QSet<int> indexes;
        for (const QList<QVariant> &answer : spy) {
            indexes << answer[1].toInt();
            const int id = answer[1].toInt() == 99 ? 0 : c * 100 + answer[1].toInt();
            QCOMPARE(answer[0].toString(), UtilQuillmer::GetCoverArtDir() + QString("/Album_%1.jpg").arg(id));
            QCOMPARE(answer[2].toInt(), answer[1].toInt() == 99 ? 7 : c);
            QVERIFY(QFileInfo(answer[0].toString()).isFile());
        }
        QCOMPARE(indexes.size(), expected);
    }
    QCOMPARE(device.MostOpenImageRequests(), 6);
    // A cover refused for want of room is asked again; every other once.
    if (share == 0)
        QCOMPARE(device.ImageRequestCount(), clients * covers);
    const QStringList asked = device.ImagePaths();
    QCOMPARE(QSet<QString>(asked.begin(), asked.end()).size(), clients * covers);
    QCOMPARE(CommandMessages(), QString());
    for (const auto &client : owners)
        QCOMPARE(client->PendingCovers(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(AnswerBudget::HeldByImages(), qint64(0), TestUtil::kAnswerWait);
}

void TestTCPClient::coverDecodedOnAWorker_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("row cover") << "row";
    QTest::newRow("waiting cover") << "waiting";
    QTest::newRow("search cover") << "search";
}

void TestTCPClient::coverDecodedOnAWorker()
{
    QFETCH(QString, kind);
    TestDevice device;
    TCPClient client;
    std::atomic<QThread *> decoder{nullptr};
    CoverStore::SetBeforeDecode([&decoder]() { decoder = QThread::currentThread(); });
    const auto reset = qScopeGuard([]() { CoverStore::SetBeforeDecode(nullptr); });
    QSignalSpy rows(&client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    QSignalSpy ones(&client, QOverload<QString>::of(&TCPClient::SigRespCoverArt));
    QSignalSpy searches(&client, &TCPClient::SigRespSearchCoverArt);

    const QString url = device.ImageAddr("Album/1");
    if (kind == "row") {
        client.RequestCoverArt(url, 0, 1);
        QTRY_COMPARE(rows.count(), 1);
    } else if (kind == "waiting") {
        client.RequestCoverArt(url);
        QCOMPARE(ones.count(), 1);
    } else {
        client.RequestSearchCoverArt(url, 0);
        QCOMPARE(searches.count(), 1);
    }
    QVERIFY(decoder.load());
    QVERIFY(decoder.load() != QThread::currentThread());
    QVERIFY(TestUtil::CoversSettled());
}

void TestTCPClient::windowTurnsWhileACoverDecodes_data()
{
    QTest::addColumn<bool>("waiting");
    QTest::newRow("row cover") << false;
    QTest::newRow("waiting cover") << true;
}

void TestTCPClient::windowTurnsWhileACoverDecodes()
{
    QFETCH(bool, waiting);
    TestDevice device;
    TCPClient client;
    // The decode holds until the window's loop has turned often enough; the
    // wait's bound only ends a failing run.
    QSemaphore entered;
    QSemaphore release;
    CoverStore::SetBeforeDecode([&]() {
        entered.release();
        release.tryAcquire(1, 20000);
    });
    const auto reset = qScopeGuard([]() { CoverStore::SetBeforeDecode(nullptr); });
    const int enough = 50;
    int turns = 0;
    QTimer tick;
    tick.setInterval(0);
    // Counted from the join of the second row, so that it surely joins a
    // running decode.
    bool counting = false;
    connect(&tick, &QTimer::timeout, this, [&]() {
        if ((counting || (waiting && entered.available())) && ++turns == enough)
            release.release();
    });
    tick.start();
    QSignalSpy rows(&client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    QSignalSpy ones(&client, QOverload<QString>::of(&TCPClient::SigRespCoverArt));

    const QString url = device.ImageAddr("Album/1");
    if (waiting) {
        client.RequestCoverArt(url);
        QCOMPARE(ones.count(), 1);
    } else {
        client.RequestCoverArt(url, 0, 1);
        QTRY_VERIFY(entered.available());
        // Asked again while it decodes: joins it, fetched once.
        client.RequestCoverArt(url, 5, 1);
        QCOMPARE(rows.count(), 0);
        counting = true;
        QTRY_COMPARE(rows.count(), 2);
        QCOMPARE(rows.at(1).at(1).toInt(), 5);
    }
    QVERIFY(turns >= enough);
    QCOMPARE(device.ImageRequestCount(), 1);
    QVERIFY(TestUtil::CoversSettled());
}

void TestTCPClient::decodesLeaveTheWireFree()
{
    // Decodes that wait do not keep the device's places: every cover is
    // fetched while none is decoded, six at a time, and one whose askers
    // gave it up meanwhile is answered to no one.
    TestDevice device;
    device.SetImageDelay(50);
    TCPClient kept;
    TCPClient dropped;
    QSemaphore release;
    CoverStore::SetBeforeDecode([&release]() { release.tryAcquire(1, 20000); });
    const auto reset = qScopeGuard([]() { CoverStore::SetBeforeDecode(nullptr); });
    QSignalSpy keptAnswers(&kept, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    QSignalSpy droppedAnswers(&dropped, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    for (int i = 0; i < 5; ++i) {
        kept.RequestCoverArt(device.ImageAddr(QString("Album/%1").arg(i)), i, 1);
        dropped.RequestCoverArt(device.ImageAddr(QString("Album/%1").arg(100 + i)), i, 1);
    }
    QTRY_COMPARE(device.ImageRequestCount(), 10);
    QVERIFY(device.MostOpenImageRequests() <= 6);
    QCOMPARE(keptAnswers.count(), 0);
    dropped.AbortCovers();
    release.release(10);
    QTRY_COMPARE(keptAnswers.count(), 5);
    QVERIFY(TestUtil::CoversSettled());
    QCOMPARE(droppedAnswers.count(), 0);
    QCOMPARE(device.ImageRequestCount(), 10);
}

void TestTCPClient::waitingCoverGivesUpAnEndlessDecode()
{
    // A decode that does not end holds the waiting request no longer than
    // an image that does not come; its late result is dropped.
    TestDevice device;
    TCPClient client;
    client.SetImageTimeout(200);
    QSemaphore release;
    CoverStore::SetBeforeDecode([&release]() { release.tryAcquire(1, 20000); });
    const auto reset = qScopeGuard([]() { CoverStore::SetBeforeDecode(nullptr); });
    QSignalSpy ones(&client, QOverload<QString>::of(&TCPClient::SigRespCoverArt));
    client.RequestCoverArt(device.ImageAddr("Album/1"));
    QCOMPARE(ones.count(), 0);
    QVERIFY(TestUtil::LogLines().filter("decode timed out").join('\n').contains("Album_1.jpg"));
    release.release();
    QVERIFY(TestUtil::CoversSettled());
    QCOMPARE(ones.count(), 0);
}

void TestTCPClient::rowCoversAborted_data()
{
    QTest::addColumn<bool>("deleteClient");
    QTest::addColumn<bool>("endSession");
    QTest::newRow("abort") << false << false;
    QTest::newRow("client deleted") << true << false;
    QTest::newRow("session ended") << false << true;
}

void TestTCPClient::rowCoversAborted()
{
    QFETCH(bool, deleteClient);
    QFETCH(bool, endSession);
    TestDevice device;
    device.SetImageDelay(1000);
    std::unique_ptr<TCPClient> client(new TCPClient);
    QSignalSpy spy(client.get(), QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    for (int i = 0; i < 10; ++i)
        client->RequestCoverArt(device.ImageAddr(QString("Album/%1").arg(i)), i, 0);
    QTRY_COMPARE(device.OpenImageRequests(), 6);

    if (deleteClient)
        client.reset();
    else if (endSession)
        TCPClient::EndSession();
    else
        client->AbortCovers();
    // The device has given up on the dropped requests by now.
    QTRY_COMPARE(device.OpenImageRequests(), 0);
    // Every cover is answered or dropped, and no decode runs that could
    // still answer one.
    QVERIFY(TestUtil::CoversSettled());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(device.ImageRequestCount(), 6); // the waiting four never went out
    QCOMPARE(QDir(UtilQuillmer::GetCoverArtDir()).entryList(QDir::Files | QDir::Hidden), QStringList());
    if (client)
        QCOMPARE(client->PendingCovers(), 0);

    // The places on the wire are free again, for answers that come at once.
    TCPClient next;
    QSignalSpy answered(&next, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    device.ClearImageRequests();
    device.SetImageDelay(0);
    for (int i = 0; i < 6; ++i)
        next.RequestCoverArt(device.ImageAddr(QString("Album/%1").arg(50 + i)), i, 0);
    QTRY_COMPARE(device.ImageRequestCount(), 6);
    QTRY_COMPARE(answered.count(), 6);
}

void TestTCPClient::storingNeverSyncs_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("row cover") << "row";
    QTest::newRow("cover") << "one";
    QTest::newRow("search cover") << "search";
}

void TestTCPClient::storingNeverSyncs()
{
    QFETCH(QString, form);
    TestDevice device;
    TCPClient client;
    QSignalSpy rows(&client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    QSignalSpy ones(&client, QOverload<QString>::of(&TCPClient::SigRespCoverArt));
    QSignalSpy searches(&client, &TCPClient::SigRespSearchCoverArt);
    g_Syncs = 0;
    if (form == "row")
        client.RequestCoverArt(device.ImageAddr("Album/5"), 0, 0);
    else if (form == "one")
        client.RequestCoverArt(device.ImageAddr("Album/5"));
    else
        client.RequestSearchCoverArt("http://" + device.ImageAddr("Image/a"), 3);
    QTRY_COMPARE(rows.count() + ones.count() + searches.count(), 1);
    QCOMPARE(g_Syncs, 0);
    // Written whole under its name, readable by its owner only, and no
    // temporary file is left beside it.
    const QString stored = form == "row"   ? rows[0][0].toString()
                           : form == "one" ? ones[0][0].toString()
                                           : searches[0][0].toString();
    QVERIFY(!QImage(stored).isNull());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    QCOMPARE(QFileInfo(stored).permissions() & others, QFile::Permissions());
    QCOMPARE(QDir(UtilQuillmer::GetCoverArtDir()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QFileInfo(stored).fileName()});
}

namespace {

// Holds every decode until released; counts those that began.
struct DecodeGate
{
    QSemaphore entered;
    QSemaphore release;
    DecodeGate()
    {
        CoverStore::SetBeforeDecode([this]() {
            entered.release();
            release.tryAcquire(1, 20000);
        });
    }
    ~DecodeGate()
    {
        CoverStore::SetBeforeDecode(nullptr);
        release.release(1000);
        TestUtil::CoversSettled();
    }
};

// A row of owner's list, as a view asks for it.
void AskRow(TCPClient &client, QObject *owner, const QString &url, int row)
{
    CoverOrigin::Scope scope(CoverOrigin(owner, row, {}));
    client.RequestCoverArt(url, row, 0);
}

QStringList CacheFiles()
{
    return QDir(UtilQuillmer::GetCoverArtDir()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

void TestTCPClient::lateDecodeKeepsToItsCache_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("cache wiped") << "wipe";
    QTest::newRow("device switched") << "switch";
    QTest::newRow("cover replaced") << "replace";
    QTest::newRow("search closed") << "search";
}

void TestTCPClient::lateDecodeKeepsToItsCache()
{
    // What changes the cache while a cover decodes decides for it: the late
    // result reaches no cache name and leaves no temporary file behind.
    QFETCH(QString, change);
    TestDevice device;
    auto client = std::make_unique<TCPClient>();
    DecodeGate gate;
    const QString url = device.ImageAddr("Album/1");
    if (change == "search") {
        // The dialog goes while its result decodes.
        QTimer poll;
        poll.setInterval(1);
        connect(&poll, &QTimer::timeout, this, [&]() {
            if (client && gate.entered.available())
                client.reset();
        });
        poll.start();
        client->RequestSearchCoverArt(url, 0);
        QVERIFY(!client);
    } else {
        QSignalSpy rows(client.get(), QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
        client->RequestCoverArt(url, 0, 0);
        QTRY_VERIFY(gate.entered.available());
        if (change == "switch")
            TCPClient::EndSession();
        if (change == "replace") {
            UtilQuillmer::RemoveCoverArtByName("Album_1");
        } else {
            UtilQuillmer::RemoveCoverArtDir();
            UtilQuillmer::MakeCoverArtDir();
        }
        gate.release.release();
        QVERIFY(TestUtil::CoversSettled());
        QCOMPARE(rows.count(), 0);
    }
    gate.release.release();
    // Settled covers include the decodes whose askers went, files and all.
    QVERIFY(TestUtil::CoversSettled());
    QCOMPARE(CacheFiles(), QStringList());
}

void TestTCPClient::decodeQueueBounded()
{
    // While both decoders are held, fetched bodies wait for them only up to
    // a screen's worth, and no fetch starts past that; released, every
    // cover is answered, each fetched once.
    TestDevice device;
    TCPClient client;
    DecodeGate gate;
    QSignalSpy rows(&client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    const int covers = 40;
    for (int i = 0; i < covers; ++i)
        client.RequestCoverArt(device.ImageAddr(QString("Album/%1").arg(i)), i, 0);
    CoverQueue *queue = CoverQueue::Instance();
    QTRY_COMPARE(int(gate.entered.available()), 2);
    // Until the queue has stopped: nothing on the wire once its turn has run.
    const auto stopped = [queue]() {
        QCoreApplication::sendPostedEvents();
        return queue->InFlight() == 0 && CoverStore::Waiting(queue) >= CoverQueue::kMaxFetched;
    };
    QTRY_VERIFY_WITH_TIMEOUT(stopped(), 20000);
    const int limit = 2 + CoverQueue::kMaxInFlight + CoverQueue::kMaxFetched;
    QVERIFY2(device.ImageRequestCount() <= limit, qPrintable(QString::number(device.ImageRequestCount())));
    QCOMPARE(device.ImageRequestCount(), 2 + CoverStore::Waiting(queue));
    gate.release.release(1000);
    QTRY_COMPARE_WITH_TIMEOUT(rows.count(), covers, 20000);
    QCOMPARE(device.ImageRequestCount(), covers);
}

void TestTCPClient::stoppedScreenDecodedFirst()
{
    // A fast scroll stops while rows it went by are in every stage: decoding,
    // waiting for a decoder, on the wire and waiting to go out. None of them
    // is decoded before the play bar's cover and then the screen where the
    // scroll stopped; those fetched are stored after them, for the way back.
    TestDevice device;
    TCPClient client;
    QObject view;
    // One decoder, so that the order of the answers is the order of the decodes.
    QThreadPool *pool = WorkerPool::Pool(WorkerPool::Covers);
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    const auto restore = qScopeGuard([pool, threads]() { pool->setMaxThreadCount(threads); });
    DecodeGate gate;
    const auto url = [&device](const QString &id) { return device.ImageAddr("Album/" + id); };
    // Row 0's answer alone comes first, so that it is the one decoding.
    for (int row = 1; row < 12; ++row)
        device.HoldImage(QString("/Album/%1").arg(row));
    QSignalSpy rows(&client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    // The covers stored when the stopped screen is full: one decoder, so
    // only those decoded before its last one.
    QStringList storedBefore;
    connect(&client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt), this,
            [&storedBefore](QString, int index, int) {
                if (index == 103)
                    storedBefore = QDir(UtilQuillmer::GetCoverArtDir()).entryList(QDir::Files);
            });
    for (int row = 0; row < 16; ++row)
        AskRow(client, &view, url(QString::number(row)), row);
    CoverQueue *queue = CoverQueue::Instance();
    // Row 0 decodes, 1 to 5 wait for the decoder, 6 to 11 are on the wire.
    QTRY_COMPARE(int(gate.entered.available()), 1);
    for (int row = 1; row < 6; ++row)
        device.ReleaseImage(QString("/Album/%1").arg(row));
    QTRY_COMPARE(CoverStore::Waiting(queue), 5);
    QTRY_COMPARE(device.OpenImageRequests(), 6);

    queue->Show(&view, 100, 103, false);
    for (int row = 100; row < 104; ++row)
        AskRow(client, &view, url(QString::number(row)), row);
    client.RequestCoverArt(url("bar"), -1, -1);
    for (int row = 6; row < 12; ++row)
        device.ReleaseImage(QString("/Album/%1").arg(row));
    // Every body of the new screen is in before a decoder is free.
    QTRY_COMPARE(device.ImagePaths().count("/Album/bar"), 1);
    QTRY_COMPARE(device.ImagePaths().count("/Album/103"), 1);
    const auto bodies = [queue]() {
        QCoreApplication::sendPostedEvents();
        return queue->InFlight() == 0;
    };
    QTRY_VERIFY(bodies());
    gate.release.release(1000);
    QVERIFY(TestUtil::CoversSettled());

    QList<int> order;
    for (const QList<QVariant> &answer : rows)
        order << answer[1].toInt();
    // The decode that ran at the stop finishes first, for no one.
    QCOMPARE(order, (QList<int>{-1, 100, 101, 102, 103}));
    storedBefore.sort();
    QCOMPARE(storedBefore, (QStringList{"Album_0.jpg", "Album_100.jpg", "Album_101.jpg", "Album_102.jpg",
                                        "Album_103.jpg", "Album_bar.jpg"}));
    for (int row = 12; row < 16; ++row)
        QCOMPARE(device.ImagePaths().count(QString("/Album/%1").arg(row)), 0);
}

void TestTCPClient::runningDecodeAnswersTheNextAsker_data()
{
    QTest::addColumn<QString>("leave");
    QTest::newRow("abort") << "abort";
    QTest::newRow("client deleted") << "delete";
    QTest::newRow("session ended") << "end";
}

void TestTCPClient::runningDecodeAnswersTheNextAsker()
{
    // A decode that runs when its asker leaves finishes into the cache, and
    // whoever asks next is answered without a second download.
    QFETCH(QString, leave);
    TestDevice device;
    auto first = std::make_unique<TCPClient>();
    DecodeGate gate;
    const QString url = device.ImageAddr("Album/1");
    first->RequestCoverArt(url, 0, 0);
    QTRY_VERIFY(gate.entered.available());
    if (leave == "abort")
        first->AbortCovers();
    else if (leave == "delete")
        first.reset();
    else
        TCPClient::EndSession();

    TCPClient next;
    QSignalSpy rows(&next, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    next.RequestCoverArt(url, 4, 0);
    QTest::qWait(100);
    gate.release.release();
    QTRY_COMPARE(rows.count(), 1);
    QCOMPARE(rows[0][1].toInt(), 4);
    QVERIFY(QFileInfo(rows[0][0].toString()).isFile());
    QCOMPARE(device.ImageRequestCount(), 1);
}

void TestTCPClient::hiddenViewsCoversFinished()
{
    // A view hides while its covers are on the wire: they are finished and
    // stored, and its rows asked again after Back cost no second download.
    // A hidden view's stalled covers leave the visible one its places.
    TestDevice device;
    for (int id = 0; id < 3; ++id)
        device.SetImageDelay(300, QString("/Album/%1").arg(id));
    for (int id = 6; id < 9; ++id)
        device.SetImageDelay(60000, QString("/Album/%1").arg(id));
    TCPClient client;
    client.SetImageTimeout(60000);
    QObject grid;
    QObject stalled;
    QObject page;
    for (int row = 0; row < 3; ++row) {
        AskRow(client, &grid, device.ImageAddr(QString("Album/%1").arg(row)), row);
        AskRow(client, &stalled, device.ImageAddr(QString("Album/%1").arg(row + 6)), row);
    }
    QTRY_COMPARE(device.OpenImageRequests(), 6);
    const QList<CoverQueue::Dropped> again = CoverQueue::Instance()->Show(&grid, 0, -1, false);
    CoverQueue::Instance()->Show(&stalled, 0, -1, false);

    QSignalSpy rows(&client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    for (int row = 0; row < 6; ++row)
        AskRow(client, &page, device.ImageAddr(QString("Album/%1").arg(row + 20)), row);
    QTRY_COMPARE_WITH_TIMEOUT(rows.count(), 6, 10000);
    for (int id = 0; id < 3; ++id)
        QTRY_VERIFY(QFileInfo(UtilQuillmer::GetCoverArtDir() + QString("/Album_%1.jpg").arg(id)).isFile());

    // Back: the grid's rows are answered from the cache.
    rows.clear();
    QCOMPARE(again.size(), 3);
    for (const CoverQueue::Dropped &dropped : again)
        dropped.again();
    QCOMPARE(rows.count(), 3);
    for (int id = 0; id < 3; ++id)
        QCOMPARE(device.ImagePaths().count(QString("/Album/%1").arg(id)), 1);
    client.AbortCovers();
    QVERIFY(TestUtil::CoversSettled());
}

void TestTCPClient::keptBodyGivesItsShareToAFetch()
{
    // A body kept undecoded for the next asker holds its part of the images'
    // budget: a fetch gives it up first rather than be refused while it stays.
    const QByteArray small = TestDevice::MakeImage("small", "JPG", 16);
    const QByteArray big = TestDevice::MakeImage("big", "JPG", 1200);
    QVERIFY(big.size() > 2 * (small.size() + 1024));
    AnswerBudget::SetLimits(0, big.size() + small.size() + 1024);
    const auto limits = qScopeGuard([]() { AnswerBudget::SetLimits(0, 0); });
    TestDevice device;
    device.SetImage("Small/0", small);
    device.SetImage("Big/0", big);
    device.SetImage("Big/1", big);
    QThreadPool *pool = WorkerPool::Pool(WorkerPool::Covers);
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    const auto restore = qScopeGuard([pool, threads]() { pool->setMaxThreadCount(threads); });
    CoverQueue *queue = CoverQueue::Instance();
    {
        DecodeGate gate;
        TCPClient decoding;
        QObject decodingView;
        AskRow(decoding, &decodingView, device.ImageAddr("Small/0"), 0);
        QTRY_COMPARE(int(gate.entered.available()), 1);
        // Fetched while the decoder is busy, and its asker gone: kept.
        auto left = std::make_unique<TCPClient>();
        QObject leftView;
        AskRow(*left, &leftView, device.ImageAddr("Big/0"), 0);
        QTRY_COMPARE(CoverStore::Waiting(queue), 1);
        left.reset();
        gate.release.release(1000);
        QTRY_COMPARE(AnswerBudget::HeldByImages(), qint64(big.size()));
    }
    TCPClient next;
    QObject nextView;
    QSignalSpy rows(&next, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    AskRow(next, &nextView, device.ImageAddr("Big/1"), 0);
    QTRY_COMPARE(rows.count(), 1);
    QVERIFY(TestUtil::CoversSettled());
    QCOMPARE(AnswerBudget::HeldByImages(), qint64(0));
}

void TestTCPClient::fetchedCoverKeptForTheNextAsker_data()
{
    QTest::addColumn<QString>("leave");
    QTest::newRow("grid hidden") << "hide";
    QTest::newRow("grid hidden mid-load, next page fetching") << "push";
    QTest::newRow("scrolled away") << "scroll";
    QTest::newRow("page left") << "leave";
}

void TestTCPClient::fetchedCoverKeptForTheNextAsker()
{
    // Covers fetched and waiting for the decoder when their rows leave are
    // kept: Back, or a scroll back, asks them again and they are answered
    // without a second download.
    QFETCH(QString, leave);
    TestDevice device;
    auto client = std::make_unique<TCPClient>();
    QObject view;
    QThreadPool *pool = WorkerPool::Pool(WorkerPool::Covers);
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    const auto restore = qScopeGuard([pool, threads]() { pool->setMaxThreadCount(threads); });
    DecodeGate gate;
    const int covers = 5;
    for (int row = 0; row < covers; ++row)
        AskRow(*client, &view, device.ImageAddr(QString("Album/%1").arg(row)), row);
    CoverQueue *queue = CoverQueue::Instance();
    QTRY_COMPARE(int(gate.entered.available()), 1);
    QTRY_COMPARE(CoverStore::Waiting(queue), covers - 1);
    // A page pushed mid-load: more of the grid's covers are on the wire.
    const int onWire = leave == "push" ? 3 : 0;
    for (int row = covers; row < covers + onWire; ++row) {
        device.HoldImage(QString("/Album/%1").arg(row));
        AskRow(*client, &view, device.ImageAddr(QString("Album/%1").arg(row)), row);
    }
    QTRY_COMPARE(device.OpenImageRequests(), onWire);

    QList<CoverQueue::Dropped> again =
        queue->Show(&view, leave == "scroll" ? 100 : 0, leave == "scroll" ? 109 : -1, false);
    QCOMPARE(again.size(), covers + onWire);
    if (leave == "leave")
        client.reset();
    // The pushed page asks for a screen of its own while the grid's bodies
    // wait for the decoder: it fetches within the bounds, and takes none of
    // the grid's places.
    TCPClient pageClient;
    QObject pushed;
    QSignalSpy pageRows(&pageClient, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    const int pageCovers = leave == "push" ? CoverQueue::kMaxInFlight : 0;
    for (int row = 0; row < pageCovers; ++row)
        AskRow(pageClient, &pushed, device.ImageAddr(QString("Album/%1").arg(20 + row)), row);
    // Until nothing more can start: only the grid's are left on the wire.
    const auto still = [queue, onWire]() {
        QCoreApplication::sendPostedEvents();
        return queue->InFlight() == onWire;
    };
    QTRY_VERIFY(still());
    for (int row = covers; row < covers + onWire; ++row)
        device.ReleaseImage(QString("/Album/%1").arg(row));
    gate.release.release(1000);
    QVERIFY(TestUtil::CoversSettled());
    QCOMPARE(pageRows.count(), pageCovers);
    // Stored for the way back; a page left keeps them undecoded.
    QCOMPARE(int(gate.entered.available()), leave == "leave" ? 1 : covers + onWire + pageCovers);

    TCPClient next;
    QObject page;
    TCPClient *asker = client ? client.get() : &next;
    QSignalSpy rows(asker, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    if (leave == "leave") {
        for (int row = 0; row < covers; ++row)
            AskRow(next, &page, device.ImageAddr(QString("Album/%1").arg(row)), row);
    } else {
        if (leave == "scroll")
            queue->Show(&view, 0, 9, false);
        for (const CoverQueue::Dropped &dropped : again)
            dropped.again();
    }
    QTRY_COMPARE(rows.count(), covers + onWire);
    QSet<int> answered;
    for (const QList<QVariant> &answer : rows) {
        answered << answer[1].toInt();
        QVERIFY(QFileInfo(answer[0].toString()).isFile());
    }
    QCOMPARE(answered.size(), covers + onWire);
    for (int row = 0; row < covers + onWire; ++row)
        QCOMPARE(device.ImagePaths().count(QString("/Album/%1").arg(row)), 1);
}

void TestTCPClient::parkedCoverJoinedIsAnswered()
{
    // A hidden view's covers stay on the wire apart, at most a device's
    // places of them; when one too many is parked, one that a row on screen
    // has joined stays to answer it, and another one gives its place up.
    TestDevice device;
    TCPClient client;
    client.SetImageTimeout(60000);
    QObject hidden;
    QObject shown;
    QObject later;
    const auto url = [&device](int id) { return device.ImageAddr(QString("Album/%1").arg(id)); };
    for (int id = 0; id < CoverQueue::kMaxParked; ++id) {
        device.HoldImage(QString("/Album/%1").arg(id));
        AskRow(client, &hidden, url(id), id);
    }
    QTRY_COMPARE(device.OpenImageRequests(), CoverQueue::kMaxParked);
    CoverQueue *queue = CoverQueue::Instance();
    queue->Show(&hidden, 0, -1, false);

    QSignalSpy rows(&client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    AskRow(client, &shown, url(0), 7);
    device.HoldImage("/Album/50");
    AskRow(client, &later, url(50), 0);
    QTRY_COMPARE(device.ImagePaths().count("/Album/50"), 1);
    queue->Show(&later, 0, -1, false);
    QCOMPARE(queue->InFlight(), CoverQueue::kMaxParked);

    device.ReleaseImage("/Album/0");
    QTRY_COMPARE(rows.count(), 1);
    QCOMPARE(rows[0][1].toInt(), 7);
    QVERIFY(QFileInfo(rows[0][0].toString()).isFile());
    QCOMPARE(device.ImagePaths().count("/Album/0"), 1);
    client.AbortCovers();
    QVERIFY(TestUtil::CoversSettled());
}

void TestTCPClient::slowCoversKeepNoneOut_data()
{
    QTest::addColumn<int>("slow");
    QTest::addColumn<bool>("sameDevice"); // the small cover's
    QTest::newRow("three slow covers") << 3 << true;
    QTest::newRow("six slow covers, the small one of their device") << 6 << true;
    QTest::newRow("six slow covers, the small one of another device") << 6 << false;
}

void TestTCPClient::slowCoversKeepNoneOut()
{
    // Covers that tell their length and then send a byte now and then hold
    // the whole images' share (and, six of them, their device's places on
    // the wire): a small cover of the screen is stored within seconds, not
    // once their deadline has passed, and by itself.
    QFETCH(int, slow);
    QFETCH(bool, sameDevice);
    const QByteArray big = TestDevice::MakeImage("slow", "JPG", 400);
    const QByteArray small = TestDevice::MakeImage("small", "JPG", 16);
    AnswerBudget::SetLimits(0, slow * big.size() + small.size() / 2);
    const auto limits = qScopeGuard([]() { AnswerBudget::SetLimits(0, 0); });
    TestDevice device;
    TestDevice other;
    device.SetTrickleInterval(100);
    for (int i = 0; i < slow; ++i) {
        device.SetImage(QString("Slow/%1").arg(i), big);
        device.TrickleImage(QString("/Slow/%1").arg(i));
    }
    TestDevice &smallOne = sameDevice ? device : other;
    smallOne.SetImage("Small/0", small);
    TCPClient client;
    client.SetImageTimeout(30000);
    QObject view;
    QSignalSpy rows(&client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    for (int i = 0; i < slow; ++i)
        AskRow(client, &view, device.ImageAddr(QString("Slow/%1").arg(i)), i);
    QTRY_COMPARE(AnswerBudget::HeldByImages(), slow * qint64(big.size()));
    AskRow(client, &view, smallOne.ImageAddr("Small/0"), slow);
    // Well before the slow ones' deadline (90 s).
    QTRY_COMPARE_WITH_TIMEOUT(rows.count(), 1, 20000);
    QCOMPARE(rows[0][1].toInt(), slow);
    QVERIFY(Settled(client));
    QCOMPARE(rows.count(), 1);
    QTRY_COMPARE(AnswerBudget::HeldByImages(), qint64(0));
}

QTEST_MAIN(TestTCPClient)
#include "tst_tcpclient.moc"
