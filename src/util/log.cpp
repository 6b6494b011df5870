#include "util/log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QTextStream>
#include <cstdarg>

// Deliberate bound: a message keeps its first 4096 characters.
static const int kMaxLogMessage = 4096;
static bool g_LogToFile = true;
// Set once at start-up, before any thread logs.
static QString g_LogFolder;

void SetLogToFile(bool on)
{
    g_LogToFile = on;
}

void SetLogFolder(const QString &folder)
{
    g_LogFolder = folder;
}

// A program in its build tree logs beside itself; an installed one never
// does, even where it may write (root under /usr/lib/ryn), so that removing
// the package leaves no folder behind.
static bool InBuildTree(const QString &folder)
{
    static const QString buildTree = QFileInfo(QStringLiteral(RYN_BUILD_DIR)).canonicalFilePath();
    const QString path = QFileInfo(folder).canonicalFilePath();
    return !buildTree.isEmpty() && !path.isEmpty() && (path == buildTree || path.startsWith(buildTree + '/'));
}

QString LogFolderFor(const QString &programFolder)
{
    const QFileInfo folder(programFolder);
    if (InBuildTree(programFolder) && folder.isDir() && folder.isWritable())
        return programFolder;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data;
}

QString LogFilePath()
{
    if (!g_LogFolder.isEmpty())
        return g_LogFolder + "/log.txt";
    return LogFolderFor(QCoreApplication::applicationDirPath()) + "/log.txt";
}

QString LogOldFilePath()
{
    return LogFilePath() + ".1";
}

void RemoveLogFiles()
{
    QFile::remove(LogFilePath());
    QFile::remove(LogOldFilePath());
}

QByteArray LogFuncName(const char *prettyFunction)
{
    QByteArray text(prettyFunction ? prettyFunction : "");
    int paren = text.indexOf('(');
    if (paren >= 0)
        text.truncate(paren);
    int space = text.lastIndexOf(' ');
    if (space >= 0)
        text = text.mid(space + 1);
    while (text.startsWith('*') || text.startsWith('&'))
        text.remove(0, 1);
    return text;
}

static const char *LevelTag(int level)
{
    switch (level) {
    case LOG_DEBUG:
        return "DEB [";
    case LOG_INFO:
        return "INF [";
    case LOG_WARNING:
        return "WAR [";
    case LOG_CRITICAL:
        return "CRI [";
    default:
        return nullptr;
    }
}

void WriteLog(int level, const char *file, const char *func, int line, const char *fmt, ...)
{
    Q_UNUSED(file)
    const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss.zzz");

    va_list args;
    va_start(args, fmt);
    QString message = QString::vasprintf(fmt ? fmt : "", args);
    va_end(args);
    // Outside text can be of any size (an event, a datagram, a reply); the
    // log keeps its head, so a peer cannot fill the disk through it.
    if (message.size() > kMaxLogMessage) {
        const int cut = message.size() - kMaxLogMessage;
        message.truncate(kMaxLogMessage);
        message += QString(" ... [%1 more characters]").arg(cut);
    }

    const char *tag = LevelTag(level);
    const QString function = QString::fromUtf8(func ? func : "");

    QMessageLogger logger;
    if (tag) {
        QDebug stream = level == LOG_DEBUG     ? logger.debug()
                        : level == LOG_INFO    ? logger.info()
                        : level == LOG_WARNING ? logger.warning()
                                               : logger.critical();
        stream << tag << stamp << function.toUtf8().constData() << "]\t[" << line << "]\t" << message << "\n";
    } else {
        logger.debug() << message << "\n";
    }

    if (!g_LogToFile)
        return;
    QFile out(LogFilePath());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    QTextStream stream(&out);
    stream.setCodec("UTF-8");
    if (tag)
        stream << tag << stamp << function << "]\t[" << line << "]\t";
    stream << message << "\n";
    stream.flush();
    const bool full = out.size() > kLogMaxBytes;
    out.close();
    if (full) {
        // A long session goes on in a fresh file; only the previous one is kept.
        QFile::remove(LogOldFilePath());
        QFile::rename(LogFilePath(), LogOldFilePath());
    }
}
