/*
 * Turns the nodes of a browser, Internet-service or Qobuz page into one-column rows and records
 * which of them are checked. SetNodeList stores the page type in the delegate, and MakeRow,
 * RequestRow and SetSelected read it back from there, so it has to be set before rows are built.
 * The base calls MakeRow for a node and RequestRow for a row that still wants its cover or second
 * line. Clicks come back from the delegate to SlotSelectCheck, which changes the row's select flag
 * together with the path map or the node map.
 */
#include "widget/formBottom/ListBrowser.h"

#include <QFrame>
#include <QGridLayout>
#include <QPointer>

#include "util/DeviceTypes.h"
#include "util/Loading.h"
#include "util/RowLog.h"
#include "util/UtilQuillmer.h"
#include "widget/SideMenuId.h"

namespace {

const int kPageBrowser = iSideMenu_Browser;
const int kPageIService = iSideMenu_IService;

// Items of these kinds have no second line to ask for.
const int kNoInfoBot = iFolderType_Mask_Play_Top | iFolderType_Mask_Play_Option | iFolderType_Mask_Play_Check
                       | iFolderType_Mask_Check | iFolderType_Mask_FileMgr | iFolderType_Mask_Sub | iFolderType_Mask_Dir
                       | iFolderType_Mask_Pls;

// RequestRow takes an image path that contains this prefix for a Qt resource, which is built into
// the program and needs no request.
const char kResource[] = ":/resource/";

// One row's type, only when the per-row lines are asked for.
void DumpType(int pageType, int type)
{
    // This runs for each node of a fill, so with the log off the cost is one test per node.
    if (!RowLog().isDebugEnabled())
        return;
    if (pageType == kPageBrowser)
        UtilQuillmer::DebugTypeForBrowser("SetNodeList", type);
    else if (pageType == kPageIService)
        UtilQuillmer::DebugTypeForAirable("SetNodeList", type);
    else
        UtilQuillmer::DebugTypeForQobuz("SetNodeList", type);
}

} // namespace

ListBrowser::ListBrowser(QWidget *parent)
    : ItemViewBase(parent)
    , m_pDelegate(new ListBrowserDelegate)
{
    setObjectName("ListBrowser");
    QGridLayout *grid = BuildGridLayout(QMargins(), "gridLayoutBrowser");
    m_FrameList = new QFrame(this);
    m_FrameList->setObjectName("frameList");
    QGridLayout *listGrid = new QGridLayout(m_FrameList);
    listGrid->setObjectName("gridLayout");
    listGrid->setContentsMargins(0, 0, 0, 0);
    listGrid->setSpacing(0);
    // The delegate has no parent because the base deletes it; m_pDelegate remains as the typed
    // pointer for the type and layout calls.
    listGrid->addWidget(CreateListView(m_pDelegate, QListView::ListMode, QSize(170, 50)), 0, 0);
    // The empty state takes the list's place inside the same frame.
    listGrid->addWidget(BuildEmptyFrame(tr("Not Available")), 1, 0);
    grid->addWidget(m_FrameList, 0, 0);

    // MakeRow leaves RowIndex and Select unset, because the base fills them in through these cells
    // once the row's item is returned.
    SetFields({0, ListBrowserRole::Id}, {0, ListBrowserRole::RowIndex}, {0, ListBrowserRole::Select});
    EnableScan(0);
    ConnectScrollBar(true);
    connect(m_pDelegate, &ListBrowserDelegate::SigSelectCheck, this, &ListBrowser::SlotSelectCheck);
    m_ListView->show();
}

// Gives Return and Enter the middle of the title as the place to press. Layout is called with
// forPaint false, as in the delegate's editorEvent, so the point falls within the rectangle tested
// there. A title without area gives a null point, which leaves the keys without effect.
QPoint ListBrowser::OpenPoint(const QRect &rect, const QModelIndex &index) const
{
    const QRect title =
        ListBrowserDelegate::Layout(rect, m_pDelegate->GetType(), index.data(ListBrowserRole::Type).toInt(), false)
            .title;
    return title.isEmpty() ? QPoint() : title.center();
}

QPoint ListBrowser::MenuPoint(const QRect &rect, const QModelIndex &index) const
{
    return ListBrowserDelegate::Layout(rect, m_pDelegate->GetType(), index.data(ListBrowserRole::Type).toInt(), false)
        .menu.center();
}

// A row is checked by a click on its image.
QPoint ListBrowser::CheckPoint(const QRect &rect, const QModelIndex &index) const
{
    // For an unindented row at (0, 0) with a height of 50, the image spans x 60 to 99 and y 5 to
    // 44, so the press lands at (79, 24).
    return ListBrowserDelegate::Layout(rect, m_pDelegate->GetType(), index.data(ListBrowserRole::Type).toInt(), false)
        .image.center();
}

ListBrowser::~ListBrowser() = default;

// Adds the list to the rows already there. For two nodes of types 0x08 and 0x0c it returns 0x0c
// and sets common to 0x08. An empty list returns 0 and leaves common with all bits set, since the
// AND starts from ~0.
int ListBrowser::SetNodeList(QList<CJsonNode> list, int type, int *common)
{
    // The rows still owed are built with the type they were asked with.
    FinishFill();
    ShowEmptyFrame(false);
    QWidget *page = parentWidget() ? parentWidget()->parentWidget() : nullptr;
    Loading *loading = UtilQuillmer::StartLoading(page);

    // The type must be in place before AppendNodeList, which builds the first rows before it
    // returns and the rest from the event loop, each through MakeRow.
    m_pDelegate->SetType(type);
    // The bits are gathered from the nodes and not from the model, since a long list has only part
    // of its rows built when this method returns.
    int types = 0;
    int all = ~0;
    const QString key = QStringLiteral("Type");
    for (const CJsonNode &node : list) {
        const int itemType = node.GetInt(key);
        DumpType(type, itemType);
        types |= itemType;
        all &= itemType;
    }
    if (common)
        *common = all;
    AppendNodeList(list, type);

    UtilQuillmer::StopLoading(loading);
    return types;
}

// Builds the single item of a row, in a branch per page type because the pages name their fields
// differently: the title is "Name" on the browser and "Top" elsewhere. The Id role holds the row
// index on the browser and service pages, but the node's own "ID" on the others.
QList<QStandardItem *> ListBrowser::MakeRow(const CJsonNode &node, int rowIndex)
{
    const int pageType = m_pDelegate->GetType();
    const int type = node.GetInt("Type");
    QStandardItem *item = new QStandardItem;
    item->setData(type, ListBrowserRole::Type);

    if (pageType == kPageBrowser) {
        const QString path = node.GetString("Path");
        QString image = UtilQuillmer::GetCoverArtIcon(kPageBrowser, QString());
        // The UPnP bit is tested first, so an item with both bits takes its "Art" and not its
        // path. An item with neither bit keeps the built-in icon.
        if (type & iFolderType_Mask_Upnp)
            image = node.GetString("Art");
        else if (type & iFolderType_Mask_Play_Select)
            image = path;
        QString title = node.GetString("Name");
        if (title.isEmpty())
            title = path;
        QString bot = node.GetString("Bot");
        // The path put here marks the line as still to be asked for: RequestRow recognises it by
        // comparing Bot with Path. Playlists keep their own "Bot" text.
        if ((type & iFolderType_Mask_Play_Select) && !(type & iFolderType_Mask_Pls))
            bot = path;
        item->setData(rowIndex, ListBrowserRole::Id);
        item->setData(image, ListBrowserRole::Image);
        item->setData(title, ListBrowserRole::Title);
        item->setData(bot, ListBrowserRole::Bot);
        item->setData(UtilQuillmer::TimeToString(node.GetInt("Duration")), ListBrowserRole::Time);
        item->setData(node.GetString("Size"), ListBrowserRole::Size);
        item->setData(path, ListBrowserRole::Path);
    } else if (pageType == kPageIService) {
        QString art = node.GetString("Art");
        if (art.isEmpty())
            art = node.GetString("Icon");
        // Text without "http", empty text included, is exchanged for an icon. RequestRow makes the
        // same test before it asks for a cover, so these rows send no request.
        if (!art.contains("http"))
            art = UtilQuillmer::GetCoverArtIcon(kPageIService, art);
        item->setData(rowIndex, ListBrowserRole::Id);
        item->setData(art, ListBrowserRole::Image);
        item->setData(node.GetString("Top"), ListBrowserRole::Title);
        item->setData(node.GetString("Bot1"), ListBrowserRole::Bot);
        item->setData(UtilQuillmer::TimeToString(node.GetInt("Time")), ListBrowserRole::Time);
    } else {
        QString art = node.GetString("Art");
        if (art.isEmpty())
            art = UtilQuillmer::GetCoverArtIcon(kPageIService, node.GetString("CoverArt"));
        item->setData(node.GetString("ID"), ListBrowserRole::Id);
        item->setData(art, ListBrowserRole::Image);
        item->setData(node.GetString("Top"), ListBrowserRole::Title);
        item->setData(node.GetString("Bot1"), ListBrowserRole::Bot);
        item->setData(UtilQuillmer::TimeToString(node.GetInt("Time")), ListBrowserRole::Time);
    }
    // The whole node travels with the row as text, which the delegate parses again on a press and
    // SetSelected when the row is checked.
    item->setData(node.ToString(true), ListBrowserRole::Node);
    return {item};
}

void ListBrowser::RequestRow(const QModelIndex &index)
{
    // The values are copied out before any signal is sent, because a slot may clear the model
    // while it runs and the index would then no longer be valid.
    const int rowIndex = index.data(ListBrowserRole::RowIndex).toInt();
    const int type = index.data(ListBrowserRole::Type).toInt();
    const QString image = index.data(ListBrowserRole::Image).toString();

    if (m_pDelegate->GetType() != kPageBrowser) {
        if (image.contains("http"))
            emit SigReqCoverArt(image, rowIndex);
        return;
    }

    // Built-in images are never asked for, nor an item without any image.
    const bool ask = !image.isEmpty() && !image.contains(kResource);
    if (type & iFolderType_Mask_Upnp) {
        if (ask)
            emit SigReqCoverArt(image, rowIndex);
    } else if (type & iFolderType_Mask_Play_Select) {
        // A playable item's path waits in the second text until the first
        // scan takes it out (and asks for the item's line). It is taken out
        // before asking, so that the page's answer, written into the row
        // while the request runs, stays; a later scan leaves that answer, and
        // a playlist's own line, alone.
        const QString bot = index.data(ListBrowserRole::Bot).toString();
        if (!bot.isEmpty() && bot == index.data(ListBrowserRole::Path).toString()) {
            m_Model->setData(index, QString(), ListBrowserRole::Bot);
            if (!(type & kNoInfoBot)) {
                // The answer arrives inside the emit, and meanwhile the view may be destroyed or
                // its list cleared. The pointer is tested first so that Generation() is not called
                // on a destroyed view; a changed generation means that rowIndex belongs to a list
                // that is gone.
                QPointer<ListBrowser> self(this);
                const int generation = Generation();
                emit SigReqInfoBot(bot, rowIndex);
                if (!self || generation != Generation())
                    return;
            }
        }
        if (ask)
            emit SigReqCoverArt(image, rowIndex);
    }
}

// The maps must go together with the rows. The node map is keyed by row index and numbering starts
// again with the next list, so a leftover key 3 would count the new row 3 as selected.
void ListBrowser::ClearNodeList()
{
    ItemViewBase::ClearNodeList();
    m_PathMap.clear();
    m_NodeMap.clear();
}

// Both a single check and a select-all pass through here, which keeps the row's flag and the map
// of the current page type in step.
void ListBrowser::SetSelected(int row, bool selected)
{
    QStandardItem *item = m_Model->item(row);
    if (!item)
        return;
    item->setData(selected, ListBrowserRole::Select);

    if (m_pDelegate->GetType() == kPageBrowser) {
        const QString path = item->data(ListBrowserRole::Path).toString();
        if (path.isEmpty())
            return;
        if (selected)
            m_PathMap.insert(path, item->data(ListBrowserRole::Type).toInt());
        else
            m_PathMap.remove(path);
        return;
    }

    const int rowIndex = item->data(ListBrowserRole::RowIndex).toInt();
    if (!selected) {
        m_NodeMap.remove(rowIndex);
        return;
    }
    // The text is parsed only when a row is checked, as removal needs just the key. Text that does
    // not parse adds no entry.
    CJsonNode node;
    if (node.SetContent(item->data(ListBrowserRole::Node).toString()))
        m_NodeMap.insert(rowIndex, node);
}

void ListBrowser::MarkAll(bool selected)
{
    // SelectAll and ClearAll first build the rows a fill still owes, so rowCount covers the whole
    // list by now.
    for (int row = 0; row < m_Model->rowCount(); ++row)
        SetSelected(row, selected);
}

void ListBrowser::SlotSelectCheck(const QModelIndex &modelIndex)
{
    // Only the row number is passed on, so an index from another model would check an unrelated
    // row here.
    if (!modelIndex.isValid() || modelIndex.model() != m_Model)
        return;
    SetSelected(modelIndex.row(), !modelIndex.data(ListBrowserRole::Select).toBool());
}
