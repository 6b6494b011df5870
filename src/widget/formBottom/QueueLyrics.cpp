/*
 * Supplies context and text; translation happens in the base class.
 */
#include "widget/formBottom/QueueLyrics.h"

QueueLyrics::QueueLyrics(QWidget *parent)
    : QueuePlaceholder("QueueLyrics", QT_TRANSLATE_NOOP("QueueLyrics", "coming soon~ lyrics!"), parent)
{
}
