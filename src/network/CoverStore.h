#ifndef COVERSTORE_H
#define COVERSTORE_H

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;

// Turns the bytes of a fetched cover into its file in the cover-art cache on
// the covers' worker pool: the walk, the decode, the scaling and the write
// never run on the window's thread, which only hears whether the file is
// there. A decode that never ends holds neither the window nor quitting
// (the pool is never waited for).
class CoverStore
{
public:
    // Decodes data and stores it as the JPEG cache file at path on a worker,
    // then calls done(stored) on the thread of receiver, which must be the
    // calling one; nothing is called when receiver is gone by then.
    static void Start(const QByteArray &data, const QString &path, QObject *receiver, std::function<void(bool)> done);

    // Test seam: runs on the thread that decodes, before each decode.
    static void SetBeforeDecode(std::function<void()> hook);
    // The benchmark's baseline: with inline true Start decodes on the
    // calling thread and calls done before it returns.
    static void SetInline(bool decodeInline);
};

#endif // COVERSTORE_H
