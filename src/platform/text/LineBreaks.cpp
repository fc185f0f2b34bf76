#include "platform/text/LineBreaks.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <memory>

namespace eng {

namespace {

// Scripts written without spaces may break between any two characters.
bool breaksAnywhere(uint32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// The closing marks, stops, small kana and iteration marks of the Unicode
// line breaking classes CL, CP, EX, IS and NS (CJ taken as NS, as the rules
// do by default), and the two ellipses (IN): a line never starts with one.
bool neverStartsALine(uint32_t c)
{
    static const uint32_t kMarks[] = {
        ')',    ']',    '}',    '!',    '?',    ',',    '.',    ':',    ';',    0x00BB, 0x2019, 0x201D, 0x203C,
        0x2047, 0x2048, 0x2049, 0x2025, 0x2026, 0x3001, 0x3002, 0x3005, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011,
        0x3015, 0x3017, 0x3019, 0x301B, 0x301C, 0x301E, 0x301F, 0x303B, 0x309B, 0x309C, 0x309D, 0x309E, 0x30A0,
        0x30FB, 0x30FC, 0x30FD, 0x30FE, 0xFE50, 0xFE51, 0xFE52, 0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B,
        0xFF1F, 0xFF3D, 0xFF5D, 0xFF60, 0xFF61, 0xFF63, 0xFF64, 0xFF65, 0xFF70, 0xFF9E, 0xFF9F,
    };
    for (uint32_t m : kMarks)
        if (c == m)
            return true;
    // the small kana of both syllabaries and their half-width forms
    static const uint32_t kSmall[] = {0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085,
                                      0x3087, 0x308E, 0x3095, 0x3096, 0x30A1, 0x30A3, 0x30A5, 0x30A7,
                                      0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6};
    for (uint32_t m : kSmall)
        if (c == m)
            return true;
    return (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF67 && c <= 0xFF6F);
}

// The opening brackets and quotes (class OP, and the opening quotation
// marks as CJK text uses them): a line never ends with one.
bool neverEndsALine(uint32_t c)
{
    static const uint32_t kMarks[] = {
        '(',    '[',    '{',    0x00AB, 0x2018, 0x201C, 0x3008, 0x300A, 0x300C, 0x300E, 0x3010, 0x3014,
        0x3016, 0x3018, 0x301A, 0x301D, 0xFE59, 0xFE5B, 0xFE5D, 0xFF08, 0xFF3B, 0xFF5B, 0xFF5F, 0xFF62,
    };
    for (uint32_t m : kMarks)
        if (c == m)
            return true;
    return false;
}

bool isThai(uint32_t c)
{
    return c >= 0x0E01 && c <= 0x0E5B;
}

struct BreakerGone
{
    void operator()(ThBrk* b) const { th_brk_delete(b); }
};

// The word breaker with the system's Thai dictionary; null without one, and
// Thai then breaks only where it is too long for its line.
ThBrk* thaiBreaker()
{
    static std::unique_ptr<ThBrk, BreakerGone> brk(th_brk_new(nullptr));
    return brk.get();
}

void markThaiWords(const std::vector<uint32_t>& text, size_t a, size_t b, std::vector<bool>& out)
{
    ThBrk* brk = thaiBreaker();
    if (!brk || b - a < 2)
        return;
    std::vector<thwchar_t> run(text.begin() + long(a), text.begin() + long(b));
    run.push_back(0);
    std::vector<int> pos(b - a);
    int n = th_brk_wc_find_breaks(brk, run.data(), pos.data(), pos.size());
    for (int k = 0; k < n; ++k)
        if (pos[size_t(k)] > 0 && size_t(pos[size_t(k)]) < b - a)
            out[a + size_t(pos[size_t(k)])] = true;
}

} // namespace

bool isBreakSpace(uint32_t c)
{
    return c == ' ' || c == '\t' || c == 0x3000;
}

bool isCombining(uint32_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x0E31 ||
           (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) || c == 0x3099 || c == 0x309A;
}

std::vector<bool> lineBreaks(const std::vector<uint32_t>& text)
{
    size_t n = text.size();
    std::vector<bool> out(n, false);
    for (size_t i = 1; i < n; ++i) {
        uint32_t prev = text[i - 1], c = text[i];
        if (isBreakSpace(c) || isCombining(c))
            continue;
        out[i] = isBreakSpace(prev) || breaksAnywhere(prev) || breaksAnywhere(c);
    }
    // a closing mark stays on the line of what it closes, an opening one on
    // the line of what it opens, spaces between them or not
    for (size_t i = 1; i < n; ++i) {
        if (!out[i])
            continue;
        size_t before = i - 1;
        while (before > 0 && isBreakSpace(text[before]))
            --before;
        if (neverStartsALine(text[i]) || neverEndsALine(text[before]))
            out[i] = false;
    }
    for (size_t i = 0; i < n;) {
        if (!isThai(text[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < n && isThai(text[j]))
            ++j;
        markThaiWords(text, i, j, out);
        i = j;
    }
    // the breaker never splits a letter from its marks, but a stray mark at
    // a run's edge must not start a line either
    for (size_t i = 1; i < n; ++i)
        if (isCombining(text[i]))
            out[i] = false;
    return out;
}

} // namespace eng
