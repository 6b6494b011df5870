#include "widget/InputWindow.h"

#include "widget/PageLink.h"

InputWindow::InputWindow(QWidget *parent, const QString &addr)
    : QWidget(parent)
{
    Q_UNUSED(addr)
    PageLink::Connect(this, parent);
}

InputWindow::~InputWindow() = default;

void InputWindow::SetInputList(QList<CJsonNode> list)
{
    m_List = list;
}

void InputWindow::SlotAddWidget(QWidget *widget, QString title)
{
    emit SigAddWidget(widget, title);
}

void InputWindow::SlotRemoveWidget(QWidget *widget)
{
    emit SigRemoveWidget(widget);
}
