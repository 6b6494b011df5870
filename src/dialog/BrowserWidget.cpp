/*
 * Shows one folder level of a device's storage and turns clicks into deeper pages. The mode is set
 * first, then RequestRootList or RequestFolderList asks the manager for a listing, and the reply
 * reaches SlotRespList, which shows it as tiles or as rows. A click on a folder builds a child
 * page with this page as parent, announces it and then requests its content. Announced pages and
 * picked songs travel from child to parent until they reach the dialog. Covers and row details are
 * requested by the list view later and written into the row given by an index.
 */
#include "dialog/BrowserWidget.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QListView>
#include <QMenu>

#include "dialog/BrowserDialog.h"
#include "dialog/CommonDialog.h"
#include "manager/BrowserManager.h"
#include "util/MenuFill.h"
#include "util/DeviceTypes.h"
#include "util/DialogRunner.h"
#include "util/StyleSheetUtil.h"
#include "util/UtilQuillmer.h"
#include "util/log.h"
#include "widget/SideMenuId.h"
#include "widget/formBottom/IconService.h"
#include "widget/formBottom/IconServiceDelegate.h"
#include "widget/formBottom/ListBrowser.h"
#include "widget/formBottom/ListBrowserDelegate.h"

namespace {
// One of these bits is enough for a row to open as a page; SlotSelectTitle rules out songs first.
const int kBrowseMaskOpen = iFolderType_Mask_Sub | iFolderType_Mask_Net | iFolderType_Mask_Upnp;
// Lies outside the folder-only range 1 to 4, so songs are requested too and their row menu can
// offer them as a cover.
const int kCoverArtMode = 5;
} // namespace

BrowserWidget::BrowserWidget(QWidget *parent, QString addr, const int &eventID, QString root)
    : QWidget(parent)
    , m_strRoot(root)
    , m_nEventID(eventID)
{
    // The manager, the views and the menu must exist before the connections below, which use their
    // pointers.
    m_pManager = new BrowserManager(this);
    m_pManager->SetAddr(addr);
    SetupUi();

    ConnectParent(parent);
    connect(m_pManager, &BrowserManager::SigRespError, this, &BrowserWidget::SlotRespError);
    connect(m_pManager, &BrowserManager::SigRespList, this, &BrowserWidget::SlotRespList);
    connect(m_pManager, &BrowserManager::SigCoverArtUpdate, this, &BrowserWidget::SlotCoverArtUpdate);
    connect(m_pManager, &BrowserManager::SigInfoBotUpdate, this, &BrowserWidget::SlotInfoBotUpdate);
    connect(m_pIconService->GetDelegate(), QOverload<int, QString>::of(&IconServiceDelegate::SigSelectTitle), this,
            &BrowserWidget::SlotIconSelectTitle);
    connect(m_pListBrowser, &ListBrowser::SigReqCoverArt, this, &BrowserWidget::SlotReqCoverArt);
    connect(m_pListBrowser, &ListBrowser::SigReqInfoBot, this, &BrowserWidget::SlotReqInfoBot);
    connect(m_pListBrowser->GetDelegate(), &ListBrowserDelegate::SigSelectTitle, this, &BrowserWidget::SlotSelectTitle);
    connect(m_pListBrowser->GetDelegate(), &ListBrowserDelegate::SigSelectMenu, this, &BrowserWidget::SlotSelectMenu);
    connect(m_Menu, &QMenu::triggered, this, &BrowserWidget::SlotMenuAction);
}

BrowserWidget::~BrowserWidget()
{
    // Deleted while this object still has its own members, before the base destructor destroys the
    // views. A deleted child leaves its parent's list, so Qt does not delete it again.
    delete m_pManager;
}

void BrowserWidget::SetupUi()
{
    setObjectName("BrowserWidget");
    resize(400, 300);
    setWindowTitle(tr("Form"));

    m_GridLayout = new QGridLayout(this);
    m_GridLayout->setObjectName("gridLayout");
    m_GridLayout->setSpacing(0);
    m_GridLayout->setContentsMargins(0, 0, 0, 0);
    m_Frame = new QFrame(this);
    m_Frame->setObjectName("frame");
    m_Frame->setFrameShape(QFrame::StyledPanel);
    m_Frame->setFrameShadow(QFrame::Raised);
    m_GridLayoutFrame = new QGridLayout(m_Frame);
    m_GridLayoutFrame->setObjectName("gridLayoutFrame");
    m_GridLayout->addWidget(m_Frame, 0, 0);

    // Which of the two views a listing needs is known only from its reply.
    m_pIconService = new IconService(this);
    m_GridLayoutFrame->addWidget(m_pIconService, 0, 0);
    m_pListBrowser = new ListBrowser(this);
    m_GridLayout->addWidget(m_pListBrowser, 1, 0);
    m_Frame->hide();
    m_pListBrowser->hide();

    m_Menu = new QMenu(this);
    m_Menu->setStyleSheet(StyleSheetUtil::MenuStyle());
}

// Links the page to the dialog or to the page that opened it; a parent of another type leaves the
// signals unconnected. The links are made once and still hold if the page is later moved to
// another parent widget, such as a stack.
void BrowserWidget::ConnectParent(QWidget *parent)
{
    if (BrowserDialog *dialog = qobject_cast<BrowserDialog *>(parent)) {
        connect(this, &BrowserWidget::SigAddWidget, dialog, &BrowserDialog::SlotAddWidget);
        connect(this, &BrowserWidget::SigRemoveWidget, dialog, &BrowserDialog::SlotRemoveWidget);
        connect(this, &BrowserWidget::SigSelectCoverart, dialog, &BrowserDialog::SlotSelectCoverart);
    } else if (BrowserWidget *page = qobject_cast<BrowserWidget *>(parent)) {
        connect(this, &BrowserWidget::SigAddWidget, page, &BrowserWidget::SlotAddWidget);
        connect(this, &BrowserWidget::SigRemoveWidget, page, &BrowserWidget::SlotRemoveWidget);
        connect(this, &BrowserWidget::SigSelectCoverart, page, &BrowserWidget::SlotSelectCoverart);
    }
}

// An empty root or a mask of 0 or less keeps the value already held, while the mode is replaced
// each time. Call it before a request, because the mode decides which request is sent.
void BrowserWidget::SetBrowserMode(int mode, QString root, int typeMask)
{
    m_nMode = mode;
    if (!root.isEmpty())
        m_strModeRoot = root;
    if (typeMask > 0)
        m_nTypeMask = typeMask;
}

// With root "A" the item "B" gives "A/B"; on a page without a root it stays "B".
QString BrowserWidget::FullPath(const QString &itemPath) const
{
    return m_strRoot.isEmpty() ? itemPath : m_strRoot + "/" + itemPath;
}

// Folder-only modes win over the extension filter. In the other modes a filter is kept in
// m_strExt, from where the click slots hand it to deeper pages.
void BrowserWidget::RequestRootList(QString ext)
{
    if (IsFolderOnlyMode()) {
        m_pManager->RequestRoot(true);
    } else if (!ext.isEmpty()) {
        m_strExt = ext;
        m_pManager->RequestRootExt(ext);
    } else {
        m_pManager->RequestRoot(false);
    }
}

// The first match decides: folder-only mode, then extension filter, then a node without "Path"
// (plain folder), then a node with one. nodePath only serves that test; the whole node is sent.
void BrowserWidget::RequestFolderList(QString path, QString ext, CJsonNode node)
{
    QString nodePath;
    if (IsFolderOnlyMode()) {
        m_pManager->RequestFolder(path, true, false);
    } else if (!ext.isEmpty()) {
        m_strExt = ext;
        m_pManager->RequestFolderExt(path, ext);
    } else if (!node.GetString("Path", nodePath)) {
        m_pManager->RequestFolder(path, false, false);
    } else {
        // Kept as the base from which SlotSelectTitle describes the next level.
        m_UpnpNode = node;
        m_pManager->RequestFolderNode(node);
    }
}

// Having this page as parent is what connects the new page to the chain. The folder type given
// here holds until SlotRespList replaces it. No listing is requested yet; the caller announces the
// page first.
BrowserWidget *BrowserWidget::NewPage(const QString &root, int folderType)
{
    BrowserWidget *page = new BrowserWidget(this, m_pManager->GetAddr(), m_nEventID, root);
    page->SetBrowserMode(m_nMode, m_strModeRoot, m_nTypeMask);
    page->SetFolderType(folderType);
    return page;
}

// This slot and the next two pass a child's signal on unchanged, one level nearer to the dialog.
void BrowserWidget::SlotAddWidget(QWidget *widget)
{
    emit SigAddWidget(widget);
}

void BrowserWidget::SlotRemoveWidget(QWidget *widget)
{
    emit SigRemoveWidget(widget);
}

void BrowserWidget::SlotSelectCoverart(QString path)
{
    emit SigSelectCoverart(path);
}

// The first entry's type decides the view for the whole listing. An empty listing counts as type 0
// and so shows an emptied row list instead of the previous content.
void BrowserWidget::SlotRespList(QList<CJsonNode> list)
{
    const int firstType = list.isEmpty() ? 0 : list.first().GetInt("Type");
    UtilQuillmer::DebugTypeForBrowser("SlotRespList", firstType);
    if (!list.isEmpty() && (firstType & iFolderType_Mask_Hdd)) {
        m_pListBrowser->hide();
        m_Frame->show();
        m_pIconService->ClearNodeList();
        m_nFolderType = m_pIconService->SetNodeList(list, iIconService_Browser);
    } else {
        m_Frame->hide();
        m_pListBrowser->show();
        m_pListBrowser->ClearNodeList();
        m_nFolderType = m_pListBrowser->SetNodeList(list, iSideMenu_Browser);
    }
}

void BrowserWidget::SlotIconSelectTitle(int nType, QString rawData)
{
    UtilQuillmer::DebugTypeForBrowser("SlotIconSelectTitle", nType);
    CJsonNode node;
    if (!node.SetContent(rawData))
        return;
    // A tile needs both bits, unlike a row, for which one bit of kBrowseMaskOpen will do.
    if (!(nType & iFolderType_Mask_Sub) || !(nType & iFolderType_Mask_Dev))
        return;
    const QString path = FullPath(node.GetString("Path"));
    BrowserWidget *page = NewPage(path, nType);
    // Shown before it waits: a folder clicked during the wait is pushed
    // after it, so the last click is the page on top.
    emit page->SigAddWidget(page);
    page->RequestFolderList(path, m_strExt, CJsonNode());
}

void BrowserWidget::SlotSelectTitle(int nType, CJsonNode node)
{
    UtilQuillmer::DebugTypeForBrowser("SlotSelectTitle", nType);
    if ((nType & iFolderType_Mask_Song) || !(nType & kBrowseMaskOpen))
        return;
    const QString path = FullPath(node.GetString("Path"));
    BrowserWidget *page = NewPage(path, nType);
    // Without a kept node the clicked row's node becomes the base; otherwise only its ID is taken
    // over. Either way "Path" becomes the full path: a click on "A" under root "S" stores "S/A",
    // and a click on "B" in the page opened from it gives "S/A/B".
    if (nType & iFolderType_Mask_Upnp) {
        QString kept;
        if (!m_UpnpNode.GetString("Path", kept))
            m_UpnpNode = node;
        else
            m_UpnpNode.Add("ID", node.GetString("ID"));
        m_UpnpNode.Add("Path", path);
    }
    emit page->SigAddWidget(page);
    page->RequestFolderList(path, m_strExt, m_UpnpNode);
}

void BrowserWidget::SlotSelectMenu(QModelIndex modelIndex, QPoint point)
{
    // popup returns at once, so the row has to be remembered until SlotMenuAction runs.
    m_MenuIndex = modelIndex;
    const int type = modelIndex.data(ListBrowserRole::Type).toInt();
    UtilQuillmer::DebugTypeForBrowser("SetOptionMenu", type);

    m_MenuMap.clear();
    if (m_nMode == kCoverArtMode && (type & iFolderType_Mask_Song))
        m_MenuMap.insert(MENU_SELECT_COVERART, tr("Select coverart"));

    MenuFill::Fill(m_Menu, m_MenuMap);
    // A row without entries has nothing to offer: no empty menu.
    if (!m_MenuMap.isEmpty())
        m_Menu->popup(m_pListBrowser->GetListView()->viewport()->mapToGlobal(point));
}

void BrowserWidget::SlotMenuAction(QAction *action)
{
    // The listing may have changed while the menu was open; a persistent index becomes invalid
    // when its row is removed.
    if (!m_MenuIndex.isValid())
        return;
    CJsonNode node;
    if (!node.SetContent(m_MenuIndex.data(ListBrowserRole::Node).toString()))
        return;
    if (action->data().toInt() == MENU_SELECT_COVERART)
        emit SigSelectCoverart(FullPath(node.GetString("Path")));
}

void BrowserWidget::SlotReqCoverArt(QString path, int index)
{
    // For UPnP folders the path goes to the manager as it is, without this page's root or the
    // device's address.
    if (m_nFolderType & iFolderType_Mask_Upnp) {
        m_pManager->RequestCoverArt(path, index, 0);
        return;
    }
    // Such a path already names a file in the local cover folder, so there is nothing to request.
    if (path.contains(UtilQuillmer::GetCoverArtDir()))
        return;
    // Takes the part before the first colon, or the whole address if it has none. The single arg
    // call fills all four places at once, so a "%1" in a file name is not mistaken for a
    // placeholder.
    const QString host = m_pManager->GetAddr().section(':', 0, 0);
    m_pManager->RequestCoverArt(QString("%1:%2/%3/%4").arg(host, "50006", "File", FullPath(path)), index, 0);
}

void BrowserWidget::SlotCoverArtUpdate(QString filename, int index, int mode)
{
    Q_UNUSED(mode)
    m_pListBrowser->SetRowData(index, 0, ListBrowserRole::Image, filename);
}

void BrowserWidget::SlotReqInfoBot(QString path, int nIndex)
{
    m_pManager->RequestInfoBot(FullPath(path), nIndex);
}

void BrowserWidget::SlotInfoBotUpdate(CJsonNode node, int index)
{
    // A negative index stands for no row.
    if (index < 0)
        return;
    m_pListBrowser->SetRowData(index, 0, ListBrowserRole::Bot, node.GetString("Bot"));
    m_pListBrowser->SetRowData(index, 0, ListBrowserRole::Time, UtilQuillmer::TimeToString(node.GetInt("Duration")));
}

void BrowserWidget::SlotRespError(QString errMsg)
{
    // Errors are reported in mode 0 only. There a "not found" in upper or lower case is logged but
    // opens no message.
    if (m_nMode != 0)
        return;
    LogWarning("error [%s]", errMsg.toUtf8().constData());
    if (errMsg.toLower().contains("not found"))
        return;
    CommonDialog dialog(this, QString(), errMsg);
    DialogRunner::Exec(*this, &dialog);
}
