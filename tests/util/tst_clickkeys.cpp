#include <QtTest>

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

#include "dialog/AboutDialog.h"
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

using MakeDialog = std::function<QDialog *(QObject *opener)>;
Q_DECLARE_METATYPE(MakeDialog)

// Return, Enter and Space press whatever button has the focus, in every
// dialog, however the button was made.
class TestClickKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void everyDialogButton_data();
    void everyDialogButton();
    void onlyTheFocusedButton();
};

void TestClickKeys::everyDialogButton_data()
{
    QTest::addColumn<MakeDialog>("make");
    const auto plain = [](auto *tag) -> MakeDialog {
        using Dialog = std::remove_pointer_t<decltype(tag)>;
        return [](QObject *) { return new Dialog; };
    };
    QTest::newRow("AboutDialog") << plain((AboutDialog *)nullptr);
    QTest::newRow("AddRadioDialog") << plain((AddRadioDialog *)nullptr);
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
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TestClickKeys)
#include "tst_clickkeys.moc"
