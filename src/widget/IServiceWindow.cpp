#include "widget/IServiceWindow.h"

#include "widget/PageLink.h"

IServiceWindow::IServiceWindow(QWidget *parent, const QString &addr, const int &eventID)
    : QWidget(parent)
{
    Q_UNUSED(addr)
    Q_UNUSED(eventID)
    PageLink::Connect(this, parent);
    PageLink::ConnectByName(this, "SigRespLogout()", parent, "SlotRespAirableLogout()");
}

IServiceWindow::~IServiceWindow() = default;

void IServiceWindow::SetServiceList(QList<CJsonNode> list)
{
    m_List = list;
}

void IServiceWindow::SlotAddWidget(QWidget *widget, QString title)
{
    emit SigAddWidget(widget, title);
}

void IServiceWindow::SlotRemoveWidget(QWidget *widget)
{
    emit SigRemoveWidget(widget);
}
