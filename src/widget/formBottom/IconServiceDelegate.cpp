/*
 * Paints one tile and maps a left press on it to a signal. Layout computes the rectangles for both
 * jobs from the cell and the list type, so a change there moves the picture and its clickable area
 * together. The item's data comes from IconServiceRole, and the type set with SetType decides
 * whether a check mark is drawn, where the subtitle stands and what an image press sends.
 */
#include "widget/formBottom/IconServiceDelegate.h"

#include <QFontMetrics>
#include <QPainter>

#include "util/CJsonNode.h"
#include "widget/formBottom/DelegateUtil.h"
#include "widget/formBottom/IconService.h"

namespace {

const char kDefaultImage[] = ":/resource/playlist-img160-albumart-h.png";
const char kCheckOn[] = ":/resource/playlist-btn30-selecton-h.png";
const char kCheckOff[] = ":/resource/playlist-btn30-selecton-n.png";

// Layout measures this font and PaintRow draws with it; using another in either place would make
// the title's height wrong.
QFont TitleFont()
{
    return DelegateUtil::Font(14, QFont::Bold);
}

QFont SubtitleFont()
{
    return DelegateUtil::Font(14, QFont::Normal);
}

} // namespace

IconServiceDelegate::IconServiceDelegate(QObject *parent)
    : RowDelegate(parent)
{
}

// Stations and FM recordings are ticked for deleting. DAB recordings show
// none: they are not deleted from here.
bool IconServiceDelegate::ShowsCheck(int type)
{
    return type == iIconService_FmRadio || type == iIconService_FmRecord || type == iIconService_DabRadio;
}

IconServiceDelegate::Geometry IconServiceDelegate::Layout(const QRect &r, int type)
{
    const int titleHeight = QFontMetrics(TitleFont()).height();
    const int subtitleHeight = QFontMetrics(SubtitleFont()).height();
    // For a cell of 170 by 200 at (0, 0), s is 153: the image is 153 square, the check corner
    // starts at (121, 2), the play corner at (121, 121) and the title at y 153. An FM subtitle
    // starts at (20, 86) and is 133 wide.
    const int s = int(r.width() * 0.9);

    Geometry g;
    g.image = QRect(r.x(), r.y(), s, s);
    g.check = QRect(g.image.x() + s - 32, g.image.y() + 2, 30, 30);
    g.play = QRect(g.image.x() + s - 32, g.image.y() + s - 32, 30, 30);
    g.title = QRect(r.x(), r.y() + s, s, titleHeight);
    if (type == iIconService_FmRadio)
        // The frequency stands inside the image.
        g.subtitle = QRect(r.x() + 20, r.y() + s / 2 + 10, s - 20, subtitleHeight);
    else
        g.subtitle = QRect(r.x(), g.title.y() + titleHeight, s, subtitleHeight);
    return g;
}

void IconServiceDelegate::PaintRow(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const Geometry g = Layout(option.rect, m_nType);

    painter->save();
    const QString image = index.data(IconServiceRole::Image).toString();
    // The default picture replaces an empty path only; a path that does not load leaves the image
    // area undrawn.
    DelegateUtil::DrawImage(painter, g.image, image.isEmpty() ? QString(kDefaultImage) : image);
    if (ShowsCheck(m_nType))
        DelegateUtil::DrawImage(painter, g.check, index.data(IconServiceRole::Select).toBool() ? kCheckOn : kCheckOff);

    // The subtitle below the image may use most of the gap to the next tile
    // before it is elided, so that a recording's start time stays readable.
    QRect subtitle = g.subtitle;
    // In a cell 170 wide this allows 166 pixels instead of 153. The FM subtitle keeps its width
    // because it stands inside the image.
    if (m_nType != iIconService_FmRadio)
        subtitle.setWidth(option.rect.width() - 4);
    painter->setPen(Text());
    painter->setFont(TitleFont());
    DelegateUtil::DrawLine(painter, g.title, index.data(IconServiceRole::Title).toString());
    painter->setFont(SubtitleFont());
    DelegateUtil::DrawLine(painter, subtitle, index.data(IconServiceRole::Subtitle).toString());
    painter->restore();
}

QSize IconServiceDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return option.rect.size();
}

QWidget *IconServiceDelegate::createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return nullptr;
}

bool IconServiceDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                      const QModelIndex &index)
{
    QPoint pos;
    if (DelegateUtil::IsLeftPress(event, &pos)) {
        const int id = index.data(IconServiceRole::Id).toInt();
        const int itemType = index.data(IconServiceRole::Type).toInt();
        const bool muted = index.data(IconServiceRole::Muted).toBool();
        const QString raw = index.data(IconServiceRole::Raw).toString();
        const Geometry g = Layout(option.rect, m_nType);

        // The check and play corners lie inside the image, so they are tested first; the image
        // test would otherwise take their presses.
        if (g.check.contains(pos)) {
            emit SigSelectCheck(index);
            return true;
        }
        if (g.play.contains(pos)) {
            emit SigSelectPlay(id, muted);
            return true;
        }
        if (g.image.contains(pos)) {
            CJsonNode node;
            // The node is parsed before the type is looked at, so when its text is refused no kind
            // sends a signal, and the base does not see the press either.
            if (!node.SetContent(raw))
                return false;
            switch (m_nType) {
            case iIconService_IService:
                // A service with an "ItemType" is sent with its whole node, one without it by its
                // type number alone.
                if (node.GetString("ItemType").isEmpty())
                    emit SigSelectTitle(itemType);
                else
                    emit SigSelectTitle(itemType, raw);
                break;
            case iIconService_Input:
            // For stations itemType holds the row, as MakeRow stored it, so the receiver gets a
            // position in the list.
            case iIconService_FmRadio:
            case iIconService_DabRadio:
                emit SigSelectTitle(itemType);
                break;
            case iIconService_Browser:
            case iIconService_FmRecord:
            case iIconService_DabRecord:
                emit SigSelectTitle(itemType, raw);
                break;
            default:
                break;
            }
            return true;
        }
    }
    // Reached by other events and by presses outside the image, such as on the title.
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
