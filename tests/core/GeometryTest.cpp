/*
 * Checks how a screen size becomes the design size, and how Set_Screen_Geometry turns that into
 * the origin, centre and scale that the area and camera functions read from G. The time step is
 * tested on a virtual clock, so its results depend only on the advances made here.
 */
#include "Core_Test.h"

#include "platform/base/Clock.h"

namespace {

struct Frame_Case
{
    float w, h;
    float design_w, design_h;
    float origin_x, origin_y;
};

class Geometry : public Core_Test
{
};

TEST_F(Geometry, DesignSizeAndScreenMembers)
{
    // Taller screens keep a width of 720: 1440 x 2960 gives 720 x 1480. Wider ones keep a height
    // of 1280: 1536 x 2048 gives 960 x 1280. The x origin centres a 684 wide area, (960 - 684) / 2
    // = 138; the y origin is centred too, less 50.
    const Frame_Case cases[] = {
        {720, 1280, 720, 1280, 18, 248},   {1080, 1920, 720, 1280, 18, 248}, {1440, 2960, 720, 1480, 18, 348},
        {1536, 2048, 960, 1280, 138, 248}, {900, 1600, 720, 1280, 18, 248}, // exactly 9 : 16
    };
    for (const Frame_Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        eng::Size d = Calculation_Design_Size(c.w, c.h);
        EXPECT_NEAR(d.width, c.design_w, 1e-3);
        EXPECT_NEAR(d.height, c.design_h, 1e-3);
        Set_Screen_Geometry(d);
        EXPECT_NEAR(G.Area_Origin.x, c.origin_x, 1e-3);
        EXPECT_NEAR(G.Area_Origin.y, c.origin_y, 1e-3);
        EXPECT_NEAR(G.Win_Center.x, c.design_w / 2, 1e-3);
        EXPECT_FLOAT_EQ(G.Win_Size.height, d.height);
    }
    Set_Screen_Geometry(Calculation_Design_Size(720, 1280));
    EXPECT_NEAR(G.BG_Scale, 1280.f / 1020.f, 1e-5);
    EXPECT_FLOAT_EQ(G.Win_Center.y, 640.f);
}

TEST_F(Geometry, AreasAndCameras)
{
    Set_Screen_Geometry(eng::Size(720, 1280));
    EXPECT_FLOAT_EQ(G.Area_X(), 18.f);
    EXPECT_FLOAT_EQ(G.Area_Y(), 248.f);
    // Areas lie three to a row, so area 4 is one column and one row along, and area 5 is two
    // columns along.
    EXPECT_FLOAT_EQ(G.Area_X(4), 18.f + 684.f);
    EXPECT_FLOAT_EQ(G.Area_Y(4), 248.f + 684.f);
    EXPECT_FLOAT_EQ(G.Area_X(5), 18.f + 2 * 684.f);
    EXPECT_FLOAT_EQ(G.Camera_X(0), 0.f);
    EXPECT_FLOAT_EQ(G.Camera_Y(0), 248.f + 342.f - 640.f + 50.f);
}

TEST_F(Geometry, TimeStep)
{
    eng::Clock& clock = eng::Clock::instance();
    clock.setVirtual(true);
    clock.setNow(1000000.0);
    EXPECT_FLOAT_EQ(Get_Time_Delta(), 0.f); // first call of the process
    clock.advance(0.040);
    EXPECT_NEAR(Get_Time_Delta(), 0.04f, 1e-4);
    clock.advance(0.5);
    G.Time_Step_Reset = 1; // back from the background
    // The reset call drops the 0.5 seconds but still takes the current time as its new base, so
    // the next step is 0.016 and not 0.516.
    EXPECT_FLOAT_EQ(Get_Time_Delta(), 0.f);
    EXPECT_EQ(G.Time_Step_Reset, 0);
    clock.advance(0.016);
    EXPECT_NEAR(Get_Time_Delta(), 0.016f, 1e-4);
    clock.advance(30.0); // a stall is returned whole
    EXPECT_NEAR(Get_Time_Delta(), 30.f, 1e-3);
}

} // namespace
