#ifndef WINDOWPLACEMENT_H
#define WINDOWPLACEMENT_H

#include <QList>
#include <QRect>
#include <QSize>

// Where a window stored at the last close comes back. The stored client
// area is kept as it is when a screen holds it with its title bar; else it
// is bounded by the available area of the screen it overlaps most (the
// primary when it overlaps none, as on a monitor that is gone), moved inside
// it, and never made smaller than the window's minimum.
class WindowPlacement
{
public:
    static QRect Fit(const QRect &stored, const QList<QRect> &available, const QRect &primary, const QSize &minimum,
                     int titleBar);
};

#endif // WINDOWPLACEMENT_H
