#ifndef INPUTWINDOW_H
#define INPUTWINDOW_H

#include <QList>
#include <QString>
#include <QWidget>

#include "util/CJsonNode.h"

// Page shell: the main window creates it and calls these operations; the
// page itself is filled in with its own feature.
class InputWindow : public QWidget
{
    Q_OBJECT
public:
    explicit InputWindow(QWidget *parent = nullptr, const QString &addr = QString());
    ~InputWindow() override;

    void SetInputList(QList<CJsonNode> list);

signals:
    void SigAddWidget(QWidget *widget, QString title);
    void SigRemoveWidget(QWidget *widget);

public slots:
    void SlotAddWidget(QWidget *widget, QString title);
    void SlotRemoveWidget(QWidget *widget);

private:
    QList<CJsonNode> m_List;
};

#endif // INPUTWINDOW_H
