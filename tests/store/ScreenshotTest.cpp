// The coin fly drawn headless in the game's own art over a test scene (the
// copy in docs/ comes from here).
#include <fstream>
#include <iterator>
#include <string>

#include "core/ui/Coin_Flight.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/LayerColor.h"
#include "store/Effect_Gold.h"
#include "support/Built_Sheets.h"
#include "support/HeadlessGL.h"
#include "support/lobby/Lobby_Test.h"
#include "Store_Peek.h"

namespace {

// The coin is on the game's sheet, the pendant and its icon on the interface's.
const char* const SHEETS[] = {"00_IMG_Game.plist", "sub.plist"};

class Store_Screenshot : public Lobby_Test
{
protected:
    void SetUp() override
    {
        Lobby_Test::SetUp();
        Load_Built_Sheets(SHEETS);
    }

    void TearDown() override
    {
        Unload_Built_Sheets(SHEETS);
        Lobby_Test::TearDown();
    }
};

// A hundred gold 1.67 s in: two coins landed, the figure at 40 over the start,
// three still flying or holding over the dimmed scene.
TEST_F(Store_Screenshot, CoinsInFlightOverTheDimmedScene)
{
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    // the test scene: bands of colour, and a pendant where the shop keeps its own
    const eng::Color4B bands[] = {{66, 165, 245, 255}, {102, 187, 106, 255}, {255, 167, 38, 255}, {171, 71, 188, 255}};
    for (int i = 0; i < 4; ++i) {
        eng::LayerColor* band = eng::LayerColor::create(bands[i], 720.f, 320.f);
        band->setPosition(0.f, 320.f * static_cast<float>(i));
        layer->addChild(band);
    }
    QN_Font shop_figure;
    eng::Sprite* shop_icon = nullptr;
    eng::Sprite* shop_pendant = Gold_Pendant(shop_figure, shop_icon, "12500");
    layer->addChild(shop_pendant);
    eng::Director::getInstance()->runWithScene(scene);
    Frame();

    Effect_Gold effect;
    effect.Init_Effect_Mgr(layer, nullptr, nullptr);
    shop_pendant->setPosition(Peek(effect, Gold_Peek::Pendant)->getPosition());
    effect.Set_Targer(shop_pendant, shop_icon);
    effect.Get_Gold(12500, 100);
    Frames(100);
    ASSERT_EQ(Text_Of(Peek(effect, Gold_Peek::Figure)), "12540");

    eng::Image shot;
    ASSERT_TRUE(drawFrame(scene).readFrame(shot));
    ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/store_coin_fly.png"));
    // The dim darkens the scene: the bottom band is well below its blue.
    const uint32_t dimmed = shot.pixelAt(40, 1279 - 100);
    EXPECT_LT(colourDistance(dimmed, 0x000000ff), colourDistance(0x42a5f5ff, 0x000000ff) - 60) << colourText(dimmed);
    // A coin in flight shows over the dim, beside the band's own colour.
    eng::Sprite* flying = Peek(effect, Gold_Peek::Coins).Get(4);
    ASSERT_TRUE(flying->isVisible());
    const eng::Vec2 at = flying->getPosition();
    const int y = 1279 - static_cast<int>(at.y);
    const uint32_t coin = shot.pixelAt(static_cast<int>(at.x), y), band = shot.pixelAt(20, y);
    EXPECT_GT(colourDistance(coin, band), 60) << colourText(coin) << " over " << colourText(band);
    // the effect's nodes go with the scene, before the effect itself
    eng::Director::getInstance()->reset();
}

} // namespace
