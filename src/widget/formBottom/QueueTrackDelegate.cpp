/*
 * Draws a queue entry in white and reports presses on its play icon and menu button. Painting, hit
 * testing and the key handling points of QueueTrack share one layout function, so a change there
 * moves all of them together. The source name stored here decides whether a menu button is drawn,
 * and QueueTrack reads it back as the list's current source.
 */
#include "widget/formBottom/QueueTrackDelegate.h"

#include <QFontMetrics>
#include <QPainter>

#include "widget/formBottom/DelegateUtil.h"
#include "widget/formBottom/QueueTrack.h"

namespace {

const char kPlaying[] = ":/resource/play-btn20-pause-icon.png";
const char kPlay[] = ":/resource/btm-btn40-play-n.png";
const char kMenu[] = ":/resource/play-btn28-popupmenu-n.png";

// The play position of a queue entry's play icon.
const int kPlayClear = 3;

} // namespace

QueueTrackDelegate::QueueTrackDelegate(QObject *parent)
    : RowDelegate(parent, RowDelegate::Page::Dark)
{
}

// Icon on the left, the other columns set from the right, the top text taking what remains. For a
// row at x 0, 600 wide and 50 high: menu at 551, bottom at 431, time at 311, and top from 36 with
// a width of 311 - 36 - 20 = 255.
QueueTrackDelegate::Geometry QueueTrackDelegate::Layout(const QRect &r)
{
    const int fh = QFontMetrics(DelegateUtil::Font(14)).height();
    const int h = r.height();

    Geometry g;
    g.icon = QRect(r.x(), r.y() + (h - 16) / 2, 16, 16);
    // Measured from the width alone.
    g.menu = QRect(r.width() - 49, r.y() + (h - 29) / 2, 29, 29);
    const int x = g.icon.x() + 16 + 20;
    const int y = r.y() + (h - fh) / 2;
    g.bottom = QRect(g.menu.x() - 120, y, 100, fh);
    g.time = QRect(g.bottom.x() - 120, y, 100, fh);
    g.top = QRect(x, y, g.time.x() - x - 20, fh);
    return g;
}

void QueueTrackDelegate::PaintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Geometry g = Layout(option.rect);

    painter->save();
    painter->setPen(QColor(255, 255, 255));
    // Drawn without DrawIcon, so the icon keeps its own colours on a selected row too.
    DelegateUtil::DrawImage(painter, g.icon, index.data(QueueTrackRole::NowPlaying).toBool() ? kPlaying : kPlay);
    if (QueueTrack::HasMenu(m_strSource))
        DrawIcon(painter, option, g.menu, kMenu);
    painter->setFont(DelegateUtil::Font(14));
    DelegateUtil::DrawLine(painter, g.top, index.data(QueueTrackRole::Top).toString());
    DelegateUtil::DrawLine(painter, g.time, index.data(QueueTrackRole::Time).toString());
    DelegateUtil::DrawLine(painter, g.bottom, index.data(QueueTrackRole::Bot).toString());
    painter->restore();
}

QSize QueueTrackDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // The same size that QueueTrack gives its list view.
    return QSize(170, 50);
}

QWidget *QueueTrackDelegate::createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return nullptr;
}

bool QueueTrackDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    QPoint pos;
    if (DelegateUtil::IsLeftPress(event, &pos)) {
        // Play is reported by the row number stored in the item, the menu by the model index, from
        // which QueueTrack reads further roles.
        const int row = index.data(QueueTrackRole::RowIndex).toInt();
        const Geometry g = Layout(option.rect);
        if (g.icon.contains(pos))
            emit SigSelectPlay(row, kPlayClear);
        else if (g.top.contains(pos) || g.time.contains(pos) || g.bottom.contains(pos))
            ; // the texts do nothing
        else if (g.menu.contains(pos))
            emit SigSelectMenu(index, pos);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
