/*
 * Places, paints and hit-tests the one-line rows of the list. Layout turns a row's rectangle, page
 * type and item type into a set of rectangles, and PaintRow, editorEvent and ListBrowser's key
 * points all take their positions from it. The page type set by the list also decides which type
 * bits give a row its play and menu icons. A left press leads to at most one signal, chosen by the
 * rectangle it falls in.
 */
#include "widget/formBottom/ListBrowserDelegate.h"

#include <QFontMetrics>
#include <QPainter>

#include "util/DeviceTypes.h"
#include "widget/SideMenuId.h"
#include "widget/formBottom/DelegateUtil.h"

namespace {

// Page kinds that the list serves; any other is a Qobuz page.
const int kPageBrowser = iSideMenu_Browser;
const int kPageIService = iSideMenu_IService;

const char kDefaultImage[] = ":/resource/playlist-img160-albumart-h.png";
const char kCheckOn[] = ":/resource/playlist-btn30-selecton-h.png";
const char kCheckOff[] = ":/resource/playlist-btn30-selecton-n.png";
const char kPlay[] = ":/resource/browser-icon16-playnow.png";
const char kMenu[] = ":/resource/play-btn28-popupmenu-n.png";

int FontHeight()
{
    return QFontMetrics(DelegateUtil::Font(14)).height();
}

// Any one of the returned bits gives the row a play icon. Type 0x88 therefore has one on the
// browser (0x08) and on a service page (0x7c), but not on other pages (0x04).
int PlayMask(int pageType)
{
    if (pageType == kPageBrowser)
        return 0x08;
    if (pageType == kPageIService)
        return 0x7c;
    return 0x04;
}

bool HasMenu(int pageType, int itemType)
{
    if (pageType == kPageBrowser)
        return true;
    if (pageType == kPageIService)
        return itemType & 0x80;
    // The whole value has to match here, not one bit: 136 is 0x88, so a type of 0x80 has a menu on
    // a service page but none here.
    return itemType == 136;
}

} // namespace

ListBrowserDelegate::ListBrowserDelegate(QObject *parent)
    : RowDelegate(parent)
{
}

// Each rectangle is placed from the one to its left, so the indent of a sub item moves image,
// check mark, play icon and title by 40 together, while the menu stays at the right edge.
ListBrowserDelegate::Geometry ListBrowserDelegate::Layout(const QRect &r, int pageType, int itemType, bool forPaint)
{
    const int fh = FontHeight();
    const int h = r.height();
    const int indent = (pageType == kPageIService && (itemType & iAirableType_Mask_Sub)) ? 40 : 0;

    Geometry g;
    g.image = QRect(r.x() + indent + 60, r.y() + (h - 40) / 2, 40, 40);
    // The check mark lies inside the image, so a click on it counts as a click on the image and
    // needs no test of its own.
    g.check = QRect(g.image.x() + 22, g.image.y() + 2, 16, 16);
    g.play = QRect(g.image.x() + 55, r.y() + (h - 16) / 2, 16, 16);
    g.title = QRect(g.play.x() + 31, r.y() + (h - fh) / 2, 400, fh);
    // The space left over is split into four equal gaps. When painting, 990 is the columns' 400 +
    // 300 + 100 + 100 plus 90 at the right for the menu. A row at x 0 with a width of 1436 has its
    // title at 146, so the gap is (1436 - 146 - 990) / 4 = 75 and colA starts at 621.
    const int spacing = (r.width() - g.title.x() - (forPaint ? 990 : 890)) / 4;
    const int bw = forPaint ? 100 : 50;
    g.colA = QRect(g.title.x() + 400 + spacing, g.title.y(), 300, fh);
    g.colB = QRect(g.colA.x() + 300 + spacing, g.title.y(), bw, fh);
    g.colD = QRect(g.colB.x() + bw + spacing, g.title.y(), bw, fh);
    // Measured from the view's left edge, not from the row's.
    g.menu = QRect(r.width() - 89, r.y() + (h - 29) / 2, 29, 29);
    return g;
}

void ListBrowserDelegate::PaintRow(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const int itemType = index.data(ListBrowserRole::Type).toInt();
    const Geometry g = Layout(option.rect, m_nType, itemType, true);

    // The pen and font set below are undone by the restore at the end, so they do not carry over
    // to whatever is painted next.
    painter->save();
    const QString image = index.data(ListBrowserRole::Image).toString();
    DelegateUtil::DrawImage(painter, g.image, image.isEmpty() ? QString(kDefaultImage) : image);
    DelegateUtil::DrawImage(painter, g.check, index.data(ListBrowserRole::Select).toBool() ? kCheckOn : kCheckOff);
    if ((itemType & 0xff) & PlayMask(m_nType))
        DrawIcon(painter, option, g.play, kPlay);
    if (HasMenu(m_nType, itemType))
        DrawIcon(painter, option, g.menu, kMenu);

    // On the browser, files that are in the music database stand out.
    const bool scanned = m_nType == kPageBrowser && (itemType & iFolderType_Mask_Scan);
    painter->setPen(scanned ? Accent(option) : Text());
    painter->setFont(DelegateUtil::Font(14));
    DelegateUtil::DrawLine(painter, g.title, index.data(ListBrowserRole::Title).toString());
    DelegateUtil::DrawLine(painter, g.colA, index.data(ListBrowserRole::Bot).toString());
    DelegateUtil::DrawLine(painter, g.colB, index.data(ListBrowserRole::Time).toString());
    DelegateUtil::DrawLine(painter, g.colD, index.data(ListBrowserRole::Size).toString());
    painter->restore();
}

// Equals the grid size that ListBrowser passes to CreateListView; change the two together.
QSize ListBrowserDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(170, 50);
}

// With a null editor the view opens no inline editing on a row.
QWidget *ListBrowserDelegate::createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return nullptr;
}

bool ListBrowserDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                      const QModelIndex &index)
{
    QPoint pos;
    if (DelegateUtil::IsLeftPress(event, &pos)) {
        CJsonNode node;
        // A row whose text does not parse ends the press here, with no signal sent.
        if (!node.SetContent(index.data(ListBrowserRole::Node).toString()))
            return false;
        node.Add("id", index.data(ListBrowserRole::Id).toInt());
        // The row's present image is passed along because it need not be the node's own "Art": a
        // browser row may show its path or an icon instead.
        const QString image = index.data(ListBrowserRole::Image).toString();
        if (!image.isEmpty())
            node.Add("Art", image);

        const int itemType = index.data(ListBrowserRole::Type).toInt();
        const Geometry g = Layout(option.rect, m_nType, itemType, false);
        // Check and menu pass the index, as they concern the row itself; play and title pass the
        // type and node, so a receiver need not read the model. A press in a gap, such as x 105
        // between image (60 to 99) and play icon (115 to 130), sends nothing.
        if (g.image.contains(pos))
            emit SigSelectCheck(index);
        else if (g.play.contains(pos))
            emit SigSelectPlay(itemType, node);
        else if (g.title.contains(pos) || g.colA.contains(pos) || g.colB.contains(pos) || g.colD.contains(pos))
            emit SigSelectTitle(itemType, node);
        else if (g.menu.contains(pos))
            emit SigSelectMenu(index, pos);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
