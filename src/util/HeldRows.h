#ifndef HELDROWS_H
#define HELDROWS_H

#include <QList>

#include "util/CJsonNode.h"

// The rows a page, its manager or a view holds of an answer. The nodes
// share the reply's tree, and whoever lets the last of them go frees it
// all, which for a long list takes a large part of a second. So every
// holder of rows lets them go through here: a clear, a new list put in
// its place and the holder's end all hand the old rows to the release
// worker, and the tree is freed there whichever holder was the last.
class HeldRows
{
public:
    HeldRows() = default;
    HeldRows(const QList<CJsonNode> &rows)
        : m_Rows(rows)
    {
    }
    HeldRows(const HeldRows &other) = default;
    HeldRows &operator=(const HeldRows &other);
    HeldRows &operator=(const QList<CJsonNode> &rows);
    ~HeldRows();

    // Hands the rows to the release worker (what ItemViewBase does with its own).
    static void Release(QList<CJsonNode> &rows);

    void clear() { Release(m_Rows); }
    void append(const QList<CJsonNode> &rows) { m_Rows.append(rows); }
    // Lets the rows from index on go; those before it keep their places.
    void DropFrom(int index);

    const QList<CJsonNode> &List() const { return m_Rows; }
    operator const QList<CJsonNode> &() const { return m_Rows; }
    int size() const { return m_Rows.size(); }
    bool isEmpty() const { return m_Rows.isEmpty(); }
    const CJsonNode &at(int i) const { return m_Rows.at(i); }
    const CJsonNode &first() const { return m_Rows.first(); }
    QList<CJsonNode>::const_iterator begin() const { return m_Rows.cbegin(); }
    QList<CJsonNode>::const_iterator end() const { return m_Rows.cend(); }

private:
    QList<CJsonNode> m_Rows;
};

#endif // HELDROWS_H
