#include "util/Clock.h"

namespace {
QDateTime &Fixed()
{
    static QDateTime fixed;
    return fixed;
}
} // namespace

QDateTime Clock::Now()
{
    return Fixed().isValid() ? Fixed() : QDateTime::currentDateTime();
}

void Clock::SetNow(const QDateTime &fixed)
{
    Fixed() = fixed;
}
