/*
 * Paints a search result as a square image and turns a left press on that square into
 * SigSelectCoverArt. ImageRect gives the square to both painting and hit testing, so the two
 * cannot drift apart.
 */
#include "widget/formBottom/IconCoverArtDelegate.h"

#include <QPainter>

#include "widget/formBottom/DelegateUtil.h"

IconCoverArtDelegate::IconCoverArtDelegate(QObject *parent)
    : RowDelegate(parent)
{
}

QRect IconCoverArtDelegate::ImageRect(const QRect &cell)
{
    // A cell 170 wide gives a side of 153, which leaves 17 pixels free on the right as the gap to
    // the next image.
    const int side = int(cell.width() * 0.9);
    return QRect(cell.x(), cell.y(), side, side);
}

void IconCoverArtDelegate::PaintRow(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    painter->save();
    QString path = index.data(Qt::UserRole + 1).toString();
    if (path.isEmpty())
        path = ":/resource/playlist-img160-albumart-h.png";
    DelegateUtil::DrawImage(painter, ImageRect(option.rect), path);
    painter->restore();
}

QSize IconCoverArtDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return option.rect.size();
}

QWidget *IconCoverArtDelegate::createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return nullptr;
}

bool IconCoverArtDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                       const QModelIndex &index)
{
    QPoint pos;
    if (DelegateUtil::IsLeftPress(event, &pos) && ImageRect(option.rect).contains(pos))
        emit SigSelectCoverArt(index);
    // The press still goes to the base after the signal, so the view's usual handling takes place
    // as well.
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
