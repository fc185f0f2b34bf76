/*
 * Gathers independent helpers: Base64, text filling, plane geometry, file name checks and random
 * identifiers. The text and geometry functions keep no state between calls. The random ones share
 * g_nSeed: _rand steps it, while get_random and M_Create_UUID first restart it from the clock,
 * which also changes what later _rand calls return.
 */
#include "core/Util.h"

#include "platform/base/Clock.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

int64_t g_nSeed = 0;

namespace {

const char Base64_Chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64_Value(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

void Seed_From_Clock()
{
    g_nSeed = static_cast<int64_t>(eng::Clock::instance().wallTime());
}

} // namespace

std::string base64_encode(const unsigned char* bytes, unsigned int length)
{
    std::string out;
    if (bytes == nullptr)
        return out;
    // Each started group of three bytes takes four characters, so 4 bytes reserve (4 + 2) / 3 * 4
    // = 8.
    out.reserve((length + 2) / 3 * 4);
    for (unsigned int i = 0; i < length; i += 3) {
        // Three bytes are packed into 24 bits and cut into four 6-bit indexes. "Ma" packs to
        // 0x4D6100, giving 19, 22 and 4, so the result is "TWE=".
        uint32_t n = static_cast<uint32_t>(bytes[i]) << 16;
        unsigned int left = length - i;
        if (left > 1)
            n |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        if (left > 2)
            n |= bytes[i + 2];
        out += Base64_Chars[(n >> 18) & 63];
        out += Base64_Chars[(n >> 12) & 63];
        out += left > 1 ? Base64_Chars[(n >> 6) & 63] : '=';
        out += left > 2 ? Base64_Chars[n & 63] : '=';
    }
    return out;
}

std::string base64_decode(const std::string& text)
{
    std::string out;
    uint32_t group = 0;
    int count = 0;
    for (unsigned char c : text) {
        int v = Base64_Value(c);
        if (v < 0)
            break; // '=' or any other character ends the data
        group = (group << 6) | static_cast<uint32_t>(v);
        if (++count == 4) {
            out += static_cast<char>((group >> 16) & 0xFF);
            out += static_cast<char>((group >> 8) & 0xFF);
            out += static_cast<char>(group & 0xFF);
            group = 0;
            count = 0;
        }
    }
    // Two leftover characters hold 12 bits, of which the low 4 are padding; three hold 18, with 2
    // of padding. A single leftover character has too few bits for a byte and is dropped.
    if (count == 2) {
        out += static_cast<char>((group >> 4) & 0xFF);
    } else if (count == 3) {
        out += static_cast<char>((group >> 10) & 0xFF);
        out += static_cast<char>((group >> 2) & 0xFF);
    }
    return out;
}

std::string format(const char* fmt, ...)
{
    if (fmt == nullptr)
        return std::string();
    std::vector<char> buf(102400);
    va_list args;
    va_start(args, fmt);
    int n = std::vsnprintf(buf.data(), buf.size(), fmt, args);
    va_end(args);
    // A negative result is a formatting error, after which the buffer is not used.
    if (n < 0)
        return std::string();
    return std::string(buf.data());
}

namespace {

// The text with its first "%" conv replaced by value and "%%" by a percent
// sign; everything else stands as written.
std::string Text_With(const char* text, char conv, const std::string& value)
{
    std::string out;
    if (text == nullptr)
        return out;
    bool used = false;
    for (const char* c = text; *c != '\0'; ++c) {
        // The percent pair is tested before the conversion, so "%%d" yields "%d" and the value is
        // kept for a later match.
        if (c[0] == '%' && c[1] == '%') {
            out += '%';
            ++c;
        } else if (c[0] == '%' && c[1] == conv && !used) {
            out += value;
            used = true;
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

} // namespace

std::string Text_With_Number(const char* text, int32_t n)
{
    return Text_With(text, 'd', std::to_string(n));
}

std::string Text_With_String(const char* text, const char* s)
{
    return Text_With(text, 's', s ? s : "");
}

float Vec2Angle(const eng::Vec2& a, const eng::Vec2& b)
{
    float dot = a.x * b.x + a.y * b.y;
    // rounding can put the dot of unit vectors a hair outside acos's range
    dot = std::fmax(-1.f, std::fmin(1.f, dot));
    float angle = std::acos(dot) * 57.29578f;
    // acos cannot tell the two sides apart, so the sign of the cross product decides. From (1,0)
    // to (0,-1) acos gives 90, the cross is -1 and the result is 270.
    float cross_z = a.x * b.y - a.y * b.x;
    if (-cross_z > 0.f)
        return 360.f - angle;
    return angle;
}

bool Vec2PointCross(const eng::Vec2& a1, const eng::Vec2& a2, const eng::Vec2& b1, const eng::Vec2& b2, eng::Vec2& out)
{
    // d is 0 when the segments are parallel or one has no length, and dividing by it would be
    // meaningless. Otherwise t is the position along b and s the position along a, both from 0 to
    // 1. For a from (0,0) to (4,0) and b from (1,-1) to (1,1), d is 8, t 0.5, s 0.25 and the
    // crossing (1,0).
    float d = (b2.y - b1.y) * (a2.x - a1.x) - (b2.x - b1.x) * (a2.y - a1.y);
    if (d == 0.f)
        return false;
    float tn = (a1.y - b1.y) * (a2.x - a1.x) - (a1.x - b1.x) * (a2.y - a1.y);
    float t = tn / d;
    if (t < 0.f || t > 1.f)
        return false;
    float sn = (b2.x - b1.x) * (a1.y - b1.y) - (b2.y - b1.y) * (a1.x - b1.x);
    float s = sn / d;
    // Both numerators are 0 when the segments start at the same point, which is not reported as a
    // crossing.
    if (s < 0.f || s > 1.f || (tn == 0.f && sn == 0.f))
        return false;
    out = eng::Vec2(a1.x + s * (a2.x - a1.x), a1.y + s * (a2.y - a1.y));
    return true;
}

void Vec2Reflection(const eng::Vec2& v, const eng::Vec2& n, eng::Vec2& out)
{
    // out is read as well as written, so it must hold the vector to reflect on entry. With v and
    // out both (1,-1) and the unit normal (0,1), dot is -1 and out becomes (1,1).
    float dot = v.x * n.x + v.y * n.y;
    out = eng::Vec2(out.x - 2.f * dot * n.x, out.y - 2.f * dot * n.y);
}

bool Vec2PointCircle(const eng::Vec2& p, const eng::Vec2& c, float r)
{
    float dx = p.x - c.x;
    float dy = p.y - c.y;
    // A point exactly on the circle counts as inside.
    return std::sqrt(dx * dx + dy * dy) <= r;
}

std::string removeSlash(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash before any other character, or at the end of the text, is kept.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '/') {
            out += '/';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool Is_Plain_File_Name(const char* name)
{
    return name && name[0] != '\0' && std::strchr(name, '/') == nullptr && std::strchr(name, '\\') == nullptr &&
           std::strstr(name, "..") == nullptr;
}

int _rand()
{
    // The step is done unsigned because it overflows by design, and signed overflow is undefined.
    g_nSeed = static_cast<int64_t>(static_cast<uint64_t>(g_nSeed) * 214013u + 2531011u);
    // The result lies in 0 to 32767; a seed of 0 gives 38 first.
    return static_cast<int>((static_cast<uint64_t>(g_nSeed) >> 16) & 0x7FFF);
}

void get_system_time(uint64_t* out)
{
    if (out == nullptr)
        return;
    long sec = 0;
    long usec = 0;
    // The result counts 100-nanosecond ticks from a fixed offset: 2 s and 3 microseconds add
    // 20000030.
    eng::Clock::instance().timeOfDay(sec, usec);
    *out = static_cast<uint64_t>(sec) * 10000000ull + static_cast<uint64_t>(usec) * 10ull + 0x01B21DD213814000ull;
}

void get_random(unsigned char out[14])
{
    Seed_From_Clock();
    for (int i = 0; i < 14; i += 2) {
        g_nSeed = static_cast<int64_t>(static_cast<uint64_t>(g_nSeed) * 214013u + 2531011u);
        uint64_t v = static_cast<uint64_t>(g_nSeed);
        out[i] = static_cast<unsigned char>((v >> 16) & 0xFF);
        // The 0x7F mask makes each pair the 15 bits _rand would return, low byte first, so odd
        // positions stay below 128.
        out[i + 1] = static_cast<unsigned char>((v >> 24) & 0x7F);
    }
}

// out must have room for 37 bytes: 36 characters and the terminator.
void M_Create_UUID(char* out)
{
    if (out == nullptr)
        return;
    Seed_From_Clock();
    uint64_t t = 0;
    get_system_time(&t);
    uint32_t low = static_cast<uint32_t>(t & 0xFFFFFFFFu);
    uint32_t mid = static_cast<uint32_t>((t >> 32) & 0xFFFFu);
    // The top four bits of this field carry the UUID version, 1, so just 12 bits of the time fit
    // beside it.
    uint32_t high = static_cast<uint32_t>(((t >> 48) & 0x0FFFu) | 0x1000u);
    int n = std::snprintf(out, 37, "%8.8X-%4.4X-%4.4X-", low, mid, high);
    // The top two bits are forced to 10, the UUID variant, giving 0x80 to 0xBF.
    unsigned int seq0 = static_cast<unsigned int>((_rand() & 0x3F) | 0x80);
    unsigned int seq1 = static_cast<unsigned int>(_rand() & 0xFF);
    n += std::snprintf(out + n, static_cast<size_t>(37 - n), "%2.2X%2.2X-", seq0, seq1);
    // n is 24 here, and six bytes of two digits bring it to 36.
    for (int i = 0; i < 6 && n < 36; ++i)
        n += std::snprintf(out + n, static_cast<size_t>(37 - n), "%2.2X", static_cast<unsigned int>(_rand() & 0xFF));
}
