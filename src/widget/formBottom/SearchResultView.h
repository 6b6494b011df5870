#ifndef SEARCHRESULTVIEW_H
#define SEARCHRESULTVIEW_H

#include "widget/formBottom/ItemViewBase.h"

class QHBoxLayout;
class QLabel;

// What the search strips share: a bold title bar over a borderless frame
// that holds the results.
// SetNodeList replaces the rows and asks for every row's cover at once; the
// page stores the file with SetRowData(index, 0, iSearchRole_CoverArt, path).
class SearchResultView : public ItemViewBase
{
    Q_OBJECT
public:
    // The roles every strip's rows have; each strip adds its own after them.
    enum SearchRole
    {
        iSearchRole_ID = Qt::UserRole,
        iSearchRole_CoverArt,
        iSearchRole_Title,
        iSearchRole_Next
    };

    void SetTitle(QString title);
    void SetNodeList(QList<CJsonNode> list, int category);

signals:
    // A row's cover is wanted: the item id (iSearchRole_ID), its row, and
    // the category of the list.
    void SigReqCoverArt(int id, int index, int category);

protected:
    explicit SearchResultView(QWidget *parent);

    // Installs the widget's grid (title bar in row 0, results frame in row 1)
    // and returns the results frame's layout for the view to fill.
    QGridLayout *BuildSearchLayout(const QString &gridName, int spacerWidth);
    void RequestRow(const QModelIndex &index) override;

    QHBoxLayout *m_TitleRow = nullptr;

private:
    QLabel *m_LabelTitle = nullptr;
};

#endif // SEARCHRESULTVIEW_H
