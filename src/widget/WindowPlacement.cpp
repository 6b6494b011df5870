#include "widget/WindowPlacement.h"

#include <QtGlobal>

namespace {

qint64 Overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// The start of a span of the given length inside [first, first + room),
// as near to wanted as it goes; at first when it is longer than the room.
int Inside(int wanted, int length, int first, int room)
{
    return qMax(first, qMin(wanted, first + room - length));
}

} // namespace

QRect WindowPlacement::Fit(const QRect &stored, const QList<QRect> &available, const QRect &primary,
                           const QSize &minimum, int titleBar)
{
    QRect screen = primary;
    qint64 best = 0;
    for (const QRect &area : available) {
        const qint64 overlap = Overlap(stored, area);
        if (overlap > best) {
            best = overlap;
            screen = area;
        }
    }
    // The title bar sits above the client area and must stay on the screen.
    const QRect room = screen.adjusted(0, titleBar, 0, 0);
    if (room.contains(stored))
        return stored;
    const QSize size = stored.size().boundedTo(room.size()).expandedTo(minimum);
    return QRect(Inside(stored.x(), size.width(), room.x(), room.width()),
                 Inside(stored.y(), size.height(), room.y(), room.height()), size.width(), size.height());
}
