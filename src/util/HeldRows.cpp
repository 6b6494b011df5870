/*
 * Holds JSON rows and hands the ones it drops to a worker, so that freeing large trees does not
 * stall the caller.
 */
#include "util/HeldRows.h"

#include <memory>

#include "util/WorkerPool.h"

void HeldRows::Release(QList<CJsonNode> &rows)
{
    if (rows.isEmpty())
        return;
    auto held = std::make_shared<QList<CJsonNode>>();
    held->swap(rows);
    WorkerPool::Start(
        WorkerPool::Releases, [held]() { held->clear(); }, []() {});
}

void HeldRows::DropFrom(int index)
{
    if (index < 0 || index >= m_Rows.size())
        return;
    QList<CJsonNode> tail = m_Rows.mid(index);
    // The tail shares these values, so erasing frees none of them here.
    m_Rows.erase(m_Rows.begin() + index, m_Rows.end());
    Release(tail);
}

HeldRows &HeldRows::operator=(const HeldRows &other)
{
    return *this = other.m_Rows;
}

HeldRows &HeldRows::operator=(const QList<CJsonNode> &rows)
{
    if (&rows == &m_Rows)
        return *this;
    QList<CJsonNode> next = rows;
    Release(m_Rows);
    // Release has left m_Rows empty, so next ends up empty too.
    m_Rows.swap(next);
    return *this;
}

HeldRows::~HeldRows()
{
    Release(m_Rows);
}
