#ifndef COVERIMAGE_H
#define COVERIMAGE_H

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Turns the bytes of a cover from outside (the device, an Internet service,
// the cover search) into a picture fit to keep. Only the formats covers come
// in are read, each by its own decoder, so the size its header gives is the
// size it produces (for a GIF, its logical screen); the picture comes back
// with no edge over kMaxEdge.
//
// What a decode costs is bounded from the bytes before the decoder starts,
// by walking them as the decoder will read them: the pixels (kMaxPixels),
// the bytes the decoder holds at once (kMaxWorkBytes: the picture at the
// depth it is decoded to, the copy its scaling takes, a progressive JPEG's
// coefficients), a JPEG's scans (kMaxScans, each a pass over every block;
// an arithmetic-coded JPEG is refused, its scans costing four times as much).
// Only a cover that reached its own end is decoded: a body cut short, however
// its framing let it through, is refused as cut (Plan::cut).
// The decoder is handed only what a picture needs: a PNG's image chunks, a
// JPEG without its comment, Exif and ICC
// segments (the reader keeps each, at a cost that grows with the square of
// their number). Decode is a pure function of the bytes, safe on any thread.
class CoverImage
{
public:
    static constexpr int kMaxEdge = 1200;
    static constexpr qint64 kMaxPixels = 40LL * 1000 * 1000;
    // Encoders write up to 10 scans for a progressive colour image, 18 for CMYK.
    static constexpr int kMaxScans = 32;
    // Admits a progressive 6000x6000 JPEG of full colour resolution (216 MB
    // of coefficients) and an 8-bit PNG of the pixel bound.
    static constexpr qint64 kMaxWorkBytes = 224LL * 1024 * 1024;

    // What the walk of the bytes found: what the decoder is handed, the
    // size its header gives, and what decoding it costs.
    struct Plan
    {
        QByteArray format; // "jpeg", "png" or "gif"; empty: refused
        QByteArray bytes;  // what the reader is given
        QSize size;
        int scans = 0; // a JPEG's, as its decoder reads them
        qint64 workBytes = 0;
        bool readerScales = false; // decoded straight at the smaller size
        // Reached its own end after its data: a JPEG's end marker, a PNG's
        // IEND chunk, a GIF's trailer. One that did not is refused as cut.
        bool ended = false;
        bool cut = false;
    };

    // The plan for data; refused (empty format) past any bound.
    static Plan Prepare(const QByteArray &data);
    // The picture, or a null image when the bytes are refused (cut set when
    // for being cut short).
    static QImage Decode(const QByteArray &data, bool *cut = nullptr);
    // "jpeg", "png" or "gif" by the first bytes; empty for anything else.
    static QByteArray Format(const QByteArray &data);
    // size shrunk, aspect kept, until no edge is over kMaxEdge.
    static QSize Bounded(const QSize &size);
    // Whether the cached cover at path is larger than a cover is stored
    // (one kept before covers were bounded): such a one is fetched again.
    static bool OverBound(const QString &path);
};

#endif // COVERIMAGE_H
