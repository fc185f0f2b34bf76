#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace eng {

// The one wall clock of the program. Real in a window; virtual in headless
// runs and tests, where it moves only when told (the director advances it by
// each frame's dt), so runs repeat exactly.
class Clock
{
public:
    static Clock& instance();

    double nowSeconds() const;
    int64_t nowMillis() const;
    void timeOfDay(long& sec, long& usec) const;
    time_t wallTime() const;
    // Broken-down local time at the settable zone offset.
    std::tm localTime(time_t t) const;

    void setVirtual(bool on);
    bool isVirtual() const { return virtual_; }
    // Moves the virtual clock forward; ignored on the real clock.
    void advance(double dt);
    // Sets the virtual clock (seconds since the epoch).
    void setNow(double seconds);

    void setTimeZoneOffsetSeconds(long offset) { zoneOffset_ = offset; }
    long getTimeZoneOffsetSeconds() const { return zoneOffset_; }

private:
    Clock();

    bool virtual_ = false;
    double virtualNow_;
    long zoneOffset_ = 0;
};

// "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM" (years 1970-9999, a day the month has,
// hours 0-23, minutes 0-59) as the seconds since the epoch at which the
// clock's local time reads it; false for anything else.
bool parseLocalTime(const std::string& text, int64_t& seconds);

} // namespace eng
