#ifndef FOCUSLISTVIEW_H
#define FOCUSLISTVIEW_H

#include <QListView>
#include <QPainter>
#include <QPen>

// The delegates paint every item alike; with the keyboard in the view its
// current item needs a mark.
class FocusListView : public QListView
{
public:
    using QListView::QListView;

protected:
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
};

#endif // FOCUSLISTVIEW_H
