/*
 * Links the device rows of the model with the live editor widgets that show them. Data goes from
 * the model's four roles into an editor through setEditorData, and clicks come back through queued
 * slots that emit the delegate's own signals. A listener therefore connects once to the delegate
 * and not to each editor.
 */
#include "widget/formBottom/ListDeviceDelegate.h"

#include <QLabel>

#include "widget/formBottom/ListDeviceEditor.h"

ListDeviceDelegate::ListDeviceDelegate(QObject *parent)
    : RowDelegate(parent)
{
}

QSize ListDeviceDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // The height of a row is set here: updateEditorGeometry gives the editor the row's rectangle,
    // which overrides the size the editor picked for itself.
    return QSize(100, 80);
}

QWidget *ListDeviceDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    ListDeviceEditor *editor = new ListDeviceEditor(parent);
    // A pick may run a box, in whose loop the rows and their editors are
    // built again: the press hands over to the delegate, which outlives
    // them (see NestedLoop).
    connect(editor, &ListDeviceEditor::SigClickDevice, this, &ListDeviceDelegate::SlotClickDevice,
            Qt::QueuedConnection);
    connect(editor, &ListDeviceEditor::SigClickCancel, this, &ListDeviceDelegate::SlotClickCancel,
            Qt::QueuedConnection);
    // Hidden, the label gets no mouse presses, so SigClickCancel stays silent unless something
    // shows it again.
    editor->GetLabelCancel()->hide();
    return editor;
}

void ListDeviceDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    ListDeviceEditor *row = static_cast<ListDeviceEditor *>(editor);
    // The former state is kept and put back, where a plain false would unblock an editor that its
    // caller had blocked.
    const bool blocked = row->blockSignals(true);
    row->SetMac(index.data(Qt::UserRole + 0).toString());
    row->SetAddr(index.data(Qt::UserRole + 1).toString());
    row->SetVal(index.data(Qt::UserRole + 2).toString());
    row->SetDev(index.data(Qt::UserRole + 3).toString());
    row->blockSignals(blocked);
}

void ListDeviceDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    ListDeviceEditor *row = static_cast<ListDeviceEditor *>(editor);
    // Same role numbers as in setEditorData; a field added to one method needs its counterpart in
    // the other.
    model->setData(index, row->GetMac(), Qt::UserRole + 0);
    model->setData(index, row->GetAddr(), Qt::UserRole + 1);
    model->setData(index, row->GetVal(), Qt::UserRole + 2);
    model->setData(index, row->GetDev(), Qt::UserRole + 3);
}

void ListDeviceDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                              const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

void ListDeviceDelegate::SlotClickDevice(QString mac, QString addr, QString val, QString dev)
{
    emit SigSelectDevice(mac, addr, val, dev);
}

void ListDeviceDelegate::SlotClickCancel(QString mac, QString addr, QString val, QString dev)
{
    emit SigSelectCancel(mac, addr, val, dev);
}
