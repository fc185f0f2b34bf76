#pragma once
// The gold shop: six gold packs and three packages from the store, and once a
// day a hundred gold for a reward ad. Every screen that can run short of gold
// holds one by value: the lobby, the hidden-area map, the dress room, the
// out-of-moves popup, the item shop and the booster box.
#include <cstdint>

#include "core/Purchase_Cycle.h"
#include "core/host/Reward_AD_Wait.h"
#include "core/ui/QN_Font.h"
#include "core/ui/QN_SLID.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"
#include "store/Effect_Gold.h"
#include "store/Shop_Ower_Info.h"

namespace eng {
class Label;
class Layer;
class MenuItemSprite;
class Node;
class Ref;
class Sprite;
}
class Ex_Menu;
class Sub_Menu;

// One gold pack: its gold (the printed bonus included), its row and the row's buy menu.
struct Gold_Pack
{
    int32_t No = 0;
    int32_t Gold = 0;
    int32_t Bonus = 0;
    eng::Sprite* Row = nullptr;
    Sub_Menu* Row_Menu = nullptr;
};

class Popup_Shop_Gold : public eng::Layer
{
public:
    static constexpr int32_t PACKS = 6;
    static constexpr int32_t BARS = 3;
    // The shop's layer over whatever it hangs on.
    static constexpr int Z_POPUP = 99999;
    // Frame time an advertisement may take before it counts as cancelled.
    static constexpr float AD_WAIT = 120.f;

    // Inline, like every member of the lobby and the stage popups: their doubles link without this folder.
    Popup_Shop_Gold() : m_AD_Wait(AD_WAIT) {}
    // A purchase still out is left to the next lobby frame to grant.
    ~Popup_Shop_Gold() override { Purchase_Leave(this); }

    // Copies the owner record; the popups that own a shop pass the layer it
    // goes onto, the scenes pass none. The shop stays hidden.
    void Init_Popup_Shop_Gold(const Shop_Ower_Info& owner, eng::Node* layer);
    // Opening and closing switch the owner's input off and on (or step the
    // owning popup aside); a lobby owner hears on closing which popup to
    // reopen.
    void Set_Visible(bool show);
    bool Get_Visible();
    // Scrolls the rows and polls the purchase and the reward ad; a sale
    // refreshes the owner's gold, and a package the ready popup's booster
    // counts.
    void Process(float dt);
    // Scrolls the pack list; a release on the bar pressed starts its purchase.
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    // Takes the key while the shop shows (not in its first moment); closes it
    // unless a purchase or the reward ad is under way.
    bool CHK_Back_Key();

    // The shop's gold counter shows gold.
    void Set_Gold(int32_t gold);
    // Which popup the owner reopens when the shop next closes (0 none).
    void Set_Call_Type(int32_t type) { Call_Type = type; }
    int32_t Get_Call_Type() const { return Call_Type; }
    // Switches the six rows' buy menus on or off together.
    void Btn_Enable(bool on);

    void Callback_Btn(eng::Ref* sender);
    void Callback_Exit(eng::Ref* sender);
    void Callback_Reward(eng::Ref* sender);
    void Callback_Appear_Box();
    void Callback_Appear_Btn();

protected:
    // The first show builds every node.
    void Build();
    void Build_Bars(eng::Node* scroll, const eng::Size& panel);
    void Build_Rows(eng::Node* scroll, const eng::Size& panel);
    void Build_Pendant();
    void Build_Buttons(const eng::Size& panel);
    // Both the exit and reward menu and the rows' menus.
    void Menus_Enable(bool on);
    // The owner's part of a show or a close.
    void Owner_Show();
    void Owner_Close();
    // The owner's counters after a grant or the ad's hundred gold.
    void Owner_Gold(bool purchase);
    // The store's answer to the purchase started here.
    void Purchase_Answered(int product, Purchase_Answer answer);
    // The bar (0 costume, 1 special, 2 super) under a world point, or -1.
    int32_t Bar_At(const eng::Vec2& p) const;
    bool Showing() const;

    eng::Layer* Layer_Popup = nullptr;
    eng::Sprite* BG = nullptr;
    Scene_Main* Owner_Main = nullptr;
    Scene_Stage* Owner_Stage = nullptr;
    Popup_Continue* Owner_Continue = nullptr;
    Popup_Shop_Item* Owner_Shop_Item = nullptr;
    Scene_Dress_Room* Owner_Dress_Room = nullptr;
    Scene_HA* Owner_HA = nullptr;
    Popup_Ready* Owner_Ready = nullptr;
    Popup_Booster_Random* Owner_Booster_Random = nullptr;
    bool Touch_On = true;
    Ex_Menu* Menu_Btn = nullptr;
    eng::MenuItemSprite* Btn_Exit = nullptr;
    eng::MenuItemSprite* Btn_AD = nullptr;
    eng::Sprite* Spr_Pendant = nullptr;
    eng::Sprite* Spr_Gold_Icon = nullptr;
    QN_Font Font_Gold;
    Gold_Pack Pack[PACKS];
    int32_t Pack_Slot[PACKS] = {};
    int32_t Select_Pack = -1;
    int32_t Call_Type = 0;
    QN_Font Font_Title;
    QN_Font Font_Price[PACKS];
    QN_Font Font_Exit;
    eng::Label* Label_Bonus[PACKS] = {};
    QN_SLID Slide;
    eng::Layer* Layer_Scroll = nullptr;
    eng::Sprite* Spr_Bar[BARS] = {};
    QN_Font Font_Bar_Title[BARS];
    QN_Font Font_Bar_Price[BARS];
    int32_t Package_Select = -1;
    int32_t AD_Pending = 0;
    int32_t Package_Gold[2] = {Special_Package_Gold, Super_Package_Gold};
    Effect_Gold Effect;
    int32_t Buy_Pending = 0;
    Reward_AD_Wait m_AD_Wait;
    // The sale marks of the rows and bars, which blink while the sale is on.
    QN_Font m_Sale_Row[PACKS];
    QN_Font m_Sale_Bar[BARS];
};
