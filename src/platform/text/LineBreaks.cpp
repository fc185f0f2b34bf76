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
