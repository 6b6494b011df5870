/*
 * Keeps what its slots are called with in plain lists and a counter, to be compared afterwards.
 */
#include "support/PageHost.h"

PageHost::PageHost(QWidget *parent)
    : QWidget(parent)
{
}

void PageHost::SlotAddWidget(QWidget *widget, QString title)
{
    pages << widget;
    titles << title;
}

void PageHost::SlotRemoveWidget(QWidget *widget)
{
    removed << widget;
}

void PageHost::SlotRespAirableLogout()
{
    ++logouts;
}
