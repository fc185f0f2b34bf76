/*
 * Answers time queries from one source, nowSeconds, which reads the system clock or a stored
 * virtual time. The millisecond, microsecond and whole-second forms are floored from that value.
 * The zone offset is a plain number of seconds, added by localTime and subtracted by
 * parseLocalTime, so a parsed text reads back the same while the offset stays unchanged.
 */
#include "platform/base/Clock.h"

#include <chrono>
#include <cmath>

namespace eng {

namespace {

// A fixed, ordinary start for virtual time: 2026-01-05 09:00:00 UTC (a Monday).
constexpr double kVirtualEpoch = 1767603600.0;

double realNow()
{
    using namespace std::chrono;
    return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

} // namespace

Clock& Clock::instance()
{
    static Clock clock;
    return clock;
}

Clock::Clock() : virtualNow_(kVirtualEpoch) {}

double Clock::nowSeconds() const
{
    return virtual_ ? virtualNow_ : realNow();
}

int64_t Clock::nowMillis() const
{
    return static_cast<int64_t>(std::floor(nowSeconds() * 1000.0));
}

void Clock::timeOfDay(long& sec, long& usec) const
{
    // Work in whole microseconds so sec and usec never disagree.
    auto total = static_cast<int64_t>(std::floor(nowSeconds() * 1e6));
    sec = static_cast<long>(total / 1000000);
    usec = static_cast<long>(total % 1000000);
}

time_t Clock::wallTime() const
{
    return static_cast<time_t>(std::floor(nowSeconds()));
}

std::tm Clock::localTime(time_t t) const
{
    // With an offset of 3600, time 0 reads as 01:00. gmtime_r keeps the machine's own zone out of
    // the result.
    time_t shifted = t + zoneOffset_;
    std::tm out{};
    gmtime_r(&shifted, &out);
    return out;
}

void Clock::setVirtual(bool on)
{
    // Only the change from real to virtual goes back to the start; a repeated call keeps the time
    // already advanced.
    if (on && !virtual_)
        virtualNow_ = kVirtualEpoch;
    virtual_ = on;
}

void Clock::advance(double dt)
{
    if (virtual_ && dt > 0.0)
        virtualNow_ += dt;
}

void Clock::setNow(double seconds)
{
    // Stored on the real clock too, but nowSeconds ignores it there and switching to virtual
    // overwrites it, so call setVirtual first.
    virtualNow_ = seconds;
}

namespace {

// The whole number of the digits text[at, at + n), -1 when one is no digit.
int digits(const std::string& text, size_t at, size_t n)
{
    int v = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        v = v * 10 + (text[i] - '0');
    }
    return v;
}

bool leapYear(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Days from 1970-01-01 to the date, of the proleptic Gregorian calendar.
int64_t daysSinceEpoch(int y, int m, int d)
{
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before. 1970-01-01 becomes year 1969: era 4, yoe 369, doy 306, doe 135080, and
    // 584388 + 135080 - 719468 is 0. The divisions truncate, so y must not be negative.
    y -= m <= 2;
    const int64_t era = y / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

} // namespace

bool parseLocalTime(const std::string& text, int64_t& seconds)
{
    if (text.size() != 10 && text.size() != 16)
        return false;
    if (text[4] != '-' || text[7] != '-')
        return false;
    const int year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    int hour = 0, minute = 0;
    if (text.size() == 16) {
        if (text[10] != 'T' || text[13] != ':')
            return false;
        hour = digits(text, 11, 2);
        minute = digits(text, 14, 2);
    }
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Also catches the -1 that digits returns, and has to come before month indexes kDays.
    if (year < 1970 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return false;
    if (day > kDays[month - 1] + (month == 2 && leapYear(year)))
        return false;
    seconds = daysSinceEpoch(year, month, day) * 86400 + hour * 3600 + minute * 60 -
              Clock::instance().getTimeZoneOffsetSeconds();
    return true;
}

} // namespace eng
