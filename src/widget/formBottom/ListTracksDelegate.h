#ifndef LISTTRACKSDELEGATE_H
#define LISTTRACKSDELEGATE_H

#include <QPoint>
#include <QRect>

#include "widget/formBottom/RowDelegate.h"

// Item roles of ListTracks (Qt::UserRole + n).
namespace ListTracksRole {
enum
{
    Id = Qt::UserRole, // int
    Cover,
    Title,
    Time,
    Artist,
    Album,
    Genre,
    ArtistId,
    AlbumId,
    GenreId,
    Favorite,
    RowIndex, // int
    Select    // bool
};
} // namespace ListTracksRole

// One track row: cover with a check box in its corner, play button, title,
// time, artist, album, genre and a menu button.
class ListTracksDelegate : public RowDelegate
{
    Q_OBJECT
public:
    explicit ListTracksDelegate(QObject *parent = nullptr);

    void SetRowHeight(int height) { m_nRowHeight = height; }
    int GetRowHeight() const { return m_nRowHeight; }

    struct Geometry
    {
        QRect cover, check, play, title, time, artist, album, genre, menu;
    };
    static Geometry Layout(const QRect &row);
    // A click on the title does something only where its page takes it up:
    // a page's track rows leave it unconnected.
    bool TitleOpens() const;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void SigSelectCheck(QModelIndex modelIndex);
    void SigSelectPlay(QModelIndex modelIndex, int playType);
    void SigSelectTitle(QModelIndex modelIndex);
    void SigSelectMenu(QModelIndex modelIndex, QPoint point);

protected:
    void PaintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    int m_nRowHeight = 50;
};

#endif // LISTTRACKSDELEGATE_H
