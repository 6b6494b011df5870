/*
 * Builds Qt style sheet text for the focus ring. The rule builders take the width from kWidth and
 * the colour from Ring, so a change in either reaches them all; they only return text, which takes
 * effect once it is part of a widget's style sheet.
 */
#include "util/FocusLook.h"

QColor FocusLook::Ring(Ground ground)
{
    switch (ground) {
    case Ground::Bar:
        return QColor(40, 40, 40); // 5.7:1 on the bars' blue
    case Ground::Dark:
        return QColor(255, 255, 255);
    case Ground::Light:
        break;
    }
    // 6.8:1 on white, 5.4:1 on a marked row.
    return QColor(19, 98, 126);
}

QString FocusLook::ButtonRule(const QString &selector, Ground ground, const QString &image)
{
    // The outline is drawn over a border image, which a border would replace.
    const QString shown = image.isEmpty() ? QString() : QString("  border-image: url(\":/resource/%1\");\n").arg(image);
    // Each later arg fills the lowest marker left, so on Light this gives "outline: 2px solid
    // #13627e".
    return QString("\n%1:focus\n{\n%2  outline: %3px solid %4;\n  outline-radius: 4px;\n}\n")
        .arg(selector, shown)
        .arg(kWidth)
        .arg(Ring(ground).name());
}

QString FocusLook::ImageRule(const QString &selector, const QString &image, Ground ground)
{
    // Clears a border image set by another rule, which would take the place of the ring.
    return QString("\n%1:focus\n{\n  border-image: none;\n  image: url(\":/resource/%2\");\n"
                   "  border: %3px solid %4;\n  border-radius: 4px;\n}\n")
        .arg(selector, image)
        .arg(kWidth)
        .arg(Ring(ground).name());
}

// The paddings are written for a kWidth of 2: 1 + 1 px unfocused, 2 + 0 px focused. Change them
// along with it.
QString FocusLook::FieldRule(const QString &selector, Ground ground)
{
    // The padding gives the ring's second pixel back, so the text stays put.
    return QString("\n%1\n{\n  border: 1px solid #b9b8ba;\n  padding: 1px;\n}\n"
                   "%1:focus\n{\n  border: %2px solid %3;\n  padding: 0px;\n}\n")
        .arg(selector)
        .arg(kWidth)
        .arg(Ring(ground).name());
}

QString FocusLook::FrameRule(const QString &selector, Ground ground, int radius)
{
    // Focus changes the colour alone; the width comes from the first rule.
    return QString("\n%1\n{\n  border: %2px solid transparent;\n  border-radius: %3px;\n}\n"
                   "%1:focus\n{\n  border-color: %4;\n}\n")
        .arg(selector)
        .arg(kWidth)
        .arg(radius)
        .arg(Ring(ground).name());
}

QString FocusLook::MenuRule(Ground ground)
{
    return QString("QMenu::item\n{\n\tborder: %1px solid transparent;\n}\n"
                   "QMenu::item:selected\n{\n\tborder: %1px solid %2;\n}\n")
        .arg(kWidth)
        .arg(Ring(ground).name());
}
