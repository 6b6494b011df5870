/*
 * Runs three slider dialogs through one table, whose rows give a dialog kind, a JSON list of
 * inputs, the rows expected on screen and the expected reply. AnySliderDialog wraps whichever
 * dialog the kind asks for, so one test body can set the form, read the widgets and fetch the
 * reply for all three. Slider and Repeat build the JSON inputs, and form splices them into a
 * complete form before it compares. The button test goes through the same wrapper, but presses OK,
 * Cancel and Escape instead.
 */
#include <QtTest>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "dialog/setup/AnalogInVolumeDialog.h"
#include "dialog/setup/CustomEQDialog.h"
#include "dialog/setup/PowerOnVolumeDialog.h"
#include "support/TestUtil.h"

namespace {

CJsonNode Json(const QString &text)
{
    CJsonNode node;
    node.SetContent(text);
    return node;
}

enum Kind
{
    EQ,
    AnalogIn,
    PowerOn
};

QString Slider(const QString &key, int value, int min, int max, bool showLabel)
{
    // Each arg call replaces the lowest numbered placeholder left, so the calls must stay in this
    // order. A key containing text such as %2 would be altered by the next call.
    return QString(R"({"Type":4,"Key":"%1","Value":%2,"Min":%3,"Max":%4,"ShowLabel":%5})")
        .arg(key)
        .arg(value)
        .arg(min)
        .arg(max)
        .arg(showLabel ? "true" : "false");
}

QString Repeat(const QString &input, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << input;
    return list.join(',');
}

// Owns one dialog. The dialog member points to it as a QDialog, and exactly one of eq, analog and
// power points to the same object; the methods test those pointers to learn the kind, so they must
// stay null for the other kinds.
struct AnySliderDialog
{
    explicit AnySliderDialog(int kind)
    {
        if (kind == EQ)
            dialog = eq = new CustomEQDialog;
        else if (kind == AnalogIn)
            dialog = analog = new AnalogInVolumeDialog;
        else
            dialog = power = new PowerOnVolumeDialog;
    }
    // One delete is enough, because the typed pointer names the same object and QDialog has a
    // virtual destructor. A copy of this struct would delete that dialog a second time, so pass it
    // by reference.
    ~AnySliderDialog() { delete dialog; }
    void SetNodeForm(const CJsonNode &form)
    {
        eq ? eq->SetNodeForm(form) : analog ? analog->SetNodeForm(form) : power->SetNodeForm(form);
    }
    QString Reply() const
    {
        return (eq ? eq->GetNodeData() : analog ? analog->GetNodeData() : power->GetNodeData()).ToString();
    }
    // "n[label|value in min..max]" for each shown row.
    QString Rows() const
    {
        QStringList rows;
        const int count = eq ? 10 : analog ? 3 : 1;
        for (int i = 0; i < count; ++i) {
            // Equaliser widgets have two-digit names, so band 3 is found as "frame03" and
            // "verticalSlider03", while the other dialogs use a bare digit as in "frame0".
            const QString n = eq ? QString("%1").arg(i, 2, 10, QChar('0')) : QString::number(i);
            if (dialog->findChild<QFrame *>("frame" + n)->isHidden())
                continue;
            QSlider *slider = dialog->findChild<QSlider *>((eq ? "verticalSlider" : "horizontalSlider") + n);
            // The number is taken from its label and not from the slider, so a label that fails to
            // follow the slider's value makes the comparison fail.
            const QString number = dialog->findChild<QLabel *>((eq ? "labelEQ" : "labelVol") + n)->text();
            rows << QString("%1[%2|%3 in %4..%5]")
                        .arg(n, dialog->findChild<QLabel *>("label" + n)->text(), number)
                        .arg(slider->minimum())
                        .arg(slider->maximum());
        }
        return rows.join(' ');
    }

    QDialog *dialog = nullptr;
    CustomEQDialog *eq = nullptr;
    AnalogInVolumeDialog *analog = nullptr;
    PowerOnVolumeDialog *power = nullptr;
};

const char *const kEQZero = R"({"63 Hz":"0","150 Hz":"0","300 Hz":"0","600 Hz":"0","1 kHz":"0",)"
                            R"("3 kHz":"0","5 kHz":"0","10 kHz":"0","16 kHz":"0","20 kHz":"0"})";

} // namespace

// The equaliser, analog input and power-on volume forms: rows by position,
// the sliders' values out in each dialog's members and types.
class TestSliderDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void form_data();
    void form();
    void buttonsIgnoreActions();
};

void TestSliderDialogs::form_data()
{
    // The kind travels as int because a table column needs a type known to Qt's metatype system,
    // and the local enum is not declared to it.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("reply");

    // Position 0 holds "pre" with value 5, which appears in neither result. Positions 1 to 10 fill
    // bands 00 to 09, and the eleventh copy, at position 11, finds no band left.
    QTest::newRow("eq: position 0 is not used, eleven fill ten bands")
        << int(EQ) << Slider("pre", 5, -12, 12, true) + "," + Repeat(Slider("b", -3, -12, 12, true), 11)
        << "00[b|-3 in -12..12] 01[b|-3 in -12..12] 02[b|-3 in -12..12] 03[b|-3 in -12..12] 04[b|-3 in -12..12] "
           "05[b|-3 in -12..12] 06[b|-3 in -12..12] 07[b|-3 in -12..12] 08[b|-3 in -12..12] 09[b|-3 in -12..12]"
        << R"({"63 Hz":"-3","150 Hz":"-3","300 Hz":"-3","600 Hz":"-3","1 kHz":"-3",)"
           R"("3 kHz":"-3","5 kHz":"-3","10 kHz":"-3","16 kHz":"-3","20 kHz":"-3"})";
    // The filler at position 0 puts the four sliders into bands 00 to 03. The other six bands stay
    // hidden but are still returned, as "0". With ShowLabel false the label stays empty.
    QTest::newRow("eq: five inputs fill bands 1 to 4")
        << int(EQ) << R"({"Type":0},)" + Repeat(Slider("b", 4, 0, 10, false), 4)
        << "00[|4 in 0..10] 01[|4 in 0..10] 02[|4 in 0..10] 03[|4 in 0..10]"
        << R"({"63 Hz":"4","150 Hz":"4","300 Hz":"4","600 Hz":"4","1 kHz":"0",)"
           R"("3 kHz":"0","5 kHz":"0","10 kHz":"0","16 kHz":"0","20 kHz":"0"})";
    QTest::newRow("eq: only position 0") << int(EQ) << Slider("b", 4, 0, 10, true) << "" << kEQZero;
    QTest::newRow("eq: no inputs") << int(EQ) << ""
                                   << "" << kEQZero;
    // The label is taken from the input, but 30 lies above the maximum of 20, so neither value nor
    // range is applied: the slider stays at 0 in 0..99 and 0 is returned.
    QTest::newRow("analog: label only, value outside its range")
        << int(AnalogIn) << Slider("Analog in", 30, 0, 20, true) << "0[Analog in|0 in 0..99]"
        << R"({"ANALOG IN":0,"AUX IN":0,"PHONO IN":0})";
    // With ShowLabel false the keys x and y are dropped and the rows keep their own captions. The
    // third input is of another type, so row 2 stays hidden and returns 0.
    QTest::newRow("analog: value only keeps the form's name")
        << int(AnalogIn)
        << Slider("x", 5, 0, 20, false) + "," + Slider("y", 7, -5, 20, false) + ","
               + R"({"Type":2,"Key":"z","Value":"9"})"
        << "0[Analog in|5 in 0..20] 1[Aux in|7 in -5..20]"
        << R"({"ANALOG IN":5,"AUX IN":7,"PHONO IN":0})";
    // Quoted numbers and a quoted true are read like plain ones. The two fillers move P to
    // position 2, the last row, so the slider at position 3 has nowhere to go.
    QTest::newRow("analog: value as text, a fourth input unused")
        << int(AnalogIn)
        << R"({"Type":0},{"Type":0},{"Type":4,"Key":"P","Value":"12","Min":"0","Max":"20","ShowLabel":"true"},)"
               + Slider("Fourth", 3, 0, 20, true)
        << "2[P|12 in 0..20]"
        << R"({"ANALOG IN":0,"AUX IN":0,"PHONO IN":12})";
    // The first input lacks Value and Min, the second lacks Max and the third has only its type.
    // An incomplete slider leaves its row hidden and its value at 0.
    QTest::newRow("analog: missing numbers set no slider")
        << int(AnalogIn) << R"({"Type":4,"Key":"A","Max":5},{"Type":4,"Key":"B","Value":3,"Min":0},{"Type":4})"
        << ""
        << R"({"ANALOG IN":0,"AUX IN":0,"PHONO IN":0})";
    // The slider value is returned as a string here, where the analog dialog returns numbers. The
    // hidden input's number 1 becomes a string too.
    QTest::newRow("power on: volume then hidden pair")
        << int(PowerOn) << Slider("Volume", 30, 0, 100, true) + R"(,{"Type":3,"Key":"Mode","Value":1})"
        << "0[Volume|30 in 0..100]"
        << R"({"Volume":"30","Mode":"1"})";
    // There is room for one hidden pair, so B replaces A. Volume is returned as "0" even though no
    // slider was shown.
    QTest::newRow("power on: two hidden, the second wins")
        << int(PowerOn) << R"({"Type":3,"Key":"A","Value":"1"},{"Type":3,"Key":"B","Value":"2"})"
        << ""
        << R"({"Volume":"0","B":"2"})";
    QTest::newRow("power on: slider at position 1 is not used")
        << int(PowerOn) << R"({"Type":3,"Key":"A","Value":"1"},)" + Slider("Volume", 30, 0, 100, true) << ""
        << R"({"Volume":"0","A":"1"})";
    QTest::newRow("power on: no inputs") << int(PowerOn) << ""
                                         << ""
                                         << R"({"Volume":"0"})";
}

void TestSliderDialogs::form()
{
    QFETCH(int, kind);
    QFETCH(QString, inputs);
    QFETCH(QString, rows);
    QFETCH(QString, reply);
    AnySliderDialog d(kind);
    d.SetNodeForm(Json(QString(R"({"Title":"Equalizer","Inputs":[%1]})").arg(inputs)));
    QCOMPARE(d.dialog->windowTitle(), QString("Equalizer"));
    QCOMPARE(d.Rows(), rows);
    QCOMPARE(d.Reply(), reply);
}

void TestSliderDialogs::buttonsIgnoreActions()
{
    for (int kind : {int(EQ), int(AnalogIn), int(PowerOn)}) {
        AnySliderDialog d(kind);
        d.SetNodeForm(Json(R"({"Ok":{"Action":4,"Name":"OK"},"Cancel":{"Action":1,"Name":"Cancel"}})"));
        QSignalSpy finished(d.dialog, &QDialog::finished);
        d.dialog->show();
        d.dialog->findChild<QPushButton *>("btnOK")->click();
        // Each press closes the dialog, so it is shown again before the next one. The spy keeps
        // the three results in the order of the presses.
        d.dialog->show();
        d.dialog->findChild<QPushButton *>("btnCancel")->click();
        d.dialog->show();
        QTest::keyClick(d.dialog, Qt::Key_Escape);
        QCOMPARE(finished.count(), 3);
        QCOMPARE(finished.at(0).at(0).toInt(), 1);
        QCOMPARE(finished.at(1).at(0).toInt(), 0);
        QCOMPARE(finished.at(2).at(0).toInt(), 0);
    }
}

QTEST_MAIN(TestSliderDialogs)
#include "tst_sliderdialogs.moc"
