#include "widget/formBottom/ItemViewBase.h"

#include "network/CoverOrigin.h"
#include "network/CoverQueue.h"
#include "util/Allocator.h"
#include "util/DeviceSession.h"
#include "util/HeldRows.h"
#include "util/MenuMark.h"
#include "util/OwnEvent.h"
#include "util/PageState.h"
#include "util/WorkerPool.h"
#include "widget/formBottom/FocusListView.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTimer>
#include <memory>

namespace {
// The scan asks for at most this many rows at a time.
const int kScanRows = 100;
// A slice of a fill builds rows for this long, a frame's time with room for
// the layout and paint that follow it...
const qint64 kSliceNs = 8 * 1000 * 1000;
// ...and at least this many, more than a screen holds, so that a short list
// is built whole at once and every slice moves on.
const int kSliceRows = 200;

// Items taken out of a model, freed a slice a turn on the window's thread
// (their icons are its own): a grid of 160,000 rows freed at once held the
// window for half a second.
class ItemGraveyard : public QObject
{
public:
    static void Bury(QVector<QStandardItem *> items)
    {
        if (items.isEmpty())
            return;
        static ItemGraveyard *yard = new ItemGraveyard(qApp);
        yard->m_Items += items;
        yard->m_Timer.start();
    }
    ~ItemGraveyard() override { qDeleteAll(m_Items); }

private:
    explicit ItemGraveyard(QObject *parent)
        : QObject(parent)
    {
        m_Timer.setSingleShot(true);
        m_Timer.setInterval(0);
        connect(&m_Timer, &QTimer::timeout, this, [this]() { FreeSlice(); });
    }
    void FreeSlice()
    {
        QElapsedTimer clock;
        clock.start();
        const int kCheckEvery = 256;
        // Folding what a slice freed costs about thrice the freeing.
        while (!m_Items.isEmpty()) {
            for (int i = 0; i < kCheckEvery && !m_Items.isEmpty(); ++i) {
                delete m_Items.last();
                m_Items.removeLast();
            }
            if (clock.nsecsElapsed() >= kSliceNs / 4)
                break;
        }
        Allocator::FoldFreed();
        if (m_Items.isEmpty())
            m_Items.squeeze();
        else
            m_Timer.start();
    }
    QVector<QStandardItem *> m_Items;
    QTimer m_Timer;
};

// Hands every item of model to the graveyard, its rows left empty. Each is
// taken out unannounced: the rows go right after, in one removal the view is
// told of, or with the model.
void BuryItems(QStandardItemModel *model)
{
    const int rows = model->rowCount();
    const int columns = model->columnCount();
    QVector<QStandardItem *> items;
    items.reserve(rows * columns);
    const QSignalBlocker quiet(model);
    for (int row = rows - 1; row >= 0; --row)
        for (int column = columns - 1; column >= 0; --column)
            if (QStandardItem *item = model->takeItem(row, column))
                items << item;
    ItemGraveyard::Bury(items);
}

// A row is on screen while any part of its cover cell is (rect in viewport
// coordinates): the scan asks for the rows the queue is told are shown.
bool CellShows(const QRect &rect, const QSize &area)
{
    return rect.isValid() && rect.bottom() >= 0 && rect.right() >= 0 && rect.top() < area.height()
           && rect.left() < area.width();
}
} // namespace

ItemViewBase::ItemViewBase(QWidget *parent)
    : QWidget(parent)
    , m_FillTimer(new QTimer(this))
{
    m_FillTimer->setSingleShot(true);
    m_FillTimer->setInterval(0);
    connect(m_FillTimer, &QTimer::timeout, this, &ItemViewBase::ContinueFill);
}

ItemViewBase::~ItemViewBase()
{
    // Freed as a clear frees them: the page's end holds the window no
    // longer than a clear does.
    if (m_Model)
        BuryItems(m_Model);
    m_NodeList.clear();
    delete m_View;
    delete m_Model;
    delete m_Delegate;
}

QGridLayout *ItemViewBase::BuildGridLayout(const QMargins &margins, const QString &name)
{
    m_GridLayout = new QGridLayout(this);
    m_GridLayout->setObjectName(name);
    m_GridLayout->setSpacing(0);
    m_GridLayout->setContentsMargins(margins);
    return m_GridLayout;
}

QFrame *ItemViewBase::BuildEmptyFrame(const QString &text)
{
    m_FrameEmpty = new QFrame(this);
    m_FrameEmpty->setObjectName("frameEmpty");
    m_FrameEmpty->setFrameShape(QFrame::StyledPanel);
    m_FrameEmpty->setFrameShadow(QFrame::Raised);
    // It stands in the view's place and takes the view's room, so the panes
    // above an emptied list keep theirs.
    m_FrameEmpty->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_FrameEmpty->setStyleSheet("QLabel\n{\n\tcolor: rgb(84, 84, 84);\n\tfont: 14pt \"Segoe UI\";\n}");
    QGridLayout *grid = new QGridLayout(m_FrameEmpty);
    grid->setObjectName("gridLayout_2");
    m_LabelEmpty = new QLabel(text, m_FrameEmpty);
    m_LabelEmpty->setObjectName("labelEmpty");
    m_LabelEmpty->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_LabelEmpty, 0, 0);
    m_FrameEmpty->hide();
    return m_FrameEmpty;
}

QListView *ItemViewBase::CreateListView(QAbstractItemDelegate *delegate, QListView::ViewMode mode, const QSize &grid,
                                        bool interactive)
{
    m_ListView = new FocusListView;
    m_ListView->installEventFilter(this);
    m_View = m_ListView;
    m_Model = new QStandardItemModel;
    m_Delegate = delegate;

    m_ListView->setItemDelegate(delegate);
    m_ListView->setModel(m_Model);
    m_ListView->setResizeMode(QListView::Adjust);
    m_ListView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_ListView->setViewMode(mode);
    if (interactive) {
        if (grid.isValid())
            m_ListView->setGridSize(grid);
        m_ListView->setEditTriggers(QAbstractItemView::AllEditTriggers);
        m_ListView->setMouseTracking(true);
    }
    m_ScrollBar = m_ListView->verticalScrollBar();
    return m_ListView;
}

void ItemViewBase::AdoptView(QAbstractItemView *view, QStandardItemModel *model, QAbstractItemDelegate *delegate)
{
    m_View = view;
    m_ListView = qobject_cast<QListView *>(view);
    m_Model = model;
    m_Delegate = delegate;
    m_ScrollBar = view->verticalScrollBar();
    // As in every list: Return and Enter open the current row, arrows move
    // it, and Tab leaves the view rather than walk its cells.
    view->installEventFilter(this);
    view->setTabKeyNavigation(false);
}

bool ItemViewBase::eventFilter(QObject *object, QEvent *event)
{
    // The request OpenRowMenu sent the viewport, handed on to the view.
    if (OwnEvent::IsFrom(this, event))
        return QWidget::eventFilter(object, event);
    if (object == m_View && event->type() == QEvent::KeyPress) {
        const QKeyEvent *keyEvent = static_cast<QKeyEvent *>(event);
        const int key = keyEvent->key();
        const Qt::KeyboardModifiers modifiers = keyEvent->modifiers() & ~Qt::KeypadModifier;
        const QModelIndex current = m_View->currentIndex();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current.isValid()) {
            ActivateItem(current);
            return true;
        }
        if ((key == Qt::Key_Menu || (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) && current.isValid()) {
            OpenRowMenu(current);
            MenuMark::Mark(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
            return true;
        }
        if (key == Qt::Key_Space && modifiers == Qt::NoModifier && current.isValid() && CheckItem(current))
            return true;
    }
    // The Menu key as X11 gives it: a context menu request for the focused
    // view before the key itself, which then goes to the menu that opened.
    // A view that asks its page for a menu (a grid) would open it unmarked.
    if (object == m_View && event->type() == QEvent::ContextMenu
        && static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard
        && m_View->currentIndex().isValid()) {
        OpenRowMenu(m_View->currentIndex());
        MenuMark::Mark(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        return true;
    }
    return QWidget::eventFilter(object, event);
}

void ItemViewBase::ActivateItem(const QModelIndex &index)
{
    PressAt(index, OpenPoint(m_View->visualRect(index), index));
}

bool ItemViewBase::PressAt(const QModelIndex &index, const QPoint &point)
{
    if (point.isNull() || !m_Delegate)
        return false;
    QStyleOptionViewItem option;
    option.initFrom(m_View->viewport());
    option.rect = m_View->visualRect(index);
    QMouseEvent press(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    m_Delegate->editorEvent(&press, m_Model, option, index);
    return true;
}

QPoint ItemViewBase::OpenPoint(const QRect &, const QModelIndex &) const
{
    return QPoint();
}

void ItemViewBase::OpenRowMenu(const QModelIndex &index)
{
    m_View->scrollTo(index);
    const QRect rect = m_View->visualRect(index);
    if (PressAt(index, MenuPoint(rect, index)))
        return;
    // As a right click in the middle of the row.
    const QPoint at = rect.center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, m_View->viewport()->mapToGlobal(at));
    OwnEvent::Send(this, m_View->viewport(), &menu);
}

QPoint ItemViewBase::MenuPoint(const QRect &, const QModelIndex &) const
{
    return QPoint();
}

bool ItemViewBase::CheckItem(const QModelIndex &index)
{
    return PressAt(index, CheckPoint(m_View->visualRect(index), index));
}

QPoint ItemViewBase::CheckPoint(const QRect &, const QModelIndex &) const
{
    return QPoint();
}

void ItemViewBase::SetFields(Cell id, Cell rowIndex, Cell select)
{
    m_Id = id;
    m_RowIndex = rowIndex;
    m_Select = select;
}

void ItemViewBase::EnableScan(int coverColumn)
{
    m_bScan = true;
    m_nCoverColumn = coverColumn;
}

void ItemViewBase::ConnectScrollBar(bool withRelease)
{
    connect(m_ScrollBar, &QScrollBar::valueChanged, this, &ItemViewBase::SlotScrollValueChanged);
    if (withRelease)
        connect(m_ScrollBar, &QScrollBar::sliderReleased, this, &ItemViewBase::SlotScrollReleased);
    // A table wider than its view brings covers on screen sideways too.
    connect(m_View->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this]() { RunScan(); });
}

void ItemViewBase::ClearNodeList()
{
    ++m_nGeneration;
    m_Asked.clear();
    m_Again.clear();
    // Covers still waiting for the old rows are not fetched.
    if (CoverQueue *queue = CoverQueue::Existing())
        queue->Show(this, 0, -1, false);
    BuryItems(m_Model);
    if (m_bKeepColumns)
        m_Model->removeRows(0, m_Model->rowCount());
    else
        m_Model->clear();
    m_NodeList.clear();
    m_SelectMap.clear();
    m_nBuilt = 0;
    m_bFillOpen = false;
    m_bAppendWanted = false;
    m_FillTimer->stop();
    DeferFillLayout(false);
}

void ItemViewBase::ShowEmptyFrame(bool show)
{
    if (m_FrameEmpty)
        m_FrameEmpty->setVisible(show);
    m_View->setVisible(!show);
}

void ItemViewBase::AppendNodeList(const QList<CJsonNode> &list, int type)
{
    QPointer<ItemViewBase> self(this);
    ShowEmptyFrame(false);
    // The rows the last fill still owes are built as it was asked.
    const int generation = m_nGeneration;
    FinishFill();
    if (!self || generation != m_nGeneration)
        return;

    m_NodeList.append(list);
    m_nType = type;
    m_nFillSession = DeviceSession::Current();
    m_bFillOpen = true;
    // The first slice holds the rows on screen: they go in before the
    // call returns, the rest in the turns after.
    if (BuildRows(kSliceNs))
        SettleFill();
}

bool ItemViewBase::BuildRows(qint64 budgetNs)
{
    QPointer<ItemViewBase> self(this);
    const int generation = m_nGeneration;
    const bool outer = !m_bBuilding;
    m_bBuilding = true;
    QElapsedTimer clock;
    clock.start();
    for (int built = 0; m_nBuilt < m_NodeList.size(); ++built) {
        if (budgetNs >= 0 && built >= kSliceRows && clock.nsecsElapsed() >= budgetNs)
            break;
        const int rowIndex = m_nBuilt++;
        const QList<QStandardItem *> items = MakeRow(m_NodeList.at(rowIndex), rowIndex);
        if (items.isEmpty())
            continue;
        // Set before the row goes in: each change of a row already in
        // the model is a notification that the view handles.
        SetItemField(items, m_Select, false);
        SetItemField(items, m_RowIndex, rowIndex);
        m_Model->appendRow(items);
        const int row = m_Model->rowCount() - 1;
        RowAdded(row);
        if (!m_bScan)
            EmitRequest(m_Model->index(row, m_nCoverColumn));
        // A request answered inside the emit may have cleared the list (and
        // filled it anew), or the page dropped the view.
        if (!self)
            return false;
        if (generation != m_nGeneration)
            break;
    }
    if (outer)
        m_bBuilding = false;
    return true;
}

void ItemViewBase::SettleFill()
{
    // A build nested in a request of an outer one leaves the rest to it.
    if (m_bBuilding)
        return;
    QPointer<ItemViewBase> self(this);
    if (PendingRows() > 0) {
        DeferFillLayout(true);
        m_FillTimer->start();
    } else if (m_bFillOpen) {
        m_bFillOpen = false;
        // Rows held back from the layout, or a scroll that reached the end
        // while rows were owed: the whole list is laid out before anything
        // reads it.
        if (DeferFillLayout(false) || m_bAppendWanted)
            m_View->doItemsLayout();
        emit SigFillDone();
        if (!self)
            return;
        if (m_bAppendWanted) {
            m_bAppendWanted = false;
            SlotScrollValueChanged(m_ScrollBar->value());
            if (!self)
                return;
        }
    }
    // Rows off screen go after those on screen, or wait for the scan.
    RunScan();
}

void ItemViewBase::ContinueFill()
{
    // A slice that waits for a request keeps the fill; it goes on after it.
    if (m_bBuilding)
        return;
    if (PageState::HasLeft(this) || m_nFillSession != DeviceSession::Current()) {
        // Left behind: the rows never built are dropped with their nodes.
        m_NodeList.DropFrom(m_nBuilt);
        m_bFillOpen = false;
        m_bAppendWanted = false;
        DeferFillLayout(false);
        return;
    }
    if (BuildRows(kSliceNs))
        SettleFill();
}

bool ItemViewBase::DeferFillLayout(bool on)
{
    FocusListView *list = dynamic_cast<FocusListView *>(m_ListView);
    if (!list || on == m_bFillLayoutDeferred)
        return false;
    m_bFillLayoutDeferred = on;
    list->SetAppendsDeferred(on);
    return !on;
}

void ItemViewBase::FinishFill()
{
    if (PendingRows() <= 0)
        return;
    m_FillTimer->stop();
    if (BuildRows(-1))
        SettleFill();
}

QStandardItemModel *ItemViewBase::AllRows()
{
    FinishFill();
    return m_Model;
}

bool ItemViewBase::AppendWaitsForFill()
{
    if (PendingRows() <= 0)
        return false;
    m_bAppendWanted = true;
    return true;
}

QList<QStandardItem *> ItemViewBase::MakeRow(const CJsonNode &, int)
{
    return {new QStandardItem};
}

void ItemViewBase::RequestRow(const QModelIndex &)
{
}

void ItemViewBase::RowAdded(int)
{
}

bool ItemViewBase::EmitRequest(const QModelIndex &index)
{
    // The page may drop the view while a request waits in a nested loop.
    QPointer<ItemViewBase> self(this);
    const int generation = m_nGeneration;
    const int row = index.row();
    m_InFlight.append({generation, row});
    {
        // Covers fetched in the background come back through this origin.
        CoverOrigin::Hooks hooks;
        hooks.current = [this, generation]() { return generation == m_nGeneration; };
        hooks.missed = [this, generation, row]() {
            // Failed on the wire: asked again at the next scan.
            if (generation == m_nGeneration && row < m_Asked.size())
                m_Asked[row] = false;
        };
        CoverOrigin::Scope scope(CoverOrigin(this, row, hooks));
        RequestRow(index);
    }
    if (!self)
        return false;
    m_InFlight.removeLast();
    return generation == m_nGeneration;
}

void ItemViewBase::RunScan()
{
    // A view that is not shown asks nothing; its rows are asked when it is.
    if (!m_bScan || !isVisible()) {
        ReportScreen();
        return;
    }
    // A request that waits for the network runs a nested event loop, in
    // which the user goes on scrolling. Each of those scrolls would start a
    // scan inside the waiting one, nesting deeper with every step; instead
    // the scan that runs stops and starts again from where the view is now.
    if (m_bScanning) {
        m_bRescan = true;
        return;
    }
    QPointer<ItemViewBase> self(this);
    m_bScanning = true;
    do {
        m_bRescan = false;
        ScanVisibleRows();
    } while (self && m_bRescan);
    if (!self)
        return;
    m_bScanning = false;
    ReportScreen();
}

void ItemViewBase::ScanVisibleRows()
{
    QPointer<ItemViewBase> self(this);
    const QModelIndex first = m_View->indexAt(m_ScanPoint);
    if (!first.isValid())
        return;

    const int start = FieldValue(first.row(), m_RowIndex).toInt();
    const QSize area = m_View->viewport()->size();
    for (int row = start; row < start + kScanRows; ++row) {
        const QModelIndex index = m_Model->index(row, m_nCoverColumn);
        if (!index.isValid())
            continue;
        // A hidden cell has no rectangle; its cover is not on screen.
        const QRect rect = m_View->visualRect(index);
        if (rect.isValid() && rect.top() >= area.height())
            break;
        // A row shows while any part of it does; one wholly above the view,
        // or with its cover scrolled out sideways, is passed over.
        if (!CellShows(rect, area))
            continue;
        // A row is asked once per filled list: its answer stays in the
        // model, so scrolling back over it has nothing to ask.
        if (row < m_Asked.size() && m_Asked.at(row))
            continue;
        if (m_Asked.size() < m_Model->rowCount())
            m_Asked.resize(m_Model->rowCount());
        m_Asked[row] = true;
        // A row whose cover was dropped while it was off screen asks for the
        // cover alone: its other answers are in.
        const std::function<void()> again = m_Again.take(row);
        if (again) {
            again();
            if (!self || m_bRescan)
                break;
            continue;
        }
        if (!EmitRequest(index) || m_bRescan)
            break;
    }
}

bool ItemViewBase::VisibleRows(int &first, int &last) const
{
    first = 0;
    last = -1;
    if (!isVisible())
        return false;
    const QModelIndex top = m_View->indexAt(m_ScanPoint);
    if (!top.isValid())
        return false;
    const QSize area = m_View->viewport()->size();
    for (int row = top.row(); row < top.row() + kScanRows && row < m_Model->rowCount(); ++row) {
        const QRect rect = m_View->visualRect(m_Model->index(row, m_nCoverColumn));
        if (rect.isValid() && rect.top() >= area.height())
            break;
        if (!CellShows(rect, area))
            continue;
        if (last < 0)
            first = row;
        last = row;
    }
    return last >= 0;
}

void ItemViewBase::ReportScreen()
{
    CoverQueue *queue = CoverQueue::Existing();
    if (!queue)
        return;
    // Called after the scan, never from the queue: the layout this may run
    // is free to ask for more.
    int first = 0;
    int last = -1;
    VisibleRows(first, last);
    // Without the scan every row is asked as it is added and none is
    // dropped: those off screen only go last.
    const QList<CoverQueue::Dropped> dropped = queue->Show(this, first, last, !m_bScan);
    for (const CoverQueue::Dropped &row : dropped) {
        m_Again.insert(row.row, row.again);
        if (row.row < m_Asked.size())
            m_Asked[row.row] = false;
    }
}

void ItemViewBase::QueueScan()
{
    if (m_bScanQueued || m_Model->rowCount() == 0)
        return;
    // A view without the scan only tells which of its rows go first.
    // After the view has laid out its rows for the new size.
    m_bScanQueued = true;
    QTimer::singleShot(0, this, [this]() {
        m_bScanQueued = false;
        if (isVisible())
            RunScan();
    });
}

void ItemViewBase::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QueueScan();
}

void ItemViewBase::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QueueScan();
}

void ItemViewBase::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A view that is not shown wants nothing.
    ReportScreen();
}

void ItemViewBase::SlotScrollValueChanged(int value)
{
    // The rows on screen are asked before the next page: its request waits.
    m_ScanPoint = QPoint(0, m_ScrollBar->minimum());
    QPointer<ItemViewBase> self(this);
    RunScan();
    if (self && value >= m_ScrollBar->maximum() && m_ScrollBar->maximum() != 0 && !AppendWaitsForFill())
        emit SigAppendList();
}

void ItemViewBase::SlotScrollReleased()
{
    RunScan();
}

void ItemViewBase::SlotSelectCheck(const QModelIndex &modelIndex)
{
    if (!modelIndex.isValid() || modelIndex.model() != m_Model || m_Select.column < 0)
        return;
    const int row = modelIndex.row();
    const int id = FieldValue(row, m_Id).toInt();
    const int rowIndex = FieldValue(row, m_RowIndex).toInt();
    const bool selected = FieldValue(row, m_Select).toBool();
    SetFieldValue(row, m_Select, !selected);
    if (selected)
        m_SelectMap.remove(rowIndex);
    else
        m_SelectMap.insert(rowIndex, id);
}

void ItemViewBase::SelectAll()
{
    FinishFill();
    MarkAll(true);
}

void ItemViewBase::ClearAll()
{
    FinishFill();
    MarkAll(false);
}

void ItemViewBase::MarkAll(bool selected)
{
    if (m_Select.column < 0)
        return;
    for (int row = 0; row < m_Model->rowCount(); ++row) {
        SetFieldValue(row, m_Select, selected);
        if (selected)
            m_SelectMap.insert(FieldValue(row, m_RowIndex).toInt(), FieldValue(row, m_Id).toInt());
        else
            m_SelectMap.remove(FieldValue(row, m_RowIndex).toInt());
    }
}

bool ItemViewBase::SetRowData(int row, int column, int role, const QVariant &value)
{
    if (row < 0 || row >= m_Model->rowCount() || column < 0 || column >= m_Model->columnCount())
        return false;
    // A cover fetched in the background lands only on the fill that asked.
    if (const CoverOrigin *origin = CoverOrigin::Delivering()) {
        if (!origin->IsNull() && (origin->Owner() != this || !origin->IsCurrent()))
            return false;
    }
    // The innermost request in flight for this row decides: one made before
    // the list was cleared must not write into the new list's row.
    for (int i = m_InFlight.size() - 1; i >= 0; --i) {
        if (m_InFlight.at(i).row == row) {
            if (m_InFlight.at(i).generation != m_nGeneration)
                return false;
            break;
        }
    }
    QStandardItem *item = m_Model->item(row, column);
    if (!item) {
        item = new QStandardItem;
        m_Model->setItem(row, column, item);
    }
    item->setData(value, role);
    return true;
}

bool ItemViewBase::SetRowData(const QModelIndex &index, int role, const QVariant &value)
{
    if (!index.isValid() || index.model() != m_Model)
        return false;
    return SetRowData(index.row(), index.column(), role, value);
}

QVariant ItemViewBase::FieldValue(int row, const Cell &cell) const
{
    if (cell.column < 0)
        return QVariant();
    return m_Model->data(m_Model->index(row, cell.column), cell.role);
}

void ItemViewBase::SetItemField(const QList<QStandardItem *> &items, const Cell &cell, const QVariant &value)
{
    if (cell.column < 0)
        return;
    QStandardItem *item = items.value(cell.column);
    if (item)
        item->setData(value, cell.role);
}

void ItemViewBase::SetFieldValue(int row, const Cell &cell, const QVariant &value)
{
    if (cell.column < 0)
        return;
    QStandardItem *item = m_Model->item(row, cell.column);
    if (item)
        item->setData(value, cell.role);
}
