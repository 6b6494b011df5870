/*
 * Builds the track page, a header strip above one list view, and makes its rows from audio CD or
 * playlist nodes. SetNodeList admits only these two kinds and passes them to ItemViewBase, for
 * which MakeRow turns a node into an item and RequestRow asks for a row's cover. The points for
 * opening, menu and check mark come from the delegate's Layout, so they follow the painted
 * columns. The row height is held by both the delegate and the view's grid, and SetResize keeps
 * the two equal.
 */
#include "widget/formBottom/ListTracks.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include "util/UtilQuillmer.h"
#include "widget/SideMenuId.h"

namespace {

// Page kinds whose rows the list knows.
const int kPageAudioCD = iSideMenu_AudioCD;
// A further kind needs its constant here, a place in the test in SetNodeList and its own branch in
// MakeRow, whose else part takes whatever is not an audio CD for a playlist.
const int kPagePlaylist = iSideMenu_Playlist;

QLabel *HeaderLabel(QWidget *parent, const QString &name, const QString &text)
{
    QLabel *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

ListTracks::ListTracks(QWidget *parent)
    : ItemViewBase(parent)
    , m_pDelegate(new ListTracksDelegate)
{
    setObjectName("ListTracks");
    setAutoFillBackground(true);
    // The selector matches the object name set above, which keeps the white ground off the child
    // widgets; rename one and the other must follow.
    setStyleSheet("#ListTracks\n{\n\tbackground-color: rgb(255, 255, 255);\n}\n");

    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_FrameHeader = new QFrame(this);
    m_FrameHeader->setObjectName("frameHeader");
    m_FrameHeader->setFixedHeight(30);
    // Set on the frame, the rule reaches every label inside it, including the one nested in the
    // menu frame.
    m_FrameHeader->setStyleSheet("QLabel\n{\n\tcolor: rgb(84, 84, 84);\n\tfont: 16pt \"Segoe UI\";\n}\n");
    QHBoxLayout *header = new QHBoxLayout(m_FrameHeader);
    header->setObjectName("horizontalLayout");
    header->setSpacing(0);
    header->setContentsMargins(0, 0, 0, 0);
    QFrame *cover = new QFrame(m_FrameHeader);
    cover->setObjectName("frameFormCoverArt");
    cover->setFixedWidth(60);
    header->addWidget(cover);
    header->addWidget(HeaderLabel(m_FrameHeader, "labelHeaderPlay", QString()));
    // The order here is the order of the columns from left to right, since the loop below adds the
    // labels as they stand in the list.
    const QList<QLabel *> hidden = {HeaderLabel(m_FrameHeader, "labelHeaderTitle", tr("Title")),
                                    HeaderLabel(m_FrameHeader, "labelHeaderTime", tr("Time")),
                                    HeaderLabel(m_FrameHeader, "labelHeaderArtist", tr("Artist")),
                                    HeaderLabel(m_FrameHeader, "labelHeaderAlbum", tr("Album")),
                                    HeaderLabel(m_FrameHeader, "labelHeaderGenre", tr("Genre"))};
    for (QLabel *label : hidden)
        header->addWidget(label);
    QFrame *menu = new QFrame(m_FrameHeader);
    menu->setObjectName("frameMenu");
    menu->setFixedWidth(52);
    QLabel *menuLabel = HeaderLabel(menu, "labelHeaderMenu", QString());
    QGridLayout *menuGrid = new QGridLayout(menu);
    menuGrid->setContentsMargins(0, 0, 0, 0);
    menuGrid->addWidget(menuLabel, 0, 0);
    header->addWidget(menu);
    // Hidden widgets take no room in a layout, so the strip keeps its 30 pixels of height but
    // shows no column titles.
    for (QLabel *label : hidden)
        label->hide();
    // Not part of the list above, because it sits in the menu frame's own grid; it has to be
    // hidden separately.
    menuLabel->hide();
    layout->addWidget(m_FrameHeader);

    QFrame *content = new QFrame(this);
    content->setObjectName("frameContent");
    QGridLayout *grid = new QGridLayout(content);
    grid->setObjectName("gridLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    // The same 50 as in the grid size given to the view on the next line; the two must agree, as
    // in SetResize.
    m_pDelegate->SetRowHeight(50);
    grid->addWidget(CreateListView(m_pDelegate, QListView::ListMode, QSize(50, 50)), 0, 0);
    layout->addWidget(content);

    // Of these three roles MakeRow fills only Id; it leaves RowIndex and Select alone.
    SetFields({0, ListTracksRole::Id}, {0, ListTracksRole::RowIndex}, {0, ListTracksRole::Select});
    // Covers of the rows on screen only: a long playlist asked every cover
    // while its rows went in.
    EnableScan(0);
    ConnectScrollBar(false);
    connect(m_pDelegate, &ListTracksDelegate::SigSelectCheck, this, &ListTracks::SlotSelectCheck);
}

// Return opens the row as its title does, or plays it as its play icon
// does where the title opens nothing.
QPoint ListTracks::OpenPoint(const QRect &rect, const QModelIndex &) const
{
    // The point is taken from the delegate's geometry for this very rectangle, so a column moved
    // in Layout takes the target along with it.
    const ListTracksDelegate::Geometry g = ListTracksDelegate::Layout(rect);
    return m_pDelegate->TitleOpens() ? g.title.center() : g.play.center();
}

QPoint ListTracks::MenuPoint(const QRect &rect, const QModelIndex &) const
{
    return ListTracksDelegate::Layout(rect).menu.center();
}

QPoint ListTracks::CheckPoint(const QRect &rect, const QModelIndex &) const
{
    return ListTracksDelegate::Layout(rect).check.center();
}

ListTracks::~ListTracks() = default;

// A call with an unknown type returns early and leaves the rows already shown as they are.
void ListTracks::SetNodeList(QList<CJsonNode> list, int type)
{
    // Only the two known kinds make rows; nodes of another kind are not
    // kept, or the row indexes would run ahead of the rows.
    if (type != kPageAudioCD && type != kPagePlaylist)
        return;
    AppendNodeList(list, type);
}

// The two kinds of node spell their keys differently: a CD track has "Track", "Top" and "Time", a
// playlist track "id", "title" and "time". A wrong case would look up another key.
QList<QStandardItem *> ListTracks::MakeRow(const CJsonNode &node, int)
{
    QStandardItem *item = new QStandardItem;
    if (m_nType == kPageAudioCD) {
        // Stored as a number, so "7" becomes 7; text that is no number becomes 0.
        item->setData(node.GetString("Track").toInt(), ListTracksRole::Id);
        // CD rows get their picture at once. Playlist rows start without one and depend on
        // RequestRow.
        item->setData(UtilQuillmer::GetCoverArtIcon(kPageAudioCD, QString()), ListTracksRole::Cover);
        item->setData(node.GetString("Top"), ListTracksRole::Title);
        item->setData(UtilQuillmer::TimeToString(node.GetInt("Time")), ListTracksRole::Time);
    } else {
        item->setData(node.GetString("id").toInt(), ListTracksRole::Id);
        item->setData(node.GetString("title"), ListTracksRole::Title);
        item->setData(UtilQuillmer::TimeToString(node.GetInt("time")), ListTracksRole::Time);
        // The ID and favorite roles exist on playlist rows only; on CD rows they read as empty.
        item->setData(node.GetString("ArtistID"), ListTracksRole::ArtistId);
        item->setData(node.GetString("AlbumID"), ListTracksRole::AlbumId);
        item->setData(node.GetString("GenreID"), ListTracksRole::GenreId);
        item->setData(node.GetString("favorite"), ListTracksRole::Favorite);
    }
    // These three keys are spelt alike in both kinds, so they are read once for either.
    item->setData(node.GetString("Artist"), ListTracksRole::Artist);
    item->setData(node.GetString("Album"), ListTracksRole::Album);
    item->setData(node.GetString("Genre"), ListTracksRole::Genre);
    // One item makes a one-column row; all fields are roles of that item, not columns.
    return {item};
}

void ListTracks::RequestRow(const QModelIndex &index)
{
    // Only asks for the cover: the row stays unchanged here, and a listener has to supply the
    // picture.
    emit SigReqCoverArt(index, 0);
}

void ListTracks::SetResize(int size)
{
    m_pDelegate->SetRowHeight(size);
    // Has to match the delegate's height, or rows would overlap or leave gaps: SetResize(80) gives
    // rows and grid cells of 80 pixels. Setting the grid size also makes a visible view lay out
    // its rows again.
    m_ListView->setGridSize(QSize(size, size));
}
