/*
 * Steps through UTF-8 text one character at a time to count or cut it. Both functions advance by
 * charBytes(), which is at least 1, so they end on any input and agree on where characters begin.
 */
#include "platform/host/Utf8.h"

namespace eng {

namespace {

// Bytes of the character starting at pos (1 for a stray byte).
size_t charBytes(const std::string& s, size_t pos)
{
    unsigned char c = static_cast<unsigned char>(s[pos]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end counts byte by byte: E2 82 AC is one character, E2 82 alone is
    // two.
    if (pos + n > s.size())
        return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[pos + k]) & 0xC0) != 0x80)
            return 1;
    return n;
}

} // namespace

int utf8Length(const std::string& text)
{
    int count = 0;
    for (size_t pos = 0; pos < text.size(); pos += charBytes(text, pos))
        ++count;
    return count;
}

std::string utf8Prefix(const std::string& text, int characters)
{
    size_t pos = 0;
    for (int n = 0; n < characters && pos < text.size(); ++n)
        pos += charBytes(text, pos);
    return text.substr(0, pos);
}

} // namespace eng
