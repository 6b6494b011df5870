#ifndef LOG_H
#define LOG_H

#include <QByteArray>
#include <QString>

enum LogLevel
{
    LOG_DEBUG = 256,
    LOG_INFO = 257,
    LOG_WARNING = 258,
    LOG_CRITICAL = 259
};

// One log line to the debug console and to "log.txt" beside the executable,
// or, where the program's folder cannot be written (installed under /usr),
// in the per-user data folder beside "ryn.ini".
// Outside text is only ever passed as a "%s" argument (UTF-8), never as fmt.
void WriteLog(int level, const char *file, const char *func, int line, const char *fmt, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 5, 6)))
#endif
    ;

// "Class::Method" out of a compiler's pretty function signature.
QByteArray LogFuncName(const char *prettyFunction);

// Path of the log file, and of the older one it is moved to once it passes
// kLogMaxBytes; so the log never takes much more than twice that (a
// deliberate bound: only the previous file is kept).
QString LogFilePath();
// The folder the log goes to for a program in programFolder.
QString LogFolderFor(const QString &programFolder);
QString LogOldFilePath();
const qint64 kLogMaxBytes = 5 * 1024 * 1024;

// Deletes both log files (at start-up).
void RemoveLogFiles();

// On by default. Off, lines still go to the console but no longer to the
// log file: for programs that run the code over and over (the fuzz targets).
void SetLogToFile(bool on);

// Sends the log files to folder instead, for a program that runs beside
// copies of itself (a test binary): each process then reads and clears only
// its own lines. Called once, before anything logs; empty goes back.
void SetLogFolder(const QString &folder);

#define RYN_LOG(level, fmt, ...)                                                                                       \
    WriteLog(level, __FILE__, LogFuncName(__PRETTY_FUNCTION__).constData(), __LINE__, fmt, ##__VA_ARGS__)
#define LogDebug(fmt, ...) RYN_LOG(LOG_DEBUG, fmt, ##__VA_ARGS__)
#define LogInfo(fmt, ...) RYN_LOG(LOG_INFO, fmt, ##__VA_ARGS__)
#define LogWarning(fmt, ...) RYN_LOG(LOG_WARNING, fmt, ##__VA_ARGS__)
#define LogCritical(fmt, ...) RYN_LOG(LOG_CRITICAL, fmt, ##__VA_ARGS__)

#endif // LOG_H
