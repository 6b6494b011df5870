/*
 * Steps a WidgetMarqueeLabel through its scroll cycle by calling repaint() by hand. Each paint of
 * a scrolling label whose text is too long moves the offset by the speed, so tests count paints
 * instead of waiting for the 25 ms timer. Labels are shown and exposed before that, because a
 * hidden widget is not painted. Direction 1 runs left and 0 runs right. Text is sized with the
 * label's own font, so the numbers hold for whatever font the platform picks.
 */
#include <QtTest>

#include <QHBoxLayout>

#include "util/WidgetMarqueeLabel.h"

class TestWidgetMarqueeLabel : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void shortTextNeverMoves();
    void longTextScrollsAndWraps();
    void startTwiceKeepsOffset();
    void stopSnapsBack();
    void paintedAtOffset();
    void rightwardsWraps();
    void lineFollowsHeight();
    void longTextKeepsLayoutWidth();
    void markupIsPlainText();
};

// A text at least `pixels` wide in the label's font.
static QString TextOfWidth(const QWidget &w, int pixels)
{
    // Whole words are added until the width is reached, so the result may overshoot by up to one
    // word. Tests therefore measure the text again rather than rely on the requested width.
    QString text;
    while (w.fontMetrics().horizontalAdvance(text) < pixels)
        text += "Marquee ";
    return text;
}

void TestWidgetMarqueeLabel::construction()
{
    QWidget owner;
    WidgetMarqueeLabel label(&owner);
    // The owner passed in does not become the parent, so the label is not deleted with it; whoever
    // creates the label must place it in a layout or free it.
    QVERIFY(!label.parent());
    QCOMPARE(label.xOffset(), 0);
    QCOMPARE(label.speed(), 1);
    QCOMPARE(label.direction(), 1);
    QVERIFY(!label.isScrolling());
    QCOMPARE(int(label.alignment() & Qt::AlignVertical_Mask), int(Qt::AlignVCenter));
}

void TestWidgetMarqueeLabel::shortTextNeverMoves()
{
    WidgetMarqueeLabel label;
    label.setText("Hi");
    label.resize(200, 30);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    label.startScroll();
    // Makes sure the text really fits the 200 pixels, otherwise the still offset below would prove
    // nothing.
    QVERIFY(label.textLength() < 200);
    QCOMPARE(label.textLength(), label.fontMetrics().horizontalAdvance("Hi"));
    for (int i = 0; i < 5; ++i) {
        label.repaint();
        QCOMPARE(label.xOffset(), 0);
    }
}

void TestWidgetMarqueeLabel::longTextScrollsAndWraps()
{
    WidgetMarqueeLabel label;
    label.resize(200, 30);
    label.setText(TextOfWidth(label, 300));
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));

    label.startScroll();
    const int length = label.fontMetrics().horizontalAdvance(label.text());
    QCOMPARE(label.textLength(), length);
    QVERIFY(label.timer().isActive());
    QCOMPARE(label.timer().interval(), 25);
    // A leftward scroll starts 10 pixels in from the left edge; the first paint takes it to 9.
    QCOMPARE(label.xOffset(), 10);

    label.repaint();
    QCOMPARE(label.xOffset(), 9);

    // One pixel per paint until the right end passes the left edge.
    int paints = 0;
    // The cap on paints turns a stuck offset into a failed check instead of an endless loop. A
    // text of 320 pixels needs 328 paints to get from 9 to -319.
    while (label.xOffset() > -length + 1 && paints < 2000) {
        label.repaint();
        ++paints;
    }
    // One last pixel column of the text is still inside the label here.
    QCOMPARE(label.xOffset(), -length + 1);
    label.repaint();
    // The next step would reach -length, with the text fully gone, so the offset jumps to the
    // label's width and the text enters again from the right.
    QCOMPARE(label.xOffset(), 200);
    label.repaint();
    QCOMPARE(label.xOffset(), 199);

    label.setSpeed(5);
    label.repaint();
    // The new speed applies from the next paint: 199 - 5.
    QCOMPARE(label.xOffset(), 194);
}

void TestWidgetMarqueeLabel::startTwiceKeepsOffset()
{
    WidgetMarqueeLabel label;
    label.resize(100, 30);
    label.setText(TextOfWidth(label, 300));
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    label.startScroll();
    label.repaint();
    label.repaint();
    QCOMPARE(label.xOffset(), 8);
    // Starting again while scrolling must not jump back to 10; two paints have brought the offset
    // to 8.
    label.startScroll();
    QCOMPARE(label.xOffset(), 8);
    QVERIFY(label.isScrolling());
}

void TestWidgetMarqueeLabel::stopSnapsBack()
{
    WidgetMarqueeLabel label;
    label.resize(100, 30);
    label.setText(TextOfWidth(label, 300));
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));

    label.stopScroll(); // not scrolling: nothing
    QCOMPARE(label.xOffset(), 0);

    label.startScroll();
    label.repaint();
    label.stopScroll();
    QVERIFY(!label.timer().isActive());
    QVERIFY(!label.isScrolling());
    QCOMPARE(label.xOffset(), 0);
    // A paint after the stop must not move the text any more.
    label.repaint();
    QCOMPARE(label.xOffset(), 0);

    // The text length is only measured at start and resize.
    const int before = label.textLength();
    label.setText("x");
    // setText alone leaves the old length in place, so code that changes the text has to start the
    // scroll or resize the label before relying on textLength().
    QCOMPARE(label.textLength(), before);
    label.resize(120, 30);
    QCOMPARE(label.textLength(), label.fontMetrics().horizontalAdvance("x"));
}

// Leftmost column holding ink of the (dark) text.
static int LeftInk(const QImage &image)
{
    // Columns form the outer loop, so the first hit is the leftmost one whatever its row.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QRgb p = image.pixel(x, y);
            // Skips transparent pixels, a light background and the faint edges of smoothed glyphs.
            if (qAlpha(p) > 128 && qGray(p) < 128)
                return x;
        }
    // No ink at all; callers check for this before comparing positions.
    return -1;
}

void TestWidgetMarqueeLabel::paintedAtOffset()
{
    WidgetMarqueeLabel label;
    label.resize(200, 40);
    label.setText(TextOfWidth(label, 400));
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));

    const int rest = LeftInk(label.grab().toImage());
    QVERIFY(rest >= 0);
    QCOMPARE(label.xOffset(), 0);

    label.startScroll();
    // setDirection restarts the offset and paints before it returns, so the 10 set by startScroll
    // is gone.
    label.setDirection(0); // offset 0, then one paint to the right
    QCOMPARE(label.xOffset(), 1);
    // grab() paints the label too and so advances the scroll by one step, just as repaint() does.
    const QImage moved = label.grab().toImage();
    QCOMPARE(label.xOffset(), 2);
    // One paint both moved the offset to 2 and drew the text there, so the step is taken before
    // drawing.
    QCOMPARE(LeftInk(moved), rest + 2);
}

void TestWidgetMarqueeLabel::rightwardsWraps()
{
    WidgetMarqueeLabel label;
    label.resize(200, 30);
    label.setText(TextOfWidth(label, 300));
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    label.startScroll();
    label.setDirection(0);
    int paints = 0;
    while (label.xOffset() < 199 && paints < 2000) {
        label.repaint();
        ++paints;
    }
    label.repaint();
    // Going right, the step from 199 reaches the width of 200 and wraps to just left of the label,
    // from where the text slides in.
    QCOMPARE(label.xOffset(), -label.textLength());

    label.setDirection(1);
    // Turning left again starts with the text's right end at the label's right edge, then takes
    // one paint: a 320 pixel text lands at 200 - 320 - 1 = -121.
    QCOMPARE(label.xOffset(), 200 - label.textLength() - 1);
}

void TestWidgetMarqueeLabel::lineFollowsHeight()
{
    WidgetMarqueeLabel label;
    label.resize(100, 50);
    // Qt holds back the resize event of a hidden widget until it is shown, so show() must come
    // before lineY() is read.
    label.show();
    QCOMPARE(label.lineY(), 25);
    label.resize(100, 31);
    // Integer division: 31 / 2 is 15.
    QCOMPARE(label.lineY(), 15);
}

void TestWidgetMarqueeLabel::markupIsPlainText()
{
    // Read as markup this would be four lines and load an image.
    WidgetMarqueeLabel label;
    label.setText("a<br>b<br>c<br><img src=\":/resource/playlist-img160-albumart-h@3x.png\">");
    QVERIFY2(label.sizeHint().height() < 2 * label.fontMetrics().height(),
             qPrintable(QString::number(label.sizeHint().height())));
}

QTEST_MAIN(TestWidgetMarqueeLabel)
#include "tst_widgetmarqueelabel.moc"

void TestWidgetMarqueeLabel::longTextKeepsLayoutWidth()
{
    // A device name of any length must not widen the header it sits in:
    // the label takes the width it is given and scrolls the rest.
    QWidget owner;
    QHBoxLayout *layout = new QHBoxLayout(&owner);
    WidgetMarqueeLabel *label = new WidgetMarqueeLabel;
    // The layout makes owner the label's parent, which is what frees it at the end of the test.
    layout->addWidget(label);
    label->setText(TextOfWidth(*label, 100000));
    owner.resize(300, 40);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // A layout forces its window to at least its minimum size, so a label insisting on its full
    // text would push the window past 300.
    QVERIFY(owner.minimumSizeHint().width() < 300);
    QCOMPARE(owner.width(), 300);
    QVERIFY(label->width() <= 300);
    // With room to spare it still asks for its whole text.
    QCOMPARE(label->sizeHint().width(), QLabel(label->text()).sizeHint().width());
    label->startScroll();
    QVERIFY(label->textLength() > label->width());
    label->repaint();
    QCOMPARE(label->xOffset(), 9);
}
