/*
 * Shows cover-art results as an icon grid whose items start out empty, since the nodes themselves
 * stay in the base's m_NodeList. RequestRow looks a row's node up there and sends its image
 * address out by signal. Scrolling to the end asks for more rows the same way.
 */
#include "widget/formBottom/IconCoverArt.h"

#include <QGridLayout>
#include <QScrollBar>

#include "util/UtilQuillmer.h"
#include "widget/formBottom/IconCoverArtDelegate.h"

IconCoverArt::IconCoverArt(QWidget *parent)
    : ItemViewBase(parent)
{
    setObjectName("IconCoverArt");
    resize(400, 300);
    setWindowTitle(tr("Form"));
    m_pDelegate = new IconCoverArtDelegate;
    QGridLayout *grid = BuildGridLayout(QMargins(0, 0, 0, 0));
    grid->addWidget(CreateListView(m_pDelegate, QListView::IconMode, QSize(170, 200)), 0, 0);
    SetFields({-1, 0}, {0, Qt::UserRole}, {-1, 0});
    ConnectScrollBar(false);
}

IconCoverArt::~IconCoverArt() = default;

void IconCoverArt::SetNodeList(QList<CJsonNode> list, int type)
{
    QWidget *page = parentWidget() ? parentWidget()->parentWidget() : nullptr;
    Loading *loading = UtilQuillmer::StartLoading(page);
    AppendNodeList(list, type);
    UtilQuillmer::StopLoading(loading);
}

QList<QStandardItem *> IconCoverArt::MakeRow(const CJsonNode &, int)
{
    // The delegate draws its default picture for as long as the item has no path in UserRole + 1.
    return {new QStandardItem};
}

// Return chooses the cover, as a click on its image does.
QPoint IconCoverArt::OpenPoint(const QRect &rect, const QModelIndex &) const
{
    return IconCoverArtDelegate::ImageRect(rect).center();
}

void IconCoverArt::RequestRow(const QModelIndex &index)
{
    const int rowIndex = index.data(Qt::UserRole).toInt();
    // A row number outside m_NodeList sends an empty address instead of reading past the list.
    const QString image =
        rowIndex >= 0 && rowIndex < m_NodeList.size() ? m_NodeList.at(rowIndex).GetString("Image") : QString();
    emit SigSearchCoverArt(rowIndex, image);
}

void IconCoverArt::SlotScrollValueChanged(int value)
{
    // A maximum of 0 means nothing can scroll; without that test, value 0 would already count as
    // the end.
    if (value >= m_ScrollBar->maximum() && m_ScrollBar->maximum() != 0 && !AppendWaitsForFill())
        emit SigAppendList();
}
