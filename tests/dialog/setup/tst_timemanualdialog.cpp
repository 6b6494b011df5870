/*
 * Tests a dialog that offers date and time as six combo boxes and returns an ISO date with a
 * 24-hour time. The starting choice is made during construction, so the tests that depend on it
 * fix the clock through Clock::ScopedSource before they build the dialog. presets checks that
 * choice for several moments, captions checks what a form changes, and daysFollowTheMonth changes
 * the lists one after another, where each step starts from the day the previous one left.
 */
#include <QtTest>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "dialog/setup/TimeManualDialog.h"
#include "support/TestUtil.h"
#include "util/Clock.h"

namespace {
CJsonNode Json(const QString &text)
{
    CJsonNode node;
    node.SetContent(text);
    return node;
}

QString Lists(const TimeManualDialog &dialog)
{
    QStringList shown;
    // The order of names is the order of the compared text, without zero padding: 21:05 on 7 March
    // 2024 reads "2024 3 7 PM 9 5".
    for (const char *name : {"cbYear", "cbMonth", "cbDay", "cbAMPM", "cbHour", "cbMinute"})
        shown << dialog.findChild<QComboBox *>(name)->currentText();
    return shown.join(' ');
}
} // namespace

// The device's date and time set by hand, starting from the computer's clock.
class TestTimeManualDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void presets_data();
    void presets();
    void captions();
    void daysFollowTheMonth();
};

void TestTimeManualDialog::presets_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("lists");
    QTest::addColumn<QString>("reply");
    QTest::newRow("evening") << QDateTime(QDate(2024, 3, 7), QTime(21, 5)) << "2024 3 7 PM 9 5"
                             << R"({"Date":"2024-03-07","Time":"21:05"})";
    // Hours are listed from 0 to 11, so half past midnight is AM 0 and noon below is PM 0. The
    // reply adds 12 for PM: 0 + 12 gives "12:00".
    QTest::newRow("after midnight") << QDateTime(QDate(2031, 12, 31), QTime(0, 30)) << "2031 12 31 AM 0 30"
                                    << R"({"Date":"2031-12-31","Time":"00:30"})";
    QTest::newRow("noon") << QDateTime(QDate(2000, 1, 1), QTime(12, 0)) << "2000 1 1 PM 0 0"
                          << R"({"Date":"2000-01-01","Time":"12:00"})";
    QTest::newRow("leap day") << QDateTime(QDate(2028, 2, 29), QTime(11, 59)) << "2028 2 29 AM 11 59"
                              << R"({"Date":"2028-02-29","Time":"11:59"})";
    // 1999 is not in the list, so the year becomes 2000 while month, day and time are still taken
    // from the clock.
    QTest::newRow("year outside the list") << QDateTime(QDate(1999, 6, 15), QTime(8, 0)) << "2000 6 15 AM 8 0"
                                           << R"({"Date":"2000-06-15","Time":"08:00"})";
}

void TestTimeManualDialog::presets()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, lists);
    QFETCH(QString, reply);
    // This has to come before the dialog, and it needs a name: an unnamed temporary would be
    // destroyed at the end of the statement.
    Clock::ScopedSource fixed([=] { return now; });
    TimeManualDialog dialog;
    QCOMPARE(Lists(dialog), lists);
    QCOMPARE(dialog.findChild<QComboBox *>("cbYear")->count(), 101);
    QCOMPARE(dialog.findChild<QComboBox *>("cbHour")->count(), 12);
    QCOMPARE(dialog.GetNodeData().ToString(), reply);
}

void TestTimeManualDialog::captions()
{
    TimeManualDialog dialog;
    // The J delimiter is needed because the title contains a closing parenthesis followed by a
    // quote, which would end a plain raw string. Of the two inputs of type 12 the later one sets
    // the time caption, so "Time" replaces "x".
    dialog.SetNodeForm(Json(R"J({"Title":"Time Set (Manually)","Ok":{"Action":0,"Name":"OK"},"Inputs":[
        {"Type":11,"Key":"Date","Value":"1999-01-01"},{"Type":12,"Key":"x"},{"Type":12,"Key":"Time"},
        {"Type":9,"Key":"Alarm","Value":"01:00"}]})J"));
    QCOMPARE(dialog.windowTitle(), QString("Time Set (Manually)"));
    QCOMPARE(dialog.findChild<QLabel *>("labelDate")->text(), QString("Date"));
    QCOMPARE(dialog.findChild<QLabel *>("labelTime")->text(), QString("Time"));
    QVERIFY(!dialog.findChild<QPushButton *>("btnOK")->isHidden());
    // The form has an Ok entry but no Cancel entry, and a button without an entry is hidden.
    QVERIFY(dialog.findChild<QPushButton *>("btnCancel")->isHidden());

    // The form's values are not read, and Ok accepts whatever its action.
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    dialog.findChild<QPushButton *>("btnOK")->click();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 1);

    TimeManualDialog bare;
    bare.SetNodeForm(Json("{}"));
    QCOMPARE(bare.findChild<QLabel *>("labelDate")->text(), QString());
    QCOMPARE(bare.findChild<QLabel *>("labelTime")->text(), QString());
}

void TestTimeManualDialog::daysFollowTheMonth()
{
    Clock::ScopedSource fixed([=] { return QDateTime(QDate(2023, 1, 31), QTime(9, 0)); });
    TimeManualDialog dialog;
    QComboBox *year = dialog.findChild<QComboBox *>("cbYear");
    QComboBox *month = dialog.findChild<QComboBox *>("cbMonth");
    QComboBox *day = dialog.findChild<QComboBox *>("cbDay");
    QCOMPARE(day->count(), 31);

    // No 31 February: the day moves to the month's last.
    month->setCurrentText("2");
    QCOMPARE(day->count(), 28);
    QCOMPARE(dialog.GetNodeData().GetString("Date"), QString("2023-02-28"));
    year->setCurrentText("2024");
    QCOMPARE(day->count(), 29);
    day->setCurrentText("29");
    // 2100 is divisible by 100 but not by 400, so it is no leap year and the 29th falls back to
    // the 28th.
    year->setCurrentText("2100");
    QCOMPARE(dialog.GetNodeData().GetString("Date"), QString("2100-02-28"));
    // A longer month only extends the list. The day stays at 28 and does not return to the 31
    // chosen at the start.
    month->setCurrentText("4");
    QCOMPARE(day->count(), 30);
    QCOMPARE(day->currentText(), QString("28"));
    dialog.findChild<QComboBox *>("cbAMPM")->setCurrentText("PM");
    // PM 11 is 11 + 12 = 23, and the minute is still the 0 of the fixed 9:00.
    dialog.findChild<QComboBox *>("cbHour")->setCurrentText("11");
    QCOMPARE(dialog.GetNodeData().ToString(), QString(R"({"Date":"2100-04-28","Time":"23:00"})"));
}

QTEST_MAIN(TestTimeManualDialog)
#include "tst_timemanualdialog.moc"
