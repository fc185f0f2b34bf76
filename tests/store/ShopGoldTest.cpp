// The gold shop over a real lobby: its rows and bars, the purchases through
// the store cycle with their grants and the owner's counter, the reward ad's
// hundred gold, the back key and the rows outside the window.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/Purchase_Cycle.h"
#include "core/Scene_Replace.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Sub_Menu.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"
#include "store/Popup_Shop_Gold.h"
#include "support/lobby/Lobby_Test.h"
#include "support/stage/Goal_Fixture.h"
#include "support/store/Shop_Gold_Peek.h"
#include "Store_Peek.h"

namespace {

class Gold_Shop : public Lobby_Test
{
protected:
    void SetUp() override
    {
        Lobby_Test::SetUp();
        Pictures.Add("popup_large.png", eng::Size(640, 900));
        for (const char* bar : {"bar_costume.png", "bar_special.png", "bar_super.png"})
            Pictures.Add(bar, eng::Size(560, 150));
        Pictures.Add("pendant_gold.png", eng::Size(260, 70));
        Pictures.Add("item_gold.png", eng::Size(120, 120));
        Pictures.Add("btn_circle_blue.png", eng::Size(130, 130));
        Pictures.Add("slot_item.png", eng::Size(100, 100));
        Pictures.Add("btn_buy.png", eng::Size(160, 70));
        Pictures.Add("btn_long_green.png", eng::Size(260, 90));
        Pictures.Add("icon_reward_100.png", eng::Size(90, 90));
        Pictures.Add("popup_large_line.png", eng::Size(560, 4));
        Pictures.Add("icon_hot.png", eng::Size(40, 40));
        Pictures.Add("icon_best.png", eng::Size(40, 41));
        Pictures.Add("coin01.png", eng::Size(60, 60));
        Host->answer("purchaseIAB", "(I)V", eng::HostValue());
        Host->answer("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", eng::HostValue());
        Host->answer("FBSave_Int", "(Ljava/lang/String;I)V", eng::HostValue());
        Host->answer("MessageShow", "(Ljava/lang/String;)V", eng::HostValue());
        Host->answer("isRewardADReady", "()I",
                     [this](const eng::HostArgs&) { return eng::HostValue::Int(AD_Ready ? 1 : 0); });
        Host->answer("showRewardAD", "()V", eng::HostValue(), false);
    }

    void TearDown() override
    {
        Pictures.Remove_All();
        Lobby_Test::TearDown();
    }

    // A settled lobby with gold and its shop open, the entrance over.
    Scene_Main* Opened(int32_t gold, int32_t percent = 0)
    {
        G.Info.Set_Jewel(gold);
        G.Gold_Bonus_Percent = percent;
        Scene_Main* lobby = Settled();
        if (!lobby)
            return nullptr;
        Shop = &lobby->m_Popup_Shop_Gold;
        Shop->Set_Visible(true);
        Frames(60);
        Host->clearRecords();
        Audio_Recorder()->clear();
        return lobby;
    }

    Gold_Pack& Pack(int j) { return Shop_Peek(Shop, Shop_Gold_Peek::Packs)[j]; }
    // The pack's buy button, pressed.
    void Buy(int j)
    {
        eng::MenuItem* item = dynamic_cast<eng::MenuItem*>(Pack(j).Row_Menu->getChildren()[0]);
        ASSERT_NE(item, nullptr);
        Shop->Callback_Btn(item);
    }
    // The world point of bar i's centre, and a press, move and release.
    eng::Vec2 Bar_Point(int i)
    {
        eng::Sprite* bar = Shop_Peek(Shop, Shop_Gold_Peek::Bars)[i];
        return bar->getParent()->convertToWorldSpace(bar->getPosition());
    }
    void Tap(const eng::Vec2& down, const eng::Vec2& up)
    {
        Shop->Touch_Down(down);
        if (up != down)
            Shop->Touch_Move(up);
        Shop->Touch_Up(up);
    }
    std::vector<int> Purchases_Asked() const
    {
        std::vector<int> out;
        for (const auto& c : Host->callsTo("purchaseIAB"))
            out.push_back(c.args[0].i);
        return out;
    }
    std::vector<std::string> Toasts() const
    {
        std::vector<std::string> out;
        for (const auto& c : Host->callsTo("MessageShow"))
            out.push_back(c.args[0].s);
        return out;
    }
    // The store answers; the shop reads it in the next frame.
    void Store_Says(int word)
    {
        G.IAB_Result = word;
        Frame();
    }
    void Texts()
    {
        std::string t = "TEXT_DATA\t7\r\nID";
        for (int l = 0; l < 14; ++l)
            t += "\tL" + std::to_string(l);
        t += "\r\n";
        const std::pair<int, const char*> rows[] = {
            {27, "Close"},           {31, "Gold Shop"}, {32, "+%d bonus"}, {38, "Buy"},
            {168, "%d gold added!"}, {348, "Costume"},  {349, "Special"},
        };
        for (const auto& [id, english] : rows) {
            t += std::to_string(id);
            for (int l = 0; l < 13; ++l)
                t += "\t-";
            t += "\t" + std::string(english) + "\r\n";
        }
        ASSERT_TRUE(G.Text.Load_Data(t.data(), static_cast<long>(t.size()), 13));
    }

    Goal_Frames Pictures;
    Popup_Shop_Gold* Shop = nullptr;
    bool AD_Ready = true;
};

// ---- the rows ----

// From the top: 12,000 with the hot badge, 150,000 with the best one, then
// 1,000, 5,500, 39,000 and 70,000; a bonus line on every row but 1,000's.
TEST_F(Gold_Shop, TheRowsFromTheTopWithTheirBadgesAndBonusLines)
{
    Texts();
    ASSERT_NE(Opened(1000), nullptr);
    std::vector<std::pair<float, int>> by_height;
    for (int j = 0; j < Popup_Shop_Gold::PACKS; ++j)
        by_height.push_back({Pack(j).Row->getPositionY(), Pack(j).Gold});
    std::sort(by_height.begin(), by_height.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int> from_top;
    for (const auto& [y, gold] : by_height)
        from_top.push_back(gold);
    EXPECT_EQ(from_top, (std::vector<int>{12000, 150000, 1000, 5500, 39000, 70000}));
    const char* badge[Popup_Shop_Gold::PACKS] = {nullptr, nullptr, "icon_hot.png", nullptr, nullptr, "icon_best.png"};
    for (int j = 0; j < Popup_Shop_Gold::PACKS; ++j) {
        eng::Label* bonus = Shop_Peek(Shop, Shop_Gold_Peek::Bonus)[j];
        EXPECT_EQ(bonus != nullptr, j != 0) << j;
        if (bonus)
            EXPECT_EQ(bonus->getString(), "+" + std::to_string(Pack(j).Bonus) + " bonus") << j;
        bool has_badge = false;
        for (eng::Node* row_child : Pack(j).Row->getChildren())
            for (eng::Node* n : row_child->getChildren())
                if (auto* s = dynamic_cast<eng::Sprite*>(n))
                    has_badge |= badge[j] && s->getSpriteFrame() ==
                                                 eng::SpriteFrameCache::getInstance().getSpriteFrameByName(badge[j]);
        EXPECT_EQ(has_badge, badge[j] != nullptr) << j;
    }
}

// The host's price texts on the rows and bars: one not sent yet reads text
// 38, and one that fills its whole buffer without an end is read bounded.
TEST_F(Gold_Shop, PricesAreTheHostsOrBuyWhileItHasSentNone)
{
    Texts();
    std::snprintf(G.IAB_Price[2], sizeof(G.IAB_Price[2]), "%s", "$4.99");
    std::snprintf(G.IAB_Price[8], sizeof(G.IAB_Price[8]), "%s", "$2.99");
    std::memset(G.IAB_Price[5], 'x', sizeof(G.IAB_Price[5]));
    ASSERT_NE(Opened(1000), nullptr);
    const std::string cut(sizeof(G.IAB_Price[5]) - 1, 'x');
    const std::string rows[Popup_Shop_Gold::PACKS] = {"Buy", "Buy", "$4.99", "Buy", "Buy", cut};
    for (int j = 0; j < Popup_Shop_Gold::PACKS; ++j)
        EXPECT_EQ(Text_Of(Shop_Peek(Shop, Shop_Gold_Peek::Prices)[j]), rows[j]) << j;
    const char* bars[Popup_Shop_Gold::BARS] = {"Buy", "$2.99", "Buy"};
    for (int i = 0; i < Popup_Shop_Gold::BARS; ++i)
        EXPECT_EQ(Text_Of(Shop_Peek(Shop, Shop_Gold_Peek::Bar_Prices)[i]), bars[i]) << i;
    // a price sent later shows on the rows at the next show
    std::snprintf(G.IAB_Price[0], sizeof(G.IAB_Price[0]), "%s", "$0.99");
    Shop->Set_Visible(false);
    Shop->Set_Visible(true);
    EXPECT_EQ(Text_Of(Shop_Peek(Shop, Shop_Gold_Peek::Prices)[0]), "$0.99");
}

// ---- purchases ----

// A pack or a bar bought at a sale percent: what the player has after the
// store's yes, the toast of a pack's gold, the shop closed and the lobby's
// counter; a package with a ready popup would refresh its counts (the lobby
// has none).
TEST_F(Gold_Shop, EachProductIsGrantedOnTheStoresYesAndTheLobbyCounterShowsIt)
{
    const struct
    {
        int Product, Percent;
        int Gold; // from 0
        int Items;
        int Tickets;
        const char* Toast;
    } rows[] = {
        {0, 30, 1300, 0, 0, "1300 gold added!"},
        {0, 25, 1000, 0, 0, "1000 gold added!"},
        {0, 0, 1000, 0, 0, "1000 gold added!"},
        {5, 100, 300000, 0, 0, "300000 gold added!"},
        {7, 30, 0, 0, 1, nullptr},
        {8, 20, 26400, 3, 0, nullptr},
        {9, 30, 57200, 10, 0, nullptr},
    };
    for (const auto& row : rows) {
        const std::string what = std::to_string(row.Product) + " at " + std::to_string(row.Percent) + " %";
        Next_Case();
        Texts();
        Scene_Main* lobby = Opened(0, row.Percent);
        ASSERT_NE(lobby, nullptr) << what;
        if (row.Product < 7)
            Buy(row.Product);
        else
            Tap(Bar_Point(row.Product - 7), Bar_Point(row.Product - 7));
        EXPECT_EQ(Purchases_Asked(), std::vector<int>{row.Product}) << what;
        EXPECT_FALSE(Shop_Peek(Shop, Shop_Gold_Peek::Menu)->isEnabled()) << what;
        Frame();
        EXPECT_TRUE(Shop->Get_Visible()) << what << ": waiting";
        Store_Says(1);
        EXPECT_EQ(G.Info.Get_Jewel(), row.Gold) << what;
        EXPECT_EQ(G.Info.Get_Item_Count(0), row.Items) << what;
        for (int kind = 0; kind < 6; ++kind)
            EXPECT_EQ(G.Info.Get_Avata_Tiket(kind), row.Tickets) << what << ", kind " << kind;
        // the backup batch, in its order
        std::vector<std::string> batch;
        if (row.Tickets) {
            batch = {"Clear=NONE", "K0=1", "K1=1", "K2=1", "K3=1", "K4=1", "K5=1", "Send=NONE"};
        } else if (row.Items) {
            const std::string n = std::to_string(row.Items);
            batch = {"Clear=NONE",
                     "Gold=" + std::to_string(row.Gold),
                     "ITEM_HAMMER_NORMA=" + n,
                     "ITEM_HAMMER_CROSS=" + n,
                     "ITEM_HAMMER_COLOR=" + n,
                     "ITEM_JEWEL_ROKET=" + n,
                     "ITEM_JEWEL_BOMB=" + n,
                     "ITEM_JEWEL_COLOR=" + n,
                     "Send=NONE"};
        } else {
            batch = {"Clear=NONE", "Save_Count=" + std::to_string(G.Info.Get_Save_Count()),
                     "Gold=" + std::to_string(row.Gold), "Send=NONE"};
        }
        EXPECT_EQ(Host->cloudPairs(), batch) << what;
        EXPECT_EQ(Toasts(), row.Toast ? std::vector<std::string>{row.Toast} : std::vector<std::string>()) << what;
        EXPECT_FALSE(Shop->Get_Visible()) << what;
        EXPECT_EQ(Text_Of(lobby->Font_Gold), std::to_string(row.Gold)) << what;
        EXPECT_TRUE(lobby->Run) << what;
        // a second yes grants nothing more
        Store_Says(1);
        EXPECT_EQ(G.Info.Get_Jewel(), row.Gold) << what;
    }
}

// A failure or a cancel grants nothing and gives the buttons back; a press
// while a purchase is out starts nothing; after a minute without an answer
// the shop closes again, and a late yes is granted once.
TEST_F(Gold_Shop, TheStoreCycleThroughTheShop)
{
    for (int word : {2, 3}) {
        Next_Case();
        ASSERT_NE(Opened(500), nullptr);
        Buy(0);
        Buy(1);
        Tap(Bar_Point(0), Bar_Point(0));
        EXPECT_EQ(Purchases_Asked(), std::vector<int>{0}) << word;
        EXPECT_TRUE(Shop->CHK_Back_Key()) << word;
        EXPECT_TRUE(Shop->Get_Visible()) << word << ": the key is swallowed while it waits";
        Store_Says(word);
        EXPECT_EQ(G.Info.Get_Jewel(), 500) << word;
        EXPECT_TRUE(Shop->Get_Visible()) << word;
        EXPECT_TRUE(Shop_Peek(Shop, Shop_Gold_Peek::Menu)->isEnabled()) << word;
        EXPECT_EQ(G.IAB_Result, -1) << word;
    }

    Next_Case();
    Scene_Main* lobby = Opened(500);
    ASSERT_NE(lobby, nullptr);
    Buy(0);
    Frames(static_cast<int>(Purchase_Cycle::Wait_Seconds * 60) + 2);
    EXPECT_TRUE(Shop_Peek(Shop, Shop_Gold_Peek::Menu)->isEnabled());
    EXPECT_TRUE(Shop->CHK_Back_Key());
    EXPECT_FALSE(Shop->Get_Visible()) << "the back key closes it once the wait is over";
    Store_Says(1);
    EXPECT_EQ(G.Info.Get_Jewel(), 1500);
    EXPECT_EQ(Text_Of(lobby->Font_Gold), "1500") << "a hidden shop still refreshes its owner";
    Store_Says(1);
    EXPECT_EQ(G.Info.Get_Jewel(), 1500);

    // the lobby replaced while the store is silent: the next lobby grants the late yes, once
    Next_Case();
    ASSERT_NE(Opened(500), nullptr);
    Buy(0);
    Frames(static_cast<int>(Purchase_Cycle::Wait_Seconds * 60) + 2);
    Scene_Main* next = New_Zeroed<Scene_Main>();
    ASSERT_TRUE(next->init());
    next->autorelease();
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(next);
    eng::Director::getInstance()->replaceScene(scene);
    Frames(2);
    EXPECT_TRUE(G.Purchase.Is_Pending());
    Store_Says(1);
    Frame();
    EXPECT_EQ(G.Info.Get_Jewel(), 1500);
    EXPECT_FALSE(G.Purchase.Is_Pending());
    Store_Says(1);
    Frame();
    EXPECT_EQ(G.Info.Get_Jewel(), 1500);
}

// A bar buys only when pressed and released on it; a drag scrolls and buys nothing.
TEST_F(Gold_Shop, ABarBuysWhenPressedAndReleasedOnIt)
{
    const struct
    {
        int Down, Up;
        float Drag;
        int Product; // -1 none
    } rows[] = {
        {0, 0, 0.f, 7}, {1, 1, 0.f, 8}, {2, 2, 0.f, 9}, {0, 1, 0.f, -1}, {1, 1, 60.f, -1},
    };
    for (const auto& row : rows) {
        const std::string what = std::to_string(row.Down) + " to " + std::to_string(row.Up) + " by " +
                                 std::to_string(static_cast<int>(row.Drag));
        Next_Case();
        ASSERT_NE(Opened(500), nullptr);
        const eng::Vec2 down = Bar_Point(row.Down);
        const eng::Vec2 up = Bar_Point(row.Up) + eng::Vec2(0.f, row.Drag);
        Tap(down, up);
        EXPECT_EQ(Purchases_Asked(), row.Product < 0 ? std::vector<int>() : std::vector<int>{row.Product}) << what;
    }
}

// ---- the reward ad ----

// The button shows while the day's bonus is free and an ad is ready; a press
// hides it and books the day; a cancel pays nothing; a grant pays 100 once,
// saved without a batch, and flies five coins whose end writes the counter.
TEST_F(Gold_Shop, TheRewardAdPaysAHundredOnceADay)
{
    for (bool ready : {false, true}) {
        Next_Case();
        AD_Ready = ready;
        ASSERT_NE(Opened(500), nullptr);
        EXPECT_EQ(Shop_Peek(Shop, Shop_Gold_Peek::AD)->isVisible(), ready) << ready;
    }

    // a cancel: nothing paid, the day used
    Next_Case();
    ASSERT_NE(Opened(500), nullptr);
    Shop->Callback_Reward(nullptr);
    EXPECT_FALSE(Shop_Peek(Shop, Shop_Gold_Peek::AD)->isVisible());
    EXPECT_EQ(Host->callsTo("showRewardAD").size(), 1u);
    EXPECT_EQ(G.Info.Get_Shot_AD_Bonus_Once(), 0);
    EXPECT_TRUE(Shop->CHK_Back_Key());
    EXPECT_TRUE(Shop->Get_Visible()) << "the key is swallowed while the ad is out";
    G.Reward_AD_Cancel = 1;
    Frame();
    EXPECT_EQ(G.Info.Get_Jewel(), 500);
    EXPECT_TRUE(Shop_Peek(Shop, Shop_Gold_Peek::Menu)->isEnabled());
    Shop->Set_Visible(false);
    Shop->Set_Visible(true);
    Frames(60);
    EXPECT_FALSE(Shop_Peek(Shop, Shop_Gold_Peek::AD)->isVisible()) << "once a day";

    // a grant
    Next_Case();
    Scene_Main* lobby = Opened(500);
    ASSERT_NE(lobby, nullptr);
    Shop->Callback_Reward(nullptr);
    Host->clearRecords();
    G.Reward_AD_OK = 1;
    Frame();
    EXPECT_EQ(G.Info.Get_Jewel(), 600);
    EXPECT_TRUE(Host->cloudPairs().empty());
    Game_Info saved;
    saved.Load();
    EXPECT_EQ(saved.Get_Jewel(), 600);
    EXPECT_TRUE(Shop->Get_Visible());
    Frames(15);
    int coins = 0;
    for (int c = 0; c < Effect_Gold::COINS; ++c)
        coins += Peek(Shop_Peek(Shop, Shop_Gold_Peek::Coin_Fly), Gold_Peek::Coins).Get(c)->isVisible();
    EXPECT_EQ(coins, 5);
    Frames(180);
    EXPECT_EQ(Text_Of(lobby->Font_Gold), "600");
    EXPECT_EQ(Text_Of(Shop_Peek(Shop, Shop_Gold_Peek::Figure)), "600");
    EXPECT_EQ(Effect_Plays("SOUND_GOLD_enter.wav"), 5);
    G.Reward_AD_OK = 1;
    Frame();
    EXPECT_EQ(G.Info.Get_Jewel(), 600) << "paid once";
}

// ---- the owner, the back key and the window ----

// Opening turns the lobby's input off; closing gives it back and forgets the
// call type (the hearts popup it reopens is a double in tests/lobby).
TEST_F(Gold_Shop, TheLobbyOwnsItAndTheCloseForgetsTheCallType)
{
    Scene_Main* lobby = Opened(500);
    ASSERT_NE(lobby, nullptr);
    EXPECT_FALSE(lobby->Run);
    Shop->Set_Call_Type(2);
    Shop->Callback_Exit(nullptr);
    EXPECT_EQ(Effect_Plays("SOUND_BUTTON.wav"), 1);
    EXPECT_FALSE(Shop->Get_Visible());
    EXPECT_TRUE(lobby->Run);
    EXPECT_EQ(Shop->Get_Call_Type(), 0);
}

// The back key is left alone in the first 0.07 s of a show, then closes it.
TEST_F(Gold_Shop, TheBackKeyWaitsForTheEntrance)
{
    G.Info.Set_Jewel(500);
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    Shop = &lobby->m_Popup_Shop_Gold;
    Shop->Set_Visible(true);
    EXPECT_FALSE(Shop->CHK_Back_Key());
    Frames(3);
    EXPECT_FALSE(Shop->CHK_Back_Key());
    Frames(3);
    EXPECT_TRUE(Shop->CHK_Back_Key());
    EXPECT_FALSE(Shop->Get_Visible());
}

// Rows scrolled outside 0-660 of the window take no touches.
TEST_F(Gold_Shop, RowsOutsideTheWindowAreOff)
{
    ASSERT_NE(Opened(500), nullptr);
    eng::Node* scroll = Shop_Peek(Shop, Shop_Gold_Peek::Scroll);
    for (float y : {0.f, 300.f, 528.f}) {
        scroll->setPositionY(y);
        Frame();
        for (int j = 0; j < Popup_Shop_Gold::PACKS; ++j) {
            const float at = Pack(j).Row->getPositionY() + scroll->getPositionY();
            EXPECT_EQ(Pack(j).Row_Menu->isEnabled(), at >= 0.f && at <= 660.f) << y << ", pack " << j;
        }
    }
}

} // namespace
