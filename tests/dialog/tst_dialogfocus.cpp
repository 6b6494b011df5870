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

void TestDialogFocus::focusShows_data()
{
    QTest::addColumn<Factory>("make");
    QTest::newRow("rename") << Factory([] { return new InputNameDialog; });
    QTest::newRow("service login") << Factory([] { return new LoginDialog; });
    QTest::newRow("setup login") << Factory([] { return new SetupLoginDialog; });
    QTest::newRow("max volume") << Factory([] { return new MaxVolumeDialog; });
    QTest::newRow("power-on volume") << Factory([] { return new PowerOnVolumeDialog; });
    QTest::newRow("analog-in volume") << Factory([] { return new AnalogInVolumeDialog; });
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
    QTest::newRow("alarm") << Factory([] { return new AlarmDialog; });
    QTest::newRow("custom eq") << Factory([] { return new CustomEQDialog; });
    QTest::newRow("setup form") << Factory([] { return new FormDialog; });
    QTest::newRow("setup form 2") << Factory([] { return new FormDialog2; });
    QTest::newRow("setup form 5") << Factory([] { return new FormDialog5; });
    QTest::newRow("manual time") << Factory([] { return new TimeManualDialog; });
    QTest::newRow("wired network") << Factory([] { return new WiredLanSetupDialog; });
}

void TestDialogFocus::focusShows()
{
    QFETCH(Factory, make);
    std::unique_ptr<QDialog> dialog(make());
    dialog->setModal(false);
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    const QStringList faint = TestUtil::FaintFocus(dialog.get());
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join("\n")));
}

QTEST_MAIN(TestDialogFocus)
#include "tst_dialogfocus.moc"
