/*
 * Sends simulated Return, Enter and Space keys to shown dialogs and checks which button, if any,
 * they press. The data functions hand over factories rather than dialogs, because each run needs a
 * fresh dialog that is deleted afterwards; one test also takes a function that reads the dialog's
 * answer. The tests go from a sweep over the program's dialogs, through a button wrapped around a
 * line edit and a plain Qt dialog with toggles, to dialogs where Return must answer as OK does.
 * Windows are shown and exposed before keys are sent.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include "dialog/AboutDialog.h"
#include "dialog/AddQobuzPlaylist.h"
#include "dialog/AddRadioDialog.h"
#include "dialog/AddShareDialog.h"
#include "dialog/BrowserDialog.h"
#include "dialog/CDRipInfoDialog.h"
#include "dialog/ChangeMetaInfoDialog.h"
#include "dialog/CommonDialog.h"
#include "dialog/ConfirmCoverArtDialog.h"
#include "dialog/EditTagDialog.h"
#include "dialog/InputFavoriteDialog.h"
#include "dialog/InputNameDialog.h"
#include "dialog/InputTagDialog.h"
#include "dialog/LanguageDialog.h"
#include "dialog/LimitCountDialog.h"
#include "dialog/LoginDialog.h"
#include "dialog/PowerOffDialog.h"
#include "dialog/ProgressDialog.h"
#include "dialog/ProgressFmDialog.h"
#include "dialog/ResizeDialog.h"
#include "dialog/SearchCoverArtDialog.h"
#include "dialog/SearchCoverArtResultDialog.h"
#include "dialog/SearchDialog.h"
#include "dialog/SearchHistoryDialog.h"
#include "dialog/SelectFormatDialog.h"
#include "dialog/SelectNetworkInterfaceDialog.h"
#include "dialog/SetCategoryColumnDialog.h"
#include "dialog/SetTrackColumnDialog.h"
#include "dialog/SetupReservationRecordingDialog.h"
#include "dialog/TrackInfoDialog.h"
#include "dialog/VolumeDialog.h"
#include "dialog/setup/AlarmDialog.h"
#include "dialog/setup/AnalogInVolumeDialog.h"
#include "dialog/setup/CustomEQDialog.h"
#include "dialog/setup/FormDialog.h"
#include "dialog/setup/FormDialog2.h"
#include "dialog/setup/FormDialog5.h"
#include "dialog/setup/MaxVolumeDialog.h"
#include "dialog/setup/PowerOnVolumeDialog.h"
#include "dialog/setup/SetupLoginDialog.h"
#include "dialog/setup/TimeManualDialog.h"
#include "dialog/setup/WiredLanSetupDialog.h"
#include "support/TestUtil.h"
#include "util/CJsonNode.h"
#include "util/Clock.h"

using MakeDialog = std::function<QDialog *(QObject *opener)>;
// QFETCH and addColumn work on types known to the meta-type system, so a std::function needs this
// declaration, at global scope, before its first use as a column.
Q_DECLARE_METATYPE(MakeDialog)
// What a dialog hands its opener once accepted.
using DialogAnswer = std::function<QString(QDialog *)>;
Q_DECLARE_METATYPE(DialogAnswer)

namespace {

// A text that doesn't parse gives a null node, since the result of SetContent is not checked here.
CJsonNode Json(const QString &text)
{
    CJsonNode node;
    node.SetContent(text);
    return node;
}

// The string pieces join into one JSON object. The "Value":"1" of Repeat is an index into Keys and
// Values, so the form opens with "daily". The expected answer in returnAnswersAsOk_data depends on
// these values and has to change with them.
const char *const kAlarmForm =
    R"({"Title":"Alarm","Ok":{"Action":0,"Name":"OK"},"Cancel":{"Action":1,"Name":"Cancel"},)"
    R"("Inputs":[{"Type":10,"Key":"Alarm","Value":"On"},)"
    R"({"Type":4,"Key":"Volume","Value":10,"Min":0,"Max":50,"ShowLabel":true},)"
    R"({"Type":5,"Key":"Repeat","Keys":["once","daily"],"Values":["Once","Every day"],)"
    R"("Value":"1"},{"Type":9,"Key":"Time","Value":"06:30"}]})";

} // namespace

// Return, Enter and Space press whatever button has the focus, in every
// dialog, however the button was made; but on a dialog's check box or radio
// button, which Space toggles, Return and Enter confirm the dialog.
class TestClickKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void everyDialogButton_data();
    void everyDialogButton();
    void onlyTheFocusedButton();
    void returnOnAToggle_data();
    void returnOnAToggle();
    void returnAnswersAsOk_data();
    void returnAnswersAsOk();
};

// A new dialog needs a row here to be covered. Rows whose constructor needs arguments or a later
// call get a lambda of their own; the others go through plain.
void TestClickKeys::everyDialogButton_data()
{
    QTest::addColumn<MakeDialog>("make");
    // Takes a null pointer only for its type: for (AboutDialog *)nullptr, decltype(tag) is
    // AboutDialog * and Dialog becomes AboutDialog. The pointer is never followed.
    const auto plain = [](auto *tag) -> MakeDialog {
        using Dialog = std::remove_pointer_t<decltype(tag)>;
        // Made without a parent, so the unique_ptr in the test is the only owner.
        return [](QObject *) { return new Dialog; };
    };
    QTest::newRow("AboutDialog") << plain((AboutDialog *)nullptr);
    QTest::newRow("AddQobuzPlaylist") << plain((AddQobuzPlaylist *)nullptr);
    QTest::newRow("AddRadioDialog") << plain((AddRadioDialog *)nullptr);
    // The lambda is wrapped in MakeDialog because the row operator takes the type exactly as
    // given, and a bare lambda would not match the column.
    QTest::newRow("AddShareDialog") << MakeDialog([](QObject *opener) { return new AddShareDialog(*opener); });
    QTest::newRow("BrowserDialog") << MakeDialog(
        [](QObject *) { return new BrowserDialog(nullptr, "127.0.0.1:9", 0); });
    QTest::newRow("CDRipInfoDialog") << plain((CDRipInfoDialog *)nullptr);
    QTest::newRow("ChangeMetaInfoDialog") << plain((ChangeMetaInfoDialog *)nullptr);
    QTest::newRow("CommonDialog") << MakeDialog([](QObject *) { return new CommonDialog(nullptr, "Title", "Text"); });
    QTest::newRow("ConfirmCoverArtDialog") << plain((ConfirmCoverArtDialog *)nullptr);
    QTest::newRow("EditTagDialog") << plain((EditTagDialog *)nullptr);
    QTest::newRow("InputFavoriteDialog") << plain((InputFavoriteDialog *)nullptr);
    QTest::newRow("InputNameDialog") << plain((InputNameDialog *)nullptr);
    QTest::newRow("InputTagDialog") << plain((InputTagDialog *)nullptr);
    QTest::newRow("LanguageDialog") << plain((LanguageDialog *)nullptr);
    QTest::newRow("LimitCountDialog") << plain((LimitCountDialog *)nullptr);
    QTest::newRow("LoginDialog") << plain((LoginDialog *)nullptr);
    QTest::newRow("PowerOffDialog") << plain((PowerOffDialog *)nullptr);
    QTest::newRow("ProgressDialog") << plain((ProgressDialog *)nullptr);
    QTest::newRow("ProgressFmDialog") << plain((ProgressFmDialog *)nullptr);
    QTest::newRow("ResizeDialog") << plain((ResizeDialog *)nullptr);
    QTest::newRow("SearchCoverArtDialog") << plain((SearchCoverArtDialog *)nullptr);
    QTest::newRow("SearchCoverArtResultDialog") << plain((SearchCoverArtResultDialog *)nullptr);
    QTest::newRow("SearchDialog") << plain((SearchDialog *)nullptr);
    QTest::newRow("SearchHistoryDialog") << plain((SearchHistoryDialog *)nullptr);
    QTest::newRow("SelectFormatDialog") << plain((SelectFormatDialog *)nullptr);
    QTest::newRow("SelectNetworkInterfaceDialog") << plain((SelectNetworkInterfaceDialog *)nullptr);
    QTest::newRow("SetCategoryColumnDialog") << plain((SetCategoryColumnDialog *)nullptr);
    QTest::newRow("SetTrackColumnDialog") << plain((SetTrackColumnDialog *)nullptr);
    QTest::newRow("SetupReservationRecordingDialog") << plain((SetupReservationRecordingDialog *)nullptr);
    QTest::newRow("TrackInfoDialog") << plain((TrackInfoDialog *)nullptr);
    QTest::newRow("VolumeDialog") << plain((VolumeDialog *)nullptr);
    QTest::newRow("AlarmDialog") << plain((AlarmDialog *)nullptr);
    // The same dialog again with its form filled in, so that buttons the form brings along are
    // tested too.
    QTest::newRow("AlarmDialog with a form") << MakeDialog([](QObject *) {
        auto *dialog = new AlarmDialog;
        dialog->SetNodeForm(Json(kAlarmForm));
        return dialog;
    });
    QTest::newRow("AnalogInVolumeDialog") << plain((AnalogInVolumeDialog *)nullptr);
    QTest::newRow("CustomEQDialog") << plain((CustomEQDialog *)nullptr);
    QTest::newRow("FormDialog") << plain((FormDialog *)nullptr);
    QTest::newRow("FormDialog2") << plain((FormDialog2 *)nullptr);
    QTest::newRow("FormDialog5") << plain((FormDialog5 *)nullptr);
    QTest::newRow("MaxVolumeDialog") << plain((MaxVolumeDialog *)nullptr);
    QTest::newRow("PowerOnVolumeDialog") << plain((PowerOnVolumeDialog *)nullptr);
    QTest::newRow("SetupLoginDialog") << plain((SetupLoginDialog *)nullptr);
    QTest::newRow("TimeManualDialog") << plain((TimeManualDialog *)nullptr);
    QTest::newRow("WiredLanSetupDialog") << plain((WiredLanSetupDialog *)nullptr);
}

void TestClickKeys::everyDialogButton()
{
    QFETCH(MakeDialog, make);
    // Declared before the dialog, so it is destroyed after it and a reference to it stays valid
    // for the dialog's whole life.
    QObject opener;
    std::unique_ptr<QDialog> dialog(make(&opener));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QStringList deaf = TestUtil::ButtonsDeafToKeys(dialog.get());
    QVERIFY2(deaf.isEmpty(), qPrintable(deaf.join(", ")));
}

// A key the focused control leaves unhandled goes up to its parents: a
// button among them is not pressed by it.
void TestClickKeys::onlyTheFocusedButton()
{
    QWidget window;
    QPushButton *button = new QPushButton("Go", &window);
    QHBoxLayout *inside = new QHBoxLayout(button);
    // The edit is a child of the button, so a key it ignores is offered to the button next.
    QLineEdit *edit = new QLineEdit(button);
    inside->addWidget(edit);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicked.count(), 0);
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Return);
    // Still 1 in total: the two keys sent to the edit added nothing, and Return on the focused
    // button presses it once.
    QCOMPARE(clicked.count(), 1);
}

// A check box and a radio button in a dialog: Return and Enter accept the
// dialog once and leave the box as it was; held down they do nothing.
void TestClickKeys::returnOnAToggle_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("held");
    // How often the dialog must be accepted: once for a key press, not at all for repeats of a
    // held key.
    QTest::addColumn<int>("accepted");
    for (const QString box : {"check box", "radio button"}) {
        QTest::newRow(qPrintable(box + ": Return")) << box << int(Qt::Key_Return) << false << 1;
        QTest::newRow(qPrintable(box + ": Enter")) << box << int(Qt::Key_Enter) << false << 1;
        QTest::newRow(qPrintable(box + ": Return held")) << box << int(Qt::Key_Return) << true << 0;
    }
}

void TestClickKeys::returnOnAToggle()
{
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(bool, held);
    QFETCH(int, accepted);
    QDialog dialog;
    QVBoxLayout *column = new QVBoxLayout(&dialog);
    QCheckBox *check = new QCheckBox("Wake", &dialog);
    // Checked at the start, so a wrong toggle would show as unchecked; the radio button starts
    // unchecked and would show as checked.
    check->setChecked(true);
    QRadioButton *radio = new QRadioButton("FLAC", &dialog);
    column->addWidget(check);
    column->addWidget(radio);
    column->addWidget(new QRadioButton("WAV", &dialog));
    QDialogButtonBox *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QSignalSpy accepts(&dialog, &QDialog::accepted);
    QSignalSpy rejects(&dialog, &QDialog::rejected);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QAbstractButton *focused = box == "check box" ? static_cast<QAbstractButton *>(check) : radio;
    const bool checked = focused->isChecked();
    focused->setFocus(Qt::TabFocusReason);
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    if (held) {
        // The first press went to whatever had the focus before; the
        // repeats come here.
        for (int i = 0; i < 3; ++i) {
            // The last argument marks each event as an auto-repeat and the second tells press from
            // release. No first press is sent, so the dialog must ignore all three pairs.
            QTest::simulateEvent(focused, true, key, modifiers, "\r", true);
            QTest::simulateEvent(focused, false, key, modifiers, "\r", true);
        }
    } else {
        QTest::keyClick(focused, Qt::Key(key), modifiers);
    }
    QCOMPARE(accepts.count(), accepted);
    QCOMPARE(rejects.count(), 0);
    QCOMPARE(focused->isChecked(), checked);
    // Space is still the box's.
    if (!held) {
        // Accepting has hidden the dialog, so it is shown again before the focus is set for Space.
        dialog.show();
        focused->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focused, Qt::Key_Space);
        // Space unchecks the checked check box, so !checked is expected; a radio button ends
        // checked whatever it was before, as Space can't clear it.
        QCOMPARE(focused->isChecked(), box == "radio button" || !checked);
        QCOMPARE(accepts.count(), accepted);
    }
}

// The dialogs whose Return was taken by a box: from any control but a push
// button, Return gives the opener what OK gives it.
void TestClickKeys::returnAnswersAsOk_data()
{
    QTest::addColumn<MakeDialog>("make");
    QTest::addColumn<DialogAnswer>("answer");
    QTest::addColumn<QString>("ok");
    QTest::newRow("power off") << MakeDialog([](QObject *) { return new PowerOffDialog; })
                               << DialogAnswer([](QDialog *dialog) {
                                      return QString(static_cast<PowerOffDialog *>(dialog)->IsWol() ? "wol" : "no wol");
                                  })
                               << "wol";
    // The answer gives the choice in Repeat as key, label and index together, and the value of
    // Alarm under the name Active.
    QTest::newRow("alarm") << MakeDialog([](QObject *) {
        auto *dialog = new AlarmDialog;
        dialog->SetNodeForm(Json(kAlarmForm));
        return dialog;
    }) << DialogAnswer([](QDialog *dialog) {
        return static_cast<AlarmDialog *>(dialog)->GetNodeData().ToString();
    }) << R"({"Active":"On","Time":"06:30","Volume":10,"Repeat":{"Key":"daily","Value":"Every day","Index":1}})";
    QTest::newRow("recording schedule") << MakeDialog([](QObject *) {
        auto *dialog = new SetupReservationRecordingDialog;
        // The answer is normalised: 2025-3-9 7:05 must come back as 2025-03-09 07:05, the number 3
        // as the text "3", and Top under Name.
        dialog->SetNodeData(Json(R"({"ID":3,"Top":"News","Active":true,"Duration":95,"Date":"2025-3-9 7:05"})"));
        return dialog;
    }) << DialogAnswer([](QDialog *dialog) {
        return static_cast<SetupReservationRecordingDialog *>(dialog)->GetNodeData().ToString();
    }) << R"({"ID":"3","Name":"News","Active":true,"Time":"2025-03-09 07:05","Duration":95})";
}

// Works in two passes: a first dialog only lists the names of the controls, then each name gets a
// dialog of its own, since Return finishes the dialog it is sent to. OK itself is not pressed; the
// expected text in the row stands for its answer.
void TestClickKeys::returnAnswersAsOk()
{
    QFETCH(MakeDialog, make);
    QFETCH(DialogAnswer, answer);
    QFETCH(QString, ok);
    QObject opener;
    // Every control Tab reaches, in turn, as the dialog first comes up.
    QStringList controls;
    {
        std::unique_ptr<QDialog> dialog(make(&opener));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // Push buttons are left out because Return presses them instead of confirming. Controls
        // without an object name are skipped too, as the second pass finds them by name.
        for (QWidget *widget : dialog->findChildren<QWidget *>())
            if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
                && !qobject_cast<QPushButton *>(widget) && !widget->objectName().isEmpty())
                controls << widget->objectName();
    }
    // Without this an empty list would let the test pass without a single key sent.
    QVERIFY(!controls.isEmpty());
    for (const QString &name : qAsConst(controls)) {
        std::unique_ptr<QDialog> dialog(make(&opener));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QWidget *control = dialog->findChild<QWidget *>(name);
        control->setFocus(Qt::TabFocusReason);
        // Makes sure the focus landed where intended; a control that hands it on would leave the
        // key testing something else.
        QCOMPARE(dialog->focusWidget(), control);
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        QTest::keyClick(control, Qt::Key_Return);
        // The first argument of finished is the result code, so this asks for one single end, by
        // acceptance; name tells which control failed.
        QVERIFY2(finished.count() == 1 && finished.at(0).at(0).toInt() == QDialog::Accepted, qPrintable(name));
        // Read after the dialog has finished, while the unique_ptr still keeps it alive.
        QCOMPARE(answer(dialog.get()), ok);
    }
}

QTEST_MAIN(TestClickKeys)
#include "tst_clickkeys.moc"
