#ifndef COVERORIGIN_H
#define COVERORIGIN_H

#include <QObject>
#include <QPointer>

#include <functional>

// Who asked for a cover in the background: one row of one fill of a list.
// A view sets itself as the origin while it asks for a row (Scope); the
// cover queue keeps the origin with the request, holds it only while the
// view says the row is on screen (CoverQueue::Show) and asks it before the
// answer lands whether it is still the same fill. While an answer is handed
// on, the origin is the delivering one, so the view it reaches can tell
// whether it is its own. A request made outside any scope has no origin and
// is always answered. Neither scope reaches into a nested loop (NestedLoop):
// what runs there was not asked for by the row that waits.
class CoverOrigin
{
public:
    struct Hooks
    {
        std::function<bool()> current; // its answer still belongs here
        std::function<void()> missed;  // failed or timed out
    };

    CoverOrigin() = default;
    CoverOrigin(QObject *owner, int row, const Hooks &hooks);

    bool IsNull() const { return !m_bHasOwner; }
    QObject *Owner() const { return m_Owner.data(); }
    // The row of the owner's list, as the owner tells it to the queue.
    int Row() const { return m_nRow; }
    // A null origin is always alive; another one while its owner is.
    bool IsAlive() const { return !m_bHasOwner || m_Owner; }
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
        int m_nSavedDepth;
    };

private:
    QPointer<QObject> m_Owner;
    bool m_bHasOwner = false;
    int m_nRow = -1;
    Hooks m_Hooks;
};

#endif // COVERORIGIN_H
