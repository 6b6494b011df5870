#include "widget/PlaylistWindow.h"

#include "widget/PageLink.h"

PlaylistWindow::PlaylistWindow(QWidget *parent, const QString &addr)
    : QWidget(parent)
{
    Q_UNUSED(addr)
    PageLink::Connect(this, parent);
}

PlaylistWindow::~PlaylistWindow() = default;

void PlaylistWindow::SetMode(int mode)
{
    m_nMode = mode;
}

void PlaylistWindow::RequestPlaylist()
{
}

void PlaylistWindow::SlotAddWidget(QWidget *widget, QString title)
{
    emit SigAddWidget(widget, title);
}

void PlaylistWindow::SlotRemoveWidget(QWidget *widget)
{
    emit SigRemoveWidget(widget);
}
