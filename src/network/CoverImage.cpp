#include "network/CoverImage.h"

#include <QBuffer>
#include <QImageReader>

#include <cstring>

namespace {

quint32 BigEndian32(const uchar *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

qint64 Pixels(const QSize &size)
{
    return qint64(size.width()) * size.height();
}

// The chunks a picture is drawn from. Everything else is left out: the
// reader allocates and inflates text, profiles and palettes suggestions (up
// to 8 MB apiece) when it reads the header, before any size is known, and a
// cover is stored re-encoded, with no use for them.
bool IsImageChunk(const char *type)
{
    static const char *const kept[] = {"IHDR", "PLTE", "tRNS", "IDAT", "IEND"};
    for (const char *name : kept) {
        if (memcmp(type, name, 4) == 0)
            return true;
    }
    return false;
}

void PreparePng(const QByteArray &png, CoverImage::Plan *plan)
{
    const qint64 size = png.size();
    const uchar *p = reinterpret_cast<const uchar *>(png.constData());
    // The header chunk comes first, or the reader refuses the file.
    if (size < 33 || BigEndian32(p + 8) != 13 || memcmp(p + 12, "IHDR", 4) != 0)
        return;
    const quint32 width = BigEndian32(p + 16);
    const quint32 height = BigEndian32(p + 20);
    const int depth = p[24];
    const int colour = p[25];
    int channels = 0;
    switch (colour) {
    case 0:
    case 3:
        channels = 1;
        break;
    case 2:
        channels = 3;
        break;
    case 4:
        channels = 2;
        break;
    case 6:
        channels = 4;
        break;
    default:
        return;
    }
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff || depth > 16)
        return;
    plan->size = QSize(int(width), int(height));
    // Decoded at 8 bytes a pixel from 16-bit samples, else at 4 (grey and
    // palette at 1, and then copied at 4 for the scaling); libpng holds two
    // rows of its own.
    const qint64 perPixel = depth == 16 ? 8 : (channels == 1 ? 5 : 4);
    const qint64 rowBytes = (qint64(width) * channels * depth + 7) / 8 + 1;
    plan->workBytes = Pixels(plan->size) * perPixel + 2 * rowBytes;
    // Rows of 8-bit samples in order are scaled by the reader as they come;
    // the others are decoded whole first, and scaled here in place.
    plan->readerScales = depth <= 8 && p[28] == 0;

    // The chunk list walked by its lengths (length, type, data, CRC); a
    // chunk cut short ends it, for the reader must not take its length on
    // trust.
    QByteArray kept;
    kept.reserve(int(size));
    kept.append(png.constData(), 8);
    bool data = false;
    for (qint64 at = 8; size - at >= 12;) {
        const qint64 length = BigEndian32(p + at);
        if (length > size - at - 12)
            break;
        const char *type = png.constData() + at + 4;
        if (IsImageChunk(type))
            kept.append(png.constData() + at, int(12 + length));
        at += 12 + length;
        data = data || memcmp(type, "IDAT", 4) == 0;
        if (memcmp(type, "IEND", 4) == 0) {
            plan->ended = data;
            break;
        }
    }
    plan->bytes = kept;
    plan->format = "png";
}

bool IsFrameHeader(uchar marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The segments the reader keeps whole, each on a list it walks to the end
// for every new one.
bool IsKeptSegment(uchar marker)
{
    return marker == 0xFE || marker == 0xE1 || marker == 0xE2;
}

// Walks a JPEG's segments as its decoder reads them, up to its end marker:
// a segment by its length, and entropy-coded data up to the next marker.
// Bare markers carry no length: a stuffed 0, a fill byte, a restart, and
// every marker below 0xC0, which the decoder inside a scan takes as a broken
// restart and resyncs past (and between segments refuses). Counts the scans
// and reads the frame header; leaves out the kept segments.
void PrepareJpeg(const QByteArray &jpeg, CoverImage::Plan *plan)
{
    const uchar *p = reinterpret_cast<const uchar *>(jpeg.constData());
    const qint64 size = jpeg.size();
    QByteArray kept;
    qint64 copied = 0;
    bool frame = false;
    bool progressive = false;
    bool arithmetic = false;
    qint64 coefficients = 0;
    int scans = 0;
    for (qint64 at = 2; at + 1 < size;) {
        const uchar marker = p[at + 1];
        if (p[at] != 0xFF || marker < 0xC0 || marker == 0xFF || (marker >= 0xD0 && marker <= 0xD8)) {
            // Entropy-coded data, most of the file: on to the next 0xFF at
            // the speed memory is read, not a byte at a time.
            const void *next = memchr(p + at + 1, 0xFF, size_t(size - at - 1));
            at = next ? static_cast<const uchar *>(next) - p : size;
            continue;
        }
        if (marker == 0xD9) {
            plan->ended = scans > 0;
            break;
        }
        if (at + 3 >= size)
            break;
        // A length under 2 still takes its two bytes.
        const qint64 length = qMax(2, p[at + 2] << 8 | p[at + 3]);
        const qint64 end = qMin(size, at + 2 + length);
        if (marker == 0xDA)
            ++scans;
        // The decoder takes the first frame header and refuses a second.
        if (IsFrameHeader(marker) && !frame && end - at >= 10) {
            frame = true;
            progressive = marker == 0xC2 || marker == 0xCA;
            arithmetic = marker >= 0xC9;
            plan->size = QSize(p[at + 7] << 8 | p[at + 8], p[at + 5] << 8 | p[at + 6]);
            const int components = p[at + 9];
            int maxH = 1;
            int maxV = 1;
            qint64 blocksPerMcu = 0;
            for (int i = 0; i < components && at + 12 + 3 * i <= end; ++i) {
                const int h = qMax(1, p[at + 11 + 3 * i] >> 4);
                const int v = qMax(1, p[at + 11 + 3 * i] & 15);
                maxH = qMax(maxH, h);
                maxV = qMax(maxV, v);
                blocksPerMcu += h * v;
            }
            const qint64 mcus =
                (plan->size.width() + 8 * maxH - 1) / (8 * maxH) * ((plan->size.height() + 8 * maxV - 1) / (8 * maxV));
            // 64 coefficients of 2 bytes a block.
            coefficients = mcus * blocksPerMcu * 128;
        }
        if (IsKeptSegment(marker)) {
            kept.append(jpeg.constData() + copied, int(at - copied));
            copied = end;
        }
        at = end;
    }
    // An arithmetic-coded scan costs the decoder four times a Huffman one,
    // and no cover is coded so.
    if (!frame || plan->size.isEmpty() || arithmetic)
        return;
    if (copied > 0) {
        kept.append(jpeg.constData() + copied, int(size - copied));
        plan->bytes = kept;
    } else {
        plan->bytes = jpeg;
    }
    plan->scans = scans;
    // Scans past the first one, or a progressive one, are held as
    // coefficients of the whole image; the picture itself is decoded
    // straight at a smaller size, by a scale of 1/2, 1/4 or 1/8.
    const QSize target = CoverImage::Bounded(plan->size);
    const int ratio = qMin(plan->size.width() / target.width(), plan->size.height() / target.height());
    const int scale = ratio >= 8 ? 8 : ratio >= 4 ? 4 : ratio >= 2 ? 2 : 1;
    const qint64 out = qint64((plan->size.width() + scale - 1) / scale) * ((plan->size.height() + scale - 1) / scale);
    plan->workBytes = (progressive || scans > 1 ? coefficients : 0) + 4 * out;
    plan->readerScales = true;
    plan->format = "jpeg";
}

// Steps past sub-blocks up to the empty one that ends them; false when the
// bytes end first.
bool SkipSubBlocks(const uchar *p, qint64 size, qint64 &at)
{
    while (at < size && p[at] != 0)
        at += 1 + p[at];
    if (at >= size)
        return false;
    ++at;
    return true;
}

// The logical screen a GIF decoder paints every frame onto, grown to take
// its first frame where that lies outside, and scaled in place; a frame to
// be undone afterwards keeps what it covers in a backing store of its own.
// The blocks are walked on to the trailer, which ends a whole GIF.
void PrepareGif(const QByteArray &gif, CoverImage::Plan *plan)
{
    const qint64 size = gif.size();
    if (size < 13)
        return;
    const uchar *p = reinterpret_cast<const uchar *>(gif.constData());
    QSize screen(p[6] | p[7] << 8, p[8] | p[9] << 8);
    qint64 frame = 0;
    bool restored = false;
    bool drawn = false;
    qint64 at = 13 + ((p[10] & 0x80) ? 3 << ((p[10] & 7) + 1) : 0);
    while (at < size) {
        if (p[at] == 0x3B) {
            plan->ended = drawn;
            break;
        }
        if (p[at] == 0x21 && at + 2 < size) {
            // A graphic control's disposal of 3 restores what was there before.
            if (!drawn && p[at + 1] == 0xF9 && at + 3 < size)
                restored = (p[at + 3] >> 2 & 7) == 3;
            // An extension: label, then sub-blocks up to an empty one.
            at += 2;
            if (!SkipSubBlocks(p, size, at))
                break;
            continue;
        }
        if (p[at] != 0x2C || at + 9 > size)
            break;
        if (!drawn) {
            const int left = p[at + 1] | p[at + 2] << 8;
            const int top = p[at + 3] | p[at + 4] << 8;
            const int width = p[at + 5] | p[at + 6] << 8;
            const int height = p[at + 7] | p[at + 8] << 8;
            screen = screen.expandedTo(QSize(left + width, top + height));
            frame = restored ? qint64(width) * height : 0;
        }
        // The descriptor, its colour table, the code size, then the data.
        if (at + 10 > size)
            break;
        const uchar packed = p[at + 9];
        at += 10 + ((packed & 0x80) ? 3 << ((packed & 7) + 1) : 0) + 1;
        if (!SkipSubBlocks(p, size, at))
            break;
        drawn = true;
    }
    plan->size = screen;
    plan->workBytes = 4 * (Pixels(screen) + frame);
    plan->bytes = gif;
    plan->format = "gif";
}

// The scaler works on premultiplied pixels: converted in place where the
// depth allows, the picture is not copied at full size.
QImage ScaledDown(QImage image, const QSize &size)
{
    QImage::Format format = image.format();
    switch (format) {
    case QImage::Format_ARGB32:
        format = QImage::Format_ARGB32_Premultiplied;
        break;
    case QImage::Format_RGBA64:
        format = QImage::Format_RGBA64_Premultiplied;
        break;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64_Premultiplied:
        break;
    default:
        format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    }
    if (format != image.format())
        image = std::move(image).convertToFormat(format);
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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

CoverImage::Plan CoverImage::Prepare(const QByteArray &data)
{
    Plan plan;
    const QByteArray format = Format(data);
    if (format == "jpeg")
        PrepareJpeg(data, &plan);
    else if (format == "png")
        PreparePng(data, &plan);
    else if (format == "gif")
        PrepareGif(data, &plan);
    // Cut short, it would decode to its first part and grey.
    if (!plan.format.isEmpty() && !plan.ended) {
        plan.format.clear();
        plan.cut = true;
    }
    if (plan.size.isEmpty() || Pixels(plan.size) > kMaxPixels || plan.workBytes > kMaxWorkBytes
        || plan.scans > kMaxScans)
        plan.format.clear();
    if (plan.format.isEmpty())
        plan.bytes.clear();
    return plan;
}

QImage CoverImage::Decode(const QByteArray &data, bool *cut)
{
    Plan plan = Prepare(data);
    if (cut)
        *cut = plan.cut;
    if (plan.format.isEmpty())
        return QImage();
    QImage image;
    {
        QBuffer buffer(&plan.bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, plan.format);
        reader.setAutoDetectImageFormat(false);
        // The bounds hold for the header the walk read; a reader that
        // finds another one is not trusted with the bytes.
        const QSize header = reader.size();
        if (!header.isValid() || header.isEmpty() || header.width() > plan.size.width()
            || header.height() > plan.size.height())
            return QImage();
        const QSize target = Bounded(plan.size);
        if (plan.readerScales && target != plan.size)
            reader.setScaledSize(target);
        if (!reader.read(&image))
            return QImage();
    }
    // The reader is gone, and with it its share of the picture (a GIF's
    // last frame), so that the picture is scaled in place.
    if (image.width() > plan.size.width() || image.height() > plan.size.height())
        return QImage();
    const QSize kept = Bounded(image.size());
    if (kept != image.size())
        image = ScaledDown(std::move(image), kept);
    return image;
}

bool CoverImage::OverBound(const QString &path)
{
    // Only the header is read.
    const QSize size = QImageReader(path).size();
    return size.isValid() && (size.width() > kMaxEdge || size.height() > kMaxEdge);
}
