// The entrance and exit motions the popups share, on a test panel, a test
// menu and a test button, one frame of 1/60 s at a time on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Widget_Test.h"
#include "core/_G.h"
#include "core/ui/Popup_Motion.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Node.h"
#include "support/Audio_Log.h"

namespace {

using widget_test::Frames;

constexpr float DT = 1.0f / 60;
const char* const SLIDE = "SOUND_SLIDE_POPUP.wav";

class Popup_Motion_Test : public widget_test::Screen_Test
{
protected:
    void SetUp() override
    {
        Screen_Test::SetUp();
        G.Option.Set_Volume_Sound(1);
        ASSERT_NE(Audio_Recorder(), nullptr);
        Audio_Recorder()->clear();
        panel = eng::Node::create();
        menu = eng::Menu::create();
        layer->addChild(panel);
        layer->addChild(menu);
    }
    void TearDown() override
    {
        G.Option.Set_Volume_Sound(0);
        Screen_Test::TearDown();
    }

    // Runs the frames up to `seconds` after the start, counted in frames.
    void Until(float seconds)
    {
        const int frame = static_cast<int>(std::lround(seconds / DT));
        Frames(frame - m_Frame);
        m_Frame = frame;
    }

    eng::Node* panel = nullptr;
    eng::Menu* menu = nullptr;
    int m_Frame = 0;
};

// Where the panel is `t` seconds into a leg of `time` from a to b under the
// leg's ease (rate 0: none).
float Along(float a, float b, float t, float time, Popup_Slide::Ease ease, float rate)
{
    float p = t / time;
    if (rate > 0)
        p = ease == Popup_Slide::Ease::Out ? std::pow(p, 1.f / rate) : std::pow(p, rate);
    return a + (b - a) * p;
}

} // namespace

// The common slide across: from the right it overshoots to the left of its
// rest, from the left to the right; times and the call-back are the same.
TEST_F(Popup_Motion_Test, SlideAcrossOvershootsInTheDirectionOfTravel)
{
    struct Case
    {
        float from_x, over_x, back_x;
    } cases[] = {{720 + 600, 350, 365}, {-600, 370, 355}};
    for (const Case& c : cases) {
        Popup_Slide s = Popup_Slide_Across(eng::Vec2(c.from_x, 730), eng::Vec2(360, 730));
        EXPECT_FLOAT_EQ(s.Over.x, c.over_x);
        EXPECT_FLOAT_EQ(s.Back.x, c.back_x);
        EXPECT_FLOAT_EQ(s.Over.y, 730);
        EXPECT_FLOAT_EQ(s.Back.y, 730);
        EXPECT_FLOAT_EQ(s.Time[0] + s.Time[1] + s.Time[2], 0.5f);
        EXPECT_EQ(s.First, Popup_Slide::Ease::Out);
        EXPECT_FLOAT_EQ(s.Rate, 20.f);
        EXPECT_FLOAT_EQ(s.Ready_After, 0.07f);
    }
}

// One slide-in, sampled along its way: the menu goes off and the sound plays
// at the start, the panel passes its rest and comes back, and the call-back
// comes once, after its delay. Both eases of the first leg.
TEST_F(Popup_Motion_Test, SlideInRunsItsLegsAndCallsBackAtTheirTimes)
{
    for (Popup_Slide::Ease ease : {Popup_Slide::Ease::Out, Popup_Slide::Ease::In}) {
        SCOPED_TRACE(ease == Popup_Slide::Ease::Out ? "ease-out" : "ease-in");
        panel->stopAllActions();
        layer->stopAllActions();
        Audio_Recorder()->clear();
        m_Frame = 0;
        Popup_Slide s = Popup_Slide_Across(eng::Vec2(1320, 730), eng::Vec2(360, 730));
        s.First = ease;
        s.Rate = ease == Popup_Slide::Ease::Out ? 20.f : 2.7f;
        int ready = 0;
        menu->setEnabled(true);
        Popup_Slide_In(panel, menu, layer, s, [&] { ++ready; });

        EXPECT_FALSE(menu->isEnabled());
        EXPECT_EQ(Effect_Plays(SLIDE), 1);
        EXPECT_FLOAT_EQ(panel->getPositionX(), 1320);
        EXPECT_FLOAT_EQ(panel->getPositionY(), 730);

        // a third of the way through the first leg, as its ease has it
        Until(0.05f);
        EXPECT_NEAR(panel->getPositionX(), Along(1320, s.Over.x, 0.05f, 0.15f, ease, s.Rate), 1.0f);
        EXPECT_EQ(ready, 0);
        Until(0.0833f);
        EXPECT_EQ(ready, 1);
        // one frame's travel of the slower legs is under 2 units
        Until(0.15f);
        EXPECT_NEAR(panel->getPositionX(), s.Over.x, 2.0f);
        Until(0.30f);
        EXPECT_NEAR(panel->getPositionX(), s.Back.x, 2.0f);
        Until(0.50f);
        EXPECT_FLOAT_EQ(panel->getPositionX(), 360);
        EXPECT_FLOAT_EQ(panel->getPositionY(), 730);
        Until(1.0f);
        EXPECT_EQ(ready, 1);
        EXPECT_FLOAT_EQ(panel->getPositionX(), 360);
        EXPECT_EQ(Effect_Plays(SLIDE), 1);
        // the popup enables its menu itself
        EXPECT_FALSE(menu->isEnabled());
    }
}

// The rise from below of the booster box and the exit popup: legs of its
// own, eased in, straight up.
TEST_F(Popup_Motion_Test, RiseTakesItsOwnLegsAndTimes)
{
    int ready = 0;
    Popup_Slide_In(panel, nullptr, layer, Popup_Rise(eng::Vec2(360, -400), eng::Vec2(360, 640)), [&] { ++ready; });
    EXPECT_EQ(Effect_Plays(SLIDE), 1);
    EXPECT_FLOAT_EQ(panel->getPositionY(), -400);
    Until(0.2f);
    // 0.2 s into the first leg under an ease-in of rate 2.7
    EXPECT_NEAR(panel->getPositionY(), Along(-400, 650, 0.2f, 0.35f, Popup_Slide::Ease::In, 2.7f), 2.0f);
    Until(0.2333f);
    EXPECT_EQ(ready, 0);
    Until(0.35f);
    EXPECT_NEAR(panel->getPositionY(), 650, 2.0f);
    EXPECT_EQ(ready, 1);
    Until(0.55f);
    EXPECT_NEAR(panel->getPositionY(), 635, 2.0f);
    Until(0.80f);
    EXPECT_FLOAT_EQ(panel->getPositionY(), 640);
    EXPECT_FLOAT_EQ(panel->getPositionX(), 360);
}

// The menu fade-in: shown at once but clear, full after 0.2 s, then done.
TEST_F(Popup_Motion_Test, FadeInShowsTheMenuClearAndFillsItIn)
{
    menu->setVisible(false);
    menu->setOpacity(255);
    int done = 0;
    Popup_Fade_In(menu, [&] { ++done; });
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->getOpacity(), 0);
    Until(0.1f);
    EXPECT_NEAR(menu->getOpacity(), 127, 5);
    EXPECT_EQ(done, 0);
    Until(0.25f);
    EXPECT_EQ(menu->getOpacity(), 255);
    EXPECT_EQ(done, 1);
    // without a call-back the fade is the same
    m_Frame = 0;
    Popup_Fade_In(menu);
    EXPECT_EQ(menu->getOpacity(), 0);
    Until(0.25f);
    EXPECT_EQ(menu->getOpacity(), 255);
}

// The button pops in through 1.1 and 0.95 to 1.0; the grown call-back comes
// at 1.1.
TEST_F(Popup_Motion_Test, PopInGrowsPastFullSizeAndSettles)
{
    eng::Node* button = eng::Node::create();
    layer->addChild(button);
    button->setVisible(false);
    int grown = 0;
    Popup_Pop_In(button, [&] { ++grown; });
    EXPECT_TRUE(button->isVisible());
    EXPECT_FLOAT_EQ(button->getScale(), 0.f);

    struct Sample
    {
        float t, scale, near;
        int grown;
    } samples[] = {
        {0.1f, std::pow(0.5f, 3.f) * 1.1f, 0.01f, 0}, // ease-in of rate 3, half way
        {0.2f, 1.1f, 0.02f, 1},
        {0.3f, 0.95f, 0.02f, 1},
        {0.4f, 1.0f, 0.0f, 1},
        {0.6f, 1.0f, 0.0f, 1},
    };
    for (const Sample& s : samples) {
        Until(s.t);
        if (s.near == 0.0f)
            EXPECT_FLOAT_EQ(button->getScale(), s.scale) << s.t;
        else
            EXPECT_NEAR(button->getScale(), s.scale, s.near) << s.t;
        EXPECT_EQ(grown, s.grown) << s.t;
    }
    // without a grown call-back the steps are the same
    button->setScale(1.f);
    m_Frame = 0;
    Popup_Pop_In(button);
    Until(0.2f);
    EXPECT_NEAR(button->getScale(), 1.1f, 0.02f);
    Until(0.4f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
}

// The slide-out: the sound at once, a straight move at an even pace, then done.
TEST_F(Popup_Motion_Test, SlideOutMovesEvenlyThenCallsDone)
{
    panel->setPosition(360, 640);
    int done = 0;
    Popup_Slide_Out(panel, eng::Vec2(360, 1440), 0.2f, [&] { ++done; });
    EXPECT_EQ(Effect_Plays(SLIDE), 1);
    Until(0.1f);
    EXPECT_NEAR(panel->getPositionY(), 1040, 1.0f);
    EXPECT_EQ(done, 0);
    Until(0.2f);
    EXPECT_NEAR(panel->getPositionY(), 1440, 1.0f);
    Until(0.25f);
    EXPECT_FLOAT_EQ(panel->getPositionY(), 1440);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Effect_Plays(SLIDE), 1);
}
