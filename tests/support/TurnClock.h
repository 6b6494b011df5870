#ifndef TURNCLOCK_H
#define TURNCLOCK_H

#include <QObject>
#include <QTimer>

#include <time.h>

// The longest turn of the window's loop, by the CPU the thread spent in it
// (a loaded machine's wait for a core is no turn): a timer ticks every
// 5 ms, and each gap between ticks is one or more turns.
class TurnClock : public QObject
{
public:
    TurnClock()
    {
        m_Ticker.setInterval(5);
        m_Ticker.setTimerType(Qt::PreciseTimer);
        connect(&m_Ticker, &QTimer::timeout, this, [this]() { Tick(); });
        m_Last = ThreadCpuMs();
        m_Ticker.start();
    }
    double LongestMs()
    {
        Tick();
        return m_Longest;
    }

private:
    static double ThreadCpuMs()
    {
        timespec now = {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    }
    void Tick()
    {
        const double now = ThreadCpuMs();
        m_Longest = qMax(m_Longest, now - m_Last);
        m_Last = now;
    }
    QTimer m_Ticker;
    double m_Last = 0;
    double m_Longest = 0;
};

#endif // TURNCLOCK_H
