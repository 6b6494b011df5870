#ifndef REPLYBODY_H
#define REPLYBODY_H

#include <QByteArray>
#include <QMetaObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <functional>

#include "network/AnswerBudget.h"
#include "network/ReplyGuard.h"

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QObject;

// The one way a command or an image is asked for and the body of its answer
// read: within a bound, whatever its framing. An answer of a told length
// within the bound is written by Qt's network thread straight into one
// buffer of that length, never copied on the window's thread. Any other
// (chunked, of no told length) is taken in as its bytes come, Qt holding at
// most kReadAhead of them unread, and is given up as too large
// (ReplyGuard::TooLarge) as soon as its bytes pass the bound: memory stays
// near the bound however fast the answer comes. A gzip or deflate answer
// is asked for and inflated here, not by Qt, so that the bound counts its
// inflated bytes. The window's thread copies or inflates at most kStepBytes
// in one turn of its loop for all answers together, so no turn lasts longer
// than that takes, however many come at once. What a body holds is claimed
// from AnswerBudget as it comes (a command's as a command, an image's as an
// image): a body the budget refuses fails as too large, or, an image that
// would fit once others let go, as having no room yet (AnswerBudget::Try).
class ReplyBody
{
public:
    // The most bytes Qt keeps unread for an answer taken in as it comes,
    // and so the most pieces: Qt keeps each chunk of a chunked answer as a
    // piece of its own, and a read frees them one at a time, each moving
    // all those behind it. A MiB of 1-byte chunks held a read for seconds;
    // 16 KiB of them take a few ms, and a plain answer costs no more.
    static constexpr qint64 kReadAhead = 16 * 1024;
    // The most bytes copied or inflated in one turn of the window's loop,
    // for all answers together.
    static constexpr qint64 kStepBytes = 256 * 1024;

    struct Taken
    {
        // A view of storage when the network's thread wrote it there;
        // storage keeps the bytes alive wherever data goes, a worker too.
        QByteArray data;
        QSharedPointer<char> storage;
        // Past the bound, or not inflating: data is empty and errorText
        // tells why, as ReplyGuard::ErrorText would.
        bool tooLarge = false;
        // An image the answers' budget has no room for yet (NoRoom).
        bool noRoom = false;
        QString errorText;
        // What the body holds of the answers' budget, until the last copy
        // of the claim goes.
        QSharedPointer<AnswerBudget::Claim> claim;
        bool Failed() const { return !errorText.isEmpty(); }
        void Fail(ReplyGuard::Mark mark);
    };

    // A request on the wire, made only by Get or Post: its body is always
    // read within the bound it was sent with.
    class Sent
    {
    public:
        Sent() = default;
        // Null once the reply is deleted.
        QNetworkReply *Reply() const;
        // True once the body is whole, or the reply failed or was given up.
        bool Done() const;
        // Calls done in context once Done, queued: never inside the reading,
        // so that what done calls back (Take, the reply's deletion) finds
        // the reader between its turns. The connection drops the call, but
        // not one already queued.
        QMetaObject::Connection WhenDone(QObject *context, std::function<void()> done) const;
        // The whole body, only once it ended whole: after a network error,
        // a drop or a give-up (or before Done, or with the reply gone) its
        // data is empty and errorText tells why.
        Taken Take() const;

    private:
        friend class ReplyBody;
        explicit Sent(QNetworkReply *reply);
        QPointer<QNetworkReply> m_pReply;
    };

    // Sends request, its body read within maxBytes (0: no bound) and the
    // request given up after timeout ms of silence (ReplyGuard::Guard).
    static Sent Get(QNetworkAccessManager *manager, QNetworkRequest request, qint64 maxBytes, int timeout);
    static Sent Post(QNetworkAccessManager *manager, QNetworkRequest request, const QByteArray &body, qint64 maxBytes,
                     int timeout);

private:
    static void Prepare(QNetworkRequest &request, qint64 maxBytes);
    static Sent Read(QNetworkReply *reply, qint64 maxBytes, int timeout, AnswerBudget::Kind kind);
};

#endif // REPLYBODY_H
