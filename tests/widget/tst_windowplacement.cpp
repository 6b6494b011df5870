#include <QtTest>

#include "widget/WindowPlacement.h"

// Where a stored window comes back, over made-up screens: a laptop of
// 1366x768 (its panel takes 30 px at the bottom) at the left of a
// 1920x1080 monitor.
namespace {

const QRect kLaptop(0, 0, 1366, 738);
const QRect kMonitor(1366, 0, 1920, 1050);
const QSize kMinimum(1024, 640);
const int kTitleBar = 30;

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT
private slots:
    void fit_data();
    void fit();
};

void TestWindowPlacement::fit_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("placed");

    const QList<QRect> laptop{kLaptop};
    const QList<QRect> both{kLaptop, kMonitor};
    // Kept as it is where it fits.
    QTest::newRow("fits") << QRect(100, 80, 1100, 600) << laptop << QRect(100, 80, 1100, 600);
    QTest::newRow("fits on the second screen") << QRect(1500, 100, 1600, 900) << both << QRect(1500, 100, 1600, 900);
    // Closed large on the monitor, started on the laptop alone.
    QTest::newRow("larger than the screen")
        << QRect(200, 100, 1600, 1000) << laptop << QRect(0, kTitleBar, 1366, 738 - kTitleBar);
    // Closed on the monitor that is gone: onto the primary, size bounded.
    QTest::newRow("on a screen that is gone") << QRect(1500, 100, 1200, 700) << laptop << QRect(166, 38, 1200, 700);
    QTest::newRow("far off every screen") << QRect(-5000, -4000, 1100, 650) << both << QRect(0, kTitleBar, 1100, 650);
    // Partly off: moved in, the size kept.
    QTest::newRow("partly off the right") << QRect(600, 50, 1100, 650) << laptop << QRect(266, 50, 1100, 650);
    QTest::newRow("title bar above the top") << QRect(100, 0, 1100, 650) << laptop << QRect(100, kTitleBar, 1100, 650);
    // Over both screens: the one it overlaps most bounds it.
    QTest::newRow("mostly on the monitor") << QRect(1200, 200, 1300, 700) << both << QRect(1366, 200, 1300, 700);
    // Never smaller than the minimum, even on a screen smaller than that.
    QTest::newRow("screen below the minimum")
        << QRect(50, 50, 1100, 700) << QList<QRect>{QRect(0, 0, 800, 600)} << QRect(QPoint(0, kTitleBar), kMinimum);
}

void TestWindowPlacement::fit()
{
    QFETCH(QRect, stored);
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, placed);
    QCOMPARE(WindowPlacement::Fit(stored, screens, screens.first(), kMinimum, kTitleBar), placed);
}

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
