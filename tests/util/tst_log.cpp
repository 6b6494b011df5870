/*
 * Writes log lines, reads them back through TestUtil and checks their format, order, cutting,
 * rotation and folder. The log file is state shared by the tests, so init() clears it before each
 * one, and a count of one line then means that the call under test wrote it. Rotation is observed
 * from outside: the current file disappears after a write and its content is found at the old
 * path. One test starts this same binary as a second process, and the last one checks the settings
 * file instead of the log.
 */
#include <QtTest>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>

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
    void fileIsRotated();
    void removeLogFilesTakesBoth();
    void logFolder();
    void copiesRunningAtOnceKeepTheirOwnLog();
    void fileCanBeTurnedOff();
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
    // An empty tag marks the level without a name: its line is expected to be the bare message,
    // with no time, function or line number.
    QTest::newRow("other") << 300 << "";
}

void TestLog::lineFormat()
{
    QFETCH(int, level);
    QFETCH(QString, tag);
    // \xc3\xa9 is one accented letter in UTF-8; it has to come back as one character, not two.
    WriteLog(level, __FILE__, "Owner::Method", 42, "count %d of %s", 3, "caf\xc3\xa9");
    const QStringList lines = TestUtil::LogLines();
    QCOMPARE(lines.size(), 1);
    if (tag.isEmpty()) {
        QCOMPARE(lines[0], QString::fromUtf8("count 3 of caf\xc3\xa9"));
        return;
    }
    // The tag holds a "[", which has to be escaped for the expression. The function name follows
    // the milliseconds directly, with no space between them.
    const QRegularExpression re(
        QRegularExpression::escape(tag)
        + "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}Owner::Method\\]\t\\[42\\]\t(.*)$");
    const QRegularExpressionMatch match = re.match(lines[0]);
    QVERIFY2(match.hasMatch(), qPrintable(lines[0]));
    QCOMPARE(match.captured(1), QString::fromUtf8("count 3 of caf\xc3\xa9"));
}

void TestLog::outsideTextIsAnArgument()
{
    // Given as an argument, these % sequences must come out unchanged. Read as a format, %s and %n
    // would each take an argument that was not passed.
    const QByteArray outside = "100% %s %n";
    LogWarning("[%s]", outside.constData());
    const QStringList lines = TestUtil::LogLines();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(TestUtil::LogMessage(lines[0]), QString("[100% %s %n]"));
    // The call does not name its function, so the name in the line has to come from the place of
    // the call.
    QVERIFY(lines[0].contains("TestLog::outsideTextIsAnArgument]"));
}

void TestLog::sameMillisecondKeepsOrder()
{
    // Writes this close together can carry the same millisecond stamp, so their order has to come
    // from the file and not from sorting by time.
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
    // The text before the a's is 15 characters, so they end at 4015. Finding b's after them shows
    // that the cut comes later than that.
    QVERIFY(message.startsWith("not supported [" + QString(4000, 'a') + "bb"));
    // The 16 counts "not supported [" and the closing "]". The full message has 3004016 characters
    // and 4096 are kept, which leaves 2999920 to be reported.
    QVERIFY(message.endsWith(QString(" ... [%1 more characters]").arg(4000 + 3000000 + 16 - 4096)));
    QVERIFY(QFileInfo(LogFilePath()).size() < 5000);
}

namespace {

// Silences the console copy of the lines, which would only flood the output.
void DropMessage(QtMsgType, const QMessageLogContext &, const QString &)
{
}

// Numbered log lines of 4 KB until the file is moved; the count written.
int WriteUntilRotated(int from)
{
    const QByteArray pad(4000, 'p');
    int n = from;
    // Each line is longer than 4000 bytes, so this bound is about twice the size limit. If the
    // file has not moved by then, -1 makes the caller fail instead of looping on.
    for (; n < from + 2 * kLogMaxBytes / 4000; ++n) {
        WriteLog(256, __FILE__, "F", 1, "%d %s", n, pad.constData());
        // The moved file is replaced only by the next write, so its absence right after a write is
        // the sign of a turn. The result is the next free number, which equals the count written
        // when from is 0.
        if (!QFile::exists(LogFilePath()))
            return n + 1;
    }
    return -1;
}

int LineNumber(const QString &line)
{
    // The message is the number, a space and the padding, so the first section is the number.
    return TestUtil::LogMessage(line).section(' ', 0, 0).toInt();
}

} // namespace

void TestLog::fileIsRotated()
{
    // A long session keeps at most the current file and the one before.
    const QtMessageHandler old = qInstallMessageHandler(DropMessage);
    {
        // A leftover at the old path must not block the move or survive it. The later checks on
        // the line count and on first line number 0 would catch it. The scope closes the file
        // before any logging starts.
        QFile stale(LogOldFilePath());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("stale\n");
    }
    const int first = WriteUntilRotated(0);
    QVERIFY(first > 0);
    QFile old1(LogOldFilePath());
    // The line that passes the limit is still written before the move, so the file is larger than
    // the limit by less than one line of about 4 KB.
    QVERIFY(old1.size() > kLogMaxBytes && old1.size() < kLogMaxBytes + 5000);
    QVERIFY(!QFile::exists(LogFilePath()));

    // The next line opens a new file; the moved one ends just before it.
    WriteLog(256, __FILE__, "F", 1, "%d next", first);
    QCOMPARE(TestUtil::LogLines().size(), 1);
    QCOMPARE(LineNumber(TestUtil::LogLines()[0]), first);
    QFile moved(LogOldFilePath());
    QVERIFY(moved.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList movedLines = QString::fromUtf8(moved.readAll()).split('\n', Qt::SkipEmptyParts);
    moved.close();
    // Numbers 0 to first - 1 make exactly first lines, so nothing was lost or written twice at the
    // turn.
    QCOMPARE(movedLines.size(), first);
    QCOMPARE(LineNumber(movedLines.first()), 0);
    QCOMPARE(LineNumber(movedLines.last()), first - 1);

    // A second turn replaces the older file: never a third one.
    const int second = WriteUntilRotated(first + 1);
    // This also fails on -1, the answer when no turn came.
    QVERIFY(second > first);
    QVERIFY(moved.open(QIODevice::ReadOnly | QIODevice::Text));
    // The older file now begins with the "next" line numbered first, which opened the new file
    // after the first turn.
    QCOMPARE(LineNumber(QString::fromUtf8(moved.readLine())), first);
    moved.close();
    qInstallMessageHandler(old);
    const QStringList files = QFileInfo(LogFilePath()).dir().entryList({"log.txt*"}, QDir::Files);
    // The second turn has just moved the current file too, so only the old path is left.
    QCOMPARE(files, QStringList{"log.txt.1"});
}

void TestLog::removeLogFilesTakesBoth()
{
    for (const QString &path : {LogFilePath(), LogOldFilePath()}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x\n");
    }
    RemoveLogFiles();
    QVERIFY(!QFile::exists(LogFilePath()));
    QVERIFY(!QFile::exists(LogOldFilePath()));
}

// Only a program in its build tree logs beside itself. Installed, even in a
// folder it may write (root under /usr/lib/ryn), it logs beside the settings
// file, so that removing the package leaves no folder behind.
void TestLog::logFolder()
{
    const QString settingsFolder = QFileInfo(SettingIO::FilePath()).absolutePath();
    const QString own = QCoreApplication::applicationDirPath();
    QCOMPARE(LogFolderFor(own), own);

    QTemporaryDir installed;
    QVERIFY(installed.isValid());
    QCOMPARE(LogFolderFor(installed.path()), settingsFolder);
    // A folder beside the build tree whose name only starts like it.
    QTemporaryDir sibling(QDir(own + "/../..").absolutePath() + "XXXXXX");
    QVERIFY(sibling.isValid());
    QCOMPARE(LogFolderFor(sibling.path()), settingsFolder);

    // Below a plain file nothing can be made, not even by root.
    QFile plain(installed.filePath("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // With the settings folder gone, LogFolderFor has to create it as well as name it, which the
    // isDir check and the opening of a file below confirm.
    QDir(settingsFolder).removeRecursively();
    const QString folder = LogFolderFor(plain.fileName() + "/lib/ryn");
    QCOMPARE(folder, settingsFolder);
    QVERIFY(QFileInfo(folder).isDir());
    QFile log(folder + "/log.txt");
    QVERIFY(log.open(QIODevice::Append));
    log.close();
    log.remove();
}

// Tests read and clear the log: a copy of this binary running at the same
// time writes to a log of its own, and this one's lines stay as they were.
void TestLog::copiesRunningAtOnceKeepTheirOwnLog()
{
    // This branch runs in the copy started further down. It clears and writes its own log, reports
    // the path on standard output and returns before it could start another copy.
    if (qEnvironmentVariableIsSet("RYN_LOG_COPY")) {
        TestUtil::ClearLog();
        WriteLog(LOG_CRITICAL, __FILE__, "T::f", 2, "%s", "the copy's line");
        std::printf("log file [%s]\n", qPrintable(LogFilePath()));
        std::fflush(stdout);
        return;
    }
    // Written before the copy starts, so if both shared one file, the copy's ClearLog would wipe
    // this line and the last checks would fail.
    WriteLog(LOG_CRITICAL, __FILE__, "T::f", 1, "%s", "this one's line");
    QVERIFY(!QFileInfo(LogFilePath()).absolutePath().startsWith(QCoreApplication::applicationDirPath()));
    QProcess copy;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("RYN_LOG_COPY", "1");
    copy.setProcessEnvironment(env);
    // Naming the test function makes the copy run that one alone.
    copy.start(QCoreApplication::applicationFilePath(), {"copiesRunningAtOnceKeepTheirOwnLog"});
    QVERIFY(copy.waitForFinished(TestUtil::kAnswerWait));
    QCOMPARE(copy.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(copy.readAllStandardOutput());
    // Standard output also carries QtTest's own report, so the path is picked out by its label and
    // brackets.
    const QRegularExpressionMatch theirs = QRegularExpression("log file \\[(.+)\\]").match(out);
    QVERIFY2(theirs.hasMatch(), qPrintable(out));
    QVERIFY2(theirs.captured(1) != LogFilePath(), qPrintable(theirs.captured(1)));
    const QStringList lines = TestUtil::LogLines();
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.value(0).endsWith("this one's line"));
}

void TestLog::fileCanBeTurnedOff()
{
    SetLogToFile(false);
    WriteLog(LOG_CRITICAL, __FILE__, "T::f", 1, "%s", "not kept");
    // Turned on again before the check, because a failing QVERIFY returns at once and would leave
    // the later tests without a log file.
    SetLogToFile(true);
    QVERIFY(!QFile::exists(LogFilePath()));
    WriteLog(LOG_CRITICAL, __FILE__, "T::f", 2, "%s", "kept");
    QVERIFY(QFile::exists(LogFilePath()));
}

void TestLog::funcName_data()
{
    QTest::addColumn<QString>("pretty");
    QTest::addColumn<QString>("name");
    QTest::newRow("method") << "bool CJsonNode::SetContent(QString)"
                            << "CJsonNode::SetContent";
    QTest::newRow("static") << "static void UtilQuillmer::DebugTypeForUDP(QString, int)"
                            << "UtilQuillmer::DebugTypeForUDP";
    // The star belongs to the return type and must go with it.
    QTest::newRow("pointer") << "QWidget* Owner::Make(int)"
                             << "Owner::Make";
    // A constructor has no return type, so there is no leading part to drop.
    QTest::newRow("ctor") << "Owner::Owner(QObject*)"
                          << "Owner::Owner";
}

void TestLog::funcName()
{
    QFETCH(QString, pretty);
    QFETCH(QString, name);
    // The buffer from toUtf8() lives until the end of the full expression, long enough for the
    // QString to be built from the result.
    QCOMPARE(QString(LogFuncName(pretty.toUtf8().constData())), name);
}

void TestLog::settingsRoundTrip()
{
    QVERIFY(SettingIO::FilePath().endsWith("/ryn.ini"));
    {
        // The inner scope destroys this object, and QSettings writes pending changes out when
        // destroyed, before the second object reads the value.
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
    // Removes the stored language again, so the test leaves no entries in the file.
    settings.clear();
}

QTEST_GUILESS_MAIN(TestLog)
#include "tst_log.moc"
