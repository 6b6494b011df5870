#include <QtTest>

#include <QListView>
#include <QListWidget>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <new>

#include "support/TestUtil.h"
#include "widget/PageFocus.h"

namespace {

// A key press delivered as the window system's are: to the window, which
// hands it to its focused widget, and built where the one before was built,
// so that its address says nothing about which press it is.
void PressAtOneAddress(QWidget *window, Qt::Key key)
{
    alignas(QKeyEvent) static unsigned char slot[sizeof(QKeyEvent)];
    QKeyEvent *press = new (slot) QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(window->windowHandle(), press);
    press->~QKeyEvent();
}

// Lets the event loop turn as it does between two presses of the user's.
bool Turn()
{
    bool turned = false;
    QTimer::singleShot(0, [&turned]() { turned = true; });
    return QTest::qWaitFor([&turned]() { return turned; }, 5000);
}

QListWidget *List(QWidget *page, const QString &name)
{
    QListWidget *list = new QListWidget(page);
    list->setObjectName(name);
    list->addItems({"one", "two", "three"});
    page->layout()->addWidget(list);
    return list;
}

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

// The list PageFocus places keeps the focus until the user acts; a list
// shown above it meanwhile takes it over.
class TestPageFocus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void everyPressEndsTheTakeover();
    void viewDestroyedWhileWatched_data();
    void viewDestroyedWhileWatched();
};

// Each key of the user's ends the takeover, however Qt built it: a page
// shown again without a press places its list again, and the next press,
// at the address of the one before, is the user's still.
void TestPageFocus::everyPressEndsTheTakeover()
{
    QWidget window;
    QVBoxLayout *column = new QVBoxLayout(&window);
    QStackedWidget *stack = new QStackedWidget(&window);
    column->addWidget(stack);
    QWidget *other = new QWidget;
    new QVBoxLayout(other);
    List(other, "other");
    QWidget *page = new QWidget;
    new QVBoxLayout(page);
    QListWidget *above = List(page, "above");
    QListWidget *placed = List(page, "placed");
    above->hide();
    stack->addWidget(other);
    stack->addWidget(page);
    PageFocus focus(stack);
    window.resize(300, 400);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    for (int round = 0; round < 2; ++round) {
        {
            const PageFocus::Visit visit(&focus);
            stack->setCurrentWidget(other);
        }
        {
            const PageFocus::Visit visit(&focus);
            stack->setCurrentWidget(page);
        }
        QCOMPARE(QApplication::focusWidget(), placed);
        const int row = placed->currentRow();
        PressAtOneAddress(&window, Qt::Key_Down);
        QCOMPARE(placed->currentRow(), row + 1);
        // The page answers after the user's key: its upper list shows, and
        // does not take the focus from the user.
        above->show();
        QVERIFY(Turn());
        QVERIFY(Turn());
        QVERIFY2(QApplication::focusWidget() == placed, qPrintable(QString("round %1").arg(round)));
        above->hide();
        QVERIFY(Turn());
    }
}

// What the page focus holds of a view outlives the view: a list goes while
// it has the focus (its page deleted, a device picked, the window closed),
// and the focus leaves it in its destructor, where it is a view no more.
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
