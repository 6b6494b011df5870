#ifndef BROWSERWINDOW_H
#define BROWSERWINDOW_H

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "util/CJsonNode.h"
#include "widget/Page.h"

class BrowserFileOperations;
class BrowserManager;
class FormPlay;
class IconService;
class InfoBrowser;
class InfoService;
class ListBrowser;
class Loading;
class QAction;
class QFrame;
class QGridLayout;
class QMenu;
class QVBoxLayout;

// One level of the file browser: the storage roots as icons, or one folder
// as a list. Opening a folder opens a new page (a child of this one) that
// relays its page signals through this one. The same page serves as the
// copy / move target picker (pick modes 1-4) and as the setup page's file
// picker (an extension filter).
//
// Commands name files by the page's folder and the items' "Path" values,
// never by their shown titles. The file operations themselves (convert,
// delete, new folder, ReplayGain, database scan, rename, copy) live in
// BrowserFileOperations; the page picks the items and targets they act on.
class BrowserWindow : public Page
{
    Q_OBJECT
public:
    enum PickMode
    {
        iPickMode_None = 0,
        iPickMode_CopySelection = 1,
        iPickMode_CopyItem = 2,
        iPickMode_MoveSelection = 3,
        iPickMode_MoveItem = 4
    };

    explicit BrowserWindow(QWidget *parent = nullptr, const QString &addr = QString(), const int &eventID = -1,
                           QString path = QString());
    ~BrowserWindow() override;

    void RequestRoot(QString ext = QString());
    void RequestFolder(QString path, QString ext, CJsonNode node);

    // What an opener hands on: the mode always, the path only when it is
    // not empty, the type only when it is positive.
    void SetPickMode(int mode, QString path = QString(), int type = -1);

    QString GetFolderPath() const { return m_strPath; }
    int GetFolderType() const { return m_nFolderType; }
    int GetPickMode() const { return m_nPickMode; }
    QString GetItemPath() const { return m_strItemPath; }
    int GetItemType() const { return m_nItemType; }
    QString GetExtension() const { return m_strExt; }

    BrowserManager *GetManager() const { return m_pMgr; }
    InfoService *GetInfoService() const { return m_pInfoService; }
    InfoBrowser *GetInfoBrowser() const { return m_pInfoBrowser; }
    IconService *GetIconService() const { return m_pIconService; }
    ListBrowser *GetListBrowser() const { return m_pListBrowser; }
    QMenu *GetOptionMenu() const { return m_Menu; }
    QMap<int, QString> GetTopMenuMap() const { return m_TopMenuMap; }

    // The pause before a page reloads after the device changed its files
    // (the device needs a moment before the listing shows the change).
    static void SetReloadDelay(int msec);
    static int GetReloadDelay();

signals:
    void SigCopyHere(bool move, QString dstPath, QString path, int type);
    void SigBrowserPath(QString path);

public slots:
    void SlotBrowserPath(QString path);

    void SlotIconSelectTitle(int nType, QString rawData);
    void SlotSelectTitle(int nType, CJsonNode node);
    void SlotSelectTrackPlay(int nType, CJsonNode node);
    void SlotRespList(QList<CJsonNode> list);
    void SlotRespError(QString errMsg);
    void SlotReqCoverArt(QString path, int index);
    void SlotCoverArtUpdate(QString filename, int index, int mode);
    void SlotReqInfoBot(QString path, int nIndex);
    void SlotInfoBotUpdate(CJsonNode node, int nIndex);
    void SlotListUpdate();
    void SlotPlayAll(int where);
    void SlotPlayAll();
    void SlotPlayRandom();

    void SlotTopMenu();
    void SlotTopMenuAction(int menuID);
    void SlotSelectMenu(QModelIndex modelIndex, QPoint point);
    void SlotMenuAction(QAction *action);
    void SlotOptionMenuAction(CJsonNode node, int type, int menuID);

    void SlotCopyHere(bool move, QString dstPath, QString path, int type);
    void SlotRespSMBInfo(CJsonNode node);

    void SlotRespCategoryList(QList<CJsonNode> list);
    void SlotInfoTagUpdate(CJsonNode node);

private:
    void SetupUi();
    void ConnectSigToSlot();
    void Initialize();

    QString FullPath(const QString &itemPath) const;
    QString DeviceHost() const;
    BrowserWindow *OpenChild(const QString &path);
    void ShowRootView();
    void ShowFolderView();
    void ShowHeader(QWidget *header);
    void ShowView(QWidget *view);
    FormPlay *FolderFormPlay() const;
    FormPlay *ServiceFormPlay() const;
    bool IsPicker() const;
    bool ShowsPlaylist() const;
    void ShowError(const QString &errMsg);
    bool Confirm(const QString &text);

    void DoTopMenuReload();
    void DoOptionMenuPlay(CJsonNode node, int type, int where);
    void SetSelectPaths();
    void SetSelectPathList();
    QStringList GetItemPaths(QString path, int type) const;

    bool SetSelectOffTopMenu();
    bool SetSelectOnTopMenu();
    void SetPickerTopMenu();
    void SetOptionMenu(int type);
    void DoTopMenuConvert();
    void DoTopMenuDelete();
    void DoTopMenuReplayGain(QString action);

    void DoOptionMenuCopy(QString path, int type, bool move);
    void DoTopMenuCopy(bool move);
    void DoTopMenuCopyHere(bool move);
    void StartPick(int mode, const QString &path, int type);
    void DoTopMenuAddShare();
    void EditShare(const CJsonNode *info);

    void DoOptionMenuEditTag(QString path, int type);
    void DoOptionMenuSearchCoverArt(QString path, int type);
    void DoTopMenuSearchCoverArt();
    void SearchCoverArt(QString keyword, QString artist, bool single, QString path, int type);
    void DoSetCoverArtFile(QString path, const QStringList &songFiles);

    BrowserManager *m_pMgr;
    BrowserFileOperations *m_pFiles;

    InfoService *m_pInfoService;
    InfoBrowser *m_pInfoBrowser;
    IconService *m_pIconService;
    ListBrowser *m_pListBrowser;

    QMap<int, QString> m_OptionMenuMap;
    QMap<int, QString> m_TopMenuMap;

    QMap<QString, int> m_SelectMap;

    QMenu *m_Menu;
    QPersistentModelIndex m_ModelIndex;

    QString m_strPath;

    QStringList m_PathList;
    QStringList m_DirList;
    QStringList m_FileList;

    int m_nFolderType;
    // The bits that every listed item has: a page shows a playlist file's
    // entries only when all of them are entries (a folder may hold songs
    // and playlist files side by side).
    int m_nCommonType;
    int m_nEventID;

    int m_nPickMode;
    QString m_strItemPath;
    int m_nItemType;

    QStringList m_AlbumList;
    QStringList m_AlbumArtistList;
    QStringList m_ArtistList;
    QStringList m_GenreList;
    QStringList m_ComposerList;
    QStringList m_MoodList;

    QString m_strExt;
    CJsonNode m_FolderNode;

    Loading *m_pLoading;

    // Set while a root or folder listing waits for its answer: only its
    // failure may stand for an empty folder.
    bool m_bListPending;

    QVBoxLayout *m_VerticalLayout = nullptr;
    QFrame *m_FrameTop = nullptr;
    QGridLayout *m_GridLayoutTop = nullptr;
    QFrame *m_FrameBottom = nullptr;
    QGridLayout *m_GridLayoutBottom = nullptr;
};

#endif // BROWSERWINDOW_H
