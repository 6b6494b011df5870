#include "widget/AudioCDWindow.h"

#include "widget/PageLink.h"

AudioCDWindow::AudioCDWindow(QWidget *parent, const QString &addr, const int &eventID)
    : QWidget(parent)
{
    Q_UNUSED(addr)
    Q_UNUSED(eventID)
    PageLink::Connect(this, parent);
}

AudioCDWindow::~AudioCDWindow() = default;

void AudioCDWindow::AddWidgetItem()
{
}

void AudioCDWindow::RequestTrackList()
{
}

void AudioCDWindow::SlotEjectCD()
{
    emit SigRemoveWidget(this);
}

void AudioCDWindow::SlotAddWidget(QWidget *widget, QString title)
{
    emit SigAddWidget(widget, title);
}

void AudioCDWindow::SlotRemoveWidget(QWidget *widget)
{
    emit SigRemoveWidget(widget);
}
