#include "network/CoverImage.h"

#include <QBuffer>
#include <QImageReader>

namespace {

quint32 BigEndian32(const uchar *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

bool IsTextChunk(const char *type)
{
    return qstrncmp(type, "tEXt", 4) == 0 || qstrncmp(type, "zTXt", 4) == 0 || qstrncmp(type, "iTXt", 4) == 0;
}

// The PNG with its text chunks left out. The reader inflates every
// compressed one (up to 8 MB apiece) when it reads the header, before any
// size is known, and a cover has no use for them. The chunk list is walked
// by its lengths; a chunk cut short ends the walk and goes on as it is, for
// the reader to refuse.
QByteArray WithoutText(const QByteArray &png)
{
    const qint64 size = png.size();
    const char *bytes = png.constData();
    QByteArray kept;
    kept.reserve(png.size());
    qint64 at = 8;
    kept.append(bytes, int(at));
    // Length, type, data, CRC.
    while (size - at >= 12) {
        const qint64 length = BigEndian32(reinterpret_cast<const uchar *>(bytes + at));
        if (length > size - at - 12)
            break;
        if (!IsTextChunk(bytes + at + 4))
            kept.append(bytes + at, int(12 + length));
        at += 12 + length;
    }
    kept.append(bytes + at, int(size - at));
    return kept;
}

// The scans of a JPEG up to its end marker, counted by walking its segments
// as the decoder does: a segment by its length, entropy-coded data up to the
// next marker (0xFF followed by anything but a stuffed 0, a fill byte or a
// restart).
int ScanCount(const QByteArray &jpeg)
{
    const uchar *p = reinterpret_cast<const uchar *>(jpeg.constData());
    const qint64 size = jpeg.size();
    int scans = 0;
    for (qint64 at = 2; at + 1 < size;) {
        const uchar marker = p[at + 1];
        if (p[at] != 0xFF || marker == 0x00 || marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            ++at;
            continue;
        }
        if (marker == 0xD9)
            break;
        if (marker == 0xDA)
            ++scans;
        if (at + 3 >= size)
            break;
        at += 2 + (p[at + 2] << 8 | p[at + 3]);
    }
    return scans;
}

// The logical screen a GIF decoder paints every frame onto.
QSize GifScreen(const QByteArray &gif)
{
    if (gif.size() < 10)
        return QSize();
    const uchar *p = reinterpret_cast<const uchar *>(gif.constData());
    return QSize(p[6] | p[7] << 8, p[8] | p[9] << 8);
}

} // namespace

QByteArray CoverImage::Format(const QByteArray &data)
{
    // By the bytes, never by the name or the content type a server gives:
    // letting the reader guess would hand an icon or a vector image to a
    // decoder whose header size says nothing about what it decodes.
    if (data.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (data.startsWith("\x89PNG\r\n\x1A\n"))
        return "png";
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        return "gif";
    return QByteArray();
}

QSize CoverImage::Bounded(const QSize &size)
{
    if (size.width() <= kMaxEdge && size.height() <= kMaxEdge)
        return size;
    return size.scaled(kMaxEdge, kMaxEdge, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage CoverImage::Decode(const QByteArray &data)
{
    const QByteArray format = Format(data);
    if (format.isEmpty())
        return QImage();
    // A progressive JPEG costs a pass over every block per scan.
    if (format == "jpeg" && ScanCount(data) > kMaxScans)
        return QImage();
    QByteArray bytes = format == "png" ? WithoutText(data) : data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    QSize full = reader.size();
    if (!full.isValid() || full.isEmpty())
        return QImage();
    // The reader gives a GIF's first frame, which is painted onto the
    // logical screen: that is the size decoded.
    if (format == "gif")
        full = full.expandedTo(GifScreen(data));
    if (qint64(full.width()) * full.height() > kMaxPixels)
        return QImage();
    // A JPEG is decoded straight at the smaller size; the others are scaled
    // by the reader after the decode, which the pixel bound keeps in reach.
    const QSize target = Bounded(full);
    if (target != full)
        reader.setScaledSize(target);
    QImage image;
    if (!reader.read(&image))
        return QImage();
    if (image.width() > target.width() || image.height() > target.height())
        return QImage();
    return image;
}

bool CoverImage::OverBound(const QString &path)
{
    // Only the header is read.
    const QSize size = QImageReader(path).size();
    return size.isValid() && (size.width() > kMaxEdge || size.height() > kMaxEdge);
}
