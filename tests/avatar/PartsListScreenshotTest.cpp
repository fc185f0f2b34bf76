// The part grid drawn headless in the game's own art: the window clips the
// cells, and the copy of its picture in docs/ comes from here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Avatar_Test.h"
#include "avatar/Parts_List.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/LayerColor.h"
#include "support/Built_Sheets.h"
#include "support/HeadlessGL.h"

namespace {

constexpr const char* SHEETS[] = {"sub.plist", "window_dress.plist"};
const eng::Color4B BACKGROUND(40, 44, 60, 255);

class Parts_List_Screenshot : public Avatar_Test
{
protected:
    void SetUp() override
    {
        Avatar_Test::SetUp();
        Load_Built_Sheets(SHEETS);
        G.Info.Read_Parts_Info();
        Scene->addChild(eng::LayerColor::create(BACKGROUND), -1);
    }

    void TearDown() override
    {
        Unload_Built_Sheets(SHEETS);
        Avatar_Test::TearDown();
    }

    // The pixel at a point of the design, read from the top-left of the image.
    static uint32_t Pixel(const eng::Image& shot, const eng::Vec2& p)
    {
        return shot.pixelAt(static_cast<int>(p.x), 1279 - static_cast<int>(p.y));
    }
};

// Four columns of parts, scrolled half a row, three with the new
// badge: the upper row stands half out of the window, the cells of the row
// cut by its bottom show only their upper half.
TEST_F(Parts_List_Screenshot, AGridScrolledHalfARow)
{
    const float x = 60.f, y = 400.f, w = 600.f, h = 420.f;
    Parts_List grid;
    grid.Init_Parts_List(Parent, 4, 0, 20, x, y, w, h);
    const std::vector<uint16_t> ids = {1, 2, 3, 4, 11, 12, 13, 14, 1001, 1002, 1003, 2001, 3001, 4001, 5001, 5002};
    grid.Set_Parts_List(ids.data(), static_cast<int>(ids.size()));
    for (int id : {1003, 5002, 13})
        grid.Get_PART_LIST_INFO(id)->Set_New(true);

    // half a row up, resting before the finger lifts
    const eng::Vec2 from(x + 300.f, y + 100.f);
    grid.Touch_Down(from);
    eng::Clock::instance().advance(0.1);
    grid.Touch_Move(from + eng::Vec2(0.f, 0.5f * PART_CELL_PITCH));
    eng::Clock::instance().advance(0.2);
    grid.Touch_Move(from + eng::Vec2(0.f, 0.5f * PART_CELL_PITCH));
    grid.Touch_Up(from + eng::Vec2(0.f, 0.5f * PART_CELL_PITCH));
    Frames(30);
    ASSERT_FLOAT_EQ(grid.Get_Layer()->getPositionY(), 0.5f * PART_CELL_PITCH);

    eng::Image shot;
    ASSERT_TRUE(drawFrame(Scene).readFrame(shot));
    ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/parts_grid.png"));

    // The first row's centres stand 66 - 67.25 above the window's top: out
    // of it, so not drawn; the second row's are inside and drawn.
    const uint32_t bg = 0x282c3cff;
    const eng::Sprite* out = grid.Get_PART_LIST_INFO(5002)->Part.Get_SPT_BG();
    const eng::Sprite* in = grid.Get_PART_LIST_INFO(1002)->Part.Get_SPT_BG();
    const eng::Vec2 out_at = out->getParent()->convertToWorldSpace(out->getPosition() + eng::Vec2(0.f, 30.f));
    const eng::Vec2 in_at = in->getParent()->convertToWorldSpace(in->getPosition() + eng::Vec2(40.f, 0.f));
    ASSERT_GT(out_at.y, y + h);
    ASSERT_LT(in_at.y, y + h);
    EXPECT_LT(colourDistance(Pixel(shot, out_at), bg), 8) << colourText(Pixel(shot, out_at));
    EXPECT_GT(colourDistance(Pixel(shot, in_at), bg), 40) << colourText(Pixel(shot, in_at));
}

} // namespace
