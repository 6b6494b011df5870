#include "widget/PageHistory.h"

#include <QAbstractEventDispatcher>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>

#include "network/TCPClient.h"
#include "util/DeviceSession.h"
#include "util/PageState.h"
#include "util/log.h"
#include "widget/Page.h"
#include "widget/TopWindow.h"

PageHistory::PageHistory(QStackedWidget *stack, TopWindow *titles, QWidget *startPage,
                         std::function<bool(const QWidget *)> kept, QObject *parent)
    : QObject(parent)
    , m_pStack(stack)
    , m_pTitles(titles)
    , m_pStartPage(startPage)
    , m_Kept(std::move(kept))
{
    // The loop that will run the window is one level above its construction.
    m_nIdleLevel = QThread::currentThread()->loopLevel() + 1;
    // Pages are made in the stack, so their push re-styles nothing.
    Page::SetPlace(stack->window(), stack);

    // Pages that left the history while something waited go once it is over.
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &PageHistory::Reap);
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, &PageHistory::Reap);
}

void PageHistory::Stop()
{
    disconnect(QAbstractEventDispatcher::instance(), nullptr, this, nullptr);
}

namespace {
// The widget that made page.
const QObject *Opener(const QWidget *page)
{
    const Page *made = qobject_cast<const Page *>(page);
    return made ? made->Opener() : page->parent();
}
} // namespace

bool PageHistory::Admit(QWidget *page, const QObject *from)
{
    // Late answers of a page that has left, and pages made under one of an
    // ended session, push nothing.
    if (page == m_pStartPage
        || !(DeviceSession::Of(page) != DeviceSession::Current() || PageState::HasLeft(from)
             || PageState::HasLeft(Opener(page))))
        return true;
    LogWarning("a push from a page or session that is over");
    if (m_pStack->indexOf(page) < 0)
        Retire(page);
    return false;
}

void PageHistory::Push(QWidget *page, const QString &title)
{
    // A page that is already on the stack moves to the top rather than
    // standing twice.
    TakeOff(page);
    // The page keeps the session it was made in, which its Page base bound
    // already (a widget that is no Page: here, before the stack adopts it).
    if (page != m_pStartPage)
        DeviceSession::Bind(page, DeviceSession::Of(page));

    const int current = m_pStack->currentIndex();
    for (int i = m_pStack->count() - 1; i > current; --i) {
        QWidget *cut = m_pStack->widget(i);
        m_pStack->removeWidget(cut);
        m_pTitles->RemoveTitle(i);
        Retire(cut);
    }

    const int index = m_pStack->addWidget(page);
    m_pStack->setCurrentIndex(index);
    m_pTitles->InsertTitle(index, title);

    while (m_pStack->count() > kMax) {
        QWidget *oldest = m_pStack->widget(0);
        m_pStack->removeWidget(oldest);
        m_pTitles->RemoveTitle(0);
        Retire(oldest);
    }
    m_pStack->setCurrentWidget(page);
    UpdateTitle();
}

bool PageHistory::TakeOff(QWidget *page)
{
    const int index = page ? m_pStack->indexOf(page) : -1;
    if (index < 0)
        return false;

    int current = m_pStack->currentIndex();
    if (index < current || (index == current && current > 0))
        --current;
    m_pStack->removeWidget(page);
    m_pTitles->RemoveTitle(index);
    if (m_pStack->count() > 0)
        m_pStack->setCurrentIndex(qMin(current, m_pStack->count() - 1));
    return true;
}

void PageHistory::Remove(QWidget *page)
{
    if (TakeOff(page))
        Retire(page);
    UpdateTitle();
}

void PageHistory::Clear()
{
    for (int i = m_pStack->count() - 1; i >= 0; --i) {
        QWidget *page = m_pStack->widget(i);
        m_pStack->removeWidget(page);
        m_pTitles->RemoveLastTitle();
        Retire(page);
    }
}

void PageHistory::Back()
{
    if (m_pStack->currentIndex() > 0)
        m_pStack->setCurrentIndex(m_pStack->currentIndex() - 1);
    UpdateTitle();
}

void PageHistory::Forward()
{
    if (m_pStack->currentIndex() < m_pStack->count() - 1)
        m_pStack->setCurrentIndex(m_pStack->currentIndex() + 1);
    UpdateTitle();
}

void PageHistory::UpdateTitle()
{
    const int current = m_pStack->currentIndex();
    const int count = m_pStack->count();
    if (current >= 0 && count > 0)
        m_pTitles->ShowTitle(current);
    else
        m_pTitles->ClearShownTitle();
    m_pTitles->GetBtnNext()->setEnabled(current >= 0 && current < count - 1);
    m_pTitles->GetBtnPrev()->setEnabled(current > 0);
    m_pTitles->GetBtnHome()->setEnabled(true);
}

void PageHistory::Retire(QWidget *page)
{
    if (!page || page == m_pStartPage || m_Kept(page))
        return;

    // Muted from now on; what it still waits for is given up.
    PageState::SetLeft(page);
    const auto abortAll = [](QWidget *owner) {
        for (TCPClient *client : owner->findChildren<TCPClient *>())
            client->AbortAll();
    };
    abortAll(page);
    // So are those of the pages it made that wait for their push in the
    // stack: they have left with it.
    for (QWidget *made : m_pStack->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (m_pStack->indexOf(made) < 0 && PageState::HasLeft(made))
            abortAll(made);
    }

    if (!m_Retired.contains(page))
        m_Retired.append(page);
    Reap();
}

void PageHistory::Reap()
{
    // A page may still be inside one of its own requests or dialogs, in a
    // nested event loop below this call: it goes only once every such loop
    // has ended.
    const int level = QThread::currentThread()->loopLevel();
    m_nIdleLevel = qMin(m_nIdleLevel, level);
    if (m_Retired.isEmpty() || level > m_nIdleLevel)
        return;
    QList<QPointer<QWidget>> pages = m_Retired;
    m_Retired.clear();
    // The pages made in the stack that wait for their push go with their
    // opener, as its Qt children would: one whose opener has left is never
    // admitted.
    for (QWidget *made : m_pStack->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (m_pStack->indexOf(made) < 0 && PageState::HasLeft(made))
            pages << made;
    }
    for (const QPointer<QWidget> &page : qAsConst(pages)) {
        if (page && m_pStack->indexOf(page) < 0 && !m_Kept(page))
            page->deleteLater();
    }
}
