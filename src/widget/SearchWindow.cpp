#include "widget/SearchWindow.h"

#include "widget/PageLink.h"

SearchWindow::SearchWindow(QWidget *parent, const QString &addr)
    : QWidget(parent)
{
    Q_UNUSED(addr)
    PageLink::Connect(this, parent);
}

SearchWindow::~SearchWindow() = default;

void SearchWindow::Search(QString keyword)
{
    m_strKeyword = keyword;
}

void SearchWindow::SlotAddWidget(QWidget *widget, QString title)
{
    emit SigAddWidget(widget, title);
}

void SearchWindow::SlotRemoveWidget(QWidget *widget)
{
    emit SigRemoveWidget(widget);
}
