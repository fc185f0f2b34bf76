#pragma once
// The gold shop's coin fly: the screen dims, the gold pendant shows top right,
// coins pop out of the centre, hop apart and fly one after another into the
// target icon, and each landing rolls the pendant's figure up a step. At the
// end the shop's and the lobby's counters show the new gold. A member of the
// gold shop, drawing on the shop's layer; built once, a run only adds actions.
#include <cstdint>

#include "core/ui/Coin_Flight.h"
#include "core/ui/Effect_Ring.h"
#include "core/ui/QN_Font.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class LayerColor;
class Node;
class Sprite;
}
class Popup_Shop_Gold;
class Scene_Main;

class Effect_Gold : public eng::Layer
{
public:
    static constexpr int32_t COINS = 10;
    // The z of every node on the shop's layer.
    static constexpr int Z = 1000;
    static constexpr uint8_t DIM_ALPHA = 150;

    // Inline, like every member the lobby holds: its doubles link without this folder.
    Effect_Gold() = default;
    ~Effect_Gold() override = default;

    // Builds the dim layer, the ten coins and the pendant on layer, hidden.
    // lobby is null when the shop belongs to another screen. Without a layer
    // nothing is built and every run ends at once.
    void Init_Effect_Mgr(eng::Node* layer, Popup_Shop_Gold* shop, Scene_Main* lobby);
    // Where the coins land: icon's place in the world, as parent holds it.
    void Set_Targer(eng::Node* parent, eng::Node* icon);
    // Counts from start up by amount: a coin for each 20 gold, at most 14
    // coins sharing the amount. No coin (an amount below 20) ends at once.
    void Get_Gold(int32_t start, int32_t amount);
    // Launches coin Next_Coin; the last one ends the run when it lands.
    void Add_Effect(int32_t kind, bool last);
    void Callback_Sound_Gold(eng::Node* node);
    void Callback_Get_Gold(eng::Node* node);
    void Callback_Effect_Finsih(eng::Node* node);

protected:
    eng::Node* Layer_Parent = nullptr;
    Scene_Main* Owner_Main = nullptr;
    Popup_Shop_Gold* Shop = nullptr;
    eng::LayerColor* Layer_Dim = nullptr;
    // The coins, reused in turn; the ring's index is Next_Coin.
    Effect_Ring<eng::Sprite, COINS> Spr_Coin;
    eng::Sprite* Spr_Pendant = nullptr;
    QN_Font Font_Gold;
    eng::Vec2 Coin_Offset[COIN_HOPS];
    eng::Vec2 Target_Pos;
    eng::Node* Target_Parent = nullptr;
    eng::Node* Target_Icon = nullptr;
    int32_t Gold_Target = 0;
    int32_t Gold_Shown = 0;
    int32_t Gold_Step = 0;
    int32_t Coin_Count = 0;
};
