// The rocket-and-bomb cross, the combo animations and the score numbers on a
// real board, through the scene's forwarders and its own pools: the cross's
// timeline and its hold on the refill, its picture, its debris and two
// crosses at once; the flash of a new special; the colour-bomb pair's hold,
// its report from scale 0 and the swollen circle; the numbers and their
// signs; pools that were never initialised.
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Board_Pool.h"
#include "board/Board_Codes.h"
#include "core/_G.h"
#include "platform/action/ActionManager.h"
#include "platform/media/AudioEngine.h"
#include "platform/scene/Director.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "stage/effects/Effect_ANI.h"
#include "stage/effects/Effect_Big_Cross.h"
#include "stage/effects/Effect_Number.h"
#include "support/Audio_Log.h"

namespace {

class Effect_Big_Cross_Peek : public Effect_Big_Cross
{
public:
    using Effect_Big_Cross::m_Debris;
    using Effect_Big_Cross::m_Ring;
    using Effect_Big_Cross::m_Rocket;
};

class Effect_ANI_Peek : public Effect_ANI
{
public:
    using Effect_ANI::m_Circle;
    using Effect_ANI::m_Combo;
    using Effect_ANI::m_Flash;
};

class Effect_Number_Peek : public Effect_Number
{
public:
    using Effect_Number::m_Number;
};

constexpr const char* READY = "SOUND_BLOCK_EXPLOSION_LINE_READY.wav";
constexpr const char* FIRE = "SOUND_BLOCK_EXPLOSION_LINE.wav";
// The fixture skeleton's "55jewel_start".
constexpr float COMBO_START = 0.5f;

class Combo : public Board_Pool_Test
{
protected:
    void SetUp() override
    {
        Board_Pool_Test::SetUp();
        eng::AudioEngine::getInstance()->setDevice(std::make_unique<eng::AudioRecorder>());
        Put_Content(true);
        // the number digits
        ASSERT_TRUE(eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile(DIGITS));
    }

    void TearDown() override
    {
        Board_Pool_Test::TearDown();
        eng::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(DIGITS);
    }

    static constexpr const char* DIGITS = KZQ_TEST_CONTENT_DIR "/Images/sub.plist";

    // The cross's debris picture and the combo skeleton, where the stage
    // looks for them; with_start false leaves "55jewel_start" out.
    void Put_Content(bool with_start)
    {
        const auto over = std::filesystem::copy_options::overwrite_existing;
        std::filesystem::copy_file(KZQ_TEST_CONTENT_DIR "/Images/eff_rocket_02(64x64).png",
                                   Images() + "/eff_rocket_02(64x64).png", over);
        std::filesystem::copy_file(KZQ_FIXTURES_DIR "/skeletons/stage_avatar.png", Images() + "/stage_avatar.png",
                                   over);
        std::filesystem::copy_file(KZQ_FIXTURES_DIR "/skeletons/55block.atlas", Images() + "/55block.atlas", over);
        std::ifstream in(KZQ_FIXTURES_DIR "/skeletons/55block.json", std::ios::binary);
        std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!with_start)
            json.replace(json.find("55jewel_start"), 13, "55jewel_other");
        std::ofstream(Images() + "/55block.json", std::ios::binary) << json;
        eng::SkeletonAnimation::purgeCache();
    }

    Effect_Big_Cross& Cross() { return Scene->m_Effect_Big_Cross; }
    eng::Sprite* Rocket() { return Cross().*(&Effect_Big_Cross_Peek::m_Rocket); }
    eng::Sprite* Ring() { return Cross().*(&Effect_Big_Cross_Peek::m_Ring); }
    eng::Sprite* Debris(int i) { return (Cross().*(&Effect_Big_Cross_Peek::m_Debris)).Get(i); }
    eng::Sprite* Bullet(int i) { return (Scene->m_Effect_Arrow.*(&Effect_Arrow_Peek::m_Bullet)).Get(i); }
    int Bullets_Shown()
    {
        int n = 0;
        for (int i = 0; i < Effect_Arrow::BULLETS; ++i)
            n += Bullet(i) && Bullet(i)->isVisible();
        return n;
    }
    eng::Sprite* Flash(int i) { return (Scene->m_Effect_ANI.*(&Effect_ANI_Peek::m_Flash)).Get(i); }
    eng::Sprite* Circle() { return Scene->m_Effect_ANI.*(&Effect_ANI_Peek::m_Circle); }
    eng::SkeletonAnimation* Skeleton() { return Scene->m_Effect_ANI.*(&Effect_ANI_Peek::m_Combo); }
    SPR_Number& Number(int i) { return (Scene->m_Effect_Number.*(&Effect_Number_Peek::m_Number))[i]; }

    // The engine's actions alone: the board and the frame loop stand still.
    static void Act(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            eng::Director::getInstance()->getActionManager()->update(DT);
    }
    static int Frames_In(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
    static eng::SpriteFrame* Frame_Named(const char* name)
    {
        return eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    }
    static eng::Vec2 At(const CBlock* b) { return eng::Vec2(b->Get_Pos_X(), b->Get_Pos_Y()); }
};

// One cross: the rocket grows on the block, the vertical pair leaves at 1.0 s,
// the second charge sounds at 1.3 s, the horizontal pair leaves at 2.3 s and
// the rocket goes; the hold and the flag agree every frame. The block is gone
// and elsewhere before either pair, which still leave from the start.
TEST_F(Combo, TheCrossFiresTwoWidePairsFromItsStartAndHoldsTheRefillFrom0To2_3s)
{
    Load(Still_Board({}));
    CBlock* b = Block(4, 4);
    const eng::Vec2 start = At(b);
    Audio_Recorder()->clear();
    Scene->Set_Effect_Big_Cross(start.x, start.y, b);
    b->Set_Position(start.x + 200.0f, start.y - 300.0f);
    b->Set_State(BLOCK_FREE);
    ASSERT_NE(Rocket(), nullptr);
    EXPECT_TRUE(Cross().Process(DT));
    EXPECT_EQ(G.Big_Cross_Run, 1);
    EXPECT_EQ(Rocket()->getPosition(), start);
    EXPECT_EQ(Ring()->getParent(), Rocket());
    EXPECT_EQ(Ring()->getBlendFunc(), (eng::BlendFunc{eng::gl::SRC_ALPHA, eng::gl::ONE}));
    EXPECT_EQ(Effect_Plays(READY), 1);

    int vertical = -1, horizontal = -1, released = -1, second_ready = -1;
    for (int f = 1; f <= Frames_In(2.5f); ++f) {
        Act();
        const bool held = Cross().Process(DT);
        ASSERT_EQ(held, G.Big_Cross_Run == 1) << f;
        if (vertical < 0 && Bullets_Shown() == 2)
            vertical = f;
        if (horizontal < 0 && Bullets_Shown() == 4)
            horizontal = f;
        if (second_ready < 0 && Effect_Plays(READY) == 2)
            second_ready = f;
        if (released < 0 && !held)
            released = f;
    }
    EXPECT_NEAR(vertical, Frames_In(1.0f), 1);
    EXPECT_NEAR(second_ready, Frames_In(1.3f), 1);
    EXPECT_NEAR(released, Frames_In(2.3f), 1);
    EXPECT_EQ(horizontal, released);
    EXPECT_FALSE(Rocket()->isVisible());
    EXPECT_FALSE(Ring()->isVisible());
    EXPECT_EQ(Effect_Plays(FIRE), 2);
    EXPECT_EQ(Effect_Plays(READY), 2);
    const float turns[] = {0.0f, 180.0f, 270.0f, 90.0f};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Bullet(i)->getPosition(), start);
        EXPECT_EQ(Bullet(i)->getScale(), 1.2f);
        EXPECT_EQ(Bullet(i)->getRotation(), turns[i]);
    }
}

// The rocket's picture follows the block's colour; a kind outside 0-6 keeps
// the last cross's picture, red for the first of a stage.
TEST_F(Combo, AComboBlockOfAnotherKindShowsThePreviousCrosssPicture)
{
    Load(Still_Board({}));
    const struct
    {
        int kind; // -1: no block
        const char* frame;
    } crosses[] = {{9, "eff_rocket_red.png"},    {5, "eff_rocket_blue.png"},     {7, "eff_rocket_blue.png"},
                   {6, "eff_rocket_purple.png"}, {200, "eff_rocket_purple.png"}, {3, "eff_rocket_yellow.png"},
                   {-1, "eff_rocket_red.png"}};
    CBlock* b = Block(4, 4);
    for (const auto& c : crosses) {
        SCOPED_TRACE(c.kind);
        if (c.kind >= 0)
            b->Set_Kind(static_cast<uint8_t>(c.kind));
        Scene->Set_Effect_Big_Cross(b->Get_Pos_X(), b->Get_Pos_Y(), c.kind >= 0 ? b : nullptr);
        ASSERT_NE(Frame_Named(c.frame), nullptr);
        EXPECT_EQ(Rocket()->getSpriteFrame(), Frame_Named(c.frame));
    }
}

// Four pieces a throw, quarters of the 128 x 128 picture at 2.2; piece 2 of
// each throw always lands 50 px right and 900 px down, 0 left and 1 right by
// 50-299 px, 3 to the side its fourth draw picks. The draws follow the
// seeded generator in their order, piece 2's fifth included.
TEST_F(Combo, DebrisFollowsTheSeededDrawsAndPiece2AlwaysLands50RightAnd900Down)
{
    for (unsigned seed : {1u, 7u, 4242u}) {
        SCOPED_TRACE(seed);
        Load(Still_Board({}));
        CBlock* b = Block(3, 5);
        const eng::Vec2 start = At(b);
        std::srand(seed);
        Scene->Set_Effect_Big_Cross(start.x, start.y, b);
        Act(Frames_In(1.0f) + 1);
        for (int i = 0; i < 4; ++i) {
            ASSERT_NE(Debris(i), nullptr);
            EXPECT_TRUE(Debris(i)->isVisible());
            EXPECT_EQ(Debris(i)->getScale(), 2.2f);
            EXPECT_EQ(Debris(i)->getTextureRect(), eng::Rect((i % 2) * 64.0f, (i / 2) * 64.0f, 64.0f, 64.0f));
            EXPECT_FALSE(Debris(i + 4)->isVisible());
        }
        Act(Frames_In(1.3f + 2.0f));

        std::srand(seed);
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            const int r1 = std::rand(), r2 = std::rand(), r3 = std::rand(), r4 = std::rand();
            (void)r1;
            (void)r3;
            const int k = i % 4;
            if (k == 2)
                std::rand();
            const float d = static_cast<float>(r2 % 250 + 50);
            const bool left = k == 0 || (k == 3 && r4 % 100 < 50);
            const float dx = k == 2 ? 50.0f : left ? -d : d;
            eng::Sprite* s = Debris(i);
            EXPECT_FALSE(s->isVisible());
            EXPECT_NEAR(s->getPositionX() - start.x, dx, 0.01f);
            EXPECT_NEAR(s->getPositionY() - start.y, -900.0f, 0.01f);
            if (k != 2) {
                EXPECT_GE(std::abs(dx), 50.0f);
                EXPECT_LE(std::abs(dx), 299.0f);
            }
        }
        Next_Case();
    }
}

// A second cross while the first charges: each fires both its pairs from its
// own place, four pairs in all, and the rocket and the hold last until the
// second one's horizontal pair.
TEST_F(Combo, TwoOverlappingCrossesFireFourPairsAndReleaseTheRefillAfterTheSecond)
{
    Load(Still_Board({}));
    const eng::Vec2 a = At(Block(2, 2)), b = At(Block(6, 7));
    const int later = Frames_In(0.5f);
    Scene->Set_Effect_Big_Cross(a.x, a.y, Block(2, 2));
    Act(later);
    Scene->Set_Effect_Big_Cross(b.x, b.y, Block(6, 7));
    int released = -1;
    for (int f = later + 1; f <= later + Frames_In(2.6f); ++f) {
        Act();
        const bool held = Cross().Process(DT);
        ASSERT_EQ(held, G.Big_Cross_Run == 1) << f;
        if (f == Frames_In(2.3f) + 2) {
            EXPECT_TRUE(held) << "the first cross's end leaves the second running";
            EXPECT_EQ(Bullets_Shown(), 6);
        }
        if (released < 0 && !held)
            released = f;
    }
    EXPECT_NEAR(released, later + Frames_In(2.3f), 1);
    EXPECT_EQ(Bullets_Shown(), 8);
    // a's vertical, b's vertical, a's horizontal, b's horizontal
    const eng::Vec2 from[] = {a, a, b, b, a, a, b, b};
    const float turns[] = {0.0f, 180.0f, 0.0f, 180.0f, 270.0f, 90.0f, 270.0f, 90.0f};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Bullet(i)->getPosition(), from[i]);
        EXPECT_EQ(Bullet(i)->getRotation(), turns[i]);
    }
    EXPECT_FALSE(Rocket()->isVisible());
}

// A new special's flash: twelve frames of 0.025 s on the interface layer,
// additive, at twice the asked scale; each takes the next sprite of the ring.
TEST_F(Combo, AFlashPlaysTwelveFramesOf0_025sAndHides)
{
    Load(Still_Board({}));
    const float scales[] = {1.0f, 0.5f};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(scales[i]);
        Scene->Set_Effect_ANI(0, 100.0f + i, 200.0f, scales[i]);
        eng::Sprite* s = Flash(i);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getParent(), Scene->Layer_UI);
        EXPECT_EQ(s->getLocalZOrder(), 1000);
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(s->getScale(), 2.0f * scales[i]);
        EXPECT_EQ(s->getPosition(), eng::Vec2(100.0f + i, 200.0f));
        EXPECT_EQ(s->getBlendFunc(), (eng::BlendFunc{eng::gl::SRC_ALPHA, eng::gl::ONE}));
        Act(Frames_In(0.3f) - 1);
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(s->getSpriteFrame(), Frame_Named("eff_change_012.png"));
        Act(2);
        EXPECT_FALSE(s->isVisible());
    }
    EXPECT_FALSE(Circle()->isVisible());
    EXPECT_FALSE(Scene->m_Effect_ANI.Process(DT));
}

// The colour-bomb pair: from its start the circle stands at scale 0 at the
// board point (the screen point plus the camera) and is reported every frame
// although nothing is hit yet; the burst swells it over the whole board. The
// hold lasts the skeleton's "55jewel_start" and 1.15 s, and without that
// animation 1.15 s.
TEST_F(Combo, AColourPairHoldsForItsStartAnd1_15sAndItsCircleClearsTheBoard)
{
    const struct
    {
        bool with_start;
        float hold;
    } cases[] = {{true, COMBO_START + 1.15f}, {false, 1.15f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.with_start);
        Put_Content(c.with_start);
        Load(Still_Board({}));
        Board->Camera_Move(30.0f, 60.0f);
        Audio_Recorder()->clear();
        // between four blocks: at scale 0 the circle covers no centre
        const eng::Vec2 point = At(Block(4, 4)) + eng::Vec2(38.0f, 38.0f);
        Scene->Set_Effect_ANI(4, point.x - 30.0f, point.y - 60.0f, 1.0f);
        ASSERT_NE(Skeleton(), nullptr);
        EXPECT_TRUE(Skeleton()->isVisible());
        EXPECT_EQ(Skeleton()->getPosition(), point);
        EXPECT_EQ(Circle()->getPosition(), point);
        EXPECT_EQ(Circle()->getScale(), 0.0f);
        EXPECT_EQ(Effect_Plays("SOUND_SHORT_COLORBALL_READY.wav"), 1);
        int released = -1;
        float largest = 0.0f;
        for (int f = 1; f <= Frames_In(c.hold) + 10; ++f) {
            const bool held = Scene->m_Effect_ANI.Process(DT);
            if (f < Frames_In(c.hold - 1.15f))
                ASSERT_TRUE(Marked().empty()) << "hit during the start, frame " << f;
            if (released < 0 && !held)
                released = f;
            largest = std::max(largest, Circle()->getScale());
            Act();
        }
        EXPECT_NEAR(released, Frames_In(c.hold) + 1, 1);
        EXPECT_NEAR(largest, 19.0f, 0.01f);
        EXPECT_EQ(Effect_Plays("SOUND_LONG_COLORBALL_BOOM.wav"), 1);
        EXPECT_EQ(Marked().size(), 81u);
        EXPECT_FALSE(Circle()->isVisible());
        EXPECT_FALSE(Skeleton()->isVisible());
        Next_Case();
    }
}

// Kept as the game has it: a flash that ends while the pair's start plays
// hides the pair's skeleton too (the circle goes on).
TEST_F(Combo, AFlashThatEndsHidesTheComboSkeleton)
{
    Load(Still_Board({}));
    Scene->Set_Effect_ANI(4, 300.0f, 300.0f, 1.0f);
    Scene->Set_Effect_ANI(0, 100.0f, 100.0f, 1.0f);
    Act(Frames_In(0.3f) + 1);
    EXPECT_FALSE(Skeleton()->isVisible());
    EXPECT_TRUE(Circle()->isVisible());
    EXPECT_TRUE(Scene->m_Effect_ANI.Process(DT));
}

// Kinds other than 0 and 4 show nothing and hold nothing.
TEST_F(Combo, AnotherKindShowsNothing)
{
    Load(Still_Board({}));
    for (int kind : {1, 2, 3, 5, 9, 255}) {
        SCOPED_TRACE(kind);
        Scene->Set_Effect_ANI(static_cast<uint8_t>(kind), 300.0f, 300.0f, 1.0f);
        for (int i = 0; i < Effect_ANI::FLASHES; ++i)
            EXPECT_TRUE(!Flash(i) || !Flash(i)->isVisible());
        EXPECT_FALSE(Circle()->isVisible());
        EXPECT_FALSE(Skeleton()->isVisible());
        EXPECT_FALSE(Scene->m_Effect_ANI.Process(DT));
    }
}

// A number asked at a board point shows at that point less the camera, in
// digit style 1 with its sign, pops and hides after 0.85 s.
TEST_F(Combo, ANumberShowsAtTheBoardPointLessTheCameraWithItsSign)
{
    Load(Still_Board({}));
    Board->Camera_Move(-40.0f, 120.0f);
    const int32_t values[] = {-30, 0, 60, 123456, INT32_MIN, INT32_MAX};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(values[i]);
        Scene->Set_Effect_Number(300.0f, 500.0f, values[i]);
        SPR_Number& n = Number(i);
        EXPECT_TRUE(n.Get_Visible());
        EXPECT_EQ(n.Get_SPR()->getParent(), Scene->Layer_UI);
        EXPECT_EQ(n.Get_Position(), eng::Vec2(340.0f, 380.0f));
        const std::string text = std::to_string(values[i]);
        ASSERT_EQ(n.Get_Shown_Count(), static_cast<int>(text.size()));
        for (size_t k = 0; k < text.size(); ++k) {
            const std::string frame = text[k] == '-' ? "no_w_min.png" : "no_w_0" + std::string(1, text[k]) + ".png";
            EXPECT_EQ(n.Get_Digit(static_cast<int>(k))->getSpriteFrame(), Frame_Named(frame.c_str())) << k;
        }
    }
    Act(Frames_In(0.85f) - 2);
    EXPECT_TRUE(Number(5).Get_Visible());
    Act(4);
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(Number(i).Get_Visible()) << i;
}

// The 65th number at once takes the oldest widget, which starts over at its
// new place and value.
TEST_F(Combo, The65thNumberRestartsTheOldest)
{
    Load(Still_Board({}));
    for (int i = 0; i < Effect_Number::NUMBERS; ++i)
        Scene->Set_Effect_Number(10.0f * i, 100.0f, i);
    Act(Frames_In(0.5f));
    Scene->Set_Effect_Number(600.0f, 700.0f, -7);
    SPR_Number& n = Number(0);
    EXPECT_EQ(n.Get_Position(), eng::Vec2(600.0f, 700.0f));
    EXPECT_EQ(n.Get_Shown_Count(), 2);
    Act(Frames_In(0.5f));
    EXPECT_TRUE(n.Get_Visible()) << "the old play must not hide the new one";
    EXPECT_FALSE(Number(1).Get_Visible());
    Act(Frames_In(0.4f));
    EXPECT_FALSE(n.Get_Visible());
}

// Pools that were never initialised, or were given no layer, do nothing,
// hold nothing and leave the flag alone.
TEST_F(Combo, PoolsNeverInitialisedDoNothingAndReportIdle)
{
    for (bool with_layer_none : {false, true}) {
        SCOPED_TRACE(with_layer_none);
        Effect_Big_Cross cross;
        Effect_ANI ani;
        Effect_Number numbers;
        if (with_layer_none) {
            cross.Init_Effect_Big_Cross(nullptr, nullptr, nullptr);
            ani.Init_Effect_ANI(nullptr, nullptr, nullptr, nullptr);
            numbers.Init_Effect_Number(nullptr, nullptr);
        }
        cross.Set_Effect_Big_Cross(10.0f, 10.0f, nullptr);
        cross.Callback_Big_Cross_End_0(nullptr);
        cross.Callback_Big_Cross_End_1(nullptr);
        ani.Make_Effect_ANI(0, 10.0f, 10.0f, 1.0f);
        ani.Make_Effect_ANI(4, 10.0f, 10.0f, 1.0f);
        numbers.Make_Effect_Number(10.0f, 10.0f, -5);
        EXPECT_EQ(G.Big_Cross_Run, 0);
        EXPECT_FALSE(cross.Process(DT));
        EXPECT_FALSE(ani.Process(DT));
    }
}

// On a playing stage, through the frame loop: while a cross or a colour pair
// runs the scene's flag holds the board, which creates no block, and once it
// ends the board refills.
TEST_F(Combo, ThePlayingBoardCreatesNoBlockWhileACrossOrAPairRuns)
{
    for (int kind : {7, 9}) {
        SCOPED_TRACE(kind);
        Write_Companions();
        Scene_Stage_Peek* scene = Playing();
        ASSERT_NE(scene, nullptr);
        Stage* board = scene->Get_Stage();
        auto in_use = [board]() {
            int n = 0;
            for (int i = 0; i < board->Get_Block_Pool_Size(); ++i)
                n += board->Get_Block_Pool(i)->Get_State() != BLOCK_FREE;
            return n;
        };
        CBlock* b = board->Get_Area()->Get_Slot(4, 4, true)->Get_Block();
        ASSERT_NE(b, nullptr);
        const int full = in_use();
        if (kind == 7)
            scene->Set_Effect_Big_Cross(b->Get_Pos_X(), b->Get_Pos_Y(), b);
        else
            scene->Set_Effect_ANI(4, b->Get_Pos_X() - board->Get_Camera_X(), b->Get_Pos_Y() - board->Get_Camera_Y(),
                                  1.0f);
        Frame();
        EXPECT_TRUE(scene->Explosion);
        int fewest = full, held_frames = 0;
        for (int f = 0; f < 600 && scene->Explosion; ++f) {
            const int before = in_use();
            Frame();
            ++held_frames;
            if (scene->Explosion)
                ASSERT_LE(in_use(), before) << "a block was made during the hold, frame " << f;
            fewest = std::min(fewest, in_use());
        }
        EXPECT_FALSE(scene->Explosion);
        EXPECT_NEAR(held_frames, Frames_In(kind == 7 ? 2.3f : COMBO_START + 1.15f), 2);
        // the blocks hit go, and the board refills
        for (int f = 0; f < 600 && (fewest == full || in_use() < full); ++f) {
            Frame();
            fewest = std::min(fewest, in_use());
        }
        EXPECT_LT(fewest, full) << "the effect hit nothing";
        EXPECT_EQ(in_use(), full) << "the board refills after the hold";
        Next_Case();
    }
}

} // namespace
