// One screen of an album grid (45 covers in 110 px tiles) filled from a
// device that answers every image after a set delay, then a scroll of one
// screen over new covers. For the background fetch of the program and, as
// the baseline in the same run, the waiting fetch: one cover at a time in
// its own nested loop, stored through a save file that syncs.
//   bench_covers <delay ms>
// Prints the time until every cover of the screen is shown and the largest
// gap between two ticks of a 5 ms timer on the GUI thread during the fill
// and the scroll.
//
// Then a fast scroll over 5,000 rows of the background fetch: a step of the
// scroll bar every 10 ms to the end of the list. Prints the largest GUI gap
// during it, the time from the last step until the final screen's covers
// are shown (against the fill of one screen from a still view), and how
// many of the covers fetched were for rows no longer on screen when the
// device got the request.
//
// With a delay of 0, last a screen of 6 large covers (6000x6000 JPEG, as a
// device may hold them): the largest GUI gap and the time until all are
// shown, decoded on the workers against the same decoded on the window's
// thread (the old path) as the baseline; and the window thread's CPU per
// cover for a screen of them against a screen of small covers, the device
// answering from a thread of its own.
//
//   bench_covers big-scroll
// A scroll by pages past 1,000 rows whose covers are JPEG scans of about
// 20 MB, a page every 100 ms: the peak resident memory during it (above
// where it started) and the time from the last page until the stopped
// screen is filled (-1: not within 120 s, or given up past 6 GB resident).
// Run it on two builds for a before and after.
//
//   bench_covers stop-scroll
// A slow device (150 ms to answer) with covers of about 9 MB: a fast scroll
// (a page every 30 ms) half way down 400 rows, then back to the top, then
// a page left and come back to while its covers load. Prints the time from
// the stop until the stopped screen shows its first cover and until it is
// filled, from the return to the top until the first screen is, from the
// way back until that page's screen is, and the downloads per cover
// fetched; and, up to the top's screen, the covers fetched and how many
// downloads were of one fetched before. Run it on two builds, in turns, for
// a before and after.
//
//   bench_covers bombs
// A screen of covers each of which is a gzip body of 1 MB that inflates to
// 1 GiB: the peak resident memory until no cover has been asked for 15 s
// (and above where it started), how many were asked and when the last.
//
//   bench_covers six-large
// A screen of six covers of about 8 MB (6000x6000 JPEG of fine grain): the
// time until all six are shown. Run it on two builds, in turns.
//
//   bench_covers still-screen <photo|scan|bigscan>
// A still screen of 45 album tiles (9x5 of 110 px), every album's cover a
// large JPEG of its own address, answered at once: a 4000x4000 photo of
// about 9 MB, a scan of about 13 MB or one of about 22 MB (ScanCover). Prints the time until every tile shows its
// cover (-1: not within 180 s) and how many are still blank then. Run it on
// two builds, in turns, for a before and after.
//
//   bench_covers walk
// Six large covers (6000x6000 JPEG, each body in memory of its own, as six
// downloads are) walked before their decode (CoverImage::Prepare): the time
// for the six from memory the caches no longer hold and from memory they
// do, against the decode of the same six. Run it on two builds for a before
// and after.
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QScrollBar>
#include <QSet>
#include <QThread>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <vector>

#include <zlib.h>

#include "BenchUtil.h"
#include "manager/BaseManager.h"
#include "network/CoverImage.h"
#include "network/CoverStore.h"
#include "network/TCPClient.h"
#include "support/TestDevice.h"
#include "util/UtilQuillmer.h"
#include "widget/formBottom/IconTracks.h"

namespace {

const int kTile = 110;
const int kColumns = 9;
const int kRows = 5;

// The fetch the program had: the caller waits for each cover in turn.
class WaitingFetch
{
public:
    QString Fetch(const QString &url, const QString &path)
    {
        if (QFileInfo(path).isFile())
            return path;
        QNetworkReply *reply = m_Manager.get(QNetworkRequest(QUrl::fromUserInput(url)));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const QByteArray data = reply->readAll();
        delete reply;
        QImage image;
        if (!image.loadFromData(data))
            return QString();
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "jpg", -1) || !file.commit())
            return QString();
        return path;
    }

private:
    QNetworkAccessManager m_Manager;
};

// Largest gap between two ticks of a 5 ms timer.
class GapProbe
{
public:
    GapProbe()
    {
        m_Timer.setInterval(5);
        QObject::connect(&m_Timer, &QTimer::timeout, [this]() { m_Most = qMax(m_Most, m_Clock.restart()); });
    }
    void Start()
    {
        m_Most = 0;
        m_Clock.start();
        m_Timer.start();
    }
    qint64 Stop()
    {
        m_Timer.stop();
        return qMax(m_Most, m_Clock.elapsed());
    }

private:
    QTimer m_Timer;
    QElapsedTimer m_Clock;
    qint64 m_Most = 0;
};

QByteArray GridCover()
{
    // A cover as large as a device serves for the grid, with detail enough
    // to give a JPEG of typical size.
    QImage image(300, 300, QImage::Format_RGB32);
    quint32 seed = 11;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(
                x, y, qRgb((x * 3 + y) & 0xff, (y * 5) & 0xff, ((seed = seed * 1103515245u + 12345u) >> 24) & 0x3f));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return data;
}

bool Covered(IconTracks &view, int first, int count)
{
    for (int row = first; row < first + count; ++row) {
        if (view.BuiltRows()->item(row)->data(IconTracks::iIconTracksRole_CoverArt).toString().isEmpty())
            return false;
    }
    return true;
}

bool WaitCovered(IconTracks &view, int first, int count, int limitMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    while (!Covered(view, first, count)) {
        if (clock.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

// As WaitCovered, but with the window's thread asleep until a row changes:
// no poll of its own to count in the thread's CPU.
bool WaitCoveredAsleep(IconTracks &view, int first, int count, int limitMs = 60000)
{
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(view.BuiltRows(), &QAbstractItemModel::dataChanged, &loop, [&]() {
        if (Covered(view, first, count))
            loop.quit();
    });
    limit.start(limitMs);
    if (!Covered(view, first, count))
        loop.exec();
    return Covered(view, first, count);
}

// An empty cover cache and the grid on screen, its client's covers landing
// in its rows.
void ShowGrid(IconTracks &view, TCPClient &client)
{
    UtilQuillmer::RemoveCoverArtDir();
    UtilQuillmer::MakeCoverArtDir();
    view.SetResize(kTile);
    const int width = 40 + kColumns * kTile + view.GetListView()->verticalScrollBar()->sizeHint().width() + 4;
    view.resize(width, kRows * (kTile + 30) + 2);
    view.show();
    for (int i = 0; i < 100 && !(view.windowHandle() && view.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QObject::connect(&client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt), &view,
                     [&view](QString path, int nIndex, int) {
                         view.SetRowData(nIndex, 0, IconTracks::iIconTracksRole_CoverArt, path);
                     });
}

// Each row the grid asks for asks its album's cover of device.
void AskCovers(IconTracks &view, TCPClient &client, TestDevice &device)
{
    QObject::connect(&view, &IconTracks::SigReqCoverArt, &view, [&client, &device](const QModelIndex &index, int mode) {
        const int row = index.data(IconTracks::iIconTracksRole_Index).toInt();
        client.RequestCoverArt(device.ImageAddr("Album/" + index.data(IconTracks::iIconTracksRole_ID).toString()), row,
                               mode);
    });
}

struct Figures
{
    double fillMs = -1;
    double gapMs = -1;
    int asked = 0;
};

Figures Run(TestDevice &device, bool waiting, const QList<CJsonNode> &nodes)
{
    IconTracks view;
    TCPClient client;
    ShowGrid(view, client);
    WaitingFetch fetch;
    int asked = 0;
    QObject::connect(&view, &IconTracks::SigReqCoverArt, &view, [&](const QModelIndex &index, int mode) {
        ++asked;
        const int row = index.data(IconTracks::iIconTracksRole_Index).toInt();
        const QString url = device.ImageAddr("Album/" + index.data(IconTracks::iIconTracksRole_ID).toString());
        if (!waiting) {
            client.RequestCoverArt(url, row, mode);
            return;
        }
        const QString path =
            fetch.Fetch(url, UtilQuillmer::GetCoverArtDir() + "/" + UtilQuillmer::GetCoverArtFileName(url));
        if (!path.isEmpty())
            view.SetRowData(row, 0, IconTracks::iIconTracksRole_CoverArt, path);
    });

    Figures out;
    GapProbe gaps;
    QElapsedTimer clock;
    const int screen = kColumns * kRows;

    // The fill.
    gaps.Start();
    clock.start();
    view.SetNodeList(nodes, IconTracks::iIconTracksType_Playlist);
    if (!WaitCovered(view, 0, screen))
        return out;
    out.fillMs = clock.nsecsElapsed() / 1e6;
    qint64 gap = gaps.Stop();
    out.asked = asked;

    // A scroll of one screen in ten steps, 20 ms apart.
    QScrollBar *bar = view.GetListView()->verticalScrollBar();
    const int target = kRows * (kTile + 30);
    gaps.Start();
    QTimer steps;
    steps.setInterval(20);
    QObject::connect(&steps, &QTimer::timeout, [&]() {
        bar->setValue(qMin(target, bar->value() + target / 10));
        if (bar->value() >= target)
            steps.stop();
    });
    steps.start();
    while (steps.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    if (!WaitCovered(view, screen, screen))
        return out;
    gap = qMax(gap, gaps.Stop());
    out.gapMs = gap;
    return out;
}

struct ScrollFigures
{
    double gapMs = -1;
    double finalMs = -1;
    int fetched = 0;
    int offScreen = 0;
};

ScrollFigures FastScroll(TestDevice &device, const QList<CJsonNode> &nodes)
{
    IconTracks view;
    TCPClient client;
    ShowGrid(view, client);
    AskCovers(view, client, device);
    ScrollFigures out;
    QListView *list = view.GetListView();
    QObject::connect(&device, &TestDevice::SigImageRequest, &view, [&](QString path) {
        ++out.fetched;
        const int row = path.section('/', -1).toInt();
        const QModelIndex index = view.BuiltRows()->index(row, 0);
        if (!list->viewport()->rect().intersects(list->visualRect(index)))
            ++out.offScreen;
    });

    view.SetNodeList(nodes, IconTracks::iIconTracksType_Playlist);
    view.AllRows();
    QCoreApplication::processEvents();
    GapProbe gaps;
    gaps.Start();
    QScrollBar *bar = list->verticalScrollBar();
    const int steps = 400;
    const int step = bar->maximum() / steps + 1;
    QTimer timer;
    timer.setInterval(10);
    QElapsedTimer clock;
    QObject::connect(&timer, &QTimer::timeout, [&]() {
        bar->setValue(qMin(bar->maximum(), bar->value() + step));
        if (bar->value() >= bar->maximum()) {
            timer.stop();
            clock.start();
        }
    });
    timer.start();
    while (timer.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // The rows of the final screen: from the first one that shows.
    int first = nodes.size() - 1;
    while (first > 0 && list->viewport()->rect().intersects(list->visualRect(view.BuiltRows()->index(first - 1, 0))))
        --first;
    if (!WaitCovered(view, first, nodes.size() - first))
        return out;
    out.finalMs = clock.nsecsElapsed() / 1e6;
    out.gapMs = gaps.Stop();
    return out;
}

// Smooth shading over grain, one value in every channel from a small
// random generator, saved as a JPEG of the given quality.
QByteArray GrainyJpeg(int edge, quint32 seed, int shift, int mask, int step, bool grainInBlue, int quality)
{
    QImage image(edge, edge, QImage::Format_RGB32);
    for (int y = 0; y < edge; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < edge; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int grain = (seed >> shift) & mask;
            line[x] = qRgb((x / step + grain) & 0xff, (y / step + grain) & 0xff,
                           ((x + y) / (2 * step) + (grainInBlue ? grain : 0)) & 0xff);
        }
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", quality);
    return data;
}

// Smooth shading with a little grain: a photo's JPEG of a few MB.
QByteArray LargeCover()
{
    return GrainyJpeg(6000, 7, 28, 0x7, 24, false, 85);
}

struct LargeFigures
{
    double shownMs = -1;
    double gapMs = -1;
};

// probe: the window's gaps are timed (a timer of 5 ms on its thread);
// without it the thread sleeps until the covers are shown.
LargeFigures LargeScreen(TestDevice &device, bool decodeInline, const QList<CJsonNode> &nodes,
                         const QString &kind = QString("Large"), bool probe = true)
{
    IconTracks view;
    TCPClient client;
    ShowGrid(view, client);
    QObject::connect(&view, &IconTracks::SigReqCoverArt, &view, [&](const QModelIndex &index, int mode) {
        const int row = index.data(IconTracks::iIconTracksRole_Index).toInt();
        if (row < 6)
            client.RequestCoverArt(device.ImageAddr(QString("%1/%2").arg(kind).arg(row)), row, mode);
    });
    CoverStore::SetInline(decodeInline);
    LargeFigures out;
    GapProbe gaps;
    QElapsedTimer clock;
    if (probe)
        gaps.Start();
    clock.start();
    view.SetNodeList(nodes.mid(0, 6), IconTracks::iIconTracksType_Playlist);
    const bool shown = probe ? WaitCovered(view, 0, 6) : WaitCoveredAsleep(view, 0, 6);
    const qint64 gap = probe ? gaps.Stop() : 0;
    CoverStore::SetInline(false);
    if (!shown)
        return out;
    out.shownMs = clock.nsecsElapsed() / 1e6;
    out.gapMs = gap;
    return out;
}

// The window thread's CPU per cover while a screen of 6 covers of body is
// fetched, decoded on the workers and shown (-1: not shown). The device
// answers from a thread of its own, so that its writes are not counted,
// and the window's thread sleeps while it waits, so that only the program's
// own work is.
double WindowCpuPerCover(const QString &kind, const QByteArray &body, const QList<CJsonNode> &nodes)
{
    TestDevice *device = new TestDevice;
    for (int i = 0; i < 6; ++i)
        device->SetImage(QString("%1/%2").arg(kind).arg(i), body);
    QThread thread;
    device->moveToThread(&thread);
    thread.start();
    const double before = BenchUtil::ThreadCpuMs();
    const LargeFigures figures = LargeScreen(*device, false, nodes, kind, false);
    const double cpu = BenchUtil::ThreadCpuMs() - before;
    QMetaObject::invokeMethod(
        device, [device]() { delete device; }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    return figures.gapMs < 0 ? -1 : cpu / 6;
}

// A JPEG scan of about 16 MB: fine grain at high quality.
QByteArray ScanCover()
{
    return GrainyJpeg(4800, 3, 24, 0x3f, 16, true, 97);
}

// Serves cover for each of rows albums; their rows, as a listing gives them.
QList<CJsonNode> ServeAlbums(TestDevice &device, const QByteArray &cover, int rows)
{
    for (int i = 0; i < rows; ++i)
        device.SetImage(QString("Album/%1").arg(i), cover);
    CJsonNode reply;
    QString errMsg;
    BaseManager::ParseReply(QString::fromUtf8(BenchUtil::ResultReply(rows)), reply, errMsg);
    return BaseManager::NodeList(reply);
}

// A gzip body of inflated zero bytes, made a piece at a time so that they
// are never held.
QByteArray GzipBomb(qint64 inflated)
{
    z_stream stream = {};
    deflateInit2(&stream, 9, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY);
    const QByteArray zeros(1 << 20, '\0');
    QByteArray out;
    QByteArray buffer(1 << 16, '\0');
    for (qint64 left = inflated;;) {
        const qint64 take = qMin<qint64>(left, zeros.size());
        left -= take;
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        stream.avail_in = uInt(take);
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
            stream.avail_out = uInt(buffer.size());
            deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
            out.append(buffer.constData(), buffer.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
        if (left == 0)
            break;
    }
    deflateEnd(&stream);
    return out;
}

int Bombs()
{
    const QByteArray bomb = GzipBomb(qint64(1) << 30);
    TestDevice device;
    if (!device.IsListening())
        return 1;
    device.SetImageFault(TestDevice::FaultFlood);
    device.SetFlood(1, TestDevice::FramingGzip);
    device.SetFloodBody(bomb);
    const QList<CJsonNode> nodes = ServeAlbums(device, GridCover(), 200);
    IconTracks view;
    TCPClient client;
    ShowGrid(view, client);
    AskCovers(view, client, device);
    const long startKb = BenchUtil::StatusKb("VmRSS");
    view.SetNodeList(nodes, IconTracks::iIconTracksType_Playlist);
    // Until no cover has been asked for 15 s (a failed one is asked again
    // only at its row's next scan).
    QElapsedTimer clock, quiet;
    clock.start();
    quiet.start();
    int asked = 0;
    qint64 askedMs = 0;
    while (clock.elapsed() < 120000 && quiet.elapsed() < 15000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (device.ImageRequestCount() != asked) {
            asked = device.ImageRequestCount();
            askedMs = clock.elapsed();
            quiet.restart();
        }
    }
    if (asked == 0)
        return 1;
    const long peakKb = BenchUtil::StatusKb("VmHWM");
    BenchUtil::Print("covers_bombs_last_asked_ms", askedMs);
    BenchUtil::Print("covers_bombs_peak_mb", peakKb / 1024.0);
    BenchUtil::Print("covers_bombs_peak_added_mb", (peakKb - startKb) / 1024.0);
    BenchUtil::Print("covers_bombs_asked", device.ImageRequestCount());
    BenchUtil::Print("covers_bomb_bytes", bomb.size());
    std::fflush(stdout);
    std::_Exit(0);
}

// Fine grain at high quality: a photo's JPEG of about 8 MB.
QByteArray EightMegabyteCover()
{
    return GrainyJpeg(6000, 5, 26, 0xf, 24, false, 88);
}

int SixLarge()
{
    TestDevice device;
    if (!device.IsListening())
        return 1;
    const QByteArray large = EightMegabyteCover();
    for (int i = 0; i < 6; ++i)
        device.SetImage(QString("Large/%1").arg(i), large);
    const QList<CJsonNode> nodes = ServeAlbums(device, GridCover(), 6);
    const LargeFigures figures = LargeScreen(device, false, nodes);
    if (figures.shownMs < 0)
        return 1;
    BenchUtil::Print("covers_six_large_ms", figures.shownMs);
    BenchUtil::Print("covers_six_large_bytes", large.size());
    BenchUtil::Print("covers_six_large_peak_mb", BenchUtil::StatusKb("VmHWM") / 1024.0);
    std::fflush(stdout);
    std::_Exit(0);
}

// A 4000x4000 photo's JPEG of about 9 MB.
QByteArray PhotoCover()
{
    return GrainyJpeg(4000, 9, 24, 0x1f, 16, true, 95);
}

// A 4000x4000 scan's JPEG of about 13 MB.
QByteArray SmallScanCover()
{
    return GrainyJpeg(4000, 3, 24, 0x3f, 16, true, 95);
}

int StillScreen(const QByteArray &kind)
{
    TestDevice device;
    if (!device.IsListening())
        return 1;
    const QByteArray cover = kind == "photo" ? PhotoCover() : kind == "scan" ? SmallScanCover() : ScanCover();
    const int screen = kColumns * kRows;
    const QList<CJsonNode> nodes = ServeAlbums(device, cover, screen);
    IconTracks view;
    TCPClient client;
    ShowGrid(view, client);
    AskCovers(view, client, device);
    QElapsedTimer clock;
    clock.start();
    view.SetNodeList(nodes, IconTracks::iIconTracksType_Playlist);
    const bool filled = WaitCovered(view, 0, screen, 180000);
    const double ms = clock.nsecsElapsed() / 1e6;
    int blank = 0;
    for (int row = 0; row < screen; ++row)
        blank += view.BuiltRows()->item(row)->data(IconTracks::iIconTracksRole_CoverArt).toString().isEmpty();
    const QString name = "covers_still_" + QString::fromLatin1(kind);
    BenchUtil::Print(name + "_mb", cover.size() / 1e6);
    BenchUtil::Print(name + "_ms", filled ? ms : -1);
    BenchUtil::Print(name + "_blank", blank);
    std::fflush(stdout);
    std::_Exit(0);
}

int BigScroll()
{
    TestDevice device;
    if (!device.IsListening())
        return 1;
    const QByteArray cover = ScanCover();
    const int rows = 1000;
    const QList<CJsonNode> nodes = ServeAlbums(device, cover, rows);

    IconTracks view;
    TCPClient client;
    ShowGrid(view, client);
    AskCovers(view, client, device);
    view.SetNodeList(nodes, IconTracks::iIconTracksType_Playlist);
    QCoreApplication::processEvents();
    // The peak from here on.
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    clear.close();
    const long startKb = BenchUtil::StatusKb("VmRSS");

    QListView *list = view.GetListView();
    QScrollBar *bar = list->verticalScrollBar();
    QTimer timer;
    timer.setInterval(100);
    QElapsedTimer clock;
    QObject::connect(&timer, &QTimer::timeout, [&]() {
        bar->setValue(qMin(bar->maximum(), bar->value() + bar->pageStep()));
        if (bar->value() >= bar->maximum()) {
            timer.stop();
            clock.start();
        }
    });
    timer.start();
    while (timer.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    int first = rows - 1;
    while (first > 0 && list->viewport()->rect().intersects(list->visualRect(view.BuiltRows()->index(first - 1, 0))))
        --first;
    // The machine is shared: an unbounded queue is not followed past 6 GB.
    QTimer guard;
    guard.setInterval(100);
    QObject::connect(&guard, &QTimer::timeout, [&]() {
        if (BenchUtil::StatusKb("VmRSS") > startKb + 6L * 1024 * 1024) {
            BenchUtil::Print("covers_bigscroll_final_ms", -1);
            BenchUtil::Print("covers_bigscroll_peak_mb", (BenchUtil::StatusKb("VmHWM") - startKb) / 1024.0);
            BenchUtil::Print("covers_bigscroll_fetched", device.ImageRequestCount());
            std::_Exit(0);
        }
    });
    guard.start();
    const bool filled = WaitCovered(view, first, rows - first, 120000);
    const double finalMs = clock.nsecsElapsed() / 1e6;
    const long peakKb = BenchUtil::StatusKb("VmHWM");
    BenchUtil::Print("covers_bigscroll_cover_mb", cover.size() / 1048576.0);
    BenchUtil::Print("covers_bigscroll_final_ms", filled ? finalMs : -1);
    BenchUtil::Print("covers_bigscroll_peak_mb", (peakKb - startKb) / 1024.0);
    BenchUtil::Print("covers_bigscroll_fetched", device.ImageRequestCount());
    return filled ? 0 : 1;
}

// Pages by step (up when negative) every 30 ms until target is reached.
void ScrollTo(QScrollBar *bar, int target)
{
    QTimer timer;
    timer.setInterval(30);
    QObject::connect(&timer, &QTimer::timeout, [&]() {
        const int step = bar->pageStep();
        bar->setValue(target > bar->value() ? qMin(target, bar->value() + step) : qMax(target, bar->value() - step));
        if (bar->value() == target)
            timer.stop();
    });
    timer.start();
    while (timer.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// The first row of the screen and how many show.
QPair<int, int> Screen(IconTracks &view)
{
    QListView *list = view.GetListView();
    const QModelIndex top = list->indexAt(QPoint(list->viewport()->width() / 2, 1));
    int first = top.isValid() ? top.row() : 0;
    while (first > 0 && list->viewport()->rect().intersects(list->visualRect(view.BuiltRows()->index(first - 1, 0))))
        --first;
    int last = first;
    const int rows = view.BuiltRows()->rowCount();
    while (last + 1 < rows
           && list->viewport()->rect().intersects(list->visualRect(view.BuiltRows()->index(last + 1, 0))))
        ++last;
    return {first, last - first + 1};
}

int StopScroll()
{
    TestDevice device;
    if (!device.IsListening())
        return 1;
    device.SetImageDelay(150);
    const QByteArray cover = GrainyJpeg(4000, 3, 24, 0x3f, 16, true, 95);
    const int rows = 400;
    const QList<CJsonNode> nodes = ServeAlbums(device, cover, rows);

    IconTracks view;
    TCPClient client;
    ShowGrid(view, client);
    AskCovers(view, client, device);
    view.SetNodeList(nodes, IconTracks::iIconTracksType_Playlist);
    view.AllRows();
    QCoreApplication::processEvents();
    QScrollBar *bar = view.GetListView()->verticalScrollBar();
    QElapsedTimer clock;

    ScrollTo(bar, bar->maximum() / 2);
    clock.start();
    QPair<int, int> screen = Screen(view);
    const auto shows = [&view, &screen]() {
        for (int row = screen.first; row < screen.first + screen.second; ++row)
            if (Covered(view, row, 1))
                return true;
        return false;
    };
    while (!shows() && clock.elapsed() < 180000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double firstMs = clock.nsecsElapsed() / 1e6;
    const bool stopped = WaitCovered(view, screen.first, screen.second, 180000);
    const double stoppedMs = clock.nsecsElapsed() / 1e6;

    ScrollTo(bar, 0);
    clock.start();
    screen = Screen(view);
    const bool top = stopped && WaitCovered(view, screen.first, screen.second, 180000);
    const double topMs = clock.nsecsElapsed() / 1e6;
    // A cover downloaded again by now was a fetched body of a row scrolled
    // away that gave its place up.
    const QStringList scrolled = device.ImagePaths();
    const int scrolledCovers = QSet<QString>(scrolled.begin(), scrolled.end()).size();

    // A page over it while the covers of a new screen load, then Back.
    ScrollTo(bar, bar->maximum());
    const int before = device.ImageRequestCount();
    while (device.ImageRequestCount() < before + 8)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    view.hide();
    QElapsedTimer away;
    away.start();
    while (away.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    view.show();
    clock.start();
    screen = Screen(view);
    const bool back = top && WaitCovered(view, screen.first, screen.second, 180000);
    const double backMs = clock.nsecsElapsed() / 1e6;

    const QStringList fetched = device.ImagePaths();
    const int covers = QSet<QString>(fetched.begin(), fetched.end()).size();
    BenchUtil::Print("covers_stopscroll_cover_mb", cover.size() / 1048576.0);
    BenchUtil::Print("covers_stopscroll_first_ms", stopped ? firstMs : -1);
    BenchUtil::Print("covers_stopscroll_stopped_ms", stopped ? stoppedMs : -1);
    BenchUtil::Print("covers_stopscroll_top_ms", top ? topMs : -1);
    BenchUtil::Print("covers_stopscroll_back_ms", back ? backMs : -1);
    BenchUtil::Print("covers_stopscroll_downloads_per_cover", covers ? double(fetched.size()) / covers : -1);
    BenchUtil::Print("covers_stopscroll_scroll_covers", scrolledCovers);
    BenchUtil::Print("covers_stopscroll_scroll_refetched", scrolled.size() - scrolledCovers);
    return back ? 0 : 1;
}

// Reads and writes memory well past the caches, so that what was read
// before has to come from memory again.
void SweepCaches()
{
    static std::vector<char> sweep(256 * 1024 * 1024);
    for (size_t i = 0; i < sweep.size(); i += 64)
        sweep[i] = char(sweep[i] + 1);
}

int Walk()
{
    // Grainier than the screen of large covers: about 7 MB, as a device
    // serves a photo of that size.
    const QByteArray large = GrainyJpeg(6000, 7, 24, 0xf, 16, true, 85);
    QList<QByteArray> bodies;
    for (int i = 0; i < 6; ++i)
        bodies << QByteArray(large.constData(), large.size());
    QElapsedTimer clock;
    qint64 checked = 0;
    const auto walk = [&]() {
        clock.start();
        for (const QByteArray &body : qAsConst(bodies))
            checked += CoverImage::Prepare(body).format == "jpeg";
        return clock.nsecsElapsed() / 1e6;
    };
    SweepCaches();
    const double coldMs = walk();
    walk();
    const double warmMs = walk();
    SweepCaches();
    clock.start();
    for (const QByteArray &body : qAsConst(bodies))
        checked += !CoverImage::Decode(body).isNull();
    const double decodeMs = clock.nsecsElapsed() / 1e6;
    // Every body was taken at each walk, and decoded.
    if (checked != 3 * 6 + 6)
        return 1;
    BenchUtil::Print("covers_walk_bytes", large.size());
    BenchUtil::Print("covers_walk_cold_ms", coldMs);
    BenchUtil::Print("covers_walk_warm_ms", warmMs);
    BenchUtil::Print("covers_walk_decode_ms", decodeMs);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A cache folder of its own, on the same disk as the real one.
    QTemporaryDir temp(QDir::tempPath() + "/ryn-bench-XXXXXX");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    QApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "big-scroll")
        return BigScroll();
    if (argc > 1 && QByteArray(argv[1]) == "stop-scroll")
        return StopScroll();
    if (argc > 1 && QByteArray(argv[1]) == "walk")
        return Walk();
    if (argc > 1 && QByteArray(argv[1]) == "bombs")
        return Bombs();
    if (argc > 1 && QByteArray(argv[1]) == "six-large")
        return SixLarge();
    if (argc > 2 && QByteArray(argv[1]) == "still-screen")
        return StillScreen(argv[2]);
    const int delay = argc > 1 ? QByteArray(argv[1]).toInt() : 0;

    TestDevice device;
    if (!device.IsListening())
        return 1;
    device.SetImageDelay(delay);
    const QByteArray cover = GridCover();
    const QList<CJsonNode> nodes = ServeAlbums(device, cover, 200);

    const Figures before = Run(device, true, nodes);
    const Figures after = Run(device, false, nodes);
    if (before.gapMs < 0 || after.gapMs < 0)
        return 1;

    const ScrollFigures scroll = FastScroll(device, ServeAlbums(device, cover, 5000));
    if (scroll.finalMs < 0)
        return 1;
    LargeFigures inlineLarge;
    LargeFigures workerLarge;
    if (delay == 0) {
        const QByteArray large = LargeCover();
        for (int i = 0; i < 6; ++i)
            device.SetImage(QString("Large/%1").arg(i), large);
        inlineLarge = LargeScreen(device, true, nodes);
        workerLarge = LargeScreen(device, false, nodes);
        if (inlineLarge.gapMs < 0 || workerLarge.gapMs < 0)
            return 1;
        const double largeCpu = WindowCpuPerCover("CpuLarge", large, nodes);
        const double smallCpu = WindowCpuPerCover("CpuSmall", cover, nodes);
        if (largeCpu < 0 || smallCpu < 0)
            return 1;
        BenchUtil::Print("covers_large_window_cpu_ms", largeCpu);
        BenchUtil::Print("covers_small_window_cpu_ms", smallCpu);
        BenchUtil::Print("covers_large_bytes", large.size());
    }
    const QString d = QString::number(delay);
    BenchUtil::Print("covers_waiting_" + d + "_ms", before.fillMs);
    BenchUtil::Print("covers_background_" + d + "_ms", after.fillMs);
    BenchUtil::Print("covers_waiting_" + d + "_gap_ms", before.gapMs);
    BenchUtil::Print("covers_background_" + d + "_gap_ms", after.gapMs);
    BenchUtil::Print("covers_screen", after.asked);
    BenchUtil::Print("covers_scroll_" + d + "_gap_ms", scroll.gapMs);
    BenchUtil::Print("covers_scroll_" + d + "_final_ms", scroll.finalMs);
    BenchUtil::Print("covers_scroll_" + d + "_fetched", scroll.fetched);
    BenchUtil::Print("covers_scroll_" + d + "_offscreen", scroll.offScreen);
    if (delay == 0) {
        BenchUtil::Print("covers_large_inline_ms", inlineLarge.shownMs);
        BenchUtil::Print("covers_large_worker_ms", workerLarge.shownMs);
        BenchUtil::Print("covers_large_inline_gap_ms", inlineLarge.gapMs);
        BenchUtil::Print("covers_large_worker_gap_ms", workerLarge.gapMs);
    }
    return 0;
}
