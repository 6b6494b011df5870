#ifndef COVERIMAGE_H
#define COVERIMAGE_H

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Turns the bytes of a cover from outside (the device, an Internet service,
// the cover search) into a picture fit to keep. Only the formats covers come
// in are read, each by its own decoder, so the size its header gives is the
// size it produces (for a GIF, its logical screen); anything larger than
// kMaxPixels is refused undecoded, and the picture comes back with no edge
// over kMaxEdge. What else a decoder's work grows with is bounded from the
// bytes before it starts: a PNG's text chunks never reach it, and a JPEG of
// more than kMaxScans scans is refused.
class CoverImage
{
public:
    static const int kMaxEdge = 1200;
    static const qint64 kMaxPixels = 40LL * 1000 * 1000;
    // Encoders write up to 10 scans for a progressive colour image, 18 for CMYK.
    static const int kMaxScans = 32;

    // The picture, or a null image when the bytes are refused.
    static QImage Decode(const QByteArray &data);
    // "jpeg", "png" or "gif" by the first bytes; empty for anything else.
    static QByteArray Format(const QByteArray &data);
    // size shrunk, aspect kept, until no edge is over kMaxEdge.
    static QSize Bounded(const QSize &size);
    // Whether the cached cover at path is larger than a cover is stored
    // (one kept before covers were bounded): such a one is fetched again.
    static bool OverBound(const QString &path);
};

#endif // COVERIMAGE_H
