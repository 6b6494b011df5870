/*
 * Shows the stations of a DAB tuner as tiles, and lists the scheduled recordings in a second page
 * of the same class. Whichever list was shown last sets m_bRecordList, and the top menu goes by
 * that flag. FillTopMenu notes the selected stations when the menu opens, and TopMenuAction turns
 * them back into rows once an entry is chosen.
 */
#include "widget/DABRadioWindow.h"

#include "manager/BaseManager.h"
#include "manager/DabRadioManager.h"
#include "widget/MenuIds.h"
#include "widget/RadioStations.h"
#include "widget/SideMenuId.h"
#include "widget/formBottom/IconService.h"
#include "widget/formTop/InfoService.h"

// Numbering starts at 0 in list order, so the third entry gets Type 2. Sorting or filtering the
// list before this call would change the row a tile stands for.
QList<CJsonNode> DABRadioWindow::ForGrid(QList<CJsonNode> list)
{
    list = WithIcon(list, iSideMenu_DabRadio);
    for (int i = 0; i < list.size(); ++i)
        list[i].Add("Type", i);
    return list;
}

DABRadioWindow::DABRadioWindow(QWidget *parent, const QString &addr)
    : RadioPage(parent, "DABRadioWindow")
    , m_pMgr(new DabRadioManager(this))
{
    Attach(m_pMgr, addr);
    ConnectSigToSlot();
}

DABRadioWindow::~DABRadioWindow()
{
    delete m_pMgr;
    m_pMgr = nullptr;
}

void DABRadioWindow::ConnectSigToSlot()
{
    connect(m_pMgr, &DabRadioManager::SigRespError, this, &DABRadioWindow::SlotRespError);
    connect(m_pMgr, &DabRadioManager::SigRespList, this, &DABRadioWindow::SlotRespList);
    connect(m_pMgr, &DabRadioManager::SigRespRecordList, this, &DABRadioWindow::SlotRespRecordList);
}

bool DABRadioWindow::RefreshList(CJsonNode node)
{
    const QList<CJsonNode> rows = BaseManager::NodeList(node);
    // An empty list leaves the title, the grid and m_bRecordList as they were; false reports that
    // nothing was shown.
    if (rows.isEmpty())
        return false;
    m_bRecordList = false;
    m_pInfoService->SetTitle("DAB Radio");
    m_pIconService->SetNodeList(ForGrid(rows), iIconService_DabRadio);
    return true;
}

void DABRadioWindow::SlotRespRecordList(QList<CJsonNode> list)
{
    m_bRecordList = true;
    m_pInfoService->SetTitle("Reserved record list");
    m_pIconService->SetNodeList(ForGrid(list), iIconService_DabRecord);
}

void DABRadioWindow::FillTopMenu()
{
    // A recordings page keeps no picks, so nothing on it can be mapped to a station row.
    m_MenuPicks = m_bRecordList ? QList<RadioStations::Pick>() : RadioStations::Picks(m_pIconService, m_SelectMap);
    if (m_SelectMap.isEmpty()) {
        m_TopMenuMap.insert(iTopMenu_SelectAll, tr("Select all"));
        m_TopMenuMap.insert(iTopMenu_ClearSeekAll, tr("Clear and seek all"));
        m_TopMenuMap.insert(iTopMenu_SeekAll, tr("Seek all"));
    } else {
        m_TopMenuMap.insert(iTopMenu_ClearAll, tr("Clear all"));
        m_TopMenuMap.insert(iTopMenu_Delete, tr("Delete"));
    }
}

void DABRadioWindow::TopMenuAction(int menuID)
{
    switch (menuID) {
    case iTopMenu_ReservationList:
        OpenRecordList();
        break;
    case iTopMenu_Delete:
        // Recording ids are no station rows: the station delete would
        // remove other stations.
        // The menu ran its own loop: a list pushed meanwhile moved the
        // selected stations or took some away.
        if (!m_SelectMap.isEmpty() && !m_bRecordList) {
            // The picks are looked up in the grid as it is now. When none of them is left, no
            // request is sent.
            const QMap<int, bool> rows = RadioStations::RowsOf(m_pIconService, m_MenuPicks);
            if (!rows.isEmpty())
                m_pMgr->RequestDelete(rows);
        }
        break;
    default:
        break;
    }
}

void DABRadioWindow::OpenRecordList()
{
    // The recordings get a page with its own manager at the same address, so this page's
    // m_bRecordList stays untouched and its stations can still be deleted.
    DABRadioWindow *page = new DABRadioWindow(this, m_pMgr->GetAddr());
    page->AddWidgetItem();
    emit page->SigAddWidget(page, tr("DAB radio"));
    page->m_pMgr->RequestRecordList();
}
