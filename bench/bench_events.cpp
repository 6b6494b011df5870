// 10,000 framed events pushed by the test device through the event client
// and the dispatcher, against a bare Jansson parse of the same bodies.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <jansson.h>

#include "BenchUtil.h"
#include "manager/ObserverManager.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"

int main(int argc, char *argv[])
{
    TestUtil::IsolateStandardPaths();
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
    QElapsedTimer wait;
    wait.start();
    while (!device.HasEventConnection() && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!device.HasEventConnection()) {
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
