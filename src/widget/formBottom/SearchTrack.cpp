/*
 * Builds the track strip and turns result nodes into one-item rows, which SearchTrackDelegate
 * paints and takes presses for.
 */
#include "widget/formBottom/SearchTrack.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "util/UtilQuillmer.h"
#include "widget/formBottom/SearchTrackDelegate.h"

SearchTrack::SearchTrack(QWidget *parent)
    : SearchResultView(parent)
{
    setObjectName("SearchTrack");
    resize(400, 300);
    setWindowTitle(tr("Form"));
    m_pDelegate = new SearchTrackDelegate;
    QGridLayout *inner = BuildSearchLayout("gridLayoutTrack", 368);
    // BuildSearchLayout creates m_TitleRow, so these calls can't come before it.
    m_TitleRow->setSpacing(4);
    m_TitleRow->setContentsMargins(6, 6, 6, 6);
    inner->addWidget(BuildEmptyFrame(tr("Not available")), 0, 0);
    inner->addWidget(CreateListView(m_pDelegate, QListView::ListMode, QSize(100, 80)), 1, 0);

    // The id sits in column 0; the two -1 columns are where TableTracks names its row index and
    // check cells, which these rows lack.
    SetFields({0, iSearchRole_ID}, {-1, 0}, {-1, 0});
    // After a scroll the rows on screen go before those scrolled past.
    ConnectScrollBar(false);
}

SearchTrack::~SearchTrack() = default;

QPoint SearchTrack::OpenPoint(const QRect &rect, const QModelIndex &) const
{
    // The title, whose click plays the track.
    return SearchTrackDelegate::Layout(rect).hitAreas.first().center();
}

// The delegate tests the menu before the texts, so a press here asks for the menu even in a narrow
// row.
QPoint SearchTrack::MenuPoint(const QRect &rect, const QModelIndex &) const
{
    return SearchTrackDelegate::Layout(rect).menu.center();
}

QList<QStandardItem *> SearchTrack::MakeRow(const CJsonNode &node, int)
{
    QStandardItem *item = new QStandardItem;
    // The id is read as text here; one that is not a number becomes 0.
    item->setData(node.GetString("id").toInt(), iSearchRole_ID);
    item->setData(node.GetString("title"), iSearchRole_Title);
    item->setData(UtilQuillmer::TimeToString(node.GetInt("time")), iSearchRole_Time);
    item->setData(node.GetString("Artist"), iSearchRole_Artist);
    item->setData(node.GetInt("AlbumID"), iSearchRole_AlbumID);
    item->setData(node.GetString("Album"), iSearchRole_Album);
    item->setData(node.GetString("Genre"), iSearchRole_Genre);
    return {item};
}
