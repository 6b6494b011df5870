#ifndef SEARCHCATEGORYDELEGATE_H
#define SEARCHCATEGORYDELEGATE_H

#include <QStyledItemDelegate>

// A wide search result tile: cover, title and subtitle. A press on the
// title or subtitle opens the result.
class SearchCategoryDelegate : public QStyledItemDelegate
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

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void SigSelectTitle(int id, QString coverArt);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};

#endif // SEARCHCATEGORYDELEGATE_H
