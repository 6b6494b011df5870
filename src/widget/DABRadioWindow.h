#ifndef DABRADIOWINDOW_H
#define DABRADIOWINDOW_H

#include <QList>
#include <QString>
#include <QWidget>

#include "util/CJsonNode.h"

// Page shell: the main window creates it and calls these operations; the
// page itself is filled in with its own feature.
class DABRadioWindow : public QWidget
{
    Q_OBJECT
public:
    explicit DABRadioWindow(QWidget *parent = nullptr, const QString &addr = QString());
    ~DABRadioWindow() override;

    void AddWidgetItem();
    void RequestList();

signals:
    void SigAddWidget(QWidget *widget, QString title);
    void SigRemoveWidget(QWidget *widget);

public slots:
    void SlotAddWidget(QWidget *widget, QString title);
    void SlotRemoveWidget(QWidget *widget);
    void SlotEventDabSeek(CJsonNode node);
    void SlotEventDabSeekStop(CJsonNode node);
    void SlotEventDabDel(CJsonNode node);
    void SlotEventDabSet(CJsonNode node);
};

#endif // DABRADIOWINDOW_H
