/*
 * Lets code deeper in a call find the origin it works for without a parameter. Scope pushes a copy
 * on a stack, DeliveryScope swaps a pointer and restores it, and both note the nested loop depth,
 * so code running at another depth gets an empty origin or null.
 */
#include "network/CoverOrigin.h"

#include "util/NestedLoop.h"

#include <QVector>

namespace {
// GUI thread only, like every request. Scopes nest with the nested loops;
// each holds only at the loop depth it was opened at.
struct Opened
{
    CoverOrigin origin;
    int depth;
};
QVector<Opened> g_Active;
const CoverOrigin *g_pDelivering = nullptr;
int g_nDeliveringDepth = 0;
} // namespace

CoverOrigin::CoverOrigin(QObject *owner, int row, const Hooks &hooks)
    : m_Owner(owner)
    , m_bHasOwner(owner != nullptr)
    , m_nRow(row)
    , m_Hooks(hooks)
{
}

bool CoverOrigin::IsCurrent() const
{
    // Tells an origin made without an owner, which stays current, from one whose m_Owner has
    // become null, which does not.
    if (!m_bHasOwner)
        return true;
    return m_Owner && (!m_Hooks.current || m_Hooks.current());
}

void CoverOrigin::Missed() const
{
    if (m_Owner && m_Hooks.missed)
        m_Hooks.missed();
}

CoverOrigin CoverOrigin::Active()
{
    if (g_Active.isEmpty() || g_Active.last().depth != NestedLoop::Depth())
        return CoverOrigin();
    return g_Active.last().origin;
}

const CoverOrigin *CoverOrigin::Delivering()
{
    return g_nDeliveringDepth == NestedLoop::Depth() ? g_pDelivering : nullptr;
}

CoverOrigin::Scope::Scope(const CoverOrigin &origin)
{
    g_Active.append({origin, NestedLoop::Depth()});
}

CoverOrigin::Scope::~Scope()
{
    // Removes whatever is on top, so scopes must end in the reverse order of their opening.
    g_Active.removeLast();
}

CoverOrigin::DeliveryScope::DeliveryScope(const CoverOrigin *origin)
    : m_pSaved(g_pDelivering)
    , m_nSavedDepth(g_nDeliveringDepth)
{
    // Only the pointer is kept: the origin must outlive this scope.
    g_pDelivering = origin;
    g_nDeliveringDepth = NestedLoop::Depth();
}

CoverOrigin::DeliveryScope::~DeliveryScope()
{
    g_pDelivering = m_pSaved;
    g_nDeliveringDepth = m_nSavedDepth;
}
