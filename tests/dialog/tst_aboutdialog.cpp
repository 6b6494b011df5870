/*
 * Checks the page the about dialog shows once it is built, and the empty page and single log line
 * that follow when a resource cannot be opened. The log is emptied before each test, so its lines
 * belong to the test that reads them.
 */
#include <QtTest>
#include <QTextEdit>

#include "dialog/AboutDialog.h"
#include "support/TestUtil.h"

class TestAboutDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void init() { TestUtil::ClearLog(); }

    void page();
    void missingPage();
};

void TestAboutDialog::page()
{
    AboutDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("About"));
    QCOMPARE(dialog.minimumSize(), QSize(640, 480));
    QTextEdit *text = dialog.findChild<QTextEdit *>("textEdit");
    QVERIFY(text->isReadOnly());
    const QString plain = text->toPlainText();
    QCOMPARE(plain.section('\n', 0, 0), QString("Version 2.5"));
    QVERIFY(plain.contains("Velto Q ARC"));
    // A %1 left in the text would mean that the page's placeholder was not filled in.
    QVERIFY(!plain.contains("%1"));
    for (const char *heading : {"Description", "Applicable Models", "Main feature"})
        QVERIFY2(plain.contains(heading), heading);
    QVERIFY(TestUtil::LogLines().isEmpty());
}

void TestAboutDialog::missingPage()
{
    AboutDialog dialog;
    // Drops anything logged during construction, so the single line expected below comes from
    // Initialize.
    TestUtil::ClearLog();
    dialog.Initialize(":/resource/no-such-page.html");
    QTextEdit *text = dialog.findChild<QTextEdit *>("textEdit");
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->toPlainText(), QString());
    const QStringList lines = TestUtil::LogLines();
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines[0].startsWith("WAR ["));
    QCOMPARE(TestUtil::LogMessage(lines[0]), QString("file not opened"));
}

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
