#include <QtTest>

#include <QListView>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "support/TestUtil.h"
#include "widget/PageFocus.h"

// What the page focus holds of a view outlives the view: a list goes while
// it has the focus (its page deleted, a device picked, the window closed),
// and the focus leaves it in its destructor, where it is a view no more.
class TestPageFocus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void viewDestroyedWhileWatched_data();
    void viewDestroyedWhileWatched();
};

namespace {

QWidget *ListPage(QStandardItemModel *model)
{
    QWidget *page = new QWidget;
    QVBoxLayout *layout = new QVBoxLayout(page);
    QListView *list = new QListView(page);
    list->setModel(model);
    layout->addWidget(list);
    return page;
}

} // namespace

void TestPageFocus::viewDestroyedWhileWatched_data()
{
    QTest::addColumn<bool>("wholePage");
    QTest::newRow("the list") << false;
    QTest::newRow("its page") << true;
}

void TestPageFocus::viewDestroyedWhileWatched()
{
    QFETCH(bool, wholePage);
    QWidget window;
    QVBoxLayout *layout = new QVBoxLayout(&window);
    QStackedWidget *stack = new QStackedWidget(&window);
    layout->addWidget(stack);
    PageFocus focus(stack);
    QStandardItemModel model;
    for (int i = 0; i < 5; ++i)
        model.appendRow(new QStandardItem(QString("Row %1").arg(i)));
    stack->addWidget(ListPage(&model));
    window.resize(300, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QWidget *page = ListPage(&model);
    {
        PageFocus::Visit visit(&focus);
        stack->addWidget(page);
        stack->setCurrentWidget(page);
    }
    QListView *list = page->findChild<QListView *>();
    QTRY_COMPARE(QApplication::focusWidget(), list);
    QTRY_VERIFY(list->currentIndex().isValid());

    // The rows change while the list goes: the watch must not read it.
    if (wholePage)
        delete page;
    else
        delete list;
    model.appendRow(new QStandardItem("More"));
    model.removeRow(0);

    // Still at work: the next page's list takes the focus.
    QWidget *next = ListPage(&model);
    {
        PageFocus::Visit visit(&focus);
        stack->addWidget(next);
        stack->setCurrentWidget(next);
    }
    QTRY_COMPARE(QApplication::focusWidget(), next->findChild<QListView *>());
}

QTEST_MAIN(TestPageFocus)
#include "tst_pagefocus.moc"
