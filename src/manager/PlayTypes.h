#ifndef PLAYTYPES_H
#define PLAYTYPES_H

#include <QString>

class CJsonNode;

// Transport command of PlayManager::RequestPlay; the word sent under "Play"
// is PlayManager::GetPlayTypeName.
enum PlayType
{
    iPlayType_Play = 0,
    iPlayType_Pause,
    iPlayType_Next,
    iPlayType_Prev,
    iPlayType_Stop
};

// Play mode the device reports in the now-playing event's "Repeat". No
// command sets it by value: the shuffle key steps through the modes.
enum RepeatMode
{
    iRepeatMode_Normal = 0, // "RM_NORMAL"
    iRepeatMode_Random,     // "RM_RANDOM"
    iRepeatMode_Once,       // "RM_ONCE"
    iRepeatMode_RepeatOne,  // "RM_R_ONE"
    iRepeatMode_RepeatAll,  // "RM_R_ALL"
    iRepeatMode_Shuffle,    // "RM_SHUFFLE"
    iRepeatMode_Max
};

// Mode of a "Repeat" text (compared exactly); any other text keeps current.
int RepeatModeFromText(const QString &repeat, int current);
// Border image of the shuffle button for a mode, normal or under the mouse;
// empty for a mode out of range.
QString RepeatModeImage(int mode, bool hover);

// Keys of the play-queue paging command and of its reply.
namespace QueueKey {
const char TS[] = "TS";           // queue time stamp, unsigned 32 bit
const char Index[] = "Index";     // first entry wanted / next page's index
const char PageCnt[] = "PageCnt"; // entries per page
const char Total[] = "Total";     // entries in the whole queue
const char Result[] = "Result";   // entries of this page
const char Src[] = "Src";         // source that plays
} // namespace QueueKey

// Entries per queue page; every page request asks for this many.
const int iQueuePageCount = 100;

// The low 32 bits of a queue reply's "TS" (0 when absent).
quint32 QueueTimeStamp(const CJsonNode &reply);

#endif // PLAYTYPES_H
