#ifndef UPDATEWINDOW_H
#define UPDATEWINDOW_H

#include <QList>
#include <QString>
#include <QWidget>

#include "util/CJsonNode.h"

// Page shell: the main window creates it and calls these operations; the
// page itself is filled in with its own feature.
class UpdateWindow : public QWidget
{
    Q_OBJECT
public:
    explicit UpdateWindow(QWidget *parent = nullptr);
    ~UpdateWindow() override;

signals:
    void SigAddWidget(QWidget *widget, QString title);
    void SigRemoveWidget(QWidget *widget);

public slots:
    void SlotAddWidget(QWidget *widget, QString title);
    void SlotRemoveWidget(QWidget *widget);
};

#endif // UPDATEWINDOW_H
