#include "widget/UpdateWindow.h"

#include "widget/PageLink.h"

UpdateWindow::UpdateWindow(QWidget *parent)
    : QWidget(parent)
{
    PageLink::Connect(this, parent);
}

UpdateWindow::~UpdateWindow() = default;

void UpdateWindow::SlotAddWidget(QWidget *widget, QString title)
{
    emit SigAddWidget(widget, title);
}

void UpdateWindow::SlotRemoveWidget(QWidget *widget)
{
    emit SigRemoveWidget(widget);
}
