#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QList>
#include <QSet>
#include <QPair>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>

#include "util/CJsonNode.h"
#include "widget/PageHistory.h"
#include "widget/SideMenuId.h"

class AppManager;
class DeviceListWindow;
class DeviceManager;
class ObserverManager;
class PlayWindow;
class ProgressDialog;
class QStackedWidget;
class SettingIO;
class QueuelistWindow;
class TopWindow;
class Ui_MainWindow;

// The one top-level window: top bar, page stack with browser-like history,
// now-playing bar, and the connection to one device at a time.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Pages in the history, the current one included; a push past it drops the oldest.
    static const int kHistoryMax = PageHistory::kMax;
    // The smallest window, and the size it starts at where the screen holds it.
    static QSize MinimumSize() { return QSize(1024, 640); }
    static QSize DefaultSize() { return QSize(1280, 800); }
    // The starting size on a screen whose free area (without the window's
    // frame) is available.
    static QSize StartSize(const QSize &available);

    // For tests and the pages' own needs.
    TopWindow *GetTopWindow() const;
    PlayWindow *GetPlayWindow() const;
    QStackedWidget *GetStack() const;
    DeviceListWindow *GetDeviceListWindow() const { return m_pDeviceListWin; }
    DeviceManager *GetDeviceManager() const { return m_pDeviceMgr; }
    ObserverManager *GetObserverManager() const { return m_pObsMgr; }
    AppManager *GetAppManager() const { return m_pAppMgr; }
    ProgressDialog *GetProgressDialog() const { return m_pProgressDlg; }
    QueuelistWindow *GetQueuelistWindow() const;
    QMap<int, QString> GetSideMenuMap() const { return m_SideMenu; }
    QMap<QString, QString> GetDeviceMenuMap() const { return m_DeviceMenu; }
    QList<CJsonNode> GetServiceList() const { return m_ListService; }
    QList<CJsonNode> GetInputList() const { return m_ListInput; }
    QList<CJsonNode> GetSetupList() const { return m_ListSetup; }
    QList<CJsonNode> GetTaskList() const { return m_ListTask; }
    QString GetMac() const { return m_strMac; }
    QString GetAddr() const { return m_strAddr; }
    QString GetVersion() const { return m_strVersion; }
    QString GetWolAddr() const { return m_strWolAddr; }
    QString GetUuid() const { return m_strUuid; }
    bool IsConnected() const { return m_bConnect; }
    bool IsAudioCD() const { return m_bAudioCD; }
    int GetEventID() const { return m_nEventID; }

signals:
    void SigEjectCD();

public slots:
    // Page stack.
    void SlotAddWidget(QWidget *widget, QString title);
    void SlotRemoveWidget(QWidget *widget);
    void SlotBtnHome();
    void SlotBtnPrev();
    void SlotBtnNext();

    // The "Now play" page.
    void SlotSetPlayInfo(CJsonNode node, bool show);
    void SlotAddQueueList(CJsonNode node);
    void SlotRemoveQueueWidget();

    void SlotRespError(QString errMsg);

    // Pages connect these by name when the main window is their parent.
    void SlotBrowserPath(QString path);
    void SlotCopyHere(bool move, QString dstPath, QString path, int type);
    void SlotUpdateFavoriteParent(int id, int favorite);
    void SlotUpdateRatingParent(int id, int rating);

    // Device connection.
    void SlotSelectDevice(QString mac, QString addr, QString val, QString dev);
    void SlotSelectCancel(QString mac, QString addr, QString val, QString dev);
    void SlotAutoConnectDevice(QString mac, QString addr, QString val, QString dev);
    void SlotDeviceItem(int state);
    void SlotDevice();
    void SlotDeviceAction(QString mac);
    void SlotRespDeviceInfo(CJsonNode node);
    void SlotRespObserverInfo(CJsonNode node);
    void SlotDisconnectObserver();
    void SlotWolDevice(QString mac, QString addr, QString val, QString dev);
    void SlotWolCancel(QString mac, QString addr, QString val, QString dev);

    // Side menu, search and task progress.
    void SlotMenu();
    void SlotMenuAction(int menuID);
    void SlotRespAirableLogout();
    void SlotBtnSearch();
    void SlotSearchKeyword(QString keyword);
    void SlotEventProgress(CJsonNode node);
    void SlotClickBack(int taskID);
    void SlotClickStop(int taskID);
    void SlotClickSkip(int taskID);
    void SlotClickClose();
    void SlotRespTaskList(CJsonNode node);

protected:
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void ConnectSigToSlot();
    void ReadSettings();
    // The stored client area, fitted to the screens that are there now.
    QRect FitToScreens(const QRect &area) const;
    void WriteSettings();
    void WriteWindowKeys(SettingIO &settings);
    void ShowDeviceList();
    void Reset();
    void DisconnectDevice();
    void PowerOn();
    void PowerOff();
    void ChangeLanguage();
    // Tab goes from the top bar through the current page to the play bar.
    void OrderTabs();
    // A page that comes up takes the focus on its list.
    void FocusPageList();
    // Follows where the focus is: see m_bPageFocus.
    void NoteFocus(QWidget *old, QWidget *now);

    void ShowMusicDB();
    void ShowAudioCD();
    void ShowIService();

    // The one page that answers an event meant for pages opened as kind:
    // the current page when it is one, else the most recent one in the history.
    QWidget *AnswerPage(int kind) const;
    void ConnectRadioEvents();
    // The pages in the history opened as kind, oldest first.
    QList<QWidget *> PagesOfKind(int kind) const;
    // Runs handler once the previous one of the same receiver has returned:
    // handlers that open a modal window or a page start in stream order,
    // while the events themselves keep coming.
    void TakeTurn(int receiver, std::function<void()> handler);
    // Tells that the chosen device's information could not be read and
    // goes back to the device list.
    void DeviceInfoUnreadable();
    void EndSession();
    // The device the play bar and the window's own requests go to; they
    // outlive the sessions and join the current one with it.
    void UseDevice(const QString &addr);
    void EjectCD();
    void PushQueuelist();
    void DropQueuelist();

    DeviceManager *m_pDeviceMgr = nullptr;
    DeviceListWindow *m_pDeviceListWin = nullptr;
    // Deleted with deleteLater: it may be removed while one of its requests waits.
    QPointer<QueuelistWindow> m_pQueuelistWin;
    ObserverManager *m_pObsMgr = nullptr;
    AppManager *m_pAppMgr = nullptr;
    ProgressDialog *m_pProgressDlg = nullptr;

    QList<CJsonNode> m_ListService;
    QList<CJsonNode> m_ListInput;
    QList<CJsonNode> m_ListSetup;
    QList<CJsonNode> m_ListTask;
    QMap<int, QString> m_SideMenu;
    QMap<QString, QString> m_DeviceMenu;
    CJsonNode m_PlayInfo;

    QString m_strMac;
    QString m_strAddr;
    QString m_strLanguage;
    QString m_strVersion;
    QString m_strWolAddr;
    QString m_strUuid;
    // The announced name of the device being chosen.
    QString m_strDeviceName;

    bool m_bConnect = false;
    // The focus is in the page area, or it left it only because the control
    // that had it went (with its page): the next page's list takes it.
    bool m_bPageFocus = false;
    bool m_bAudioCD = false;
    bool m_bInput = false;
    bool m_bFmRadio = false;
    bool m_bGroupPlay = false;
    bool m_bScanDB = false;
    bool m_bDeleteDB = false;
    bool m_bSearch = false;
    // A connection started by the device's own announcement.
    bool m_bAutoConnect = false;
    // The mac of a heard device that a power-on connects to while it may
    // still be waking.
    QString m_strWaking;
    // The device information was asked for and nothing has come back yet.
    bool m_bInfoPending = false;

    int m_nEventID = -1;
    // Counts device sessions, so a handler that waited can tell its device is gone.
    int m_nSession = 0;

    // The page history; the one place pages are freed.
    PageHistory *m_pHistory = nullptr;

    // Handlers waiting for their turn, and the receivers with one running.
    QMap<int, QList<std::function<void()>>> m_Turns;
    QSet<int> m_TurnBusy;

    Ui_MainWindow *ui = nullptr;
};

#endif // MAINWINDOW_H
