#include "widget/formBottom/SearchTrack.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "util/UtilQuillmer.h"
#include "widget/formBottom/SearchTrackDelegate.h"

SearchTrack::SearchTrack(QWidget *parent)
    : ItemViewBase(parent)
{
    setObjectName("SearchTrack");
    resize(400, 300);
    setWindowTitle(tr("Form"));
    m_pDelegate = new SearchTrackDelegate;
    QGridLayout *grid = BuildGridLayout(QMargins(0, 0, 0, 0), "gridLayoutTrack");

    QFrame *frame = new QFrame(this);
    frame->setObjectName("frame");
    frame->setFixedHeight(50);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setStyleSheet("QLabel\n{\n\tcolor: rgb(84, 84, 84);\n\tfont: bold 20pt \"Segoe UI\";\n}");
    QHBoxLayout *row = new QHBoxLayout(frame);
    row->setObjectName("horizontalLayout");
    row->setSpacing(4);
    row->setContentsMargins(6, 6, 6, 6);
    m_LabelTitle = new QLabel(frame);
    m_LabelTitle->setObjectName("labelTitle");
    row->addWidget(m_LabelTitle);
    row->addItem(new QSpacerItem(368, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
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
    inner->addWidget(BuildEmptyFrame(tr("Not available")), 0, 0);
    inner->addWidget(CreateListView(m_pDelegate, QListView::ListMode, QSize(100, 80)), 1, 0);
    grid->addWidget(frame2, 1, 0);

    SetFields({0, iSearchRole_ID}, {-1, 0}, {-1, 0});
}

SearchTrack::~SearchTrack() = default;

void SearchTrack::SetTitle(QString title)
{
    m_LabelTitle->setText(title);
}

void SearchTrack::SetNodeList(QList<CJsonNode> list, int category)
{
    QWidget *page = parentWidget() ? parentWidget()->parentWidget() : nullptr;
    Loading *loading = UtilQuillmer::StartLoading(page);
    ClearNodeList();
    AppendNodeList(list, category);
    UtilQuillmer::StopLoading(loading);
}

QList<QStandardItem *> SearchTrack::MakeRow(const CJsonNode &node, int)
{
    QStandardItem *item = new QStandardItem;
    item->setData(node.GetString("id").toInt(), iSearchRole_ID);
    item->setData(node.GetString("title"), iSearchRole_Title);
    item->setData(UtilQuillmer::TimeToString(node.GetInt("time")), iSearchRole_Time);
    item->setData(node.GetString("Artist"), iSearchRole_Artist);
    item->setData(node.GetInt("AlbumID"), iSearchRole_AlbumID);
    item->setData(node.GetString("Album"), iSearchRole_Album);
    item->setData(node.GetString("Genre"), iSearchRole_Genre);
    return {item};
}

void SearchTrack::RequestRow(const QModelIndex &index)
{
    emit SigReqCoverArt(index.data(iSearchRole_ID).toInt(), index.row(), m_nType);
}
