/*
 * Lays out the skeleton of a page as two stacked frames with empty grids, and hands back plain
 * pointers that Qt's parent ownership frees with the page.
 */
#include "widget/PageFrames.h"

#include <QFrame>
#include <QGridLayout>
#include <QVBoxLayout>

namespace {

QGridLayout *PaneGrid(QFrame *frame, const char *name)
{
    QGridLayout *grid = new QGridLayout(frame);
    grid->setObjectName(name);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    return grid;
}

void SetPanel(QFrame *frame, bool panels)
{
    if (!panels)
        return;
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
}

} // namespace

PageFrames PageFrames::Build(QWidget *page, bool panels)
{
    PageFrames frames;
    // The page must have no layout yet: Qt refuses a second one.
    frames.layout = new QVBoxLayout(page);
    frames.layout->setObjectName("verticalLayout");
    frames.layout->setSpacing(0);
    frames.layout->setContentsMargins(0, 0, 0, 0);

    frames.top = new QFrame(page);
    frames.top->setObjectName("frameTop");
    // A cap, not a fixed height: on a page 900 high the lower frame gets at least 650.
    frames.top->setMaximumHeight(250);
    SetPanel(frames.top, panels);
    frames.gridTop = PaneGrid(frames.top, "gridLayoutTop");
    frames.layout->addWidget(frames.top);

    frames.bottom = new QFrame(page);
    frames.bottom->setObjectName("frameBottom");
    // The QFrame selector also matches subclasses inside this pane, such as labels and item views,
    // so they lose their borders too.
    frames.bottom->setStyleSheet("QFrame\n{\nborder: 0px;\n}");
    SetPanel(frames.bottom, panels);
    frames.gridBottom = PaneGrid(frames.bottom, "gridLayoutBottom");
    frames.layout->addWidget(frames.bottom);
    return frames;
}
