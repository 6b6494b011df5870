#include "util/ClickKeys.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

bool IsReturnKey(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

bool IsReturn(const QKeyEvent *key)
{
    return !key->isAutoRepeat() && IsReturnKey(key);
}

// A box that Space ticks, in a dialog: Return there is the dialog's, to
// confirm it, not the box's.
bool IsDialogToggle(const QWidget *widget)
{
    return (qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget))
           && qobject_cast<const QDialog *>(widget->window());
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
        if (event->type() != QEvent::KeyPress || !object->isWidgetType())
            return false;
        const QKeyEvent *key = static_cast<const QKeyEvent *>(event);
        if (!IsReturnKey(key))
            return false;
        QWidget *widget = static_cast<QWidget *>(object);
        QAbstractButton *button = qobject_cast<QAbstractButton *>(widget);
        // A held Return would confirm a dialog, or press a button, at every
        // repeat: only the first press counts.
        if (key->isAutoRepeat())
            return button || qobject_cast<QDialog *>(widget->window());
        // Only the button that has its window's focus: a key its focused
        // child left unhandled comes up to it too, and does nothing there.
        if (!button || button->window()->focusWidget() != button)
            return false;
        if (IsDialogToggle(button)) {
            if (QPushButton *confirm = ClickKeys::DefaultButton(button->window()))
                if (confirm->isEnabled())
                    confirm->click();
            return true;
        }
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

bool TakesReturnAsClick(const QAbstractButton *button)
{
    return !IsDialogToggle(button);
}

QPushButton *DefaultButton(QWidget *window)
{
    // As QDialog finds it for a Return no control took.
    for (QPushButton *button : window->findChildren<QPushButton *>())
        if (button->window() == window && button->isDefault() && button->isVisible())
            return button;
    return nullptr;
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
