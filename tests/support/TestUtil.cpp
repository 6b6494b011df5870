#include "support/TestUtil.h"

#include "network/CoverQueue.h"
#include "util/WorkerPool.h"
#include "util/log.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThreadPool>
#include <QTest>

#include <cmath>

namespace TestUtil {

void IsolateStandardPaths()
{
    // Test mode puts the folders under $HOME/.qttest; a home of its own per
    // process keeps test programs that run in parallel out of each other's
    // settings and cover-art cache.
    static QTemporaryDir home(QDir::tempPath() + "/ryn-test-XXXXXX");
    static bool moved = false;
    if (!moved && home.isValid()) {
        qputenv("HOME", QFile::encodeName(home.path()));
        moved = true;
    }
    QStandardPaths::setTestModeEnabled(true);
}

QStringList LogLines()
{
    QFile file(LogFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    in.setCodec("UTF-8");
    QStringList lines = in.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void ClearLog()
{
    RemoveLogFiles();
}

QString LogMessage(const QString &line)
{
    int first = line.indexOf('\t');
    int second = first < 0 ? -1 : line.indexOf('\t', first + 1);
    return second < 0 ? line : line.mid(second + 1);
}

bool TurnUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // Wakes the loop when no event would, as when a worker thread ends.
    QTimer tick;
    tick.start(5);
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool CoversSettled(int timeoutMs)
{
    return QTest::qWaitFor(
        []() {
            // A decode whose askers are gone may still write its file.
            if (WorkerPool::Pool(WorkerPool::Covers)->activeThreadCount() > 0)
                return false;
            CoverQueue *queue = CoverQueue::Existing();
            return !queue || queue->IsIdle();
        },
        timeoutMs);
}

double ContrastRatio(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb rgb) {
        const auto channel = [](int value) {
            const double c = value / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
    };
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

bool InQuitChild()
{
    return qEnvironmentVariableIsSet("RYN_QUIT_CHILD");
}

QByteArray RunQuitChild(int timeoutMs)
{
    QString function = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag() && *QTest::currentDataTag())
        function += ":" + QString::fromLatin1(QTest::currentDataTag());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("RYN_QUIT_CHILD", "1");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {function});
    if (!child.waitForFinished(timeoutMs))
        child.kill();
    return child.readAllStandardOutput();
}

} // namespace TestUtil
