#ifndef BROWSERWINDOW_H
#define BROWSERWINDOW_H

#include <QList>
#include <QString>
#include <QWidget>

#include "util/CJsonNode.h"

// Page shell: the main window creates it and calls these operations; the
// page itself is filled in with its own feature.
class BrowserWindow : public QWidget
{
    Q_OBJECT
public:
    explicit BrowserWindow(QWidget *parent = nullptr, const QString &addr = QString(), const int &eventID = -1, QString path = QString());
    ~BrowserWindow() override;

    void RequestRoot(QString ext = QString());

signals:
    void SigAddWidget(QWidget *widget, QString title);
    void SigRemoveWidget(QWidget *widget);
    void SigCopyHere(bool move, QString dstPath, QString path, int type);
    void SigBrowserPath(QString path);

public slots:
    void SlotAddWidget(QWidget *widget, QString title);
    void SlotRemoveWidget(QWidget *widget);
};

#endif // BROWSERWINDOW_H
