#ifndef SETUPWINDOW_H
#define SETUPWINDOW_H

#include <QList>
#include <QString>
#include <QWidget>

#include "util/CJsonNode.h"

// Page shell: the main window creates it and calls these operations; the
// page itself is filled in with its own feature.
class SetupWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SetupWindow(QWidget *parent = nullptr, const QString &addr = QString());
    ~SetupWindow() override;

    void SetNodeList(QList<CJsonNode> list, int eventID);

signals:
    void SigAddWidget(QWidget *widget, QString title);
    void SigRemoveWidget(QWidget *widget);

public slots:
    void SlotAddWidget(QWidget *widget, QString title);
    void SlotRemoveWidget(QWidget *widget);

private:
    QList<CJsonNode> m_List;
    int m_nEventID = -1;
};

#endif // SETUPWINDOW_H
