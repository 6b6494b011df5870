#ifndef ICONCOVERARTDELEGATE_H
#define ICONCOVERARTDELEGATE_H

#include "widget/formBottom/RowDelegate.h"

// One downloaded cover-art search result; a left press on the image chooses it.
class IconCoverArtDelegate : public RowDelegate
{
    Q_OBJECT
public:
    explicit IconCoverArtDelegate(QObject *parent = nullptr);

    // The image square of a cell.
    static QRect ImageRect(const QRect &cell);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void SigSelectCoverArt(QModelIndex modelIndex);

protected:
    void PaintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};

#endif // ICONCOVERARTDELEGATE_H
