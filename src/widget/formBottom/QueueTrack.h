#ifndef QUEUETRACK_H
#define QUEUETRACK_H

#include <QMap>
#include <QPoint>
#include <QVector>

#include "widget/formBottom/ItemViewBase.h"
#include "widget/formBottom/QueueTrackDelegate.h"

class QAction;
class QMenu;
class QueuelistManager;

// The paged list of the device's play queue on the "Now play" page. It owns
// its own QueuelistManager: it fetches further pages while the user scrolls,
// reloads the queue after an entry was deleted, and runs the entries' menus
// (Music DB tracks: from a track-information query; FM presets: delete, edit,
// schedule a recording).
//
// Paging asks for one page at a time, and a page is shown only when it
// starts right after the rows shown and belongs to the list still shown, so
// rows are never doubled and a row's index always names its queue entry.
class QueueTrack : public ItemViewBase
{
    Q_OBJECT
public:
    QueueTrack(QWidget *parent, QString addr, const int &eventID);
    ~QueueTrack() override;

    // Appends one page of entries for the source; returns the sum of their
    // "Duration" (seconds; an unreadable one counts 0).
    int SetNodeList(QList<CJsonNode> list, QString source);
    void ClearNodeList() override;

    QueueTrackDelegate *GetDelegate() const { return m_pDelegate; }

    void SetIndex(int index) { m_nIndex = index; }
    void SetTotal(int total) { m_nTotal = total; }
    int GetTotal() const { return m_nTotal; }
    void SetTimeStamp(uint ts) { m_nTimeStamp = ts; }
    void SetCurrentIndex(int row);
    // The FM band in hundredths of a MHz.
    void SetFreqRange(int min, int max, int step);

    // Sources whose entries are tracks; "FM Radio" lists presets.
    static bool IsTrackSource(const QString &source);
    static bool HasMenu(const QString &source);

signals:
    void SigFavorite(int id, int favorite);
    void SigAddToPlaylist(int id);
    void SigGoToAlbum(int albumID);
    void SigGoToArtist(int artistID);
    void SigUpdateTimeStamp(uint timestamp, int count, int time);

public slots:
    void SlotRespError(QString errMsg);
    void SlotRespTrackInfo(CJsonNode node);
    void SlotRespQueueList(CJsonNode node);
    void SlotRespDeleteQueue(CJsonNode node);
    void SlotSelectMenu(const QModelIndex &modelIndex, QPoint point);
    void SlotMenuAction(QAction *action);
    void SlotScrollValueChanged(int value) override;
    void SlotScrollReleased() override;

protected:
    QList<QStandardItem *> MakeRow(const CJsonNode &node, int rowIndex) override;
    void RowAdded(int row) override;
    // Return and Enter play the entry, as a click on its icon does.
    QPoint OpenPoint(const QRect &rect, const QModelIndex &index) const override;
    QPoint MenuPoint(const QRect &rect, const QModelIndex &index) const override;

private:
    struct PageRequest
    {
        int start;
        int generation;
    };

    void RequestPage(int index);
    void OpenMenu(const QMap<int, QString> &entries);
    // By value: the list may be pushed again while their dialog is open.
    void EditFmPreset(CJsonNode node);
    void RecordFmPreset(CJsonNode node);
    // The row that holds the menu's entry now, its old row first: the list
    // may be pushed again while the menu or a dialog is open. -1 when the
    // entry or its source has gone.
    int MenuRowNow();

    QueuelistManager *m_pManager;
    QueueTrackDelegate *m_pDelegate;
    int m_nEventID;
    int m_nPlaying = -1;
    // The playing row asked to be current before the fill built it.
    int m_nCurrentOwed = -1;
    int m_nMenuSongID = -1;
    int m_nMenuAlbumID = -1;
    int m_nMenuArtistID = -1;
    int m_nMenuFavorite = -1;
    QMenu *m_Menu;
    int m_nMenuRow = -1;
    QString m_strMenuEntry;
    QString m_strMenuSource;
    QPoint m_MenuPoint;
    int m_nIndex = 0;
    int m_nTotal = 0;
    uint m_nTimeStamp = 0;
    int m_nFreqMax = 0;
    int m_nFreqMin = 0;
    int m_nFreqStep = 0;
    // Page requests waiting for their reply, innermost last.
    QVector<PageRequest> m_Pages;
};

#endif // QUEUETRACK_H
