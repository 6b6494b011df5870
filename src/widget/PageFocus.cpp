#include "widget/PageFocus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QItemSelectionModel>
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
    QWidget *focus = QApplication::focusWidget();
    QWidget *page = m_Stack->currentWidget();
    const bool inPage = !focus || focus == m_Stack || m_Stack->isAncestorOf(focus);
    if (!page || !(m_nVisits > 0 || inPage || m_bPageFocus))
        return;
    if (QAbstractItemView *view = ShownList(page)) {
        Focus(view);
        return;
    }
    // Shown once its answer is in: see eventFilter.
    m_Waiting = page;
    const QList<QAbstractItemView *> views = page->findChildren<QAbstractItemView *>();
    for (QAbstractItemView *view : views)
        view->installEventFilter(this);
}

void PageFocus::FocusChanged(QWidget *old, QWidget *now)
{
    if (now && m_Stack->isAncestorOf(now))
        m_bPageFocus = true;
    else if (old && old->isVisible())
        m_bPageFocus = false; // moved on by the user, not by a control that left
    // The user (or a box) took the focus somewhere while a list waited.
    if (now && old && old->isVisible())
        m_Waiting.clear();
}

bool PageFocus::eventFilter(QObject *object, QEvent *event)
{
    // A widget takes no focus while it is being shown: once it is.
    if (event->type() == QEvent::Show && m_Waiting)
        QMetaObject::invokeMethod(this, &PageFocus::TakeWaiting, Qt::QueuedConnection);
    return QObject::eventFilter(object, event);
}

void PageFocus::TakeWaiting()
{
    if (!m_Waiting || m_Stack->currentWidget() != m_Waiting)
        return;
    if (QAbstractItemView *view = ShownList(m_Waiting)) {
        m_Waiting.clear();
        Focus(view);
    }
}

QAbstractItemView *PageFocus::ShownList(QWidget *page) const
{
    const QList<QAbstractItemView *> views = page->findChildren<QAbstractItemView *>();
    for (QAbstractItemView *view : views) {
        if (view->isVisibleTo(page) && view->focusPolicy() != Qt::NoFocus)
            return view;
    }
    return nullptr;
}

void PageFocus::Focus(QAbstractItemView *view)
{
    view->setFocus(Qt::OtherFocusReason);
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
