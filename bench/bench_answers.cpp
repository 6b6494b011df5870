// The window's thread while a large answer is read: the most CPU it spent in
// one turn of its event loop (between two rounds of a 0 ms timer) while a
// 31 MiB command answer or cover comes, in each framing a device may send.
// Each answer is read three times: on a shared machine a turn now and then
// is charged a slice the thread spent waiting, so the figure is the least
// of the three longest turns, a turn every reading of the answer has.
// Usage: bench_answers [command|cover] [plain|chunked|gzip|gzip_chunked|deflate]...
//   prints answers_<kind>_<framing>_turn_ms (the longest turn's CPU) and
//   answers_<kind>_<framing>_gap_ms (the longest turn's wall time).
#include <QApplication>
#include <QSignalSpy>
#include <QThread>

#include "BenchUtil.h"
#include "network/TCPClient.h"
#include "support/TestDevice.h"

namespace {

const qint64 kSize = 31 * 1024 * 1024;

struct Framing
{
    const char *name;
    bool flood;
    TestDevice::Framing framing;
};

const Framing kFramings[] = {{"plain", false, TestDevice::FramingChunked},
                             {"chunked", true, TestDevice::FramingChunked},
                             {"gzip", true, TestDevice::FramingGzip},
                             {"gzip_chunked", true, TestDevice::FramingGzipChunked},
                             {"deflate", true, TestDevice::FramingDeflate}};

// One answer read while the probe turns with the loop; false when it did not come whole.
bool Measure(bool cover, const Framing &framing, double &turnMs, double &gapMs)
{
    TestDevice *device = new TestDevice;
    device->SetHugeBodySize(int(kSize));
    device->SetFlood(kSize, framing.framing);
    device->SetFault(framing.flood ? TestDevice::FaultFlood : TestDevice::FaultHugeBody, "Query");
    device->SetReply("Etc", "{\"success\":true}");
    device->SetImageFault(framing.flood ? TestDevice::FaultFlood : TestDevice::FaultHugeBody);
    // The device writes from a thread of its own, as from its own machine.
    QThread *thread = new QThread;
    device->moveToThread(thread);
    thread->start();
    TCPClient client;
    client.SetAddr(device->Addr());
    QSignalSpy info(&client, &TCPClient::SigRespInfo);
    QSignalSpy error(&client, &TCPClient::SigRespError);
    // The first request of the process loads Qt's network plugins: not measured.
    client.RequestCommand("{\"Cmd0\":\"Etc\"}", 0, -1);
    info.clear();
    BenchUtil::LoopProbe probe(0);
    probe.Start();
    if (cover)
        client.RequestCoverArt(device->ImageAddr("Album/1"));
    else
        client.RequestCommand("{\"Cmd0\":\"Query\"}", 1, -1);
    gapMs = probe.Stop();
    turnMs = probe.LongestBusy();
    const QString log = QString("%1 %2").arg(cover ? "cover" : "command", framing.name);
    if (!cover && (info.count() != 1 || info[0][0].toString().size() != kSize)) {
        std::fprintf(stderr, "%s: no whole answer (%d errors)\n", qPrintable(log), error.count());
        return false;
    }
    // The device is left running: the bench ends with the process.
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool cover = args.removeAll("cover") > 0;
    args.removeAll("command");
    for (const Framing &framing : kFramings) {
        if (!args.isEmpty() && !args.contains(framing.name))
            continue;
        double turn = 1e9, gap = 1e9;
        for (int round = 0; round < 3; ++round) {
            double roundTurn = 0, roundGap = 0;
            if (!Measure(cover, framing, roundTurn, roundGap)) {
                std::fflush(stdout);
                std::_Exit(1);
            }
            turn = qMin(turn, roundTurn);
            gap = qMin(gap, roundGap);
        }
        const QString tag = QString("answers_%1_%2_").arg(cover ? "cover" : "command", framing.name);
        BenchUtil::Print(tag + "turn_ms", turn);
        BenchUtil::Print(tag + "gap_ms", gap);
    }
    std::fflush(stdout);
    std::_Exit(0);
}
