#ifndef LISTBROWSERDELEGATE_H
#define LISTBROWSERDELEGATE_H

#include <QPoint>
#include <QRect>

#include "util/CJsonNode.h"
#include "widget/formBottom/RowDelegate.h"

// Item roles of ListBrowser (Qt::UserRole + n).
namespace ListBrowserRole {
enum
{
    Id = Qt::UserRole, // row index (browser, Airable pages) or "ID" text (Qobuz)
    Type,              // "Type" bits, int
    Image,             // image path or address
    Title,
    Bot, // second text (on the browser: a file's path until the scan asks for its line)
    Time,
    Size,
    Node, // the node as compact JSON text
    RowIndex,
    Select, // bool
    Path    // the node's "Path": the browser page's selection key
};
} // namespace ListBrowserRole

// One row of the browser list: image (doubling as the check box), check mark,
// play button, title, three text columns and a menu button.
class ListBrowserDelegate : public RowDelegate
{
    Q_OBJECT
public:
    explicit ListBrowserDelegate(QObject *parent = nullptr);

    void SetType(int type) { m_nType = type; }
    int GetType() const { return m_nType; }

    // The rectangles of a row; hit areas differ from the painted ones in the
    // column spacing and the width of the last two columns.
    struct Geometry
    {
        QRect image, check, play, title, colA, colB, colD, menu;
    };
    static Geometry Layout(const QRect &row, int pageType, int itemType, bool forPaint);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void SigSelectCheck(QModelIndex modelIndex);
    void SigSelectPlay(int type, CJsonNode node);
    void SigSelectTitle(int type, CJsonNode node);
    void SigSelectMenu(QModelIndex modelIndex, QPoint point);

protected:
    void PaintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    int m_nType = -1;
};

#endif // LISTBROWSERDELEGATE_H
