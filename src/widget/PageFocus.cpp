#include "widget/PageFocus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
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
    if (m_Stack)
        disconnect(m_Stack, nullptr, this, nullptr);
    m_Waiting.clear();
    m_Placed.clear();
    m_Marking.clear();
    disconnect(m_RowsIn);
    disconnect(m_Reset);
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
    QWidget *focus = QApplication::focusWidget();
    QWidget *page = m_Stack->currentWidget();
    const bool inPage = !focus || focus == m_Stack || m_Stack->isAncestorOf(focus);
    if (!page || !(m_nVisits > 0 || inPage || m_bPageFocus))
        return;
    // Lists that show later, and what the user does in them: see eventFilter.
    const QList<QAbstractItemView *> views = page->findChildren<QAbstractItemView *>();
    for (QAbstractItemView *view : views) {
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
    }
    if (QAbstractItemView *view = ShownList(page)) {
        Focus(view);
        return;
    }
    m_Waiting = page;
}

void PageFocus::FocusChanged(QWidget *old, QWidget *now)
{
    if (now && m_Stack->isAncestorOf(now))
        m_bPageFocus = true;
    else if (old && old->isVisible())
        m_bPageFocus = false; // moved on by the user, not by a control that left
    // The user (or a box) took the focus somewhere while a list waited, or
    // from the list placed.
    if (now && old && old->isVisible()) {
        m_Waiting.clear();
        if (old == m_Placed)
            m_Placed.clear();
    }
}

bool PageFocus::eventFilter(QObject *object, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::EnabledChange:
        // A widget takes no focus while it is being shown, nor while a wait
        // holds its page disabled: once it is shown and enabled.
        if ((m_Waiting || m_Placed) && !m_bTakeQueued) {
            m_bTakeQueued = true;
            QMetaObject::invokeMethod(this, &PageFocus::TakeWaiting, Qt::QueuedConnection);
        }
        break;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        // The user took over the list placed.
        if (m_Placed && (object == m_Placed || object == m_Placed->viewport()))
            m_Placed.clear();
        break;
    default:
        break;
    }
    return QObject::eventFilter(object, event);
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
    // A list placed already gives the focus only to one shown above it.
    if (!m_Waiting && (!m_Placed || view == m_Placed || QApplication::focusWidget() != m_Placed))
        return;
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
    QAbstractItemView *view = m_Marking;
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
