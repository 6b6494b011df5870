#ifndef LISTDEVICEDELEGATE_H
#define LISTDEVICEDELEGATE_H

#include <QStyledItemDelegate>

// Rows of ListDevice are live ListDeviceEditor widgets (persistent editors);
// the delegate paints nothing and relays the editors' clicks.
class ListDeviceDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ListDeviceDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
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
};

#endif // LISTDEVICEDELEGATE_H
