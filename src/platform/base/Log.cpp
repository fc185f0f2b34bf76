#include "platform/base/Log.h"
#include "platform/base/Utf8_Fit.h"

#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace eng {

namespace {

bool g_verbose = false;

const char kPrefix[] = "kzq: ";
const char kCut[] = "...";

// One write for the whole line, so lines from elsewhere never land inside it.
void writeAll(const char* data, size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(STDERR_FILENO, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        size -= static_cast<size_t>(n);
    }
}

} // namespace

void log(LogLevel level, const char* format, ...)
{
    if (level == LogLevel::Info && !g_verbose)
        return;
    char line[kLogLineSize];
    const size_t prefix = sizeof kPrefix - 1;
    std::memcpy(line, kPrefix, prefix);
    // room for the message, keeping one byte for the line end
    const size_t room = sizeof line - prefix - 1;

    int n = 0;
    if (format) {
        va_list args;
        va_start(args, format);
        n = std::vsnprintf(line + prefix, room + 1, format, args);
        va_end(args);
    }
    size_t length = n < 0 ? 0 : static_cast<size_t>(n);
    if (length > room) {
        // cut, never inside a UTF-8 sequence, and say so
        length = utf8Fit(line + prefix, length, room - (sizeof kCut - 1));
        std::memcpy(line + prefix + length, kCut, sizeof kCut - 1);
        length += sizeof kCut - 1;
    }
    for (size_t i = prefix; i < prefix + length; ++i)
        if (line[i] == '\n' || line[i] == '\r')
            line[i] = ' ';
    line[prefix + length] = '\n';
    writeAll(line, prefix + length + 1);
}

void setLogVerbose(bool on)
{
    g_verbose = on;
}

bool isLogVerbose()
{
    return g_verbose;
}

} // namespace eng
