/*
 * Checks the gauge bars through the texture rectangle they draw, because a bar shows its value by
 * shortening that rectangle to full length times value over maximum, held between zero and full.
 * Most tests first register sprite frames of known size under the names the gauges look up, which
 * makes the expected lengths exact. The gauges then hang their sprites on the fixture's parent
 * node. Besides clamping, the tests cover frames stored sideways, timed glides, a second init, and
 * a maximum of zero, which must give an empty bar.
 */
#include <gtest/gtest.h>

#include "core/ui/Gage_HP.h"
#include "core/ui/Gage_Score.h"
#include "core/ui/Gage_Star.h"
#include "core/ui/Util_Ani_Gage.h"
#include "core/ui/Util_HP_Gage.h"
#include "core/Widget_Test.h"
#include "platform/render/Sprite.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Node.h"

namespace {

using widget_test::Add_Frame;

class GageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        parent = eng::Node::create();
        // This reference keeps the parent alive until TearDown, where release followed by a drain
        // frees it together with its sprites.
        parent->retain();
    }
    void TearDown() override
    {
        parent->release();
        eng::AutoreleasePool::instance().drain();
    }

    eng::Node* parent = nullptr;
};

// The side of a sprite's texture rectangle that a gauge shortens.
float Shown(eng::Sprite* s, bool height)
{
    // Height serves the vertical bars and frames stored sideways, width the others.
    return height ? s->getTextureRect().size.height : s->getTextureRect().size.width;
}

TEST_F(GageTest, ScoreBarClampsOnBothFramePaths)
{
    struct Case
    {
        int value;
        float shown;
        float stored;
    };
    // The stored value is clamped as well as the drawing: 4500 is kept as 3000. In between, 1500
    // of 3000 shows half of 200.
    const Case cases[] = {{-5, 0, 0}, {4500, 200, 3000}, {1500, 100, 1500}, {3000, 200, 3000}};
    for (bool rotated : {false, true}) {
        SCOPED_TRACE(rotated ? "rotated frame" : "plain frame");
        Add_Frame(rotated ? "gauge_score_r.png" : "gauge_score.png", 200, 20, rotated);
        Gage_Score g;
        g.Init_Gage_Score(parent, 10, 20, 3000, 9, rotated ? "gauge_score_r.png" : "gauge_score.png");
        ASSERT_NE(g.Get_SPR(), nullptr);
        EXPECT_FLOAT_EQ(g.Get_Full_Length(), 200);
        EXPECT_EQ(g.Get_SPR()->getLocalZOrder(), 9);
        for (const Case& c : cases) {
            g.Set_Gage(c.value);
            EXPECT_FLOAT_EQ(g.Get_Value(), c.stored) << c.value;
            // A sideways frame is cut along the sheet's height, and the bar is turned upright.
            EXPECT_FLOAT_EQ(Shown(g.Get_SPR(), rotated), c.shown) << c.value;
        }
        if (rotated) {
            EXPECT_FLOAT_EQ(g.Get_SPR()->getRotation(), 90);
            EXPECT_TRUE(g.Get_SPR()->isFlippedX());
            // The anchor marks the end that stays put while the bar shortens. On a sideways frame
            // that end lies on the other axis until the sprite is turned.
            EXPECT_EQ(g.Get_SPR()->getAnchorPoint(), eng::Vec2(0.5f, 0));
        } else {
            EXPECT_EQ(g.Get_SPR()->getAnchorPoint(), eng::Vec2(0, 0.5f));
        }
    }
}

TEST_F(GageTest, ScoreBarWithoutMaximumIsEmpty)
{
    Add_Frame("gauge_score.png", 200, 20);
    // Neither maximum can serve as a divisor, so the bar is empty and the value is stored as 0,
    // not 50.
    for (int max : {0, -10}) {
        Gage_Score g;
        g.Init_Gage_Score(parent, 0, 0, max, 0, "gauge_score.png");
        g.Set_Gage(50);
        EXPECT_FLOAT_EQ(Shown(g.Get_SPR(), false), 0) << max;
        EXPECT_FLOAT_EQ(g.Get_Value(), 0) << max;
    }
}

TEST_F(GageTest, ScoreBarBeforeInitDoesNothing)
{
    Gage_Score g;
    // There is no sprite before init, so these calls must pass over the null pointer.
    g.Set_Visible(false);
    g.Set_Gage(10);
    g.Set_Z(3);
    EXPECT_EQ(g.Get_SPR(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(GageTest, StarBarClampsToMaximumAndGlides)
{
    Add_Frame("gauge_vertical_base.png", 60, 300);
    Add_Frame("gauge_vertical.png", 40, 280);
    Gage_Star g;
    EXPECT_FLOAT_EQ(g.Get_Width(), 0);
    g.Init_Gage_Star(parent);
    // The width comes from the 60 wide base, but the full length from the 280 high fill.
    EXPECT_FLOAT_EQ(g.Get_Width(), 60);
    EXPECT_FLOAT_EQ(g.Get_Full_Length(), 280);
    EXPECT_FLOAT_EQ(g.Get_Fill()->getRotation(), 180);

    g.Set_Max(20);
    g.Set_Current(25);
    EXPECT_FLOAT_EQ(g.Get_Value(), 20);
    EXPECT_FLOAT_EQ(Shown(g.Get_Fill(), true), 280);

    // No target: nothing moves.
    g.Set_Current(0);
    g.Process(0.5f);
    EXPECT_FLOAT_EQ(g.Get_Value(), 0);

    // 50 a second: 10 is reached after 0.2 s and the glide ends there.
    g.Set_Gage(10);
    for (int i = 0; i < 3; ++i)
        g.Process(0.05f);
    // Each step of 0.05 s adds 2.5, so three steps give 7.5 and the fourth lands on 10, which is
    // half of 20 and shows 140.
    EXPECT_FLOAT_EQ(g.Get_Value(), 7.5f);
    g.Process(0.05f);
    EXPECT_FLOAT_EQ(g.Get_Value(), 10);
    // A target of 0 means no glide, so it is cleared on arrival and further Process calls leave
    // the value alone.
    EXPECT_FLOAT_EQ(g.Get_Target(), 0);
    EXPECT_FLOAT_EQ(Shown(g.Get_Fill(), true), 140);
    g.Process(0.05f);
    EXPECT_FLOAT_EQ(g.Get_Value(), 10);

    // A target above the maximum stops at the maximum.
    g.Set_Gage(50);
    // Twenty steps of 2.5 would carry the value from 10 past the target of 50, so ending at 20 is
    // due to the maximum and not to lack of time.
    for (int i = 0; i < 20; ++i)
        g.Process(0.05f);
    EXPECT_FLOAT_EQ(g.Get_Value(), 20);
}

TEST_F(GageTest, StarBarSecondInitKeepsItsSprites)
{
    Add_Frame("gauge_vertical_base.png", 60, 300);
    Add_Frame("gauge_vertical.png", 40, 280);
    Gage_Star g;
    g.Init_Gage_Star(parent);
    eng::Sprite* fill = g.Get_Fill();
    g.Init_Gage_Star(parent);
    EXPECT_EQ(g.Get_Fill(), fill);
    // The gauge has two sprites but the parent has one child, as one sprite hangs from the other.
    // A repeated init must not add a second set.
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(GageTest, StarAndMissionBarsWithoutMaximumAreEmpty)
{
    Add_Frame("gauge_vertical_base.png", 60, 300);
    Add_Frame("gauge_vertical.png", 40, 280);
    Add_Frame("gauge_missionl_base.png", 300, 40);
    Add_Frame("gauge_mission.png", 280, 30);
    Gage_Star star;
    star.Init_Gage_Star(parent);
    // No maximum has been set yet, so even a positive value shows nothing.
    star.Set_Current(5);
    EXPECT_FLOAT_EQ(Shown(star.Get_Fill(), true), 0);

    Gage_Mission mission;
    mission.Init_Gage_Mission(parent);
    EXPECT_FLOAT_EQ(mission.Get_Full_Length(), 280);
    mission.Set_Max(0);
    mission.Set_Current(5);
    EXPECT_FLOAT_EQ(Shown(mission.Get_Fill(), false), 0);
    // A zero maximum does no lasting harm: with 10 set, 5 shows half of 280.
    mission.Set_Max(10);
    mission.Set_Current(5);
    EXPECT_FLOAT_EQ(Shown(mission.Get_Fill(), false), 140);
    // The fill sits inside its base: (300 - 280) / 2 = 10 from the left, and half of the height
    // 40.
    EXPECT_EQ(mission.Get_Fill()->getPosition(), eng::Vec2(10, 20));
}

TEST_F(GageTest, AniGageStripCyclesAndNeverPassesFullWidth)
{
    Util_Ani_Gage* g = Util_Ani_Gage::create();
    parent->addChild(g);
    g->Init("gauge_strip.png", 50, 100, 200, 18, 1, 1, 1, 1);
    // Starts at 50 of 100 on a bar 200 wide.
    EXPECT_FLOAT_EQ(g->Get_Bar()->getTextureRect().size.width, 100);

    g->setNew(150); // beyond the total
    g->Set_Run(0.1f);
    std::vector<int> frames;
    for (int tick = 0; tick < 60; ++tick) {
        g->updateTime_Process(0.01f);
        frames.push_back(g->Get_Strip_Frame());
        // Checked on every tick, since a glide toward 150 of 100 could overshoot midway and still
        // end correctly.
        EXPECT_LE(g->Get_Bar()->getTextureRect().size.width, 200.0f);
    }
    // A new strip frame every fifth tick, wrapping after 8.
    EXPECT_EQ(frames[0], 1);
    EXPECT_EQ(frames[4], 1);
    EXPECT_EQ(frames[5], 2);
    EXPECT_EQ(frames[40], 0);
    EXPECT_EQ(frames[45], 1);
    // Unlike the score bar, this gauge keeps the value beyond its total and limits just the
    // drawing.
    EXPECT_FLOAT_EQ(g->Get_Value(), 150);
    EXPECT_FLOAT_EQ(g->Get_Bar()->getTextureRect().size.width, 200);
    EXPECT_FLOAT_EQ(g->Get_Bar()->getTextureRect().origin.y, 18.0f * g->Get_Strip_Frame());

    g->setPercent(0.25f);
    // The argument is a fraction of the total, 0.25 of 100, and it applies at once without a
    // glide.
    EXPECT_FLOAT_EQ(g->Get_Value(), 25);
    EXPECT_FALSE(g->Is_Gliding());
    EXPECT_FLOAT_EQ(g->Get_Bar()->getTextureRect().size.width, 50);

    g->setRate_Total(0);
    g->setRate(10);
    EXPECT_FLOAT_EQ(g->Get_Bar()->getTextureRect().size.width, 0);
}

TEST_F(GageTest, HitPointBarShowsItsShare)
{
    for (bool rotated : {false, true}) {
        SCOPED_TRACE(rotated ? "rotated frame" : "plain frame");
        // The second pass registers the same name again, so the sideways frame has to replace the
        // plain one.
        Add_Frame("gauge_mon.png", 100, 12, rotated);
        Gage_HP g;
        g.Init_Gage_HP(parent, 5, 50, 10, 2, "gauge_mon.png");
        EXPECT_FLOAT_EQ(g.Get_Full_Length(), 100);
        const struct
        {
            int value;
            float shown;
        } cases[] = {{4, 40}, {-3, 0}, {15, 100}};
        for (const auto& c : cases) {
            g.Set_Gage(c.value);
            EXPECT_FLOAT_EQ(Shown(g.Get_SPR(), rotated), c.shown) << c.value;
        }
        g.Set_Gage_Max(0);
        g.Set_Gage(3);
        EXPECT_FLOAT_EQ(Shown(g.Get_SPR(), rotated), 0);
    }
}

TEST_F(GageTest, HitPointBarSecondInitKeepsTheFirstSprite)
{
    Add_Frame("gauge_mon.png", 100, 12);
    Add_Frame("gauge_other.png", 50, 12);
    Gage_HP g;
    g.Init_Gage_HP(parent, 5, 50, 10, 2, "gauge_mon.png");
    eng::Sprite* first = g.Get_SPR();
    // The given y of 50 is the lower edge; half of the height 12 is added to reach the centre.
    EXPECT_EQ(first->getPosition(), eng::Vec2(5, 56));
    g.Set_Gage(4);
    g.Init_Gage_HP(parent, 7, 60, 20, 3, "gauge_other.png");
    EXPECT_EQ(g.Get_SPR(), first);
    // The second init takes the new maximum and refills the bar to 20, but the sprite and its
    // length of 100 stay. That is why 10 of 20 shows 50 below.
    EXPECT_FLOAT_EQ(g.Get_Value(), 20);
    EXPECT_FLOAT_EQ(g.Get_Full_Length(), 100);
    g.Set_Gage(10);
    EXPECT_FLOAT_EQ(Shown(first, false), 50);
}

TEST_F(GageTest, RectangleHitPointBarMarksTheRise)
{
    Util_HP_Gage g;
    g.Set_HP(3, 1); // before init: nothing
    EXPECT_EQ(g.Get_Bar(), nullptr);

    g.Init(parent, 20, 40, 200, 10, 10);
    g.Set_HP(3, 0.01f);
    // Otherwise what remains of the first marker could mix with the rise measured next.
    g.Process(10); // let the first marker run out
    g.Set_HP(7, 0.01f);
    EXPECT_FLOAT_EQ(g.Get_HP(), 7);
    // One point is 200 / 10 = 20 wide, so 7 points fill 140 and the rise from 3 to 7 is marked by
    // 80.
    EXPECT_FLOAT_EQ(g.Get_Bar()->getTextureRect().size.width, 140);
    EXPECT_TRUE(g.Get_Change()->isVisible());
    EXPECT_FLOAT_EQ(g.Get_Change_Length(), 80);
    // Anchored at its right end, at the bar's end.
    EXPECT_FLOAT_EQ(g.Get_Change()->getPositionX(), 20 + 140);

    // The limit of 100 steps turns a marker that never runs out into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 100 && g.Get_Change_Length() > 0; ++i)
        g.Process(1.0f / 60);
    EXPECT_FLOAT_EQ(g.Get_Change_Length(), 0);
    EXPECT_FALSE(g.Get_Change()->isVisible());

    g.Set_HP_Max(0);
    g.Set_HP(5, 1);
    EXPECT_FLOAT_EQ(g.Get_Bar()->getTextureRect().size.width, 0);
}

} // namespace
