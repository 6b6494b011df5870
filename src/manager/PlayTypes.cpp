/*
 * Translates the device's repeat texts and queue stamps into the values the player works with.
 */
#include "manager/PlayTypes.h"
#include "util/CJsonNode.h"

namespace {

struct RepeatEntry
{
    const char *text;
    const char *image;
};

// Indexed by RepeatMode, so rows must keep the enum's order: "RM_ONCE" is found at 2, which is
// iRepeatMode_Once, and yields the "once" image.
const RepeatEntry kRepeat[iRepeatMode_Max] = {
    {"RM_NORMAL", "normal"},   {"RM_RANDOM", "random"},   {"RM_ONCE", "once"},
    {"RM_R_ONE", "repeatone"}, {"RM_R_ALL", "normalall"}, {"RM_SHUFFLE", "shuffle"},
};

} // namespace

int RepeatModeFromText(const QString &repeat, int current)
{
    for (int i = 0; i < iRepeatMode_Max; ++i)
        if (repeat == QLatin1String(kRepeat[i].text))
            return i;
    return current;
}

QString RepeatModeImage(int mode, bool hover)
{
    if (mode < 0 || mode >= iRepeatMode_Max)
        return QString();
    return QString(":/resource/btm-btn26-%1-%2.png").arg(QLatin1String(kRepeat[mode].image), hover ? "h" : "n");
}

quint32 QueueTimeStamp(const CJsonNode &reply)
{
    qint64 ts = 0;
    if (!reply.GetInt64(QueueKey::TS, ts))
        return 0;
    // Keeps the stamp unsigned even if it arrives negative: -1 becomes 4294967295.
    return quint32(quint64(ts) & 0xffffffffu);
}
