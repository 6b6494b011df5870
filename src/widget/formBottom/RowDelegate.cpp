/*
 * Gives the list delegates a common look for selected and focused rows. Painting goes in layers:
 * selection ground, the style's own item painting, the content drawn by the derived class, and the
 * focus ring on top. Derived classes get the untouched option, so DrawIcon can tell a selected row
 * and recolour its icon.
 */
#include "widget/formBottom/RowDelegate.h"

#include <QPainter>
#include <QPixmapCache>

#include "util/FocusLook.h"

#include "widget/formBottom/DelegateUtil.h"

RowDelegate::RowDelegate(QObject *parent, Page page)
    : QStyledItemDelegate(parent)
    , m_Page(page)
{
}

void RowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // A copy, because the content and the ring still need the state flags that are cleared here.
    // With Selected left in, the style would paint its own highlight over the fill.
    QStyleOptionViewItem ground(option);
    if (option.state & QStyle::State_Selected) {
        // A menu opened from the list leaves it the focus widget.
        const bool focused = option.widget && option.widget->hasFocus();
        painter->fillRect(option.rect, SelectedGround(m_Page, focused));
        ground.state &= ~QStyle::State_Selected;
    }
    // The style's focus frame (1 px, 1.5:1) gives way to the ring below.
    ground.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, ground, index);
    PaintRow(painter, option, index);
    if (option.state & QStyle::State_HasFocus) {
        const int width = FocusLook::kWidth;
        QPen pen(FocusLook::Ring(m_Page == Page::Dark ? FocusLook::Ground::Dark : FocusLook::Ground::Light));
        pen.setWidth(width);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->save();
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // Inset by half the pen's width so that the stroke stays inside the row: a pen of 2 is
        // drawn 1 px in and covers the outer 2 px.
        painter->drawRect(QRectF(option.rect).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
        painter->restore();
    }
}

QColor RowDelegate::SelectedGround(Page page, bool focused)
{
    if (page == Page::Dark)
        return focused ? QColor(68, 68, 68) : QColor(58, 58, 58);
    // Neutral grey: no hue, where the focused ground is blue.
    return focused ? QColor(201, 237, 248) : QColor(228, 228, 228);
}

QColor RowDelegate::Text()
{
    return QColor(84, 84, 84);
}

QColor RowDelegate::Accent(const QStyleOptionViewItem &option)
{
    return (option.state & QStyle::State_Selected) ? QColor(19, 98, 126) : QColor(52, 174, 214);
}

void RowDelegate::DrawIcon(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                           const QString &path) const
{
    if (!(option.state & QStyle::State_Selected)) {
        DelegateUtil::DrawImage(painter, rect, path);
        return;
    }
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QColor ink = m_Page == Page::Dark ? QColor(255, 255, 255) : Text();
    // Holds everything that changes the result, so icons of another colour, size or pixel ratio do
    // not share an entry.
    const QString key =
        QString("ink:%1:%2:%3x%4@%5").arg(path, ink.name()).arg(rect.width()).arg(rect.height()).arg(dpr);
    QPixmap inked;
    if (!QPixmapCache::find(key, &inked)) {
        const QPixmap pixmap = DelegateUtil::CachedPixmap(path, rect.size(), dpr);
        // An icon that cannot be loaded is left out, and nothing is cached for it.
        if (pixmap.isNull())
            return;
        inked = QPixmap(pixmap.size());
        inked.setDevicePixelRatio(pixmap.devicePixelRatio());
        inked.fill(Qt::transparent);
        QPainter shape(&inked);
        shape.drawPixmap(0, 0, pixmap);
        // SourceIn keeps the icon's alpha and replaces its colour, so soft edges survive.
        shape.setCompositionMode(QPainter::CompositionMode_SourceIn);
        shape.fillRect(QRect(QPoint(0, 0), pixmap.size()), ink);
        // Painting has to end before the pixmap is shared with the cache.
        shape.end();
        QPixmapCache::insert(key, inked);
    }
    painter->drawPixmap(rect, inked);
}
