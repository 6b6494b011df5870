// 10,000 framed events pushed by the test device through the event client
// and the dispatcher, against a bare Jansson parse of the same bodies.
// "bench_events flood 5000": that many NowPlaying events in one second into
// the play bar: the longest freeze of the window, its CPU, how far behind
// the bar is after the last one, and that none is lost or reordered.
// "bench_events large 100": that many events of the largest size (a queue
// list of about 1 MiB, whose parse takes a while), pushed as fast as the
// client takes them: the most bytes the client held against one event's
// size, the peak memory the flood added, and that none is lost or reordered.
#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <jansson.h>

#include "BenchUtil.h"
#include "manager/ObserverManager.h"
#include "network/ObserverClient.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"
#include "widget/PlayWindow.h"

namespace {

bool WaitForEvents(TestDevice &device)
{
    QElapsedTimer wait;
    wait.start();
    while (!device.HasEventConnection() && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return device.HasEventConnection();
}

int Flood(int events)
{
    TestDevice device;
    device.SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    ObserverManager manager;
    PlayWindow bar;
    bar.SetAddr(device.Addr());
    QObject::connect(&manager, &ObserverManager::SigEventNowPlay, &bar, &PlayWindow::SlotEventNowPlay);
    int received = 0;
    bool ordered = true;
    QObject::connect(&manager, &ObserverManager::SigEventNowPlay, [&](CJsonNode node) {
        ordered = ordered && node.GetInt("PlayTime") == received * 200;
        ++received;
    });
    bar.resize(1280, 98);
    bar.show();
    for (int i = 0; i < 100 && !(bar.windowHandle() && bar.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    manager.Connect(device.Addr());
    if (!WaitForEvents(device)) {
        std::fprintf(stderr, "no event connection\n");
        return 1;
    }

    // A device reporting the same track over and over, the time moving on.
    const QByteArray cover = device.ImageAddr("Album/1").toUtf8();
    QList<QByteArray> framed;
    for (int i = 0; i < events; ++i)
        framed << TestDevice::FrameEvent(
            "{\"Cmd0\":\"NowPlaying\",\"PlayState\":\"Play\",\"Src\":\"Music DB\",\"Top\":\"Top line\","
            "\"Bot\":\"Bottom line\",\"Duration\":300000,\"PlayTime\":"
            + QByteArray::number(i * 200)
            + ",\"Volume\":10,\"Next\":true,\"Prev\":true,\"PlayPause\":true,\"Seek\":true,\"Repeat\":"
              "\"RM_NORMAL\",\"TS\":77,\"CoverArt\":\""
            + cover + "\"}");

    // Pushed on schedule over one second, however late the loop comes round.
    BenchUtil::LoopProbe probe;
    QElapsedTimer clock;
    int pushed = 0;
    qint64 lastPushNs = 0;
    QTimer pusher;
    pusher.setInterval(2);
    QObject::connect(&pusher, &QTimer::timeout, [&]() {
        const int due = int(qMin<qint64>(events, (clock.nsecsElapsed() / 1000000 + 1) * events / 1000));
        QByteArray chunk;
        for (; pushed < due; ++pushed)
            chunk += framed.at(pushed);
        if (!chunk.isEmpty())
            device.PushRaw(chunk);
        if (pushed == events) {
            pusher.stop();
            lastPushNs = clock.nsecsElapsed();
        }
    });
    const double cpu0 = BenchUtil::ThreadCpuMs();
    probe.Start();
    clock.start();
    pusher.start();
    // Sleeps while there is nothing to do: the CPU figure is the window's work.
    while (received < events && clock.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double behindMs = (clock.nsecsElapsed() - lastPushNs) / 1e6;
    const double gap = probe.Stop();
    const double cpu = BenchUtil::ThreadCpuMs() - cpu0;

    BenchUtil::Print("flood_longest_gap_ms", gap);
    BenchUtil::Print("flood_longest_busy_ms", probe.LongestBusy());
    BenchUtil::Print("flood_window_cpu_ms", cpu);
    BenchUtil::Print("flood_behind_ms", pushed == events ? behindMs : -1);
    BenchUtil::Print("flood_lost", events - received);
    BenchUtil::Print("flood_out_of_order", ordered ? 0 : 1);
    return received == events && ordered ? 0 : 1;
}

int LargeFlood(int events)
{
    TestDevice device;
    ObserverManager manager;
    const ObserverClient *client = manager.GetObserverClient();
    int received = 0;
    bool ordered = true;
    qint64 mostHeld = 0;
    QObject::connect(&manager, &ObserverManager::SigEventNowPlay, [&](CJsonNode node) {
        mostHeld = qMax(mostHeld, client->HeldBytes());
        ordered = ordered && node.GetInt("n") == received;
        ++received;
    });
    manager.Connect(device.Addr());
    if (!WaitForEvents(device)) {
        std::fprintf(stderr, "no event connection\n");
        return 1;
    }

    // The whole queue in each event, as a device pushes it with the play
    // state: rows of the queue list's shape up to the event body's bound.
    const auto event = [](int n) {
        QByteArray body =
            "{\"Cmd0\":\"NowPlaying\",\"Src\":\"Music DB\",\"n\":" + QByteArray::number(n) + ",\"Result\":[";
        for (int row = 0; body.size() < 1000 * 1000; ++row)
            body += "{\"Song\":\"" + QByteArray::number(row) + "\",\"Top\":\"Song " + QByteArray::number(row)
                    + "\",\"Bot\":\"Artist\",\"Duration\":\"240\"},";
        body.chop(1);
        return TestDevice::FrameEvent(body + "]}");
    };
    const QByteArray first = event(0);
    const long rss0 = BenchUtil::StatusKb("VmRSS");

    // A device whose send blocks while the kernel holds what it sent.
    int pushed = 0;
    QTimer pusher;
    pusher.setInterval(1);
    QObject::connect(&pusher, &QTimer::timeout, [&]() {
        mostHeld = qMax(mostHeld, client->HeldBytes());
        while (pushed < events && device.EventBytesToWrite() < first.size()) {
            device.PushRaw(pushed == 0 ? first : event(pushed));
            ++pushed;
        }
        if (pushed == events)
            pusher.stop();
    });
    QElapsedTimer clock;
    clock.start();
    pusher.start();
    while (received < events && clock.elapsed() < 300000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    BenchUtil::Print("large_flood_event_mb", first.size() / 1048576.0);
    BenchUtil::Print("large_flood_most_held_mb", mostHeld / 1048576.0);
    BenchUtil::Print("large_flood_peak_rss_added_mb", (BenchUtil::StatusKb("VmHWM") - rss0) / 1024.0);
    BenchUtil::Print("large_flood_lost", events - received);
    BenchUtil::Print("large_flood_out_of_order", ordered ? 0 : 1);
    return received == events && ordered ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    TestUtil::IsolateStandardPaths();
    if (argc > 1 && QByteArray(argv[1]) == "flood") {
        QApplication app(argc, argv);
        return Flood(argc > 2 ? atoi(argv[2]) : 5000);
    }
    if (argc > 1 && QByteArray(argv[1]) == "large") {
        QCoreApplication app(argc, argv);
        return LargeFlood(argc > 2 ? atoi(argv[2]) : 100);
    }
    QCoreApplication app(argc, argv);
    const int events = argc > 1 ? atoi(argv[1]) : 10000;
    const int perWrite = 100;

    QList<QByteArray> bodies;
    for (int i = 0; i < events; ++i)
        bodies << "{\"Cmd0\":\"Progress\",\"CurTime\":" + QByteArray::number(i)
                      + ",\"TotalTime\":300000,\"Src\":\"MusicDB\",\"Title\":\"Track " + QByteArray::number(i) + "\"}";

    QElapsedTimer timer;
    timer.start();
    int parsed = 0;
    for (const QByteArray &body : qAsConst(bodies)) {
        json_error_t error;
        json_t *root = json_loads(body.constData(), 0, &error);
        parsed += root != nullptr;
        json_decref(root);
    }
    const double bareMs = timer.nsecsElapsed() / 1e6;

    TestDevice device;
    ObserverManager manager;
    int received = 0;
    int lastTime = -1;
    bool ordered = true;
    QObject::connect(&manager, &ObserverManager::SigEventProgress, [&](CJsonNode node) {
        const int time = node.GetInt("CurTime");
        ordered = ordered && time == lastTime + 1;
        lastTime = time;
        ++received;
    });
    manager.Connect(device.Addr());
    if (!WaitForEvents(device)) {
        std::fprintf(stderr, "no event connection\n");
        return 1;
    }

    QList<QByteArray> writes;
    for (int i = 0; i < events; i += perWrite) {
        QByteArray chunk;
        for (int j = i; j < qMin(events, i + perWrite); ++j)
            chunk += TestDevice::FrameEvent(bodies.at(j));
        writes << chunk;
    }
    timer.start();
    for (const QByteArray &chunk : qAsConst(writes))
        device.PushRaw(chunk);
    while (received < events && timer.elapsed() < 60000)
        QCoreApplication::processEvents();
    const double clientMs = timer.nsecsElapsed() / 1e6;

    BenchUtil::Print("events_bare_jansson_ms", bareMs);
    BenchUtil::Print("events_client_dispatch_ms", clientMs);
    BenchUtil::Print("events_lost", events - received + (parsed - events) * 0);
    BenchUtil::Print("events_out_of_order", ordered ? 0 : 1);
    return received == events ? 0 : 1;
}
