#include <QtTest>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTranslator>

#include "manager/MusicDBTypes.h"
#include "support/DelegateTestUtil.h"
#include "support/DialogStandIn.h"
#include "support/TestDevice.h"
#include "support/TestDiscovery.h"
#include "support/TestMusicDB.h"
#include "support/TestUtil.h"
#include "util/DeviceTypes.h"
#include "util/SettingIO.h"
#include "util/UtilQuillmer.h"
#include "widget/AudioCDWindow.h"
#include "widget/BrowserWindow.h"
#include "widget/DABRadioWindow.h"
#include "widget/FMRadioWindow.h"
#include "widget/IServiceWindow.h"
#include "widget/InputWindow.h"
#include "widget/MainWindow.h"
#include "widget/MusicDBWindow.h"
#include "widget/PlayWindow.h"
#include "widget/PlaylistWindow.h"
#include "widget/QueuelistWindow.h"
#include "widget/SearchWindow.h"
#include "widget/SetupWindow.h"
#include "widget/TopWindow.h"
#include "manager/DeviceManager.h"
#include "manager/SSDPManager.h"
#include "network/UDPClient.h"
#include "widget/DeviceListWindow.h"

namespace {

// In logical pixels: 1280 / 1.25 = 1024 and 800 / 1.25 = 640, of which 560 leaves 80 in height for
// whatever else is on the screen.
const QSize kSmall(1024, 560);

// Widgets a user works with. A list's own parts (viewport, bars) go with it.
bool IsControl(const QWidget *widget)
{
    // A scroll bar is a QAbstractSlider too, so the visible bars of a plain scroll area count as
    // controls. Labels and frames do not, and may overlap without a fault.
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QAbstractSlider *>(widget)
           || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QAbstractItemView *>(widget);
}

// True when an ancestor below top is a list, combo box or spin box, for example for the line edit
// within a spin box. The walk starts at the parent, so a list is not inside itself, and top is not
// tested.
bool InsideList(const QWidget *widget, const QWidget *top)
{
    // Running out of parents also ends the loop, so a widget that does not descend from top is
    // handled without a crash.
    for (const QWidget *up = widget->parentWidget(); up && up != top; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(up) || qobject_cast<const QComboBox *>(up)
            || qobject_cast<const QAbstractSpinBox *>(up))
            return true;
    }
    return false;
}

// The part of widget the user can see or scroll to, in top's coordinates: a
// widget is cut by every ancestor, but a scroll area's content may be moved
// into its viewport.
QRect Reachable(const QWidget *widget, const QWidget *top)
{
    // mapTo needs top to be an ancestor of widget. The rect starts at full size and can only stay
    // or shrink on the way up; Faults compares that size with the widget's own.
    QRect rect(widget->mapTo(top, QPoint()), widget->size());
    for (const QWidget *up = widget->parentWidget(); up && up != top; up = up->parentWidget()) {
        const QScrollArea *area = qobject_cast<const QScrollArea *>(up->parentWidget());
        if (area && area->viewport() == up && area->widget()) {
            // Scrolled into view, the content's rect stands where the viewport is.
            const QWidget *content = area->widget();
            // Position within the content does not matter here, only size. In a 300x400 viewport,
            // a 200x40 button at y = 900 of a content 1000 high keeps 200x40 and counts as
            // reachable; a button 500 wide comes out 300 wide and counts as cut.
            QRect inContent(widget->mapTo(content, QPoint()), widget->size());
            inContent &= content->rect();
            const QPoint viewport = up->mapTo(top, QPoint());
            rect = QRect(viewport, inContent.size().boundedTo(up->size()));
            // The viewport's own clip is already applied by boundedTo. The next step up is the
            // scroll area itself, which clips like other ancestors, so an area that is itself
            // pushed out of its parent still shows as a cut.
            continue;
        }
        rect &= QRect(up->mapTo(top, QPoint()), up->size());
    }
    return rect & top->rect();
}

// The controls of page that Faults checks: those visible, a list's own
// parts going with it.
QList<QWidget *> Controls(QWidget *page, QWidget *top)
{
    QList<QWidget *> controls;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        // isVisibleTo asks whether the widget would show if top did, so controls on a hidden page
        // of a stack are left out.
        if (widget->isVisibleTo(top) && IsControl(widget) && !InsideList(widget, page))
            controls << widget;
    }
    return controls;
}

// What page must show before its fit means anything: a control of each of
// the names, and at least rows rows in its lists together. Empty when it does.
QString Missing(QWidget *page, QWidget *top, const QStringList &names, int rows)
{
    // Built from the same set Faults checks: a control that exists but is hidden counts as
    // missing. The text returned names what is lacking, such as "btnMenu, 2 rows (1 shown)", and
    // so explains a failed QCOMPARE by itself.
    QStringList seen;
    int shown = 0;
    for (QWidget *widget : Controls(page, top)) {
        seen << widget->objectName();
        // Rows are counted in the model below the view's root, not on the screen, so rows that
        // need scrolling count. A view with no model adds 0.
        if (QAbstractItemView *view = qobject_cast<QAbstractItemView *>(widget))
            shown += view->model() ? view->model()->rowCount(view->rootIndex()) : 0;
    }
    QStringList missing;
    for (const QString &name : names) {
        if (!seen.contains(name))
            missing << name;
    }
    if (shown < rows)
        missing << QString("%1 rows (%2 shown)").arg(rows).arg(shown);
    return missing.join(", ");
}

// Every visible control of page lies whole where the user can reach it, no
// two of them overlap, and a list keeps room for a few rows.
QStringList Faults(QWidget *page, QWidget *top)
{
    QStringList faults;
    // A layout given less than it needs cuts what it holds.
    const QSize need = page->minimumSizeHint();
    // A widget without a layout has an invalid hint of -1x-1, which passes this check.
    if (need.height() > page->height() || need.width() > page->width())
        faults << QString("needs %1x%2, has %3x%4")
                      .arg(need.width())
                      .arg(need.height())
                      .arg(page->width())
                      .arg(page->height());
    const QList<QWidget *> controls = Controls(page, top);
    for (QWidget *widget : controls) {
        const QString name =
            QString("%1 %2 \"%3\"")
                .arg(widget->metaObject()->className(), widget->objectName(), widget->property("text").toString());
        // Only sizes are compared, since Reachable moves scrolled content to the viewport's
        // corner. A control wholly outside an ancestor gives an empty rect and is reported as cut.
        if (Reachable(widget, top).size() != widget->size())
            faults << "cut: " + name;
        if (qobject_cast<QAbstractItemView *>(widget) && widget->height() < 60)
            faults << "list too low: " + name;
    }
    for (int i = 0; i < controls.size(); ++i) {
        // Starting at i + 1 compares each pair once and no control with itself.
        for (int j = i + 1; j < controls.size(); ++j) {
            QWidget *a = controls.at(i);
            QWidget *b = controls.at(j);
            // A control placed in another one, such as a button in a line edit, overlaps it by
            // design.
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            // These are the plain rects, not those from Reachable, which would put all the
            // contents of a scroll area at one corner and make them seem to overlap. Rects that
            // merely touch do not intersect.
            const QRect ra(a->mapTo(top, QPoint()), a->size());
            const QRect rb(b->mapTo(top, QPoint()), b->size());
            if (ra.intersects(rb))
                faults << QString("overlap: %1 %2 / %3 %4")
                              .arg(a->metaObject()->className(), a->objectName(), b->metaObject()->className(),
                                   b->objectName());
        }
    }
    return faults;
}

// The AppInfo reply in pagesFit. Its Mac is the one given to TestDiscovery there, so the reply and
// the announcement describe the same device; change both together.
QByteArray DeviceInfo()
{
    return "{\"success\":true,\"Mac\":\"00:11:22:33:44:55\",\"Version\":\"1.0.1720\",\"WolAddr\":\"127.0.0.9\","
           "\"UUID\":\"uuid-1\",\"FmRadio\":true,\"Input\":true}";
}

} // namespace

// The window on a small screen (1280x800 at 125 %, or 1366x768 with a panel):
// every page keeps each control where the user can reach it.
class TestSmallWindow : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this once before the other slots, and each _data slot before the test of the
    // same name.
    void initTestCase();
    void minimumFitsSmallScreens_data();
    void minimumFitsSmallScreens();
    void pagesFit_data();
    void pagesFit();
};

void TestSmallWindow::initTestCase()
{
    // Has to come before the first MainWindow and before pagesFit clears the settings.
    TestUtil::IsolateStandardPaths();
    TestDiscovery::ListenOnLoopback();
}

void TestSmallWindow::minimumFitsSmallScreens_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en_US", "de_DE", "ko_KR"})
        QTest::newRow(language) << QString(language);
}

void TestSmallWindow::minimumFitsSmallScreens()
{
    QFETCH(QString, language);
    // Declared before the window, so it is destroyed after it and the translation lasts as long as
    // the window does. Its destructor also takes it out of the application, which leaves the next
    // row to start without it.
    QTranslator translator;
    // Without this check a row could run on untranslated text and say nothing about the language
    // it is named after.
    QVERIFY(translator.load("Ryn_" + language, RYN_PROGRAM_DIR "/translations"));
    QCoreApplication::installTranslator(&translator);
    MainWindow window;
    // Checked before the resize, because a window cannot be made smaller than its minimum size.
    QVERIFY(window.minimumSize().width() <= kSmall.width());
    QVERIFY(window.minimumSize().height() <= kSmall.height());
    QVERIFY(window.minimumSizeHint().height() <= kSmall.height());
    window.resize(kSmall);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Guards the measurements below: a window that ended up larger than asked would give its parts
    // more room than the small screen has.
    QCOMPARE(window.size(), kSmall);
    QCOMPARE(Missing(window.GetTopWindow(), &window,
                     {"btnSideMenu", "btnHome", "btnPrev", "btnNext", "btnDeviceMenu", "btnSearch"}, 0),
             QString());
    // Faults of both bars are gathered before the verdict, so one run reports them together.
    QStringList faults = Faults(window.GetTopWindow(), &window);
    window.GetPlayWindow()->setEnabled(true);
    // Nothing plays: the bar shows its stop button, the time line and the volume.
    QCOMPARE(Missing(window.GetPlayWindow(), &window, {"btnStop", "horizontalSlider", "btnVolume"}, 0), QString());
    faults << Faults(window.GetPlayWindow(), &window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestSmallWindow::pagesFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    // What the page shows at least: its header's controls by name, and the
    // rows its lists hold of what the device gave.
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<int>("rows");
    // Each page name must match a branch in pagesFit; a name without one leaves shown null and
    // fails there. An empty named list means that only the rows are required.
    const struct
    {
        const char *page;
        QStringList named;
        int rows;
    } pages[] = {
        {"home", {"btnMenu", "btnClassify", "btnResize"}, 1},
        {"albums grid", {"btnMenu", "btnClassify", "btnResize"}, 1},
        {"albums table", {"btnMenu", "btnResize", "tableView"}, 1},
        {"album", {"btnMenu", "btnResize", "tableView"}, 1},
        {"browser", {"btnMenu"}, 2},
        {"setup", {}, 2},
        {"queue", {"btnTrack", "btnClose", "btnMenu"}, 2},
        {"search", {}, 3},
        {"playlist", {"btnMenu", "btnResize"}, 1},
        {"fm", {"btnMenu"}, 2},
        {"dab", {"btnMenu"}, 2},
        {"input", {}, 2},
        {"services", {}, 2},
        {"cd", {"btnMenu", "btnResize"}, 2},
    };
    // 14 pages in 3 languages give 42 rows, with names like "de_DE albums grid".
    for (const char *language : {"en_US", "de_DE", "ko_KR"}) {
        for (const auto &page : pages)
            QTest::addRow("%s %s", language, page.page)
                << QString(language) << QString(page.page) << page.named << page.rows;
    }
}

// RYN_SHOT=folder writes each page's picture there.
void TestSmallWindow::pagesFit()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFETCH(QStringList, named);
    QFETCH(int, rows);
    QTranslator translator;
    QVERIFY(translator.load("Ryn_" + language, RYN_PROGRAM_DIR "/translations"));
    QCoreApplication::installTranslator(&translator);
    // Settings and cover art are reset so that a row does not depend on the rows run before it.
    SettingIO().clear();
    UtilQuillmer::RemoveCoverArtDir();
    // The helpers from here to disc are declared before window and so destroyed after it: the
    // window never outlives the device it talks to.
    DialogStandIn dialogs;
    TestDevice device;
    device.SetReply("Etc", "AppInfo", DeviceInfo());
    device.SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    TestMusicDB db;
    db.Serve(device);
    // A few rows on the pages that list what the device holds.
    const int hdd = iFolderType_Mask_Hdd | iFolderType_Mask_Sub | iFolderType_Mask_Dev | iFolderType_Mask_Root;
    // arg replaces both %1 marks, so the two entries get the same Type. The replies here and the
    // row counts in pagesFit_data belong together: taking an entry out can make Missing report too
    // few rows.
    device.SetReply("Browser", "Root",
                    QString("{\"success\":true,\"Result\":[{\"Path\":\"HDD1\",\"Type\":%1,\"Name\":\"HDD1\"},"
                            "{\"Path\":\"USB1\",\"Type\":%1,\"Name\":\"USB1\"}]}")
                        .arg(hdd)
                        .toUtf8());
    device.SetReply("FmRadio", "List",
                    R"({"success":true,"FreqMax":10800,"FreqMin":8750,"FreqStep":10,"Result":[)"
                    R"({"Right":"Alpha","Left":"87.50"},{"Right":"Beta","Left":"98.10"}]})");
    device.SetReply("Dab", "List",
                    R"({"success":true,"Result":[{"Right":"One","Left":"12B"},{"Right":"Two","Left":"11D"}]})");
    device.SetReply("AudioCd", "List",
                    R"({"success":true,"SrrIndex":1,"Source":["Source 1 : Album A"],"Result":[)"
                    R"({"Track":"1","Top":"Song 1","Bot":"A","Time":180,"Artist":"A","Album":"Disc"},)"
                    R"({"Track":"2","Top":"Song 2","Bot":"A","Time":181,"Artist":"A","Album":"Disc"}]})");
    TestDiscovery disc(device.Host(), device.Addr(), "00:11:22:33:44:55");

    MainWindow window;
    window.resize(kSmall);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The announcement goes to the port the window's own UDP client uses, so the window must exist
    // first. Port 0 fails the row before anything is sent.
    const quint16 port = window.GetDeviceManager()->GetSSDPManager()->GetUdpClient()->GetSSDPPort();
    QVERIFY(port != 0 && disc.SendAlive(port));
    // The datagram is handled in the event loop, which QTRY_VERIFY keeps running while it waits.
    QTRY_VERIFY(window.GetDeviceManager()->GetDeviceIndex(disc.Mac()) >= 0);
    // Takes the place of a user's choice in the device list. IsConnected is checked straight after
    // with no wait, so the connection has to be made within this emit; the event connection is
    // waited for.
    emit window.GetDeviceListWindow()->SigSelectDevice(disc.Mac(), device.Addr(), disc.Name(), disc.Kind());
    QVERIFY(window.IsConnected());
    QTRY_VERIFY(device.HasEventConnection());

    const QString addr = device.Addr();
    QWidget *shown = nullptr;
    if (page == "home" || page == "albums grid" || page == "albums table" || page == "album") {
        // This db hides the TestMusicDB of the same name within the branch. As in the other
        // branches, the page is made with window as its parent, which frees it, so an early return
        // from a failed check needs no delete.
        MusicDBWindow *db = new MusicDBWindow(&window, addr, window.GetEventID());
        if (page == "home") {
            // The mode is set before the page is added and the request follows last; the category
            // and track branches keep the same order.
            db->SetCategoryPage(0, 0);
            window.SlotAddWidget(db, "Music DB");
            db->RequestCategory(-1, -1);
        } else if (page == "albums grid") {
            db->SetCategoryPage(iMusicDBMode_Category, iCategory_Album);
            window.SlotAddWidget(db, "Album");
            db->RequestCategory(-1, -1);
        } else {
            // "album" and "albums table" share the track page. The first uses iCategory_Album and
            // requests with 2, the second iCategory_Track and requests with -1.
            db->SetTrackPage(iMusicDBMode_Track, page == "album" ? iCategory_Album : iCategory_Track);
            window.SlotAddWidget(db, "Album");
            db->RequestTrack(page == "album" ? 2 : -1, -1, -1);
        }
        shown = db;
    } else if (page == "browser") {
        BrowserWindow *browser = new BrowserWindow(&window, addr, window.GetEventID(), QString());
        window.SlotAddWidget(browser, "Browser");
        browser->RequestRoot();
        shown = browser;
    } else if (page == "setup") {
        SetupWindow *setup = new SetupWindow(&window, addr);
        window.SlotAddWidget(setup, "Setup");
        // The nodes are handed to the page directly instead of being requested from the device, as
        // are the lists for queue, input and services.
        setup->SetNodeList(DelegateTestUtil::JsonList(
                               {"{\"ID\":\"AUDIO\",\"Name\":\"Audio\"}", "{\"ID\":\"SYSTEM\",\"Name\":\"System\"}"}),
                           window.GetEventID());
        shown = setup;
    } else if (page == "queue") {
        QueuelistWindow *queue = new QueuelistWindow(&window, addr, window.GetEventID());
        window.SlotAddWidget(queue, "Now play");
        // Two songs for the two rows required, and the play info's ID is that of the first.
        CJsonNode list, info;
        QVERIFY(list.SetContent("{\"Src\":\"Music DB\",\"Index\":0,\"Total\":3,\"Result\":["
                                "{\"Song\":\"1\",\"Top\":\"Song 1\",\"Bot\":\"Artist\",\"Duration\":\"60\"},"
                                "{\"Song\":\"2\",\"Top\":\"Song 2\",\"Bot\":\"Artist\",\"Duration\":\"60\"}]}"));
        QVERIFY(info.SetContent("{\"Src\":\"Music DB\",\"ID\":\"1\",\"Top\":\"Song 1\",\"Bot\":\"Artist\","
                                "\"CurrPlay\":0,\"Total\":2}"));
        queue->SetQueueList(list);
        queue->SetPlayInfo(info);
        shown = queue;
    } else if (page == "search") {
        SearchWindow *search = new SearchWindow(&window, addr);
        window.SlotAddWidget(search, "Search");
        search->Search("dawn");
        shown = search;
    } else if (page == "playlist") {
        PlaylistWindow *list = new PlaylistWindow(&window, addr);
        list->SetMode(iPlaylistMode_List);
        window.SlotAddWidget(list, "Playlist");
        list->RequestPlaylist();
        shown = list;
    } else if (page == "fm") {
        FMRadioWindow *fm = new FMRadioWindow(&window, addr, window.GetEventID());
        // The fm, dab and cd pages take this extra call before they are added and before their
        // list is requested.
        fm->AddWidgetItem();
        window.SlotAddWidget(fm, "FM radio");
        fm->RequestList();
        shown = fm;
    } else if (page == "dab") {
        DABRadioWindow *dab = new DABRadioWindow(&window, addr);
        dab->AddWidgetItem();
        window.SlotAddWidget(dab, "DAB radio");
        dab->RequestList();
        shown = dab;
    } else if (page == "input") {
        InputWindow *input = new InputWindow(&window, addr);
        window.SlotAddWidget(input, "Input");
        input->SetInputList(DelegateTestUtil::JsonList(
            {"{\"Right\":\"AES\",\"ID\":7,\"Type\":12}", "{\"Right\":\"AUX IN\",\"ID\":3}"}));
        shown = input;
    } else if (page == "services") {
        IServiceWindow *services = new IServiceWindow(&window, addr, window.GetEventID());
        window.SlotAddWidget(services, "Internet service");
        services->SetServiceList(
            DelegateTestUtil::JsonList({"{\"Type\":1,\"Name\":\"Qobuz\"}", "{\"Type\":4,\"Name\":\"TIDAL\"}"}));
        shown = services;
    } else if (page == "cd") {
        AudioCDWindow *cd = new AudioCDWindow(&window, addr, window.GetEventID());
        cd->AddWidgetItem();
        window.SlotAddWidget(cd, "Audio CD");
        cd->RequestTrackList();
        shown = cd;
    }
    // Null here means that the page name matched no branch above.
    QVERIFY(shown);
    // Makes sure the page measured is the one the window shows, since a page behind another in the
    // stack would have hidden controls.
    QTRY_COMPARE(window.GetStack()->currentWidget(), shown);
    // A page that shows none of what it is for would fit by default.
    QTRY_COMPARE(Missing(shown, &window, named, rows), QString());
    // Laid out as it is shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Repeated after the page is filled, because a page with a large minimum could have stretched
    // the window and would then seem to fit.
    QCOMPARE(window.size(), kSmall);

    const QString folder = qEnvironmentVariable("RYN_SHOT");
    // Saved before the faults are judged, so a failing page leaves its picture too, as in
    // de_DE-albums-grid.png. The folder must already exist, since save does not create it, and a
    // failed save does not fail the test.
    if (!folder.isEmpty())
        window.grab().save(QString("%1/%2-%3.png").arg(folder, language, QString(page).replace(' ', '-')));
    const QStringList faults = Faults(shown, &window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Provides main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestSmallWindow)
#include "tst_smallwindow.moc"
