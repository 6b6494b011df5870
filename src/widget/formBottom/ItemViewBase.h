#ifndef ITEMVIEWBASE_H
#define ITEMVIEWBASE_H

#include <QHash>
#include <QList>
#include <QListView>
#include <QMap>
#include <QPoint>
#include <QStandardItemModel>
#include <QVector>
#include <QWidget>

#include "util/CJsonNode.h"
#include "util/HeldRows.h"

#include <functional>

class QAbstractItemDelegate;
class QAbstractItemView;
class QFrame;
class QGridLayout;
class QLabel;
class QScrollBar;
class QTimer;

/*
 * ItemViewBase: what every list, icon grid and table of device items shares.
 *
 * A view is a QWidget that owns an item view, a QStandardItemModel and a
 * delegate (all three created without parent and deleted here), keeps a copy
 * of every node it shows (the node list, in row order), a select map
 * (row index -> item id) and asks its page for the cover art of the rows that
 * are on screen only. A view subclass supplies what differs: its roles, its
 * delegate (geometry, painting, hit areas) and its request signal.
 *
 * How to build a view on it (see IconTracks for a complete example):
 *
 *   MyView::MyView(QWidget *parent) : ItemViewBase(parent)
 *   {
 *       m_pDelegate = new MyDelegate;                      // no parent
 *       QGridLayout *grid = BuildGridLayout(QMargins());   // "gridLayout", spacing 0
 *       grid->addWidget(BuildEmptyFrame(tr("Not available")), 0, 0);  // optional
 *       QListView *view = CreateListView(m_pDelegate, QListView::IconMode, QSize(170, 200));
 *       grid->addWidget(view, 1, 0);
 *       SetFields({0, Qt::UserRole + 0}, {0, Qt::UserRole + 8}, {0, Qt::UserRole + 9});
 *       EnableScan(0);              // lazy cover art; or leave it off (see below)
 *       ConnectScrollBar(true);     // valueChanged (+ sliderReleased when true)
 *       connect(m_pDelegate, &MyDelegate::SigSelectCheck, this, &ItemViewBase::SlotSelectCheck);
 *   }
 *   void MyView::SetNodeList(QList<CJsonNode> list, int type) { AppendNodeList(list, type); }
 *
 * and override:
 *   - MakeRow(node, rowIndex): build the row's item(s) with the view's roles
 *     (the base then sets the selection field to false and the row-index field);
 *     return an empty list to add no row for that node (it still counts in
 *     the node list, so the next row index goes on from it);
 *   - RowAdded(row): optional, for what a row needs once it is in the model;
 *   - RequestRow(index): emit the view's own cover-art (and count) request for
 *     one row. It is called by the scan for each row on screen (any part of
 *     it) that it has not asked for yet since the list was last cleared, or,
 *     when the scan is off, once for each row as AppendNodeList adds it. A
 *     row whose request failed on the wire is asked again at the next scan;
 *     a cover whose row left the screen (or whose view was hidden) before
 *     its turn is dropped, and asked again, the cover alone, once the row
 *     is on screen again. A view that is not shown asks nothing.
 *
 * A fill builds its rows in slices, one per turn of the event loop, so that no
 * turn builds for long whatever the list's size: the first slice, which holds
 * the rows on screen, before AppendNodeList returns (a short list is built
 * whole there), the rest in the turns after. The node list holds every node
 * at once, so counts read from it are right at once; the model holds the
 * rows built so far. What reads every row (SelectAll, ClearAll, a page's walk
 * over all rows) reads AllRows, which finishes the fill first; what acts
 * once the rows are in listens to SigFillDone. While a fill goes on, a list
 * view lays out the rows that come in now and then rather than in each turn,
 * and at once those that the current row, a key or the wheel goes to (see
 * FocusListView). A new fill first builds the rows the last one still owes,
 * so a subclass sets what MakeRow reads (its delegate's type or source) after
 * FinishFill. A fill stops, its unbuilt nodes dropped, once its page has left
 * or its device session has ended; the paging signal waits for the fill.
 *
 * The page writes late answers (cover paths, counts) through SetRowData, which
 * drops an answer for a row that no longer exists or that was cleared and
 * refilled since it was asked. A count waits, so its answer arrives inside
 * the request's emit, and the base remembers which list generation each
 * request in flight belongs to; a cover fetched in the background carries
 * its origin (CoverOrigin: this view, this fill, this row) to the answer.
 *
 * Selection fields: id, row index and selected flag are each a (column, role)
 * cell of a row; list and icon views use column 0 and user roles, the track
 * table its id and check columns under the display role and the row index on
 * its check cell. A view without check boxes leaves the select field at
 * column -1 and simply never calls SlotSelectCheck.
 * Views with another kind of select map override MarkAll, SlotSelectCheck and
 * ClearNodeList (call the base in ClearNodeList).
 *
 * Delegates paint images through DelegateUtil (cached pixmaps, no disk read
 * per paint).
 */
class ItemViewBase : public QWidget
{
    Q_OBJECT
public:
    ~ItemViewBase() override;

    QList<CJsonNode> GetNodeList() const { return m_NodeList; }
    virtual void ClearNodeList();
    // Every row of the list, built first if the fill still owes some.
    void SelectAll();
    void ClearAll();
    QMap<int, int> GetSelectMap() const { return m_SelectMap; }
    void ShowEmptyFrame(bool show);

    QListView *GetListView() const { return m_ListView; }
    // The model, two ways in. While a fill goes on in slices the model holds
    // the rows built so far only: what walks over every row (or counts them)
    // takes AllRows, which builds the rows the fill still owes first; a
    // reader of one row it knows is built (on screen, clicked, asked for)
    // takes BuiltRows.
    QStandardItemModel *AllRows();
    QStandardItemModel *BuiltRows() const { return m_Model; }

    // Late answers for a row (cover path, count). Returns false and writes
    // nothing when the row is gone or belongs to a list cleared since its request.
    bool SetRowData(int row, int column, int role, const QVariant &value);
    bool SetRowData(const QModelIndex &index, int role, const QVariant &value);

    // The page type of the last SetNodeList (-1 before the first).
    int GetPageType() const { return m_nType; }

    // Nodes of the list not yet built into rows; 0 once the fill has ended.
    int PendingRows() const { return m_NodeList.size() - m_nBuilt; }

signals:
    void SigAppendList();
    // A fill has built its last row (inside AppendNodeList for a short
    // list); not emitted for one cleared or stopped.
    void SigFillDone();

public slots:
    virtual void SlotScrollValueChanged(int value);
    virtual void SlotScrollReleased();
    virtual void SlotSelectCheck(const QModelIndex &modelIndex);

protected:
    struct Cell
    {
        int column;
        int role;
    };

    explicit ItemViewBase(QWidget *parent);

    // Form pieces. The grid layout is installed on the widget.
    QGridLayout *BuildGridLayout(const QMargins &margins, const QString &name = "gridLayout");
    QFrame *BuildEmptyFrame(const QString &text);

    // Creates the list view and the model (both without parent) and applies
    // the shared configuration. With interactive false only resize mode,
    // scroll mode and view mode are set (no grid, edit triggers or tracking).
    QListView *CreateListView(QAbstractItemDelegate *delegate, QListView::ViewMode mode, const QSize &grid,
                              bool interactive = true);
    // For views that bring their own item view (the track table): the base
    // takes over the view, the model and the delegate, and gives the view
    // the keys of every list.
    void AdoptView(QAbstractItemView *view, QStandardItemModel *model, QAbstractItemDelegate *delegate);

    void SetFields(Cell id, Cell rowIndex, Cell select);
    void EnableScan(int coverColumn);
    void SetRequestColumn(int column) { m_nCoverColumn = column; }
    void ConnectScrollBar(bool withRelease);
    void SetKeepColumnsOnClear(bool keep) { m_bKeepColumns = keep; }
    // Builds the rows the fill still owes now, in this turn (outside the
    // view, AllRows is the way to every row).
    void FinishFill();

    // The pattern's SetNodeList: hides the empty frame, appends the nodes as
    // rows numbered on from the node list, then scans (or requests each row).
    void AppendNodeList(const QList<CJsonNode> &list, int type);
    // Runs the lazy cover-art scan from the scan point.
    void RunScan();
    // Called by a scroll to the end before it asks for the next page: true
    // while the fill still owes rows, and the scroll is handed to
    // SlotScrollValueChanged again once the fill has ended.
    bool AppendWaitsForFill();
    // Calls RequestRow for one row, remembering the list it belongs to.
    // Returns false when the list was cleared while the request ran.
    bool EmitRequest(const QModelIndex &index);

    // Return and Enter on the current item: by default a press at
    // OpenPoint, so the keys do exactly what a click there does.
    virtual void ActivateItem(const QModelIndex &index);
    // Where a click opens the item (its title or cover) within its rect; a
    // null point (the default) leaves the keys without effect.
    virtual QPoint OpenPoint(const QRect &rect, const QModelIndex &index) const;
    // The Menu key and Shift+F10 on the current item: its menu, opened as a
    // click opens it, a press at MenuPoint, or where the view's rows have no
    // menu icon, the context menu a right click at the row opens.
    virtual void OpenRowMenu(const QModelIndex &index);
    // Where a click opens the item's menu; a null point (the default) has
    // OpenRowMenu ask for the context menu instead.
    virtual QPoint MenuPoint(const QRect &rect, const QModelIndex &index) const;
    // Space on the current item: a press at CheckPoint, so that it checks
    // the row as a click on its check box does. True when it did.
    virtual bool CheckItem(const QModelIndex &index);
    // Where a click checks the item; a null point (the default) leaves Space
    // to the item view.
    virtual QPoint CheckPoint(const QRect &rect, const QModelIndex &index) const;
    // A left press at point within the item, handed to the delegate as a
    // click there is. False for a null point.
    bool PressAt(const QModelIndex &index, const QPoint &point);
    bool eventFilter(QObject *object, QEvent *event) override;

    // Sets or clears the select field of every row (SelectAll, ClearAll).
    virtual void MarkAll(bool selected);
    virtual QList<QStandardItem *> MakeRow(const CJsonNode &node, int rowIndex);
    virtual void RequestRow(const QModelIndex &index);
    // Called after each row is appended (and numbered), before its request.
    virtual void RowAdded(int row);

    // Rows that come on screen by a show or a resize are asked for too.
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    QVariant FieldValue(int row, const Cell &cell) const;
    void SetFieldValue(int row, const Cell &cell, const QVariant &value);
    static void SetItemField(const QList<QStandardItem *> &items, const Cell &cell, const QVariant &value);
    int Generation() const { return m_nGeneration; }

    QAbstractItemView *m_View = nullptr;
    QListView *m_ListView = nullptr;
    QStandardItemModel *m_Model = nullptr;
    QAbstractItemDelegate *m_Delegate = nullptr;
    QScrollBar *m_ScrollBar = nullptr;
    // Append only while rows are built: a built row holds its index into
    // this list (its index field, TableTracks' lazy cells), so the list
    // never shifts. Rows go on at its end, its unbuilt tail may be dropped,
    // and all go at once only with the model's rows; HeldRows offers no
    // insert or remove, and frees what goes on the release worker.
    HeldRows m_NodeList;
    QMap<int, int> m_SelectMap;
    QPoint m_ScanPoint;
    int m_nType = -1;

    QGridLayout *m_GridLayout = nullptr;
    QFrame *m_FrameEmpty = nullptr;
    QLabel *m_LabelEmpty = nullptr;

private:
    struct InFlight
    {
        int generation;
        int row;
    };

    Cell m_Id = {0, Qt::UserRole};
    Cell m_RowIndex = {-1, 0};
    Cell m_Select = {-1, 0};
    void ScanVisibleRows();
    void QueueScan();
    // Builds rows of the node list until budgetNs has passed (after a few
    // rows at least), or all of them when it is negative. False when the
    // list was cleared or the view destroyed meanwhile.
    bool BuildRows(qint64 budgetNs);
    // The next slice of the fill, a turn after the last.
    void ContinueFill();
    // After a build at the outermost level: the next slice, or the end.
    void SettleFill();
    // While a fill goes on over several turns, a list view keeps the layout
    // of the rows it shows and lays out the rest once, when the fill ends,
    // rather than every row anew in each turn. True when it turns the
    // deferral off: the rows held back still want their layout.
    bool DeferFillLayout(bool on);
    // The model rows on screen now; none while the view is not shown.
    bool VisibleRows(int &first, int &last) const;
    // Tells the cover queue which rows are on screen; it hands back the
    // waiting ones that are not, to be asked again when they are.
    void ReportScreen();

    bool m_bScan = false;
    bool m_bScanning = false;
    bool m_bRescan = false;
    bool m_bScanQueued = false;
    bool m_bKeepColumns = false;
    // Nodes of m_NodeList built into rows so far (or skipped by MakeRow).
    int m_nBuilt = 0;
    // Set while rows are built, however deep a request inside nests.
    bool m_bBuilding = false;
    // A fill is under way: SigFillDone is due.
    bool m_bFillOpen = false;
    // The list view's layout waits for the end of the fill under way.
    bool m_bFillLayoutDeferred = false;
    bool m_bAppendWanted = false;
    // The device session the fill was made in.
    int m_nFillSession = 0;
    QTimer *m_FillTimer = nullptr;
    int m_nCoverColumn = 0;
    int m_nGeneration = 0;
    QVector<InFlight> m_InFlight;
    // Rows of this list the scan has asked for (by model row).
    QVector<bool> m_Asked;
    // Covers of this list dropped off screen, by model row, with the call
    // that asks for each again.
    QHash<int, std::function<void()>> m_Again;
};

#endif // ITEMVIEWBASE_H
