#ifndef LOOKCHANGES_H
#define LOOKCHANGES_H

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QWidget>

// Every change of a widget's look while it lives, as "object:event": a
// style sheet set (each widget it repolishes tells a StyleChange), a tool
// tip, a show or hide. An event that repeats what is shown changes nothing.
class LookChanges : public QObject
{
public:
    LookChanges() { QCoreApplication::instance()->installEventFilter(this); }

    QStringList Seen() const { return m_Seen; }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        const char *kind = nullptr;
        switch (event->type()) {
        case QEvent::StyleChange:
            kind = "StyleChange";
            break;
        case QEvent::ToolTipChange:
            kind = "ToolTipChange";
            break;
        case QEvent::ShowToParent:
            kind = "Show";
            break;
        case QEvent::HideToParent:
            kind = "Hide";
            break;
        default:
            break;
        }
        if (kind && object->isWidgetType())
            m_Seen << object->objectName() + ":" + kind;
        return false;
    }

private:
    QStringList m_Seen;
};

#endif // LOOKCHANGES_H
