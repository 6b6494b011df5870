#ifndef PANEBUILDER_H
#define PANEBUILDER_H

#include <QMargins>
#include <QString>

class QFrame;
class QGridLayout;
class QWidget;
class WidgetMarqueeLabel;

// The pieces the header panes (InfoBrowser, InfoService, InfoTracks) are
// laid out from.
class PaneBuilder
{
public:
    // A raised styled panel.
    static QFrame *Frame(QWidget *parent, const QString &name);
    // A grid layout on frame with spacing 0.
    static QGridLayout *Grid(QFrame *frame, const QString &name, const QMargins &margins = QMargins());
    // A title line: grey "Segoe UI" at pt points, starting empty; its text is
    // the device's, shown as plain text.
    static WidgetMarqueeLabel *TitleLabel(QWidget *parent, const QString &name, int pt);

private:
    PaneBuilder() = delete;
};

#endif // PANEBUILDER_H
