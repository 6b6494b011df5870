#ifndef BENCHUTIL_H
#define BENCHUTIL_H

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <cstdio>
#include <ctime>
#include <time.h>

namespace BenchUtil {

// One figure of a run, read by tools/bench.sh.
inline void Print(const char *name, double value)
{
    std::printf("%s %.3f\n", name, value);
    std::fflush(stdout);
}

inline void Print(const QString &name, double value)
{
    Print(name.toUtf8().constData(), value);
}

// A field of /proc/self/status in kB (VmRSS, VmHWM).
inline long StatusKb(const char *field)
{
    QFile file("/proc/self/status");
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ":";
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Wall clock in ns, comparable with `date +%s%N` of the shell that started us.
inline qint64 WallNs()
{
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// CPU time of the whole process, every thread, since it started, in ms.
inline double ProcessCpuMs()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Prints the time from RYN_BENCH_T0 (ns, set by the shell right before the
// start) to the end of the first window's first paint as NAME, and the CPU
// the process spent until then, the loading of its libraries included, as
// NAME with "_ms" turned into "_cpu_ms"; then quits.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(const char *name)
        : m_pName(name)
    {
    }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && object->isWindowType() && !m_bSeen) {
            m_bSeen = true;
            // The first expose paints the window at once; this runs after it.
            const char *name = m_pName;
            QTimer::singleShot(0, [name] {
                const double cpu = ProcessCpuMs();
                const qint64 t0 = qgetenv("RYN_BENCH_T0").toLongLong();
                Print(name, t0 ? (WallNs() - t0) / 1e6 : -1);
                Print(QString(name).replace("_ms", "_cpu_ms"), cpu);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    const char *m_pName;
    bool m_bSeen = false;
};

// CPU time of the calling thread in ms.
inline double ThreadCpuMs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// The longest time the event loop did not come round to a probe that asks
// every few ms: how long the window was frozen.
class LoopProbe : public QObject
{
public:
    explicit LoopProbe(int intervalMs = 5)
    {
        m_Ticker.setInterval(intervalMs);
        m_Ticker.setTimerType(Qt::PreciseTimer);
        connect(&m_Ticker, &QTimer::timeout, this, [this]() { Tick(); });
    }
    void Start()
    {
        m_Longest = 0;
        m_LongestBusy = 0;
        m_LastCpu = ThreadCpuMs();
        m_Clock.start();
        m_Last = 0;
        m_Ticker.start();
    }
    // The longest gap in ms.
    double Stop()
    {
        Tick();
        m_Ticker.stop();
        return m_Longest / 1e6;
    }
    // The most CPU the thread spent within one gap, in ms: on a loaded
    // machine a gap may be the thread waiting for a core, not working.
    double LongestBusy() const { return m_LongestBusy; }

private:
    void Tick()
    {
        const qint64 now = m_Clock.nsecsElapsed();
        const double cpu = ThreadCpuMs();
        m_Longest = qMax(m_Longest, now - m_Last);
        m_LongestBusy = qMax(m_LongestBusy, cpu - m_LastCpu);
        m_Last = now;
        m_LastCpu = cpu;
    }
    QTimer m_Ticker;
    QElapsedTimer m_Clock;
    qint64 m_Last = 0;
    qint64 m_Longest = 0;
    double m_LastCpu = 0;
    double m_LongestBusy = 0;
};

// A music-database "Result" reply of rows tracks, as the device sends it.
inline QByteArray ResultReply(int rows)
{
    QByteArray out = "{\"success\":true,\"msg\":\"\",\"Result\":[";
    for (int i = 0; i < rows; ++i) {
        if (i)
            out += ',';
        const QByteArray n = QByteArray::number(i);
        out += "{\"id\":\"" + n + "\",\"title\":\"Title of track " + n + "\",\"subtitle\":\"Artist " + n
               + "\",\"Artist\":\"Artist " + QByteArray::number(i % 500) + "\",\"Album\":\"Album "
               + QByteArray::number(i % 2000) + "\",\"Genre\":\"Genre " + QByteArray::number(i % 40)
               + "\",\"AlbumArtist\":\"Artist " + QByteArray::number(i % 500) + "\",\"Composer\":\"Composer "
               + QByteArray::number(i % 300) + "\",\"Year\":\"" + QByteArray::number(1950 + i % 70)
               + "\",\"time\":" + QByteArray::number(120 + i % 400) + ",\"favorite\":\"" + QByteArray::number(i % 2)
               + "\",\"rating\":\"" + QByteArray::number(i % 6) + "\",\"count\":\"" + QByteArray::number(1 + i % 20)
               + "\",\"Format\":\"flac\",\"samplerate\":\"44100\",\"Bitrate\":\"1411\",\"AlbumID\":\""
               + QByteArray::number(i % 2000) + "\",\"ArtistID\":\"" + QByteArray::number(i % 500) + "\"}";
    }
    out += "]}";
    return out;
}

} // namespace BenchUtil

#endif // BENCHUTIL_H
