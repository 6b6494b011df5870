#include "network/ReplyGuard.h"

#include <QElapsedTimer>
#include <QNetworkReply>
#include <QTimer>

#include <climits>
#include <memory>

namespace {

// A request ends this many silence time-outs after it started, even while
// bytes still come.
const int kDeadlineFactor = 3;
// A body of told length is ended as soon as it is plain that it cannot be
// whole by the deadline, even at twice the pace it has come at since its
// head, looked at this often, from this long after its head (or the silence
// time-out, when shorter) on.
const int kPaceCheckMs = 250;
const int kPaceGraceMs = 2000;
const int kPaceMargin = 2;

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
    // It would fail at the deadline anyway: ended early, it holds neither its
    // claim on the answers' budget nor its connection meanwhile (a peer that
    // tells a large body and sends a byte now and then).
    struct Pace
    {
        QElapsedTimer sinceHead;
        qint64 atHead = 0;
        qint64 got = 0;
        qint64 total = -1;
    };
    const auto pace = std::make_shared<Pace>();
    QTimer *paced = new QTimer(reply);
    paced->setInterval(kPaceCheckMs);
    const qint64 grace = qMin(timeout, kPaceGraceMs);
    QObject::connect(reply, &QNetworkReply::downloadProgress, paced, [pace, paced](qint64 got, qint64 total) {
        pace->got = got;
        pace->total = total;
        if (total > 0 && !pace->sinceHead.isValid()) {
            pace->sinceHead.start();
            pace->atHead = got;
            paced->start();
        }
    });
    QObject::connect(paced, &QTimer::timeout, reply, [reply, pace, deadline, grace]() {
        const qint64 elapsed = pace->sinceHead.elapsed();
        if (elapsed < grace || reply->isFinished())
            return;
        const qint64 left = pace->total - pace->got;
        const qint64 came = pace->got - pace->atHead;
        if (left > 0 && came * kPaceMargin * qMax(0, deadline->remainingTime()) < left * elapsed)
            GiveUp(reply, TimedOut);
    });
    for (QTimer *timer : {silence, deadline, paced})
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
