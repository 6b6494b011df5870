#ifndef REPLYGUARD_H
#define REPLYGUARD_H

#include <QString>

class QNetworkReply;

// Why a request was given up, marked on its reply, and the guard that gives
// a request up: shared by every place that sends one (commands, covers, the
// update check), so that a mark is set and read by one name.
namespace ReplyGuard {

enum Mark
{
    TimedOut,
    TooLarge,
    Corrupted, // a compressed body that would not inflate, a chunked one that cannot be framed
    NoRoom,    // an image the answers' budget has no room for yet: asked again once it has
    Aborted    // dropped by its sender: no answer, no error
};

void Set(QNetworkReply *reply, Mark mark);
bool Has(const QNetworkReply *reply, Mark mark);
// Marks reply and aborts it.
void GiveUp(QNetworkReply *reply, Mark mark);

// Gives reply up as timed out after timeout ms of silence, or a few times
// that after now however much still comes (sooner once a body of told length
// plainly cannot be whole by then at its pace), and as too large past
// maxBytes (0: no bound); ErrorText tells which, or the network error.
void Guard(QNetworkReply *reply, int timeout, qint64 maxBytes);
QString ErrorText(const QNetworkReply *reply);
// What ErrorText tells for a reply given up with mark.
QString MarkText(Mark mark);

} // namespace ReplyGuard

#endif // REPLYGUARD_H
