#include <QtTest>

#include "support/TestUtil.h"
#include "util/AppRestarter.h"

class TestAppRestarter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void init() { TestUtil::ClearLog(); }

    void startsOwnProgram_data();
    void startsOwnProgram();
};

void TestAppRestarter::startsOwnProgram_data()
{
    QTest::addColumn<bool>("started");
    // Last: once quit, no event loop of this thread runs again.
    QTest::newRow("not started: keeps running") << false;
    QTest::newRow("started: quits") << true;
}

void TestAppRestarter::startsOwnProgram()
{
    QFETCH(bool, started);
    QStringList calls;
    AppRestarter::ScopedLauncher launcher([&](const QString &program, const QStringList &arguments) {
        calls << program + " " + arguments.join(' ');
        return started;
    });

    // Restart from inside an event loop, as the main window does.
    QEventLoop loop;
    bool quitByRestart = true;
    bool result = !started;
    QTimer::singleShot(0, &loop, [&]() { result = AppRestarter::Restart(); });
    QTimer::singleShot(started ? 5000 : 100, &loop, [&]() {
        quitByRestart = false;
        loop.quit();
    });
    loop.exec();

    QCOMPARE(result, started);
    QCOMPARE(quitByRestart, started);
    // Our own executable, with the arguments we got, whatever argv[0] says.
    QCOMPARE(calls, QStringList{QCoreApplication::applicationFilePath() + " "
                                + QCoreApplication::arguments().mid(1).join(' ')});
    QVERIFY(QFileInfo(AppRestarter::Program()).isAbsolute());
    QCOMPARE(TestUtil::LogLines().size(), started ? 0 : 1);
}

QTEST_GUILESS_MAIN(TestAppRestarter)
#include "tst_apprestarter.moc"
