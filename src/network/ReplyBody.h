#ifndef REPLYBODY_H
#define REPLYBODY_H

#include <QByteArray>
#include <QSharedPointer>
#include <QString>

#include "network/ReplyGuard.h"

class QNetworkReply;
class QNetworkRequest;

// The one way the body of a command's or an image's answer is read: within
// a bound, whatever its framing. An answer of a told length within the
// bound is written by Qt's network thread straight into one buffer of that
// length, never copied on the window's thread. Any other (chunked, of no
// told length) is taken in as its bytes come, Qt holding at most
// kReadAhead of them unread, and is given up as too large
// (ReplyGuard::TooLarge) as soon as its bytes pass the bound: memory stays
// near the bound however fast the answer comes. A gzip or deflate answer
// is asked for and inflated here, not by Qt, so that the bound counts its
// inflated bytes: as they come, or from the buffer Qt wrote it into.
class ReplyBody
{
public:
    // The most bytes Qt keeps unread for an answer taken in as it comes.
    static const qint64 kReadAhead = 1024 * 1024;

    // Before the request is sent; maxBytes 0: no bound.
    static void Prepare(QNetworkRequest &request, qint64 maxBytes);
    // Right after it is sent, with the same bound: reads reply from then on.
    static void Read(QNetworkReply *reply, qint64 maxBytes);

    struct Taken
    {
        // A view of storage when the network's thread wrote it there;
        // storage keeps the bytes alive wherever data goes, a worker too.
        QByteArray data;
        QSharedPointer<char> storage;
        // Past the bound, or not inflating: data is empty and errorText
        // tells why, as ReplyGuard::ErrorText would.
        bool tooLarge = false;
        QString errorText;
        bool Failed() const { return !errorText.isEmpty(); }
        void Fail(ReplyGuard::Mark mark);
    };
    // Once reply has finished without an error: its whole body.
    static Taken Take(QNetworkReply *reply);
};

#endif // REPLYBODY_H
