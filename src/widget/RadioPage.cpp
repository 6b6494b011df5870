/*
 * Couples an info pane and a tile grid with a radio manager: clicks and menu choices become
 * manager calls, and replies become tiles or a message box. The manager is null until Attach, so
 * Attach has to run before RequestList or a tile click. Opening the top menu copies the grid's
 * selection and has the derived page fill the entries; the choice comes back through
 * SlotTopMenuAction, which hands on what it does not handle itself.
 */
#include "widget/RadioPage.h"

#include <QGridLayout>

#include "dialog/CommonDialog.h"
#include "manager/BaseManager.h"
#include "manager/RadioManager.h"
#include "util/DialogRunner.h"
#include "util/UtilQuillmer.h"
#include "widget/MenuIds.h"
#include "widget/formBottom/IconService.h"
#include "widget/formBottom/IconServiceDelegate.h"
#include "widget/formTop/FormPlay.h"
#include "widget/formTop/InfoService.h"

RadioPage::RadioPage(QWidget *parent, const char *objectName)
    : Page(parent)
    , m_pInfoService(new InfoService(this))
    , m_pIconService(new IconService(this))
{
    setObjectName(objectName);
    setWindowTitle("Form");
    m_Frames = PageFrames::Build(this);
    m_pInfoService->GetFormPlay()->ShowMenu(true);
}

RadioPage::~RadioPage()
{
    // Deleting a child widget takes it out of its parent, so the Qt tree does not delete it a
    // second time.
    delete m_pInfoService;
    m_pInfoService = nullptr;
    delete m_pIconService;
    m_pIconService = nullptr;
}

void RadioPage::AddWidgetItem()
{
    m_Frames.gridTop->addWidget(m_pInfoService);
    m_Frames.gridBottom->addWidget(m_pIconService);
}

void RadioPage::Attach(RadioManager *mgr, const QString &addr)
{
    m_pRadioMgr = mgr;
    m_pRadioMgr->SetAddr(addr);
    connect(m_pIconService->GetDelegate(), QOverload<int>::of(&IconServiceDelegate::SigSelectTitle), this,
            &RadioPage::SlotSelectTitle);
    FormPlay *play = m_pInfoService->GetFormPlay();
    connect(play, &FormPlay::SigMenu, this, &RadioPage::SlotTopMenu);
    connect(play, &FormPlay::SigMenuAction, this, &RadioPage::SlotTopMenuAction);
}

void RadioPage::RequestList()
{
    m_pRadioMgr->RequestList();
}

QList<CJsonNode> RadioPage::WithIcon(QList<CJsonNode> list, int sideMenu)
{
    // The cover depends on sideMenu alone, so one lookup serves the whole list.
    const QString image = UtilQuillmer::GetCoverArtIcon(sideMenu, QString());
    for (CJsonNode &node : list)
        node.Add("CoverArt", image);
    return list;
}

void RadioPage::ShowMessage(const QString &text)
{
    CommonDialog dialog(this, QString(), text);
    DialogRunner::Exec(*this, &dialog);
}

void RadioPage::SlotRespError(QString errMsg)
{
    ShowMessage(errMsg);
}

void RadioPage::SlotRespList(CJsonNode node)
{
    if (!RefreshList(node))
        ShowMessage(BaseManager::ShortMsg(node.GetString("msg")));
}

void RadioPage::SlotSelectTitle(int nType)
{
    m_pRadioMgr->RequestPlay(nType);
}

void RadioPage::SlotTopMenu()
{
    // Copied before FillTopMenu, which builds the entries from this copy. The map starts empty at
    // each opening, so entries that suited an earlier selection do not stay.
    m_SelectMap = m_pIconService->GetSelectMap();
    m_TopMenuMap.clear();
    FillTopMenu();
    FormPlay *play = m_pInfoService->GetFormPlay();
    play->ClearMenu();
    play->SetMenu(m_TopMenuMap);
}

void RadioPage::SlotTopMenuAction(int menuID)
{
    switch (menuID) {
    case iTopMenu_SelectAll:
        m_pIconService->SelectAll();
        break;
    case iTopMenu_ClearAll:
        m_pIconService->ClearAll();
        break;
    case iTopMenu_ClearSeekAll:
        // The flag alone tells the two scans apart: true clears as well, false only seeks.
        m_pRadioMgr->RequestSeek(true);
        break;
    case iTopMenu_SeekAll:
        m_pRadioMgr->RequestSeek(false);
        break;
    default:
        TopMenuAction(menuID);
        break;
    }
}
