// Page opens in the main window: the longest freeze of the window from the
// step until the page shows its rows and the loop has settled. Connecting to
// a device (its first page, Music DB), the Music DB page again from the side
// menu, and an album's page from its tile (the median of five opens each).
#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "BenchUtil.h"
#include "manager/DeviceManager.h"
#include "manager/SSDPManager.h"
#include "network/UDPClient.h"
#include "support/TestDevice.h"
#include "support/TestDiscovery.h"
#include "support/TestMusicDB.h"
#include "support/TestUtil.h"
#include "widget/DeviceListWindow.h"
#include "widget/MainWindow.h"
#include "widget/MusicDBWindow.h"
#include "widget/SideMenuId.h"
#include "widget/formBottom/IconTracks.h"
#include "widget/formBottom/IconTracksDelegate.h"
#include "widget/formBottom/TableTracks.h"

namespace {

const char kMac[] = "00:11:22:33:44:55";

// Turns the loop for a few ms, sleeping while it has nothing to do.
void Turn()
{
    QEventLoop loop;
    QTimer::singleShot(3, &loop, &QEventLoop::quit);
    loop.exec();
}

bool WaitFor(const std::function<bool()> &done, int ms = 10000)
{
    QElapsedTimer wait;
    wait.start();
    while (!done() && wait.elapsed() < ms)
        Turn();
    return done();
}

void Settle(int ms = 300)
{
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < ms)
        Turn();
}

// The page on top once it shows rows.
MusicDBWindow *ShownPage(MainWindow &window, QWidget *before)
{
    auto *page = qobject_cast<MusicDBWindow *>(window.GetStack()->currentWidget());
    if (!page || page == before)
        return nullptr;
    const int rows = page->IsTableMode() ? page->GetTableTracks()->BuiltRows()->rowCount()
                                         : page->GetIconTracks()->BuiltRows()->rowCount();
    return rows > 0 ? page : nullptr;
}

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestUtil::IsolateStandardPaths();
    QApplication app(argc, argv);
    TestDiscovery::ListenOnLoopback();

    TestDevice device;
    device.SetReply("Etc", "AppInfo",
                    QString("{\"success\":true,\"Mac\":\"%1\",\"Version\":\"1.0.1720\",\"WolAddr\":\"127.0.0.9\","
                            "\"UUID\":\"uuid-1\",\"FmRadio\":false,\"Input\":false}")
                        .arg(kMac)
                        .toUtf8());
    device.SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    TestMusicDB db;
    db.Serve(device);
    TestDiscovery disc(device.Host(), device.Addr(), kMac);

    MainWindow window;
    window.resize(1280, 800);
    window.show();
    WaitFor([&]() { return window.windowHandle() && window.windowHandle()->isExposed(); });
    const quint16 port = window.GetDeviceManager()->GetSSDPManager()->GetUdpClient()->GetSSDPPort();
    if (port == 0 || !disc.SendAlive(port)
        || !WaitFor([&]() { return window.GetDeviceManager()->GetDeviceIndex(kMac) >= 0; })) {
        std::fprintf(stderr, "device not heard\n");
        return 1;
    }
    Settle();

    BenchUtil::LoopProbe probe(2);
    // Connect: the device picked, its first event opens Music DB.
    probe.Start();
    emit window.GetDeviceListWindow()->SigSelectDevice(kMac, device.Addr(), disc.Name(), disc.Kind());
    if (!WaitFor([&]() { return device.HasEventConnection(); }))
        return 1;
    device.PushEvent("{\"Cmd0\":\"Dev\",\"EventID\":7,\"AudioCd\":false}");
    if (!WaitFor([&]() { return ShownPage(window, nullptr) != nullptr; })) {
        std::fprintf(stderr, "no first page\n");
        return 1;
    }
    Settle();
    BenchUtil::Print("page_connect_gap_ms", probe.Stop());
    BenchUtil::Print("page_connect_busy_ms", probe.LongestBusy());

    QList<double> musicDB;
    QList<double> album;
    QList<double> musicDBBusy;
    QList<double> albumBusy;
    // RYN_BENCH_OPENS=n opens more, for a profile.
    const int opens = qMax(5, qEnvironmentVariableIntValue("RYN_BENCH_OPENS"));
    for (int i = 0; i < opens; ++i) {
        QWidget *before = window.GetStack()->currentWidget();
        probe.Start();
        window.SlotMenuAction(iSideMenu_MusicDB);
        MusicDBWindow *page = nullptr;
        if (!WaitFor([&]() { return (page = ShownPage(window, before)) != nullptr; }))
            return 1;
        Settle();
        musicDB << probe.Stop();
        musicDBBusy << probe.LongestBusy();

        probe.Start();
        emit page->GetIconTracks()->GetDelegate()->SigSelectTitle(page->GetIconTracks()->BuiltRows()->index(0, 0));
        if (!WaitFor([&]() { return ShownPage(window, page) != nullptr; })) {
            std::fprintf(stderr, "no album page\n");
            return 1;
        }
        Settle();
        album << probe.Stop();
        albumBusy << probe.LongestBusy();
    }
    BenchUtil::Print("page_musicdb_gap_ms", Median(musicDB));
    BenchUtil::Print("page_album_gap_ms", Median(album));
    BenchUtil::Print("page_musicdb_busy_ms", Median(musicDBBusy));
    BenchUtil::Print("page_album_busy_ms", Median(albumBusy));
    return 0;
}
