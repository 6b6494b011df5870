/*
 * Shows one folder of the device, or its storages, and turns clicks and menu choices into
 * requests. RequestRoot and RequestFolder block until the manager has answered; SlotRespList then
 * picks header and view and stores the type masks from which the menus are built. Opening a folder
 * creates a child page, so a path through the folders is a chain of pages. The same chain serves
 * as a target picker for copy and move: pick mode and item travel down it, and the chosen folder
 * travels back up by signals to the page that started the pick.
 */
#include "widget/BrowserWindow.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QMenu>
#include <QThread>
#include <QVBoxLayout>

#include "dialog/AddShareDialog.h"
#include "dialog/BrowserDialog.h"
#include "dialog/CommonDialog.h"
#include "dialog/ConfirmCoverArtDialog.h"
#include "dialog/SearchCoverArtDialog.h"
#include "dialog/SearchCoverArtResultDialog.h"
#include "dialog/TrackInfoDialog.h"
#include "manager/BrowserManager.h"
#include "manager/MusicDBTypes.h"
#include "util/MenuFill.h"
#include "util/DeviceTypes.h"
#include "util/DialogRunner.h"
#include "util/Loading.h"
#include "util/StyleSheetUtil.h"
#include "util/UtilQuillmer.h"
#include "util/log.h"
#include "widget/BrowserFileOperations.h"
#include "widget/MenuIds.h"
#include "widget/formBottom/IconService.h"
#include "widget/formBottom/ListBrowser.h"
#include "widget/formTop/FormPlay.h"
#include "widget/formTop/InfoBrowser.h"
#include "widget/formTop/InfoService.h"

namespace {

// Page kind of the folder list (the side-menu id of the browser).
const int kListBrowser = 0x103;
// Port and first path part under which the device serves its files as images; SlotReqCoverArt and
// DoSetCoverArtFile both build addresses from them.
const char kImagePort[] = "50006";
const char kImageKind[] = "File";

// Milliseconds that SlotListUpdate sleeps before it reloads, shared by all pages of the process.
// The sleep blocks the calling thread, so a large value freezes the page for that long.
int g_nReloadDelay = 1000;

// A copy that shares nothing with the original, so that keys added to it
// (or to the original) stay where they were added.
CJsonNode DeepCopy(const CJsonNode &node)
{
    // A null node skips the round trip through text and comes back as a default-constructed one.
    CJsonNode copy;
    if (!node.IsNull())
        copy.SetContent(node.ToString());
    return copy;
}

// Copies key from one object to another with its JSON kind (text stays text,
// a number stays a number).
void CopyMember(const CJsonNode &from, CJsonNode &to, const QString &key)
{
    // The object is parsed again with Qt's own JSON classes because they tell the kind of a value.
    // Numbers are cut to whole ones, so 12 stays 12 and 2.7 would become 2. A key that is missing,
    // null, an object or an array leaves the target unchanged.
    const QJsonValue value = QJsonDocument::fromJson(from.ToByteArray()).object().value(key);
    if (value.isString())
        to.Add(key, value.toString());
    else if (value.isDouble())
        to.Add(key, static_cast<qint64>(value.toDouble()));
    else if (value.isBool())
        to.Add(key, value.toBool());
}

// The busy overlay for the time a request runs (requests block their caller).
class BusyScope
{
public:
    // The overlay lives as long as the object, so each way out of the request method takes it down
    // again. Copying is barred because two copies would both stop the same overlay.
    explicit BusyScope(QWidget *target)
        : m_pLoading(UtilQuillmer::StartLoading(target))
    {
    }
    ~BusyScope() { UtilQuillmer::StopLoading(m_pLoading); }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    Loading *m_pLoading;
};

} // namespace

// m_pFiles receives the manager's pointer in its constructor, so m_pMgr has to be declared before
// it in the class: members are initialized in the order of declaration, not in the order written
// here. The folder and the event ID are handed to it once, so the helper stays bound to this
// page's folder for its whole life.
BrowserWindow::BrowserWindow(QWidget *parent, const QString &addr, const int &eventID, QString path)
    : Page(parent)
    , m_pMgr(new BrowserManager(this))
    , m_pFiles(new BrowserFileOperations(*this, m_pMgr, path, eventID))
    , m_pInfoService(new InfoService(this))
    , m_pInfoBrowser(new InfoBrowser(this))
    , m_pIconService(new IconService(this))
    , m_pListBrowser(new ListBrowser(this))
    , m_Menu(new QMenu(this))
    , m_strPath(path)
    , m_nFolderType(0)
    , m_nCommonType(0)
    , m_nEventID(eventID)
    , m_nPickMode(iPickMode_None)
    , m_nItemType(-1)
    , m_pLoading(nullptr)
    , m_bListPending(false)
{
    // SetupUi comes first because it creates the frames and layouts that the Show methods fill
    // later. The manager gets its address here, before a caller can start a request. The
    // constructor itself asks for nothing; whoever creates the page calls RequestRoot or
    // RequestFolder.
    SetupUi();
    m_pMgr->SetAddr(addr);
    ConnectSigToSlot();
    Initialize();
}

BrowserWindow::~BrowserWindow()
{
    // The menu is cut off and deleted first, so that no late trigger reaches a page that is
    // already partly taken down.
    disconnect(m_Menu, &QMenu::triggered, this, &BrowserWindow::SlotMenuAction);
    delete m_Menu;
    m_Menu = nullptr;

    // The helper goes before the manager because it holds a plain pointer to it. Deleting these
    // objects by hand does not clash with Qt's ownership: a deleted child removes itself from its
    // parent, so it is not deleted twice.
    delete m_pFiles;
    m_pFiles = nullptr;
    delete m_pMgr;
    m_pMgr = nullptr;
    delete m_pInfoService;
    delete m_pInfoBrowser;
    delete m_pIconService;
    delete m_pListBrowser;
}

void BrowserWindow::SetReloadDelay(int msec)
{
    // Negative values are raised to 0, so -5 means no wait at all.
    g_nReloadDelay = qMax(0, msec);
}

int BrowserWindow::GetReloadDelay()
{
    return g_nReloadDelay;
}

void BrowserWindow::SetupUi()
{
    setObjectName("BrowserWindow");
    resize(333, 316);

    m_VerticalLayout = new QVBoxLayout(this);
    m_VerticalLayout->setObjectName("verticalLayout");
    m_VerticalLayout->setSpacing(0);
    m_VerticalLayout->setContentsMargins(0, 0, 0, 0);

    m_FrameTop = new QFrame(this);
    m_FrameTop->setObjectName("frameTop");
    // Equal minimum and maximum heights fix the header at 200 pixels, and the rest of the page
    // goes to the view. 16777215 is Qt's largest widget size, so the width stays free.
    m_FrameTop->setMinimumSize(0, 200);
    m_FrameTop->setMaximumSize(16777215, 200);
    m_FrameTop->setFrameShape(QFrame::StyledPanel);
    m_FrameTop->setFrameShadow(QFrame::Raised);
    m_GridLayoutTop = new QGridLayout(m_FrameTop);
    m_GridLayoutTop->setObjectName("gridLayoutTop");
    m_GridLayoutTop->setSpacing(0);
    m_GridLayoutTop->setContentsMargins(0, 0, 0, 0);
    m_VerticalLayout->addWidget(m_FrameTop);

    m_FrameBottom = new QFrame(this);
    m_FrameBottom->setObjectName("frameBottom");
    m_FrameBottom->setStyleSheet("QFrame\n{\nborder: 0px;\n}");
    m_FrameBottom->setFrameShape(QFrame::StyledPanel);
    m_FrameBottom->setFrameShadow(QFrame::Raised);
    m_GridLayoutBottom = new QGridLayout(m_FrameBottom);
    m_GridLayoutBottom->setObjectName("gridLayoutBottom");
    m_GridLayoutBottom->setSpacing(0);
    m_GridLayoutBottom->setContentsMargins(0, 0, 0, 0);
    m_VerticalLayout->addWidget(m_FrameBottom);

    // Until the first answer the page shows neither header nor view.
    m_pInfoService->hide();
    m_pInfoBrowser->hide();
    m_pIconService->hide();
    m_pListBrowser->hide();
}

void BrowserWindow::ConnectSigToSlot()
{
    // The opener is only known as a QObject, so these two connections go by the text of the
    // signatures. The compiler does not check them: a changed parameter in the signals or slots
    // must be changed in these strings too, or the path back up the chain breaks.
    QObject *owner = Opener();
    ConnectByName(this, "SigCopyHere(bool,QString,QString,int)", owner, "SlotCopyHere(bool,QString,QString,int)");
    ConnectByName(this, "SigBrowserPath(QString)", owner, "SlotBrowserPath(QString)");

    connect(m_pMgr, &BrowserManager::SigRespError, this, &BrowserWindow::SlotRespError);
    connect(m_pMgr, &BrowserManager::SigRespList, this, &BrowserWindow::SlotRespList);
    connect(m_pMgr, &BrowserManager::SigCoverArtUpdate, this, &BrowserWindow::SlotCoverArtUpdate);
    connect(m_pMgr, &BrowserManager::SigInfoBotUpdate, this, &BrowserWindow::SlotInfoBotUpdate);
    connect(m_pMgr, &BrowserManager::SigInfoTagUpdate, this, &BrowserWindow::SlotInfoTagUpdate);
    connect(m_pMgr, &BrowserManager::SigRespCategoryList, this, &BrowserWindow::SlotRespCategoryList);
    connect(m_pMgr, &BrowserManager::SigListUpdate, this, &BrowserWindow::SlotListUpdate);
    connect(m_pMgr, &BrowserManager::SigRespSMBInfo, this, &BrowserWindow::SlotRespSMBInfo);

    FormPlay *service = m_pInfoService->GetFormPlay();
    connect(service, &FormPlay::SigMenu, this, &BrowserWindow::SlotTopMenu);
    connect(service, &FormPlay::SigMenuAction, this, &BrowserWindow::SlotTopMenuAction);

    FormPlay *folder = m_pInfoBrowser->GetFormPlay();
    // SlotPlayAll exists with and without an argument; QOverload picks the one without, which the
    // header's button needs.
    connect(folder, &FormPlay::SigPlayAll, this, QOverload<>::of(&BrowserWindow::SlotPlayAll));
    connect(folder, &FormPlay::SigPlayRandom, this, &BrowserWindow::SlotPlayRandom);
    connect(folder, &FormPlay::SigMenu, this, &BrowserWindow::SlotTopMenu);
    connect(folder, &FormPlay::SigMenuAction, this, &BrowserWindow::SlotTopMenuAction);

    connect(m_pIconService->GetDelegate(), QOverload<int, QString>::of(&IconServiceDelegate::SigSelectTitle), this,
            &BrowserWindow::SlotIconSelectTitle);

    connect(m_pListBrowser, &ListBrowser::SigReqCoverArt, this, &BrowserWindow::SlotReqCoverArt);
    connect(m_pListBrowser, &ListBrowser::SigReqInfoBot, this, &BrowserWindow::SlotReqInfoBot);
    ListBrowserDelegate *delegate = m_pListBrowser->GetDelegate();
    connect(delegate, &ListBrowserDelegate::SigSelectPlay, this, &BrowserWindow::SlotSelectTrackPlay);
    connect(delegate, &ListBrowserDelegate::SigSelectTitle, this, &BrowserWindow::SlotSelectTitle);
    connect(delegate, &ListBrowserDelegate::SigSelectMenu, this, &BrowserWindow::SlotSelectMenu);

    connect(m_Menu, &QMenu::triggered, this, &BrowserWindow::SlotMenuAction);
}

void BrowserWindow::Initialize()
{
    // Resets the state that answers and menus build up. The folder path and the event ID are left
    // alone, since they come from the constructor and stay the same for the page's life.
    m_nFolderType = 0;
    m_nCommonType = 0;
    m_nPickMode = iPickMode_None;
    m_strItemPath.clear();
    m_PathList.clear();
    m_DirList.clear();
    m_FileList.clear();
    m_OptionMenuMap.clear();
    m_TopMenuMap.clear();
    m_SelectMap.clear();
    m_AlbumList.clear();
    m_AlbumArtistList.clear();
    m_ArtistList.clear();
    m_GenreList.clear();
    m_ComposerList.clear();
    m_MoodList.clear();
    m_strExt.clear();
    m_FolderNode = CJsonNode();
    m_pLoading = nullptr;
    m_Menu->setStyleSheet(StyleSheetUtil::MenuStyle());
}

// --- page chain -------------------------------------------------------------

void BrowserWindow::SlotBrowserPath(QString path)
{
    // Hands a picked path on to this page's own opener, so it climbs the chain one page at a time.
    emit SigBrowserPath(path);
}

void BrowserWindow::SetPickMode(int mode, QString path, int type)
{
    // The mode is replaced in each call, but an empty path or a type of 0 or less keeps the
    // earlier item. Starting a pick for a selection passes an empty path and -1, and so changes
    // the mode alone.
    m_nPickMode = mode;
    if (!path.isEmpty())
        m_strItemPath = path;
    if (type > 0)
        m_nItemType = type;
}

bool BrowserWindow::ShowsPlaylist() const
{
    // Both masks are needed: the playlist bit must be in the common mask, and the folder's mask
    // must show songs. Both start at 0, so a page without a type is no playlist.
    return (m_nCommonType & iFolderType_Mask_Pls) && (m_nFolderType & iFolderType_Mask_Song);
}

bool BrowserWindow::IsPicker() const
{
    // A range test on the enum's values: a mode added between these two counts as a picker too,
    // and one added outside them does not.
    return m_nPickMode >= iPickMode_CopySelection && m_nPickMode <= iPickMode_MoveItem;
}

QString BrowserWindow::FullPath(const QString &itemPath) const
{
    return BrowserFileOperations::FullPath(m_strPath, itemPath);
}

QString BrowserWindow::DeviceHost() const
{
    // Cuts the port off, since images are served on a port of their own: "device:80" gives
    // "device", and an address without a colon is returned whole.
    const QString addr = m_pMgr->GetAddr();
    const int colon = addr.indexOf(':');
    return colon < 0 ? addr : addr.left(colon);
}

BrowserWindow *BrowserWindow::OpenChild(const QString &path)
{
    // The child shares the device address and the event ID but is still empty. Callers set its
    // pick mode, announce it with SigAddWidget and then request its content, in that order.
    return new BrowserWindow(this, m_pMgr->GetAddr(), m_nEventID, path);
}

FormPlay *BrowserWindow::FolderFormPlay() const
{
    return m_pInfoBrowser->GetFormPlay();
}

FormPlay *BrowserWindow::ServiceFormPlay() const
{
    return m_pInfoService->GetFormPlay();
}

// --- requests ---------------------------------------------------------------

void BrowserWindow::RequestRoot(QString ext)
{
    // The overlay covers the parent where there is one, otherwise the page itself.
    BusyScope busy(parentWidget() ? parentWidget() : this);
    // Marks the time in which an error belongs to the listing. SlotRespError reads the flag to
    // tell a folder that could not be listed from a command that failed. The request blocks, so
    // the flag is still set when the answer arrives inside the call, and the last line clears it
    // even when no answer came.
    m_bListPending = true;
    // The picker goes before the extension filter. When a filter is used it is remembered, so a
    // later reload and the child pages apply it as well.
    if (IsPicker()) {
        m_pMgr->RequestRoot(true);
    } else if (!ext.isEmpty()) {
        m_strExt = ext;
        m_pMgr->RequestRootExt(ext);
    } else {
        m_pMgr->RequestRoot(false);
    }
    m_bListPending = false;
}

void BrowserWindow::RequestFolder(QString path, QString ext, CJsonNode node)
{
    BusyScope busy(parentWidget() ? parentWidget() : this);
    m_bListPending = true;
    // The first case that fits wins: picker, extension filter, node with a "Path", plain path. A
    // picker therefore ignores the node, and an empty node falls through to the plain path.
    if (IsPicker()) {
        m_pMgr->RequestFolder(path, true, false);
    } else if (!ext.isEmpty()) {
        m_strExt = ext;
        m_pMgr->RequestFolderExt(path, ext);
    } else if (!node.IsNull() && !node.GetString("Path").isEmpty()) {
        // Two copies are made: one so that the caller's node and this page's do not share keys,
        // and one so that whatever the manager adds to its request stays out of m_FolderNode.
        m_FolderNode = DeepCopy(node);
        m_pMgr->RequestFolderNode(DeepCopy(m_FolderNode));
    } else {
        m_pMgr->RequestFolder(path, false, false);
    }
    m_bListPending = false;
}

// --- navigation -------------------------------------------------------------

void BrowserWindow::SlotIconSelectTitle(int nType, QString rawData)
{
    UtilQuillmer::DebugTypeForBrowser("SlotIconSelectTitle", nType);

    CJsonNode node;
    // Raw data that does not parse, or is no JSON object, opens nothing.
    if (!node.SetContent(rawData) || node.GetType() != CJsonNode::Object)
        return;
    // Both bits are required: an icon that is only a device or only a subfolder is not opened.
    if (!(nType & iFolderType_Mask_Sub) || !(nType & iFolderType_Mask_Dev))
        return;

    const QString path = FullPath(node.GetString("Path"));
    BrowserWindow *child = OpenChild(path);
    // Play all is switched on before the listing arrives, but never in a picker, which is only
    // there to choose a folder.
    if ((nType & iFolderType_Mask_Play_Top) && m_nPickMode == iPickMode_None)
        child->FolderFormPlay()->ShowPlayAll(true);
    // The pick state is copied into each new page, because any page of the chain may be the one
    // where "Copy here" is chosen.
    child->SetPickMode(m_nPickMode, m_strItemPath, m_nItemType);
    // Until its own listing is in, the child works with the type of the item that opened it. If
    // the root bit stayed set, a reload in that time would ask for the storages instead of the
    // folder.
    child->m_nFolderType = nType & ~iFolderType_Mask_Root; // a child is no root page
    // The page is announced before the request, because the request blocks. RequestFolder also
    // looks up the parent for its overlay when it is called, so the page should have found its
    // place by then.
    emit child->SigAddWidget(child, tr("Browser"));
    // An empty object has no "Path", so RequestFolder goes on by path, or by extension when a
    // filter is set.
    child->RequestFolder(path, m_strExt, CJsonNode(CJsonNode::Object));
}

void BrowserWindow::SlotSelectTitle(int nType, CJsonNode node)
{
    UtilQuillmer::DebugTypeForBrowser("SlotSelectTitle", nType);

    // Songs are tested first: a click on a song's title plays it and never opens a page, even if
    // other bits are set as well.
    if (nType & iFolderType_Mask_Song) {
        SlotSelectTrackPlay(nType, node);
        return;
    }

    const QString path = FullPath(node.GetString("Path"));
    if (nType & (iFolderType_Mask_Sub | iFolderType_Mask_Net | iFolderType_Mask_Upnp)) {
        BrowserWindow *child = OpenChild(path);
        if ((nType & iFolderType_Mask_Play_Top) && m_nPickMode == iPickMode_None)
            child->FolderFormPlay()->ShowPlayAll(true);
        if (nType & iFolderType_Mask_Upnp) {
            // The chain keeps the keys of its first UPnP item; each level
            // adds the latest "ID" and "Path".
            if (!m_FolderNode.IsNull() && !m_FolderNode.GetString("Path").isEmpty())
                CopyMember(node, m_FolderNode, "ID");
            else
                m_FolderNode = DeepCopy(node);
            m_FolderNode.Add("Path", path);
        }
        child->SetPickMode(m_nPickMode, m_strItemPath, m_nItemType);
        child->m_nFolderType = nType & ~iFolderType_Mask_Root; // a child is no root page
        emit child->SigAddWidget(child, tr("Browser"));
        child->RequestFolder(path, m_strExt, m_FolderNode);
        return;
    }

    // With an extension filter the page acts as a file chooser: clicking a file reports its full
    // path and closes the page. The path is sent first, while the page is still in place to send
    // it.
    if ((nType & iFolderType_Mask_File) && !m_strExt.isEmpty()) {
        emit SigBrowserPath(path);
        emit SigRemoveWidget(this);
    }
}

// --- listing ----------------------------------------------------------------

void BrowserWindow::ShowHeader(QWidget *header)
{
    // Both headers use cell 0,0 of the same grid, so the other one is taken out and hidden before
    // this one goes in. The cast is needed because the two pointer types have no common type for
    // the conditional.
    QWidget *other = header == m_pInfoService ? static_cast<QWidget *>(m_pInfoBrowser) : m_pInfoService;
    m_GridLayoutTop->removeWidget(other);
    other->hide();
    m_GridLayoutTop->addWidget(header, 0, 0);
    header->show();
}

void BrowserWindow::ShowView(QWidget *view)
{
    // The same exchange for the lower frame: exactly one of the icon view and the list is in the
    // grid after the call.
    QWidget *other = view == m_pIconService ? static_cast<QWidget *>(m_pListBrowser) : m_pIconService;
    m_GridLayoutBottom->removeWidget(other);
    other->hide();
    m_GridLayoutBottom->addWidget(view, 0, 0);
    view->show();
}

void BrowserWindow::ShowRootView()
{
    ShowHeader(m_pInfoService);
    ShowView(m_pIconService);
}

void BrowserWindow::ShowFolderView()
{
    ShowHeader(m_pInfoBrowser);
    ShowView(m_pListBrowser);
}

void BrowserWindow::SlotRespList(QList<CJsonNode> list)
{
    m_bListPending = false;
    if (list.isEmpty())
        return;

    // The first item alone decides the kind of page: with the storage bit set it becomes the root
    // view of icons, otherwise the folder view with a list.
    const CJsonNode first = list.first();
    const int type = first.GetInt("Type");
    UtilQuillmer::DebugTypeForBrowser("SlotRespList", type);

    // The common mask starts with all bits set and loses each bit that an item lacks: items with
    // 0110 and 0011 leave 0010. Starting at 0 would leave it at 0 for good.
    int types = 0;
    int common = ~0;
    if (type & iFolderType_Mask_Hdd) {
        ShowRootView();
        ServiceFormPlay()->ShowMenu(true);
        m_pInfoService->SetTitle(tr("Browser"));
        m_pIconService->ClearNodeList();
        types = m_pIconService->SetNodeList(list, 0);
        for (const CJsonNode &node : list)
            common &= node.GetInt("Type");
    } else {
        ShowFolderView();
        FolderFormPlay()->ShowMenu(true);
        m_pInfoBrowser->SetCoverArt(first.GetString("CoverArt"));
        m_pInfoBrowser->SetTitle(m_strPath);
        m_pListBrowser->ClearNodeList();
        types = m_pListBrowser->SetNodeList(list, kListBrowser, &common);
    }
    // A target picker only walks folders: nothing to play there.
    FolderFormPlay()->ShowPlayAll(!IsPicker());
    // Stored only after the view is filled. Cover requests raised while the rows go in therefore
    // still see the type given by the opener, which is why the opener sets it before it asks for
    // the folder.
    m_nFolderType = types;
    m_nCommonType = common;
}

void BrowserWindow::ShowError(const QString &errMsg)
{
    CommonDialog dialog(this, QString(), errMsg);
    DialogRunner::Exec(*this, &dialog);
}

void BrowserWindow::SlotRespError(QString errMsg)
{
    // Only a listing's failure says what the folder looks like; any other
    // command's failure is reported and leaves the page as it is.
    if (!m_bListPending) {
        LogWarning("error [%s]", errMsg.toUtf8().constData());
        ShowError(errMsg);
        return;
    }
    // Cleared before a box can open, so that a failure reported while the box is up counts as a
    // command's and not as a second listing failure.
    m_bListPending = false;

    if (IsPicker()) {
        ShowHeader(m_pInfoBrowser);
    } else {
        LogWarning("error [%s]", errMsg.toUtf8().constData());
        // The device's "not found" is taken as an empty folder, whatever its upper and lower case,
        // and shows the empty frame instead of a box. Other texts are shown to the user.
        if (errMsg.toLower().contains("not found"))
            m_pListBrowser->ShowEmptyFrame(true);
        else
            ShowError(errMsg);
        ShowFolderView();
        // There is nothing to play after a failed listing. The menu stays available below, so that
        // the user can still choose Reload.
        FolderFormPlay()->ShowPlayAll(false);
    }
    FolderFormPlay()->ShowMenu(true);
    m_pInfoBrowser->SetCoverArt(QString());
    m_pInfoBrowser->SetTitle(m_strPath);
}

// --- lazy loading -----------------------------------------------------------

void BrowserWindow::SlotReqCoverArt(QString path, int index)
{
    // For UPnP items the path goes to the manager unchanged. Other rows have a path within the
    // folder, which is first turned into an address on the device.
    if (m_nFolderType & iFolderType_Mask_Upnp) {
        m_pMgr->RequestCoverArt(path, index, 0);
        return;
    }
    // A path inside the local cover directory already names a local file, so there is nothing to
    // fetch.
    if (path.contains(UtilQuillmer::GetCoverArtDir()))
        return;
    // With host "device", folder "Music" and item "a.flac" this gives
    // "device:50006/File/Music/a.flac". All four parts are replaced in one pass, so a file name
    // that itself contains "%1" comes through unchanged.
    const QString addr = QString("%1:%2/%3/%4").arg(DeviceHost(), kImagePort, kImageKind, FullPath(path));
    m_pMgr->RequestCoverArt(addr, index, 0);
}

void BrowserWindow::SlotCoverArtUpdate(QString filename, int index, int mode)
{
    Q_UNUSED(mode)
    m_pListBrowser->SetRowData(index, 0, ListBrowserRole::Image, filename);
}

void BrowserWindow::SlotReqInfoBot(QString path, int nIndex)
{
    m_pMgr->RequestInfoBot(FullPath(path), nIndex);
}

void BrowserWindow::SlotInfoBotUpdate(CJsonNode node, int nIndex)
{
    // A negative index names no row, so the answer is dropped.
    if (nIndex < 0)
        return;
    m_pListBrowser->SetRowData(nIndex, 0, ListBrowserRole::Bot, node.GetString("Bot"));
    m_pListBrowser->SetRowData(nIndex, 0, ListBrowserRole::Time, UtilQuillmer::TimeToString(node.GetInt("Duration")));
}

// --- reload -----------------------------------------------------------------

void BrowserWindow::SlotListUpdate()
{
    // The device reports a change before its listing shows it.
    if (g_nReloadDelay > 0)
        QThread::msleep(static_cast<unsigned long>(g_nReloadDelay));
    DoTopMenuReload();
}

void BrowserWindow::DoTopMenuReload()
{
    // A page without a folder is a root page, whatever its last answer was.
    if ((m_nFolderType & iFolderType_Mask_Root) || m_strPath.isEmpty()) {
        // The remembered extension goes along, so a filtered root stays filtered after the reload.
        RequestRoot(m_strExt);
        return;
    }
    // This has to run before the request: the request blocks and its answer refills the rows
    // within the call, so removing the covers afterwards would come too late for them.
    UtilQuillmer::RemoveCoverArtByName(UtilQuillmer::GetCoverArtFlatPath(m_strPath));
    RequestFolder(m_strPath, m_strExt, m_FolderNode);
}

// --- playing ----------------------------------------------------------------

void BrowserWindow::SlotSelectTrackPlay(int nType, CJsonNode node)
{
    UtilQuillmer::DebugTypeForBrowser("SlotSelectTrackPlay", nType);

    // The order of the tests matters, since an item may carry several bits: playlist, then UPnP,
    // then plain file. An item with none of them is ignored.
    if (nType & iFolderType_Mask_Pls) {
        // Playlist entries are named by their number and not by their path: id 12 is sent as "12".
        m_FileList = QStringList{QString::number(node.GetInt("id"))};
        m_pMgr->RequestPlsPlay(m_strPath, m_FileList, iPlayWhere_Now);
    } else if (nType & iFolderType_Mask_Upnp) {
        // The manager expects UPnP items as an object with an "Items" array, so even a single song
        // is wrapped in one.
        CJsonNode items(CJsonNode::Array);
        items.AppendArray(node);
        CJsonNode request(CJsonNode::Object);
        request.Add("Items", items);
        m_pMgr->RequestUpnpPlay(request, m_nEventID, iPlayWhere_Now);
    } else if (nType & iFolderType_Mask_Play_Select) {
        // The two lists are members that other commands fill too. Without this clearing, folders
        // from an earlier selection would be played along with the song.
        m_DirList.clear();
        m_FileList = QStringList{node.GetString("Path")};
        m_pMgr->RequestPlay(m_strPath, m_DirList, m_FileList, iPlayWhere_Clear);
    }
}

void BrowserWindow::DoOptionMenuPlay(CJsonNode node, int type, int where)
{
    // Makes the same three-way choice as SlotSelectTrackPlay, but the position in the queue comes
    // from the menu and the last case takes folders as well as songs.
    if (type & iFolderType_Mask_Pls) {
        m_FileList = QStringList{QString::number(node.GetInt("id"))};
        m_pMgr->RequestPlsPlay(m_strPath, m_FileList, where);
    } else if (type & iFolderType_Mask_Upnp) {
        CJsonNode items(CJsonNode::Array);
        items.AppendArray(node);
        CJsonNode request(CJsonNode::Object);
        request.Add("Items", items);
        m_pMgr->RequestUpnpPlay(request, m_nEventID, where);
    } else {
        m_DirList.clear();
        m_FileList.clear();
        // An item with both bits goes out as a folder only, never in both lists.
        if (type & iFolderType_Mask_Dir)
            m_DirList.append(node.GetString("Path"));
        else if (type & iFolderType_Mask_Song)
            m_FileList.append(node.GetString("Path"));
        m_pMgr->RequestPlay(m_strPath, m_DirList, m_FileList, where);
    }
}

void BrowserWindow::SlotPlayAll()
{
    // The button brings no position with it, so it uses the same one as the menu's "Clear &&
    // Play".
    SlotPlayAll(iPlayWhere_Clear);
}

void BrowserWindow::SlotPlayAll(int where)
{
    if (ShowsPlaylist()) {
        // The file list is sent empty, so the request names the playlist by its path alone and not
        // by single entries.
        m_FileList.clear();
        m_pMgr->RequestPlsPlay(m_strPath, m_FileList, where);
    } else if (m_nFolderType & iFolderType_Mask_Upnp) {
        CJsonNode items(CJsonNode::Array);
        for (const CJsonNode &node : m_pListBrowser->GetNodeList())
            items.AppendArray(node);
        CJsonNode request(CJsonNode::Object);
        request.Add("Items", items);
        m_pMgr->RequestUpnpPlay(request, m_nEventID, where);
    } else {
        // Plays the selected rows, or all rows when none is selected; SetSelectPaths makes that
        // choice.
        SetSelectPaths();
        m_pMgr->RequestPlay(m_strPath, m_DirList, m_FileList, where);
    }
}

void BrowserWindow::SlotPlayRandom()
{
    m_pMgr->RequestShuffle();
}

// --- selection --------------------------------------------------------------

void BrowserWindow::SetSelectPaths()
{
    // The list's selection is keyed by the items' paths (never by their
    // titles), so the names sent are the device's own.
    m_SelectMap = m_pListBrowser->GetSelectMap();
    m_DirList.clear();
    m_FileList.clear();

    // Sorts one item into the folder or the song list. The folder bit wins when both are set, and
    // an item that has neither bit or no path is left out.
    auto take = [this](const QString &path, int type) {
        if (path.isEmpty())
            return;
        if (type & iFolderType_Mask_Dir)
            m_DirList.append(path);
        else if (type & iFolderType_Mask_Song)
            m_FileList.append(path);
    };

    // A selection is used alone: with "Sub" (a folder) and "a.flac" (a song) selected, m_DirList
    // becomes "Sub" and m_FileList "a.flac". Only without a selection do all rows count, so a
    // caller that must not act on the whole folder has to test m_SelectMap itself.
    if (!m_SelectMap.isEmpty()) {
        for (auto it = m_SelectMap.constBegin(); it != m_SelectMap.constEnd(); ++it)
            take(it.key(), it.value());
        return;
    }
    for (const CJsonNode &node : m_pListBrowser->GetNodeList())
        take(node.GetString("Path"), node.GetInt("Type"));
}

void BrowserWindow::SetSelectPathList()
{
    // Refreshes m_SelectMap, m_DirList and m_FileList as well, then joins the two lists with the
    // folders first.
    SetSelectPaths();
    m_PathList = m_DirList + m_FileList;
}

QStringList BrowserWindow::GetItemPaths(QString path, int type) const
{
    // An empty name would stand for the folder itself.
    if (path.isEmpty())
        return QStringList();
    // A type of -1 has every bit set, so a path that comes without a known type passes this test
    // and is returned.
    if (type & (iFolderType_Mask_Dir | iFolderType_Mask_Song))
        return QStringList{path};
    return QStringList();
}

// --- menus ------------------------------------------------------------------

namespace {

// A free function has no tr of its own; going through BrowserWindow keeps both words in that
// class's translation context.
QString OnOff(bool on)
{
    return on ? BrowserWindow::tr("on") : BrowserWindow::tr("off");
}

} // namespace

void BrowserWindow::SetPickerTopMenu()
{
    m_TopMenuMap.insert(iTopMenu_Reload, tr("Reload"));
    // The list of storages is no target folder, so it offers neither "Make a folder" nor a copy or
    // move.
    if (m_nFolderType & iFolderType_Mask_Root)
        return;
    if (m_nFolderType & iFolderType_Mask_FileMgr)
        m_TopMenuMap.insert(iTopMenu_MakeFolder, tr("Make a folder"));
    if (m_nPickMode == iPickMode_CopySelection || m_nPickMode == iPickMode_CopyItem)
        m_TopMenuMap.insert(iTopMenu_CopyHere, tr("Copy here"));
    else
        m_TopMenuMap.insert(iTopMenu_MoveHere, tr("Move here"));
}

// Builds the header menu for a page without a selection. The result says which header gets it:
// true for the root page's service header, false for the folder header. SlotTopMenu relies on
// this, so a new early return must match the header shown.
bool BrowserWindow::SetSelectOffTopMenu()
{
    const int t = m_nFolderType;
    m_TopMenuMap.clear();

    if (IsPicker()) {
        SetPickerTopMenu();
        return t & iFolderType_Mask_Root;
    }
    if (t & iFolderType_Mask_Root) {
        m_TopMenuMap.insert(iTopMenu_Reload, tr("Reload"));
        return true;
    }
    // A list of network shares holds no files, so adding a share is the only command besides
    // Reload.
    if (t & iFolderType_Mask_Net) {
        m_TopMenuMap.insert(iTopMenu_Reload, tr("Reload"));
        m_TopMenuMap.insert(iTopMenu_AddShare, tr("Add share"));
        return false;
    }

    // Either play bit is enough here. With a selection, SetSelectOnTopMenu tests Play_Check in
    // place of Play_Option.
    const bool play = t & (iFolderType_Mask_Play_Top | iFolderType_Mask_Play_Option);
    auto addPlay = [this]() {
        m_TopMenuMap.insert(iTopMenu_PlaySubDir,
                            QString("%1 - %2").arg(tr("Play subdirectories"), OnOff(m_pMgr->GetSubDir())));
        m_TopMenuMap.insert(iTopMenu_PlayNow, tr("Play now"));
        m_TopMenuMap.insert(iTopMenu_PlayLast, tr("Play last"));
        m_TopMenuMap.insert(iTopMenu_PlayNext, tr("Play next"));
        m_TopMenuMap.insert(iTopMenu_PlayClear, tr("Clear && Play"));
    };

    m_TopMenuMap.insert(iTopMenu_Reload, tr("Reload"));
    m_TopMenuMap.insert(iTopMenu_SelectAll, tr("Select all"));
    // UPnP pages leave here, so gain, conversion, cover search and folder making are never offered
    // for them.
    if (t & iFolderType_Mask_Upnp) {
        if (play)
            addPlay();
        return false;
    }
    if (play) {
        addPlay();
        m_TopMenuMap.insert(iTopMenu_GainSet, tr("Replaygain"));
        m_TopMenuMap.insert(iTopMenu_GainClear, tr("Clear replaygain"));
        m_TopMenuMap.insert(iTopMenu_ConvertFormat, tr("Convert audio format"));
    }
    if (t & iFolderType_Mask_Play_Select)
        m_TopMenuMap.insert(iTopMenu_SearchCoverArt, tr("Search coverart"));
    if (t & iFolderType_Mask_FileMgr)
        m_TopMenuMap.insert(iTopMenu_MakeFolder, tr("Make a folder"));
    // The folder's mask alone is not enough: the common mask has to carry the playlist bit too.
    // The entries gathered so far are thrown away, and the play entries come back only if there
    // are songs.
    if ((t & iFolderType_Mask_Pls) && (m_nCommonType & iFolderType_Mask_Pls)) {
        // A playlist file plays as a whole and holds no files to manage.
        m_TopMenuMap.clear();
        if (t & iFolderType_Mask_Song) {
            m_TopMenuMap.insert(iTopMenu_PlayNow, tr("Play now"));
            m_TopMenuMap.insert(iTopMenu_PlayLast, tr("Play last"));
            m_TopMenuMap.insert(iTopMenu_PlayNext, tr("Play next"));
            m_TopMenuMap.insert(iTopMenu_PlayClear, tr("Clear && Play"));
        }
    }
    return false;
}

// Counterpart of SetSelectOffTopMenu for a page with selected rows, with the same meaning of the
// result. Delete, Move and Copy of the header menu are offered only here, since they need a
// selection.
bool BrowserWindow::SetSelectOnTopMenu()
{
    const int t = m_nFolderType;
    m_TopMenuMap.clear();

    if (IsPicker()) {
        SetPickerTopMenu();
        return t & iFolderType_Mask_Root;
    }
    if (t & iFolderType_Mask_Root) {
        m_TopMenuMap.insert(iTopMenu_Reload, tr("Reload"));
        return true;
    }
    m_TopMenuMap.insert(iTopMenu_ClearAll, tr("Clear all"));
    if (t & (iFolderType_Mask_Play_Top | iFolderType_Mask_Play_Check)) {
        m_TopMenuMap.insert(iTopMenu_PlaySubDir,
                            QString("%1 - %2").arg(tr("Play subdirectories"), OnOff(m_pMgr->GetSubDir())));
        m_TopMenuMap.insert(iTopMenu_PlayNow, tr("Play now"));
        m_TopMenuMap.insert(iTopMenu_PlayLast, tr("Play last"));
        m_TopMenuMap.insert(iTopMenu_PlayNext, tr("Play next"));
        // In a menu text "&&" shows as one ampersand; a single one would mark a shortcut key.
        m_TopMenuMap.insert(iTopMenu_PlayClear, tr("Clear && Play"));
        m_TopMenuMap.insert(iTopMenu_GainSet, tr("Replaygain"));
        m_TopMenuMap.insert(iTopMenu_GainClear, tr("Clear replaygain"));
        m_TopMenuMap.insert(iTopMenu_ConvertFormat, tr("Convert audio format"));
    }
    if (t & iFolderType_Mask_FileMgr) {
        m_TopMenuMap.insert(iTopMenu_Overwrite, QString("%1 - %2").arg(tr("Overwrite"), OnOff(m_pMgr->GetOverwrite())));
        m_TopMenuMap.insert(iTopMenu_Delete, tr("Delete"));
        m_TopMenuMap.insert(iTopMenu_Move, tr("Move"));
        m_TopMenuMap.insert(iTopMenu_Copy, tr("Copy"));
    }
    return false;
}

void BrowserWindow::SlotTopMenu()
{
    // The menu is rebuilt from the current selection each time it is opened. That also keeps the
    // on and off labels right, because the two settings are read from the manager while the map is
    // filled.
    m_SelectMap = m_pListBrowser->GetSelectMap();
    const bool service = m_SelectMap.isEmpty() ? SetSelectOffTopMenu() : SetSelectOnTopMenu();
    FormPlay *form = service ? ServiceFormPlay() : FolderFormPlay();
    form->ClearMenu();
    form->SetMenu(m_TopMenuMap);
}

void BrowserWindow::SlotTopMenuAction(int menuID)
{
    // The ids are those put into m_TopMenuMap, so a new entry needs a case here as well; an
    // unknown id does nothing.
    switch (menuID) {
    case iTopMenu_Reload:
        DoTopMenuReload();
        break;
    case iTopMenu_SelectAll:
        m_pListBrowser->SelectAll();
        break;
    case iTopMenu_ClearAll:
        m_pListBrowser->ClearAll();
        break;
    case iTopMenu_PlaySubDir:
        // Only flips the setting in the manager. The label follows when the menu is next opened,
        // and nothing is sent to play.
        m_pMgr->SetSubDir(!m_pMgr->GetSubDir());
        break;
    case iTopMenu_PlayClear:
        SlotPlayAll(iPlayWhere_Clear);
        break;
    case iTopMenu_PlayNow:
        SlotPlayAll(iPlayWhere_Now);
        break;
    case iTopMenu_PlayNext:
        SlotPlayAll(iPlayWhere_Next);
        break;
    case iTopMenu_PlayLast:
        SlotPlayAll(iPlayWhere_Last);
        break;
    case iTopMenu_ConvertFormat:
        DoTopMenuConvert();
        break;
    case iTopMenu_Delete:
        DoTopMenuDelete();
        break;
    case iTopMenu_Overwrite:
        m_pMgr->SetOverwrite(!m_pMgr->GetOverwrite());
        break;
    case iTopMenu_MakeFolder:
        m_pFiles->MakeFolder();
        break;
    case iTopMenu_Move:
        DoTopMenuCopy(true);
        break;
    case iTopMenu_Copy:
        DoTopMenuCopy(false);
        break;
    case iTopMenu_MoveHere:
        DoTopMenuCopyHere(true);
        break;
    case iTopMenu_CopyHere:
        DoTopMenuCopyHere(false);
        break;
    case iTopMenu_AddShare:
        DoTopMenuAddShare();
        break;
    case iTopMenu_SearchCoverArt:
        DoTopMenuSearchCoverArt();
        break;
    case iTopMenu_GainSet:
        DoTopMenuReplayGain("Set");
        break;
    case iTopMenu_GainClear:
        DoTopMenuReplayGain("Clear");
        break;
    default:
        break;
    }
}

void BrowserWindow::SetOptionMenu(int type)
{
    UtilQuillmer::DebugTypeForBrowser("SetOptionMenu", type);
    m_OptionMenuMap.clear();
    if (m_nPickMode == iPickMode_CopyItem || m_nPickMode == iPickMode_MoveItem)
        return;

    // UPnP items skip the first block, whose gain and conversion entries are not meant for them,
    // and get their four play entries further down.
    const bool upnp = type & iFolderType_Mask_Upnp;
    if ((type & (iFolderType_Mask_Play_Option | iFolderType_Mask_Play_Check)) && !upnp) {
        m_OptionMenuMap.insert(iOptionMenu_PlaySubDir,
                               QString("%1 - %2").arg(tr("Play subdirectories"), OnOff(m_pMgr->GetSubDir())));
        m_OptionMenuMap.insert(iOptionMenu_PlayNow, tr("Play now"));
        m_OptionMenuMap.insert(iOptionMenu_PlayLast, tr("Play last"));
        m_OptionMenuMap.insert(iOptionMenu_PlayNext, tr("Play next"));
        m_OptionMenuMap.insert(iOptionMenu_PlayClear, tr("Clear && Play"));
        m_OptionMenuMap.insert(iOptionMenu_GainSet, tr("Replaygain"));
        m_OptionMenuMap.insert(iOptionMenu_GainClear, tr("Clear replaygain"));
        m_OptionMenuMap.insert(iOptionMenu_ConvertFormat, tr("Convert audio format"));
    }
    if (type & iFolderType_Mask_Dir) {
        // The scan bit tells whether the folder can be taken out of the music database or added to
        // it; just one of the two is offered.
        if (type & iFolderType_Mask_Scan)
            m_OptionMenuMap.insert(iOptionMenu_RemoveMusicDB, tr("Remove from Music DB"));
        else
            m_OptionMenuMap.insert(iOptionMenu_ScanMusicDB, tr("Scan Music DB"));
    }
    if (type & iFolderType_Mask_FileMgr) {
        m_OptionMenuMap.insert(iOptionMenu_Rename, tr("Rename"));
        m_OptionMenuMap.insert(iOptionMenu_Delete, tr("Delete"));
        m_OptionMenuMap.insert(iOptionMenu_Overwrite,
                               QString("%1 - %2").arg(tr("Overwrite"), OnOff(m_pMgr->GetOverwrite())));
        m_OptionMenuMap.insert(iOptionMenu_Move, tr("Move"));
        m_OptionMenuMap.insert(iOptionMenu_Copy, tr("Copy"));
    }
    if ((type & iFolderType_Mask_Play_Select) && !upnp) {
        m_OptionMenuMap.insert(iOptionMenu_TagEdit, tr("Edit tag"));
        m_OptionMenuMap.insert(iOptionMenu_SearchCoverArt, tr("Search coverart"));
    }
    // A playlist song that went through the first block meets the same ids again. Inserting an
    // existing key replaces its value, so no entry appears twice.
    if ((type & (iFolderType_Mask_Upnp | iFolderType_Mask_Pls)) && (type & iFolderType_Mask_Song)) {
        m_OptionMenuMap.insert(iOptionMenu_PlayNow, tr("Play now"));
        m_OptionMenuMap.insert(iOptionMenu_PlayLast, tr("Play last"));
        m_OptionMenuMap.insert(iOptionMenu_PlayNext, tr("Play next"));
        m_OptionMenuMap.insert(iOptionMenu_PlayClear, tr("Clear && Play"));
    }
    if (type & iFolderType_Mask_Net) {
        m_OptionMenuMap.insert(iOptionMenu_ModifyShare, tr("Modify share"));
        m_OptionMenuMap.insert(iOptionMenu_DeleteShare, tr("Delete share"));
    }
}

void BrowserWindow::SlotSelectMenu(QModelIndex modelIndex, QPoint point)
{
    // popup() returns at once, so the row must be kept until SlotMenuAction is called for the
    // chosen entry.
    m_ModelIndex = modelIndex;
    SetOptionMenu(modelIndex.data(ListBrowserRole::Type).toInt());

    MenuFill::Fill(m_Menu, m_OptionMenuMap);
    // The point is in the coordinates of the list's viewport, so it is mapped from there and not
    // from the page.
    m_Menu->popup(m_pListBrowser->GetListView()->viewport()->mapToGlobal(point));
}

void BrowserWindow::SlotMenuAction(QAction *action)
{
    // The row may be gone (the list was reloaded while the menu was open).
    if (!action || !m_ModelIndex.isValid())
        return;
    const int id = m_ModelIndex.data(ListBrowserRole::Id).toInt();
    const int type = m_ModelIndex.data(ListBrowserRole::Type).toInt();
    CJsonNode node;
    if (!node.SetContent(m_ModelIndex.data(ListBrowserRole::Node).toString()))
        return;
    // Playing a playlist entry reads "id" from the node, so the row's own number is written into
    // it here. Without it DoOptionMenuPlay would not know which entry is meant.
    node.Add("id", id);
    SlotOptionMenuAction(node, type, action->data().toInt());
}

void BrowserWindow::SlotOptionMenuAction(CJsonNode node, int type, int menuID)
{
    // The path is relative to the page's folder; the methods of m_pFiles get it as it is and
    // combine it with the folder themselves.
    const QString path = node.GetString("Path");
    switch (menuID) {
    case iOptionMenu_PlaySubDir:
        m_pMgr->SetSubDir(!m_pMgr->GetSubDir());
        break;
    case iOptionMenu_PlayNow:
        DoOptionMenuPlay(node, type, iPlayWhere_Now);
        break;
    case iOptionMenu_PlayLast:
        DoOptionMenuPlay(node, type, iPlayWhere_Last);
        break;
    case iOptionMenu_PlayNext:
        DoOptionMenuPlay(node, type, iPlayWhere_Next);
        break;
    case iOptionMenu_PlayClear:
        DoOptionMenuPlay(node, type, iPlayWhere_Clear);
        break;
    case iOptionMenu_GainSet:
        m_pFiles->ReplayGain(GetItemPaths(path, type), "Set");
        break;
    case iOptionMenu_GainClear:
        m_pFiles->ReplayGain(GetItemPaths(path, type), "Clear");
        break;
    case iOptionMenu_ScanMusicDB:
        m_pFiles->ScanDB(path, true);
        break;
    case iOptionMenu_RemoveMusicDB:
        m_pFiles->ScanDB(path, false);
        break;
    case iOptionMenu_ConvertFormat:
        // Path and type are captured by value, since the row may be reloaded while the format box
        // is open; the command still means the row that was clicked.
        m_pFiles->Convert([this, path, type]() { return GetItemPaths(path, type); });
        break;
    case iOptionMenu_Rename:
        m_pFiles->Rename(path);
        break;
    case iOptionMenu_Delete:
        m_pFiles->Delete(GetItemPaths(path, type));
        break;
    case iOptionMenu_Overwrite:
        m_pMgr->SetOverwrite(!m_pMgr->GetOverwrite());
        break;
    case iOptionMenu_Move:
        DoOptionMenuCopy(path, type, true);
        break;
    case iOptionMenu_Copy:
        DoOptionMenuCopy(path, type, false);
        break;
    case iOptionMenu_TagEdit:
        DoOptionMenuEditTag(path, type);
        break;
    case iOptionMenu_SearchCoverArt:
        DoOptionMenuSearchCoverArt(path, type);
        break;
    case iOptionMenu_ModifyShare:
        // Only asks for the share's data. The box opens in SlotRespSMBInfo once the answer is
        // there.
        m_pMgr->RequestSmbInfo(m_nEventID, path);
        break;
    case iOptionMenu_DeleteShare:
        m_pMgr->RequestSmbDel(m_nEventID, path);
        break;
    default:
        break;
    }
}

// --- file operations --------------------------------------------------------

void BrowserWindow::DoTopMenuConvert()
{
    // Convert calls this after the format is chosen, so the selection is read at that time. With
    // nothing selected, m_PathList holds all folders and songs of the list.
    m_pFiles->Convert([this]() {
        SetSelectPathList();
        return m_PathList;
    });
}

void BrowserWindow::DoTopMenuDelete()
{
    // Deleting takes the selection only: an empty selection must never
    // stand for the whole folder here.
    SetSelectPathList();
    // The test must be on m_SelectMap and not on m_PathList: in a folder of three songs with none
    // selected, m_PathList holds all three while m_SelectMap is empty.
    if (m_SelectMap.isEmpty()) {
        LogWarning("nothing selected to delete");
        return;
    }
    m_pFiles->Delete(m_PathList);
}

void BrowserWindow::DoTopMenuReplayGain(QString action)
{
    // Unlike deleting, this may cover the whole folder: without a selection all listed folders and
    // songs are sent.
    SetSelectPathList();
    m_pFiles->ReplayGain(m_PathList, action);
}

// --- copy and move targets --------------------------------------------------

bool BrowserWindow::Confirm(const QString &text)
{
    CommonDialog dialog(this, QString(), text);
    dialog.ShowCancel(true);
    return DialogRunner::Exec(*this, &dialog) == QDialog::Accepted;
}

void BrowserWindow::StartPick(int mode, const QString &path, int type)
{
    // Opens a picker chain at the storages. An empty path with type -1 stands for the selection,
    // which stays in this page and is read only when the target is known.
    if (!Confirm(tr("Select target storage")))
        return;
    BrowserWindow *child = OpenChild(QString());
    // The mode must be set before RequestRoot, because IsPicker decides there which list is asked
    // for.
    child->SetPickMode(mode, path, type);
    emit child->SigAddWidget(child, tr("Browser"));
    child->RequestRoot(QString());
}

void BrowserWindow::DoOptionMenuCopy(QString path, int type, bool move)
{
    StartPick(move ? iPickMode_MoveItem : iPickMode_CopyItem, path, type);
}

void BrowserWindow::DoTopMenuCopy(bool move)
{
    StartPick(move ? iPickMode_MoveSelection : iPickMode_CopySelection, QString(), -1);
}

void BrowserWindow::DoTopMenuCopyHere(bool move)
{
    if (!IsPicker())
        return;
    const QString text = move ? tr("Do you want to move the selected files to this folder?")
                              : tr("Do you want to copy the selected files to this folder?");
    if (!Confirm(text))
        return;

    QString path;
    int type = -1;
    // Only the item modes carry a path and a type. For a selection the empty path and -1 are sent,
    // which SlotCopyHere takes as the sign to read its own selection.
    if (m_nPickMode == iPickMode_CopyItem || m_nPickMode == iPickMode_MoveItem) {
        path = m_strItemPath;
        type = m_nItemType;
    }
    // The target is sent before the page asks to be removed, so the signal still comes from a page
    // in its place.
    emit SigCopyHere(move, m_strPath, path, type);
    emit SigRemoveWidget(this);
}

void BrowserWindow::SlotCopyHere(bool move, QString dstPath, QString path, int type)
{
    // A picker only relays the target to its opener and closes; the first page without a pick mode
    // does the copy. If "Music" opened the storages, then "disk", then "disk/Backup", choosing the
    // last one passes through "disk" and the storages, closes them all, and "Music" sends its
    // items to "disk/Backup".
    if (m_nPickMode == iPickMode_CopySelection || m_nPickMode == iPickMode_MoveSelection) {
        emit SigCopyHere(move, dstPath, QString(), -1);
        emit SigRemoveWidget(this);
        return;
    }
    if (m_nPickMode == iPickMode_CopyItem || m_nPickMode == iPickMode_MoveItem) {
        emit SigCopyHere(move, dstPath, m_strItemPath, m_nItemType);
        emit SigRemoveWidget(this);
        return;
    }

    QStringList sources;
    // A path or a type other than -1 means one row. Otherwise the selection is read now, not when
    // the pick began.
    if (!path.isEmpty() || type != -1) {
        sources = GetItemPaths(path, type);
    } else {
        SetSelectPathList();
        sources = m_PathList;
    }
    // The sources are names within this page's folder, while the target is a full path built up by
    // the picker pages.
    m_pFiles->Copy(sources, dstPath, move);
}

// --- network shares ---------------------------------------------------------

void BrowserWindow::DoTopMenuAddShare()
{
    EditShare(nullptr);
}

void BrowserWindow::SlotRespSMBInfo(CJsonNode node)
{
    EditShare(&node);
}

void BrowserWindow::EditShare(const CJsonNode *info)
{
    // Serves both cases: without info the box adds a new share, with info it starts from an
    // existing one. Either way the accepted data goes out by the same RequestSmbSet.
    AddShareDialog dialog(*this);
    if (info) {
        dialog.SetAddr(m_pMgr->GetAddr(), m_nEventID);
        dialog.SetInfo(*info);
    } else {
        // The dialog asks for workgroups, servers and shares while it is
        // given the device.
        m_pLoading = UtilQuillmer::StartLoading(parentWidget() ? parentWidget() : this);
        dialog.SetAddr(m_pMgr->GetAddr(), m_nEventID);
        // The overlay has to be gone before the box runs, or it would stay over the page for as
        // long as the box is open.
        UtilQuillmer::StopLoading(m_pLoading);
        m_pLoading = nullptr;
    }
    if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
        return;
    m_pMgr->RequestSmbSet(m_nEventID, dialog.GetInfo());
}

// --- tags and cover art -----------------------------------------------------

void BrowserWindow::DoOptionMenuEditTag(QString path, int type)
{
    // The song's full path is kept in m_strItemPath, because the tags are saved later, in
    // SlotInfoTagUpdate, which gets only the node. Changing the field between the two would save
    // the tags to another song.
    Q_UNUSED(type)
    m_strItemPath = FullPath(path);

    const struct
    {
        QStringList *list;
        int category;
    } lists[] = {
        {&m_AlbumList, iCategory_Album}, {&m_AlbumArtistList, iCategory_AlbumArtist}, {&m_ArtistList, iCategory_Artist},
        {&m_GenreList, iCategory_Genre}, {&m_ComposerList, iCategory_Composer},       {&m_MoodList, iCategory_Mood},
    };
    for (const auto &entry : lists) {
        // Lists that are already filled are reused, so each category is normally asked for once
        // per page; one that came back empty is asked for again next time.
        if (entry.list->isEmpty())
            m_pMgr->RequestCategoryList(entry.category);
    }
    // Comes last because the answer opens the tag box. Requests block, so the name lists are
    // filled by then.
    m_pMgr->RequestInfoSong(m_strItemPath);
}

void BrowserWindow::SlotRespCategoryList(QList<CJsonNode> list)
{
    if (list.isEmpty())
        return;
    // The answer does not say which category it belongs to, so the first item's keys decide:
    // {"Artist": "X"} fills m_ArtistList. The order of the table counts when several keys have a
    // value, since the search stops at the first: an item with "Album" and "Artist" is taken as an
    // album list.
    const CJsonNode first = list.first();
    const struct
    {
        const char *key;
        QStringList *list;
    } keys[] = {
        {"Album", &m_AlbumList}, {"AlbumArtist", &m_AlbumArtistList}, {"Artist", &m_ArtistList},
        {"Genre", &m_GenreList}, {"Composer", &m_ComposerList},       {"Mood", &m_MoodList},
    };
    for (const auto &entry : keys) {
        if (first.GetString(entry.key).isEmpty())
            continue;
        // Cleared first, so that a repeated answer replaces the names and does not add them a
        // second time.
        entry.list->clear();
        for (const CJsonNode &node : list)
            entry.list->append(node.GetString(entry.key));
        return;
    }
}

void BrowserWindow::SlotInfoTagUpdate(CJsonNode node)
{
    TrackInfoDialog dialog;
    dialog.SetTitle(tr("Tag info"));
    dialog.SetAddr(m_pMgr->GetAddr());
    dialog.SetAlbumList(m_AlbumList);
    dialog.SetAlbumArtistList(m_AlbumArtistList);
    dialog.SetArtistList(m_ArtistList);
    dialog.SetGenreList(m_GenreList);
    dialog.SetComposerList(m_ComposerList);
    dialog.SetMoodList(m_MoodList);
    dialog.SetEditMode(1);
    dialog.SetNodeData(node);
    if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
        return;
    CJsonNode tags = dialog.GetNodeData();
    // These two keys belong to the device's answer and are no tags, so they are taken out before
    // the node is sent back.
    tags.Del("success");
    tags.Del("msg");
    m_pMgr->RequestInfoSetTag(tags, m_strItemPath);
}

void BrowserWindow::DoOptionMenuSearchCoverArt(QString path, int type)
{
    QString keyword;
    QString artist;
    // The row is found by its path; its title and second line preset the search.
    QStandardItemModel *model = m_pListBrowser->AllRows();
    // The search ends at the first row with this path. If there is none, both texts stay empty and
    // the box opens without a preset.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(ListBrowserRole::Path).toString() == path) {
            keyword = index.data(ListBrowserRole::Title).toString();
            artist = index.data(ListBrowserRole::Bot).toString();
            break;
        }
    }
    SearchCoverArt(keyword, artist, true, path, type);
}

void BrowserWindow::DoTopMenuSearchCoverArt()
{
    // The last two values are not read when single is false.
    SearchCoverArt(QString(), QString(), false, QString(), -1);
}

// Two ways lead to RequestSetArt: an image file chosen on the device, or a search result the user
// has confirmed. Cancelling any box on the way ends the method with nothing sent. The lambda
// captures by reference and reads the selection only when called, so it must not outlive this
// method.
void BrowserWindow::SearchCoverArt(QString keyword, QString artist, bool single, QString path, int type)
{
    // One row sets its own song's cover (a folder row: the folder's);
    // the header menu the selected songs, or every song of the folder.
    auto songFiles = [&]() -> QStringList {
        if (single)
            return (type & iFolderType_Mask_Song) ? QStringList{path} : QStringList();
        SetSelectPaths();
        return m_FileList;
    };

    SearchCoverArtDialog search;
    search.SetKeyword(keyword);
    search.SetArtist(artist);
    if (DialogRunner::Exec(*this, &search) != QDialog::Accepted)
        return;
    const QString site = search.GetSite();
    keyword = search.GetKeyword();
    artist = search.GetArtist();

    // The site's name doubles as the switch between the two ways: one that contains "Browser"
    // opens the device's own folders instead of a search.
    if (site.contains("Browser")) {
        BrowserDialog dialog(this, m_pMgr->GetAddr(), m_nEventID);
        dialog.SetBrowserMode(5, QString(), -1);
        dialog.Init();
        if (DialogRunner::Exec(*this, &dialog) == QDialog::Accepted)
            DoSetCoverArtFile(dialog.GetPath(), songFiles());
        return;
    }

    // The search gets the texts as the user left them in the first box, not the presets passed in.
    SearchCoverArtResultDialog result(this, QString());
    result.SetAddr(m_pMgr->GetAddr());
    result.Search(site, keyword, artist);
    if (DialogRunner::Exec(*this, &result) != QDialog::Accepted)
        return;
    ConfirmCoverArtDialog confirm;
    // The preview shows the local file of the result, while the request below sends the result's
    // own image and thumbnail values.
    confirm.SetCoverArt(result.GetLocalFile());
    if (DialogRunner::Exec(*this, &confirm) != QDialog::Accepted)
        return;
    const QString image = result.GetImage();
    const QString thumb = result.GetThum();
    m_pMgr->RequestSetArt(m_strPath, songFiles(), image, thumb, m_nEventID);
}

void BrowserWindow::DoSetCoverArtFile(QString path, const QStringList &songFiles)
{
    // The path is used without this page's folder in front, since it comes from another browser:
    // host "device" and path "Music/cover.jpg" lead to "/File/Music/cover.jpg" on port 50006.
    const QString addr = QString("http://%1:%2/%3/%4").arg(DeviceHost(), kImagePort, kImageKind, path);
    const QString localFile = UtilQuillmer::GetCoverArtDir() + "/" + UtilQuillmer::GetCoverArtFileName(addr);
    ConfirmCoverArtDialog confirm;
    confirm.SetCoverArt(localFile);
    if (DialogRunner::Exec(*this, &confirm) != QDialog::Accepted)
        return;
    // The image argument stays empty here and the device's address goes in the place of the
    // thumbnail; a search result fills both.
    m_pMgr->RequestSetArt(m_strPath, songFiles, QString(), addr, m_nEventID);
}
