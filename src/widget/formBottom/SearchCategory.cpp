/*
 * Turns search result nodes into one-item rows, shown as tiles in a list that
 * SearchCategoryDelegate paints and takes presses for.
 */
#include "widget/formBottom/SearchCategory.h"

#include <QGridLayout>

#include "widget/formBottom/SearchCategoryDelegate.h"

SearchCategory::SearchCategory(QWidget *parent)
    : SearchResultView(parent)
{
    setObjectName("SearchCategory");
    resize(339, 300);
    setWindowTitle(tr("Form"));
    m_pDelegate = new SearchCategoryDelegate;
    QGridLayout *inner = BuildSearchLayout("gridLayoutCategory", 274);
    inner->addWidget(CreateListView(m_pDelegate, QListView::IconMode, QSize(570, 120)), 0, 0);

    SetFields({0, iSearchRole_ID}, {-1, 0}, {-1, 0});
    // After a scroll the rows on screen go before those scrolled past.
    ConnectScrollBar(false);
}

SearchCategory::~SearchCategory() = default;

// A press at this point makes the delegate emit SigSelectTitle; one on the cover would not.
QPoint SearchCategory::OpenPoint(const QRect &rect, const QModelIndex &) const
{
    return SearchCategoryDelegate::Layout(rect).title.center();
}

// The cover role stays unset, so the tile shows the placeholder until SetRowData stores a path.
QList<QStandardItem *> SearchCategory::MakeRow(const CJsonNode &node, int)
{
    QStandardItem *item = new QStandardItem;
    item->setData(node.GetInt("id"), iSearchRole_ID);
    item->setData(node.GetString("title"), iSearchRole_Title);
    item->setData(node.GetString("subtitle"), iSearchRole_Subtitle);
    return {item};
}
