/*
 * Drives the language and about entries of the side menu through a real MainWindow, with no user
 * present. A handler given to DialogStandIn before each menu action answers the dialogs, and a
 * ScopedLauncher takes the program launch in place of a new process. The window and the tests meet
 * only in the stored settings: a test prepares them, acts, then reads back what was kept or builds
 * a second window from it.
 */
#include <QtTest>
#include <QScreen>
#include <QStyle>
#include <QComboBox>
#include <QLabel>
#include <QTextEdit>

#include "dialog/AboutDialog.h"
#include "dialog/CommonDialog.h"
#include "dialog/LanguageDialog.h"
#include "support/DialogStandIn.h"
#include "support/TestDiscovery.h"
#include "support/TestUtil.h"
#include "util/AppRestarter.h"
#include "util/SettingIO.h"
#include "widget/MainWindow.h"
#include "widget/WindowPlacement.h"
#include "widget/SideMenuId.h"

// The language and about entries of the side menu.
class TestMainWindowLanguage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { QDir(LanguageDialog::TranslationFolder()).removeRecursively(); }

    void about();
    void language_data();
    void language();
    void comesBackWhereItWas();
};

void TestMainWindowLanguage::initTestCase()
{
    TestUtil::IsolateStandardPaths();
    TestDiscovery::ListenOnLoopback();

    QDir().mkpath(LanguageDialog::TranslationFolder());
    // The files stay empty, as only their names count here. language() picks entry 1 and expects
    // ko_KR, so a file added to this list could shift that index.
    for (const char *name : {"Ryn_en_US.qm", "Ryn_ko_KR.qm"}) {
        QFile file(LanguageDialog::TranslationFolder() + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void TestMainWindowLanguage::about()
{
    MainWindow window;
    QStringList seen;
    DialogStandIn dialogs;
    // Records the class name and the first line of the text. A second dialog would lengthen the
    // list and fail the comparison.
    dialogs.Otherwise([&](QDialog *dialog) {
        seen << dialog->metaObject()->className();
        QTextEdit *text = dialog->findChild<QTextEdit *>("textEdit");
        if (text)
            seen << text->toPlainText().section('\n', 0, 0);
        return 0;
    });
    window.SlotMenuAction(iSideMenu_About);
    QCOMPARE(seen, (QStringList{"AboutDialog", "Version 2.5"}));
}

void TestMainWindowLanguage::language_data()
{
    // Both results are dialog codes, 1 for accepted and 0 for rejected. In the cancel row no
    // message follows, so messageResult goes unused.
    QTest::addColumn<int>("languageResult");
    QTest::addColumn<int>("messageResult");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("restarted");
    QTest::newRow("cancel") << 0 << 0 << "en_US" << false;
    QTest::newRow("ok, later") << 1 << 0 << "ko_KR" << false;
    // Last: a restart quits the event loop for good.
    QTest::newRow("ok, restart") << 1 << 1 << "ko_KR" << true;
}

void TestMainWindowLanguage::language()
{
    QFETCH(int, languageResult);
    QFETCH(int, messageResult);
    QFETCH(QString, stored);
    QFETCH(bool, restarted);
    {
        SettingIO settings;
        settings.clear();
        settings.beginGroup("MainWindow");
        settings.setValue("ryn_language", "en_US");
        settings.endGroup();
    }
    QStringList launched;
    // The lambda holds launched by reference, so the list is declared first and outlives the
    // launcher.
    AppRestarter::ScopedLauncher launcher([&](const QString &program, const QStringList &) {
        launched << program;
        return true;
    });
    QStringList seen;
    DialogStandIn dialogs;
    dialogs.Otherwise([&](QDialog *dialog) {
        if (auto *language = qobject_cast<LanguageDialog *>(dialog)) {
            // Read before the index changes, so this is the language the dialog opened with.
            seen << "language " + language->GetLanguage();
            // Done in the cancel row too, which shows that a choice without OK leaves en_US
            // stored.
            language->findChild<QComboBox *>("comboBox")->setCurrentIndex(1);
            return languageResult;
        }
        seen << dialog->windowTitle() + "|" + dialog->findChild<QLabel *>("labelContent")->text();
        return messageResult;
    });

    MainWindow window;
    window.SlotMenuAction(iSideMenu_Language);

    QStringList expected{"language en_US"};
    if (languageResult)
        expected << "|Change will take effect when you restart Velto Q Arc.";
    QCOMPARE(seen, expected);
    SettingIO settings;
    settings.beginGroup("MainWindow");
    QCOMPARE(settings.value("ryn_language").toString(), stored);
    settings.endGroup();
    QCOMPARE(launched, restarted ? QStringList{QCoreApplication::applicationFilePath()} : QStringList());
}

// After the language restart the window is where it was, by its client
// area (the frame a window manager adds is not the window's to place).
void TestMainWindowLanguage::comesBackWhereItWas()
{
    SettingIO().clear();
    AppRestarter::ScopedLauncher launcher([](const QString &, const QStringList &) { return true; });
    DialogStandIn dialogs;
    // Accepts the language dialog with its entry untouched and answers 0 to other dialogs.
    dialogs.Otherwise([](QDialog *dialog) { return qobject_cast<LanguageDialog *>(dialog) ? 1 : 0; });
    const QRect area(123, 145, 1300, 820);
    {
        // The inner scope destroys this window before the second one is built, which plays the
        // part of the restarted program.
        MainWindow window;
        window.setGeometry(area);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.SlotMenuAction(iSideMenu_Language);
    }
    // Where the screen does not hold it (the test screen is smaller than
    // the window's minimum), it comes back fitted to the screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QRect placed = WindowPlacement::Fit(area, {screen}, screen, MainWindow::MinimumSize(), titleBar);
    // Fit may move the area only when it does not fit below the title bar. On a 1920x1080 screen
    // with a 24 pixel bar, x 123 to 1422 and y 145 to 964 fit, so placed must equal area.
    QVERIFY(placed == area || !screen.adjusted(0, titleBar, 0, 0).contains(area));
    MainWindow window;
    // Checked before show(), so the constructor alone must have restored the placement.
    QCOMPARE(window.geometry(), placed);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Fitted at the screen's edge, the platform may push it in by its frame.
    if (placed == area)
        QCOMPARE(window.geometry(), area);
    else
        QCOMPARE(window.size(), placed.size());
}

QTEST_MAIN(TestMainWindowLanguage)
#include "tst_mainwindowlanguage.moc"
