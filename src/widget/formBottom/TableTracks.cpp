#include "widget/formBottom/TableTracks.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QVector>

#include "manager/MusicDBTypes.h"
#include "util/MenuFill.h"
#include "util/SettingIO.h"
#include "util/StyleSheetUtil.h"
#include "util/UtilQuillmer.h"
#include "widget/formBottom/RowDelegate.h"
#include "widget/formBottom/TableTracksDelegate.h"
#include "widget/formBottom/ViewCursor.h"

namespace {

const char *const kGroup = "TableTracks";
const int kMenuWidth = 60;

// The settings keys in the order they are read and written, with their column.
struct WidthKey
{
    const char *key;
    int column;
};
const WidthKey kWidthKeys[] = {
    {"col_width_id", TableTracks::iTableTracks_ID},
    {"col_width_select", TableTracks::iTableTracks_Select},
    {"col_width_cover", TableTracks::iTableTracks_CoverArt},
    {"col_width_play", TableTracks::iTableTracks_Play},
    {"col_width_title", TableTracks::iTableTracks_Title},
    {"col_width_favorite", TableTracks::iTableTracks_Favorite},
    {"col_width_time", TableTracks::iTableTracks_Time},
    {"col_width_artist", TableTracks::iTableTracks_Artist},
    {"col_width_album", TableTracks::iTableTracks_Album},
    {"col_width_genre", TableTracks::iTableTracks_Genre},
    {"col_width_album_artist", TableTracks::iTableTracks_AlbumArtist},
    {"col_width_composer", TableTracks::iTableTracks_Composer},
    {"col_width_year", TableTracks::iTableTracks_Year},
    {"col_width_mood", TableTracks::iTableTracks_Mood},
    {"col_width_tempo", TableTracks::iTableTracks_Tempo},
    {"col_width_format", TableTracks::iTableTracks_Format},
    {"col_width_sample_rate", TableTracks::iTableTracks_SampleRate},
    {"col_width_bitrate", TableTracks::iTableTracks_Bitrate},
    {"col_width_rating", TableTracks::iTableTracks_Rating},
    {"col_width_index", TableTracks::iTableTracks_Index},
};

int DefaultWidth(int column)
{
    if (column == TableTracks::iTableTracks_CoverArt)
        return 120;
    if (column == TableTracks::iTableTracks_Title)
        return 360;
    return 60;
}

// The check cell is the one item a row is made with; it holds the row's
// index into the node list too.
const int kIndexRole = Qt::UserRole + 1;

// Its check and index in members of its own: no list of values a row.
class CheckCell : public QStandardItem
{
public:
    QVariant data(int role) const override
    {
        if (role == kIndexRole)
            return m_nIndex < 0 ? QVariant() : QVariant(m_nIndex);
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_bChecked;
        return QStandardItem::data(role);
    }

    void setData(const QVariant &value, int role) override
    {
        if (role == kIndexRole) {
            m_nIndex = value.isValid() ? value.toInt() : -1;
        } else if (role == Qt::DisplayRole || role == Qt::EditRole) {
            m_bChecked = value.toBool();
        } else {
            QStandardItem::setData(value, role);
            return;
        }
        emitDataChanged();
    }

private:
    int m_nIndex = -1;
    bool m_bChecked = false;
};

// What a cell shows for its row's node until something is written to it:
// the node's text under the column's key, or what shown makes of the node.
struct NodeCellSource
{
    int column;
    const char *key;
    QVariant (*shown)(const CJsonNode &node, const char *key);
};
const NodeCellSource kNodeCells[] = {
    {TableTracks::iTableTracks_ID, "id",
     [](const CJsonNode &node, const char *key) -> QVariant { return node.GetString(key).toInt(); }},
    {TableTracks::iTableTracks_Title, "title", nullptr},
    {TableTracks::iTableTracks_Favorite, "favorite", nullptr},
    {TableTracks::iTableTracks_Rating, "rating", nullptr},
    {TableTracks::iTableTracks_Time, "time",
     [](const CJsonNode &node, const char *key) -> QVariant { return UtilQuillmer::TimeToString(node.GetInt(key)); }},
    {TableTracks::iTableTracks_Artist, "Artist", nullptr},
    {TableTracks::iTableTracks_Album, "Album", nullptr},
    {TableTracks::iTableTracks_Genre, "Genre", nullptr},
    {TableTracks::iTableTracks_AlbumArtist, "AlbumArtist", nullptr},
    {TableTracks::iTableTracks_Composer, "Composer", nullptr},
    {TableTracks::iTableTracks_Year, "Year", nullptr},
    {TableTracks::iTableTracks_Mood, "Mood", nullptr},
    {TableTracks::iTableTracks_Tempo, "Tempo", nullptr},
    {TableTracks::iTableTracks_Format, "Format",
     [](const CJsonNode &node, const char *key) -> QVariant {
         return UtilQuillmer::GetFileSuffix(node.GetString(key));
     }},
    {TableTracks::iTableTracks_SampleRate, "samplerate",
     [](const CJsonNode &node, const char *key) -> QVariant {
         return UtilQuillmer::FormatSampleRate(node.GetString(key));
     }},
    {TableTracks::iTableTracks_Bitrate, "Bitrate",
     [](const CJsonNode &node, const char *key) -> QVariant {
         return UtilQuillmer::FormatBitrate(node.GetString(key));
     }},
    {TableTracks::iTableTracks_TrackCount, "count", nullptr},
    {TableTracks::iTableTracks_AlbumID, "AlbumID", nullptr},
    {TableTracks::iTableTracks_ArtistID, "ArtistID", nullptr},
    {TableTracks::iTableTracks_CdNumber, "CdNumber",
     [](const CJsonNode &node, const char *key) -> QVariant {
         QString cdNumber;
         return node.GetString(key, cdNumber) ? cdNumber : QString("-1");
     }},
    {TableTracks::iTableTracks_Menu, nullptr, [](const CJsonNode &, const char *) -> QVariant { return false; }},
};

// kNodeCells by column; a column without an entry shows nothing of its node.
const NodeCellSource *NodeCellOf(int column)
{
    static const QVector<const NodeCellSource *> byColumn = []() {
        QVector<const NodeCellSource *> table(TableTracks::iTableTracks_Max, nullptr);
        for (const NodeCellSource &source : kNodeCells)
            table[source.column] = &source;
        return table;
    }();
    return column >= 0 && column < byColumn.size() ? byColumn[column] : nullptr;
}

QVariant NodeCell(const CJsonNode &node, int column)
{
    const NodeCellSource *source = NodeCellOf(column);
    if (!source)
        return QVariant();
    return source->shown ? source->shown(node, source->key) : QVariant(node.GetString(source->key));
}

// The plain text columns: a device text of any length is measured only as
// far as it can show, so the rows paint as fast as with short texts.
class TextCellDelegate : public RowDelegate
{
public:
    using RowDelegate::RowDelegate;

protected:
    // The style draws the text.
    void PaintRow(QPainter *, const QStyleOptionViewItem &, const QModelIndex &) const override {}

    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        RowDelegate::initStyleOption(option, index);
        const int keep = qMax(256, option->rect.width() * 2);
        if (option->text.size() > keep)
            option->text.truncate(keep);
    }
};

// A row is one item, its check cell: 27 items a row held about 4.5 KB, more
// than the node behind it. Every other cell shows what its node says, read
// when it is asked, until something is written to it (a cover, a count, an
// edit), which makes its item then.
class TrackModel : public QStandardItemModel
{
public:
    TrackModel(int columns, const HeldRows *nodes)
        : QStandardItemModel(0, columns)
        , m_pNodes(nodes)
    {
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        QVariant value = QStandardItemModel::data(index, role);
        if (value.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid()
            || index.column() == TableTracks::iTableTracks_Select)
            return value;
        const QVariant rowIndex =
            QStandardItemModel::data(index.sibling(index.row(), TableTracks::iTableTracks_Select), kIndexRole);
        if (!rowIndex.isValid() || index.column() == TableTracks::iTableTracks_Index)
            return rowIndex;
        // Read in place: a copy would count the node up and down a cell.
        const int at = rowIndex.toInt();
        if (at < 0 || at >= m_pNodes->size())
            return QVariant();
        return NodeCell(m_pNodes->at(at), index.column());
    }

    // The row headers show no numbers. Answered here rather than by a
    // header item per row: each new header item makes the view measure
    // every row again.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Vertical && role == Qt::DisplayRole)
            return QString();
        return QStandardItemModel::headerData(section, orientation, role);
    }

private:
    const HeldRows *m_pNodes;
};

} // namespace

TableTracks::TableTracks(QWidget *parent)
    : ItemViewBase(parent)
{
    QStandardItemModel *model = new TrackModel(iTableTracks_Max, &m_NodeList);
    m_pDelegate = new TableTracksDelegate;
    m_Menu = new QMenu(this);
    SetupUi();
    AdoptView(m_TableView, model, m_pDelegate);
    SetFields({iTableTracks_ID, Qt::DisplayRole}, {iTableTracks_Select, kIndexRole},
              {iTableTracks_Select, Qt::DisplayRole});
    EnableScan(iTableTracks_CoverArt);
    SetKeepColumnsOnClear(true);

    connect(m_TableView, &QTableView::clicked, this, &TableTracks::SlotClickCell);
    connect(m_TableView->horizontalHeader(), &QHeaderView::sectionClicked, this, &TableTracks::SlotSectionClicked);
    connect(m_TableView->horizontalHeader(), &QHeaderView::sectionResized, this, &TableTracks::SlotSectionResize);
    connect(model, &QStandardItemModel::dataChanged, this, &TableTracks::SlotDataChanged);
    // A table focused while empty marks its first row once rows come.
    connect(model, &QAbstractItemModel::rowsInserted, this, [this]() {
        if (m_TableView->hasFocus())
            MarkCurrentRow();
    });
    connect(m_Menu, &QMenu::triggered, this, &TableTracks::SlotMenuAction);

    ReadColumnWidths();

    QHeaderView *header = m_TableView->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    m_TableView->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_TableView->setModel(model);
    // Whoever makes a cell current, the cursor stands where the arrows move.
    connect(m_TableView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { KeepCursorShown(current); });
    const QStringList headers = {QString(),        QString(),          QString(),        QString(),     tr("Title"),
                                 tr("Favorite"),   tr("Rating"),       tr("Time"),       tr("Artist"),  tr("Album"),
                                 tr("Genre"),      tr("Album Artist"), tr("Composer"),   tr("Year"),    tr("Mood"),
                                 tr("Tempo"),      tr("Format"),       tr("SampleRate"), tr("Bitrate"), tr("Track"),
                                 tr("Album Gain"), tr("Replaygain"),   QString(),        QString(),     QString(),
                                 QString(),        tr("Menu")};
    model->setHorizontalHeaderLabels(headers);
    m_TableView->setColumnHidden(iTableTracks_ID, true);
    for (int column = iTableTracks_Favorite; column <= iTableTracks_Index; ++column)
        m_TableView->setColumnHidden(column, true);
    m_TableView->setItemDelegate(new TextCellDelegate(this));
    for (int column : {iTableTracks_Select, iTableTracks_CoverArt, iTableTracks_Play, iTableTracks_Favorite,
                       iTableTracks_Rating, iTableTracks_Menu})
        m_TableView->setItemDelegateForColumn(column, m_pDelegate);
    ApplyColumnWidth();
    m_TableView->verticalHeader()->setDefaultSectionSize(30);
    m_Menu->setStyleSheet(StyleSheetUtil::MenuStyle());
    ConnectScrollBar(true);
    m_FrameEmpty->hide();
    m_TableView->show();
}

TableTracks::~TableTracks() = default;

void TableTracks::SetupUi()
{
    setObjectName("TableTracks");
    resize(400, 300);
    setStyleSheet("QLabel, QPushButton\n{\n\tcolor: rgb(84, 84, 84);\n\tfont: 14pt \"Segoe UI\";\n}\n"
                  "QWidget\n{\n\tbackground-color: rgb(255, 255, 255);\n}");
    QGridLayout *grid = BuildGridLayout(QMargins(0, 0, 0, 0));
    grid->addWidget(BuildEmptyFrame(tr("Not available")), 0, 0);

    m_TableView = new QTableView(this);
    m_TableView->setObjectName("tableView");
    m_TableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A click on any cell, the menu's too, marks the track: the whole row.
    m_TableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_TableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_TableView->setShowGrid(false);
    m_TableView->setMouseTracking(true);
    m_TableView->setStyleSheet(TableSheet());
    QHeaderView *header = m_TableView->horizontalHeader();
    header->setMinimumSectionSize(60);
    header->setDefaultSectionSize(100);
    header->setStretchLastSection(true);
    header->setCascadingSectionResizes(false);
    QHeaderView *rows = m_TableView->verticalHeader();
    rows->setVisible(true);
    rows->setMinimumSectionSize(20);
    rows->setDefaultSectionSize(30);
    rows->setStretchLastSection(false);
    rows->setCascadingSectionResizes(false);
    grid->addWidget(m_TableView, 1, 0);
}

void TableTracks::ReadColumnWidths()
{
    SettingIO settings;
    settings.beginGroup(kGroup);
    for (const WidthKey &entry : kWidthKeys)
        m_Widths[entry.column] = settings.value(entry.key, 0).toInt();
    settings.endGroup();
    m_Widths[iTableTracks_Menu] = kMenuWidth;
    // No settings key: they start at the width of the other columns.
    for (int column : {iTableTracks_TrackCount, iTableTracks_AlbumGain, iTableTracks_Replaygain})
        m_Widths[column] = 60;
}

void TableTracks::WriteColumnWidths()
{
    SettingIO settings;
    settings.beginGroup(kGroup);
    for (const WidthKey &entry : kWidthKeys)
        settings.setValue(entry.key, m_Widths.value(entry.column));
    settings.setValue("col_width_menu", m_Widths.value(iTableTracks_Menu));
    settings.endGroup();
}

void TableTracks::ApplyColumnWidth()
{
    if (m_Model->columnCount() == 0)
        return;
    for (int column = iTableTracks_Select; column <= iTableTracks_Bitrate; ++column) {
        if (m_Widths.value(column) <= 0)
            m_Widths[column] = DefaultWidth(column);
    }
    m_Widths[iTableTracks_Menu] = kMenuWidth;
    // The sizes applied here are the stored ones: nothing to write back.
    m_bApplying = true;
    for (int column = iTableTracks_Select; column <= iTableTracks_Replaygain; ++column)
        m_TableView->setColumnWidth(column, m_Widths.value(column));
    m_TableView->setColumnWidth(iTableTracks_Menu, m_Widths.value(iTableTracks_Menu));
    m_bApplying = false;
}

void TableTracks::resizeEvent(QResizeEvent *event)
{
    ApplyColumnWidth();
    ItemViewBase::resizeEvent(event);
}

void TableTracks::SlotSectionResize(int logicalIndex, int, int newWidth)
{
    if (newWidth <= 0)
        return;
    if (logicalIndex == iTableTracks_Menu)
        m_Widths[logicalIndex] = kMenuWidth;
    else if (logicalIndex <= iTableTracks_Replaygain || logicalIndex == iTableTracks_Index)
        m_Widths[logicalIndex] = newWidth;
    else
        return;
    if (!m_bApplying)
        WriteColumnWidths();
}

void TableTracks::SetNodeList(QList<CJsonNode> list, int type)
{
    AppendNodeList(list, type);
}

QList<QStandardItem *> TableTracks::MakeRow(const CJsonNode &, int)
{
    // The base sets the check and the row index on it; the other cells
    // are read from the node.
    return {nullptr, new CheckCell};
}

void TableTracks::RequestRow(const QModelIndex &index)
{
    emit SigReqCoverArt(index, 0);
}

void TableTracks::SetMenuMap(QMap<int, QString> map)
{
    m_MenuMap = map;
}

void TableTracks::SetTitleHeader(QString title)
{
    m_Model->setHeaderData(iTableTracks_Title, Qt::Horizontal, title);
}

void TableTracks::SetColumnVisible(int column, bool show)
{
    m_TableView->setColumnHidden(column, !show);
    KeepCursorShown(m_TableView->currentIndex());
}

bool TableTracks::IsColumnVisible(int column) const
{
    return !m_TableView->isColumnHidden(column);
}

void TableTracks::SetRowHeight(int height)
{
    m_TableView->verticalHeader()->setDefaultSectionSize(height);
}

void TableTracks::SlotDataChanged(QModelIndex, QModelIndex)
{
}

void TableTracks::SlotSectionClicked(int)
{
}

void TableTracks::SlotClickCell(QModelIndex modelIndex)
{
    if (!modelIndex.isValid() || modelIndex.model() != m_Model)
        return;
    switch (modelIndex.column()) {
    case iTableTracks_Select:
        SlotSelectCheck(modelIndex);
        break;
    case iTableTracks_CoverArt:
    case iTableTracks_Title:
        emit SigSelectTitle(modelIndex);
        break;
    case iTableTracks_Play:
        emit SigSelectPlay(modelIndex, iPlayWhere_Clear);
        break;
    case iTableTracks_Favorite:
        emit SigSelectFavorite(modelIndex);
        break;
    case iTableTracks_Menu:
        PopupMenu(modelIndex, modelIndex);
        break;
    default:
        break;
    }
}

void TableTracks::ActivateItem(const QModelIndex &index)
{
    SlotClickCell(index.sibling(index.row(), iTableTracks_Title));
}

void TableTracks::OpenRowMenu(const QModelIndex &index)
{
    // With the Menu column hidden, the menu opens at the current cell.
    const QModelIndex menu = index.sibling(index.row(), iTableTracks_Menu);
    const QModelIndex at = m_TableView->isColumnHidden(iTableTracks_Menu) ? index : menu;
    m_TableView->scrollTo(at);
    PopupMenu(menu, at);
}

bool TableTracks::CheckItem(const QModelIndex &index)
{
    if (index.column() != iTableTracks_Select && index.column() != iTableTracks_Menu)
        return false;
    SlotClickCell(index);
    return true;
}

// A marked row looks as in every list (see RowDelegate): its cells' delegates
// paint it, so the sheet names no selection colours.
QString TableTracks::TableSheet()
{
    return QString("QTableView\n{\n\tcolor: rgb(84, 84, 84);\n\tfont: 10pt \"Segoe UI\";\n}\n"
                   "QHeaderView\n{\n\tcolor: rgb(84, 84, 84);\n\tfont: 12pt \"Segoe UI\";\n"
                   "\tborder-bottom: 1px solid #eeeeee;\n}");
}

bool TableTracks::eventFilter(QObject *object, QEvent *event)
{
    if (object == m_TableView && event->type() == QEvent::FocusIn)
        MarkCurrentRow();
    return ItemViewBase::eventFilter(object, event);
}

void TableTracks::KeepCursorShown(const QModelIndex &current)
{
    if (!ViewCursor::InHiddenColumn(m_TableView, current))
        return;
    const QModelIndex shown = ViewCursor::RowStart(m_TableView, current.row());
    if (!shown.isValid())
        return;
    // A focused table marks the row it moved to, as an arrow would.
    const QItemSelectionModel::SelectionFlags mark =
        m_TableView->hasFocus() ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                : QItemSelectionModel::NoUpdate;
    m_TableView->selectionModel()->setCurrentIndex(shown, mark);
}

void TableTracks::MarkCurrentRow()
{
    QModelIndex current = m_TableView->currentIndex();
    if (!current.isValid())
        current = ViewCursor::RowStart(m_TableView, 0);
    if (!current.isValid() || m_TableView->selectionModel()->isSelected(current))
        return;
    m_TableView->selectionModel()->setCurrentIndex(current,
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TableTracks::PopupMenu(const QModelIndex &index, const QModelIndex &at)
{
    m_MenuIndex = index;
    const QRect cell = m_TableView->visualRect(at);
    // Just below the row's menu icon, whatever the column's width; with the
    // column hidden, beside the middle of the current cell.
    const QPoint local = at.column() == iTableTracks_Menu
                             ? TableTracksDelegate::ImageRect(iTableTracks_Menu, cell).bottomLeft() + QPoint(0, 1)
                             : cell.center() + QPoint(30, 0);
    const QPoint point = m_TableView->viewport()->mapToGlobal(local);
    MenuFill::Fill(m_Menu, m_MenuMap);
    m_Menu->popup(point);
}

void TableTracks::SlotMenuAction(QAction *action)
{
    // A row cleared while the menu was open is gone.
    if (!m_MenuIndex.isValid())
        return;
    emit SigMenuAction(m_MenuIndex, action->data().toInt());
}
