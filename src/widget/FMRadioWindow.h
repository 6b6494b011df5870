#ifndef FMRADIOWINDOW_H
#define FMRADIOWINDOW_H

#include <QList>
#include <QString>
#include <QWidget>

#include "util/CJsonNode.h"

// Page shell: the main window creates it and calls these operations; the
// page itself is filled in with its own feature.
class FMRadioWindow : public QWidget
{
    Q_OBJECT
public:
    explicit FMRadioWindow(QWidget *parent = nullptr, const QString &addr = QString(), const int &eventID = -1);
    ~FMRadioWindow() override;

    void AddWidgetItem();
    void RequestList();

signals:
    void SigAddWidget(QWidget *widget, QString title);
    void SigRemoveWidget(QWidget *widget);

public slots:
    void SlotAddWidget(QWidget *widget, QString title);
    void SlotRemoveWidget(QWidget *widget);
    void SlotEventFmSeeking(CJsonNode node);
    void SlotEventFmSeek(CJsonNode node);
    void SlotEventFmSeekStop(CJsonNode node);
    void SlotEventFmAdd(CJsonNode node);
    void SlotEventFmDel(CJsonNode node);
    void SlotEventFmSet(CJsonNode node);
};

#endif // FMRADIOWINDOW_H
