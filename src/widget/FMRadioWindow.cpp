/*
 * Runs the tuner page: station lists and events arrive as JSON nodes, become m_NodeList and the
 * tiles, and menu choices lead through dialogs to requests on m_pMgr. A menu choice passes through
 * FillTopMenu, which notes what is selected, and later TopMenuAction, which finds it again, since
 * the list may change in between. The same class also shows the reserved recordings in a child
 * window with m_bRecordPage set, where selection keys are recording ids instead of rows.
 */
#include "widget/FMRadioWindow.h"

#include <cmath>

#include "dialog/AddRadioDialog.h"
#include "dialog/ProgressFmDialog.h"
#include "dialog/SetupReservationRecordingDialog.h"
#include "manager/BaseManager.h"
#include "manager/FmRadioManager.h"
#include "util/DialogRunner.h"
#include "widget/MenuIds.h"
#include "widget/RadioStations.h"
#include "widget/SideMenuId.h"
#include "widget/formBottom/IconService.h"
#include "widget/formBottom/IconServiceDelegate.h"
#include "widget/formTop/InfoService.h"

namespace {

// A station's "Left": its frequency in MHz as text, such as "98.10".
double StationMHz(const CJsonNode &station)
{
    return station.GetString("Left").toDouble();
}

} // namespace

FMRadioWindow::FMRadioWindow(QWidget *parent, const QString &addr, const int &eventID)
    : RadioPage(parent, "FMRadioWindow")
    , m_pMgr(new FmRadioManager(this))
    , m_pProgress(new ProgressFmDialog(this))
    , m_nEventID(eventID)
{
    Attach(m_pMgr, addr);
    ConnectSigToSlot();
}

FMRadioWindow::~FMRadioWindow()
{
    delete m_pMgr;
    m_pMgr = nullptr;
    delete m_pProgress;
    m_pProgress = nullptr;
}

void FMRadioWindow::ConnectSigToSlot()
{
    connect(m_pMgr, &FmRadioManager::SigRespError, this, &FMRadioWindow::SlotRespError);
    connect(m_pMgr, &FmRadioManager::SigRespList, this, &FMRadioWindow::SlotRespList);
    connect(m_pMgr, &FmRadioManager::SigRespRecordList, this, &FMRadioWindow::SlotRespRecordList);
    connect(m_pMgr, &FmRadioManager::SigRespRecordSet, this, &FMRadioWindow::SlotRespRecordSet);
    // A recording tile opens its schedule.
    connect(m_pIconService->GetDelegate(), QOverload<int, QString>::of(&IconServiceDelegate::SigSelectTitle), this,
            &FMRadioWindow::SlotSelectTitle);
}

bool FMRadioWindow::RefreshList(CJsonNode node)
{
    const QList<CJsonNode> rows = BaseManager::NodeList(node);
    // A list without rows changes nothing: the tiles, the title and the tuning limits stay, and
    // false reports it.
    if (rows.isEmpty())
        return false;

    // Events that leave a limit out keep the one the page knows.
    int value = 0;
    if (node.GetInt("FreqMax", value))
        m_nFreqMax = value;
    if (node.GetInt("FreqMin", value))
        m_nFreqMin = value;
    if (node.GetInt("FreqStep", value))
        m_nFreqStep = value;

    // StationAt looks up a selected tile's row in m_NodeList, so the member and the tile view must
    // hold the same rows in the same order.
    m_NodeList = WithIcon(rows, iSideMenu_FmRadio);
    m_pInfoService->SetTitle("FM Radio");
    m_pIconService->SetNodeList(m_NodeList, iIconService_FmRadio);
    return true;
}

void FMRadioWindow::CloseSeek()
{
    if (!m_pProgress->isHidden())
        m_pProgress->hide();
}

void FMRadioWindow::SlotEventFmSeeking(CJsonNode node)
{
    const QString name = node.GetString("Name");
    // An event with an empty name does not open the window, but it still sets the title, also on a
    // window that is already open.
    if (m_pProgress->isHidden() && !name.isEmpty())
        m_pProgress->show();
    m_pProgress->SetTitle(name);
}

void FMRadioWindow::SlotEventFmSeekStop(CJsonNode node)
{
    // The scan window closes first, so it goes away even when the event carries no stations.
    CloseSeek();
    SlotRespList(node);
}

void FMRadioWindow::SlotSelectTitle(int nType, QString rawData)
{
    Q_UNUSED(nType)
    CJsonNode record;
    if (!record.SetContent(rawData))
        return;
    DoEditRecord(record);
}

// Runs as the menu opens and notes the selected stations as picks holding row, name and frequency,
// from which TopMenuAction can find them again.
void FMRadioWindow::FillTopMenu()
{
    // Recordings are keyed by their id, which a new list does not change.
    m_MenuPicks = m_bRecordPage ? QList<RadioStations::Pick>() : RadioStations::Picks(m_pIconService, m_SelectMap);
    if (m_SelectMap.isEmpty())
        SetSelectOffTopMenu();
    else
        SetSelectOnTopMenu();
}

void FMRadioWindow::SetSelectOffTopMenu()
{
    if (m_bRecordPage)
        return;
    m_TopMenuMap.insert(iTopMenu_SelectAll, tr("Select all"));
    m_TopMenuMap.insert(iTopMenu_ClearSeekAll, tr("Clear and seek all"));
    m_TopMenuMap.insert(iTopMenu_SeekAll, tr("Seek all"));
    m_TopMenuMap.insert(iTopMenu_AddNewStation, tr("Add new station"));
    m_TopMenuMap.insert(iTopMenu_ReservationList, tr("Reservation recording list"));
}

void FMRadioWindow::SetSelectOnTopMenu()
{
    if (m_bRecordPage) {
        m_TopMenuMap.insert(iTopMenu_Edit, tr("Edit"));
        m_TopMenuMap.insert(iTopMenu_Delete, tr("Delete"));
        return;
    }
    m_TopMenuMap.insert(iTopMenu_ClearAll, tr("Clear all"));
    m_TopMenuMap.insert(iTopMenu_Edit, tr("Edit"));
    m_TopMenuMap.insert(iTopMenu_SetupReservation, tr("Setup reservation recording"));
    m_TopMenuMap.insert(iTopMenu_Delete, tr("Delete"));
}

void FMRadioWindow::TopMenuAction(int menuID)
{
    // The menu ran its own loop: a list pushed meanwhile moved the stations
    // the user had selected, or took some away.
    bool complete = true;
    if (!m_bRecordPage) {
        // The selection is rebuilt from the picks against the tiles as they are now. If three were
        // picked and one has gone, two rows are found, 2 differs from 3 and complete becomes
        // false.
        m_SelectMap = RadioStations::RowsOf(m_pIconService, m_MenuPicks);
        complete = m_SelectMap.size() == m_MenuPicks.size();
    }
    switch (menuID) {
    case iTopMenu_AddNewStation:
        DoAdd();
        break;
    case iTopMenu_Edit:
        // Without this test, two picked stations of which one has gone would pass DoEdit's check
        // for a single item, and the survivor would be edited.
        if (complete)
            DoEdit();
        break;
    case iTopMenu_ReservationList:
        m_pMgr->RequestRecordList(m_nEventID);
        break;
    case iTopMenu_SetupReservation:
        if (complete)
            DoSetupRecord();
        break;
    case iTopMenu_Delete:
        // Deleting goes ahead with an incomplete selection: the stations still found are removed.
        DoDelete();
        break;
    default:
        break;
    }
}

void FMRadioWindow::ApplyRange(AddRadioDialog &dialog) const
{
    dialog.SetBand(m_nFreqMin, m_nFreqMax, m_nFreqStep);
}

bool FMRadioWindow::StationAt(int index, CJsonNode &station) const
{
    // A list pushed while the menu was open may have fewer stations.
    if (index < 0 || index >= m_NodeList.size())
        return false;
    station = m_NodeList.at(index);
    return true;
}

void FMRadioWindow::DoAdd()
{
    AddRadioDialog dialog;
    dialog.SetName(tr("My radio"));
    ApplyRange(dialog);
    if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
        return;
    m_pMgr->RequestAdd(dialog.GetName(), qint64(std::llround(dialog.GetFrequency())));
}

void FMRadioWindow::DoEdit()
{
    if (m_SelectMap.size() != 1) {
        ShowMessage(tr("Please select only one item"));
        return;
    }
    // Valid because the map holds exactly one entry. The key is a recording's ID on the record
    // page and a row otherwise.
    const int key = m_SelectMap.firstKey();

    if (m_bRecordPage) {
        for (const CJsonNode &record : m_NodeList) {
            if (record.GetInt("ID") == key) {
                DoEditRecord(record);
                return;
            }
        }
        return;
    }

    // Keeps the name and frequency from before the dialog, which RowOf needs afterwards to find
    // the station's present row.
    CJsonNode station;
    if (!StationAt(key, station))
        return;
    AddRadioDialog dialog;
    dialog.SetTitle(tr("Edit"));
    dialog.SetName(station.GetString("Right"));
    ApplyRange(dialog);
    // After the range, so the dialog opens at the station's frequency.
    dialog.SetFrequency(StationMHz(station) * 1000.0);
    if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
        return;
    // The device knows the station by its row, which a list pushed during
    // the dialog may have moved or taken away.
    const int row = RadioStations::RowOf(m_pIconService, {key, station.GetString("Right"), station.GetString("Left")});
    if (row < 0)
        return;
    m_pMgr->RequestSet(dialog.GetName(), qint64(std::llround(dialog.GetFrequency())), row);
}

void FMRadioWindow::DoEditRecord(const CJsonNode &record)
{
    SetupReservationRecordingDialog dialog;
    dialog.SetNodeData(record);
    if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
        return;
    CJsonNode node = dialog.GetNodeData();
    // Added after the dialog, because the node it returns is the one that is sent.
    node.Add("EventID", m_nEventID);
    m_pMgr->RequestRecordSet(node);
}

void FMRadioWindow::DoSetupRecord()
{
    if (m_SelectMap.size() != 1) {
        ShowMessage(tr("Please select only one item"));
        return;
    }
    CJsonNode station;
    if (!StationAt(m_SelectMap.firstKey(), station))
        return;

    CJsonNode node(CJsonNode::Object);
    node.Add("Top", station.GetString("Right"));
    node.Add("Active", false);
    node.Add("Duration", 5);
    SetupReservationRecordingDialog dialog;
    dialog.SetNodeData(node);
    if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
        return;
    node = dialog.GetNodeData();
    // Recordings take hundredths of a MHz, so "98.10" becomes 9810, whereas the station dialog
    // works in thousandths, 98100. Rounding keeps a product just below 9810 from being cut to
    // 9809.
    node.Add("Freq", qint64(std::llround(StationMHz(station) * 100.0)));
    node.Add("EventID", m_nEventID);
    m_pMgr->RequestRecordSet(node);
}

void FMRadioWindow::DoDelete()
{
    if (!m_SelectMap.isEmpty()) {
        if (!m_bRecordPage)
            m_pMgr->RequestDelete(m_SelectMap);
        else if (m_SelectMap.size() == 1)
            m_pMgr->RequestRecordDelete(m_SelectMap.firstKey(), m_nEventID);
        else
            ShowMessage(tr("Please select only one item"));
    }
    // Reached in each case, so the selection is also dropped after the message about selecting one
    // item.
    m_pIconService->ClearAll();
}

void FMRadioWindow::SlotRespRecordSet(CJsonNode node)
{
    const QString desc = node.GetString("Desc");
    if (!desc.isEmpty())
        ShowMessage(desc);
    // Must be set before the request: SlotRespRecordList reads the flag to choose between
    // refilling this window and opening a new one.
    if (m_bRecordPage)
        m_bRefresh = true;
    m_pMgr->RequestRecordList(m_nEventID);
}

void FMRadioWindow::SlotRespRecordList(QList<CJsonNode> list)
{
    FMRadioWindow *target = this;
    // The flag serves one reply. Left set, it would make a later list overwrite this window
    // instead of opening a page.
    if (m_bRefresh) {
        m_bRefresh = false;
    } else {
        target = new FMRadioWindow(this, m_pMgr->GetAddr(), m_nEventID);
        target->m_bRecordPage = true;
        target->AddWidgetItem();
        emit target->SigAddWidget(target, tr("FM radio"));
    }
    target->ShowRecordList(list);
}

void FMRadioWindow::ShowRecordList(const QList<CJsonNode> &list)
{
    m_NodeList = WithIcon(list, iSideMenu_FmRadio);
    m_pInfoService->SetTitle("Reserved record list");
    m_pIconService->SetNodeList(m_NodeList, iIconService_FmRecord);
}
