#include <gtest/gtest.h>

#include "core/ui/QN_SLID.h"
#include "core/ui/SLOT_SLID.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Clock.h"
#include "platform/scene/Layer.h"

namespace {

// A scrolled layer on the virtual clock, which only moves when the test says.
class ScrollerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        eng::Clock::instance().setVirtual(true);
        Now_Ms = 1000000;
        Set_Clock();
        g_Slide_Tic_Time_Old = 0;
        layer = eng::Layer::create();
        layer->retain();
    }
    void TearDown() override
    {
        layer->release();
        eng::AutoreleasePool::instance().drain();
    }

    void Wait(double seconds) { Advance(seconds); }

public:
    // Whole milliseconds, read in the middle of the millisecond so the
    // clock's rounding never takes one off.
    static void Advance(double seconds)
    {
        Now_Ms += static_cast<int64_t>(seconds * 1000 + 0.5);
        Set_Clock();
    }

private:
    static void Set_Clock() { eng::Clock::instance().setNow((static_cast<double>(Now_Ms) + 0.5) / 1000.0); }
    static int64_t Now_Ms;

protected:
    eng::Layer* layer = nullptr;
};

int64_t ScrollerTest::Now_Ms = 0;

eng::Vec2 At(float y)
{
    return eng::Vec2(100, y);
}

using QN_SLIDTest = ScrollerTest;

TEST_F(QN_SLIDTest, DragStaysBetweenZeroAndLimitUpwards)
{
    QN_SLID s;
    s.Init_QN_SLID(layer, 1, 500);
    s.Touch_Down(At(300));
    s.Touch_Move(At(380));
    EXPECT_FLOAT_EQ(layer->getPositionY(), 80);
    s.Touch_Move(At(200));
    EXPECT_FLOAT_EQ(layer->getPositionY(), 0);
    s.Touch_Move(At(1300));
    EXPECT_FLOAT_EQ(layer->getPositionY(), 500);
}

TEST_F(QN_SLIDTest, LimitOfWrongSignBecomesZero)
{
    QN_SLID up;
    up.Init_QN_SLID(layer, 1, -30);
    EXPECT_FLOAT_EQ(up.Get_Limit(), 0);
    up.Touch_Down(At(100));
    up.Touch_Move(At(200));
    EXPECT_FLOAT_EQ(layer->getPositionY(), 0);

    QN_SLID down;
    down.Init_QN_SLID(layer, 0, 40);
    EXPECT_FLOAT_EQ(down.Get_Limit(), 0);
    down.Set_Hight_Sliding(-700);
    EXPECT_FLOAT_EQ(down.Get_Limit(), -700);
    down.Set_Hight_Sliding(12);
    EXPECT_FLOAT_EQ(down.Get_Limit(), 0);
}

TEST_F(QN_SLIDTest, TapIsUnderFiveUnitsForTheWholeGesture)
{
    QN_SLID s;
    s.Init_QN_SLID(layer, 1, 500);

    s.Touch_Down(At(100));
    EXPECT_TRUE(s.Touch_Move(At(104)));
    EXPECT_TRUE(s.Touch_Up(At(104)));

    s.Touch_Down(At(100));
    EXPECT_FALSE(s.Touch_Move(At(105)));
    EXPECT_FALSE(s.Touch_Move(At(100)));
    EXPECT_FALSE(s.Touch_Up(At(100)));
}

TEST_F(QN_SLIDTest, SwipeGlidesAndSlowsByATwelfthAtSixtyFrames)
{
    QN_SLID s;
    s.Init_QN_SLID(layer, 1, 5000);
    s.Touch_Down(At(100));
    Wait(0.2);
    s.Touch_Move(At(220));
    EXPECT_FALSE(s.Touch_Up(At(220)));
    EXPECT_FLOAT_EQ(s.Get_Speed(), 30);
    EXPECT_FLOAT_EQ(layer->getPositionY(), 120);

    s.Process(1.0f / 60);
    EXPECT_FLOAT_EQ(s.Get_Speed(), 30 * 11.0f / 12);
    EXPECT_FLOAT_EQ(layer->getPositionY(), 120 + 27.5f);

    // It runs down to rest and stops there.
    for (int i = 0; i < 600; ++i)
        s.Process(1.0f / 60);
    float rest = layer->getPositionY();
    for (int i = 0; i < 60; ++i)
        s.Process(1.0f / 60);
    EXPECT_FLOAT_EQ(layer->getPositionY(), rest);
}

TEST_F(QN_SLIDTest, GlideFactorScalesTheSpeed)
{
    QN_SLID s;
    s.Glide_Factor = 0.01f;
    s.Init_QN_SLID(layer, 1, 5000);
    s.Touch_Down(At(100));
    Wait(0.2);
    s.Touch_Move(At(220));
    s.Touch_Up(At(220));
    EXPECT_FLOAT_EQ(s.Get_Speed(), 6);
}

TEST_F(QN_SLIDTest, RestingFingerGivesNoGlide)
{
    QN_SLID s;
    s.Init_QN_SLID(layer, 1, 5000);
    s.Touch_Down(At(100));
    s.Touch_Move(At(200)); // a fast start, then a crawl
    for (int i = 1; i <= 8; ++i) {
        Wait(0.02);
        s.Touch_Move(At(200 + i * 3));
    }
    s.Touch_Up(At(224));
    EXPECT_FLOAT_EQ(s.Get_Speed(), 0);

    // The same crawl for under 0.1 s still glides.
    s.Touch_Down(At(100));
    s.Touch_Move(At(200));
    for (int i = 1; i <= 4; ++i) {
        Wait(0.02);
        s.Touch_Move(At(200 + i * 3));
    }
    s.Touch_Up(At(212));
    EXPECT_GT(s.Get_Speed(), 0);
}

TEST_F(QN_SLIDTest, TouchDownAtZeroGivesNoGlide)
{
    QN_SLID s;
    s.Init_QN_SLID(layer, 1, 5000);
    s.Touch_Down(At(0));
    Wait(0.1);
    s.Touch_Move(At(150));
    s.Touch_Up(At(150));
    EXPECT_FLOAT_EQ(s.Get_Speed(), 0);
}

TEST_F(QN_SLIDTest, ProcessAtRestAndUnboundChangeNothing)
{
    QN_SLID s;
    s.Touch_Down(At(10));
    EXPECT_FALSE(s.Touch_Move(At(10)));
    EXPECT_FALSE(s.Touch_Up(At(10)));
    s.Process(1.0f / 60);
    s.Set_Pos_Y(50);
    EXPECT_EQ(s.Get_Layer(), nullptr);

    s.Init_QN_SLID(layer, 1, 500);
    layer->setPositionY(40);
    s.Process(1.0f / 60);
    EXPECT_FLOAT_EQ(layer->getPositionY(), 40);
}

TEST_F(QN_SLIDTest, SetPosYClampsOnlyForDirectionsZeroAndOne)
{
    QN_SLID s;
    s.Init_QN_SLID(layer, 1, 500);
    s.Set_Pos_Y(900);
    EXPECT_FLOAT_EQ(layer->getPositionY(), 500);
    s.Init_QN_SLID(layer, 0, -300);
    s.Set_Pos_Y(-900);
    EXPECT_FLOAT_EQ(layer->getPositionY(), -300);
    s.Init_QN_SLID(layer, 2, 0);
    s.Set_Pos_Y(-900);
    EXPECT_FLOAT_EQ(layer->getPositionY(), -900);
}

TEST_F(QN_SLIDTest, SlideTimeDeltaIsZeroFirstThenSeconds)
{
    EXPECT_FLOAT_EQ(Get_Slide_Time_Delta(), 0);
    Wait(0.25);
    EXPECT_FLOAT_EQ(Get_Slide_Time_Delta(), 0.25f);
    EXPECT_FLOAT_EQ(Get_Slide_Time_Delta(), 0);
}

using SLOT_SLIDTest = ScrollerTest;

TEST_F(SLOT_SLIDTest, DragStaysBetweenLimitAndZeroDownwards)
{
    SLOT_SLID s;
    s.Init_SLOT_SLID(layer, 0, -800);
    s.Touch_Down(At(500));
    s.Touch_Move(At(600));
    EXPECT_FLOAT_EQ(layer->getPositionY(), 0);
    s.Touch_Move(At(200));
    EXPECT_FLOAT_EQ(layer->getPositionY(), -300);
    s.Touch_Move(At(-900));
    EXPECT_FLOAT_EQ(layer->getPositionY(), -800);
}

TEST_F(SLOT_SLIDTest, TapIsUnderFiveUnitsForTheWholeGesture)
{
    SLOT_SLID s;
    s.Init_SLOT_SLID(layer, 0, -800);
    s.Touch_Down(At(100));
    s.Touch_Move(At(96));
    EXPECT_TRUE(s.Touch_Up(At(96)));

    s.Touch_Down(At(100));
    s.Touch_Move(At(95));
    s.Touch_Move(At(100));
    EXPECT_FALSE(s.Touch_Up(At(100)));
}

TEST_F(SLOT_SLIDTest, SwipeGlidesPerFrame)
{
    SLOT_SLID s;
    s.Init_SLOT_SLID(layer, 1, 5000);
    s.Touch_Down(At(100));
    Wait(0.5);
    s.Touch_Move(At(300));
    s.Touch_Up(At(300));
    EXPECT_FLOAT_EQ(s.Get_Speed(), 20);
    s.Process(1.0f / 60);
    EXPECT_FLOAT_EQ(s.Get_Speed(), 20 * (1 - 5.0f / 60));
    EXPECT_FLOAT_EQ(layer->getPositionY(), 200 + 20 * (1 - 5.0f / 60));
}

TEST_F(SLOT_SLIDTest, SetPosYWithOtherDirectionIsUnclamped)
{
    SLOT_SLID s;
    s.Init_SLOT_SLID(layer, 2, 0);
    s.Set_Pos_Y(345);
    EXPECT_FLOAT_EQ(layer->getPositionY(), 345);
    // ... but a drag holds it at 0.
    s.Touch_Down(At(10));
    s.Touch_Move(At(80));
    EXPECT_FLOAT_EQ(layer->getPositionY(), 0);
}

// Where the three scrollers part ways: a finger that rests before it lifts,
// a touch down at y 0, and a limit of the wrong sign.
struct Gesture
{
    const char* name;
    float down_y;
    bool rest_before_lift;
};

template <class S>
float Glide_After(S& s, eng::Layer* layer, const Gesture& g, void (*wait)(double))
{
    layer->setPositionY(0);
    s.Touch_Down(At(g.down_y));
    wait(0.05);
    s.Touch_Move(At(g.down_y + 100));
    if (g.rest_before_lift) {
        for (int i = 0; i < 8; ++i) {
            wait(0.02);
            s.Touch_Move(At(g.down_y + 100));
        }
    }
    s.Touch_Up(At(g.down_y + 100));
    return s.Get_Speed();
}

TEST_F(ScrollerTest, DifferencesOfTheThreeScrollers)
{
    const Gesture gestures[] = {
        {"quick swipe", 100, false},
        {"finger rests", 100, true},
        {"down at zero", 0, false},
    };
    // glides? for SLOT_SLID, SLOT_SLID_EX, QN_SLID
    const bool expect[][3] = {
        {true, true, true},
        {true, false, false},
        {true, false, false},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(gestures[i].name);
        SLOT_SLID slot;
        slot.Init_SLOT_SLID(layer, 1, 5000);
        SLOT_SLID_EX ex;
        ex.Init_SLOT_SLID_EX(layer, 1, 5000);
        QN_SLID qn;
        qn.Init_QN_SLID(layer, 1, 5000);
        EXPECT_EQ(Glide_After(slot, layer, gestures[i], &ScrollerTest::Advance) != 0, expect[i][0]);
        EXPECT_EQ(Glide_After(ex, layer, gestures[i], &ScrollerTest::Advance) != 0, expect[i][1]);
        EXPECT_EQ(Glide_After(qn, layer, gestures[i], &ScrollerTest::Advance) != 0, expect[i][2]);
    }

    // Only SLOT_SLID keeps a limit of the wrong sign.
    SLOT_SLID slot;
    slot.Init_SLOT_SLID(layer, 1, -100);
    slot.Set_Pos_Y(-50);
    EXPECT_FLOAT_EQ(layer->getPositionY(), -100);
    SLOT_SLID_EX ex;
    ex.Init_SLOT_SLID_EX(layer, 1, -100);
    ex.Set_Pos_Y(-50);
    EXPECT_FLOAT_EQ(layer->getPositionY(), 0);
}

} // namespace
