#include <QtTest>

#include <cstdio>

#include <QApplication>

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyle>
#include <QUdpSocket>

#include "dialog/CommonDialog.h"
#include "dialog/PowerOffDialog.h"
#include "dialog/ProgressDialog.h"
#include "manager/AppManager.h"
#include "manager/DeviceManager.h"
#include "manager/ObserverManager.h"
#include "manager/SSDPManager.h"
#include "network/ObserverClient.h"
#include "network/TCPClient.h"
#include "network/UDPClient.h"
#include "support/DialogStandIn.h"
#include "support/LookChanges.h"
#include "support/TestDevice.h"
#include "support/TestDiscovery.h"
#include "support/TestUtil.h"
#include "util/SettingIO.h"
#include "widget/DeviceListWindow.h"
#include "widget/formBottom/ListDevice.h"
#include "widget/formBottom/ListDeviceEditor.h"
#include "widget/MainWindow.h"
#include "widget/MusicDBWindow.h"
#include "widget/AudioCDWindow.h"
#include "widget/Page.h"
#include "widget/PlayWindow.h"
#include "widget/QueuelistWindow.h"
#include "widget/SideMenuId.h"
#include "widget/TopWindow.h"

namespace {

// The MAC is the key for a device throughout: GetDeviceIndex looks it up, the setting
// recent_device stores it, and the AppInfo reply has to repeat it before the window connects by
// itself.
const QString MAC = "00:11:22:33:44:55";
// Compared as plain text with GetMac and the keys of the device menu, so its spelling, lower case
// included, has to come back unchanged.
const QString OTHER_MAC = "66:77:88:99:aa:bb";

// Builds the AppInfo reply a device gives when it is picked. The values go in without JSON
// escaping, so a quote or backslash in one of them would break the reply.
QByteArray DeviceInfo(const QString &mac, const QString &version, const QString &uuid = "uuid-1",
                      const QString &wol = "127.0.0.9")
{
    // The parameters come as uuid, then wol, but placeholder 3 is WolAddr and 4 is UUID, hence the
    // swapped order in arg(). Passing all four in one call replaces them in a single pass, so a
    // percent sign inside a value is not expanded again.
    return QString("{\"success\":true,\"Mac\":\"%1\",\"Version\":\"%2\",\"WolAddr\":\"%3\",\"UUID\":\"%4\","
                   "\"FmRadio\":false,\"Input\":false}")
        .arg(mac, version, wol, uuid)
        .toUtf8();
}

} // namespace

// A page that opens pages, as the real pages do.
class RelayPage : public Page
{
    Q_OBJECT
public:
    // Adds nothing to Page, whose signals historyBound emits by hand. The parent is the window or
    // the page that opened this one, and that choice decides through whom the page's requests
    // travel.
    explicit RelayPage(QWidget *parent)
        : Page(parent)
    {
    }
};

// Qt Test runs the private slots in the order they are declared, and takes a slot ending in _data
// as the source of rows for the test of the same name. Helpers therefore belong in the plain
// private section, or they would be run as tests.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startState();
    void startSize_data();
    void startSize();
    void fitsSmallScreens_data();
    void fitsSmallScreens();
    void history_data();
    void history();
    void historyBound();
    void freedInTheRunningLoop();
    void removeByIdentity();
    void homeWhileConnected();
    void nowPlayPage();
    void sideMenu();

    void connectEndToEnd();
    void firmware_data();
    void firmware();
    void devEvents();
    void losingTheDevice();
    void autoConnect_data();
    void autoConnect();
    void switchingDevices();
    void announcementFlood_data();
    void announcementFlood();
    void settings();
    void windowKeysOnClose();
    void storedWindowComesBackOnScreen();
    void powerOff();
    void powerOnToAwakeDevice_data();
    void powerOnToAwakeDevice();
    void pickWhilePoweringOn();
    void deviceBackWhileItsBoxIsUp();
    void progress();
    void closedWithATaskShown();
    void sameEventsChangeNothing();

private:
    // Connects window to device the way a user does: announce, pick the row.
    bool Announce(MainWindow &window, TestDiscovery &disc);
    bool ConnectTo(MainWindow &window, TestDevice &device, TestDiscovery &disc);
    QStringList Titles(MainWindow &window);

    // Answers dialogs in place of a user. Each one is noted in seen as class and text, such as
    // "CommonDialog:Please insert a CD", and a handler set with On returns the dialog's result
    // code.
    DialogStandIn m_Dialogs;
};

void TestMainWindow::initTestCase()
{
    // Has to come before the first SettingIO is made, because init() clears the settings and must
    // not reach those of the user running the tests.
    TestUtil::IsolateStandardPaths();

    // The state the tests start from. Those that wait for a wake packet call this again with a
    // wake port and afterwards without an argument to return to it.
    TestDiscovery::ListenOnLoopback();
}

// The device the program connects to by itself when it announces.
static void RememberDevice(const QString &mac)
{
    // Call this before the window is made: autoConnect expects GetMac to give the stored value
    // directly after construction.
    SettingIO settings;
    settings.beginGroup("MainWindow");
    settings.setValue("recent_device", mac);
    settings.endGroup();
}

void TestMainWindow::init()
{
    // Runs before each test and each data row. Without the clearing, a device connected in one
    // test would still be the remembered one in the next, and its announcement would connect the
    // window before the test picks anything.
    SettingIO settings;
    settings.clear();
    m_Dialogs.Reset();
}

void TestMainWindow::cleanup()
{
    // Qt Test calls this even when a failed check ended the test early. A handler may hold
    // references to the test's locals, as in deviceBackWhileItsBoxIsUp, so none may stay set once
    // the test has returned.
    m_Dialogs.Reset();
}

QStringList TestMainWindow::Titles(MainWindow &window)
{
    // Titles run from the oldest page to the newest and include the pages that forward can still
    // reach, so the last one is not necessarily the title shown.
    return window.GetTopWindow()->GetTitles();
}

bool TestMainWindow::Announce(MainWindow &window, TestDiscovery &disc)
{
    // A device repeats its announcement, as a datagram may be lost; each is
    // sent to the socket that listens then.
    QElapsedTimer clock;
    // The time is checked only after a full round, so at least one announcement is sent and the
    // whole may last up to a second longer than kAnswerWait.
    clock.start();
    do {
        // Port 0 means that no socket is listening, so waiting would be pointless and the call
        // fails at once.
        const quint16 port = window.GetDeviceManager()->GetSSDPManager()->GetUdpClient()->GetSSDPPort();
        if (port == 0 || !disc.SendAlive(port))
            return false;
        // The wait runs the event loop, and the datagram is received and acted on in there,
        // including a connection the window makes by itself. A device already listed ends the wait
        // at once with no events handled, so a test that needs the new announcement acted on must
        // have the device off the list first.
        if (QTest::qWaitFor([&]() { return window.GetDeviceManager()->GetDeviceIndex(disc.Mac()) >= 0; }, 1000))
            return true;
    } while (clock.elapsed() < TestUtil::kAnswerWait);
    return false;
}

bool TestMainWindow::ConnectTo(MainWindow &window, TestDevice &device, TestDiscovery &disc)
{
    if (!Announce(window, disc))
        return false;
    // Emits what the page emits when a row is picked, leaving out the row's editor and the mouse.
    // The press itself is covered by deviceBackWhileItsBoxIsUp.
    emit window.GetDeviceListWindow()->SigSelectDevice(disc.Mac(), device.Addr(), disc.Name(), disc.Kind());
    // The device's information may still be on its way, and the event
    // connection follows it.
    return QTest::qWaitFor([&]() { return window.IsConnected() && device.HasEventConnection(); },
                           TestUtil::kAnswerWait);
}

void TestMainWindow::startState()
{
    MainWindow window;
    QCOMPARE(window.objectName(), QString("MainWindow"));
    // A dialog is made when it is first needed, never at start.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<QDialog *>(widget), widget->metaObject()->className());
    // An upper bound, not the exact minimum. The startSize row of 1024 by 610 expects the room
    // below the title bar to be used as it is, which fails if the minimum grows beyond that.
    QVERIFY(window.minimumSize().width() <= 1024 && window.minimumSize().height() <= 560);
    QCOMPARE(window.GetStack()->count(), 1);
    QCOMPARE(window.GetStack()->currentWidget(), window.GetDeviceListWindow());
    QCOMPARE(Titles(window), QStringList{"Select device"});
    QCOMPARE(window.GetTopWindow()->GetShownTitle(), QString("Select device"));
    QCOMPARE(window.GetDeviceListWindow()->GetTitle(), QString("Select device"));
    // Search and the play bar need a device and start disabled, while home stays usable because
    // without a device it leads back to this list.
    QVERIFY(!window.GetTopWindow()->GetBtnSearch()->isEnabled());
    QVERIFY(!window.GetPlayWindow()->isEnabled());
    QVERIFY(!window.GetTopWindow()->GetBtnPrev()->isEnabled());
    QVERIFY(!window.GetTopWindow()->GetBtnNext()->isEnabled());
    QVERIFY(window.GetTopWindow()->GetBtnHome()->isEnabled());
    // -1 stands for no event ID received yet. It cannot be confused with one from a device, since
    // a negative ID in a Dev event is ignored, as devEvents checks.
    QCOMPARE(window.GetEventID(), -1);
}

void TestMainWindow::startSize_data()
{
    // Sizes here are client areas, so the title bar has to come off the available height. With a
    // bar of 24 pixels, 1280 by 690 available gives a start of 1280 by 666. The height is read
    // from the style because it differs between platforms.
    const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("start");
    QTest::newRow("large screen") << QSize(1920, 1040) << QSize(1280, 800);
    // The smallest screen that still gives the full 800 in height; one pixel less would already
    // shorten the window.
    QTest::newRow("just room") << QSize(1280, 800 + titleBar) << QSize(1280, 800);
    QTest::newRow("1366x768") << QSize(1366, 738) << QSize(1280, 738 - titleBar);
    QTest::newRow("1280x720") << QSize(1280, 690) << QSize(1280, 690 - titleBar);
    // The minimum wins over the screen, even though the window is then larger than the room there
    // is.
    QTest::newRow("below the minimum") << QSize(800, 500) << MainWindow::MinimumSize();
    // At 125 % a width of 1280 is 1280 / 1.25 = 1024 logical pixels, so here the width is cut as
    // well as the height.
    QTest::newRow("1280x800 at 125 %") << QSize(1024, 610) << QSize(1024, 610 - titleBar);
}

void TestMainWindow::startSize()
{
    QFETCH(QSize, available);
    QFETCH(QSize, start);
    // StartSize is called without a window, so the rows can describe screens the test machine does
    // not have.
    QCOMPARE(MainWindow::StartSize(available), start);
}

// The bars stay whole in a small window; the page area takes what is left.
void TestMainWindow::fitsSmallScreens_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("minimum") << MainWindow::MinimumSize();
    QTest::newRow("1280x720 at 150 %") << QSize(1280, 690);
    QTest::newRow("1366x768") << QSize(1366, 738);
}

void TestMainWindow::fitsSmallScreens()
{
    QFETCH(QSize, size);
    // Guards the "minimum" row: should the minimum size grow past 1366 by 738, the window would no
    // longer fit the largest screen listed here.
    QVERIFY(size.width() <= 1366 && size.height() <= 738);
    MainWindow window;
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Qt enlarges a window whose contents need more than the size asked for, so a difference here
    // means that some part has become too wide or too high.
    QCOMPARE(window.size(), size);
    PlayWindow *bar = window.GetPlayWindow();
    // Without a device the bar is disabled, so it is enabled by hand to be measured as it is in
    // use.
    bar->setEnabled(true);
    QList<QWidget *> parts{window.GetTopWindow()->GetBtnSearch(), window.GetTopWindow()->GetBtnDeviceMenu()};
    // These are object names. A part that is renamed gives a null pointer from findChild, which
    // the check in the loop below turns into a failure before the pointer is used.
    for (const char *name : {"horizontalSlider", "labelCurTime", "labelTotalTime", "btnVolume", "labelVolume",
                             "btnStop", "frameFormTitle"})
        parts << bar->findChild<QWidget *>(name);
    for (QWidget *part : parts) {
        QVERIFY(part);
        // The part's rectangle is moved into window coordinates, and contains() asks for all of
        // it, so a part cut off by a few pixels fails too.
        const QRect rect(part->mapTo(&window, QPoint()), part->size());
        QVERIFY2(window.rect().contains(rect), qPrintable(part->objectName()));
    }
    // The bars may take 60 + 110 = 170 pixels together: in a window 690 high, the page area must
    // keep at least 520.
    QVERIFY(window.GetStack()->height() >= size.height() - 60 - 110);
}

// ops: "+X" pushes a page titled X, "<" back, ">" forward, "h" home.
void TestMainWindow::history_data()
{
    // The titles column lists the whole history, forward pages included, while shown is the title
    // of the current page. The last two columns are the enabled states of the back and forward
    // buttons.
    QTest::addColumn<QString>("ops");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("forward");

    const QString S = "Select device";
    QTest::newRow("one page") << "" << QStringList{S} << S << false << false;
    QTest::newRow("push") << "+A +B" << QStringList{S, "A", "B"} << "B" << true << false;
    QTest::newRow("back") << "+A +B <" << QStringList{S, "A", "B"} << "A" << true << true;
    // The second step back finds no earlier page and must leave the position alone; "forward past
    // the end" is the same case at the other side.
    QTest::newRow("back to the first") << "+A < <" << QStringList{S, "A"} << S << false << true;
    QTest::newRow("forward") << "+A +B < < >" << QStringList{S, "A", "B"} << "A" << true << true;
    QTest::newRow("forward past the end") << "+A > >" << QStringList{S, "A"} << "A" << true << false;
    // After +A +B +C two steps back stand on A. Pushing D drops B and C, which leaves the device
    // list, A and D with nothing ahead.
    QTest::newRow("push cuts the forward pages")
        << "+A +B +C < < +D" << QStringList{S, "A", "D"} << "D" << true << false;
    // Home drops the pages on both sides of the current one: A, where the window stands, and B
    // ahead of it go together.
    QTest::newRow("home unconnected") << "+A +B < h" << QStringList{S} << S << false << false;
}

void TestMainWindow::history()
{
    QFETCH(QString, ops);
    QFETCH(QStringList, titles);
    QFETCH(QString, shown);
    QFETCH(bool, back);
    QFETCH(bool, forward);

    MainWindow window;
    // A QPointer turns null when its widget is deleted, so the pages can be asked about afterwards
    // without touching freed memory.
    QList<QPointer<QWidget>> pages;
    for (const QString &op : ops.split(' ', Qt::SkipEmptyParts)) {
        if (op.startsWith('+')) {
            pages << new QWidget;
            window.SlotAddWidget(pages.last(), op.mid(1));
        } else if (op == "<")
            window.SlotBtnPrev();
        else if (op == ">")
            window.SlotBtnNext();
        else if (op == "h")
            window.SlotBtnHome();
    }
    QCOMPARE(Titles(window), titles);
    // The titles and the stack are separate lists that have to stay in step, entry for entry.
    QCOMPARE(window.GetStack()->count(), titles.size());
    QCOMPARE(window.GetTopWindow()->GetShownTitle(), shown);
    QCOMPARE(window.GetTopWindow()->GetBtnPrev()->isEnabled(), back);
    QCOMPARE(window.GetTopWindow()->GetBtnNext()->isEnabled(), forward);

    // A page cut off, or dropped by home, is freed; one back or forward can reach stays.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Checks both directions at once: a live page must be on the stack, and a freed one must not
    // be. For a freed page indexOf gets a null pointer and returns -1.
    for (const QPointer<QWidget> &page : pages)
        QCOMPARE(!page.isNull(), window.GetStack()->indexOf(page) >= 0);
}

void TestMainWindow::historyBound()
{
    MainWindow window;
    QStackedWidget *stack = window.GetStack();
    // Counts child widgets instead of stack entries. Taking a page off a QStackedWidget neither
    // deletes it nor changes its parent, so a page that was dropped but never freed shows up here
    // and not in count().
    const auto livePages = [stack]() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return stack->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size();
    };
    QList<QPointer<QWidget>> pages;
    // With the device list page these are 71 pages. P6 to P69 remain, 64 in all, so the numbers 70
    // and 6 in this test depend on the value of kHistoryMax.
    for (int i = 0; i < 70; ++i) {
        pages << new QWidget;
        window.SlotAddWidget(pages.last(), QString("P%1").arg(i));
        // The device list page lives on off the stack.
        QVERIFY(livePages() <= MainWindow::kHistoryMax + 1);
    }
    // The device list page and P0 to P5 went, oldest first.
    QCOMPARE(stack->count(), MainWindow::kHistoryMax);
    QCOMPARE(Titles(window).size(), MainWindow::kHistoryMax);
    QCOMPARE(Titles(window).value(0), QString("P6"));
    QCOMPARE(window.GetTopWindow()->GetShownTitle(), QString("P69"));
    // P0 to P5 must really be deleted and not merely gone from the history, while all later pages
    // live on.
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(!pages.at(i).isNull(), i >= 6);
    QCOMPARE(livePages(), MainWindow::kHistoryMax + 1);

    // A page opened by another one relays its requests through it; when
    // the opener leaves the history first, the page still reaches the window.
    QPointer<RelayPage> opener = new RelayPage(&window);
    window.SlotAddWidget(opener, "Opener");
    // The opener is the parent here, so the child's request to be added reaches the window through
    // it.
    RelayPage *child = new RelayPage(opener);
    emit child->SigAddWidget(child, "Child");
    QCOMPARE(stack->currentWidget(), child);
    // The child plus kHistoryMax - 1 further pages fill the history exactly, which pushes out the
    // opener and leaves the child as the oldest page.
    for (int i = 0; i < MainWindow::kHistoryMax - 1; ++i)
        window.SlotAddWidget(new QWidget, "Q");
    QCOMPARE(livePages(), MainWindow::kHistoryMax + 1);
    QVERIFY(!opener);
    QCOMPARE(stack->widget(0), child);
    emit child->SigAddWidget(new QWidget, "Late");
    QCOMPARE(window.GetTopWindow()->GetShownTitle(), QString("Late"));
    // The child is the oldest page, so once it is out the titles start with the first Q pushed
    // after it.
    emit child->SigRemoveWidget(child);
    QCOMPARE(Titles(window).value(0), QString("Q"));
}

void TestMainWindow::freedInTheRunningLoop()
{
    // As in the program: the window is made before its loop runs, and pages
    // come and go from inside that loop.
    MainWindow window;
    // Unlike the other history tests this one never flushes deferred deletions by hand: the
    // ordinary event loop has to free the page that was cut off.
    QPointer<QWidget> cut;
    QEventLoop loop;
    QTimer check;
    // The pointer is null before the page is made as well, which is why this timer is started only
    // after the page has been pushed and cut.
    connect(&check, &QTimer::timeout, &loop, [&]() {
        if (!cut)
            loop.quit();
    });
    QTimer::singleShot(0, &loop, [&]() {
        cut = new QWidget;
        window.SlotAddWidget(cut, "A");
        // Back leaves A ahead of the current page, and pushing B then cuts it off.
        window.SlotBtnPrev();
        window.SlotAddWidget(new QWidget, "B");
        check.start(10);
    });
    // Bounds the wait: a page that is never freed ends in a failed check after three seconds
    // instead of a hanging test.
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    QVERIFY(!cut);
    QCOMPARE(Titles(window), (QStringList{"Select device", "B"}));
}

void TestMainWindow::removeByIdentity()
{
    MainWindow window;
    QWidget *a = new QWidget, *b = new QWidget, *c = new QWidget;
    // Watches the two pages that are removed. Nothing flushes deferred deletions until the end of
    // the test, so their freeing is checked there.
    QPointer<QWidget> freedB(b), freedC(c);
    window.SlotAddWidget(a, "A");
    window.SlotAddWidget(b, "B");
    window.SlotAddWidget(c, "C");

    // A page below the top goes with its own title only.
    window.SlotRemoveWidget(b);
    QCOMPARE(Titles(window), (QStringList{"Select device", "A", "C"}));
    QCOMPARE(window.GetStack()->currentWidget(), c);
    QCOMPARE(window.GetTopWindow()->GetShownTitle(), QString("C"));

    // A page that is not on the stack changes nothing.
    window.SlotRemoveWidget(b);
    QCOMPARE(Titles(window), (QStringList{"Select device", "A", "C"}));

    // The current page going shows the one below it.
    window.SlotRemoveWidget(c);
    QCOMPARE(window.GetStack()->currentWidget(), a);
    QCOMPARE(window.GetTopWindow()->GetShownTitle(), QString("A"));
    // Removing the current page is not a step back: C does not stay reachable ahead.
    QVERIFY(!window.GetTopWindow()->GetBtnNext()->isEnabled());

    // Pushing a page that is already there moves it to the top.
    window.SlotAddWidget(window.GetDeviceListWindow(), "Select device");
    // The page has moved from the bottom to the top without leaving a second entry, so two pages
    // remain.
    QCOMPARE(Titles(window), (QStringList{"A", "Select device"}));
    QCOMPARE(window.GetStack()->count(), 2);

    // The removed pages are freed; the device list page is kept.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!freedB && !freedC);
    QVERIFY(window.GetStack()->indexOf(a) >= 0);
}

void TestMainWindow::homeWhileConnected()
{
    TestDevice device;
    device.SetReply("Etc", "AppInfo", DeviceInfo(MAC, "1.0.1720"));
    // Answers each command that has no reply of its own with a plain success, so the pages opened
    // after connecting do not run into errors.
    device.SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    TestDiscovery disc(device.Host(), device.Addr(), MAC);
    MainWindow window;
    QVERIFY(ConnectTo(window, device, disc));
    // Home is pressed twice to show that it replaces the history with one music database page and
    // does not stack another on top.
    window.SlotBtnHome();
    window.SlotBtnHome();
    QCOMPARE(Titles(window), QStringList{"Music DB"});
    QVERIFY(qobject_cast<MusicDBWindow *>(window.GetStack()->currentWidget()));
}

void TestMainWindow::nowPlayPage()
{
    MainWindow window;
    // One field is enough for the window to take the play information; the tests of the page's
    // contents do not belong here.
    CJsonNode info(CJsonNode::Object);
    info.Add("Src", "Music DB");

    // The second argument asks for the page to be shown. With false the information is taken, but
    // no page is made.
    window.SlotSetPlayInfo(info, false);
    QVERIFY(!window.GetQueuelistWindow());
    window.SlotSetPlayInfo(info, true);
    QPointer<QueuelistWindow> first = window.GetQueuelistWindow();
    QVERIFY(first);
    QCOMPARE(Titles(window), (QStringList{"Select device", "Now play"}));

    // A new queue replaces the page; the old one goes later, not at once.
    window.SlotAddQueueList(info);
    // Two queues in direct succession: the page of the first is replaced before the event loop has
    // run, and still a single "Now play" entry may remain.
    window.SlotAddQueueList(info);
    QPointer<QueuelistWindow> second = window.GetQueuelistWindow();
    QVERIFY(second && second != first);
    QCOMPARE(Titles(window), (QStringList{"Select device", "Now play"}));
    QCOMPARE(window.GetStack()->indexOf(second), 1);
    // The old page must outlive the call that replaced it, since that call can come from the page
    // itself; it goes once the event loop runs.
    QVERIFY(first);
    QTRY_VERIFY(!first);

    // The page below the top removed: the other titles stay.
    window.SlotAddWidget(new QWidget, "A");
    window.SlotBtnPrev();
    window.SlotBtnPrev();
    // The window stands on the device list again, so this push cuts off both "Now play" and A. A
    // is an ordinary page and goes, while the queue page is held by the window.
    window.SlotAddWidget(new QWidget, "B");
    QCOMPARE(window.GetQueuelistWindow(), second.data()); // cut off, kept
    QCOMPARE(window.GetStack()->indexOf(second), -1);
    // New play information alone must not bring the page back; only a call that asks for it does,
    // and it then lands on top, at index 2 behind the device list and B.
    window.SlotSetPlayInfo(info, false);
    QCOMPARE(window.GetStack()->indexOf(second), -1);
    window.SlotSetPlayInfo(info, true);
    QCOMPARE(window.GetStack()->indexOf(second), 2);
    window.SlotAddWidget(new QWidget, "C");
    // Takes the page out from between B and C, so the title removed must be the page's own and not
    // the last one.
    window.SlotRemoveQueueWidget();
    QCOMPARE(Titles(window), (QStringList{"Select device", "B", "C"}));
    QCOMPARE(window.GetTopWindow()->GetShownTitle(), QString("C"));
}

void TestMainWindow::sideMenu()
{
    MainWindow window;
    // The map is ordered by its keys, so its values are the entries in menu order. These five need
    // no device.
    QCOMPARE(window.GetSideMenuMap().values(),
             (QStringList{"Select device", "Power on", "App language", "Update", "About"}));
    QCOMPARE(window.GetTopWindow()->GetSideMenu()->actions().size(), 5);

    TestDevice device;
    device.SetReply("Etc", "AppInfo", DeviceInfo(MAC, "1.0.1720"));
    device.SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    TestDiscovery disc(device.Host(), device.Addr(), MAC);
    QVERIFY(ConnectTo(window, device, disc));
    // Connecting adds the entries that work on the device. The audio CD entry carries the state of
    // the drive in its text, so the text changes when a disc is reported.
    QCOMPARE(window.GetSideMenuMap().values(),
             (QStringList{"Music DB", "Audio CD - Not available", "Playlist", "Browser", "Internet service", "Setup",
                          "Select device", "Power on", "Power off", "App language", "Update", "About"}));
    QCOMPARE(window.GetSideMenuMap().firstKey(), int(iSideMenu_MusicDB));

    // Without a disc the audio CD entry only tells so.
    m_Dialogs.seen.clear();
    // Compared afterwards to show that the entry opened no page, whatever number of pages
    // connecting had left.
    const int pages = window.GetStack()->count();
    window.SlotMenuAction(iSideMenu_AudioCD);
    QCOMPARE(m_Dialogs.seen, QStringList{"CommonDialog:Please insert a CD"});
    QCOMPARE(window.GetStack()->count(), pages);
    // Neither ID has an entry in the lists above, and the window must ignore both without opening
    // a page.
    window.SlotMenuAction(iSideMenu_GroupPlay);
    window.SlotMenuAction(0x42);
    QCOMPARE(window.GetStack()->count(), pages);
}

void TestMainWindow::connectEndToEnd()
{
    TestDevice device;
    device.SetReply("Etc", "AppInfo", DeviceInfo(MAC, "1.0.1720"));
    device.SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    TestDiscovery disc(device.Host(), device.Addr(), MAC, "Living");
    MainWindow window;

    QVERIFY(Announce(window, disc));
    QListView *view = window.GetDeviceListWindow()->findChild<QListView *>();
    QVERIFY(view);
    // The page builds its rows some time after the device has entered the list, so the row has to
    // be waited for.
    QTRY_COMPARE(view->model()->rowCount(), 1);

    // Must exist before the pick, because the event connection may come up while the pick is still
    // being handled and the signal would be missed.
    QSignalSpy observed(&device, &TestDevice::SigObserved);
    emit window.GetDeviceListWindow()->SigSelectDevice(MAC, device.Addr(), "Living", "ZU-100");
    // The information is asked for first, before any page the connection opens sends its own
    // requests.
    QCOMPARE(device.Bodies().value(0), QString("{\"Cmd0\":\"Etc\",\"Cmd1\":\"AppInfo\"}"));
    // Checked without waiting: the pick returns only after the information has been answered and
    // judged.
    QVERIFY(window.IsConnected());
    // If the connection came up during the pick the first part is true already; otherwise the spy
    // waits for the signal.
    QVERIFY(device.HasEventConnection() || observed.wait(TestUtil::kAnswerWait));
    QCOMPARE(window.GetTopWindow()->GetDeviceName(), QString("Living"));
    QCOMPARE(window.GetVersion(), QString("1.0.1720"));
    QVERIFY(window.GetTopWindow()->isEnabled());
    QVERIFY(window.GetTopWindow()->GetBtnSearch()->isEnabled());
    QVERIFY(window.GetPlayWindow()->isEnabled());
    QVERIFY(m_Dialogs.seen.isEmpty());

    // Now-playing events reach the bar.
    device.PushEvent("{\"Cmd0\":\"NowPlaying\",\"PlayState\":\"Play\",\"Src\":\"Music DB\",\"Top\":\"Song\","
                     "\"Bot\":\"Artist\",\"Duration\":200000,\"PlayTime\":1000,\"Volume\":12,\"PlayPause\":true}");
    // Events arrive through the event loop, so the first value is polled for. Once the volume is
    // there the whole event has been taken, and the next check needs no wait.
    QTRY_COMPARE(window.GetPlayWindow()->GetVolume(), 12);
    QVERIFY(window.GetPlayWindow()->IsTicking());
}

void TestMainWindow::firmware_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<bool>("backToList");
    // Carried as an int and cast back in firmware(), so the enumeration needs no registration as a
    // meta type to be a test column.
    QTest::addColumn<int>("fault");

    // Zu is the name firmware() passes in its pick, so the message takes the name from the list
    // and not from the reply that failed.
    const QStringList unreadable{"CommonDialog:The information of Zu could not be read."};
    // The limit lies between 1719 and 1720 in the last part of the version. Too old a version is
    // refused with the version quoted as sent, and the window does not go back to the list.
    QTest::newRow("1719 refused") << DeviceInfo(
        MAC,
        "ZU-2.1719") << false << QStringList{"CommonDialog:Update to the latest firmware (current version: ZU-2.1719)"}
                                  << false << int(TestDevice::FaultNone);
    QTest::newRow("1720 connects") << DeviceInfo(MAC, "ZU-2.1720") << true << QStringList{} << false
                                   << int(TestDevice::FaultNone);
    // A version without a number counts as too old, not as unreadable information.
    QTest::newRow("letters refused") << DeviceInfo(
        MAC, "abcd") << false << QStringList{"CommonDialog:Update to the latest firmware (current version: abcd)"}
                                     << false << int(TestDevice::FaultNone);
    // An empty field is treated like a missing one: the firmware would do, yet nothing is
    // connected.
    QTest::newRow("empty UUID") << DeviceInfo(MAC, "ZU-2.1720", "") << false << unreadable << true
                                << int(TestDevice::FaultNone);
    QTest::newRow("no Mac") << QByteArray("{\"success\":true,\"Version\":\"1.1720\",\"WolAddr\":\"x\",\"UUID\":\"u\"}")
                            << false << unreadable << true << int(TestDevice::FaultNone);
    QTest::newRow("no Version") << QByteArray(
        "{\"success\":true,\"Mac\":\"00:11:22:33:44:55\",\"WolAddr\":\"x\",\"UUID\":\"u\"}")
                                << false << unreadable << true << int(TestDevice::FaultNone);
    // The success flag alone is not enough; the fields have to be there.
    QTest::newRow("nothing but success") << QByteArray("{\"success\":true}") << false << unreadable << true
                                         << int(TestDevice::FaultNone);
    QTest::newRow("empty reply") << QByteArray("") << false << unreadable << true << int(TestDevice::FaultNone);
    // Failures on the wire and refusals are told the same way.
    const QByteArray any = DeviceInfo(MAC, "ZU-2.1720");
    // These rows use a reply that would connect, so the failure can come only from the fault.
    QTest::newRow("connection closed") << any << false << unreadable << true << int(TestDevice::FaultClose);
    QTest::newRow("time-out") << any << false << unreadable << true << int(TestDevice::FaultNoAnswer);
    QTest::newRow("http error") << any << false << unreadable << true << int(TestDevice::FaultHttpError);
    // The device's own message is not passed on: the user is told the same as for an unreadable
    // reply.
    QTest::newRow("refused") << QByteArray("{\"success\":false,\"msg\":\"busy\"}") << false << unreadable << true
                             << int(TestDevice::FaultNone);
}

void TestMainWindow::firmware()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, connected);
    QFETCH(QStringList, dialogs);
    QFETCH(bool, backToList);
    QFETCH(int, fault);

    TestDevice device;
    // The reply is copied into the handler, and a null array is exchanged for an empty one, so the
    // device is always given an actual body to send.
    device.SetHandler("Etc", "AppInfo", [reply](const CJsonNode &) { return reply.isNull() ? QByteArray("") : reply; });
    device.SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    // Limited to Etc commands, the group the information request belongs to.
    device.SetFault(TestDevice::Fault(fault), "Etc");
    TestDiscovery disc(device.Host(), device.Addr(), MAC);
    MainWindow window;
    // Only the row of an information never answered waits for a time-out;
    // the others keep the usual one, which a slow answer never reaches.
    if (fault == TestDevice::FaultNoAnswer)
        window.GetAppManager()->GetTcpClient()->SetCommandTimeout(1000);
    QVERIFY(Announce(window, disc));
    emit window.GetDeviceListWindow()->SigSelectDevice(MAC, device.Addr(), "Zu", "ZU-100");

    // No waiting is needed, since the pick comes back only when the outcome is settled, time-outs
    // and the message included.
    QCOMPARE(window.IsConnected(), connected);
    QCOMPARE(m_Dialogs.seen, dialogs);
    if (connected) {
        QTRY_VERIFY(device.HasEventConnection());
        return;
    }
    // A refused reply keeps nothing of itself and opens no event channel.
    QVERIFY(window.GetVersion().isEmpty());
    // Both fields were readable in the refused 1719 reply, so this shows that the window takes
    // them over only after accepting the device.
    QVERIFY(window.GetUuid().isEmpty());
    QVERIFY(!device.HasEventConnection());
    // Nothing but the information request (which Qt posts again once when
    // the device drops the connection unanswered).
    QStringList bodies = device.Bodies();
    bodies.removeDuplicates();
    // One distinct request is left, so the window sent nothing further to a device it had refused.
    QCOMPARE(bodies.size(), 1);
    if (backToList) {
        // Unreadable information is told, and the user can pick again.
        QCOMPARE(window.GetStack()->currentWidget(), window.GetDeviceListWindow());
        QCOMPARE(Titles(window), QStringList{"Select device"});
        QCOMPARE(window.GetTopWindow()->GetShownTitle(), QString("Select device"));
    } else {
        // An empty stack shows no title of a page that has gone.
        QCOMPARE(window.GetStack()->count(), 0);
        QVERIFY(Titles(window).isEmpty());
        QCOMPARE(window.GetTopWindow()->GetShownTitle(), QString());
    }
}

void TestMainWindow::devEvents()
{
    TestDevice device;
    device.SetReply("Etc", "AppInfo", DeviceInfo(MAC, "1.0.1720"));
    // One task is enough to show that the reply to the task query ends up in GetTaskList.
    device.SetReply("Task", "List", "{\"success\":true,\"Tasks\":[{\"TaskID\":4}]}");
    device.SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    TestDiscovery disc(device.Host(), device.Addr(), MAC);
    MainWindow window;
    QVERIFY(ConnectTo(window, device, disc));
    // Drops the requests made while connecting, so what is compared below was caused by the event
    // alone.
    device.ClearBodies();

    device.PushEvent("{\"Cmd0\":\"Dev\",\"EventID\":7,\"AudioCd\":false,"
                     "\"Setup\":[{\"ID\":\"1\",\"Name\":\"Net\"}],\"IService\":[{\"Type\":2},{\"Type\":3}],"
                     "\"Input\":[]}");
    QTRY_COMPARE(window.GetEventID(), 7);
    // The new music database page asks for its lists ("Query"); the window
    // itself asks only for the tasks.
    const auto windowBodies = [&device]() {
        // The filter looks at the start of the text, so it relies on Cmd0 being the first key in a
        // request.
        QStringList bodies;
        for (const QString &body : device.Bodies()) {
            if (!body.startsWith("{\"Cmd0\":\"Query\""))
                bodies << body;
        }
        return bodies;
    };
    // The comparison is exact, so a second query for the tasks or any other request by the window
    // would fail it.
    QTRY_COMPARE(windowBodies(), QStringList{"{\"Cmd0\":\"Task\",\"Cmd1\":\"List\"}"});
    QTRY_COMPARE(window.GetTaskList().size(), 1);
    QVERIFY(qobject_cast<MusicDBWindow *>(window.GetStack()->currentWidget()));
    QCOMPARE(TestUtil::Last(Titles(window)), QString("Music DB"));
    QCOMPARE(window.GetSetupList().size(), 1);
    QCOMPARE(window.GetServiceList().size(), 2);
    // The event carried an empty input list, which must leave no inputs behind.
    QCOMPARE(window.GetInputList().size(), 0);

    // A negative id keeps the last one; absent lists stay; a disc opens the CD page.
    device.PushEvent("{\"Cmd0\":\"Dev\",\"EventID\":-3,\"AudioCd\":true}");
    QTRY_VERIFY(qobject_cast<AudioCDWindow *>(window.GetStack()->currentWidget()));
    // The page of the same event is already showing, so the ID has had its chance to change and
    // can be compared without a wait.
    QCOMPARE(window.GetEventID(), 7);
    QCOMPARE(window.GetServiceList().size(), 2);
    QVERIFY(window.GetSideMenuMap().value(iSideMenu_AudioCD).endsWith("- Available"));
}

void TestMainWindow::losingTheDevice()
{
    TestDevice device;
    device.SetReply("Etc", "AppInfo", DeviceInfo(MAC, "1.0.1720"));
    device.SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    TestDiscovery disc(device.Host(), device.Addr(), MAC);
    MainWindow window;
    QVERIFY(ConnectTo(window, device, disc));
    device.PushEvent("{\"Cmd0\":\"Dev\",\"EventID\":2}");
    QTRY_COMPARE(window.GetEventID(), 2);

    // Closes the event connection from the device's side, which is how the window learns that the
    // device is gone.
    device.CloseEvents();
    QTRY_COMPARE(window.GetStack()->currentWidget(), window.GetDeviceListWindow());
    QCOMPARE(Titles(window), QStringList{"Select device"});
    // The device also leaves the discovered list, so the next Announce really waits for a new
    // announcement.
    QCOMPARE(window.GetDeviceManager()->GetDeviceIndex(MAC), -1);
    QVERIFY(window.GetTopWindow()->isEnabled());
    QVERIFY(!window.GetTopWindow()->GetBtnSearch()->isEnabled());
    QVERIFY(!window.GetPlayWindow()->isEnabled());

    // No reconnection by itself; home opens the music database.
    device.ClearBodies();
    QVERIFY(Announce(window, disc));
    // Gives a reconnection the time to send its request; the device is the remembered one, so its
    // announcement would connect a newly started window.
    QTest::qWait(50);
    QVERIFY(device.Bodies().isEmpty());
    // Differs from the "home unconnected" row of history: there no device had been connected yet
    // and home showed the device list.
    window.SlotBtnHome();
    QVERIFY(qobject_cast<MusicDBWindow *>(window.GetStack()->currentWidget()));
}

void TestMainWindow::autoConnect_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QString>("replied");
    QTest::addColumn<bool>("connected");

    QTest::newRow("remembered") << MAC << MAC << MAC << true;
    QTest::newRow("another device") << MAC << OTHER_MAC << OTHER_MAC << false;
    QTest::newRow("nothing remembered") << "" << MAC << MAC << false;
    // The announcement matches the stored MAC, so the window asks the device, but the MAC in its
    // reply does not, and the connection is not made.
    QTest::newRow("answers for another mac") << MAC << MAC << OTHER_MAC << false;
}

void TestMainWindow::autoConnect()
{
    QFETCH(QString, stored);
    QFETCH(QString, announced);
    QFETCH(QString, replied);
    QFETCH(bool, connected);

    TestDevice device;
    device.SetReply("Etc", "AppInfo", DeviceInfo(replied, "1.0.1720"));
    device.SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    RememberDevice(stored);
    TestDiscovery disc(device.Host(), device.Addr(), announced);
    MainWindow window;
    // The stored MAC is loaded while the window is constructed, which is why it was written
    // beforehand.
    QCOMPARE(window.GetMac(), stored);
    QVERIFY(Announce(window, disc));
    // Checked directly after Announce, so the connection has to be made while the announcement is
    // being handled, not on a later timer.
    QCOMPARE(window.IsConnected(), connected);
    if (connected)
        QTRY_VERIFY(device.HasEventConnection());
    else
        QVERIFY(window.GetVersion().isEmpty());
}

void TestMainWindow::switchingDevices()
{
    TestDevice first, second;
    for (TestDevice *d : {&first, &second}) {
        d->SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    }
    first.SetReply("Etc", "AppInfo", DeviceInfo(MAC, "1.0.1720"));
    second.SetReply("Etc", "AppInfo", DeviceInfo(OTHER_MAC, "1.0.1720"));
    TestDiscovery disc1(first.Host(), first.Addr(), MAC, "One");
    TestDiscovery disc2(second.Host(), second.Addr(), OTHER_MAC, "Two");
    MainWindow window;
    QVERIFY(ConnectTo(window, first, disc1));
    // The second device is only listed by this. The window stays with the first, as the stored MAC
    // is that of the connected device.
    QVERIFY(Announce(window, disc2));

    // Made before the switch, as the first device may see its event connection close while the
    // switch is still running.
    QSignalSpy closed(&first, &TestDevice::SigEventsClosed);
    window.GetConnection()->SlotDeviceAction(OTHER_MAC);
    QVERIFY(window.IsConnected());
    QCOMPARE(window.GetMac(), OTHER_MAC);
    QTRY_VERIFY(second.HasEventConnection());
    QTRY_VERIFY(closed.count() > 0 || !first.HasEventConnection());
    // The device left behind is taken off the list as well, so the menu below offers only the new
    // one.
    QCOMPARE(window.GetDeviceManager()->GetDeviceIndex(MAC), -1);
    QCOMPARE(window.GetTopWindow()->GetDeviceName(), QString("Two"));
    QVERIFY(window.GetTopWindow()->isEnabled());

    // The device menu lists what is discovered, by MAC.
    window.GetConnection()->SlotDevice();
    QCOMPARE(window.GetDeviceMenuMap().keys(), QStringList{OTHER_MAC});
}

void TestMainWindow::announcementFlood_data()
{
    QTest::addColumn<bool>("throughSocket");
    QTest::newRow("handed to the manager") << false;
    // While the page's rebuilds keep the window busy.
    QTest::newRow("through the discovery socket") << true;
}

void TestMainWindow::announcementFlood()
{
    // A flood of announcements from many hosts fills the heard list. The
    // page is rebuilt at most once per interval, with the latest list, not
    // once per announcement, however long the flood takes to arrive; and
    // the remembered device announcing afterwards is still heard, gets in
    // and connects.
    QFETCH(bool, throughSocket);
    TestDevice device;
    device.SetReply("Etc", "AppInfo", DeviceInfo(MAC, "1.0.1720"));
    device.SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    RememberDevice(MAC);
    TestDiscovery disc(device.Host(), device.Addr(), MAC);
    MainWindow window;
    QCOMPARE(window.GetStack()->currentWidget(), window.GetDeviceListWindow());
    QStandardItemModel *rows = window.GetDeviceListWindow()->GetListDevice()->BuiltRows();
    QElapsedTimer clock;
    clock.start();
    QList<qint64> rebuilds;
    connect(rows, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex &, int first, int) {
        // A rebuild fills an emptied model, so an insertion at row 0 marks the start of one; the
        // rows that follow go in behind it and are not counted.
        if (first == 0)
            rebuilds << clock.elapsed();
    });
    UDPClient *client = window.GetDeviceManager()->GetSSDPManager()->GetUdpClient();
    QSignalSpy heard(client, &UDPClient::SigRespDeviceItem);
    // One hundred more than the list holds, so the limit is passed whatever its value.
    const int flood = DeviceManager::kMaxDevices + 100;
    for (int n = 0; n < flood; ++n) {
        const QString host = QString("127.1.%1.%2").arg(n / 250).arg(1 + n % 250);
        TestDiscovery other(
            host, host + ":5000",
            QString("02:00:00:01:%1:%2").arg(n / 256, 2, 16, QChar('0')).arg(n % 256, 2, 16, QChar('0')),
            QString("Zu %1").arg(n));
        if (!throughSocket) {
            window.GetDeviceManager()->SlotRespDeviceItem(QString::fromUtf8(other.AliveText()), host);
            continue;
        }
        // Nothing reads the socket while the loop sends, so after each hundred announcements the
        // event loop gets 5 ms to empty the buffer. Without these pauses datagrams would be lost
        // and the count of those heard would fall short.
        QVERIFY(other.SendAlive(client->GetSSDPPort()));
        // In pieces the socket's buffer holds.
        if (n % 100 == 99)
            QTest::qWait(5);
    }
    if (throughSocket)
        QTRY_COMPARE(heard.count(), flood);
    // The surplus is held back by the manager itself, and the page then shows just as many rows.
    QCOMPARE(window.GetDeviceManager()->GetDeviceList().ArraySize(), DeviceManager::kMaxDevices);
    QTRY_COMPARE(rows->rowCount(), DeviceManager::kMaxDevices);
    // A slow machine spreads the flood over more intervals and so more
    // rebuilds, but no two come closer than an interval (less the 5 % a
    // coarse timer may fire early).
    QVERIFY(!rebuilds.isEmpty());
    for (int i = 1; i < rebuilds.size(); ++i) {
        const qint64 gap = rebuilds.at(i) - rebuilds.at(i - 1);
        // The 10 % allowed here covers the 5 % of the timer and the rounding of both times to
        // whole milliseconds.
        QVERIFY2(gap >= DeviceListWindow::kRebuildMs * 9 / 10,
                 qPrintable(QString("rebuild %1 came %2 ms after the one before").arg(i).arg(gap)));
    }

    // The list is full at this point, so the call succeeds only if the remembered device is let in
    // all the same.
    QVERIFY(Announce(window, disc));
    QTRY_VERIFY(window.IsConnected());
    QCOMPARE(window.GetMac(), MAC);
    // The list has not grown, so an earlier entry had to make room.
    QCOMPARE(window.GetDeviceManager()->GetDeviceList().ArraySize(), DeviceManager::kMaxDevices);
}

void TestMainWindow::settings()
{
    TestDevice device;
    device.SetReply("Etc", "AppInfo", DeviceInfo(MAC, "1.0.1720", "uuid-1", "127.0.0.9"));
    device.SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    TestDiscovery disc(device.Host(), device.Addr(), MAC);
    {
        // The inner blocks matter: each window is destroyed before the settings are read or
        // changed, so what it writes while closing down is already there and cannot overwrite the
        // change.
        MainWindow window;
        QVERIFY(ConnectTo(window, device, disc));
    }
    {
        SettingIO settings;
        settings.beginGroup("MainWindow");
        QCOMPARE(settings.value("recent_device").toString(), MAC);
        QCOMPARE(settings.value("recent_addr").toString(), device.Addr());
        QVERIFY(!settings.value("geometry").toByteArray().isEmpty());
        // Plants a remembered device by hand, with a MAC that none of the announcements use, so it
        // can only come from the settings.
        settings.setValue("node_wol", "[{\"Mac\":\"aa\",\"WolAddr\":\"127.0.0.9\",\"Val\":\"ZU\"}]");
        settings.endGroup();
    }
    {
        MainWindow window;
        QCOMPARE(window.GetMac(), MAC);
        QCOMPARE(window.GetAddr(), device.Addr());
        QCOMPARE(window.GetDeviceManager()->GetAppDeviceIndex("aa"), 0);

        // Emptying the remembered list is written, so the device stays gone.
        window.GetDeviceManager()->RemoveAppDevice(0);
        // MAC was stored as the recent device by the first window, so the announcement connects
        // without a pick.
        QVERIFY(Announce(window, disc));
        QTRY_VERIFY(window.IsConnected());
    }
    {
        SettingIO settings;
        settings.beginGroup("MainWindow");
        // An empty array has to be written out. Leaving the key as it was would bring the removed
        // device back at the next start.
        QCOMPARE(settings.value("node_wol").toString(), QString("[]"));
        settings.setValue("node_wol", "not json");
        settings.endGroup();
    }
    // The setting is read while the window is made, so the log has to be emptied before that for
    // the message to be found.
    TestUtil::ClearLog();
    MainWindow window;
    // A text that is no JSON leaves no array behind, so a size below zero is accepted like an
    // empty list.
    QVERIFY(window.GetDeviceManager()->GetAppDeviceList().ArraySize() <= 0);
    bool logged = false;
    for (const QString &line : TestUtil::LogLines())
        logged = logged || TestUtil::LogMessage(line) == "invalid json - wake on lan setting";
    QVERIFY(logged);
}

// The size given to the window is kept at its close; nothing else is written then.
void TestMainWindow::windowKeysOnClose()
{
    const QSize size(1100, 700);
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(size);
        // The window system may apply the new size later, and closing before that would store the
        // old one.
        QTRY_COMPARE(window.size(), size);
        QVERIFY(window.close());
    }
    SettingIO settings;
    settings.beginGroup("MainWindow");
    // The comparison is exact, so it also shows that no recent device or address is written when
    // none was connected. The keys come sorted by name.
    QCOMPARE(settings.childKeys(), (QStringList{"geometry", "window_area"}));
    QCOMPARE(settings.value("window_area").toRect().size(), size);
    settings.endGroup();
    // It comes back as it was where the screen holds it; the test screen
    // is smaller than the minimum, so there it is the screen's room.
    const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size() - QSize(0, titleBar);
    MainWindow again;
    // The order of the two calls matters: the size is first cut to the room, then raised to the
    // minimum, so the minimum wins where they disagree. In a room of 1000 by 600, 1100 by 700 is
    // first cut to 1000 by 600.
    QCOMPARE(again.size(), size.boundedTo(room).expandedTo(MainWindow::MinimumSize()));
}

// Closed on a monitor that is gone: the window comes back on the screen
// there is, as large as it holds.
void TestMainWindow::storedWindowComesBackOnScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
        SettingIO settings;
        settings.beginGroup("MainWindow");
        // Starts 500 pixels beyond the right edge, so no part of the stored area lies on the
        // screen.
        settings.setValue("window_area", QRect(screen.right() + 500, 100, 1100, 700));
        settings.endGroup();
    }
    MainWindow window;
    const QRect placed = window.geometry();
    // Only the corner is required to be on the screen, because the minimum size may reach over the
    // far edges of a small one.
    QVERIFY2(screen.contains(placed.topLeft()), qPrintable(QString("%1,%2").arg(placed.x()).arg(placed.y())));
    // The client area, below the title bar.
    const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QSize room = screen.size() - QSize(0, titleBar);
    QCOMPARE(placed.size(), QSize(1100, 700).boundedTo(room).expandedTo(window.minimumSize()));
}

void TestMainWindow::powerOff()
{
    TestDevice device;
    device.SetReply("Etc", "AppInfo", DeviceInfo(MAC, "1.0.1720", "uuid-1", "127.0.0.9"));
    device.SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    TestDiscovery disc(device.Host(), device.Addr(), MAC);
    MainWindow window;
    QVERIFY(ConnectTo(window, device, disc));
    // Gives the window an event ID, which the power-off request has to carry.
    device.PushEvent("{\"Cmd0\":\"Dev\",\"EventID\":5}");
    QTRY_COMPARE(window.GetEventID(), 5);

    // Twice with wake-on-LAN ticked: remembered once.
    for (int i = 0; i < 2; ++i) {
        device.ClearBodies();
        window.SlotMenuAction(iSideMenu_PowerOff);
        QCOMPARE(device.Bodies(), QStringList{"{\"Cmd0\":\"Setup\",\"Cmd1\":\"PowerOff\",\"EventID\":5,\"WOL\":true}"});
    }
    // The second power-off finds the MAC already remembered and must update that entry instead of
    // adding another.
    QCOMPARE(window.GetDeviceManager()->GetAppDeviceList().ArraySize(), 1);
    QCOMPARE(window.GetDeviceManager()->GetAppDeviceValue(MAC, "WolAddr"), QString("127.0.0.9"));
    QCOMPARE(window.GetDeviceManager()->GetDeviceIndex(MAC), -1);

    // The power-on page offers it.
    window.SlotMenuAction(iSideMenu_PowerOn);
    DeviceListWindow *page = qobject_cast<DeviceListWindow *>(window.GetStack()->currentWidget());
    // The power-on page is of the same class as the discovery page but a separate object, filled
    // from the remembered devices.
    QVERIFY(page && page != window.GetDeviceListWindow());
    QCOMPARE(page->GetTitle(), QString("Power on"));
    QCOMPARE(TestUtil::Last(Titles(window)), QString("Power on"));

    // Waking it leaves the device, remembers the wake address and waits for
    // the device to announce itself.
    emit page->SigSelectDevice(MAC, QString(), "ZU-100", QString());
    QVERIFY(!window.IsConnected());
    // The pick carried an empty address, so this one was looked up among the remembered devices.
    QCOMPARE(window.GetAddr(), QString("127.0.0.9"));
    {
        SettingIO settings;
        QCOMPARE(settings.value("MainWindow/recent_addr").toString(), QString("127.0.0.9"));
        QVERIFY(settings.value("MainWindow/node_wol").toString().contains(MAC));
    }
    QVERIFY(ConnectTo(window, device, disc));
    device.PushEvent("{\"Cmd0\":\"Dev\",\"EventID\":5}");
    QTRY_COMPARE(window.GetEventID(), 5);

    // Unticked: forgotten. Cancelled: nothing sent.
    m_Dialogs.On("PowerOffDialog", [](QDialog *dialog) {
        // The handler runs while the dialog is open and changes it as a user would before pressing
        // OK.
        dialog->findChild<QCheckBox *>("cbWol")->setChecked(false);
        return int(QDialog::Accepted);
    });
    device.ClearBodies();
    window.SlotMenuAction(iSideMenu_PowerOff);
    QCOMPARE(device.Bodies(), QStringList{"{\"Cmd0\":\"Setup\",\"Cmd1\":\"PowerOff\",\"EventID\":5,\"WOL\":false}"});
    // Switching off without wake-on-LAN removes the entry the earlier rounds had stored, which
    // leaves the remembered list empty for the last check.
    QCOMPARE(window.GetDeviceManager()->GetAppDeviceIndex(MAC), -1);
    m_Dialogs.On("PowerOffDialog", DialogStandIn::Reject());
    device.ClearBodies();
    window.SlotMenuAction(iSideMenu_PowerOff);
    QVERIFY(device.Bodies().isEmpty());

    m_Dialogs.seen.clear();
    // With nothing remembered a message takes the place of an empty page.
    window.SlotMenuAction(iSideMenu_PowerOn);
    QCOMPARE(m_Dialogs.seen, QStringList{"CommonDialog:No devices found"});
}

// Power on to a remembered device that is already heard: it may have gone
// to standby without a goodbye, so the packet goes out; it announces
// nothing new, so the program connects to it as a pick in the list does.
// One still waking answers nothing yet and connects once it announces itself.
void TestMainWindow::powerOnToAwakeDevice_data()
{
    QTest::addColumn<bool>("waking");
    QTest::newRow("awake") << false;
    QTest::newRow("still waking") << true;
}

void TestMainWindow::powerOnToAwakeDevice()
{
    QFETCH(bool, waking);
    TestDevice first, second;
    for (TestDevice *d : {&first, &second})
        d->SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    first.SetReply("Etc", "AppInfo", DeviceInfo(MAC, "1.0.1720"));
    // Its wake address is the host the second discovery helper uses, so the wake packet can be
    // caught there.
    second.SetReply("Etc", "AppInfo", DeviceInfo(OTHER_MAC, "1.0.1720", "uuid-2", second.Host()));
    TestDiscovery disc1(first.Host(), first.Addr(), MAC, "One");
    TestDiscovery disc2(second.Host(), second.Addr(), OTHER_MAC, "Two");
    // Done before the window sends anything, as the wake packet goes out during the pick.
    TestDiscovery::ListenOnLoopback(disc2.WakePort());
    MainWindow window;
    QVERIFY(ConnectTo(window, first, disc1));
    QVERIFY(Announce(window, disc2));
    // Puts the device among the remembered ones directly, which saves connecting it and switching
    // it off first.
    window.GetDeviceManager()->AddAppDevice(OTHER_MAC, second.Host(), "1.0.1720", "uuid-2");
    second.ClearBodies();
    if (waking)
        second.SetFault(TestDevice::FaultClose, "Etc");

    window.SlotMenuAction(iSideMenu_PowerOn);
    DeviceListWindow *page = qobject_cast<DeviceListWindow *>(window.GetStack()->currentWidget());
    QVERIFY(page && page != window.GetDeviceListWindow());
    QSignalSpy observed(&second, &TestDevice::SigObserved);
    emit page->SigSelectDevice(OTHER_MAC, QString(), "Two", QString());
    // Put back before the checks that follow, because a failed check returns at once and would
    // leave the wake port set for the tests after this one.
    TestDiscovery::ListenOnLoopback();

    QVERIFY(disc2.WaitForWake());
    // Exactly one packet is expected, with the bytes the client itself builds for this MAC.
    QCOMPARE(disc2.TakeWakePackets(), QList<QByteArray>{UDPClient::MakeWolPacket(OTHER_MAC)});
    QCOMPARE(second.Bodies().value(0), QString("{\"Cmd0\":\"Etc\",\"Cmd1\":\"AppInfo\"}"));
    if (waking) {
        // The failed request is taken as a device still starting: no connection, and no message to
        // the user either.
        QVERIFY(!window.IsConnected());
        QVERIFY(m_Dialogs.seen.isEmpty());
        second.SetFault(TestDevice::FaultNone, "Etc");
        QVERIFY(Announce(window, disc2));
    }
    QVERIFY(window.IsConnected());
    QCOMPARE(window.GetMac(), OTHER_MAC);
    // The address in use is the announced one, not the wake address that the power-on page worked
    // with.
    QCOMPARE(window.GetAddr(), second.Addr());
    QCOMPARE(window.GetTopWindow()->GetDeviceName(), QString("Two"));
    QVERIFY(second.HasEventConnection() || observed.wait(TestUtil::kAnswerWait));
}

// Another device picked while a powered-on one is asked for its
// information is not taken as waking: its failure is told.
void TestMainWindow::pickWhilePoweringOn()
{
    const QString thirdMac = "66:77:88:99:aa:cc";
    TestDevice second, third;
    for (TestDevice *d : {&second, &third})
        d->SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    second.SetReply("Etc", "AppInfo", DeviceInfo(OTHER_MAC, "1.0.1720", "uuid-2", second.Host()));
    // Holds the answer back for 1.5 seconds, so the second pick, made after 200 ms, falls inside
    // the wait.
    second.SetDelay(1500, "Etc");
    third.SetFault(TestDevice::FaultClose, "Etc");
    TestDiscovery disc2(second.Host(), second.Addr(), OTHER_MAC, "Two");
    TestDiscovery disc3(third.Host(), third.Addr(), thirdMac, "Three");
    TestDiscovery::ListenOnLoopback(disc2.WakePort());
    MainWindow window;
    QVERIFY(Announce(window, disc2));
    QVERIFY(Announce(window, disc3));
    window.GetDeviceManager()->AddAppDevice(OTHER_MAC, second.Host(), "1.0.1720", "uuid-2");

    window.SlotMenuAction(iSideMenu_PowerOn);
    DeviceListWindow *page = qobject_cast<DeviceListWindow *>(window.GetStack()->currentWidget());
    QVERIFY(page && page != window.GetDeviceListWindow());
    // Set up before the first pick, since that call does not return until its request is finished.
    // The timer fires in the event loop running inside it.
    QTimer::singleShot(200, &window, [&]() {
        emit window.GetDeviceListWindow()->SigSelectDevice(thirdMac, third.Addr(), "Three", disc3.Kind());
    });
    emit page->SigSelectDevice(OTHER_MAC, QString(), "Two", QString());
    TestDiscovery::ListenOnLoopback();

    QVERIFY(disc2.WaitForWake());
    // Looks for the one message within all that were shown, so the outcome of the first request
    // does not matter here.
    QVERIFY2(m_Dialogs.seen.join('\n').contains("The information of Three could not be read."),
             qPrintable(m_Dialogs.seen.join('\n')));
    // The device that failed stays in the list and can be picked again.
    QVERIFY(window.GetDeviceManager()->GetDeviceIndex(thirdMac) >= 0);
}

// A power blip: the device dropped, the user picks it while it boots, and
// it comes back while "could not be read" is up; the device list is built
// again under the box, its editors with it. The press handed over before
// the box ran, so nothing returns into the editor that went.
void TestMainWindow::deviceBackWhileItsBoxIsUp()
{
    TestDevice device, other;
    device.SetFault(TestDevice::FaultClose, "Etc");
    TestDiscovery disc(device.Host(), device.Addr(), MAC, "One");
    // A second device, despite the variable's name: its announcement changes the list, and that is
    // what has the page built again.
    TestDiscovery back(other.Host(), other.Addr(), OTHER_MAC, "Two");
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(Announce(window, disc));
    ListDeviceEditor *editor = nullptr;
    // The editors are made along with the rows, some time after the announcement, so one has to be
    // waited for.
    QTRY_VERIFY((editor = window.GetDeviceListWindow()->findChild<ListDeviceEditor *>()) != nullptr);
    // The rebuild deletes the editor, and the pointer turning null is how the handler sees that it
    // has happened.
    QPointer<ListDeviceEditor> pressed(editor);
    bool gone = false;
    m_Dialogs.On("CommonDialog", [&](QDialog *) {
        // From here on the handler plays the time during which the box is open; it returns only
        // when the editor is gone or the time is up.
        device.SetFault(TestDevice::FaultNone, "Etc");
        Announce(window, back);
        QEventLoop loop;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &loop, [&]() {
            if (!pressed)
                loop.quit();
        });
        poll.start(5);
        QTimer::singleShot(TestUtil::kAnswerWait, &loop, &QEventLoop::quit);
        loop.exec();
        // Only noted here and checked by the test itself, because QVERIFY contains a plain return
        // and cannot stand in a function that returns an int.
        gone = !pressed;
        return int(QDialog::Accepted);
    });

    QTest::mousePress(pressed->GetLabelDevice(), Qt::LeftButton);
    // When the press returns no box has been shown yet: the pick is passed on for later, and the
    // editor's mouse handling is already over when the box opens.
    QVERIFY2(m_Dialogs.seen.isEmpty(), qPrintable(m_Dialogs.seen.join('\n')));
    QTRY_VERIFY(m_Dialogs.seen.join('\n').contains("The information of One could not be read."));
    QVERIFY(gone);
    QTRY_COMPARE(window.GetStack()->currentWidget(), window.GetDeviceListWindow());
    // One editor for each announced device, so the list was built anew with both.
    QTRY_COMPARE(window.GetDeviceListWindow()->findChildren<ListDeviceEditor *>().size(), 2);
}

void TestMainWindow::progress()
{
    TestDevice device;
    device.SetReply("Etc", "AppInfo", DeviceInfo(MAC, "1.0.1720"));
    device.SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    TestDiscovery disc(device.Host(), device.Addr(), MAC);
    MainWindow window;
    QVERIFY(ConnectTo(window, device, disc));
    // The task window is made by the first task: an end with none before
    // shows nothing.
    QVERIFY(!window.GetProgressDialog());
    device.PushEvent("{\"Cmd0\":\"Progress\",\"Cmd1\":\"End\",\"Title\":\"Early\"}");
    // Serves as a marker. Events of one connection arrive in order, so once the ID is 8 the end
    // event before it has been handled, and the missing dialog means something.
    device.PushEvent("{\"Cmd0\":\"Dev\",\"EventID\":8}");
    QTRY_COMPARE(window.GetEventID(), 8);
    QVERIFY(!window.GetProgressDialog());
    device.PushEvent("{\"Cmd0\":\"Dev\",\"EventID\":9}");
    QTRY_COMPARE(window.GetEventID(), 9);

    device.PushEvent("{\"Cmd0\":\"Progress\",\"Cmd1\":\"RipINFO\",\"Title\":\"Ripping\",\"Disp\":\"Track 2\","
                     "\"CurrSec\":65,\"TotalSec\":3600,\"Count\":2,\"Total\":10,\"Back\":true,\"Stop\":true,"
                     "\"Skip\":false,\"TaskID\":31}");
    QTRY_VERIFY(window.GetProgressDialog() && window.GetProgressDialog()->isVisible());
    ProgressDialog *dialog = window.GetProgressDialog();
    QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(dialog->windowTitle(), QString("Ripping"));
    QCOMPARE(dialog->findChild<QLabel *>("labelContent")->text(), QString("Track 2"));
    // 65 seconds read 01:05, while 3600 read 01:00:00, so the hours appear only when there are
    // some.
    QCOMPARE(dialog->findChild<QLabel *>("labelCurTime")->text(), QString("01:05"));
    QCOMPARE(dialog->findChild<QLabel *>("labelTotTime")->text(), QString("01:00:00"));
    // The bar follows Count and Total, 2 of 10, and not the seconds.
    QCOMPARE(dialog->findChild<QProgressBar *>("progressBar")->value(), 2);
    QCOMPARE(dialog->findChild<QProgressBar *>("progressBar")->maximum(), 10);
    // Back, Stop and Skip in the event decide which buttons are there, and the closing button is
    // kept for the end form.
    QVERIFY(!dialog->findChild<QPushButton *>("btnBack")->isHidden());
    QVERIFY(dialog->findChild<QPushButton *>("btnSkip")->isHidden());
    QVERIFY(dialog->findChild<QPushButton *>("btnClose")->isHidden());
    QCOMPARE(dialog->GetTaskID(), 31);
    // The progress event carries no event ID, so the dialog takes the window's latest, 9 and not
    // 8.
    QCOMPARE(dialog->GetEventID(), 9);

    const struct
    {
        const char *button;
        const char *body;
    } buttons[] = {
        {"btnBack", "{\"Cmd0\":\"Task\",\"Cmd1\":\"Quit\",\"EventID\":9,\"TaskID\":31}"},
        {"btnStop", "{\"Cmd0\":\"Task\",\"Cmd1\":\"Stop\",\"EventID\":9,\"TaskID\":31}"},
        {"btnSkip", "{\"Cmd0\":\"Task\",\"Cmd1\":\"Skip\",\"EventID\":9,\"TaskID\":31}"},
    };
    for (const auto &b : buttons) {
        device.ClearBodies();
        // click() works on a hidden button too, which is why Skip can be tried although the event
        // left it out.
        dialog->findChild<QPushButton *>(b.button)->click();
        QCOMPARE(device.Bodies(), QStringList{b.body});
        // Pressing a button only sends the request; the dialog stays until the device reports the
        // end.
        QVERIFY(dialog->isVisible());
    }

    // The end form: only OK, which asks the CD pages to eject and closes.
    device.PushEvent("{\"Cmd0\":\"Progress\",\"Cmd1\":\"end\",\"Title\":\"Done\",\"msg\":\"Ripped\"}");
    // The end is sent as "end" here and as "End" elsewhere in this test, and both spellings have
    // to work.
    QTRY_COMPARE(dialog->windowTitle(), QString("Done"));
    QCOMPARE(dialog->findChild<QLabel *>("labelContent")->text(), QString("Ripped"));
    // The end event has no Count, so the bar is set to full by the dialog.
    QCOMPARE(dialog->findChild<QProgressBar *>("progressBar")->value(), 100);
    QVERIFY(dialog->findChild<QPushButton *>("btnBack")->isHidden());
    QVERIFY(!dialog->findChild<QPushButton *>("btnClose")->isHidden());
    QSignalSpy eject(&window, &MainWindow::SigEjectCD);
    dialog->findChild<QPushButton *>("btnClose")->click();
    QCOMPARE(eject.count(), 1);
    QVERIFY(!dialog->isVisible());

    // An end event does not bring a closed window back; other kinds do nothing.
    device.PushEvent("{\"Cmd0\":\"Progress\",\"Cmd1\":\"End\",\"Title\":\"Again\"}");
    // The closed dialog still takes the new title, which proves that the event arrived and makes
    // the check that it stays hidden meaningful.
    QTRY_COMPARE(dialog->windowTitle(), QString("Again"));
    QVERIFY(!dialog->isVisible());
    device.PushEvent("{\"Cmd0\":\"Progress\",\"Cmd1\":\"Other\",\"Title\":\"No\"}");
    device.PushEvent("{\"Cmd0\":\"Dev\",\"EventID\":10}");
    // Again a marker: with the ID at 10 the unknown kind before it has been handled, and the title
    // must be unchanged.
    QTRY_COMPARE(window.GetEventID(), 10);
    QCOMPARE(dialog->windowTitle(), QString("Again"));
}

// The main window closed while a device task is shown: the task box goes
// with it and the program quits, the window's keys saved. Run in a child,
// as a quit leaves this process's event loops ended.
void TestMainWindow::closedWithATaskShown()
{
    // The test function runs in two processes. The parent skips this branch and starts the child,
    // which enters it and reports its result by printing a line.
    if (TestUtil::InQuitChild()) {
        TestDevice device;
        device.SetReply("Etc", "AppInfo", DeviceInfo(MAC, "1.0.1720"));
        device.SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
        TestDiscovery disc(device.Host(), device.Addr(), MAC);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(ConnectTo(window, device, disc));
        device.PushEvent("{\"Cmd0\":\"Progress\",\"Cmd1\":\"RipINFO\",\"Title\":\"Ripping\",\"Disp\":\"1\","
                         "\"Count\":1,\"Total\":10,\"Stop\":true,\"TaskID\":3}");
        QTRY_VERIFY(window.GetProgressDialog() && window.GetProgressDialog()->isVisible());
        // Being a child of the main window is what ties the box's life to it.
        QCOMPARE(window.GetProgressDialog()->parentWidget(), &window);
        // Queued before exec() is called, so the window closes once the loop runs and the quit has
        // a loop to end.
        QTimer::singleShot(0, &window, [&window]() { window.close(); });
        // Left running, the task box would keep this loop turning.
        QTimer::singleShot(20000, []() {
            // Reached only if the loop has not ended after 20 seconds. The text is flushed by hand
            // because _Exit does not write out buffered output.
            std::printf("still running\n");
            std::fflush(stdout);
            std::_Exit(1);
        });
        QApplication::exec();
        const bool boxShown = window.GetProgressDialog() && window.GetProgressDialog()->isVisible();
        SettingIO settings;
        settings.beginGroup("MainWindow");
        std::printf("quit, box %s, keys %s\n", boxShown ? "shown" : "gone", qPrintable(settings.childKeys().join(',')));
        std::fflush(stdout);
        // Leaves without running destructors or the rest of Qt Test, so the printed line is the
        // child's result.
        std::_Exit(0);
    }
    const QByteArray out = TestUtil::RunQuitChild(TestUtil::kAnswerWait);
    // The whole line is asked for, so a child that hung or ended early fails here as well, with
    // its output as the message.
    QVERIFY2(out.contains("quit, box gone,"), out.constData());
    QVERIFY2(out.contains("geometry") && out.contains("window_area"), out.constData());
}

// Every widget an event reaches, the play bar, the "Now play" page and the
// progress box, leaves its look alone when the event repeats what it shows:
// a style sheet set again repolishes the widget and all below it, which a
// device repeating its state many times a second turns into a frozen window.
void TestMainWindow::sameEventsChangeNothing()
{
    TestDevice device;
    device.SetReply("Etc", "AppInfo", DeviceInfo(MAC, "1.0.1720"));
    device.SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    TestDiscovery disc(device.Host(), device.Addr(), MAC);
    MainWindow window;
    window.show();
    QVERIFY(ConnectTo(window, device, disc));
    // The device page's last rebuild after the pick runs on discovery's own
    // clock, not on an event: let it pass (its timer ends with no rebuild
    // pending) before looks are counted.
    QTimer *rebuild = window.GetDeviceListWindow()->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    // The timer is found by type as a direct child of the page, so a second timer added there
    // could make this the wrong one.
    QVERIFY(rebuild);
    QTRY_VERIFY(!rebuild->isActive());
    int handled = 0;
    // Counts the events handled. The tests below wait for this number, since an event that changes
    // nothing leaves no other trace to wait for.
    connect(window.GetObserverManager()->GetObserverClient(), &ObserverClient::SigConnect, this,
            [&handled]() { ++handled; });
    CJsonNode info(CJsonNode::Object);
    info.Add("Src", "Music DB");
    // Opens the "Now play" page, so that the events reach it as well as the play bar.
    window.SlotSetPlayInfo(info, true);
    QVERIFY(window.GetQueuelistWindow());

    // Three play states from different sources, then a running task and its end. Each differs from
    // the one before, so its first arrival really changes the display.
    const QByteArray events[] = {
        "{\"Cmd0\":\"NowPlaying\",\"PlayState\":\"Play\",\"Src\":\"Music DB\",\"Top\":\"Song\",\"Bot\":"
        "\"Artist\",\"Duration\":200000,\"PlayTime\":1000,\"Volume\":12,\"PlayPause\":true,\"Next\":true,"
        "\"Repeat\":\"RM_R_ALL\",\"ID\":\"3\",\"Album\":\"Blue\",\"MQA\":\"Blue\",\"Format\":\"FLAC\","
        "\"Total\":9,\"CurrPlay\":2}",
        "{\"Cmd0\":\"NowPlaying\",\"PlayState\":\"Pause\",\"Src\":\"FM Radio\",\"Top\":\"98.1\","
        "\"Recordable\":true,\"Record\":true,\"Repeat\":\"RM_NORMAL\"}",
        "{\"Cmd0\":\"NowPlaying\",\"PlayState\":\"Play\",\"Src\":\"Bluetooth\",\"Top\":\"Phone\"}",
        "{\"Cmd0\":\"Progress\",\"Cmd1\":\"RipINFO\",\"Title\":\"Ripping\",\"Disp\":\"Track 2\","
        "\"CurrSec\":65,\"TotalSec\":3600,\"Count\":2,\"Total\":10,\"Back\":true,\"Stop\":true,"
        "\"Skip\":false,\"TaskID\":31}",
        "{\"Cmd0\":\"Progress\",\"Cmd1\":\"end\",\"Title\":\"Done\",\"msg\":\"Ripped\"}",
    };
    for (const QByteArray &event : events) {
        // The first arrival may change looks as it likes and is not recorded.
        device.PushEvent(event);
        QTRY_COMPARE(handled, 1);
        QVERIFY(TestUtil::CoversSettled());
        // Lets delayed changes of the first arrival pass, so they are not counted against the
        // second.
        QTest::qWait(50);
        // Made anew for each event and only after things have settled, so it sees the repeated
        // event alone.
        const LookChanges changes;
        device.PushEvent(event);
        QTRY_COMPARE(handled, 2);
        QVERIFY(TestUtil::CoversSettled());
        QTest::qWait(50);
        QVERIFY2(changes.Seen().isEmpty(), qPrintable(event + ": " + changes.Seen().join(' ')));
        // Back to zero, as each round expects to count exactly two.
        handled = 0;
    }
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the classes with Q_OBJECT are defined in a source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
