/*
 * Lays out, paints and hit-tests one tile of a grid. Layout turns the item rectangle and the count
 * text into named areas; PaintRow draws into them and editorEvent tests presses against them, so a
 * change to Layout moves picture and click target together. The tile's data is read from the model
 * by role on each call, and no geometry is kept between calls. Presses leave as signals that carry
 * the index, and what they do is up to the receivers.
 */
#include "widget/formBottom/IconTracksDelegate.h"

#include <QMetaMethod>
#include <QPainter>

#include "manager/MusicDBTypes.h"
#include "widget/formBottom/DelegateUtil.h"
#include "widget/formBottom/IconTracks.h"

namespace {

const char *const kDefaultCover = ":/resource/playlist-img160-albumart-h.png";

// Shared by Layout, which measures the count, and PaintRow, which draws it: with two different
// fonts the number would sit off centre.
QFont CountFont()
{
    return DelegateUtil::Font(12, QFont::Normal);
}

} // namespace

IconTracksDelegate::IconTracksDelegate(QObject *parent)
    : RowDelegate(parent)
{
}

// The bounds are inclusive: a height of 189 gives 11 points, 190 gives 12.
int IconTracksDelegate::TextPointSize(int height)
{
    if (height <= 149)
        return 10;
    if (height <= 189)
        return 11;
    if (height <= 229)
        return 12;
    if (height <= 279)
        return 13;
    return 14;
}

IconTracksDelegate::Geometry IconTracksDelegate::Layout(const QRect &rect, const QString &count)
{
    Geometry g;
    // The cover is a square sized by the width alone. A width of 200 gives a side of 180, which
    // puts the check box at 148 across and 2 down, and the play button at 148 across and 148 down.
    const int side = int(rect.width() * 0.9);
    g.cover = QRect(rect.x(), rect.y(), side, side);
    g.check = QRect(g.cover.x() + side - 32, g.cover.y() + 2, 30, 30);
    g.play = QRect(g.cover.x() + side - 32, g.cover.y() + side - 32, 30, 30);
    // The strip ends 20 above the cover's bottom edge, which leaves a gap of 2 before the
    // favourite mark.
    g.rating = QRect(g.cover.x() + 2, g.cover.y() + side - 100, 16, 80);
    g.favorite = QRect(g.cover.x() + 2, g.cover.y() + side - 18, 16, 16);

    const QFontMetrics countMetrics(CountFont());
    const int tw = countMetrics.horizontalAdvance(count);
    const int th = countMetrics.height();
    // Centres the text on the play button: a text 14 wide starts (30 - 14) / 2 = 8 in. One wider
    // than 30 gets a negative offset and sticks out on both sides.
    g.count = QRect(g.play.x() + (g.play.width() - tw) / 2, g.play.y() + (g.play.height() - th) / 2, tw, th);

    const int pt = TextPointSize(rect.height());
    const int titleHeight = QFontMetrics(DelegateUtil::Font(pt, QFont::Bold)).height();
    const int subtitleHeight = QFontMetrics(DelegateUtil::Font(pt, QFont::Normal)).height();
    g.title = QRect(rect.x(), rect.y() + side, side, titleHeight);
    g.subtitle = QRect(rect.x(), g.title.y() + titleHeight, side, subtitleHeight);
    return g;
}

void IconTracksDelegate::PaintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();

    const QString count = index.data(IconTracks::iIconTracksRole_Count).toString();
    const Geometry g = Layout(option.rect, count);

    QString cover = index.data(IconTracks::iIconTracksRole_CoverArt).toString();
    if (cover.isEmpty())
        cover = kDefaultCover;
    DelegateUtil::DrawImage(painter, g.cover, cover);

    const bool selected = index.data(IconTracks::iIconTracksRole_Select).toBool();
    DelegateUtil::DrawImage(painter, g.check,
                            selected ? ":/resource/playlist-btn30-selecton-h.png"
                                     : ":/resource/playlist-btn30-selecton-n.png");

    // A count that is missing or not a number converts to 0, which leaves out both the button and
    // the number.
    const int countValue = index.data(IconTracks::iIconTracksRole_Count).toInt();
    if (countValue > 0)
        DelegateUtil::DrawImage(painter, g.play, ":/resource/mid-icon30-play-n.png");

    // Missing data reads as 0 and gets the plain strip; 3 picks the picture ending in h3, and a
    // value outside 0 to 5 draws nothing.
    const int rating = index.data(IconTracks::iIconTracksRole_Rating).toInt();
    if (rating == 0)
        DelegateUtil::DrawImage(painter, g.rating, ":/resource/mid-icon16-rankon-h.png");
    else if (rating >= 1 && rating <= 5)
        DelegateUtil::DrawImage(painter, g.rating, QString(":/resource/mid-icon16-rankon-h%1.png").arg(rating));

    const int favorite = index.data(IconTracks::iIconTracksRole_Favorite).toInt();
    if (favorite == 0)
        DelegateUtil::DrawImage(painter, g.favorite, ":/resource/mid-icon16-likeoff.png");
    else if (favorite == 1)
        DelegateUtil::DrawImage(painter, g.favorite, ":/resource/mid-icon16-likeon.png");

    // Drawn after the play picture, so the number lies on top of it.
    if (!count.isEmpty() && countValue > 0) {
        painter->setPen(Accent(option));
        painter->setFont(CountFont());
        painter->drawText(g.count, count);
    }

    // Must come from the same height that Layout used, or the text would not fit the title and
    // subtitle rectangles.
    const int pt = TextPointSize(option.rect.height());
    painter->setPen(Text());
    const QString title = index.data(IconTracks::iIconTracksRole_Title).toString();
    if (!title.isEmpty()) {
        painter->setFont(DelegateUtil::Font(pt, QFont::Bold));
        DelegateUtil::DrawElidedText(painter, g.title, title);
    }
    const QString subtitle = index.data(IconTracks::iIconTracksRole_Subtitle).toString();
    if (!subtitle.isEmpty()) {
        painter->setFont(DelegateUtil::Font(pt, QFont::Normal));
        DelegateUtil::DrawElidedText(painter, g.subtitle, subtitle);
    }

    painter->restore();
}

QSize IconTracksDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return option.rect.size();
}

// With no editor returned, a view whose edit triggers are on opens none over the tile.
QWidget *IconTracksDelegate::createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return nullptr;
}

bool IconTracksDelegate::TitleOpens() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&IconTracksDelegate::SigSelectTitle));
}

bool IconTracksDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    QPoint pos;
    if (DelegateUtil::IsLeftPress(event, &pos)) {
        const Geometry g = Layout(option.rect, index.data(IconTracks::iIconTracksRole_Count).toString());
        // The small areas lie inside the cover, so they are tested first; with the cover first,
        // each press on them would count as one on the title.
        if (g.check.contains(pos))
            emit SigSelectCheck(index);
        else if (g.play.contains(pos))
            emit SigSelectPlay(index, iPlayWhere_Clear);
        else if (g.rating.contains(pos) || g.favorite.contains(pos))
            ; // the marks do not open the item
        else if (g.cover.contains(pos))
            emit SigSelectTitle(index);
    }
    // The press goes on to the base class even after a signal, and its answer is what the view
    // gets.
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
