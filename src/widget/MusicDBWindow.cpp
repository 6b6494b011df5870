#include "widget/MusicDBWindow.h"

#include "widget/PageLink.h"

MusicDBWindow::MusicDBWindow(QWidget *parent, const QString &addr, const int &eventID)
    : QWidget(parent)
{
    Q_UNUSED(addr)
    Q_UNUSED(eventID)
    PageLink::Connect(this, parent);
    PageLink::ConnectByName(this, "SigUpdateFavoriteParent(int,int)", parent, "SlotUpdateFavoriteParent(int,int)");
    PageLink::ConnectByName(this, "SigUpdateRatingParent(int,int)", parent, "SlotUpdateRatingParent(int,int)");
}

MusicDBWindow::~MusicDBWindow() = default;

void MusicDBWindow::SetCategoryPage(int kind, int category)
{
    m_nKind = kind;
    m_nCategory = category;
}

void MusicDBWindow::RequestCategory(int id1, int id2)
{
    Q_UNUSED(id1)
    Q_UNUSED(id2)
}

void MusicDBWindow::SlotAddWidget(QWidget *widget, QString title)
{
    emit SigAddWidget(widget, title);
}

void MusicDBWindow::SlotRemoveWidget(QWidget *widget)
{
    emit SigRemoveWidget(widget);
}
