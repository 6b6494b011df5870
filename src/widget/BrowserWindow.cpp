#include "widget/BrowserWindow.h"

#include "widget/PageLink.h"

BrowserWindow::BrowserWindow(QWidget *parent, const QString &addr, const int &eventID, QString path)
    : QWidget(parent)
{
    Q_UNUSED(addr)
    Q_UNUSED(eventID)
    Q_UNUSED(path)
    PageLink::Connect(this, parent);
    PageLink::ConnectByName(this, "SigCopyHere(bool,QString,QString,int)", parent, "SlotCopyHere(bool,QString,QString,int)");
    PageLink::ConnectByName(this, "SigBrowserPath(QString)", parent, "SlotBrowserPath(QString)");
}

BrowserWindow::~BrowserWindow() = default;

void BrowserWindow::RequestRoot(QString ext)
{
    Q_UNUSED(ext)
}

void BrowserWindow::SlotAddWidget(QWidget *widget, QString title)
{
    emit SigAddWidget(widget, title);
}

void BrowserWindow::SlotRemoveWidget(QWidget *widget)
{
    emit SigRemoveWidget(widget);
}
