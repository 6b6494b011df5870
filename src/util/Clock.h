#ifndef CLOCK_H
#define CLOCK_H

#include <QDateTime>

#include <functional>

// The one way production code reads the computer's local time:
// Clock::Now() instead of QDateTime::currentDateTime(). A test installs a
// fixed time (or any source) so that date and time presets can be checked.
//
//   Clock::ScopedSource clock([] { return QDateTime(QDate(2024, 12, 31), QTime(23, 55)); });
class Clock
{
public:
    using Source = std::function<QDateTime()>;

    static QDateTime Now();

    // An empty source restores the system clock.
    static void SetSource(Source source);

    class ScopedSource
    {
    public:
        explicit ScopedSource(Source source) { SetSource(std::move(source)); }
        ~ScopedSource() { SetSource(nullptr); }
        ScopedSource(const ScopedSource &) = delete;
        ScopedSource &operator=(const ScopedSource &) = delete;
    };

private:
    Clock() = delete;
};

#endif // CLOCK_H
