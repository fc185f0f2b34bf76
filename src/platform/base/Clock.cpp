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
    time_t shifted = t + zoneOffset_;
    std::tm out{};
    gmtime_r(&shifted, &out);
    return out;
}

void Clock::setVirtual(bool on)
{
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
    virtualNow_ = seconds;
}

} // namespace eng
