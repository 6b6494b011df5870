#include "widget/formBottom/SearchCategory.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "util/UtilQuillmer.h"
#include "widget/formBottom/SearchCategoryDelegate.h"

SearchCategory::SearchCategory(QWidget *parent)
    : ItemViewBase(parent)
{
    setObjectName("SearchCategory");
    resize(339, 300);
    setWindowTitle(tr("Form"));
    m_pDelegate = new SearchCategoryDelegate;
    QGridLayout *grid = BuildGridLayout(QMargins(0, 0, 0, 0), "gridLayoutCategory");

    QFrame *frame = new QFrame(this);
    frame->setObjectName("frame");
    frame->setFixedHeight(50);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setStyleSheet("QLabel\n{\n\tcolor: rgb(84, 84, 84);\n\tfont: bold 20pt \"Segoe UI\";\n}");
    QHBoxLayout *row = new QHBoxLayout(frame);
    row->setObjectName("horizontalLayout");
    m_LabelTitle = new QLabel(frame);
    m_LabelTitle->setObjectName("labelTitle");
    row->addWidget(m_LabelTitle);
    row->addItem(new QSpacerItem(274, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addWidget(frame, 0, 0);

    QFrame *frame2 = new QFrame(this);
    frame2->setObjectName("frame_2");
    frame2->setFixedHeight(250);
    frame2->setFrameShape(QFrame::StyledPanel);
    frame2->setFrameShadow(QFrame::Raised);
    frame2->setStyleSheet("QFrame\n{\n\tborder: 0px solid #ffffff;\n}");
    QGridLayout *inner = new QGridLayout(frame2);
    inner->setObjectName("gridLayout");
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(CreateListView(m_pDelegate, QListView::IconMode, QSize(570, 120)), 0, 0);
    grid->addWidget(frame2, 1, 0);

    SetFields({0, iSearchRole_ID}, {-1, 0}, {-1, 0});
}

SearchCategory::~SearchCategory() = default;

void SearchCategory::SetTitle(QString title)
{
    m_LabelTitle->setText(title);
}

void SearchCategory::SetNodeList(QList<CJsonNode> list, int category)
{
    QWidget *page = parentWidget() ? parentWidget()->parentWidget() : nullptr;
    Loading *loading = UtilQuillmer::StartLoading(page);
    ClearNodeList();
    AppendNodeList(list, category);
    UtilQuillmer::StopLoading(loading);
}

QList<QStandardItem *> SearchCategory::MakeRow(const CJsonNode &node, int)
{
    QStandardItem *item = new QStandardItem;
    item->setData(node.GetInt("id"), iSearchRole_ID);
    item->setData(node.GetString("title"), iSearchRole_Title);
    item->setData(node.GetString("subtitle"), iSearchRole_Subtitle);
    return {item};
}

void SearchCategory::RequestRow(const QModelIndex &index)
{
    emit SigReqCoverArt(index.data(iSearchRole_ID).toInt(), index.row(), m_nType);
}
