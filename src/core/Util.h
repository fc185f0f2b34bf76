#pragma once

#include "platform/base/Types.h"

#include <cstdint>
#include <string>

// Small text, Base64, geometry and random helpers the screens share.

std::string base64_encode(const unsigned char* bytes, unsigned int length);
std::string base64_decode(const std::string& text);
// printf into a 102400-byte buffer; longer output is cut.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// A text of the text table that carries one integer ("Level %d"): its first
// "%d" becomes n, "%%" a percent sign, and anything else stands as written,
// so a text can never make us read an argument that is not there.
std::string Text_With_Number(const char* text, int32_t n);
// The same for a text that carries one string ("User ID(%s)"): its first "%s"
// becomes s.
std::string Text_With_String(const char* text, const char* s);

// Degrees from unit vector a to unit vector b, 0 up to 360, clockwise past 180.
float Vec2Angle(const eng::Vec2& a, const eng::Vec2& b);
bool Vec2PointCross(const eng::Vec2& a1, const eng::Vec2& a2, const eng::Vec2& b1, const eng::Vec2& b2, eng::Vec2& out);
void Vec2Reflection(const eng::Vec2& v, const eng::Vec2& n, eng::Vec2& out);
bool Vec2PointCircle(const eng::Vec2& p, const eng::Vec2& c, float r);
std::string removeSlash(const std::string& text);
// A name from content that may stand for a file: not empty, no '/' or '\', no "..".
// Such names are looked up through the search paths only.
bool Is_Plain_File_Name(const char* name);

// A generator of its own, apart from the C library's rand().
extern int64_t g_nSeed;
int _rand();
void get_system_time(uint64_t* out);
void get_random(unsigned char out[14]);
void M_Create_UUID(char* out);
