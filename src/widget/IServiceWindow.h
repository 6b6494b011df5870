#ifndef ISERVICEWINDOW_H
#define ISERVICEWINDOW_H

#include <QHash>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "util/AnswerTicket.h"
#include "util/CJsonNode.h"
#include "util/Loading.h"
#include "widget/LoginPrompt.h"
#include "widget/PageFrames.h"
#include "widget/QobuzPaging.h"
#include "widget/Page.h"

class AirableManager;
class IconService;
class InfoBrowser;
class InfoService;
class ListBrowser;
class QAction;
class QGridLayout;
class QMenu;
class QobuzManager;

// The Internet services: the grid of the device's services and, one page per
// level, the menus and lists of one service. Qobuz pages (service type 1)
// build their own menus and page through the device's lists; the Airable
// services (2 to 8) show the pages the device describes. Each level is a new
// page whose parent is the page that opened it; pushes and logouts climb
// that chain to the main window.
class IServiceWindow : public Page
{
    Q_OBJECT
public:
    explicit IServiceWindow(QWidget *parent = nullptr, const QString &addr = QString(), const int &eventID = -1);
    ~IServiceWindow() override;

    void SetServiceList(QList<CJsonNode> services);
    void SetBrowserView(bool showPlayAll, bool showMenu);

    // For the tests and the opener.
    InfoService *GetInfoService() const { return m_pInfoService; }
    InfoBrowser *GetInfoBrowser() const { return m_pInfoBrowser; }
    IconService *GetIconService() const { return m_pIconService; }
    ListBrowser *GetListBrowser() const { return m_pListBrowser; }
    QMenu *GetOptionMenu() const { return m_Menu; }
    QMap<int, QString> GetTopMenuMap() const { return m_TopMenuMap; }
    QMap<int, QString> GetOptionMenuMap() const { return m_OptionMenuMap; }
    int GetServiceType() const { return m_nServiceType; }
    int GetItemType() const { return m_nItemType; }
    int GetEventID() const { return m_nEventID; }

signals:
    void SigRespLogout();

public slots:
    void SlotRespAirableLogout();
    void SlotRespError(QString errMsg);
    void SlotSelectIconTitle(int nType);
    void SlotSelectTitle(int nType, CJsonNode node);
    void SlotSelectMenu(QModelIndex modelIndex, QPoint point);
    void SlotMenuAction(QAction *action);
    void SlotReqCoverArt(QString url, int index);
    void SlotAppendList();
    void SlotRespQobuzLoginFail(CJsonNode node);
    void SlotRespQobuzLoginSuccess();
    void SlotRespAirableLoginFail(CJsonNode node);
    void SlotRespAirableLoginSuccess(int nServiceType, bool bSaveAuth);
    void SlotRespQobuzList(QList<CJsonNode> list, bool genre, int start);
    void SlotListUpdate();
    void SlotRespAuth(int nServiceType);
    void SlotRespURL(int nServiceType, QList<CJsonNode> list, QString title, QString nextUrl);
    void SlotRespForm(int nServiceType, CJsonNode node);
    void SlotCoverArtUpdate(QString fileName, int nIndex, int mode);
    void SlotPlayAll(int where = 3);
    void SlotPlayRandom();
    void SlotTopMenu();
    void SlotTopMenuAction(int menuID);
    void SlotOptionMenuAction(int menuID, CJsonNode node);

private:
    void SetupUi();
    bool IsQobuz() const;
    // A row's node as the list hands it over carries the row's image, which
    // may be a built-in image or a cached file; the device gets its own
    // address back, never a local path.
    CJsonNode DeviceNode(CJsonNode node) const;

    // The busy overlay while this page waits for the device: started before
    // a request, stopped by the reply slot or when the request returns.
    // appendFill: for a next-page request, the fill it continues.
    template <typename Request>
    void Send(Request request, int appendFill = AnswerTicket::kNone);
    void StartBusy();
    void StopBusy();

    // A new page one level down, already pushed.
    IServiceWindow *OpenChild(int serviceType, bool browserView);
    void Push(IServiceWindow *child);

    // Qobuz
    void ShowQobuzMenu(const QString &title, const QList<CJsonNode> &entries);
    void ShowQobuzTopMenu();
    void ShowQobuzSearchMenu();
    void ShowQobuzRecommendMenu();
    void ShowQobuzFavoriteMenu();
    void ShowQobuzAlbumChartMenu();
    void ShowQobuzGenreChartMenu(const QString &genreID);
    void ShowQobuzPlaylistChartMenu();
    IServiceWindow *OpenQobuzList();
    void PlayQobuzItem(const CJsonNode &node);
    void SelectSearchForQobuz(int nType, CJsonNode node);
    void SelectRecommendForQobuz(int nType, CJsonNode node);
    void SelectFavoriteForQobuz(int nType, CJsonNode node);
    void SelectUserPlaylistForQobuz(int nType, CJsonNode node);

    // Airable
    void RequestPage(const QString &url, int appendFill = AnswerTicket::kNone);
    // An answer to a next page of a list that was reloaded since it was asked for.
    bool StaleAppend() const;
    void RequestFirstPage(const QString &url);
    void SelectTitleForAirable(int nType, CJsonNode node);
    void AppendTitleForAirable();
    void EditRecording(const CJsonNode &node);
    // Sends a recording with the radio item's name, text, stream and logo.
    void SendRecording(CJsonNode recording, const CJsonNode &item);

    // Menus
    void SetSelectOffTopMenu();
    void SetSelectOnTopMenu();
    void SetOptionMenu(int type, QString actName);
    void DoOptionMenuActionUrl(CJsonNode node);
    void DoOptionMenuRecord(CJsonNode node);

    AirableManager *m_pAirableMgr;
    QobuzManager *m_pQobuzMgr;

    InfoService *m_pInfoService = nullptr;
    InfoBrowser *m_pInfoBrowser = nullptr;
    IconService *m_pIconService = nullptr;
    ListBrowser *m_pListBrowser = nullptr;

    QMap<int, QString> m_TopMenuMap;
    QMap<int, QString> m_OptionMenuMap;
    QMap<int, CJsonNode> m_SelectMap;
    QMenu *m_Menu;

    CJsonNode m_PageNode;

    // Cover art of the rows: address asked for per row, and the cached file
    // each address became.
    QHash<int, QString> m_CoverRequests;
    QHash<QString, QString> m_CoverAddress;

    QString m_strWebURL;
    QString m_strPageURL;
    QString m_strFirstURL;
    QString m_strNextURL;
    QString m_strPlaylistID;

    int m_nServiceType;
    int m_nItemType;
    int m_nEventID;
    bool m_bGenre;
    bool m_bReload;
    // Each reload of the list takes the next ticket; a next-page request is
    // asked under the fill it continues, any other under none.
    AnswerTicket m_Fill;
    // Persistent: a reload while the menu is up must not leave it pointing
    // into a cleared model.
    QPersistentModelIndex m_MenuIndex;

    // Qobuz: what the list was opened for and how it pages.
    QobuzPaging m_QobuzPaging;

    // The dialog loops of refused logins.
    LoginPrompt m_QobuzLogin;
    LoginPrompt m_AirableLogin;

    QPointer<Loading> m_pLoading;
    bool m_bBusy = false;

    PageFrames m_Frames;
};

#endif // ISERVICEWINDOW_H
