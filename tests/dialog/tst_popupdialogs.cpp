/*
 * Covers the two slider popups, VolumeDialog and ResizeDialog: the limits they put on values, the
 * signals they send and in which order, and the mouse presses that close them. VolumeDialog takes
 * its upper limit from the settings while it is constructed, so a limit has to be stored before
 * that. Since init() deletes the settings file before each row, tests that store nothing work with
 * the default limit of 30.
 */
#include <QtTest>
#include <QPushButton>
#include <QSlider>

#include "dialog/ResizeDialog.h"
#include "dialog/VolumeDialog.h"
#include "support/TestUtil.h"
#include "util/SettingIO.h"

class TestPopupDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void init() { QFile::remove(SettingIO::FilePath()); }

    void maxVolume_data();
    void maxVolume();
    void volumeClampsAndOrder();
    void resizeRange_data();
    void resizeRange();
    void backgroundPressCloses_data();
    void backgroundPressCloses();

private:
    // Takes a QVariant so that rows can store text as well as numbers under the same key.
    static void StoreMaxVolume(const QVariant &value)
    {
        SettingIO settings;
        settings.beginGroup("Setup");
        settings.setValue("setup_max_volume", value);
        settings.endGroup();
    }
};

void TestPopupDialogs::maxVolume_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("sliderMax");
    // Two limits are at work: the value the dialog allows and the range of the slider. The
    // slider's range stays at 99 for the limits 30 and 50 and grows only when the limit exceeds
    // it, as with 100.
    QTest::newRow("missing") << QVariant() << 30 << 99;
    QTest::newRow("zero") << QVariant(0) << 30 << 99;
    QTest::newRow("negative") << QVariant(-4) << 30 << 99;
    // Text that is no number ends at the default of 30, just like a missing, zero or negative
    // value.
    QTest::newRow("text") << QVariant("loud") << 30 << 99;
    QTest::newRow("fifty") << QVariant(50) << 50 << 99;
    QTest::newRow("hundred") << QVariant(100) << 100 << 100;
}

void TestPopupDialogs::maxVolume()
{
    QFETCH(QVariant, stored);
    QFETCH(int, maximum);
    QFETCH(int, sliderMax);
    // An invalid QVariant stands for "not stored": the key is left out rather than written without
    // a value.
    if (stored.isValid())
        StoreMaxVolume(stored);
    VolumeDialog dialog;
    QCOMPARE(dialog.GetMaxVolume(), maximum);
    QSlider *slider = dialog.findChild<QSlider *>("horizontalSlider");
    QCOMPARE(slider->maximum(), sliderMax);
    // 1000 lies beyond both limits. With 30 stored or defaulted the slider must stop at 30, not at
    // its own maximum of 99.
    dialog.SetValue(1000);
    QCOMPARE(slider->value(), maximum);
    dialog.SetValue(-5);
    QCOMPARE(slider->value(), 0);
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog.maximumSize(), QSize(284, 38));
}

void TestPopupDialogs::volumeClampsAndOrder()
{
    VolumeDialog dialog; // maximum 30
    QSlider *slider = dialog.findChild<QSlider *>("horizontalSlider");
    QPushButton *plus = dialog.findChild<QPushButton *>("btnIncrease");
    QPushButton *minus = dialog.findChild<QPushButton *>("btnDecrease");
    // Set before the signals are connected, so this change is not recorded. 29 leaves exactly one
    // step up to the maximum.
    dialog.SetValue(29);

    QStringList order;
    // All three signals append to one list, which shows their order relative to each other;
    // separate spies would only show the order within each signal.
    connect(&dialog, &VolumeDialog::SigSliderValueChanged, this, [&](int v) { order << QString("slider %1").arg(v); });
    connect(&dialog, &VolumeDialog::SigIncrease, this, [&](int v) { order << QString("up %1").arg(v); });
    connect(&dialog, &VolumeDialog::SigDecrease, this, [&](int v) { order << QString("down %1").arg(v); });

    plus->click();
    plus->click(); // at the maximum: nothing
    // One click from 29 to 30 gives two reports, the slider's new value first and then the
    // button's signal. The second click changes nothing and sends neither.
    QCOMPARE(order, (QStringList{"slider 30", "up 30"}));

    order.clear();
    // 80 fits the slider's range of 99, so the slider takes it at first and the dialog has to set
    // it back to 30.
    slider->setValue(80); // a drag past the maximum snaps back
    QCOMPARE(slider->value(), 30);
    // Listeners hear only the corrected value: 80 is never reported, and 30 is reported once
    // although the slider had stood at 30 before.
    QCOMPARE(order, QStringList{"slider 30"});

    order.clear();

    slider->setValue(1);
    minus->click();
    minus->click(); // at 0: nothing
    // The first entry comes from setValue(1) above, the next two from the click that goes from 1
    // to 0.
    QCOMPARE(order, (QStringList{"slider 1", "slider 0", "down 0"}));
}

void TestPopupDialogs::resizeRange_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QList<int>>("reported");
    // Raising the minimum moves the slider first, as a user move would.
    QTest::newRow("below") << 20 << 60 << QList<int>{60};
    // Two reports: 60 when the minimum is raised, then the requested 170. In the row before, 20 is
    // held at 60, where the slider already stands, so no second report follows.
    QTest::newRow("inside") << 170 << 170 << QList<int>{60, 170};
    QTest::newRow("above") << 500 << 300 << QList<int>{60, 300};
}

void TestPopupDialogs::resizeRange()
{
    QFETCH(int, value);
    QFETCH(int, expected);
    QFETCH(QList<int>, reported);
    ResizeDialog dialog;
    // The spy must exist before SetRange(), because the signals are sent during that call.
    QSignalSpy spy(&dialog, &ResizeDialog::SigSliderValueChanged);
    dialog.SetRange(60, 300, value);
    QSlider *slider = dialog.findChild<QSlider *>("horizontalSlider");
    QCOMPARE(slider->minimum(), 60);
    QCOMPARE(slider->maximum(), 300);
    QCOMPARE(slider->value(), expected);
    QList<int> seen;
    for (const QList<QVariant> &args : spy)
        seen << args.at(0).toInt();
    QCOMPARE(seen, reported);
    QCOMPARE(dialog.maximumSize(), QSize(246, 34));
}

void TestPopupDialogs::backgroundPressCloses_data()
{
    QTest::addColumn<bool>("volume");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("closes");
    QTest::newRow("volume left") << true << int(Qt::LeftButton) << true;
    QTest::newRow("volume right") << true << int(Qt::RightButton) << false;
    QTest::newRow("resize left") << false << int(Qt::LeftButton) << true;
    QTest::newRow("resize right") << false << int(Qt::RightButton) << false;
}

void TestPopupDialogs::backgroundPressCloses()
{
    QFETCH(bool, volume);
    QFETCH(int, button);
    QFETCH(bool, closes);
    // The casts give both branches one type; pointers to two different derived classes have no
    // common type for the conditional operator. The pointer owns the dialog, so closing must not
    // delete it, and it is used again after it closes.
    QScopedPointer<QDialog> dialog(volume ? static_cast<QDialog *>(new VolumeDialog)
                                          : static_cast<QDialog *>(new ResizeDialog));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    // No child widget may lie at (2, 2), or the press below would go to that child and not to the
    // background.
    QCOMPARE(dialog->childAt(2, 2), nullptr);
    QTest::mousePress(dialog.data(), Qt::MouseButton(button), {}, QPoint(2, 2));
    QCOMPARE(dialog->isVisible(), !closes);

    // Presses on the slider never close the popup.
    dialog->show();
    // The dialog was shown again above because the left-button rows have just closed it; for the
    // right-button rows that call changes nothing.
    QSlider *slider = dialog->findChild<QSlider *>("horizontalSlider");
    QTest::mousePress(slider, Qt::LeftButton, {}, slider->rect().center());
    QVERIFY(dialog->isVisible());
    QTest::mouseClick(dialog->findChild<QPushButton *>("btnClose"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
}

QTEST_MAIN(TestPopupDialogs)
#include "tst_popupdialogs.moc"
