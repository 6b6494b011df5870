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
#include "widget/DeviceConnection.h"
#include "widget/PageHistory.h"
#include "widget/SideMenuId.h"

class AppManager;
class DeviceListWindow;
class DeviceManager;
class ObserverManager;
class PageFocus;
class PlayWindow;
class ProgressDialog;
class QStackedWidget;
class SettingIO;
class QueuelistWindow;
class TopWindow;
class Ui_MainWindow;

// The one top-level window: top bar, page stack with browser-like history,
// now-playing bar, side menu and event turns; its DeviceConnection is the
// connection to one device at a time.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Pages in the history, the current one included; a push past it drops the oldest.
    static constexpr int kHistoryMax = PageHistory::kMax;
    // The smallest window, and the size it starts at where the screen holds it.
    static QSize MinimumSize() { return QSize(1024, 560); }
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
    // The task window, once the first task has made it.
    ProgressDialog *GetProgressDialog() const { return m_pProgressDlg; }
    QueuelistWindow *GetQueuelistWindow() const;
    DeviceConnection *GetConnection() const { return m_pConnection; }
    QMap<int, QString> GetSideMenuMap() const { return m_SideMenu; }
    QMap<QString, QString> GetDeviceMenuMap() const { return m_pConnection->GetDeviceMenuMap(); }
    QList<CJsonNode> GetServiceList() const { return m_pConnection->GetServiceList(); }
    QList<CJsonNode> GetInputList() const { return m_pConnection->GetInputList(); }
    QList<CJsonNode> GetSetupList() const { return m_pConnection->GetSetupList(); }
    QList<CJsonNode> GetTaskList() const { return m_ListTask; }
    QString GetMac() const { return m_pConnection->GetMac(); }
    QString GetAddr() const { return m_pConnection->GetAddr(); }
    QString GetVersion() const { return m_pConnection->GetVersion(); }
    QString GetWolAddr() const { return m_pConnection->GetWolAddr(); }
    QString GetUuid() const { return m_pConnection->GetUuid(); }
    bool IsConnected() const { return m_pConnection->IsConnected(); }
    bool IsAudioCD() const { return m_pConnection->IsAudioCD(); }
    int GetEventID() const { return m_pConnection->GetEventID(); }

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
    void ChangeLanguage();
    // Tab goes from the top bar through the current page to the play bar.
    void OrderTabs();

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
    void EjectCD();
    ProgressDialog *MakeProgressDialog();
    void PushQueuelist();
    void DropQueuelist();

    DeviceManager *m_pDeviceMgr = nullptr;
    DeviceListWindow *m_pDeviceListWin = nullptr;
    // Deleted with deleteLater: it may be removed while one of its requests waits.
    QPointer<QueuelistWindow> m_pQueuelistWin;
    ObserverManager *m_pObsMgr = nullptr;
    AppManager *m_pAppMgr = nullptr;
    // Made on first use: it shows only while the device reports a task.
    ProgressDialog *m_pProgressDlg = nullptr;

    QList<CJsonNode> m_ListTask;
    QMap<int, QString> m_SideMenu;
    CJsonNode m_PlayInfo;

    QString m_strLanguage;
    bool m_bSearch = false;

    // The device connection: the device picked and what it told of itself.
    DeviceConnection *m_pConnection = nullptr;
    // Where the focus goes when the page changes.
    PageFocus *m_pPageFocus = nullptr;
    // The page history; the one place pages are freed.
    PageHistory *m_pHistory = nullptr;

    // Handlers waiting for their turn, and the receivers with one running.
    QMap<int, QList<std::function<void()>>> m_Turns;
    QSet<int> m_TurnBusy;

    Ui_MainWindow *ui = nullptr;
};

#endif // MAINWINDOW_H
