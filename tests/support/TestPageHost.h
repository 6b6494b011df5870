#ifndef TESTPAGEHOST_H
#define TESTPAGEHOST_H

#include <QList>
#include <QPair>
#include <QPointer>
#include <QStackedWidget>
#include <QStringList>

#include <memory>

class PageHistory;
class TopWindow;

// Stands for the main window at the top of a chain of pages: records every
// page pushed that its history admits, as the main window's does (with its
// title), every removal and every other request that
// pages send up the chain by slot name. Like the main window, it takes a
// pushed page's requests over (Page::TakeOver); a test that makes a page
// under the host without pushing it takes it over itself. Pages stay plain
// children unless stackPages is set; then, like the main window, the host
// shows each pushed page in its stack and takes removed ones off it.
class TestPageHost : public QStackedWidget
{
    Q_OBJECT
public:
    explicit TestPageHost(QWidget *parent = nullptr);
    ~TestPageHost() override;

    // What the main window's history does to a page that leaves it, done by
    // that history's own code: muted at once, freed once no loop waits.
    void Retire(QWidget *page);

    bool stackPages = false;

    QList<QPointer<QWidget>> pages;
    QStringList titles;
    QList<QWidget *> removed;         // compared, never followed: may be gone
    int logouts = 0;                  // service logouts
    int queueCloses = 0;              // the queue page asked to go
    QList<QPair<int, int>> favorites; // (id, favourite) handed up
    QStringList paths;                // file paths a picker chose
    int copies = 0;                   // copy/move targets chosen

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
    void SlotRemoveQueueWidget();
    void SlotUpdateFavoriteParent(int id, int favorite);
    void SlotUpdateRatingParent(int id, int rating);
    void SlotBrowserPath(QString path);
    void SlotCopyHere(bool move, QString dstPath, QString path, int type);

private:
    std::unique_ptr<TopWindow> m_pTitles;
    PageHistory *m_pHistory = nullptr;
};

#endif // TESTPAGEHOST_H
