// One command against one image GET on loopback, against the test device
// with delayed ACKs as a device's kernel makes them, each answer in one write.
// Also the command socket option once a connection is set, against the scan
// of every descriptor it does while a connection may be new.
#include <QCoreApplication>
#include <QFile>
#include <QTcpSocket>
#include <QUrl>
#include <algorithm>

#include "BenchUtil.h"
#include "network/CommandSocketOption.h"
#include "network/TCPClient.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"
#include "util/UtilQuillmer.h"

namespace {

double Median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    TestUtil::IsolateStandardPaths();
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? atoi(argv[1]) : 100;

    TestDevice device;
    if (!device.IsListening()) {
        std::fprintf(stderr, "the test device did not start\n");
        return 1;
    }
    device.SetQuickAck(false);
    device.SetReply("Bench", "{\"success\":true,\"msg\":\"\",\"Volume\":10}");

    TCPClient client;
    client.SetAddr(device.Addr());
    int answers = 0;
    QObject::connect(&client, &TCPClient::SigRespInfo, [&answers](QString, int, int) { ++answers; });
    int images = 0;
    // The one-argument form waits for its image, so the call is the round trip.
    QObject::connect(&client, QOverload<QString>::of(&TCPClient::SigRespCoverArt), [&images](QString) { ++images; });

    const QByteArray body = "{\"Cmd0\":\"Bench\",\"Cmd1\":\"Volume\"}";
    QElapsedTimer timer;
    QVector<double> commands;
    QVector<double> gets;
    // The first rounds open the connections; a kept-alive one is what counts.
    for (int i = -3; i < rounds; ++i) {
        timer.start();
        client.RequestCommand(body, 1, -1);
        if (i >= 0)
            commands << timer.nsecsElapsed() / 1e6;

        // A new path each time, so the image is fetched, not read from the cache.
        const QString path = device.ImageAddr(QString("Album/%1").arg(i + 10));
        timer.start();
        client.RequestCoverArt(path);
        if (i >= 0)
            gets << timer.nsecsElapsed() / 1e6;
    }
    if (answers != rounds + 3 || images != rounds + 3) {
        std::fprintf(stderr, "answers %d images %d of %d\n", answers, images, rounds + 3);
        return 1;
    }
    BenchUtil::Print("roundtrip_command_ms", Median(commands));
    BenchUtil::Print("roundtrip_image_get_ms", Median(gets));

    // A program with many pages open holds many sockets; the scan visits each.
    QObject others;
    for (int i = 0; i < 40; ++i) {
        QTcpSocket *socket = new QTcpSocket(&others);
        socket->connectToHost(device.Host(), device.ImagePort());
        socket->waitForConnected(5000);
    }
    const QUrl url = QUrl::fromUserInput(device.Addr());
    QVector<double> settled;
    QVector<double> scans;
    for (int i = 0; i < 2000; ++i) {
        const bool scan = i % 2;
        timer.start();
        CommandSocketOption::SetNoDelayTo(&client, url, scan);
        (scan ? scans : settled) << timer.nsecsElapsed() / 1e3;
    }
    BenchUtil::Print("nodelay_settled_us", Median(settled));
    BenchUtil::Print("nodelay_scan_us", Median(scans));
    return 0;
}
