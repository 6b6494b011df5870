#ifndef QUEUELYRICS_H
#define QUEUELYRICS_H

#include "widget/formBottom/QueuePlaceholder.h"

// Placeholder pane of the "Now play" page.
class QueueLyrics : public QueuePlaceholder
{
    Q_OBJECT
public:
    explicit QueueLyrics(QWidget *parent = nullptr);
};

#endif // QUEUELYRICS_H
