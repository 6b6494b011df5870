/*
 * Lays out a page header with a cover, two title lines and the play controls, above an empty strip
 * for a path. The cover and play forms are created first, and SetupUi then places them in frames
 * of its own. The setters hand their values on to the cover form and the title label, and
 * eventFilter scrolls a title line while the mouse is over it.
 */
#include "widget/formTop/InfoBrowser.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>

#include "util/WidgetMarqueeLabel.h"
#include "widget/formTop/FormCoverArt.h"
#include "widget/formTop/FormPlay.h"
#include "widget/formTop/PaneBuilder.h"

InfoBrowser::InfoBrowser(QWidget *parent)
    : QWidget(parent)
    , m_pFormCoverArt(new FormCoverArt(this))
    , m_pFormPlay(new FormPlay(this))
{
    SetupUi();
    m_LabelTitle->installEventFilter(this);
    m_LabelSubtitle->installEventFilter(this);
}

InfoBrowser::~InfoBrowser()
{
    // Each form leaves its parent's list of children when it is deleted, so the base destructor
    // does not delete it a second time.
    delete m_pFormCoverArt;
    delete m_pFormPlay;
}

void InfoBrowser::SetupUi()
{
    setObjectName("InfoBrowser");
    setWindowTitle(tr("Form"));
    resize(826, 200);
    // The fixed parts fit just below this limit: margins of 20 and 20, the cover's 100, the gap of
    // 28 and the path strip's 30 make 198.
    setMaximumHeight(200);

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(60, 20, 60, 20);

    QFrame *frame = PaneBuilder::Frame(this, "frame");
    QHBoxLayout *row = new QHBoxLayout(frame);
    row->setObjectName("horizontalLayout");
    row->setSpacing(20);
    row->setContentsMargins(0, 0, 0, 0);

    QFrame *cover = PaneBuilder::Frame(frame, "frameFormCoverArt");
    cover->setFixedSize(100, 100);
    // Adding a form to a layout moves it under the widget that owns the layout, so it no longer
    // stays a direct child of this one.
    PaneBuilder::Grid(cover, "gridLayoutFormCoverArt")->addWidget(m_pFormCoverArt, 0, 0);
    row->addWidget(cover);

    QFrame *title = PaneBuilder::Frame(frame, "frameFormTitle");
    // The title column takes spare width, shared with the expanding spacer at the end of the row.
    title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    title->setMinimumWidth(200);
    QGridLayout *titleGrid = PaneBuilder::Grid(title, "gridLayoutFormTitle");
    m_LabelTitle = PaneBuilder::TitleLabel(title, "labelTitle", 36);
    m_LabelSubtitle = PaneBuilder::TitleLabel(title, "labelSubtitle", 18);
    titleGrid->addWidget(m_LabelTitle, 0, 0);
    titleGrid->addWidget(m_LabelSubtitle, 1, 0);
    row->addWidget(title);

    QFrame *play = PaneBuilder::Frame(frame, "frameFormPlay");
    PaneBuilder::Grid(play, "gridLayoutFormPlay", QMargins(10, 0, 10, 0))->addWidget(m_pFormPlay, 0, 0);
    row->addWidget(play);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addWidget(frame, 0, 0);

    grid->addItem(new QSpacerItem(20, 28, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0);

    QFrame *path = PaneBuilder::Frame(this, "framePath");
    path->setFixedHeight(30);
    QHBoxLayout *pathRow = new QHBoxLayout(path);
    pathRow->setObjectName("horizontalLayout_2");
    pathRow->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(path, 2, 0);
}

void InfoBrowser::SetCoverArt(QString path)
{
    // The path is checked in FormCoverArt, which falls back to its default picture.
    m_pFormCoverArt->SetCoverArt(path);
}

void InfoBrowser::SetTitle(QString title)
{
    m_LabelTitle->setText(title);
}

bool InfoBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_LabelTitle || watched == m_LabelSubtitle) {
        // The comparison above proves the type, so the cast holds. The event is only watched and
        // still reaches the label.
        WidgetMarqueeLabel *label = static_cast<WidgetMarqueeLabel *>(watched);
        if (event->type() == QEvent::Enter)
            label->startScroll();
        else if (event->type() == QEvent::Leave)
            label->stopScroll();
    }
    return QWidget::eventFilter(watched, event);
}
