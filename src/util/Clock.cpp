/*
 * Answers the local time from a replaceable static source, or from Qt's clock while that is empty.
 */
#include "util/Clock.h"

namespace {
Clock::Source &Installed()
{
    static Clock::Source source;
    return source;
}
} // namespace

QDateTime Clock::Now()
{
    if (Installed())
        return Installed()();
    return QDateTime::currentDateTime();
}

void Clock::SetSource(Source source)
{
    Installed() = std::move(source);
}
