#include <QtTest>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStackedWidget>

#include <atomic>
#include <chrono>
#include <csignal>
#include <execinfo.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>
#include <cstdio>
#include <thread>

#include "manager/DeviceManager.h"
#include "manager/SSDPManager.h"
#include "manager/UpdateManager.h"
#include "network/UDPClient.h"
#include "support/DialogStandIn.h"
#include "support/TestDevice.h"
#include "support/TestDiscovery.h"
#include "support/TestMusicDB.h"
#include "support/TestUtil.h"
#include "util/AppRestarter.h"
#include "util/InstallerLauncher.h"
#include "util/SettingIO.h"
#include "util/UrlOpener.h"
#include "widget/DeviceListWindow.h"
#include "widget/MainWindow.h"
#include "widget/SideMenuId.h"
#include "widget/UpdateWindow.h"
#include "widget/formBottom/ListDeviceEditor.h"

#ifdef RYN_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

// Random use of the whole program, as a user's hours go: the real main window
// against the test device, driven by a seeded generator. Each action picks
// what is shown and enabled now, in every window of the program, and clicks
// it (double and right clicks too), keys it, scrolls it, or resizes the
// window, while the device pushes events, drops and comes back and fails its
// commands for a while. A crash, a sanitizer report, a modal box that stays,
// or the window not answering for a second (five under a sanitizer) fails
// it. The seed and every
// action go to a file as they are done, and the last ones are printed when
// it fails, so that the seed replays the run.
//
//   RYN_RANDOM_SEED=n       one run of that seed instead of the fixed ones
//   RYN_RANDOM_SECONDS=s    how long each seed runs (default 25)
//   RYN_RANDOM_LOG=file     where the actions go (default randomuse-<seed>.log)
//   RYN_RANDOM_HANG_MS=ms   the bound of a window that does not answer
//
// tools/random_use.sh runs any seed for any time.
class TestRandomUse : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void randomUse_data();
    void randomUse();

private:
    bool Join();
    void Act();
    void ActOnDevice();
    void Click(QWidget *widget, Qt::MouseButton button, bool twice);
    void Key(QWidget *target);
    QWidget *PickWidget();
    QWidget *KeyTarget() const;
    void Note(const QString &action);
    void TurnFor(int ms);
    void CheckModal();

    TestDevice *m_Device = nullptr;
    TestMusicDB *m_DB = nullptr;
    TestDiscovery *m_Disc = nullptr;
    MainWindow *m_Window = nullptr;
    DialogStandIn m_Dialogs;
    QRandomGenerator m_Random;
    int m_nActions = 0;
    int m_nEventID = 100;
    int m_nFaultActions = 0; // commands fail until this many more actions passed
    QFile m_Log;
    QString m_Failure;
    QPointer<QWidget> m_Modal;
    QElapsedTimer m_ModalSince;
    QElapsedTimer m_Ending;
    qint64 m_nSlowest = 0;
};

namespace {

const QString MAC = "00:11:22:33:44:55";

// What the watchdog and a crash report print: the run and its last actions.
std::atomic<qint64> g_Beat{0};
std::atomic<bool> g_Watching{false};
char g_LogPath[512] = {};
unsigned g_Seed = 0;

qint64 NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void PrintLastActions()
{
    std::fprintf(stderr, "random use: seed %u; the actions are in %s; the last ones:\n", g_Seed, g_LogPath);
    FILE *file = std::fopen(g_LogPath, "r");
    if (!file)
        return;
    // The last 40 lines.
    long ends[41] = {};
    int count = 0;
    int c;
    long at = 0;
    while ((c = std::fgetc(file)) != EOF) {
        ++at;
        if (c == '\n')
            ends[count++ % 41] = at;
    }
    const long from = count > 40 ? ends[(count - 41) % 41] : 0;
    std::fseek(file, from, SEEK_SET);
    while ((c = std::fgetc(file)) != EOF)
        std::fputc(c, stderr);
    std::fclose(file);
    std::fflush(stderr);
}

void OnFatalSignal(int signal)
{
    PrintLastActions();
    std::raise(signal);
}

// A sanitizer runs the program many times slower, and the suite runs
// beside every other test: there the bound is five seconds.
// RYN_RANDOM_HANG_MS sets another.
int HangLimitMs()
{
    static const int limit = qEnvironmentVariableIsSet("RYN_RANDOM_HANG_MS")
                                 ? qEnvironmentVariableIntValue("RYN_RANDOM_HANG_MS")
#ifdef RYN_SANITIZED
                                 : 5000;
#else
                                 : 1000;
#endif
    return limit;
}

// Where the window is when it does not answer: its thread prints its own
// stack when asked.
pthread_t g_Window;

void OnStackAsked(int)
{
    static const char head[] = "random use: the window's thread is at:\n";
    (void)!write(2, head, sizeof(head) - 1);
    void *frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), 2);
}

} // namespace

void TestRandomUse::initTestCase()
{
    TestUtil::IsolateStandardPaths();
    TestDiscovery::ListenOnLoopback();
    UpdateWindow::SetManagerSetup([](UpdateManager *manager) { manager->SetUpdateHost("127.0.0.1:9"); });
    // Nothing leaves the test: no browser, no installer, no second program.
    UrlOpener::SetOpener([](const QUrl &) { return true; });
    InstallerLauncher::SetLauncher([](const QString &) { return false; });
    AppRestarter::SetLauncher([](const QString &, const QStringList &) { return false; });
    // On a stack of its own: a stack overflow is one of the crashes.
    static char altStack[256 * 1024];
    stack_t stack = {};
    stack.ss_sp = altStack;
    stack.ss_size = sizeof(altStack);
    sigaltstack(&stack, nullptr);
    struct sigaction action = {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (int signal : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE})
        sigaction(signal, &action, nullptr);
    g_Window = pthread_self();
    std::signal(SIGUSR2, OnStackAsked);
#ifdef RYN_SANITIZED
    __sanitizer_set_death_callback(PrintLastActions);
#endif
    // The window answers within the bound, or the run ends here.
    g_Beat = NowMs();
    QTimer *beat = new QTimer(this);
    connect(beat, &QTimer::timeout, this, []() { g_Beat = NowMs(); });
    beat->start(20);
    // A machine that stalls the whole process (this thread overslept too)
    // is not the window that does not answer: that time is not counted.
    std::thread([]() {
        qint64 beat = g_Beat;
        qint64 stalled = 0;
        for (;;) {
            const qint64 before = NowMs();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const qint64 now = NowMs();
            if (beat != g_Beat) {
                beat = g_Beat;
                stalled = 0;
            }
            stalled += qMax<qint64>(0, now - before - 150);
            const qint64 late = now - beat - stalled;
            if (g_Watching && late > HangLimitMs()) {
                std::fprintf(stderr, "random use: the window did not answer for %lld ms\n", (long long)late);
                pthread_kill(g_Window, SIGUSR2);
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                PrintLastActions();
                std::abort();
            }
        }
    }).detach();
}

void TestRandomUse::init()
{
    SettingIO settings;
    settings.clear();
    m_Dialogs.Reset();
    m_Device = new TestDevice;
    m_Device->SetReply("Etc", "AppInfo",
                       QString("{\"success\":true,\"Mac\":\"%1\",\"Version\":\"1.0.1720\",\"WolAddr\":\"127.0.0.9\","
                               "\"UUID\":\"u\",\"FmRadio\":true,\"Input\":true}")
                           .arg(MAC)
                           .toUtf8());
    m_Device->SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    m_DB = new TestMusicDB;
    m_DB->Serve(*m_Device);
    m_Disc = new TestDiscovery(m_Device->Host(), m_Device->Addr(), MAC);
    m_Window = new MainWindow;
    m_Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_Window));
}

void TestRandomUse::cleanup()
{
    g_Watching = false;
    m_Dialogs.Reset();
    delete m_Window;
    m_Window = nullptr;
    delete m_Disc;
    delete m_DB;
    delete m_Device;
    m_Log.close();
}

bool TestRandomUse::Join()
{
    const quint16 port = m_Window->GetDeviceManager()->GetSSDPManager()->GetUdpClient()->GetSSDPPort();
    if (port == 0 || !m_Disc->SendAlive(port))
        return false;
    return QTest::qWaitFor([&]() { return m_Window->GetDeviceManager()->GetDeviceIndex(MAC) >= 0; },
                           TestUtil::kAnswerWait);
}

void TestRandomUse::randomUse_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("seconds");
    const int seconds =
        qEnvironmentVariableIsSet("RYN_RANDOM_SECONDS") ? qEnvironmentVariableIntValue("RYN_RANDOM_SECONDS") : 25;
    if (qEnvironmentVariableIsSet("RYN_RANDOM_SEED")) {
        const unsigned seed = qEnvironmentVariable("RYN_RANDOM_SEED").toUInt();
        QTest::addRow("seed %u", seed) << seed << seconds;
        return;
    }
    for (unsigned seed : {1u, 2u, 3u})
        QTest::addRow("seed %u", seed) << seed << seconds;
}

void TestRandomUse::randomUse()
{
    QFETCH(unsigned, seed);
    QFETCH(int, seconds);
    m_Random.seed(seed);
    g_Seed = seed;
    const QString path = qEnvironmentVariableIsSet("RYN_RANDOM_LOG") ? qEnvironmentVariable("RYN_RANDOM_LOG")
                                                                     : QString("randomuse-%1.log").arg(seed);
    m_Log.setFileName(QFileInfo(path).absoluteFilePath());
    QVERIFY(m_Log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    qstrncpy(g_LogPath, QFile::encodeName(m_Log.fileName()).constData(), sizeof(g_LogPath));
    std::printf("random use: seed %u for %d s, the actions in %s\n", seed, seconds, g_LogPath);
    std::fflush(stdout);
    m_nActions = 0;
    m_Failure.clear();
    m_Ending.invalidate();
    m_nSlowest = 0;
    // Every box answered at random, as a user answers them.
    m_Dialogs.Otherwise([this](QDialog *dialog) {
        const bool accept = m_Random.bounded(3) > 0;
        Note(QString("  box %1: %2").arg(DialogStandIn::Entry(dialog), accept ? "accepted" : "cancelled"));
        return int(accept ? QDialog::Accepted : QDialog::Rejected);
    });

    QVERIFY(Join());
    emit m_Window->GetDeviceListWindow()->SigSelectDevice(MAC, m_Device->Addr(), m_Disc->Name(), m_Disc->Kind());
    QTRY_VERIFY_WITH_TIMEOUT(m_Device->HasEventConnection(), TestUtil::kAnswerWait);

    g_Beat = NowMs();
    g_Watching = true;
    QElapsedTimer clock;
    clock.start();
    // Each action comes from a timer, the next one set before it starts: an
    // action that opens a nested loop (a button's menu runs its own) is
    // followed inside that loop, as the user goes on in the menu.
    QEventLoop run;
    QTimer tick;
    tick.setSingleShot(true);
    int acting = 0;
    connect(&tick, &QTimer::timeout, &run, [&]() {
        CheckModal();
        if (clock.elapsed() >= seconds * 1000 || !m_Failure.isEmpty()) {
            // Out of every nested loop first.
            if (QWidget *popup = QApplication::activePopupWidget()) {
                Note("close " + QString(popup->metaObject()->className()));
                popup->close();
            }
            if (acting > 0) {
                // A nested loop that outlives every box and menu.
                if (!m_Ending.isValid())
                    m_Ending.start();
                if (m_Ending.elapsed() > 30000) {
                    std::fprintf(stderr, "random use: a nested loop does not end\n");
                    PrintLastActions();
                    std::abort();
                }
                tick.start(10);
                return;
            }
            run.quit();
            return;
        }
        tick.start(m_Random.bounded(60));
        ++acting;
        Act();
        --acting;
    });
    // The longest the window did not answer, and where.
    qint64 lastBeat = NowMs();
    QTimer gaps;
    connect(&gaps, &QTimer::timeout, &run, [&]() {
        const qint64 now = NowMs();
        const qint64 gap = now - lastBeat;
        lastBeat = now;
        if (gap > 250)
            Note(QString("  the window did not answer for %1 ms").arg(gap));
        m_nSlowest = qMax(m_nSlowest, gap);
    });
    gaps.start(20);
    tick.start(0);
    run.exec();
    gaps.stop();
    // The end: the main window closed, whatever is shown, takes every
    // window of the program with it.
    Note("close the main window");
    m_Window->close();
    TurnFor(50);
    g_Watching = false;

    QStringList shown;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !qobject_cast<QMenu *>(window) && window->windowType() != Qt::ToolTip)
            shown << QString(window->metaObject()->className()) + " " + window->windowTitle();
    }
    if (m_Failure.isEmpty() && !shown.isEmpty())
        m_Failure = "shown after the main window closed: " + shown.join(", ");
    if (!m_Failure.isEmpty())
        PrintLastActions();
    std::printf("random use: seed %u, %d actions in %.1f s, the longest without an answer %lld ms\n", seed, m_nActions,
                clock.elapsed() / 1000.0, (long long)m_nSlowest);
    std::fflush(stdout);
    QVERIFY2(m_Failure.isEmpty(), qPrintable(m_Failure));
}

void TestRandomUse::Note(const QString &action)
{
    m_Log.write(action.toUtf8() + '\n');
    m_Log.flush();
}

void TestRandomUse::TurnFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// No modal box stays: every one runs through the dialog seam, which answers
// it at once; one shown some other way is a box the user could not leave.
void TestRandomUse::CheckModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal != m_Modal) {
        m_Modal = modal;
        m_ModalSince.start();
        return;
    }
    if (modal && m_ModalSince.elapsed() > 2000) {
        m_Failure = QString("a modal box stays: %1 \"%2\"").arg(modal->metaObject()->className(), modal->windowTitle());
        if (QDialog *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

namespace {

QString Name(const QWidget *widget)
{
    QString name = widget->metaObject()->className();
    if (!widget->objectName().isEmpty())
        name += "#" + widget->objectName();
    if (const QAbstractButton *button = qobject_cast<const QAbstractButton *>(widget)) {
        if (!button->text().isEmpty())
            name += " \"" + button->text() + "\"";
    } else if (const QLabel *label = qobject_cast<const QLabel *>(widget)) {
        if (!label->text().isEmpty())
            name += " \"" + label->text().left(30) + "\"";
    }
    const QWidget *parent = widget->parentWidget();
    for (int up = 0; parent && up < 2; ++up, parent = parent->parentWidget()) {
        if (!parent->objectName().isEmpty()) {
            name += " in " + parent->objectName();
            break;
        }
    }
    return name;
}

// Controls weigh more than the frames around them.
int Weight(const QWidget *widget)
{
    if (qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSlider *>(widget))
        return 8;
    if (widget->parentWidget() && qobject_cast<const QAbstractItemView *>(widget->parentWidget()))
        return 10; // a view's viewport: its rows
    if (qobject_cast<const QLabel *>(widget))
        return 3;
    return 1;
}

} // namespace

QWidget *TestRandomUse::PickWidget()
{
    QList<QWidget *> widgets;
    QList<int> weights;
    int total = 0;
    const QWidget *page = m_Window->GetStack()->currentWidget();
    const auto add = [&](QWidget *widget) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->width() <= 0 || widget->height() <= 0)
            return;
        // The page is where the user spends the most.
        const int weight = Weight(widget) * (page && page->isAncestorOf(widget) ? 4 : 1);
        widgets << widget;
        weights << weight;
        total += weight;
    };
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() == Qt::ToolTip)
            continue;
        add(window);
        for (QWidget *widget : window->findChildren<QWidget *>())
            if (!widget->isWindow())
                add(widget);
    }
    if (total == 0)
        return nullptr;
    int pick = m_Random.bounded(total);
    for (int i = 0; i < widgets.size(); ++i) {
        pick -= weights.at(i);
        if (pick < 0)
            return widgets.at(i);
    }
    return widgets.last();
}

QWidget *TestRandomUse::KeyTarget() const
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return m_Window;
}

void TestRandomUse::Click(QWidget *widget, Qt::MouseButton button, bool twice)
{
    const QPoint at(m_Random.bounded(widget->width()), m_Random.bounded(widget->height()));
    const char *kind = button == Qt::RightButton ? "right click" : twice ? "double click" : "click";
    Note(QString("%1 %2 at %3,%4").arg(kind, Name(widget)).arg(at.x()).arg(at.y()));
    QPointer<QWidget> alive(widget);
    QTest::mousePress(widget, button, Qt::NoModifier, at);
    if (alive)
        QTest::mouseRelease(widget, button, Qt::NoModifier, at);
    if (twice && alive)
        QTest::mouseDClick(widget, button, Qt::NoModifier, at);
    // A right click asks for a menu, as the window system asks.
    if (button == Qt::RightButton && alive) {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &menu);
    }
}

void TestRandomUse::Key(QWidget *target)
{
    struct Press
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *name;
    };
    static const Press presses[] = {
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},       {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},         {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},     {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_PageUp, Qt::NoModifier, "PageUp"}, {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},     {Qt::Key_End, Qt::NoModifier, "End"},
        {Qt::Key_Return, Qt::NoModifier, "Return"}, {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},   {Qt::Key_Escape, Qt::NoModifier, "Escape"},
        {Qt::Key_Menu, Qt::NoModifier, "Menu"},     {Qt::Key_F10, Qt::ShiftModifier, "Shift+F10"},
    };
    const Press &press = presses[m_Random.bounded(int(sizeof(presses) / sizeof(presses[0])))];
    Note(QString("key %1 to %2").arg(press.name, Name(target)));
    // The Menu key as X11 gives it: a menu request for the focus widget first.
    if (press.key == Qt::Key_Menu) {
        QPointer<QWidget> alive(target);
        const QPoint at = target->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &request);
        if (!alive)
            return;
        if (QWidget *popup = QApplication::activePopupWidget())
            target = popup;
    }
    QTest::keyClick(target, press.key, press.modifiers);
}

void TestRandomUse::Act()
{
    ++m_nActions;
    if (m_nFaultActions > 0 && --m_nFaultActions == 0) {
        Note("device: commands answer again");
        m_Device->SetFault(TestDevice::FaultNone);
    }
    // An open menu takes the mouse and the keys: an entry, a key, or a
    // click beside it, which closes it.
    if (QWidget *popup = QApplication::activePopupWidget()) {
        const int kind = m_Random.bounded(20);
        QMenu *menu = qobject_cast<QMenu *>(popup);
        QList<QAction *> actions;
        if (menu) {
            for (QAction *action : menu->actions())
                if (action->isVisible() && !action->isSeparator())
                    actions << action;
        }
        if (kind < 7 && !actions.isEmpty()) {
            QAction *action = actions.at(m_Random.bounded(actions.size()));
            const QRect rect = menu->actionGeometry(action);
            Note(QString("click menu entry \"%1\"").arg(action->text()));
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, rect.center());
        } else if (kind < 13) {
            Key(popup);
        } else if (kind < 14) {
            Click(popup, Qt::LeftButton, false);
        } else {
            Note("click beside " + Name(popup));
            popup->close();
        }
        return;
    }
    const int kind = m_Random.bounded(100);
    if (kind < 30) {
        if (QWidget *widget = PickWidget())
            Click(widget, Qt::LeftButton, false);
    } else if (kind < 35) {
        if (QWidget *widget = PickWidget())
            Click(widget, Qt::LeftButton, true);
    } else if (kind < 40) {
        if (QWidget *widget = PickWidget())
            Click(widget, Qt::RightButton, false);
    } else if (kind < 65) {
        Key(KeyTarget());
    } else if (kind < 69) {
        QWidget *target = KeyTarget();
        static const char *texts[] = {"a", "lo", "Blue", "1", "%", "\"x'", " "};
        const QString text = texts[m_Random.bounded(int(sizeof(texts) / sizeof(texts[0])))];
        Note(QString("type \"%1\" to %2").arg(text, Name(target)));
        QTest::keyClicks(target, text);
    } else if (kind < 76) {
        if (QWidget *widget = PickWidget()) {
            const int delta = (m_Random.bounded(2) ? 120 : -120) * (1 + m_Random.bounded(3));
            const QPoint at(m_Random.bounded(widget->width()), m_Random.bounded(widget->height()));
            Note(QString("wheel %1 on %2").arg(delta).arg(Name(widget)));
            QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(widget, &wheel);
        }
    } else if (kind < 79) {
        const QSize min = m_Window->minimumSize();
        const QSize size(min.width() + m_Random.bounded(700), min.height() + m_Random.bounded(500));
        Note(QString("resize to %1x%2").arg(size.width()).arg(size.height()));
        m_Window->resize(size);
    } else if (kind < 82) {
        // The side menu's entries, as its button and a click open them.
        static const int entries[] = {
            iSideMenu_MusicDB, iSideMenu_AudioCD,  iSideMenu_Playlist, iSideMenu_Browser, iSideMenu_IService,
            iSideMenu_Input,   iSideMenu_FmRadio,  iSideMenu_DabRadio, iSideMenu_Setup,   iSideMenu_SelectDevice,
            iSideMenu_PowerOn, iSideMenu_PowerOff, iSideMenu_Update,   iSideMenu_About,   iSideMenu_Language};
        const int entry = entries[m_Random.bounded(int(sizeof(entries) / sizeof(entries[0])))];
        Note(QString("side menu entry 0x%1").arg(entry, 0, 16));
        m_Window->SlotMenuAction(entry);
    } else if (kind < 84) {
        // A window other than the main one closed by its frame.
        QList<QWidget *> others;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window != m_Window && window->isVisible() && window->windowType() != Qt::ToolTip)
                others << window;
        if (!others.isEmpty()) {
            QWidget *window = others.at(m_Random.bounded(others.size()));
            Note("close by its frame " + Name(window));
            window->close();
        }
    } else if (kind < 87) {
        // The device's row, once the list shows it.
        QStackedWidget *stack = m_Window->GetStack();
        const QList<ListDeviceEditor *> rows = stack->currentWidget()
                                                   ? stack->currentWidget()->findChildren<ListDeviceEditor *>()
                                                   : QList<ListDeviceEditor *>();
        for (ListDeviceEditor *row : rows) {
            if (row->isVisible()) {
                Click(row->GetLabelDevice(), Qt::LeftButton, false);
                break;
            }
        }
    } else {
        ActOnDevice();
    }
}

void TestRandomUse::ActOnDevice()
{
    const int kind = m_Random.bounded(100);
    if (kind < 35) {
        Note(QString("device: Dev event %1").arg(m_nEventID + 1));
        m_Device->PushEvent(QString("{\"Cmd0\":\"Dev\",\"EventID\":%1,\"AudioCd\":%2,"
                                    "\"Setup\":[{\"ID\":\"AUDIO\",\"Name\":\"Audio\"}],"
                                    "\"IService\":[{\"Type\":1,\"Name\":\"Qobuz\"},{\"Type\":2,\"Name\":\"TIDAL\"}],"
                                    "\"Input\":[{\"Type\":1,\"Name\":\"AES\"},{\"Type\":2,\"Name\":\"USB\"}]}")
                                .arg(++m_nEventID)
                                .arg(m_Random.bounded(2) ? "true" : "false")
                                .toUtf8());
    } else if (kind < 60) {
        static const char *states[] = {"Play", "Pause", "Stop"};
        static const char *sources[] = {"Music DB", "Audio CD", "FM Radio", "Input", "Qobuz", "Browser"};
        const QString state = states[m_Random.bounded(3)];
        const QString source = sources[m_Random.bounded(6)];
        Note(QString("device: now playing %1 %2").arg(state, source));
        m_Device->PushEvent(QString("{\"Cmd0\":\"NowPlaying\",\"PlayState\":\"%1\",\"Src\":\"%2\",\"Top\":\"Song %3\","
                                    "\"Bot\":\"Artist\",\"CurPosition\":%4,\"TotalTime\":300000,\"Volume\":%5}")
                                .arg(state, source)
                                .arg(m_Random.bounded(20))
                                .arg(m_Random.bounded(300000))
                                .arg(m_Random.bounded(100))
                                .toUtf8());
    } else if (kind < 75) {
        static const char *forms[] = {"RipINFO", "CopyINFO", "end"};
        const QString form = forms[m_Random.bounded(3)];
        Note("device: task " + form);
        m_Device->PushEvent(QString("{\"Cmd0\":\"Progress\",\"Cmd1\":\"%1\",\"Title\":\"Task\",\"Disp\":\"Track %2\","
                                    "\"CurrSec\":10,\"TotalSec\":100,\"Count\":%2,\"Total\":10,\"Back\":true,"
                                    "\"Stop\":true,\"Skip\":true,\"TaskID\":5,\"msg\":\"Done\"}")
                                .arg(form)
                                .arg(m_Random.bounded(10))
                                .toUtf8());
    } else if (kind < 82) {
        Note("device: drops its event connection");
        m_Device->CloseEvents();
    } else if (kind < 92) {
        Note("device: announces itself");
        const quint16 port = m_Window->GetDeviceManager()->GetSSDPManager()->GetUdpClient()->GetSSDPPort();
        if (port != 0)
            m_Disc->SendAlive(port);
    } else {
        static const TestDevice::Fault faults[] = {TestDevice::FaultClose, TestDevice::FaultHttpError,
                                                   TestDevice::FaultNotJson};
        const TestDevice::Fault fault = faults[m_Random.bounded(3)];
        m_nFaultActions = 5 + m_Random.bounded(30);
        Note(QString("device: commands fail (%1) for %2 actions").arg(int(fault)).arg(m_nFaultActions));
        m_Device->SetFault(fault);
    }
}

QTEST_MAIN(TestRandomUse)
#include "tst_randomuse.moc"
