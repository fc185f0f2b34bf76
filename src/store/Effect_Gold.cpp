// The coin fly. Coin n waits n x 0.04 s whatever coin of the run it is, so a
// run that starts at coin 5 waits 0.2 s; a coin still flying from an earlier
// launch flies on and lands as well. A run that launches no coin ends at once.
#include "store/Effect_Gold.h"

#include <algorithm>
#include <vector>

#include "core/_G.h"
#include "core/ui/Pool_Sprite.h"
#include "core/ui/Screen_Kit.h"
#include "lobby/Scene_Main.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/LayerColor.h"
#include "store/Popup_Shop_Gold.h"

void Effect_Gold::Init_Effect_Mgr(eng::Node* layer, Popup_Shop_Gold* shop, Scene_Main* lobby)
{
    Shop = shop;
    Owner_Main = lobby;
    Spr_Coin.Turn_Reset();
    Gold_Target = Gold_Shown = Gold_Step = Coin_Count = 0;
    std::copy(std::begin(COIN_HOP), std::end(COIN_HOP), Coin_Offset);
    if (!layer)
        return;
    Layer_Parent = layer;
    Layer_Dim = New_Dim(DIM_ALPHA);
    Layer_Dim->setVisible(false);
    layer->addChild(Layer_Dim, Z);
    Spr_Coin.Init(COINS, [layer](int) { return Pool_Sprite(layer, nullptr, Z); });
    eng::Sprite* icon = nullptr;
    Spr_Pendant = Gold_Pendant(Font_Gold, icon, "000000");
    // where the shop's own pendant stands, beside a round button's place
    eng::Size button;
    if (eng::SpriteFrame* f = eng::SpriteFrameCache::getInstance().getSpriteFrameByName("btn_circle_blue.png"))
        button = f->getOriginalSize();
    const float p = Spr_Pendant->getContentSize().width;
    Spr_Pendant->setPosition(G.Win_Size.width - 0.7f * button.width - 0.4f * p - 30.f,
                             G.Win_Size.height - 0.7f * button.height);
    layer->addChild(Spr_Pendant, Z);
    Spr_Pendant->setVisible(false);
}

void Effect_Gold::Set_Targer(eng::Node* parent, eng::Node* icon)
{
    Target_Parent = parent;
    Target_Icon = icon;
    if (parent && icon)
        Target_Pos = parent->convertToWorldSpace(icon->getPosition());
}

void Effect_Gold::Get_Gold(int32_t start, int32_t amount)
{
    Show_Node(Layer_Dim, true);
    if (Shop)
        Shop->Btn_Enable(false);
    Show_Node(Spr_Pendant, true);
    Font_Gold.Set_String(Number_Text(start).c_str());
    Gold_Target = start + amount;
    Gold_Shown = start;
    Gold_Step = 20;
    Coin_Count = static_cast<int32_t>(static_cast<float>(amount) / 20.f);
    if (Coin_Count >= 15) {
        Coin_Count = 14;
        Gold_Step = static_cast<int32_t>(static_cast<float>(amount) / 14.f);
    }
    for (int32_t i = 0; i < Coin_Count; ++i)
        Add_Effect(0, i == Coin_Count - 1);
    // no coin to land (below 20 gold, or a negative amount): nothing else would end the run
    if (Coin_Count <= 0)
        Callback_Effect_Finsih(nullptr);
}

void Effect_Gold::Add_Effect(int32_t, bool last)
{
    const int32_t n = Spr_Coin.Get_Index();
    eng::Sprite* coin = Spr_Coin.Take_Node();
    if (!coin) {
        // never initialised: the last coin still ends the run
        if (last)
            Callback_Effect_Finsih(nullptr);
        return;
    }
    coin->setVisible(false);
    coin->setPosition(G.Win_Center);
    if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance().getSpriteFrameByName("coin01.png"))
        coin->setSpriteFrame(frame);
    else
        Clear_Picture(coin);
    coin->setScale(0.8f);
    auto call = [this](void (Effect_Gold::*f)(eng::Node*)) {
        return eng::CallFuncN::create([this, f](eng::Node* node) { (this->*f)(node); });
    };
    std::vector<eng::FiniteTimeAction*> steps;
    Coin_Flight(steps, n, Coin_Offset[n], Target_Pos,
                n == 0 && !last ? call(&Effect_Gold::Callback_Sound_Gold) : nullptr,
                call(&Effect_Gold::Callback_Get_Gold));
    steps.push_back(eng::Hide::create());
    if (last)
        steps.push_back(call(&Effect_Gold::Callback_Effect_Finsih));
    coin->runAction(eng::Sequence::create(steps));
}

void Effect_Gold::Callback_Sound_Gold(eng::Node*)
{
    Coin_Sound();
}

void Effect_Gold::Callback_Get_Gold(eng::Node*)
{
    Coin_Landed(Target_Icon);
    Gold_Shown = std::min(Gold_Target, Gold_Shown + Gold_Step);
    Font_Gold.Set_String(Number_Text(Gold_Shown).c_str());
}

void Effect_Gold::Callback_Effect_Finsih(eng::Node*)
{
    if (Shop) {
        Shop->Btn_Enable(true);
        Shop->Set_Gold(Gold_Target);
    }
    if (Owner_Main)
        Owner_Main->Set_Gold(Gold_Target);
    // the pendant goes with the dim, shop or none
    Show_Node(Spr_Pendant, false);
    Show_Node(Layer_Dim, false);
}
