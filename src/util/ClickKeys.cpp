#include "util/ClickKeys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

bool IsReturn(const QKeyEvent *key)
{
    return !key->isAutoRepeat() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

// Sees every key press before its receiver does, so no button can be left
// out and no filter of a page can take the key first.
class ReturnFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !object->isWidgetType()
            || !IsReturn(static_cast<const QKeyEvent *>(event)))
            return false;
        QAbstractButton *button = qobject_cast<QAbstractButton *>(object);
        // Only the button that has its window's focus: a key its focused
        // child left unhandled comes up to it too, and does nothing there.
        if (!button || button->window()->focusWidget() != button)
            return false;
        if (button->isEnabled())
            button->click();
        return true;
    }
};

} // namespace

namespace ClickKeys {

bool IsClickKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const QKeyEvent *key = static_cast<const QKeyEvent *>(event);
    return IsReturn(key) || (!key->isAutoRepeat() && key->key() == Qt::Key_Space);
}

void Install()
{
    // One filter for the application's life, however often it is asked.
    static QPointer<ReturnFilter> filter;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || filter)
        return;
    filter = new ReturnFilter(app);
    app->installEventFilter(filter);
}

} // namespace ClickKeys
