#pragma once

// The clocks every benchmark reads: wall time, the calling thread's CPU time
// and its finished children's, in seconds; and the median of some runs.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <time.h>
#include <vector>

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

// CPU time of the finished child processes, user and system: a tool run by
// std::system on one core.
inline double childrenCpu()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace bench
