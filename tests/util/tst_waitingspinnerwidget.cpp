/*
 * Exercises a WaitingSpinnerWidget's geometry, timer, painting and start/stop cycle, either bare
 * or dressed by Loading::ApplyLook. Tests share no state, since each builds its own spinner. Steps
 * are made by invoking the rotate slot by name, so a counter can be checked without waiting; just
 * the end of rotateWraps depends on the timer itself. The painting test renders into an image and
 * probes it with AlphaAt, which works for the 120 x 120 look alone.
 */
#include <QtTest>
#include <QtMath>

#include "util/Loading.h"
#include "util/WaitingSpinnerWidget.h"

class TestWaitingSpinnerWidget : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void systemLook();
    void trailAlpha_data();
    void trailAlpha();
    void paintsLeadingLineAndTrail();
    void setters();
    void startStop();
    void withoutParent();
    void rotateWraps();
};

void TestWaitingSpinnerWidget::defaults()
{
    QWidget parent;
    WaitingSpinnerWidget spinner(&parent, true, false);
    // The side is twice the inner radius plus line length, so the defaults of those two add up to
    // 20.
    QCOMPARE(spinner.size(), QSize(40, 40));
    // 1000 / (20 lines * pi/2 turns per second) is 31.8, cut down to whole milliseconds.
    QCOMPARE(spinner.timer()->interval(), 31);
    QVERIFY(!spinner.timer()->isActive());
    QVERIFY(spinner.isHidden());
    QCOMPARE(spinner.lineCount(), 20);
    QCOMPARE(spinner.roundness(), 100.0);
    QCOMPARE(spinner.minTrailOpacity(), M_PI);
    QCOMPARE(spinner.revolutionsPerSecond(), M_PI_2);
    QCOMPARE(spinner.color(), QColor(Qt::black));
}

void TestWaitingSpinnerWidget::systemLook()
{
    QWidget target;
    Loading *loading = new Loading(&target);
    WaitingSpinnerWidget *spinner = loading->spinner();
    // The spinner is a child of the target itself, so it is placed in the target's coordinates and
    // deleted with it.
    QCOMPARE(spinner->parentWidget(), &target);
    QCOMPARE(spinner->size(), QSize(120, 120));
    // One turn per second over 12 lines: 1000 / 12 = 83.3, cut to 83.
    QCOMPARE(spinner->timer()->interval(), 83);
    QCOMPARE(spinner->lineCount(), 12);
    QCOMPARE(spinner->lineLength(), 30);
    QCOMPARE(spinner->lineWidth(), 5);
    QCOMPARE(spinner->innerRadius(), 30);
    QCOMPARE(spinner->roundness(), 40.0);
    QCOMPARE(spinner->minTrailOpacity(), 0.0);
    QCOMPARE(spinner->trailFadePercent(), 75.0);
    QCOMPARE(spinner->color(), QColor(52, 174, 214));
    QVERIFY(spinner->isHidden());
}

// Qt Test pairs this with trailAlpha by the _data suffix and runs that test once per row.
void TestWaitingSpinnerWidget::trailAlpha_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<double>("alpha");
    // With 12 lines and a 75 percent trail, alpha drops by a tenth per line behind the leader:
    // distance 1 gives 0.9, distance 9 gives 0.1, and from 10 on nothing shows.
    for (int d = 0; d <= 9; ++d)
        QTest::addRow("distance %d", d) << d << (10 - d) / 10.0;
    QTest::newRow("distance 10") << 10 << 0.0;
    QTest::newRow("distance 11") << 11 << 0.0;
}

void TestWaitingSpinnerWidget::trailAlpha()
{
    QFETCH(int, distance);
    QFETCH(double, alpha);
    const QColor c = WaitingSpinnerWidget::lineColor(distance, 12, 75.0, 0.0, QColor(52, 174, 214));
    // QColor keeps alpha as an integer, so 0.9 does not come back exactly.
    QVERIFY2(qAbs(c.alphaF() - alpha) < 1e-3, qPrintable(QString::number(c.alphaF())));
    // rgb() leaves alpha out, so this checks that fading never shifts the colour.
    QCOMPARE(c.rgb(), QColor(52, 174, 214).rgb());
}

// Alpha of the spinner's own pixels at a radius and angle from its centre.
static int AlphaAt(const QImage &image, double radius, double degrees)
{
    const double a = qDegreesToRadians(degrees);
    // 60 is the centre of the 120 x 120 look. Image y grows downwards, so angles run clockwise:
    // radius 45 at 0 degrees is pixel (105, 60).
    const QPoint p(qRound(60 + radius * qCos(a)), qRound(60 + radius * qSin(a)));
    return qAlpha(image.pixel(p));
}

void TestWaitingSpinnerWidget::paintsLeadingLineAndTrail()
{
    WaitingSpinnerWidget spinner(nullptr, false, false);
    Loading::ApplyLook(&spinner);
    QImage image(spinner.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; without the fill the zero alpha checks would read
    // garbage.
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps the window's background out, which would
    // otherwise make every pixel opaque.
    spinner.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);

    // Line 0 leads at 0 degrees; the trail runs backwards (line 11 at 330 degrees).
    QCOMPARE(AlphaAt(image, 45, 0), 255);
    // Radius 45 is halfway along a line reaching from 30 to 60. Distance 1 gives 0.9 * 255 = 229.5
    // and distance 2 gives 204; the margin of 3 absorbs rounding.
    QVERIFY(qAbs(AlphaAt(image, 45, 330) - 229) <= 3);
    QVERIFY(qAbs(AlphaAt(image, 45, 300) - 204) <= 3);
    QCOMPARE(AlphaAt(image, 45, 30), 0);
    QCOMPARE(AlphaAt(image, 15, 0), 0); // inside the inner radius
    QCOMPARE(QColor(image.pixel(105, 60)).rgb(), QColor(52, 174, 214).rgb());
}

void TestWaitingSpinnerWidget::setters()
{
    WaitingSpinnerWidget spinner;
    // Roundness is a percentage and is clamped to 0..100 at both ends.
    spinner.setRoundness(150);
    QCOMPARE(spinner.roundness(), 100.0);
    spinner.setRoundness(-5);
    QCOMPARE(spinner.roundness(), 0.0);

    spinner.setInnerRadius(20);
    spinner.setLineLength(15);
    // Changing either length resizes the widget at once: 2 * (20 + 15) = 70.
    QCOMPARE(spinner.size(), QSize(70, 70));

    spinner.setRevolutionsPerSecond(2);
    QCOMPARE(spinner.timer()->interval(), 25); // 1000 / (20 * 2)
    spinner.setLineCount(8);
    // A new line count also resets the interval: 1000 / (8 * 2) = 62.5, cut to 62.
    QCOMPARE(spinner.timer()->interval(), 62);
    QCOMPARE(spinner.currentCounter(), 0);

    // A ring that cannot turn keeps a finite frame rate.
    spinner.setRevolutionsPerSecond(0);
    QVERIFY(spinner.timer()->interval() > 0);
}

void TestWaitingSpinnerWidget::startStop()
{
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    WaitingSpinnerWidget *spinner = new WaitingSpinnerWidget(&parent, true, true);
    Loading::ApplyLook(spinner);

    spinner->start();
    // Centred by (400 - 120) / 2 and (300 - 120) / 2.
    QCOMPARE(spinner->pos(), QPoint(140, 90));
    QVERIFY(spinner->isVisible());
    QVERIFY(!parent.isEnabled());
    QVERIFY(spinner->timer()->isActive());
    QTimer *timer = spinner->timer();

    // Caller and spinner share a thread, so the slot runs before invokeMethod returns.
    QMetaObject::invokeMethod(spinner, "rotate");
    QCOMPARE(spinner->currentCounter(), 1);
    spinner->start(); // a running timer is kept, and so is its step
    QCOMPARE(spinner->timer(), timer);
    // A second timer would turn the ring at double speed.
    QCOMPARE(spinner->findChildren<QTimer *>().size(), 1);
    QCOMPARE(spinner->currentCounter(), 1);

    // Centring follows the parent at the next paint.
    parent.resize(600, 400);
    // repaint() paints at once, which moves the spinner to (600 - 120) / 2 and (400 - 120) / 2.
    spinner->repaint();
    QCOMPARE(spinner->pos(), QPoint(240, 140));

    spinner->stop();
    QVERIFY(!spinner->isVisible());
    QVERIFY(parent.isEnabled());
    QVERIFY(!spinner->timer()->isActive());
    QCOMPARE(spinner->currentCounter(), 0);

    parent.setEnabled(false);
    spinner->stop(); // stopping a stopped spinner still re-enables the parent
    QVERIFY(parent.isEnabled());
    QVERIFY(spinner->isHidden());
}

void TestWaitingSpinnerWidget::withoutParent()
{
    WaitingSpinnerWidget spinner(nullptr, true, true);
    spinner.move(7, 9);
    spinner.start();
    // With no parent there is nothing to centre on or disable, so the position set by the caller
    // stays.
    QCOMPARE(spinner.pos(), QPoint(7, 9));
    QVERIFY(spinner.isSpinning());
    spinner.stop();
    QVERIFY(!spinner.isSpinning());
}

void TestWaitingSpinnerWidget::rotateWraps()
{
    WaitingSpinnerWidget spinner;
    spinner.setLineCount(3);
    for (int i = 0; i < 3; ++i)
        QMetaObject::invokeMethod(&spinner, "rotate");
    // Three lines count 1, 2 and back to 0.
    QCOMPARE(spinner.currentCounter(), 0);

    // The timer drives it: at least one step within a few frames.
    spinner.start();
    // At the default speed three lines step about every 212 ms; the long limit only matters on a
    // slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(spinner.currentCounter() != 0, 60000);
    spinner.stop();
}

QTEST_MAIN(TestWaitingSpinnerWidget)
#include "tst_waitingspinnerwidget.moc"
