/*
 * Creates frames, grids and title labels with the settings the panes share, so that a change here
 * alters them together. The functions keep no state, and what they return belongs to the Qt parent
 * passed in.
 */
#include "widget/formTop/PaneBuilder.h"

#include <QFrame>
#include <QGridLayout>

#include "util/WidgetMarqueeLabel.h"

QFrame *PaneBuilder::Frame(QWidget *parent, const QString &name)
{
    QFrame *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

QGridLayout *PaneBuilder::Grid(QFrame *frame, const QString &name, const QMargins &margins)
{
    // Constructing the grid on frame installs it as the frame's layout, so call this once per
    // frame.
    QGridLayout *grid = new QGridLayout(frame);
    grid->setObjectName(name);
    grid->setSpacing(0);
    grid->setContentsMargins(margins);
    return grid;
}

WidgetMarqueeLabel *PaneBuilder::TitleLabel(QWidget *parent, const QString &name, int pt)
{
    WidgetMarqueeLabel *label = new WidgetMarqueeLabel(parent);
    label->setParent(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet("QLabel\n{\ncolor: rgb(84, 84, 84);\n}");
    QFont font("Segoe UI");
    font.setPointSize(pt);
    label->setFont(font);
    return label;
}
