/*
 * Picks and paints one picture per cell of the track table. PaintRow asks ImageRect where the
 * picture goes and ImagePath which one fits the cell's value, and it draws nothing if either
 * answer is empty. Both helpers are static and work from their arguments alone, so a new picture
 * column needs a case in both switches.
 */
#include "widget/formBottom/TableTracksDelegate.h"

#include <QPainter>

#include "widget/formBottom/DelegateUtil.h"
#include "widget/formBottom/TableTracks.h"

TableTracksDelegate::TableTracksDelegate(QObject *parent)
    : RowDelegate(parent)
{
}

QRect TableTracksDelegate::ImageRect(int column, const QRect &cell)
{
    const int x = cell.x(), y = cell.y(), w = cell.width(), h = cell.height();
    // Integer division rounds the margins down: a side of 20 in a 50 by 40 cell at the origin
    // starts at x 15, y 10.
    auto centred = [&](int side) { return QRect(x + (w - side) / 2, y + (h - side) / 2, side, side); };
    auto left = [&](int width, int height) { return QRect(x, y + (h - height) / 2, width, height); };
    switch (column) {
    case TableTracks::iTableTracks_Select:
    case TableTracks::iTableTracks_Play:
        return centred(20);
    case TableTracks::iTableTracks_CoverArt:
        // The cover follows the cell's smaller dimension: 50 by 40 gives a side of 35. At 5 pixels
        // or less the rectangle is invalid and PaintRow skips the cell.
        return centred(qMin(w, h) - 5);
    case TableTracks::iTableTracks_Favorite:
        return left(22, 22);
    case TableTracks::iTableTracks_Rating:
        return left(86, 22);
    case TableTracks::iTableTracks_Menu:
        return left(28, 28);
    default:
        // A null rectangle marks a column that has no picture.
        return QRect();
    }
}

QString TableTracksDelegate::ImagePath(int column, const QVariant &value, bool hover)
{
    switch (column) {
    case TableTracks::iTableTracks_Select:
        return value.toBool() ? ":/resource/playlist-btn30-selecton-h.png" : ":/resource/playlist-btn30-selecton-n.png";
    case TableTracks::iTableTracks_CoverArt: {
        const QString path = value.toString();
        return path.isEmpty() ? ":/resource/playlist-img160-albumart-h.png" : path;
    }
    case TableTracks::iTableTracks_Play:
        return ":/resource/play-btn20-play-icon.png";
    case TableTracks::iTableTracks_Favorite:
        return value.toInt() != 0 ? ":/resource/play-btn28-like-h.png" : ":/resource/play-btn28-like-n.png";
    case TableTracks::iTableTracks_Rating: {
        // A value that is not a number converts to 0 and so gets the picture for no rating.
        const int rating = value.toInt();
        if (rating <= 0)
            return ":/resource/play-btn28-rank-sel0.png";
        if (rating <= 5)
            return QString(":/resource/play-btn28-rank-sel%1.png").arg(rating);
        // A rating above 5 has no picture, and the empty path makes PaintRow leave the cell blank.
        return QString();
    }
    case TableTracks::iTableTracks_Menu:
        return hover ? ":/resource/play-btn28-popupmenu-h.png" : ":/resource/play-btn28-popupmenu-n.png";
    default:
        return QString();
    }
}

void TableTracksDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    RowDelegate::initStyleOption(option, index);
    option->text.clear();
    option->features &= ~QStyleOptionViewItem::HasDisplay;
}

void TableTracksDelegate::PaintRow(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const int column = index.column();
    const QRect rect = ImageRect(column, option.rect);
    if (!rect.isValid())
        return;
    // Only the menu button has a separate hover picture; ImagePath ignores the flag for the other
    // columns.
    const bool hover = option.state & QStyle::State_MouseOver;
    const QString path = ImagePath(column, index.data(Qt::DisplayRole), hover);
    if (path.isEmpty())
        return;
    painter->save();
    // The action icons take the row's ink; the others tell a state by colour.
    if (column == TableTracks::iTableTracks_Play || column == TableTracks::iTableTracks_Menu)
        DrawIcon(painter, option, rect, path);
    else
        DelegateUtil::DrawImage(painter, rect, path);
    painter->restore();
}
