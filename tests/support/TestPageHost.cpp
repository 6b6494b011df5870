#include "support/TestPageHost.h"

TestPageHost::TestPageHost(QWidget *parent)
    : QStackedWidget(parent)
{
}

void TestPageHost::SlotAddWidget(QWidget *widget, QString title)
{
    pages << widget;
    titles << title;
    if (stackPages) {
        addWidget(widget);
        setCurrentWidget(widget);
    }
}

void TestPageHost::SlotRemoveWidget(QWidget *widget)
{
    removed << widget;
    if (stackPages)
        removeWidget(widget);
}

void TestPageHost::SlotRespAirableLogout()
{
    ++logouts;
}

void TestPageHost::SlotRemoveQueueWidget()
{
    ++queueCloses;
}

void TestPageHost::SlotUpdateFavoriteParent(int id, int favorite)
{
    favorites << qMakePair(id, favorite);
}

void TestPageHost::SlotUpdateRatingParent(int, int)
{
}

void TestPageHost::SlotBrowserPath(QString path)
{
    paths << path;
}

void TestPageHost::SlotCopyHere(bool, QString, QString, int)
{
    ++copies;
}
