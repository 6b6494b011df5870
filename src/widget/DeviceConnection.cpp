/*
 * Moves the window from one device to another and keeps what the current one reported. A pick goes
 * through StartOver, which ends the old session, clears the stored state and points the managers
 * at the new address. SlotSelectDevice then asks for the device information, and
 * SlotRespDeviceInfo checks it, marks the connection as made and connects the event channel.
 * SlotRespObserverInfo takes the flags and lists that come over events and asks for the first
 * page. Other picks can happen while a request or a box waits, which is why session numbers are
 * compared afterwards.
 */
#include "widget/DeviceConnection.h"

#include <QPushButton>
#include <QStackedWidget>

#include "dialog/CommonDialog.h"
#include "dialog/PowerOffDialog.h"
#include "manager/AppManager.h"
#include "manager/BaseManager.h"
#include "manager/DeviceManager.h"
#include "manager/ObserverManager.h"
#include "manager/PlayManager.h"
#include "util/DeviceSession.h"
#include "util/DialogRunner.h"
#include "util/UtilQuillmer.h"
#include "util/ValueScope.h"
#include "util/log.h"
#include "widget/DeviceListWindow.h"
#include "widget/PlayWindow.h"
#include "widget/TopWindow.h"

namespace {

const char *kStarLine = "*****************************************";
// Compared with the last four characters of the reported version: one ending in 1719 is refused,
// one ending in 1720 passes.
const int kFirmwareMin = 1720;

// The reply's text under key, or empty when it is absent or no text.
bool ReadText(const CJsonNode &node, const char *key, QString &out)
{
    out.clear();
    // An empty text counts as a failure, so after true the caller holds at least one character.
    return node.GetString(key, out) && !out.isEmpty();
}

} // namespace

DeviceConnection::DeviceConnection(const Parts &parts, QObject *parent)
    : QObject(parent)
    , m_pWindow(parts.window)
    , m_pStack(parts.stack)
    , m_pTop(parts.top)
    , m_pPlay(parts.play)
    , m_pDeviceMgr(parts.devices)
    , m_pDeviceListWin(parts.deviceList)
    , m_pAppMgr(parts.app)
    , m_pObsMgr(parts.events)
{
    connect(m_pDeviceMgr, &DeviceManager::SigDeviceItem, this, &DeviceConnection::SlotDeviceItem);
    connect(m_pDeviceMgr, &DeviceManager::SigAutoConnectDevice, this, &DeviceConnection::SlotAutoConnectDevice);
    connect(m_pAppMgr, &AppManager::SigRespDeviceInfo, this, &DeviceConnection::SlotRespDeviceInfo);
    connect(m_pObsMgr, &ObserverManager::SigDisconnectObserver, this, &DeviceConnection::SlotDisconnectObserver);
    connect(m_pDeviceListWin, &DeviceListWindow::SigSelectDevice, this, &DeviceConnection::SlotSelectDevice);
    connect(m_pDeviceListWin, &DeviceListWindow::SigSelectCancel, this, &DeviceConnection::SlotSelectCancel);
    connect(m_pTop, &TopWindow::SigDeviceMenu, this, &DeviceConnection::SlotDevice);
    connect(m_pTop, &TopWindow::SigDeviceMenuAction, this, &DeviceConnection::SlotDeviceAction);
}

// Sets the addresses only: no information is requested and m_bConnect stays as it is. The stored
// mac is what SlotAutoConnectDevice compares announcements with, so the remembered device connects
// once it is announced.
void DeviceConnection::Restore(const QString &mac, const QString &addr)
{
    m_strMac = mac;
    m_strAddr = addr;
    UseDevice(m_strAddr);
}

// The page is filled at once with the devices already known; those found later arrive through
// SlotDeviceItem. Search and the play bar stay disabled until SlotRespDeviceInfo accepts a device.
void DeviceConnection::ShowDeviceList()
{
    m_pDeviceMgr->StartDiscovery();
    // Never leave the user with only the close button.
    m_pTop->setEnabled(true);
    m_pTop->GetBtnSearch()->setEnabled(false);
    m_pPlay->setEnabled(false);

    const QString title = tr("Select device");
    emit SigAddWidget(m_pDeviceListWin, title);
    m_pDeviceListWin->SetTitle(title);
    m_pDeviceListWin->SetDeviceList(m_pDeviceMgr->GetDeviceList());
}

// Leaves m_bConnect set. Both callers run Reset next, which clears it along with the rest.
void DeviceConnection::DisconnectDevice()
{
    m_pTop->setEnabled(false);
    m_pTop->GetBtnSearch()->setEnabled(false);
    m_pPlay->setEnabled(false);
    m_pObsMgr->Disconnect();
}

// The mac and the address are kept on purpose of the callers: StartOver overwrites them, and after
// a cancel the mac still lets the device's next announcement connect. The session ends before the
// pages are dropped, so requests still waiting in them belong to an ended session by then.
void DeviceConnection::Reset()
{
    EndSession();
    emit SigDropPages();
    m_ListService.clear();
    m_ListInput.clear();
    m_ListSetup.clear();
    m_strVersion.clear();
    m_strWolAddr.clear();
    m_strUuid.clear();
    m_bConnect = false;
    m_bAudioCD = false;
    m_bInput = false;
    m_bFmRadio = false;
    m_bGroupPlay = false;
    m_bScanDB = false;
    m_bDeleteDB = false;
    m_nEventID = -1;
}

// Leaves the device in use and starts a session with mac at addr; false,
// with no device in use, when there is no address to go to.
bool DeviceConnection::StartOver(const QString &mac, const QString &addr)
{
    if (m_bConnect)
        DisconnectDevice();
    Reset();
    emit SigMenu();
    if (addr.isEmpty())
        return false;
    m_strAddr = addr;
    m_strMac = mac;
    emit SigRemember();
    // Must follow Reset: managers that joined earlier would belong to the session Reset has just
    // ended.
    UseDevice(addr);
    return true;
}

void DeviceConnection::SlotSelectDevice(QString mac, QString addr, QString val, QString dev)
{
    Q_UNUSED(dev)
    LogDebug("%s", kStarLine);
    LogDebug("mac select [%s]", mac.toUtf8().constData());
    LogDebug("%s", kStarLine);
    if (mac.isEmpty())
        return;

    if (!StartOver(mac, addr))
        return;
    m_pTop->SetDeviceName(val);
    m_strDeviceName = val;

    // The reply arrives before the request returns; a failure, on the wire
    // or from the device, and an empty reply bring nothing at all.
    const int session = DeviceSession::Current();
    // SlotRespDeviceInfo clears this flag as its first step, so finding it still set after the
    // request means that no reply came. The session is compared as well, because another pick made
    // during the wait runs its own request and reports its own failure.
    const ValueScope<bool> pending(m_bInfoPending, true);
    m_pAppMgr->RequestDeviceInfo();
    if (session == DeviceSession::Current() && m_bInfoPending)
        DeviceInfoUnreadable();
}

void DeviceConnection::DeviceInfoUnreadable()
{
    // Cleared before the box opens, so IsInfoPending is already false while the user reads the
    // message.
    m_bInfoPending = false;
    // A device that SlotWolDevice has just woken gets no message. Its entry is removed instead, so
    // that its next announcement counts as new and reaches SlotAutoConnectDevice.
    if (!m_strWaking.isEmpty() && m_strWaking == m_strMac) {
        const int index = m_pDeviceMgr->GetDeviceIndex(m_strMac);
        if (index >= 0)
            m_pDeviceMgr->RemoveDevice(index);
    } else {
        CommonDialog dialog(m_pWindow, QString(), tr("The information of %1 could not be read.").arg(m_strDeviceName));
        DialogRunner::Exec(*m_pWindow, &dialog);
    }
    // Checked after the box, since another device may have connected while it was open. The list
    // is shown only when no page is left on the stack.
    if (!m_bConnect && m_pStack->count() == 0)
        ShowDeviceList();
}

void DeviceConnection::SlotRespDeviceInfo(CJsonNode node)
{
    m_bInfoPending = false;
    // Nothing of a refused reply is kept.
    QString mac, version, wolAddr, uuid;
    if (!ReadText(node, "Mac", mac) || !ReadText(node, "Version", version) || !ReadText(node, "WolAddr", wolAddr)
        || !ReadText(node, "UUID", uuid)) {
        DeviceInfoUnreadable();
        return;
    }
    // On an automatic connection the address may by now answer for a different device, whose reply
    // is dropped without a message. A pick by the user accepts the other mac, and it is stored
    // below.
    if (m_bAutoConnect && mac != m_strMac) {
        LogWarning("device answers for another mac [%s]", mac.toUtf8().constData());
        return;
    }

    bool ok = false;
    // A version ending in "1720" gives 1720. One ending in "1.72" is no whole number, so it
    // becomes 0 and is refused like old firmware.
    int number = version.right(4).toInt(&ok);
    if (!ok)
        number = 0;
    if (number < kFirmwareMin) {
        CommonDialog dialog(m_pWindow, QString(),
                            tr("Update to the latest firmware (current version: %1)").arg(version));
        dialog.ShowOK(false);
        dialog.ShowCancel(true);
        DialogRunner::Exec(*m_pWindow, &dialog);
        return;
    }

    // StartOver has normally set the address already; the discovered list is asked only when there
    // is none.
    if (m_strAddr.isEmpty())
        m_strAddr = m_pDeviceMgr->GetDeviceValue(mac, "Addr");
    if (m_strAddr.isEmpty())
        return;

    m_strMac = mac;
    m_strVersion = version;
    m_strWolAddr = wolAddr;
    m_strUuid = uuid;
    m_bFmRadio = node.GetBool("FmRadio");
    m_bGroupPlay = node.GetBool("GroupPlay");
    m_bInput = node.GetBool("Input");

    // The texts and flags above are stored first, so whoever reads them during Connect or SigMenu
    // finds the new device's values.
    m_bConnect = true;
    m_pTop->setEnabled(true);
    m_pTop->GetBtnSearch()->setEnabled(true);
    m_pPlay->setEnabled(true);

    m_pObsMgr->Connect(m_strAddr);
    emit SigMenu();

    UtilQuillmer::RemoveCoverArtDir();
    UtilQuillmer::MakeCoverArtDir();
}

void DeviceConnection::SlotRespObserverInfo(CJsonNode node)
{
    m_bAudioCD = node.GetBool("AudioCd");
    m_bScanDB = node.GetBool("ScanDB");
    m_bDeleteDB = node.GetBool("IsDelDB");
    int eventID = -1;
    // A missing or negative id keeps the previous one, which PowerOff sends along with its
    // request.
    if (node.GetInt("EventID", eventID) && eventID >= 0)
        m_nEventID = eventID;

    CJsonNode setup, service, input;
    const bool hasSetup = node.GetArray("Setup", setup);
    const bool hasService = node.GetArray("IService", service);
    const bool hasInput = node.GetArray("Input", input);

    emit SigMenu();

    // A list absent from the event leaves the stored one in place; one that is present replaces it
    // whole.
    if (hasSetup)
        m_ListSetup = setup.Elements();
    if (hasService)
        m_ListService = service.Elements();
    if (hasInput)
        m_ListInput = input.Elements();

    // The new page's first requests wait for their replies, and events go
    // on arriving meanwhile; the device may be gone when they return.
    const int session = DeviceSession::Current();
    emit SigFirstPage(m_bAudioCD);
    if (session != DeviceSession::Current())
        return;

    m_pAppMgr->RequestTaskList();
}

// Takes only the device whose mac is stored, and only while nothing is connected. An announcement
// from another device changes nothing here.
void DeviceConnection::SlotAutoConnectDevice(QString mac, QString addr, QString val, QString dev)
{
    if (mac != m_strMac || m_bConnect)
        return;
    // Has to hold for the whole call, because the reply arrives inside SlotSelectDevice and
    // SlotRespDeviceInfo reads the flag there.
    const ValueScope<bool> autoConnect(m_bAutoConnect, true);
    SlotSelectDevice(mac, addr, val, dev);
}

void DeviceConnection::SlotDeviceItem(int state)
{
    Q_UNUSED(state)
    m_pDeviceListWin->SetDeviceList(m_pDeviceMgr->GetDeviceList());
}

// The map is keyed by mac, so a device listed twice appears once, under the name of its later
// entry. With no devices the menu is left cleared.
void DeviceConnection::SlotDevice()
{
    m_DeviceMenu.clear();
    const CJsonNode list = m_pDeviceMgr->GetDeviceList();
    for (int i = 0; i < list.ArraySize(); ++i) {
        const CJsonNode entry = list.GetArrayAt(i);
        m_DeviceMenu.insert(entry.GetString("Mac"), entry.GetString("Val"));
    }
    m_pTop->ClearDeviceMenu();
    if (!m_DeviceMenu.isEmpty())
        m_pTop->SetDeviceMenu(m_DeviceMenu);
}

// The menu passes only the mac. The other texts are looked up when the entry is clicked, so an
// address that changed since the menu was built is used in its new form.
void DeviceConnection::SlotDeviceAction(QString mac)
{
    SlotSelectDevice(mac, m_pDeviceMgr->GetDeviceValue(mac, "Addr"), m_pDeviceMgr->GetDeviceValue(mac, "Val"),
                     m_pDeviceMgr->GetDeviceValue(mac, "Dev"));
}

// Cancelling a device other than the stored one does nothing. One that was picked but never
// connected needs no disconnect and is only reset.
void DeviceConnection::SlotSelectCancel(QString mac, QString addr, QString val, QString dev)
{
    Q_UNUSED(addr)
    Q_UNUSED(val)
    Q_UNUSED(dev)
    if (mac.isEmpty() || mac != m_strMac)
        return;
    if (m_bConnect)
        DisconnectDevice();
    Reset();
    emit SigMenu();
}

void DeviceConnection::SlotWolCancel(QString mac, QString addr, QString val, QString dev)
{
    SlotSelectCancel(mac, addr, val, dev);
}

void DeviceConnection::EndSession()
{
    // Whatever still waits for this device stops when it resumes, the
    // window's own handlers and every page's managers alike.
    BaseManager::EndSession();
}

void DeviceConnection::UseDevice(const QString &addr)
{
    m_pPlay->SetAddr(addr);
    m_pPlay->GetManager()->JoinCurrentSession();
    m_pAppMgr->SetAddr(addr);
    m_pAppMgr->JoinCurrentSession();
}

// The lost device's pages go with its session. The play bar outlives it, so it is told to show
// nothing playing.
void DeviceConnection::SlotDisconnectObserver()
{
    EndSession();
    emit SigDropPages();
    m_pPlay->ShowNothingPlaying();
    ShowDeviceList();
    const int index = m_pDeviceMgr->GetDeviceIndex(m_strMac);
    if (index >= 0)
        m_pDeviceMgr->RemoveDevice(index);
}

// Offers the remembered devices, which PowerOff adds to, rather than the discovered ones: a device
// in standby may not be announcing itself.
void DeviceConnection::PowerOn()
{
    const CJsonNode list = m_pDeviceMgr->GetAppDeviceList();
    if (list.IsNull() || list.ArraySize() <= 0) {
        CommonDialog dialog(m_pWindow, QString(), tr("No devices found"));
        DialogRunner::Exec(*m_pWindow, &dialog);
        return;
    }

    const QString title = tr("Power on");
    DeviceListWindow *page = new DeviceListWindow;
    emit SigAddWidget(page, title);
    // These signals lead to SlotWolDevice instead of SlotSelectDevice, so a pick on this page
    // wakes the device before connecting.
    connect(page, &DeviceListWindow::SigSelectDevice, this, &DeviceConnection::SlotWolDevice);
    connect(page, &DeviceListWindow::SigSelectCancel, this, &DeviceConnection::SlotWolCancel);
    page->SetTitle(title);
    page->SetDeviceList(list);
}

void DeviceConnection::SlotWolDevice(QString mac, QString addr, QString val, QString dev)
{
    Q_UNUSED(addr)
    Q_UNUSED(val)
    Q_UNUSED(dev)
    LogDebug("%s", kStarLine);
    LogDebug("mac select [%s]", mac.toUtf8().constData());
    LogDebug("%s", kStarLine);
    if (mac.isEmpty())
        return;
    const QString wake = m_pDeviceMgr->GetAppDeviceValue(mac, "WolAddr");
    // A heard device may have gone to standby without a goodbye, so it is
    // woken all the same. While it is heard it is never announced as new:
    // connect as a pick in the list does. Should it not answer yet, its
    // entry goes, and its next announcement connects by itself.
    if (m_pDeviceMgr->GetDeviceIndex(mac) >= 0) {
        if (!wake.isEmpty())
            m_pDeviceMgr->SendWol(wake, mac);
        // Only this device's failure is taken as still waking, not that of
        // another one picked while its information is asked for.
        const ValueScope<QString> waking(m_strWaking, mac);
        SlotDeviceAction(mac);
        return;
    }

    // For a device that is not heard, no information is requested yet. StartOver stores its mac
    // before the wake-up goes out, so its announcement matches in SlotAutoConnectDevice and brings
    // the address to connect to. Without a wake address nothing is sent.
    if (!StartOver(mac, wake))
        return;

    m_pDeviceMgr->SendWol(wake, mac);
}

void DeviceConnection::PowerOff()
{
    const int session = DeviceSession::Current();
    PowerOffDialog dialog;
    if (DialogRunner::Exec(*m_pWindow, &dialog) != QDialog::Accepted)
        return;
    const bool wake = dialog.IsWol();

    // With wake chosen, the device joins the list that PowerOn shows, unless it is there already,
    // and leaves the discovered list so that its return counts as new. Otherwise it is taken off
    // the PowerOn list.
    if (wake) {
        if (m_pDeviceMgr->GetAppDeviceIndex(m_strMac) < 0)
            m_pDeviceMgr->AddAppDevice(m_strMac, m_strWolAddr, m_strVersion, m_strUuid);
        const int index = m_pDeviceMgr->GetDeviceIndex(m_strMac);
        if (index >= 0)
            m_pDeviceMgr->RemoveDevice(index);
    } else {
        const int index = m_pDeviceMgr->GetAppDeviceIndex(m_strMac);
        if (index >= 0)
            m_pDeviceMgr->RemoveAppDevice(index);
    }

    // The box asked about the device of its own session: one picked while
    // it was up is not powered off.
    if (session == DeviceSession::Current())
        m_pAppMgr->RequestPowerOff(m_nEventID, wake);
}
