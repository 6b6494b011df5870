#include "widget/MainWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>

#include "dialog/AboutDialog.h"
#include "dialog/CommonDialog.h"
#include "dialog/LanguageDialog.h"
#include "dialog/ProgressDialog.h"
#include "manager/AppManager.h"
#include "manager/DeviceManager.h"
#include "manager/ObserverManager.h"
#include "manager/PlayManager.h"
#include "util/AppRestarter.h"
#include "util/DeviceSession.h"
#include "util/DialogRunner.h"
#include "util/SettingIO.h"
#include "util/UtilQuillmer.h"
#include "util/log.h"
#include "widget/AudioCDWindow.h"
#include "widget/BrowserWindow.h"
#include "widget/DABRadioWindow.h"
#include "widget/DeviceConnection.h"
#include "widget/DeviceListWindow.h"
#include "widget/FMRadioWindow.h"
#include "widget/IServiceWindow.h"
#include "widget/InputWindow.h"
#include "widget/MusicDBWindow.h"
#include "widget/PageFocus.h"
#include "widget/PageHistory.h"
#include "widget/Page.h"
#include "widget/PlayWindow.h"
#include "widget/PlaylistWindow.h"
#include "widget/QueuelistWindow.h"
#include "widget/SearchWindow.h"
#include "widget/SetupWindow.h"
#include "widget/TopWindow.h"
#include "widget/UpdateWindow.h"
#include "widget/WindowPlacement.h"

// The window's form: the top bar, the page stack and the now-playing bar.
class Ui_MainWindow
{
public:
    QWidget *centralwidget = nullptr;
    QGridLayout *gridLayout = nullptr;
    TopWindow *widgetTop = nullptr;
    QStackedWidget *stackMain = nullptr;
    PlayWindow *widgetPlay = nullptr;

    void setupUi(QMainWindow *window)
    {
        window->setObjectName("MainWindow");
        window->setMinimumSize(MainWindow::MinimumSize());
        const QScreen *screen = QGuiApplication::primaryScreen();
        window->resize(screen ? MainWindow::StartSize(screen->availableGeometry().size()) : MainWindow::DefaultSize());
        window->setStyleSheet("QFrame\n{\n\tborder: 0px;\n}");

        centralwidget = new QWidget(window);
        centralwidget->setObjectName("centralwidget");
        centralwidget->setStyleSheet("background-color: rgb(52, 174, 214);");
        gridLayout = new QGridLayout(centralwidget);
        gridLayout->setObjectName("gridLayout");
        gridLayout->setSpacing(0);
        gridLayout->setContentsMargins(0, 0, 0, 0);

        widgetTop = new TopWindow(centralwidget);
        widgetTop->setObjectName("widgetTop");
        widgetTop->setFixedHeight(60);
        widgetTop->setStyleSheet(widgetTop->styleSheet()
                                 + "\nTopWindow\n{\n\tbackground-color: rgb(52, 174, 214);\n}\n");
        gridLayout->addWidget(widgetTop, 0, 0);

        stackMain = new QStackedWidget(centralwidget);
        stackMain->setObjectName("stackMain");
        stackMain->setStyleSheet("background-color: rgb(255, 255, 255);");
        gridLayout->addWidget(stackMain, 1, 0);

        widgetPlay = new PlayWindow(centralwidget);
        widgetPlay->setObjectName("widgetPlay");
        widgetPlay->setFixedHeight(110);
        widgetPlay->setStyleSheet(widgetPlay->styleSheet()
                                  + "\nPlayWindow\n{\n\tbackground-color: rgb(52, 174, 214);\n}\n");
        gridLayout->addWidget(widgetPlay, 2, 0);

        window->setCentralWidget(centralwidget);
        window->setWindowTitle(QCoreApplication::translate("MainWindow", "Velto Q ARC PC"));
    }
};

namespace {

const char *kStarLine = "*****************************************";
// The side-menu id of the page kind whose device events a page answers.
const char *kAnswersEvents = "rynAnswersEvents";
// The turn of the device's own events, apart from the radio pages' kinds.
const int kTurnDevice = -1;

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_pDeviceMgr(new DeviceManager)
    , m_pDeviceListWin(new DeviceListWindow)
    , m_pObsMgr(new ObserverManager)
    , m_pAppMgr(new AppManager(this))
    , ui(new Ui_MainWindow)
{
    ui->setupUi(this);
    m_pHistory = new PageHistory(
        ui->stackMain, ui->widgetTop, m_pDeviceListWin,
        [this](const QWidget *page) { return page == m_pQueuelistWin.data(); }, this);
    m_pConnection = new DeviceConnection(
        {this, ui->stackMain, ui->widgetTop, ui->widgetPlay, m_pDeviceMgr, m_pDeviceListWin, m_pAppMgr, m_pObsMgr},
        this);

    RemoveLogFiles();

    ConnectSigToSlot();
    m_pPageFocus = new PageFocus(ui->stackMain, this);
    ReadSettings();
    m_pConnection->Reset();
    SlotMenu();
    m_pConnection->ShowDeviceList();
}

MainWindow::~MainWindow()
{
    // The focus still moves while the widgets close, when this is no longer
    // a MainWindow.
    m_pPageFocus->Stop();
    m_pHistory->Stop();
    // No lost-device handling while the window goes: the event connection
    // reports its end as soon as the dispatcher closes it.
    disconnect(m_pObsMgr, nullptr, this, nullptr);
    disconnect(m_pObsMgr, nullptr, m_pConnection, nullptr);
    disconnect(m_pObsMgr, nullptr, ui->widgetPlay, nullptr);
    delete m_pObsMgr;
    m_pObsMgr = nullptr;
    delete m_pAppMgr;
    m_pAppMgr = nullptr;
    delete m_pDeviceMgr;
    m_pDeviceMgr = nullptr;
    delete m_pDeviceListWin;
    m_pDeviceListWin = nullptr;
    // Every Now-play page still there (one that waits for its deferred
    // delete too) goes while the window can still take its pages' removals.
    qDeleteAll(ui->stackMain->findChildren<QueuelistWindow *>(QString(), Qt::FindDirectChildrenOnly));
    delete m_pProgressDlg;
    m_pProgressDlg = nullptr;
    delete ui;
    ui = nullptr;
}

TopWindow *MainWindow::GetTopWindow() const
{
    return ui->widgetTop;
}

PlayWindow *MainWindow::GetPlayWindow() const
{
    return ui->widgetPlay;
}

QueuelistWindow *MainWindow::GetQueuelistWindow() const
{
    return m_pQueuelistWin.data();
}

QStackedWidget *MainWindow::GetStack() const
{
    return ui->stackMain;
}

void MainWindow::ConnectSigToSlot()
{
    TopWindow *top = ui->widgetTop;
    PlayWindow *play = ui->widgetPlay;
    connect(top, &TopWindow::SigSideMenu, this, &MainWindow::SlotMenu);
    // The user went to the page picked: its list takes the focus.
    connect(top, &TopWindow::SigSideMenuAction, this, [this](int menuID) {
        const PageFocus::Visit visit(m_pPageFocus);
        SlotMenuAction(menuID);
    });
    // A search the user ran: the first list of its results takes the focus.
    connect(top, &TopWindow::SigSearchKeyword, this, [this](const QString &keyword) {
        const PageFocus::Visit visit(m_pPageFocus);
        SlotSearchKeyword(keyword);
    });
    connect(top->GetBtnHome(), &QPushButton::clicked, this, &MainWindow::SlotBtnHome);
    connect(top->GetBtnPrev(), &QPushButton::clicked, this, &MainWindow::SlotBtnPrev);
    connect(top->GetBtnNext(), &QPushButton::clicked, this, &MainWindow::SlotBtnNext);
    connect(top->GetBtnSearch(), &QPushButton::clicked, this, &MainWindow::SlotBtnSearch);
    connect(play->GetManager(), &PlayManager::SigRespError, this, &MainWindow::SlotRespError);
    // The Now-play page asked for from the bar takes the focus.
    connect(play, &PlayWindow::SigAddQueueList, this, [this](CJsonNode node) {
        const PageFocus::Visit visit(m_pPageFocus);
        SlotAddQueueList(node);
    });
    connect(play, &PlayWindow::SigSetPlayInfo, this, [this](CJsonNode node, bool show) {
        const PageFocus::Visit visit(show ? m_pPageFocus : nullptr);
        SlotSetPlayInfo(node, show);
    });
    connect(play, &PlayWindow::SigRemoveQueueList, this, &MainWindow::SlotRemoveQueueWidget);

    DeviceConnection *device = m_pConnection;
    connect(device, &DeviceConnection::SigAddWidget, this, &MainWindow::SlotAddWidget);
    connect(device, &DeviceConnection::SigMenu, this, &MainWindow::SlotMenu);
    connect(device, &DeviceConnection::SigRemember, this, &MainWindow::WriteSettings);
    connect(device, &DeviceConnection::SigDropPages, this, [this]() {
        m_pHistory->Clear();
        m_pHistory->UpdateTitle();
        m_bSearch = false;
        DropQueuelist();
    });
    connect(device, &DeviceConnection::SigFirstPage, this, [this](bool audioCD) {
        if (audioCD)
            ShowAudioCD();
        else
            ShowMusicDB();
    });
    // A failed information request is told as unreadable information once
    // it returns; other failures as they come.
    connect(m_pAppMgr, &AppManager::SigRespError, this, [this](QString errMsg) {
        if (!m_pConnection->IsInfoPending())
            SlotRespError(errMsg);
    });
    connect(m_pAppMgr, &AppManager::SigRespTaskList, this, &MainWindow::SlotRespTaskList);
    // Each "Dev" event opens a page: one after the other.
    connect(m_pObsMgr, &ObserverManager::SigRespObserverInfo, this, [this](CJsonNode node) {
        TakeTurn(kTurnDevice, [this, node]() { m_pConnection->SlotRespObserverInfo(node); });
    });
    connect(m_pObsMgr, &ObserverManager::SigEventProgress, this, &MainWindow::SlotEventProgress);
    connect(m_pObsMgr, &ObserverManager::SigEventNowPlay, play, &PlayWindow::SlotEventNowPlay);
    connect(this, &MainWindow::SigEjectCD, this, &MainWindow::EjectCD);
    ConnectRadioEvents();
}

// --- page stack ---

void MainWindow::SlotAddWidget(QWidget *widget, QString title)
{
    if (!widget || !m_pHistory->Admit(widget, sender()))
        return;

    // A page talks to the window itself from its first push on: its opener
    // may leave the history before it.
    if (Page *page = qobject_cast<Page *>(widget))
        Page::TakeOver(page, this);
    m_pHistory->Push(widget, title);
}

void MainWindow::SlotRemoveWidget(QWidget *widget)
{
    m_pHistory->Remove(widget);
}

QWidget *MainWindow::AnswerPage(int kind) const
{
    QStackedWidget *stack = ui->stackMain;
    const auto answers = [kind](QWidget *page) { return page && page->property(kAnswersEvents).toInt() == kind; };
    if (answers(stack->currentWidget()))
        return stack->currentWidget();
    for (int i = stack->count() - 1; i >= 0; --i) {
        if (answers(stack->widget(i)))
            return stack->widget(i);
    }
    return nullptr;
}

void MainWindow::SlotBtnHome()
{
    m_pHistory->Clear();
    m_pHistory->UpdateTitle();
    if (m_pConnection->IsConnected())
        ShowMusicDB();
    else
        m_pConnection->ShowDeviceList();
}

void MainWindow::SlotBtnPrev()
{
    m_pHistory->Back();
}

void MainWindow::SlotBtnNext()
{
    m_pHistory->Forward();
}

// --- the "Now play" page ---

void MainWindow::PushQueuelist()
{
    m_pQueuelistWin = new QueuelistWindow(this, m_pConnection->GetAddr(), m_pConnection->GetEventID());
    SlotAddWidget(m_pQueuelistWin, tr("Now play"));
    connect(m_pQueuelistWin.data(), &QueuelistWindow::SigUpdateTimeStamp, ui->widgetPlay,
            &PlayWindow::SlotUpdateTimeStamp);
}

void MainWindow::DropQueuelist()
{
    if (!m_pQueuelistWin)
        return;
    QueuelistWindow *page = m_pQueuelistWin.data();
    m_pQueuelistWin.clear();
    m_pHistory->TakeOff(page);
    m_pHistory->UpdateTitle();
    m_pHistory->Retire(page);
}

void MainWindow::SlotSetPlayInfo(CJsonNode node, bool show)
{
    m_PlayInfo = node;
    if (m_pQueuelistWin) {
        m_pQueuelistWin->SetPlayInfo(m_PlayInfo);
        // A page cut off by a later push comes back when the user asks for it.
        if (show && ui->stackMain->indexOf(m_pQueuelistWin) < 0)
            SlotAddWidget(m_pQueuelistWin, tr("Now play"));
        return;
    }
    if (!show)
        return;
    PushQueuelist();
    m_pQueuelistWin->SetPlayInfo(m_PlayInfo);
}

void MainWindow::SlotAddQueueList(CJsonNode node)
{
    DropQueuelist();
    PushQueuelist();
    m_pQueuelistWin->SetQueueList(node);
}

void MainWindow::SlotRemoveQueueWidget()
{
    DropQueuelist();
}

void MainWindow::SlotRespError(QString errMsg)
{
    CommonDialog dialog(this, QString(), errMsg);
    DialogRunner::Exec(*this, &dialog);
}

// --- settings ---

void MainWindow::ReadSettings()
{
    SettingIO settings;
    settings.beginGroup("MainWindow");
    const QByteArray geometry = settings.value("geometry").toByteArray();
    if (!geometry.isNull())
        restoreGeometry(geometry);
    // restoreGeometry places the window by its frame, which a window
    // manager adds only later: the window came back lower by the title bar.
    // The client area, put back as it was, lands in place with a manager or
    // without one; fitted to a screen that is there now unless one holds it.
    const QRect area = settings.value("window_area").toRect();
    if (area.isValid() && !isMaximized() && !isFullScreen())
        setGeometry(FitToScreens(area));
    const QString mac = settings.value("recent_device").toString();
    m_pDeviceMgr->SetRememberedDevice(mac);
    m_strLanguage = settings.value("ryn_language").toString();

    m_pConnection->Restore(mac, settings.value("recent_addr").toString());

    LogDebug("%s", kStarLine);
    LogDebug("mac read [%s]", mac.toUtf8().constData());
    LogDebug("%s", kStarLine);

    const QString wol = settings.value("node_wol").toString();
    settings.endGroup();
    if (wol.isEmpty())
        return;
    CJsonNode node;
    if (!node.SetContent(wol)) {
        LogCritical("invalid json - wake on lan setting");
        return;
    }
    if (node.GetType() == CJsonNode::Array && node.ArraySize() > 0)
        m_pDeviceMgr->SetAppDeviceList(node);
}

QRect MainWindow::FitToScreens(const QRect &area) const
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return area;
    QList<QRect> available;
    for (const QScreen *screen : QGuiApplication::screens())
        available << screen->availableGeometry();
    const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return WindowPlacement::Fit(area, available, primary->availableGeometry(), minimumSize(), titleBar);
}

QSize MainWindow::StartSize(const QSize &available)
{
    // The title bar comes on top of the client area; a style tells its height.
    const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QSize room(available.width(), available.height() - titleBar);
    return DefaultSize().boundedTo(room).expandedTo(MinimumSize());
}

void MainWindow::WriteWindowKeys(SettingIO &settings)
{
    settings.setValue("geometry", saveGeometry());
    settings.setValue("window_area", normalGeometry());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The size the user gave the window is kept for the next start.
    SettingIO settings;
    settings.beginGroup("MainWindow");
    WriteWindowKeys(settings);
    settings.endGroup();
    QMainWindow::closeEvent(event);
    // Every window the program opens is the main window's, and closes with
    // it: one left shown would hold the program, and its device, after the
    // main window went.
    if (event->isAccepted()) {
        for (QWidget *window : findChildren<QWidget *>()) {
            if (window->isWindow() && window->isVisible())
                window->close();
        }
    }
}

void MainWindow::WriteSettings()
{
    SettingIO settings;
    settings.beginGroup("MainWindow");
    WriteWindowKeys(settings);
    const QString mac = m_pConnection->GetMac();
    if (!mac.isEmpty()) {
        LogDebug("%s", kStarLine);
        LogDebug("mac write [%s]", mac.toUtf8().constData());
        LogDebug("%s", kStarLine);
        settings.setValue("recent_device", mac);
        m_pDeviceMgr->SetRememberedDevice(mac);
    }
    const QString addr = m_pConnection->GetAddr();
    if (!addr.isEmpty())
        settings.setValue("recent_addr", addr);
    if (!m_strLanguage.isEmpty())
        settings.setValue("ryn_language", m_strLanguage);
    // An emptied list is written too, so a removed device stays removed.
    const CJsonNode wol = m_pDeviceMgr->GetAppDeviceList();
    if (!wol.IsNull())
        settings.setValue("node_wol", wol.ToString(true));
    settings.endGroup();
}

// --- side menu and actions ---

void MainWindow::SlotMenu()
{
    m_SideMenu.clear();
    ui->widgetTop->ClearSideMenu();

    if (m_pConnection->IsConnected()) {
        m_SideMenu.insert(iSideMenu_MusicDB, tr("Music DB"));
        m_SideMenu.insert(
            iSideMenu_AudioCD,
            QString("%1 - %2").arg(tr("Audio CD"), m_pConnection->IsAudioCD() ? tr("Available") : tr("Not available")));
        m_SideMenu.insert(iSideMenu_Playlist, tr("Playlist"));
        m_SideMenu.insert(iSideMenu_Browser, tr("Browser"));
        m_SideMenu.insert(iSideMenu_IService, tr("Internet service"));
        if (m_pConnection->HasInput())
            m_SideMenu.insert(iSideMenu_Input, tr("Input"));
        if (m_pConnection->HasFmRadio()) {
            m_SideMenu.insert(iSideMenu_FmRadio, tr("FM radio"));
            m_SideMenu.insert(iSideMenu_DabRadio, tr("DAB radio"));
        }
        m_SideMenu.insert(iSideMenu_Setup, tr("Setup"));
        m_SideMenu.insert(iSideMenu_SelectDevice, tr("Select device"));
        m_SideMenu.insert(iSideMenu_PowerOn, tr("Power on"));
        m_SideMenu.insert(iSideMenu_PowerOff, tr("Power off"));
    } else {
        m_SideMenu.insert(iSideMenu_SelectDevice, tr("Select device"));
        m_SideMenu.insert(iSideMenu_PowerOn, tr("Power on"));
    }
    m_SideMenu.insert(iSideMenu_Language, tr("App language"));
    m_SideMenu.insert(iSideMenu_Update, tr("Update"));
    m_SideMenu.insert(iSideMenu_About, tr("About"));

    ui->widgetTop->SetSideMenu(m_SideMenu);
}

void MainWindow::ShowMusicDB()
{
    MusicDBWindow *page = new MusicDBWindow(this, m_pConnection->GetAddr(), m_pConnection->GetEventID());
    page->SetCategoryPage(0, 0);
    SlotAddWidget(page, tr("Music DB"));
    page->RequestCategory(-1, -1);
}

void MainWindow::ShowAudioCD()
{
    AudioCDWindow *page = new AudioCDWindow(this, m_pConnection->GetAddr(), m_pConnection->GetEventID());
    page->AddWidgetItem();
    page->setProperty(kAnswersEvents, int(iSideMenu_AudioCD));
    SlotAddWidget(page, tr("Audio CD"));
    page->RequestTrackList();
}

void MainWindow::ShowIService()
{
    IServiceWindow *page = new IServiceWindow(this, m_pConnection->GetAddr(), m_pConnection->GetEventID());
    // Filled before it shows, so its grid is there for the focus at once.
    page->SetServiceList(m_pConnection->GetServiceList());
    SlotAddWidget(page, tr("Internet service"));
}

void MainWindow::SlotMenuAction(int menuID)
{
    switch (menuID) {
    case iSideMenu_MusicDB:
        ShowMusicDB();
        break;
    case iSideMenu_AudioCD:
        if (m_pConnection->IsAudioCD()) {
            ShowAudioCD();
        } else {
            CommonDialog dialog(this, QString(), tr("Please insert a CD"));
            DialogRunner::Exec(*this, &dialog);
        }
        break;
    case iSideMenu_Playlist: {
        UtilQuillmer::RemoveCoverArtByPrefix("Pls");
        PlaylistWindow *page = new PlaylistWindow(this, m_pConnection->GetAddr());
        page->SetMode(0);
        SlotAddWidget(page, tr("Playlist"));
        page->RequestPlaylist();
        break;
    }
    case iSideMenu_Browser: {
        BrowserWindow *page = new BrowserWindow(this, m_pConnection->GetAddr(), m_pConnection->GetEventID(), QString());
        SlotAddWidget(page, tr("Browser"));
        page->RequestRoot(QString());
        break;
    }
    case iSideMenu_IService:
        ShowIService();
        break;
    case iSideMenu_Input: {
        InputWindow *page = new InputWindow(this, m_pConnection->GetAddr());
        page->SetInputList(m_pConnection->GetInputList());
        SlotAddWidget(page, tr("Input"));
        break;
    }
    case iSideMenu_FmRadio: {
        FMRadioWindow *page = new FMRadioWindow(this, m_pConnection->GetAddr(), m_pConnection->GetEventID());
        page->AddWidgetItem();
        page->setProperty(kAnswersEvents, int(iSideMenu_FmRadio));
        SlotAddWidget(page, tr("FM radio"));
        page->RequestList();
        break;
    }
    case iSideMenu_DabRadio: {
        DABRadioWindow *page = new DABRadioWindow(this, m_pConnection->GetAddr());
        page->AddWidgetItem();
        page->setProperty(kAnswersEvents, int(iSideMenu_DabRadio));
        SlotAddWidget(page, tr("DAB radio"));
        page->RequestList();
        break;
    }
    case iSideMenu_Setup: {
        SetupWindow *page = new SetupWindow(this, m_pConnection->GetAddr());
        SlotAddWidget(page, tr("Setup"));
        page->SetNodeList(m_pConnection->GetSetupList(), m_pConnection->GetEventID());
        break;
    }
    case iSideMenu_SelectDevice:
        m_pConnection->ShowDeviceList();
        break;
    case iSideMenu_PowerOn:
        m_pConnection->PowerOn();
        break;
    case iSideMenu_PowerOff:
        m_pConnection->PowerOff();
        break;
    case iSideMenu_Language:
        ChangeLanguage();
        break;
    case iSideMenu_Update: {
        UpdateWindow *page = new UpdateWindow(this);
        SlotAddWidget(page, tr("Update"));
        break;
    }
    case iSideMenu_About: {
        AboutDialog dialog;
        DialogRunner::Exec(*this, &dialog);
        break;
    }
    default:
        break;
    }
}

void MainWindow::SlotRespAirableLogout()
{
    ShowIService();
}

void MainWindow::ChangeLanguage()
{
    LanguageDialog dialog;
    dialog.SetLanguage(m_strLanguage);
    if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
        return;
    m_strLanguage = dialog.GetLanguage();
    WriteSettings();
    // The translation is loaded only at start.
    CommonDialog message(this, QString(), tr("Change will take effect when you restart Velto Q Arc."));
    if (DialogRunner::Exec(*this, &message) == QDialog::Accepted)
        AppRestarter::Restart();
}

// --- search ---

void MainWindow::SlotBtnSearch()
{
    // The flag follows the box: a search run with Return has hidden it, and
    // a term too short keeps it open.
    m_bSearch = !ui->widgetTop->IsSearchShown();
    ui->widgetTop->ShowSearch(m_bSearch);
    m_bSearch = ui->widgetTop->IsSearchShown();
}

void MainWindow::SlotSearchKeyword(QString keyword)
{
    SearchWindow *page = new SearchWindow(this, m_pConnection->GetAddr());
    SlotAddWidget(page, tr("Search"));
    page->Search(keyword);
}

// --- task progress ---

void MainWindow::SlotEventProgress(CJsonNode node)
{
    const QString cmd1 = node.GetString("Cmd1").toLower();
    // The task window is made by the first task the device reports: an end
    // with none shown before has nothing to close.
    ProgressDialog *dialog = cmd1.contains("info") ? MakeProgressDialog() : m_pProgressDlg;
    if (!dialog)
        return;
    if (cmd1.contains("info")) {
        dialog->SetTitle(node.GetString("Title"));
        dialog->SetContent(node.GetString("Disp"));
        dialog->SetCurTime(node.GetInt("CurrSec"));
        dialog->SetTotTime(node.GetInt("TotalSec"));
        dialog->SetProgress(node.GetInt("Count"), node.GetInt("Total"));
        dialog->ShowBack(node.GetBool("Back"));
        dialog->ShowStop(node.GetBool("Stop"));
        dialog->ShowSkip(node.GetBool("Skip"));
        dialog->ShowClose(false);
        dialog->SetTaskID(node.GetInt("TaskID"));
        dialog->SetEventID(m_pConnection->GetEventID());
        dialog->show();
    } else if (cmd1.contains("end")) {
        dialog->SetTitle(node.GetString("Title"));
        dialog->SetContent(node.GetString("msg"));
        dialog->SetProgress(100, 100);
        dialog->ShowBack(false);
        dialog->ShowStop(false);
        dialog->ShowSkip(false);
        dialog->ShowClose(true);
    }
}

ProgressDialog *MainWindow::MakeProgressDialog()
{
    if (m_pProgressDlg)
        return m_pProgressDlg;
    // A window of the main window's: it ends with it (see closeEvent).
    m_pProgressDlg = new ProgressDialog(this);
    connect(m_pProgressDlg, &ProgressDialog::SigClickBack, this, &MainWindow::SlotClickBack);
    connect(m_pProgressDlg, &ProgressDialog::SigClickStop, this, &MainWindow::SlotClickStop);
    connect(m_pProgressDlg, &ProgressDialog::SigClickSkip, this, &MainWindow::SlotClickSkip);
    connect(m_pProgressDlg, &ProgressDialog::SigClickClose, this, &MainWindow::SlotClickClose);
    return m_pProgressDlg;
}

void MainWindow::SlotClickBack(int taskID)
{
    m_pAppMgr->RequestTaskQuit(m_pConnection->GetEventID(), taskID);
}

void MainWindow::SlotClickStop(int taskID)
{
    m_pAppMgr->RequestTaskStop(m_pConnection->GetEventID(), taskID);
}

void MainWindow::SlotClickSkip(int taskID)
{
    m_pAppMgr->RequestTaskSkip(m_pConnection->GetEventID(), taskID);
}

void MainWindow::SlotClickClose()
{
    emit SigEjectCD();
}

void MainWindow::EjectCD()
{
    // One Eject for the disc, however many audio CD pages were opened.
    if (AudioCDWindow *page = qobject_cast<AudioCDWindow *>(AnswerPage(iSideMenu_AudioCD)))
        page->SlotEjectCD();
}

void MainWindow::ConnectRadioEvents()
{
    // A list the device pushes reaches every radio page of its kind in the
    // history, and the end of a scan closes the scan window of each. What
    // opens a message or a window goes to one page, the one the user sees
    // or saw last, and a message waits its turn behind the previous one.
    const auto fmOne = [this](void (FMRadioWindow::*slot)(CJsonNode)) {
        return [this, slot](CJsonNode node) {
            if (FMRadioWindow *page = qobject_cast<FMRadioWindow *>(AnswerPage(iSideMenu_FmRadio)))
                (page->*slot)(node);
        };
    };
    const auto fm = [this](void (FMRadioWindow::*slot)(CJsonNode), bool seekEnds) {
        return [this, slot, seekEnds](CJsonNode node) {
            bool rows = false;
            for (QWidget *widget : PagesOfKind(iSideMenu_FmRadio)) {
                FMRadioWindow *page = qobject_cast<FMRadioWindow *>(widget);
                if (seekEnds)
                    page->CloseSeek();
                rows = page->RefreshList(node) || rows;
            }
            QPointer<FMRadioWindow> one = qobject_cast<FMRadioWindow *>(AnswerPage(iSideMenu_FmRadio));
            if (!rows && one)
                TakeTurn(iSideMenu_FmRadio, [one, slot, node]() {
                    if (one)
                        (one.data()->*slot)(node);
                });
        };
    };
    const auto dab = [this](void (DABRadioWindow::*slot)(CJsonNode)) {
        return [this, slot](CJsonNode node) {
            bool rows = false;
            for (QWidget *widget : PagesOfKind(iSideMenu_DabRadio))
                rows = qobject_cast<DABRadioWindow *>(widget)->RefreshList(node) || rows;
            QPointer<DABRadioWindow> one = qobject_cast<DABRadioWindow *>(AnswerPage(iSideMenu_DabRadio));
            if (!rows && one)
                TakeTurn(iSideMenu_DabRadio, [one, slot, node]() {
                    if (one)
                        (one.data()->*slot)(node);
                });
        };
    };
    ObserverManager *obs = m_pObsMgr;
    connect(obs, &ObserverManager::SigEventFmSeeking, this, fmOne(&FMRadioWindow::SlotEventFmSeeking));
    connect(obs, &ObserverManager::SigEventFmSeek, this, fm(&FMRadioWindow::SlotEventFmSeek, false));
    connect(obs, &ObserverManager::SigEventFmSeekStop, this, fm(&FMRadioWindow::SlotEventFmSeekStop, true));
    connect(obs, &ObserverManager::SigEventFmAdd, this, fm(&FMRadioWindow::SlotEventFmAdd, false));
    connect(obs, &ObserverManager::SigEventFmDel, this, fm(&FMRadioWindow::SlotEventFmDel, false));
    connect(obs, &ObserverManager::SigEventFmSet, this, fm(&FMRadioWindow::SlotEventFmSet, false));
    connect(obs, &ObserverManager::SigEventDabSeek, this, dab(&DABRadioWindow::SlotEventDabSeek));
    connect(obs, &ObserverManager::SigEventDabSeekStop, this, dab(&DABRadioWindow::SlotEventDabSeekStop));
    connect(obs, &ObserverManager::SigEventDabDel, this, dab(&DABRadioWindow::SlotEventDabDel));
    connect(obs, &ObserverManager::SigEventDabSet, this, dab(&DABRadioWindow::SlotEventDabSet));
}

QList<QWidget *> MainWindow::PagesOfKind(int kind) const
{
    QList<QWidget *> pages;
    QStackedWidget *stack = ui->stackMain;
    for (int i = 0; i < stack->count(); ++i) {
        if (stack->widget(i)->property(kAnswersEvents).toInt() == kind)
            pages << stack->widget(i);
    }
    return pages;
}

void MainWindow::TakeTurn(int receiver, std::function<void()> handler)
{
    // Handlers of an ended session lapse while they wait.
    const int session = DeviceSession::Current();
    m_Turns[receiver].append([session, handler]() {
        if (session == DeviceSession::Current())
            handler();
    });
    if (m_TurnBusy.contains(receiver))
        return;
    m_TurnBusy.insert(receiver);
    QPointer<MainWindow> self(this);
    while (self && !m_Turns[receiver].isEmpty()) {
        const std::function<void()> next = m_Turns[receiver].takeFirst();
        next();
    }
    if (self)
        m_TurnBusy.remove(receiver);
}

void MainWindow::SlotRespTaskList(CJsonNode node)
{
    CJsonNode tasks;
    if (node.GetArray("Tasks", tasks) && tasks.ArraySize() > 0) {
        m_ListTask = tasks.Elements();
        return;
    }
    LogDebug("### no task");
}

// --- keyboard ---

bool MainWindow::focusNextPrevChild(bool next)
{
    // Pages build parts of themselves as their answers come, so the order
    // is set at each Tab rather than when a page is pushed.
    OrderTabs();
    return QMainWindow::focusNextPrevChild(next);
}

// Pages join the window after the play bar, so their widgets follow it in
// the focus chain: the bar's widgets move behind everything else.
void MainWindow::OrderTabs()
{
    QWidget *bar = ui->widgetPlay;
    QList<QWidget *> tail;
    QWidget *last = nullptr; // the last focusable widget outside the bar
    bool barEnds = true;     // no widget outside the bar follows it yet
    for (QWidget *widget = nextInFocusChain(); widget && widget != this; widget = widget->nextInFocusChain()) {
        // setTabOrder() leaves widgets that never take focus where they are.
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (widget == bar || bar->isAncestorOf(widget)) {
            tail << widget;
        } else {
            last = widget;
            barEnds = barEnds && tail.isEmpty();
        }
    }
    if (!last || barEnds)
        return;
    for (QWidget *widget : tail) {
        QWidget::setTabOrder(last, widget);
        last = widget;
    }
}
