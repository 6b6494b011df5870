/*
 * Places a square cover beside a column of title, subtitle and controls. SetupUi creates the forms
 * and labels, so it has to run before a setter, a getter or the event filters touch them. Texts
 * and cover path come in through the setters; the cover path is kept by the cover form and not by
 * the pane. Hovering over either text line scrolls that line alone.
 */
#include "widget/formTop/InfoTracks.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "util/WidgetMarqueeLabel.h"
#include "widget/formTop/FormCoverArt.h"
#include "widget/formTop/FormPlay.h"
#include "widget/formTop/FormSort.h"
#include "widget/formTop/PaneBuilder.h"

InfoTracks::InfoTracks(QWidget *parent)
    : QWidget(parent)
{
    SetupUi();
    m_LabelTitle->installEventFilter(this);
    m_LabelSubtitle->installEventFilter(this);
}

// The forms are children of frames inside this pane. Deleting them here detaches them from those
// frames, so the later cleanup of children does not meet them again.
InfoTracks::~InfoTracks()
{
    delete m_pFormCoverArt;
    delete m_pFormPlay;
    delete m_pFormSort;
}

void InfoTracks::SetupUi()
{
    setObjectName("InfoTracks");
    setWindowTitle(tr("Form"));
    resize(848, 200);
    setMinimumSize(0, 0);
    setMaximumHeight(200);

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(60, 20, 60, 20);

    QFrame *cover = PaneBuilder::Frame(this, "frameFormCoverArt");
    // With the 20 px margins above and below, 160 fills the pane's maximum height of 200 exactly.
    cover->setFixedSize(160, 160);
    // The forms are made in their frames: one moved there later would have
    // its style sheet's whole subtree styled again.
    m_pFormCoverArt = new FormCoverArt(cover);
    PaneBuilder::Grid(cover, "gridLayoutFormCoverArt")->addWidget(m_pFormCoverArt, 0, 0);
    grid->addWidget(cover, 0, 0);

    QFrame *frame = PaneBuilder::Frame(this, "frame");
    QVBoxLayout *column = new QVBoxLayout(frame);
    column->setObjectName("verticalLayout_3");
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    QFrame *title = PaneBuilder::Frame(frame, "frameFormTitle");
    // Of the 160 px between the margins the title block claims at least 100, leaving no more than
    // 60 for the controls below.
    title->setMinimumSize(220, 100);
    QGridLayout *titleGrid = PaneBuilder::Grid(title, "gridLayoutFormTitle", QMargins(20, 0, 0, 0));
    m_LabelTitle = PaneBuilder::TitleLabel(title, "labelTitle", 36);
    m_LabelSubtitle = PaneBuilder::TitleLabel(title, "labelSubtitle", 18);
    titleGrid->addWidget(m_LabelTitle, 0, 0);
    titleGrid->addWidget(m_LabelSubtitle, 1, 0);
    column->addWidget(title);

    QFrame *controls = PaneBuilder::Frame(frame, "frame_2");
    QHBoxLayout *row = new QHBoxLayout(controls);
    row->setObjectName("horizontalLayout_3");
    row->setSpacing(0);
    // The same left inset of 20 as the title grid, so the play controls line up with the texts
    // above them.
    row->setContentsMargins(20, 0, 0, 0);
    QFrame *play = PaneBuilder::Frame(controls, "frameFormPlay");
    play->setStyleSheet(QString());
    m_pFormPlay = new FormPlay(play);
    PaneBuilder::Grid(play, "gridLayoutFormPlay")->addWidget(m_pFormPlay, 0, 0);
    row->addWidget(play);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QFrame *sort = PaneBuilder::Frame(controls, "frameFormSort");
    m_pFormSort = new FormSort(sort);
    PaneBuilder::Grid(sort, "gridLayoutFormSort")->addWidget(m_pFormSort, 0, 0);
    row->addWidget(sort);
    column->addWidget(controls);
    grid->addWidget(frame, 0, 1);
}

void InfoTracks::SetCoverArt(QString path)
{
    m_pFormCoverArt->SetCoverArt(path);
}

QString InfoTracks::GetCoverArt() const
{
    // Read back from the form, so a path set directly on the form through GetFormCoverArt is not
    // missed here.
    return m_pFormCoverArt->GetCoverArt();
}

void InfoTracks::SetTitle(QString title)
{
    // A null string counts as empty too; a text of blanks does not and is shown as it is.
    m_LabelTitle->setText(title.isEmpty() ? tr("Unknown") : title);
}

void InfoTracks::SetSubtitle(QString subtitle)
{
    m_LabelSubtitle->setText(subtitle.isEmpty() ? tr("Unknown") : subtitle);
}

bool InfoTracks::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_LabelTitle || watched == m_LabelSubtitle) {
        // The cast is valid because the test above lets through just these two pointers, both of
        // this type. The label under the pointer is the one that starts or stops.
        WidgetMarqueeLabel *label = static_cast<WidgetMarqueeLabel *>(watched);
        if (event->type() == QEvent::Enter)
            label->startScroll();
        else if (event->type() == QEvent::Leave)
            label->stopScroll();
    }
    return QWidget::eventFilter(watched, event);
}
