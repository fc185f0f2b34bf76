// Colour-bomb lightning on a real board, through the scene's own pool and its
// forwarders: a colour ball whose start lasts 0.8 s, bolts that show one after
// another and strike together, what a strike makes of its target, the gold
// mark, targets that fall, vanish or cannot take the strike, the ring of 82,
// a ball without its start, and the two angle helpers. The engine's actions
// and the lightning run frame by frame; the board itself stands still.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "Board_Pool.h"
#include "board/Slot_Mgr.h"
#include "platform/action/ActionManager.h"
#include "platform/scene/Director.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "stage/effects/Angel.h"
#include "stage/effects/Effect_Lightning.h"
#include "support/Audio_Log.h"

namespace {

class Effect_Lightning_Peek : public Effect_Lightning
{
public:
    using Effect_Lightning::m_Ball;
    using Effect_Lightning::m_Bolt;
};

class Scene_Lightning_Peek : public Scene_Stage_Peek
{
public:
    using Scene_Stage::m_Effect_Lightning;
};

constexpr float START = 0.8f; // the fixture ball's "5sjewel_start"
constexpr float END = 0.5f;   // and its "5sjewel_end"
constexpr float TOLERANCE = Stage_Test::DT + 1e-4f;

enum class Ball_Files {
    FIXTURE,
    NO_START, // a skeleton without "5sjewel_start"
    NONE,     // no skeleton files at all
};

// Oranges and yellows as a chequerboard (no line stands) with a few cells replaced.
std::string Chequers(const std::vector<Cell_Put>& puts)
{
    std::string text;
    for (int col = 8; col >= 0; --col)
        for (int row = 0; row < 9; ++row) {
            std::string token = (col + row) % 2 ? "o" : "y";
            for (const Cell_Put& p : puts)
                if (p.col == col && p.row == row)
                    token = p.token;
            text += token + (row == 8 ? "\n" : " ");
        }
    return text;
}

class Lightning : public Board_Pool_Test
{
protected:
    void Load_Board(const std::string& text, uint8_t goal0 = 1, Ball_Files files = Ball_Files::FIXTURE)
    {
        Write_Ball(files);
        Load(text, goal0);
        srand(7);
    }

    void Write_Ball(Ball_Files files)
    {
        namespace fs = std::filesystem;
        const auto over = fs::copy_options::overwrite_existing;
        fs::copy_file(KZQ_TEST_CONTENT_DIR "/Images/eff_spark(512x64).png", Images() + "/eff_spark(512x64).png", over);
        if (files == Ball_Files::NONE)
            return;
        std::ifstream in(KZQ_FIXTURES_DIR "/skeletons/55block.json", std::ios::binary);
        std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (files == Ball_Files::NO_START)
            json.replace(json.find("5sjewel_start"), 13, "5sjewel_idle");
        std::ofstream(Images() + "/55block.json", std::ios::binary) << json;
        fs::copy_file(KZQ_FIXTURES_DIR "/skeletons/55block.atlas", Images() + "/55block.atlas", over);
    }

    Effect_Lightning& Pool() { return Scene->*(&Scene_Lightning_Peek::m_Effect_Lightning); }
    const Effect_Lightning::Bolt& Bolt_At(int i) { return (Pool().*(&Effect_Lightning_Peek::m_Bolt))[i]; }
    const Effect_Lightning::Ball& Ball_At(int i) { return (Pool().*(&Effect_Lightning_Peek::m_Ball))[i]; }

    // One frame as the frame loop runs it: the engine's actions, then the lightning.
    static void Act() { eng::Director::getInstance()->getActionManager()->update(DT); }
    void Tick(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            Act();
            Pool().Process(DT);
        }
    }

    // Frame by frame until the ball has burst: when each bolt first showed
    // (after the frame's actions), when each target was struck (left the
    // lightning's care) and when the bomb went.
    struct Timeline
    {
        std::vector<int> Shown, Struck;
        int Burst = -1;
    };
    Timeline Run(CBlock* bomb, const std::vector<CBlock*>& targets, int frames = 120)
    {
        Timeline t;
        t.Shown.assign(targets.size(), -1);
        t.Struck.assign(targets.size(), -1);
        for (int f = 1; f <= frames; ++f) {
            Act();
            for (size_t k = 0; k < targets.size(); ++k)
                if (t.Shown[k] < 0 && Bolt_At(static_cast<int>(k)).Beam->isVisible())
                    t.Shown[k] = f;
            Pool().Process(DT);
            for (size_t k = 0; k < targets.size(); ++k)
                if (t.Struck[k] < 0 && targets[k]->Get_Effect_Lightning() == 0)
                    t.Struck[k] = f;
            if (t.Burst < 0 && bomb->Get_State() == BLOCK_DESTROY)
                t.Burst = f;
        }
        return t;
    }

    // The targets in the board's scan order (col by col, row by row).
    std::vector<CBlock*> Blocks(std::vector<std::pair<int, int>> cells)
    {
        std::sort(cells.begin(), cells.end());
        std::vector<CBlock*> out;
        for (const auto& c : cells)
            out.push_back(Block(c.first, c.second));
        return out;
    }
};

// A red colour bomb at (4, 4) and reds at these cells.
std::string Reds(const std::vector<std::pair<int, int>>& cells, const char* red = "r")
{
    std::vector<Cell_Put> puts = {{4, 4, "r@"}};
    for (const auto& c : cells)
        puts.push_back({c.first, c.second, red});
    return Chequers(puts);
}

const std::vector<std::pair<int, int>> FIVE = {{0, 0}, {2, 6}, {5, 1}, {7, 7}, {8, 3}};
const std::vector<std::pair<int, int>> FOUR = {{0, 0}, {2, 6}, {5, 1}, {7, 7}};

} // namespace

TEST_F(Lightning, AColourBombWithNoTargetBurstsInTheNextFrameAndIsDestroyedWithItsMark)
{
    Load_Board(Chequers({{4, 4, "p@"}}));
    CBlock* bomb = Block(4, 4);
    const Effect_Lightning::Ball& ball = Ball_At(0);
    ASSERT_NE(ball.Start, nullptr);
    ASSERT_NE(ball.End, nullptr);
    EXPECT_EQ(ball.Start->getParent(), Board->Get_Layer_Temp());
    EXPECT_EQ(ball.Start->getLocalZOrder(), 100);
    EXPECT_FALSE(ball.Start->isVisible());
    EXPECT_FALSE(Pool().CHK_Lightning());

    EXPECT_EQ(Scene->Set_Effect_Core(bomb), 0);
    EXPECT_EQ(bomb->Get_Effect_Lightning(), 1);
    EXPECT_TRUE(Pool().CHK_Lightning());
    EXPECT_EQ(Effect_Plays("SOUND_LONG_COLORBALL_READY.wav"), 1);
    EXPECT_TRUE(ball.Start->isVisible());
    ASSERT_NE(ball.Start->getCurrent(0), nullptr);
    EXPECT_EQ(ball.Start->getCurrent(0)->getAnimationName(), "5sjewel_start");
    EXPECT_EQ(ball.Start->getPosition(), eng::Vec2(bomb->Get_Pos_X(), bomb->Get_Pos_Y()));
    EXPECT_EQ(ball.End->getPosition(), eng::Vec2(bomb->Get_Pos_X(), bomb->Get_Pos_Y()));
    EXPECT_NE(bomb->Get_State(), BLOCK_DESTROY);

    Scene->m_Effect_Arrow.Set_IsArrow(false);
    Tick();
    EXPECT_EQ(bomb->Get_State(), BLOCK_DESTROY);
    EXPECT_EQ(bomb->Get_Effect_Lightning(), 0);
    EXPECT_TRUE(Scene->m_Effect_Arrow.IsArrow()); // the running ball raised the bullet flag
    EXPECT_FALSE(ball.Start->isVisible());
    EXPECT_TRUE(ball.End->isVisible());
    ASSERT_NE(ball.End->getCurrent(0), nullptr);
    EXPECT_EQ(ball.End->getCurrent(0)->getAnimationName(), "5sjewel_end");
    EXPECT_EQ(Effect_Plays("SOUND_SHORT_COLORBALL_BOOM.wav"), 1);
    EXPECT_FALSE(Pool().CHK_Lightning());

    // the burst hides itself once "5sjewel_end" has played; the bomb goes once
    Tick(static_cast<int>(END / DT) - 2);
    EXPECT_TRUE(ball.End->isVisible());
    Tick(3);
    EXPECT_FALSE(ball.End->isVisible());
    EXPECT_EQ(Effect_Plays("SOUND_SHORT_COLORBALL_BOOM.wav"), 1);
}

// Five targets: step 1.2 / 6, so the bolts show 0.2 s apart; the strike timer
// runs only while a beam shows, so all strike when the start has played, and
// the ball bursts in the frame after the last strike.
TEST_F(Lightning, BoltsShowAStepApartAndAllStrikeWhenTheBallsStartHasPlayed)
{
    Load_Board(Reds(FIVE));
    CBlock* bomb = Block(4, 4);
    const std::vector<CBlock*> targets = Blocks(FIVE);
    Scene->Set_Effect_Core(bomb);
    for (size_t k = 0; k < targets.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Bolt_At(static_cast<int>(k)).Target, targets[k]);
        EXPECT_EQ(targets[k]->Get_Effect_Lightning(), 1);
        EXPECT_FALSE(Bolt_At(static_cast<int>(k)).Beam->isVisible());
    }

    // the first bolt's first frame: placed at the bomb, pointing at its
    // target, grown by 2500 px/s from its left end, the second picture row
    Act();
    const Effect_Lightning::Bolt& first = Bolt_At(0);
    ASSERT_TRUE(first.Beam->isVisible());
    Pool().Process(DT);
    const eng::Vec2 from(bomb->Get_Pos_X(), bomb->Get_Pos_Y());
    const eng::Vec2 to(targets[0]->Get_Pos_X(), targets[0]->Get_Pos_Y());
    EXPECT_EQ(first.Beam->getPosition(), from);
    EXPECT_EQ(first.Beam->getAnchorPoint(), eng::Vec2(0.0f, 0.5f));
    EXPECT_EQ(first.Beam->getLocalZOrder(), 99);
    EXPECT_EQ(first.Beam->getBlendFunc(), (eng::BlendFunc{eng::gl::SRC_ALPHA, eng::gl::ONE}));
    const float r = first.Beam->getRotation() * 3.14159265f / 180.0f; // clockwise
    const eng::Vec2 aim = (to - from).getNormalized();
    EXPECT_NEAR(std::cos(r), aim.x, 1e-3f);
    EXPECT_NEAR(-std::sin(r), aim.y, 1e-3f);
    EXPECT_NEAR(first.Beam->getTextureRect().size.width, 2500.0f * DT, 1e-3f);
    EXPECT_EQ(first.Beam->getTextureRect().origin, eng::Vec2(0, 64));
    EXPECT_FALSE(first.Spark->isVisible());

    Timeline t = Run(bomb, targets);
    const float step = 1.2f / 6.0f;
    for (size_t k = 0; k < targets.size(); ++k) {
        SCOPED_TRACE(k);
        // frame 1 was run above
        EXPECT_NEAR((k == 0 ? 1 : t.Shown[k] + 1) * DT, k * step + DT * (k == 0), TOLERANCE);
        EXPECT_NEAR((t.Struck[k] + 1) * DT, START, TOLERANCE);
        EXPECT_EQ(targets[k]->Get_State(), BLOCK_DESTROY);
        EXPECT_FALSE(Bolt_At(static_cast<int>(k)).Beam->isVisible());
        EXPECT_FALSE(Bolt_At(static_cast<int>(k)).Spark->isVisible());
    }
    EXPECT_EQ(t.Burst, *std::max_element(t.Struck.begin(), t.Struck.end()) + 1);
    EXPECT_EQ(bomb->Get_Effect_Lightning(), 0);
    EXPECT_FALSE(Pool().CHK_Lightning());
}

// Specials struck in one frame fire 0.15 s apart: from 0 when the bomb
// carries a special, from 0.15 s when the targets are specials themselves.
TEST_F(Lightning, SpecialsStruckInOneFrameFireAFixedGapApart)
{
    const struct
    {
        const char* name;
        uint8_t carried;
        const char* target;
        float first;
    } cases[] = {
        {"carried bomb on plain targets", SPECIAL_BOMB, "r", 0.0f},
        {"bombs, nothing carried", SPECIAL_NONE, "r*", 0.15f},
        {"row rockets, nothing carried", SPECIAL_NONE, "r-", 0.15f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load_Board(Reds(FOUR, c.target));
        CBlock* bomb = Block(4, 4);
        bomb->Set_Target_Bomb(c.carried);
        const std::vector<CBlock*> targets = Blocks(FOUR);
        Scene->Set_Effect_Core(bomb);
        std::set<CBlock*> fired;
        size_t largest = 0;
        for (int f = 0; f < 90; ++f) {
            Tick();
            std::vector<float> delays; // this frame's, in bolt order
            for (CBlock* b : targets)
                if (b->Get_State() == BLOCK_DELAY_FIRE && fired.insert(b).second)
                    delays.push_back(-b->Get_State_Timer());
            for (size_t i = 0; i < delays.size(); ++i)
                EXPECT_NEAR(delays[i], c.first + 0.15f * i, 1e-5f) << "frame " << f << " fire " << i;
            largest = std::max(largest, delays.size());
        }
        EXPECT_EQ(fired.size(), targets.size());
        EXPECT_GE(largest, 2u); // some frame struck more than one
        Next_Case();
    }
}

// What a strike makes of its target: a carried rocket a rocket of its own
// direction for each, a carried bomb that bomb; a target that is a special
// already keeps its own and only fires.
TEST_F(Lightning, ACarriedSpecialIsGivenToPlainTargetsAndSpecialTargetsKeepTheirOwn)
{
    const std::vector<std::pair<int, int>> cells = {{0, 0}, {0, 2}, {1, 7}, {2, 4}, {6, 0}, {6, 8}, {7, 3}, {8, 6}};
    const struct
    {
        uint8_t carried;
        const char* target;
        std::set<uint8_t> specials;
    } cases[] = {
        {SPECIAL_ROCKET_COL, "r", {SPECIAL_ROCKET_COL, SPECIAL_ROCKET_ROW}},
        {SPECIAL_ROCKET_ROW, "r", {SPECIAL_ROCKET_COL, SPECIAL_ROCKET_ROW}},
        {SPECIAL_BOMB, "r", {SPECIAL_BOMB}},
        {SPECIAL_ROCKET_COL, "r*", {SPECIAL_BOMB}},
        {SPECIAL_BOMB, "r|", {SPECIAL_ROCKET_COL}},
        {SPECIAL_NONE, "r", {SPECIAL_NONE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " carried " + std::to_string(c.carried));
        Load_Board(Reds(cells, c.target));
        CBlock* bomb = Block(4, 4);
        bomb->Set_Target_Bomb(c.carried);
        const std::vector<CBlock*> targets = Blocks(cells);
        Scene->Set_Effect_Core(bomb);
        Tick(90);
        std::set<uint8_t> seen;
        for (CBlock* b : targets) {
            seen.insert(b->Get_Bomb());
            EXPECT_EQ(b->Get_State(), c.carried == SPECIAL_NONE && c.target[1] == 0 ? BLOCK_DESTROY : BLOCK_DELAY_FIRE);
        }
        EXPECT_EQ(seen, c.specials);
        Next_Case();
    }
}

// On a gold-road stage, with a target standing on gold, the ball's mark 130
// goes to the bomb and every struck target, and so to their cells; elsewhere
// there is no mark.
TEST_F(Lightning, TheGoldMarkReachesTheBombAndEveryStruckTarget)
{
    const struct
    {
        uint8_t goal0;
        uint8_t mark;
    } cases[] = {{GOAL_GOLD, BOOM_GOLD}, {KIND_RED, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.goal0));
        Load_Board(Chequers({{4, 4, "r@:"}, {0, 0, "r$"}, {2, 6, "r:"}, {7, 7, "r:"}}), c.goal0);
        CBlock* bomb = Block(4, 4);
        const std::vector<CBlock*> targets = Blocks({{0, 0}, {2, 6}, {7, 7}});
        Slot_Mgr* road = Board->Get_Slot_Mgr();
        ASSERT_NE(road, nullptr);
        EXPECT_FALSE(road->CHK_Jam(4, 4));
        EXPECT_EQ(Scene->Set_Effect_Core(bomb), c.mark);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Bolt_At(k).Gold, c.mark);
        Tick(90);
        EXPECT_EQ(bomb->Get_State(), BLOCK_DESTROY);
        EXPECT_EQ(bomb->Get_Boom_Effect(), c.mark);
        EXPECT_EQ(road->CHK_Jam(4, 4), c.mark == BOOM_GOLD);
        for (CBlock* b : targets)
            EXPECT_EQ(b->Get_Boom_Effect(), c.mark);
        EXPECT_EQ(road->CHK_Jam(2, 6), c.mark == BOOM_GOLD);
        EXPECT_EQ(road->CHK_Jam(7, 7), c.mark == BOOM_GOLD);
        Next_Case();
    }
}

// The colour hammer starts a ball from the engine's actions, before the
// frame's lightning step: the first bolt has not shown yet, and the ball
// waits for it rather than bursting in that same frame.
TEST_F(Lightning, ABallStartedBeforeTheFramesStepWaitsForItsFirstBolt)
{
    Load_Board(Reds(FOUR));
    CBlock* bomb = Block(4, 4);
    Scene->Set_Effect_Core(bomb);
    Pool().Process(DT); // the same frame, its actions already run
    EXPECT_NE(bomb->Get_State(), BLOCK_DESTROY);
    EXPECT_TRUE(Ball_At(0).Start->isVisible());
    Tick();
    EXPECT_TRUE(Bolt_At(0).Beam->isVisible());
    EXPECT_NE(bomb->Get_State(), BLOCK_DESTROY);
    Tick(60);
    EXPECT_EQ(bomb->Get_State(), BLOCK_DESTROY);
    for (CBlock* b : Blocks(FOUR))
        EXPECT_EQ(b->Get_State(), BLOCK_DESTROY);
}

// A target that falls (and slides) during the flight: the beam stays on the
// bomb and turns and stretches to the target's place of each frame, and the
// spark stands on it.
TEST_F(Lightning, AFallingTargetIsFollowedByItsBeam)
{
    // the bomb low on the board, so the flight lasts
    Load_Board(Chequers({{0, 2, "r@"}, {8, 6, "r"}}));
    CBlock* bomb = Block(0, 2);
    CBlock* target = Block(8, 6);
    Scene->Set_Effect_Core(bomb);
    const Effect_Lightning::Bolt& bolt = Bolt_At(0);
    ASSERT_EQ(bolt.Target, target);
    const eng::Vec2 from(bomb->Get_Pos_X(), bomb->Get_Pos_Y());
    bool reached = false;
    for (int f = 0; f < 40; ++f) {
        SCOPED_TRACE(f);
        target->Set_Position(target->Get_Pos_X() - 3.0f, target->Get_Pos_Y() - 12.0f);
        Tick();
        const eng::Vec2 to(target->Get_Pos_X(), target->Get_Pos_Y());
        ASSERT_TRUE(bolt.Beam->isVisible());
        EXPECT_EQ(bolt.Beam->getPosition(), from);
        const float r = bolt.Beam->getRotation() * 3.14159265f / 180.0f;
        const eng::Vec2 aim = (to - from).getNormalized();
        EXPECT_NEAR(std::cos(r), aim.x, 1e-3f);
        EXPECT_NEAR(-std::sin(r), aim.y, 1e-3f);
        EXPECT_EQ(bolt.Spark->getPosition(), to);
        const float length = bolt.Beam->getTextureRect().size.width;
        EXPECT_LE(length, from.distance(to) + 1e-3f);
        if (bolt.Spark->isVisible()) {
            reached = true;
            EXPECT_NEAR(length, from.distance(to), 1e-3f);
        }
    }
    EXPECT_TRUE(reached);
}

// A target that leaves the board during the flight ends its bolt in the next
// frame and is left to what took it; the other bolts go on.
TEST_F(Lightning, ATargetThatVanishesEndsItsBoltAtOnce)
{
    const uint8_t gone[] = {BLOCK_DESTROY, BLOCK_FREE};
    for (uint8_t state : gone) {
        SCOPED_TRACE(int(state));
        Load_Board(Reds({{0, 0}, {8, 8}}));
        CBlock* bomb = Block(4, 4);
        CBlock* leaves = Block(0, 0);
        CBlock* stays = Block(8, 8);
        Scene->Set_Effect_Core(bomb);
        Tick(10);
        ASSERT_TRUE(Bolt_At(0).Beam->isVisible());
        leaves->Set_State(state, 0);
        ASSERT_FALSE(leaves->Get_Visible());
        Tick();
        EXPECT_FALSE(Bolt_At(0).Beam->isVisible());
        EXPECT_FALSE(Bolt_At(0).Spark->isVisible());
        EXPECT_EQ(leaves->Get_Effect_Lightning(), 0);
        EXPECT_EQ(leaves->Get_State(), state);
        EXPECT_NE(bomb->Get_State(), BLOCK_DESTROY); // the other bolt still flies
        EXPECT_EQ(stays->Get_Effect_Lightning(), 1);
        Tick(60);
        EXPECT_EQ(stays->Get_State(), BLOCK_DESTROY);
        EXPECT_EQ(bomb->Get_State(), BLOCK_DESTROY);
        Next_Case();
    }
}

// A target that cannot take the strike when it comes (swapping, turning into
// a special) is not changed, but it leaves the lightning's care: it may
// match again, and the next colour bomb strikes it.
TEST_F(Lightning, ATargetBusyAtTheStrikeIsLeftUnmarkedAndCanBeStruckLater)
{
    const uint8_t busy[] = {BLOCK_SWAP, BLOCK_MAKE_SPECIAL};
    for (uint8_t state : busy) {
        SCOPED_TRACE(int(state));
        Load_Board(Chequers({{4, 4, "r@"}, {2, 2, "r@"}, {0, 0, "r"}, {8, 8, "r"}}));
        CBlock* first = Block(4, 4);
        CBlock* second = Block(2, 2);
        CBlock* target = Block(0, 0);
        CBlock* other = Block(8, 8);
        Scene->Set_Effect_Core(first);
        ASSERT_EQ(target->Get_Effect_Lightning(), 1);
        Tick(static_cast<int>(START / DT) - 5);
        target->Set_State(state, 0);
        Tick(10);
        EXPECT_EQ(target->Get_Effect_Lightning(), 0);
        EXPECT_EQ(target->Get_State(), state);
        EXPECT_EQ(other->Get_State(), BLOCK_DESTROY);
        EXPECT_EQ(first->Get_State(), BLOCK_DESTROY);

        target->Set_State(BLOCK_REST, 0);
        EXPECT_TRUE(target->CHK_Match(KIND_RED));
        Scene->Set_Effect_Core(second);
        EXPECT_EQ(target->Get_Effect_Lightning(), 1);
        Tick(60);
        EXPECT_EQ(target->Get_State(), BLOCK_DESTROY);
        EXPECT_EQ(second->Get_State(), BLOCK_DESTROY);
        Next_Case();
    }
}

// More live bolts than 82: the 83rd takes slot 0 while its bolt still waits;
// that bolt never strikes, so its target leaves the lightning's care.
TEST_F(Lightning, The83rdBoltTakesTheOldestSlotAndFreesItsTarget)
{
    Load_Board(Reds({{0, 0}, {1, 1}, {2, 2}}));
    CBlock* bomb = Block(4, 4);
    CBlock* waiting = Block(0, 0);
    CBlock* filler = Block(1, 1);
    CBlock* last = Block(2, 2);
    const float x = bomb->Get_Pos_X(), y = bomb->Get_Pos_Y();
    Scene->Set_Effect_Lightning(0, 0.1f, 50, x, y, bomb, waiting, 0); // shows after 5 s
    for (int k = 1; k < Effect_Lightning::BOLTS; ++k)
        Scene->Set_Effect_Lightning(0, 0.1f, 0, x, y, bomb, filler, 0);
    for (int k = 0; k < Effect_Lightning::BOLTS; ++k) {
        EXPECT_EQ(Bolt_At(k).Beam->getParent(), Board->Get_Layer_Temp()) << k;
        EXPECT_EQ(Bolt_At(k).Spark->getLocalZOrder(), 100) << k;
    }
    EXPECT_EQ(waiting->Get_Effect_Lightning(), 1);
    Scene->Set_Effect_Lightning(0, 0.1f, 0, x, y, bomb, last, 0);
    EXPECT_EQ(Bolt_At(0).Target, last);
    EXPECT_EQ(waiting->Get_Effect_Lightning(), 0);
    EXPECT_EQ(last->Get_Effect_Lightning(), 1);
    Act();
    EXPECT_TRUE(Bolt_At(0).Beam->isVisible()); // its own delay, not the old one's
}

// Nine colour bombs going off in one frame start nine balls while the eight
// built at start all run: the ninth used to take over a running ball, whose
// bomb then never burst and the board waited for ever. On the real scene,
// frame by frame, every bomb goes and the board is back waiting for a move.
TEST_F(Lightning, NineColourBombsInOneStartAllBurstAndTheBoardComesToRest)
{
    Write_Ball(Ball_Files::FIXTURE);
    Fixture_Stage f;
    // a goal out of reach: the stage plays on after the blasts
    f.Goal(0, 1, 300).Header(4, 20, 3000);
    // the bottom line all colour bombs, of the chequers' two colours in turn
    std::vector<Cell_Put> bombs_line;
    for (int row = 0; row < 9; ++row)
        bombs_line.push_back({0, row, row % 2 ? "o@" : "y@"});
    f.Area(0, Chequers(bombs_line));
    for (int row = 0; row < 9; ++row)
        f.Spawn(0, 8, row);
    Scene = Playing(f);
    ASSERT_NE(Scene, nullptr);
    Board = Scene->Get_Stage();
    std::vector<CBlock*> bombs;
    for (int row = 0; row < 9; ++row)
        bombs.push_back(Block(0, row));
    for (CBlock* b : bombs) {
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(b->Get_Bomb(), SPECIAL_COLOR_BOMB);
        b->Set_State(BLOCK_EXPLODE);
    }
    Board->Set_State(STAGE_RESOLVE);
    Board->Set_Delay_Match_Run(0.05f);

    int started = 0;
    for (int i = 0; i < 20 && started < 9; ++i) {
        Frame();
        started = static_cast<int>(std::count_if(bombs.begin(), bombs.end(), [](CBlock* b) {
            return b->Get_State() == BLOCK_COLOR_FIRE || b->Get_Effect_Lightning() == 1;
        }));
    }
    ASSERT_EQ(started, 9) << "the nine fire together";
    EXPECT_TRUE(Pool().CHK_Lightning());

    int rest = -1;
    for (int i = 0; i < 1200 && rest < 0; ++i) {
        Frame();
        if (Board->IsPlay())
            rest = i;
    }
    EXPECT_GE(rest, 0) << "the board never came back to rest: state " << int(Board->Get_State());
    EXPECT_FALSE(Pool().CHK_Lightning());
    for (int col = 0; col < AREA_COLS; ++col)
        for (int row = 0; row < AREA_ROWS; ++row)
            if (CBlock* b = Block(col, row)) {
                EXPECT_NE(b->Get_State(), BLOCK_COLOR_FIRE) << col << "," << row;
                EXPECT_EQ(b->Get_Effect_Lightning(), 0) << col << "," << row;
            }
}

// A ball without its start (a skeleton lacking "5sjewel_start", or no
// skeleton files at all) has a start of 0: its bolts strike as they show,
// and the ball still bursts and its bomb goes.
TEST_F(Lightning, ABallWithoutItsStartStrikesAsTheBoltsShowAndStillBursts)
{
    const struct
    {
        const char* name;
        Ball_Files files;
    } cases[] = {{"no start animation", Ball_Files::NO_START}, {"no skeleton", Ball_Files::NONE}};
    const std::vector<std::pair<int, int>> three = {{0, 0}, {2, 6}, {7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load_Board(Reds(three), KIND_RED, c.files);
        EXPECT_EQ(Ball_At(0).Start == nullptr, c.files == Ball_Files::NONE);
        CBlock* bomb = Block(4, 4);
        const std::vector<CBlock*> targets = Blocks(three);
        Scene->Set_Effect_Core(bomb);
        EXPECT_TRUE(Pool().CHK_Lightning());
        Timeline t = Run(bomb, targets);
        for (size_t k = 0; k < targets.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(t.Struck[k], t.Shown[k]);
            EXPECT_NEAR(t.Shown[k] * DT, std::max(DT, k * 0.3f), TOLERANCE);
            EXPECT_EQ(targets[k]->Get_State(), BLOCK_DESTROY);
        }
        EXPECT_GT(t.Burst, 0);
        EXPECT_EQ(bomb->Get_Effect_Lightning(), 0);
        EXPECT_FALSE(Pool().CHK_Lightning());
        Next_Case();
    }
}

TEST(Angel, FromUpToTheFourAxesWithItsOwnPi)
{
    const struct
    {
        eng::Vec2 to;
        float angle;
    } cases[] = {{{0, 1}, 0.0f}, {{1, 0}, 90.0027f}, {{0, -1}, 180.0053f}, {{-1, 0}, 269.9973f}};
    for (const auto& c : cases)
        EXPECT_NEAR(Angel(eng::Vec2(0, 1), c.to), c.angle, 1e-3f) << c.to.x << "," << c.to.y;
    // a hair counter-clockwise of up comes out as 360, which wraps to 0
    EXPECT_EQ(Angel(eng::Vec2(0, 1), eng::Vec2(-1e-6f, 1)), 0.0f);
    // unit vectors whose product rounds above 1 still give an angle
    const eng::Vec2 v = eng::Vec2(0.003f, 1).getNormalized();
    ASSERT_GT(v.dot(v), 1.0f);
    EXPECT_EQ(Angel(v, v), 0.0f);
}

TEST(Angle_Dir, TheSideTheSecondVectorLiesOn)
{
    const struct
    {
        eng::Vec2 a, b;
        int32_t side;
    } cases[] = {
        {{1, 0}, {0, 1}, -1}, {{0, 1}, {1, 0}, 1}, {{1, 0}, {2, 0}, 0}, {{0, 1}, {0, -3}, 0}, {{1, 1}, {1, 1}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Angle_Dir(c.a, c.b), c.side) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
}
