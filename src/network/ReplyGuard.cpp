#include "network/ReplyGuard.h"

#include <QNetworkReply>
#include <QTimer>

#include <climits>

namespace {

// A request ends this many silence time-outs after it started, even while
// bytes still come.
const int kDeadlineFactor = 3;

const char *Name(ReplyGuard::Mark mark)
{
    switch (mark) {
    case ReplyGuard::TimedOut:
        return "rynTimedOut";
    case ReplyGuard::TooLarge:
        return "rynTooLarge";
    case ReplyGuard::Corrupted:
        return "rynCorrupted";
    case ReplyGuard::NoRoom:
        return "rynNoRoom";
    case ReplyGuard::Aborted:
        break;
    }
    return "rynAborted";
}

} // namespace

void ReplyGuard::Set(QNetworkReply *reply, Mark mark)
{
    reply->setProperty(Name(mark), true);
}

bool ReplyGuard::Has(const QNetworkReply *reply, Mark mark)
{
    return reply->property(Name(mark)).toBool();
}

void ReplyGuard::GiveUp(QNetworkReply *reply, Mark mark)
{
    Set(reply, mark);
    reply->abort();
}

void ReplyGuard::Guard(QNetworkReply *reply, int timeout, qint64 maxBytes)
{
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 got, qint64 total) {
        if (maxBytes > 0 && (got > maxBytes || total > maxBytes))
            GiveUp(reply, TooLarge);
    });
    if (timeout <= 0)
        return;
    // The time-out counts silence, so a long transfer that keeps moving
    // lives on, up to the deadline below.
    QTimer *silence = new QTimer(reply);
    silence->setSingleShot(true);
    QObject::connect(silence, &QTimer::timeout, reply, [reply]() { GiveUp(reply, TimedOut); });
    const auto moved = [reply, silence, timeout]() {
        if (!reply->isFinished())
            silence->start(timeout);
    };
    QObject::connect(reply, &QNetworkReply::uploadProgress, silence, moved);
    QObject::connect(reply, &QNetworkReply::downloadProgress, silence, moved);
    // Silence alone is not enough: a peer that sends a byte now and then
    // would keep the request alive for ever. Past the deadline it ends as a
    // time-out however much is still coming.
    QTimer *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply]() { GiveUp(reply, TimedOut); });
    for (QTimer *timer : {silence, deadline})
        QObject::connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
    silence->start(timeout);
    deadline->start(int(qMin<qint64>(qint64(timeout) * kDeadlineFactor, INT_MAX)));
}

QString ReplyGuard::ErrorText(const QNetworkReply *reply)
{
    for (const Mark mark : {TimedOut, TooLarge, Corrupted, NoRoom})
        if (Has(reply, mark))
            return MarkText(mark);
    return reply->errorString();
}

QString ReplyGuard::MarkText(Mark mark)
{
    switch (mark) {
    case TimedOut:
        return QString("timed out");
    case TooLarge:
        return QString("reply too large");
    case Corrupted:
        return QString("Data corrupted"); // as Qt says it
    case NoRoom:
        return QString("no room for the reply yet");
    case Aborted:
        break;
    }
    return QString("aborted");
}
