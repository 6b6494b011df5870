#include "util/ClickKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

bool IsReturn(const QKeyEvent *key)
{
    return !key->isAutoRepeat() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

class ReturnFilter : public QObject
{
public:
    explicit ReturnFilter(QAbstractButton *button)
        : QObject(button)
        , m_pButton(button)
    {
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object == m_pButton && event->type() == QEvent::KeyPress
            && IsReturn(static_cast<const QKeyEvent *>(event))) {
            if (m_pButton->isEnabled())
                m_pButton->click();
            return true;
        }
        return QObject::eventFilter(object, event);
    }

private:
    QAbstractButton *m_pButton;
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

void PressOnReturn(QAbstractButton *button)
{
    button->installEventFilter(new ReturnFilter(button));
}

} // namespace ClickKeys
