#include "util/PageState.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

namespace {
const char *kLeft = "rynPageLeft";
const char *kOpener = "rynPageOpener";
// Openers followed one after another (a box opened from a box); far more
// than any real chain, and a bound should two ever follow each other.
const int kMaxFollowed = 32;

bool HasLeft(const QObject *object, int followed)
{
    for (const QObject *o = object; o; o = o->parent()) {
        if (o->property(kLeft).toBool())
            return true;
        const QVariant link = o->property(kOpener);
        if (link.isValid() && followed < kMaxFollowed) {
            // An opener that is gone has left too.
            const QPointer<QObject> opener = link.value<QPointer<QObject>>();
            if (!opener || HasLeft(opener.data(), followed + 1))
                return true;
        }
    }
    return false;
}
} // namespace

void PageState::SetLeft(QObject *page)
{
    if (page)
        page->setProperty(kLeft, true);
}

bool PageState::HasLeft(const QObject *object)
{
    return ::HasLeft(object, 0);
}

void PageState::Follow(QObject *object, QObject *opener)
{
    if (object && opener && object != opener)
        object->setProperty(kOpener, QVariant::fromValue(QPointer<QObject>(opener)));
}

void PageState::Unfollow(QObject *object)
{
    if (object)
        object->setProperty(kOpener, QVariant());
}
