#ifndef VIEWCURSOR_H
#define VIEWCURSOR_H

#include <QModelIndex>

class QAbstractItemView;

// Where the keyboard's cursor of an item view may stand. A table cannot move
// its cursor out of a hidden column, so a row is entered at its first shown
// column: every path that makes a cell current (the page's first mark, a
// table's own mark on focus, a column hidden under the cursor) asks here.
class ViewCursor
{
public:
    // The first cell of row that the user sees: for a table or a tree the
    // first column in screen order that is not hidden, else column 0.
    // Invalid when the row does not exist or every column is hidden.
    static QModelIndex RowStart(const QAbstractItemView *view, int row);
    // True when index stands in a column the view hides.
    static bool InHiddenColumn(const QAbstractItemView *view, const QModelIndex &index);
};

#endif // VIEWCURSOR_H
