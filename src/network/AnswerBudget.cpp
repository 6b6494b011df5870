#include "network/AnswerBudget.h"

#include "network/ReplyParser.h"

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
        if (more > 0 && now + more > limit)
            return false;
    } while (!total.compare_exchange_weak(now, now + more));
    return true;
}

} // namespace

bool AnswerBudget::Claim::Hold(qint64 bytes)
{
    const qint64 more = qMax<qint64>(bytes, 0) - m_Held;
    if (more == 0)
        return true;
    if (m_Kind == Image && !Add(g_HeldByImages, more, g_ImageBytes.load()))
        return false;
    if (!Add(g_Held, more, g_MaxBytes.load())) {
        if (m_Kind == Image)
            g_HeldByImages -= more;
        return false;
    }
    m_Held += more;
    return true;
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
