/*
 * Checks how g_Get_Line takes one line per call out of a block of memory, moving the caller's
 * position on each time. Lines repeats the call and gathers the texts, and most cases ask for more
 * lines than exist, to see that reading past the end gives empty text.
 */
#include "core/data/Table_Reader.h"

#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& data, int count, long line_size = 64)
{
    std::vector<std::string> out;
    std::vector<char> line(static_cast<size_t>(line_size));
    // Carried from call to call; it is the only memory of how far the reading has come.
    long pos = 0;
    for (int i = 0; i < count; ++i) {
        g_Get_Line(data.data(), static_cast<long>(data.size()), pos, line.data(), line_size);
        out.emplace_back(line.data());
    }
    return out;
}

struct Line_Case
{
    const char* name;
    std::string data;
    std::vector<std::string> lines;
};

class LineReader : public ::testing::TestWithParam<Line_Case>
{
};

TEST_P(LineReader, SplitsAsTheContentFilesAreWritten)
{
    const Line_Case& c = GetParam();
    EXPECT_EQ(Lines(c.data, static_cast<int>(c.lines.size())), c.lines);
}

// Only CR LF separates lines. A lone LF stays in the text, and after a lone CR nothing more is
// read.
INSTANTIATE_TEST_SUITE_P(Cases, LineReader,
                         ::testing::Values(Line_Case{"crlf", "a\r\nb", {"a", "b", "", ""}},
                                           Line_Case{"lone_cr_stops", "a\rb\r\nc", {"a", "", "", ""}},
                                           Line_Case{"lf_is_a_character", "a\nb\r\nc", {"a\nb", "c", ""}},
                                           Line_Case{"empty_lines", "\r\n\r\nx\r\n", {"", "", "x", ""}},
                                           Line_Case{"empty_data", "", {"", ""}}),
                         [](const ::testing::TestParamInfo<Line_Case>& i) { return std::string(i.param.name); });

TEST(LineReaderLimits, ALongLineIsCutAndTheNextLineStillFound)
{
    std::string data = std::string(100, 'x') + "\r\nnext\r\n";
    std::vector<std::string> lines = Lines(data, 2, 16);
    // 16 bytes hold 15 letters and the zero; the other 85 are passed over.
    EXPECT_EQ(lines[0], std::string(15, 'x'));
    EXPECT_EQ(lines[1], "next");
}

TEST(LineReaderLimits, TheWholeBufferIsClearedFirst)
{
    char line[8];
    std::memset(line, 'z', sizeof(line));
    long pos = 0;
    g_Get_Line("ab", 2, pos, line, sizeof(line));
    for (size_t i = 2; i < sizeof(line); ++i)
        EXPECT_EQ(line[i], '\0');
    EXPECT_EQ(pos, 2);
}

} // namespace
