#ifndef SEARCHCATEGORYDELEGATE_H
#define SEARCHCATEGORYDELEGATE_H

#include "widget/formBottom/RowDelegate.h"

// A wide search result tile: cover, title and subtitle. A press on the
// title or subtitle opens the result.
class SearchCategoryDelegate : public RowDelegate
{
    Q_OBJECT
public:
    struct Geometry
    {
        QRect cover;
        QRect title;
        QRect subtitle;
    };

    explicit SearchCategoryDelegate(QObject *parent = nullptr);

    static Geometry Layout(const QRect &rect);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void SigSelectTitle(int id, QString coverArt);

protected:
    void PaintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};

#endif // SEARCHCATEGORYDELEGATE_H
