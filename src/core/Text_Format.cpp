/*
 * Copies the text once from left to right, putting in the number; a null text gives an empty
 * string.
 */
#include "core/Text_Format.h"

std::string Text_Format_Int(const char* text, int32_t n)
{
    std::string out;
    if (!text)
        return out;
    bool used = false;
    for (const char* p = text; *p; ++p) {
        // Testing the pair first makes "%%d" come out as "%d".
        if (p[0] == '%' && p[1] == '%') {
            out += '%';
            ++p;
        } else if (!used && p[0] == '%' && p[1] == 'd') {
            out += std::to_string(n);
            used = true;
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}
