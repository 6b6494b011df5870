#ifndef WIDGETLOOK_H
#define WIDGETLOOK_H

#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

// What a widget shows, set only when it changes. Qt takes a style sheet set
// again as a new one and repolishes the widget and every widget below it,
// and a tool tip set again sends its change event; pushed events repeat the
// same values many times a second. So code that may set the same style sheet
// or tool tip again (every event handler, and whatever they call) sets it
// through here. A label's or button's text and a window title Qt itself
// leaves alone when they are the same; SetText keeps a handler that sets
// looks and texts alike in one form.
class WidgetLook
{
public:
    // Each returns whether the widget changed.
    static bool SetStyleSheet(QWidget *widget, const QString &sheet);
    static bool SetToolTip(QWidget *widget, const QString &tip);
    static bool SetText(QLabel *label, const QString &text);
    static bool SetText(QAbstractButton *button, const QString &text);

private:
    WidgetLook() = delete;
};

#endif // WIDGETLOOK_H
