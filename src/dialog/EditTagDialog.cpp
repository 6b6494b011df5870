/*
 * Fills an item model from JSON nodes, shows it in a table and collects edits until the opener
 * reads them back. Edits arrive by a cell editor, a click on the heart or a double click on a
 * header, and they meet in the model's dataChanged signal, where SlotDataChanged records them. Two
 * layout slots carry those records along when sorting moves rows. Column widths live in members
 * that are read from the settings at the start, given defaults by resizeEvent and saved again on
 * each column resize and on destruction. SetData has to run before changes count.
 */
#include "dialog/EditTagDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QResizeEvent>
#include <QStandardItemModel>
#include <QTableView>

#include "dialog/DialogLook.h"
#include "dialog/EditTagDelegate.h"
#include "dialog/InputFavoriteDialog.h"
#include "dialog/InputTagDialog.h"
#include "util/DialogRunner.h"
#include "util/SettingIO.h"

namespace {

const char *const kGroup = "EditTagDialog";
// The last column stretches to fill the table, so its real width follows the window. This constant
// is stored in its place.
const int kCDNumberWidth = 60;

// Settings key of each column's width, columns 0 to 11.
const char *const kWidthKeys[iEditTag_Max] = {
    "col_width_id",       "col_width_track", "col_width_title", "col_width_favorite",
    "col_width_artist",   "col_width_album", "col_width_genre", "col_width_album_artist",
    "col_width_composer", "col_width_year",  "col_width_mood",  "col_width_cd_number",
};

} // namespace

// The order matters. The model and delegate exist before the connects that use them, and the
// stored widths are read before SetupTable, because a section resize reported from there saves the
// whole set and would otherwise overwrite the stored widths with zeros.
EditTagDialog::EditTagDialog(QWidget *parent)
    : QDialog(parent)
{
    // No parent is given to the model or the delegate, so the destructor deletes both by hand.
    m_Model = new QStandardItemModel(0, iEditTag_Max);
    m_Delegate = new EditTagDelegate;
    SetupUi();

    connect(m_TableView->horizontalHeader(), &QHeaderView::sectionClicked, this, &EditTagDialog::SlotSectionClicked);
    connect(m_TableView->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &EditTagDialog::SlotSectionDoubleClicked);
    connect(m_TableView->horizontalHeader(), &QHeaderView::sectionResized, this, &EditTagDialog::SlotSectionResize);
    connect(m_Model, &QStandardItemModel::dataChanged, this, &EditTagDialog::SlotDataChanged);
    connect(m_Model, &QStandardItemModel::layoutAboutToBeChanged, this, &EditTagDialog::SlotLayoutAboutToBeChanged);
    connect(m_Model, &QStandardItemModel::layoutChanged, this, &EditTagDialog::SlotLayoutChanged);
    connect(m_Delegate, &EditTagDelegate::SigClickFavorite, this, &EditTagDialog::SlotClickFavorite);

    ReadSettings();
    SetupTable();
}

EditTagDialog::~EditTagDialog()
{
    // Saved first, while the window and its width members are still intact.
    WriteSettings();
    // The view goes before the model and delegate it uses.
    delete m_TableView;
    m_TableView = nullptr;
    delete m_Model;
    delete m_Delegate;
}

void EditTagDialog::SetupUi()
{
    setObjectName("EditTagDialog");
    resize(800, 600);
    setMinimumSize(800, 600);
    setWindowTitle(tr("Edit"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton) + DialogLook::ButtonBoxRule()
                  + DialogLook::ScrollBarRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    m_TableView = new QTableView(this);
    m_TableView->setObjectName("tableView");
    m_TableView->setStyleSheet("QTableView\n{\n\tcolor: rgb(84, 84, 84);\n\tfont: 10pt \"Segoe UI\";\n}\n"
                               "QHeaderView::section\n{\n\tcolor: rgb(84, 84, 84);\n\tfont: 12pt \"Segoe UI\";\n"
                               "\tbackground-color: rgb(238, 238, 238);\n}\n");
    grid->addWidget(m_TableView, 0, 0);

    m_ButtonBox = DialogLook::AddOkCancel(this, grid, 1);
}

void EditTagDialog::SetupTable()
{
    m_Model->setHorizontalHeaderLabels({"ID", "Track No.", "Title", "Favorite", "Artist", "Album", "Genre",
                                        "AlbumArtist", "Composer", "Year", "Mood", "CdNumber"});

    // The header is set up before it has sections: the style's default size
    // differs from 100 px away from 96 DPI, and changing it on existing
    // sections would resize every column and store those widths as chosen.
    QHeaderView *header = m_TableView->horizontalHeader();
    header->setMinimumSectionSize(60);
    header->setDefaultSectionSize(100);
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSortIndicatorShown(true);
    header->setSectionResizeMode(QHeaderView::Interactive);

    QHeaderView *rows = m_TableView->verticalHeader();
    rows->setMinimumSectionSize(20);
    rows->setDefaultSectionSize(30);
    rows->setStretchLastSection(true);
    rows->setSectionResizeMode(QHeaderView::Interactive);

    m_TableView->setModel(m_Model);
    // Favorite to Mood (3 to 10) share one delegate; Track, Title and CdNumber keep the view's
    // default editor. The view does not take ownership of a delegate set this way.
    for (int column = iEditTag_Favorite; column <= iEditTag_Mood; ++column)
        m_TableView->setItemDelegateForColumn(column, m_Delegate);
    // The id stays in the model, so it can still be read for a changed row.
    m_TableView->setColumnHidden(iEditTag_ID, true);
    m_TableView->setSortingEnabled(true);

    // Until SetData raises this flag, SlotDataChanged ignores what the model reports.
    m_bLoaded = false;
    m_ChangedMap.clear();
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
}

// This setter and the five after it only hand their list to the delegate, which serves both the
// cell editors and, through GetList, the dialog for a whole column.
void EditTagDialog::SetAlbumList(const QStringList &list)
{
    m_Delegate->SetAlbumList(list);
}
void EditTagDialog::SetAlbumArtistList(const QStringList &list)
{
    m_Delegate->SetAlbumArtistList(list);
}
void EditTagDialog::SetArtistList(const QStringList &list)
{
    m_Delegate->SetArtistList(list);
}
void EditTagDialog::SetGenreList(const QStringList &list)
{
    m_Delegate->SetGenreList(list);
}
void EditTagDialog::SetComposerList(const QStringList &list)
{
    m_Delegate->SetComposerList(list);
}
void EditTagDialog::SetMoodList(const QStringList &list)
{
    m_Delegate->SetMoodList(list);
}

// Appends one row per node, with the keys in the order of EditTagColumn. Items are filled before
// they join the model, and the loaded flag is set last, so loading leaves no entries in the change
// map.
void EditTagDialog::SetData(QList<CJsonNode> list)
{
    const char *const keys[iEditTag_Max] = {"id",    "Track",       "title",    "favorite", "Artist", "Album",
                                            "Genre", "AlbumArtist", "Composer", "Year",     "Mood",   "CdNumber"};
    for (const CJsonNode &node : list) {
        QList<QStandardItem *> row;
        for (int column = 0; column < iEditTag_Max; ++column) {
            QStandardItem *item = new QStandardItem;
            if (column == iEditTag_Track) {
                // A number, so that the column sorts as one; a missing
                // number leaves the cell empty.
                int track = 0;
                if (node.GetInt(keys[column], track))
                    item->setData(track, Qt::EditRole);
            } else {
                item->setData(node.GetString(keys[column]), Qt::EditRole);
            }
            row << item;
        }
        m_Model->appendRow(row);
    }
    m_bLoaded = true;
}

// The dialog keeps ownership; the pointer dies with it.
QStandardItemModel *EditTagDialog::GetModel()
{
    return m_Model;
}

QMap<QStringList, QString> EditTagDialog::GetChangedMap()
{
    return m_ChangedMap;
}

void EditTagDialog::SlotSectionClicked(int column)
{
    Q_UNUSED(column)
}

// Writes cell by cell, so that each changed cell gets its own dataChanged and its own map entry.
// QStandardItemModel does not sort again on a data change, so row numbers hold during the loop
// even when this is the sort column.
void EditTagDialog::SetColumn(int column, const QVariant &value)
{
    for (int row = 0; row < m_Model->rowCount(); ++row)
        m_Model->setData(m_Model->index(row, column), value, Qt::EditRole);
}

void EditTagDialog::SlotSectionDoubleClicked(int column)
{
    if (column == iEditTag_Favorite) {
        InputFavoriteDialog dialog;
        if (DialogRunner::Exec(*this, &dialog) == QDialog::Accepted)
            SetColumn(column, QString::number(dialog.GetFavorite()));
        return;
    }

    // Row 0 is the top row in the current sort order, so the suggested value depends on the
    // sorting.
    const QString first = m_Model->rowCount() > 0 ? m_Model->index(0, column).data().toString() : QString();
    InputTagDialog dialog;
    dialog.SetList(m_Delegate->GetList(column), first);
    if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
        return;
    const QString text = dialog.GetText();
    // The whole column takes only what a single year cell would.
    if (column == iEditTag_Year && !EditTagDelegate::IsValidYear(text))
        return;
    SetColumn(column, text);
}

// Maps a column number to the member that holds its width, or null outside 0 to 11. The table must
// keep the order of EditTagColumn. The loops that dereference the result unchecked stay inside
// that range.
int *EditTagDialog::ColumnWidth(int column)
{
    int *widths[iEditTag_Max] = {&m_nColWidthID,       &m_nColWidthTrack, &m_nColWidthTitle, &m_nColWidthFavorite,
                                 &m_nColWidthArtist,   &m_nColWidthAlbum, &m_nColWidthGenre, &m_nColWidthAlbumArtist,
                                 &m_nColWidthComposer, &m_nColWidthYear,  &m_nColWidthMood,  &m_nColWidthCDNumber};
    return column >= 0 && column < iEditTag_Max ? widths[column] : nullptr;
}

void EditTagDialog::SlotSectionResize(int column, int oldWidth, int newWidth)
{
    // Hiding a column reports a new width of 0, which must not replace a stored width.
    Q_UNUSED(oldWidth)
    if (newWidth <= 0)
        return;
    int *width = ColumnWidth(column);
    if (!width)
        return;
    *width = column == iEditTag_CdNumber ? kCDNumberWidth : newWidth;
    WriteSettings();
}

// Cells are set one at a time here, so topLeft names the whole change. A second edit of the same
// cell replaces its entry, and a cell put back to its old text still keeps one.
void EditTagDialog::SlotDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    Q_UNUSED(bottomRight)
    if (!m_bLoaded)
        return;
    if (topLeft.row() < 0 || topLeft.column() < 0)
        return;
    m_ChangedMap.insert({QString::number(topLeft.row()), QString::number(topLeft.column())},
                        topLeft.data(Qt::DisplayRole).toString());
}

void EditTagDialog::SlotClickFavorite(const QModelIndex &index)
{
    // Loaded values are texts and clicked ones are integers; going through a string reads both. An
    // empty cell counts as 0 and so becomes 1.
    const int favorite = index.data(Qt::EditRole).toString().toInt() == 0 ? 1 : 0;
    m_Model->setData(index, favorite, Qt::EditRole);
}

// Called before the model sorts. Persistent indexes are updated by the model when rows move, while
// the number texts in the map are not, so each entry is tied to such an index for the duration.
void EditTagDialog::SlotLayoutAboutToBeChanged()
{
    m_MovingChanges.clear();
    for (auto it = m_ChangedMap.constBegin(); it != m_ChangedMap.constEnd(); ++it) {
        const QModelIndex index = m_Model->index(it.key().value(0).toInt(), it.key().value(1).toInt());
        m_MovingChanges.append({QPersistentModelIndex(index), it.value()});
    }
}

void EditTagDialog::SlotLayoutChanged()
{
    if (m_MovingChanges.isEmpty())
        return;
    // The map is rebuilt from empty, since moving keys one by one could overwrite another entry
    // when two rows swap. Example: an edit at ["3", "2"] whose row sorts to the top comes back as
    // ["0", "2"].
    m_ChangedMap.clear();
    for (const auto &change : m_MovingChanges) {
        // An index turns invalid when its row is gone; its change is dropped.
        if (change.first.isValid())
            m_ChangedMap.insert({QString::number(change.first.row()), QString::number(change.first.column())},
                                change.second);
    }
    m_MovingChanges.clear();
}

void EditTagDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const int columns = m_Model->columnCount();
    const int rows = m_Model->rowCount();
    // Guards the divisions below. An empty table therefore sets no default widths.
    if (columns <= 0 || rows <= 0)
        return;

    // The hidden ID column is counted too: 800 px over 12 columns gives 66, so Title starts at
    // 396. Only widths still at 0, meaning none stored, take these defaults.
    const int unit = event->size().width() / columns;
    const int rowHeight = event->size().height() / rows;

    if (m_nColWidthTrack <= 0)
        m_nColWidthTrack = unit;
    if (m_nColWidthTitle <= 0)
        m_nColWidthTitle = unit * 6;
    for (int column = iEditTag_Favorite; column <= iEditTag_Mood; ++column) {
        int *width = ColumnWidth(column);
        if (*width <= 0)
            *width = unit;
    }
    m_nColWidthCDNumber = kCDNumberWidth;

    // Copies first: each width set here is written back through SlotSectionResize.
    QList<int> widths;
    for (int column = iEditTag_Track; column < iEditTag_Max; ++column)
        widths << *ColumnWidth(column);
    for (int column = iEditTag_Track; column < iEditTag_Max; ++column)
        m_TableView->setColumnWidth(column, widths.at(column - iEditTag_Track));

    // A first estimate from the dialog's height, which still includes the header and the buttons.
    SetRowHeight(rowHeight);
    // The table's own size is known once the layout has passed it on: then
    // the rows share what the table shows, so that the last one is not cut.
    QMetaObject::invokeMethod(this, &EditTagDialog::SlotFitRows, Qt::QueuedConnection);
}

void EditTagDialog::SetRowHeight(int height)
{
    // Never below a readable line.
    QHeaderView *header = m_TableView->verticalHeader();
    // Example: 600 px for 40 rows gives 15, which is raised to the minimum of 20 set in
    // SetupTable; the table then scrolls.
    header->setDefaultSectionSize(qMax(height, header->minimumSectionSize()));
}

void EditTagDialog::SlotFitRows()
{
    // Checked again because this runs later from the event loop. The viewport excludes the header,
    // so its height is what the rows can really share.
    const int rows = m_Model->rowCount();
    if (rows > 0 && m_TableView->isVisible())
        SetRowHeight(m_TableView->viewport()->height() / rows);
}

void EditTagDialog::ReadSettings()
{
    SettingIO settings;
    settings.beginGroup(kGroup);
    restoreGeometry(settings.value("geometry").toByteArray());
    // A missing key reads as 0, which resizeEvent takes as "no width yet".
    for (int column = 0; column < iEditTag_CdNumber; ++column)
        *ColumnWidth(column) = settings.value(kWidthKeys[column]).toInt();
    m_nColWidthCDNumber = kCDNumberWidth;
    settings.endGroup();
}

// Writes the full set each time, so the width members must already hold the stored values when
// this first runs.
void EditTagDialog::WriteSettings()
{
    SettingIO settings;
    settings.beginGroup(kGroup);
    settings.setValue("geometry", saveGeometry());
    for (int column = 0; column < iEditTag_CdNumber; ++column)
        settings.setValue(kWidthKeys[column], *ColumnWidth(column));
    settings.setValue(kWidthKeys[iEditTag_CdNumber], kCDNumberWidth);
    settings.endGroup();
}
