/*
 * Supplies context and text; the base class does the translating.
 */
#include "widget/formBottom/QueueArtist.h"

QueueArtist::QueueArtist(QWidget *parent)
    : QueuePlaceholder("QueueArtist", QT_TRANSLATE_NOOP("QueueArtist", "coming soon~ artist!"), parent)
{
}
