/*
 * Shows one row per device node and turns Return on a row into the delegate's pick signal. A
 * node's four strings are stored under Qt::UserRole + 0 to + 3, and the delegate reads them back
 * under the same numbers to fill the row's editor, so both places must change together.
 */
#include "widget/formBottom/ListDevice.h"

#include <QGridLayout>

#include "util/NestedLoop.h"
#include "util/UtilQuillmer.h"
#include "widget/formBottom/ListDeviceDelegate.h"

ListDevice::ListDevice(QWidget *parent)
    : ItemViewBase(parent)
{
    setObjectName("ListDevice");
    resize(400, 300);
    setWindowTitle(tr("Form"));
    m_pDelegate = new ListDeviceDelegate;
    QGridLayout *grid = BuildGridLayout(QMargins(0, 0, 0, 0));
    grid->addWidget(CreateListView(m_pDelegate, QListView::ListMode, QSize(), false), 0, 0);
}

ListDevice::~ListDevice() = default;

// Return picks the row as a press on its name does, handed over alike.
void ListDevice::ActivateItem(const QModelIndex &index)
{
    const QString mac = index.data(Qt::UserRole + 0).toString();
    const QString addr = index.data(Qt::UserRole + 1).toString();
    const QString val = index.data(Qt::UserRole + 2).toString();
    const QString dev = index.data(Qt::UserRole + 3).toString();
    ListDeviceDelegate *delegate = m_pDelegate;
    // The strings are captured by copy, so the emit needs neither the index nor the row to exist
    // by the time it runs.
    NestedLoop::HandOver(delegate, [=]() { emit delegate->SigSelectDevice(mac, addr, val, dev); });
}

void ListDevice::SetNodeList(QList<CJsonNode> list)
{
    QWidget *page = parentWidget() ? parentWidget()->parentWidget() : nullptr;
    Loading *loading = UtilQuillmer::StartLoading(page);

    ClearNodeList();
    m_NodeList = list;
    for (const CJsonNode &node : list) {
        QStandardItem *item = new QStandardItem;
        item->setData(node.GetString("Mac"), Qt::UserRole + 0);
        item->setData(node.GetString("Addr"), Qt::UserRole + 1);
        item->setData(node.GetString("Val"), Qt::UserRole + 2);
        item->setData(node.GetString("Dev"), Qt::UserRole + 3);
        m_Model->appendRow(item);
        // Opened only once the roles are set and the row is in the model: item->index() is invalid
        // before appendRow, and setEditorData reads the roles.
        m_ListView->openPersistentEditor(item->index());
    }

    UtilQuillmer::StopLoading(loading);
}
