/*
 * Sets up two lists side by side, each with its own model and delegate, and fills them from nodes.
 * Both delegates read the same roles: + 0 ID, + 1 type, + 2 label, + 3 value, + 4 the node as
 * text, + 5 row number. Return is turned into a made-up mouse press for the delegate, so keyboard
 * and mouse share one path to its signal. SetNodeList starts afresh, but SetNodeListSub adds to
 * what is there, so call ClearNodeListSub before showing another menu's entries.
 */
#include "widget/formBottom/ListSetup.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QStandardItemModel>

#include "util/UtilQuillmer.h"
#include "widget/formBottom/FocusListView.h"
#include "widget/formBottom/ListSetupDelegate.h"

namespace {

// Neither setItemDelegate nor setModel takes ownership, which is why the destructor deletes models
// and delegates itself.
void ConfigureView(QListView *view, QStandardItemModel *model, ListSetupDelegate *delegate)
{
    view->setItemDelegate(delegate);
    view->setModel(model);
    view->setResizeMode(QListView::Adjust);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setViewMode(QListView::ListMode);
}

// Adding the view to the grid makes the frame its parent, so the view, created without one, now
// belongs to the widget tree.
QFrame *Column(QWidget *parent, const char *name, const char *layoutName, QWidget *view)
{
    QFrame *frame = new QFrame(parent);
    frame->setObjectName(name);
    QGridLayout *grid = new QGridLayout(frame);
    grid->setObjectName(layoutName);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(view, 0, 0);
    return frame;
}

} // namespace

ListSetup::ListSetup(QWidget *parent)
    : QWidget(parent)
{
    m_ListView = new FocusListView;
    m_ListViewSub = new FocusListView;
    m_Model = new QStandardItemModel;
    m_ModelSub = new QStandardItemModel;
    m_pDelegate = new ListSetupDelegate;
    m_pDelegateSub = new ListSetupDelegate;
    ConfigureView(m_ListView, m_Model, m_pDelegate);
    ConfigureView(m_ListViewSub, m_ModelSub, m_pDelegateSub);
    m_ListView->installEventFilter(this);
    m_ListViewSub->installEventFilter(this);
    // Empty, the item list would be a Tab stop that shows nothing.
    const auto stop = [this]() {
        m_ListViewSub->setFocusPolicy(m_ModelSub->rowCount() > 0 ? Qt::StrongFocus : Qt::NoFocus);
    };
    connect(m_ModelSub, &QAbstractItemModel::rowsInserted, this, stop);
    connect(m_ModelSub, &QAbstractItemModel::rowsRemoved, this, stop);
    // QStandardItemModel::clear() reports a reset and not removed rows, so without this connection
    // ClearNodeListSub would leave the empty list in the Tab order.
    connect(m_ModelSub, &QAbstractItemModel::modelReset, this, stop);
    // Run once by hand, as the model is still empty and has sent no signal yet.
    stop();
    SetupUi();
}

bool ListSetup::eventFilter(QObject *object, QEvent *event)
{
    // Stays null for an object that is neither view, and the event then goes to the base class.
    QListView *view = object == m_ListView ? m_ListView : object == m_ListViewSub ? m_ListViewSub : nullptr;
    if (view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const QModelIndex current = view->currentIndex();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current.isValid()) {
            // As a press in the middle of the row: the delegate keeps
            // disabled rows out, and a choice menu opens beside the row.
            QStyleOptionViewItem option;
            option.initFrom(view->viewport());
            // visualRect is in viewport coordinates, as a real press would be. A row at (0, 100)
            // of 400 x 50 pixels gives a press at (199, 124).
            option.rect = view->visualRect(current);
            QMouseEvent press(QEvent::MouseButtonPress, option.rect.center(), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            // Held as the base type on purpose: ListSetupDelegate declares editorEvent protected,
            // while QAbstractItemDelegate has it public.
            QAbstractItemDelegate *delegate = view == m_ListView ? m_pDelegate : m_pDelegateSub;
            // A listener to the press may clear or refill the model. The persistent index then
            // turns invalid, and the isValid() test below skips the selection instead of using a
            // stale index.
            const QPersistentModelIndex pressed = current;
            // A row the delegate leaves to the view is marked, as a click
            // marks it: the open group stays marked once Tab moves on.
            if (!delegate->editorEvent(&press, view->model(), option, current) && pressed.isValid())
                view->selectionModel()->select(pressed, QItemSelectionModel::ClearAndSelect);
            // The key is used up even when the delegate refused a disabled row, so the view does
            // not act on it a second time.
            return true;
        }
    }
    return QWidget::eventFilter(object, event);
}

ListSetup::~ListSetup()
{
    // The views go first, while the models and delegates they point to still exist. Deleting a
    // view also takes it out of its parent frame, so the frame does not delete it again.
    delete m_ListView;
    delete m_ListViewSub;
    delete m_Model;
    delete m_ModelSub;
    delete m_pDelegate;
    delete m_pDelegateSub;
}

void ListSetup::SetupUi()
{
    setObjectName("ListSetup");
    resize(400, 300);
    setWindowTitle(tr("Form"));
    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    QFrame *menu = Column(this, "frameSetup", "gridLayoutSetup", m_ListView);
    // The menu column stops growing at 400 pixels; further width goes to the entries.
    menu->setMaximumWidth(400);
    grid->addWidget(menu, 0, 0);
    grid->addWidget(Column(this, "frameSetupSub", "gridLayoutSetupSub", m_ListViewSub), 0, 1);
}

void ListSetup::SetNodeList(QList<CJsonNode> list)
{
    // A new menu replaces the old one (a second fill must not add its rows
    // below the first).
    m_Model->clear();
    m_NodeList = list;
    int row = 0;
    for (const CJsonNode &node : list) {
        QStandardItem *item = new QStandardItem;
        item->setData(node.GetString("ID"), Qt::UserRole + 0);
        // Type and value are not set for menu rows. The delegate then reads type 0 and an empty
        // value, so the row is enabled, not indented and has no value text.
        item->setData(UtilQuillmer::TranslateSetupLabel(node.GetString("Name")), Qt::UserRole + 2);
        item->setData(row++, Qt::UserRole + 5);
        m_Model->appendRow(item);
    }
}

void ListSetup::SetNodeListSub(QList<CJsonNode> list)
{
    m_NodeListSub = list;
    // Counts the rows made in this call, not the nodes: with a skipped node between A and B, B
    // gets number 1 but sits at index 2 in m_NodeListSub. Do not use the one to look up the other.
    int row = 0;
    for (const CJsonNode &node : list) {
        const QString id = node.GetString("ID");
        if (id == "RIP_FREE_DB_INSTALL" || id == "RIP_FREE_DB_UPDATE" || id == "RIP_FREE_DB_DELETE")
            continue;
        QString value = node.GetString("Value");
        // An entry without a value shows its volume instead; with both present, Value wins.
        if (value.isEmpty())
            value = node.GetString("Volume");
        QStandardItem *item = new QStandardItem;
        item->setData(id, Qt::UserRole + 0);
        item->setData(node.GetString("Type"), Qt::UserRole + 1);
        item->setData(UtilQuillmer::TranslateSetupLabel(node.GetString("Name")), Qt::UserRole + 2);
        item->setData(UtilQuillmer::TranslateSetupLabel(value), Qt::UserRole + 3);
        // The full node travels with the row, which keeps the untranslated name and value within
        // reach of a handler.
        item->setData(node.ToString(), Qt::UserRole + 4);
        item->setData(row++, Qt::UserRole + 5);
        m_ModelSub->appendRow(item);
    }
}

void ListSetup::ClearNodeListSub()
{
    m_ModelSub->clear();
    m_NodeListSub.clear();
}
