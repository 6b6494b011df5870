#include <QtTest>
#include <QLabel>
#include <QSlider>

#include "dialog/setup/MaxVolumeDialog.h"
#include "support/TestUtil.h"

// The program's maximum volume and the device's current volume, which never
// stays above it.
class TestMaxVolumeDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void presets_data();
    void presets();
    void moves();
};

void TestMaxVolumeDialog::presets_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("cur");
    QTest::addColumn<int>("gotMax");
    QTest::addColumn<int>("gotCur");
    QTest::newRow("below the maximum") << 60 << 25 << 60 << 25;
    QTest::newRow("above the maximum") << 40 << 60 << 40 << 40;
    QTest::newRow("equal") << 30 << 30 << 30 << 30;
    QTest::newRow("past 100") << 150 << 120 << 100 << 100;
    QTest::newRow("negative") << -5 << -1 << 0 << 0;
}

void TestMaxVolumeDialog::presets()
{
    QFETCH(int, max);
    QFETCH(int, cur);
    QFETCH(int, gotMax);
    QFETCH(int, gotCur);
    MaxVolumeDialog dialog;
    dialog.SetMaxVol(max);
    dialog.SetCurVol(cur);
    QCOMPARE(dialog.GetMaxVol(), gotMax);
    QCOMPARE(dialog.GetCurVol(), gotCur);
    // The numbers show what the sliders hold.
    QCOMPARE(dialog.findChild<QLabel *>("labelMaxVol")->text(), QString::number(gotMax));
    QCOMPARE(dialog.findChild<QLabel *>("labelCurVol")->text(), QString::number(gotCur));
}

void TestMaxVolumeDialog::moves()
{
    MaxVolumeDialog dialog;
    dialog.SetMaxVol(50);
    dialog.SetCurVol(35);
    QSlider *maxSlider = dialog.findChild<QSlider *>("horizontalSliderMaxVol");
    QSlider *curSlider = dialog.findChild<QSlider *>("horizontalSliderCurVol");
    QLabel *curLabel = dialog.findChild<QLabel *>("labelCurVol");

    // Dragging the current volume past the maximum stops at the maximum.
    curSlider->setSliderDown(true);
    curSlider->setValue(90);
    curSlider->setSliderDown(false);
    QCOMPARE(dialog.GetCurVol(), 50);
    QCOMPARE(curLabel->text(), QString("50"));

    // Lowering the maximum below the current volume leaves the current one
    // as shown until its own slider moves; then the new maximum holds it.
    dialog.SetCurVol(35);
    maxSlider->setValue(20);
    QCOMPARE(dialog.GetMaxVol(), 20);
    QCOMPARE(dialog.findChild<QLabel *>("labelMaxVol")->text(), QString("20"));
    QCOMPARE(dialog.GetCurVol(), 35);
    QCOMPARE(curLabel->text(), QString("35"));
    QTest::keyClick(curSlider, Qt::Key_PageUp);
    QCOMPARE(dialog.GetCurVol(), 20);
    QCOMPARE(curLabel->text(), QString("20"));
    maxSlider->setValue(70);
    QCOMPARE(dialog.GetCurVol(), 20);
    QTest::keyClick(curSlider, Qt::Key_PageUp);
    QCOMPARE(dialog.GetCurVol(), 30);
}

QTEST_MAIN(TestMaxVolumeDialog)
#include "tst_maxvolumedialog.moc"
