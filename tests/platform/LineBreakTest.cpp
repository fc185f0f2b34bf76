#include "platform/render/Image.h"
#include "platform/text/LineBreaks.h"
#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace eng;

namespace {

const int kPixels = 24;

int widthOf(const std::string& s)
{
    TextStyle st;
    st.pixelSize = kPixels;
    Image img;
    Size size;
    renderText(s, st, img, size);
    return int(size.width);
}

std::string spell(const std::vector<uint32_t>& cps, size_t a, size_t b)
{
    std::string s;
    for (size_t i = a; i < b; ++i) {
        uint32_t c = cps[i];
        if (c < 0x80) {
            s += char(c);
        } else if (c < 0x800) {
            s += char(0xC0 | (c >> 6));
            s += char(0x80 | (c & 0x3F));
        } else {
            s += char(0xE0 | (c >> 12));
            s += char(0x80 | ((c >> 6) & 0x3F));
            s += char(0x80 | (c & 0x3F));
        }
    }
    return s;
}

} // namespace

// Each row's text marks with '|' where a line may break inside a run of
// letters (between Thai words; between the characters of Han and Kana);
// after a space it always may. With `forced`, a word is wider than the box
// and may break elsewhere, but only where its line is full.
TEST(LineBreakTest, NarrowLinesBreakBetweenWordsOrOnTheirScriptsRules)
{
    struct Row
    {
        const char* name;
        const char* marked;
        int width;
        bool forced;
    } rows[] = {
        {"thai", "ภาษา|ไทย|ไม่|มี|ช่อง|ว่าง|ระหว่าง|คำ", 90, false},
        {"thai_sentence", "ฉัน|ชอบ|กิน|ข้าว|ผัด กับ|ไข่|ดาว", 70, false},
        {"thai_word_wider_than_the_box", "ประเทศ|ไทย|คอมพิวเตอร์", 40, true},
        {"japanese", "日|本|語|の|文|章|に|は|空|白|が|あ|り|ま|せ|ん", 100, false},
        {"chinese", "中|文|没|有|空|格|也|能|换|行", 60, false},
        {"korean", "한국어는 띄어쓰기를 합니다", 110, false},
        {"latin", "one two three four five six", 90, false},
        {"no_break_opportunity", "abcdefghijklmnopqrstuvwxyzabcdefghij", 120, true},
    };
    for (const Row& r : rows) {
        std::string text;
        std::set<size_t> marks; // code point indices where a line may start
        std::vector<uint32_t> all = decodeUtf8(r.marked);
        std::vector<uint32_t> cps;
        for (uint32_t c : all) {
            if (c == '|') {
                marks.insert(cps.size());
                continue;
            }
            if (!cps.empty() && cps.back() == ' ')
                marks.insert(cps.size());
            cps.push_back(c);
        }
        text = spell(cps, 0, cps.size());
        TextStyle st;
        st.pixelSize = kPixels;
        st.boxWidth = r.width;
        std::vector<std::string> lines = wrapText(text, st);
        ASSERT_GE(lines.size(), 2u) << r.name;

        // walk the lines back onto the text
        size_t at = 0;
        for (size_t k = 0; k < lines.size(); ++k) {
            std::vector<uint32_t> line = decodeUtf8(lines[k]);
            ASSERT_TRUE(std::equal(line.begin(), line.end(), cps.begin() + long(at))) << r.name << " line " << k;
            size_t end = at + line.size();
            EXPECT_LE(widthOf(lines[k]), r.width) << r.name << ": \"" << lines[k] << "\" spills out";
            while (end < cps.size() && cps[end] == ' ')
                ++end;
            if (k + 1 < lines.size()) {
                bool full = widthOf(spell(cps, at, end + 1)) > r.width;
                if (!marks.count(end)) {
                    EXPECT_TRUE(r.forced) << r.name << ": breaks inside a word before \"" << lines[k + 1] << "\"";
                    EXPECT_TRUE(full) << r.name << ": breaks inside a word before its line is full";
                }
            }
            at = end;
        }
        EXPECT_EQ(at, cps.size()) << r.name;
    }
}

TEST(LineBreakTest, TooNarrowForOneCharacterPlacesOneALineAndBadBytesBreakLikeLetters)
{
    TextStyle st;
    st.pixelSize = kPixels;
    st.boxWidth = 1;
    struct Row
    {
        const char* text;
        std::vector<std::string> lines;
    } rows[] = {
        {"abc", {"a", "b", "c"}},
        {"ab\xff"
         "c",
         {"a", "b", "\xEF\xBF\xBD", "c"}},
        {"ที่นี่", {"ที่", "นี่"}}, // a letter keeps its marks
        {"日本", {"日", "本"}},
        {"", {}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(wrapText(r.text, st), r.lines) << r.text;

    // no box: one line however long
    st.boxWidth = 0;
    EXPECT_EQ(wrapText("ภาษาไทยไม่มีช่องว่าง", st).size(), 1u);
}

TEST(LineBreakTest, ThaiBreaksFallBetweenDictionaryWords)
{
    // ภาษา|ไทย: "language" and "Thai"; never inside a word or a letter's marks
    std::vector<uint32_t> cps = decodeUtf8("ภาษาไทย ที่นี่");
    std::vector<bool> b = lineBreaks(cps);
    std::vector<size_t> at;
    for (size_t i = 0; i < b.size(); ++i)
        if (b[i])
            at.push_back(i);
    std::vector<size_t> want = {4, 8, 11};
    EXPECT_EQ(at, want);
}

// Each row marks with '|' every place a line may start; nowhere else may it.
// Closing marks, stops and small kana keep to the line before them, opening
// brackets and quotes to the line after them, in CJK and Latin text alike.
TEST(LineBreakTest, CjkPunctuationKeepsToWhatItClosesOrOpens)
{
    const char* rows[] = {
        "日|本|語|で|す。",             // no line starts with the full stop
        "中|文，|标|点、|顿|号。",      // nor with a comma
        "「日|本」|で|す",              // the corner brackets hold to their words
        "彼|は|「は|い」|と|言っ|た。", // nor with a small kana
        "カー|ド|を|引|く！",           // nor with the long vowel mark or a full-width "!"
        "（中|文）|好",                 // full-width brackets
        "“中|文”|好",                   // quotation marks used as CJK does
        "人々|の",                      // the iteration mark
        "待っ|て…",                     // the ellipsis
        "one |(two) |three",            // Latin brackets after a space
        "a |( b |c",                    // a space after an opening bracket keeps it
        "stop ! |go",                   // and a space before a stop
    };
    for (const char* marked : rows) {
        std::vector<uint32_t> all = decodeUtf8(marked);
        std::vector<uint32_t> cps;
        std::vector<bool> want;
        bool mark = false;
        for (uint32_t c : all) {
            if (c == '|') {
                mark = true;
                continue;
            }
            cps.push_back(c);
            want.push_back(mark);
            mark = false;
        }
        std::vector<bool> got = lineBreaks(cps);
        ASSERT_EQ(got.size(), cps.size()) << marked;
        for (size_t i = 0; i < cps.size(); ++i)
            EXPECT_EQ(got[i], want[i]) << marked << ": at " << i << " (\"" << spell(cps, i, i + 1) << "\")";
    }
}
