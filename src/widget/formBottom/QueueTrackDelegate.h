#ifndef QUEUETRACKDELEGATE_H
#define QUEUETRACKDELEGATE_H

#include <QPoint>
#include <QRect>
#include <QString>

#include "widget/formBottom/RowDelegate.h"

// Item roles of QueueTrack (Qt::UserRole + n).
namespace QueueTrackRole {
enum
{
    Id = Qt::UserRole, // the song id, or the row index of an FM preset
    Top,
    Time,
    Bot,
    RowIndex,
    NowPlaying // bool
};
} // namespace QueueTrackRole

// One queue entry: play (or now-playing) icon, top text, time, bottom text
// and, for the sources that have one, a menu button. White on the dark page.
class QueueTrackDelegate : public RowDelegate
{
    Q_OBJECT
public:
    explicit QueueTrackDelegate(QObject *parent = nullptr);

    void SetSource(QString source) { m_strSource = source; }
    QString GetSource() const { return m_strSource; }

    struct Geometry
    {
        QRect icon, top, time, bottom, menu;
    };
    static Geometry Layout(const QRect &row);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void SigSelectPlay(int index, int playType);
    void SigSelectMenu(const QModelIndex &modelIndex, QPoint point);

protected:
    void PaintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QString m_strSource;
};

#endif // QUEUETRACKDELEGATE_H
