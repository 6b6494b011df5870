#include <QtTest>
#include <QRegularExpression>

#include "support/TestUtil.h"
#include "util/SettingIO.h"
#include "util/log.h"

class TestLog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void init() { TestUtil::ClearLog(); }

    void lineFormat_data();
    void lineFormat();
    void outsideTextIsAnArgument();
    void sameMillisecondKeepsOrder();
    void hugeOutsideTextIsCut();
    void funcName_data();
    void funcName();
    void settingsRoundTrip();
};

void TestLog::lineFormat_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("tag");
    QTest::newRow("debug") << 256 << "DEB [";
    QTest::newRow("info") << 257 << "INF [";
    QTest::newRow("warning") << 258 << "WAR [";
    QTest::newRow("critical") << 259 << "CRI [";
    QTest::newRow("other") << 300 << "";
}

void TestLog::lineFormat()
{
    QFETCH(int, level);
    QFETCH(QString, tag);
    WriteLog(level, __FILE__, "Owner::Method", 42, "count %d of %s", 3, "caf\xc3\xa9");
    const QStringList lines = TestUtil::LogLines();
    QCOMPARE(lines.size(), 1);
    if (tag.isEmpty())
    {
        QCOMPARE(lines[0], QString::fromUtf8("count 3 of caf\xc3\xa9"));
        return;
    }
    const QRegularExpression re(QRegularExpression::escape(tag)
                                + "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}Owner::Method\\]\t\\[42\\]\t(.*)$");
    const QRegularExpressionMatch match = re.match(lines[0]);
    QVERIFY2(match.hasMatch(), qPrintable(lines[0]));
    QCOMPARE(match.captured(1), QString::fromUtf8("count 3 of caf\xc3\xa9"));
}

void TestLog::outsideTextIsAnArgument()
{
    const QByteArray outside = "100% %s %n";
    LogWarning("[%s]", outside.constData());
    const QStringList lines = TestUtil::LogLines();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(TestUtil::LogMessage(lines[0]), QString("[100% %s %n]"));
    QVERIFY(lines[0].contains("TestLog::outsideTextIsAnArgument]"));
}

void TestLog::sameMillisecondKeepsOrder()
{
    for (int i = 0; i < 5; ++i)
        WriteLog(256, __FILE__, "F", i, "line %d", i);
    const QStringList lines = TestUtil::LogLines();
    QCOMPARE(lines.size(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(TestUtil::LogMessage(lines[i]), QString("line %1").arg(i));
}

void TestLog::hugeOutsideTextIsCut()
{
    // An event or datagram of megabytes logs its head only.
    const QByteArray outside = QByteArray(4000, 'a') + QByteArray(3000000, 'b');
    LogWarning("not supported [%s]", outside.constData());
    const QStringList lines = TestUtil::LogLines();
    QCOMPARE(lines.size(), 1);
    const QString message = TestUtil::LogMessage(lines[0]);
    QVERIFY(message.startsWith("not supported [" + QString(4000, 'a') + "bb"));
    QVERIFY(message.endsWith(QString(" ... [%1 more characters]").arg(4000 + 3000000 + 16 - 4096)));
    QVERIFY(QFileInfo(LogFilePath()).size() < 5000);
}

void TestLog::funcName_data()
{
    QTest::addColumn<QString>("pretty");
    QTest::addColumn<QString>("name");
    QTest::newRow("method") << "bool CJsonNode::SetContent(QString)" << "CJsonNode::SetContent";
    QTest::newRow("static") << "static void UtilQuillmer::DebugTypeForUDP(QString, int)" << "UtilQuillmer::DebugTypeForUDP";
    QTest::newRow("pointer") << "QWidget* Owner::Make(int)" << "Owner::Make";
    QTest::newRow("ctor") << "Owner::Owner(QObject*)" << "Owner::Owner";
}

void TestLog::funcName()
{
    QFETCH(QString, pretty);
    QFETCH(QString, name);
    QCOMPARE(QString(LogFuncName(pretty.toUtf8().constData())), name);
}

void TestLog::settingsRoundTrip()
{
    QVERIFY(SettingIO::FilePath().endsWith("/ryn.ini"));
    {
        SettingIO settings;
        settings.beginGroup("MainWindow");
        settings.setValue("ryn_language", "ko");
        settings.endGroup();
    }
    SettingIO settings;
    settings.beginGroup("MainWindow");
    QCOMPARE(settings.value("ryn_language").toString(), QString("ko"));
    settings.endGroup();
    QCOMPARE(settings.fileName(), SettingIO::FilePath());
    QCOMPARE(settings.format(), QSettings::IniFormat);
    settings.clear();
}

QTEST_GUILESS_MAIN(TestLog)
#include "tst_log.moc"
