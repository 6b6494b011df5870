#ifndef ICONTRACKSDELEGATE_H
#define ICONTRACKSDELEGATE_H

#include <QFont>

#include "widget/formBottom/RowDelegate.h"

// Paints one tile of IconTracks: cover, check box, play button, rating strip,
// favourite mark, count, title and subtitle; turns left presses on its areas
// into signals.
class IconTracksDelegate : public RowDelegate
{
    Q_OBJECT
public:
    // The tile's areas for an item rectangle (the count rectangle needs the
    // count text).
    struct Geometry
    {
        QRect cover;
        QRect check;
        QRect play;
        QRect rating;
        QRect favorite;
        QRect count;
        QRect title;
        QRect subtitle;
    };

    explicit IconTracksDelegate(QObject *parent = nullptr);

    void SetType(int type) { m_nType = type; }
    int GetType() const { return m_nType; }

    static Geometry Layout(const QRect &rect, const QString &count);
    // A click on the cover does something only where its page takes it up:
    // a page's track tiles leave it unconnected.
    bool TitleOpens() const;
    // Point size of title and subtitle for an item height.
    static int TextPointSize(int height);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void SigSelectCheck(const QModelIndex &modelIndex);
    void SigSelectPlay(const QModelIndex &modelIndex, int playType);
    void SigSelectTitle(const QModelIndex &modelIndex);

protected:
    void PaintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    int m_nType = 9;
};

#endif // ICONTRACKSDELEGATE_H
