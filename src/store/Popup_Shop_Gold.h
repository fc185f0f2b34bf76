#pragma once
// The gold shop: six gold packs and three packages from the store, and once a
// day a hundred gold for a reward ad. Every screen that can run short of gold
// holds one by value: the lobby, the hidden-area map, the dress room, the
// out-of-moves popup, the item shop and the booster box.
#include <cstdint>

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
}

struct Shop_Ower_Info;

class Popup_Shop_Gold : public eng::Layer
{
public:
    // Inline, like every member of the lobby and the stage popups: their doubles link without this folder.
    Popup_Shop_Gold() = default;
    ~Popup_Shop_Gold() override = default;

    // Copies the owner record; the popups that own a shop pass the layer it
    // goes onto, the scenes pass none. The shop stays hidden.
    void Init_Popup_Shop_Gold(const Shop_Ower_Info& owner, eng::Node* layer);
    // Opening and closing switch the owner's input off and on (or step the
    // owning popup aside); a lobby owner hears on closing which popup to
    // reopen.
    void Set_Visible(bool show);
    bool Get_Visible();
    // Polls the purchase and the reward ad; a sale refreshes the owner's gold,
    // and a package the ready popup's booster counts.
    void Process(float dt);
    // Scrolls the pack list; a release on a row starts its purchase.
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    // Takes the key while the shop shows; closes it unless a purchase is under way.
    bool CHK_Back_Key();

    // The shop's gold counter shows gold.
    void Set_Gold(int32_t gold);
    // Switches the six rows' buy menus on or off together.
    void Btn_Enable(bool on);
};
