// The coin fly drawn headless in the game's own art over a test scene, and
// the gold shop during a sale over the lobby (the copies in docs/ come from
// here).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/ui/Coin_Flight.h"
#include "core/ui/Sub_Menu.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/LayerColor.h"
#include "store/Effect_Gold.h"
#include "support/Built_Sheets.h"
#include "store/Popup_Shop_Gold.h"
#include "support/HeadlessGL.h"
#include "support/lobby/Lobby_Test.h"
#include "support/store/Shop_Gold_Peek.h"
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

// The shop at 30 %: the badge on its pendant, a blinking mark of the bonus
// on every row and on the special and super bars, beside the prices.
TEST_F(Store_Screenshot, TheGoldShopDuringAThirtyPercentSale)
{
    // the game's own words, in English
    std::ifstream in(std::string(KZQ_TEST_CONTENT_DIR) + "/Images/Text_Data.txt", std::ios::binary);
    const std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(G.Text.Load_Data(table.data(), static_cast<long>(table.size()), 13));
    G.Gold_Bonus_Percent = 30;
    G.Info.Set_Jewel(2400);
    const char* const prices[] = {"$0.99", "$1.99", "$4.99", "$9.99",  "$19.99", "$49.99",
                                  "$4.99", "$2.99", "$2.99", "$29.99", "$4.99"};
    for (int n = 0; n < 11; ++n)
        std::snprintf(G.IAB_Price[n], sizeof(G.IAB_Price[n]), "%s", prices[n]);
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    lobby->Callback_Gold(nullptr);
    Popup_Shop_Gold* shop = &lobby->m_Popup_Shop_Gold;
    ASSERT_TRUE(shop->Get_Visible());
    Frames(60);

    // the marks stand inside the panel, clear of the buy buttons
    const eng::Rect panel = Shop_Peek(shop, Shop_Gold_Peek::Panel)->getBoundingBox();
    const int32_t bonus[] = {300, 1650, 3600, 11700, 21000, 45000};
    for (int j = 0; j < Popup_Shop_Gold::PACKS; ++j) {
        QN_Font& mark = Shop_Peek(shop, Shop_Gold_Peek::Sale_Rows)[j];
        ASSERT_NE(mark.Front_Label, nullptr) << j;
        EXPECT_EQ(Text_Of(mark), "+" + std::to_string(bonus[j])) << j;
        Gold_Pack& pack = Shop_Peek(shop, Shop_Gold_Peek::Packs)[j];
        const eng::Rect buy = pack.Row_Menu->getChildren()[0]->getBoundingBox();
        const eng::Rect at = mark.Get_BoundingBox();
        EXPECT_LT(at.getMaxX(), buy.getMinX()) << j;
        EXPECT_GT(at.getMinX() + pack.Row->getBoundingBox().getMinX(), 0.f) << j;
        EXPECT_LT(at.getMaxX() + pack.Row->getBoundingBox().getMinX(), panel.size.width) << j;
    }
    EXPECT_EQ(Text_Of(Shop_Peek(shop, Shop_Gold_Peek::Sale_Bars)[1]), "+6600");
    EXPECT_EQ(Text_Of(Shop_Peek(shop, Shop_Gold_Peek::Sale_Bars)[2]), "+13200");
    EXPECT_EQ(Shop_Peek(shop, Shop_Gold_Peek::Sale_Bars)[0].Front_Label, nullptr);

    eng::Image shot;
    ASSERT_TRUE(drawFrame(eng::Director::getInstance()->getRunningScene()).readFrame(shot));
    ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/shop_gold_sale.png"));
    // slid in: the panel's middle stands out from the lobby beside it
    const uint32_t centre = shot.pixelAt(360, 1279 - 580), beside = shot.pixelAt(10, 1279 - 580);
    EXPECT_GT(colourDistance(centre, beside), 60) << colourText(centre) << " beside " << colourText(beside);
    eng::Director::getInstance()->reset();
}

} // namespace
