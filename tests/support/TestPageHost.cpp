#include "support/TestPageHost.h"

#include <QCoreApplication>

#include "widget/Page.h"
#include "widget/PageHistory.h"
#include "widget/TopWindow.h"

TestPageHost::TestPageHost(QWidget *parent)
    : QStackedWidget(parent)
    , m_pTitles(new TopWindow)
    , m_pHistory(new PageHistory(
          this, m_pTitles.get(), nullptr, [](const QWidget *) { return false; }, this))
{
    // A test runs no loop of its own: the history learns the test's level as
    // the one where nothing waits.
    QCoreApplication::processEvents();
}

TestPageHost::~TestPageHost()
{
    m_pHistory->Stop();
}

void TestPageHost::Retire(QWidget *page)
{
    m_pHistory->Retire(page);
}

void TestPageHost::SlotAddWidget(QWidget *widget, QString title)
{
    // Admitted as the main window admits a push: by its history.
    if (!m_pHistory->Admit(widget, sender()))
        return;
    if (Page *page = qobject_cast<Page *>(widget))
        Page::TakeOver(page, this);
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
