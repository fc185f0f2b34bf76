// The collect flights on a real board, through the scene's forwarder and its
// own pool: colour pieces spaced 0.1 s apart and counted on arrival, move
// blocks that add their moves only when they reach the counter, the pictures
// by kind, special and skin, where specials count, the hold on the end of a
// turn, a slot taken over while its flight is still in the air, and pools
// that were never initialised.
#include <cmath>
#include <string>
#include <vector>

#include "Board_Pool.h"
#include "autoplay/Autoplay.h"
#include "board/Board_Codes.h"
#include "core/_G.h"
#include "platform/action/ActionManager.h"
#include "platform/media/AudioEngine.h"
#include "platform/scene/Director.h"
#include "stage/effects/Effect_Tresure.h"
#include "support/Audio_Log.h"

namespace {

class Effect_Tresure_Peek : public Effect_Tresure
{
public:
    using Effect_Tresure::m_Flight;
};

class Tresure : public Board_Pool_Test
{
protected:
    void SetUp() override
    {
        Board_Pool_Test::SetUp();
        eng::AudioEngine::getInstance()->setDevice(std::make_unique<eng::AudioRecorder>());
    }

    // A still board with goals g0 (and g1, g2 where not 0), n of each.
    void Load_Goals(uint8_t g0, uint8_t g1 = 0, uint8_t g2 = 0, int32_t n = 50)
    {
        Fixture_Stage f;
        f.Goal(0, g0, n);
        if (g1)
            f.Goal(1, g1, n);
        if (g2)
            f.Goal(2, g2, n);
        Load(f, Still_Board({}));
        // long enough after the start for the first flight to leave at once
        Pool().Process(1.0f);
    }

    Effect_Tresure& Pool() { return Scene->m_Effect_Tresure; }
    eng::Sprite* Flight(int i) { return (Pool().*(&Effect_Tresure_Peek::m_Flight)).Get(i); }
    int32_t Count(int d) { return Scene->Get_TARGET_TEXT(d)->Get_Count(); }
    std::string Label(int d)
    {
        eng::Label* l = Scene->Get_TARGET_TEXT(d)->Get_Label().Front_Label;
        return l ? l->getString() : "(no label)";
    }
    eng::Vec2 Icon(int d) { return eng::Vec2(Scene->Get_Target_Icon_PosX(d), Scene->Get_Target_Icon_PosY(d)); }

    // A block's picture sprite as the board hands it over.
    eng::Sprite* Block_Sprite(const char* frame, float rotation = 0)
    {
        eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
        s->setRotation(rotation);
        Keep.push_back(s);
        s->retain();
        return s;
    }
    void TearDown() override
    {
        for (eng::Sprite* s : Keep)
            s->release();
        Keep.clear();
        Board_Pool_Test::TearDown();
    }

    // The engine's actions and the pool's clock, as the frame loop runs them.
    void Act(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            eng::Director::getInstance()->getActionManager()->update(DT);
            Pool().Process(DT);
        }
    }
    static int Frames_In(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }
    static eng::SpriteFrame* Frame_Named(const char* name)
    {
        return eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    }

    std::vector<eng::Sprite*> Keep;
};

// Ten reds destroyed in one frame: the first leaves at once, each next one
// 0.1 s later, so they arrive 0.1 s apart and the label rises with each;
// the pool stays visible, waiting flights included, until the last arrives.
TEST_F(Tresure, TenColourBlocksArriveOneTenthApartAndCountEachOnArrival)
{
    Load_Goals(GOAL_COLOR_FIRST);
    eng::Sprite* red = Block_Sprite("block_red.png");
    for (int i = 0; i < 10; ++i)
        Scene->Set_Effect_Tresure(red, KIND_RED, 100.0f + 40.0f * i, 300.0f, 0);
    EXPECT_TRUE(Pool().IsVisible());
    EXPECT_EQ(Count(0), 0);

    Act();
    EXPECT_NE(Flight(0)->getPosition(), eng::Vec2(100.0f, 300.0f)) << "the first leaves at once";
    EXPECT_EQ(Flight(1)->getPosition(), eng::Vec2(140.0f, 300.0f)) << "the second waits its 0.1 s";

    std::vector<int> arrived;
    for (int f = 2; f <= Frames_In(2.0f); ++f) {
        const int32_t before = Count(0);
        Act();
        if (Count(0) != before) {
            ASSERT_EQ(Count(0), before + 1) << f;
            arrived.push_back(f);
            EXPECT_EQ(Label(0), std::to_string(Count(0)) + "/50");
            const bool last = Count(0) == 10;
            EXPECT_EQ(Pool().IsVisible(), !last) << f;
        } else if (Count(0) < 10) {
            ASSERT_TRUE(Pool().IsVisible()) << f;
        }
    }
    ASSERT_EQ(arrived.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(arrived[i], Frames_In(0.5f + 0.1f * i), 1);
        EXPECT_FALSE(Flight(i)->isVisible());
        EXPECT_EQ(Flight(i)->getPosition(), Icon(0));
    }
    EXPECT_FALSE(Pool().IsVisible());

    // after a quiet spell the next one leaves at once again
    Act(30);
    Scene->Set_Effect_Tresure(red, KIND_RED, 100.0f, 300.0f, 0);
    Act();
    EXPECT_NE(Flight(10)->getPosition(), eng::Vec2(100.0f, 300.0f));
}

// A move block pulses, then flies 0.7 s to the moves number; the moves and
// the number change only when it arrives: 145 one move, 146 and 147 three.
TEST_F(Tresure, AMoveBlockAddsItsMovesOnlyWhenItReachesTheCounter)
{
    const struct
    {
        uint8_t kind;
        const char* picture;
        int32_t moves;
    } blocks[] = {{KIND_MOVE_ONE, "block_move_01.png", 1},
                  {KIND_MOVE_THREE, "block_move_03.png", 3},
                  {147, "block_move_03.png", 3}};
    for (const auto& b : blocks) {
        SCOPED_TRACE(static_cast<int>(b.kind));
        Next_Case();
        Load_Goals(GOAL_COLOR_FIRST);
        Scene->Set_Moves(12, false);
        Scene->Set_Moves_Pre(12);
        Audio_Recorder()->clear();
        Scene->Set_Effect_Tresure(Block_Sprite("block_red.png", 90.0f), b.kind, 200.0f, 300.0f, 0);
        ASSERT_NE(Frame_Named(b.picture), nullptr);
        EXPECT_EQ(Flight(0)->getSpriteFrame(), Frame_Named(b.picture));
        EXPECT_EQ(Flight(0)->getRotation(), 0.0f);
        EXPECT_EQ(Effect_Plays("SOUND_MOVES_GET.wav"), 1);

        Act(Frames_In(0.45f));
        EXPECT_NEAR(Flight(0)->getScale(), 3.0f, 0.01f) << "pulsed on the board";
        EXPECT_EQ(Flight(0)->getPosition(), eng::Vec2(200.0f, 300.0f));
        Act(Frames_In(1.25f) - Frames_In(0.45f) - 2);
        EXPECT_TRUE(Flight(0)->isVisible());
        EXPECT_EQ(Scene->Get_Moves(), 12);
        EXPECT_EQ(Scene->Get_Moves_Pre(), 12);
        Act(4);
        EXPECT_FALSE(Flight(0)->isVisible());
        EXPECT_EQ(Flight(0)->getPosition(), Scene->Get_Moves_Target_Pos());
        EXPECT_NEAR(Flight(0)->getScale(), 0.6f, 0.001f);
        EXPECT_EQ(Scene->Get_Moves(), 12 + b.moves);
        EXPECT_EQ(Scene->Get_Moves_Pre(), 12 + b.moves);
        EXPECT_EQ(Count(0), 0);
    }
}

// The picture a piece flies with and the goal it counts on: by kind (a
// timebomb as its colour), special type and the stage's skin; a rocket keeps
// its turn; a colour bomb flies to its goal and counts nothing.
TEST_F(Tresure, EachPieceFliesWithItsPictureToItsGoalAndCountsThere)
{
    const struct
    {
        uint8_t kind, special;
        int stage; // the selection, which gives the skin
        float rotation;
        const char* picture;
        float turned; // the flight's rotation
        int goal;     // the goal slot that counts, -1 none
        int flies_to; // the goal slot it flies to, -1 the corner
    } pieces[] = {
        {KIND_RED, 0, 40, 0, "block_red.png", 0, 0, 0},
        {KIND_RED, 0, 850, 0, "block_red_snow.png", 0, 0, 0},
        {KIND_RED, 0, 550, 0, "block_red_special.png", 0, 0, 0},
        {KIND_RED, 0, 950, 0, "block_red_fruit.png", 0, 0, 0},
        {150, 0, 40, 0, "block_red.png", 0, 0, 0},
        {173, 0, 40, 0, "block_yellow.png", 0, -1, -1},
        {173, 0, 850, 0, "block_yellow_snow.png", 0, -1, -1},
        {KIND_RED, SPECIAL_ROCKET_COL, 850, 0, "block_rocket_red.png", 0, 1, 1},
        {KIND_BLUE, SPECIAL_ROCKET_ROW, 40, 90, "block_rocket_blue.png", 90, 1, 1},
        {KIND_GREEN, SPECIAL_BOMB, 40, 0, "block_bomb_green.png", 0, 2, 2},
        {KIND_RED, SPECIAL_COLOR_BOMB, 40, 0, "block_special_color.png", 0, -1, -1},
        {KIND_PURPLE, SPECIAL_COLOR_COLOR, 40, 0, "block_special_color.png", 0, -1, -1},
        // no goal of its kind: to the corner, nothing counted
        {KIND_ORANGE, 0, 40, 0, "block_orange.png", 0, -1, -1},
    };
    for (const auto& p : pieces) {
        SCOPED_TRACE(std::string(p.picture) + " kind " + std::to_string(p.kind) + " special " +
                     std::to_string(p.special));
        Next_Case();
        Load_Goals(GOAL_COLOR_FIRST, GOAL_ROCKET, GOAL_BOMB);
        G.Info.Set_Stage_Select(p.stage);
        Scene->Set_Effect_Tresure(Block_Sprite("block_purple.png", p.rotation), p.kind, 300.0f, 400.0f, p.special);
        ASSERT_NE(Frame_Named(p.picture), nullptr);
        EXPECT_EQ(Flight(0)->getSpriteFrame(), Frame_Named(p.picture));
        EXPECT_EQ(Flight(0)->getRotation(), p.turned);
        Act(Frames_In(0.5f) + 1);
        EXPECT_FALSE(Flight(0)->isVisible());
        EXPECT_EQ(Flight(0)->getPosition(), p.flies_to < 0 ? eng::Vec2::ZERO : Icon(p.flies_to));
        for (int d = 0; d < 3; ++d)
            EXPECT_EQ(Count(d), d == p.goal ? 1 : 0) << d;
    }
}

// A colour bomb flies to a colour-bomb goal, which counts it only when it
// goes off; a kind outside the picture table flies with no picture and still
// counts on its goal.
TEST_F(Tresure, AColourBombReachesItsGoalUncountedAndAnUnknownKindCounts)
{
    Load_Goals(GOAL_COLOR_BOMB, KIND_STONE);
    Scene->Set_Effect_Tresure(Block_Sprite("block_red.png"), KIND_RED, 300.0f, 400.0f, SPECIAL_COLOR_BOMB);
    Scene->Set_Effect_Tresure(Block_Sprite("block_red.png"), KIND_STONE, 300.0f, 400.0f, 0);
    EXPECT_EQ(Flight(1)->getTexture(), nullptr);
    EXPECT_EQ(Flight(1)->getTextureRect().size.width, 0.0f);
    Act(Frames_In(0.6f) + 1);
    EXPECT_EQ(Flight(0)->getPosition(), Icon(0));
    EXPECT_EQ(Flight(1)->getPosition(), Icon(1));
    EXPECT_EQ(Count(0), 0);
    EXPECT_EQ(Count(1), 1);
    EXPECT_FALSE(Pool().IsVisible());
}

// All 82 slots in the air: the 83rd flight takes over the oldest, which
// hands its count over at once; nothing is lost or counted twice.
TEST_F(Tresure, The83rdFlightCountsTheOneItReplaces)
{
    Load_Goals(GOAL_COLOR_FIRST, 0, 0, 100);
    Scene->Set_Moves(12, false);
    Scene->Set_Moves_Pre(12);
    eng::Sprite* red = Block_Sprite("block_red.png");
    Scene->Set_Effect_Tresure(red, KIND_MOVE_THREE, 100.0f, 300.0f, 0);
    for (int i = 1; i < Effect_Tresure::FLIGHTS; ++i)
        Scene->Set_Effect_Tresure(red, KIND_RED, 100.0f, 300.0f, 0);
    Act();
    EXPECT_EQ(Scene->Get_Moves(), 12);

    Scene->Set_Effect_Tresure(red, KIND_RED, 100.0f, 300.0f, 0);
    EXPECT_EQ(Scene->Get_Moves(), 15) << "the move block's count, handed over";
    EXPECT_EQ(Scene->Get_Moves_Pre(), 15);
    EXPECT_EQ(Flight(0)->getSpriteFrame(), Frame_Named("block_red.png"));
    EXPECT_EQ(Count(0), 0);

    for (int i = 0; i < Frames_In(10.0f) && Pool().IsVisible(); ++i)
        Act();
    EXPECT_FALSE(Pool().IsVisible());
    EXPECT_EQ(Count(0), Effect_Tresure::FLIGHTS);
    EXPECT_EQ(Scene->Get_Moves(), 15);
}

// The goal items have flights of their own: a crown, a holy grail or a seed
// starts no collect flight, a colour block does.
TEST_F(Tresure, GoalItemsStartNoCollectFlight)
{
    Load_Goals(GOAL_COLOR_FIRST);
    for (uint8_t kind : {KIND_CROWN, KIND_HOLYGRAIL, KIND_SEED}) {
        Scene->Set_Effect_Tresure(Block_Sprite("block_red.png"), kind, 300.0f, 400.0f, 0);
        EXPECT_FALSE(Pool().IsVisible()) << static_cast<int>(kind);
    }
    Scene->Set_Effect_Tresure(Block_Sprite("block_red.png"), KIND_RED, 300.0f, 400.0f, 0);
    EXPECT_TRUE(Pool().IsVisible());
    EXPECT_TRUE(Flight(0)->isVisible());
}

// Through the frame loop: three reds of a swap fly while the board waits to
// end the turn; the flights keep moving while they hold it, and the board
// plays again only once the last has arrived, with the goal counted.
TEST_F(Tresure, AVisibleFlightHoldsTheEndOfTheTurnAndStillMoves)
{
    Scene = Playing();
    ASSERT_NE(Scene, nullptr);
    Area* a = Scene->Get_Stage()->Get_Area();
    Autoplay player(*Scene, [] {});
    player.Swipe(a->Get_Slot(0, 2, false), a->Get_Slot(0, 3, false));

    int flying = 0, moved = 0, last_flight = -1, played = -1;
    eng::Vec2 before = Flight(0) ? Flight(0)->getPosition() : eng::Vec2::ZERO;
    for (int f = 0; f < Frames_In(6.0f) && played < 0; ++f) {
        const bool was = Pool().IsVisible();
        Frame();
        if (Pool().IsVisible()) {
            ++flying;
            last_flight = f;
            // the frame loop reads the pool before the board's step starts new flights
            if (was)
                ASSERT_TRUE(Scene->Busy) << f;
            ASSERT_NE(Scene->Get_Stage()->Get_State(), STAGE_PLAY) << f;
            if (Flight(0) && Flight(0)->isVisible() && Flight(0)->getPosition() != before)
                ++moved;
        } else if (flying > 0 && Scene->Get_Stage()->Get_State() == STAGE_PLAY) {
            played = f;
        }
        if (Flight(0))
            before = Flight(0)->getPosition();
    }
    EXPECT_GE(flying, Frames_In(0.5f));
    EXPECT_GE(moved, Frames_In(0.4f));
    EXPECT_GT(played, last_flight);
    EXPECT_GE(Count(0), 3);
}

// A pool never initialised, or given no layer, builds and shows nothing and
// counts nothing.
TEST_F(Tresure, APoolNeverInitialisedDoesNothing)
{
    Load_Goals(GOAL_COLOR_FIRST);
    for (bool init : {false, true}) {
        SCOPED_TRACE(init);
        Effect_Tresure_Peek pool;
        if (init)
            pool.Init_Effect_Tresure(nullptr, nullptr, Scene);
        pool.Process(1.0f);
        pool.Make_Effect_Tresure(Block_Sprite("block_red.png"), KIND_RED, 10.0f, 10.0f, 0);
        pool.Make_Effect_Tresure(nullptr, KIND_MOVE_ONE, 10.0f, 10.0f, 0);
        EXPECT_FALSE(pool.IsVisible());
        EXPECT_EQ(pool.m_Flight.Get(0), nullptr);
        pool.Callback_Target_Pink_End(nullptr);
        EXPECT_EQ(Count(0), 0);
    }
}

} // namespace
