#pragma once

// The clocks every benchmark reads: wall time and the calling thread's CPU time, in seconds.

#include <chrono>
#include <time.h>

namespace bench {

inline double now()
{
    using namespace std::chrono;
    return duration_cast<duration<double>>(steady_clock::now().time_since_epoch()).count();
}

// CPU time of the calling thread: a frame's own work, whatever else the
// machine runs meanwhile.
inline double threadCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

} // namespace bench
