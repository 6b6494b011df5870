// Large command replies on the window's thread: the longest gap between two
// turns of its event loop while a reply is asked, parsed and shown, against
// the same reply parsed on the spot and its rows copied whole, as before
// replies went to the worker and copies shared their rows.
// Usage: bench_replies all [ROWS] [oneturn|bare] [unbounded] | append | hostile |
//                      hostile_inline | heaviest | heaviest_text | nested | six_gzip | chunked
//   all      "All" over ROWS albums (31,006) into a grid until its last row is
//            in: longest gap (5 ms probe), peak memory and what it added per
//            row; oneturn builds every row in the turn of the answer, as
//            before rows went in slices; bare hands the rows, parsed
//            beforehand, straight to the grid: the fill alone, no request;
//            unbounded lifts the reply's byte bound
//   append   ten pages of 1,000 albums appended to a grid of 30,000, and baseline
//   hostile  8 MiB of empty objects: gap and peak memory (hostile_inline: baseline)
//   heaviest the heaviest reply still accepted: peak memory
//   heaviest_text  the longest text still accepted, one string: peak memory
//   held KIND [table|tracks|switch]  peak memory of a listing asked and
//            shown in a grid (or the table of an album list, or of a track
//            page with every column shown, or the grid and then the table the
//            page switched to) until every row it was given is in: empty
//            (1.69 million {} rows, "All"), rows (as many {} as a list is
//            given, "All"),
//            texted (1.44 million {} beside a 29 MB text, 1,000 rows asked),
//            nulls (6.7 million null rows, "All"), numbers (8 MiB of number
//            rows, "All"), real (the program's own album query, 162,970
//            rows, as long as the byte bound lets through)
//   nested   a reply of the heaviest tree the held bound admitted (1.44
//            million {} rows), whose handler, holding its node, asks another
//            of the same, as the start-up asks the classify lists from the
//            overview's: peak memory, and whether the second was answered
//   chunked  a normal chunked answer (16 MiB of text in the device's 1 MiB
//            chunks) read whole: its time and the window thread's CPU for it
//   six_gzip six gzip answers in chunks (16 MiB of text each) read at once:
//            the longest turn of the loop, and the most CPU within one
#include <QApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "BenchUtil.h"
#include "manager/BaseManager.h"
#include "network/ReplyParser.h"
#include "network/TCPClient.h"
#include "support/TestDevice.h"
#include "support/TestMusicDB.h"
#include "support/TestUtil.h"
#include "widget/formBottom/IconTracks.h"
#include "widget/formBottom/TableTracks.h"

namespace {

// The device's answer to the program's own album query: its ten columns,
// every value as text.
QByteArray AlbumReply(int first, int rows)
{
    return TestMusicDB::AlbumListing(rows, first);
}

// The longest time between two turns of the event loop, by a timer of 0 ms
// unless a figure asks for another interval.
using GapMeter = BenchUtil::LoopProbe;

// The rows as views of the reply: every copy of them copies the row's
// object, as every copy of a node did before copies shared.
QList<CJsonNode> CopyingRows(const CJsonNode &node)
{
    QList<CJsonNode> list;
    const CJsonNode array = node.GetArray("Result");
    for (int i = 0; i < array.ArraySize(); ++i) {
        list.append(CJsonNode());
        list.last() = array.GetArrayAt(i);
    }
    return list;
}

// Builds the rows the view still owes now, where the view fills in slices.
template <typename View>
auto FinishNow(View &view, int) -> decltype(view.AllRows(), void())
{
    view.AllRows();
}
template <typename View>
void FinishNow(View &, long)
{
}

// One page of a grid (or table) fed by replies, as the music database page
// is fed: the page keeps its copy of the rows, the view its own.
template <typename View>
struct PageOf
{
    TestDevice device;
    TCPClient client;
    View view;
    QList<CJsonNode> rows;
    bool onTheSpot = false;
    bool oneTurn = false;
    bool failed = false;
    bool answered = false;
    // The rows a request asks for (its LIMIT), -1 for "All".
    int limit = -1;

    PageOf()
    {
        client.SetAddr(device.Addr());
        view.resize(1200, 800);
        view.show();
        for (int i = 0; i < 100 && !(view.windowHandle() && view.windowHandle()->isExposed()); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QObject::connect(&client, &TCPClient::SigRespInfo, &view, [this](QString json) {
            CJsonNode node;
            QList<CJsonNode> list;
            if (onTheSpot) {
                node.SetContent(json);
                list = CopyingRows(node);
            } else {
                QString errMsg;
                BaseManager::ParseReply(json, node, errMsg);
                list = BaseManager::NodeList(node, QString("Result"), limit);
            }
            answered = true;
            rows.append(list);
            view.SetNodeList(list, IconTracks::iIconTracksType_MusicDB);
            if (oneTurn)
                FinishNow(view, 0);
        });
        QObject::connect(&client, &TCPClient::SigRespError, &view, [this]() { failed = answered = true; });
    }

    double Ask(const QByteArray &reply, GapMeter &meter)
    {
        device.SetReply("Albums", reply);
        meter.Start();
        client.RequestCommand("{\"Cmd0\":\"Albums\"}", 1, -1);
        QCoreApplication::processEvents();
        return meter.Stop();
    }

    // The rows parsed beforehand and handed to the grid, the loop turned
    // until it holds them all: the fill without the request.
    double FillBare(const QByteArray &reply, int rowCount, GapMeter &meter)
    {
        CJsonNode node;
        node.SetContent(QString::fromUtf8(reply));
        const QList<CJsonNode> list = node.GetArray("Result").Elements();
        meter.Start();
        rows.append(list);
        view.SetNodeList(list, IconTracks::iIconTracksType_MusicDB);
        QElapsedTimer clock;
        clock.start();
        while (view.BuiltRows()->rowCount() < rowCount && clock.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return meter.Stop();
    }

    // Asks for the reply and turns the event loop until the grid holds
    // rows rows, or the request failed. The device answers from a thread of
    // its own, as a device does from its own machine: writing 20 MB to the
    // socket is none of the window's work.
    double Fill(const QByteArray &reply, int rowCount, GapMeter &meter)
    {
        device.SetReply("Albums", reply);
        QThread *thread = new QThread;
        device.moveToThread(thread);
        thread->start();
        meter.Start();
        client.RequestCommand("{\"Cmd0\":\"Albums\"}", 1, -1);
        QElapsedTimer clock;
        clock.start();
        while (!failed && view.BuiltRows()->rowCount() < rowCount && clock.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return meter.Stop();
    }
};

using Page = PageOf<IconTracks>;

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

QByteArray EmptyObjects(int bytes, int count = -1)
{
    QByteArray out = "[";
    out.reserve(bytes);
    for (int i = 0; out.size() < bytes - 4 && i != count; ++i)
        out += "{},";
    return out + "{}]";
}

// Asks for the listing and turns the loop until the view holds every row
// it was given, then tells the peak of the whole program.
template <typename View>
int Held(const QString &kind, QByteArray &reply, int limit, const std::function<void(View &)> &setup,
         const std::function<void(const QList<CJsonNode> &)> &then = nullptr)
{
    const long start = BenchUtil::StatusKb("VmHWM");
    PageOf<View> page;
    setup(page.view);
    page.limit = limit;
    page.device.SetReply("Albums", reply);
    reply.clear();
    QThread *thread = new QThread;
    page.device.moveToThread(thread);
    thread->start();
    page.client.RequestCommand("{\"Cmd0\":\"Albums\"}", 1, -1);
    QElapsedTimer clock;
    clock.start();
    while (!page.answered && clock.elapsed() < 300000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // A fill of millions of rows is cut after 90 s: its rows so far are told.
    clock.start();
    while (!page.failed && page.view.BuiltRows()->rowCount() < page.rows.size() && clock.elapsed() < 90000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (then && !page.failed)
        then(page.rows);
    const QString tag = "replies_held_" + kind + "_";
    BenchUtil::Print(tag + "rows_given", page.rows.size());
    BenchUtil::Print(tag + "rows", page.failed ? 0 : page.view.BuiltRows()->rowCount());
    BenchUtil::Print(tag + "refused", page.failed ? 1 : 0);
    BenchUtil::Print(tag + "peak_mb", BenchUtil::StatusKb("VmHWM") / 1024.0);
    BenchUtil::Print(tag + "peak_added_mb", (BenchUtil::StatusKb("VmHWM") - start) / 1024.0);
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The table reads and writes its column widths: in settings of its own.
    TestUtil::IsolateStandardPaths();
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? argv[1] : "all";
    GapMeter meter(0);

    if (mode == "all") {
        const QStringList args = app.arguments().mid(2);
        const int count = args.value(0).toInt() > 0 ? args.value(0).toInt() : 31006;
        const bool oneTurn = args.contains("oneturn");
        const bool bare = args.contains("bare");
        const QByteArray reply = AlbumReply(0, count);
        Page page;
        page.oneTurn = oneTurn;
        if (args.contains("unbounded"))
            page.client.SetCommandMaxBytes(0);
        GapMeter probe(5);
        const long before = BenchUtil::StatusKb("VmRSS");
        const double gap = bare ? page.FillBare(reply, count, probe) : page.Fill(reply, count, probe);
        const int filled = page.view.BuiltRows()->rowCount();
        const long peak = BenchUtil::StatusKb("VmHWM");
        const QString tag = QString("replies_all_%1k%2_")
                                .arg(count / 1000)
                                .arg(oneTurn ? "_oneturn"
                                     : bare  ? "_bare"
                                             : "");
        BenchUtil::Print(tag + "rows", filled);
        if (filled != count) {
            std::fprintf(stderr, "filled %d of %d rows\n", filled, count);
            std::fflush(stdout);
            std::_Exit(1);
        }
        BenchUtil::Print(tag + "gap_ms", gap);
        BenchUtil::Print(tag + "peak_mb", peak / 1024.0);
        BenchUtil::Print(tag + "added_kb_per_row", double(peak - before) / count);
        // Tearing down the rows says nothing about the fill.
        std::fflush(stdout);
        std::_Exit(0);
    } else if (mode == "append") {
        for (bool onTheSpot : {false, true}) {
            Page page;
            page.Ask(AlbumReply(0, 30000), meter);
            page.onTheSpot = onTheSpot;
            QList<double> gaps;
            for (int i = 0; i < 10; ++i)
                gaps << page.Ask(AlbumReply(30000 + i * 1000, 1000), meter);
            if (page.view.BuiltRows()->rowCount() != 40000)
                return 1;
            BenchUtil::Print(onTheSpot ? "replies_append_inline_gap_ms" : "replies_append_gap_ms", Median(gaps));
            if (!onTheSpot)
                BenchUtil::Print("replies_append_longest_gap_ms", *std::max_element(gaps.begin(), gaps.end()));
        }
    } else if (mode == "hostile" || mode == "heaviest") {
        // Just under the bound: as many empty objects as it lets through.
        const QByteArray reply = mode == "hostile"
                                     ? EmptyObjects(8 * 1024 * 1024)
                                     : EmptyObjects(8 * 1024 * 1024, int(ReplyParser::kMaxParsedBytes / 300));
        Page page;
        int answers = 0;
        QObject::connect(&page.client, &TCPClient::SigRespInfo, [&answers]() { ++answers; });
        const double gap = page.Ask(reply, meter);
        if (mode == "hostile") {
            BenchUtil::Print("replies_hostile_gap_ms", gap);
            BenchUtil::Print("replies_hostile_answers", answers);
        }
        BenchUtil::Print(mode == "hostile" ? "replies_hostile_peak_mb" : "replies_heaviest_peak_mb",
                         BenchUtil::StatusKb("VmHWM") / 1024.0);
    } else if (mode == "nested") {
        // The same rows on every build: as many as the held bound of 412 MiB let through.
        const QByteArray reply =
            "{\"success\":true,\"Result\":" + EmptyObjects(8 * 1024 * 1024, int(412 * 1024 * 1024 / 300)) + "}";
        TestDevice device;
        device.SetReply("Overview", reply);
        device.SetReply("Artists", reply);
        TCPClient client;
        client.SetAddr(device.Addr());
        int answers = 0, refused = 0;
        QObject::connect(&client, &TCPClient::SigRespError, [&refused]() { ++refused; });
        QObject::connect(&client, &TCPClient::SigRespInfo, [&](QString json, int id) {
            ++answers;
            CJsonNode node;
            QString errMsg;
            BaseManager::ParseReply(json, node, errMsg);
            const QList<CJsonNode> rows = BaseManager::NodeList(node);
            if (id == 1)
                client.RequestCommand("{\"Cmd0\":\"Artists\"}", 2, -1);
        });
        client.RequestCommand("{\"Cmd0\":\"Overview\"}", 1, -1);
        if (answers + refused != 2)
            return 1;
        BenchUtil::Print("replies_nested_peak_mb", BenchUtil::StatusKb("VmHWM") / 1024.0);
        BenchUtil::Print("replies_nested_second_answered", answers - 1);
    } else if (mode == "chunked") {
        TestDevice device;
        device.SetFault(TestDevice::FaultFlood);
        device.SetFlood(16 * 1024 * 1024, TestDevice::FramingChunked);
        QNetworkAccessManager manager;
        timespec cpu0 = {}, cpu1 = {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu0);
        QElapsedTimer clock;
        clock.start();
        const ReplyBody::Sent sent = ReplyBody::Post(&manager, QNetworkRequest(QUrl("http://" + device.Addr())),
                                                     "{\"Cmd0\":\"Flood\"}", TCPClient::kMaxCommandBytes, 60000);
        while (!sent.Done() && clock.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const qint64 ms = clock.elapsed();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu1);
        if (!sent.Done() || sent.Take().data.size() != 16 * 1024 * 1024)
            return 1;
        BenchUtil::Print("replies_chunked_ms", ms);
        BenchUtil::Print("replies_chunked_cpu_ms",
                         (cpu1.tv_sec - cpu0.tv_sec) * 1e3 + (cpu1.tv_nsec - cpu0.tv_nsec) / 1e6);
    } else if (mode == "six_gzip") {
        TestDevice device;
        device.SetFault(TestDevice::FaultFlood);
        device.SetFlood(16 * 1024 * 1024, TestDevice::FramingGzipChunked);
        QNetworkAccessManager manager;
        QList<ReplyBody::Sent> sent;
        GapMeter probe(0);
        probe.Start();
        for (int i = 0; i < 6; ++i)
            sent << ReplyBody::Post(&manager, QNetworkRequest(QUrl("http://" + device.Addr())), "{\"Cmd0\":\"Flood\"}",
                                    TCPClient::kMaxCommandBytes, 60000);
        QElapsedTimer clock;
        clock.start();
        const auto done = [&sent]() {
            for (const ReplyBody::Sent &one : sent)
                if (!one.Done())
                    return false;
            return true;
        };
        while (!done() && clock.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const double gap = probe.Stop();
        if (!done())
            return 1;
        int whole = 0;
        for (const ReplyBody::Sent &one : sent)
            whole += one.Take().data.size() > 16 * 1024 * 1024 - 64 ? 1 : 0;
        BenchUtil::Print("replies_six_gzip_ms", clock.elapsed());
        BenchUtil::Print("replies_six_gzip_gap_ms", gap);
        BenchUtil::Print("replies_six_gzip_busy_ms", probe.LongestBusy());
        BenchUtil::Print("replies_six_gzip_whole", whole);
    } else if (mode == "heaviest_text") {
        // One text as long as the byte bound lets through.
        const qint64 bytes = TCPClient::kMaxCommandBytes - 64;
        QByteArray reply = "{\"success\":true,\"msg\":\"";
        reply += QByteArray(int(bytes) - reply.size() - 2, 'a');
        reply += "\"}";
        Page page;
        int answers = 0;
        QObject::connect(&page.client, &TCPClient::SigRespInfo, [&answers]() { ++answers; });
        page.Ask(reply, meter);
        if (answers != 1)
            return 1;
        BenchUtil::Print("replies_heaviest_text_peak_mb", BenchUtil::StatusKb("VmHWM") / 1024.0);
    } else if (mode == "held") {
        const QString kind = argc > 2 ? argv[2] : "real";
        QByteArray reply;
        int limit = -1;
        if (kind == "empty") {
            reply = TestMusicDB::Listing("", "{}", 1690000);
        } else if (kind == "rows") {
            reply = TestMusicDB::Listing("", "{}", ReplyParser::kMaxRows);
        } else if (kind == "texted") {
            reply = TestMusicDB::Listing(QByteArray(29000000, 'm'), "{}", 1440000);
            limit = 1000;
        } else if (kind == "nulls") {
            reply = TestMusicDB::Listing("", "null", int((TCPClient::kMaxCommandBytes - 64) / 5));
        } else if (kind == "numbers") {
            reply = TestMusicDB::Listing("", "1", 4 * 1024 * 1024);
        } else {
            // As many albums as the byte bound lets through, counted by rows
            // of ids as long as the longest listing's.
            const QByteArray some = TestMusicDB::AlbumListing(1000, 160000);
            reply = TestMusicDB::AlbumListing(int(TCPClient::kMaxCommandBytes / (some.size() / 1000.0)) - 100);
        }
        const QString view = argc > 3 ? argv[3] : "grid";
        if (view == "table" || view == "tracks")
            return Held<TableTracks>(kind + "_" + view, reply, limit, [view](TableTracks &table) {
                // A track page with every column its column box offers.
                if (view == "tracks")
                    for (int column = TableTracks::iTableTracks_Favorite;
                         column <= TableTracks::iTableTracks_Replaygain; ++column)
                        table.SetColumnVisible(column, true);
            });
        if (view == "switch") {
            // The page's size dropped to a table once the grid was full: the
            // table is filled from the page's rows, the grid keeps its own.
            return Held<IconTracks>(
                kind + "_switch", reply, limit, [](IconTracks &) {},
                [](const QList<CJsonNode> &rows) {
                    TableTracks *table = new TableTracks;
                    table->SetNodeList(rows, IconTracks::iIconTracksType_MusicDB);
                    table->AllRows();
                });
        }
        return Held<IconTracks>(kind, reply, limit, [](IconTracks &) {});
    } else if (mode == "hostile_inline") {
        const QString text = QString::fromUtf8(EmptyObjects(8 * 1024 * 1024));
        meter.Start();
        QTimer::singleShot(0, [&text]() {
            CJsonNode node;
            node.SetContent(text);
        });
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        BenchUtil::Print("replies_hostile_inline_gap_ms", meter.Stop());
        BenchUtil::Print("replies_hostile_inline_peak_mb", BenchUtil::StatusKb("VmHWM") / 1024.0);
    } else {
        std::fprintf(stderr, "unknown mode %s\n", qPrintable(mode));
        return 2;
    }
    return 0;
}
