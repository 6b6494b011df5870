#ifndef ISERVICEWINDOW_H
#define ISERVICEWINDOW_H

#include <QList>
#include <QString>
#include <QWidget>

#include "util/CJsonNode.h"

// Page shell: the main window creates it and calls these operations; the
// page itself is filled in with its own feature.
class IServiceWindow : public QWidget
{
    Q_OBJECT
public:
    explicit IServiceWindow(QWidget *parent = nullptr, const QString &addr = QString(), const int &eventID = -1);
    ~IServiceWindow() override;

    void SetServiceList(QList<CJsonNode> list);

signals:
    void SigAddWidget(QWidget *widget, QString title);
    void SigRemoveWidget(QWidget *widget);
    void SigRespLogout();

public slots:
    void SlotAddWidget(QWidget *widget, QString title);
    void SlotRemoveWidget(QWidget *widget);

private:
    QList<CJsonNode> m_List;
};

#endif // ISERVICEWINDOW_H
