#ifndef PAGEFOCUS_H
#define PAGEFOCUS_H

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QAbstractItemView;
class QStackedWidget;
class QWidget;

// Where the keyboard focus goes when the page changes. The new page's list
// takes it when the user went to that page (a pick from the side menu, the
// play bar's title: see Visit), when the focus was in the page area, or when
// it left the area only because its control went with its page. Focus the
// user put in a bar otherwise stays there.
//
// Pages build themselves as their answers come: a list still hidden takes
// the focus once it shows, unless the user has moved the focus meanwhile,
// and so does a list shown above the one that has it, until the user acts
// (any key or mouse press in any of the program's windows); and a focused
// list marks its first row (or the current one) as soon as it has one, as
// an arrow marks a row, so the user sees where Return acts and the first
// arrow moves from there. So does a list of the page area that gets the
// focus, or is refilled under it, with no row marked (a box closed, a
// reload). A box the page opens moves the focus only for its own time:
// what the page area does meanwhile is kept for the focus's way back, and
// the focus goes back into the page area (its list, else its first
// control), even where the window would give it to a bar.
class PageFocus : public QObject
{
    Q_OBJECT
public:
    explicit PageFocus(QStackedWidget *stack, QObject *parent = nullptr);
    ~PageFocus() override;

    // While one lives, a page change is one the user asked for: its list
    // takes the focus wherever the focus is.
    class Visit
    {
    public:
        explicit Visit(PageFocus *focus);
        ~Visit();
        Visit(const Visit &) = delete;
        Visit &operator=(const Visit &) = delete;

    private:
        QPointer<PageFocus> m_Focus;
    };

    // No more focus moves: the window's widgets are closing.
    void Stop();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void PageChanged();
    void FocusChanged(QWidget *old, QWidget *now);
    // The focus came back from a box to a control outside the page area:
    // the page's list takes it, or, on a page that lists nothing, the
    // page's first control.
    void BackToPage();
    // The waiting page's list takes the focus, once one shows.
    void TakeWaiting();
    // The shown list of the page that takes the focus and comes first on
    // screen (top, then left), if any: the order the lists were made in
    // says nothing about where the page lays them out.
    QAbstractItemView *ShownList(QWidget *page) const;
    void Focus(QAbstractItemView *view);
    // The current row, else the first once there is one, is marked.
    void MarkFirstRow();
    // The focused list of the page area, watched for a refill that leaves
    // it with no row marked.
    void Watch(QAbstractItemView *view);
    void MarkUnmarked();
    // A press of the user's, in any window.
    static bool IsUserPress(const QEvent *event);

    QStackedWidget *m_Stack = nullptr;
    // The views below are held as widgets: the focus leaves a view in its
    // own destructor, when it is a view no more and only a QObject cast
    // (AsView) may read it.
    static QAbstractItemView *AsView(const QPointer<QWidget> &widget);

    int m_nVisits = 0;
    // The focus is in the page area, or it left it only because the control
    // that had it went (with its page).
    bool m_bPageFocus = false;
    // A page whose list takes the focus once it shows, while the focus is
    // still where it was at the page change.
    QPointer<QWidget> m_Waiting;
    QPointer<QWidget> m_FocusLeft;
    // The list of the current page given the focus, until the user takes
    // over (a key, a click, the wheel, the focus moved): a list its page
    // shows above it meanwhile takes the focus instead, as the page's
    // answers may come in any order.
    QPointer<QWidget> m_Placed;
    QPointer<QWidget> m_PlacedPage;
    // A box (or menu) has the focus, opened while the page area had it.
    bool m_bInBox = false;
    bool m_bBoxFromPage = false;
    bool m_bBackQueued = false;
    // One look at the page per turn, however many of its lists show.
    bool m_bTakeQueued = false;
    // The control of the page area a wait took the focus from, by disabling
    // it or its page, until the focus goes elsewhere.
    QPointer<QWidget> m_Disabled;
    bool m_bRestoreQueued = false;
    // The list given the focus, until its first row is marked.
    QPointer<QWidget> m_Marking;
    QMetaObject::Connection m_RowsIn;
    QMetaObject::Connection m_Reset;
    // The press being delivered and its first receiver, to tell it on its
    // way up; cleared when the next press comes to a window.
    const QEvent *m_LastPress = nullptr;
    int m_LastPressType = 0;
    ulong m_nLastPressTime = 0;
    QPointer<QWidget> m_LastPressAt;
    QPointer<QWidget> m_Watched;
    // Its current row before a refill took it, or -1.
    int m_nWatchedRow = -1;
    bool m_bMarkQueued = false;
    QMetaObject::Connection m_WatchedRows;
    QMetaObject::Connection m_WatchedReset;
    QMetaObject::Connection m_WatchedRemoved;
};

#endif // PAGEFOCUS_H
