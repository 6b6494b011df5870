#include "network/CoverImage.h"

#include <QBuffer>
#include <QImageReader>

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
    QByteArray bytes(data);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty() || qint64(full.width()) * full.height() > kMaxPixels)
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
