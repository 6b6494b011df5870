/*
 * Paints the setup rows and reports presses on them. The type bits stored under Qt::UserRole + 1
 * steer all of it: the indent, the colour, whether the value shows and whether a press counts. The
 * boxes are worked out by static functions from the row, the text and the type, and PaintRow draws
 * into exactly those boxes.
 */
#include "widget/formBottom/ListSetupDelegate.h"

#include <QPainter>

#include "util/DeviceTypes.h"
#include "widget/formBottom/DelegateUtil.h"

namespace {

// Used both to measure and to paint, so a change of font here keeps the boxes fitting their text.
QFont SetupFont()
{
    return DelegateUtil::Font(14, QFont::Normal);
}

int RowType(const QModelIndex &index)
{
    // The type may be stored as text; toInt() reads decimal digits and gives 0 for missing or
    // other text, which means no bit is set.
    return index.data(Qt::UserRole + 1).toInt();
}

} // namespace

ListSetupDelegate::ListSetupDelegate(QObject *parent)
    : RowDelegate(parent)
{
}

QRect ListSetupDelegate::LabelRect(const QRect &row, int type, const QString &label)
{
    const QFontMetrics metrics(SetupFont());
    const int h = metrics.height();
    // Sub-entries start 40 pixels further in than the others.
    const int left = row.x() + ((type & iAppSetupType_Mask_Sub) ? 100 : 60);
    return QRect(left, row.y() + (row.height() - h) / 2, metrics.horizontalAdvance(label) + 10, h);
}

QRect ListSetupDelegate::ValueRect(const QRect &row, const QString &value)
{
    const QFontMetrics metrics(SetupFont());
    const int h = metrics.height();
    const int width = metrics.horizontalAdvance(value);
    // Right-aligned by measuring: in a row 500 wide, a value of 80 pixels starts at 500 - 80 - 60
    // = 360 and ends at 440, with 10 spare pixels in the box.
    return QRect(row.width() - width - 60, row.y() + (row.height() - h) / 2, width + 10, h);
}

QColor ListSetupDelegate::TextColor(int type)
{
    return (type & iAppSetupType_Mask_Disable) ? QColor(230, 230, 230) : RowDelegate::Text();
}

void ListSetupDelegate::PaintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const int type = RowType(index);
    const QString label = index.data(Qt::UserRole + 2).toString();
    const QString value = index.data(Qt::UserRole + 3).toString();
    painter->setFont(SetupFont());
    painter->setPen(TextColor(type));
    if (!label.isEmpty())
        DelegateUtil::DrawElidedText(painter, LabelRect(option.rect, type, label), label);
    if (!value.isEmpty() && !(type & iAppSetupType_Mask_HideValue))
        DelegateUtil::DrawElidedText(painter, ValueRect(option.rect, value), value);
    painter->restore();
}

QSize ListSetupDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(100, 50);
}

QWidget *ListSetupDelegate::createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const
{
    // No editor widget is ever opened for a row; input goes through editorEvent.
    return nullptr;
}

bool ListSetupDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &,
                                    const QModelIndex &index)
{
    QPoint pos;
    if (DelegateUtil::IsLeftPress(event, &pos) && !(RowType(index) & iAppSetupType_Mask_Disable)) {
        emit SigSelectMenu(index, pos);
        // Not handled, so the view still selects the row.
        return false;
    }
    // A press on a disabled row counts as handled, like events that are no left press.
    // ListSetup::eventFilter relies on this to leave such a row unmarked on Return.
    return true;
}
