#ifndef CLOCK_H
#define CLOCK_H

#include <QDateTime>

// The computer's local date and time as the program reads it. Tests fix it:
//
//   Clock::ScopedNow now(QDateTime(QDate(2024, 3, 7), QTime(21, 5)));
class Clock
{
public:
    static QDateTime Now();

    // An invalid time restores the system clock.
    static void SetNow(const QDateTime &fixed);

    class ScopedNow
    {
    public:
        explicit ScopedNow(const QDateTime &fixed) { SetNow(fixed); }
        ~ScopedNow() { SetNow(QDateTime()); }
        ScopedNow(const ScopedNow &) = delete;
        ScopedNow &operator=(const ScopedNow &) = delete;
    };

private:
    Clock() = delete;
};

#endif // CLOCK_H
