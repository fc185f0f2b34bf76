#pragma once
// What the kernel says of this process's memory, for the soak tests.
#include <fstream>
#include <string>

// The kernel's figures for this process, in KiB ("VmRSS", "VmHWM"); -1 when absent.
inline long statusKiB(const std::string& key)
{
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, key.size() + 1, key + ":") == 0)
            return std::stol(line.substr(key.size() + 1));
    return -1;
}

// From here on the peak counts from what is resident now.
inline bool resetPeak()
{
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    out.flush();
    return bool(out);
}
