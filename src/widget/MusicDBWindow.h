#ifndef MUSICDBWINDOW_H
#define MUSICDBWINDOW_H

#include <QList>
#include <QString>
#include <QWidget>

#include "util/CJsonNode.h"

// Page shell: the main window creates it and calls these operations; the
// page itself is filled in with its own feature.
class MusicDBWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MusicDBWindow(QWidget *parent = nullptr, const QString &addr = QString(), const int &eventID = -1);
    ~MusicDBWindow() override;

    void SetCategoryPage(int kind, int category);
    void RequestCategory(int id1, int id2);

signals:
    void SigAddWidget(QWidget *widget, QString title);
    void SigRemoveWidget(QWidget *widget);
    void SigUpdateFavoriteParent(int id, int favorite);
    void SigUpdateRatingParent(int id, int rating);

public slots:
    void SlotAddWidget(QWidget *widget, QString title);
    void SlotRemoveWidget(QWidget *widget);

private:
    int m_nKind = 0;
    int m_nCategory = 0;
};

#endif // MUSICDBWINDOW_H
