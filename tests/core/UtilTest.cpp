/*
 * Checks the free helper functions one group at a time against fixed inputs: base64, text
 * formatting, plane geometry, file names and random values. Most cases are independent calls with
 * the expected result beside the input. The exceptions are the geometry calls that answer through
 * an out parameter and the generator, whose state is the global g_nSeed and must be set before
 * each expected value.
 */
#include "core/Util.h"

#include <gtest/gtest.h>

namespace {

std::string Enc(const std::string& s)
{
    return base64_encode(reinterpret_cast<const unsigned char*>(s.data()), static_cast<unsigned int>(s.size()));
}

TEST(Base64, EncodeAndDecodeVectors)
{
    struct Case
    {
        std::string plain, coded;
    };
    for (const Case& c : {Case{"abc", "YWJj"}, Case{"ab", "YWI="}, Case{"a", "YQ=="}, Case{"", ""},
                          Case{"\xff\xfe\x00z", std::string("//4Aeg==")}}) {
        std::string plain = c.plain;
        // A std::string built from a literal ends at its first zero byte, so the case above holds
        // only two bytes. The explicit length restores all four: ff fe 00 gives "//4A" and the
        // lone 7a gives "eg==".
        if (c.coded == "//4Aeg==")
            plain = std::string("\xff\xfe\x00z", 4);
        EXPECT_EQ(Enc(plain), c.coded);
        EXPECT_EQ(base64_decode(c.coded), plain);
    }
}

TEST(Base64, DecodeStopsAtTheFirstForeignCharacter)
{
    // Two characters carry 12 bits, enough for one byte even without padding, while the single "Y"
    // below carries 6 and yields nothing. The padding sign ends decoding too, so what follows it
    // is dropped.
    EXPECT_EQ(base64_decode("YW"), "a");
    EXPECT_EQ(base64_decode("YWJj YWJj"), "abc");
    EXPECT_EQ(base64_decode("Y"), "");
    EXPECT_EQ(base64_decode("YWI=YWJj"), "ab");
}

TEST(Format, FormatsAndCutsAtTheBuffer)
{
    EXPECT_EQ(format("%d-%s", 7, "x"), "7-x");
    std::string big(200000, 'q');
    // The buffer has 102400 bytes and one goes to the terminating zero; longer output is cut
    // without an error.
    EXPECT_EQ(format("%s", big.c_str()).size(), 102399u);
}

// A text that carries one number gets it in its first %d and nowhere else;
// other conversions are never read as conversions.
TEST(Text, TextWithNumberFillsOnlyTheFirstInteger)
{
    struct Case
    {
        const char* text;
        int32_t n;
        const char* out;
    } cases[] = {
        {"Level %d", 12, "Level 12"},           {"%d", -3, "-3"},
        {"Stage %d of %d", 4, "Stage 4 of %d"}, {"%s %d %n %x", 7, "%s 7 %n %x"},
        {"100%% at %d", 5, "100% at 5"},        {"no number", 9, "no number"},
        {"ends in %", 1, "ends in %"},          {"", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text_With_Number(c.text, c.n), c.out) << c.text;
    EXPECT_EQ(Text_With_Number(nullptr, 1), "");
}

TEST(VecGeometry, Vec2AngleGoesClockwisePast180)
{
    // The angle runs from the first vector to the second over the full circle, so (0, 1) and (0,
    // -1) give 90 and 270 rather than 90 twice.
    EXPECT_NEAR(Vec2Angle(eng::Vec2(1, 0), eng::Vec2(0, 1)), 90.f, 1e-3);
    EXPECT_NEAR(Vec2Angle(eng::Vec2(1, 0), eng::Vec2(0, -1)), 270.f, 1e-3);
    // The tolerance is wider for equal directions: a float dot product can miss 1 by about 6e-8,
    // and an arc cosine turns that into about 0.02 degrees.
    EXPECT_NEAR(Vec2Angle(eng::Vec2(0.6f, 0.8f), eng::Vec2(0.6f, 0.8f)), 0.f, 0.05f);
    EXPECT_NEAR(Vec2Angle(eng::Vec2(1, 0), eng::Vec2(-1, 0)), 180.f, 1e-3);
}

TEST(VecGeometry, SegmentsCrossOnlyWhenTheyMeet)
{
    eng::Vec2 out(-5, -5);
    EXPECT_TRUE(Vec2PointCross({0, 0}, {2, 2}, {0, 2}, {2, 0}, out));
    EXPECT_FLOAT_EQ(out.x, 1.f);
    EXPECT_FLOAT_EQ(out.y, 1.f);
    // The hit above wrote (1, 1), so the marker is set again to show that the three misses leave
    // out untouched.
    out = eng::Vec2(-5, -5);
    EXPECT_FALSE(Vec2PointCross({0, 0}, {2, 0}, {1, 0}, {3, 0}, out));  // collinear, overlapping
    EXPECT_FALSE(Vec2PointCross({0, 0}, {1, 1}, {0, 1}, {1, 2}, out));  // parallel
    EXPECT_FALSE(Vec2PointCross({0, 0}, {1, 0}, {2, -1}, {2, 1}, out)); // lines meet beyond A
    EXPECT_FLOAT_EQ(out.x, -5.f);
}

TEST(VecGeometry, ReflectionAndCircle)
{
    eng::Vec2 v(1, -1);
    eng::Vec2 out = v;
    // With the unit normal n, v - 2(v.n)n is (1, -1) + 2 * (0, 1) = (1, 1).
    Vec2Reflection(v, eng::Vec2(0, 1), out);
    EXPECT_FLOAT_EQ(out.x, 1.f);
    EXPECT_FLOAT_EQ(out.y, 1.f);
    // The distance is exactly 5, so the rim counts as inside; (3, 4.1) is about 5.08 away.
    EXPECT_TRUE(Vec2PointCircle({3, 4}, {0, 0}, 5.f));
    EXPECT_FALSE(Vec2PointCircle({3, 4.1f}, {0, 0}, 5.f));
}

TEST(Text, RemoveSlash)
{
    // Only a backslash directly before a slash goes; the one before x stays.
    EXPECT_EQ(removeSlash("http:\\/\\/a\\/b\\x"), "http://a/b\\x");
}

// Names from content that become file names stay inside the search paths.
TEST(Text, PlainFileNames)
{
    struct
    {
        const char* Name;
        bool Plain;
    } cases[] = {{"bg_lobby_01.jpg", true}, {"fafa01.json", true},  {"a.b.c", true},      {"", false},
                 {nullptr, false},          {"/etc/passwd", false}, {"dir/x.png", false}, {"../x.png", false},
                 {"x..png", false},         {"dir\\x.png", false},  {"C:\\x.png", false}};
    // Two dots in a row are refused even without a separator, as in "x..png", while single dots
    // pass. Null is refused like an empty name.
    for (const auto& c : cases)
        EXPECT_EQ(Is_Plain_File_Name(c.Name), c.Plain) << (c.Name ? c.Name : "null");
}

TEST(Random, OwnGeneratorSequence)
{
    g_nSeed = 1;
    // seed' = seed * 214013 + 2531011, value = bits 16-30
    EXPECT_EQ(_rand(), static_cast<int>(((1 * 214013 + 2531011) >> 16) & 0x7FFF));
    g_nSeed = 0;
    // 2531011 >> 16 is 38, so a zero seed does not get the generator stuck at zero.
    EXPECT_EQ(_rand(), 38);
}

TEST(Random, UuidShape)
{
    char id[40];
    M_Create_UUID(id);
    std::string s(id);
    // Fatal, because the fixed positions below need all 36 characters.
    ASSERT_EQ(s.size(), 36u);
    EXPECT_EQ(s[8], '-');
    EXPECT_EQ(s[13], '-');
    EXPECT_EQ(s[14], '1'); // time-based version
    EXPECT_EQ(s[18], '-');
    EXPECT_EQ(s[23], '-');
    int seq = std::stoi(s.substr(19, 2), nullptr, 16);
    // The top two bits must be 10, which allows 0x80 to 0xBF for this byte.
    EXPECT_EQ(seq & 0xC0, 0x80);
}

} // namespace
