#ifndef RADIOSTATIONS_H
#define RADIOSTATIONS_H

#include <QList>
#include <QMap>
#include <QStandardItemModel>
#include <QString>

#include "widget/formBottom/IconService.h"
#include "widget/formBottom/IconServiceDelegate.h"

// A station grid keys its tiles by row, and a list pushed while a menu or a
// dialog is open renumbers the rows. A station is known by its name and its
// frequency (or ensemble), which move with it.
namespace RadioStations {

struct Pick
{
    int row = -1;
    QString name;
    QString where;
};

inline Pick PickAt(QStandardItemModel *model, int row)
{
    const QModelIndex index = model->index(row, 0);
    return {row, index.data(IconServiceRole::Title).toString(), index.data(IconServiceRole::Subtitle).toString()};
}

// The selected stations as they are now.
inline QList<Pick> Picks(IconService *grid, const QMap<int, bool> &rows)
{
    QList<Pick> picks;
    // Selected rows are built: a row is selected by a click, or all by
    // SelectAll, which builds them first.
    QStandardItemModel *model = grid->BuiltRows();
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        if (it.key() >= 0 && it.key() < model->rowCount())
            picks << PickAt(model, it.key());
    return picks;
}

// The row that shows the station now, its old row first; -1 when it is gone.
inline int RowOf(IconService *grid, const Pick &pick, const QMap<int, bool> &taken = {})
{
    QStandardItemModel *model = grid->AllRows();
    auto same = [&](int row) {
        const Pick now = PickAt(model, row);
        return !taken.contains(row) && now.name == pick.name && now.where == pick.where;
    };
    if (pick.row >= 0 && pick.row < model->rowCount() && same(pick.row))
        return pick.row;
    for (int row = 0; row < model->rowCount(); ++row)
        if (same(row))
            return row;
    return -1;
}

// The rows of the picked stations that are still in the grid.
inline QMap<int, bool> RowsOf(IconService *grid, const QList<Pick> &picks)
{
    QMap<int, bool> rows;
    for (const Pick &pick : picks) {
        const int row = RowOf(grid, pick, rows);
        if (row >= 0)
            rows.insert(row, true);
    }
    return rows;
}

} // namespace RadioStations

#endif // RADIOSTATIONS_H
