#ifndef DELEGATEUTIL_H
#define DELEGATEUTIL_H

#include <QFont>
#include <QFontMetrics>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

class QEvent;
class QPainter;

// Helpers for item delegates.
//
// Images are read once and kept in QPixmapCache, scaled to the size they are
// drawn at, so painting never decodes a file. A file's cache key carries its
// modification time and size, so a cover written anew under the same name is
// read again; resource images are keyed by path alone.
class DelegateUtil
{
public:
    // The image at path scaled to size (device pixels of the painter's
    // device), or a null pixmap when it does not load.
    static QPixmap CachedPixmap(const QString &path, const QSize &size, qreal dpr = 1.0);
    // The image at path in its own size, or a null pixmap.
    static QPixmap CachedPixmap(const QString &path);
    // Draws the image at path scaled into rect; false (nothing drawn) when it
    // does not load or path is empty.
    static bool DrawImage(QPainter *painter, const QRect &rect, const QString &path);

    // Draws text on one line in rect with the painter's font, cut with "..."
    // when it does not fit.
    static void DrawElidedText(QPainter *painter, const QRect &rect, const QString &text,
                               int flags = Qt::AlignLeft | Qt::AlignVCenter);
    // Draws text unwrapped from the top left of rect with the painter's font,
    // cut with "..." on the right; nothing for an empty text or rect.
    static void DrawLine(QPainter *painter, const QRect &rect, const QString &text);
    // text elided on the right to width. Only as much of a long text is
    // measured as could ever show, so a device text of any length paints
    // as fast as a short one.
    static QString ElidedText(const QFontMetrics &metrics, const QString &text, int width);

    // True for a press of the left mouse button; its position in *pos.
    static bool IsLeftPress(const QEvent *event, QPoint *pos = nullptr);

    // "Segoe UI" at pt points with the given weight (QFont::Normal, QFont::Bold).
    static QFont Font(int pt, int weight = QFont::Normal);

private:
    DelegateUtil() = delete;
};

#endif // DELEGATEUTIL_H
