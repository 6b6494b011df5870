/*
 * Checks the code that the setup dialogs share: reading a device form and its inputs, filling a
 * list box, completing a reply and masking passwords for the log. Most tests are tables of JSON
 * text, with one odd or missing member per row, that pin down how lenient the reading is. The
 * reply test follows a node from the dialog's data through SetupFormResult and SetupManager to the
 * exact bodies a test device receives. The last test runs real dialogs under a translator that
 * marks what it touches, to prove that device texts bypass translation.
 */
#include <QtTest>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "dialog/setup/AlarmDialog.h"
#include "dialog/setup/AnalogInVolumeDialog.h"
#include "dialog/setup/CustomEQDialog.h"
#include "dialog/setup/FormDialog.h"
#include "dialog/setup/FormDialog2.h"
#include "dialog/setup/FormDialog5.h"
#include "dialog/setup/PowerOnVolumeDialog.h"
#include "dialog/setup/SetupForm.h"
#include "dialog/setup/SetupFormInput.h"
#include "dialog/setup/SetupFormResult.h"
#include "dialog/setup/SetupLoginDialog.h"
#include "dialog/setup/TimeManualDialog.h"
#include "dialog/setup/WiredLanSetupDialog.h"
#include "manager/SetupManager.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"
#include "util/DeviceTypes.h"

namespace {
CJsonNode Json(const QString &text)
{
    CJsonNode node;
    node.SetContent(text);
    return node;
}

// Marks every text that goes through a translation.
class MarkingTranslator : public QTranslator
{
public:
    // Ignores the context and wraps the source text, so "Network" becomes "<Network>" and a
    // translated text can be recognised wherever it is shown.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QString("<%1>").arg(QString::fromUtf8(source));
    }
    // A QTranslator with no loaded file reports itself as empty; this one has to count as filled
    // to be installed like a real one.
    bool isEmpty() const override { return false; }
};

// The window title and the label texts of one dialog after it read a form.
template <class Dialog>
QStringList Shown(const CJsonNode &form)
{
    // The dialog is built in here, so a translator the caller has installed also covers the texts
    // set during construction.
    Dialog dialog;
    dialog.SetNodeForm(form);
    // The title stays at index 0 and the labels follow. findChildren also returns hidden labels,
    // so their texts are in the list as well.
    QStringList texts{dialog.windowTitle()};
    for (QLabel *label : dialog.template findChildren<QLabel *>())
        texts << label->text();
    return texts;
}
} // namespace

// How every setup dialog reads a device form and how its reply is completed.
class TestSetupForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void buttons_data();
    void buttons();
    void formMembers();
    void inputMembers_data();
    void inputMembers();
    void listRule_data();
    void listRule();
    void replyOnTheWire();
    void logTextMasksPasswords_data();
    void logTextMasksPasswords();
    void deviceTextsAsSent_data();
    void deviceTextsAsSent();
};

void TestSetupForm::buttons_data()
{
    // Expected texts and actions are what the dialog ends up with, not what the form says: the two
    // differ where a member is missing or of the wrong kind.
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("okText"); // empty: hidden
    QTest::addColumn<int>("okAction");
    QTest::addColumn<QString>("cancelText");
    QTest::addColumn<int>("cancelAction");
    // Converted to int because the action columns are int and the streamed type has to match.
    const int none = iSetupBtnAction_None;
    QTest::newRow("both") << R"({"Title":"Alarm","Ok":{"Action":1,"Name":"OK"},"Cancel":{"Action":4,"Name":"Cancel"}})"
                          << "Alarm"
                          << "OK" << 1 << "Cancel" << 4;
    // The name decides: with it missing or empty, the button stays hidden and its action stays
    // none, even though the form gives 3 and 4.
    QTest::newRow("action without name stays hidden") << R"({"Ok":{"Action":3},"Cancel":{"Action":4,"Name":""}})"
                                                      << ""
                                                      << "" << none << "" << none;
    // The button is shown, and its missing action reads as INT_MIN, which keeps it apart from an
    // explicit none.
    QTest::newRow("name without action") << R"({"Ok":{"Name":"Go"}})"
                                         << ""
                                         << "Go" << INT_MIN << "" << none;
    QTest::newRow("action as text") << R"({"Ok":{"Action":"2","Name":"Go"}})"
                                    << ""
                                    << "Go" << 2 << "" << none;
    // A number is accepted as the title and read as text. A string or an array in place of a
    // button object counts as no button.
    QTest::newRow("buttons not objects") << R"({"Title":7,"Ok":"OK","Cancel":[1]})"
                                         << "7"
                                         << "" << none << "" << none;
    QTest::newRow("empty form") << "{}"
                                << ""
                                << "" << none << "" << none;
    QTest::newRow("no JSON at all") << ""
                                    << ""
                                    << "" << none << "" << none;
}

void TestSetupForm::buttons()
{
    QFETCH(QString, form);
    QFETCH(QString, title);
    QFETCH(QString, okText);
    QFETCH(int, okAction);
    QFETCH(QString, cancelText);
    QFETCH(int, cancelAction);

    QDialog dialog;
    // A known title, so the check below can tell a title that was kept from one that was cleared.
    dialog.setWindowTitle("Dialog");
    QPushButton *ok = new QPushButton(&dialog);
    QPushButton *cancel = new QPushButton(&dialog);
    // Both start hidden, so a visible button proves that ApplyTo showed it.
    ok->hide();
    cancel->hide();
    int keptOk = iSetupBtnAction_None;
    int keptCancel = iSetupBtnAction_None;
    // Lines logged by an earlier row would otherwise satisfy the log checks at the end.
    TestUtil::ClearLog();
    SetupForm::Read(Json(form)).ApplyTo(&dialog, ok, &keptOk, cancel, &keptCancel);

    // A form without a title keeps the dialog's own.
    QCOMPARE(dialog.windowTitle(), title.isEmpty() ? QString("Dialog") : title);
    // The dialog itself is never shown, so isVisible would be false for both buttons; isHidden
    // reflects the explicit show and hide calls.
    QCOMPARE(!ok->isHidden(), !okText.isEmpty());
    QCOMPARE(ok->text(), okText);
    QCOMPARE(keptOk, okAction);
    QCOMPARE(!cancel->isHidden(), !cancelText.isEmpty());
    QCOMPARE(cancel->text(), cancelText);
    QCOMPARE(keptCancel, cancelAction);
    // Each button's action is logged, named or not (nothing for unknown values).
    const QStringList log = TestUtil::LogLines();
    // These checks search the form's text, so they rely on action 1 belonging to OK and action 4
    // to Cancel throughout the table. The row without names has action 4 too, which covers logging
    // for a button that stays hidden.
    if (form.contains(R"("Action":1)"))
        QVERIFY(log.join('\n').contains("[SetOK] iSetupBtnAction_Request"));
    if (form.contains(R"("Action":4)"))
        QVERIFY(log.join('\n').contains("[SetCancel] iSetupBtnAction_Cancel"));
}

void TestSetupForm::formMembers()
{
    const CJsonNode reply = Json(R"({"success":true,"Form":{"Title":"T","Url":"http://a.b/",
        "Inputs":[{"Type":1},{"Type":3}]}})");
    SetupForm form;
    {
        // The form may be a view of a reply that is gone before the inputs are read.
        CJsonNode copy = reply;
        // The copy is destroyed at the end of this block; the url and inputs checked below must
        // therefore not depend on it.
        form = SetupForm::Read(copy.GetObject("Form"));
    }
    QCOMPARE(form.url, QString("http://a.b/"));
    QCOMPARE(form.inputs.ArraySize(), 2);
    // The enum value is converted because QCOMPARE wants both sides to have the same type.
    QCOMPARE(SetupFormInput::ReadAll(form.inputs).at(1).type, int(iSetupInput_Hidden));

    // Inputs that are no array give no inputs.
    QCOMPARE(SetupFormInput::ReadAll(SetupForm::Read(Json(R"({"Inputs":{"Type":1}})")).inputs).size(), 0);
    // A missing "Inputs" behaves like one of the wrong kind.
    QCOMPARE(SetupFormInput::ReadAll(SetupForm::Read(Json("{}")).inputs).size(), 0);
}

void TestSetupForm::inputMembers_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("sliderValue"); // Min <= Value <= Max, all given
    QTest::addColumn<bool>("showLabel");
    QTest::newRow("slider") << R"({"Type":4,"Value":40,"Min":0,"Max":100,"ShowLabel":true})" << 4 << "40" << true
                            << true;
    // The value equals the maximum, so this row also proves that the upper bound is inclusive.
    // "TRUE" counts as true despite its case.
    QTest::newRow("texts read as numbers")
        << R"({"Type":"4","Value":"40","Min":"0","Max":"40","ShowLabel":"TRUE"})" << 4 << "40" << true << true;
    // 101 is above 100, so it is no slider value, yet the text is kept as sent and not clamped.
    QTest::newRow("value out of range") << R"({"Type":4,"Value":101,"Min":0,"Max":100})" << 4 << "101" << false
                                        << false;
    QTest::newRow("no value") << R"({"Type":4,"Min":0,"Max":100})" << 4 << "" << false << false;
    QTest::newRow("no min, no value") << R"({"Type":4,"Max":100})" << 4 << "" << false << false;
    QTest::newRow("min above max") << R"({"Type":4,"Value":5,"Min":9,"Max":1})" << 4 << "5" << false << false;
    // Numbers with a fraction part are not taken as integers: 4.0 gives no type and 1.5 gives an
    // empty value.
    QTest::newRow("real number") << R"({"Type":4.0,"Value":1.5,"Min":0,"Max":9})" << INT_MIN << "" << false << false;
    // A missing type reads as INT_MIN, not 0, and a boolean value is turned into its text.
    QTest::newRow("missing type") << R"({"Key":"k","Value":true})" << INT_MIN << "true" << false << false;
    // An entry that is no object still yields an input, so the inputs after it keep their
    // positions.
    QTest::newRow("not an object") << R"("text")" << INT_MIN << "" << false << false;
}

void TestSetupForm::inputMembers()
{
    QFETCH(QString, input);
    QFETCH(int, type);
    QFETCH(QString, value);
    QFETCH(bool, sliderValue);
    QFETCH(bool, showLabel);
    const QList<SetupFormInput> inputs = SetupFormInput::ReadAll(Json("[" + input + "]"));
    QCOMPARE(inputs.size(), 1);
    QCOMPARE(inputs.at(0).type, type);
    QCOMPARE(inputs.at(0).value, value);
    QCOMPARE(inputs.at(0).HasSliderValue(), sliderValue);
    QCOMPARE(inputs.at(0).showLabel, showLabel);
}

void TestSetupForm::listRule_data()
{
    // With fallback on, an entry without a key gets its position as data; with it off, the data
    // stays empty.
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("fallback");
    QTest::addColumn<QStringList>("items"); // text=data
    QTest::addColumn<int>("current");
    // The middle key is empty, so "B" carries its position, 1, as data.
    const QStringList abc{"A=a", "B=1", "C=c"};
    QTest::newRow("empty key falls back to the position")
        << R"({"Keys":["a","","c"],"Values":["A","B","C"],"Value":"0"})" << true << abc << 0;
    // The keys run out after the first entry, so "B" and "C" get their positions 1 and 2.
    QTest::newRow("fewer keys") << R"({"Keys":["a"],"Values":["A","B","C"],"Value":"1"})" << true
                                << QStringList{"A=a", "B=1", "C=2"} << 1;
    QTest::newRow("without fallback") << R"({"Keys":["a"],"Values":["A","B","C"],"Value":"1"})" << false
                                      << QStringList{"A=a", "B=", "C="} << 1;
    QTest::newRow("value as text") << R"({"Keys":["a","","c"],"Values":["A","B","C"],"Value":"2"})" << true << abc << 2;
    QTest::newRow("value as integer") << R"({"Keys":["a","","c"],"Values":["A","B","C"],"Value":1})" << true << abc
                                      << 1;
    // A value that is no number selects the first entry, as does a missing one. A number outside
    // the list, such as 7 or -1, selects nothing instead.
    QTest::newRow("value no number") << R"({"Keys":["a","","c"],"Values":["A","B","C"],"Value":"two"})" << true << abc
                                     << 0;
    QTest::newRow("value missing") << R"({"Keys":["a","","c"],"Values":["A","B","C"]})" << true << abc << 0;
    QTest::newRow("index past the end") << R"({"Keys":["a","","c"],"Values":["A","B","C"],"Value":"7"})" << true << abc
                                        << -1;
    QTest::newRow("negative index") << R"({"Keys":["a","","c"],"Values":["A","B","C"],"Value":"-1"})" << true << abc
                                    << -1;
    // The entries come from "Values"; keys alone add none, and in an empty box position 0 cannot
    // be selected.
    QTest::newRow("no values") << R"({"Keys":["a"],"Value":"0"})" << true << QStringList() << -1;
    QTest::newRow("values not an array") << R"({"Values":"A,B","Value":"0"})" << true << QStringList() << -1;
}

void TestSetupForm::listRule()
{
    QFETCH(QString, input);
    QFETCH(bool, fallback);
    QFETCH(QStringList, items);
    QFETCH(int, current);
    QComboBox box;
    SetupFormInput::Read(Json(input)).FillList(&box, fallback);
    QStringList seen;
    // Text and data are joined into one string per entry, so a key attached to the wrong text
    // shows up in the comparison.
    for (int i = 0; i < box.count(); ++i)
        seen << box.itemText(i) + "=" + box.itemData(i).toString();
    QCOMPARE(seen, items);
    QCOMPARE(box.currentIndex(), current);
}

void TestSetupForm::replyOnTheWire()
{
    TestDevice device;
    device.SetReply("Setup", "Set", R"({"success":true})");
    SetupManager manager(nullptr);
    manager.SetAddr(device.Addr());

    CJsonNode data(CJsonNode::Object);
    // A pair with an empty key must add nothing: "ignored" is absent from the body expected below.
    SetupFormResult::AddHidden(data, "", "ignored");
    SetupFormResult::AddHidden(data, "Mode", "2");
    data.Add("Volume", 30);
    // Complete returns a node with the event members added after the dialog's own, and RequestSet
    // then appends the two command members. The expected text fixes that order.
    const CJsonNode reply = SetupFormResult::Complete(data, 7, "AUD_POWERON_VOLUME");
    manager.RequestSet(reply);
    // A dialog without data of its own still sends a complete reply.
    manager.RequestSet(SetupFormResult::Complete(CJsonNode(CJsonNode::Object), 7, "SY_FACTORY_RESET"));

    // The extra parentheses keep the macro from splitting the list at its commas.
    QCOMPARE(
        device.Bodies(),
        (QStringList{
            R"({"Mode":"2","Volume":30,"EventID":7,"ID":"AUD_POWERON_VOLUME","Ok":true,"Cmd0":"Setup","Cmd1":"Set"})",
            R"({"EventID":7,"ID":"SY_FACTORY_RESET","Ok":true,"Cmd0":"Setup","Cmd1":"Set"})",
        }));
    // The dialog's own node is left as it was.
    QCOMPARE(data.ToString(), QString(R"({"Mode":"2","Volume":30})"));
}

void TestSetupForm::logTextMasksPasswords_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("logged");
    // The two inputs differ in type: 8 is ordinary text and has to stay readable, 7 is a password.
    // In the masked text only the second value changes.
    const QString inputs = R"("Inputs":[{"Type":8,"Key":"User","Value":"me"},{"Type":7,"Key":"Pass","Value":"pw1"}])";
    const QString masked = R"("Inputs":[{"Type":8,"Key":"User","Value":"me"},{"Type":7,"Key":"Pass","Value":"***"}])";
    QTest::newRow("reply with a form") << QString(R"({"success":true,"Form":{"Title":"FTP",%1}})").arg(inputs)
                                       << QString(R"({"success":true,"Form":{"Title":"FTP",%1}})").arg(masked);
    // Here the node is itself the form, with "Inputs" at the top level.
    QTest::newRow("a form") << "{" + inputs + "}"
                            << "{" + masked + "}";
    // Each form in the array is masked. The second has its type as text and a number as its value,
    // and that number must become "***" as well.
    QTest::newRow("forms of an item")
        << QString(R"({"ID":"x","Forms":[{%1},{"Inputs":[{"Type":"7","Value":7}]}]})").arg(inputs)
        << QString(R"({"ID":"x","Forms":[{%1},{"Inputs":[{"Type":"7","Value":"***"}]}]})").arg(masked);
    // An empty value has nothing to hide, and leaving it lets the log show that no password was
    // set.
    QTest::newRow("empty password stays empty") << R"({"Inputs":[{"Type":7,"Value":""}]})"
                                                << R"({"Inputs":[{"Type":7,"Value":""}]})";
    QTest::newRow("no forms") << R"({"success":true,"msg":"ok"})"
                              << R"({"success":true,"msg":"ok"})";
    // Members of an unexpected kind pass through unchanged instead of being dropped.
    QTest::newRow("odd shapes") << R"({"Form":[1],"Forms":{"a":1},"Inputs":"x"})"
                                << R"({"Form":[1],"Forms":{"a":1},"Inputs":"x"})";
}

void TestSetupForm::logTextMasksPasswords()
{
    QFETCH(QString, node);
    QFETCH(QString, logged);
    const CJsonNode original = Json(node);
    QCOMPARE(SetupForm::LogText(original), logged);
    // Masking must work on a copy, because the node itself still has to carry the real password.
    QCOMPARE(original.ToString(), Json(node).ToString());
}

void TestSetupForm::deviceTextsAsSent_data()
{
    // The name selects a branch in the test function. A new dialog needs a branch there too, since
    // an unknown name ends up at TimeManualDialog.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("input");
    QTest::newRow("form") << "FormDialog"
                          << R"({"Type":2,"Key":"Network","Value":"x"})";
    QTest::newRow("form 2") << "FormDialog2"
                            << R"({"Type":2,"Key":"Network","Value":"x"})";
    QTest::newRow("form 5") << "FormDialog5"
                            << R"({"Type":2,"Key":"Network","Value":"x"})";
    QTest::newRow("login") << "SetupLoginDialog"
                           << R"({"Type":8,"Key":"Network","Value":"x"})";
    QTest::newRow("wired network") << "WiredLanSetupDialog"
                                   << R"({"Type":6,"Key":"Network","Value":"1.2.3.4"})";
    QTest::newRow("alarm") << "AlarmDialog"
                           << R"({"Type":10,"Key":"Network","Value":"On"})";
    // The value lies within its limits and the label is asked for, so the row counts as a complete
    // slider input.
    const QString slider = R"({"Type":4,"Key":"Network","Value":5,"Min":0,"Max":10,"ShowLabel":true})";
    QTest::newRow("power-on volume") << "PowerOnVolumeDialog" << slider;
    QTest::newRow("analog input volume") << "AnalogInVolumeDialog" << slider;
    // The equaliser's bands start at the second input.
    QTest::newRow("custom EQ") << "CustomEQDialog"
                               << R"({"Type":3,"Key":"k","Value":"v"},)" + slider;
    QTest::newRow("manual time") << "TimeManualDialog"
                                 << R"({"Type":11,"Key":"Network"})";
}

// The window title is the form's "Title" and a row label its "Key", both
// as the device sent them, even where a translation knows the text.
void TestSetupForm::deviceTextsAsSent()
{
    QFETCH(QString, dialog);
    QFETCH(QString, input);

    MarkingTranslator translator;
    // Installed before any dialog exists, so a translation made during construction or while
    // reading the form would be marked.
    QCoreApplication::installTranslator(&translator);
    // Title and key are the same word, so the checks below have to tell the two places apart.
    const CJsonNode form = Json(QString(R"({"Title":"Network","Inputs":[%1]})").arg(input));
    QStringList texts;
    if (dialog == "FormDialog")
        texts = Shown<FormDialog>(form);
    else if (dialog == "FormDialog2")
        texts = Shown<FormDialog2>(form);
    else if (dialog == "FormDialog5")
        texts = Shown<FormDialog5>(form);
    else if (dialog == "SetupLoginDialog")
        texts = Shown<SetupLoginDialog>(form);
    else if (dialog == "WiredLanSetupDialog")
        texts = Shown<WiredLanSetupDialog>(form);
    else if (dialog == "AlarmDialog")
        texts = Shown<AlarmDialog>(form);
    else if (dialog == "PowerOnVolumeDialog")
        texts = Shown<PowerOnVolumeDialog>(form);
    else if (dialog == "AnalogInVolumeDialog")
        texts = Shown<AnalogInVolumeDialog>(form);
    else if (dialog == "CustomEQDialog")
        texts = Shown<CustomEQDialog>(form);
    else
        texts = Shown<TimeManualDialog>(form);
    // Taken out before the checks, because a failing check returns from the function at once.
    QCoreApplication::removeTranslator(&translator);

    // value gives an empty string if the list has no such entry, so the check fails instead of
    // reading past the end.
    QCOMPARE(texts.value(0), QString("Network"));
    // Skips the title: exactly one label may carry the key, so a key that is missing or shown
    // twice fails.
    QCOMPARE(texts.mid(1).count("Network"), 1);
    // The marked form would mean that a device text went through a translation; on failure the
    // message lists all the texts.
    QVERIFY2(!texts.contains("<Network>"), qPrintable(texts.join('|')));
}

QTEST_MAIN(TestSetupForm)
#include "tst_setupform.moc"
