#include "Board_Fixture.h"
#include "support/board/Board_Place.h"
#include "Frame_Stepper.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "platform/media/AudioEngine.h"
#include "platform/media/AudioRecorder.h"
#include "platform/render/Sprite.h"

namespace {

class Hint : public Board_Fixture
{
protected:
    void SetUp() override
    {
        Board_Fixture::SetUp();
        auto rec = std::make_unique<eng::AudioRecorder>();
        Rec = rec.get();
        eng::AudioEngine::getInstance()->setDevice(std::move(rec));
    }

    void TearDown() override
    {
        eng::AudioEngine::getInstance()->setDevice(nullptr);
        Board_Fixture::TearDown();
    }

    // A one-area stage of the given colours, built and running, showing the board.
    // The area is in play where area has a cell; every cell unless told.
    Stage& Board(const std::string& text, int colours = 3, const std::string& area = Grid("r"))
    {
        Fixture_Stage f;
        f.Goal(0, GOAL_SCORE, 1000).Header(static_cast<uint8_t>(colours), 20, 3000).Area(0, area);
        Stage& s = Build(f);
        Scene->onEnter();
        Place_Blocks(s, text);
        s.Set_Color_Count(static_cast<uint8_t>(colours));
        return s;
    }

    // Where the glow of the last hint stands, as cells.
    std::vector<std::pair<int, int>> Glow(Stage& s)
    {
        std::vector<std::pair<int, int>> cells;
        for (int i = 0; i < s.Get_Hint_Count(); ++i) {
            eng::Sprite* g = s.Get_Hint_Sprite(i);
            if (!g || !g->isVisible())
                continue;
            Slot* c = s.Get_Area()->Collision_Slot(g->getPosition());
            cells.emplace_back(c ? c->Get_Col() : -1, c ? c->Get_Row() : -1);
        }
        return cells;
    }

    int Played(const std::string& name) const
    {
        int n = 0;
        for (const eng::AudioRequest& r : Rec->requests())
            n += r.kind == eng::AudioRequest::Kind::PlayEffect && r.name == name;
        return n;
    }

    eng::AudioRecorder* Rec = nullptr;
};

using Cells = std::vector<std::pair<int, int>>;

// A text board from nine lines, the top line first, with a token per letter:
// 'r' a free red block, 'm' metal, '.' not in play.
std::string Board_Of(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines) {
        for (const char* c = line; *c; ++c) {
            text += *c == 'm' ? "m1" : std::string(1, *c);
            text += c[1] ? " " : "\n";
        }
    }
    return text;
}

// The recorded boards: "# name seed n", then the board's nine lines.
std::map<std::string, std::string> Recorded_Shuffles()
{
    std::ifstream in(std::string(KZQ_FIXTURES_DIR) + "/shuffle/Seeded_Grids.txt");
    std::map<std::string, std::string> out;
    std::string line, name;
    while (std::getline(in, line)) {
        if (line.rfind("# ", 0) == 0)
            name = line.substr(2);
        else if (!line.empty())
            out[name] += line + "\n";
    }
    return out;
}

// A special pair, a 2 x 2 square and lines all on one board.
const std::initializer_list<Cell_Put> kSquareAndLines = {{3, 0, "p"}, {3, 2, "p"}, {2, 1, "p"}, {2, 2, "p"}};

} // namespace

TEST_F(Hint, SearchesSpecialPairsThenSquaresThenLines)
{
    struct Case
    {
        const char* what;
        std::string board;
        int stage;
        Cells glow;
    } cases[] = {
        {"pair before all",
         Still_Board({{7, 3, "g|"}, {7, 4, "b-"}, {3, 0, "p"}, {3, 2, "p"}, {2, 1, "p"}, {2, 2, "p"}}),
         500,
         {{7, 3}, {7, 4}}},
        {"square before line", Still_Board(kSquareAndLines), 500, {{3, 0}, {3, 2}, {2, 1}, {2, 2}}},
        {"no squares below 500", Still_Board(kSquareAndLines), 499, {{3, 0}, {2, 1}, {2, 2}}},
        {"X X _ X from the right-hand X",
         Still_Board({{4, 2, "g"}, {4, 3, "g"}, {4, 5, "g"}}),
         0,
         {{4, 5}, {4, 3}, {4, 2}}},
        {"X _ X with one above the gap, both sides added",
         Still_Board({{4, 2, "g"}, {4, 4, "g"}, {5, 3, "g"}}),
         0,
         {{5, 3}, {4, 2}, {4, 4}}},
        {"a rocket lines up by its colour",
         Still_Board({{4, 2, "g|"}, {4, 3, "g"}, {4, 5, "g"}}),
         0,
         {{4, 5}, {4, 3}, {4, 2}}},
    };
    for (const Case& c : cases) {
        Stage& s = Board(c.board);
        G.Info.Set_Stage_Select(c.stage);
        EXPECT_TRUE(s.Find_Match(true)) << c.what;
        EXPECT_EQ(s.Get_Hint_Shown(), 1) << c.what;
        EXPECT_EQ(Glow(s), c.glow) << c.what;
    }
}

TEST_F(Hint, NoMoveWithAColourBombBesidePlainBlocksOrAMoverWithoutRoom)
{
    struct Case
    {
        const char* what;
        std::string board;
        int stage;
    } cases[] = {
        {"still board", Still_Board({}), 0},
        {"colour bomb beside plain blocks", Still_Board({{4, 4, "r@"}}), 0},
        {"colour bomb beside a chained rocket", Still_Board({{4, 4, "r@"}, {4, 5, "r|&"}}), 0},
        // the square's block has no movable right neighbour: metal there
        {"square without a movable right neighbour",
         Still_Board({{3, 0, "p"}, {3, 1, "m1"}, {3, 2, "p"}, {2, 1, "p"}, {2, 2, "p"}, {2, 0, "m1"}}), 500},
        // the cell the block would move into holds frost
        {"line whose gap is frozen", Still_Board({{4, 2, "g"}, {4, 3, "g"}, {4, 4, "r~"}, {4, 5, "g"}}), 0},
    };
    for (const Case& c : cases) {
        Stage& s = Board(c.board);
        G.Info.Set_Stage_Select(c.stage);
        EXPECT_FALSE(s.Find_Match(true)) << c.what;
        EXPECT_EQ(s.Get_Hint_Shown(), 1) << c.what; // searched, even with nothing found
        EXPECT_TRUE(Glow(s).empty()) << c.what;
    }
}

TEST_F(Hint, FirstHintAtTheFirstRestThenAfterThreeSecondsWithAnAdditivePulse)
{
    Stage& s = Board(Still_Board({{4, 2, "g"}, {4, 3, "g"}, {4, 5, "g"}}));
    Frame_Stepper step(*Scene);
    EXPECT_EQ(s.Get_Hint_Timer(), 0.0f); // built with the timer at 0, not -3 s
    s.Hint_Step(Frame_Stepper::DT);      // the silent search
    EXPECT_EQ(s.Get_Hint_Started(), 1);
    EXPECT_EQ(s.Get_Hint_Shown(), 0);
    s.Hint_Step(Frame_Stepper::DT); // shown at once
    ASSERT_EQ(s.Get_Hint_Shown(), 1);
    ASSERT_EQ(Glow(s).size(), 3u);
    eng::Sprite* glow = s.Get_Hint_Sprite(0);
    EXPECT_EQ(glow->getBlendFunc(), eng::BlendFunc::ADDITIVE);
    EXPECT_EQ(glow->getColor(), eng::Color3B(0, 0, 0));
    EXPECT_EQ(glow->getSpriteFrame(), Cell(4, 5)->Get_Block()->Get_SPR()->getSpriteFrame());
    step.Steps(42); // 0.7 s: grey at the top of the pulse
    EXPECT_NEAR(glow->getColor().r, 128, 4);
    step.Steps(30); // 0.5 s: black again
    EXPECT_NEAR(glow->getColor().r, 0, 4);

    // a press resets the hint and a release clears the flags: 3 s of rest until the next
    s.Hint_Reset();
    s.Set_Refresh_Test(false);
    EXPECT_FALSE(glow->isVisible());
    EXPECT_EQ(s.Get_Hint_Timer(), -3.0f);
    int frames = 0;
    while (s.Get_Hint_Shown() == 0 && frames < 400) {
        s.Hint_Step(Frame_Stepper::DT);
        ++frames;
    }
    EXPECT_NEAR(frames, 181, 1); // one frame of silent search, then 180 of waiting
    EXPECT_TRUE(glow->isVisible());

    // a hammer's reset hides the glow and keeps both flags
    s.Find_Match_Reset();
    EXPECT_FALSE(glow->isVisible());
    EXPECT_EQ(s.Get_Hint_Shown(), 1);
    EXPECT_EQ(s.Get_Hint_Timer(), -3.0f);
}

TEST_F(Hint, ABoardWithoutMovesIsShuffledAndPlaysOnAfterAboutOnePointThreeFiveSeconds)
{
    Stage& s = Board(Still_Board({{4, 4, "r@"}, {0, 0, "m2"}, {0, 1, "t25"}}), 4);
    s.Set_State(STAGE_PLAY);
    Frame_Stepper step(*Scene);
    CBlock* bomb = Cell(4, 4)->Get_Block();
    CBlock* metal = Cell(0, 0)->Get_Block();
    CBlock* timebomb = Cell(0, 1)->Get_Block();
    s.Hint_Step(Frame_Stepper::DT);
    EXPECT_EQ(s.Get_State(), STAGE_SHUFFLE);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Block_Refresh").size(), 1u);
    EXPECT_EQ(s.Get_Hint_Started(), 1);
    EXPECT_EQ(s.Get_Hint_Shown(), 0);
    EXPECT_EQ(Played("SOUND_ROLLING.wav"), 0);
    step.Steps(6); // the colours roll, with sound from the first block
    EXPECT_GT(Played("SOUND_ROLLING.wav"), 0);
    int frames = 6;
    while (s.Get_State() == STAGE_SHUFFLE && frames < 200) {
        step.Step();
        ++frames;
    }
    EXPECT_EQ(s.Get_State(), STAGE_PLAY);
    EXPECT_NEAR(frames / 60.0, 1.35, 0.04);
    EXPECT_EQ(Played("SOUND_BLOCK_CHANGE_BOMB.wav"), 1);
    // kept: the colour bomb, the metal, the timebomb
    EXPECT_EQ(Cell(4, 4)->Get_Block(), bomb);
    EXPECT_EQ(bomb->Get_Bomb(), SPECIAL_COLOR_BOMB);
    EXPECT_EQ(metal->Get_Kind(), KIND_METAL);
    EXPECT_EQ(timebomb->Get_Kind(), 165);
    EXPECT_TRUE(s.Find_Match(false));
    // the roll has stopped everywhere
    int rolling = 0;
    for (int i = 0; i < AREA_CELLS; ++i)
        if (CBlock* b = s.Get_Area()->Get_Slot_Index(i, false)->Get_Block())
            rolling += b->Get_SPR()->getNumberOfRunningActions();
    EXPECT_EQ(rolling, 0);
    uint8_t kind = Cell(8, 8)->Get_Block()->Get_Kind();
    step.Steps(30);
    EXPECT_EQ(Cell(8, 8)->Get_Block()->Get_Kind(), kind);
    // the planted move glows after 3 s of rest, with no second shuffle
    int rest = 0;
    while (s.Get_Hint_Shown() == 0 && rest < 400) {
        s.Hint_Step(Frame_Stepper::DT);
        ++rest;
    }
    EXPECT_GT(rest, 100); // not at once: the shown search waits out the reset
    EXPECT_FALSE(Glow(s).empty());
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Block_Refresh").size(), 1u);
}

TEST_F(Hint, AShufflePlantsAMoveAndGivesNoOtherBlockANeighbourOfItsColour)
{
    // free blocks around kept ones: a chained block, a box, a timebomb, metal and a rocket
    std::string board = Still_Board({{8, 0, "r&"}, {6, 3, "o#2"}, {5, 5, "t21"}, {2, 7, "m3"}, {1, 1, "y|"}});
    Stage& s = Board(board, 5);
    for (unsigned seed = 1; seed <= 150; ++seed) {
        Place_Blocks(s, board);
        std::srand(seed);
        s.Callback_Refresh_Change(nullptr);
        ASSERT_TRUE(s.Find_Match(false)) << "seed " << seed;
        Area* a = s.Get_Area();
        int pairs = 0;
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r) {
                CBlock* b = a->Get_Slot(c, r, false)->Get_Block();
                if (!b->CHK_Refresh())
                    continue;
                EXPECT_GE(b->Get_Kind(), 1);
                EXPECT_LE(b->Get_Kind(), 5);
                // the planted L L is the one pair of recoloured neighbours allowed
                for (Slot* n : {a->Get_Slot(c, r + 1, false), a->Get_Slot(c + 1, r, false)})
                    if (n && n->Get_Block()->CHK_Refresh() && n->Get_Block()->Get_Kind() == b->Get_Kind())
                        ++pairs;
            }
        EXPECT_LE(pairs, 1) << "seed " << seed;
        EXPECT_EQ(Cell(8, 0)->Get_Block()->Get_Kind(), KIND_RED) << "a chained block keeps its colour";
        EXPECT_EQ(Cell(6, 3)->Get_Block()->Get_Kind(), KIND_ORANGE) << "a boxed block keeps its colour";
        EXPECT_EQ(Cell(5, 5)->Get_Block()->Get_Kind(), 161);
        EXPECT_EQ(Cell(1, 1)->Get_Block()->Get_Kind(), KIND_YELLOW);
    }
}

TEST_F(Hint, AShuffleLeavesNoLineReadyWithTheBlocksItKeptSoItSpendsNoMove)
{
    // four free cells in a line between two chained blocks: planted red red
    // orange red beside the chained red would line up with it
    std::string board = Grid("m1", {{0, 0, "r&"}, {0, 1, "r"}, {0, 2, "r"}, {0, 3, "r"}, {0, 4, "r"}, {0, 5, "o&"}});
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Stage& s = Board(board, 2);
        s.Set_State(STAGE_PLAY);
        g_Scene_Stage.Moves = 10;
        Frame_Stepper step(*Scene, seed);
        s.Refresh(0);
        ASSERT_EQ(s.Get_State(), STAGE_SHUFFLE);
        step.Until([&] { return s.Get_State() != STAGE_SHUFFLE; }, 200);
        step.Steps(60);
        EXPECT_EQ(s.Get_State(), STAGE_PLAY);
        EXPECT_EQ(g_Scene_Stage.Moves, 10) << "a move spent without a swap";
        EXPECT_TRUE(s.Find_Match(false));
        EXPECT_EQ(Cell(0, 0)->Get_Block()->Get_Kind(), KIND_RED);
        EXPECT_EQ(Cell(0, 5)->Get_Block()->Get_Kind(), KIND_ORANGE);
        Next_Case();
    }
}

TEST_F(Hint, ShuffleWithoutRoomToPlantStillRecoloursWithFewColours)
{
    // free cells only on a checkerboard: no two side by side, so nothing can be planted
    std::string text;
    for (int col = 8; col >= 0; --col)
        for (int row = 0; row < 9; ++row)
            text += std::string((col + row) % 2 ? "m1" : "r") + (row == 8 ? "\n" : " ");
    Stage& s = Board(text, 2);
    std::srand(3);
    s.Callback_Refresh_Change(nullptr);
    int colours[3] = {};
    for (int i = 0; i < AREA_CELLS; ++i) {
        CBlock* b = s.Get_Area()->Get_Slot_Index(i, false)->Get_Block();
        if (b->Get_Kind() != KIND_METAL)
            ++colours[b->Get_Kind() <= 2 ? b->Get_Kind() : 0];
    }
    EXPECT_EQ(colours[0], 0);
    EXPECT_EQ(colours[1] + colours[2], 41);
    EXPECT_GT(colours[1], 0);
    EXPECT_GT(colours[2], 0);
}

TEST_F(Hint, NothingToShuffleLeavesTheShuffleAfterTheBannerAndWaitsForAChange)
{
    // every block kept: metal, timebombs and a colour bomb; no move
    std::string text;
    const char* kept[3] = {"m1", "t13", "m2"};
    for (int col = 8; col >= 0; --col)
        for (int row = 0; row < 9; ++row)
            text += std::string(kept[(col + row) % 3]) + (row == 8 ? "\n" : " ");
    Stage& s = Board(text);
    s.Set_State(STAGE_PLAY);
    Frame_Stepper step(*Scene);
    s.Hint_Step(Frame_Stepper::DT);
    ASSERT_EQ(s.Get_State(), STAGE_SHUFFLE);
    int frames = 0;
    while (s.Get_State() == STAGE_SHUFFLE && frames < 600) {
        step.Step();
        ++frames;
    }
    EXPECT_EQ(s.Get_State(), STAGE_PLAY);
    EXPECT_NEAR(frames / 60.0, 1.3, 0.04);
    // the same board: the silent and the shown search run, no second shuffle
    for (int i = 0; i < 400; ++i)
        s.Hint_Step(Frame_Stepper::DT);
    EXPECT_EQ(s.Get_Hint_Shown(), 1);
    EXPECT_EQ(s.Get_State(), STAGE_PLAY);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Block_Refresh").size(), 1u);
    // the board changes (a metal block loses a life) and the turn's end clears the flags
    Cell(4, 4)->Get_Block()->Set_Life(1, false);
    s.Set_Refresh_Test(false);
    s.Hint_Step(Frame_Stepper::DT);
    EXPECT_EQ(s.Get_State(), STAGE_SHUFFLE);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Block_Refresh").size(), 2u);
}

TEST_F(Hint, AShuffleWhoseBlocksWereCoveredMeanwhileStillEnds)
{
    Stage& s = Board(Grid("m1", {{4, 4, "r"}}));
    s.Set_State(STAGE_PLAY);
    Frame_Stepper step(*Scene);
    s.Refresh(0);
    ASSERT_EQ(s.Get_State(), STAGE_SHUFFLE);
    Cell(4, 4)->Get_Block()->Set_Overlap_Kind(COVER_FROST); // frost spreads onto the one free block
    // the shuffle ends; play at once finds no move and shuffles again, this time idle
    step.Until([&] { return g_Scene_Stage.Calls("Set_Block_Refresh").size() == 2u; }, 200);
    EXPECT_NEAR(step.Frames() / 60.0, 1.2, 0.04);
    step.Until([&] { return s.Get_State() != STAGE_SHUFFLE; }, 200);
    EXPECT_EQ(s.Get_State(), STAGE_PLAY);
}

TEST_F(Hint, ABoardBuiltWithoutAMoveIsRearrangedAtOnceWithoutAReadyLine)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_SCORE, 1000).Header(3, 20, 3000).Area(0, Still_Board({}));
    Stage& s = Build(f);
    EXPECT_TRUE(s.Find_Match(false));
    EXPECT_FALSE(s.Match());
    EXPECT_EQ(s.Get_State(), STAGE_INTRO);
    int running = 0;
    for (int i = 0; i < AREA_CELLS; ++i)
        running += Cell(i / 9, i % 9)->Get_Block()->Get_SPR()->getNumberOfRunningActions();
    EXPECT_EQ(running, 0); // no roll, no settle: nothing is animated
    EXPECT_TRUE(g_Scene_Stage.Calls("Set_Block_Refresh").empty());
}

TEST_F(Hint, SeededShufflesGiveTheRecordedGrids)
{
    // one board for each way a move is planted, boards with no room, with
    // kept blocks, with cells out of play and of a single line
    const std::string kept = Still_Board({{8, 0, "r&"}, {6, 3, "o#2"}, {5, 5, "t21"}, {2, 7, "m3"}, {1, 1, "y|"}});
    const std::string checker = Board_Of({"rmrmrmrmr", "mrmrmrmrm", "rmrmrmrmr", "mrmrmrmrm", "rmrmrmrmr", "mrmrmrmrm",
                                          "rmrmrmrmr", "mrmrmrmrm", "rmrmrmrmr"});
    const std::string line_above = Board_Of({"rrrmrrrmr", "rrrmrrrmr", "rrrmrrrmr", "rrrmrrrmr", "rrrmrrrmr",
                                             "rrrmrrrmr", "rrrmrrrmr", "rrrmrrrmr", "rrrmrrrmr"});
    const std::string line_below = Board_Of({"rmrmrmrmr", "rmrmrmrmr", "rmrmrmrmr", "rmrmrmrmr", "rmrmrmrmr",
                                             "rmrmrmrmr", "mmmmmmmmm", "rrrmmmmmm", "rmrmrmrmr"});
    const std::string column = Board_Of({"rmrmrmrmr", "rmrmrmrmr", "rmrmrmrmr", "rmrmrmrmr", "rmrmrmrmr", "rmrmrmrmr",
                                         "mmmmmmmmm", "rmrmrmrmr", "rmmmrmrmr"});
    const std::string column_right = Board_Of({"rrmrrmrrm", "mmmmmmmmm", "rrmrrmrrm", "rrmrrmrrm", "rrmrrmrrm",
                                               "mmmmmmmmm", "rrmrrmrrm", "rrmrrmrrm", "rrmrrmrrm"});
    const std::string column_left = Board_Of({"rrmrrmrrm", "mmmmmmmmm", "rrmrrmrrm", "rrmrrmrrm", "rrmrrmrrm",
                                              "mmmmmmmmm", "rrmrrmrrm", "mrmrrmrrm", "rrmrrmrrm"});
    const std::string masked = Board_Of({"rrrrrrrr.", "rrrrrrrrr", "rrrrrrrrr", "rrrr..rrr", "rrrrrrrrr", "rrrrrrrrr",
                                         "rrrrrrrrr", "rrrrrrrrr", "..rrrrrrr"});
    const std::string one_line = Board_Of({".........", ".........", ".........", ".........", "rrrrrrrrr", ".........",
                                           ".........", ".........", "........."});
    const std::string one_column = Board_Of({"....r....", "....r....", "....r....", "....r....", "....r....",
                                             "....r....", "....r....", "....r....", "....r...."});
    const std::string ready =
        Grid("m1", {{0, 0, "r&"}, {0, 1, "r"}, {0, 2, "r"}, {0, 3, "r"}, {0, 4, "r"}, {0, 5, "o&"}});
    struct Case
    {
        const char* name;
        const std::string& board;
        int colours;
        bool in_play_only; // the board's '.' cells are out of play
        bool animated;     // through Refresh and its roll, else the fill's direct call
    } cases[] = {
        {"open, six colours", Still_Board({}), 6, false, false},
        {"open, three colours", Still_Board({}), 3, false, false},
        {"open, animated", Still_Board({}), 4, false, true},
        {"kept blocks", kept, 5, false, false},
        {"kept blocks, animated", kept, 5, false, true},
        {"three in a line, the line above", line_above, 4, false, false},
        {"three in a line, the line below", line_below, 4, false, false},
        {"four in a column", column, 4, false, false},
        {"three in a column, the right side", column_right, 4, false, false},
        {"three in a column, the left side", column_left, 4, false, false},
        {"no room to plant", checker, 2, false, false},
        {"a ready line drawn again", ready, 2, false, false},
        {"cells out of play", masked, 5, true, false},
        {"an area of one line", one_line, 3, true, false},
        {"an area of one column", one_column, 3, true, false},
    };
    const std::map<std::string, std::string> recorded = Recorded_Shuffles();
    ASSERT_FALSE(recorded.empty());
    for (const Case& c : cases)
        for (unsigned seed : {1u, 5u}) {
            std::string name = std::string(c.name) + " seed " + std::to_string(seed);
            SCOPED_TRACE(name);
            Next_Case();
            std::srand(seed); // the colour list of the fill
            Stage& s = c.in_play_only ? Board(c.board, c.colours, c.board) : Board(c.board, c.colours);
            if (c.animated) {
                s.Set_State(STAGE_PLAY);
                Frame_Stepper step(*Scene, seed);
                s.Refresh(0);
                ASSERT_TRUE(step.Until([&] { return s.Get_State() != STAGE_SHUFFLE; }, 200));
            } else {
                std::srand(seed);
                s.Callback_Refresh_Change(nullptr);
            }
            std::string now = Format_Area_Text(Area_To_Text(*s.Get_Area()));
            auto it = recorded.find(name);
            ASSERT_NE(it, recorded.end());
            EXPECT_EQ(now, it->second);
        }
}
