#ifndef QUEUEARTIST_H
#define QUEUEARTIST_H

#include "widget/formBottom/QueuePlaceholder.h"

// Placeholder pane of the "Now play" page.
class QueueArtist : public QueuePlaceholder
{
    Q_OBJECT
public:
    explicit QueueArtist(QWidget *parent = nullptr);
};

#endif // QUEUEARTIST_H
