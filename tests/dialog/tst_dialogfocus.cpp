/*
 * Opens each listed dialog in turn and checks that keyboard focus can be seen on its controls. A
 * data row carries a factory instead of a dialog, so a dialog is built only when its row runs.
 * Dialogs that draw their controls from a device form get a small one through Filled() before they
 * are shown. The test then waits for the window to become active, lets TestUtil::FaintFocus walk
 * it, and fails with the list of controls whose focus is too faint. A new dialog is covered by
 * adding one row.
 */
#include <QtTest>

#include <QDialog>
#include <functional>
#include <memory>

#include "dialog/AboutDialog.h"
#include "dialog/AddQobuzPlaylist.h"
#include "dialog/CDRipInfoDialog.h"
#include "dialog/ChangeMetaInfoDialog.h"
#include "dialog/ConfirmCoverArtDialog.h"
#include "dialog/EditTagDialog.h"
#include "dialog/InputTagDialog.h"
#include "dialog/LanguageDialog.h"
#include "dialog/ProgressDialog.h"
#include "dialog/SearchCoverArtDialog.h"
#include "dialog/SearchHistoryDialog.h"
#include "dialog/SelectFormatDialog.h"
#include "dialog/SelectNetworkInterfaceDialog.h"
#include "dialog/SetCategoryColumnDialog.h"
#include "dialog/SetTrackColumnDialog.h"
#include "dialog/SetupReservationRecordingDialog.h"
#include "dialog/TrackInfoDialog.h"
#include "dialog/setup/AlarmDialog.h"
#include "dialog/setup/CustomEQDialog.h"
#include "dialog/setup/FormDialog.h"
#include "dialog/setup/FormDialog2.h"
#include "dialog/setup/FormDialog5.h"
#include "dialog/setup/TimeManualDialog.h"
#include "dialog/setup/WiredLanSetupDialog.h"
#include "dialog/AddRadioDialog.h"
#include "dialog/CommonDialog.h"
#include "dialog/InputFavoriteDialog.h"
#include "dialog/InputNameDialog.h"
#include "dialog/LimitCountDialog.h"
#include "dialog/LoginDialog.h"
#include "dialog/PowerOffDialog.h"
#include "dialog/ResizeDialog.h"
#include "dialog/SearchDialog.h"
#include "dialog/VolumeDialog.h"
#include "dialog/setup/AnalogInVolumeDialog.h"
#include "dialog/setup/MaxVolumeDialog.h"
#include "dialog/setup/PowerOnVolumeDialog.h"
#include "dialog/setup/SetupLoginDialog.h"
#include "support/TestUtil.h"
#include "util/CJsonNode.h"

using Factory = std::function<QDialog *()>;
// Lets the factory travel through QVariant, which addColumn() and QFETCH rely on. It has to stand
// at global scope, ahead of the first use of the type in a test table.
Q_DECLARE_METATYPE(Factory)

// Every control of a dialog that Tab reaches shows its focus at 3:1 or
// more against its ground: the walk finds a control added later too.
class TestDialogFocus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void focusShows_data();
    void focusShows();
};

namespace {

// A setup dialog shows its rows and buttons only once a device form came.
template <typename Dialog>
Factory Filled(const QString &inputs)
{
    // Captures inputs by value, because the factory is called only in focusShows(), long after the
    // row's own string is gone.
    return Factory([inputs] {
        auto *dialog = new Dialog;
        CJsonNode form;
        // The adjacent literals join into one text before arg() fills %1. The inputs are therefore
        // passed as bare JSON objects separated by commas, without the surrounding brackets.
        form.SetContent(QString(R"({"Title":"Form","Ok":{"Action":1,"Name":"OK"},"Cancel":{"Action":1,)"
                                R"("Name":"Cancel"},"Inputs":[%1]})")
                            .arg(inputs));
        dialog->SetNodeForm(form);
        // The caller takes ownership; focusShows() puts the pointer into a unique_ptr.
        return dialog;
    });
}

// Input fragments shared by several rows, each a single object that fits into the Inputs array.
const char *const kSlider = R"({"Type":4,"Key":"Volume","Value":30,"Min":0,"Max":100,"ShowLabel":true})";
const char *const kText = R"({"Type":8,"Key":"Name","Value":"Disk 1"})";

} // namespace

void TestDialogFocus::focusShows_data()
{
    QTest::addColumn<Factory>("make");
    // The lambda returns a pointer to a derived class, so it is wrapped in Factory explicitly to
    // give the cell the exact type of the column.
    QTest::newRow("rename") << Factory([] { return new InputNameDialog; });
    QTest::newRow("service login") << Factory([] { return new LoginDialog; });
    QTest::newRow("setup login") << Filled<SetupLoginDialog>(
        R"({"Type":8,"Key":"User Name","Value":"owner"},{"Type":7,"Key":"Password","Value":"pw"})");
    QTest::newRow("max volume") << Factory([] { return new MaxVolumeDialog; });
    // The QString around kSlider is needed, as two C strings cannot be joined with +. The second
    // literal starts with the comma that separates the two inputs.
    QTest::newRow("power-on volume") << Filled<PowerOnVolumeDialog>(QString(kSlider)
                                                                    + R"(,{"Type":3,"Key":"Mode","Value":1})");
    QTest::newRow("analog-in volume") << Filled<AnalogInVolumeDialog>(kSlider);
    QTest::newRow("volume") << Factory([] { return new VolumeDialog; });
    QTest::newRow("message") << Factory([] { return new CommonDialog(nullptr, "Title", "Text"); });
    QTest::newRow("add radio") << Factory([] { return new AddRadioDialog; });
    QTest::newRow("favorite") << Factory([] { return new InputFavoriteDialog; });
    QTest::newRow("limit count") << Factory([] { return new LimitCountDialog; });
    QTest::newRow("power off") << Factory([] { return new PowerOffDialog; });
    QTest::newRow("resize") << Factory([] { return new ResizeDialog; });
    QTest::newRow("search") << Factory([] { return new SearchDialog; });
    QTest::newRow("about") << Factory([] { return new AboutDialog; });
    QTest::newRow("qobuz playlist") << Factory([] { return new AddQobuzPlaylist; });
    QTest::newRow("cd rip info") << Factory([] {
        auto *dialog = new CDRipInfoDialog;
        dialog->SetInfo(CJsonNode(CJsonNode::Object));
        return dialog;
    });
    QTest::newRow("meta info") << Factory([] { return new ChangeMetaInfoDialog; });
    QTest::newRow("confirm cover art") << Factory([] { return new ConfirmCoverArtDialog; });
    QTest::newRow("edit tag") << Factory([] { return new EditTagDialog; });
    QTest::newRow("input tag") << Factory([] { return new InputTagDialog; });
    QTest::newRow("language") << Factory([] { return new LanguageDialog; });
    QTest::newRow("progress") << Factory([] { return new ProgressDialog; });
    QTest::newRow("search cover art") << Factory([] { return new SearchCoverArtDialog; });
    QTest::newRow("search history") << Factory([] { return new SearchHistoryDialog; });
    QTest::newRow("select format") << Factory([] { return new SelectFormatDialog; });
    QTest::newRow("network interface") << Factory([] { return new SelectNetworkInterfaceDialog; });
    QTest::newRow("category columns") << Factory([] { return new SetCategoryColumnDialog; });
    QTest::newRow("track columns") << Factory([] { return new SetTrackColumnDialog; });
    QTest::newRow("recording schedule") << Factory([] { return new SetupReservationRecordingDialog; });
    QTest::newRow("track info") << Factory([] { return new TrackInfoDialog; });
    // Four inputs of different types in one form, so the walk meets several kinds of control. The
    // commas between the objects sit inside the literals and must stay there for the array to
    // parse.
    QTest::newRow("alarm") << Filled<AlarmDialog>(
        R"({"Type":10,"Key":"Alarm","Value":"On"},{"Type":4,"Key":"Volume","Value":10,"Min":0,"Max":50,"ShowLabel":true},)"
        R"({"Type":5,"Key":"Repeat","Keys":["once","daily"],"Values":["Once","Every day"],"Value":"1"},)"
        R"({"Type":9,"Key":"Time","Value":"06:30"})");
    QTest::newRow("custom eq") << Filled<CustomEQDialog>(QString(R"({"Type":0},)") + kSlider);
    QTest::newRow("setup form") << Filled<FormDialog>(kText);
    QTest::newRow("setup form 2") << Filled<FormDialog2>(kText);
    QTest::newRow("setup form 5") << Filled<FormDialog5>(kText);
    QTest::newRow("manual time") << Factory([] { return new TimeManualDialog; });
    QTest::newRow("wired network") << Filled<WiredLanSetupDialog>(
        R"({"Type":6,"Key":"IP Address","Value":"192.168.0.20"})");
}

void TestDialogFocus::focusShows()
{
    QFETCH(Factory, make);
    // Deletes the dialog at the end of the row, also when a failed check returns early.
    std::unique_ptr<QDialog> dialog(make());
    // Clears any modality the dialog set for itself, so that show() opens an ordinary window.
    dialog->setModal(false);
    dialog->show();
    dialog->activateWindow();
    // Widgets take keyboard focus only in the active window, so walking earlier could measure
    // controls that are not focused.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    const TestUtil::FocusCheck check = TestUtil::FaintFocus(dialog.get());
    // All faint controls are reported together, one per line, instead of stopping at the first.
    QVERIFY2(check.faint.isEmpty(), qPrintable(check.faint.join("\n")));
    // A walk that measured no control would also give an empty list and pass. This demands at
    // least one measured control in the dialog.
    QVERIFY(check.MeasuredIn(dialog.get()) >= 1);
}

// The class is declared in a .cpp file, so the moc output has to be included after it for the link
// to succeed.
QTEST_MAIN(TestDialogFocus)
#include "tst_dialogfocus.moc"
