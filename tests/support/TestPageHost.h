#ifndef TESTPAGEHOST_H
#define TESTPAGEHOST_H

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

// Stands for the main window at the top of a chain of pages: records every
// page pushed (with its title), every removal and every service logout that
// climbs the chain.
class TestPageHost : public QWidget
{
    Q_OBJECT
public:
    explicit TestPageHost(QWidget *parent = nullptr);

    QList<QPointer<QWidget>> pages;
    QStringList titles;
    QList<QPointer<QWidget>> removed;
    int logouts = 0;

    // The last page pushed, as T (nullptr when none or of another class).
    template <typename T>
    T *Last() const
    {
        return pages.isEmpty() ? nullptr : qobject_cast<T *>(pages.last().data());
    }

public slots:
    void SlotAddWidget(QWidget *widget, QString title);
    void SlotRemoveWidget(QWidget *widget);
    void SlotRespAirableLogout();
};

#endif // TESTPAGEHOST_H
