#pragma once

#include <cstddef>

namespace eng {

// The program's one way of saying what went wrong: a line on stderr,
// "kzq: " and the message. Errors always show; Info lines (content loads,
// requests and their outcome, host calls, scene changes, saves) only after
// setLogVerbose(true). Stdout stays for what scripts read.
enum class LogLevel { Error, Info };

// A line longer than this is cut (ending in "..."); a line break inside a
// message becomes a space, so every call is exactly one line.
const size_t kLogLineSize = 1024;

void log(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));

// --verbose. Nothing here is ever torn down, so a call during shutdown,
// after the rest of the platform has closed, still reaches stderr.
void setLogVerbose(bool on);
bool isLogVerbose();

} // namespace eng
