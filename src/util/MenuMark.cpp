/*
 * Remembers whether the last press in the application came from a key or a mouse button, and marks
 * an entry of a menu that shows after a key. Install puts the filter on the application object, so
 * it sees the events of all GUI thread objects; eventFilter notes the presses and calls Mark.
 */
#include "util/MenuMark.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QWidgetAction>

void MenuMark::Mark(QMenu *menu, QAction *entry)
{
    if (!menu)
        return;
    if (!entry) {
        // A menu with only hidden, disabled or separator entries stays unmarked.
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

void MenuMark::Install()
{
    // One filter for the application's life, however often it is asked.
    static QPointer<MenuMark> filter;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || filter)
        return;
    // The application owns the filter, and the QPointer turns null with it.
    filter = new MenuMark(app);
    app->installEventFilter(filter);
}

bool MenuMark::eventFilter(QObject *object, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        m_bByKey = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        m_bByKey = false;
        break;
    case QEvent::Show:
        // A button still held down counts as the mouse, even after a key press.
        if (m_bByKey && QGuiApplication::mouseButtons() == Qt::NoButton) {
            if (QMenu *menu = qobject_cast<QMenu *>(object))
                if (!menu->activeAction())
                    Mark(menu);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(object, event);
}
