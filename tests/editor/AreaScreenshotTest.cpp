// An area view, the editor's screen and two of its dialogs drawn headless in
// the game's own content (the copies in docs/ come from here).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Editor_Test.h"
#include "core/Globals.h"
#include "editor/Make_Area.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/text/Label.h"
#include "support/HeadlessGL.h"

namespace {

class Area_Screenshot : public Editor_Test
{
protected:
    // The headless surface, the content's tables and its two sheets on a
    // 720 x 1280 frame.
    void Real_Content()
    {
        std::string why;
        ASSERT_NE(headlessGL(720, 1280, &why), nullptr) << why;
        eng::SpriteFrameCache::getInstance().removeSpriteFrames();
        eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
        G.Info.Init_Game_Info();
        for (const char* sheet : {"sub.plist", "00_IMG_Game.plist"})
            ASSERT_TRUE(eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet)) << sheet;
        eng::Director* d = eng::Director::getInstance();
        d->reset();
        d->setDesignResolutionSize(720, 1280, eng::ResolutionPolicy::SHOW_ALL);
    }

    void TearDown() override
    {
        eng::SpriteFrameCache::getInstance().removeSpriteFrames();
        eng::TextureCache::getInstance().removeAllTextures();
        Editor_Test::TearDown();
    }
};

int Spread(uint32_t a, uint32_t b)
{
    return colourDistance(a, b);
}

} // namespace

// Every layer of a cell, a link, the green squares, a spawn mark and arrows,
// a tile of each size, an object and a monster preview, on the real tables.
TEST_F(Area_Screenshot, AnAreaViewWithEveryLayer)
{
    ASSERT_NO_FATAL_FAILURE(Real_Content());
    ASSERT_GE(G.Info.Get_Tile_Total(), 3);
    ASSERT_GE(G.Info.Get_Object_Total(), 1);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create(eng::Color4B(40, 44, 60, 255)));
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);

    Make_Area view;
    view.Init_Make_Area(0, Editor, layer, 0, G.Area_X(0), G.Area_Y(0));
    // the top row stays out of play under its green squares
    view.Slot_Use(true, 0, 0, 7, 8);
    view.Set_Direction_All(4);
    for (int row = 0; row < 9; ++row) {
        view.Get_Slot(7, row)->Create(true);
        view.Get_Slot(4, row)->Set_Block(1 + (row % 6));
        view.Get_Slot(3, row)->Set_Block(1 + ((row + 3) % 6));
    }
    view.Get_Slot(3, 2)->Set_Block(120);
    view.Get_Slot(3, 3)->Set_Block(95);
    view.Get_Slot(4, 6)->Set_Block(21);
    view.Get_Slot(3, 7)->Set_Block(130);
    view.Get_Slot(4, 8)->Set_Box(true);
    view.Get_Slot(5, 1)->Set_Block(241);
    view.Get_Slot(5, 1)->Connect(true, true, 1);
    view.Get_Slot(5, 7)->Set_Block(241);
    view.Get_Slot(5, 7)->Connect(true, false, 1);
    view.Tile_Add(0, 0, 0);
    view.Tile_Add(1, 1, 1);
    view.Tile_Add(2, 0, 4);
    view.Object_Add(0, 5, 3);
    Editor->Get_DATA_AREA_INFO()->Monster_List[0] = {0, 7, 1};
    view.Refrash_Monster();
    view.Set_Visible(true);
    ASSERT_TRUE(view.Get_Monster(0)->Get_Visible());

    eng::Image shot;
    ASSERT_TRUE(drawFrame(scene).readFrame(shot));
    ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/editor_area_view.png"));

    // image rows run from the top; a cell is read off its arrow and marks, near its upper right
    auto at = [&](int col, int row) {
        const Make_Slot* c = view.Get_Slot(col, row);
        return shot.pixelAt(static_cast<int>(c->Get_Pos_X()) + 20, 1279 - static_cast<int>(c->Get_Pos_Y() + 20));
    };
    const uint32_t bare = at(6, 5);
    EXPECT_GT(Spread(at(0, 4), bare), 20) << "tile";
    EXPECT_GT(Spread(at(0, 0), bare), 10) << "a see-through tile";
    EXPECT_GT(Spread(at(8, 8), bare), 20) << "green square";
    EXPECT_GT(Spread(at(4, 0), bare), 20) << "block";
    EXPECT_GT(Spread(at(5, 4), bare), 20) << "object";
    const Monster* m = view.Get_Monster(0);
    const uint32_t body = shot.pixelAt(static_cast<int>(m->Get_Pos_X()), 1279 - static_cast<int>(m->Get_Pos_Y() - 30));
    EXPECT_GT(Spread(body, bare), 20) << "monster";
}

// The editor's six steps on a stage of two areas whose first goal is seeds,
// so the last step opens: each step's shot differs from the one before above
// the board, where the step's buttons stand.
TEST_F(Area_Screenshot, TheEditorScreenAtEachStep)
{
    ASSERT_NO_FATAL_FAILURE(Real_Content());
    g_Game_Tool_Mode = 0;
    ASSERT_TRUE(Editor->init());
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(Editor);

    MAP_INFO& m = *Editor->Get_MAP_INFO();
    m.Target_Type_0 = 230;
    m.Target_Count_0 = 6;
    m.Target_Type_1 = 20;
    m.Target_Count_1 = 12;
    m.Block_Kind_Count = 5;
    m.Move_Count = 24;
    m.Rank_Score_1 = 1000;
    m.Rank_Score_2 = 2000;
    m.Rank_Score_3 = 3000;
    Editor->m_Stage.Area_Total = 2;
    Editor->m_Stage.Area_ID[1] = 1;
    DATA_AREA_INFO& a = *Editor->Get_DATA_AREA_INFO(0);
    for (int i = 0; i < MAP_CELLS; ++i) {
        a.Main_Grid[i] = static_cast<uint8_t>(1 + i % 5);
        a.Direction_Grid[i] = 204;
    }
    a.Main_Grid[40] = 230;
    a.Bottom_Grid[30] = 21;
    a.Top_Grid[50] = 120;
    a.Mask_Total = 1;
    a.Mask_From[0] = {0, 0};
    a.Mask_To[0] = {7, 8};
    a.Create_Total = 9;
    for (int k = 0; k < 9; ++k)
        a.Create_Point[k] = {7, static_cast<uint8_t>(k)};
    a.Connect_Total = 1;
    a.Connect_From[0] = {0, 0, 4};
    a.Connect_To[0] = {1, 7, 4};
    a.Box_Total = 1;
    a.Box_Point[0] = {2, 6};
    a.Monster_List[0] = {0, 7, 1};
    a.Tile_List[0] = {0, 0, 0, 0};
    Editor->Tile_Refresh();
    Editor->Set_Area(0);

    static const char* const titles[6] = {"0 STAGE 맵 구조", "0 STAGE 맵 방향", "0 STAGE 맵 블록",
                                          "0 STAGE 몬스터",  "0 STAGE 타일",    "0 STAGE 오브젝트"};
    std::vector<uint32_t> before;
    for (int s = 0; s < 6; ++s) {
        SCOPED_TRACE(s);
        if (s > 0)
            Editor->Callback_Step_Right(nullptr);
        EXPECT_EQ(Editor->TTF_Title->getString(), titles[s]);
        eng::Image shot;
        ASSERT_TRUE(drawFrame(scene).readFrame(shot));
        ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/editor_step_" + std::to_string(s) + ".png"));
        std::vector<uint32_t> band;
        for (int y = 60; y < 330; y += 4)
            for (int x = 0; x < 720; x += 4)
                band.push_back(shot.pixelAt(x, y));
        if (s > 0) {
            int changed = 0;
            for (size_t i = 0; i < band.size(); ++i)
                changed += Spread(band[i], before[i]) > 30;
            EXPECT_GT(changed, 50);
        }
        before = band;
    }
    scene->removeChild(Editor);
}

namespace {

// (pointers to members taken in a subclass: a dialog is never cast to one)
struct Area_Box_Shot : Make_Box_Area
{
    static constexpr auto Home_Slot = &Area_Box_Shot::m_Home_Slot;
    static constexpr auto Order_Slot = &Area_Box_Shot::m_Order_Slot;
};

struct Slot_Shot : Make_Box_Slot
{
    static constexpr auto Row = &Slot_Shot::m_Row;
};

// A pixel of the shot at a point of the screen (image rows run from the top).
uint32_t Pixel(const eng::Image& shot, const eng::Vec2& at)
{
    return shot.pixelAt(static_cast<int>(at.x), 1279 - static_cast<int>(at.y));
}

} // namespace

// The area layout box with a gap (areas 0 and 3 with an empty place between
// them, area 5 at home), then the mask list of four masks: the tiles stand
// where the tables say, the empty order slot shows blue, and the rows in use
// carry their delete buttons.
TEST_F(Area_Screenshot, TheAreaBoxWithAGapAndTheMaskListWithAFewRows)
{
    ASSERT_NO_FATAL_FAILURE(Real_Content());
    g_Game_Tool_Mode = 0;
    ASSERT_TRUE(Editor->init());
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(Editor);

    Editor->m_Stage.Area_Total = 3;
    Editor->m_Stage.Area_ID[0] = 0;
    Editor->m_Stage.Area_ID[1] = 1;
    Editor->m_Stage.Area_ID[2] = 3;
    Editor->Callback_Area(nullptr);
    Make_Box_Area& box = Editor->m_Make_Box_Area;
    eng::Vec2 middle = (box.*Area_Box_Shot::Order_Slot)[1]->getPosition();
    box.Touch_Down(middle);
    ASSERT_EQ(box.Get_Select(1), -1);
    eng::Image shot;
    ASSERT_TRUE(drawFrame(scene).readFrame(shot));
    ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/editor_area_box.png"));
    const uint32_t blue = 0x0000ffffu, green = 0x00ff00ffu;
    // a tile's middle carries its label: its corner shows its green
    auto corner = [](const eng::Node* n) { return n->getPosition() + eng::Vec2(-36, -36); };
    EXPECT_LT(Spread(Pixel(shot, corner((box.*Area_Box_Shot::Order_Slot)[0])), green), 20) << "area 0 on the top place";
    EXPECT_LT(Spread(Pixel(shot, corner((box.*Area_Box_Shot::Order_Slot)[1])), blue), 20) << "the gap";
    EXPECT_LT(Spread(Pixel(shot, corner((box.*Area_Box_Shot::Order_Slot)[2])), green), 20) << "area 3 below the gap";
    EXPECT_LT(Spread(Pixel(shot, corner((box.*Area_Box_Shot::Home_Slot)[1])), green), 20) << "area 1 at home";
    Editor->m_Make_Box_Area.Callback_No(nullptr);

    DATA_AREA_INFO& a = *Editor->Get_DATA_AREA_INFO(0);
    const MAP_POINT from[4] = {{0, 0}, {3, 2}, {5, 5}, {8, 0}}, to[4] = {{2, 8}, {4, 6}, {7, 8}, {8, 8}};
    a.Mask_Total = 4;
    for (int i = 0; i < 4; ++i) {
        a.Mask_From[i] = from[i];
        a.Mask_To[i] = to[i];
    }
    Editor->Callback_Shape_Slot_Count(nullptr);
    Make_Box_Slot& list = Editor->m_Make_Box_Slot;
    EXPECT_EQ((list.*Slot_Shot::Row)[1].TTF->getString(), "1. [0] 3,2 ~ 4,6");
    ASSERT_TRUE(drawFrame(scene).readFrame(shot));
    ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/editor_mask_list.png"));
    // the ink of a row's text and of its delete button against the row's green
    for (int i = 0; i < 6; ++i) {
        int ink = 0, button = 0;
        const float y = 1280 - 64.f * i - 30;
        for (int x = 100; x < 620; x += 2)
            ink += Spread(Pixel(shot, eng::Vec2(static_cast<float>(x), y)), green) > 100;
        for (int x = 640; x < 705; x += 2)
            button += Spread(Pixel(shot, eng::Vec2(static_cast<float>(x), y)), green) > 100;
        EXPECT_EQ(ink > 5, i < 4) << "row " << i;
        EXPECT_EQ(button > 3, i < 4) << "row " << i;
    }
    scene->removeChild(Editor);
}
