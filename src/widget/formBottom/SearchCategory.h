#ifndef SEARCHCATEGORY_H
#define SEARCHCATEGORY_H

#include "widget/formBottom/ItemViewBase.h"

class QLabel;
class SearchCategoryDelegate;

// Album or artist search results as wide tiles (cover, title, subtitle)
// under a bold title.
// SetNodeList replaces the rows and asks for every row's cover at once; the
// page stores the file with SetRowData(index, 0, iSearchRole_CoverArt, path).
class SearchCategory : public ItemViewBase
{
    Q_OBJECT
public:
    enum SearchResultRole {
        iSearchRole_ID = Qt::UserRole,
        iSearchRole_CoverArt,
        iSearchRole_Title,
        iSearchRole_Subtitle
    };

    explicit SearchCategory(QWidget *parent = nullptr);
    ~SearchCategory() override;

    void SetTitle(QString title);
    void SetNodeList(QList<CJsonNode> list, int category);
    SearchCategoryDelegate *GetDelegate() const { return m_pDelegate; }

signals:
    void SigReqCoverArt(int id, int nIndex, int category);

protected:
    QList<QStandardItem *> MakeRow(const CJsonNode &node, int rowIndex) override;
    void RequestRow(const QModelIndex &index) override;

private:
    SearchCategoryDelegate *m_pDelegate = nullptr;
    QLabel *m_LabelTitle = nullptr;
};

#endif // SEARCHCATEGORY_H
