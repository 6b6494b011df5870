#ifndef AUDIOCDWINDOW_H
#define AUDIOCDWINDOW_H

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "util/AnswerTicket.h"
#include "util/CJsonNode.h"
#include "util/HeldRows.h"
#include "util/Loading.h"
#include "widget/TagNameLists.h"
#include "widget/Page.h"

class AudioCDManager;
class IconTracks;
class InfoTracks;
class ListTracks;
class QAction;
class QFrame;
class QGridLayout;
class QMenu;

// The audio CD in the device's drive: header with cover, album and artist,
// the tracks as a list or a grid, play, select, metadata source, ripping
// and eject.
class AudioCDWindow : public Page
{
    Q_OBJECT
public:
    explicit AudioCDWindow(QWidget *parent = nullptr, const QString &addr = QString(), const int &eventID = -1);
    ~AudioCDWindow() override;

    void AddWidgetItem();
    void RequestTrackList();

    // For the page's tests and screenshots.
    InfoTracks *GetInfoTracks() const { return m_pInfoTracks; }
    IconTracks *GetIconTracks() const { return m_pIconTracks; }
    ListTracks *GetListTracks() const { return m_pListTracks; }
    QMenu *GetRowMenu() const { return m_Menu; }
    bool IsListMode() const { return m_bListMode; }
    QList<CJsonNode> GetNodeList() const { return m_NodeList; }
    QMap<int, QString> GetTopMenuMap() const { return m_TopMenuMap; }
    QStringList GetSources() const { return m_Sources; }

public slots:
    void SlotEjectCD();

private slots:
    void SlotRespError(QString errMsg);
    void SlotRespTrackList(CJsonNode node);
    void SlotRespTrackInfo(CJsonNode node);
    void SlotRespCDRipInfo(CJsonNode node);
    void SlotRespCategoryList(CJsonNode node);
    void SlotCoverArtUpdate(QString coverArt, int index, int mode);
    void SlotCoverArtUpdate(QString filename);

    void SlotPlayAll();
    void SlotPlayRandom();
    void SlotTopMenu();
    void SlotTopMenuAction(int menuID);
    void SlotResize(int resize);

    void SlotReqCoverArt(QModelIndex modelIndex, int mode);
    void SlotSelectPlay(QModelIndex modelIndex, int playType);
    void SlotSelectMenu(QModelIndex modelIndex, QPoint point);
    void SlotMenuAction(QAction *action);

private:
    void SetupUi();
    void ConnectSigToSlot();
    void Initialize();
    void ReadSettings();

    void StartBusy();
    void StopBusy();

    // Fetches the missing candidate names, then asks for the rip
    // information of the given rows (row index -> track id).
    void DoCDRip(QMap<int, int> tracks);
    QMap<int, int> SelectedMap() const;
    void ShownViewSelectAll(bool select);

    AudioCDManager *m_pMgr;
    InfoTracks *m_pInfoTracks;
    IconTracks *m_pIconTracks;
    ListTracks *m_pListTracks;
    // Guarded: the overlay belongs to the parent, which may go first.
    QPointer<Loading> m_pLoading;

    HeldRows m_NodeList;
    QMap<int, QString> m_TopMenuMap;
    QMap<int, QString> m_RowMenuMap;
    QMap<int, int> m_SelectMap;
    QMenu *m_Menu;
    bool m_bListMode = true;
    int m_nEventID;

    TagNameLists m_NameLists;
    QStringList m_Sources;
    // The track lists shown, and the disc cover the last one asked for.
    AnswerTicket m_ListFill;
    QString m_strCoverArtUrl;

    int m_nResize = 50;
    // Persistent: a list that is reloaded while the menu is open leaves it invalid.
    QPersistentModelIndex m_MenuIndex;

    QFrame *m_FrameTop = nullptr;
    QFrame *m_FrameBottom = nullptr;
    QGridLayout *m_GridLayoutTop = nullptr;
    QGridLayout *m_GridLayoutBottom = nullptr;
};

#endif // AUDIOCDWINDOW_H
