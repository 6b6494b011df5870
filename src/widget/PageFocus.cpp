#include "widget/PageFocus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QInputEvent>
#include <QItemSelectionModel>
#include <QLayout>
#include <QStackedWidget>

#include "widget/formBottom/ViewCursor.h"

PageFocus::PageFocus(QStackedWidget *stack, QObject *parent)
    : QObject(parent)
    , m_Stack(stack)
{
    connect(stack, &QStackedWidget::currentChanged, this, &PageFocus::PageChanged);
    connect(qApp, &QApplication::focusChanged, this, &PageFocus::FocusChanged);
    // Lists that show after the page change, and the user's presses
    // anywhere, menus and boxes too: see eventFilter.
    qApp->installEventFilter(this);
}

PageFocus::~PageFocus() = default;

PageFocus::Visit::Visit(PageFocus *focus)
    : m_Focus(focus)
{
    if (m_Focus)
        ++m_Focus->m_nVisits;
}

PageFocus::Visit::~Visit()
{
    if (m_Focus)
        --m_Focus->m_nVisits;
}

void PageFocus::Stop()
{
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    qApp->removeEventFilter(this);
    if (m_Stack)
        disconnect(m_Stack, nullptr, this, nullptr);
    m_Waiting.clear();
    m_Placed.clear();
    m_Marking.clear();
    disconnect(m_RowsIn);
    disconnect(m_Reset);
    Watch(nullptr);
}

// The stack gives the focus to the first widget of the new page that takes
// it, as often a rating star, so that the next key would rate: the page's
// list takes it instead. So it does when the focused control left with its
// page and Qt passed the focus on to a bar (the play bar's title, where the
// next Return opens the Now-play page).
void PageFocus::PageChanged()
{
    m_Waiting.clear();
    m_Placed.clear();
    m_Disabled.clear();
    QWidget *focus = QApplication::focusWidget();
    QWidget *page = m_Stack->currentWidget();
    const bool inPage = !focus || focus == m_Stack || m_Stack->isAncestorOf(focus);
    if (!page || !(m_nVisits > 0 || inPage || m_bPageFocus))
        return;
    if (QAbstractItemView *view = ShownList(page)) {
        Focus(view);
        return;
    }
    m_Waiting = page;
}

void PageFocus::FocusChanged(QWidget *old, QWidget *now)
{
    QWidget *window = m_Stack->window();
    // A box or a menu holds the focus for its own time; where it goes back
    // to is the main window's business.
    if (now && now->window() != window) {
        if (!m_bInBox)
            m_bBoxFromPage = m_bPageFocus;
        m_bInBox = true;
        return;
    }
    // Back from a box, the window gives the focus to the control that had
    // it, or, when a wait took it from the page's list meanwhile, to the
    // window's first control, the side-menu button: one opened from the
    // page area gives it back to the page area.
    const bool back = now && (!old || old->window() != window);
    if (back) {
        if (m_bInBox && m_bBoxFromPage && !m_Stack->isAncestorOf(now) && !m_bBackQueued) {
            m_bBackQueued = true;
            QMetaObject::invokeMethod(this, &PageFocus::BackToPage, Qt::QueuedConnection);
        }
        m_bInBox = false;
    }
    // A wait that disables the page takes the focus from its list; the list
    // gets it back once enabled (see eventFilter), and is still watched.
    const bool disabled = old && !now && !old->isEnabled() && m_Stack->isAncestorOf(old);
    m_Disabled = disabled ? old : nullptr;
    QAbstractItemView *list = qobject_cast<QAbstractItemView *>(now);
    if (!disabled)
        Watch(list && m_Stack->isAncestorOf(list) ? list : nullptr);
    if (now && m_Stack->isAncestorOf(now))
        m_bPageFocus = true;
    else if (old && old->isVisible() && !disabled && old->window() == window)
        m_bPageFocus = false; // moved on by the user, not by a control that left
    // The user (or a box) took the focus somewhere while a list waited, or
    // from the list placed.
    if (now && old && old->isVisible() && old->window() == now->window()) {
        m_Waiting.clear();
        if (old == m_Placed)
            m_Placed.clear();
    }
    MarkUnmarked();
}

QAbstractItemView *PageFocus::AsView(const QPointer<QWidget> &widget)
{
    return qobject_cast<QAbstractItemView *>(widget.data());
}

void PageFocus::BackToPage()
{
    m_bBackQueued = false;
    QWidget *page = m_Stack->currentWidget();
    QWidget *focus = QApplication::focusWidget();
    if (!page || !focus || focus->window() != m_Stack->window() || m_Stack->isAncestorOf(focus))
        return;
    // A wait holds the page: its list takes the focus once it is enabled.
    if (!page->isEnabled()) {
        m_Waiting = page;
        return;
    }
    if (QAbstractItemView *view = ShownList(page)) {
        Focus(view);
        return;
    }
    // Nothing listed: the page's first control.
    for (QWidget *control = page->nextInFocusChain(); control && control != page;
         control = control->nextInFocusChain()) {
        if (page->isAncestorOf(control) && control->isVisible() && control->isEnabled()
            && (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void PageFocus::Watch(QAbstractItemView *view)
{
    if (view == m_Watched)
        return;
    disconnect(m_WatchedRows);
    disconnect(m_WatchedReset);
    disconnect(m_WatchedRemoved);
    m_Watched = view;
    m_nWatchedRow = -1;
    QAbstractItemModel *model = view ? view->model() : nullptr;
    if (!model)
        return;
    // The rows of a refill come in parts, often one by one: one look once
    // they are in, and none while a row is marked.
    m_WatchedRows = connect(model, &QAbstractItemModel::rowsInserted, this, [this]() {
        QAbstractItemView *watched = AsView(m_Watched);
        if (m_bMarkQueued || !watched || watched->window()->focusWidget() != watched
            || (m_nWatchedRow < 0 && watched->selectionModel()
                && watched->selectionModel()->isSelected(watched->currentIndex())))
            return;
        m_bMarkQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this]() {
                m_bMarkQueued = false;
                MarkUnmarked();
            },
            Qt::QueuedConnection);
    });
    // The row the user was on, for the refill to mark again.
    const auto keep = [this]() {
        QAbstractItemView *watched = AsView(m_Watched);
        if (watched && watched->currentIndex().isValid())
            m_nWatchedRow = watched->currentIndex().row();
    };
    m_WatchedReset = connect(model, &QAbstractItemModel::modelAboutToBeReset, this, keep);
    m_WatchedRemoved = connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, keep);
}

void PageFocus::MarkUnmarked()
{
    QAbstractItemView *view = AsView(m_Watched);
    if (!view || !view->selectionModel() || view->window()->focusWidget() != view)
        return;
    // A view that gets the focus makes its first row current, unselected,
    // which paints nothing; the row a refill took goes before it.
    const QModelIndex current = view->currentIndex();
    if (m_nWatchedRow < 0 && current.isValid() && view->selectionModel()->isSelected(current))
        return;
    const int rows = view->model()->rowCount(view->rootIndex());
    if (rows == 0)
        return;
    const int row = m_nWatchedRow >= 0 ? qMin(m_nWatchedRow, rows - 1) : qMax(current.row(), 0);
    m_nWatchedRow = -1;
    const QModelIndex mark = ViewCursor::RowStart(view, row);
    if (mark.isValid())
        view->setCurrentIndex(mark);
}

bool PageFocus::IsUserPress(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

bool PageFocus::eventFilter(QObject *object, QEvent *event)
{
    if (!object->isWidgetType()) {
        // A press of the window system's comes to its window before any
        // widget: it is a new one, whatever its address.
        if (object->isWindowType() && IsUserPress(event))
            m_LastPress = nullptr;
        return false;
    }
    QWidget *widget = static_cast<QWidget *>(object);
    // The user acts: the list placed is the user's from now on, wherever
    // the press went (a bar, a button that takes no focus, a menu). A press
    // its receiver left goes up to the parents, maybe after it changed the
    // page: it counts once, at its first receiver.
    if (IsUserPress(event)) {
        // Qt builds one press after another at the same address, so the
        // address alone does not tell them apart: a press is remembered
        // only until the next comes to its window (see above), and one
        // with another time stamp is another.
        const ulong timestamp = static_cast<const QInputEvent *>(event)->timestamp();
        const bool upward = event == m_LastPress && event->type() == m_LastPressType && timestamp == m_nLastPressTime
                            && m_LastPressAt && widget->isAncestorOf(m_LastPressAt);
        if (!upward) {
            m_Placed.clear();
            m_LastPress = event;
            m_LastPressType = event->type();
            m_nLastPressTime = timestamp;
            m_LastPressAt = widget;
        }
        return false;
    }
    if (event->type() != QEvent::Show && event->type() != QEvent::EnabledChange)
        return false;
    if (m_Disabled && !m_bRestoreQueued && event->type() == QEvent::EnabledChange && widget->isEnabled()
        && (widget == m_Disabled || widget->isAncestorOf(m_Disabled))) {
        m_bRestoreQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this]() {
                m_bRestoreQueued = false;
                QWidget *back = m_Disabled;
                if (back && back->isEnabled() && back->isVisible() && !QApplication::focusWidget())
                    back->setFocus(Qt::OtherFocusReason);
            },
            Qt::QueuedConnection);
    }
    // A widget takes no focus while it is being shown, nor while a wait
    // holds its page disabled: once it is shown and enabled.
    if ((m_Waiting || m_Placed) && !m_bTakeQueued && qobject_cast<QAbstractItemView *>(object)) {
        QWidget *page = m_Waiting ? m_Waiting.data() : m_PlacedPage.data();
        if (page && page->isAncestorOf(widget)) {
            m_bTakeQueued = true;
            QMetaObject::invokeMethod(this, &PageFocus::TakeWaiting, Qt::QueuedConnection);
        }
    }
    return false;
}

void PageFocus::TakeWaiting()
{
    m_bTakeQueued = false;
    QWidget *page = m_Waiting ? m_Waiting.data() : m_PlacedPage.data();
    if (!page || m_Stack->currentWidget() != page)
        return;
    QAbstractItemView *view = ShownList(page);
    if (!view)
        return;
    // A list placed already gives the focus only to one shown above it, or
    // takes it back itself once it shows again: it lost it while hidden (at
    // the window's first show, Qt gives the focus to the first control that
    // shows), not to the user, who would have taken it over.
    if (!m_Waiting) {
        QWidget *focus = QApplication::focusWidget();
        if (!m_Placed || (view == m_Placed ? focus == m_Placed : focus != m_Placed))
            return;
    }
    m_Waiting.clear();
    Focus(view);
}

QAbstractItemView *PageFocus::ShownList(QWidget *page) const
{
    // Sections just shown have their places only once their layouts ran,
    // the outer ones first.
    if (page->layout())
        page->layout()->activate();
    for (QWidget *widget : page->findChildren<QWidget *>())
        if (widget->layout() && widget->isVisibleTo(page))
            widget->layout()->activate();
    QAbstractItemView *first = nullptr;
    QPoint firstAt;
    const QList<QAbstractItemView *> views = page->findChildren<QAbstractItemView *>();
    for (QAbstractItemView *view : views) {
        if (!view->isVisibleTo(page) || !view->isEnabled() || view->focusPolicy() == Qt::NoFocus)
            continue;
        const QPoint at = view->mapTo(page, QPoint(0, 0));
        if (!first || at.y() < firstAt.y() || (at.y() == firstAt.y() && at.x() < firstAt.x())) {
            first = view;
            firstAt = at;
        }
    }
    return first;
}

void PageFocus::Focus(QAbstractItemView *view)
{
    view->setFocus(Qt::OtherFocusReason);
    m_Placed = view;
    m_PlacedPage = m_Stack->currentWidget();
    disconnect(m_RowsIn);
    disconnect(m_Reset);
    m_Marking = view;
    MarkFirstRow();
    // Rows may come in several parts: the first one marks.
    if (m_Marking && view->model()) {
        m_RowsIn = connect(view->model(), &QAbstractItemModel::rowsInserted, this, &PageFocus::MarkFirstRow);
        m_Reset = connect(view->model(), &QAbstractItemModel::modelReset, this, &PageFocus::MarkFirstRow);
    }
}

void PageFocus::MarkFirstRow()
{
    QAbstractItemView *view = AsView(m_Marking);
    QAbstractItemModel *model = view ? view->model() : nullptr;
    // A list that lost the focus meanwhile marks its row when it gets it back.
    if (model && view->selectionModel() && view->window()->focusWidget() == view) {
        QModelIndex mark = view->currentIndex();
        if (!mark.isValid())
            mark = ViewCursor::RowStart(view, 0);
        if (!mark.isValid())
            return;
        // Selected as an arrow selects, so it is painted as one: a row that
        // is only current shows nothing.
        if (!view->selectionModel()->isSelected(mark))
            view->setCurrentIndex(mark);
    }
    m_Marking.clear();
    disconnect(m_RowsIn);
    disconnect(m_Reset);
}
