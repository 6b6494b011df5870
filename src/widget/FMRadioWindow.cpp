#include "widget/FMRadioWindow.h"

#include "widget/PageLink.h"

FMRadioWindow::FMRadioWindow(QWidget *parent, const QString &addr, const int &eventID)
    : QWidget(parent)
{
    Q_UNUSED(addr)
    Q_UNUSED(eventID)
    PageLink::Connect(this, parent);
}

FMRadioWindow::~FMRadioWindow() = default;

void FMRadioWindow::AddWidgetItem()
{
}

void FMRadioWindow::RequestList()
{
}

void FMRadioWindow::SlotEventFmSeeking(CJsonNode node)
{
    Q_UNUSED(node)
}

void FMRadioWindow::SlotEventFmSeek(CJsonNode node)
{
    Q_UNUSED(node)
}

void FMRadioWindow::SlotEventFmSeekStop(CJsonNode node)
{
    Q_UNUSED(node)
}

void FMRadioWindow::SlotEventFmAdd(CJsonNode node)
{
    Q_UNUSED(node)
}

void FMRadioWindow::SlotEventFmDel(CJsonNode node)
{
    Q_UNUSED(node)
}

void FMRadioWindow::SlotEventFmSet(CJsonNode node)
{
    Q_UNUSED(node)
}

void FMRadioWindow::SlotAddWidget(QWidget *widget, QString title)
{
    emit SigAddWidget(widget, title);
}

void FMRadioWindow::SlotRemoveWidget(QWidget *widget)
{
    emit SigRemoveWidget(widget);
}
