/*
 * Each setter here hands its widget, together with the getter and setter of that Qt class, to one
 * shared template, which compares the value now shown with the new one and writes only on a
 * difference.
 */
#include "util/WidgetLook.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace {
// Sets value through set unless get already reads it.
template <class Widget>
bool Change(Widget *widget, QString (Widget::*get)() const, void (Widget::*set)(const QString &), const QString &value)
{
    // QString counts a null string as equal to an empty one, so clearing a tool tip that was never
    // set returns false and sends nothing.
    if ((widget->*get)() == value)
        return false;
    (widget->*set)(value);
    return true;
}
} // namespace

bool WidgetLook::SetStyleSheet(QWidget *widget, const QString &sheet)
{
    return Change(widget, &QWidget::styleSheet, &QWidget::setStyleSheet, sheet);
}

bool WidgetLook::SetToolTip(QWidget *widget, const QString &tip)
{
    return Change(widget, &QWidget::toolTip, &QWidget::setToolTip, tip);
}

bool WidgetLook::SetText(QLabel *label, const QString &text)
{
    return Change(label, &QLabel::text, &QLabel::setText, text);
}

bool WidgetLook::SetText(QAbstractButton *button, const QString &text)
{
    return Change(button, &QAbstractButton::text, &QAbstractButton::setText, text);
}
