#pragma once

#include <cstddef>

namespace eng {

// How many of the first `length` bytes of `text` fit in `room` bytes without
// cutting a UTF-8 sequence in two: all of them when they fit, else the longest
// prefix of at most `room` bytes that ends on a character boundary.
inline size_t utf8Fit(const char* text, size_t length, size_t room)
{
    if (length <= room)
        return length;
    size_t n = room;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

} // namespace eng
