#ifndef TABLETRACKS_H
#define TABLETRACKS_H

#include <QMap>
#include <QPersistentModelIndex>

#include "widget/formBottom/ItemViewBase.h"

class QAction;
class QMenu;
class QTableView;
class TableTracksDelegate;

// The music-database entries as a table: check box, cover, play button,
// title, optional information columns and a row menu. Column widths persist
// in the settings group "TableTracks". A row is made as one item, its check
// cell; every other cell shows its node's value until something is written
// to it, so a cell is read by its model's data(), never by its item.
class TableTracks : public ItemViewBase
{
    Q_OBJECT
public:
    enum TableTracksColumn
    {
        iTableTracks_ID = 0,
        iTableTracks_Select,
        iTableTracks_CoverArt,
        iTableTracks_Play,
        iTableTracks_Title,
        iTableTracks_Favorite,
        iTableTracks_Rating,
        iTableTracks_Time,
        iTableTracks_Artist,
        iTableTracks_Album,
        iTableTracks_Genre,
        iTableTracks_AlbumArtist,
        iTableTracks_Composer,
        iTableTracks_Year,
        iTableTracks_Mood,
        iTableTracks_Tempo,
        iTableTracks_Format,
        iTableTracks_SampleRate,
        iTableTracks_Bitrate,
        iTableTracks_TrackCount,
        iTableTracks_AlbumGain,
        iTableTracks_Replaygain,
        iTableTracks_AlbumID,
        iTableTracks_ArtistID,
        iTableTracks_CdNumber,
        iTableTracks_Index,
        iTableTracks_Menu,
        iTableTracks_Max
    };

    explicit TableTracks(QWidget *parent = nullptr);
    ~TableTracks() override;

    void SetNodeList(QList<CJsonNode> list, int type);
    void SetMenuMap(QMap<int, QString> map);
    void SetTitleHeader(QString title);
    void SetColumnVisible(int column, bool show);
    bool IsColumnVisible(int column) const;
    void SetRowHeight(int height);
    void ApplyColumnWidth();
    int GetColumnWidth(int column) const { return m_Widths.value(column); }

    TableTracksDelegate *GetDelegate() const { return m_pDelegate; }
    QTableView *GetTableView() const { return m_TableView; }
    QMenu *GetMenu() const { return m_Menu; }

signals:
    void SigReqCoverArt(const QModelIndex &modelIndex, int mode);
    void SigSelectPlay(const QModelIndex &modelIndex, int playType);
    void SigSelectTitle(const QModelIndex &modelIndex);
    void SigSelectFavorite(const QModelIndex &modelIndex);
    void SigMenuAction(const QModelIndex &modelIndex, int menuID);

public slots:
    void SlotDataChanged(QModelIndex topLeft, QModelIndex bottomRight);
    void SlotClickCell(QModelIndex modelIndex);
    void SlotSectionClicked(int logicalIndex);
    void SlotSectionResize(int logicalIndex, int oldWidth, int newWidth);
    void SlotMenuAction(QAction *action);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Return and Enter do what a click on the row's title does.
    void ActivateItem(const QModelIndex &index) override;
    // The Menu key opens the row's menu at its Menu cell, as its click does.
    void OpenRowMenu(const QModelIndex &index) override;
    // Space on the check cell checks the row, on the Menu cell opens its
    // menu: a click on that cell.
    bool CheckItem(const QModelIndex &index) override;
    bool eventFilter(QObject *object, QEvent *event) override;
    QList<QStandardItem *> MakeRow(const CJsonNode &node, int rowIndex) override;
    void RequestRow(const QModelIndex &index) override;

private:
    void SetupUi();
    void ReadColumnWidths();
    void WriteColumnWidths();
    // The menu of index's row, opened beside the cell at.
    void PopupMenu(const QModelIndex &index, const QModelIndex &at);
    // The row Return would play is marked once the table has the focus
    // and a row.
    void MarkCurrentRow();
    // A current cell in a hidden column (column 0, the id, is one) moves to
    // its row's first shown column: the arrows cannot move out of a hidden
    // column, and a focused table marks the row.
    void KeepCursorShown(const QModelIndex &current);
    static QString TableSheet();

    TableTracksDelegate *m_pDelegate = nullptr;
    QTableView *m_TableView = nullptr;
    QMap<int, QString> m_MenuMap;
    QMenu *m_Menu = nullptr;
    QPersistentModelIndex m_MenuIndex;
    QMap<int, int> m_Widths; // column -> width
    bool m_bApplying = false;
};

#endif // TABLETRACKS_H
