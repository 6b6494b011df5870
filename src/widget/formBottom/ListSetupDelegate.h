#ifndef LISTSETUPDELEGATE_H
#define LISTSETUPDELEGATE_H

#include "widget/formBottom/RowDelegate.h"

// Paints one setup row (label, and value unless hidden; indented for
// sub-entries, light grey when disabled) and reports left presses on
// enabled rows.
class ListSetupDelegate : public RowDelegate
{
    Q_OBJECT
public:
    explicit ListSetupDelegate(QObject *parent = nullptr);

    // The label and value boxes of a row.
    static QRect LabelRect(const QRect &row, int type, const QString &label);
    static QRect ValueRect(const QRect &row, const QString &value);
    static QColor TextColor(int type);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void SigSelectMenu(QModelIndex modelIndex, QPoint point);

protected:
    void PaintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};

#endif // LISTSETUPDELEGATE_H
