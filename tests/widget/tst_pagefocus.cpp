#include <QtTest>

#include <QListWidget>
#include <QStackedWidget>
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

} // namespace

// The list PageFocus places keeps the focus until the user acts; a list
// shown above it meanwhile takes it over.
class TestPageFocus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void everyPressEndsTheTakeover();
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

QTEST_MAIN(TestPageFocus)
#include "tst_pagefocus.moc"
