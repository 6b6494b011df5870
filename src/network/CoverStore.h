#ifndef COVERSTORE_H
#define COVERSTORE_H

#include <QByteArray>
#include <QSharedPointer>
#include <QString>

#include <functional>

class QImage;
class QObject;

// Turns the bytes of a fetched cover into its file in the cover-art cache.
// The walk, the decode, the scaling and the write of a temporary file run on
// the covers' worker pool; whether that file becomes the cover is decided
// on the window's thread: only while its asker (receiver) lives and nothing
// removed its name from the cache since it was fetched (the cache's
// generation), else the file is removed. Bodies wait here for a free
// decoder, the best ranked first; how many may wait is bounded by whoever
// starts them (the cover queue's kMaxFetched), and one no one wants when it
// is looked at is handed back unstarted (Dropped). A decode that never ends
// holds neither the window nor quitting (the pool is never waited for).
class CoverStore
{
public:
    // Deliberate bound: the largest image body accepted.
    static constexpr qint64 kMaxImageBytes = 32 * 1024 * 1024;

    enum Outcome
    {
        Stored,
        NotStored, // no image within the bounds, or the write failed
        Cut,       // cut short of its own end (CoverImage): not stored, asked again at the next need
        Dropped,   // not decoded: no one wanted it when it was looked at
        Stale      // the cache moved on meanwhile: nothing was stored
    };
    // Asked on the window's thread when a decoder is free: the lowest goes
    // first (ties in the order started), a negative one is dropped unstarted.
    using Rank = std::function<qint64()>;
    // The rank of a body that a caller waits for: before any other.
    static constexpr qint64 kWaitedFor = 0;

    struct Request
    {
        QByteArray data;
        // Where data's bytes live when it is a view of them (ReplyBody).
        QSharedPointer<char> storage;
        QString path;
        // The cache generation the body was fetched for; -1: now.
        int generation = -1;
        Rank rank; // empty: kWaitedFor
    };

    // Decodes and stores request's body, then calls done on the window's
    // thread; nothing is called when receiver is gone by then.
    static void Start(Request request, QObject *receiver, std::function<void(Outcome)> done);
    // Bodies of receiver waiting for a decoder.
    static int Waiting(const QObject *receiver);
    // Asks the ranks of the waiting bodies again and drops the unwanted now.
    static void Prune();

    // Decodes data and writes it as a JPEG temporary file in dir: its name,
    // or empty when the data is no image within bounds (cut set when it was
    // cut short) or the write failed. Runs on the calling thread.
    static QString WriteTemporary(const QByteArray &data, const QString &dir, bool *cut = nullptr);

    // Test seam: runs on the thread that decodes, before each decode.
    static void SetBeforeDecode(std::function<void()> hook);
    // The benchmark's baseline: with inline true Start decodes on the
    // calling thread and calls done before it returns.
    static void SetInline(bool decodeInline);
};

#endif // COVERSTORE_H
