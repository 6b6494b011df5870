#ifndef COVERORIGIN_H
#define COVERORIGIN_H

#include <QObject>
#include <QPointer>

#include <functional>

// Who asked for a cover in the background: one row of one fill of a list.
// A view sets itself as the origin while it asks for a row (Scope); the
// cover queue keeps the origin with the request and asks it again before
// the fetch (is the row still on screen?) and before the answer lands (is
// it still the same fill?). While an answer is handed on, the origin is
// the delivering one, so the view it reaches can tell whether it is its own.
// A request made outside any scope has no origin and is always answered.
class CoverOrigin
{
public:
    struct Hooks
    {
        std::function<bool()> wanted;  // fetch it now (still on screen, same fill)
        std::function<bool()> current; // its answer still belongs here
        std::function<void()> missed;  // not fetched, failed or timed out
    };

    CoverOrigin() = default;
    CoverOrigin(QObject *owner, const Hooks &hooks);

    bool IsNull() const { return !m_bHasOwner; }
    QObject *Owner() const { return m_Owner.data(); }
    bool IsWanted() const;
    bool IsCurrent() const;
    void Missed() const;

    // The origin of requests made now; null outside any scope.
    static CoverOrigin Active();
    // The origin of the answer being handed on now, or nullptr.
    static const CoverOrigin *Delivering();

    class Scope
    {
    public:
        explicit Scope(const CoverOrigin &origin);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
    };

    class DeliveryScope
    {
    public:
        explicit DeliveryScope(const CoverOrigin *origin);
        ~DeliveryScope();
        DeliveryScope(const DeliveryScope &) = delete;
        DeliveryScope &operator=(const DeliveryScope &) = delete;

    private:
        const CoverOrigin *m_pSaved;
    };

    // Clears both while a nested loop runs: what runs in it was not asked
    // for by the row that waits.
    class Suspend
    {
    public:
        Suspend();
        ~Suspend();
        Suspend(const Suspend &) = delete;
        Suspend &operator=(const Suspend &) = delete;

    private:
        const CoverOrigin *m_pSavedDelivering;
    };

private:
    QPointer<QObject> m_Owner;
    bool m_bHasOwner = false;
    Hooks m_Hooks;
};

#endif // COVERORIGIN_H
