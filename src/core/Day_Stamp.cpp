/*
 * Reads the engine's clock and turns it into local day stamps and calendar dates. Both forms start
 * from Local_Now(), so they share one wall time and zone. The comparisons take the stored value
 * first and are false for the same day.
 */
#include "core/Day_Stamp.h"

#include "platform/base/Clock.h"

std::tm Local_Now()
{
    eng::Clock& clock = eng::Clock::instance();
    return clock.localTime(clock.wallTime());
}

int64_t Wall_Seconds()
{
    return static_cast<int64_t>(eng::Clock::instance().wallTime());
}

Day_Stamp Today_Stamp()
{
    std::tm t = Local_Now();
    Day_Stamp d;
    d.Year = t.tm_year;
    d.Yday = t.tm_yday;
    return d;
}

Calendar_Date Today_Date()
{
    std::tm t = Local_Now();
    Calendar_Date d;
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    d.Year = t.tm_year + 1900;
    d.Month = t.tm_mon + 1;
    d.Day = t.tm_mday;
    return d;
}

bool Day_Is_New(const Day_Stamp& stored, const Day_Stamp& today)
{
    return today.Year > stored.Year || today.Yday > stored.Yday;
}

bool Date_Is_Later(const Calendar_Date& stored, const Calendar_Date& today)
{
    if (today.Year != stored.Year)
        return today.Year > stored.Year;
    if (today.Month != stored.Month)
        return today.Month > stored.Month;
    return today.Day > stored.Day;
}
