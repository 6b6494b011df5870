#include "util/PageState.h"

#include <QObject>
#include <QVariant>

namespace {
const char *kLeft = "rynPageLeft";
} // namespace

void PageState::SetLeft(QObject *page)
{
    if (page)
        page->setProperty(kLeft, true);
}

bool PageState::HasLeft(const QObject *object)
{
    for (const QObject *o = object; o; o = o->parent()) {
        if (o->property(kLeft).toBool())
            return true;
    }
    return false;
}
