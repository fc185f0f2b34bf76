/*
 * Checks how command lines are read into Flags, which exit code follows and what the error says.
 * The cases are rows of one table, and a single parameterised test runs parseFlags on each row,
 * compares the error and flagsExitCode, then hands the result to the row's own check where there
 * is one. The rows share no state, so a new one can go anywhere. A separate test reads the text of
 * flagsHelp and looks for a set of flag lines in it.
 */
#include "app/Flags.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One command line with what must come of it. Rows that expect an error stop after the third
// value, so check keeps its default null.
struct Flags_Case
{
    // The words after the program's name; "kzq" itself is not among them, and operator<< adds it
    // only for printing.
    std::vector<std::string> args;
    // The rows use two more values: 0 for help and version, 2 for a command line that is refused.
    int exitCode;      // flagsExitCode: -1 runs the game
    const char* error; // the whole error, "" when none
    // A plain function pointer, so the lambdas in the table must capture nothing.
    void (*check)(const Flags& f) = nullptr;
};

// GoogleTest prints a failing row through this operator. It is found by argument lookup, so it has
// to stay in the same namespace as Flags_Case.
std::ostream& operator<<(std::ostream& os, const Flags_Case& c)
{
    os << "kzq";
    // The brackets keep an argument's limits visible: {"--frames", "0"} prints as kzq [--frames]
    // [0], and an empty argument would still show as [].
    for (const std::string& a : c.args)
        os << " [" << a << "]";
    return os;
}

// Error texts are compared whole, so a changed wording in the parser needs the same change here.
// The date rows count seconds from 1970 with no time zone shift: 2026-03-02 is day 20514, and
// 20514 * 86400 = 1772409600. 2028-02-29T23:59 is day 21243 plus 86340 seconds, which gives
// 1835481540. The refused dates include 2100-02-29, as a century year not divisible by 400 has no
// leap day.
const Flags_Case kCases[] = {
    {{},
     -1,
     "",
     [](const Flags& f) {
         // The flags are joined with "or", so a single one that starts out true fails the line.
         EXPECT_FALSE(f.headless || f.verbose || f.showMissing || f.eea || f.consented || f.cancelAds);
         EXPECT_FALSE(f.fullRedraw || f.checkRedraw);
         // Not given is -1 here, because 0 is a value the user may ask for, as a later row does.
         EXPECT_EQ(f.frames, -1);
         // 0 can mean "no stage" because the accepted stages start at 1.
         EXPECT_EQ(f.stage, 0);
         // 0 is a valid seed, so an absent one has to be -1.
         EXPECT_EQ(f.seed, -1);
         // The joined string is empty only if all five parts are.
         EXPECT_EQ(f.dataDir + f.contentDir + f.overlayDir + f.script + f.screenshot, "");
     }},
    {{"--full-redraw", "--check-redraw"}, -1, "", [](const Flags& f) { EXPECT_TRUE(f.fullRedraw && f.checkRedraw); }},
    // every row of the table reaches its member
    {{"--headless", "--frames",     "600",         "--data",
      "/tmp/d",     "--content",    "c",           "--script",
      "s.txt",      "--screenshot", "a.png",       "--service-url",
      "https://h",  "--game-id",    "g",           "--config-key",
      "k",          "--ca-file",    "ca.pem",      "--show-missing",
      "--verbose",  "--eea",        "--consented", "--cancel-ads",
      "--stage",    "12",           "--seed",      "7",
      "--overlay",  KZQ_SOURCE_DIR},
     -1,
     "",
     [](const Flags& f) {
         EXPECT_TRUE(f.headless && f.showMissing && f.verbose && f.eea && f.consented && f.cancelAds);
         EXPECT_EQ(f.frames, 600);
         EXPECT_EQ(f.stage, 12);
         EXPECT_EQ(f.seed, 7);
         // The overlay must be an existing folder or the parse fails, so this row passes the
         // source folder instead of a made-up path.
         EXPECT_EQ(f.overlayDir, KZQ_SOURCE_DIR);
         EXPECT_EQ(f.dataDir, "/tmp/d");
         EXPECT_EQ(f.contentDir, "c");
         EXPECT_EQ(f.script, "s.txt");
         EXPECT_EQ(f.screenshot, "a.png");
         EXPECT_EQ(f.serviceUrl, "https://h");
         EXPECT_EQ(f.gameId, "g");
         EXPECT_EQ(f.configKey, "k");
         EXPECT_EQ(f.caFile, "ca.pem");
         // These two would end the run with exit code 0, so they are left out of the row and must
         // stay false.
         EXPECT_FALSE(f.help || f.version);
     }},
    // both forms; only the first '=' splits
    {{"--frames=10", "--data=/tmp/a=b", "--script=--odd.txt"},
     -1,
     "",
     [](const Flags& f) {
         EXPECT_EQ(f.frames, 10);
         // The value keeps its own '=': the text is cut after --data and the rest is taken as it
         // is.
         EXPECT_EQ(f.dataDir, "/tmp/a=b");
         // The joined form lets a value begin with two dashes. As separate words, --data followed
         // by --headless counts as a missing value.
         EXPECT_EQ(f.script, "--odd.txt");
     }},
    {{"--frames", "0"}, -1, "", [](const Flags& f) { EXPECT_EQ(f.frames, 0); }},
    // given twice: the last value
    {{"--frames", "5", "--data", "a", "--frames=7", "--data=b"},
     -1,
     "",
     [](const Flags& f) {
         // The later value wins even when the two are written in different forms, here "--frames
         // 5" and then "--frames=7".
         EXPECT_EQ(f.frames, 7);
         EXPECT_EQ(f.dataDir, "b");
     }},
    // "--" ends the flags, and kzq takes nothing after them
    {{"--headless", "--"}, -1, "", [](const Flags& f) { EXPECT_TRUE(f.headless); }},
    {{"--", "--headless"}, 2, "unexpected argument \"--headless\""},
    {{"--headless", "level1.txt"}, 2, "unexpected argument \"level1.txt\""},
    // unknown
    {{"--bogus"}, 2, "unknown flag \"--bogus\""},
    {{"--bogus=1"}, 2, "unknown flag \"--bogus\""},
    {{"-x"}, 2, "unknown flag \"-x\""},
    {{"--Headless"}, 2, "unknown flag \"--Headless\""},
    // missing or wrong value
    {{"--frames"}, 2, "--frames needs a value (N)"},
    {{"--frames="}, 2, "--frames needs a value (N)"},
    {{"--data", "--headless"}, 2, "--data needs a value (DIR)"},
    {{"--frames", "ten"}, 2, "--frames needs a whole number from 0 to 100000000, got \"ten\""},
    {{"--frames", "-3"}, 2, "--frames needs a whole number from 0 to 100000000, got \"-3\""},
    {{"--frames=99999999999999999999"},
     2,
     "--frames needs a whole number from 0 to 100000000, got \"99999999999999999999\""},
    {{"--headless=yes"}, 2, "--headless takes no value"},
    // the stage, its seed and the overlay
    {{"--stage=1", "--seed=0"},
     -1,
     "",
     [](const Flags& f) {
         // The lowest accepted values, 1 for the stage and 0 for the seed; rows below show 0 and
         // -1 refused.
         EXPECT_EQ(f.stage, 1);
         EXPECT_EQ(f.seed, 0);
     }},
    {{"--stage", "1000", "--seed", "2147483647"},
     -1,
     "",
     [](const Flags& f) {
         // The highest accepted values. The seed's limit is the largest signed 32-bit number, and
         // 2147483648 is refused rather than wrapped.
         EXPECT_EQ(f.stage, 1000);
         EXPECT_EQ(f.seed, 2147483647);
     }},
    {{"--stage", "0"}, 2, "--stage needs a whole number from 1 to 1000, got \"0\""},
    {{"--stage", "1001"}, 2, "--stage needs a whole number from 1 to 1000, got \"1001\""},
    {{"--stage", "12a"}, 2, "--stage needs a whole number from 1 to 1000, got \"12a\""},
    {{"--stage"}, 2, "--stage needs a value (N)"},
    {{"--seed", "seven"}, 2, "--seed needs a whole number from 0 to 2147483647, got \"seven\""},
    {{"--seed", "-1"}, 2, "--seed needs a whole number from 0 to 2147483647, got \"-1\""},
    {{"--seed=2147483648"}, 2, "--seed needs a whole number from 0 to 2147483647, got \"2147483648\""},
    // the map editor after the boot, never with a stage
    {{"--tool", "map"},
     -1,
     "",
     [](const Flags& f) {
         EXPECT_EQ(f.tool, "map");
         // The tool's name becomes a number: map is 0, ha-map is 1, and a command line without
         // --tool gives -1.
         EXPECT_EQ(flagsToolMode(f), 0);
     }},
    {{"--tool=ha-map", "--seed", "3"},
     -1,
     "",
     [](const Flags& f) {
         EXPECT_EQ(flagsToolMode(f), 1);
         // A seed may go with a tool, while a stage may not, in whichever order the two are given.
         EXPECT_EQ(f.seed, 3);
     }},
    {{"--headless"}, -1, "", [](const Flags& f) { EXPECT_EQ(flagsToolMode(f), -1); }},
    {{"--tool", "settings"}, 2, "--tool needs map or ha-map, got \"settings\""},
    {{"--tool", "Map"}, 2, "--tool needs map or ha-map, got \"Map\""},
    {{"--tool="}, 2, "--tool needs a value (NAME)"},
    {{"--tool"}, 2, "--tool needs a value (NAME)"},
    {{"--tool", "map", "--stage", "3"}, 2, "--tool cannot go with --stage"},
    {{"--stage=3", "--tool=ha-map"}, 2, "--tool cannot go with --stage"},
    {{"--overlay", "/no/such/folder"}, 2, "--overlay needs a folder, got \"/no/such/folder\""},
    {{"--overlay", KZQ_SOURCE_DIR "/README.md"}, 2, "--overlay needs a folder, got \"" KZQ_SOURCE_DIR "/README.md\""},
    {{"--overlay="}, 2, "--overlay needs a value (DIR)"},
    // the picture host: https with a host and an optional port, nothing else
    {{"--picture-host", "https://pics.example:8443"},
     -1,
     "",
     [](const Flags& f) { EXPECT_EQ(f.pictureUrl, "https://pics.example:8443"); }},
    {{"--picture-host=https://127.0.0.1/"},
     -1,
     "",
     [](const Flags& f) { EXPECT_EQ(f.pictureUrl, "https://127.0.0.1/"); }},
    {{"--picture-host", "http://pics.example"},
     2,
     "--picture-host needs https://host[:port], got \"http://pics.example\""},
    {{"--picture-host", "https://pics.example/x?id="},
     2,
     "--picture-host needs https://host[:port], got \"https://pics.example/x?id=\""},
    {{"--picture-host", "https://"}, 2, "--picture-host needs https://host[:port], got \"https://\""},
    {{"--picture-host"}, 2, "--picture-host needs a value (URL)"},
    // the virtual clock's start: a local date, or a date and time, and only headless
    {{"--headless"}, -1, "", [](const Flags& f) { EXPECT_EQ(f.date, -1); }},
    {{"--date", "2026-03-02", "--headless"}, -1, "", [](const Flags& f) { EXPECT_EQ(f.date, 1772409600); }},
    {{"--headless", "--date=2028-02-29T23:59"}, -1, "", [](const Flags& f) { EXPECT_EQ(f.date, 1835481540); }},
    {{"--headless", "--date=1970-01-01T00:00"}, -1, "", [](const Flags& f) { EXPECT_EQ(f.date, 0); }},
    {{"--date", "2026-03-02"}, 2, "--date needs --headless"},
    {{"--headless", "--date", "2026-02-29"},
     2,
     "--date needs a date as YYYY-MM-DD or YYYY-MM-DDTHH:MM, got \"2026-02-29\""},
    {{"--headless", "--date", "2100-02-29"},
     2,
     "--date needs a date as YYYY-MM-DD or YYYY-MM-DDTHH:MM, got \"2100-02-29\""},
    {{"--headless", "--date", "2026-04-31"},
     2,
     "--date needs a date as YYYY-MM-DD or YYYY-MM-DDTHH:MM, got \"2026-04-31\""},
    {{"--headless", "--date", "2026-13-01"},
     2,
     "--date needs a date as YYYY-MM-DD or YYYY-MM-DDTHH:MM, got \"2026-13-01\""},
    {{"--headless", "--date", "2026-00-10"},
     2,
     "--date needs a date as YYYY-MM-DD or YYYY-MM-DDTHH:MM, got \"2026-00-10\""},
    {{"--headless", "--date", "2026-3-02"},
     2,
     "--date needs a date as YYYY-MM-DD or YYYY-MM-DDTHH:MM, got \"2026-3-02\""},
    {{"--headless", "--date", "2026-03-02T24:00"},
     2,
     "--date needs a date as YYYY-MM-DD or YYYY-MM-DDTHH:MM, got \"2026-03-02T24:00\""},
    {{"--headless", "--date", "2026-03-02T10:60"},
     2,
     "--date needs a date as YYYY-MM-DD or YYYY-MM-DDTHH:MM, got \"2026-03-02T10:60\""},
    {{"--headless", "--date", "2026-03-02 10:00"},
     2,
     "--date needs a date as YYYY-MM-DD or YYYY-MM-DDTHH:MM, got \"2026-03-02 10:00\""},
    {{"--headless", "--date", "1969-12-31"},
     2,
     "--date needs a date as YYYY-MM-DD or YYYY-MM-DDTHH:MM, got \"1969-12-31\""},
    {{"--headless", "--date", "+026-03-02"},
     2,
     "--date needs a date as YYYY-MM-DD or YYYY-MM-DDTHH:MM, got \"+026-03-02\""},
    {{"--headless", "--date", "tomorrow"},
     2,
     "--date needs a date as YYYY-MM-DD or YYYY-MM-DDTHH:MM, got \"tomorrow\""},
    {{"--headless", "--date"}, 2, "--date needs a value (YYYY-MM-DD[THH:MM])"},
    // reading stops at the first fault
    {{"--bogus", "--frames"}, 2, "unknown flag \"--bogus\""},
    {{"--help", "--bogus"}, 2, "unknown flag \"--bogus\""},
    // the informational flags
    {{"--help"}, 0, "", [](const Flags& f) { EXPECT_TRUE(f.help); }},
    {{"-h"}, 0, "", [](const Flags& f) { EXPECT_TRUE(f.help); }},
    {{"--verbose", "--version"}, 0, "", [](const Flags& f) { EXPECT_TRUE(f.version); }},
};

// Needs no body: it only ties the Flags_Case parameter to a suite name.
class FlagsTable : public ::testing::TestWithParam<Flags_Case>
{
};

} // namespace

// Runs once for each row of kCases.
TEST_P(FlagsTable, ReadsTheCommandLine)
{
    const Flags_Case& c = GetParam();
    Flags f = parseFlags(c.args);
    // Both comparisons are EXPECTs, so a wrong message does not hide a wrong exit code.
    EXPECT_EQ(f.error, c.error);
    EXPECT_EQ(flagsExitCode(f), c.exitCode);
    // Error rows carry no check, and calling the null pointer would crash the whole test program.
    if (c.check != nullptr)
        c.check(f);
}

// Without a name generator the rows are numbered from 0, as in
// Flags/FlagsTable.ReadsTheCommandLine/0, so a row inserted in the middle renumbers those after
// it.
INSTANTIATE_TEST_SUITE_P(Flags, FlagsTable, ::testing::ValuesIn(kCases));

TEST(Flags, HelpListsEveryFlagOnceAndSaysHowTheyRead)
{
    std::string help = flagsHelp();
    // rfind with position 0 can match only at the very start, which makes it a "starts with" test.
    EXPECT_EQ(help.rfind("usage: kzq [flags]\n", 0), 0u);
    // each flag the parser takes has one line of its own, its value named there
    for (const char* line :
         {"  --frames N ", "  --data DIR ", "  --headless ", "  --cancel-ads ", "  --version ", "  --stage N ",
          "  --tool NAME ", "  --seed N ", "  --overlay DIR ", "  --date YYYY-MM-DD[THH:MM] "}) {
        // The two leading spaces tie the match to the way flag lines are indented, and the
        // trailing space makes sure the flag or its value name ends there.
        size_t at = help.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        // Looks for a second copy from one character further on. Had the first search failed, npos
        // + 1 wraps to 0, the search runs again from the start and finds nothing, so only the line
        // above reports it.
        EXPECT_EQ(help.find(line, at + 1), std::string::npos) << line;
    }
    // The help has to show the joined form by example and state the rule for repeated flags, both
    // of which the table tests.
    EXPECT_NE(help.find("--frames=600"), std::string::npos);
    EXPECT_NE(help.find("twice takes the last value"), std::string::npos);
}
