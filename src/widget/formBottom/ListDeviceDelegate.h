#ifndef LISTDEVICEDELEGATE_H
#define LISTDEVICEDELEGATE_H

#include "widget/formBottom/RowDelegate.h"

// Rows of ListDevice are live ListDeviceEditor widgets (persistent editors);
// the delegate lays only the marked row's ground and the focus ring around
// them, as in every list, and relays the editors' clicks.
class ListDeviceDelegate : public RowDelegate
{
    Q_OBJECT
public:
    explicit ListDeviceDelegate(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

signals:
    void SigSelectDevice(QString mac, QString addr, QString val, QString dev);
    void SigSelectCancel(QString mac, QString addr, QString val, QString dev);

public slots:
    void SlotClickDevice(QString mac, QString addr, QString val, QString dev);
    void SlotClickCancel(QString mac, QString addr, QString val, QString dev);

protected:
    // The editor shows the row's content.
    void PaintRow(QPainter *, const QStyleOptionViewItem &, const QModelIndex &) const override {}
};

#endif // LISTDEVICEDELEGATE_H
