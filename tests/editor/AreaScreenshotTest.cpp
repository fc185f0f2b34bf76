// An area view drawn headless in the game's own content (the copy in docs/
// comes from here).
#include <gtest/gtest.h>

#include <string>

#include "Editor_Test.h"
#include "editor/Make_Area.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "support/HeadlessGL.h"

namespace {

class Area_Screenshot : public Editor_Test
{
protected:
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
    std::string why;
    ASSERT_NE(headlessGL(720, 1280, &why), nullptr) << why;
    eng::SpriteFrameCache::getInstance().removeSpriteFrames();
    eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
    G.Info.Init_Game_Info();
    ASSERT_GE(G.Info.Get_Tile_Total(), 3);
    ASSERT_GE(G.Info.Get_Object_Total(), 1);
    for (const char* sheet : {"sub.plist", "00_IMG_Game.plist"})
        ASSERT_TRUE(eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet)) << sheet;
    eng::Director* d = eng::Director::getInstance();
    d->reset();
    d->setDesignResolutionSize(720, 1280, eng::ResolutionPolicy::SHOW_ALL);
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
