/*
 * Paints a track row and turns presses into SigSelectPlay or SigSelectMenu. Layout works out two
 * sets of rectangles from the row's size, one for PaintRow and one for editorEvent; the menu
 * button's rectangle serves both. No geometry is stored, so both follow the row's current size.
 */
#include "widget/formBottom/SearchTrackDelegate.h"

#include <QPainter>

#include "manager/MusicDBTypes.h"
#include "widget/formBottom/DelegateUtil.h"
#include "widget/formBottom/SearchTrack.h"

SearchTrackDelegate::SearchTrackDelegate(QObject *parent)
    : RowDelegate(parent)
{
}

SearchTrackDelegate::Geometry SearchTrackDelegate::Layout(const QRect &rect)
{
    const int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    const int s = int(0.9 * h);
    const int fh = QFontMetrics(DelegateUtil::Font(14)).height();
    const int textY = y + (h - fh) / 2;
    Geometry g;
    g.cover = QRect(x, y + (h - s) / 2, s, s);
    g.menu = QRect(w - 39, y + (h - 29) / 2, 29, 29);

    // The width left by the cover and the fixed 860 is split into gaps: with w 1352 and h 80, s is
    // 72 and gap is 420 / 7 = 60, so the title starts at x + 208. At w 932 the gap is 0, at 925 it
    // is -1, and the columns begin to overlap.
    const int gap = (w - s - 860) / 7;
    g.play = QRect(g.cover.x() + s + gap, y + (h - 16) / 2, 16, 16);
    int left = g.play.x() + g.play.width() + gap;
    for (int width : {200, 100, 200, 200, 100}) {
        g.columns << QRect(left, textY, width, fh);
        left += width + gap;
    }

    // 860 and 1060 go with the column widths, which add up to 800 above and 1000 here; a changed
    // width has to change its total too.
    const int hitGap = (w - s - 1060) / 7;
    g.playHit = QRect(g.cover.x() + s + hitGap, y + (h - 16) / 2, 16, 16);
    left = g.playHit.x() + g.playHit.width() + hitGap;
    for (int i = 0; i < 5; ++i) {
        g.hitAreas << QRect(left, textY, 200, fh);
        left += 200 + hitGap;
    }
    return g;
}

void SearchTrackDelegate::PaintRow(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    // The pen and font set below must not reach what is drawn next with this painter.
    painter->save();
    const Geometry g = Layout(option.rect);
    QString cover = index.data(SearchTrack::iSearchRole_CoverArt).toString();
    if (cover.isEmpty())
        cover = ":/resource/playlist-img160-albumart-h.png";
    DelegateUtil::DrawImage(painter, g.cover, cover);
    DrawIcon(painter, option, g.play, ":/resource/browser-icon16-playnow.png");
    DrawIcon(painter, option, g.menu, ":/resource/play-btn28-popupmenu-n.png");
    painter->setPen(Text());
    painter->setFont(DelegateUtil::Font(14));
    // In the order of the widths in Layout, since the loop pairs roles and columns by position.
    const int roles[] = {SearchTrack::iSearchRole_Title, SearchTrack::iSearchRole_Time, SearchTrack::iSearchRole_Artist,
                         SearchTrack::iSearchRole_Album, SearchTrack::iSearchRole_Genre};
    for (int i = 0; i < 5; ++i) {
        const QString text = index.data(roles[i]).toString();
        if (!text.isEmpty())
            DelegateUtil::DrawElidedText(painter, g.columns.at(i), text);
    }
    painter->restore();
}

QSize SearchTrackDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(100, 80);
}

QWidget *SearchTrackDelegate::createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return nullptr;
}

bool SearchTrackDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                      const QModelIndex &index)
{
    QPoint pos;
    // A press in any of the five text areas plays the track, not just one on the title. pos is in
    // the coordinates of option.rect, so a receiver of SigSelectMenu has to map it for use on the
    // screen.
    if (DelegateUtil::IsLeftPress(event, &pos)) {
        const Geometry g = Layout(option.rect);
        bool play = g.playHit.contains(pos);
        for (const QRect &area : g.hitAreas)
            play = play || area.contains(pos);
        // The menu icon is drawn over the texts' areas of a narrow row.
        if (g.menu.contains(pos))
            emit SigSelectMenu(index, pos);
        else if (play)
            emit SigSelectPlay(index.data(SearchTrack::iSearchRole_ID).toInt(), iPlayWhere_Clear);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
