#ifndef PAGE_H
#define PAGE_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// The page contract, kept by this base rather than by each page: a page is
// made by its opener and hands its push and pop requests to it; an opener
// that is a page relays them on. The host at the top of the chain (the main
// window) takes a page's requests over at its push (TakeOver): the opener
// may leave the history before the page.
//
// A page is made where it will show: in the page stack of its opener's
// window when that window has one (SetPlace), so the push moves nothing and
// re-styles nothing; else under its opener. Until its push it follows its
// opener as a Qt child would: it is muted once the opener has left, and the
// window's history frees it with the opener.
//
// The page is bound to its opener's device session here, before anything of
// the page's own is made, so every manager and client of the page is of
// that session.
class Page : public QWidget
{
    Q_OBJECT
public:
    // The page's requests go to host from now on, no longer to its opener.
    template <class Host>
    static void TakeOver(Page *page, Host *host);

    // Pages opened from inside window are made in place from now on.
    static void SetPlace(QWidget *window, QWidget *place);

    // The widget that made the page.
    QWidget *Opener() const { return m_pOpener; }

    // Connects from's signal to to's slot when both exist (normalized
    // signatures without the SIGNAL/SLOT markers, e.g. "SigX(int)"), for a
    // request only some openers take. A signal from lacks is a fault of the
    // page (its request would go nowhere): it is logged with from's class.
    static bool ConnectByName(QObject *from, const char *signal, QObject *to, const char *slot);

signals:
    void SigAddWidget(QWidget *widget, QString title);
    void SigRemoveWidget(QWidget *widget);

public slots:
    // Pushes and removals of the pages this one opens climb to the window.
    void SlotAddWidget(QWidget *widget, QString title);
    void SlotRemoveWidget(QWidget *widget);

protected:
    explicit Page(QWidget *opener);

private:
    // From the push on, the page no longer leaves nor goes with its opener.
    void LeaveOpener();

    QPointer<QWidget> m_pOpener;
};

template <class Host>
void Page::TakeOver(Page *page, Host *host)
{
    if (QObject *opener = page->Opener()) {
        QObject::disconnect(page, &Page::SigAddWidget, opener, nullptr);
        QObject::disconnect(page, &Page::SigRemoveWidget, opener, nullptr);
    }
    page->LeaveOpener();
    QObject::connect(page, &Page::SigAddWidget, host, &Host::SlotAddWidget, Qt::UniqueConnection);
    QObject::connect(page, &Page::SigRemoveWidget, host, &Host::SlotRemoveWidget, Qt::UniqueConnection);
}

#endif // PAGE_H
