#ifndef SEARCHWINDOW_H
#define SEARCHWINDOW_H

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "util/CJsonNode.h"
#include "widget/Page.h"

class QAction;
class QFrame;
class QGridLayout;
class QLabel;
class QMenu;
class QScrollArea;
class SearchCategory;
class SearchManager;
class SearchTrack;

// What the device's music database holds for one keyword: albums, tracks and
// artists whose names contain it. One page per search; a section appears
// only when its search found something.
class SearchWindow : public Page
{
    Q_OBJECT
public:
    explicit SearchWindow(QWidget *parent = nullptr, const QString &addr = QString());
    ~SearchWindow() override;

    void Search(QString keyword);
    // The same as Search.
    void SetKeyword(QString keyword);

    SearchManager *GetManager() const { return m_pMgr; }
    SearchCategory *GetAlbumSection() const { return m_pAlbum; }
    SearchCategory *GetArtistSection() const { return m_pArtist; }
    SearchTrack *GetTrackSection() const { return m_pTrack; }
    QMenu *GetTrackMenu() const { return m_Menu; }

public slots:
    void SlotRespError(QString errMsg);
    void SlotRespAlbumList(QList<CJsonNode> list);
    void SlotRespArtistList(QList<CJsonNode> list);
    void SlotRespTrackList(QList<CJsonNode> list);
    void SlotReqCoverArt(int id, int index, int category);
    void SlotCoverArtUpdate(QString fileName, int nIndex, int category);
    void SlotSelectAlbum(int id, QString coverArt);
    void SlotSelectArtist(int id, QString coverArt);
    void SlotSelectPlay(int id, int playType);
    void SlotSelectMenu(const QModelIndex &index, QPoint point);
    void SlotMenuAction(QAction *action);

private:
    void SetupUi();
    void ConnectSigToSlot();
    void PlaceSection(QWidget *section, QFrame *frame);
    // Sections come in the order of their answers, and one placed above
    // the list with the focus pushes it down; the focus comes to a list
    // (placed, or by Tab) and its current row moves by key, in lists that
    // do not scroll themselves: the page area scrolls so that the focused
    // row shows whole, once the turn's layouts are done.
    void KeepFocusShown();
    void QueueKeepFocusShown();
    bool eventFilter(QObject *object, QEvent *event) override;

    SearchManager *m_pMgr = nullptr;
    SearchCategory *m_pAlbum = nullptr;
    SearchCategory *m_pArtist = nullptr;
    SearchTrack *m_pTrack = nullptr;
    QMap<int, QString> m_TrackMenuMap;
    QMenu *m_Menu = nullptr;
    QModelIndex m_ModelIndex;
    bool m_bShowQueued = false;

    // The form
    QFrame *m_FrameTitle = nullptr;
    QLabel *m_LabelTitle = nullptr;
    QScrollArea *m_ScrollArea = nullptr;
    QFrame *m_FrameAlbum = nullptr;
    QFrame *m_FrameTrack = nullptr;
    QFrame *m_FrameArtist = nullptr;
    QFrame *m_FrameOther = nullptr;
};

#endif // SEARCHWINDOW_H
