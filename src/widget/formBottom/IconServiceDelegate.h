#ifndef ICONSERVICEDELEGATE_H
#define ICONSERVICEDELEGATE_H

#include <QRect>

#include "widget/formBottom/RowDelegate.h"

// Item roles of IconService (Qt::UserRole + n).
namespace IconServiceRole {
enum
{
    Id = Qt::UserRole, // "Path" text (storage roots), "ID" or the row index
    Type,              // the item's "Type", or the row index (stations, recordings)
    Image,             // a local image path
    Muted,             // bool; no list sets it
    Title,
    Subtitle,
    Raw, // the node as compact JSON text
    RowIndex,
    Select // bool
};
} // namespace IconServiceRole

// A large tile: image with a check corner and a play corner, title and subtitle.
class IconServiceDelegate : public RowDelegate
{
    Q_OBJECT
public:
    explicit IconServiceDelegate(QObject *parent = nullptr);

    void SetType(int type) { m_nType = type; }
    int GetType() const { return m_nType; }

    struct Geometry
    {
        QRect image, check, play, title, subtitle;
    };
    static Geometry Layout(const QRect &cell, int type);
    // Tiles of the kind show a check mark a click ticks.
    static bool ShowsCheck(int type);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void SigSelectCheck(const QModelIndex &index);
    void SigSelectPlay(int index, bool muted);
    void SigSelectTitle(int nType);
    void SigSelectTitle(int nType, QString rawData);

protected:
    void PaintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    int m_nType = -1;
};

#endif // ICONSERVICEDELEGATE_H
