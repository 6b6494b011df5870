#include "util/WidgetLook.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

bool WidgetLook::SetStyleSheet(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() == sheet)
        return false;
    widget->setStyleSheet(sheet);
    return true;
}

bool WidgetLook::SetToolTip(QWidget *widget, const QString &tip)
{
    if (widget->toolTip() == tip)
        return false;
    widget->setToolTip(tip);
    return true;
}

bool WidgetLook::SetText(QLabel *label, const QString &text)
{
    if (label->text() == text)
        return false;
    label->setText(text);
    return true;
}

bool WidgetLook::SetText(QAbstractButton *button, const QString &text)
{
    if (button->text() == text)
        return false;
    button->setText(text);
    return true;
}
