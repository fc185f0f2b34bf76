#pragma once
// The random booster box shop: one box for 900 gold while the player owns
// none, or a pack of 50 from the store, with a gold shop of its own for a
// player who is short. It opens from the ready popup's box button and steps
// the ready popup aside while it shows. A member of the ready popup.
#include <cstdint>

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"
#include "store/Popup_Shop_Gold.h"

namespace eng {
class Ref;
}

class Popup_Ready;
class Scene_Main;

class Popup_Booster_Random : public eng::Layer
{
public:
    // Inline, like every member of the ready popup: its owners' doubles link without this folder.
    Popup_Booster_Random() = default;
    ~Popup_Booster_Random() override = default;

    // The owner and its lobby (null on the hidden-area map). Nothing is built yet.
    void Init_Popup_Booster_Random(Popup_Ready* ready, Scene_Main* lobby);
    // Shows (the first show builds it) or hides the shop; the ready popup
    // passes 0 on opening, closing passes -1.
    void Set_Visible(bool show, int32_t mode);
    // Steps aside while its gold shop covers it, and comes back.
    void Set_Hide(bool hide);
    // The gold counter, and the lobby's, after gold was bought.
    void Set_Gold(int32_t gold);
    // Polls a store purchase started here; runs its gold shop.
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
    Popup_Shop_Gold m_Shop_Gold;
};
