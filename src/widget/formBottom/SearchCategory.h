#ifndef SEARCHCATEGORY_H
#define SEARCHCATEGORY_H

#include "widget/formBottom/SearchResultView.h"

class SearchCategoryDelegate;

// Album or artist search results as wide tiles (cover, title, subtitle)
// under a bold title.
class SearchCategory : public SearchResultView
{
    Q_OBJECT
public:
    enum SearchResultRole
    {
        iSearchRole_Subtitle = iSearchRole_Next
    };

    explicit SearchCategory(QWidget *parent = nullptr);
    ~SearchCategory() override;

    SearchCategoryDelegate *GetDelegate() const { return m_pDelegate; }

protected:
    QPoint OpenPoint(const QRect &rect, const QModelIndex &index) const override;
    QList<QStandardItem *> MakeRow(const CJsonNode &node, int rowIndex) override;

private:
    SearchCategoryDelegate *m_pDelegate = nullptr;
};

#endif // SEARCHCATEGORY_H
