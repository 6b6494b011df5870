#include "support/TestPageHost.h"

TestPageHost::TestPageHost(QWidget *parent)
    : QWidget(parent)
{
}

void TestPageHost::SlotAddWidget(QWidget *widget, QString title)
{
    pages << widget;
    titles << title;
}

void TestPageHost::SlotRemoveWidget(QWidget *widget)
{
    removed << widget;
}

void TestPageHost::SlotRespAirableLogout()
{
    ++logouts;
}
