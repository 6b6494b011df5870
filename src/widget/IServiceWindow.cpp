/*
 * Browses internet music services: a grid of services leads to lists, and most choices open a
 * child window that sends its own request and shows the answer. Qobuz entries are told apart by
 * type bits and go through m_pQobuzMgr; the other services follow addresses through m_pAirableMgr.
 * Requests run inside Send, which shows the busy mark and notes which list a next page belongs to,
 * and the reply slots drop pages of a list since replaced. Replies fill m_pListBrowser and set
 * m_nItemType, on which the top menu depends. A reload repeats the first request of the list.
 */
#include "widget/IServiceWindow.h"

#include <QAction>
#include <QDialog>
#include <QGridLayout>
#include <QListView>
#include <QMenu>
#include <QUrl>

#include "dialog/AddQobuzPlaylist.h"
#include "dialog/CommonDialog.h"
#include "dialog/SearchDialog.h"
#include "dialog/SearchHistoryDialog.h"
#include "dialog/SetupReservationRecordingDialog.h"
#include "dialog/WebLogin.h"
#include "manager/AirableManager.h"
#include "manager/QobuzManager.h"
#include "util/MenuFill.h"
#include "util/DeviceTypes.h"
#include "util/DialogRunner.h"
#include "util/Loading.h"
#include "util/StyleSheetUtil.h"
#include "util/UtilQuillmer.h"
#include "util/log.h"
#include "widget/MenuIds.h"
#include "widget/PageFrames.h"
#include "widget/QobuzPaging.h"
#include "widget/SideMenuId.h"
#include "widget/formBottom/IconService.h"
#include "widget/formBottom/ListBrowser.h"
#include "widget/formTop/FormPlay.h"
#include "widget/formTop/InfoBrowser.h"
#include "widget/formTop/InfoService.h"

namespace {

// Menu ids of this page that the shared lists do not name.
enum
{
    kTopMenuDeleteFavorite = 18,
    kOptionMenuDeletePlaylist = 14,
    kOptionMenuActAdd = 26,
    kOptionMenuActRemove = 27,
    kOptionMenuRecord = iOptionMenu_SetupReservation
};

const int kPageCount = QobuzPaging::kPageCount;
// An entry with one of these bits can be played. SelectTitleForAirable tests the record and folder
// bits first, so an entry that also has one of those is edited or opened instead.
const int kAirablePlayMask = iAirableType_Mask_Track | iAirableType_Mask_Program | iAirableType_Mask_Radio
                             | iAirableType_Mask_Feed | iAirableType_Mask_Play;
const char kSearchIcon[] = ":/resource/internets-icon40-search.png";

// One entry of a menu the page builds itself. A null coverArt leaves the
// key out.
CJsonNode Entry(int type, const QString &top, const QString &coverArt, const QString &id = QString(), int itemType = -1,
                const QString &genreID = QString())
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Type", type);
    node.Add("Top", top);
    if (!coverArt.isNull())
        node.Add("CoverArt", coverArt);
    if (!id.isNull())
        node.Add("ID", id);
    if (!genreID.isNull())
        node.Add("GenreID", genreID);
    if (itemType >= 0)
        node.Add("ItemType", itemType);
    return node;
}

const QString kEmpty = QString("");

} // namespace

IServiceWindow::IServiceWindow(QWidget *parent, const QString &addr, const int &eventID)
    : Page(parent)
    , m_pAirableMgr(new AirableManager(this))
    , m_pQobuzMgr(new QobuzManager(this))
    , m_Menu(new QMenu(this))
    , m_nServiceType(-1)
    , m_nItemType(-1)
    , m_nEventID(eventID)
    , m_bGenre(false)
    , m_bReload(false)
    , m_QobuzPaging(m_pQobuzMgr)
    , m_QobuzLogin(this)
    , m_AirableLogin(this)
{
    // Has to come before the connections below, which use the browser, icon and list widgets made
    // in it.
    SetupUi();

    m_pAirableMgr->SetAddr(addr);
    m_pQobuzMgr->SetAddr(addr);

    // Connected by name because the parent is known here only as a QWidget. A child's logout calls
    // the parent's slot, which emits the same signal again, so the news climbs from window to
    // window.
    ConnectByName(this, "SigRespLogout()", parent, "SlotRespAirableLogout()");

    connect(m_pQobuzMgr, &QobuzManager::SigRespLoginFail, this, &IServiceWindow::SlotRespQobuzLoginFail);
    connect(m_pQobuzMgr, &QobuzManager::SigRespLoginSuccess, this, &IServiceWindow::SlotRespQobuzLoginSuccess);
    connect(m_pQobuzMgr, &QobuzManager::SigRespList, this, &IServiceWindow::SlotRespQobuzList);
    connect(m_pQobuzMgr, &QobuzManager::SigListUpdate, this, &IServiceWindow::SlotListUpdate);

    connect(m_pAirableMgr, &AirableManager::SigRespError, this, &IServiceWindow::SlotRespError);
    // The manager's own logout reply goes straight to the parent's slot and not through the one of
    // this window.
    ConnectByName(m_pAirableMgr, "SigRespLogout()", parent, "SlotRespAirableLogout()");
    connect(m_pAirableMgr, &AirableManager::SigRespLoginFail, this, &IServiceWindow::SlotRespAirableLoginFail);
    connect(m_pAirableMgr, &AirableManager::SigRespLoginSuccess, this, &IServiceWindow::SlotRespAirableLoginSuccess);
    connect(m_pAirableMgr, &AirableManager::SigListUpdate, this, &IServiceWindow::SlotListUpdate);
    connect(m_pAirableMgr, &AirableManager::SigRespAuth, this, &IServiceWindow::SlotRespAuth);
    connect(m_pAirableMgr, &AirableManager::SigRespURL, this, &IServiceWindow::SlotRespURL);
    connect(m_pAirableMgr, &AirableManager::SigRespForm, this, &IServiceWindow::SlotRespForm);
    connect(m_pAirableMgr, &AirableManager::SigCoverArtUpdate, this, &IServiceWindow::SlotCoverArtUpdate);

    FormPlay *play = m_pInfoBrowser->GetFormPlay();
    // The lambda lets the default argument of SlotPlayAll apply; a direct connection to the member
    // function would have no value for it.
    connect(play, &FormPlay::SigPlayAll, this, [this]() { SlotPlayAll(); });
    connect(play, &FormPlay::SigPlayRandom, this, &IServiceWindow::SlotPlayRandom);
    connect(play, &FormPlay::SigMenu, this, &IServiceWindow::SlotTopMenu);
    connect(play, &FormPlay::SigMenuAction, this, &IServiceWindow::SlotTopMenuAction);

    connect(m_pIconService->GetDelegate(), QOverload<int>::of(&IconServiceDelegate::SigSelectTitle), this,
            &IServiceWindow::SlotSelectIconTitle);
    connect(m_pListBrowser, &ListBrowser::SigReqCoverArt, this, &IServiceWindow::SlotReqCoverArt);
    connect(m_pListBrowser, &ListBrowser::SigAppendList, this, &IServiceWindow::SlotAppendList);
    ListBrowserDelegate *delegate = m_pListBrowser->GetDelegate();
    // The play icon and the title lead to the same slot, so the type of the row, not the place
    // clicked, decides what happens.
    connect(delegate, &ListBrowserDelegate::SigSelectPlay, this, &IServiceWindow::SlotSelectTitle);
    connect(delegate, &ListBrowserDelegate::SigSelectTitle, this, &IServiceWindow::SlotSelectTitle);
    connect(delegate, &ListBrowserDelegate::SigSelectMenu, this, &IServiceWindow::SlotSelectMenu);
    connect(m_Menu, &QMenu::triggered, this, &IServiceWindow::SlotMenuAction);

    m_Menu->setStyleSheet(StyleSheetUtil::MenuStyle());
}

IServiceWindow::~IServiceWindow()
{
    delete m_pAirableMgr;
    delete m_pQobuzMgr;
    delete m_pInfoService;
    delete m_pInfoBrowser;
    delete m_pIconService;
    delete m_pListBrowser;
    // Cut off before it is deleted, so that nothing the menu emits while it goes can reach a slot
    // of a window that is half torn down.
    disconnect(m_Menu, nullptr, this, nullptr);
    delete m_Menu;
}

void IServiceWindow::SetupUi()
{
    setObjectName("IServiceWindow");
    setWindowTitle(tr("Form"));
    resize(400, 400);

    m_Frames = PageFrames::Build(this);
    // Made in the frames that show them, each pair in one cell: a view
    // moved there later loses the focus the page change gave it. Panes and
    // views wait hidden until the page knows what it shows.
    m_pInfoService = new InfoService(m_Frames.top);
    m_pInfoBrowser = new InfoBrowser(m_Frames.top);
    m_pIconService = new IconService(m_Frames.bottom);
    m_pListBrowser = new ListBrowser(m_Frames.bottom);
    // The parent frame tells which grid takes a widget: those made in the top frame go to gridTop,
    // the others to gridBottom. Since both widgets of a pair fill cell 0,0, a page should show one
    // of each pair.
    for (QWidget *widget : {static_cast<QWidget *>(m_pInfoService), static_cast<QWidget *>(m_pInfoBrowser),
                            static_cast<QWidget *>(m_pIconService), static_cast<QWidget *>(m_pListBrowser)}) {
        widget->hide();
        (m_Frames.top->isAncestorOf(widget) ? m_Frames.gridTop : m_Frames.gridBottom)->addWidget(widget, 0, 0);
    }
}

bool IServiceWindow::IsQobuz() const
{
    return m_nServiceType == iIServiceType_Qobuz;
}

// Runs one request under a ticket, with the busy mark up. A caller asking for a next page passes
// m_Fill.Newest() as appendFill, and StaleAppend uses it while the answer is handled. Requests for
// a new list leave it at its default.
template <typename Request>
void IServiceWindow::Send(Request request, int appendFill)
{
    // No page is freed inside one of its own waits (PageHistory), so the
    // scope and the busy mark outlive the request.
    const AnswerTicket::Scope asked(m_Fill, appendFill);
    StartBusy();
    request();
    StopBusy();
}

// Tells a reply slot whether the answer being handled is a next page whose list has been replaced
// meanwhile. An answer to anything but a next page is not stale. SlotListUpdate calls
// m_Fill.Next(), after which pages asked for earlier no longer count as newest.
bool IServiceWindow::StaleAppend() const
{
    if (m_Fill.Answering() == AnswerTicket::kNone)
        return false;
    // A Qobuz reload keeps the old rows until its answer: a next page
    // answered before it still continues them.
    return !m_Fill.IsNewest() || (IsQobuz() && m_bReload);
}

void IServiceWindow::StartBusy()
{
    // A second call while busy does nothing, so one loading mark exists at a time and its pointer
    // is not overwritten.
    if (m_bBusy)
        return;
    m_bBusy = true;
    m_pLoading = UtilQuillmer::StartLoading(this);
}

void IServiceWindow::StopBusy()
{
    // Reply slots call this as soon as an answer arrives, and Send calls it again when the request
    // returns. The flag makes the second call harmless and keeps a null pointer from reaching
    // StopLoading.
    if (!m_bBusy)
        return;
    m_bBusy = false;
    UtilQuillmer::StopLoading(m_pLoading);
    m_pLoading = nullptr;
}

// --- frame: grid, child pages, logins, errors, cover art ---

void IServiceWindow::SetServiceList(QList<CJsonNode> services)
{
    m_pInfoService->show();
    m_pIconService->show();
    // The icon is chosen from the service's Type and stored in its node before the grid gets the
    // list.
    for (CJsonNode &node : services)
        node.Add("CoverArt", UtilQuillmer::GetServiceIcon(iSideMenu_IService, node.GetInt("Type")));
    m_pInfoService->SetTitle(tr("Internet service"));
    m_pIconService->SetNodeList(services, iIconService_IService);
}

void IServiceWindow::SetBrowserView(bool showPlayAll, bool showMenu)
{
    m_pInfoBrowser->show();
    m_pListBrowser->show();
    FormPlay *play = m_pInfoBrowser->GetFormPlay();
    play->ShowPlayAll(showPlayAll);
    // The menu button is left untouched for the radio service. The same test guards SlotRespURL
    // and both top menu builders, so a change to it has to be made in all of them.
    if (m_nServiceType != iIServiceType_Radios)
        play->ShowMenu(showMenu);
    m_pInfoBrowser->SetCoverArt(UtilQuillmer::GetServiceIcon(iSideMenu_IService, m_nServiceType));
}

// Makes a child with the same device address and event id, sets its service and hands it over for
// display. Without browserView its panes stay hidden until a reply shows them, as
// SlotRespQobuzList does once it knows which buttons fit. The caller sends the request afterwards,
// through the child.
IServiceWindow *IServiceWindow::OpenChild(int serviceType, bool browserView)
{
    IServiceWindow *child = new IServiceWindow(this, m_pAirableMgr->GetAddr(), m_nEventID);
    child->m_nServiceType = serviceType;
    if (browserView)
        child->SetBrowserView(false, false);
    Push(child);
    return child;
}

void IServiceWindow::Push(IServiceWindow *child)
{
    emit child->SigAddWidget(child, tr("Internet service"));
}

void IServiceWindow::SlotRespAirableLogout()
{
    StopBusy();
    emit SigRespLogout();
}

void IServiceWindow::SlotRespError(QString errMsg)
{
    // The message waits for the user, so the busy mark is taken down first instead of staying up
    // behind it.
    StopBusy();
    // The refusal of an old list's next page speaks of no list shown now.
    if (StaleAppend())
        return;
    CommonDialog dialog(this, QString(), errMsg);
    DialogRunner::Exec(*this, &dialog);
}

void IServiceWindow::SlotSelectIconTitle(int nType)
{
    if (nType == iIServiceType_Qobuz) {
        UtilQuillmer::DebugTypeForQobuz("SlotSelectIconTitle", nType);
        // The first attempt carries no id or password. On success the Qobuz menu opens; on failure
        // SlotRespQobuzLoginFail asks the user and tries again with what was typed.
        Send([this]() { m_pQobuzMgr->RequestLogin(QString(), QString()); });
    } else if (nType >= iIServiceType_Radios && nType <= iIServiceType_AmazonMusic) {
        // The other services are recognised by lying between two ids, so a service numbered
        // outside that range would do nothing when clicked.
        UtilQuillmer::DebugTypeForIService("SlotSelectIconTitle", nType);
        Send([this, nType]() { m_pAirableMgr->RequestAuth(nType); });
    }
}

void IServiceWindow::SlotRespQobuzLoginFail(CJsonNode node)
{
    StopBusy();
    // A refused retry reaches this slot again, so the login dialog can come back until a login
    // succeeds or the user gives up.
    m_QobuzLogin.Run(node, nullptr, [this](const CJsonNode &, const QString &id, const QString &pass) {
        Send([this, id, pass]() { m_pQobuzMgr->RequestLogin(id, pass); });
    });
}

void IServiceWindow::SlotRespQobuzLoginSuccess()
{
    StopBusy();
    ShowQobuzTopMenu();
}

void IServiceWindow::SlotRespAirableLoginFail(CJsonNode node)
{
    StopBusy();
    // The first callback keeps the address from the reply, because SlotRespAirableLoginSuccess may
    // have to open it. The second sends what was typed, and marks the login as one to be saved
    // when the address contains "oauth" in lower case.
    m_AirableLogin.Run(
        node, [this](const CJsonNode &reply) { m_strWebURL = reply.GetString("Url"); },
        [this](const CJsonNode &reply, const QString &id, const QString &pass) {
            const int type = reply.GetInt("Type");
            const bool saveAuth = reply.GetString("Url").contains("oauth", Qt::CaseSensitive);
            Send([this, type, id, pass, saveAuth]() { m_pAirableMgr->RequestLogin(type, id, pass, saveAuth); });
        });
}

void IServiceWindow::SlotRespAirableLoginSuccess(int nServiceType, bool bSaveAuth)
{
    StopBusy();
    // With this flag the login is finished on a web page. If the address is refused, the dialog is
    // cancelled or the page reports no success, the slot returns before the service or the list
    // changes.
    if (bSaveAuth) {
        // The service's own login page, and only from the address the
        // device gave, over the web.
        if (!WebLogin::IsWebAddress(QUrl(m_strWebURL, QUrl::TolerantMode))) {
            LogWarning("web login address is refused");
            return;
        }
        const std::unique_ptr<QDialog> dialog = WebLogin::Make(this, m_strWebURL);
        if (DialogRunner::Exec(*this, dialog.get()) != QDialog::Accepted || !WebLogin::Succeeded(*dialog))
            return;
    }
    m_nServiceType = nServiceType;
    RequestFirstPage(QString());
}

void IServiceWindow::SlotRespAuth(int nServiceType)
{
    StopBusy();
    m_nServiceType = nServiceType;
    // The service opens in a child whose list view is already shown. The child sends the first
    // request itself, so the reply arrives at its own manager and fills its own list.
    IServiceWindow *child = OpenChild(nServiceType, true);
    child->RequestFirstPage(QString());
}

void IServiceWindow::SlotReqCoverArt(QString url, int index)
{
    // Stored before the request goes out, so that the answer, which names only the row, can be
    // matched to its address. A new request for the same row replaces the older entry.
    m_CoverRequests.insert(index, url);
    m_pAirableMgr->RequestCoverArt(url, index, 0);
}

void IServiceWindow::SlotCoverArtUpdate(QString fileName, int nIndex, int mode)
{
    Q_UNUSED(mode)
    const QString url = m_CoverRequests.take(nIndex);
    // Remembers which address a picture file came from. If row 3 asked for address A and file F
    // arrives, F now maps to A, and DeviceNode can turn F back into A. A row without a noted
    // request still gets its picture.
    if (!url.isEmpty())
        m_CoverAddress.insert(fileName, url);
    m_pListBrowser->SetRowData(nIndex, 0, ListBrowserRole::Image, fileName);
}

// Prepares a row's node for sending to the device. The list may have replaced the picture's
// address with a local file, so the address is looked up again. A node without Art is returned as
// it is.
CJsonNode IServiceWindow::DeviceNode(CJsonNode node) const
{
    QString art;
    if (!node.GetString("Art", art))
        return node;
    art = m_CoverAddress.value(art, art);
    // The lookup falls back to the text itself, so an address that was not replaced passes
    // unchanged. Whatever is not http or https, such as a local path, is removed from the node.
    const QString scheme = QUrl(art).scheme().toLower();
    if (scheme == "http" || scheme == "https")
        node.Add("Art", art);
    else
        node.Del("Art");
    return node;
}

// --- choosing, paging, reloading ---

void IServiceWindow::SlotSelectTitle(int nType, CJsonNode node)
{
    // Done before the services part ways, so that playing one entry, opening a folder and editing
    // a recording work with the restored picture address.
    node = DeviceNode(node);
    if (!IsQobuz()) {
        SelectTitleForAirable(nType, node);
        return;
    }
    // The group sits in the bits 0x10, 0x20, 0x40 and 0x80: 0x522 contains 0x20 and goes to
    // Recommend, 0x842 contains 0x40 and goes to Favorite. The types handled below have one of
    // these bits each, so the order of the tests does not matter to them.
    if (nType & iQobuzType_Mask_Search)
        SelectSearchForQobuz(nType, node);
    else if (nType & iQobuzType_Mask_Recommend)
        SelectRecommendForQobuz(nType, node);
    else if (nType & iQobuzType_Mask_Favorite)
        SelectFavoriteForQobuz(nType, node);
    else if (nType & iQobuzType_Mask_UserPlaylist)
        SelectUserPlaylistForQobuz(nType, node);
}

void IServiceWindow::SlotAppendList()
{
    if (!IsQobuz()) {
        AppendTitleForAirable();
        return;
    }
    const QobuzPaging::Request request = m_QobuzPaging.NextPage();
    // An empty request means there is nothing more to fetch. Otherwise it is tied to the newest
    // list, so that its answer can be dropped if that list is replaced first.
    if (request)
        Send(request, m_Fill.Newest());
}

void IServiceWindow::SlotListUpdate()
{
    StopBusy();
    // From here on, next pages asked for earlier count as stale, which must hold before the new
    // request is sent.
    m_Fill.Next();
    m_bReload = true;
    m_strPlaylistID.clear();
    if (!IsQobuz()) {
        m_pListBrowser->ClearNodeList();
        // The old list's next page would follow the new first one.
        m_strNextURL.clear();
        // Starts from the first address, not the last one asked for, which may belong to a page
        // further down.
        RequestPage(m_strFirstURL);
        return;
    }
    // The type of the list decides what is asked again: the user's playlists, or the tracks of one
    // of them, both from the start. SlotRespQobuzList clears the old rows once the answer is
    // there.
    if (m_nItemType == (iQobuzType_Mask_UserPlaylist | iQobuzType_Mask_Playlist)) {
        Send([this]() { m_pQobuzMgr->RequestPlaylist(0, kPageCount); });
    } else if (m_nItemType == (iQobuzType_Mask_UserPlaylist | iQobuzType_Mask_Track)) {
        // Taken from the node the list was opened with. Choosing a row overwrites m_PageNode, so
        // after a track was played that member no longer names the playlist.
        m_strPlaylistID = m_QobuzPaging.ListNode().GetString("ID");
        const QString id = m_strPlaylistID;
        Send([this, id]() {
            m_pQobuzMgr->RequestCategory(iQobuzType_Mask_UserPlaylist | iQobuzType_Mask_Track, id, 0, kPageCount);
        });
    }
}

// --- Qobuz ---

void IServiceWindow::ShowQobuzMenu(const QString &title, const QList<CJsonNode> &entries)
{
    // These menus are built here and need no request, so the child is filled at once. A click on
    // an entry arrives in the child's SlotSelectTitle and is sorted by its Type.
    IServiceWindow *child = OpenChild(iIServiceType_Qobuz, true);
    child->m_pInfoBrowser->SetTitle(title);
    child->m_pListBrowser->ClearNodeList();
    child->m_pListBrowser->SetNodeList(entries, -1);
}

void IServiceWindow::ShowQobuzTopMenu()
{
    // The types are the bare group bits, which lead to the first case of each Select function and
    // from there to the next menu.
    ShowQobuzMenu("Qobuz", {Entry(iQobuzType_Mask_Search, "Search", kSearchIcon),
                            Entry(iQobuzType_Mask_Recommend, "Recommend", QString()),
                            Entry(iQobuzType_Mask_Favorite, "Favorite", QString()),
                            Entry(iQobuzType_Mask_UserPlaylist, "Playlist", QString())});
}

void IServiceWindow::ShowQobuzSearchMenu()
{
    // The four entries share Type 0x10 and so return to the same case of SelectSearchForQobuz.
    // ItemType tells there what to search for.
    ShowQobuzMenu(tr("Search"), {Entry(0x10, "Artist", kSearchIcon, QString(), 0x11),
                                 Entry(0x10, "Album", kSearchIcon, QString(), 0x12),
                                 Entry(0x10, "Track", kSearchIcon, QString(), 0x14),
                                 Entry(0x10, "Playlist", kSearchIcon, QString(), 0x18)});
}

void IServiceWindow::ShowQobuzRecommendMenu()
{
    ShowQobuzMenu(tr("Recommend"), {Entry(0x120, "Album", kEmpty, QString(), 0x120),
                                    Entry(0x220, "Playlist", kEmpty, QString(), 0x220)});
}

void IServiceWindow::ShowQobuzFavoriteMenu()
{
    ShowQobuzMenu(tr("Favorite"),
                  {Entry(0x840, "Artist", kEmpty, QString(), 0x840), Entry(0x140, "Album", kEmpty, QString(), 0x140),
                   Entry(0x1040, "Track", kEmpty, QString(), 0x1040)});
}

void IServiceWindow::ShowQobuzAlbumChartMenu()
{
    // The entries share one type, and SelectRecommendForQobuz tells them apart by ID. These ids
    // also go to the device as chart names, except "Genre", which asks for the genres instead.
    ShowQobuzMenu(tr("Album"), {Entry(0x520, "Genre", kEmpty, "Genre", 0x520),
                                Entry(0x520, "BestSellers", kEmpty, "best-sellers", 0x520),
                                Entry(0x520, "MostStreamd", kEmpty, "most-streamed", 0x520),
                                Entry(0x520, "NewReleases", kEmpty, "new-releases", 0x520),
                                Entry(0x520, "PressAward", kEmpty, "press-awards", 0x520),
                                Entry(0x520, "EditorPicks", kEmpty, "editor-picks", 0x520),
                                Entry(0x520, "MostFeatured", kEmpty, "most-featured", 0x520)});
}

void IServiceWindow::ShowQobuzGenreChartMenu(const QString &genreID)
{
    // Each entry carries the genre along, because the chart is requested later from another
    // window, which reads GenreID back from the chosen entry.
    ShowQobuzMenu(tr("Genre"), {Entry(0x520, "BestSellers", kEmpty, "best-sellers", 0x522, genreID),
                                Entry(0x520, "MostStreamd", kEmpty, "most-streamed", 0x522, genreID),
                                Entry(0x520, "NewReleases", kEmpty, "new-releases", 0x522, genreID),
                                Entry(0x520, "PressAward", kEmpty, "press-awards", 0x522, genreID),
                                Entry(0x520, "EditorPicks", kEmpty, "editor-picks", 0x522, genreID),
                                Entry(0x520, "MostFeatured", kEmpty, "most-featured", 0x522, genreID)});
}

void IServiceWindow::ShowQobuzPlaylistChartMenu()
{
    ShowQobuzMenu(tr("Playlist"), {Entry(0x228, "LastCreated", kEmpty, "last-created", 0x228),
                                   Entry(0x228, "EditorPicks", kEmpty, "editor-picks", 0x228)});
}

// Opens a child for a list, with paging set up from m_nItemType and m_PageNode. Both must be set
// before the call, as the Select functions do. Nothing is requested here; the caller sends the
// request on the child.
IServiceWindow *IServiceWindow::OpenQobuzList()
{
    IServiceWindow *child = OpenChild(iIServiceType_Qobuz, false);
    child->m_PageNode = m_PageNode;
    child->m_QobuzPaging.Open(m_nItemType, m_PageNode);
    return child;
}

void IServiceWindow::PlayQobuzItem(const CJsonNode &node)
{
    QMap<int, CJsonNode> items;
    // One entry goes out as a map with the single row 0. The 3 is the same place that the menu's
    // "Clear && Play" uses.
    items.insert(0, node);
    Send([this, items]() { m_pQobuzMgr->RequestPlay(items, 3); });
}

void IServiceWindow::SelectSearchForQobuz(int nType, CJsonNode node)
{
    UtilQuillmer::DebugTypeForQobuz("SelectSearchForQobuz", nType);
    m_nItemType = nType;
    m_PageNode = node;

    switch (nType) {
    case 0x10: {
        const int it = node.GetInt("ItemType");
        // A negative value stands for the Search entry of the top menu, which is built without an
        // ItemType; it opens the menu with the four kinds of search.
        if (it < 0) {
            ShowQobuzSearchMenu();
        } else if (it == 0x11 || it == 0x12 || it == 0x14 || it == 0x18) {
            QString keyword;
            {
                SearchHistoryDialog dialog;
                if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
                    return;
                keyword = dialog.GetKeyword();
            }
            // Added before OpenQobuzList copies the node, so that the child's paging is opened
            // with the keyword too.
            m_PageNode.Add("Str", keyword);
            IServiceWindow *child = OpenQobuzList();
            // Sent through the child, so that the busy mark, the ticket and the reply belong to
            // the window that shows the result. The other cases that open a list do the same.
            child->Send([child, it, keyword]() { child->m_pQobuzMgr->RequestSearch(it, keyword, 0, kPageCount); });
        }
        break;
    }
    case 0x11:
    case 0x12:
    case 0x18: {
        IServiceWindow *child = OpenQobuzList();
        const QString id = node.GetString("ID");
        child->Send([child, nType, id]() { child->m_pQobuzMgr->RequestCategory(nType, id, 0, kPageCount); });
        break;
    }
    // In this and the other Select functions, the types ending in 4 are played directly, while the
    // rest open a menu or a list.
    case 0x14:
        PlayQobuzItem(node);
        break;
    default:
        break;
    }
}

void IServiceWindow::SelectRecommendForQobuz(int nType, CJsonNode node)
{
    UtilQuillmer::DebugTypeForQobuz("SelectRecommendForQobuz", nType);
    m_nItemType = nType;
    m_PageNode = node;
    const QString id = node.GetString("ID");

    switch (nType) {
    case 0x20:
        ShowQobuzRecommendMenu();
        break;
    case 0x120:
        ShowQobuzAlbumChartMenu();
        break;
    case 0x220:
        ShowQobuzPlaylistChartMenu();
        break;
    case 0x520:
        // One type covers four steps, told apart by id and m_bGenre. "Genre" lists the genres, a
        // genre lists its sub-genres, a sub-genre opens the chart menu, and a chart chosen there
        // is requested with its GenreID. Chart names are tested before the flag so that they are
        // not taken for a genre.
        if (id == "Genre") {
            IServiceWindow *child = OpenQobuzList();
            child->Send([child]() { child->m_pQobuzMgr->RequestGenre(QString()); });
        } else if (QobuzPaging::AlbumCharts().contains(id)) {
            IServiceWindow *child = OpenQobuzList();
            const QString genreID = node.GetString("GenreID");
            child->Send(
                [child, id, genreID]() { child->m_pQobuzMgr->RequestRecommend(0x520, id, 0, kPageCount, genreID); });
        } else if (m_bGenre) {
            // A sub-genre: its charts, without asking the device. The list
            // stays one of sub-genres (its reply set the flag), so after Back
            // the next choice on it does the same.
            ShowQobuzGenreChartMenu(id);
        } else {
            IServiceWindow *child = OpenQobuzList();
            child->Send([child, id]() { child->m_pQobuzMgr->RequestGenre(id); });
        }
        break;
    case 0x522:
    case 0x228: {
        IServiceWindow *child = OpenQobuzList();
        // The id is either a chart name from a menu or the id of an album or playlist in a list. A
        // chart is requested by name, anything else by its contents.
        if (QobuzPaging::IsChart(id))
            child->Send(
                [child, nType, id]() { child->m_pQobuzMgr->RequestRecommend(nType, id, 0, kPageCount, QString()); });
        else
            child->Send([child, nType, id]() { child->m_pQobuzMgr->RequestCategory(nType, id, 0, kPageCount); });
        break;
    }
    case 0x524:
    case 0x124:
    case 0x224:
        PlayQobuzItem(node);
        break;
    default:
        break;
    }
}

void IServiceWindow::SelectFavoriteForQobuz(int nType, CJsonNode node)
{
    UtilQuillmer::DebugTypeForQobuz("SelectFavoriteForQobuz", nType);
    m_nItemType = nType;
    m_PageNode = node;

    switch (nType) {
    case 0x40:
        ShowQobuzFavoriteMenu();
        break;
    // The three entries of the favorite menu ask for the favorites themselves, whereas the cases
    // below open the contents of one of them by its ID.
    case 0x840:
    case 0x140:
    case 0x1040: {
        IServiceWindow *child = OpenQobuzList();
        child->Send([child, nType]() { child->m_pQobuzMgr->RequestFavorite(nType, 0, kPageCount); });
        break;
    }
    case 0x841:
    case 0x842:
    case 0x142: {
        IServiceWindow *child = OpenQobuzList();
        const QString id = node.GetString("ID");
        child->Send([child, nType, id]() { child->m_pQobuzMgr->RequestCategory(nType, id, 0, kPageCount); });
        break;
    }
    case 0x844:
    case 0x144:
    case 0x1044:
        PlayQobuzItem(node);
        break;
    default:
        break;
    }
}

void IServiceWindow::SelectUserPlaylistForQobuz(int nType, CJsonNode node)
{
    UtilQuillmer::DebugTypeForQobuz("SelectUserPlaylistForQobuz", nType);
    m_nItemType = nType;
    m_PageNode = node;
    // Cleared for each choice, so that an id is held only after a playlist was opened, not after a
    // track was played.
    m_strPlaylistID.clear();

    switch (nType) {
    case 0x80: {
        IServiceWindow *child = OpenQobuzList();
        child->Send([child]() { child->m_pQobuzMgr->RequestPlaylist(0, kPageCount); });
        break;
    }
    case 0x88: {
        m_strPlaylistID = node.GetString("ID");
        IServiceWindow *child = OpenQobuzList();
        // The child gets the id as well, since it is the window that shows this playlist's tracks.
        child->m_strPlaylistID = m_strPlaylistID;
        const QString id = m_strPlaylistID;
        child->Send([child, id]() { child->m_pQobuzMgr->RequestCategory(0x88, id, 0, kPageCount); });
        break;
    }
    case 0x84:
        PlayQobuzItem(node);
        break;
    default:
        break;
    }
}

void IServiceWindow::SlotRespQobuzList(QList<CJsonNode> list, bool genre, int start)
{
    StopBusy();
    if (StaleAppend())
        return;
    // Comes after the stale check, so that a dropped page does not move the paging position of the
    // list now shown.
    m_QobuzPaging.SetStart(start);
    // The first row stands for the whole list. An empty list counts as type 0 and so gets neither
    // the play button nor the menu.
    const int t = list.isEmpty() ? 0 : list.first().GetInt("Type");
    UtilQuillmer::DebugTypeForQobuz("SlotRespQobuzList", t);

    // A reload replaces the rows only now, so the old ones stay visible while the request runs.
    // The title and buttons were set by the first answer and are kept.
    if (m_bReload) {
        m_bReload = false;
        m_pListBrowser->ClearNodeList();
        m_nItemType = m_pListBrowser->SetNodeList(list, -1);
        m_bGenre = genre;
        return;
    }

    // Tracks get both the play button and the menu. Lists whose rows can be added to or removed
    // from the favorites, and those of the user's playlists, get the menu alone.
    if (t & iQobuzType_Mask_Track)
        SetBrowserView(true, true);
    else if (t == 0x11 || t == 0x12 || t == 0x18 || t == 0x88 || t == 0x142 || t == 0x522 || t == 0x841 || t == 0x842)
        SetBrowserView(false, true);
    else
        SetBrowserView(false, false);
    m_pInfoBrowser->SetTitle("Qobuz");
    // The rows are not cleared first, because next pages take this path too and have to join those
    // already shown.
    m_nItemType = m_pListBrowser->SetNodeList(list, -1);
    m_bGenre = genre;
}

// --- Airable ---

void IServiceWindow::RequestPage(const QString &url, int appendFill)
{
    m_strPageURL = url;
    const int type = m_nServiceType;
    // The lambda holds copies, since a reply handled while the request runs can change
    // m_nServiceType.
    Send([this, type, url]() { m_pAirableMgr->RequestURL(type, url); }, appendFill);
}

void IServiceWindow::RequestFirstPage(const QString &url)
{
    // Kept so that SlotListUpdate can reload the list from its beginning, however many pages were
    // added since.
    m_strFirstURL = url;
    RequestPage(url);
}

void IServiceWindow::SlotRespURL(int nServiceType, QList<CJsonNode> list, QString title, QString nextUrl)
{
    StopBusy();
    if (StaleAppend())
        return;
    // A window that was not opened from an entry has no node yet, so an empty object is made to
    // take the next address.
    if (m_PageNode.IsNull())
        m_PageNode = CJsonNode(CJsonNode::Object);
    m_PageNode.Add("Next", nextUrl);
    // Replaced by each accepted page, so it points to the one after it. When it is empty,
    // AppendTitleForAirable asks for nothing more.
    m_strNextURL = nextUrl;
    m_pInfoBrowser->SetTitle(title);
    m_nItemType = m_pListBrowser->SetNodeList(list, iSideMenu_IService);
    m_nServiceType = nServiceType;
    UtilQuillmer::DebugTypeForAirable("SlotRespURL", m_nItemType);
    // OpenChild hides both buttons at first; they appear once a page with playable entries has
    // arrived.
    if (m_nItemType & kAirablePlayMask) {
        FormPlay *play = m_pInfoBrowser->GetFormPlay();
        play->ShowPlayAll(true);
        if (m_nServiceType != iIServiceType_Radios)
            play->ShowMenu(true);
    }
}

void IServiceWindow::SlotRespForm(int nServiceType, CJsonNode node)
{
    StopBusy();
    m_nServiceType = nServiceType;
    QString keyword;
    {
        SearchDialog dialog;
        if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
            return;
        keyword = dialog.GetKeyword();
    }
    // The search becomes the first page of this window: for the keyword jazz, the form's address
    // followed by "?q=jazz". A reload therefore repeats the search without asking again.
    RequestFirstPage(node.GetString("Url") + "?q=" + keyword);
}

void IServiceWindow::SelectTitleForAirable(int nType, CJsonNode node)
{
    UtilQuillmer::DebugTypeForAirable("SelectTitleForAirable", nType);
    m_nItemType = nType;
    m_PageNode = node;
    const QString url = node.GetString("Url");

    // An entry may carry several bits, and the order decides: a recording is edited, a folder
    // opened, then comes playing, and logout last.
    if (nType & iAirableType_Mask_Record) {
        EditRecording(node);
    } else if (nType & iAirableType_Mask_Dir) {
        if (url.isEmpty())
            return;
        IServiceWindow *child = OpenChild(m_nServiceType, true);
        // Set before the request, because SlotRespURL adds the next page's address to this node.
        child->m_PageNode = m_PageNode;
        child->RequestFirstPage(url);
    } else if (nType & kAirablePlayMask) {
        QMap<int, CJsonNode> items;
        items.insert(0, node);
        const int type = m_nServiceType;
        const int eventID = m_nEventID;
        Send([this, type, items, eventID]() { m_pAirableMgr->RequestPlay(type, items, 3, eventID); });
    } else if (nType & iAirableType_Mask_Logout) {
        if (url.isEmpty())
            return;
        const int type = m_nServiceType;
        Send([this, type, url]() { m_pAirableMgr->RequestLogout(type, url); });
    }
}

// Joins the two halves of a recording: the schedule from the dialog and the station or programme
// from the item. The item's values are written last and replace fields of the same name in the
// dialog's answer.
void IServiceWindow::SendRecording(CJsonNode recording, const CJsonNode &item)
{
    recording.Add("Name", item.GetString("Top"));
    recording.Add("Desc", item.GetString("Bot1"));
    recording.Add("Url", item.GetString("Url"));
    recording.Add("LogoUrl", item.GetString("Art"));
    Send([this, recording]() { m_pAirableMgr->RequestRecordSet(recording); });
}

void IServiceWindow::EditRecording(const CJsonNode &node)
{
    CJsonNode result;
    {
        SetupReservationRecordingDialog dialog;
        dialog.SetNodeData(node);
        if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
            return;
        result = dialog.GetNodeData();
    }
    const CJsonNode item = node;
    // The recording's id goes back as the device gave it, a number; an item
    // without one is not made to name recording 0.
    int id = -1;
    // id keeps its -1 when the item has no ID, and the key is then removed from the dialog's
    // answer. An item with ID 7 sends the number 7 and so changes that recording.
    if (item.GetInt("ID", id) && id >= 0)
        result.Add("ID", id);
    else
        result.Del("ID");
    SendRecording(result, item);
}

void IServiceWindow::AppendTitleForAirable()
{
    UtilQuillmer::DebugTypeForAirable("AppendTitleForAirable", m_nItemType);
    if (m_strNextURL.isEmpty())
        return;
    // Tied to the newest list, so the answer is dropped if the list is reloaded before it arrives.
    RequestPage(m_strNextURL, m_Fill.Newest());
}

// --- menus and play ---

void IServiceWindow::SlotPlayAll(int where)
{
    // Plays the selected rows, or the whole list if none are selected, in which case the rows stay
    // marked. The place is 0 for now, 1 for last, 2 for next and 3 for clearing the queue first,
    // as SlotTopMenuAction passes them.
    QMap<int, CJsonNode> items = m_pListBrowser->GetSelectNodeMap();
    if (items.isEmpty()) {
        m_pListBrowser->SelectAll();
        items = m_pListBrowser->GetSelectNodeMap();
    }
    if (IsQobuz()) {
        // Nothing to play must not clear the queue.
        if (items.isEmpty())
            return;
        Send([this, items, where]() { m_pQobuzMgr->RequestPlay(items, where); });
    } else {
        const int type = m_nServiceType;
        const int eventID = m_nEventID;
        Send([this, type, items, where, eventID]() { m_pAirableMgr->RequestPlay(type, items, where, eventID); });
    }
}

void IServiceWindow::SlotPlayRandom()
{
    if (IsQobuz())
        Send([this]() { m_pQobuzMgr->RequestShuffle(); });
    else
        Send([this]() { m_pAirableMgr->RequestShuffle(); });
}

void IServiceWindow::SlotTopMenu()
{
    // Read only to choose between the two menus. The actions read the selection again, so they
    // work on what is marked when the entry is chosen.
    m_SelectMap = m_pListBrowser->GetSelectNodeMap();
    if (m_SelectMap.isEmpty())
        SetSelectOffTopMenu();
    else
        SetSelectOnTopMenu();
}

void IServiceWindow::SetSelectOffTopMenu()
{
    m_TopMenuMap.clear();
    const int t = m_nItemType;
    auto addPlay = [this]() {
        m_TopMenuMap.insert(iTopMenu_PlayNow, tr("Play now"));
        m_TopMenuMap.insert(iTopMenu_PlayLast, tr("Play last"));
        m_TopMenuMap.insert(iTopMenu_PlayNext, tr("Play next"));
        // The doubled sign shows a single one, since Qt takes a lone & in a menu text as the mark
        // of a shortcut key.
        m_TopMenuMap.insert(iTopMenu_PlayClear, tr("Clear && Play"));
    };
    if (IsQobuz()) {
        UtilQuillmer::DebugTypeForQobuz("SetSelectOffTopMenu", t);
        // Without a selection, the play entries act on the whole list, so for Qobuz they are
        // offered on track lists alone. The list of the user's playlists offers adding one
        // instead.
        if (t & iQobuzType_Mask_Track) {
            addPlay();
        } else if (t == (iQobuzType_Mask_UserPlaylist | iQobuzType_Mask_Playlist)) {
            m_TopMenuMap.insert(iTopMenu_AddPlaylist, tr("Add playlist"));
        }
    } else {
        addPlay();
    }
    m_TopMenuMap.insert(iTopMenu_SelectAll, tr("Select all"));

    FormPlay *play = m_pInfoBrowser->GetFormPlay();
    // Emptied for each service, so the radio service, which is given no new entries below, is left
    // without old ones.
    play->ClearMenu();
    if (m_nServiceType != iIServiceType_Radios)
        play->SetMenu(m_TopMenuMap);
}

void IServiceWindow::SetSelectOnTopMenu()
{
    m_TopMenuMap.clear();
    const int t = m_nItemType;
    auto addPlay = [this]() {
        m_TopMenuMap.insert(iTopMenu_PlayNow, tr("Play now"));
        m_TopMenuMap.insert(iTopMenu_PlayLast, tr("Play last"));
        m_TopMenuMap.insert(iTopMenu_PlayNext, tr("Play next"));
        m_TopMenuMap.insert(iTopMenu_PlayClear, tr("Clear && Play"));
    };
    if (IsQobuz()) {
        UtilQuillmer::DebugTypeForQobuz("SetSelectOnTopMenu", t);
        if (t & iQobuzType_Mask_Track) {
            addPlay();
            // Tracks found by search, recommendation or in a playlist can become favorites, while
            // those in the favorites can be taken out. The branches after this one do the same for
            // artists, albums and playlists.
            if (t & (iQobuzType_Mask_Search | iQobuzType_Mask_Recommend))
                m_TopMenuMap.insert(iTopMenu_AddToFavorite, tr("Add to favorite"));
            else if (t & iQobuzType_Mask_Favorite)
                m_TopMenuMap.insert(kTopMenuDeleteFavorite, tr("Delete to favorite"));
            else if (t & iQobuzType_Mask_UserPlaylist)
                m_TopMenuMap.insert(iTopMenu_AddToFavorite, tr("Add to favorite"));
        } else if (t == 0x11 || t == 0x12 || t == 0x18 || t == 0x522) {
            m_TopMenuMap.insert(iTopMenu_AddToFavorite, tr("Add to favorite"));
        } else if (t == 0x841 || t == 0x842 || t == 0x142) {
            m_TopMenuMap.insert(kTopMenuDeleteFavorite, tr("Delete to favorite"));
        }
    } else {
        addPlay();
    }
    m_TopMenuMap.insert(iTopMenu_ClearAll, tr("Clear all"));

    FormPlay *play = m_pInfoBrowser->GetFormPlay();
    play->ClearMenu();
    if (m_nServiceType != iIServiceType_Radios)
        play->SetMenu(m_TopMenuMap);
}

void IServiceWindow::SlotTopMenuAction(int menuID)
{
    switch (menuID) {
    case iTopMenu_SelectAll:
        m_pListBrowser->SelectAll();
        break;
    case iTopMenu_ClearAll:
        m_pListBrowser->ClearAll();
        break;
    case iTopMenu_PlayClear:
        SlotPlayAll(3);
        break;
    case iTopMenu_PlayNow:
        SlotPlayAll(0);
        break;
    case iTopMenu_PlayNext:
        SlotPlayAll(2);
        break;
    case iTopMenu_PlayLast:
        SlotPlayAll(1);
        break;
    case iTopMenu_AddToFavorite:
    case kTopMenuDeleteFavorite: {
        // Both favorite entries work on the present selection and leave without a request if it is
        // empty. m_nItemType goes along so the request knows what kind of rows these are.
        const QMap<int, CJsonNode> items = m_pListBrowser->GetSelectNodeMap();
        if (items.isEmpty())
            break;
        const int type = m_nItemType;
        if (menuID == iTopMenu_AddToFavorite)
            Send([this, type, items]() { m_pQobuzMgr->RequestAddFavorite(type, items); });
        else
            Send([this, type, items]() { m_pQobuzMgr->RequestDeleteFavorite(type, items); });
        break;
    }
    case iTopMenu_AddPlaylist: {
        QString name, desc;
        {
            AddQobuzPlaylist dialog;
            // This break leaves the whole switch, so a cancelled dialog sends nothing.
            if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
                break;
            name = dialog.GetName();
            desc = dialog.GetDesc();
        }
        // The reply reloads the list of playlists.
        Send([this, name, desc]() { m_pQobuzMgr->RequestAddPlaylist(name, desc); });
        break;
    }
    default:
        break;
    }
}

void IServiceWindow::SlotSelectMenu(QModelIndex modelIndex, QPoint point)
{
    // Kept because popup returns at once: the choice arrives later in SlotMenuAction, which reads
    // the row's node through this index.
    m_MenuIndex = modelIndex;
    const int type = modelIndex.data(ListBrowserRole::Type).toInt();

    if (IsQobuz()) {
        SetOptionMenu(type, QString());
    } else {
        CJsonNode node;
        if (!node.SetContent(modelIndex.data(ListBrowserRole::Node).toString())) {
            LogCritical("invalid json");
            return;
        }
        // For these services the row's first act supplies the menu text, so a row whose node
        // cannot be read, or has no named act, opens no menu.
        const CJsonNode acts = node.GetArray("Acts");
        if (acts.ArraySize() <= 0) {
            LogCritical("array node is empty");
            return;
        }
        const QString actName = acts.GetArrayAt(0).GetString("Name");
        if (actName.isEmpty()) {
            LogCritical("name is empty");
            return;
        }
        SetOptionMenu(type, actName);
    }

    MenuFill::Fill(m_Menu, m_OptionMenuMap);
    // A row with nothing to offer opens no empty box.
    if (m_Menu->isEmpty())
        return;
    // The click position is relative to the list's viewport and is turned into a screen position,
    // which popup expects.
    m_Menu->popup(m_pListBrowser->GetListView()->viewport()->mapToGlobal(point));
}

void IServiceWindow::SetOptionMenu(int type, QString actName)
{
    m_OptionMenuMap.clear();
    if (IsQobuz()) {
        UtilQuillmer::DebugTypeForQobuz("SetOptionMenu", type);
        if (type == (iQobuzType_Mask_UserPlaylist | iQobuzType_Mask_Playlist))
            m_OptionMenuMap.insert(kOptionMenuDeletePlaylist, tr("Delete playlist"));
        return;
    }
    UtilQuillmer::DebugTypeForAirable("SetOptionMenu", type);
    if (!(type & iAirableType_Mask_Art))
        return;
    // The service's own wording is shown, and the id is found by looking into it: "Remove from
    // favorites" contains "remove" and gets that id. A name with neither word adds no entry. A
    // name with both counts as "add".
    const QString lower = actName.toLower();
    if (lower.contains("add"))
        m_OptionMenuMap.insert(kOptionMenuActAdd, actName);
    else if (lower.contains("remove"))
        m_OptionMenuMap.insert(kOptionMenuActRemove, actName);
    if (m_nServiceType == iIServiceType_Radios)
        m_OptionMenuMap.insert(kOptionMenuRecord, tr("Setup reservation recording"));
}

void IServiceWindow::SlotMenuAction(QAction *action)
{
    CJsonNode node;
    // The row can disappear while the menu is open, so the index is checked before its node is
    // read.
    if (!m_MenuIndex.isValid() || !node.SetContent(m_MenuIndex.data(ListBrowserRole::Node).toString())) {
        LogCritical("invalid json");
        return;
    }
    SlotOptionMenuAction(action->data().toInt(), node);
}

void IServiceWindow::SlotOptionMenuAction(int menuID, CJsonNode node)
{
    switch (menuID) {
    case kOptionMenuDeletePlaylist:
        if (IsQobuz()) {
            const QString id = node.GetString("ID");
            Send([this, id]() { m_pQobuzMgr->RequestDeletePlaylist(id); });
        }
        break;
    case kOptionMenuActAdd:
    // Both entries follow the address of the row's first act, and DoOptionMenuActionUrl tells a
    // removal by that address, not by the menu id.
    case kOptionMenuActRemove:
        DoOptionMenuActionUrl(node);
        break;
    case kOptionMenuRecord:
        DoOptionMenuRecord(node);
        break;
    default:
        break;
    }
}

void IServiceWindow::DoOptionMenuActionUrl(CJsonNode node)
{
    if (IsQobuz())
        return;
    const CJsonNode acts = node.GetArray("Acts");
    if (acts.ArraySize() <= 0) {
        LogCritical("array node is empty");
        return;
    }
    const QString url = acts.GetArrayAt(0).GetString("Url");
    if (url.isEmpty()) {
        LogCritical("url is empty");
        return;
    }
    const int type = m_nServiceType;
    Send([this, type, url]() { m_pAirableMgr->RequestActionURL(type, url); });
    // A removal leaves a row on screen that no longer belongs there, so an update is announced
    // once Send has returned. An action whose address lacks "remove?" leaves the list as it is.
    if (url.contains("remove?", Qt::CaseSensitive))
        m_pAirableMgr->EmitListUpdate();
}

void IServiceWindow::DoOptionMenuRecord(CJsonNode node)
{
    if (m_nServiceType != iIServiceType_Radios)
        return;
    // Starting values for the dialog, set on this function's own copy of the row's node.
    node.Add("Active", true);
    node.Add("Duration", 5);
    // A new recording: an id on the radio item must not make it an edit.
    node.Del("ID");
    CJsonNode result;
    {
        SetupReservationRecordingDialog dialog;
        dialog.SetNodeData(node);
        if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
            return;
        result = dialog.GetNodeData();
    }
    // The dialog's answer holds the schedule, and the node still holds the radio's name, address
    // and picture, which SendRecording puts in.
    SendRecording(result, node);
}
