#include <QtTest>

#include <cmath>

#include <QAbstractItemView>

#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QWidgetAction>

#include "dialog/PowerOffDialog.h"
#include "dialog/ProgressDialog.h"
#include "dialog/ProgressFmDialog.h"
#include "manager/AirableManager.h"
#include "manager/DeviceManager.h"
#include "manager/ObserverManager.h"
#include "manager/SSDPManager.h"
#include "manager/UpdateManager.h"
#include "support/IServiceTestUtil.h"
#include "support/TestDevice.h"
#include "support/TestDiscovery.h"
#include "support/TestMusicDB.h"
#include "support/TestUtil.h"
#include "support/DialogStandIn.h"
#include "util/DeviceTypes.h"
#include "util/Loading.h"
#include "util/SettingIO.h"
#include "widget/AudioCDWindow.h"
#include "widget/DABRadioWindow.h"
#include "widget/DeviceListWindow.h"
#include "widget/FMRadioWindow.h"
#include "widget/IServiceWindow.h"
#include "widget/MainWindow.h"
#include "widget/MusicDBWindow.h"
#include "widget/PlayWindow.h"
#include "widget/QueuelistWindow.h"
#include "widget/SetupWindow.h"
#include "widget/SideMenuId.h"
#include "widget/TopWindow.h"
#include "widget/UpdateWindow.h"
#include "widget/formBottom/IconService.h"
#include "widget/formBottom/ItemViewBase.h"
#include "widget/formBottom/ListBrowserDelegate.h"
#include "widget/formBottom/ListTracksDelegate.h"
#include "widget/formBottom/ListSetup.h"
#include "widget/formBottom/QueueTrack.h"
#include "widget/formBottom/QueueTrackDelegate.h"
#include "widget/formBottom/SearchCategoryDelegate.h"
#include "widget/formBottom/SearchTrackDelegate.h"
#include "widget/formBottom/TableTracks.h"

// The pages the side menu opens, the search road and the Now-play page's
// time stamp going back to the bar, on a connected window.
namespace {

const QString MAC = "00:11:22:33:44:55";

QString Entries(int first, int n)
{
    QStringList rows;
    for (int i = first; i < first + n; ++i)
        rows << QString("{\"Song\":\"%1\",\"Top\":\"Song %1\",\"Bot\":\"Artist\",\"Duration\":\"60\"}").arg(i + 1);
    return "[" + rows.join(',') + "]";
}

} // namespace

class TestMainWindowPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuActions_data();
    void menuActions();
    void search_data();
    void search();
    void nowPlayTimeStamp();
    void radioEventsOnePage_data();
    void radioEventsOnePage();
    void radioMessagesInTurn_data();
    void radioMessagesInTurn();
    void seekEndsOnEveryPage();
    void ejectOnce_data();
    void ejectOnce();
    void logoutOpensServices();
    void navigationCycle();
    void eventsWhileAQueryWaits();
    void albumReplacedWhileItWaits();
    void lateAnswersOfLeftPages_data();
    void lateAnswersOfLeftPages();
    void lateFailureOpensNoBox_data();
    void lateFailureOpensNoBox();
    void homeTwiceWhileItLoads();
    void newSessionEventBehindAnOldBox();
    void powerOffBoxOutlivesItsSession();
    void tabOrder();
    void keyboardJourney();
    void focusAfterPageChange_data();
    void focusAfterPageChange();
    void seekBarFocusRing();
    void rowMenuByKeys_data();
    void rowMenuByKeys();
    void everyButtonByKeys_data();
    void everyButtonByKeys();
    void focusShowsOnEveryPage_data();
    void focusShowsOnEveryPage();
    void barMenusOpenMarked_data();
    void barMenusOpenMarked();

private:
    // Page objects alive under the stack, on it or off it.
    int LivePages() const;
    // Pushes a now-playing event and waits for the bar to show it: every
    // event pushed before it has been handled by then.
    bool Settle(const QString &top);
    // The page's answers are in: none is held back by a delay, and what came
    // before a later event has been handled.
    bool PageAnswered();
    // Settle while the device is connected; once it is lost, a few turns
    // of the loop: its session's clients are aborted and take in nothing.
    bool Handled(const QString &top);
    bool Connect();
    // Waits for the state to hold; false, with a warning naming it, when
    // it does not within the answer wait.
    static bool Reached(const char *state, const std::function<bool()> &holds);
    // Announces the device and picks it, up to its event channel.
    bool Join();
    // Opens the services page of a service whose only entry logs out.
    IServiceWindow *OpenServicesWithLogout();
    // Plays three entries of the music database, up to the bar showing the first.
    bool StartPlaying();
    // Plays and opens the Now-play page from the bar.
    QueuelistWindow *OpenQueue();
    QStringList Bodies(const QString &prefix) const;
    // The parts of the window Tab walks through from the top bar on: "top",
    // "page" and "play", each once for its run of stops.
    QString TabParts() const;
    // The names of the widgets Tab stops at, from the top bar on, once round.
    QStringList TabStops() const;
    // The list that has the focus, in the shown page.
    QAbstractItemView *FocusedPageList() const;
    // What the view paints for row, as the user sees it.
    static QImage RowPicture(QAbstractItemView *view, int row);
    // Before any key, the current row is painted as an arrow marks it: the
    // same picture after an arrow moved away and back, which differs from
    // the row unmarked.
    void MarkedAsByArrow(QAbstractItemView *view);
    // The box closed: the desktop gives the window its activation back,
    // a moment later, while the page may still wait for its answer.
    void ActivateSoon();
    // What a user does next in the focused list of a new page: the arrow
    // to the next row (Down, or Right in a grid of tiles) marks the second
    // row, and Return sends what a click on that row sends.
    void NextRowThenReturn();

    TestDevice *m_Device = nullptr;
    TestMusicDB *m_DB = nullptr;
    TestDiscovery *m_Disc = nullptr;
    MainWindow *m_Window = nullptr;
    DialogStandIn m_Dialogs;
};

void TestMainWindowPages::initTestCase()
{
    TestUtil::IsolateStandardPaths();

    TestDiscovery::ListenOnLoopback();

    // The update check stays on loopback: a closed port.
    UpdateWindow::SetManagerSetup([](UpdateManager *manager) { manager->SetUpdateHost("127.0.0.1:9"); });
}

void TestMainWindowPages::init()
{
    SettingIO settings;
    settings.clear();
    // Each case starts with every box cancelled; one may answer its own.
    m_Dialogs.Reset();
    m_Dialogs.Otherwise(DialogStandIn::Reject());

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

void TestMainWindowPages::cleanup()
{
    // A case's own answer may hold its locals.
    m_Dialogs.Reset();
    m_Dialogs.Otherwise(DialogStandIn::Reject());
    delete m_Window;
    m_Window = nullptr;
    delete m_Disc;
    delete m_DB;
    delete m_Device;
}

// Announce, pick the row, then the device's first "Dev" event.
IServiceWindow *TestMainWindowPages::OpenServicesWithLogout()
{
    using namespace IServiceTestUtil;
    m_Device->SetReply("Airable", "Auth", Ok());
    m_Device->SetHandler("Airable", "Url", [](const CJsonNode &request) {
        return request.GetString("Url") == "bye" ? Ok() : PageReply({Item(0x100, "Log out", "bye")});
    });
    m_Window->SlotMenuAction(iSideMenu_IService);
    IServiceWindow *services = qobject_cast<IServiceWindow *>(m_Window->GetStack()->currentWidget());
    if (services)
        services->SetServiceList({DelegateTestUtil::Json("{\"Type\":4,\"Name\":\"S\"}")});
    return services;
}

bool TestMainWindowPages::Connect()
{
    if (!Join())
        return false;
    m_Device->PushEvent("{\"Cmd0\":\"Dev\",\"EventID\":7,\"AudioCd\":true,"
                        "\"Setup\":[{\"ID\":\"AUDIO\",\"Name\":\"Audio\"},{\"ID\":\"NET\",\"Name\":\"Network\"}],"
                        "\"IService\":[{\"Type\":1,\"Name\":\"Qobuz\"},{\"Type\":2,\"Name\":\"TIDAL\"}],"
                        "\"Input\":[{\"Type\":1,\"Name\":\"AES\"},{\"Type\":2,\"Name\":\"USB\"}]}");
    return Reached("the first \"Dev\" event", [&]() { return m_Window->GetEventID() == 7; });
}

bool TestMainWindowPages::Reached(const char *state, const std::function<bool()> &holds)
{
    if (QTest::qWaitFor(holds, TestUtil::kAnswerWait))
        return true;
    qWarning("waited %d ms in vain for %s", TestUtil::kAnswerWait, state);
    return false;
}

bool TestMainWindowPages::Join()
{
    const quint16 port = m_Window->GetDeviceManager()->GetSSDPManager()->GetUdpClient()->GetSSDPPort();
    if (port == 0 || !m_Disc->SendAlive(port)) {
        qWarning("no announcement sent (port %d)", port);
        return false;
    }
    if (!Reached("the device in the list", [&]() { return m_Window->GetDeviceManager()->GetDeviceIndex(MAC) >= 0; }))
        return false;
    emit m_Window->GetDeviceListWindow()->SigSelectDevice(MAC, m_Device->Addr(), m_Disc->Name(), m_Disc->Kind());
    // The device's information may still be on its way, and the event
    // connection follows it.
    return Reached("the connection", [&]() { return m_Window->IsConnected(); })
           && Reached("the event connection", [&]() { return m_Device->HasEventConnection(); });
}

QStringList TestMainWindowPages::Bodies(const QString &prefix) const
{
    QStringList bodies;
    for (const QString &body : m_Device->Bodies())
        if (body.startsWith(prefix))
            bodies << body;
    return bodies;
}

void TestMainWindowPages::menuActions_data()
{
    QTest::addColumn<int>("menuID");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstCommand"); // what the new page asks the device first

    QTest::newRow("music db") << int(iSideMenu_MusicDB) << "MusicDBWindow"
                              << "Music DB"
                              << "{\"Cmd0\":\"Query\"";
    QTest::newRow("audio cd") << int(iSideMenu_AudioCD) << "AudioCDWindow"
                              << "Audio CD"
                              << "{\"Cmd0\":\"AudioCd\"";
    QTest::newRow("playlist") << int(iSideMenu_Playlist) << "PlaylistWindow"
                              << "Playlist"
                              << "{\"Cmd0\":\"Query\"";
    QTest::newRow("browser") << int(iSideMenu_Browser) << "BrowserWindow"
                             << "Browser"
                             << "{\"Cmd0\":\"Browser\"";
    QTest::newRow("internet service") << int(iSideMenu_IService) << "IServiceWindow"
                                      << "Internet service"
                                      << "";
    QTest::newRow("input") << int(iSideMenu_Input) << "InputWindow"
                           << "Input"
                           << "";
    QTest::newRow("fm radio") << int(iSideMenu_FmRadio) << "FMRadioWindow"
                              << "FM radio"
                              << "{\"Cmd0\":\"FmRadio\"";
    QTest::newRow("dab radio") << int(iSideMenu_DabRadio) << "DABRadioWindow"
                               << "DAB radio"
                               << "{\"Cmd0\":\"Dab\"";
    QTest::newRow("setup") << int(iSideMenu_Setup) << "SetupWindow"
                           << "Setup"
                           << "";
    QTest::newRow("update") << int(iSideMenu_Update) << "UpdateWindow"
                            << "Update"
                            << "";
}

void TestMainWindowPages::menuActions()
{
    QFETCH(int, menuID);
    QFETCH(QString, page);
    QFETCH(QString, title);
    QFETCH(QString, firstCommand);

    QVERIFY(Connect());
    QTRY_VERIFY(!m_Device->Bodies().isEmpty());
    QStackedWidget *stack = m_Window->GetStack();
    QWidget *before = stack->currentWidget();
    m_Device->ClearBodies();

    m_Window->SlotMenuAction(menuID);
    QWidget *shown = stack->currentWidget();
    QVERIFY(shown != before);
    QCOMPARE(QString(shown->metaObject()->className()), page);
    QCOMPARE(m_Window->GetTopWindow()->GetShownTitle(), title);
    QCOMPARE(m_Window->GetTopWindow()->GetTitles().size(), stack->count());
    if (!firstCommand.isEmpty())
        QVERIFY2(!m_Device->Bodies().isEmpty() && m_Device->Bodies().value(0).startsWith(firstCommand),
                 qPrintable(m_Device->Bodies().join('\n')));

    // The setup page shows the groups of the last "Dev" event and sends with its id.
    if (SetupWindow *setup = qobject_cast<SetupWindow *>(shown)) {
        QCOMPARE(setup->GetEventID(), 7);
        QCOMPARE(setup->GetListSetup()->GetModel()->rowCount(), 2);
    }
    // Every push is a new page; the older one stays in the history.
    m_Window->SlotMenuAction(menuID);
    QVERIFY(stack->currentWidget() != shown);
    QCOMPARE(stack->indexOf(shown), stack->count() - 2);
}

void TestMainWindowPages::search_data()
{
    QTest::addColumn<bool>("byReturn");
    QTest::newRow("search button") << false;
    QTest::newRow("return in the box") << true;
}

void TestMainWindowPages::search()
{
    QFETCH(bool, byReturn);

    QVERIFY(Connect());
    QTRY_VERIFY(!m_Device->Bodies().isEmpty());
    m_Device->ClearBodies();
    TopWindow *top = m_Window->GetTopWindow();
    top->GetBtnSearch()->click();
    QComboBox *box = top->GetSearchBox();
    QVERIFY(box->isVisibleTo(top));
    box->setEditText("Autumn");
    if (byReturn)
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    else
        top->GetBtnSearch()->click();

    QWidget *shown = m_Window->GetStack()->currentWidget();
    QCOMPARE(QString(shown->metaObject()->className()), QString("SearchWindow"));
    QCOMPARE(top->GetShownTitle(), QString("Search"));
    QStringList labels;
    for (QLabel *label : shown->findChildren<QLabel *>("labelTitle"))
        labels << label->text();
    QVERIFY2(labels.contains("Search results for \"Autumn\""), qPrintable(labels.join('|')));
    // Albums, artists and tracks, each for the term as typed.
    const QStringList queries = Bodies("{\"Cmd0\":\"Query\"");
    QVERIFY(queries.size() >= 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY(queries.at(i).contains("Autumn"));

    // However the search ran, the next press opens the box again, ready for
    // typing, and searches nothing yet.
    QStackedWidget *stack = m_Window->GetStack();
    const int pages = stack->count();
    top->GetBtnSearch()->click();
    QVERIFY(box->isVisibleTo(top));
    QCOMPARE(stack->count(), pages);
    QTRY_VERIFY(box->hasFocus());

    // A term too short keeps the box open; the next press searches.
    const int dialogs = m_Dialogs.seen.size();
    box->setEditText("W");
    top->GetBtnSearch()->click();
    QCOMPARE(m_Dialogs.seen.mid(dialogs),
             QStringList{"CommonDialog:Please enter a search term of at least 2 characters"});
    QVERIFY(box->isVisibleTo(top));
    box->setEditText("Winter");
    top->GetBtnSearch()->click();
    QVERIFY(!box->isVisibleTo(top));
    QCOMPARE(stack->count(), pages + 1);
}

// The bar opens the queue; the page pages in and hands the new stamp back,
// which the bar's next queue request carries.
void TestMainWindowPages::nowPlayTimeStamp()
{
    m_Device->SetHandler("Play", "List", [](const CJsonNode &request) {
        const int index = request.GetInt("Index");
        const int next = qMin(index + 100, 250);
        return QString("{\"success\":true,\"Src\":\"Music DB\",\"TS\":%1,\"Index\":%2,\"Total\":250,\"Result\":%3}")
            .arg(index + 500)
            .arg(next)
            .arg(Entries(index, next - index))
            .toUtf8();
    });
    QVERIFY(Connect());
    m_Device->PushEvent("{\"Cmd0\":\"NowPlaying\",\"PlayState\":\"Play\",\"Src\":\"Music DB\",\"Top\":\"Song 1\","
                        "\"Bot\":\"Artist\",\"Album\":\"Autumn Lines\",\"Duration\":300000,\"PlayTime\":1000,"
                        "\"CurrPlay\":0,\"Total\":250,\"ID\":\"1\",\"TS\":77}");
    PlayWindow *bar = m_Window->GetPlayWindow();
    QTRY_COMPARE(bar->findChild<QLabel *>("labelTitle")->text(), QString("Song 1"));
    m_Device->ClearBodies();

    const QString first = "{\"Cmd0\":\"Play\",\"Cmd1\":\"List\",\"TS\":77,\"Index\":0,\"PageCnt\":100}";
    bar->SlotBtnInfo();
    QCOMPARE(Bodies("{\"Cmd0\":\"Play\""), QStringList{first});
    QueuelistWindow *page = m_Window->GetQueuelistWindow();
    QVERIFY(page);
    QCOMPARE(m_Window->GetStack()->currentWidget(), static_cast<QWidget *>(page));
    QCOMPARE(m_Window->GetTopWindow()->GetShownTitle(), QString("Now play"));
    QCOMPARE(page->GetTitle(), QString("Autumn Lines"));
    QCOMPARE(page->GetQueueTrack()->BuiltRows()->rowCount(), 100);

    m_Device->ClearBodies();
    QScrollBar *scroll = page->GetQueueTrack()->GetListView()->verticalScrollBar();
    QTRY_VERIFY(scroll->maximum() > 0);
    scroll->setValue(scroll->maximum());
    QCOMPARE(Bodies("{\"Cmd0\":\"Play\""),
             QStringList{"{\"Cmd0\":\"Play\",\"Cmd1\":\"List\",\"TS\":500,\"Index\":100,\"PageCnt\":100}"});

    // The page now holds the stamp 600; the bar asks with it.
    m_Device->ClearBodies();
    bar->SlotBtnInfo();
    QCOMPARE(Bodies("{\"Cmd0\":\"Play\""),
             QStringList{"{\"Cmd0\":\"Play\",\"Cmd1\":\"List\",\"TS\":600,\"Index\":0,\"PageCnt\":100}"});
    QPointer<QueuelistWindow> second = m_Window->GetQueuelistWindow();
    QVERIFY(second && second != page);
    QCOMPARE(m_Window->GetTopWindow()->GetTitles().count("Now play"), 1);

    // A stop takes the page away; the album page opened from it, which the
    // user looks at, stays and still opens pages.
    emit second->GetQueueTrack()->SigGoToAlbum(1);
    QPointer<QWidget> album = m_Window->GetStack()->currentWidget();
    QCOMPARE(QString(album->metaObject()->className()), QString("MusicDBWindow"));
    QCOMPARE(m_Window->GetTopWindow()->GetShownTitle(), QString("Music DB"));
    m_Device->PushEvent("{\"Cmd0\":\"NowPlaying\",\"PlayState\":\"Stop\",\"Src\":\"Music DB\"}");
    QTRY_VERIFY(!m_Window->GetQueuelistWindow());
    QTRY_VERIFY(!second);
    QVERIFY(album);
    QCOMPARE(m_Window->GetStack()->currentWidget(), album.data());
    QCOMPARE(m_Window->GetTopWindow()->GetShownTitle(), QString("Music DB"));
    QCOMPARE(m_Window->GetTopWindow()->GetTitles().count("Now play"), 0);
    QCOMPARE(m_Window->GetTopWindow()->GetTitles().size(), m_Window->GetStack()->count());
    QLabel *label = new QLabel;
    emit qobject_cast<MusicDBWindow *>(album.data())->SigAddWidget(label, "Next");
    QCOMPARE(m_Window->GetStack()->currentWidget(), static_cast<QWidget *>(label));
    m_Window->SlotBtnPrev();

    // The window may also go while a dropped page still waits for its delete.
    bar->SlotBtnInfo();
    QPointer<QueuelistWindow> third = m_Window->GetQueuelistWindow();
    QVERIFY(third);
    emit third->GetQueueTrack()->SigGoToArtist(1);
    QVERIFY(third->GetSubPage());
    m_Window->SlotRemoveQueueWidget();
    delete m_Window;
    m_Window = nullptr;
}

int TestMainWindowPages::LivePages() const
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int pages = 0;
    // Busy overlays sit on the stack too; they are no pages.
    for (QWidget *widget : m_Window->GetStack()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        pages += qobject_cast<Loading *>(widget) ? 0 : 1;
    return pages;
}

bool TestMainWindowPages::Settle(const QString &top)
{
    m_Device->PushEvent(QString("{\"Cmd0\":\"NowPlaying\",\"PlayState\":\"Pause\",\"Src\":\"Music DB\","
                                "\"Top\":\"%1\"}")
                            .arg(top)
                            .toUtf8());
    QLabel *title = m_Window->GetPlayWindow()->findChild<QLabel *>("labelTitle");
    return QTest::qWaitFor([&]() { return title->text() == top; }, TestUtil::kAnswerWait);
}

bool TestMainWindowPages::PageAnswered()
{
    return Reached("every delayed answer", [&]() { return m_Device->DelayedAnswers() == 0; })
           && Settle("page answered");
}

bool TestMainWindowPages::Handled(const QString &top)
{
    if (m_Window->IsConnected() && m_Device->HasEventConnection())
        return Settle(top);
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void TestMainWindowPages::radioEventsOnePage_data()
{
    QTest::addColumn<int>("menuID");
    QTest::addColumn<QByteArray>("noRows");
    QTest::addColumn<QByteArray>("oneRow");
    QTest::newRow("fm") << int(iSideMenu_FmRadio) << QByteArray(R"({"Cmd0":"FmRadio","Cmd1":"Add","msg":"none"})")
                        << QByteArray(R"({"Cmd0":"FmRadio","Cmd1":"Add","Result":[{"Left":"93.40","Right":"New"}]})");
    QTest::newRow("dab") << int(iSideMenu_DabRadio) << QByteArray(R"({"Cmd0":"Dab","Cmd1":"Del","msg":"none"})")
                         << QByteArray(R"({"Cmd0":"Dab","Cmd1":"Del","Result":[{"Type":0,"Name":"One"}]})");
}

void TestMainWindowPages::radioEventsOnePage()
{
    QFETCH(int, menuID);
    QFETCH(QByteArray, noRows);
    QFETCH(QByteArray, oneRow);

    QVERIFY(Connect());
    QStackedWidget *stack = m_Window->GetStack();
    QList<QPointer<QWidget>> pages;
    for (int i = 0; i < 5; ++i) {
        m_Window->SlotMenuAction(menuID);
        pages << stack->currentWidget();
    }
    const auto rows = [](QWidget *page) {
        if (FMRadioWindow *fm = qobject_cast<FMRadioWindow *>(page))
            return fm->GetIconService()->GetNodeList().size();
        return qobject_cast<DABRadioWindow *>(page)->GetIconService()->GetNodeList().size();
    };

    // One event without rows: one message, however many pages were opened.
    m_Dialogs.seen.clear();
    m_Device->PushEvent(noRows);
    QVERIFY(Settle("after the event"));
    QCOMPARE(m_Dialogs.seen, QStringList{"CommonDialog:none"});

    // A list reaches every radio page in the history.
    m_Window->SlotBtnPrev();
    m_Window->SlotBtnPrev();
    m_Device->PushEvent(oneRow);
    QVERIFY(Settle("after the rows"));
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(rows(pages.at(i)), 1);

    // Away from the radio too; the pages the push cut hear nothing.
    const int open = oneRow.indexOf('['), close = oneRow.lastIndexOf(']');
    const QByteArray row = oneRow.mid(open + 1, close - open - 1);
    const QByteArray twoRows = oneRow.left(open + 1) + row + "," + row + oneRow.mid(close);
    m_Window->SlotMenuAction(iSideMenu_Setup);
    m_Device->PushEvent(twoRows);
    QVERIFY(Settle("after two rows"));
    QVERIFY(!pages.at(3) && !pages.at(4));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(rows(pages.at(i)), 2);
    m_Dialogs.seen.clear();
    m_Device->PushEvent(noRows);
    QVERIFY(Settle("away"));
    QCOMPARE(m_Dialogs.seen, QStringList{"CommonDialog:none"});

    // Pages out of the history hear nothing.
    m_Window->SlotBtnHome();
    QCOMPARE(LivePages(), stack->count() + 1);
    m_Dialogs.seen.clear();
    m_Device->PushEvent(noRows);
    QVERIFY(Settle("after home"));
    QVERIFY(m_Dialogs.seen.isEmpty());
}

void TestMainWindowPages::radioMessagesInTurn_data()
{
    QTest::addColumn<int>("menuID");
    QTest::addColumn<QString>("event");
    QTest::newRow("fm") << int(iSideMenu_FmRadio) << R"({"Cmd0":"FmRadio","Cmd1":"Add","msg":"%1"})";
    QTest::newRow("dab") << int(iSideMenu_DabRadio) << R"({"Cmd0":"Dab","Cmd1":"Del","msg":"%1"})";
}

// Two events without rows, the second while the first one's box is open:
// one box at a time, in the order of the events; the bar keeps moving.
void TestMainWindowPages::radioMessagesInTurn()
{
    QFETCH(int, menuID);
    QFETCH(QString, event);
    QVERIFY(Connect());
    m_Window->SlotMenuAction(menuID);
    int open = 0, most = 0;
    bool pushed = false;
    QStringList order;
    QString barMeanwhile;
    m_Dialogs.Otherwise([&](QDialog *dialog) {
        most = qMax(most, ++open);
        if (!pushed) {
            pushed = true;
            m_Device->PushEvent(event.arg("second").toUtf8());
            Settle("meanwhile");
            barMeanwhile = m_Window->GetPlayWindow()->findChild<QLabel *>("labelTitle")->text();
        }
        order << dialog->findChild<QLabel *>("labelContent")->text();
        --open;
        return int(QDialog::Accepted);
    });
    m_Device->PushEvent(event.arg("first").toUtf8());
    QTRY_COMPARE(order.size(), 2);
    QCOMPARE(order, QStringList({"first", "second"}));
    QCOMPARE(most, 1);
    QCOMPARE(barMeanwhile, QString("meanwhile"));
}

// A scan starts on one FM page; the user opens another; the scan's end
// closes the scan window of the first as well.
void TestMainWindowPages::seekEndsOnEveryPage()
{
    QVERIFY(Connect());
    QStackedWidget *stack = m_Window->GetStack();
    m_Window->SlotMenuAction(iSideMenu_FmRadio);
    FMRadioWindow *first = qobject_cast<FMRadioWindow *>(stack->currentWidget());
    QVERIFY(first);
    m_Device->PushEvent(R"({"Cmd0":"FmRadio","Cmd1":"Progress","Name":"Seeking..."})");
    QVERIFY(Settle("seeking"));
    QVERIFY(first->GetProgress()->isVisible());
    m_Window->SlotMenuAction(iSideMenu_FmRadio);
    FMRadioWindow *second = qobject_cast<FMRadioWindow *>(stack->currentWidget());
    QVERIFY(second && second != first);
    m_Device->PushEvent(R"({"Cmd0":"FmRadio","Cmd1":"SeekStop","Result":[{"Left":"93.40","Right":"New"}]})");
    QVERIFY(Settle("stopped"));
    QVERIFY(first->GetProgress()->isHidden());
    QVERIFY(second->GetProgress()->isHidden());
    QCOMPARE(first->GetNodeList().size(), 1);
    QCOMPARE(second->GetNodeList().size(), 1);
}

void TestMainWindowPages::ejectOnce_data()
{
    QTest::addColumn<int>("opened");
    QTest::addColumn<QString>("shown");
    // The first page comes with the device's "Dev" event.
    QTest::newRow("the only page") << 1 << QString();
    QTest::newRow("three pages") << 3 << "Audio CD";
}

void TestMainWindowPages::ejectOnce()
{
    QFETCH(int, opened);
    QFETCH(QString, shown);

    QVERIFY(Connect());
    QStackedWidget *stack = m_Window->GetStack();
    QTRY_VERIFY(qobject_cast<AudioCDWindow *>(stack->currentWidget()));
    QCOMPARE(stack->count(), 1);
    for (int i = 1; i < opened; ++i)
        m_Window->SlotMenuAction(iSideMenu_AudioCD);
    QCOMPARE(stack->count(), opened);
    m_Device->ClearBodies();

    m_Device->PushEvent(R"({"Cmd0":"Progress","Cmd1":"RipInfo","Title":"Ripping","Count":1,"Total":2})");
    m_Device->PushEvent(R"({"Cmd0":"Progress","Cmd1":"End","Title":"Done","msg":"Ripped"})");
    QTRY_VERIFY(m_Window->GetProgressDialog() && m_Window->GetProgressDialog()->windowTitle() == "Done");
    ProgressDialog *dialog = m_Window->GetProgressDialog();
    dialog->findChild<QPushButton *>("btnClose")->click();
    QCOMPARE(Bodies("{\"Cmd0\":\"AudioCd\",\"Cmd1\":\"Eject\""),
             QStringList{"{\"Cmd0\":\"AudioCd\",\"Cmd1\":\"Eject\"}"});
    QCOMPARE(stack->count(), opened - 1);
    QCOMPARE(m_Window->GetTopWindow()->GetTitles().size(), opened - 1);
    QCOMPARE(m_Window->GetTopWindow()->GetShownTitle(), shown);
}

void TestMainWindowPages::logoutOpensServices()
{
    using namespace IServiceTestUtil;
    QVERIFY(Connect());
    QStackedWidget *stack = m_Window->GetStack();
    IServiceWindow *services = OpenServicesWithLogout();
    QVERIFY(services);
    PressTile(services, 0);
    IServiceWindow *service = qobject_cast<IServiceWindow *>(stack->currentWidget());
    QVERIFY(service && service != services);
    QCOMPARE(Titles(service), QStringList{"Log out"});

    // The device confirms the logout; the window opens a fresh services page.
    Press(service, 0);
    QCOMPARE(m_Device->LastBody(), QString("{\"Cmd0\":\"Airable\",\"Cmd1\":\"Url\",\"Type\":4,\"Url\":\"bye\"}"));
    IServiceWindow *fresh = qobject_cast<IServiceWindow *>(stack->currentWidget());
    QVERIFY(fresh && fresh != services && fresh != service);
    QCOMPARE(m_Window->GetTopWindow()->GetShownTitle(), QString("Internet service"));
    // The services of the last "Dev" event.
    QCOMPARE(fresh->GetIconService()->GetNodeList().size(), 2);
}

void TestMainWindowPages::navigationCycle()
{
    QVERIFY(Connect());
    QStackedWidget *stack = m_Window->GetStack();
    const QList<int> menus{iSideMenu_MusicDB, iSideMenu_Setup,   iSideMenu_Playlist, iSideMenu_Input,
                           iSideMenu_Browser, iSideMenu_FmRadio, iSideMenu_IService, iSideMenu_DabRadio,
                           iSideMenu_AudioCD, iSideMenu_Update};
    int most = 0;
    for (int i = 0; i < 200; ++i) {
        m_Window->SlotMenuAction(menus.at(i % menus.size()));
        if (i % 3 == 0)
            m_Window->SlotBtnPrev();
        if (i % 7 == 0) {
            m_Window->SlotBtnPrev();
            m_Window->SlotBtnNext();
        }
        if (i == 119)
            m_Window->SlotBtnHome();
        // The device list page lives on off the stack.
        const int live = LivePages();
        QVERIFY2(live <= MainWindow::kHistoryMax + 1, qPrintable(QString::number(live)));
        QCOMPARE(live, stack->count() + 1);
        QCOMPARE(m_Window->GetTopWindow()->GetTitles().size(), stack->count());
        most = qMax(most, stack->count());
    }
    QCOMPARE(most, MainWindow::kHistoryMax);
}

void TestMainWindowPages::eventsWhileAQueryWaits()
{
    QVERIFY(Connect());
    QVERIFY(Settle("before"));
    PlayWindow *bar = m_Window->GetPlayWindow();
    QLabel *title = bar->findChild<QLabel *>("labelTitle");

    // The music database page's first query waits a few seconds; a now-playing
    // event pushed meanwhile reaches the bar, then the device goes away.
    m_Device->SetDelay(3000, "Query");
    QString shownMeanwhile;
    bool tickingMeanwhile = false;
    int sentBeforeLoss = -1;
    connect(m_Window->GetObserverManager(), &ObserverManager::SigDisconnectObserver, this,
            [&]() { sentBeforeLoss = m_Device->Bodies().size(); });
    bool pushed = false;
    connect(m_Device, &TestDevice::SigRequest, this, [&](QString body) {
        if (pushed || !body.startsWith("{\"Cmd0\":\"Query\""))
            return;
        pushed = true;
        m_Device->PushEvent(
            "{\"Cmd0\":\"NowPlaying\",\"PlayState\":\"Play\",\"Src\":\"Music DB\",\"Top\":\"Meanwhile\","
            "\"Duration\":200000,\"PlayTime\":1000,\"PlayPause\":true}");
        QTimer::singleShot(1000, this, [&]() {
            shownMeanwhile = title->text();
            tickingMeanwhile = bar->IsTicking();
            m_Device->CloseEvents();
        });
    });
    m_Device->ClearBodies();
    m_Device->PushEvent("{\"Cmd0\":\"Dev\",\"EventID\":8,\"AudioCd\":false}");
    QTRY_VERIFY_WITH_TIMEOUT(sentBeforeLoss >= 0 && m_Window->GetEventID() == 8, 10000);
    // The waiting page is freed once its query is back.
    QTRY_VERIFY_WITH_TIMEOUT(!m_Window->GetStack()->findChild<MusicDBWindow *>(), 10000);

    QCOMPARE(shownMeanwhile, QString("Meanwhile"));
    QVERIFY(tickingMeanwhile);
    // Nothing more was sent to the lost device: no next query, no task list.
    QCOMPARE(m_Device->Bodies().mid(sentBeforeLoss), QStringList{});
    QCOMPARE(sentBeforeLoss, 1);
    // The bar no longer plays the ended session.
    QVERIFY(!bar->IsTicking());
    QCOMPARE(title->text().trimmed(), QString());
    QCOMPARE(m_Window->GetStack()->currentWidget(), m_Window->GetDeviceListWindow());
}

bool TestMainWindowPages::StartPlaying()
{
    m_Device->SetHandler("Play", "List", [](const CJsonNode &) {
        return QString("{\"success\":true,\"Src\":\"Music DB\",\"TS\":1,\"Index\":3,\"Total\":3,\"Result\":%1}")
            .arg(Entries(0, 3))
            .toUtf8();
    });
    m_Device->PushEvent("{\"Cmd0\":\"NowPlaying\",\"PlayState\":\"Play\",\"Src\":\"Music DB\",\"Top\":\"Song 1\","
                        "\"CurrPlay\":0,\"Total\":3,\"ID\":\"1\",\"TS\":1}");
    return Settle("Song 1");
}

QueuelistWindow *TestMainWindowPages::OpenQueue()
{
    if (!StartPlaying())
        return nullptr;
    m_Window->GetPlayWindow()->SlotBtnInfo();
    return m_Window->GetQueuelistWindow();
}

// The queue page's album page is replaced while its first query waits: the
// first page is freed only once that wait is over.
void TestMainWindowPages::albumReplacedWhileItWaits()
{
    QVERIFY(Connect());
    QueuelistWindow *queue = OpenQueue();
    QVERIFY(queue);
    m_Device->SetDelay(500, "Query");
    QPointer<QWidget> first;
    bool firstReturned = false;
    bool freedInsideItsWait = false;
    connect(m_Device, &TestDevice::SigRequest, this, [&](QString body) {
        if (first || !body.startsWith("{\"Cmd0\":\"Query\""))
            return;
        first = m_Window->GetStack()->currentWidget();
        connect(first, &QObject::destroyed, this, [&]() { freedInsideItsWait = !firstReturned; });
        // The user's second click, while the first page waits.
        QTimer::singleShot(0, this, [queue]() { emit queue->GetQueueTrack()->SigGoToAlbum(2); });
    });
    emit queue->GetQueueTrack()->SigGoToAlbum(1);
    firstReturned = true;
    QVERIFY(first);
    QVERIFY(!freedInsideItsWait);
    QWidget *second = m_Window->GetStack()->currentWidget();
    QVERIFY(second != first);
    QCOMPARE(queue->GetSubPage(), qobject_cast<MusicDBWindow *>(second));
    QTRY_VERIFY(!first);
    QCOMPARE(m_Window->GetTopWindow()->GetTitles().count("Music DB"), 1);
    QCOMPARE(m_Window->GetTopWindow()->GetTitles().size(), m_Window->GetStack()->count());
}

void TestMainWindowPages::lateAnswersOfLeftPages_data()
{
    QTest::addColumn<bool>("logout"); // else the service tile's first request
    QTest::addColumn<bool>("loss");   // the device goes, else the user opens Setup
    QTest::addColumn<QString>("shown");
    QTest::newRow("auth, then setup") << false << false << "SetupWindow";
    QTest::newRow("auth, then loss") << false << true << "DeviceListWindow";
    QTest::newRow("logout, then setup") << true << false << "SetupWindow";
    QTest::newRow("logout, then loss") << true << true << "DeviceListWindow";
}

// A services page waits for the device; meanwhile the user leaves it or the
// device is lost. Its answer, when it comes, pushes no page and sends nothing.
void TestMainWindowPages::lateAnswersOfLeftPages()
{
    QFETCH(bool, logout);
    QFETCH(bool, loss);
    QFETCH(QString, shown);
    using namespace IServiceTestUtil;
    QVERIFY(Connect());
    QStackedWidget *stack = m_Window->GetStack();
    IServiceWindow *services = OpenServicesWithLogout();
    QVERIFY(services);
    IServiceWindow *service = nullptr;
    if (logout) {
        PressTile(services, 0);
        service = qobject_cast<IServiceWindow *>(stack->currentWidget());
        QVERIFY(service && service != services);
    }

    m_Device->SetDelay(1500, "Airable");
    const QString waited = logout ? "\"Url\":\"bye\"" : "\"Cmd1\":\"Auth\"";
    int sentBefore = -1;
    int pages = -1;
    connect(m_Device, &TestDevice::SigRequest, this, [&](QString body) {
        if (sentBefore >= 0 || !body.contains(waited))
            return;
        sentBefore = m_Device->Bodies().size();
        if (loss) {
            m_Device->CloseEvents();
            // The pages are counted once the loss is handled, however long a
            // loaded machine takes to notice it.
            QVERIFY(Reached("the device list after the loss",
                            [&]() { return stack->currentWidget() == m_Window->GetDeviceListWindow(); }));
        } else {
            m_Window->SlotBtnPrev();
            m_Window->SlotMenuAction(iSideMenu_Setup);
        }
        pages = stack->count();
    });
    QSignalSpy answered(m_Device, &TestDevice::SigAnswered);
    if (logout)
        Press(service, 0);
    else
        PressTile(services, 0);
    QVERIFY(sentBefore >= 0);
    // The late answer is out and what it brought is handled.
    QVERIFY(Reached("the late answer", [&]() { return !answered.isEmpty(); }));
    QVERIFY(Handled("after the late answer"));
    QCOMPARE(QString(stack->currentWidget()->metaObject()->className()), shown);
    QCOMPARE(stack->count(), pages);
    QCOMPARE(m_Device->Bodies().mid(sentBefore), QStringList{});
}

void TestMainWindowPages::lateFailureOpensNoBox_data()
{
    QTest::addColumn<bool>("loss"); // else the user goes home
    QTest::newRow("device lost") << true;
    QTest::newRow("home") << false;
}

// An audio CD page's request fails after the page left: no error box.
void TestMainWindowPages::lateFailureOpensNoBox()
{
    QFETCH(bool, loss);
    QVERIFY(Connect());
    m_Device->SetDelay(1500, "AudioCd");
    m_Device->SetFault(TestDevice::FaultHttpError, "AudioCd");
    bool left = false;
    connect(m_Device, &TestDevice::SigRequest, this, [&](QString body) {
        if (left || !body.startsWith("{\"Cmd0\":\"AudioCd\",\"Cmd1\":\"List\""))
            return;
        left = true;
        QTimer::singleShot(0, this, [&]() {
            if (loss)
                m_Device->CloseEvents();
            else
                m_Window->SlotBtnHome();
        });
    });
    m_Dialogs.seen.clear();
    QSignalSpy answered(m_Device, &TestDevice::SigAnswered);
    m_Window->SlotMenuAction(iSideMenu_AudioCD);
    QVERIFY(left);
    // The failure is sent after the page left, and handled.
    QVERIFY(Reached("the late failure", [&]() {
        for (const QList<QVariant> &args : answered)
            if (args.value(0).toString() == "AudioCd")
                return true;
        return false;
    }));
    QVERIFY(Handled("after the late failure"));
    QCOMPARE(m_Dialogs.seen, QStringList{});
    QCOMPARE(QString(m_Window->GetStack()->currentWidget()->metaObject()->className()),
             QString(loss ? "DeviceListWindow" : "MusicDBWindow"));
}

// Home pressed again while the first home page waits for its first query:
// that page stops its chain of requests, and one page is left.
void TestMainWindowPages::homeTwiceWhileItLoads()
{
    QVERIFY(Connect());
    QVERIFY(Settle("connected"));
    QPushButton *home = m_Window->GetTopWindow()->GetBtnHome();
    m_Device->ClearBodies();
    home->click();
    const QStringList one = m_Device->Bodies();
    QVERIFY(one.size() > 1);

    m_Device->SetDelay(300, "Query");
    m_Device->ClearBodies();
    bool again = false;
    connect(m_Device, &TestDevice::SigRequest, this, [&]() {
        if (again)
            return;
        again = true;
        QTimer::singleShot(0, this, [home]() { home->click(); });
    });
    home->click();
    QVERIFY(again);
    // The second page's chain ends, and no answer of the first is still to
    // come that could go on with its own.
    const QStringList expected = QStringList{one.value(0)} + one;
    QTRY_COMPARE_WITH_TIMEOUT(m_Device->Bodies(), expected, TestUtil::kAnswerWait);
    QVERIFY(Reached("every delayed answer", [&]() { return m_Device->DelayedAnswers() == 0; }));
    QVERIFY(Settle("after the chains"));
    QCOMPARE(m_Device->Bodies(), expected);
    QCOMPARE(m_Window->GetStack()->count(), 1);
    QCOMPARE(LivePages(), 2);
}

QString TestMainWindowPages::TabParts() const
{
    QWidget *top = m_Window->GetTopWindow();
    QWidget *stack = m_Window->GetStack();
    QWidget *play = m_Window->GetPlayWindow();
    QWidget *start = top->findChild<QPushButton *>("btnSideMenu");
    start->setFocus(Qt::OtherFocusReason);
    QStringList parts;
    QWidget *widget = start;
    for (int i = 0; i < 100 && widget; ++i) {
        const QString part = top->isAncestorOf(widget)     ? "top"
                             : stack->isAncestorOf(widget) ? "page"
                             : play->isAncestorOf(widget)  ? "play"
                                                           : widget->metaObject()->className();
        if (parts.isEmpty() || parts.last() != part)
            parts << part;
        QTest::keyClick(widget, Qt::Key_Tab);
        widget = QApplication::focusWidget();
        if (widget == start)
            break;
    }
    return parts.join(' ');
}

// Pages come after both bars, yet Tab reaches the page before the play bar,
// for the first page, a pushed one, one gone back to and the Setup page.
// The first "Dev" event's page shows an error box; meanwhile the device is
// lost and picked again, and the new session's "Dev" event waits its turn
// behind the box. Once the box closes it opens its page and asks for the
// tasks, as in any new session.
void TestMainWindowPages::newSessionEventBehindAnOldBox()
{
    QVERIFY(Join());
    m_Device->SetFault(TestDevice::FaultHttpError, "AudioCd");
    bool rejoined = false;
    m_Dialogs.Otherwise([&](QDialog *) {
        if (rejoined)
            return int(QDialog::Accepted);
        // The box's own loop, as a shown dialog runs it.
        QEventLoop box;
        QTimer::singleShot(0, &box, [&]() {
            m_Device->SetFault(TestDevice::FaultNone, "AudioCd");
            m_Device->CloseEvents();
            if (QTest::qWaitFor(
                    [&]() { return m_Window->GetStack()->currentWidget() == m_Window->GetDeviceListWindow(); },
                    TestUtil::kAnswerWait)
                && Join()) {
                m_Device->ClearBodies();
                m_Device->PushEvent(R"({"Cmd0":"Dev","EventID":8})");
                rejoined = Settle("queued");
            }
            box.quit();
        });
        box.exec();
        return int(QDialog::Accepted);
    });
    m_Device->PushEvent(R"({"Cmd0":"Dev","EventID":7,"AudioCd":true})");
    QTRY_VERIFY(rejoined);
    QTRY_COMPARE(m_Window->GetEventID(), 8);
    QTRY_VERIFY(qobject_cast<MusicDBWindow *>(m_Window->GetStack()->currentWidget()));
    QTRY_COMPARE(Bodies("{\"Cmd0\":\"Task\"").size(), 1);
}

// The power-off box stays up while the device is lost and picked again.
// Confirmed then, it powers off nothing: the box asked about the old one.
void TestMainWindowPages::powerOffBoxOutlivesItsSession()
{
    QVERIFY(Connect());
    bool rejoined = false;
    m_Dialogs.On("PowerOffDialog", [&](QDialog *) {
        QEventLoop box;
        QTimer::singleShot(0, &box, [&]() {
            m_Device->CloseEvents();
            rejoined = QTest::qWaitFor(
                           [&]() { return m_Window->GetStack()->currentWidget() == m_Window->GetDeviceListWindow(); },
                           TestUtil::kAnswerWait)
                       && Join();
            m_Device->ClearBodies();
            box.quit();
        });
        box.exec();
        return int(QDialog::Accepted);
    });
    m_Window->SlotMenuAction(iSideMenu_PowerOff);
    QVERIFY(rejoined);
    QVERIFY(m_Window->IsConnected());
    QVERIFY(Settle("after the box"));
    QCOMPARE(Bodies("{\"Cmd0\":\"Setup\",\"Cmd1\":\"PowerOff\""), QStringList());
}

void TestMainWindowPages::tabOrder()
{
    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window));
    QVERIFY(Connect());
    QTRY_VERIFY(!m_Device->Bodies().isEmpty());
    QCOMPARE(TabParts(), QString("top page play"));
    m_Window->SlotMenuAction(iSideMenu_Playlist);
    QCOMPARE(QString(m_Window->GetStack()->currentWidget()->metaObject()->className()), QString("PlaylistWindow"));
    QCOMPARE(TabParts(), QString("top page play"));
    m_Window->SlotBtnPrev();
    QCOMPARE(TabParts(), QString("top page play"));
    m_Window->SlotMenuAction(iSideMenu_Setup);
    QCOMPARE(QString(m_Window->GetStack()->currentWidget()->metaObject()->className()), QString("SetupWindow"));
    QCOMPARE(TabParts(), QString("top page play"));
}

QStringList TestMainWindowPages::TabStops() const
{
    QWidget *start = m_Window->GetTopWindow()->findChild<QPushButton *>("btnSideMenu");
    start->setFocus(Qt::OtherFocusReason);
    QStringList stops;
    QWidget *widget = start;
    for (int i = 0; i < 200 && widget; ++i) {
        stops << widget->objectName();
        QTest::keyClick(widget, Qt::Key_Tab);
        widget = QApplication::focusWidget();
        if (widget == start)
            break;
    }
    return stops;
}

// A keyboard alone reaches the library's lists, opens an album from the
// grid with its list focused, and opens the Now-play page from the bar.
void TestMainWindowPages::keyboardJourney()
{
    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window));
    QVERIFY(Connect());
    m_Window->SlotMenuAction(iSideMenu_MusicDB);
    MusicDBWindow *home = qobject_cast<MusicDBWindow *>(m_Window->GetStack()->currentWidget());
    QVERIFY(home);
    const QStringList stops = TabStops();
    for (const char *tile : {"frameAlbum", "frameAlbumArtist", "frameArtist", "frameGenre"})
        QVERIFY2(stops.contains(tile), qPrintable(stops.join(' ')));

    QAbstractItemView *grid = nullptr;
    for (QAbstractItemView *view : home->findChildren<QAbstractItemView *>())
        if (!grid && view->isVisible() && view->model() && view->model()->rowCount() > 0)
            grid = view;
    QVERIFY(grid);
    grid->setFocus(Qt::OtherFocusReason);
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClick(grid, Qt::Key_Return);
    QWidget *album = m_Window->GetStack()->currentWidget();
    QVERIFY(album != home);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(qobject_cast<QAbstractItemView *>(focus) && album->isAncestorOf(focus),
             qPrintable(focus ? focus->objectName() : QString("none")));
    const QStringList albumStops = TabStops();
    QVERIFY2(albumStops.contains("labelPlayAll") && albumStops.contains("labelFavorite"),
             qPrintable(albumStops.join(' ')));

    QVERIFY(StartPlaying());
    QVERIFY(TabStops().contains("labelTitle"));
    QWidget *title = m_Window->GetPlayWindow()->findChild<QWidget *>("labelTitle");
    title->setFocus(Qt::TabFocusReason);
    QTest::keyClick(title, Qt::Key_Return);
    QVERIFY(m_Window->GetQueuelistWindow());
    QCOMPARE(m_Window->GetStack()->currentWidget(), m_Window->GetQueuelistWindow());
}

QAbstractItemView *TestMainWindowPages::FocusedPageList() const
{
    QAbstractItemView *view = qobject_cast<QAbstractItemView *>(QApplication::focusWidget());
    return view && m_Window->GetStack()->currentWidget()->isAncestorOf(view) ? view : nullptr;
}

QImage TestMainWindowPages::RowPicture(QAbstractItemView *view, int row)
{
    QRect rect = view->visualRect(view->model()->index(row, 0, view->rootIndex()));
    // A table's row is all its shown cells.
    if (QTableView *table = qobject_cast<QTableView *>(view))
        rect = QRect(0, table->rowViewportPosition(row), view->viewport()->width(), table->rowHeight(row));
    return view->viewport()->grab(rect).toImage();
}

void TestMainWindowPages::ActivateSoon()
{
    QTimer::singleShot(0, m_Window, [this]() { m_Window->activateWindow(); });
}

void TestMainWindowPages::MarkedAsByArrow(QAbstractItemView *view)
{
    QListView *list = qobject_cast<QListView *>(view);
    const bool grid = list && list->viewMode() == QListView::IconMode;
    const int row = view->currentIndex().row();
    const bool last = row + 1 >= view->model()->rowCount(view->rootIndex());
    const Qt::Key away = grid ? (last ? Qt::Key_Left : Qt::Key_Right) : (last ? Qt::Key_Up : Qt::Key_Down);
    const Qt::Key back = grid ? (last ? Qt::Key_Right : Qt::Key_Left) : (last ? Qt::Key_Down : Qt::Key_Up);
    QVERIFY(TestUtil::CoversSettled());
    const QImage before = RowPicture(view, row);
    QTest::keyClick(view, away);
    QVERIFY(view->currentIndex().row() != row);
    const QImage unmarked = RowPicture(view, row);
    QTest::keyClick(view, back);
    QCOMPARE(view->currentIndex().row(), row);
    const QImage marked = RowPicture(view, row);
    QVERIFY2(marked != unmarked, "an arrow's mark does not show");
    QVERIFY2(before == marked, "the first mark is not painted as an arrow's");
}

void TestMainWindowPages::NextRowThenReturn()
{
    QStackedWidget *stack = m_Window->GetStack();
    QWidget *page = stack->currentWidget();
    QAbstractItemView *view = FocusedPageList();
    QVERIFY(view);
    QTRY_VERIFY(view->model()->rowCount(view->rootIndex()) >= 2);
    QCOMPARE(view->currentIndex().row(), 0);
    MarkedAsByArrow(view);
    if (QTest::currentTestFailed())
        return;
    QListView *list = qobject_cast<QListView *>(view);
    QTest::keyClick(view, list && list->viewMode() == QListView::IconMode ? Qt::Key_Right : Qt::Key_Down);
    const QModelIndex second = view->currentIndex();
    QCOMPARE(second.row(), 1);
    // A table marks the whole row it moved to.
    QTableView *table = qobject_cast<QTableView *>(view);
    if (table)
        QVERIFY(table->selectionModel()->isRowSelected(1, table->rootIndex()));

    m_Device->ClearBodies();
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!m_Device->Bodies().isEmpty());
    const QString byKey = m_Device->Bodies().value(0);

    // Its click twin, on the same page: a click on the row's title.
    if (stack->currentWidget() != page) {
        m_Window->SlotBtnPrev();
        QTRY_COMPARE(stack->currentWidget(), page);
    }
    m_Device->ClearBodies();
    QPoint title = view->visualRect(second).center();
    if (table)
        title = view->visualRect(second.sibling(1, TableTracks::iTableTracks_Title)).center();
    else if (qobject_cast<SearchCategoryDelegate *>(view->itemDelegate()))
        title = SearchCategoryDelegate::Layout(view->visualRect(second)).title.center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, title);
    QTRY_VERIFY(!m_Device->Bodies().isEmpty());
    QCOMPARE(byKey, m_Device->Bodies().value(0));
}

// How the page changes, and where the focus was: every way ends with the
// focus in the new page's list, its first row current and painted as an
// arrow marks it, Down moving to the
// second row and Return sending that row's command, but a bar control the
// user chose before a page change of the program's own.
void TestMainWindowPages::focusAfterPageChange_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("byKey"); // else its click twin
    QTest::newRow("device picked by Return") << "device" << true;
    QTest::newRow("album by Return, then Home clicked") << "album" << true;
    QTest::newRow("bar focus kept") << "bar" << true;
    QTest::newRow("side menu: Setup by Return") << "menu setup" << true;
    QTest::newRow("side menu: Setup clicked") << "menu setup" << false;
    QTest::newRow("side menu: Input by Return") << "menu input" << true;
    QTest::newRow("side menu: Input clicked") << "menu input" << false;
    QTest::newRow("side menu: Internet service by Return") << "menu iservice" << true;
    QTest::newRow("side menu: Internet service clicked") << "menu iservice" << false;
    QTest::newRow("side menu: Browser by Return, HDD1 by Return") << "menu browser" << true;
    QTest::newRow("side menu: Browser clicked, HDD1 clicked") << "menu browser" << false;
    QTest::newRow("browser: HDD1 by Return in the focused list") << "browser" << true;
    QTest::newRow("browser: HDD1 clicked in the focused list") << "browser" << false;
    QTest::newRow("search by Return in the box") << "search" << true;
    QTest::newRow("search by the search button") << "search" << false;
    QTest::newRow("now play by Return on the title") << "now play" << true;
    QTest::newRow("now play by a click on the title") << "now play" << false;

    // Results that hold no album: the first list on screen takes the focus,
    // the tracks above the artists, whatever order the lists were made in.
    QTest::newRow("search without albums by Return in the box") << "search no album" << true;
    QTest::newRow("search without albums by the search button") << "search no album" << false;

    // The user acts in the first list of the results before the tracks come
    // above it: the focus stays, and its row on screen (a small window).
    QTest::newRow("search: a key in the artists, tracks come above") << "search acted key" << true;
    QTest::newRow("search: a click on the title, tracks come above") << "search acted click" << false;
    QTest::newRow("search: a click in a menu, tracks come above") << "search acted menu" << false;
    // A page taller than its view: the focused row shows once placed, and
    // after every key that moves it.
    QTest::newRow("search at 1024x640: the focused row on screen") << "search small" << true;

    // A box and the reload behind it: the list keeps the focus and marks
    // the row the user was on again.
    QTest::newRow("setup: a form's OK reloads the items") << "setup form" << true;
    QTest::newRow("internet service: the login box, then the service") << "login" << true;
    // The box closes on a page its wait had disabled: the focus goes back
    // into the page, not to the first control of the window.
    QTest::newRow("internet service: a radio service's login") << "login radio" << true;
    QTest::newRow("internet service: a radio service's login cancelled") << "login radio cancelled" << true;

    // No page change of the user's, and none at all.
    QTest::newRow("start-up: the device list") << "start" << false;
    QTest::newRow("automatic reconnect: the grid") << "reconnect" << false;
    QTest::newRow("automatic reconnect: the albums as a table") << "reconnect table" << false;
}

void TestMainWindowPages::focusAfterPageChange()
{
    QFETCH(QString, way);
    QFETCH(bool, byKey);
    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window));
    const auto pageList = [this]() { return FocusedPageList(); };
    const auto focusName = []() {
        QWidget *focus = QApplication::focusWidget();
        return focus ? QString("%1 %2").arg(focus->metaObject()->className(), focus->objectName()) : QString("none");
    };
    // The list has the focus and its first row is current at once.
    const auto firstRowCurrent = [&]() {
        QAbstractItemView *view = pageList();
        return view && view->model()->rowCount() > 0 && view->currentIndex().row() == 0;
    };
    // The first list of the current page that shows.
    const auto shownList = [this]() -> QAbstractItemView * {
        for (QAbstractItemView *view : m_Window->GetStack()->currentWidget()->findChildren<QAbstractItemView *>())
            if (view->isVisible())
                return view;
        return nullptr;
    };
    const auto pageName = [this]() {
        return QString(m_Window->GetStack()->currentWidget()->metaObject()->className());
    };

    if (way == "start" || way.startsWith("reconnect")) {
        if (way.startsWith("reconnect")) {
            // The device picked last time announces itself.
            delete m_Window;
            SettingIO settings;
            settings.setValue("MainWindow/recent_device", MAC);
            if (way == "reconnect table")
                settings.setValue("MusicDB/resize_item_value", 50);
            m_Window = new MainWindow;
            m_Window->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_Window));
            m_Window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_Window));
        }
        const quint16 port = m_Window->GetDeviceManager()->GetSSDPManager()->GetUdpClient()->GetSSDPPort();
        QVERIFY(port != 0 && m_Disc->SendAlive(port));
        if (way == "start") {
            QTRY_VERIFY2(firstRowCurrent(), qPrintable(focusName()));
            QCOMPARE(FocusedPageList(), m_Window->GetDeviceListWindow()->findChild<QAbstractItemView *>());
            return;
        }
        QTRY_VERIFY(m_Window->IsConnected());
        QTRY_VERIFY(m_Device->HasEventConnection());
        m_Device->PushEvent("{\"Cmd0\":\"Dev\",\"EventID\":7}");
        QTRY_COMPARE(m_Window->GetEventID(), 7);
        QTRY_VERIFY(m_Window->GetStack()->currentWidget() != m_Window->GetDeviceListWindow());
        QTRY_VERIFY2(firstRowCurrent(), qPrintable(focusName()));
        QCOMPARE(qobject_cast<QTableView *>(pageList()) != nullptr, way == "reconnect table");
        NextRowThenReturn();
        return;
    }
    if (way == "device") {
        const quint16 port = m_Window->GetDeviceManager()->GetSSDPManager()->GetUdpClient()->GetSSDPPort();
        QVERIFY(port != 0 && m_Disc->SendAlive(port));
        QAbstractItemView *devices = m_Window->GetDeviceListWindow()->findChild<QAbstractItemView *>();
        QVERIFY(devices);
        QTRY_VERIFY(devices->model()->rowCount() > 0);
        devices->setFocus(Qt::TabFocusReason);
        devices->setCurrentIndex(devices->model()->index(0, 0));
        QSignalSpy observed(m_Device, &TestDevice::SigObserved);
        QTest::keyClick(devices, Qt::Key_Return);
        QTRY_VERIFY(m_Window->IsConnected());
        QVERIFY(m_Device->HasEventConnection() || observed.wait(TestUtil::kAnswerWait));
        m_Device->PushEvent("{\"Cmd0\":\"Dev\",\"EventID\":7}");
        QTRY_COMPARE(m_Window->GetEventID(), 7);
        QTRY_VERIFY2(m_Window->GetStack()->currentWidget() != m_Window->GetDeviceListWindow(), qPrintable(focusName()));
        // The grid marks its first tile once it has one.
        QTRY_VERIFY2(firstRowCurrent(), qPrintable(focusName()));
        NextRowThenReturn();
        return;
    }

    QVERIFY(Connect());
    if (way == "album") {
        // With a list of the page focused.
        QTRY_VERIFY(m_Window->GetStack()->currentWidget()->findChild<QAbstractItemView *>());
        m_Window->GetStack()->currentWidget()->findChild<QAbstractItemView *>()->setFocus(Qt::TabFocusReason);
        m_Window->SlotMenuAction(iSideMenu_MusicDB);
        QTRY_VERIFY2(pageList(), qPrintable(focusName()));
        QAbstractItemView *grid = pageList();
        QTRY_VERIFY(grid->model()->rowCount() > 0);
        grid->setCurrentIndex(grid->model()->index(0, 0));
        QWidget *category = m_Window->GetStack()->currentWidget();
        // The second album holds two tracks.
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(m_Window->GetStack()->currentWidget() != category);
        QTRY_VERIFY2(firstRowCurrent(), qPrintable(focusName()));
        // The album's track table: the arrows move from the first row on.
        QVERIFY2(qobject_cast<QTableView *>(pageList()), qPrintable(focusName()));
        NextRowThenReturn();
        if (QTest::currentTestFailed())
            return;
        QTest::mouseClick(m_Window->GetTopWindow()->GetBtnHome(), Qt::LeftButton);
        QTRY_VERIFY2(firstRowCurrent(), qPrintable(focusName()));
    } else if (way == "bar") {
        // The user's own choice of a bar control is kept.
        QPushButton *side = m_Window->GetTopWindow()->GetBtnSideMenu();
        side->setFocus(Qt::TabFocusReason);
        m_Window->SlotMenuAction(iSideMenu_Playlist);
        QCOMPARE(QApplication::focusWidget(), side);
    } else if (way == "search") {
        TopWindow *top = m_Window->GetTopWindow();
        top->GetBtnSearch()->click();
        // Two albums hold the term, the first list on the page.
        top->GetSearchBox()->setEditText("n ");
        if (byKey)
            QTest::keyClick(top->GetSearchBox()->lineEdit(), Qt::Key_Return);
        else
            QTest::mouseClick(top->GetBtnSearch(), Qt::LeftButton);
        QCOMPARE(pageName(), QString("SearchWindow"));
        QTRY_VERIFY2(firstRowCurrent(), qPrintable(focusName()));
        QWidget *albums = m_Window->GetStack()->currentWidget()->findChild<QWidget *>("frameAlbum");
        QVERIFY(albums && albums->isAncestorOf(pageList()));
        NextRowThenReturn();
    } else if (way.startsWith("menu") || way == "browser") {
        const bool browser = way == "menu browser" || way == "browser";
        const QMap<QString, QPair<int, QString>> pages{{"menu setup", {int(iSideMenu_Setup), "SetupWindow"}},
                                                       {"menu input", {int(iSideMenu_Input), "InputWindow"}},
                                                       {"menu iservice", {int(iSideMenu_IService), "IServiceWindow"}},
                                                       {"menu browser", {int(iSideMenu_Browser), "BrowserWindow"}}};
        if (browser) {
            const auto item = [](const QString &path, int type) {
                return QString("{\"Path\":\"%1\",\"Type\":%2,\"Name\":\"%1\"}").arg(path).arg(type);
            };
            const int drive =
                iFolderType_Mask_Hdd | iFolderType_Mask_Sub | iFolderType_Mask_Dev | iFolderType_Mask_Root;
            const int dir = iFolderType_Mask_Dir | iFolderType_Mask_Sub | iFolderType_Mask_FileMgr;
            m_Device->SetReply("Browser", "Root",
                               QString("{\"success\":true,\"Result\":[%1,%2]}")
                                   .arg(item("HDD1", drive), item("USB1", drive))
                                   .toUtf8());
            m_Device->SetReply(
                "Browser", "Folder",
                QString("{\"success\":true,\"Result\":[%1,%2]}").arg(item("Music", dir), item("Old", dir)).toUtf8());
            m_Device->SetDelay(100, "Browser");
        }
        if (way == "browser") {
            // Opened some way, then the user put the focus on the drives.
            m_Window->SlotMenuAction(iSideMenu_Browser);
            QAbstractItemView *drives = nullptr;
            QTRY_VERIFY((drives = shownList()) && drives->model()->rowCount() > 0);
            drives->setFocus(Qt::TabFocusReason);
            drives->setCurrentIndex(drives->model()->index(0, 0));
        } else {
            // Tabbed to the menu button, opened the menu, picked the page.
            TopWindow *top = m_Window->GetTopWindow();
            top->GetBtnSideMenu()->setFocus(Qt::TabFocusReason);
            QMenu *menu = top->GetSideMenu();
            QWidget *entry = nullptr;
            for (QAction *action : menu->actions())
                if (action->data().toInt() == pages.value(way).first)
                    entry = static_cast<QWidgetAction *>(action)->defaultWidget();
            QVERIFY(entry);
            menu->popup(top->GetBtnSideMenu()->mapToGlobal(QPoint(0, 40)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            if (byKey) {
                entry->setFocus(Qt::TabFocusReason);
                QTest::keyClick(entry, Qt::Key_Return);
            } else {
                QTest::mouseClick(entry, Qt::LeftButton);
            }
            QTRY_VERIFY(!menu->isVisible());
            QCOMPARE(pageName(), pages.value(way).second);
            QTRY_VERIFY2(firstRowCurrent(), qPrintable(focusName()));
            if (!browser) {
                // Return opens the first tile, as its click would.
                const QMap<QString, QString> first{{"menu input", "{\"Cmd0\":\"Play\",\"Cmd1\":\"Input\",\"Index\":0}"},
                                                   {"menu iservice", "{\"Cmd0\":\"Qobuz\",\"Cmd1\":\"Login\"}"}};
                if (first.contains(way)) {
                    QWidget *page = m_Window->GetStack()->currentWidget();
                    m_Device->ClearBodies();
                    QTest::keyClick(pageList(), Qt::Key_Return);
                    QTRY_VERIFY(!m_Device->Bodies().isEmpty());
                    QCOMPARE(m_Device->Bodies().value(0), first.value(way));
                    if (m_Window->GetStack()->currentWidget() != page) {
                        QTest::mouseClick(m_Window->GetTopWindow()->GetBtnPrev(), Qt::LeftButton);
                        QCOMPARE(m_Window->GetStack()->currentWidget(), page);
                        QTRY_VERIFY2(firstRowCurrent(), qPrintable(focusName()));
                    }
                }
                NextRowThenReturn();
                return;
            }
        }
        // Return at once opens the first drive; its folder list takes the
        // focus once its answer is in.
        QWidget *root = m_Window->GetStack()->currentWidget();
        QAbstractItemView *drives = pageList();
        if (byKey)
            QTest::keyClick(drives, Qt::Key_Return);
        else
            QTest::mouseClick(drives->viewport(), Qt::LeftButton, Qt::NoModifier,
                              drives->visualRect(drives->model()->index(0, 0)).center());
        QTRY_VERIFY(m_Window->GetStack()->currentWidget() != root);
        QTRY_COMPARE(Bodies("{\"Cmd0\":\"Browser\",\"Cmd1\":\"Folder\"").size(), 1);
        QVERIFY(Bodies("{\"Cmd0\":\"Browser\",\"Cmd1\":\"Folder\"").value(0).contains("\"Path\":\"HDD1\""));
        QTRY_VERIFY2(firstRowCurrent(), qPrintable(focusName()));
        NextRowThenReturn();
    } else if (way == "now play") {
        QVERIFY(StartPlaying());
        QWidget *title = m_Window->GetPlayWindow()->findChild<QWidget *>("labelTitle");
        if (byKey) {
            title->setFocus(Qt::TabFocusReason);
            QTest::keyClick(title, Qt::Key_Return);
        } else {
            QTest::mouseClick(title, Qt::LeftButton);
        }
        QTRY_VERIFY(m_Window->GetQueuelistWindow());
        QCOMPARE(m_Window->GetStack()->currentWidget(), m_Window->GetQueuelistWindow());
        QTRY_VERIFY2(pageList() && pageList()->currentIndex().isValid(), qPrintable(focusName()));
        QAbstractItemView *queue = pageList();
        MarkedAsByArrow(queue);
        if (QTest::currentTestFailed())
            return;
        const int row = queue->currentIndex().row();
        m_Device->ClearBodies();
        QTest::keyClick(queue, Qt::Key_Down);
        QTest::keyClick(queue, Qt::Key_Down);
        QCOMPARE(queue->currentIndex().row(), row + 2);
        QTest::keyClick(queue, Qt::Key_Return);
        QTRY_COMPARE(Bodies("{\"Cmd0\":\"Play\""),
                     QStringList{QString("{\"Cmd0\":\"Play\",\"Cmd1\":\"Index\",\"Index\":%1}").arg(row + 2)});
    } else if (way == "search small") {
        m_Window->resize(1024, 640);
        TopWindow *top = m_Window->GetTopWindow();
        top->GetBtnSearch()->click();
        top->GetSearchBox()->setEditText("lo");
        QTest::keyClick(top->GetSearchBox()->lineEdit(), Qt::Key_Return);
        QWidget *page = m_Window->GetStack()->currentWidget();
        QScrollArea *scroll = page->findChild<QScrollArea *>();
        QVERIFY(scroll);
        // Where the focused list's current row is against the page area's
        // view, empty when it shows whole.
        const auto offScreen = [&]() {
            QAbstractItemView *view = pageList();
            if (!view || !view->currentIndex().isValid())
                return QString("no row: %1").arg(focusName());
            const QRect row = view->visualRect(view->currentIndex());
            const QRect shown(view->viewport()->mapTo(scroll->viewport(), row.topLeft()), row.size());
            if (scroll->viewport()->rect().contains(shown))
                return QString();
            return QString("%1 row %2 at %3-%4, view 0-%5")
                .arg(view->parentWidget()->objectName())
                .arg(view->currentIndex().row())
                .arg(shown.top())
                .arg(shown.bottom())
                .arg(scroll->viewport()->height());
        };
        QAbstractItemView *tracks = page->findChild<QWidget *>("frameTrack")->findChild<QAbstractItemView *>();
        QTRY_VERIFY(tracks->isVisible() && tracks->model()->rowCount() > 1);
        QVERIFY(page->findChild<QWidget *>("frameArtist")->findChild<QAbstractItemView *>()->isVisible());
        QTRY_COMPARE(pageList(), tracks);
        QVERIFY(scroll->widget()->height() > scroll->viewport()->height());
        QTRY_VERIFY2(offScreen().isEmpty(), qPrintable(offScreen()));
        for (const Qt::Key key :
             {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Up}) {
            QTest::keyClick(pageList(), key);
            QTRY_VERIFY2(offScreen().isEmpty(), qPrintable(QKeySequence(key).toString() + ": " + offScreen()));
        }
        // Tab to the artists: their row shows too.
        QTest::keyClick(pageList(), Qt::Key_Tab);
        QTRY_VERIFY2(offScreen().isEmpty(), qPrintable(offScreen()));
    } else if (way.startsWith("search acted")) {
        m_Window->resize(1024, 640);
        TopWindow *top = m_Window->GetTopWindow();
        top->GetBtnSearch()->click();
        QWidget *page = nullptr;
        QAbstractItemView *artists = nullptr;
        QString placed;
        // The artists answer before the tracks, which the page puts above
        // them; the user acts in between, while the tracks are asked for.
        int queries = 0;
        m_Device->SetHandler("Query", [&](const CJsonNode &request) {
            if (++queries == 3) {
                page = m_Window->GetStack()->currentWidget();
                artists = page->findChild<QWidget *>("frameArtist")->findChild<QAbstractItemView *>();
                // The artists' answer is in; the focus goes to them.
                placed = Reached("the focus on the artists", [&]() { return pageList() == artists; }) ? QString()
                                                                                                      : focusName();
                if (way == "search acted key") {
                    QTest::keyClick(artists, Qt::Key_Down);
                } else if (way == "search acted click") {
                    QTest::mouseClick(page->findChild<QLabel *>("labelTitle"), Qt::LeftButton);
                } else {
                    QMenu *menu = top->GetSideMenu();
                    menu->popup(top->GetBtnSideMenu()->mapToGlobal(QPoint(0, 40)));
                    QTest::qWaitForWindowExposed(menu);
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
                    menu->hide();
                }
            }
            return m_DB->ReplyText(request.GetString("Sql"));
        });
        top->GetSearchBox()->setEditText("lo");
        QTest::keyClick(top->GetSearchBox()->lineEdit(), Qt::Key_Return);
        QVERIFY(artists);
        QVERIFY2(placed.isEmpty(), qPrintable(placed));
        QAbstractItemView *tracks = page->findChild<QWidget *>("frameTrack")->findChild<QAbstractItemView *>();
        QTRY_VERIFY(tracks->isVisible() && tracks->model()->rowCount() > 0);
        // What placing the tracks sets off is done by then.
        QVERIFY(Settle("tracks placed"));
        QCOMPARE(pageList(), artists);
        // The focused row is on screen, though the tracks pushed it down.
        QScrollArea *scroll = page->findChild<QScrollArea *>();
        const QRect row = artists->visualRect(artists->currentIndex());
        const QRect shown(artists->viewport()->mapTo(scroll->viewport(), row.topLeft()), row.size());
        QVERIFY2(scroll->viewport()->rect().contains(shown), qPrintable(QString("row at %1-%2, viewport %3")
                                                                            .arg(shown.top())
                                                                            .arg(shown.bottom())
                                                                            .arg(scroll->viewport()->height())));
    } else if (way == "login") {
        m_Device->SetHandler("Qobuz", "Login", [](const CJsonNode &request) -> QByteArray {
            if (request.GetString("Pass") == "right")
                return "{\"success\":true,\"msg\":\"\"}";
            return "{\"success\":true,\"Login\":\"TRUE\",\"User\":\"\",\"Pass\":\"\"}";
        });
        // Shown and typed into, as a user meets it: the focus goes into the box.
        m_Dialogs.On("LoginDialog", [this](QDialog *dialog) {
            dialog->show();
            dialog->activateWindow();
            QTest::qWaitForWindowActive(dialog);
            dialog->findChild<QLineEdit *>("lineEditID")->setFocus(Qt::TabFocusReason);
            const int result = IServiceTestUtil::Login("me", "right")(dialog);
            dialog->hide();
            ActivateSoon();
            return result;
        });
        m_Window->SlotMenuAction(iSideMenu_IService);
        QWidget *services = m_Window->GetStack()->currentWidget();
        QAbstractItemView *grid = nullptr;
        QTRY_VERIFY((grid = shownList()) && grid->model()->rowCount() > 0);
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentIndex(grid->model()->index(0, 0));
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(m_Dialogs.seen, QStringList{"LoginDialog"});
        QVERIFY(QTest::qWaitForWindowActive(m_Window));
        QTRY_VERIFY(m_Window->GetStack()->currentWidget() != services);
        QTRY_VERIFY2(firstRowCurrent(), qPrintable(focusName()));
        MarkedAsByArrow(pageList());
    } else if (way.startsWith("login radio")) {
        const bool cancel = way.endsWith("cancelled");
        m_Device->SetReply("Airable", "Auth", "{\"success\":true,\"msg\":\"\"}");
        bool loggedIn = false;
        m_Device->SetHandler("Airable", "Url", [&](const CJsonNode &request) -> QByteArray {
            QString user;
            if (request.GetString("User", user)) {
                loggedIn = true;
                return "{\"success\":true,\"msg\":\"\"}";
            }
            if (!loggedIn)
                return "{\"success\":true,\"Login\":true,\"User\":\"\",\"Pass\":\"\",\"Url\":\"\"}";
            return IServiceTestUtil::PageReply(
                {IServiceTestUtil::Item(4, "Track one"), IServiceTestUtil::Item(4, "Track two")});
        });
        // Shown, and typed into or cancelled, as a user meets it.
        m_Dialogs.On("LoginDialog", [this, cancel](QDialog *dialog) {
            dialog->show();
            dialog->activateWindow();
            QTest::qWaitForWindowActive(dialog);
            dialog->findChild<QLineEdit *>("lineEditID")->setFocus(Qt::TabFocusReason);
            const int result = cancel ? int(QDialog::Rejected) : IServiceTestUtil::Login("me", "pw")(dialog);
            dialog->hide();
            ActivateSoon();
            return result;
        });
        m_Window->SlotMenuAction(iSideMenu_IService);
        QWidget *services = m_Window->GetStack()->currentWidget();
        QAbstractItemView *grid = nullptr;
        QTRY_VERIFY((grid = shownList()) && grid->model()->rowCount() > 1);
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentIndex(grid->model()->index(1, 0));
        QTest::keyClick(grid, Qt::Key_Return);
        QTRY_COMPARE(m_Dialogs.seen, QStringList{"LoginDialog"});
        QTRY_VERIFY(m_Window->GetStack()->currentWidget() != services);
        QWidget *page = m_Window->GetStack()->currentWidget();
        QVERIFY(QTest::qWaitForWindowActive(m_Window));
        if (cancel) {
            // Nothing to list: the page's first control has the focus.
            QTRY_VERIFY2(QApplication::focusWidget() && page->isAncestorOf(QApplication::focusWidget()),
                         qPrintable(focusName()));
            QWidget *first = page->nextInFocusChain();
            while (first != page
                   && !(first->isVisible() && first->isEnabled() && (first->focusPolicy() & Qt::TabFocus)
                        && page->isAncestorOf(first)))
                first = first->nextInFocusChain();
            QCOMPARE(QApplication::focusWidget(), first);
        } else {
            QTRY_VERIFY2(firstRowCurrent(), qPrintable(focusName()));
            MarkedAsByArrow(pageList());
        }
    } else if (way == "setup form") {
        // The second item opens a form once its value is picked.
        m_Device->SetReply("Setup", "Group",
                           "{\"success\":true,\"msg\":\"\",\"Result\":["
                           "{\"ID\":\"AUD_FILTER\",\"Type\":1,\"Keys\":[\"a\",\"b\"],\"Values\":[\"Slow\",\"Fast\"]},"
                           "{\"ID\":\"AUD_POWERON_VOLUME\",\"Type\":1,\"Values\":[\"Fixed\"]}]}");
        int sets = 0;
        m_Device->SetHandler("Setup", "Set", [&](const CJsonNode &) -> QByteArray {
            if (++sets > 1)
                return "{\"success\":true,\"msg\":\"\"}";
            return "{\"success\":true,\"Form\":{\"Title\":\"Vol\",\"Ok\":{\"Action\":1,\"Name\":\"OK\"},"
                   "\"Cancel\":{\"Action\":4,\"Name\":\"Cancel\"},"
                   "\"Inputs\":[{\"Type\":3,\"Key\":\"Step\",\"Value\":\"Vol\"}]}}";
        });
        m_Dialogs.Otherwise(DialogStandIn::Accept());
        m_Window->SlotMenuAction(iSideMenu_Setup);
        SetupWindow *setup = qobject_cast<SetupWindow *>(m_Window->GetStack()->currentWidget());
        QVERIFY(setup);
        QListView *groups = setup->GetListSetup()->GetListView();
        QListView *items = setup->GetListSetup()->GetListViewSub();
        groups->setFocus(Qt::TabFocusReason);
        groups->setCurrentIndex(groups->model()->index(0, 0));
        QTest::keyClick(groups, Qt::Key_Return);
        QTRY_COMPARE(items->model()->rowCount(), 2);
        QTest::keyClick(groups, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), items);
        QTRY_COMPARE(items->currentIndex().row(), 0);
        QTest::keyClick(items, Qt::Key_Down);
        QCOMPARE(items->currentIndex().row(), 1);
        m_Device->ClearBodies();
        QTest::keyClick(items, Qt::Key_Return);
        QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu && !menu->actions().isEmpty());
        // Its one entry, picked as a test picks a menu's entry (offscreen, a
        // closed menu keeps the activation, which a desktop gives back).
        menu->hide();
        m_Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_Window));
        QTRY_COMPARE(QApplication::focusWidget(), items);
        menu->actions().first()->trigger();
        QTRY_COMPARE(Bodies("{\"Cmd0\":\"Setup\",\"Cmd1\":\"Group\"").size(), 1);
        QCOMPARE(m_Dialogs.seen, QStringList{"PowerOnVolumeDialog"});
        QTRY_COMPARE(items->model()->rowCount(), 2);
        QTRY_COMPARE(QApplication::focusWidget(), items);
        QTRY_COMPARE(items->currentIndex().row(), 1);
        QVERIFY(items->selectionModel()->isSelected(items->currentIndex()));
    } else if (way == "search no album") {
        TopWindow *top = m_Window->GetTopWindow();
        top->GetBtnSearch()->click();
        // Two tracks ("Say \"Hello\"", "Low Tide") and an artist ("Ben
        // Marlow") hold the term, no album.
        top->GetSearchBox()->setEditText("lo");
        if (byKey)
            QTest::keyClick(top->GetSearchBox()->lineEdit(), Qt::Key_Return);
        else
            QTest::mouseClick(top->GetBtnSearch(), Qt::LeftButton);
        QCOMPARE(pageName(), QString("SearchWindow"));
        QWidget *page = m_Window->GetStack()->currentWidget();
        QTRY_VERIFY2(firstRowCurrent(), qPrintable(focusName()));
        for (QAbstractItemView *albums : page->findChild<QWidget *>("frameAlbum")->findChildren<QAbstractItemView *>())
            QVERIFY(!albums->isVisible());
        QAbstractItemView *artists = page->findChild<QWidget *>("frameArtist")->findChild<QAbstractItemView *>();
        QVERIFY(artists && artists->isVisible());
        // The tracks came after the artists: they take the focus once shown.
        QTRY_VERIFY2(page->findChild<QWidget *>("frameTrack")->isAncestorOf(pageList()), qPrintable(focusName()));
        NextRowThenReturn();
    }
}

// The focused seek bar is ringed with at least 3:1 contrast against the
// play bar: a ring at least as long as the bar's outline changes colour.
void TestMainWindowPages::seekBarFocusRing()
{
    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window));
    QVERIFY(Connect());
    m_Device->PushEvent("{\"Cmd0\":\"NowPlaying\",\"PlayState\":\"Play\",\"Src\":\"Music DB\",\"Top\":\"Song 1\","
                        "\"Seek\":true,\"Duration\":60000,\"ID\":\"1\",\"TS\":1}");
    QSlider *seek = m_Window->GetPlayWindow()->findChild<QSlider *>("horizontalSlider");
    QTRY_VERIFY(seek->isVisible() && seek->isEnabled());
    const auto luminance = [](QRgb rgb) {
        const auto channel = [](int value) {
            const double c = value / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
    };
    const double bar = luminance(qRgb(52, 174, 214));
    const auto contrast = [&](QRgb rgb) {
        const double l = luminance(rgb);
        return (qMax(l, bar) + 0.05) / (qMin(l, bar) + 0.05);
    };
    const QRect area(seek->mapTo(m_Window, QPoint(0, 0)), seek->size());
    m_Window->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(!seek->hasFocus());
    const QImage before = m_Window->grab(area).toImage();
    seek->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(seek->hasFocus());
    const QImage after = m_Window->grab(area).toImage();
    QCOMPARE(after.size(), before.size());
    int ring = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y) && contrast(after.pixel(x, y)) >= 3.0)
                ++ring;
    QVERIFY2(ring >= 2 * (after.width() + after.height()) - 16, qPrintable(QString::number(ring)));
}

// The row menu of every view that has one opens from the keyboard, at the
// current row, with its first entry marked; the arrows and Return pick an
// entry, and the device receives what the same pick by mouse sends.
void TestMainWindowPages::rowMenuByKeys_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<bool>("menuKey"); // else Shift+F10
    QTest::addColumn<int>("downs");    // from the first entry to the one picked
    QTest::addColumn<int>("width");    // of the window
    QTest::newRow("tracks: album table, Menu key") << "tracks" << true << 0 << 1366;
    QTest::newRow("albums: grid, Shift+F10") << "albums" << false << 0 << 1366;
    QTest::newRow("artists: grid, Menu key") << "artists" << true << 2 << 1366;
    QTest::newRow("playlists: list, Shift+F10") << "playlists" << false << 1 << 1366;
    QTest::newRow("queue: Menu key") << "queue" << true << 2 << 1366;
    QTest::newRow("browser: folder list, Shift+F10") << "browser" << false << 1 << 1366;
    QTest::newRow("search: track list, Menu key") << "search" << true << 0 << 1366;
    // A row whose texts reach over its menu icon.
    QTest::newRow("playlists: narrow window") << "playlists" << true << 1 << 1024;
    QTest::newRow("search: narrow window") << "search" << false << 0 << 1024;
}

void TestMainWindowPages::rowMenuByKeys()
{
    QFETCH(QString, view);
    QFETCH(bool, menuKey);
    QFETCH(int, downs);
    QFETCH(int, width);
    m_Window->resize(width, 768);
    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window));
    if (view == "playlists") {
        // Rows rather than tiles.
        SettingIO settings;
        settings.setValue("Playlist/resize_item_value", 50);
    }
    QVERIFY(Connect());
    QStackedWidget *stack = m_Window->GetStack();
    const auto shownMenu = []() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); };
    const auto focusedList = [this]() {
        QAbstractItemView *list = FocusedPageList();
        return list && list->model()->rowCount(list->rootIndex()) > 0 ? list : nullptr;
    };
    // The user tabs into the page's list once it shows rows.
    const auto tabIn = [stack]() {
        for (QAbstractItemView *shown : stack->currentWidget()->findChildren<QAbstractItemView *>()) {
            if (shown->isVisible() && shown->model() && shown->model()->rowCount(shown->rootIndex()) > 0) {
                shown->setFocus(Qt::TabFocusReason);
                if (!shown->currentIndex().isValid())
                    shown->setCurrentIndex(shown->model()->index(0, 0, shown->rootIndex()));
                return true;
            }
        }
        return false;
    };

    if (view == "tracks" || view == "albums" || view == "artists") {
        m_Window->SlotMenuAction(iSideMenu_MusicDB);
        QTRY_VERIFY(tabIn());
        if (view == "tracks") {
            QTest::keyClick(focusedList(), Qt::Key_Return);
            QTRY_VERIFY(qobject_cast<QTableView *>(focusedList()));
        } else if (view == "artists") {
            QWidget *home = stack->currentWidget();
            QWidget *artists = home->findChild<QWidget *>("frameArtist");
            QVERIFY(artists);
            artists->setFocus(Qt::TabFocusReason);
            QTest::keyClick(artists, Qt::Key_Return);
            QTRY_VERIFY(stack->currentWidget() != home && focusedList());
        }
    } else if (view == "playlists") {
        m_Window->SlotMenuAction(iSideMenu_Playlist);
        QTRY_VERIFY(tabIn());
    } else if (view == "queue") {
        QVERIFY(OpenQueue());
        QTRY_VERIFY(tabIn());
    } else if (view == "browser") {
        const auto item = [](const QString &path, int type) {
            return QString("{\"Path\":\"%1\",\"Type\":%2,\"Name\":\"%1\"}").arg(path).arg(type);
        };
        const int drive = iFolderType_Mask_Hdd | iFolderType_Mask_Sub | iFolderType_Mask_Dev | iFolderType_Mask_Root;
        const int dir = iFolderType_Mask_Dir | iFolderType_Mask_Sub | iFolderType_Mask_FileMgr
                        | iFolderType_Mask_Play_Top | iFolderType_Mask_Play_Option | iFolderType_Mask_Play_Check;
        m_Device->SetReply("Browser", "Root",
                           QString("{\"success\":true,\"Result\":[%1]}").arg(item("HDD1", drive)).toUtf8());
        m_Device->SetReply(
            "Browser", "Folder",
            QString("{\"success\":true,\"Result\":[%1,%2]}").arg(item("Music", dir), item("Old", dir)).toUtf8());
        m_Window->SlotMenuAction(iSideMenu_Browser);
        QTRY_VERIFY(tabIn());
        QWidget *root = stack->currentWidget();
        QTest::keyClick(focusedList(), Qt::Key_Return);
        QTRY_VERIFY(stack->currentWidget() != root && focusedList());
    } else if (view == "search") {
        TopWindow *top = m_Window->GetTopWindow();
        top->GetBtnSearch()->click();
        top->GetSearchBox()->setEditText("lo");
        QTest::keyClick(top->GetSearchBox()->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY(focusedList()
                    && stack->currentWidget()->findChild<QWidget *>("frameTrack")->isAncestorOf(focusedList()));
    }
    QWidget *page = stack->currentWidget();
    QAbstractItemView *list = focusedList();
    QVERIFY(list);
    QTableView *table = qobject_cast<QTableView *>(list);
    const QModelIndex first =
        list->model()->index(0, table ? int(TableTracks::iTableTracks_Title) : 0, list->rootIndex());
    list->setCurrentIndex(first);
    const QRect row =
        QRect(list->viewport()->mapToGlobal(list->visualRect(first).topLeft()), list->visualRect(first).size());

    m_Device->ClearBodies();
    if (menuKey) {
        // As X11 gives the Menu key: a context menu request for the focus
        // widget first, then the key, to the menu if one opened by then.
        const QPoint at = list->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, list->mapToGlobal(at));
        QApplication::sendEvent(list, &request);
        QTest::keyClick(shownMenu() ? static_cast<QWidget *>(shownMenu()) : list, Qt::Key_Menu);
    } else {
        QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    }
    QMenu *menu = shownMenu();
    QVERIFY2(menu, qPrintable(QString("%1 in %2 row %3")
                                  .arg(list->parentWidget()->metaObject()->className(), view)
                                  .arg(list->visualRect(first).width())));
    QVERIFY(!menu->actions().isEmpty());
    QCOMPARE(menu->activeAction(), menu->actions().first());
    // At the row, not somewhere on the page (a long menu is moved up to fit the screen).
    QVERIFY2(menu->geometry().top() <= row.bottom() && menu->geometry().bottom() >= row.top(),
             qPrintable(QString("menu at %1-%2, row %3-%4")
                            .arg(menu->geometry().top())
                            .arg(menu->geometry().bottom())
                            .arg(row.top())
                            .arg(row.bottom())));
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    QAction *picked = menu->activeAction();
    QVERIFY(picked);
    const QString entry = picked->text();
    const int at = menu->actions().indexOf(picked);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!shownMenu());
    QTRY_VERIFY2(!m_Device->Bodies().isEmpty(), qPrintable(entry));
    const QStringList byKey = m_Device->Bodies();

    // Its click twin: the row's menu icon (a right click on a tile), then the entry.
    if (stack->currentWidget() != page) {
        m_Window->SlotBtnPrev();
        QTRY_COMPARE(stack->currentWidget(), page);
    }
    m_Device->ClearBodies();
    const QRect rect = list->visualRect(first);
    if (table) {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualRect(first.sibling(0, TableTracks::iTableTracks_Menu)).center());
    } else if (view == "albums" || view == "artists") {
        QContextMenuEvent click(QContextMenuEvent::Mouse, rect.center(), list->viewport()->mapToGlobal(rect.center()));
        QApplication::sendEvent(list->viewport(), &click);
    } else {
        QPoint icon;
        if (view == "playlists")
            icon = ListTracksDelegate::Layout(rect).menu.center();
        else if (view == "queue")
            icon = QueueTrackDelegate::Layout(rect).menu.center();
        else if (view == "search")
            icon = SearchTrackDelegate::Layout(rect).menu.center();
        else
            icon =
                ListBrowserDelegate::Layout(rect, iSideMenu_Browser, first.data(ListBrowserRole::Type).toInt(), false)
                    .menu.center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, icon);
    }
    QTRY_VERIFY(shownMenu());
    menu = shownMenu();
    QCOMPARE(menu->actions().size() > at ? menu->actions().at(at)->text() : QString(), entry);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(menu->actions().at(at)).center());
    QTRY_COMPARE(m_Device->Bodies(), byKey);

    // Space on the row's check box (a table's check column) checks it, as
    // its click does, and again unchecks it.
    if (view == "queue" || view == "search")
        return; // no check boxes
    if (stack->currentWidget() != page) {
        m_Window->SlotBtnPrev();
        QTRY_COMPARE(stack->currentWidget(), page);
    }
    ItemViewBase *rows = nullptr;
    for (QWidget *up = list; up && !rows; up = up->parentWidget())
        rows = qobject_cast<ItemViewBase *>(up);
    QVERIFY(rows);
    list->setFocus(Qt::TabFocusReason);
    list->setCurrentIndex(table ? first.sibling(0, TableTracks::iTableTracks_Select) : first);
    // The browser keeps its checks on the rows.
    const auto checked = [&]() {
        return view == "browser" ? first.data(ListBrowserRole::Select).toBool() : rows->GetSelectMap().size() == 1;
    };
    QVERIFY(!checked());
    QTest::keyClick(list, Qt::Key_Space);
    QVERIFY(checked());
    QTest::keyClick(list, Qt::Key_Space);
    QVERIFY(!checked());
}

// Return, Enter and Space press every button the user can reach on the
// page, in its header and in the bars around it.
void TestMainWindowPages::everyButtonByKeys_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("menuID"); // 0: reached otherwise
    QTest::newRow("device list") << "devices" << 0;
    QTest::newRow("music db") << "MusicDBWindow" << int(iSideMenu_MusicDB);
    QTest::newRow("album") << "album" << 0;
    QTest::newRow("audio cd") << "AudioCDWindow" << int(iSideMenu_AudioCD);
    QTest::newRow("playlist") << "PlaylistWindow" << int(iSideMenu_Playlist);
    QTest::newRow("browser") << "BrowserWindow" << int(iSideMenu_Browser);
    QTest::newRow("internet service") << "IServiceWindow" << int(iSideMenu_IService);
    QTest::newRow("input") << "InputWindow" << int(iSideMenu_Input);
    QTest::newRow("fm radio") << "FMRadioWindow" << int(iSideMenu_FmRadio);
    QTest::newRow("dab radio") << "DABRadioWindow" << int(iSideMenu_DabRadio);
    QTest::newRow("setup") << "SetupWindow" << int(iSideMenu_Setup);
    QTest::newRow("update") << "UpdateWindow" << int(iSideMenu_Update);
    QTest::newRow("search") << "SearchWindow" << 0;
    QTest::newRow("now play") << "QueuelistWindow" << 0;
}

void TestMainWindowPages::everyButtonByKeys()
{
    QFETCH(QString, page);
    QFETCH(int, menuID);
    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window));
    QStackedWidget *stack = m_Window->GetStack();
    if (page != "devices") {
        QVERIFY(Connect());
        QTRY_VERIFY(!m_Device->Bodies().isEmpty());
    }
    if (menuID != 0) {
        m_Window->SlotMenuAction(menuID);
    } else if (page == "album") {
        m_Window->SlotMenuAction(iSideMenu_MusicDB);
        QWidget *home = stack->currentWidget();
        // The first album of the grid.
        QAbstractItemView *grid = nullptr;
        const auto albums = [&]() {
            for (QAbstractItemView *view : home->findChildren<QAbstractItemView *>())
                if (view->isVisible() && view->model() && view->model()->rowCount() > 0)
                    grid = view;
            return grid != nullptr;
        };
        QTRY_VERIFY(albums());
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentIndex(grid->model()->index(0, 0));
        QTest::keyClick(grid, Qt::Key_Return);
        QTRY_VERIFY(stack->currentWidget() != home && qobject_cast<QTableView *>(FocusedPageList()));
        page = "MusicDBWindow";
    } else if (page == "SearchWindow") {
        TopWindow *top = m_Window->GetTopWindow();
        top->GetBtnSearch()->click();
        top->GetSearchBox()->setEditText("n ");
        QTest::keyClick(top->GetSearchBox()->lineEdit(), Qt::Key_Return);
    } else if (page == "QueuelistWindow") {
        QVERIFY(OpenQueue());
    }
    if (page == "devices")
        QCOMPARE(stack->currentWidget(), m_Window->GetDeviceListWindow());
    else
        QCOMPARE(QString(stack->currentWidget()->metaObject()->className()), page);
    if (page != "devices")
        QVERIFY(PageAnswered());
    const QStringList deaf = TestUtil::ButtonsDeafToKeys(m_Window);
    QVERIFY2(deaf.isEmpty(), qPrintable(deaf.join(", ")));
}

// Every control of the window that Tab reaches, on every page, shows its
// focus at 3:1 or more against its ground: the walk finds a control added
// later too.
void TestMainWindowPages::focusShowsOnEveryPage_data()
{
    QTest::addColumn<int>("menuID"); // -1: the Now-play page
    QTest::newRow("music db") << int(iSideMenu_MusicDB);
    QTest::newRow("audio cd") << int(iSideMenu_AudioCD);
    QTest::newRow("playlist") << int(iSideMenu_Playlist);
    QTest::newRow("browser") << int(iSideMenu_Browser);
    QTest::newRow("internet service") << int(iSideMenu_IService);
    QTest::newRow("input") << int(iSideMenu_Input);
    QTest::newRow("fm radio") << int(iSideMenu_FmRadio);
    QTest::newRow("dab radio") << int(iSideMenu_DabRadio);
    QTest::newRow("setup") << int(iSideMenu_Setup);
    QTest::newRow("device list") << int(iSideMenu_SelectDevice);
    QTest::newRow("now play") << -1;
}

void TestMainWindowPages::focusShowsOnEveryPage()
{
    QFETCH(int, menuID);
    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window));
    QVERIFY(Connect());
    if (menuID < 0)
        QVERIFY(OpenQueue());
    else
        m_Window->SlotMenuAction(menuID);
    if (menuID == iSideMenu_SelectDevice) {
        // The list starts a new search: it shows the device once it is heard again.
        QAbstractItemView *devices = m_Window->GetDeviceListWindow()->findChild<QAbstractItemView *>();
        QVERIFY(devices);
        QVERIFY(m_Disc->SendAlive(m_Window->GetDeviceManager()->GetSSDPManager()->GetUdpClient()->GetSSDPPort()));
        QVERIFY(Reached("the device in the list", [&]() { return devices->model()->rowCount() > 0; }));
    }
    QVERIFY(PageAnswered());
    QVERIFY(TestUtil::CoversSettled());
    const TestUtil::FocusCheck check = TestUtil::FaintFocus(m_Window);
    QVERIFY2(check.faint.isEmpty(), qPrintable(check.faint.join("\n")));
    // The page itself, not only the bars, was walked.
    QWidget *page = m_Window->GetStack()->currentWidget();
    QVERIFY2(check.MeasuredIn(page) >= 1, page->metaObject()->className());
}

// The side menu and the sort menu, opened by a key, open with an entry
// marked, so Return picks it and the arrows go on from it.
void TestMainWindowPages::barMenusOpenMarked_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("side menu") << "btnSideMenu";
    QTest::newRow("sort menu") << "btnMenu";
}

void TestMainWindowPages::barMenusOpenMarked()
{
    QFETCH(QString, button);
    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window));
    QVERIFY(Connect());
    QWidget *area = m_Window->GetTopWindow();
    if (button == "btnMenu") {
        m_Window->SlotMenuAction(iSideMenu_MusicDB);
        area = m_Window->GetStack()->currentWidget()->findChild<QWidget *>("FormSort");
        QVERIFY(area);
    }
    QPushButton *opener = area->findChild<QPushButton *>(button);
    QTRY_VERIFY(opener && opener->isVisible());
    QVERIFY(opener->menu());
    opener->setFocus(Qt::TabFocusReason);
    QMenu *menu = nullptr;
    // The menu runs its own loop while it is open.
    QTimer::singleShot(0, [&menu]() {
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu) {
            const QAction *marked = menu->activeAction();
            menu->setProperty("marked", marked ? marked->isEnabled() && !marked->isSeparator() : false);
            menu->setProperty("first", marked == menu->actions().value(0));
            menu->hide();
        }
    });
    QTest::keyClick(opener, Qt::Key_Space);
    QTRY_VERIFY(menu);
    QVERIFY2(menu->property("marked").toBool(), "no entry marked");
    QVERIFY(menu->property("first").toBool());
}

QTEST_MAIN(TestMainWindowPages)
#include "tst_mainwindowpages.moc"
