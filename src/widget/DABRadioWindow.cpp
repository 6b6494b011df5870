#include "widget/DABRadioWindow.h"

#include "widget/PageLink.h"

DABRadioWindow::DABRadioWindow(QWidget *parent, const QString &addr)
    : QWidget(parent)
{
    Q_UNUSED(addr)
    PageLink::Connect(this, parent);
}

DABRadioWindow::~DABRadioWindow() = default;

void DABRadioWindow::AddWidgetItem()
{
}

void DABRadioWindow::RequestList()
{
}

void DABRadioWindow::SlotEventDabSeek(CJsonNode node)
{
    Q_UNUSED(node)
}

void DABRadioWindow::SlotEventDabSeekStop(CJsonNode node)
{
    Q_UNUSED(node)
}

void DABRadioWindow::SlotEventDabDel(CJsonNode node)
{
    Q_UNUSED(node)
}

void DABRadioWindow::SlotEventDabSet(CJsonNode node)
{
    Q_UNUSED(node)
}

void DABRadioWindow::SlotAddWidget(QWidget *widget, QString title)
{
    emit SigAddWidget(widget, title);
}

void DABRadioWindow::SlotRemoveWidget(QWidget *widget)
{
    emit SigRemoveWidget(widget);
}
