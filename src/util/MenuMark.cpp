#include "util/MenuMark.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QWidgetAction>

void MenuMark::Mark(QMenu *menu, QAction *entry)
{
    if (!menu)
        return;
    if (!entry) {
        for (QAction *action : menu->actions()) {
            if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
                entry = action;
                break;
            }
        }
    }
    if (!entry)
        return;
    menu->setActiveAction(entry);
    // An entry that is a widget shows the mark by its focus.
    if (auto *widgetAction = qobject_cast<QWidgetAction *>(entry)) {
        if (QWidget *widget = widgetAction->defaultWidget())
            widget->setFocus(Qt::TabFocusReason);
    }
}

void MenuMark::OnKeyOpen(QMenu *menu)
{
    menu->installEventFilter(new MenuMark(menu));
}

bool MenuMark::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::Show && QGuiApplication::mouseButtons() == Qt::NoButton)
        Mark(static_cast<QMenu *>(object));
    return QObject::eventFilter(object, event);
}
