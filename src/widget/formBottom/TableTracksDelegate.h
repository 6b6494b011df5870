#ifndef TABLETRACKSDELEGATE_H
#define TABLETRACKSDELEGATE_H

#include "widget/formBottom/RowDelegate.h"

// Paints the image cells of TableTracks (check box, cover, play button,
// favourite, rating and menu button); the other columns are plain text.
// Images come from the pixmap cache.
class TableTracksDelegate : public RowDelegate
{
    Q_OBJECT
public:
    explicit TableTracksDelegate(QObject *parent = nullptr);

    // Where the image of a column's cell is drawn, and which image.
    static QRect ImageRect(int column, const QRect &cell);
    static QString ImagePath(int column, const QVariant &value, bool hover);

protected:
    // An image cell's value names its image: it is not shown as text.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    void PaintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

#endif // TABLETRACKSDELEGATE_H
