#include "widget/QueuelistWindow.h"

#include "widget/PageLink.h"

QueuelistWindow::QueuelistWindow(QWidget *parent, const QString &addr, const int &eventID)
    : QWidget(parent)
{
    Q_UNUSED(addr)
    Q_UNUSED(eventID)
    PageLink::Connect(this, parent);
    PageLink::ConnectByName(this, "SigRemoveQueueWidget()", parent, "SlotRemoveQueueWidget()");
}

QueuelistWindow::~QueuelistWindow() = default;

void QueuelistWindow::SetPlayInfo(CJsonNode node)
{
    m_PlayInfo = node;
}

void QueuelistWindow::SetQueueList(CJsonNode node)
{
    m_QueueList = node;
}

void QueuelistWindow::SlotAddWidget(QWidget *widget, QString title)
{
    emit SigAddWidget(widget, title);
}

void QueuelistWindow::SlotRemoveWidget(QWidget *widget)
{
    emit SigRemoveWidget(widget);
}
