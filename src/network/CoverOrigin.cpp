#include "network/CoverOrigin.h"

#include <QVector>

namespace {
// GUI thread only, like every request. Scopes nest with the nested loops.
QVector<CoverOrigin> g_Active;
const CoverOrigin *g_pDelivering = nullptr;
} // namespace

CoverOrigin::CoverOrigin(QObject *owner, const Hooks &hooks)
    : m_Owner(owner)
    , m_bHasOwner(owner != nullptr)
    , m_Hooks(hooks)
{
}

bool CoverOrigin::IsWanted() const
{
    if (!m_bHasOwner)
        return true;
    return m_Owner && (!m_Hooks.wanted || m_Hooks.wanted());
}

bool CoverOrigin::IsCurrent() const
{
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
    return g_Active.isEmpty() ? CoverOrigin() : g_Active.last();
}

const CoverOrigin *CoverOrigin::Delivering()
{
    return g_pDelivering;
}

CoverOrigin::Scope::Scope(const CoverOrigin &origin)
{
    g_Active.append(origin);
}

CoverOrigin::Scope::~Scope()
{
    g_Active.removeLast();
}

CoverOrigin::DeliveryScope::DeliveryScope(const CoverOrigin *origin)
    : m_pSaved(g_pDelivering)
{
    g_pDelivering = origin;
}

CoverOrigin::DeliveryScope::~DeliveryScope()
{
    g_pDelivering = m_pSaved;
}

CoverOrigin::Suspend::Suspend()
    : m_pSavedDelivering(g_pDelivering)
{
    g_Active.append(CoverOrigin());
    g_pDelivering = nullptr;
}

CoverOrigin::Suspend::~Suspend()
{
    g_Active.removeLast();
    g_pDelivering = m_pSavedDelivering;
}
