// The booster box shop over the ready popup: its show from below, one box
// for 900 gold, its gold shop for a player who is short, and its way out.
#include "Ready_Test.h"

#include <algorithm>
#include <cstdio>

#include "store/Popup_Shop_Gold.h"
#include "support/store/Shop_Gold_Peek.h"

namespace {

// The shop's members, read through pointers to members.
class Box_Peek : public Popup_Booster_Random
{
public:
    static constexpr auto Layer = &Box_Peek::m_Layer;
    static constexpr auto Layer_Shop = &Box_Peek::m_Layer_Shop;
    static constexpr auto BG = &Box_Peek::m_BG;
    static constexpr auto Menu = &Box_Peek::m_Menu;
    static constexpr auto Menu_Package = &Box_Peek::m_Menu_Package;
    static constexpr auto Buy = &Box_Peek::m_Btn_Buy;
    static constexpr auto Pendant = &Box_Peek::m_Pendant;
    static constexpr auto Gold = &Box_Peek::m_Gold;
    static constexpr auto Name = &Box_Peek::m_Name;
    static constexpr auto Package = &Box_Peek::m_Package;
    static constexpr auto Package_Price = &Box_Peek::m_Package_Price;
    static constexpr auto Desc = &Box_Peek::m_Desc;
    static constexpr auto Price = &Box_Peek::m_Price;
};

// "RB.txt": int32 box count, int32 box selection, little-endian.
const std::string RB_ONE_BOX("\x01\x00\x00\x00\x00\x00\x00\x00", 8);
const std::string RB_ONE_BOX_SELECTED("\x01\x00\x00\x00\x01\x00\x00\x00", 8);
const std::string RB_FIFTY_BOXES("\x32\x00\x00\x00\x00\x00\x00\x00", 8);

class Booster_Box : public Ready_Test
{
protected:
    // The ready popup stands on the lobby (or the map); the player owns no
    // box and taps the box button.
    void Opened(int gold, bool on_map = false)
    {
        G.Info.Set_Jewel(gold);
        G.Info.Set_Random_Booster(0);
        if (on_map)
            Map();
        else
            Lobby();
        Shown();
        g_Scene_Main_Calls.clear();
        Audio_Recorder()->clear();
        Host.clearRecords();
        Ready->Callback_Boostar_Random(nullptr);
    }
    Popup_Booster_Random& Box() { return Ready->m_Booster_Box; }
    template <class M>
    auto& Peek(M member)
    {
        return Box().*member;
    }
    Popup_Shop_Gold* Gold_Shop() { return Box().Get_Shop_Gold(); }
    std::string Text(QN_Font Popup_Booster_Random::*font) { return (Box().*font).Front_Label->getString(); }
    // The store's answer, as the host hands it over, taken in the next frame.
    void Store_Says(int result)
    {
        Host.fire("InAppBillingResult", {eng::HostValue::Int(result)});
        Step();
    }
    std::vector<int> Purchases_Asked() const
    {
        std::vector<int> out;
        for (const auto& c : Host.callsTo("purchaseIAB"))
            out.push_back(c.args[0].i);
        return out;
    }
    bool Buttons_On() { return Peek(Box_Peek::Menu)->isEnabled() && Peek(Box_Peek::Menu_Package)->isEnabled(); }
    bool Lobby_Told(const std::string& call) const
    {
        return std::find(g_Scene_Main_Calls.begin(), g_Scene_Main_Calls.end(), call) != g_Scene_Main_Calls.end();
    }
};

} // namespace

// It builds onto the ready popup's layer (its gold shop's layer first),
// slides in from below while the ready popup steps aside, and gives its
// buttons, the pack and the gold counter once buy has grown: 0.45 s.
TEST_F(Booster_Box, ItSlidesInFromBelowAndTheReadyPopupStepsAside)
{
    for (const char* price : {"$4.99", ""}) {
        Next_Case();
        SCOPED_TRACE(price);
        std::snprintf(G.IAB_Price[10], sizeof(G.IAB_Price[10]), "%s", price);
        Opened(1234);
        eng::Node* shop_layer = Peek(Box_Peek::Layer_Shop);
        eng::Node* layer = Peek(Box_Peek::Layer);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(shop_layer->getParent(), Ready->m_Layer);
        EXPECT_EQ(layer->getParent(), Ready->m_Layer);
        EXPECT_EQ(layer->getLocalZOrder(), Popup_Booster_Random::Z_POPUP);
        const auto& children = Ready->m_Layer->getChildren();
        EXPECT_LT(std::find(children.begin(), children.end(), shop_layer),
                  std::find(children.begin(), children.end(), layer));
        EXPECT_EQ(Shop_Peek(Gold_Shop(), Shop_Gold_Peek::Ready), Ready.get());
        EXPECT_EQ(Shop_Peek(Gold_Shop(), Shop_Gold_Peek::Booster_Random), &Box());
        EXPECT_EQ(Shop_Peek(Gold_Shop(), Shop_Gold_Peek::Layer)->getParent(), shop_layer);

        EXPECT_TRUE(Box().Get_Visible());
        EXPECT_TRUE(Ready->Is_Visible());
        EXPECT_FALSE(Ready->Get_Visible());
        EXPECT_FALSE(Ready->m_Menu->isEnabled());
        eng::Sprite* bg = Peek(Box_Peek::BG);
        EXPECT_FLOAT_EQ(bg->getPositionX(), 360);
        EXPECT_FLOAT_EQ(bg->getPositionY(), -BOX_H);
        EXPECT_EQ(Effect_Plays(SLIDE), 1);
        EXPECT_EQ(Text(Box_Peek::Gold), "1234");
        EXPECT_EQ(Text(Box_Peek::Name), "Booster Box");
        EXPECT_EQ(Text(Box_Peek::Package), "Booster Box");
        EXPECT_EQ(Peek(Box_Peek::Desc)->getString(), "A random booster");
        EXPECT_EQ(Text(Box_Peek::Price), "900");
        EXPECT_EQ(Text(Box_Peek::Package_Price), price[0] ? price : "Buy");

        Seconds(0.4333f);
        EXPECT_FALSE(Peek(Box_Peek::Menu)->isEnabled());
        EXPECT_FALSE(Peek(Box_Peek::Menu_Package)->isVisible());
        EXPECT_FALSE(Peek(Box_Peek::Pendant)->isVisible());
        EXPECT_TRUE(Peek(Box_Peek::Buy)->isVisible());
        Seconds(0.0333f);
        EXPECT_TRUE(Peek(Box_Peek::Menu)->isEnabled());
        EXPECT_TRUE(Peek(Box_Peek::Menu_Package)->isVisible());
        EXPECT_TRUE(Peek(Box_Peek::Pendant)->isVisible());
        Seconds(0.4f);
        // at rest, the buy button below the panel on the screen too
        EXPECT_FLOAT_EQ(bg->getPositionY(), 640 + (BOX_H + 1.1f * 100) / 2 - BOX_H / 2);
        EXPECT_FLOAT_EQ(Peek(Box_Peek::Buy)->getScale(), 1.0f);
    }
}

// The back key closes the shop first and the ready popup slides back; the
// next closes the ready popup. Closing a shop that is already closed leaves
// the ready popup and the lobby alone.
TEST_F(Booster_Box, TheBackKeyClosesItAndTheReadyPopupComesBack)
{
    Opened(1000);
    Seconds(0.5f);
    Audio_Recorder()->clear();
    EXPECT_TRUE(Ready->CHK_Back_Key());
    EXPECT_FALSE(Box().Get_Visible());
    EXPECT_FALSE(Peek(Box_Peek::Layer)->isVisible());
    EXPECT_FALSE(Peek(Box_Peek::Menu_Package)->isVisible());
    EXPECT_TRUE(Ready->Get_Visible());
    EXPECT_EQ(Effect_Plays(SLIDE), 1);
    Seconds(0.1f);
    EXPECT_TRUE(Ready->m_Menu->isEnabled());
    EXPECT_TRUE(Ready->CHK_Back_Key());
    EXPECT_FALSE(Ready->Get_Visible());

    g_Scene_Main_Calls.clear();
    Audio_Recorder()->clear();
    Box().Set_Visible(false, -1);
    EXPECT_FALSE(Ready->Get_Visible());
    EXPECT_TRUE(g_Scene_Main_Calls.empty());
    EXPECT_EQ(Effect_Plays(SLIDE), 0);
    EXPECT_FALSE(Box().CHK_Back_Key());

    // its close button does the same as the back key
    Shown();
    Ready->Callback_Boostar_Random(nullptr);
    Box().Callback_Close(nullptr);
    EXPECT_FALSE(Box().Get_Visible());
    EXPECT_TRUE(Ready->Get_Visible());
}

// One box for 900 gold, only while the player owns none; short of gold the
// gold shop opens and nothing is charged. A bought box is saved, backed up
// with the gold and the items, shown on the ready popup's box button, and
// the shop closes. On the hidden-area map no lobby is told of the gold.
TEST_F(Booster_Box, BuyTakesNineHundredGoldForOneBox)
{
    enum Result { BOUGHT, GOLD_SHOP, NOTHING };
    struct Case
    {
        const char* name;
        int gold, boxes;
        bool selected, on_map;
        Result result;
    } cases[] = {
        {"exactly 900", 900, 0, false, false, BOUGHT},   {"stored selection on", 2500, 0, true, false, BOUGHT},
        {"on the map", 900, 0, false, true, BOUGHT},     {"899", 899, 0, false, false, GOLD_SHOP},
        {"a box owned", 5000, 1, false, false, NOTHING},
    };
    for (const Case& c : cases) {
        Next_Case();
        SCOPED_TRACE(c.name);
        G.Info.Set_Random_Booster_CHK(c.selected);
        Opened(c.gold, c.on_map);
        Seconds(0.5f);
        G.Info.Set_Random_Booster(c.boxes);
        g_Scene_Main_Calls.clear();
        Audio_Recorder()->clear();
        Box().Callback_Buy(nullptr);
        EXPECT_EQ(Effect_Plays("SOUND_BUTTON.wav"), 1);
        const bool bought = c.result == BOUGHT;
        EXPECT_EQ(G.Info.Get_Jewel(), bought ? c.gold - 900 : c.gold);
        EXPECT_EQ(G.Info.Get_Random_Booster(), bought ? 1 : c.boxes);
        EXPECT_EQ(Gold_Shop()->Get_Visible(), c.result == GOLD_SHOP);
        EXPECT_EQ(Box().Get_Visible(), !bought);
        EXPECT_EQ(Lobby_Told("Set_Gold(" + std::to_string(c.gold - 900) + ")"), bought && !c.on_map);
        if (!bought) {
            EXPECT_TRUE(Saved_Nothing());
            EXPECT_TRUE(Host.cloudPairs().empty());
            continue;
        }
        EXPECT_EQ(Saved("RB.txt"), c.selected ? RB_ONE_BOX_SELECTED : RB_ONE_BOX);
        G.Info.Set_Jewel(77);
        G.Info.Load();
        EXPECT_EQ(G.Info.Get_Jewel(), c.gold - 900) << "Game.txt";
        const std::string count = "Save_Count=" + std::to_string(G.Info.Get_Save_Count());
        const std::string gold = "Gold=" + std::to_string(c.gold - 900);
        EXPECT_EQ(Host.cloudPairs(),
                  (std::vector<std::string>{"Clear=NONE", count, "Random_Booster=1", "Send=NONE", "Clear=NONE", count,
                                            gold, "ITEM_HAMMER_NORMA=2", "ITEM_HAMMER_CROSS=2", "ITEM_HAMMER_COLOR=2",
                                            "ITEM_JEWEL_ROKET=2", "ITEM_JEWEL_COLOR=2", "ITEM_JEWEL_BOMB=2",
                                            "ITEM_5_MOVES=2", "Send=NONE"}));
        // the box button shows the one box, ticked only by the stored selection
        EXPECT_EQ(Sheet->Shown(Ready->m_Box_Badge), c.selected ? "icon_mark_ok.png" : "icon_red_bg.png");
        EXPECT_EQ(Ready->m_Box_Count.Front_Label->getString(), "1");
        EXPECT_EQ(Ready->m_Box_Count.Get_Visible(), !c.selected);
        EXPECT_TRUE(Ready->Get_Visible());
    }
}

// The gold shop covers the shop and takes touches and the back key first;
// gold bought there shows on its counter (and the lobby's), and when it
// closes the shop slides in again and buys.
TEST_F(Booster_Box, TheGoldShopCoversItAndItsGoldShowsOnTheCounter)
{
    for (const bool on_map : {false, true}) {
        Next_Case();
        SCOPED_TRACE(on_map ? "map" : "lobby");
        Opened(100, on_map);
        Seconds(0.5f);
        Box().Callback_Buy(nullptr);
        EXPECT_FALSE(Peek(Box_Peek::Layer)->isVisible());
        EXPECT_FALSE(Peek(Box_Peek::Menu)->isEnabled());
        EXPECT_TRUE(Box().Get_Touch_Use());
        EXPECT_TRUE(Ready->Get_Touch_Use());
        EXPECT_TRUE(Ready->Is_Visible());
        ASSERT_TRUE(Gold_Shop()->Get_Visible());
        // the shop takes the back key first: it closes and the box comes back
        Seconds(0.2f);
        EXPECT_TRUE(Ready->CHK_Back_Key());
        EXPECT_FALSE(Gold_Shop()->Get_Visible());
        EXPECT_TRUE(Peek(Box_Peek::Layer)->isVisible());
        EXPECT_TRUE(Box().Get_Visible());
        Seconds(0.5f);
        Box().Callback_Buy(nullptr);
        ASSERT_TRUE(Gold_Shop()->Get_Visible()) << "still short: the shop again";
        EXPECT_FALSE(Peek(Box_Peek::Layer)->isVisible());

        // the shop sells gold, then closes
        g_Scene_Main_Calls.clear();
        G.Info.Set_Jewel(5100);
        Box().Set_Gold(5100);
        EXPECT_EQ(Text(Box_Peek::Gold), "5100");
        EXPECT_EQ(Lobby_Told("Set_Gold(5100)"), !on_map);
        Audio_Recorder()->clear();
        Gold_Shop()->Set_Visible(false);
        EXPECT_TRUE(Peek(Box_Peek::Layer)->isVisible());
        EXPECT_FLOAT_EQ(Peek(Box_Peek::BG)->getPositionY(), -BOX_H);
        EXPECT_EQ(Effect_Plays(SLIDE), 1);
        EXPECT_FALSE(Ready->Get_Visible()) << "the ready popup stays aside";
        Seconds(0.5f);
        EXPECT_TRUE(Peek(Box_Peek::Menu)->isEnabled());
        Box().Callback_Buy(nullptr);
        EXPECT_EQ(G.Info.Get_Jewel(), 4200);
        EXPECT_EQ(G.Info.Get_Random_Booster(), 1);
    }
}

// The pack of 50 goes through the store: the buttons wait for its answer and
// a second tap sends nothing. Success adds 50 boxes, saved and backed up,
// closes the shop and shows them on the box button; a failure or a cancel
// leaves the counts and the shop as they were, its buttons back.
TEST_F(Booster_Box, ThePackOfFiftyIsBoughtThroughTheStore)
{
    for (const int result : {1, 2, 3}) {
        Next_Case();
        SCOPED_TRACE("result " + std::to_string(result));
        Opened(100);
        Seconds(0.5f);
        Host.clearRecords();
        Audio_Recorder()->clear();
        Box().Callback_Package(nullptr);
        EXPECT_EQ(Purchases_Asked(), std::vector<int>{10});
        EXPECT_EQ(G.IAB_Result, 0);
        EXPECT_FALSE(Peek(Box_Peek::Menu)->isEnabled());
        EXPECT_FALSE(Peek(Box_Peek::Menu_Package)->isEnabled());
        Box().Callback_Package(nullptr);
        Steps(5);
        EXPECT_EQ(Purchases_Asked(), std::vector<int>{10});
        EXPECT_FALSE(Buttons_On());

        Audio_Recorder()->clear();
        Store_Says(result);
        EXPECT_FALSE(G.Purchase.Is_Pending());
        EXPECT_EQ(G.IAB_Result, -1);
        EXPECT_TRUE(Buttons_On());
        if (result != 1) {
            EXPECT_EQ(G.Info.Get_Random_Booster(), 0);
            EXPECT_TRUE(Saved_Nothing());
            EXPECT_TRUE(Host.cloudPairs().empty());
            EXPECT_TRUE(Box().Get_Visible());
            EXPECT_EQ(Effect_Plays("SOUND_BUTTON.wav"), 0);
            continue;
        }
        EXPECT_EQ(G.Info.Get_Random_Booster(), 50);
        EXPECT_EQ(Saved("RB.txt"), RB_FIFTY_BOXES);
        EXPECT_EQ(Host.cloudPairs(),
                  (std::vector<std::string>{"Clear=NONE", "Save_Count=" + std::to_string(G.Info.Get_Save_Count()),
                                            "Random_Booster=50", "Send=NONE"}));
        EXPECT_EQ(G.Info.Get_Jewel(), 100);
        EXPECT_EQ(Effect_Plays("SOUND_BUTTON.wav"), 1);
        EXPECT_FALSE(Box().Get_Visible());
        EXPECT_TRUE(Ready->Get_Visible());
        EXPECT_EQ(Ready->m_Box_Count.Front_Label->getString(), "50");
        EXPECT_EQ(Sheet->Shown(Ready->m_Box_Badge), "icon_red_bg.png");
    }
}

// A store that does not answer in 60 s of play gives the buttons back while
// the purchase stays out: a tap still sends nothing, and a late success
// grants and closes the shop.
TEST_F(Booster_Box, NoAnswerInSixtySecondsGivesTheButtonsBackAndALateSuccessGrants)
{
    Opened(100);
    Seconds(0.5f);
    Box().Callback_Package(nullptr);
    Steps(static_cast<int>(Purchase_Cycle::Wait_Seconds * 60) - 2);
    EXPECT_FALSE(Buttons_On());
    Steps(3);
    EXPECT_TRUE(Buttons_On());
    EXPECT_TRUE(G.Purchase.Is_Pending());
    Box().Callback_Package(nullptr);
    EXPECT_EQ(Purchases_Asked(), std::vector<int>{10});
    Store_Says(1);
    EXPECT_EQ(G.Info.Get_Random_Booster(), 50);
    EXPECT_FALSE(Box().Get_Visible());
    EXPECT_FALSE(G.Purchase.Is_Pending());
}

// The back key closes the shop and then the ready popup while the pack is
// out; its success still grants, and brings neither back over the lobby.
TEST_F(Booster_Box, ALateSuccessAfterTheBackKeyBringsNothingBack)
{
    Opened(100);
    Seconds(0.5f);
    Box().Callback_Package(nullptr);
    EXPECT_TRUE(Ready->CHK_Back_Key());
    Seconds(0.1f);
    EXPECT_TRUE(Ready->CHK_Back_Key());
    EXPECT_FALSE(Ready->Get_Visible());
    g_Scene_Main_Calls.clear();
    Store_Says(1);
    Seconds(0.5f);
    EXPECT_EQ(G.Info.Get_Random_Booster(), 50);
    EXPECT_FALSE(Ready->Get_Visible());
    EXPECT_FALSE(Box().Get_Visible());
    EXPECT_FALSE(Ready->Is_Visible());
    EXPECT_TRUE(g_Scene_Main_Calls.empty()) << "the lobby keeps its input";
}

// Started, and then the lobby is left with its popups: the store's success
// is granted by the next lobby's frame, once.
TEST_F(Booster_Box, ASuccessAfterTheLobbyIsGoneIsGrantedOnceByTheNextLobby)
{
    Opened(100);
    Seconds(0.5f);
    Box().Callback_Package(nullptr);
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    Frames(2);
    Ready.reset();
    EXPECT_TRUE(G.Purchase.Is_Pending());
    Host.fire("InAppBillingResult", {eng::HostValue::Int(1)});
    eng::HostEntries::instance().runFrame();
    EXPECT_EQ(G.Info.Get_Random_Booster(), 0);
    G.Purchase.Orphan_Process();
    G.Purchase.Orphan_Process();
    EXPECT_EQ(G.Info.Get_Random_Booster(), 50);
    EXPECT_EQ(Saved("RB.txt"), RB_FIFTY_BOXES);
    EXPECT_FALSE(G.Purchase.Is_Pending());
}

// The shop in the game's own art, slid in over the lobby: the panel with the
// box, buy below it, the pack of 50 along the bottom and the gold at the top.
TEST_F(Booster_Box, ScreenshotOfTheBoosterBoxShop)
{
    eng::Scene* scene = nullptr;
    Goal_Screenshot_Scene(*Sheet, scene);
    ASSERT_NE(scene, nullptr);
    Map_Goals({1, 25}, {20, 7});
    std::snprintf(G.IAB_Price[10], sizeof(G.IAB_Price[10]), "%s", "$4.99");
    G.Info.Set_Jewel(2400);
    auto* lobby = new Scene_Main();
    lobby->init();
    lobby->autorelease();
    scene->addChild(lobby);
    eng::Director::getInstance()->runWithScene(scene);
    Frame();
    Ready = std::make_unique<Ready_Peek>();
    Ready->Init_Popup_Ready(lobby, lobby, nullptr, nullptr);
    Shown();
    Ready->Callback_Boostar_Random(nullptr);
    Seconds(1.0f);

    eng::Image shot;
    Goal_Screenshot(scene, "booster_box_shop.png", shot);
    const int rest = static_cast<int>(Peek(Box_Peek::BG)->getPositionY());
    // the panel at its rest (its upper part light, just above it the ground),
    // the ready popup gone aside, the pack's bar along the bottom
    EXPECT_GT(colourDistance(shot.pixelAt(150, 1279 - (rest + 100)), 0x282c3cff), 150);
    EXPECT_LT(colourDistance(shot.pixelAt(150, 1279 - (rest + 200)), 0x282c3cff), 20);
    EXPECT_LT(colourDistance(shot.pixelAt(360, 1279 - 1000), 0x282c3cff), 20);
    EXPECT_GT(colourDistance(shot.pixelAt(450, 1279 - 40), 0x282c3cff), 60);
}
