#ifndef ROWDELEGATE_H
#define ROWDELEGATE_H

#include <QColor>
#include <QStyledItemDelegate>

// The one look of a row in every list, table and grid. A selected row of
// the list that has the keys is pale blue under the rows' dark text (6:1)
// and icons; the style's own highlight (#308cc6) left them near 2:1. In a
// list without the focus it is grey instead, as a desktop's inactive
// selection, so that one list on screen looks like it has the keys. A row
// of a dark page is marked grey under its white text, lighter with the
// keys. paint() lays that ground under the style's hover, the delegate's
// PaintRow draws the row's content on it, and the focus ring of the
// current row (or cell) goes over both: paint is final, so no delegate can
// paint a row without it.
class RowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum class Page
    {
        Light,
        Dark
    };

    explicit RowDelegate(QObject *parent = nullptr, Page page = Page::Light);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const final;

    // The ground of a selected row, in a list with the keys or without.
    static QColor SelectedGround(Page page = Page::Light, bool focused = true);
    // The text of a row on a light page, selected or not.
    static QColor Text();
    // The accent colour (a count, a file the library knows) for a row: on a
    // selected row a darker one, which still reads on its ground (4.5:1),
    // the style's focus tint included.
    static QColor Accent(const QStyleOptionViewItem &option);

protected:
    // Draws an action icon (play, menu) at rect: on a selected row in the
    // row's ink, so that it stands out from the ground (3:1) whatever its
    // own colour. Pictures and icons whose colour tells a state (a check,
    // a rating) are drawn as they are.
    void DrawIcon(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect, const QString &path) const;
    // Draws the row's own content over its ground.
    virtual void PaintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const = 0;

private:
    Page m_Page;
};

#endif // ROWDELEGATE_H
