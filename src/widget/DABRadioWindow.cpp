#include "widget/DABRadioWindow.h"

#include "manager/BaseManager.h"
#include "manager/DabRadioManager.h"
#include "util/UtilQuillmer.h"
#include "widget/MenuIds.h"
#include "widget/PageLink.h"
#include "widget/RadioStations.h"
#include "widget/SideMenuId.h"
#include "widget/formBottom/IconService.h"
#include "widget/formBottom/IconServiceDelegate.h"
#include "widget/formTop/FormPlay.h"
#include "widget/formTop/InfoService.h"

namespace {

QList<CJsonNode> ForGrid(QList<CJsonNode> list)
{
    const QString image = UtilQuillmer::GetCoverArtIcon(iSideMenu_DabRadio, QString());
    for (int i = 0; i < list.size(); ++i) {
        list[i].Add("CoverArt", image);
        list[i].Add("Type", i);
    }
    return list;
}

} // namespace

DABRadioWindow::DABRadioWindow(QWidget *parent, const QString &addr)
    : RadioPage(parent, "DABRadioWindow")
    , m_pMgr(new DabRadioManager(this))
{
    m_pMgr->SetAddr(addr);
    PageLink::Connect(this, parent);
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
    // Only the one-argument form: a recording tile does nothing when clicked.
    connect(m_pIconService->GetDelegate(), QOverload<int>::of(&IconServiceDelegate::SigSelectTitle),
            this, &DABRadioWindow::SlotSelectTitle);
    FormPlay *play = m_pInfoService->GetFormPlay();
    connect(play, &FormPlay::SigMenu, this, &DABRadioWindow::SlotTopMenu);
    connect(play, &FormPlay::SigMenuAction, this, &DABRadioWindow::SlotTopMenuAction);
}

void DABRadioWindow::RequestList()
{
    m_pMgr->RequestList();
}

bool DABRadioWindow::RefreshList(CJsonNode node)
{
    const QList<CJsonNode> rows = BaseManager::NodeList(node);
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

void DABRadioWindow::SlotEventDabSeek(CJsonNode node)
{
    SlotRespList(node);
}

void DABRadioWindow::SlotEventDabSeekStop(CJsonNode node)
{
    SlotRespList(node);
}

void DABRadioWindow::SlotEventDabDel(CJsonNode node)
{
    SlotRespList(node);
}

void DABRadioWindow::SlotEventDabSet(CJsonNode node)
{
    SlotRespList(node);
}

void DABRadioWindow::SlotSelectTitle(int nType)
{
    m_pMgr->RequestPlay(nType);
}

void DABRadioWindow::SlotTopMenu()
{
    m_SelectMap = m_pIconService->GetSelectMap();
    m_MenuPicks = m_bRecordList ? QList<RadioStations::Pick>() : RadioStations::Picks(m_pIconService, m_SelectMap);
    m_TopMenuMap.clear();
    if (m_SelectMap.isEmpty()) {
        m_TopMenuMap.insert(iTopMenu_SelectAll, tr("Select all"));
        m_TopMenuMap.insert(iTopMenu_ClearSeekAll, tr("Clear and seek all"));
        m_TopMenuMap.insert(iTopMenu_SeekAll, tr("Seek all"));
    } else {
        m_TopMenuMap.insert(iTopMenu_ClearAll, tr("Clear all"));
        m_TopMenuMap.insert(iTopMenu_Delete, tr("Delete"));
    }
    FormPlay *play = m_pInfoService->GetFormPlay();
    play->ClearMenu();
    play->SetMenu(m_TopMenuMap);
}

void DABRadioWindow::SlotTopMenuAction(int menuID)
{
    switch (menuID) {
    case iTopMenu_SelectAll:
        m_pIconService->SelectAll();
        break;
    case iTopMenu_ClearAll:
        m_pIconService->ClearAll();
        break;
    case iTopMenu_ClearSeekAll:
        m_pMgr->RequestSeek(true);
        break;
    case iTopMenu_SeekAll:
        m_pMgr->RequestSeek(false);
        break;
    case iTopMenu_ReservationList:
        OpenRecordList();
        break;
    case iTopMenu_Delete:
        // Recording ids are no station rows: the station delete would
        // remove other stations.
        // The menu ran its own loop: a list pushed meanwhile moved the
        // selected stations or took some away.
        if (!m_SelectMap.isEmpty() && !m_bRecordList) {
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
    DABRadioWindow *page = new DABRadioWindow(this, m_pMgr->GetAddr());
    page->AddWidgetItem();
    emit page->SigAddWidget(page, tr("DAB radio"));
    page->m_pMgr->RequestRecordList();
}
