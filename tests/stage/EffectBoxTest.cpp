// Butterflies on a real board of a stage from index 500 on, sent through the
// scene's forwarder: what each landing hits, a target gone before the landing,
// the turn before the flight and the time to the landing, the sparkle trail of
// the lowest flying slot, a magic book sending more than the slots built at
// loading, the ring restarting each turn, a stage below 500 without any, and
// a real turn that waits for its butterfly.
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Sparkle_Pool.h"
#include "board/Monster.h"
#include "board/Objects.h"
#include "core/_G.h"
#include "platform/action/ActionManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Touch.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "stage/effects/Effect_Box.h"
#include "support/Audio_Log.h"

namespace {

class Effect_Box_Peek : public Effect_Box
{
public:
    using Effect_Box::m_Butterfly;
};

constexpr int INDEX = 500;
constexpr const char* FLY_SOUND = "SOUND_22_fly.wav";

class Butterfly : public Board_Pool_Test
{
protected:
    // 0: a slime that never attacks on its own; 10: the magic book
    static constexpr const char* MONSTERS =
        "Monster_Total\t2\r\n"
        "ID\tName\tWidth\tHeight\tHP\tLead\tAT_X\tAT_Y\tDelay\tType\tFly\tGap\tHit\tRotate\tCount\r\n"
        "0\tmon_slime\t2\t2\t5\t30\t0\t30\t99\t0\t50\t20\t30\t360\t3\r\n"
        "10\tmon_book\t3\t3\t10\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n";
    // a 2 x 2 pot of kind 107 in three stages of two hits
    static constexpr const char* OBJECTS =
        "Object_Total\t1\r\n"
        "Label\tID\tWidth\tHeight\tSPR\tANI\tGET_ANI\tHP\tStages\tIcon\tName\tHit\tBreak\tE1\tE2\tE3\r\n"
        "OBJ_POT\t107\t2\t2\tobj_pot\tpot_\tpot_get_\t6\t3\ticon_obj_pot.png\t560\tSOUND_OBJ_HIT.wav\t"
        "SOUND_OBJ_BREAK.wav\t0\t0\t0\r\n"
        "Label\tSound\tPart\tX\tY\tFlag\r\n"
        "STAGE_1\tSOUND_CRACK_1.wav\t1\t5\t20\t0\r\n"
        "STAGE_2\tSOUND_CRACK_2.wav\t2\t-10\t20\t1\r\n"
        "STAGE_3\tSOUND_CRACK_3.wav\t3\t0\t-7\t0\r\n";

    void SetUp() override
    {
        Board_Pool_Test::SetUp();
        namespace fs = std::filesystem;
        const auto over = fs::copy_options::overwrite_existing;
        for (const char* file : {"butterfly.json", "butterfly.atlas", "stage_avatar.png"})
            fs::copy_file(fs::path(KZQ_FIXTURES_DIR "/skeletons") / file, fs::path(Images()) / file, over);
        const fs::path art = fs::path(KZQ_TEST_CONTENT_DIR) / "Images";
        for (const char* name : {"mon_slime", "mon_book", "obj_pot"})
            for (const char* ext : {".json", ".atlas", ".png"})
                fs::copy_file(art / (std::string(name) + ext), fs::path(Images()) / (std::string(name) + ext), over);
        std::ofstream(Images() + "/Monster.txt", std::ios::binary) << MONSTERS;
        std::ofstream(Images() + "/Object.txt", std::ios::binary) << OBJECTS;
        G.Info.Init_Game_Info();
    }

    // The board of text as stage `index`, with the fixture's monsters and
    // objects linked again to the blocks the text puts on their cells.
    void Load_Board(const std::string& text, const std::function<void(Fixture_Stage&)>& extras = {}, int index = INDEX)
    {
        Fixture_Stage f;
        f.Goal(0, 1, 10).Header(3, 20, 3000).Area(0, text);
        if (extras)
            extras(f);
        Load_Stage(f, text, index);
        Board->Get_Area()->Init_Monster();
        Board->Get_Area()->Init_Object();
        srand(3);
    }

    Effect_Box& Pool() { return Scene->m_Effect_Box; }
    eng::SkeletonAnimation* Fly(int i) { return (Pool().*(&Effect_Box_Peek::m_Butterfly)).Get(i); }
    int Ring() { return (Pool().*(&Effect_Box_Peek::m_Butterfly)).Get_Index(); }
    const Effect_Ring<eng::Sprite, Effect_Twinkle::SPARKLES>& Sparkles()
    {
        return Scene->m_Effect_Twinkle.*(&Effect_Twinkle_Peek::m_Sparkle);
    }
    const Effect_Ring<eng::Sprite, Effect_Circle::RINGS>& Rings()
    {
        return Scene->m_Effect_Circle.*(&Effect_Circle_Peek::m_Ring);
    }
    // Sparkles made since the ring stood at `from` (fewer than a ring's worth).
    int Sparkles_Since(int from)
    {
        return (Sparkles().Get_Index() - from + Effect_Twinkle::SPARKLES) % Effect_Twinkle::SPARKLES;
    }
    // Where the last sparkle started (before its own move runs).
    eng::Vec2 Last_Sparkle()
    {
        return Sparkles()
            .Get((Sparkles().Get_Index() + Effect_Twinkle::SPARKLES - 1) % Effect_Twinkle::SPARKLES)
            ->getPosition();
    }

    Slot* Cell(int col, int row) { return Board->Get_Area()->Get_Slot(col, row, true); }
    static eng::Vec2 Centre(const Slot* s) { return eng::Vec2(s->Get_Pos_X(), s->Get_Pos_Y()); }

    // From a point 300 above the top right cell, as from a book up there.
    void Send(Slot* target, uint8_t effect = 0, float x = 700.0f, float y = 950.0f)
    {
        Scene->Set_Effect_Box(7, target, x, y, effect);
    }

    // One frame as the loop runs it: the engine's actions, then the poll.
    bool Step()
    {
        eng::Director::getInstance()->getActionManager()->update(DT);
        return Pool().Process(DT);
    }
    static int Frames_In(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

    // Frames until slot i lands (is hidden again), at most `max`; -1 if never.
    int Until_Landed(int i, int max = 200)
    {
        for (int f = 1; f <= max; ++f) {
            Step();
            if (!Fly(i)->isVisible())
                return f;
        }
        return -1;
    }

    static float Heading(const eng::Node* n)
    {
        float a = std::fmod(n->getRotation(), 360.0f);
        return a < 0.0f ? a + 360.0f : a;
    }
};

} // namespace

TEST_F(Butterfly, EachLandingHitsWhatItFindsByTheFirstRuleThatFits)
{
    // a slime on (7, 7)-(8, 8), the pot of kind 107 on (7, 0)-(8, 1)
    Load_Board(Still_Board({{7, 7, "x"},
                            {7, 8, "x"},
                            {8, 7, "x"},
                            {8, 8, "x"},
                            {7, 0, "j7"},
                            {7, 1, "j7"},
                            {8, 0, "j7"},
                            {8, 1, "j7"},
                            {2, 2, "s2"},
                            {2, 4, "r#2"},
                            {2, 6, "m2"},
                            {4, 2, "k2"},
                            {4, 4, "v1"},
                            {4, 6, "o"},
                            {6, 4, "g"}}),
               [](Fixture_Stage& f) { f.Monster(0, 0, 7, 7).Object(0, 0, 7, 0); });
    Monster* slime = Block(7, 7)->Get_Monster();
    Objects* pot = Block(8, 0)->Get_Objects();
    ASSERT_NE(slime, nullptr);
    ASSERT_NE(pot, nullptr);
    ASSERT_EQ(Block(8, 0)->Get_Kind(), 107);
    const int slime_hp = slime->Get_HP(), pot_hp = pot->Get_HP();

    struct Case
    {
        int col, row;
        uint8_t kind, cover;
        int life;    // after the landing
        bool marked; // matched and destroyed as a block of a line
    } cases[] = {
        {2, 2, KIND_STONE, COVER_NONE, 1, false}, // a resting stone of life 2 as next to a match
        {2, 4, KIND_RED, 111, 1, false},          // the box takes one life, the block stays
        {2, 6, KIND_METAL, COVER_NONE, 1, false},
        {4, 2, KIND_ROCK, COVER_NONE, 1, false},
        {4, 4, KIND_MOVE_ONE, COVER_NONE, 1, true},
        {4, 6, KIND_ORANGE, COVER_NONE, 1, true},
        {7, 7, KIND_MONSTER, COVER_NONE, 1, false},
        {8, 0, 107, COVER_NONE, 1, false},
    };
    for (const Case& c : cases)
        Send(Cell(c.col, c.row), BOOM_GOLD);
    for (int f = 0; f < Frames_In(2.0f) + 2; ++f)
        Step();

    for (const Case& c : cases) {
        CBlock* b = Block(c.col, c.row);
        ASSERT_NE(b, nullptr) << c.col << "," << c.row;
        EXPECT_EQ(b->Get_Kind(), c.kind) << c.col << "," << c.row;
        EXPECT_EQ(b->Get_Overlap_Kind(), c.cover) << c.col << "," << c.row;
        EXPECT_EQ(b->Get_Match() == MARK_DESTROY, c.marked) << c.col << "," << c.row;
        EXPECT_EQ(b->Get_Boom_Effect(), BOOM_GOLD) << c.col << "," << c.row;
        if (c.kind != KIND_MONSTER && c.kind != 107 && !c.marked)
            EXPECT_EQ(b->Get_Life(), c.life) << c.col << "," << c.row;
    }
    EXPECT_EQ(slime->Get_HP(), slime_hp - 1);
    EXPECT_EQ(pot->Get_HP(), pot_hp - 1);
    // one hit for the whole pot: none of its other cells goes as a block
    for (auto cell : {std::pair<int, int>{7, 0}, {7, 1}, {8, 1}})
        EXPECT_NE(Block(cell.first, cell.second)->Get_Match(), MARK_DESTROY);
    // the green was not aimed at
    EXPECT_NE(Block(6, 4)->Get_Match(), MARK_DESTROY);
    EXPECT_EQ(Block(6, 4)->Get_Boom_Effect(), 0);
}

TEST_F(Butterfly, ATargetGoneBeforeTheLandingOnlySparkles)
{
    Load_Board(Still_Board({{0, 0, "."}}));
    enum How { EMPTIED, DESTROYING, OUT_OF_PLAY };
    for (How how : {EMPTIED, DESTROYING, OUT_OF_PLAY}) {
        Slot* cell = how == OUT_OF_PLAY ? Cell(0, 0) : how == EMPTIED ? Cell(3, 3) : Cell(5, 5);
        CBlock* block = cell->Get_Block();
        Send(cell);
        Step();
        if (how == EMPTIED)
            block->Set_State(BLOCK_FREE, 0);
        if (how == DESTROYING)
            block->Set_State(BLOCK_DESTROY, 0);
        int from = 0;
        for (int f = 0; f < 200 && Fly(Ring() - 1)->isVisible(); ++f) {
            from = Sparkles().Get_Index();
            Step();
        }
        ASSERT_FALSE(Fly(Ring() - 1)->isVisible()) << how;
        // the landing's five at the cell's centre, and nothing else of the frame's
        EXPECT_GE(Sparkles_Since(from), 5) << how;
        EXPECT_EQ(Last_Sparkle(), Centre(cell)) << how;
        if (how == DESTROYING)
            EXPECT_NE(block->Get_Match(), MARK_DESTROY);
        if (how != OUT_OF_PLAY)
            EXPECT_EQ(cell->Get_Block() == nullptr, how == EMPTIED) << how;
    }
    // no cell at all: no ring, no sparkle, no sound and no slot taken
    const int ring = Ring(), sparkles = Sparkles().Get_Index(), rings = Rings().Get_Index();
    const int sounds = Effect_Plays(FLY_SOUND);
    Send(nullptr);
    EXPECT_EQ(Ring(), ring);
    EXPECT_EQ(Sparkles().Get_Index(), sparkles);
    EXPECT_EQ(Rings().Get_Index(), rings);
    EXPECT_EQ(Effect_Plays(FLY_SOUND), sounds);
}

TEST_F(Butterfly, TurnsToItsHeadingFliesAndLandsTwoSecondsAfterTheSend)
{
    Load_Board(Still_Board({}));
    Slot* target = Cell(4, 4);
    const eng::Vec2 to = Centre(target);
    struct Case
    {
        float dx, dy, heading;
    } cases[] = {{0, 300, 180}, {300, 0, 270}, {-300, 0, 90}, {0, -300, 0}, {-200, -200, 45}};
    for (const Case& c : cases) {
        Scene->CHK_Match_End(); // every case takes slot 0 again
        const int slot = Ring();
        ASSERT_EQ(slot, 0);
        const int rings = Rings().Get_Index(), sparkles = Sparkles().Get_Index(), sounds = Effect_Plays(FLY_SOUND);
        const float x = to.x + c.dx, y = to.y + c.dy;
        Send(target, 0, x, y);
        eng::SkeletonAnimation* b = Fly(slot);
        ASSERT_NE(b, nullptr);
        // the start: a ring of 1.0, five sparkles and the sound at the start point
        EXPECT_EQ(Rings().Get_Index(), (rings + 1) % Effect_Circle::RINGS);
        EXPECT_EQ(Rings().Get(rings)->getPosition(), eng::Vec2(x, y));
        EXPECT_EQ(Sparkles_Since(sparkles), 5);
        EXPECT_EQ(Last_Sparkle(), eng::Vec2(x, y));
        EXPECT_EQ(Effect_Plays(FLY_SOUND), sounds + 1);
        EXPECT_TRUE(b->isVisible());
        EXPECT_EQ(b->getRotation(), 0.0f) << c.heading; // a reused slot faces up again
        ASSERT_NE(b->getCurrent(0), nullptr);
        EXPECT_EQ(b->getCurrent(0)->getAnimationName(), "bfly");
        EXPECT_TRUE(b->getCurrent(0)->getLoop());
        EXPECT_EQ(b->getTag(), 3000 + slot);
        EXPECT_EQ(b->getParent(), Board->Get_Layer_Temp());
        EXPECT_EQ(b->getLocalZOrder(), 999);
        // turning on the spot for 0.3 s
        for (int f = 0; f < Frames_In(0.3f); ++f)
            Step();
        EXPECT_NEAR(Heading(b), c.heading, 0.01f) << c.dx << "," << c.dy;
        EXPECT_NEAR(b->getPositionX(), x, 0.5f);
        EXPECT_NEAR(b->getPositionY(), y, 0.5f);
        // on the cell after 1.4 s more, hovering there for 0.3 s, then gone
        for (int f = 0; f < Frames_In(1.4f); ++f)
            Step();
        // within a frame's way of the centre
        EXPECT_NEAR(b->getPositionX(), to.x, 4.0f);
        EXPECT_NEAR(b->getPositionY(), to.y, 4.0f);
        const int landed = Until_Landed(slot);
        EXPECT_NEAR(Frames_In(1.7f) + landed, Frames_In(2.0f), 1) << c.dx << "," << c.dy;
        EXPECT_EQ(Block(4, 4)->Get_Match(), MARK_DESTROY);
        Block(4, 4)->Set_Match(MARK_NONE);
    }
}

TEST_F(Butterfly, OnlyTheLowestFlyingSlotTrailsAndThePoolIsBusyWhileAnyFlies)
{
    Load_Board(Still_Board({}));
    Send(Cell(0, 0)); // slot 0
    for (int f = 0; f < Frames_In(0.5f); ++f)
        Step();
    Send(Cell(8, 8)); // slot 1, landing 0.5 s after slot 0
    int ticks = 0, after_first = 0;
    bool busy_after_all = true;
    for (int f = 0; f < Frames_In(2.0f) + 2; ++f) {
        const int from = Sparkles().Get_Index();
        const bool before[2] = {Fly(0)->isVisible(), Fly(1)->isVisible()};
        const bool busy = Step();
        const bool flying = Fly(0)->isVisible() || Fly(1)->isVisible();
        EXPECT_EQ(busy, flying) << f;
        if (!flying)
            busy_after_all = busy;
        if ((before[0] && !Fly(0)->isVisible()) || (before[1] && !Fly(1)->isVisible()))
            continue; // a landing frame: the landing's own five at its cell
        const int made = Sparkles_Since(from);
        ASSERT_LE(made, 1) << f;
        if (made == 0)
            continue;
        ++ticks;
        eng::SkeletonAnimation* lowest = Fly(0)->isVisible() ? Fly(0) : Fly(1);
        EXPECT_EQ(Last_Sparkle(), lowest->getPosition()) << f;
        if (lowest == Fly(1))
            ++after_first;
    }
    EXPECT_FALSE(busy_after_all);
    // one every 3 or 4 frames (about 0.05 s), slot 1's only once slot 0 has landed
    EXPECT_GE(ticks, Frames_In(2.0f) / 4 - 1);
    EXPECT_LE(ticks, Frames_In(2.0f) / 3 + 1);
    EXPECT_GE(after_first, Frames_In(0.5f) / 4 - 1);
    EXPECT_LE(after_first, Frames_In(0.5f) / 3 + 1);
}

TEST_F(Butterfly, AMagicBookSendingMoreThanTheBuiltSlotsBuildsTheOthersOnFirstUse)
{
    // the colour the book will pick after Load_Board's seed, on the 72 cells around it
    srand(3);
    const char* colour[3] = {"r", "o", "y"};
    const int kind = std::rand() % 3 + 1;
    std::string text;
    for (int col = 8; col >= 0; --col)
        for (int row = 0; row < 9; ++row)
            text += std::string(col >= 3 && col <= 5 && row >= 3 && row <= 5 ? "x" : colour[kind - 1]) +
                    (row == 8 ? "\n" : " ");
    Load_Board(text, [](Fixture_Stage& f) { f.Monster(0, 10, 4, 4); }); // a 3 x 3 stands on its centre
    for (int i = 0; i < Effect_Box::BUTTERFLIES; ++i)
        EXPECT_EQ(Fly(i) != nullptr, i < Effect_Box::BUILT_AT_START) << i;
    Monster* book = Block(4, 4)->Get_Monster();
    ASSERT_NE(book, nullptr);
    book->Callback_Magic_Book_End(nullptr);
    EXPECT_EQ(Ring(), 72);
    for (int i = 0; i < Effect_Box::BUTTERFLIES; ++i) {
        eng::SkeletonAnimation* b = Fly(i);
        ASSERT_EQ(b != nullptr, i < 72) << i;
        if (!b)
            continue;
        // built late as at loading
        EXPECT_TRUE(b->isVisible()) << i;
        EXPECT_EQ(b->getTag(), 3000 + i);
        EXPECT_EQ(b->getParent(), Board->Get_Layer_Temp());
        EXPECT_EQ(b->getLocalZOrder(), 999);
        EXPECT_EQ(b->getPosition(), eng::Vec2(book->Get_Pos_X(), book->Get_Pos_Y()));
    }
    for (int f = 0; f < Frames_In(2.0f) + 2; ++f)
        Step();
    int matched = 0;
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row)
            if (Block(col, row) && Block(col, row)->Get_Kind() == kind)
                matched += Block(col, row)->Get_Match() == MARK_DESTROY && Block(col, row)->Get_Boom_Effect() == 1;
    EXPECT_EQ(matched, 72);
    EXPECT_FALSE(Step());
}

TEST_F(Butterfly, TheRingStartsAgainEachTurnAndWrapsAfterTheLastSlot)
{
    Load_Board(Still_Board({}));
    for (int i = 0; i < 3; ++i)
        Send(Cell(0, i));
    ASSERT_EQ(Ring(), 3);
    Scene->CHK_Match_End();
    // the next turn's first takes slot 0, whose old flight is given up
    Send(Cell(8, 8), 0, 10.0f, 20.0f);
    EXPECT_EQ(Ring(), 1);
    EXPECT_EQ(Fly(0)->getPosition(), eng::Vec2(10.0f, 20.0f));
    for (int f = 0; f < Frames_In(2.0f) + 2; ++f)
        Step();
    EXPECT_NE(Block(0, 0)->Get_Match(), MARK_DESTROY);
    EXPECT_EQ(Block(0, 1)->Get_Match(), MARK_DESTROY);
    EXPECT_EQ(Block(8, 8)->Get_Match(), MARK_DESTROY);

    // more than 81 in the air: the 82nd reuses slot 0
    Scene->CHK_Match_End();
    for (int i = 0; i < Effect_Box::BUTTERFLIES; ++i)
        Send(Cell(i / 9, i % 9));
    EXPECT_EQ(Ring(), 0);
    Send(Cell(4, 4), 0, 30.0f, 40.0f);
    EXPECT_EQ(Ring(), 1);
    EXPECT_EQ(Fly(0)->getPosition(), eng::Vec2(30.0f, 40.0f));
}

TEST_F(Butterfly, OnlyStagesFromIndex500OnHaveThem)
{
    for (int index : {499, 500}) {
        Next_Case();
        Load_Board(Still_Board({}), {}, index);
        const bool built = index >= 500;
        EXPECT_EQ(Fly(0) != nullptr, built) << index;
        const int sparkles = Sparkles().Get_Index(), rings = Rings().Get_Index();
        const int sounds = Effect_Plays(FLY_SOUND);
        Send(Cell(4, 4));
        EXPECT_EQ(Sparkles().Get_Index() != sparkles, built) << index;
        EXPECT_EQ(Rings().Get_Index() != rings, built) << index;
        EXPECT_EQ(Effect_Plays(FLY_SOUND) != sounds, built) << index;
        EXPECT_EQ(Step(), built) << index;
        int tagged = 0;
        for (eng::Node* n : Board->Get_Layer_Temp()->getChildren())
            tagged += n->getTag() >= 3000 && n->getTag() < 3081;
        EXPECT_EQ(tagged, built ? Effect_Box::BUILT_AT_START : 0) << index;
    }
}

// A real turn: the swap makes a square whose butterfly flies longer than the
// refill takes; the board ends no turn while it is in the air.
TEST_F(Butterfly, ASquareHoldsTheTurnUntilItsButterflyHasLanded)
{
    Fixture_Stage f;
    f.Goal(0, 1, 10).Header(5, 20, 3000);
    // the green on (2, 4) swapped with the red on (2, 5) makes the red square (1-2, 3-4)
    f.Area(0, "o y g b r o y g b\n"
              "b r o y g b r o y\n"
              "y g b r o y g b r\n"
              "r o y g b r o y g\n"
              "g b r o y g b r o\n"
              "o y g b y o y g b\n"
              "b r o r g r r o y\n"
              "y g b r r y g b r\n"
              "r o y g b r o y g\n");
    for (int row = 0; row < 9; ++row)
        f.Spawn(0, 8, row);
    Scene = Playing(f, INDEX);
    ASSERT_NE(Scene, nullptr);
    Board = Scene->Get_Stage();
    auto at = [](int row, int col) {
        return eng::Vec2(G.Area_Origin.x + 76.f * row + 38.f, G.Area_Origin.y + 76.f * col + 38.f);
    };
    eng::Touch t;
    t.setTouchInfo(0, at(5, 2));
    Scene->onTouchBegan(&t, nullptr);
    t.setTouchInfo(0, at(4, 2));
    Scene->onTouchMoved(&t, nullptr);
    ASSERT_NE(Fly(0), nullptr);
    int sent = -1, landed = -1, play = -1;
    for (int f = 0; f < 600 && play < 0; ++f) {
        Frame();
        if (sent < 0 && Fly(0)->isVisible())
            sent = f;
        if (sent >= 0 && landed < 0 && !Fly(0)->isVisible())
            landed = f;
        if (Board->IsPlay())
            play = f;
        if (Fly(0)->isVisible()) {
            EXPECT_TRUE(Scene->Get_Match_Ready_Wait()) << f;
            EXPECT_FALSE(Board->IsPlay()) << f;
        }
    }
    ASSERT_GE(sent, 0);
    EXPECT_NEAR(landed - sent, Frames_In(2.0f), 1);
    EXPECT_GT(play, landed);
    EXPECT_EQ(Ring(), 0); // the turn's end restarted the ring
    EXPECT_EQ(Fly(1)->isVisible(), false);
}
