// Pictures of the pages a keyboard user meets, focused as they are met, on a
// main window connected to a test device on loopback: focus_shot PREFIX
// [LANGUAGE] writes PREFIX-album.png, -input.png, -iservice.png,
// -search.png, -setup.png, -menu-pick.png, -setup-tab.png,
// -search-tracks.png, -row-menu.png and -login.png of the whole screen. LANGUAGE
// is a translation's suffix (de_DE, ko_KR). Run it on a display, e.g.
// xvfb-run -s '-screen 0 1366x768x24' build/tools/focus_shot shot de_DE.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWidgetAction>

#include <memory>

#include "dialog/LoginDialog.h"
#include "manager/DeviceManager.h"
#include "manager/SSDPManager.h"
#include "manager/UpdateManager.h"
#include "support/DialogStandIn.h"
#include "support/TestDevice.h"
#include "support/TestDiscovery.h"
#include "support/TestMusicDB.h"
#include "support/TestUtil.h"
#include "widget/DeviceListWindow.h"
#include "widget/MainWindow.h"
#include "widget/SideMenuId.h"
#include "widget/TopWindow.h"
#include "widget/UpdateWindow.h"

namespace {

const QString kMac = "00:11:22:33:44:55";

bool Save(const QString &file)
{
    QTest::qWait(400);
    if (QGuiApplication::primaryScreen()->grabWindow(0).save(file))
        return true;
    qWarning("cannot write %s", qPrintable(file));
    return false;
}

void Wait(bool happened, const char *what)
{
    if (!happened)
        qWarning("not seen: %s", what);
}

QWidget *FocusedList(MainWindow &window)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && window.GetStack()->currentWidget()->isAncestorOf(focus) ? focus : nullptr;
}

// Picks the side menu's entry for menuID as a user does: a press on the
// button opens the menu, a click on the entry picks it.
void PickFromSideMenu(MainWindow &window, int menuID)
{
    TopWindow *top = window.GetTopWindow();
    QMenu *menu = top->GetSideMenu();
    // The press may wait for the device before the menu opens.
    auto shown = std::make_shared<QMetaObject::Connection>();
    *shown = QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, menuID, shown]() {
        QObject::disconnect(*shown);
        QTimer::singleShot(0, menu, [menu, menuID]() {
            Wait(QTest::qWaitForWindowExposed(menu), "the side menu shows");
            for (QAction *action : menu->actions())
                if (action->data().toInt() == menuID) {
                    QWidget *entry = static_cast<QWidgetAction *>(action)->defaultWidget();
                    QTest::mouseMove(entry);
                    QTest::mouseClick(entry, Qt::LeftButton);
                }
            if (menu->isVisible()) {
                qWarning("no entry %d in the side menu", menuID);
                menu->close();
            }
        });
    });
    QTest::mouseMove(top->GetBtnSideMenu());
    QTest::mousePress(top->GetBtnSideMenu(), Qt::LeftButton);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: focus_shot PREFIX [LANGUAGE]");
        return 2;
    }
    const QString prefix = QString::fromLocal8Bit(argv[1]);
    QTranslator translator;
    if (argc > 2
        && translator.load("Ryn_" + QString::fromLocal8Bit(argv[2]),
                           QCoreApplication::applicationDirPath() + "/../translations"))
        QCoreApplication::installTranslator(&translator);
    TestUtil::IsolateStandardPaths();
    TestDiscovery::ListenOnLoopback();
    UpdateWindow::SetManagerSetup([](UpdateManager *manager) { manager->SetUpdateHost("127.0.0.1:9"); });

    // A box would wait for a user: each is cancelled.
    DialogStandIn dialogs;
    dialogs.Otherwise(DialogStandIn::Reject());
    TestDevice device;
    device.SetReply("Etc", "AppInfo",
                    QString("{\"success\":true,\"Mac\":\"%1\",\"Version\":\"1.0.1720\",\"WolAddr\":\"127.0.0.9\","
                            "\"UUID\":\"u\",\"FmRadio\":true,\"Input\":true}")
                        .arg(kMac)
                        .toUtf8());
    device.SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    TestMusicDB db;
    db.Serve(device);
    TestDiscovery discovery(device.Host(), device.Addr(), kMac);

    MainWindow window;
    window.resize(QGuiApplication::primaryScreen()->availableSize());
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        qWarning("the window is not active");
        return 1;
    }
    const quint16 port = window.GetDeviceManager()->GetSSDPManager()->GetUdpClient()->GetSSDPPort();
    if (port == 0 || !discovery.SendAlive(port)
        || !QTest::qWaitFor([&]() { return window.GetDeviceManager()->GetDeviceIndex(kMac) >= 0; }, 3000)) {
        qWarning("the device is not found");
        return 1;
    }
    // The device picked by Return in the list of devices.
    QAbstractItemView *devices = window.GetDeviceListWindow()->findChild<QAbstractItemView *>();
    if (!devices || !QTest::qWaitFor([&]() { return devices->model()->rowCount() > 0; }, 3000))
        return 1;
    devices->setFocus(Qt::TabFocusReason);
    devices->setCurrentIndex(devices->model()->index(0, 0));
    QTest::keyClick(devices, Qt::Key_Return);
    if (!QTest::qWaitFor([&]() { return device.HasEventConnection(); }, 3000)) {
        qWarning("the device is not connected");
        return 1;
    }
    device.PushEvent("{\"Cmd0\":\"Dev\",\"EventID\":7,"
                     "\"Setup\":[{\"ID\":\"AUDIO\",\"Name\":\"Audio\"},{\"ID\":\"NET\",\"Name\":\"Network\"}],"
                     "\"IService\":[{\"Type\":1,\"Name\":\"Qobuz\"},{\"Type\":2,\"Name\":\"TIDAL\"}],"
                     "\"Input\":[{\"Type\":1,\"Name\":\"AES\"},{\"Type\":2,\"Name\":\"USB\"}]}");
    if (!QTest::qWaitFor([&]() { return window.GetEventID() == 7 && FocusedList(window); }, 3000)) {
        qWarning("no list of the first page has the focus");
        return 1;
    }

    // The second album of the grid (two tracks), by Return, then one row down.
    QWidget *grid = FocusedList(window);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Return);
    Wait(QTest::qWaitFor([&]() { return FocusedList(window) && FocusedList(window) != grid; }, 3000),
         "the album's list has the focus");
    if (QWidget *table = FocusedList(window))
        QTest::keyClick(table, Qt::Key_Down);
    bool saved = Save(prefix + "-album.png");

    PickFromSideMenu(window, iSideMenu_Input);
    Wait(QTest::qWaitFor([&]() { return FocusedList(window) != nullptr; }, 3000), "a list has the focus");
    saved = Save(prefix + "-input.png") && saved;

    PickFromSideMenu(window, iSideMenu_IService);
    Wait(QTest::qWaitFor([&]() { return FocusedList(window) != nullptr; }, 3000), "a list has the focus");
    saved = Save(prefix + "-iservice.png") && saved;

    TopWindow *top = window.GetTopWindow();
    top->GetBtnSearch()->click();
    top->GetSearchBox()->setEditText("n ");
    QTest::keyClick(top->GetSearchBox()->lineEdit(), Qt::Key_Return);
    Wait(QTest::qWaitFor([&]() { return FocusedList(window) != nullptr; }, 3000), "a list has the focus");
    saved = Save(prefix + "-search.png") && saved;

    // Setup by keys from the open menu, a group opened by Return.
    top->GetBtnSideMenu()->setFocus(Qt::TabFocusReason);
    QMenu *menu = top->GetSideMenu();
    menu->popup(top->GetBtnSideMenu()->mapToGlobal(QPoint(0, 40)));
    Wait(QTest::qWaitForWindowExposed(menu), "the side menu opens");
    for (QAction *action : menu->actions())
        if (action->data().toInt() == iSideMenu_Setup) {
            QWidget *entry = static_cast<QWidgetAction *>(action)->defaultWidget();
            entry->setFocus(Qt::TabFocusReason);
            QTest::keyClick(entry, Qt::Key_Return);
        }
    Wait(QTest::qWaitFor([&]() { return FocusedList(window) != nullptr; }, 3000), "setup's list has the focus");
    if (QWidget *groups = FocusedList(window)) {
        QTest::keyClick(groups, Qt::Key_Down);
        QTest::keyClick(groups, Qt::Key_Return);
    }
    saved = Save(prefix + "-setup.png") && saved;

    // The menu button after a pick by mouse, the pointer left on the page.
    PickFromSideMenu(window, iSideMenu_Playlist);
    Wait(QTest::qWaitFor([&]() { return FocusedList(window) != nullptr; }, 3000), "a list has the focus");
    saved = Save(prefix + "-menu-pick.png") && saved;

    // Tab from the open group to its items: the group stays marked.
    PickFromSideMenu(window, iSideMenu_Setup);
    Wait(QTest::qWaitFor([&]() { return FocusedList(window) != nullptr; }, 3000), "setup's list has the focus");
    if (QWidget *groups = FocusedList(window)) {
        QTest::keyClick(groups, Qt::Key_Return);
        QTest::keyClick(groups, Qt::Key_Tab);
    }
    saved = Save(prefix + "-setup-tab.png") && saved;

    // A search that finds tracks and an artist, no album.
    top->GetBtnSearch()->click();
    top->GetSearchBox()->setEditText("lo");
    QTest::keyClick(top->GetSearchBox()->lineEdit(), Qt::Key_Return);
    Wait(QTest::qWaitFor([&]() { return FocusedList(window) != nullptr; }, 3000), "a list has the focus");
    saved = Save(prefix + "-search-tracks.png") && saved;

    // The focused row's menu, opened by the Menu key.
    if (QWidget *tracks = FocusedList(window))
        QTest::keyClick(tracks, Qt::Key_Menu);
    Wait(QApplication::activePopupWidget() != nullptr, "the row's menu opens");
    saved = Save(prefix + "-row-menu.png") && saved;
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();

    // The login box, with the buttons' icons of most desktops.
    LoginDialog login(&window);
    login.show();
    Wait(QTest::qWaitForWindowExposed(&login), "the login box shows");
    saved = Save(prefix + "-login.png") && saved;
    return saved ? 0 : 1;
}
