#ifndef MUSICDBWINDOW_H
#define MUSICDBWINDOW_H

#include <QHash>
#include <QList>
#include <QMap>
#include <QMenu>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <initializer_list>

#include "util/AnswerTicket.h"
#include "util/CJsonNode.h"
#include "util/HeldRows.h"
#include "widget/TagNameLists.h"
#include "widget/Page.h"

class IconTracks;
class InfoHome;
class InfoTracks;
class Loading;
class MusicDBManager;
class QFrame;
class QGridLayout;
class QVBoxLayout;
class TableTracks;

// What one music-database page lists. 0-4 are category-level pages (header
// InfoHome), 5-8 track-level pages (header InfoTracks).
enum MusicDBPageMode
{
    iMusicDBMode_Category = 0,
    iMusicDBMode_ItemAlbum,
    iMusicDBMode_ItemArtist,
    iMusicDBMode_ItemArtistAlbum,
    iMusicDBMode_PickCategory,
    iMusicDBMode_Track,
    iMusicDBMode_ItemAlbumTrack,
    iMusicDBMode_ItemArtistAlbumTrack,
    iMusicDBMode_PickTrack
};

// One level of the device's music database: the items of a category, the
// albums or artists of one item, or the tracks of one item, as an icon grid
// or a table under a header. Choosing a row opens the next level as a new
// page (with this page as parent) pushed through the page chain.
//
// The implementation is split by concern: MusicDBWindow.cpp (lists, replies,
// cover art, drill-down), MusicDBWindowMenu.cpp (menus, play, playlists,
// favourites), MusicDBWindowView.cpp (sort, size, filters, columns, limit)
// and MusicDBWindowEdit.cpp (rename, tags, cover change).
class MusicDBWindow : public Page
{
    Q_OBJECT
public:
    explicit MusicDBWindow(QWidget *parent = nullptr, const QString &addr = QString(), const int &eventID = -1);
    ~MusicDBWindow() override;

    void SetCategoryPage(int kind, int category);
    void SetTrackPage(int kind, int category);
    void RequestCategory(int id1, int id2);
    void RequestTrack(int id, int id1, int id2);
    void SetCoverArt(QString path);
    void SetHomeTitle(QString title, QString count);

    // Sort and display texts of the sort menus; see MusicDBWindowView.cpp.
    QString GetSortName(int value);

    // Editing entry points (row menu and context menu).
    void DoOptionMenuRename(const QModelIndex &index);
    void DoOptionMenuTagEdit(const QModelIndex &index);
    void DoOptionMenuSearchCoverArt(const QModelIndex &index);
    void SetCoverArtFromDevice(int id, QString path);
    void SetNameLists(QList<CJsonNode> list);

    // Read-only state, for the pages that open this one and for tests.
    int GetKind() const { return m_nKind; }
    int GetCategory() const { return m_nCategory; }
    bool IsTableMode() const { return m_bTableMode; }
    bool IsMultiDisc() const { return m_bMultiDisc; }
    int GetCdNumber() const { return m_nCdNumber; }
    int GetDisplayMode() const { return m_nDisplayMode; }
    int GetLimitCount() const { return m_nLimitCount; }
    int GetResizeItem() const { return m_nResizeItem; }
    int GetResizeTrack() const { return m_nResizeTrack; }
    QList<CJsonNode> GetNodeList() const { return m_NodeList; }
    QMap<int, QString> GetTopMenuMap() const { return m_TopMenuMap; }
    QMap<int, QString> GetOptionMenuMap() const { return m_OptionMenuMap; }
    QMap<int, QString> GetCategoryMenuMap() const { return m_CategoryMenuMap; }
    QStringList GetNameList(int category) const;
    InfoHome *GetInfoHome() const { return m_pInfoHome; }
    InfoTracks *GetInfoTracks() const { return m_pInfoTracks; }
    IconTracks *GetIconTracks() const { return m_pIconTracks; }
    TableTracks *GetTableTracks() const { return m_pTableTracks; }
    MusicDBManager *GetManager() const { return m_pManager; }
    QMenu *GetContextMenu() const { return m_ContextMenu; }

    // The wait between a cover change and fetching the row's new cover
    // (the device writes the image first); tests shorten it.
    void SetCoverRefreshDelay(int ms) { m_nCoverRefreshDelay = ms; }

signals:
    void SigUpdateFavoriteParent(int id, int favorite);
    void SigUpdateRatingParent(int id, int rating);
    void SigAddCategoryFromPlaylist(int category, QMap<int, int> idMap);
    void SigAddTrackFromPlaylist(QMap<int, int> idMap);

public slots:
    void SlotUpdateFavoriteParent(int id, int favorite);
    void SlotUpdateRatingParent(int id, int rating);
    void SlotRespError(QString errMsg);
    void SlotRespMusicOverview(CJsonNode node);
    void SlotRespCategoryList(QList<CJsonNode> list);
    void SlotRespCategoryOverview(CJsonNode node);
    void SlotRespTrackList(QList<CJsonNode> list);
    void SlotRespTrackListForEditTag(QList<CJsonNode> list);
    void SlotRespClassifyArtist(QList<CJsonNode> list);
    void SlotRespClassifyGenre(QList<CJsonNode> list);
    void SlotRespClassifyComposer(QList<CJsonNode> list);
    void SlotRespCategoryInfoList(QList<CJsonNode> list);
    void SlotRespTrackInfo(CJsonNode node);
    void SlotRespSetCoverArt(int id, int category);
    void SlotRespUpdateCount(CJsonNode node, int nIndex);
    void SlotRespCDNumberList(QList<CJsonNode> list);
    void SlotRespRefresh();
    void SlotCoverArtUpdate(QString fileName, int nIndex, int mode);
    void SlotPlayAll();
    void SlotPlayRandom();
    void SlotTopMenu();
    void SlotTopMenuAction(int menuID);
    void SlotSortMenu(int menuID);
    void SlotIncDec(bool bIncrease);
    void SlotResize(int size);
    void SlotAlbumList();
    void SlotAlbumArtistList();
    void SlotArtistList();
    void SlotGenreList();
    void SlotCategoryMenu();
    void SlotCategoryMenuAction(int nCategory, QString title);
    void SlotItemPlayAll();
    void SlotItemPlayRandom();
    void SlotItemFavorite(int favorite);
    void SlotItemRating(int rating);
    void SlotItemTopMenu();
    void SlotItemTopMenuAction(int menuID);
    void SlotItemSortMenu(int menuID);
    void SlotItemIncDec(bool bIncrease);
    void SlotSelectPlay(const QModelIndex &index, int where);
    void SlotSelectCategoryPlay(const QModelIndex &index, int where);
    void SlotSelectTitle(const QModelIndex &index);
    void SlotReqCoverArt(const QModelIndex &index, int mode);
    void SlotReqCount(const QModelIndex &index);
    void SlotAppendList();
    void SlotSelectTrackPlay(const QModelIndex &index, int where);
    void SlotClassifyFavorite(int favorite);
    void SlotClassifyRating(int rating);
    void SlotClassifyArtist(bool bAdd, QString id);
    void SlotClassifyGenre(bool bAdd, QString id);
    void SlotClassifyComposer(bool bAdd, QString id);
    void SlotClassifyFormat(bool bAdd, QString id);
    void SlotClassifyMostPlayed(bool bAdd, QString id);
    void SlotOptionMenuAction(const QModelIndex &index, int menuID);
    void SlotTopMenuAddToPlaylist(int id);
    void SlotOptionMenuAddToPlaylist(int id);
    void SlotAddTrackFromPlaylist(QMap<int, int> idMap);
    void SlotContextMenu(const QPoint &point);
    void SlotContextMenuPlayNow();
    void SlotContextMenuPlayLast();
    void SlotContextMenuPlayNext();
    void SlotContextMenuPlayClear();
    void SlotContextMenuSearchCoverArt();
    void SlotContextMenuTagEdit();

private:
    // The values of one row, read from the grid's roles or the table's columns.
    struct Row
    {
        bool valid = false;
        int id = -1;
        QString cover;
        QString count;
        QString title;
        QString subtitle;
        int cdNumber = -1;
        int rowIndex = -1;
        int albumID = -1;
        int artistID = -1;
    };

    void SetupUi();
    void ConnectSignals();
    void Initialize();
    void ReadSettings();
    // A change stores only its own keys: a page made earlier holds older
    // copies of the others, which it must not write back.
    enum class Setting
    {
        ResizeItem,
        ResizeTrack,
        SortItem,
        SortTrack,
        DisplayMode,
        IncreaseItem,
        IncreaseTrack,
        LimitCount
    };
    void WriteSettings(std::initializer_list<Setting> changed);
    // The column flags the user changed from before, each under its key.
    void WriteColumnSettings(const QVector<bool> &categoryBefore, const QVector<bool> &trackBefore);

    bool IsTrackLevel() const { return m_nKind > iMusicDBMode_PickCategory; }
    // The browsing levels, the pick pages left out: a category (or one
    // item's albums or artists), and tracks.
    bool IsCategoryBrowse() const { return m_nKind <= iMusicDBMode_ItemArtistAlbum; }
    bool IsTrackBrowse() const { return m_nKind >= iMusicDBMode_Track && m_nKind <= iMusicDBMode_ItemArtistAlbumTrack; }
    // Reads a row of the shown view (or of the table, when table is true).
    Row ReadRow(const QModelIndex &index) const;
    Row ReadTableRow(const QModelIndex &index) const;
    QModelIndex ShownIndex(int row) const;
    QMap<int, int> ShownSelectMap() const;
    // Selects (or clears) every row of the shown view.
    void SelectShown(bool select);
    // Takes the shown view's selection into m_SelectMap, every row when none
    // is picked; false when even that is empty.
    bool TakeSelectionOrAll();
    void ShowView(bool table);
    void ApplySize(int size);
    void ApplyColumnVisibility(int kind);
    void SetOptionMenu();
    void SetTopMenu();
    void SetSelectMenu();
    void SetSortMenu(int category);
    void Reload();
    void ClearLists();
    int ShownViewType() const;
    bool IsCurrentFill() const;
    void StartBusy();
    void StopBusy();
    // A load sends several queries, which fail alike when the device does;
    // errors during a load are told once, when it ends.
    void BeginLoad();
    void EndLoad();
    void ShowError(const QString &errMsg);
    QString HostAddr() const;
    QString HomeTitleFor(int kind) const;
    MusicDBWindow *NewPage();
    void OpenCategoryPage(int category);
    void OpenPlaylistPick(bool header);
    void PlayItemAction(const QString &action, int where);
    void PlayContext(int where);
    int RowCategory() const;
    int ItemCategory() const;
    bool UpdateRowValue(int id, int role, int column, int value);
    void RequestNameLists();
    void DoTopMenuLoadCount(int count);
    void DoTopMenuCategoryColumns();
    void DoTopMenuTrackColumns();
    void RefreshCoverOf(int id);
    void SendCoverArt(int id, const QString &image, const QString &thumb);
    static QString IdText(int id);

    MusicDBManager *m_pManager = nullptr;
    InfoHome *m_pInfoHome = nullptr;
    InfoTracks *m_pInfoTracks = nullptr;
    IconTracks *m_pIconTracks = nullptr;
    TableTracks *m_pTableTracks = nullptr;
    QPointer<Loading> m_pLoading;
    int m_nLoadDepth = 0;
    // Each clearing of the lists takes the next ticket: the fill a waiting
    // request was sent for.
    AnswerTicket m_Fill;
    QString m_strLoadError;

    // Who owns a page's rows: its views (ItemViewBase), which build from
    // them, and this list, which keeps every page of them for a switch of
    // view; each lets them go on the release worker (HeldRows).
    HeldRows m_NodeList;
    // The row each cover change was asked from, by id.
    QHash<int, QPersistentModelIndex> m_CoverRows;
    QMap<int, QString> m_TopMenuMap;
    QMap<int, QString> m_CategoryMenuMap;
    QMap<int, QString> m_OptionMenuMap;
    QMap<int, int> m_SelectMap;
    TagNameLists m_NameLists;

    bool m_bTableMode = false;
    int m_nKind = 0;
    int m_nDisplayMode = 0;
    int m_nEventID = -1;
    int m_nCategory = 0;
    int m_nSortItem = 0;
    int m_nSortTrack = 0;
    bool m_bIncreaseItem = false;
    bool m_bIncreaseTrack = false;
    int m_nResizeItem = 300;
    int m_nResizeTrack = 30;
    int m_nFavoriteFilter = -1;
    int m_nRatingFilter = -1;
    QString m_strArtistFilter;
    QString m_strGenreFilter;
    QString m_strComposerFilter;
    QString m_strFormatFilter;
    int m_nMostPlayed = -1;
    int m_nLimitCount = 1000;
    int m_nPage = 0;
    int m_nItemID = -1;
    int m_nID1 = -1;
    int m_nID2 = -1;
    int m_nPickedID = -1;
    // Held while asked: the track whose information answer is being handled.
    int m_nInfoTrack = -1;
    // The item whose overview (title, favourite, rating) the track header
    // shows, and the category of its table.
    int m_nOverviewID = -1;
    int m_nOverviewCategory = 0;
    int m_nCdNumber = -1;
    bool m_bMultiDisc = false;
    QPersistentModelIndex m_ContextIndex;
    bool m_bMoreRows = true;
    QVector<bool> m_ShowCategory;
    QVector<bool> m_ShowTrack;

    // The track-level mode a disc list came from (it lists as mode 0).
    int m_nTrackKind = -1;
    // Title and count given by the opener; later replies keep them.
    bool m_bHomeTitleSet = false;
    QString m_strHomeTitle;
    QString m_strHomeCount;
    int m_nCoverRefreshDelay = 1000;
    QPointer<QMenu> m_ContextMenu;

    QVBoxLayout *m_VerticalLayout = nullptr;
    QFrame *m_FrameTop = nullptr;
    QFrame *m_FrameBottom = nullptr;
    QGridLayout *m_GridLayoutTop = nullptr;
    QGridLayout *m_GridLayoutBottom = nullptr;
};

#endif // MUSICDBWINDOW_H
