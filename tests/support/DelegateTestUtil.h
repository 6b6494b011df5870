#ifndef DELEGATETESTUTIL_H
#define DELEGATETESTUTIL_H

#include <QAbstractItemDelegate>
#include <QMouseEvent>
#include <QStyleOptionViewItem>

#include "util/CJsonNode.h"

class QAbstractItemModel;

namespace DelegateTestUtil {

// The result of editorEvent for a mouse press at pos on the row index drawn in rect.
inline bool Press(QAbstractItemDelegate *delegate, QAbstractItemModel *model, const QModelIndex &index,
                  const QRect &rect, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    QStyleOptionViewItem option;
    option.rect = rect;
    QMouseEvent event(QEvent::MouseButtonPress, pos, button, button, Qt::NoModifier);
    return delegate->editorEvent(&event, model, option, index);
}

inline CJsonNode Json(const QString &text)
{
    CJsonNode node;
    node.SetContent(text);
    return node;
}

inline QList<CJsonNode> JsonList(const QStringList &texts)
{
    QList<CJsonNode> list;
    for (const QString &text : texts)
        list << Json(text);
    return list;
}

} // namespace DelegateTestUtil

#endif // DELEGATETESTUTIL_H
