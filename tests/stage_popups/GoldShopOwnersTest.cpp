// The gold shop as the dress room, the item shop and the hidden-area map own
// it (recording doubles): what each hears when the shop shows, closes, after a
// bought pack and after the ad's hundred gold, and which popup it reopens.
#include "Ready_Test.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "avatar/Scene_Dress_Room.h"
#include "core/ui/Sub_Menu.h"
#include "platform/scene/MenuItem.h"
#include "store/Popup_Shop_Gold.h"
#include "store/Popup_Shop_Item.h"
#include "story/Scene_HA.h"
#include "support/store/Shop_Gold_Peek.h"

namespace {

enum class Owner { Dress_Room, Shop_Item, HA };

class Gold_Shop_Owners : public Ready_Test
{
protected:
    void SetUp() override
    {
        Ready_Test::SetUp();
        for (const char* bar : {"bar_costume.png", "bar_special.png", "bar_super.png"})
            Sheet->Add(bar, eng::Size(680, 150));
        Sheet->Add("slot_item.png", eng::Size(110, 90));
        Sheet->Add("btn_buy.png", eng::Size(200, 80));
        Sheet->Add("btn_long_green.png", eng::Size(360, 110));
        Sheet->Add("icon_reward_100.png", eng::Size(110, 110));
        Sheet->Add("icon_hot.png", eng::Size(84, 40));
        Sheet->Add("icon_best.png", eng::Size(84, 40));
        Host.answer("MessageShow", "(Ljava/lang/String;)V", eng::HostValue());
        Load_Texts({{27, "Close"}, {31, "Gold Shop"}, {32, "+%d bonus gold"}, {168, "%d gold added!"}});
        g_Neighbours.Reset();
    }
    void TearDown() override
    {
        m_Shop.reset();
        Ready_Test::TearDown();
    }

    // The owner running in a scene, its shop initialised as that owner does.
    void Own(Owner owner)
    {
        Shop_Ower_Info info{};
        eng::Layer* layer = nullptr;
        switch (owner) {
        case Owner::Dress_Room:
            layer = new Scene_Dress_Room();
            info.Owner_Dress_Room = static_cast<Scene_Dress_Room*>(layer);
            break;
        case Owner::Shop_Item:
            layer = new Popup_Shop_Item();
            info.Owner_Shop_Item = static_cast<Popup_Shop_Item*>(layer);
            break;
        case Owner::HA:
            layer = new Scene_HA();
            info.Owner_HA = static_cast<Scene_HA*>(layer);
            break;
        }
        layer->autorelease();
        Run(layer);
        m_Owner = layer;
        m_Shop = std::make_unique<Popup_Shop_Gold>();
        m_Shop->Init_Popup_Shop_Gold(info, layer);
    }
    // A frame as the owner runs it.
    void Owner_Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            eng::Director::getInstance()->mainLoopStep(DT);
            m_Shop->Process(DT);
        }
    }
    std::vector<std::string> Heard()
    {
        std::vector<std::string> out = g_Neighbours.State(m_Owner).Calls;
        g_Neighbours.State(m_Owner).Calls.clear();
        // the doubles' own set-up is no routing
        out.erase(std::remove_if(out.begin(), out.end(),
                                 [](const std::string& c) { return c.find("::init") != std::string::npos; }),
                  out.end());
        return out;
    }
    void Buy_First_Pack()
    {
        Gold_Pack& pack = Shop_Peek(m_Shop.get(), Shop_Gold_Peek::Packs)[0];
        auto* item = dynamic_cast<eng::MenuItem*>(pack.Row_Menu->getChildren()[0]);
        ASSERT_NE(item, nullptr);
        m_Shop->Callback_Btn(item);
        Host.fire("InAppBillingResult", {eng::HostValue::Int(1)});
        Owner_Frames(2);
    }

    eng::Node* m_Owner = nullptr;
    std::unique_ptr<Popup_Shop_Gold> m_Shop;
};

TEST_F(Gold_Shop_Owners, EachOwnerHearsItsOwnCalls)
{
    const struct
    {
        const char* Name;
        Owner Who;
        std::vector<std::string> Show, Close, Bought, Bonus;
    } rows[] = {
        {"dress room",
         Owner::Dress_Room,
         {"Scene_Dress_Room::Set_Hide(1)"},
         {"Scene_Dress_Room::Set_Hide(0)", "Scene_Dress_Room::Popup_Retrun(1)"},
         {"Scene_Dress_Room::Set_Hide(0)", "Scene_Dress_Room::Popup_Retrun(0)", "Scene_Dress_Room::Set_Gold(1500)"},
         {"Scene_Dress_Room::Set_Gold(1600)"}},
        {"item shop",
         Owner::Shop_Item,
         {"Popup_Shop_Item::Set_Hide(1)"},
         {"Popup_Shop_Item::Set_Hide(0)"},
         {"Popup_Shop_Item::Set_Hide(0)", "Popup_Shop_Item::Set_Gold(1500)"},
         {"Popup_Shop_Item::Set_Gold(1600)"}},
        {"hidden area",
         Owner::HA,
         {"Scene_HA::Set_Run(0)", "Scene_HA::Set_Visible(0)"},
         {"Scene_HA::Set_Run(1)", "Scene_HA::Set_Visible(1)", "Scene_HA::Popup_Retrun(1)"},
         {"Scene_HA::Set_Run(1)", "Scene_HA::Set_Visible(1)", "Scene_HA::Popup_Retrun(0)", "Scene_HA::Set_Gold(1500)"},
         {"Scene_HA::Set_Gold(1600)"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Next_Case();
        G.Info.Set_Jewel(500);
        G.Gold_Bonus_Percent = 0;
        AD_Ready = true;
        Own(row.Who);
        Heard();
        // the shop's layer hangs on its owner (the item shop passes itself)
        ASSERT_EQ(Shop_Peek(m_Shop.get(), Shop_Gold_Peek::Layer)->getParent(), m_Owner);

        // shown, then closed with the call type the box popup sets
        m_Shop->Set_Visible(true);
        EXPECT_EQ(Heard(), row.Show);
        Owner_Frames(30);
        m_Shop->Set_Call_Type(1);
        m_Shop->Set_Visible(false);
        EXPECT_EQ(Heard(), row.Close);
        EXPECT_EQ(m_Shop->Get_Call_Type(), 0);

        // a pack bought closes the shop and refreshes the owner's counter
        m_Shop->Set_Visible(true);
        Owner_Frames(30);
        Heard();
        Buy_First_Pack();
        EXPECT_EQ(G.Info.Get_Jewel(), 1500);
        EXPECT_FALSE(m_Shop->Get_Visible());
        EXPECT_EQ(Heard(), row.Bought);

        // the ad's hundred: the shop stays, the owner's counter follows
        m_Shop->Set_Visible(true);
        Owner_Frames(30);
        Heard();
        ASSERT_TRUE(Shop_Peek(m_Shop.get(), Shop_Gold_Peek::AD)->isVisible());
        m_Shop->Callback_Reward(nullptr);
        G.Reward_AD_OK = 1;
        Owner_Frames(1);
        EXPECT_EQ(G.Info.Get_Jewel(), 1600);
        EXPECT_TRUE(m_Shop->Get_Visible());
        EXPECT_EQ(Heard(), row.Bonus);
        m_Shop->Set_Visible(false);
    }
}

// Bought through an item shop that serves the ready popup, a package
// refreshes the popup's counters of items 3, 5 and 4, and of no other.
TEST_F(Gold_Shop_Owners, APackageRefreshesTheReadyPopupsBoosterCounters)
{
    G.Info.Set_Jewel(500);
    Lobby();
    Shown();
    auto* item_shop = new Popup_Shop_Item();
    item_shop->autorelease();
    m_Owner_Scene->addChild(item_shop);
    Shop_Ower_Info info{};
    info.Owner_Shop_Item = item_shop;
    info.Owner_Ready = Ready.get();
    m_Owner = item_shop;
    m_Shop = std::make_unique<Popup_Shop_Gold>();
    m_Shop->Init_Popup_Shop_Gold(info, item_shop);
    m_Shop->Set_Visible(true);
    Owner_Frames(30);
    auto count = [this](int slot) { return Ready->m_Slot[slot].Count.Front_Label->getString(); };
    for (int slot = 0; slot < 4; ++slot)
        ASSERT_EQ(count(slot), "2") << slot;

    // the special package's bar, tapped
    eng::Sprite* bar = Shop_Peek(m_Shop.get(), Shop_Gold_Peek::Bars)[1];
    const eng::Vec2 p = bar->getParent()->convertToWorldSpace(bar->getPosition());
    m_Shop->Touch_Down(p);
    m_Shop->Touch_Up(p);
    Host.fire("InAppBillingResult", {eng::HostValue::Int(1)});
    Owner_Frames(2);
    ASSERT_EQ(G.Info.Get_Item_Count(3), 5);
    // slots 0, 1, 2 and 3 hold items 3, 5, 4 and 6
    EXPECT_EQ(count(0), "5");
    EXPECT_EQ(count(1), "5");
    EXPECT_EQ(count(2), "5");
    EXPECT_EQ(count(3), "2");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Popup_Shop_Item::Set_Hide(1)", "Popup_Shop_Item::Set_Hide(0)",
                                                 "Popup_Shop_Item::Set_Gold(22500)"}));
}

} // namespace
