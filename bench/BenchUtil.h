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

// Prints the time from RYN_BENCH_T0 (ns, set by the shell right before the
// start) to the end of the first window's first paint, then quits.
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
                const qint64 t0 = qgetenv("RYN_BENCH_T0").toLongLong();
                Print(name, t0 ? (WallNs() - t0) / 1e6 : -1);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    const char *m_pName;
    bool m_bSeen = false;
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
