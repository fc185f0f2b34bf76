#pragma once
// The single-item shop: a pack of one booster or hammer for gold, with a gold
// shop of its own for a player who is short. A member of the ready popup and
// of the hammer popup.
#include <cstdint>

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Ref;
}

class Popup_Ready;
class Scene_Stage;
class Scene_Main;

class Popup_Shop_Item : public eng::Layer
{
public:
    // Inline, like every member of the stage popups: their doubles link without this folder.
    Popup_Shop_Item() = default;
    ~Popup_Shop_Item() override = default;

    // Only stores the owners (at most one of the ready popup and the stage;
    // the ready popup adds its lobby). No item is chosen yet.
    void Init_Popup_Shop_Item(Popup_Ready* ready, Scene_Stage* stage, Scene_Main* lobby);
    // Shows the offer for item 0-6, or hides it (item -1). Over the ready
    // popup it hangs on the ready popup's layer and steps the popup aside.
    void Set_Visible(bool show, int32_t item);
    // The offer shows.
    bool Get_Visible();
    // The offer or its gold shop shows.
    bool Is_Visible();
    bool Get_Visible_Sub();
    // Its gold shop's frame step.
    void Process(float dt);
    // Forwarded to its gold shop.
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    // Its gold shop shows: the owner leaves the touch alone.
    bool Get_Touch_Use();
    // Its gold shop first, then a visible offer closes; true when consumed.
    bool CHK_Back_Key();
    // Buys the pack for gold, saves, backs up and tells the owner's counts;
    // short of gold it opens its gold shop.
    void Callback_Buy(eng::Ref* sender);
    // Steps aside while its gold shop shows, and comes back.
    void Set_Hide(bool hide);
    // Its gold counter, after gold was bought.
    void Set_Gold(int32_t gold);
};
