// The content check: a stage description whose goal cannot be met from its own
// map is refused with the file, the line and the goal; one whose goals can all
// be met passes. Read against small tables of our own (monsters 3 and 12,
// object 0 of id 101 and object 1 of id 102), and against the shipped ones
// for the pack itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Stage_Check.h"
#include "core/data/Content_Tables.h"

namespace {

// Binary mode hands the bytes over unchanged, line ends included. A file that does not open gives
// an empty string and no error here, so the failure shows up later, in what the caller expects of
// the text.
std::string File_Text(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Loads just the monster and object tables. The goal check looks up what a stage places there, so
// the same stage text can pass with one directory's tables and be refused with another's.
Content_Tables Tables(const std::filesystem::path& dir)
{
    Content_Tables t;
    std::string monsters = File_Text(dir / "Monster.txt"), objects = File_Text(dir / "Object.txt");
    t.Read_Monster(monsters.data(), monsters.size());
    t.Read_Object(objects.data(), objects.size());
    return t;
}

// One cell to fill in a grid: `col` and `row` run from 0 to 8, and `code` is written as a decimal
// number. A put outside that range matches no cell and is silently left out.
struct Put
{
    int col, row, code;
};

// A grid statement: "." everywhere but the puts.
std::string Grid(const char* layer, const std::vector<Put>& puts)
{
    // Text lines run from column 8 down to column 0, and rows go from left to right. So the put
    // {8, 0, 100} becomes the first cell of the first line under the layer's name, and {0, 0, 6}
    // the first cell of the last line.
    std::string g = std::string(layer) + "\n";
    for (int col = 8; col >= 0; --col) {
        for (int row = 0; row < 9; ++row) {
            std::string cell = ".";
            // The loop does not stop at a match, so of two puts on one cell the later one is
            // written.
            for (const Put& p : puts)
                if (p.col == col && p.row == row)
                    cell = std::to_string(p.code);
            g += (row ? " " : "") + cell;
        }
        g += "\n";
    }
    return g;
}

// The goals, then one area of the whole grid with what it holds; kinds 4.
std::string Stage(const std::string& goals, const std::string& area = "", const std::string& mask = "mask 0 0 8 8\n")
{
    // The goals come first so that the nth goal line is line n of the text, which the expected
    // refusals rely on. `area` lands between the area's header and its mask; a case that adds a
    // second area appends it after the whole string, with a mask and spawn of its own.
    return goals + "kinds 4\nmoves 20\nscores 100 200 300\narea 0\n" + area + mask + "spawn 8 0-8\n";
}

// A hand-written description's name, Stage_NNN.txt (the plan and its tools stand beside them).
bool Is_Stage_Name(const std::string& name)
{
    // `sscanf` returns 1 once the number is read, whether or not ".txt" follows; only `%n` shows
    // that the literal matched too. It leaves `used` at 0 otherwise, and comparing it with the
    // length refuses a tail: "Stage_7.txt.bak" matches 11 of its 15 characters.
    int n = 0, used = 0;
    return std::sscanf(name.c_str(), "Stage_%d.txt%n", &n, &used) == 1 && used == static_cast<int>(name.size());
}

// The width pads but does not cut: 1 gives Stage_001.txt, and 1000 gives Stage_1000.txt.
std::string File_Of(int number)
{
    char name[32];
    std::snprintf(name, sizeof(name), "Stage_%03d.txt", number);
    return name;
}

// The description of stage number refused with "FILE: " and the refusal, or
// passing when the refusal is "", and read whole with the check off.
void Expect_Refusal(const Content_Tables& tables, const std::string& text, const char* refusal, int number)
{
    const std::string file = File_Of(number);
    Map_Stage stage;
    std::string messages;
    // The first read has the tables, which switches the goal check on.
    bool ok = Stage_Text_Read(file, number, text, &tables, stage, messages);
    // Only the first message gets its file name and the last its line end here. A case that
    // expects two faults therefore has to write the line break and the second "Stage_001.txt: "
    // inside its own refusal.
    std::string want = *refusal ? file + ": " + std::string(refusal) + "\n" : "";
    EXPECT_EQ(messages, want);
    // The return value and the messages must agree: a stage is refused exactly when something is
    // reported.
    EXPECT_EQ(ok, want.empty());
    std::string unchecked;
    Map_Stage again;
    // Without tables the same text must read, even when it was refused above. That shows the
    // refusal came from the goal check and not from a slip in the test's grid or statements. The
    // second read gets its own stage and messages, so nothing left by the first can colour the
    // result.
    EXPECT_TRUE(Stage_Text_Read(file, number, text, nullptr, again, unchecked)) << unchecked;
}

} // namespace

TEST(Stage_Check, EachUnreachableGoalIsRefusedAndEachReachableOnePasses)
{
    const Content_Tables tables = Tables(std::filesystem::path(KZQ_FIXTURES_DIR) / "tables");
    std::vector<Put> slates;
    // One slate in each of the nine columns, with codes going round 20, 21, 22. All three codes
    // count as slates, so a goal of 9 passes and a goal of 10 is refused with "the map holds 9".
    for (int col = 0; col < 9; ++col)
        slates.push_back({col, 0, 20 + col % 3});
    const std::string nine_slates = Grid("bottom", slates);
    // Codes 140 and 142 differ, yet both count toward a goal of type 140, which makes two stones.
    const std::string two_stones = Grid("main", {{4, 4, 140}, {4, 5, 142}});
    // The counts are worked out by hand. For goal 6, codes 6, 55 and 205 are purple and 5 is not,
    // so the map holds 3. For gold road, the mask 0 0 0 8 leaves nine cells and the slate takes
    // one, giving 8; over the whole field 81 cells less one live slate give exactly the 80 asked
    // for. A colour the stage deals has no such limit: goal 4 40 passes on an empty map.
    struct Case
    {
        const char* name;
        std::string text;
        const char* refusal; // "" when the stage passes
        // Stage 1 suits every case but those with stone goals, which would be refused for their
        // stage number before 501 and so name 501 themselves.
        int number = 1;
    } cases[] = {
        // goal types
        {"a type no goal has", Stage("goal 7 10\n"), "line 1: goal 7 10: no goal is of type 7"},
        {"a written goal of type 0", Stage("goal 0 5\n"), "line 1: goal 0 5: no goal is of type 0"},
        {"score, made in play", Stage("goal 10 5000\n"), ""},
        {"specials, made in play", Stage("goal 50 3\ngoal 53 1\n"), ""},
        // colours
        {"a colour the stage deals", Stage("goal 4 40\n"), ""},
        {"a colour it neither deals nor holds", Stage("goal 5 15\n"),
         "line 1: goal 5 15: blue blocks: the stage deals colours 1-4 and the map holds none"},
        {"a colour it holds too few of, as plain, special and timebomb blocks",
         Stage("goal 6 4\n", Grid("main", {{0, 0, 6}, {0, 4, 55}, {8, 8, 205}, {2, 2, 5}})),
         "line 1: goal 6 4: purple blocks: the stage deals colours 1-4 and the map holds 3"},
        {"a colour it holds enough of", Stage("goal 6 2\n", Grid("main", {{0, 0, 6}, {0, 4, 75}})), ""},
        // objects and monsters
        {"an object goal without the object", Stage("goal 101 1\n"),
         "line 1: goal 101 1: objects of id 101: the map holds none"},
        {"an object goal with another object", Stage("goal 102 1\n", "object 0 3 3\n"),
         "line 1: goal 102 1: objects of id 102: the map holds none"},
        {"an object of the goal's id", Stage("goal 102 1\n", "object 1 3 3\n"), ""},
        {"a monster goal without a monster", Stage("goal 220 1\n"), "line 1: goal 220 1: monsters: the map holds none"},
        {"a monster the tables lack", Stage("goal 220 1\n", "monster 5 4 4\n"),
         "line 1: goal 220 1: monsters: the map holds none"},
        {"more monsters than stand there", Stage("goal 220 2\n", "monster 12 4 4\n"),
         "line 1: goal 220 2: monsters: the map holds 1"},
        {"a monster", Stage("goal 220 1\n", "monster 3 4 4\n"), ""},
        // things on the map, counted on cells in play only
        {"a crown outside the field",
         Stage("goal 100 3\n", Grid("main", {{8, 0, 100}, {8, 4, 100}, {0, 0, 100}}), "mask 1 0 8 8\n"),
         "line 1: goal 100 3: crowns: the map holds 2"},
        {"crowns", Stage("goal 100 2\n", Grid("main", {{8, 0, 100}, {8, 4, 100}})), ""},
        {"slates", Stage("goal 20 10\n", nine_slates), "line 1: goal 20 10: slates: the map holds 9"},
        {"all the slates", Stage("goal 20 9\n", nine_slates), ""},
        {"live slates", Stage("goal 40 2\n", Grid("bottom", {{0, 0, 40}})),
         "line 1: goal 40 2: live slates: the map holds 1"},
        {"petrified blocks", Stage("goal 90 1\n"), "line 1: goal 90 1: petrified blocks: the map holds none"},
        {"a petrified block", Stage("goal 91 1\n", Grid("main", {{3, 3, 92}})), ""},
        {"ice-box treasures", Stage("goal 230 1\n"), "line 1: goal 230 1: ice-box treasures: the map holds none"},
        {"gold road beyond the field and under a slate",
         Stage("goal 130 10\n", Grid("bottom", {{0, 0, 21}}), "mask 0 0 0 8\n"),
         "line 1: goal 130 10: gold-road cells: the map holds 8"},
        {"gold road over the field but its slates", Stage("goal 130 80\n", Grid("bottom", {{0, 0, 40}, {4, 4, 130}})),
         ""},
        {"holy grails without a dish", Stage("goal 30 1\n", Grid("main", {{8, 4, 30}})),
         "line 1: goal 30 1: holy grails: the map has no dish to bring them to"},
        {"more holy grails than stand there", Stage("goal 30 2\n", Grid("main", {{8, 4, 30}}) + "dish 0 4\n"),
         "line 1: goal 30 2: holy grails: the map holds 1"},
        {"holy grails and a dish", Stage("goal 30 1\n", Grid("main", {{8, 4, 30}}) + "dish 0 4\n"), ""},
        // stones count area by area: goal i for area position i (from stage 501, where squares match)
        {"stones", Stage("goal 140 3\n", two_stones), "line 1: goal 140 3: stones of area position 0: the map holds 2",
         501},
        {"stones of an area the stage lacks", Stage("goal 140 2\ngoal 140 1\n", two_stones),
         "line 2: goal 140 1: stones of area position 1: the stage has no such area", 501},
        {"stones area by area",
         Stage("goal 140 2\ngoal 140 1\n", two_stones) + "area 1\n" + Grid("main", {{0, 0, 141}}) +
             "mask 0 0 8 8\nspawn 8 0-8\n",
         "", 501},
        // every fault of a stage, each on its own line
        {"two faults", Stage("goal 7 1\n# a comment between\ngoal 5 2\n"),
         "line 1: goal 7 1: no goal is of type 7\nStage_001.txt: line 3: goal 5 2: blue blocks: the stage deals "
         "colours 1-4 and the map holds none"},
    };
    for (const Case& c : cases) {
        // The trace puts the case's name on failures raised inside `Expect_Refusal`, whose own
        // lines are the same for all cases.
        SCOPED_TRACE(c.name);
        Expect_Refusal(tables, c.text, c.refusal, c.number);
    }
}

TEST(Stage_Check, EveryStageOfThePackCanBeWon)
{
    // The pack is checked against the tables it ships with, since the monsters and objects its
    // stages place are looked up there.
    const Content_Tables tables = Tables(std::filesystem::path(KZQ_SOURCE_DIR) / "content" / "Images");
    std::vector<std::filesystem::path> files;
    // The directory also holds files that are not stages, and its iteration order is unspecified.
    // Filtering by name and then sorting gives the same list, and so the same order of failures,
    // on every machine.
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(KZQ_SOURCE_DIR) / "tools" / "stages"))
        if (Is_Stage_Name(e.path().filename().string()))
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    // With no files found the loop below would pass without checking anything, so a wrong
    // directory or name pattern has to fail here.
    ASSERT_GE(files.size(), 20u);
    for (const auto& f : files) {
        Map_Stage stage;
        std::string messages;
        // Skips the six characters of "Stage_"; `atoi` then stops at the dot, so "Stage_031.txt"
        // gives 31. `Is_Stage_Name` has already made sure that a number stands there. The number
        // has to be the real one, because some goals are allowed only from a certain stage on.
        const int number = std::atoi(f.filename().string().c_str() + 6);
        EXPECT_TRUE(Stage_Text_Read(f.filename().string(), number, File_Text(f), &tables, stage, messages)) << messages;
    }
}

TEST(Stage_Check, AGoalTheBoardNeverCountsOnThatStageOrInThatPlaceIsRefused)
{
    const Content_Tables tables = Tables(std::filesystem::path(KZQ_FIXTURES_DIR) / "tables");
    // These maps hold enough for the counts asked of them: two stones, two crowns and two slates
    // against goals of 2. A refusal in those cases then comes from the stage number or the order
    // of the goals, not from a shortage.
    const std::string stones = Grid("main", {{4, 4, 140}, {4, 5, 141}});
    const std::string crowns = Grid("main", {{8, 0, 100}, {8, 4, 100}});
    const std::string slates = Grid("bottom", {{0, 0, 20}, {0, 1, 20}});
    struct Case
    {
        const char* name;
        std::string text;
        // No default here: the stage number is part of what these cases test.
        int number;
        const char* refusal; // "" when the stage passes
    } cases[] = {
        // stone goals count squares of four, and squares match from stage 501
        {"a stone goal on stage 500", Stage("goal 140 2\n", stones), 500,
         "line 1: goal 140 2: a stone goal counts squares of four, which match from stage 501"},
        {"a stone goal on stage 501", Stage("goal 140 2\n", stones), 501, ""},
        {"stones as obstacles before 501", Stage("goal 4 10\n", stones), 7, ""},
        // a rocket of either way counts toward goal 50
        {"rockets as goal 51", Stage("goal 51 4\n"), 9,
         "line 1: goal 51 4: rockets of either way count toward goal 50, and goal 51 never counts"},
        {"rockets as goal 50", Stage("goal 50 4\n"), 9, ""},
        // the first goal decides which later goals count
        {"a score goal second", Stage("goal 4 10\ngoal 10 4000\n"), 5,
         "line 2: goal 10 4000: a score goal never counts behind a green goal as the first goal"},
        {"a score goal behind stones", Stage("goal 140 2\ngoal 10 4000\n", stones), 501,
         "line 2: goal 10 4000: a score goal never counts behind a stone goal as the first goal"},
        {"a colour behind an object", Stage("goal 101 1\ngoal 3 15\n", "object 0 3 3\n"), 14,
         "line 2: goal 3 15: a yellow goal never counts behind a goal of objects as the first goal"},
        {"a colour behind a score", Stage("goal 10 3000\ngoal 2 10\n"), 9,
         "line 2: goal 2 10: an orange goal never counts behind a score goal as the first goal"},
        {"a colour behind slates", Stage("goal 20 2\ngoal 1 10\n", slates), 9,
         "line 2: goal 1 10: a red goal never counts behind a slate goal as the first goal"},
        {"a special behind a colour", Stage("goal 1 10\ngoal 52 2\n"), 9,
         "line 2: goal 52 2: a goal of specials never counts behind a red goal as the first goal"},
        {"a colour behind specials", Stage("goal 50 2\ngoal 1 10\n"), 9,
         "line 2: goal 1 10: a red goal never counts behind a goal of specials as the first goal"},
        {"crowns behind a monster", Stage("goal 220 1\ngoal 100 2\n", crowns + "monster 3 4 4\n"), 9,
         "line 2: goal 100 2: a crown goal never counts behind a monster goal as the first goal"},
        // gold roads grow only from gold
        {"a gold goal without a gold cell", Stage("goal 130 20\n"), 9,
         "line 1: goal 130 20: gold-road cells: the map has no gold cell (bottom 130) for the road to grow from"},
        {"a gold goal with one", Stage("goal 130 20\n", Grid("bottom", {{0, 4, 130}})), 9, ""},
        // what does count behind the first goal
        {"colours behind a colour", Stage("goal 1 10\ngoal 2 10\ngoal 3 10\n"), 9, ""},
        {"crowns behind a colour", Stage("goal 1 10\ngoal 100 2\n", crowns), 9, ""},
        {"crowns behind an object", Stage("goal 101 1\ngoal 100 2\n", crowns + "object 0 3 3\n"), 9, ""},
        {"holy grails behind specials", Stage("goal 52 2\ngoal 30 1\n", Grid("main", {{8, 4, 30}}) + "dish 0 4\n"), 9,
         ""},
        {"stones behind stones, area by area",
         Stage("goal 140 2\ngoal 140 1\n", stones) + "area 1\n" + Grid("main", {{0, 0, 141}}) +
             "mask 0 0 8 8\nspawn 8 0-8\n",
         600, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stage must also read with the check off, so a goal in the wrong place is a matter
        // for the check alone and not for the grammar of the text.
        Expect_Refusal(tables, c.text, c.refusal, c.number);
    }
}
