#ifndef FOCUSLISTVIEW_H
#define FOCUSLISTVIEW_H

#include <QListView>
#include <QScrollBar>
#include <QWheelEvent>

#include <limits>

// A list view lays out every row anew whenever rows come in, so a list that
// grows over many turns costs a layout of all its rows in each. With
// appends deferred, rows appended at the end wait for a later full layout;
// the rows laid out before stay as they are, and so does the scroll
// position. The waiting rows are laid out
//   - once they outnumber the rows laid out, so that the layouts of a fill
//     cost about twice one layout of the whole list, whatever its length;
//   - at once when the current row is among them, or a key, the wheel or the
//     scroll bar goes past the rows laid out: every row built can be reached,
//     and the current row always has its place on screen.
class FocusListView : public QListView
{
public:
    explicit FocusListView(QWidget *parent = nullptr)
        : QListView(parent)
    {
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
            if (value >= verticalScrollBar()->maximum())
                LayOutWaitingRows();
        });
    }

    void SetAppendsDeferred(bool deferred) { m_bAppendsDeferred = deferred; }
    // Rows appended since the last layout, none while a layout is due anyway.
    int WaitingRows() const
    {
        if (!m_bAppendsDeferred || !model() || m_nLaidOut == kAllRows)
            return 0;
        return qMax(0, model()->rowCount(rootIndex()) - m_nLaidOut);
    }
    void LayOutWaitingRows()
    {
        if (WaitingRows() > 0)
            doItemsLayout();
    }

    void doItemsLayout() override
    {
        m_nLaidOut = model() ? model()->rowCount(rootIndex()) : 0;
        QListView::doItemsLayout();
    }

protected:
    void rowsInserted(const QModelIndex &parent, int start, int end) override
    {
        const int rows = model()->rowCount(rootIndex());
        if (m_bAppendsDeferred && !parent.isValid() && start > 0 && end == rows - 1
            && (m_nLaidOut == kAllRows || rows - m_nLaidOut <= m_nLaidOut)) {
            // The full layout starts from nothing, so nothing is lost here.
            QAbstractItemView::rowsInserted(parent, start, end);
            return;
        }
        // Every row is laid out before it is next shown or asked for.
        m_nLaidOut = kAllRows;
        QListView::rowsInserted(parent, start, end);
    }

    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override
    {
        if (current.isValid() && !IsLaidOut(current.row()))
            LayOutWaitingRows();
        QListView::currentChanged(current, previous);
    }

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        QModelIndex next = QListView::moveCursor(action, modifiers);
        const bool forward = action == MoveDown || action == MoveRight || action == MoveNext || action == MovePageDown
                             || action == MoveEnd;
        if (forward && WaitingRows() > 0 && NearLayoutEnd(next)) {
            LayOutWaitingRows();
            next = QListView::moveCursor(action, modifiers);
        }
        return next;
    }

    void wheelEvent(QWheelEvent *event) override
    {
        const QScrollBar *bar = verticalScrollBar();
        if (event->angleDelta().y() < 0 && bar->value() + bar->pageStep() >= bar->maximum())
            LayOutWaitingRows();
        QListView::wheelEvent(event);
    }

    void focusInEvent(QFocusEvent *event) override
    {
        QListView::focusInEvent(event);
        // Qt makes a row current on the way in without selecting it, and a
        // row that is only current is painted as any other: it is marked as
        // an arrow marks it.
        const QModelIndex current = currentIndex();
        if (current.isValid() && selectionModel() && !selectionModel()->isSelected(current))
            setCurrentIndex(current);
    }

    void showEvent(QShowEvent *event) override
    {
        // A current row set while the view was hidden is scrolled to now.
        if (currentIndex().isValid() && !IsLaidOut(currentIndex().row()))
            LayOutWaitingRows();
        QListView::showEvent(event);
    }

private:
    // A layout is due that covers every row there is when it runs.
    static constexpr int kAllRows = std::numeric_limits<int>::max();

    bool IsLaidOut(int row) const { return WaitingRows() == 0 || row < m_nLaidOut; }
    // A move that ends among the waiting rows, or within a screen of the
    // last row laid out, may have been held back by the end of the layout.
    bool NearLayoutEnd(const QModelIndex &index) const
    {
        if (!index.isValid() || !IsLaidOut(index.row()))
            return true;
        return rectForIndex(index).bottom() + viewport()->height() >= contentsSize().height();
    }

    bool m_bAppendsDeferred = false;
    // Rows of the model at the last layout, or kAllRows while one is due.
    int m_nLaidOut = kAllRows;
};

#endif // FOCUSLISTVIEW_H
