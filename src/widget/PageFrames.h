#ifndef PAGEFRAMES_H
#define PAGEFRAMES_H

class QFrame;
class QGridLayout;
class QVBoxLayout;
class QWidget;

// The two panes most pages stack: the header frame (at most 250 high) over
// the view frame, each with a grid without margins that takes the pane's
// widget later.
struct PageFrames
{
    QVBoxLayout *layout = nullptr;
    QFrame *top = nullptr;
    QGridLayout *gridTop = nullptr;
    QFrame *bottom = nullptr;
    QGridLayout *gridBottom = nullptr;

    // Builds both on page's own vertical layout. With panels, both frames
    // are raised styled panels; the view frame never draws a border.
    static PageFrames Build(QWidget *page, bool panels = true);
};

#endif // PAGEFRAMES_H
