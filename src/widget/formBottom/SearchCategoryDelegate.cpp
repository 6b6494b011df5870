/*
 * Paints a result tile and turns presses on its text into SigSelectTitle. PaintRow and editorEvent
 * both take their rectangles from Layout, so what is drawn and what answers a press stay in step.
 * The row's data is read by role from the index; the delegate adds no state of its own.
 */
#include "widget/formBottom/SearchCategoryDelegate.h"

#include <QPainter>

#include "widget/formBottom/DelegateUtil.h"
#include "widget/formBottom/SearchCategory.h"

SearchCategoryDelegate::SearchCategoryDelegate(QObject *parent)
    : RowDelegate(parent)
{
}

SearchCategoryDelegate::Geometry SearchCategoryDelegate::Layout(const QRect &rect)
{
    const int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    const int fh = QFontMetrics(DelegateUtil::Font(14)).height();
    Geometry g;
    g.cover = QRect(x, y + (h - 100) / 2, 100, 100);
    // Each text line is centred in its half of the tile, then moved 10 pixels towards the middle.
    // With h 120 and fh 20 the title starts at y + 30 and the subtitle at y + 70.
    g.title = QRect(x + 120, y + (h / 2 - fh) / 2 + 10, w - 120, fh);
    g.subtitle = QRect(x + 120, y + (h / 2 - fh) / 2 + h / 2 - 10, w - 120, fh);
    return g;
}

void SearchCategoryDelegate::PaintRow(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    painter->save();
    const Geometry g = Layout(option.rect);
    QString cover = index.data(SearchCategory::iSearchRole_CoverArt).toString();
    if (cover.isEmpty())
        cover = ":/resource/playlist-img160-albumart-h.png";
    DelegateUtil::DrawImage(painter, g.cover, cover);
    painter->setPen(Text());
    painter->setFont(DelegateUtil::Font(14));
    const QString title = index.data(SearchCategory::iSearchRole_Title).toString();
    if (!title.isEmpty())
        DelegateUtil::DrawElidedText(painter, g.title, title);
    const QString subtitle = index.data(SearchCategory::iSearchRole_Subtitle).toString();
    if (!subtitle.isEmpty())
        DelegateUtil::DrawElidedText(painter, g.subtitle, subtitle);
    painter->restore();
}

// The same size that SearchCategory passes to CreateListView; change the two together.
QSize SearchCategoryDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(570, 120);
}

QWidget *SearchCategoryDelegate::createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return nullptr;
}

bool SearchCategoryDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                         const QModelIndex &index)
{
    QPoint pos;
    if (DelegateUtil::IsLeftPress(event, &pos)) {
        const Geometry g = Layout(option.rect);
        // The stored cover path goes out as it is, empty while no cover has come; the placeholder
        // is PaintRow's alone.
        if (!g.cover.contains(pos) && (g.title.contains(pos) || g.subtitle.contains(pos)))
            emit SigSelectTitle(index.data(SearchCategory::iSearchRole_ID).toInt(),
                                index.data(SearchCategory::iSearchRole_CoverArt).toString());
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
