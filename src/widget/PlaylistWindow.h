#ifndef PLAYLISTWINDOW_H
#define PLAYLISTWINDOW_H

#include <QList>
#include <QString>
#include <QWidget>

#include "util/CJsonNode.h"

// Page shell: the main window creates it and calls these operations; the
// page itself is filled in with its own feature.
class PlaylistWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PlaylistWindow(QWidget *parent = nullptr, const QString &addr = QString());
    ~PlaylistWindow() override;

    void SetMode(int mode);
    void RequestPlaylist();

signals:
    void SigAddWidget(QWidget *widget, QString title);
    void SigRemoveWidget(QWidget *widget);

public slots:
    void SlotAddWidget(QWidget *widget, QString title);
    void SlotRemoveWidget(QWidget *widget);

private:
    int m_nMode = 0;
};

#endif // PLAYLISTWINDOW_H
