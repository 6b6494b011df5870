#include "widget/formBottom/DelegateUtil.h"

#include <QCache>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

namespace {

QString SourceKey(const QString &path)
{
    if (path.startsWith(':'))
        return path;
    // Only plain files: a row's image text may name anything on this
    // machine, and opening a pipe or a device would block the paint.
    const QFileInfo info(path);
    if (!info.isFile())
        return QString();
    return path + '|' + QString::number(info.lastModified().toMSecsSinceEpoch()) + '|' + QString::number(info.size());
}

// Keys of files that exist but did not decode, so they are not read again.
QCache<QString, bool> &FailedKeys()
{
    static QCache<QString, bool> failed(500);
    return failed;
}

QPixmap Load(const QString &key, const QString &path)
{
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    if (FailedKeys().contains(key))
        return QPixmap();
    if (!pixmap.load(path)) {
        FailedKeys().insert(key, new bool(true));
        return QPixmap();
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// The built-in image drawn for a device pixel ratio: most come in double
// and triple resolution too ("name@2x.png", "name@3x.png"), which are
// sharper than the single one scaled up.
QString ResourceForRatio(const QString &path, qreal dpr)
{
    const int dot = path.lastIndexOf('.');
    if (dpr <= 1.0 || dot < 0)
        return path;
    for (int factor = dpr > 2.0 ? 3 : 2; factor >= 2; --factor) {
        const QString variant = path.left(dot) + QString("@%1x").arg(factor) + path.mid(dot);
        if (QFile::exists(variant))
            return variant;
    }
    return path;
}

} // namespace

QPixmap DelegateUtil::CachedPixmap(const QString &path)
{
    if (path.isEmpty())
        return QPixmap();
    const QString key = SourceKey(path);
    if (key.isEmpty())
        return QPixmap();
    return Load(key, path);
}

QPixmap DelegateUtil::CachedPixmap(const QString &path, const QSize &size, qreal dpr)
{
    if (path.isEmpty() || size.isEmpty())
        return QPixmap();
    const QString key = SourceKey(path);
    if (key.isEmpty())
        return QPixmap();
    const QSize device = size * dpr;
    const QString scaledKey = key + QString("@%1x%2").arg(device.width()).arg(device.height());
    QPixmap scaled;
    if (QPixmapCache::find(scaledKey, &scaled))
        return scaled;
    if (path.startsWith(':')) {
        // Built-in images are small and drawn at several sizes: keep the source.
        const QString file = ResourceForRatio(path, dpr);
        const QPixmap source = Load(file, file);
        if (source.isNull())
            return QPixmap();
        scaled =
            source.size() == device ? source : source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        // Covers are decoded straight to the drawn size and only that is kept.
        // Keeping the full-size picture too would push the drawn ones out of
        // the cache, and every paint of a screen of covers would decode them
        // all again.
        if (FailedKeys().contains(key))
            return QPixmap();
        QImageReader reader(path);
        const QSize full = reader.size();
        if (full.isValid() && full != device)
            reader.setScaledSize(device);
        QImage image = reader.read();
        if (image.isNull()) {
            FailedKeys().insert(key, new bool(true));
            return QPixmap();
        }
        if (image.size() != device)
            image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled = QPixmap::fromImage(image);
    }
    scaled.setDevicePixelRatio(dpr);
    QPixmapCache::insert(scaledKey, scaled);
    return scaled;
}

bool DelegateUtil::DrawImage(QPainter *painter, const QRect &rect, const QString &path)
{
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap pixmap = CachedPixmap(path, rect.size(), dpr);
    if (pixmap.isNull())
        return false;
    painter->drawPixmap(rect, pixmap);
    return true;
}

void DelegateUtil::DrawElidedText(QPainter *painter, const QRect &rect, const QString &text, int flags)
{
    const QString shown = ElidedText(painter->fontMetrics(), text, rect.width());
    painter->drawText(rect, flags | Qt::TextSingleLine, shown);
}

void DelegateUtil::DrawLine(QPainter *painter, const QRect &rect, const QString &text)
{
    if (text.isEmpty() || rect.width() <= 0)
        return;
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    painter->drawText(rect, ElidedText(painter->fontMetrics(), text, rect.width()), option);
}

QString DelegateUtil::ElidedText(const QFontMetrics &metrics, const QString &text, int width)
{
    // No glyph is narrower than half a pixel, so more characters than this
    // overflow the width anyway and end up under the ellipsis.
    const int keep = qMax(256, width * 2);
    if (text.size() <= keep)
        return metrics.elidedText(text, Qt::ElideRight, width);
    return metrics.elidedText(text.left(keep), Qt::ElideRight, width);
}

bool DelegateUtil::IsLeftPress(const QEvent *event, QPoint *pos)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    const QMouseEvent *mouse = static_cast<const QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (pos)
        *pos = mouse->pos();
    return true;
}

QFont DelegateUtil::Font(int pt, int weight)
{
    QFont font("Segoe UI");
    font.setPointSize(pt);
    font.setWeight(weight);
    return font;
}
