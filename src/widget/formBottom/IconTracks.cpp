/*
 * Fills an icon grid from database, playlist or audio-CD nodes and fits the tile size to the
 * height of the view. MakeRow stores what the node already holds; RequestRow then asks by signal
 * for the cover and, on music-database pages, the count. The chosen size is kept in m_nResize and
 * applied again whenever the widget is shown or resized.
 */
#include "widget/formBottom/IconTracks.h"

#include <QGridLayout>
#include <QPointer>

#include "util/UtilQuillmer.h"
#include "widget/formBottom/IconTracksDelegate.h"

IconTracks::IconTracks(QWidget *parent)
    : ItemViewBase(parent)
{
    setObjectName("IconTracks");
    resize(400, 300);
    setStyleSheet("QWidget\n{\n\tbackground-color: rgb(255, 255, 255);\n}");

    m_pDelegate = new IconTracksDelegate;
    QGridLayout *grid = BuildGridLayout(QMargins(40, 0, 0, 0));
    grid->addWidget(BuildEmptyFrame(tr("Not available")), 0, 0);
    QListView *view = CreateListView(m_pDelegate, QListView::IconMode, QSize(170, 200));
    // With this policy the view opens no menu itself but emits customContextMenuRequested for
    // others to answer.
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    SetFields({0, iIconTracksRole_ID}, {0, iIconTracksRole_Index}, {0, iIconTracksRole_Select});
    EnableScan(0);
    ConnectScrollBar(true);
    connect(m_pDelegate, &IconTracksDelegate::SigSelectCheck, this, &IconTracks::SlotSelectCheck);
    grid->addWidget(view, 1, 0);
    m_FrameEmpty->hide();
    view->show();
}

IconTracks::~IconTracks() = default;

namespace {
// No smaller than this to fit a low view: a few names would rather scroll.
const int kMinFitSize = 120;
} // namespace

// Return opens the tile as its cover does, or plays it as its play icon
// does where the cover opens nothing.
QPoint IconTracks::OpenPoint(const QRect &rect, const QModelIndex &index) const
{
    // Layout also takes the tile's count text, so the points for opening and ticking have to be
    // worked out per index and not from the cell alone.
    const IconTracksDelegate::Geometry g =
        IconTracksDelegate::Layout(rect, index.data(iIconTracksRole_Count).toString());
    return m_pDelegate->TitleOpens() ? g.cover.center() : g.play.center();
}

QPoint IconTracks::CheckPoint(const QRect &rect, const QModelIndex &index) const
{
    return IconTracksDelegate::Layout(rect, index.data(iIconTracksRole_Count).toString()).check.center();
}

void IconTracks::SetNodeList(QList<CJsonNode> list, int type)
{
    AppendNodeList(list, type);
}

void IconTracks::SetResize(int size)
{
    // The wish is stored as given, not as fitted, so the tiles can grow back to it when the window
    // gets taller.
    m_nResize = size;
    ApplyGridSize();
}

void IconTracks::showEvent(QShowEvent *event)
{
    ItemViewBase::showEvent(event);
    ApplyGridSize();
}

void IconTracks::resizeEvent(QResizeEvent *event)
{
    ItemViewBase::resizeEvent(event);
    ApplyGridSize();
}

void IconTracks::ApplyGridSize()
{
    // Until SetResize has given a positive size, the grid keeps the one set in the constructor.
    if (m_nResize <= 0)
        return;
    // Only a shown view has its height; the names take 30 px below the cover.
    const int room = m_ListView->isVisible() ? m_ListView->contentsRect().height() - 30 : m_nResize;
    // With 200 chosen and a view 180 high, room is 150 and the grid becomes 150 by 180. A view 100
    // high leaves 70, which is raised to 120. A chosen size below 120 stays as it is, because the
    // outer qMin has the last word.
    const int size = qMin(m_nResize, qMax(kMinFitSize, room));
    // Setting the grid size makes the view lay out its items again, so an unchanged size is
    // skipped during resizing.
    if (m_ListView->gridSize() != QSize(size, size + 30))
        m_ListView->setGridSize(QSize(size, size + 30));
}

QList<QStandardItem *> IconTracks::MakeRow(const CJsonNode &node, int)
{
    QStandardItem *item = new QStandardItem;
    QString cdNumber;
    if (m_nType == iIconTracksType_AudioCD) {
        item->setData(node.GetString("Track").toInt(), iIconTracksRole_ID);
        item->setData(UtilQuillmer::GetCoverArtIcon(iIconTracksType_AudioCD, QString()), iIconTracksRole_CoverArt);
        item->setData(node.GetString("count"), iIconTracksRole_Count);
        // Here -1 stands in for a value this kind of list does not have; the other branch uses it
        // the same way.
        item->setData(-1, iIconTracksRole_Favorite);
        item->setData(-1, iIconTracksRole_Rating);
        item->setData(node.GetString("Top"), iIconTracksRole_Title);
        item->setData(node.GetString("Bot"), iIconTracksRole_Subtitle);
    } else {
        item->setData(node.GetString("id").toInt(), iIconTracksRole_ID);
        item->setData(node.GetString("count"), iIconTracksRole_Count);
        // Type 1 has favourites but no ratings, music-database pages have both, and the remaining
        // types get -1 for each.
        const bool favorite = m_nType == iIconTracksType_MusicDB || m_nType == 1;
        item->setData(favorite ? QVariant(node.GetString("favorite")) : QVariant(-1), iIconTracksRole_Favorite);
        item->setData(m_nType == iIconTracksType_MusicDB ? QVariant(node.GetString("rating")) : QVariant(-1),
                      iIconTracksRole_Rating);
        item->setData(node.GetString("title"), iIconTracksRole_Title);
        item->setData(node.GetString("subtitle"), iIconTracksRole_Subtitle);
        // A node without "CdNumber" stores the text "-1", so the role is filled for each row of
        // this branch.
        item->setData(node.GetString("CdNumber", cdNumber) ? cdNumber : QString("-1"), iIconTracksRole_CdNumber);
    }
    return {item};
}

void IconTracks::RequestRow(const QModelIndex &index)
{
    // Directly connected slots run inside the emit, so the guard and the generation are taken
    // before it. In the test afterwards self must come first, since the members may be read only
    // while the object still exists.
    QPointer<IconTracks> self(this);
    const int generation = Generation();
    emit SigReqCoverArt(index, 1);
    // The answer may have cleared the list (the index is then no longer
    // ours), or the page may have dropped the view while it waited.
    if (self && generation == Generation() && m_nType == iIconTracksType_MusicDB)
        emit SigReqCount(index);
}
