#ifndef AUDIOCDWINDOW_H
#define AUDIOCDWINDOW_H

#include <QList>
#include <QString>
#include <QWidget>

#include "util/CJsonNode.h"

// Page shell: the main window creates it and calls these operations; the
// page itself is filled in with its own feature.
class AudioCDWindow : public QWidget
{
    Q_OBJECT
public:
    explicit AudioCDWindow(QWidget *parent = nullptr, const QString &addr = QString(), const int &eventID = -1);
    ~AudioCDWindow() override;

    void AddWidgetItem();
    void RequestTrackList();

signals:
    void SigAddWidget(QWidget *widget, QString title);
    void SigRemoveWidget(QWidget *widget);

public slots:
    void SlotAddWidget(QWidget *widget, QString title);
    void SlotRemoveWidget(QWidget *widget);
    void SlotEjectCD();
};

#endif // AUDIOCDWINDOW_H
