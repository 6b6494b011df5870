/*
 * Tests ProgressDialog, ProgressFmDialog and PowerOffDialog by calling their setters and clicking
 * their buttons, then reading the child widgets, the signals and the dialog result. Each test
 * builds its own dialogs, so no state passes from one to the next. Most checks run on dialogs that
 * were never shown, which is why hidden widgets are tested with isHidden().
 */
#include <QtTest>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "dialog/PowerOffDialog.h"
#include "dialog/ProgressDialog.h"
#include "dialog/ProgressFmDialog.h"
#include "support/TestUtil.h"

class TestProgressDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void times_data();
    void times();
    void progress();
    void buttons();
    void seekWindow();
    void powerOff();
};

void TestProgressDialog::times_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // A negative time gives an empty label rather than "00:00", so an unknown length can be told
    // from zero.
    QTest::newRow("negative") << -1 << "";
    QTest::newRow("zero") << 0 << "00:00";
    // The hour part appears only from 3600 seconds on: 3599 is 59 * 60 + 59 and gives "59:59", one
    // second more gives "01:00:00".
    QTest::newRow("under an hour") << 3599 << "59:59";
    QTest::newRow("an hour") << 3600 << "01:00:00";
}

void TestProgressDialog::times()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    ProgressDialog dialog;
    // Both setters get the same value because the two labels must format times alike.
    dialog.SetCurTime(seconds);
    dialog.SetTotTime(seconds);
    QCOMPARE(dialog.findChild<QLabel *>("labelCurTime")->text(), text);
    QCOMPARE(dialog.findChild<QLabel *>("labelTotTime")->text(), text);
}

void TestProgressDialog::progress()
{
    ProgressDialog dialog;
    // -1 is the value before an event ID has been set.
    QCOMPARE(dialog.GetEventID(), -1);
    QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    QProgressBar *bar = dialog.findChild<QProgressBar *>("progressBar");
    dialog.SetProgress(3, 10);
    QCOMPARE(bar->value(), 3);
    // Beyond the range the bar keeps its value; 0 of 0 is the busy form.
    dialog.SetProgress(12, 10);
    // QProgressBar ignores a value outside its range, so 12 of 10 leaves the 3 from the earlier
    // call in place.
    QCOMPARE(bar->value(), 3);
    dialog.SetProgress(0, 0);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 0);

    // The text looks like markup on purpose: a label that detects the format by itself would
    // render it as bold, while PlainText shows the tags as typed.
    dialog.SetContent("<b>not bold</b>");
    QCOMPARE(dialog.findChild<QLabel *>("labelContent")->textFormat(), Qt::PlainText);
}

void TestProgressDialog::buttons()
{
    ProgressDialog dialog;
    // The task ID is handed back as the first argument of the button signals, which tells a
    // receiver which task is meant.
    dialog.SetTaskID(8);
    // The dialog has to be visible from the start, or the checks on which button closes it would
    // mean nothing.
    dialog.show();
    QSignalSpy back(&dialog, &ProgressDialog::SigClickBack);
    QSignalSpy stop(&dialog, &ProgressDialog::SigClickStop);
    QSignalSpy skip(&dialog, &ProgressDialog::SigClickSkip);
    QSignalSpy close(&dialog, &ProgressDialog::SigClickClose);
    dialog.findChild<QPushButton *>("btnBack")->click();
    dialog.findChild<QPushButton *>("btnStop")->click();
    dialog.findChild<QPushButton *>("btnSkip")->click();
    QCOMPARE(back.count(), 1);
    QCOMPARE(back[0][0].toInt(), 8);
    QCOMPARE(stop[0][0].toInt(), 8);
    QCOMPARE(skip[0][0].toInt(), 8);
    // Back, Stop and Skip only send their signals; closing the window after them is up to the
    // receiver.
    QVERIFY(dialog.isVisible());
    dialog.findChild<QPushButton *>("btnClose")->click();
    QCOMPARE(close.count(), 1);
    QVERIFY(!dialog.isVisible());

    // The dialog is closed by now, so isVisible() would be false for every child anyway.
    // isHidden() reports whether the button itself was hidden.
    dialog.ShowBack(false);
    dialog.ShowClose(false);
    QVERIFY(dialog.findChild<QPushButton *>("btnBack")->isHidden());
    QVERIFY(dialog.findChild<QPushButton *>("btnClose")->isHidden());
}

void TestProgressDialog::seekWindow()
{
    ProgressFmDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Seeking..."));
    QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!dialog.isVisible());
    // SetTitle() fills the label inside the window and leaves the window title alone, as the last
    // check confirms.
    dialog.SetTitle("98.10 MHz");
    QCOMPARE(dialog.findChild<QLabel *>("labelTitle")->text(), QString("98.10 MHz"));
    QCOMPARE(dialog.windowTitle(), QString("Seeking..."));
}

void TestProgressDialog::powerOff()
{
    PowerOffDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Power off"));
    QVERIFY(dialog.IsWol());
    // The device label stays hidden until SetDevices() is given some names, as the second dialog
    // below shows.
    QVERIFY(dialog.findChild<QLabel *>("labelDevices")->isHidden());
    QCOMPARE(dialog.findChild<QLabel *>("labelPowerOff")->text(), QString("Do you want to power off?"));

    // IsWol() follows the check box, which starts out checked, so unchecking it is enough to
    // change the answer.
    dialog.findChild<QCheckBox *>("cbWol")->setChecked(false);
    QVERIFY(!dialog.IsWol());
    QDialogButtonBox *box = dialog.findChild<QDialogButtonBox *>();
    box->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // A fresh dialog is used because the first one already holds an Accepted result and an
    // unchecked box.
    PowerOffDialog other;
    other.SetDevices("One,Two");
    QVERIFY(!other.findChild<QLabel *>("labelDevices")->isHidden());
    other.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(other.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestProgressDialog)
#include "tst_progressdialog.moc"
