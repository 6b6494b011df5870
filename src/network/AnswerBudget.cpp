/*
 * Keeps two process-wide atomic totals, one for all claims and one for images, and charges claims
 * against them without a lock. Try charges only the difference between a claim's old and new size,
 * so growing, shrinking and letting go take one path. A shrink emits LetGo, which WhenFreed passes
 * on through the event loop of the waiting context.
 */
#include "network/AnswerBudget.h"

#include "network/ReplyParser.h"

#include <QObject>

#include <atomic>

static_assert(AnswerBudget::kMaxBytes == ReplyParser::kMaxParsedBytes + AnswerBudget::kImageBytes,
              "a command of the full held bound fits beside the images' share");

namespace {

std::atomic<qint64> g_Held{0};
std::atomic<qint64> g_HeldByImages{0};
std::atomic<qint64> g_MaxBytes{AnswerBudget::kMaxBytes};
std::atomic<qint64> g_ImageBytes{AnswerBudget::kImageBytes};

// Adds more to total unless that passes limit; false then.
bool Add(std::atomic<qint64> &total, qint64 more, qint64 limit)
{
    qint64 now = total.load();
    do {
        // A failed exchange reloads now, so the limit is tested again on the newest total. A
        // negative more skips the test: giving bytes back cannot fail.
        if (more > 0 && now + more > limit)
            return false;
    } while (!total.compare_exchange_weak(now, now + more));
    return true;
}

// Tells whoever waits for room that a claim let go; emitted on any thread.
class Freed : public QObject
{
    Q_OBJECT
public:
    static Freed *Instance()
    {
        // Never freed: claims may go after the application.
        static Freed *freed = new Freed;
        return freed;
    }
signals:
    void LetGo();
};

} // namespace

AnswerBudget::Room AnswerBudget::Claim::Try(qint64 bytes, qint64 bound)
{
    bytes = qMax<qint64>(bytes, 0);
    const qint64 more = bytes - m_Held;
    if (more == 0)
        return Fits;
    const qint64 share = m_Kind == Image ? qMin(g_ImageBytes.load(), g_MaxBytes.load()) : g_MaxBytes.load();
    // With the default limits an image of 100 MiB is over the 96 MiB share, so waiting would not
    // help it.
    if (more > 0 && ((bound >= 0 && bytes > bound) || bytes > share))
        return TooLarge;
    if (m_Kind == Image && !Add(g_HeldByImages, more, g_ImageBytes.load()))
        return NotNow;
    if (!Add(g_Held, more, g_MaxBytes.load())) {
        // The images' share was charged first and has to be given back, or it would stay taken by
        // a claim that holds nothing more.
        if (m_Kind == Image)
            g_HeldByImages -= more;
        return NotNow;
    }
    // m_Held is not atomic, so one claim must not be resized from two threads at once.
    m_Held += more;
    if (more < 0)
        emit Freed::Instance()->LetGo();
    return Fits;
}

qint64 AnswerBudget::Free(Kind kind)
{
    const qint64 all = g_MaxBytes.load() - g_Held.load();
    // Totals can exceed limits lowered by SetLimits; the result then stops at 0.
    return qMax<qint64>(0, kind == Image ? qMin(all, g_ImageBytes.load() - g_HeldByImages.load()) : all);
}

void AnswerBudget::WhenFreed(QObject *context, std::function<void()> freed)
{
    QObject::connect(Freed::Instance(), &Freed::LetGo, context, std::move(freed), Qt::QueuedConnection);
}

qint64 AnswerBudget::Held()
{
    return g_Held.load();
}

qint64 AnswerBudget::HeldByImages()
{
    return g_HeldByImages.load();
}

qint64 AnswerBudget::ImageBytes()
{
    return g_ImageBytes.load();
}

void AnswerBudget::SetLimits(qint64 maxBytes, qint64 imageBytes)
{
    g_MaxBytes = maxBytes > 0 ? maxBytes : kMaxBytes;
    g_ImageBytes = imageBytes > 0 ? imageBytes : kImageBytes;
}

#include "AnswerBudget.moc"
