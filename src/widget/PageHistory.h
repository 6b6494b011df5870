#ifndef PAGEHISTORY_H
#define PAGEHISTORY_H

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QStackedWidget;
class QWidget;
class TopWindow;

// The browser-like history of the main window's pages and the one place
// pages are freed. A page that leaves the history for good is muted (see
// PageState) and its requests are given up; it is deleted once no nested
// event loop runs below, since it may still be inside one of its own waits.
class PageHistory : public QObject
{
    Q_OBJECT
public:
    // Pages in the history, the current one included; a push past it drops the oldest.
    static constexpr int kMax = 64;

    // The start page is never muted nor freed, and may be pushed from
    // anywhere; kept pages (the owner's own) are never freed here.
    PageHistory(QStackedWidget *stack, TopWindow *titles, QWidget *startPage, std::function<bool(const QWidget *)> kept,
                QObject *parent = nullptr);

    // False when the push comes from a page or session that is over: the
    // page then goes too, unless it is in the history.
    bool Admit(QWidget *page, const QObject *from);
    // Puts the page on top of the current one; the pages ahead of it go.
    // The page stays bound to the device session it was made in (bound by
    // its Page base where it is made; a widget that is no Page is bound here),
    // whatever parent the stack gives it.
    void Push(QWidget *page, const QString &title);
    // Takes the page off with its title; false when it is not there.
    bool TakeOff(QWidget *page);
    // Takes the page off and lets it go.
    void Remove(QWidget *page);
    void Clear();
    void Back();
    void Forward();
    // Shows the current page's title and the buttons that apply.
    void UpdateTitle();
    // A page that left the history for good: freed once no request waits.
    void Retire(QWidget *page);
    // No more freeing: the window goes.
    void Stop();

private:
    void Reap();

    QStackedWidget *m_pStack = nullptr;
    TopWindow *m_pTitles = nullptr;
    QWidget *m_pStartPage = nullptr;
    std::function<bool(const QWidget *)> m_Kept;

    // Pages off the history that wait for the nested loops to end.
    QList<QPointer<QWidget>> m_Retired;
    // Deepest event loop level at which nothing waits.
    int m_nIdleLevel = 1;
};

#endif // PAGEHISTORY_H
