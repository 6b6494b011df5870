#include <QtTest>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QWidgetAction>

#include <memory>

#include "manager/DeviceManager.h"
#include "manager/SSDPManager.h"
#include "manager/UpdateManager.h"
#include "network/UDPClient.h"
#include "support/DialogStandIn.h"
#include "support/PageProbe.h"
#include "support/TestDevice.h"
#include "support/TestDiscovery.h"
#include "support/TestMusicDB.h"
#include "support/TestUtil.h"
#include "util/AppRestarter.h"
#include "util/DeviceTypes.h"
#include "util/SettingIO.h"
#include "util/UrlOpener.h"
#include "widget/BrowserWindow.h"
#include "widget/DeviceListWindow.h"
#include "widget/MainWindow.h"
#include "widget/PlayWindow.h"
#include "widget/SideMenuId.h"
#include "widget/TopWindow.h"
#include "widget/UpdateWindow.h"

// Every menu, choice menu, context menu and box a page of the window opens,
// used twice on one page, and every page left and opened again: nothing
// crashes, nothing piles up, and the menus own what they show.
namespace {

const QString MAC = "00:11:22:33:44:55";

// How many rows of each list get their menu opened.
const int kRowsPerList = 2;

QString BrowserItem(const QString &path, int type)
{
    return QString("{\"Path\":\"%1\",\"Type\":%2,\"Name\":\"%1\"}").arg(path).arg(type);
}

// The entries a user can pick: the actions of menu and of its submenus.
QList<QAction *> Entries(QMenu *menu)
{
    QList<QAction *> entries;
    for (QAction *action : menu->actions()) {
        if (action->menu())
            entries << Entries(action->menu());
        else if (!action->isSeparator() && action->isEnabled())
            entries << action;
    }
    return entries;
}

// Every action shown in menu (or its submenus) is the menu's own, so that
// the next fill frees it: made with another parent it outlives the fill.
QString ForeignActions(QMenu *menu)
{
    QStringList foreign;
    for (QAction *action : menu->actions()) {
        if (action->menu())
            foreign << ForeignActions(action->menu());
        else if (action->parent() != menu)
            foreign << action->text();
    }
    foreign.removeAll(QString());
    return foreign.join(", ");
}

// What a user sees of menu, in order: each action's text and state, a
// submenu's entries under its own.
QStringList Shape(QMenu *menu, const QString &indent = QString())
{
    QStringList shape;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            shape << indent + "----";
            continue;
        }
        shape << indent + action->text() + (action->isEnabled() ? "" : " (off)")
                     + (action->isCheckable() ? (action->isChecked() ? " [x]" : " [ ]") : "");
        if (action->menu())
            shape << Shape(action->menu(), indent + "  ");
    }
    return shape;
}

QMenu *ShownMenu()
{
    if (QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
        return menu;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (QMenu *menu = qobject_cast<QMenu *>(widget); menu && menu->isVisible())
            return menu;
    return nullptr;
}

void HideMenus()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->hide();
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMenu *>(widget) && widget->isVisible())
            widget->hide();
}

} // namespace

class TestSecondUse : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sweep_data();
    void sweep();

private:
    bool Connect();
    QWidget *Current() const { return m_Window->GetStack()->currentWidget(); }
    // Opens the page as a user does; the new page, or nullptr.
    QWidget *Open(const QString &page);
    // Back to page after a use that pushed pages; false when it left the history.
    bool BackTo(QWidget *page);
    // What is alive, by class: objects under page, windows of their own.
    QMap<QString, int> Alive(QWidget *page) const;
    // Opens every menu of the route on page and picks each of its entries in
    // turn, opening the menu again for each; returns how many menus opened.
    int Use(QPointer<QWidget> &page, const QString &pageName, const QString &route);
    int UseButtons(QPointer<QWidget> &page, const QString &pageName, bool bar);
    int UseRows(QPointer<QWidget> &page, const QString &pageName);
    // Picks each entry of the menu open() opens, open() again before each.
    // menuName tells the menu among the page's.
    int UseMenu(QPointer<QWidget> &page, const QString &pageName, const QString &menuName,
                const std::function<QMenu *()> &open);

    TestDevice *m_Device = nullptr;
    TestMusicDB *m_DB = nullptr;
    TestDiscovery *m_Disc = nullptr;
    MainWindow *m_Window = nullptr;
    DialogStandIn m_Dialogs;
    QStringList m_Faults;
};

void TestSecondUse::initTestCase()
{
    TestUtil::IsolateStandardPaths();
    TestDiscovery::ListenOnLoopback();
    UpdateWindow::SetManagerSetup([](UpdateManager *manager) { manager->SetUpdateHost("127.0.0.1:9"); });
    UrlOpener::SetOpener([](const QUrl &) { return true; });
    // An accepted language box starts no program, so this one does not quit.
    AppRestarter::SetLauncher([](const QString &, const QStringList &) { return false; });
    // The browser's reload after a change waits for nothing here.
    BrowserWindow::SetReloadDelay(0);
}

void TestSecondUse::init()
{
    SettingIO settings;
    settings.clear();
    m_Dialogs.Reset();
    m_Dialogs.Otherwise(DialogStandIn::Reject());
    m_Faults.clear();

    m_Device = new TestDevice;
    m_Device->SetReply("Etc", "AppInfo",
                       QString("{\"success\":true,\"Mac\":\"%1\",\"Version\":\"1.0.1720\",\"WolAddr\":\"127.0.0.9\","
                               "\"UUID\":\"u\",\"FmRadio\":true,\"Input\":true}")
                           .arg(MAC)
                           .toUtf8());
    m_Device->SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    // Rows of the real shape on every page.
    const int drive = iFolderType_Mask_Hdd | iFolderType_Mask_Sub | iFolderType_Mask_Dev | iFolderType_Mask_Root;
    const int dir = iFolderType_Mask_Dir | iFolderType_Mask_Sub | iFolderType_Mask_FileMgr;
    const int song = iFolderType_Mask_Song | iFolderType_Mask_Play_Option | iFolderType_Mask_FileMgr;
    m_Device->SetReply("Browser", "Root",
                       QString("{\"success\":true,\"Result\":[%1,%2]}")
                           .arg(BrowserItem("HDD1", drive), BrowserItem("USB1", drive))
                           .toUtf8());
    m_Device->SetReply("Browser", "Folder",
                       QString("{\"success\":true,\"Result\":[%1,%2]}")
                           .arg(BrowserItem("Music", dir), BrowserItem("a.flac", song))
                           .toUtf8());
    m_Device->SetReply("AudioCd", "List",
                       R"({"success":true,"SrrIndex":0,"Source":["Source 1 : Disc"],"Result":[)"
                       R"({"Track":"1","Top":"Song 1","Bot":"A","Time":61,"Artist":"A","Album":"Disc"},)"
                       R"({"Track":"2","Top":"Song 2","Bot":"B","Time":62,"Artist":"B","Album":"Disc"}]})");
    m_Device->SetReply("AudioCd", "RipInfo",
                       R"({"success":true,"msg":"","Source":"Gracenote","SrrIndex":0,"Formats":["wav","flac"],)"
                       R"("Format":1,"Album":"Disc","AlbumArtist":"A","CdYear":2001,"CdNumber":1,"CdTotal":1,)"
                       R"("CoverArt":"img","Tracks":[{"Title":"Song 1"}],"Result":[]})");
    m_Device->SetReply("FmRadio", "List",
                       R"({"success":true,"FreqMax":10800,"FreqMin":8750,"FreqStep":10,"Result":[)"
                       R"({"Right":"Alpha","Left":"87.50"},{"Right":"Beta","Left":"98.10"}]})");
    m_Device->SetReply("FmRadio", "RecordList",
                       R"({"success":true,"Result":[{"ID":7,"Top":"Beta","Active":true,)"
                       R"("Date":"2024-05-01 20:30","Duration":65}]})");
    m_Device->SetReply("Dab", "List",
                       R"({"success":true,"Result":[{"Right":"One","Left":"12B"},{"Right":"Two","Left":"11D"}]})");
    m_Device->SetReply("Setup", "Group",
                       R"({"success":true,"msg":"","Result":[)"
                       R"({"ID":"AUD_FILTER","Type":1,"Keys":["a","b"],"Values":["Slow","Fast"]},)"
                       R"({"ID":"NET_WIRED_LAN_SETUP","Type":16,"Forms":[{"Title":"DHCP"},{"Title":"Static",)"
                       R"("Inputs":[{"Type":6,"Key":"IP","Value":"10.0.0.2"}]}]},)"
                       R"({"ID":"TM_MANUAL","Type":8,"Form":{"Title":"Time"}}]})");
    m_Device->SetHandler("Play", "List", [](const CJsonNode &) {
        return QByteArray("{\"success\":true,\"Src\":\"Music DB\",\"TS\":1,\"Index\":0,\"Total\":2,\"Result\":["
                          "{\"Song\":\"1\",\"Top\":\"Song 1\",\"Bot\":\"Artist\",\"Duration\":\"60\"},"
                          "{\"Song\":\"2\",\"Top\":\"Song 2\",\"Bot\":\"Artist\",\"Duration\":\"60\"}]}");
    });
    // A service's page: stations with their own entries.
    m_Device->SetReply("Airable", "Auth", "{\"success\":true,\"msg\":\"\"}");
    m_Device->SetReply("Airable", "Url",
                       R"({"success":true,"Name":"Page","Next":"","Result":[)"
                       R"({"Type":144,"Top":"Radio 1","Url":"r/1","Bot1":"News","ID":12,)"
                       R"("Acts":[{"Name":"Add to my radios","Url":"fav/add?id=1"}]},)"
                       R"({"Type":144,"Top":"Radio 2","Url":"r/2","Bot1":"Talk","ID":13,)"
                       R"("Acts":[{"Name":"Info","Url":"i"}]}]})");
    m_DB = new TestMusicDB;
    m_DB->Serve(*m_Device);
    m_Disc = new TestDiscovery(m_Device->Host(), m_Device->Addr(), MAC);
    m_Window = new MainWindow;
    m_Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_Window));
}

void TestSecondUse::cleanup()
{
    HideMenus();
    m_Dialogs.Reset();
    m_Dialogs.Otherwise(DialogStandIn::Reject());
    delete m_Window;
    m_Window = nullptr;
    delete m_Disc;
    delete m_DB;
    delete m_Device;
}

bool TestSecondUse::Connect()
{
    const quint16 port = m_Window->GetDeviceManager()->GetSSDPManager()->GetUdpClient()->GetSSDPPort();
    if (port == 0 || !m_Disc->SendAlive(port))
        return false;
    if (!QTest::qWaitFor([&]() { return m_Window->GetDeviceManager()->GetDeviceIndex(MAC) >= 0; },
                         TestUtil::kAnswerWait))
        return false;
    emit m_Window->GetDeviceListWindow()->SigSelectDevice(MAC, m_Device->Addr(), m_Disc->Name(), m_Disc->Kind());
    // The device's information may still be on its way, and the event
    // connection follows it.
    if (!QTest::qWaitFor([&]() { return m_Window->IsConnected() && m_Device->HasEventConnection(); },
                         TestUtil::kAnswerWait))
        return false;
    m_Device->PushEvent("{\"Cmd0\":\"Dev\",\"EventID\":7,\"AudioCd\":true,"
                        "\"Setup\":[{\"ID\":\"AUDIO\",\"Name\":\"Audio\"},{\"ID\":\"NET\",\"Name\":\"Network\"}],"
                        "\"IService\":[{\"Type\":2,\"Name\":\"TIDAL\"}],\"Input\":[{\"Type\":1,\"Name\":\"AES\"}]}");
    if (!QTest::qWaitFor([&]() { return m_Window->GetEventID() == 7; }, TestUtil::kAnswerWait))
        return false;
    // Something to play, for the play bar and the Now-play page.
    m_Device->PushEvent("{\"Cmd0\":\"NowPlaying\",\"PlayState\":\"Pause\",\"Src\":\"Music DB\",\"Top\":\"Song 1\","
                        "\"CurrPlay\":0,\"Total\":2,\"ID\":\"1\",\"TS\":1}");
    QLabel *title = m_Window->GetPlayWindow()->findChild<QLabel *>("labelTitle");
    return QTest::qWaitFor([&]() { return title->text() == "Song 1"; }, TestUtil::kAnswerWait);
}

QWidget *TestSecondUse::Open(const QString &page)
{
    HideMenus();
    // "page > first": the page its first row opens.
    if (page.endsWith(" > first")) {
        QWidget *parent = Open(page.chopped(8));
        if (!parent)
            return nullptr;
        for (QAbstractItemView *view : parent->findChildren<QAbstractItemView *>()) {
            if (!view->isVisible() || !view->model() || view->model()->rowCount() == 0)
                continue;
            QListView *list = qobject_cast<QListView *>(view);
            if (list && list->viewMode() == QListView::IconMode)
                PageTestUtil::ClickTile(list, 0, PageTestUtil::TileImage);
            else
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  view->visualRect(view->model()->index(0, 0)).center());
            break;
        }
        if (!QTest::qWaitFor([&]() { return Current() != parent; }, TestUtil::kAnswerWait))
            return nullptr;
        return Current() != parent ? Current() : nullptr;
    }
    QWidget *before = Current();
    static const QMap<QString, int> side{
        {"music db", iSideMenu_MusicDB}, {"audio cd", iSideMenu_AudioCD},          {"playlist", iSideMenu_Playlist},
        {"browser", iSideMenu_Browser},  {"internet service", iSideMenu_IService}, {"input", iSideMenu_Input},
        {"fm radio", iSideMenu_FmRadio}, {"dab radio", iSideMenu_DabRadio},        {"setup", iSideMenu_Setup},
        {"update", iSideMenu_Update}};
    if (side.contains(page)) {
        m_Window->SlotMenuAction(side.value(page));
    } else if (page == "now play") {
        m_Window->GetPlayWindow()->SlotBtnInfo();
    } else if (page == "search") {
        TopWindow *top = m_Window->GetTopWindow();
        top->GetBtnSearch()->click();
        top->GetSearchBox()->setEditText("Harbour");
        top->GetBtnSearch()->click();
    }
    return Current() != before ? Current() : nullptr;
}

bool TestSecondUse::BackTo(QWidget *page)
{
    HideMenus();
    QStackedWidget *stack = m_Window->GetStack();
    for (int i = 0; page && stack->indexOf(page) >= 0 && Current() != page && i < 70; ++i)
        m_Window->SlotBtnPrev();
    return page && Current() == page;
}

QMap<QString, int> TestSecondUse::Alive(QWidget *page) const
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QMap<QString, int> alive;
    // The entries of the menus' last fill stay until the next; that each
    // menu owns its entries, and shows them once, is checked as it opens.
    for (QObject *object : page->findChildren<QObject *>())
        if (!(qobject_cast<QAction *>(object) && qobject_cast<QMenu *>(object->parent())))
            ++alive[object->metaObject()->className()];
    // A box or window made per use and never freed.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget != m_Window && !m_Window->isAncestorOf(widget) && !qobject_cast<QMenu *>(widget))
            ++alive[widget->metaObject()->className()];
    return alive;
}

// What more or less is alive in now than in before.
static QString Grown(const QMap<QString, int> &before, const QMap<QString, int> &now)
{
    QStringList grown;
    QSet<QString> names;
    for (const QString &name : before.keys() + now.keys())
        names << name;
    for (const QString &name : names)
        if (now.value(name) != before.value(name))
            grown << QString("%1 %2%3")
                         .arg(name)
                         .arg(now.value(name) > before.value(name) ? "+" : "")
                         .arg(now.value(name) - before.value(name));
    grown.sort();
    return grown.join(", ");
}

int TestSecondUse::UseMenu(QPointer<QWidget> &page, const QString &pageName, const QString &menuName,
                           const std::function<QMenu *()> &open)
{
    QMenu *menu = open();
    if (!menu)
        return 0;
    // Opened again with nothing picked in between, a menu shows what it
    // showed: a fill that adds to the last one or loses entries shows here,
    // as the entries are not counted alive. (A pick may change them: a
    // selection, a toggle.)
    const QStringList first = Shape(menu);
    const int n = Entries(menu).size();
    HideMenus();
    for (int i = 0; i < n; ++i) {
        if (!BackTo(page) && !(page = Open(pageName)))
            return 1;
        menu = open();
        if (!menu)
            break;
        if (i == 0 && Shape(menu) != first)
            m_Faults << QString("%1, %2: opened again it shows\n  %3\nwhere it showed\n  %4")
                            .arg(pageName, menuName, Shape(menu).join("\n  "), first.join("\n  "));
        const QString foreign = ForeignActions(menu);
        if (!foreign.isEmpty() && !m_Faults.contains(foreign))
            m_Faults << QString("%1: entries not owned by their menu: %2").arg(pageName, foreign);
        const QList<QAction *> entries = Entries(menu);
        if (i >= entries.size())
            break;
        QAction *entry = entries.at(i);
        menu->hide();
        // An entry that is a button (the side menu's) is clicked.
        QWidgetAction *widget = qobject_cast<QWidgetAction *>(entry);
        if (QAbstractButton *button = widget ? qobject_cast<QAbstractButton *>(widget->defaultWidget()) : nullptr)
            button->click();
        else
            entry->trigger();
    }
    if (!BackTo(page))
        page = Open(pageName);
    return 1;
}

// A press on each menu button fills its menu (the header's menus, the sort
// and the category menus, the filters).
int TestSecondUse::UseButtons(QPointer<QWidget> &page, const QString &pageName, bool bar)
{
    // The buttons with a menu under the page, or on the top bar.
    const auto buttons = [this, &page, bar]() {
        QList<QPushButton *> shown;
        QWidget *root = bar ? m_Window->GetTopWindow() : page.data();
        if (!root)
            return shown;
        for (QPushButton *button : root->findChildren<QPushButton *>())
            if (button->menu() && button->isVisible())
                shown << button;
        return shown;
    };
    int opened = 0;
    for (int b = 0; page && b < buttons().size(); ++b) {
        const QString menuName = QString("%1 button %2").arg(bar ? "bar" : "page").arg(b);
        opened += UseMenu(page, pageName, menuName, [&page, buttons, b]() -> QMenu * {
            const QList<QPushButton *> now = buttons();
            if (!page || b >= now.size())
                return nullptr;
            QPushButton *button = now.at(b);
            // What the button's press does before its menu shows: its form fills it.
            for (QObject *form = button->parent(); form && form != page; form = form->parent()) {
                if (form->metaObject()->indexOfSlot("SlotMenu()") >= 0) {
                    QMetaObject::invokeMethod(form, "SlotMenu");
                    break;
                }
            }
            // And what the menu does as it is about to show: some make their entries then.
            emit button->menu()->aboutToShow();
            return Entries(button->menu()).isEmpty() ? nullptr : button->menu();
        });
    }
    return opened;
}

// The menu of each row (its menu icon) and the context menu of each view.
int TestSecondUse::UseRows(QPointer<QWidget> &page, const QString &pageName)
{
    int opened = 0;
    for (int v = 0;; ++v) {
        if (!page)
            return opened;
        const auto views = [&page]() {
            QList<QAbstractItemView *> shown;
            if (!page)
                return shown;
            for (QAbstractItemView *view : page->findChildren<QAbstractItemView *>())
                if (view->isVisible() && view->model() && view->model()->rowCount() > 0)
                    shown << view;
            return shown;
        };
        if (v >= views().size())
            return opened;
        for (int row = 0; row < kRowsPerList; ++row) {
            // A table's menu is a click on one of its cells, found once.
            auto menuColumn = std::make_shared<int>(-1);
            const auto open = [this, &page, views, v, row, menuColumn]() -> QMenu * {
                const QList<QAbstractItemView *> now = views();
                if (v >= now.size() || row >= now.at(v)->model()->rowCount())
                    return nullptr;
                QAbstractItemView *view = now.at(v);
                const QModelIndex index = view->model()->index(row, 0);
                const QPoint at = view->visualRect(index).center();
                QAbstractItemDelegate *delegate = view->itemDelegate();
                const int signal = !delegate ? -1
                                             : delegate->metaObject()->indexOfSignal(
                                                 QMetaObject::normalizedSignature("SigSelectMenu(QModelIndex,QPoint)"));
                if (signal >= 0) {
                    delegate->metaObject()->method(signal).invoke(delegate, Qt::DirectConnection,
                                                                  Q_ARG(QModelIndex, index), Q_ARG(QPoint, at));
                } else if (view->contextMenuPolicy() == Qt::CustomContextMenu) {
                    emit view->customContextMenuRequested(at);
                } else if (QTableView *table = qobject_cast<QTableView *>(view)) {
                    if (*menuColumn >= 0) {
                        emit table->clicked(index.sibling(row, *menuColumn));
                    } else {
                        QWidget *shownPage = page;
                        for (int c = table->model()->columnCount() - 1; c >= 0 && !ShownMenu(); --c) {
                            if (table->isColumnHidden(c))
                                continue;
                            emit table->clicked(index.sibling(row, c));
                            if (ShownMenu())
                                *menuColumn = c;
                            else if (!BackTo(shownPage))
                                return nullptr;
                        }
                    }
                } else {
                    return nullptr;
                }
                QMenu *menu = ShownMenu();
                return menu && !Entries(menu).isEmpty() ? menu : nullptr;
            };
            if (!BackTo(page) && !(page = Open(pageName)))
                return opened;
            // A row that opens no menu (a group, a box) is used by the press itself.
            if (!open()) {
                if (!BackTo(page) && !(page = Open(pageName)))
                    return opened;
                if (!open())
                    continue;
            }
            HideMenus();
            opened += UseMenu(page, pageName, QString("list %1 row %2").arg(v).arg(row), open);
        }
    }
}

int TestSecondUse::Use(QPointer<QWidget> &page, const QString &pageName, const QString &route)
{
    if (route == "buttons" || route == "bar")
        return UseButtons(page, pageName, route == "bar");
    if (route == "rows")
        return UseRows(page, pageName);
    return 0;
}

void TestSecondUse::sweep_data()
{
    QTest::addColumn<QString>("page");
    // buttons, rows, bar (the top bar's menus, over the page); empty: the page itself
    QTest::addColumn<QString>("route");

    // Each page the window shows, with the ways it has to open a menu.
    const struct
    {
        QString page;
        QStringList routes;
    } pages[] = {
        {"music db", {"buttons", "rows", "bar"}},
        {"music db > first", {"buttons", "rows"}},
        {"audio cd", {"buttons", "rows"}},
        {"playlist", {"buttons"}},
        {"playlist > first", {"buttons", "rows"}},
        {"browser", {"buttons"}},
        {"browser > first", {"buttons", "rows"}},
        {"internet service", {}},
        {"internet service > first", {"rows"}},
        {"input", {}},
        {"fm radio", {"buttons"}},
        {"dab radio", {"buttons"}},
        {"setup", {"rows"}},
        {"update", {}},
        {"now play", {"buttons", "rows"}},
        {"search", {"rows"}},
    };
    for (const auto &entry : pages) {
        QTest::newRow(qPrintable(entry.page + ": left and opened again")) << entry.page << QString();
        for (const QString &route : entry.routes)
            QTest::newRow(qPrintable(entry.page + ": " + route)) << entry.page << route;
    }
}

void TestSecondUse::sweep()
{
    QFETCH(QString, page);
    QFETCH(QString, route);

    QVERIFY(Connect());
    if (page == "now play")
        QTRY_VERIFY(!m_Device->Bodies().isEmpty());
    QPointer<QWidget> shown = Open(page);
    QVERIFY(shown);

    // Each box cancelled, then each accepted; each way twice on one page:
    // the second use leaves as much alive as the first.
    for (const bool accept : {false, true}) {
        m_Dialogs.Otherwise(accept ? DialogStandIn::Accept() : DialogStandIn::Reject());
        QMap<QString, int> alive;
        for (int use = 0; use < 2; ++use) {
            QWidget *before = shown;
            const int opened = Use(shown, page, route);
            QVERIFY2(route.isEmpty() || opened > 0, "no menu opened");
            QVERIFY(BackTo(shown) || (shown = Open(page)));
            // Compared on a page that lived through the use (an entry may
            // remove what the page shows, and the page with it).
            if (use == 0)
                alive = Alive(shown);
            else if (shown == before)
                QVERIFY2(Alive(shown) == alive, qPrintable(Grown(alive, Alive(shown))));
        }
    }
    m_Dialogs.Otherwise(DialogStandIn::Reject());

    // Left by Back and shown again by Forward; then left for home and opened anew.
    QWidget *stays = shown;
    m_Window->SlotBtnPrev();
    m_Window->SlotBtnNext();
    QCOMPARE(Current(), stays);
    Use(shown, page, route);
    QVERIFY(BackTo(shown) || (shown = Open(page)));
    m_Window->SlotBtnHome();
    shown = Open(page);
    QVERIFY(shown);
    QVERIFY2(route.isEmpty() || Use(shown, page, route) > 0, "no menu opened");

    QVERIFY2(m_Faults.isEmpty(), qPrintable(m_Faults.join('\n')));
}

QTEST_MAIN(TestSecondUse)
#include "tst_seconduse.moc"
