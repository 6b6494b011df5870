#ifndef SEARCHTRACKDELEGATE_H
#define SEARCHTRACKDELEGATE_H

#include <QList>

#include "widget/formBottom/RowDelegate.h"

// A track search result row: cover, play mark, title, time, artist, album,
// genre and a menu button. A press on the play mark or the text plays the
// track; the menu button asks for the row menu.
class SearchTrackDelegate : public RowDelegate
{
    Q_OBJECT
public:
    struct Geometry
    {
        QRect cover;
        QRect menu;
        QRect play;            // painted
        QList<QRect> columns;  // painted: title, time, artist, album, genre
        QRect playHit;         // hit test
        QList<QRect> hitAreas; // hit test: five areas, 200 wide
    };

    explicit SearchTrackDelegate(QObject *parent = nullptr);

    static Geometry Layout(const QRect &rect);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void SigSelectPlay(int nID, int playType);
    void SigSelectMenu(const QModelIndex &modelIndex, QPoint point);

protected:
    void PaintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};

#endif // SEARCHTRACKDELEGATE_H
