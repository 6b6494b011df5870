#ifndef DEVICECONNECTION_H
#define DEVICECONNECTION_H

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include "util/CJsonNode.h"

class AppManager;
class DeviceListWindow;
class DeviceManager;
class ObserverManager;
class PlayWindow;
class QStackedWidget;
class QWidget;
class TopWindow;

// The main window's connection to one device at a time: the pick (in the
// device list, the device menu or by the device's own announcement), its
// information, its "Dev" events, Power on, power off and the end of a
// session. It keeps what the device told of itself, which the window's menu
// and pages read.
//
// The window's own managers and the play bar outlive the sessions; they
// join the current one in UseDevice. Code here that waits checks
// DeviceSession::Current() before it goes on, and a value it carries across
// a wait is held in a ValueScope.
class DeviceConnection : public QObject
{
    Q_OBJECT
public:
    // What it works with, all the window's own.
    struct Parts
    {
        QWidget *window;       // the parent of its boxes
        QStackedWidget *stack; // the pages
        TopWindow *top;        // its bars follow the connection
        PlayWindow *play;
        DeviceManager *devices;
        DeviceListWindow *deviceList;
        AppManager *app;
        ObserverManager *events;
    };
    DeviceConnection(const Parts &parts, QObject *parent);

    QString GetMac() const { return m_strMac; }
    QString GetAddr() const { return m_strAddr; }
    QString GetVersion() const { return m_strVersion; }
    QString GetWolAddr() const { return m_strWolAddr; }
    QString GetUuid() const { return m_strUuid; }
    bool IsConnected() const { return m_bConnect; }
    bool IsAudioCD() const { return m_bAudioCD; }
    bool HasInput() const { return m_bInput; }
    bool HasFmRadio() const { return m_bFmRadio; }
    int GetEventID() const { return m_nEventID; }
    QList<CJsonNode> GetServiceList() const { return m_ListService; }
    QList<CJsonNode> GetInputList() const { return m_ListInput; }
    QList<CJsonNode> GetSetupList() const { return m_ListSetup; }
    QMap<QString, QString> GetDeviceMenuMap() const { return m_DeviceMenu; }
    // The device information was asked for and nothing has come back yet.
    bool IsInfoPending() const { return m_bInfoPending; }

    // The device remembered from the last run: the play bar and the
    // window's own requests go to it until another is picked.
    void Restore(const QString &mac, const QString &addr);
    void ShowDeviceList();
    // Ends the session and forgets what the device told.
    void Reset();
    void PowerOn();
    void PowerOff();

signals:
    void SigAddWidget(QWidget *page, QString title);
    // What the side menu offers may have changed.
    void SigMenu();
    // The picked device is to be remembered.
    void SigRemember();
    // Every page of the device goes.
    void SigDropPages();
    // The device's first page, once its "Dev" event came.
    void SigFirstPage(bool audioCD);

public slots:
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

private:
    void DisconnectDevice();
    bool StartOver(const QString &mac, const QString &addr);
    // Tells that the chosen device's information could not be read and
    // goes back to the device list.
    void DeviceInfoUnreadable();
    void EndSession();
    // The device the play bar and the window's own requests go to; they
    // outlive the sessions and join the current one with it.
    void UseDevice(const QString &addr);

    QWidget *m_pWindow = nullptr;
    QStackedWidget *m_pStack = nullptr;
    TopWindow *m_pTop = nullptr;
    PlayWindow *m_pPlay = nullptr;
    DeviceManager *m_pDeviceMgr = nullptr;
    DeviceListWindow *m_pDeviceListWin = nullptr;
    AppManager *m_pAppMgr = nullptr;
    ObserverManager *m_pObsMgr = nullptr;

    QList<CJsonNode> m_ListService;
    QList<CJsonNode> m_ListInput;
    QList<CJsonNode> m_ListSetup;
    QMap<QString, QString> m_DeviceMenu;

    QString m_strMac;
    QString m_strAddr;
    QString m_strVersion;
    QString m_strWolAddr;
    QString m_strUuid;
    // The announced name of the device being chosen.
    QString m_strDeviceName;

    bool m_bConnect = false;
    bool m_bAudioCD = false;
    bool m_bInput = false;
    bool m_bFmRadio = false;
    bool m_bGroupPlay = false;
    bool m_bScanDB = false;
    bool m_bDeleteDB = false;
    // A connection started by the device's own announcement.
    bool m_bAutoConnect = false;
    // The mac of a heard device that a power-on connects to while it may
    // still be waking.
    QString m_strWaking;
    bool m_bInfoPending = false;

    int m_nEventID = -1;
};

#endif // DEVICECONNECTION_H
