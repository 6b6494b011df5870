/*
 * Builds the frame that the search strips share and swaps their rows. A strip's constructor calls
 * BuildSearchLayout first and puts its list into the returned layout. From then on SetNodeList
 * replaces the rows through the base class, and RequestRow passes a row's cover request on as a
 * signal.
 */
#include "widget/formBottom/SearchResultView.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "util/UtilQuillmer.h"

SearchResultView::SearchResultView(QWidget *parent)
    : ItemViewBase(parent)
{
}

// Needs BuildSearchLayout to have run: m_LabelTitle is null until then.
void SearchResultView::SetTitle(QString title)
{
    m_LabelTitle->setText(title);
}

void SearchResultView::SetNodeList(QList<CJsonNode> list, int category)
{
    // The loading display is started on the grandparent widget; with no parent, or a parent
    // without one, page is null.
    QWidget *page = parentWidget() ? parentWidget()->parentWidget() : nullptr;
    Loading *loading = UtilQuillmer::StartLoading(page);
    ClearNodeList();
    AppendNodeList(list, category);
    UtilQuillmer::StopLoading(loading);
}

QGridLayout *SearchResultView::BuildSearchLayout(const QString &gridName, int spacerWidth)
{
    QGridLayout *grid = BuildGridLayout(QMargins(0, 0, 0, 0), gridName);

    QFrame *frame = new QFrame(this);
    frame->setObjectName("frame");
    frame->setFixedHeight(50);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setStyleSheet("QLabel\n{\n\tcolor: rgb(84, 84, 84);\n\tfont: bold 20pt \"Segoe UI\";\n}");
    m_TitleRow = new QHBoxLayout(frame);
    m_TitleRow->setObjectName("horizontalLayout");
    m_LabelTitle = new QLabel(frame);
    m_LabelTitle->setObjectName("labelTitle");
    m_TitleRow->addWidget(m_LabelTitle);
    m_TitleRow->addItem(new QSpacerItem(spacerWidth, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addWidget(frame, 0, 0);

    QFrame *frame2 = new QFrame(this);
    frame2->setObjectName("frame_2");
    frame2->setFixedHeight(250);
    frame2->setFrameShape(QFrame::StyledPanel);
    frame2->setFrameShadow(QFrame::Raised);
    // The type selector matches subclasses of QFrame too, so a list view placed inside loses its
    // border as well.
    frame2->setStyleSheet("QFrame\n{\n\tborder: 0px solid #ffffff;\n}");
    QGridLayout *inner = new QGridLayout(frame2);
    inner->setObjectName("gridLayout");
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(frame2, 1, 0);
    return inner;
}

void SearchResultView::RequestRow(const QModelIndex &index)
{
    emit SigReqCoverArt(index.data(iSearchRole_ID).toInt(), index.row(), m_nType);
}
