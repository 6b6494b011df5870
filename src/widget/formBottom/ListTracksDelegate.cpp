/*
 * Paints a track row and turns presses on it into signals. Painting and hit testing both take
 * their rectangles from one static function, so what is drawn and what reacts stay in step as long
 * as neither computes positions of its own. Selection ground and focus ring come from the base
 * class, which calls back here for the row's content. The delegate keeps no state but the row
 * height; texts, cover path and check state are read from the model at each paint.
 */
#include "widget/formBottom/ListTracksDelegate.h"

#include <QFontMetrics>
#include <QMetaMethod>
#include <QPainter>

#include "widget/formBottom/DelegateUtil.h"

namespace {

const char kDefaultCover[] = ":/resource/playlist-img160-albumart-h.png";
const char kCheckOn[] = ":/resource/playlist-btn30-selecton-h.png";
const char kCheckOff[] = ":/resource/playlist-btn30-selecton-n.png";
const char kPlay[] = ":/resource/browser-icon16-playnow.png";
const char kMenu[] = ":/resource/play-btn28-popupmenu-n.png";

// The play position of the row's play button: clear the queue and play.
const int kPlayClear = 3;

} // namespace

ListTracksDelegate::ListTracksDelegate(QObject *parent)
    : RowDelegate(parent)
{
}

// Columns have fixed widths and share the rest as five equal gaps, the last one before the menu
// button. For a row at x 0, 1641 wide and 50 high: cover 45 square at x 60, play at 120, title at
// 151, gap (1641 - 151 - 990) / 5 = 100, so time starts at 451, artist at 651, album at 951, genre
// at 1251 and menu at 1552. Below a width of 1141 the gap turns negative and the columns overlap.
ListTracksDelegate::Geometry ListTracksDelegate::Layout(const QRect &r)
{
    const int fm = QFontMetrics(DelegateUtil::Font(14)).height();
    const int h = r.height();
    const int side = int(0.9 * h);

    Geometry g;
    g.cover = QRect(r.x() + 60, r.y() + (h - side) / 2, side, side);
    // Lies inside the cover's top right corner, which is why a hit test must try it before the
    // cover.
    g.check = QRect(g.cover.x() + side - 18, g.cover.y() + 2, 16, 16);
    g.play = QRect(g.cover.x() + side + 15, r.y() + (h - 16) / 2, 16, 16);
    g.title = QRect(g.play.x() + 16 + 15, r.y() + (h - fm) / 2, 200, fm);
    const int gap = (r.width() - g.title.x() - 990) / 5;
    g.time = QRect(g.title.x() + 200 + gap, g.title.y(), 100, fm);
    g.artist = QRect(g.time.x() + 100 + gap, g.title.y(), 200, fm);
    g.album = QRect(g.artist.x() + 200 + gap, g.title.y(), 200, fm);
    g.genre = QRect(g.album.x() + 200 + gap, g.title.y(), 200, fm);
    // Measured from the view's left edge, not from the row's.
    g.menu = QRect(r.width() - 89, r.y() + (h - 29) / 2, 29, 29);
    return g;
}

// isSignalConnected is a protected member of QObject, so outside code needs this method to ask.
bool ListTracksDelegate::TitleOpens() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&ListTracksDelegate::SigSelectTitle));
}

void ListTracksDelegate::PaintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Geometry g = Layout(option.rect);

    painter->save();
    const QString cover = index.data(ListTracksRole::Cover).toString();
    // A track without a cover path gets the default picture. Cover and check box are drawn as they
    // are, while the play and menu icons go through DrawIcon, which recolours them on a selected
    // row.
    DelegateUtil::DrawImage(painter, g.cover, cover.isEmpty() ? QString(kDefaultCover) : cover);
    DelegateUtil::DrawImage(painter, g.check, index.data(ListTracksRole::Select).toBool() ? kCheckOn : kCheckOff);
    DrawIcon(painter, option, g.play, kPlay);
    DrawIcon(painter, option, g.menu, kMenu);

    painter->setPen(Text());
    painter->setFont(DelegateUtil::Font(14));
    DelegateUtil::DrawLine(painter, g.title, index.data(ListTracksRole::Title).toString());
    DelegateUtil::DrawLine(painter, g.time, index.data(ListTracksRole::Time).toString());
    DelegateUtil::DrawLine(painter, g.artist, index.data(ListTracksRole::Artist).toString());
    DelegateUtil::DrawLine(painter, g.album, index.data(ListTracksRole::Album).toString());
    DelegateUtil::DrawLine(painter, g.genre, index.data(ListTracksRole::Genre).toString());
    painter->restore();
}

QSize ListTracksDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), m_nRowHeight);
}

QWidget *ListTracksDelegate::createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return nullptr;
}

bool ListTracksDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    QPoint pos;
    if (DelegateUtil::IsLeftPress(event, &pos)) {
        const Geometry g = Layout(option.rect);
        // The order decides where areas overlap: the check box wins over the cover around it, and
        // the menu over the texts. A press on the rest of the cover toggles the same check signal.
        if (g.check.contains(pos))
            emit SigSelectCheck(index);
        else if (g.play.contains(pos))
            emit SigSelectPlay(index, kPlayClear);
        else if (g.menu.contains(pos)) // drawn over the texts' areas of a narrow row
            emit SigSelectMenu(index, pos);
        else if (g.title.contains(pos) || g.time.contains(pos) || g.artist.contains(pos) || g.album.contains(pos)
                 || g.genre.contains(pos))
            emit SigSelectTitle(index);
        else if (g.cover.contains(pos))
            emit SigSelectCheck(index);
    }
    // The base gets the event in any case, so the result is the base's answer and does not tell
    // whether a signal was sent.
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
