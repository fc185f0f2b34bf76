/*
 * Tests a number drawn as a row of sprites: its layout, its roll from one value to the next, the
 * sound of the roll, and the fade, score, get and blink effects. Each plain digit frame has a
 * width of its own, so a wrong frame or position shows up in the sums the tests compare. Rolling
 * advances by hand through Process, while the effects are actions and need the number's parent in
 * a running scene with frames stepped. The base SetUp makes that parent and starts the number on
 * it, so the derived fixtures call it before they use either.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/ui/SPR_Number.h"
#include "core/Widget_Test.h"
#include "core/_G.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/AudioRecorder.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace {

using widget_test::Add_Frame;

// Digit d is 20 + d wide, so every placement shows in the positions.
float Digit_Width(int d)
{
    return 20.0f + d;
}

class SPR_NumberTest : public ::testing::Test
{
protected:
    // Runs once for each suite, so the derived fixtures register the same names again with the
    // same sizes.
    static void SetUpTestSuite()
    {
        char name[32];
        for (int d = 0; d < 10; ++d) {
            std::snprintf(name, sizeof(name), "no_%02d.png", d);
            Add_Frame(name, Digit_Width(d), 30);
            std::snprintf(name, sizeof(name), "no_w_%02d.png", d);
            Add_Frame(name, 18, 24);
        }
        // The signs get white frames only. Their widths, 16 and 14, differ from each other and
        // from every digit, so the row's width tells which frame was drawn.
        Add_Frame("no_w_plus.png", 16, 24);
        Add_Frame("no_w_min.png", 14, 24);
    }

    void SetUp() override
    {
        parent = eng::Node::create();
        // The test holds a reference of its own, given back in TearDown, so the node stays valid
        // whatever the pool releases meanwhile.
        parent->retain();
        num.Init_SPR_Number(parent, 0);
    }
    void TearDown() override
    {
        parent->release();
        // Drained after the release, so nothing this test left in the pool is carried into the
        // next one.
        eng::AutoreleasePool::instance().drain();
    }

    eng::Node* parent = nullptr;
    SPR_Number num;
};

TEST_F(SPR_NumberTest, ShorterNumberHidesTheRest)
{
    num.Set_Num("1205");
    EXPECT_EQ(num.Get_Shown_Count(), 4);
    // 21 + 22 + 20 + 25 = 88: the digits stand side by side with no gap.
    EXPECT_FLOAT_EQ(num.Get_ContentSize().width, Digit_Width(1) + Digit_Width(2) + Digit_Width(0) + Digit_Width(5));
    // Positions are the centres of the digits: the 2 starts at 21 and is 22 wide, so it sits at
    // 32. Half of the height 30 gives y 15.
    EXPECT_FLOAT_EQ(num.Get_Digit(1)->getPositionX(), Digit_Width(1) + Digit_Width(2) / 2);
    EXPECT_FLOAT_EQ(num.Get_Digit(1)->getPositionY(), 15);

    // The sprites of the longer number still exist after this. They must be hidden, or 205 would
    // stay on screen behind the 7.
    num.Set_Num("7");
    EXPECT_EQ(num.Get_Shown_Count(), 1);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(num.Get_Digit(i)->isVisible()) << i;
    EXPECT_FLOAT_EQ(num.Get_ContentSize().width, Digit_Width(7));
    EXPECT_FLOAT_EQ(num.Get_ContentSize().height, 30);
    EXPECT_FLOAT_EQ(num.Get_Current(), 7);
}

TEST_F(SPR_NumberTest, SignsUseTheWhiteFramesInBothStyles)
{
    num.Set_Num("+5");
    EXPECT_FLOAT_EQ(num.Get_Current(), 5);
    // The white plus and the plain 5 make 16 + 25 = 41, so only the sign falls back to a white
    // frame in style 0.
    EXPECT_FLOAT_EQ(num.Get_ContentSize().width, 16 + Digit_Width(5));
    num.Set_Num("-3");
    EXPECT_FLOAT_EQ(num.Get_Current(), -3);
    EXPECT_FLOAT_EQ(num.Get_ContentSize().width, 14 + Digit_Width(3));

    SPR_Number white;
    white.Init_SPR_Number(parent, 1);
    white.Set_Num("+12");
    // In style 1 the digits are white as well, 18 each whatever the digit: 16 + 18 + 18 = 52.
    EXPECT_FLOAT_EQ(white.Get_ContentSize().width, 16 + 18 + 18);
}

TEST_F(SPR_NumberTest, CharacterWithoutFrameDrawsNothing)
{
    num.Set_Num("1.5x");
    // The point and the x count as shown characters although they have no frame. They add no
    // width, which leaves 21 + 25 = 46.
    EXPECT_EQ(num.Get_Shown_Count(), 4);
    EXPECT_FLOAT_EQ(num.Get_ContentSize().width, Digit_Width(1) + Digit_Width(5));
    EXPECT_FLOAT_EQ(num.Get_Digit(1)->getContentSize().width, 0);
    // The digit after the gap sits right after the one before it.
    EXPECT_FLOAT_EQ(num.Get_Digit(2)->getPositionX(), Digit_Width(1) + Digit_Width(5) / 2);
}

TEST_F(SPR_NumberTest, LongTextIsCutAt32)
{
    std::string text(40, '8');
    num.Set_Num(text.c_str());
    EXPECT_EQ(num.Get_Shown_Count(), 32);
    EXPECT_FLOAT_EQ(num.Get_ContentSize().width, 32 * Digit_Width(8));
}

TEST_F(SPR_NumberTest, EmptyNumberIgnoresOpacityBlinkAndEffects)
{
    num.Set_Num("42");
    num.Set_Num("");
    EXPECT_EQ(num.Get_Shown_Count(), 0);
    // A marker put straight on the sprite left from 42. It differs from the 10 and the 0 passed
    // below, so any call that reaches past the empty row is noticed.
    num.Get_Digit(0)->setOpacity(77);
    num.Set_Opacity(10);
    num.Run_Action_Num();
    num.Effect_Get();
    num.Effect_Score();
    num.Fade_To(0, 0.1f, 0, 9);
    EXPECT_EQ(num.Get_Digit(0)->getOpacity(), 77);
    EXPECT_EQ(num.Get_Digit(0)->getNumberOfRunningActions(), 0);
}

TEST_F(SPR_NumberTest, RollTimeGrowsWithTheDifference)
{
    const struct
    {
        // A roll takes 0.1 s for each unit of difference, up to 0.5 s. So 10 to 7 takes 0.3 s, and
        // 0 to 1000 takes no longer than 0 to 5.
        int from, to;
        float seconds;
    } cases[] = {{0, 1, 0.1f}, {0, 2, 0.2f}, {0, 3, 0.3f}, {10, 7, 0.3f}, {0, 4, 0.4f}, {0, 5, 0.5f}, {0, 1000, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        char from[16], to[16];
        std::snprintf(from, sizeof(from), "%d", c.from);
        std::snprintf(to, sizeof(to), "%d", c.to);
        num.Set_Num(from);
        num.Set_Num_Goal(to);
        EXPECT_FLOAT_EQ(num.Get_Speed(), std::abs(c.to - c.from) / c.seconds);
        // Half way there at half the time, in whichever direction.
        num.Process(c.seconds / 2);
        // The tolerance grows with the difference, as the rounding error does: about 1 for the
        // roll to 1000.
        EXPECT_NEAR(num.Get_Current(), (c.from + c.to) / 2.0f, 1e-3f * std::abs(c.to - c.from) + 1e-4f);
        // The extra millisecond goes past the goal, by 2 in the roll to 1000, and the value must
        // still end exactly on it.
        num.Process(c.seconds / 2 + 0.001f);
        EXPECT_FLOAT_EQ(num.Get_Current(), static_cast<float>(c.to));
    }
    // The same goal again keeps the speed.
    num.Set_Num_Goal("1000");
    // The row already stands at 1000, so a speed worked out anew would start from a difference of
    // 0. The 2000 is still that of the last case, 1000 / 0.5.
    EXPECT_FLOAT_EQ(num.Get_Speed(), 2000);
}

TEST_F(SPR_NumberTest, StepPastTheGoalShowsTheGoal)
{
    num.Set_Num("0");
    num.Set_Num_Goal("3");
    // At 10 a second, 5 s would carry the value to 50. It stops at 3, and below it stops at -2 on
    // the way down.
    num.Process(5);
    EXPECT_FLOAT_EQ(num.Get_Current(), 3);
    EXPECT_FLOAT_EQ(num.Get_ContentSize().width, Digit_Width(3));
    num.Set_Num_Goal("-2");
    num.Process(5);
    EXPECT_FLOAT_EQ(num.Get_Current(), -2);
}

class SPR_NumberSoundTest : public SPR_NumberTest
{
protected:
    void SetUp() override
    {
        SPR_NumberTest::SetUp();
        G.Option.Set_Volume_Sound(1);
        // Cleared last, so that requests from earlier tests or from the set-up are not counted.
        Recorder()->clear();
    }
    static eng::AudioRecorder* Recorder()
    {
        return dynamic_cast<eng::AudioRecorder*>(eng::AudioEngine::getInstance()->getDevice());
    }
    static int Rolls()
    {
        int n = 0;
        for (const eng::AudioRequest& r : Recorder()->requests())
            if (r.kind == eng::AudioRequest::Kind::PlayEffect && r.name == "SOUND_ROLLING.wav")
                ++n;
        return n;
    }
};

TEST_F(SPR_NumberSoundTest, RollingSoundIsOffByDefault)
{
    ASSERT_NE(Recorder(), nullptr);
    num.Set_Num("0");
    num.Set_Num_Goal("5");
    // One second of steps, twice the 0.5 s the roll takes, so every whole number is passed.
    for (int i = 0; i < 60; ++i)
        num.Process(1.0f / 60);
    EXPECT_EQ(Rolls(), 0);
}

TEST_F(SPR_NumberSoundTest, RollingSoundPlaysAtEachWholeNumber)
{
    ASSERT_NE(Recorder(), nullptr);
    num.Set_Rolling_Sound(true);
    num.Set_Num("0");
    num.Set_Num_Goal("5");
    // 10 a second, a quarter a step: a sound at 1, 2, 3, 4 and 5 only.
    for (int i = 0; i < 40; ++i)
        num.Process(0.025f);
    EXPECT_FLOAT_EQ(num.Get_Current(), 5);
    // The 40 steps last 1 s and the roll only 0.5 s. The steps spent standing at the goal must not
    // repeat its sound.
    EXPECT_EQ(Rolls(), 5);
    num.Process(0.1f);
    EXPECT_EQ(Rolls(), 5);
}

} // namespace

namespace {

// Effects run as actions, so these tests put the number in a running scene.
class SPR_NumberEffectTest : public SPR_NumberTest
{
protected:
    void SetUp() override
    {
        eng::Director* d = eng::Director::getInstance();
        d->reset();
        d->setDesignResolutionSize(720, 1280, eng::ResolutionPolicy::SHOW_ALL);
        scene = eng::Scene::create();
        d->runWithScene(scene);
        widget_test::Frames(1);
        // Makes the parent, so it must come before the parent is added to the scene.
        SPR_NumberTest::SetUp();
        scene->addChild(parent);
        num.Set_Visible(true);
    }
    void TearDown() override
    {
        SPR_NumberTest::TearDown();
        eng::Director::getInstance()->reset();
    }

    eng::Scene* scene = nullptr;
};

TEST_F(SPR_NumberEffectTest, FadeThenRoll)
{
    num.Set_Num("0");
    num.Set_Opacity(0);
    // Waits 1.5 s, fades to 255 over 0.3 s and then rolls to 120. The fade ends at 1.8 s.
    num.Fade_To(1.5f, 0.3f, 255, 120);
    widget_test::Frames(89); // just before 1.5 s
    EXPECT_EQ(num.Get_Digit(0)->getOpacity(), 0);
    EXPECT_FLOAT_EQ(num.Get_Goal(), 0);
    widget_test::Frames(9); // 1.65 s
    EXPECT_GT(num.Get_Digit(0)->getOpacity(), 0);
    EXPECT_LT(num.Get_Digit(0)->getOpacity(), 255);
    widget_test::Frames(11); // 1.83 s: faded in, the roll has begun
    EXPECT_EQ(num.Get_Digit(0)->getOpacity(), 255);
    EXPECT_FLOAT_EQ(num.Get_Goal(), 120);
    // A difference of 120 takes the longest roll time: 120 / 0.5 = 240.
    EXPECT_FLOAT_EQ(num.Get_Speed(), 240);

    for (int i = 0; i < 30; ++i)
        num.Process(1.0f / 60);
    EXPECT_NEAR(num.Get_Current(), 120, 1e-3f);
    // Thirty steps of 4 add up to 120 only within rounding, so one more step settles it exactly on
    // the goal.
    num.Process(1.0f / 60);
    EXPECT_FLOAT_EQ(num.Get_Current(), 120);
    // The new digits keep the opacity of the sprites they are drawn on.
    EXPECT_EQ(num.Get_Shown_Count(), 3);
    EXPECT_EQ(num.Get_Digit(0)->getOpacity(), 255);
}

TEST_F(SPR_NumberEffectTest, ScoreEffectPopsRisesAndHidesTheRow)
{
    num.Set_Num("50");
    // Hidden beforehand to show that the effect makes the row visible itself.
    num.Set_Visible(false);
    num.Effect_Score();
    EXPECT_TRUE(num.Get_Visible());
    EXPECT_FLOAT_EQ(num.Get_Digit(0)->getScale(), 0.1f);
    widget_test::Frames(9); // 0.15 s
    EXPECT_NEAR(num.Get_Digit(1)->getScale(), 1.2f, 1e-3f);
    EXPECT_EQ(num.Get_Digit(1)->getOpacity(), 255);
    widget_test::Frames(45); // 0.9 s: all done
    EXPECT_FALSE(num.Get_Visible());
    EXPECT_FALSE(num.Get_Digit(1)->isVisible());
    // The resting centre 15 plus a rise of 30. The sprites stay raised after they are hidden.
    EXPECT_FLOAT_EQ(num.Get_Digit(1)->getPositionY(), 15 + 30);
}

TEST_F(SPR_NumberEffectTest, GetEffectPopsAndFloatsUp)
{
    num.Set_Num("7");
    num.Effect_Get();
    EXPECT_EQ(num.Get_Digit(0)->getOpacity(), 0);
    widget_test::Frames(12); // 0.2 s
    EXPECT_NEAR(num.Get_Digit(0)->getScale(), 1.2f, 1e-3f);
    EXPECT_EQ(num.Get_Digit(0)->getOpacity(), 255);
    widget_test::Frames(40); // 0.87 s
    EXPECT_FALSE(num.Get_Digit(0)->isVisible());
    // This effect lifts the digit by 100 from its centre at 15, where the score effect lifts by
    // 30.
    EXPECT_FLOAT_EQ(num.Get_Digit(0)->getPositionY(), 15 + 100);
    EXPECT_TRUE(num.Get_Visible()) << "only the score effect hides the row";
}

TEST_F(SPR_NumberEffectTest, BlinkUntilStoppedAtFullOpacity)
{
    num.Set_Num("3");
    num.Run_Action_Num();
    widget_test::Frames(14); // up to full in 0.15 s, then on the way down
    EXPECT_LT(num.Get_Digit(0)->getOpacity(), 255);
    num.Stop_Action_Num();
    EXPECT_EQ(num.Get_Digit(0)->getOpacity(), 255);
    // Another 0.15 s, enough for a blink still running to move the opacity off 255.
    widget_test::Frames(9);
    EXPECT_EQ(num.Get_Digit(0)->getOpacity(), 255);
}

} // namespace
