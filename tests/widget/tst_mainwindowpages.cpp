#include <QtTest>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QUdpSocket>

#include "manager/DeviceManager.h"
#include "manager/SSDPManager.h"
#include "manager/UpdateManager.h"
#include "network/UDPClient.h"
#include "support/TestDevice.h"
#include "support/TestDiscovery.h"
#include "support/TestMusicDB.h"
#include "support/TestUtil.h"
#include "util/DialogRunner.h"
#include "util/SettingIO.h"
#include "widget/DeviceListWindow.h"
#include "widget/MainWindow.h"
#include "widget/MusicDBWindow.h"
#include "widget/PlayWindow.h"
#include "widget/QueuelistWindow.h"
#include "widget/SetupWindow.h"
#include "widget/SideMenuId.h"
#include "widget/TopWindow.h"
#include "widget/UpdateWindow.h"
#include "widget/formBottom/ListSetup.h"
#include "widget/formBottom/QueueTrack.h"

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

private:
    bool Connect();
    QStringList Bodies(const QString &prefix) const;

    TestDevice *m_Device = nullptr;
    TestMusicDB *m_DB = nullptr;
    TestDiscovery *m_Disc = nullptr;
    MainWindow *m_Window = nullptr;
    QStringList m_Dialogs;
};

void TestMainWindowPages::initTestCase()
{
    TestUtil::IsolateStandardPaths();

    // Discovery listens on an ephemeral loopback port and never joins a group.
    UDPClientHooks hooks;
    UDPInterfaceEntry entry;
    entry.iface = QNetworkInterface::interfaceFromName("lo");
    entry.valid = true;
    entry.flags = QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::CanMulticast;
    entry.addresses << QHostAddress("192.168.77.1");
    hooks.interfaces = [entry]() { return QList<UDPInterfaceEntry>{entry}; };
    hooks.joinGroup = [](QUdpSocket *, const QHostAddress &, const QNetworkInterface &) { return true; };
    hooks.leaveGroup = hooks.joinGroup;
    hooks.bindAddress = QHostAddress(QHostAddress::LocalHost);
    hooks.ssdpPort = 0;
    UDPClient::SetHooks(hooks);

    DialogRunner::SetScript([this](QDialog *dialog) {
        m_Dialogs << dialog->metaObject()->className();
        return int(QDialog::Rejected);
    });
    // The update check stays on loopback: a closed port.
    UpdateWindow::SetManagerSetup([](UpdateManager *manager) { manager->SetUpdateHost("127.0.0.1:9"); });
}

void TestMainWindowPages::init()
{
    SettingIO settings;
    settings.clear();
    m_Dialogs.clear();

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
    delete m_Window;
    m_Window = nullptr;
    delete m_Disc;
    delete m_DB;
    delete m_Device;
}

// Announce, pick the row, then the device's first "Dev" event.
bool TestMainWindowPages::Connect()
{
    const quint16 port = m_Window->GetDeviceManager()->GetSSDPManager()->GetUdpClient()->GetSSDPPort();
    if (port == 0 || !m_Disc->SendAlive(port))
        return false;
    if (!QTest::qWaitFor([&]() { return m_Window->GetDeviceManager()->GetDeviceIndex(MAC) >= 0; }, 3000))
        return false;
    QSignalSpy observed(m_Device, &TestDevice::SigObserved);
    emit m_Window->GetDeviceListWindow()->SigSelectDevice(MAC, m_Device->Addr(), m_Disc->Name(), m_Disc->Kind());
    if (!m_Window->IsConnected() || !(m_Device->HasEventConnection() || observed.wait(3000)))
        return false;
    m_Device->PushEvent("{\"Cmd0\":\"Dev\",\"EventID\":7,\"AudioCd\":true,"
                        "\"Setup\":[{\"ID\":\"AUDIO\",\"Name\":\"Audio\"},{\"ID\":\"NET\",\"Name\":\"Network\"}],"
                        "\"IService\":[{\"Type\":2,\"Name\":\"TIDAL\"}],\"Input\":[{\"Type\":1,\"Name\":\"AES\"}]}");
    return QTest::qWaitFor([&]() { return m_Window->GetEventID() == 7; }, 3000);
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
    QTest::addColumn<QString>("firstCommand");   // what the new page asks the device first

    QTest::newRow("music db") << int(iSideMenu_MusicDB) << "MusicDBWindow" << "Music DB" << "{\"Cmd0\":\"Query\"";
    QTest::newRow("audio cd") << int(iSideMenu_AudioCD) << "AudioCDWindow" << "Audio CD" << "{\"Cmd0\":\"AudioCd\"";
    QTest::newRow("playlist") << int(iSideMenu_Playlist) << "PlaylistWindow" << "Playlist" << "{\"Cmd0\":\"Query\"";
    QTest::newRow("browser") << int(iSideMenu_Browser) << "BrowserWindow" << "Browser" << "{\"Cmd0\":\"Browser\"";
    QTest::newRow("internet service") << int(iSideMenu_IService) << "IServiceWindow" << "Internet service" << "";
    QTest::newRow("input") << int(iSideMenu_Input) << "InputWindow" << "Input" << "";
    QTest::newRow("fm radio") << int(iSideMenu_FmRadio) << "FMRadioWindow" << "FM radio" << "{\"Cmd0\":\"FmRadio\"";
    QTest::newRow("dab radio") << int(iSideMenu_DabRadio) << "DABRadioWindow" << "DAB radio" << "{\"Cmd0\":\"Dab\"";
    QTest::newRow("setup") << int(iSideMenu_Setup) << "SetupWindow" << "Setup" << "";
    QTest::newRow("update") << int(iSideMenu_Update) << "UpdateWindow" << "Update" << "";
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
        QVERIFY2(!m_Device->Bodies().isEmpty() && m_Device->Bodies().first().startsWith(firstCommand),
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
    const int dialogs = m_Dialogs.size();
    box->setEditText("W");
    top->GetBtnSearch()->click();
    QCOMPARE(m_Dialogs.mid(dialogs), QStringList{"CommonDialog"});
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
            .arg(index + 500).arg(next).arg(Entries(index, next - index)).toUtf8();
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
    QCOMPARE(page->GetQueueTrack()->GetModel()->rowCount(), 100);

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

    // A stop takes the page away, and the album page opened from it.
    emit second->GetQueueTrack()->SigGoToAlbum(1);
    QPointer<QWidget> album = m_Window->GetStack()->currentWidget();
    QCOMPARE(QString(album->metaObject()->className()), QString("MusicDBWindow"));
    QCOMPARE(m_Window->GetTopWindow()->GetShownTitle(), QString("Music DB"));
    m_Device->PushEvent("{\"Cmd0\":\"NowPlaying\",\"PlayState\":\"Stop\",\"Src\":\"Music DB\"}");
    QTRY_VERIFY(!m_Window->GetQueuelistWindow());
    QTRY_VERIFY(!second);
    QTRY_VERIFY(!album);
    QCOMPARE(m_Window->GetTopWindow()->GetTitles().count("Now play"), 0);
    QCOMPARE(m_Window->GetTopWindow()->GetTitles().size(), m_Window->GetStack()->count());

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

QTEST_MAIN(TestMainWindowPages)
#include "tst_mainwindowpages.moc"
