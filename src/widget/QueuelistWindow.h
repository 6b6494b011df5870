#ifndef QUEUELISTWINDOW_H
#define QUEUELISTWINDOW_H

#include <QList>
#include <QString>
#include <QWidget>

#include "util/CJsonNode.h"

// Page shell: the main window creates it and calls these operations; the
// page itself is filled in with its own feature.
class QueuelistWindow : public QWidget
{
    Q_OBJECT
public:
    explicit QueuelistWindow(QWidget *parent = nullptr, const QString &addr = QString(), const int &eventID = -1);
    ~QueuelistWindow() override;

    void SetPlayInfo(CJsonNode node);
    void SetQueueList(CJsonNode node);

signals:
    void SigAddWidget(QWidget *widget, QString title);
    void SigRemoveWidget(QWidget *widget);
    void SigRemoveQueueWidget();
    void SigUpdateTimeStamp(uint timestamp);

public slots:
    void SlotAddWidget(QWidget *widget, QString title);
    void SlotRemoveWidget(QWidget *widget);

private:
    CJsonNode m_PlayInfo;
    CJsonNode m_QueueList;
};

#endif // QUEUELISTWINDOW_H
