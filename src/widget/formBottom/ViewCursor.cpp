/*
 * Finds the cell where a row is entered and tells whether a cell is hidden. Both functions rest on
 * ColumnHeader, which returns null for a view that is neither a table nor a tree; such a view
 * counts as having no hidden columns.
 */
#include "widget/formBottom/ViewCursor.h"

#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

namespace {

// The header whose sections are the view's columns, if it has one.
const QHeaderView *ColumnHeader(const QAbstractItemView *view)
{
    if (const QTableView *table = qobject_cast<const QTableView *>(view))
        return table->horizontalHeader();
    if (const QTreeView *tree = qobject_cast<const QTreeView *>(view))
        return tree->header();
    return nullptr;
}

} // namespace

QModelIndex ViewCursor::RowStart(const QAbstractItemView *view, int row)
{
    const QAbstractItemModel *model = view ? view->model() : nullptr;
    if (!model || row < 0 || row >= model->rowCount(view->rootIndex()))
        return QModelIndex();
    const QHeaderView *header = ColumnHeader(view);
    if (!header)
        return model->index(row, 0, view->rootIndex());
    // Walks screen positions, not column numbers, because sections can be moved: with columns
    // shown in the order 0, 2, 1 and column 0 hidden, the answer is column 2.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!header->isSectionHidden(column))
            return model->index(row, column, view->rootIndex());
    }
    return QModelIndex();
}

bool ViewCursor::InHiddenColumn(const QAbstractItemView *view, const QModelIndex &index)
{
    const QHeaderView *header = ColumnHeader(view);
    return header && index.isValid() && header->isSectionHidden(index.column());
}
