#pragma once
// The random booster box shop: one box for 900 gold while the player owns
// none, or a pack of 50 from the store, with a gold shop of its own for a
// player who is short. It opens from the ready popup's box button and steps
// the ready popup aside while it shows. A member of the ready popup.
#include <cstdint>

#include "core/Purchase_Cycle.h"
#include "core/ui/QN_Font.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"
#include "store/Popup_Shop_Gold.h"

namespace eng {
class Label;
class MenuItem;
class Ref;
class Sprite;
}

class Ex_Menu;
class Popup_Ready;
class Scene_Main;

class Popup_Booster_Random : public eng::Layer
{
public:
    // One box, bought with gold.
    static constexpr int32_t BOX_PRICE = 900;
    // The store's product of the pack of boxes.
    static constexpr int32_t PACKAGE_PRODUCT = PRODUCT_BOOSTER_BOX_PACKAGE;
    // Its layers' z on the ready popup's layer.
    static constexpr int Z_POPUP = 100009;

    // Inline, like every member of the ready popup: its owners' doubles link without this folder.
    Popup_Booster_Random() = default;
    // A purchase still out is left to the next lobby frame to grant.
    ~Popup_Booster_Random() override { Purchase_Leave(this); }

    // The owner and its lobby (null on the hidden-area map). Nothing is built yet.
    void Init_Popup_Booster_Random(Popup_Ready* ready, Scene_Main* lobby);
    // Shows (the first show builds it) or hides the shop; the ready popup
    // passes 0 on opening, closing passes -1.
    void Set_Visible(bool show, int32_t mode);
    // Steps aside while its gold shop covers it, and comes back.
    void Set_Hide(bool hide);
    // The gold counter, and the lobby's, after gold was bought.
    void Set_Gold(int32_t gold);
    // Runs its gold shop, and polls the store purchase of the pack started here.
    void Process(float dt);
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    bool Get_Touch_Use();
    // The panel shows.
    bool Get_Visible();
    // The panel or its gold shop shows.
    bool Is_Visible();
    bool Get_Visible_Sub();
    bool CHK_Back_Key();
    void Set_Run(bool run);
    // Its gold shop, which the ready popup asks for touches and the back key first.
    Popup_Shop_Gold* Get_Shop_Gold() { return &m_Shop_Gold; }
    void Callback_Close(eng::Ref* sender);
    void Callback_Buy(eng::Ref* sender);
    void Callback_Package(eng::Ref* sender);
    void Callback_Appear();
    void Callback_Appear_Finish();

protected:
    void Build();
    // The store's answer to the pack: bought, failed, or still out after the wait.
    void Package_Answer(Purchase_Answer answer);
    // Steps 2 and 3 of a show: buttons off, the slide-in from below.
    void Slide_In();

    eng::Layer* m_Layer = nullptr;
    eng::Layer* m_Layer_Shop = nullptr;
    Popup_Ready* m_Ready = nullptr;
    Scene_Main* m_Lobby = nullptr;
    eng::Sprite* m_BG = nullptr;
    bool m_Run = true;
    Ex_Menu* m_Menu = nullptr;
    Ex_Menu* m_Menu_Package = nullptr;
    eng::MenuItem* m_Btn_Buy = nullptr;
    eng::Sprite* m_Box = nullptr;
    QN_Font m_Price;
    QN_Font m_Name;
    int32_t m_Mode = -1;
    eng::Label* m_Desc = nullptr;
    QN_Font m_Gold;
    Popup_Shop_Gold m_Shop_Gold;
    eng::Sprite* m_Pendant = nullptr;
    eng::Vec2 m_Rest;
    QN_Font m_Package;
    // The store's price of the pack, beside its name.
    QN_Font m_Package_Price;
};
