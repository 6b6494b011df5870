/*
 * Drives the alarm dialog as its caller does: a JSON form goes in through SetNodeForm, and the
 * JSON from GetNodeData is compared as text. The data-driven form test checks which rows appear
 * and what an untouched form replies, hourChoice covers the 12-hour conversion, and userEdits
 * operates the widgets and closes the dialog. Widgets are looked up by object name, so renaming
 * one in the dialog breaks these tests.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "dialog/setup/AlarmDialog.h"
#include "support/TestUtil.h"
#include "util/Clock.h"

namespace {
// Turns JSON text into the node type the dialog takes.
CJsonNode Json(const QString &text)
{
    CJsonNode node;
    node.SetContent(text);
    return node;
}

// The shown rows by frame name with their labels, e.g. "Active[Alarm] Time[Wake up]".
QString Rows(const AlarmDialog &dialog)
{
    QStringList rows;
    // This list fixes the order of the result, so the expected strings follow it and not the order
    // of the inputs.
    for (const char *row : {"Active", "Volume", "Repeat", "Type", "Sound", "Time"}) {
        // isHidden and not isVisible: the dialog is not shown in the form test, and children of an
        // unshown window report themselves as not visible whatever their own state.
        if (!dialog.findChild<QFrame *>(QString("frame") + row)->isHidden())
            rows << QString("%1[%2]").arg(row, dialog.findChild<QLabel *>(QString("label") + row)->text());
    }
    return rows.join(' ');
}

// Value is an index into Keys and Values, counted from 0: "1" selects daily, "Every day". Its
// three entries let userEdits move on to index 2.
const char *const kRepeat =
    R"({"Type":5,"Key":"Repeat","Keys":["once","daily","week"],"Values":["Once","Every day","Weekdays"],"Value":"1"})";
} // namespace

// The alarm form: rows by kind (lists by key), a 12-hour time; the reply in
// the order hidden pair, Active, Time, Volume, Repeat, Type, Sound.
class TestAlarmDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void form_data();
    void form();
    void hourChoice_data();
    void hourChoice();
    void userEdits();
};

// inputs is what goes between the brackets of the form's Inputs array, so several inputs are
// separated by commas and an empty text gives an empty array. reply is the exact text expected,
// key order included.
void TestAlarmDialog::form_data()
{
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("reply");
    // The computer's clock stands at 21:05.
    QTest::newRow("switch only: the clock's time") << R"({"Type":10,"Key":"Alarm","Value":"On"})"
                                                   << "Active[Alarm]"
                                                   << R"({"Active":"On","Time":"21:05"})";
    // Just the exact spelling "On" switches the alarm on.
    QTest::newRow("switch in lower case is off") << R"({"Type":10,"Key":"Alarm","Value":"on"})"
                                                 << "Active[Alarm]"
                                                 << R"({"Active":"Off","Time":"21:05"})";
    QTest::newRow("nothing shown still answers") << ""
                                                 << ""
                                                 << R"({"Active":"Off","Time":"21:05"})";
    QTest::newRow("noon") << R"({"Type":9,"Key":"Time","Value":"12:30"})"
                          << "Time[Time]"
                          << R"({"Active":"Off","Time":"12:30"})";
    QTest::newRow("after midnight") << R"({"Type":9,"Key":"Time","Value":"00:05"})"
                                    << "Time[Time]"
                                    << R"({"Active":"Off","Time":"00:05"})";
    QTest::newRow("evening") << R"({"Type":9,"Key":"Time","Value":"23:59"})"
                             << "Time[Time]"
                             << R"({"Active":"Off","Time":"23:59"})";
    // Without a colon the value is not taken as a time, so the clock's 21:05 stays selected.
    QTest::newRow("time without colon keeps the clock") << R"({"Type":9,"Key":"Time","Value":"7"})"
                                                        << "Time[Time]"
                                                        << R"({"Active":"Off","Time":"21:05"})";
    // Neither 31 nor 75 can be selected, so hour and minute both stay at the clock's values.
    QTest::newRow("time out of range keeps what it cannot select") << R"({"Type":9,"Key":"Time","Value":"31:75"})"
                                                                   << "Time[Time]"
                                                                   << R"({"Active":"Off","Time":"21:05"})";
    // Unlike "7" this has a colon, so it does replace the clock's time, and words count as 0 on
    // both sides of it.
    QTest::newRow("time of words") << R"({"Type":9,"Key":"Time","Value":"at:noon"})"
                                   << "Time[Time]"
                                   << R"({"Active":"Off","Time":"00:00"})";
    QTest::newRow("volume with label") << R"({"Type":4,"Key":"Volume","Value":"35","Min":0,"Max":60,"ShowLabel":true})"
                                       << "Volume[Volume]"
                                       << R"({"Active":"Off","Time":"21:05","Volume":35})";
    // Differs from the row before by the missing ShowLabel, which hides the row and also keeps
    // Volume out of the reply.
    QTest::newRow("volume without label is not used") << R"({"Type":4,"Key":"Volume","Value":"35","Min":0,"Max":60})"
                                                      << ""
                                                      << R"({"Active":"Off","Time":"21:05"})";
    QTest::newRow("volume without range or number") << R"({"Type":4,"Key":"Volume","Value":"loud","ShowLabel":true})"
                                                    << "Volume[Volume]"
                                                    << R"({"Active":"Off","Time":"21:05","Volume":0})";
    // The row is chosen by Type, so the key "V" appears as its label while the reply still says
    // Volume. The value 80 is limited to the maximum of 60; here it is a JSON number instead of a
    // string.
    QTest::newRow("volume above its range") << R"({"Type":4,"Key":"V","Value":80,"Min":10,"Max":60,"ShowLabel":true})"
                                            << "Volume[V]"
                                            << R"({"Active":"Off","Time":"21:05","Volume":60})";
    QTest::newRow("lists in reply order, whatever the input order")
        << QString(R"({"Type":5,"Key":"Sound","Keys":["s1"],"Values":["Bell"],"Value":"0"},)"
                   R"({"Type":5,"Key":"Type","Keys":["fm","db"],"Values":["FM Radio","Music DB"],"Value":1},)")
               + kRepeat
        << "Repeat[Repeat] Type[Type] Sound[Sound]"
        << R"({"Active":"Off","Time":"21:05","Repeat":{"Key":"daily","Value":"Every day","Index":1},)"
           R"("Type":{"Key":"db","Value":"Music DB","Index":1},"Sound":{"Key":"s1","Value":"Bell","Index":0}})";
    QTest::newRow("list keys are case-sensitive") << R"({"Type":5,"Key":"repeat","Values":["Once"],"Value":"0"})"
                                                  << ""
                                                  << R"({"Active":"Off","Time":"21:05"})";
    // Sound has no entries, so nothing is selected and Index is -1. Type has values but no keys:
    // the choice "B" is reported with an empty Key.
    QTest::newRow("list without values or keys")
        << R"({"Type":5,"Key":"Sound","Value":"0"},{"Type":5,"Key":"Type","Values":["A","B"],"Value":"1"})"
        << "Type[Type] Sound[Sound]"
        << R"({"Active":"Off","Time":"21:05","Type":{"Key":"","Value":"B","Index":1},)"
           R"("Sound":{"Key":"","Value":"","Index":-1}})";
    // Index 4 in a list of one entry selects nothing; it does not fall back to the first entry.
    QTest::newRow("list index out of range")
        << R"({"Type":5,"Key":"Repeat","Keys":["a"],"Values":["A"],"Value":"4"})"
        << "Repeat[Repeat]"
        << R"({"Active":"Off","Time":"21:05","Repeat":{"Key":"","Value":"","Index":-1}})";
    // Inputs of Type 3 show no row. The pair "Alarm" is replaced by "Index", and its number 2
    // comes back as the string "2".
    QTest::newRow("two hidden inputs, the second wins, first in the reply")
        << R"({"Type":10,"Key":"A","Value":"On"},{"Type":3,"Key":"Alarm","Value":"1"},{"Type":3,"Key":"Index","Value":2})"
        << "Active[A]"
        << R"({"Index":"2","Active":"On","Time":"21:05"})";
    // Covers Type 0, an input with no Type and Type 6: none shows a row or adds to the reply.
    QTest::newRow("unknown kinds") << R"({"Type":0,"Key":"x"},{"Key":"y","Value":"On"},{"Type":6,"Key":"IP"})"
                                   << ""
                                   << R"({"Active":"Off","Time":"21:05"})";
}

void TestAlarmDialog::form()
{
    QFETCH(QString, inputs);
    QFETCH(QString, rows);
    QFETCH(QString, reply);
    // Declared before the dialog, so the fixed time is in force from the dialog's construction
    // until after its destruction. Without it the expected 21:05 would depend on when the test
    // runs.
    Clock::ScopedSource now([=] { return QDateTime(QDate(2024, 3, 7), QTime(21, 5)); });
    AlarmDialog dialog;
    dialog.SetNodeForm(Json(QString(R"({"Title":"Alarm","Inputs":[%1]})").arg(inputs)));
    QCOMPARE(dialog.windowTitle(), QString("Alarm"));
    QCOMPARE(Rows(dialog), rows);
    QCOMPARE(dialog.GetNodeData().ToString(), reply);
}

// The minute 40 comes from the form and must survive the change of hour. PM adds 12 to hours below
// 12, so 11 PM is 23, while 12 itself counts as 0: 12 AM gives 00 and 12 PM gives 12.
void TestAlarmDialog::hourChoice_data()
{
    QTest::addColumn<QString>("ampm");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("time");
    QTest::newRow("0 AM") << "AM"
                          << "0"
                          << "00:40";
    QTest::newRow("0 PM") << "PM"
                          << "0"
                          << "12:40";
    QTest::newRow("11 AM") << "AM"
                           << "11"
                           << "11:40";
    QTest::newRow("11 PM") << "PM"
                           << "11"
                           << "23:40";
    // Twelve o'clock in 12-hour form: 12 AM is midnight, 12 PM noon.
    QTest::newRow("12 AM") << "AM"
                           << "12"
                           << "00:40";
    QTest::newRow("12 PM") << "PM"
                           << "12"
                           << "12:40";
}

void TestAlarmDialog::hourChoice()
{
    QFETCH(QString, ampm);
    QFETCH(QString, hour);
    QFETCH(QString, time);
    AlarmDialog dialog;
    dialog.SetNodeForm(Json(R"({"Inputs":[{"Type":9,"Key":"Time","Value":"7:40"}]})"));
    QComboBox *hours = dialog.findChild<QComboBox *>("cbHour");
    // The hours 0 to 12, which is why 0 and 12 are both tested and give the same time.
    QCOMPARE(hours->count(), 13);
    dialog.findChild<QComboBox *>("cbAMPM")->setCurrentText(ampm);
    // Selects by text; a text that is not in the list would leave the 7 from the form in place,
    // and the comparison below would fail.
    hours->setCurrentText(hour);
    QCOMPARE(dialog.GetNodeData().GetString("Time"), time);
}

void TestAlarmDialog::userEdits()
{
    AlarmDialog dialog;
    dialog.SetNodeForm(Json(QString(R"({"Ok":{"Action":0,"Name":"OK"},"Cancel":{"Action":1,"Name":"Cancel"},"Inputs":[)"
                                    R"({"Type":10,"Key":"Alarm","Value":"Off"},)"
                                    R"({"Type":4,"Key":"Volume","Value":10,"Min":0,"Max":50,"ShowLabel":true},)"
                                    R"(%1,{"Type":9,"Key":"Time","Value":"06:00"}]})")
                                .arg(kRepeat)));
    QCheckBox *active = dialog.findChild<QCheckBox *>("checkBoxActive");
    QVERIFY(!active->isChecked());
    // The switch's picture comes from the dialog's style sheet, and the check box carries none of
    // its own.
    QVERIFY(active->styleSheet().isEmpty() && dialog.styleSheet().contains("groupp-btn20-togle-on.png"));
    active->click();
    QSlider *slider = dialog.findChild<QSlider *>("horizontalSlider");
    slider->setValue(42);
    // Moving the slider must update the number shown beside it.
    QCOMPARE(dialog.findChild<QLabel *>("labelVolumeValue")->text(), QString("42"));
    dialog.findChild<QComboBox *>("cbRepeat")->setCurrentIndex(2);
    dialog.findChild<QComboBox *>("cbMinute")->setCurrentText("15");

    // Ok and Cancel ignore the form's actions; the rows keep their state after closing.
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    dialog.findChild<QPushButton *>("btnOK")->click();
    QCOMPARE(finished.count(), 1);
    // The form gives Ok the action 0 and Cancel the action 1, the reverse of QDialog's results.
    // Getting 1 here and 0 below shows that the results do not come from the form.
    QCOMPARE(finished.at(0).at(0).toInt(), 1);
    // The hour 06 is kept from the form and the minute 15 from the edit. Type and Sound were not
    // in the form and so are absent.
    QCOMPARE(
        dialog.GetNodeData().ToString(),
        QString(R"({"Active":"On","Time":"06:15","Volume":42,"Repeat":{"Key":"week","Value":"Weekdays","Index":2}})"));

    dialog.show();
    dialog.findChild<QPushButton *>("btnCancel")->click();
    // The spy keeps counting over both closings, so the second result is at index 1.
    QCOMPARE(finished.at(1).at(0).toInt(), 0);
}

QTEST_MAIN(TestAlarmDialog)
#include "tst_alarmdialog.moc"
