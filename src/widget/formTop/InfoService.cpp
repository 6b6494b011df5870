/*
 * Lays out a title with play controls above a bar that carries the sort form, and scrolls the
 * title while the pointer is over it. The constructor makes the two forms first, and SetupUi then
 * places them in named frames. After that the pane just takes a new title and watches the title
 * label through an event filter.
 */
#include "widget/formTop/InfoService.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>

#include "util/WidgetMarqueeLabel.h"
#include "widget/formTop/FormPlay.h"
#include "widget/formTop/FormSort.h"
#include "widget/formTop/PaneBuilder.h"

// SetupUi uses both forms and creates m_LabelTitle, so the forms are made in the initializer list
// and the filter is installed last.
InfoService::InfoService(QWidget *parent)
    : QWidget(parent)
    , m_pFormPlay(new FormPlay(this))
    , m_pFormSort(new FormSort(this))
{
    SetupUi();
    m_LabelTitle->installEventFilter(this);
}

// Deleted here ahead of the child cleanup in QWidget; each removes itself from its parent as it
// goes, so neither is freed twice.
InfoService::~InfoService()
{
    delete m_pFormPlay;
    delete m_pFormSort;
}

void InfoService::SetupUi()
{
    setObjectName("InfoService");
    setWindowTitle(tr("Form"));
    resize(577, 200);
    setMinimumSize(0, 0);
    setMaximumHeight(200);

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(60, 20, 60, 20);

    QFrame *frame = PaneBuilder::Frame(this, "frame_2");
    QHBoxLayout *row = new QHBoxLayout(frame);
    row->setObjectName("horizontalLayout");
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);

    QFrame *title = PaneBuilder::Frame(frame, "frameFormTitle");
    title->setMinimumSize(200, 100);
    m_LabelTitle = PaneBuilder::TitleLabel(title, "labelTitle", 36);
    m_LabelTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    PaneBuilder::Grid(title, "gridLayoutFormTitle")->addWidget(m_LabelTitle, 0, 0);
    row->addWidget(title);

    QFrame *play = PaneBuilder::Frame(frame, "frameFormPlay");
    play->setMinimumHeight(100);
    // Adding the form to the grid reparents it from the pane to this frame, which from then on
    // decides its position and visibility.
    PaneBuilder::Grid(play, "gridLayoutFormPlay", QMargins(10, 0, 10, 0))->addWidget(m_pFormPlay, 0, 0);
    row->addWidget(play);
    row->addItem(new QSpacerItem(147, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addWidget(frame, 0, 0);

    // A fixed gap: 20 + 100 + 28 + 30 + 20 = 198, which just fits under the maximum height of 200.
    grid->addItem(new QSpacerItem(20, 28, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0);

    QFrame *bar = PaneBuilder::Frame(this, "frame_7");
    bar->setFixedHeight(30);
    QHBoxLayout *barRow = new QHBoxLayout(bar);
    barRow->setObjectName("horizontalLayout_3");
    barRow->setSpacing(0);
    barRow->setContentsMargins(0, 0, 0, 0);
    QFrame *classify = PaneBuilder::Frame(bar, "frameFormClassify");
    PaneBuilder::Grid(classify, "gridLayoutFormClassify");
    barRow->addWidget(classify);
    barRow->addItem(new QSpacerItem(213, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QFrame *sort = PaneBuilder::Frame(bar, "frameFormSort");
    PaneBuilder::Grid(sort, "gridLayoutFormSort")->addWidget(m_pFormSort, 0, 0);
    barRow->addWidget(sort);
    grid->addWidget(bar, 2, 0);
}

void InfoService::SetTitle(QString title)
{
    m_LabelTitle->setText(title);
}

bool InfoService::eventFilter(QObject *watched, QEvent *event)
{
    // Other watched objects fall through to the base, and the title's events do as well, so the
    // label still receives its own enter and leave.
    if (watched == m_LabelTitle) {
        if (event->type() == QEvent::Enter)
            m_LabelTitle->startScroll();
        else if (event->type() == QEvent::Leave)
            m_LabelTitle->stopScroll();
    }
    return QWidget::eventFilter(watched, event);
}
