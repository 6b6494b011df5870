#include "widget/SetupWindow.h"

#include "widget/PageLink.h"

SetupWindow::SetupWindow(QWidget *parent, const QString &addr)
    : QWidget(parent)
{
    Q_UNUSED(addr)
    PageLink::Connect(this, parent);
}

SetupWindow::~SetupWindow() = default;

void SetupWindow::SetNodeList(QList<CJsonNode> list, int eventID)
{
    m_List = list;
    m_nEventID = eventID;
}

void SetupWindow::SlotAddWidget(QWidget *widget, QString title)
{
    emit SigAddWidget(widget, title);
}

void SetupWindow::SlotRemoveWidget(QWidget *widget)
{
    emit SigRemoveWidget(widget);
}
