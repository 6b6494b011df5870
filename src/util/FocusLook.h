#ifndef FOCUSLOOK_H
#define FOCUSLOOK_H

#include <QColor>
#include <QString>

// The one look of the keyboard focus: a ring 2 px wide in a colour that
// stands out at least 3:1 from the ground the control sits on (the accent
// blue reads 2.6:1 on white and 1.9:1 on a marked row, too faint to find).
// Every kind of control takes its focus rule from here, none a colour of
// its own.
class FocusLook
{
public:
    enum class Ground
    {
        Light, // pages, dialogs and marked rows
        Bar,   // the accent blue of the top and play bars
        Dark   // the Now-play page
    };
    static constexpr int kWidth = 2;

    static QColor Ring(Ground ground = Ground::Light);
    // A button (push, check or radio button): focused, ringed over its own
    // look, and with image (a resource name) when one is given.
    static QString ButtonRule(const QString &selector, Ground ground = Ground::Light, const QString &image = QString());
    // An image label: focused, its image drawn inside the ring
    // (a border image would be stretched over it).
    static QString ImageRule(const QString &selector, const QString &image, Ground ground = Ground::Light);
    // A text field: a thin grey frame, the ring in its place when focused
    // (the caret alone is a mark of a pixel's width).
    static QString FieldRule(const QString &selector, Ground ground = Ground::Light);
    // A control that draws its own box (a slider, a styled button): ringed
    // when focused; the ring's room is kept unfocused, so nothing moves.
    static QString FrameRule(const QString &selector, Ground ground = Ground::Light, int radius = 4);

    // A menu's entries: the marked one (the keys' and the pointer's)
    // ringed over its hover colour; the others keep the ring's room, so
    // nothing moves. Ground is that of the marked entry.
    static QString MenuRule(Ground ground = Ground::Light);

private:
    FocusLook() = delete;
};

#endif // FOCUSLOOK_H
