#ifndef FOCUSLISTVIEW_H
#define FOCUSLISTVIEW_H

#include <QListView>
#include <QPainter>
#include <QPen>

// The delegates paint every item alike; with the keyboard in the view its
// current item needs a mark.
//
// A list view lays out every row anew whenever rows come in, so a list that
// grows over many turns costs a layout of all its rows in each. With
// appends deferred, rows appended at the end wait for the next full layout
// (doItemsLayout); the rows laid out before stay as they are, and so does
// the scroll position.
class FocusListView : public QListView
{
public:
    using QListView::QListView;

    void SetAppendsDeferred(bool deferred) { m_bAppendsDeferred = deferred; }

protected:
    void rowsInserted(const QModelIndex &parent, int start, int end) override
    {
        if (m_bAppendsDeferred && !parent.isValid() && start > 0 && end == model()->rowCount() - 1) {
            // The full layout starts from nothing, so nothing is lost here.
            QAbstractItemView::rowsInserted(parent, start, end);
            return;
        }
        QListView::rowsInserted(parent, start, end);
    }

    void paintEvent(QPaintEvent *event) override
    {
        QListView::paintEvent(event);
        const QModelIndex current = currentIndex();
        if (!hasFocus() || !current.isValid())
            return;
        QPainter painter(viewport());
        QPen pen(QColor(52, 174, 214));
        pen.setWidth(2);
        painter.setPen(pen);
        painter.drawRect(visualRect(current).adjusted(1, 1, -2, -2));
    }

private:
    bool m_bAppendsDeferred = false;
};

#endif // FOCUSLISTVIEW_H
