/*
 * Drives two dialogs without showing them: a radio station form and a form that schedules a
 * recording. The tests feed values through the setters, read the child widgets by object name, and
 * compare what the getters return. Frequencies go in and come out in kHz while the spin box holds
 * MHz; recordings go in as one JSON record and come out as another with different keys. Tests that
 * depend on the current time install a fixed clock before building the dialog. Table-driven tests
 * build a fresh dialog for each row, so no state passes between rows.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialog/AddRadioDialog.h"
#include "dialog/DialogLook.h"
#include "dialog/SetupReservationRecordingDialog.h"
#include "support/TestUtil.h"
#include "util/Clock.h"

namespace {

// Parses JSON text into the node type the dialog takes, so that the test tables can hold records
// as plain strings.
CJsonNode Record(const QString &json)
{
    CJsonNode node;
    node.SetContent(json);
    return node;
}

// Reads the selected text of a combo box found by object name. The name must belong to a combo box
// inside the dialog, because the pointer is used unchecked.
QString Combo(const QDialog &dialog, const char *name)
{
    return dialog.findChild<QComboBox *>(name)->currentText();
}

// The start shown, as "year month day AM/PM hour minute".
QString Start(const QDialog &dialog)
{
    // Joins the six selections in a fixed order with single blanks, so one string comparison
    // covers the whole start time. 12:30 on 1 May 2024 reads "2024 5 1 PM 0 30".
    return QStringList{Combo(dialog, "cbYear"), Combo(dialog, "cbMonth"), Combo(dialog, "cbDay"),
                       Combo(dialog, "cbAMPM"), Combo(dialog, "cbHour"),  Combo(dialog, "cbMinute")}
        .join(' ');
}

} // namespace

class TestRadioDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once, before the first test function, so the paths are redirected before
    // a dialog exists.
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void radioForm();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // per row, so both names must change together.
    void radioFrequency_data();
    void radioFrequency();
    void radioStepAndDecimals();

    void recordingForm();
    void recordingPresetFromClock_data();
    void recordingPresetFromClock();
    void recordingDateRoundTrip_data();
    void recordingDateRoundTrip();
    void recordingDuration_data();
    void recordingDuration();
    void recordingIdAndKeys_data();
    void recordingIdAndKeys();
    void recordingUserChoice();
};

// Checks the form's initial texts and size, then that the setters reach the widgets. The minimum
// label reads "0.0" until SetRange replaces it.
void TestRadioDialogs::radioForm()
{
    AddRadioDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Add"));
    QCOMPARE(dialog.size(), QSize(294, 228));
    dialog.SetTitle("Edit");
    QCOMPARE(dialog.windowTitle(), QString("Edit"));
    dialog.SetName("Radio One");
    QCOMPARE(dialog.findChild<QLineEdit *>("lineEdit")->text(), QString("Radio One"));
    QCOMPARE(dialog.GetName(), QString("Radio One"));
    QCOMPARE(dialog.findChild<QLabel *>("label_2")->text(), QString("Freqency"));
    QCOMPARE(dialog.findChild<QLabel *>("labelMin")->text(), QString("0.0"));

    dialog.SetRange(87.5, 108, 0.05);
    QCOMPARE(dialog.findChild<QLabel *>("labelMin")->text(), QString("87.5"));
    // The upper limit appears without decimals: 108 gives "108", not "108.0", while 87.5 keeps its
    // fraction.
    QCOMPARE(dialog.findChild<QLabel *>("labelMax")->text(), QString("108"));
    QVERIFY(dialog.styleSheet().contains("QDoubleSpinBox"));
    // The button box rule is taken from DialogLook instead of being copied here, so a change to
    // the shared rule does not break this test.
    QVERIFY(dialog.styleSheet().contains(DialogLook::ButtonBoxRule()));
}

void TestRadioDialogs::radioFrequency_data()
{
    QTest::addColumn<double>("kHz");      // given by SetFrequency; < 0 for none
    QTest::addColumn<bool>("band");       // SetRange(87.5, 108, 0.05) afterwards
    QTest::addColumn<double>("shown");    // MHz in the spin box
    QTest::addColumn<double>("returned"); // GetFrequency, kHz

    // SetFrequency is not called here. The band alone moves the spin box, because its value may
    // not stay below the new minimum of 87.5.
    QTest::newRow("new station starts at the band's low end") << -1.0 << true << 87.5 << 87500.0;
    // A QDoubleSpinBox ends at 99.99 by default, so 104.5 does not fit until the band is set. The
    // requested frequency has to survive that first clamp and be applied again by SetRange.
    QTest::newRow("edit 104.5 MHz given before the band") << 104500.0 << true << 104.5 << 104500.0;
    // The kHz value comes from a floating-point product. The result must be a whole 98100, because
    // a value just below it would become 98099 when cast to an integer.
    QTest::newRow("98.10 MHz comes back as whole kHz") << 98.1 * 1000 << true << 98.1 << 98100.0;
    QTest::newRow("107.95 MHz") << 107.95 * 1000 << true << 107.95 << 107950.0;
    // With a band set, values outside it are clamped to the nearer end: 120 MHz becomes 108 and 50
    // MHz becomes 87.5.
    QTest::newRow("above the band") << 120000.0 << true << 108.0 << 108000.0;
    QTest::newRow("below the band") << 50000.0 << true << 87.5 << 87500.0;
    // With no band, the spin box's default maximum applies, so 120 MHz is cut to 99.99 and
    // returned as 99990 kHz.
    QTest::newRow("without band: default range") << 120000.0 << false << 99.99 << 99990.0;
    QTest::newRow("without band, inside") << 88300.0 << false << 88.3 << 88300.0;
}

void TestRadioDialogs::radioFrequency()
{
    QFETCH(double, kHz);
    QFETCH(bool, band);
    QFETCH(double, shown);
    QFETCH(double, returned);

    AddRadioDialog dialog;
    // A negative table value means that SetFrequency is skipped, which is how a new station
    // differs from an edited one.
    if (kHz >= 0)
        dialog.SetFrequency(kHz);
    // The band comes after the frequency on purpose; the rows expect the right result in this
    // order.
    if (band)
        dialog.SetRange(87.5, 108, 0.05);
    QCOMPARE(dialog.findChild<QDoubleSpinBox *>("doubleSpinBox")->value(), shown);
    QCOMPARE(dialog.GetFrequency(), returned);
    // QCOMPARE on doubles allows a small relative difference. The cast truncates, so this line
    // also catches a result a hair below the whole number.
    QCOMPARE(qint64(dialog.GetFrequency()), qint64(returned));
}

// The step is 0.1 until SetRange passes its own. From the band's low end, one step of 0.05 gives
// 87.55, which is 87550 kHz.
void TestRadioDialogs::radioStepAndDecimals()
{
    AddRadioDialog dialog;
    QDoubleSpinBox *spin = dialog.findChild<QDoubleSpinBox *>("doubleSpinBox");
    QCOMPARE(spin->singleStep(), 0.1);
    dialog.SetRange(87.5, 108, 0.05);
    spin->stepUp();
    QCOMPARE(spin->text(), QString("87.55"));
    QCOMPARE(dialog.GetFrequency(), 87550.0);
    // The box keeps two decimals, so 100.123 is rounded to 100.12 on entry and the getter returns
    // 100120, not 100123.
    spin->setValue(100.123);
    QCOMPARE(spin->text(), QString("100.12"));
    QCOMPARE(dialog.GetFrequency(), 100120.0);
}

void TestRadioDialogs::recordingForm()
{
    SetupReservationRecordingDialog dialog;
    QCOMPARE(dialog.size(), QSize(671, 286));
    QCOMPARE(dialog.windowTitle(), QString("Dialog"));
    // Each entry holds a combo box name with its expected first and last items. Hours run from 0
    // to 11, so twelve o'clock is hour 0 of its half day.
    const QList<QPair<const char *, QStringList>> lists = {
        {"cbYear", {"2000", "2100"}}, {"cbMonth", {"1", "12"}},       {"cbDay", {"1", "31"}},
        {"cbAMPM", {"AM", "PM"}},     {"cbHour", {"0", "11"}},        {"cbMinute", {"0", "59"}},
        {"cbRecordHour", {"0", "5"}}, {"cbRecordMinute", {"0", "59"}}};
    for (const auto &list : lists) {
        QComboBox *combo = dialog.findChild<QComboBox *>(list.first);
        // Stops with the missing name in the message, before the pointer is used below.
        QVERIFY2(combo, list.first);
        QVERIFY(!combo->isEditable());
        QCOMPARE(combo->itemText(0), list.second.first());
        QCOMPARE(combo->itemText(combo->count() - 1), list.second.last());
    }
    QCOMPARE(Combo(dialog, "cbRecordHour"), QString("0"));
    QCOMPARE(Combo(dialog, "cbRecordMinute"), QString("0"));
    QDialogButtonBox *box = dialog.findChild<QDialogButtonBox *>("buttonBox");
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Save | QDialogButtonBox::Cancel);

    // The name is device text: shown as plain text.
    dialog.SetNodeData(Record(R"({"Top":"<b>Morning</b>","Active":true})"));
    QCOMPARE(dialog.findChild<QLabel *>("labelTitle")->textFormat(), Qt::PlainText);
    QVERIFY(dialog.findChild<QCheckBox *>("cbActive")->isChecked());

    // click() works on a dialog that is not shown. Save sets the result to Accepted, and the later
    // Cancel click overwrites it with Rejected.
    box->button(QDialogButtonBox::Save)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    box->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// Two sources for the start time are covered: the constructor uses the current time as it is,
// while a record without a date uses the current time plus ten minutes.
void TestRadioDialogs::recordingPresetFromClock_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("withRecord"); // SetNodeData with an empty "Date"
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("time");

    const QDateTime newYearsEve(QDate(2024, 12, 31), QTime(23, 55));
    QTest::newRow("construction: now") << newYearsEve << false << "2024 12 31 PM 11 55"
                                       << "2024-12-31 23:55";
    // 23:55 plus ten minutes is 00:05 on the next day, so day, month and year all have to change:
    // 2024-12-31 becomes 2025-01-01.
    QTest::newRow("empty date: day and year roll over") << newYearsEve << true << "2025 1 1 AM 0 5"
                                                        << "2025-01-01 00:05";
    // 11:50 plus ten minutes is 12:00, which the lists show as PM 0.
    QTest::newRow("noon") << QDateTime(QDate(2024, 3, 9), QTime(11, 50)) << true << "2024 3 9 PM 0 0"
                          << "2024-03-09 12:00";
    QTest::newRow("midnight") << QDateTime(QDate(2024, 3, 9), QTime(0, 0)) << false << "2024 3 9 AM 0 0"
                              << "2024-03-09 00:00";
    // 15:07 plus ten minutes is 15:17, shown as PM 3 17 because twelve is taken off the hour.
    QTest::newRow("afternoon") << QDateTime(QDate(2024, 7, 4), QTime(15, 7)) << true << "2024 7 4 PM 3 17"
                               << "2024-07-04 15:17";
}

void TestRadioDialogs::recordingPresetFromClock()
{
    QFETCH(QDateTime, now);
    QFETCH(bool, withRecord);
    QFETCH(QString, start);
    QFETCH(QString, time);

    // The clock must be replaced before the dialog is built, since the constructor already reads
    // it. The lambda copies the time, so it holds no reference to a local.
    Clock::ScopedSource clock([now] { return now; });
    SetupReservationRecordingDialog dialog;
    // This record has no "Date" key at all, which the dialog treats like an empty date.
    if (withRecord)
        dialog.SetNodeData(Record(R"({"Top":"News","Active":false,"Duration":5})"));
    QCOMPARE(Start(dialog), start);
    QCOMPARE(dialog.GetNodeData().GetString("Time"), time);
}

void TestRadioDialogs::recordingDateRoundTrip_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("time");

    // Hour 12 is shown as PM 0 and turned back into 12 on the way out. The returned time is padded
    // to two digits even though the input was not.
    QTest::newRow("no leading zeros, 12 o'clock is PM 0") << "2024-5-1 12:30"
                                                          << "2024 5 1 PM 0 30"
                                                          << "2024-05-01 12:30";
    QTest::newRow("leading zeros round-trip") << "2024-05-01 09:05"
                                              << "2024 5 1 AM 9 5"
                                              << "2024-05-01 09:05";
    QTest::newRow("morning without zeros") << "2024-5-1 9:45"
                                           << "2024 5 1 AM 9 45"
                                           << "2024-05-01 09:45";
    QTest::newRow("midnight") << "2023-01-09 00:00"
                              << "2023 1 9 AM 0 0"
                              << "2023-01-09 00:00";
    QTest::newRow("last minute of the day") << "2030-12-31 23:59"
                                            << "2030 12 31 PM 11 59"
                                            << "2030-12-31 23:59";
    // 13:01 lies just past the noon special case: 13 minus 12 gives PM 1, and adding 12 restores
    // 13.
    QTest::newRow("one pm") << "2024-10-10 13:01"
                            << "2024 10 10 PM 1 1"
                            << "2024-10-10 13:01";
    // Unreadable dates start ten minutes from now, like an empty one.
    QTest::newRow("no blank") << "2024-05-01T09:05"
                              << "2024 6 30 AM 8 10"
                              << "2024-06-30 08:10";
    // The shape of this text is right, but hour 25 does not exist, so the whole date is given up
    // and not only the hour.
    QTest::newRow("hour out of range") << "2024-05-01 25:00"
                                       << "2024 6 30 AM 8 10"
                                       << "2024-06-30 08:10";
    QTest::newRow("one dash") << "2024-05 09:05"
                              << "2024 6 30 AM 8 10"
                              << "2024-06-30 08:10";
}

void TestRadioDialogs::recordingDateRoundTrip()
{
    QFETCH(QString, date);
    QFETCH(QString, start);
    QFETCH(QString, time);

    // Pins the fallback for unreadable dates: 08:00 plus ten minutes gives the 08:10 expected in
    // the last rows.
    Clock::ScopedSource clock([] { return QDateTime(QDate(2024, 6, 30), QTime(8, 0)); });
    SetupReservationRecordingDialog dialog;
    CJsonNode record(CJsonNode::Object);
    record.Add("ID", 3);
    record.Add("Top", "Jazz");
    record.Add("Date", date);
    dialog.SetNodeData(record);
    QCOMPARE(Start(dialog), start);
    QCOMPARE(dialog.GetNodeData().GetString("Time"), time);
}

// The duration is one number of minutes, split over two lists and joined again: 95 is 1 hour and
// 35 minutes, and 1 * 60 + 35 gives 95.
void TestRadioDialogs::recordingDuration_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<int>("duration");

    QTest::newRow("95") << R"({"Duration":95})"
                        << "1"
                        << "35" << 95;
    QTest::newRow("longest the lists hold") << R"({"Duration":359})"
                                            << "5"
                                            << "59" << 359;
    // 400 minutes is 6 hours and 40 minutes, but the hour list normally ends at 5. A combo box
    // that is not editable can show "6" only if it has such an item, so the dialog has to provide
    // one or the duration would be lost.
    QTest::newRow("longer: shown and kept") << R"({"Duration":400})"
                                            << "6"
                                            << "40" << 400;
    QTest::newRow("as text") << R"({"Duration":"125"})"
                             << "2"
                             << "5" << 125;
    QTest::newRow("missing") << R"({})"
                             << "0"
                             << "0" << 0;
    // A negative duration is shown and returned as zero, the same as a missing one.
    QTest::newRow("negative") << R"({"Duration":-5})"
                              << "0"
                              << "0" << 0;
}

void TestRadioDialogs::recordingDuration()
{
    QFETCH(QString, record);
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(int, duration);

    SetupReservationRecordingDialog dialog;
    dialog.SetNodeData(Record(record));
    QCOMPARE(Combo(dialog, "cbRecordHour"), hour);
    QCOMPARE(Combo(dialog, "cbRecordMinute"), minute);
    QCOMPARE(dialog.GetNodeData().GetInt("Duration"), duration);
}

void TestRadioDialogs::recordingIdAndKeys_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("result");

    // "Top" comes back as "Name" and the start as "Time". The ID is left out rather than returned
    // empty, and with no date the time is 21:30 plus ten minutes.
    QTest::newRow("new recording: no ID")
        << R"({"Top":"Morning show","Active":false,"Duration":5})"
        << R"({"Name":"Morning show","Active":false,"Time":"2024-02-29 21:40","Duration":5})";
    // ID 0 counts as a present ID and comes back as the text "0". "Freq" is not carried over to
    // the result.
    QTest::newRow("ID 0, other keys dropped")
        << R"({"ID":0,"Top":"Late","Active":true,"Duration":60,"Date":"2024-03-01 07:00","Freq":9810})"
        << R"({"ID":"0","Name":"Late","Active":true,"Time":"2024-03-01 07:00","Duration":60})";
    // Text input is normalised: "true" becomes a JSON boolean, the date gets its zeros, and the
    // missing duration becomes 0.
    QTest::newRow("ID as text") << R"({"ID":"12","Top":"X","Active":"true","Date":"2024-3-1 7:0"})"
                                << R"({"ID":"12","Name":"X","Active":true,"Time":"2024-03-01 07:00","Duration":0})";
}

void TestRadioDialogs::recordingIdAndKeys()
{
    QFETCH(QString, record);
    QFETCH(QString, result);

    Clock::ScopedSource clock([] { return QDateTime(QDate(2024, 2, 29), QTime(21, 30)); });
    SetupReservationRecordingDialog dialog;
    dialog.SetNodeData(Record(record));
    // Comparing the serialised text makes key order and value types count too, so "ID":"0" and
    // "ID":0 are different results.
    QCOMPARE(dialog.GetNodeData().ToString(), result);
}

// Changes the selections after loading a record and checks that the getter follows the widgets. PM
// with hour 0 and the untouched minute 4 gives 12:04, and 2 hours with the untouched 30 minutes
// gives 150.
void TestRadioDialogs::recordingUserChoice()
{
    SetupReservationRecordingDialog dialog;
    dialog.SetNodeData(Record(R"({"Top":"A","Date":"2024-01-02 03:04","Duration":30})"));
    dialog.findChild<QComboBox *>("cbAMPM")->setCurrentText("PM");
    dialog.findChild<QComboBox *>("cbHour")->setCurrentText("0");
    // Day 31 is chosen before February, so changing the month must not shorten the day list or
    // move the selection.
    dialog.findChild<QComboBox *>("cbDay")->setCurrentText("31");
    dialog.findChild<QComboBox *>("cbMonth")->setCurrentText("2");
    dialog.findChild<QComboBox *>("cbRecordHour")->setCurrentText("2");
    dialog.findChild<QCheckBox *>("cbActive")->setChecked(true);
    const CJsonNode node = dialog.GetNodeData();
    // No validation: a day the month does not have is returned as chosen.
    QCOMPARE(node.GetString("Time"), QString("2024-02-31 12:04"));
    QCOMPARE(node.GetInt("Duration"), 150);
    QCOMPARE(node.GetBool("Active"), true);
}

// Supplies main() with an application object, which widgets need. The .moc include that follows is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestRadioDialogs)
#include "tst_radiodialogs.moc"
