// The stages of the plan: a plan line that does not read is refused naming
// its file and line; a stage number gives the same description every time,
// pinned for a few stages of a small plan (tests/fixtures/plan); the build
// takes a stage only with a search result of this plan inside its band, and a
// hand-written stage takes the place of the plan's; and the pack's own plan
// brings in every goal, obstacle, monster and object the board allows.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "Stage_Check.h"
#include "Stage_Text.h"
#include "core/data/Content_Tables.h"
#include "stages/Stage_Plan.h"
#include "support/TempDir.h"

namespace {

// Both paths are set at build time, so the tests do not depend on the directory they are started
// from.
const std::filesystem::path Source = KZQ_SOURCE_DIR;
// Holds the small plan and the pinned stage texts that the generator's output is compared with.
const std::filesystem::path Fixtures = std::filesystem::path(KZQ_FIXTURES_DIR) / "plan";

// A missing file gives an empty text here, which for the pinned descriptions shows up as a
// mismatch.
std::string File_Text(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Read once, on the first call, and shared by reference afterwards; the generator and the checks
// ask for it hundreds of times. Building it in a lambda lets the tables be const from then on.
// These are the shipped tables, so the small plan is tested with the pack's real monsters and
// objects.
const Content_Tables& Tables()
{
    static const Content_Tables t = [] {
        Content_Tables tables;
        std::string m = File_Text(Source / "content/Images/Monster.txt");
        std::string o = File_Text(Source / "content/Images/Object.txt");
        tables.Read_Monster(m.data(), m.size());
        tables.Read_Object(o.data(), o.size());
        return tables;
    }();
    return t;
}

// Uses `EXPECT_TRUE` because gtest's `ASSERT` macros work only in functions that return void. A
// plan that fails to read is still returned, so a caller that dereferences `Find` depends on the
// plan having read.
Stage_Plan Plan_Of(const std::filesystem::path& path)
{
    Stage_Plan plan;
    std::string error;
    EXPECT_TRUE(Stage_Plan_Read(path.filename().string(), File_Text(path), Tables(), plan, error)) << error;
    return plan;
}

std::string Name_Of(int n)
{
    char name[32];
    std::snprintf(name, sizeof(name), "Stage_%03d.txt", n);
    return name;
}

// A search result of stage n's description, with these moves and wins.
Stage_Tune Tune_Of(const Stage_Plan& plan, int n, int moves, int wins)
{
    // Stage `n` must lie in one of the plan's ranges, as the result of `Find` is dereferenced. The
    // key is taken from a description generated with the plan's own moves, and still fits a result
    // with other moves because moves do not enter the key. Wins are out of 20, so 12 stands for 60
    // %.
    Stage_Tune t;
    t.Moves = moves;
    t.Key = Stage_Generate(*plan.Find(n), Tables(), n).Key;
    t.Wins = wins;
    t.Seeds = 20;
    return t;
}

} // namespace

TEST(Stage_Plan, EachFaultyLineIsRefusedNamingTheFileAndLine)
{
    // Complete but for its range, and valid as it stands, so a case that adds a field to it brings
    // in just the one fault it is about.
    const std::string good = "shapes=full goals=colour moves=20 stars=10,20,30";
    struct Case
    {
        const char* name;
        std::string text;
        const char* refusal; // "" when the plan reads
    } cases[] = {
        {"a plan of one line", "# the first stages\n25-40 " + good + "\n", ""},
        {"every field",
         "25-40 shapes=full,vee areas=1-2 goals=monster,object obstacles=none,frost,timebomb "
         "monsters=0,10 objects=101,102 kinds=4-6 moves=20-30 stars=10,20,30\n",
         ""},
        {"an unknown goal", "25-40 shapes=full goals=colour,jelly moves=20 stars=10,20,30\n",
         "Plan.txt: line 1: unknown goal \"jelly\""},
        {"an unknown obstacle", "\n25-40 " + good + " obstacles=frost,vines\n",
         "Plan.txt: line 2: unknown obstacle \"vines\""},
        {"a monster the table lacks", "25-40 " + good + " monsters=0,7\n", "Plan.txt: line 1: unknown monster \"7\""},
        {"an object the table lacks", "25-40 " + good + " objects=103\n", "Plan.txt: line 1: unknown object \"103\""},
        {"an unknown shape", "25-40 shapes=star goals=colour moves=20 stars=10,20,30\n",
         "Plan.txt: line 1: unknown shape \"star\""},
        {"an unknown field", "25-40 " + good + " colours=4\n", "Plan.txt: line 1: unknown field \"colours\""},
        {"a range over another line's", "25-40 " + good + "\n# and then\n40-50 " + good + "\n",
         "Plan.txt: line 3: the range 40-50 overlaps line 1"},
        {"a range inside another line's", "25-40 " + good + "\n30-31 " + good + "\n",
         "Plan.txt: line 2: the range 30-31 overlaps line 1"},
        {"a range past 1000", "990-1001 " + good + "\n",
         "Plan.txt: line 1: the range \"990-1001\" is not FROM-TO within 1-1000"},
        {"a range backwards", "40-25 " + good + "\n",
         "Plan.txt: line 1: the range \"40-25\" is not FROM-TO within 1-1000"},
        {"stones before 501", "495-510 shapes=full goals=stone moves=20 stars=10,20,30\n",
         "Plan.txt: line 1: stones come from stage 501, where squares match"},
        {"a monster goal without monsters", "25-40 shapes=full goals=monster moves=20 stars=10,20,30\n",
         "Plan.txt: line 1: a monster goal needs monsters"},
        {"no goals", "25-40 shapes=full moves=20 stars=10,20,30\n", "Plan.txt: line 1: the line names no goals"},
        {"stars that do not climb", "25-40 shapes=full goals=colour moves=20 stars=10,10,30\n",
         "Plan.txt: line 1: stars needs three points a move, each bigger than the one before"},
        {"kinds past six", "25-40 " + good + " kinds=4-7\n", "Plan.txt: line 1: kinds needs 3-6 or a range of them"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new plan for each case; nearly all of them use the range 25-40, and ranges kept from
        // an earlier case could be taken for overlaps.
        Stage_Plan plan;
        std::string error;
        // An empty refusal means the plan must read, and then `error` has to stay empty as well.
        EXPECT_EQ(Stage_Plan_Read("Plan.txt", c.text, Tables(), plan, error), !*c.refusal);
        EXPECT_EQ(error, c.refusal);
    }
}

TEST(Stage_Plan, AStageNumberAlwaysGivesTheSameDescription)
{
    const Stage_Plan plan = Plan_Of(Fixtures / "Plan.txt");
    // Stops the test here if the plan did not read, before `Find` is dereferenced below.
    ASSERT_EQ(plan.Lines.size(), 2u);
    // Gathers the five texts to show that they all differ: a generator that ignored the stage
    // number would pass the comparison of a stage with itself.
    std::set<std::string> texts;
    for (int n : {30, 31, 32, 520, 521}) {
        SCOPED_TRACE(n);
        const Stage_Made made = Stage_Generate(*plan.Find(n), Tables(), n);
        // A second call with the same arguments must give the same bytes. The recorded search
        // results depend on this, as they are matched to a stage by the key of a newly generated
        // description.
        EXPECT_EQ(made.Text, Stage_Generate(*plan.Find(n), Tables(), n).Text);
        texts.insert(made.Text);
        // a description the content check takes, with its own moves
        Map_Stage stage;
        std::string messages;
        EXPECT_TRUE(Stage_Text_Read(Name_Of(n), n, made.Text, &Tables(), stage, messages)) << messages;
        // With no moves passed, the text carries the plan's own count.
        EXPECT_EQ(stage.Info.Move_Count, made.Plan_Moves);
        // other moves: another text of the same key
        const Stage_Made more = Stage_Generate(*plan.Find(n), Tables(), n, made.Plan_Moves + 5);
        EXPECT_NE(more.Text, made.Text);
        EXPECT_EQ(more.Key, made.Key);
    }
    EXPECT_EQ(texts.size(), 5u);
    // fewer colours on the same board: the two colour goals stay two colours the stage deals
    const Stage_Made two_colours = Stage_Generate(*plan.Find(30), Tables(), 30, 0, 3);
    Map_Stage dealt;
    std::string messages;
    ASSERT_TRUE(Stage_Text_Read(Name_Of(30), 30, two_colours.Text, &Tables(), dealt, messages)) << messages;
    EXPECT_EQ(dealt.Info.Block_Kind_Count, 3);
    // Colour goals have the colour's number as their type, so at most 3 means that the stage deals
    // it. Moving two goals down into a smaller set could make them the same colour, hence the
    // check that they differ.
    EXPECT_LE(dealt.Info.Target_Type_0, 3);
    EXPECT_LE(dealt.Info.Target_Type_1, 3);
    EXPECT_NE(dealt.Info.Target_Type_0, dealt.Info.Target_Type_1);
    // The number of colours stays out of the key, just as the moves do, so a result that deals
    // fewer colours still belongs to its plan.
    EXPECT_EQ(two_colours.Key, Stage_Generate(*plan.Find(30), Tables(), 30).Key);
    // pinned: a slate stage in frost, and a stone stage of the time machine
    for (int n : {31, 520})
        EXPECT_EQ(Stage_Generate(*plan.Find(n), Tables(), n).Text, File_Text(Fixtures / Name_Of(n))) << n;
}

TEST(Stage_Plan, TheBandsClimbInRunsOfTenAndEveryTenthIsEasy)
{
    // In these cases the last digit decides: 1 and 3 give 50-100 %, 4 and 6 give 35-85 %, 7 and 9
    // give 20-65 %, and 0 goes back to 50-100 %. So 399 is among the hardest while 400 is easy.
    struct Case
    {
        int stage, least, most;
    } cases[] = {
        {1, 50, 100},  {3, 50, 100},   {4, 35, 85},    {6, 35, 85},   {7, 20, 65},    {9, 20, 65},
        {10, 50, 100}, {100, 50, 100}, {200, 50, 100}, {399, 20, 65}, {400, 50, 100}, {1000, 50, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(Stage_Band_Of(c.stage).Least, c.least);
        EXPECT_EQ(Stage_Band_Of(c.stage).Most, c.most);
    }
    // Stage 7's band is 20-65 %. Its lower end is included: 4 of 20 is exactly 20 %. 3 of 20 is 15
    // % and 14 of 20 is 70 %, one just below and one just above.
    EXPECT_TRUE(Stage_Band_Of(7).Holds(4, 20));
    EXPECT_FALSE(Stage_Band_Of(7).Holds(3, 20));
    EXPECT_FALSE(Stage_Band_Of(7).Holds(14, 20));
}

TEST(Stage_Plan, TheBuildTakesOnlyASearchResultOfThisPlanInsideItsBand)
{
    const Stage_Plan plan = Plan_Of(Fixtures / "Plan.txt");
    const Plan_Line& line = *plan.Find(31);
    // Starts empty and is filled step by step, so each call below differs from the one before only
    // in the result recorded for stage 31.
    Stage_Tuning tuning;
    std::string text, error;
    EXPECT_FALSE(Stage_Tuned(line, Tables(), tuning, 31, text, error));
    EXPECT_EQ(error, "stage 31 (plan line 2): no difficulty search result for this plan (run kzq_stage_search)");
    tuning[31] = Tune_Of(plan, 31, 27, 12);
    // Flipping one bit gives a key that surely differs, while the moves and wins would pass.
    tuning[31].Key ^= 1; // the result of another plan
    EXPECT_FALSE(Stage_Tuned(line, Tables(), tuning, 31, text, error));
    // The same message as with no result at all: a result whose key does not fit counts as
    // missing, and the search has to be run again.
    EXPECT_EQ(error, "stage 31 (plan line 2): no difficulty search result for this plan (run kzq_stage_search)");
    // The key fits this time, so the band decides: 3 of 20 is 15 %, below the 50 % that stage 31
    // needs.
    tuning[31] = Tune_Of(plan, 31, 27, 3);
    EXPECT_FALSE(Stage_Tuned(line, Tables(), tuning, 31, text, error));
    EXPECT_EQ(error, "stage 31 (plan line 2): the difficulty search left it at 3/20 wins with 27 moves, outside its "
                     "band of 50-100 %");
    // 12 of 20 is 60 %, inside the band.
    tuning[31] = Tune_Of(plan, 31, 27, 12);
    EXPECT_TRUE(Stage_Tuned(line, Tables(), tuning, 31, text, error)) << error;
    // The text must be the one generated with the search's 27 moves, not with the plan's own
    // count.
    EXPECT_EQ(text, Stage_Generate(line, Tables(), 31, 27).Text);
    // The line breaks on both sides make this match the whole statement; "moves 270" would not do.
    EXPECT_NE(text.find("\nmoves 27\n"), std::string::npos);

    // the record's own form, read back as written
    Stage_Tuning again;
    // Writing and reading must be exact opposites for the key as well, because a single changed
    // digit would turn the result into one of another plan.
    EXPECT_TRUE(Stage_Tuning_Read("Tuned.txt", Stage_Tuning_Text(tuning), again, error)) << error;
    EXPECT_EQ(again[31].Moves, 27);
    EXPECT_EQ(again[31].Key, tuning[31].Key);
    // a result with fewer colours than the plan's deals them
    tuning[31].Kinds = 3;
    // `again` already holds stage 31 from the read before, so the new result, with its colours,
    // has to take the place of the old one.
    EXPECT_TRUE(Stage_Tuning_Read("Tuned.txt", Stage_Tuning_Text(tuning), again, error)) << error;
    EXPECT_EQ(again[31].Kinds, 3);
    // Builds from the record as read back, so the number of colours has to survive the file and
    // then reach the description.
    EXPECT_TRUE(Stage_Tuned(line, Tables(), again, 31, text, error)) << error;
    EXPECT_NE(text.find("\nkinds 3\n"), std::string::npos);
    // In order: no key, more wins than seeds, a stage past 1000, no fields that read, two colours
    // where three is the least, and "kinds" without its number. All six get the same message,
    // which states the form of a line and not the particular fault.
    for (const char* bad : {"031 27 12/20\n", "031 27 0000abcd 21/20\n", "1001 27 0000abcd 2/20\n", "031 x\n",
                            "031 27 0000abcd 2/20 kinds 2\n", "031 27 0000abcd 2/20 kinds\n"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Stage_Tuning_Read("Tuned.txt", bad, again, error));
        EXPECT_EQ(error, "Tuned.txt: line 1: not \"STAGE MOVES KEY WINS/SEEDS [kinds N]\"");
    }
}

TEST(Stage_Plan, TheToolWritesThePlansStagesAndAHandWrittenOneTakesItsPlace)
{
    TempDir dir;
    const Stage_Plan plan = Plan_Of(Fixtures / "Plan.txt");
    Stage_Tuning tuning;
    // 15 of 20 is 75 %, inside the 50-100 % band that all five stages share, so none is refused
    // for its difficulty. The 22 moves turn up again in the text compared below.
    for (int n : {30, 31, 32, 520, 521})
        tuning[n] = Tune_Of(plan, n, 22, 15);
    {
        // Both streams are temporaries, closed and flushed at the end of their statements, so the
        // files are complete before the tool starts.
        std::ofstream(dir.file("Tuned.txt")) << Stage_Tuning_Text(tuning);
        // The content is no stage description, only a comment; the file's name is what ties it to
        // stage 31.
        std::ofstream(dir.file("Stage_031.txt")) << "# written by hand\n";
    }
    std::filesystem::create_directories(dir.file("out"));
    const std::string tool = std::string(KZQ_BINARY_DIR) + "/tools/kzq_stage_plan";
    // Runs the built tool in a shell. The arguments are the plan, the search results, the output
    // directory with its closing slash, and then the hand-written stages. The quotes keep paths
    // with spaces whole, and the tool's messages go to err.txt, which each run overwrites.
    auto run = [&](const std::string& tuned) {
        const std::string cmd = "'" + tool + "' write --tables '" + (Source / "content/Images").string() + "' '" +
                                (Fixtures / "Plan.txt").string() + "' '" + tuned + "' '" + dir.file("out") + "/' '" +
                                dir.file("Stage_031.txt") + "' 2>'" + dir.file("err.txt") + "'";
        const int status = std::system(cmd.c_str());
        // `system` returns a wait status, not the exit code. A tool ended by a signal gives -1,
        // which matches neither the 0 nor the 1 expected below.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    ASSERT_EQ(run(dir.file("Tuned.txt")), 0) << dir.read("err.txt");
    std::set<std::string> written;
    for (const auto& e : std::filesystem::directory_iterator(dir.file("out")))
        written.insert(e.path().filename().string());
    // Comparing the whole set shows two things at once: stage 31 was left to the hand-written
    // file, and nothing else was written.
    EXPECT_EQ(written, (std::set<std::string>{"Stage_030.txt", "Stage_032.txt", "Stage_520.txt", "Stage_521.txt"}));
    // The tool must write what the library generates with the recorded moves, byte for byte.
    EXPECT_EQ(File_Text(dir.file("out/Stage_520.txt")), Stage_Generate(*plan.Find(520), Tables(), 520, 22).Text);

    // one stage without its result: named, and nothing written
    std::filesystem::remove_all(dir.file("out"));
    // The directory is made anew so that files of the first run cannot be mistaken for output of
    // the second.
    std::filesystem::create_directories(dir.file("out"));
    // Stages 30, 32 and 520 keep good results, so the empty directory at the end shows that one
    // missing result holds back all the others too.
    tuning.erase(521);
    std::ofstream(dir.file("Tuned.txt")) << Stage_Tuning_Text(tuning);
    EXPECT_EQ(run(dir.file("Tuned.txt")), 1);
    // The message begins with the plan's path just as it was given on the command line, whereas
    // `Plan_Of` passes only the file's name.
    EXPECT_EQ(dir.read("err.txt"), (Fixtures / "Plan.txt").string() +
                                       ": stage 521 (plan line 3): no difficulty search result for this plan (run "
                                       "kzq_stage_search)\n");
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("out")));
}

// What the pack's stages hold, by stage number: every description, hand-written
// or from the plan with its recorded moves.
TEST(Stage_Plan, ThePacksStagesBringInEveryGoalObstacleMonsterAndObjectTheBoardAllows)
{
    const Stage_Plan plan = Plan_Of(Source / "tools/stages/Plan.txt");
    Stage_Tuning tuning;
    std::string error;
    // Without the records each planned stage would fail below, so the test ends here with the one
    // error that matters.
    ASSERT_TRUE(Stage_Tuning_Read("Tuned.txt", File_Text(Source / "tools/stages/Tuned.txt"), tuning, error)) << error;
    // what stands on stages 1-500, and on 501-1000
    std::set<std::string> seen[2];
    // There may be no gaps: each number needs a hand-written file or a plan line with a fitting
    // result. The first stage that lacks both, or does not read, ends the test, since the sets
    // would be incomplete after it.
    for (int n = 1; n <= 1000; ++n) {
        SCOPED_TRACE(n);
        // Looked for before the plan, so that a hand-written stage wins here as it does in the
        // tool.
        const std::filesystem::path hand = Source / "tools/stages" / Name_Of(n);
        std::string text;
        if (std::filesystem::exists(hand))
            text = File_Text(hand);
        else if (const Plan_Line* line = plan.Find(n))
            ASSERT_TRUE(Stage_Tuned(*line, Tables(), tuning, n, text, error)) << error;
        else
            FAIL() << "no description";
        Map_Stage stage;
        std::string messages;
        ASSERT_TRUE(Stage_Text_Read(Name_Of(n), n, text, &Tables(), stage, messages)) << messages;
        // The comparison serves as the index: 500 goes to `seen[0]` and 501 to `seen[1]`.
        std::set<std::string>& s = seen[n > 500];
        // Type 0 means that the goal is not used. The six colours are entered as one, so a goal of
        // type 4 becomes "goal 1", and 51 is entered as 50 because rockets of either way count
        // toward goal 50.
        for (int type : {stage.Info.Target_Type_0, stage.Info.Target_Type_1, stage.Info.Target_Type_2})
            if (type)
                s.insert("goal " + std::to_string(type >= 1 && type <= 6 ? 1 : type == 51 ? 50 : type));
        for (int a = 0; a < stage.Area_Total; ++a) {
            const DATA_AREA_INFO& area = stage.Area[a];
            for (int k = 0; k < MAP_CELLS; ++k) {
                const int m = area.Main_Grid[k];
                // The top and bottom grids may be absent; their cells then read as 0, which none
                // of the ranges below includes.
                const int top = area.Top_Grid ? area.Top_Grid[k] : 0;
                const int bottom = area.Bottom_Grid ? area.Bottom_Grid[k] : 0;
                // Each layer is tested against its own codes, so the same number in another layer
                // is not counted: 95 is frost only in the top grid. A cell can add one thing from
                // each of the three layers, as with a block that stands in frost on a slate.
                if (m >= 10 && m <= 19)
                    s.insert("metal");
                if (m >= 90 && m <= 94)
                    s.insert("rock");
                if (m >= 140 && m <= 142)
                    s.insert("stone");
                if (m == 145 || m == 146)
                    s.insert("treasure");
                if (m >= 150 && m <= 209)
                    s.insert("time bomb");
                if (top == 95)
                    s.insert("frost");
                if (top >= 110 && top <= 119)
                    s.insert("box");
                if (top == 120)
                    s.insert("chain");
                if (bottom >= 20 && bottom <= 22)
                    s.insert("slate");
                if (bottom == 40)
                    s.insert("live slate");
                if (bottom == 130)
                    s.insert("gold");
            }
            for (int i = 0; i < area.Monster_Total; ++i)
                s.insert("monster " + std::to_string(area.Monster_List[i].ID));
            // An area's object gives its place in the table, while goals and the names below use
            // the id found there: object 0 is entered as "object 101". Monsters are entered by the
            // number the area itself gives.
            for (int i = 0; i < area.Object_Total; ++i)
                s.insert("object " + std::to_string(Tables().Get_OBJECT_INFO(area.Object_List[i].ID)->ID));
        }
    }
    // Everything stages 1-500 must show between them. Stone goals are left out because they are
    // allowed only from 501, and goal 51 because it was entered as 50.
    const std::set<std::string> before_squares = {
        "goal 1",  "goal 10",   "goal 20",   "goal 30",    "goal 40",    "goal 50",   "goal 52",  "goal 53",
        "goal 90", "goal 100",  "goal 101",  "goal 102",   "goal 130",   "goal 220",  "goal 230", "metal",
        "rock",    "treasure",  "time bomb", "frost",      "box",        "chain",     "slate",    "live slate",
        "gold",    "monster 0", "monster 1", "monster 10", "object 101", "object 102"};
    // Looking the things up one by one names each missing one and lets the stages hold more than
    // the list, such as the stones that stand as obstacles.
    for (const std::string& thing : before_squares)
        EXPECT_TRUE(seen[0].count(thing)) << thing << " on no stage of 1-500";
    // stone goals come with the squares of the time machine, and there they are
    // (stones as obstacles break by a neighbour's hit: hand-written stages 7
    // and 18 hold some; the plan brings them in from 501)
    EXPECT_FALSE(seen[0].count("goal 140")) << "a stone goal before 501";
    // Only the two stone entries are required of the later half; the rest has been shown on stages
    // 1-500 already.
    for (const char* thing : {"goal 140", "stone"})
        EXPECT_TRUE(seen[1].count(thing)) << thing << " on no stage of 501-1000";
}
