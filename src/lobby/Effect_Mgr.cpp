// The reward fly-in. Every icon comes from the pool of 32 sprites on the
// lobby's dim layer; each effect starts again at slot 0 and the ring wraps
// after 31. The icon launched last ends the effect when it lands, and an
// effect that launches nothing ends at once, so the lobby always gets its
// buttons back.
#include "lobby/Effect_Mgr.h"

#include <algorithm>
#include <vector>

#include "core/_G.h"
#include "core/ui/Coin_Flight.h"
#include "core/ui/Pool_Sprite.h"
#include "core/ui/Star_Burst.h"
#include "lobby/Scene_Main.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/TrackEntry.h"

namespace {

bool Is_Item(int32_t kind)
{
    return (kind >= 0 && kind <= 3) || kind == 5 || kind == 6 || kind == 9;
}

bool Is_Ticket(int32_t kind)
{
    return kind >= 10 && kind <= 15;
}

} // namespace

const char* Effect_Mgr::Kind_Picture(int32_t kind)
{
    switch (kind) {
    case 0: return "item_rocket_color.png";
    case 1: return "item_hammer_normal.png";
    case 2: return "item_hammer_cross.png";
    case 3: return "item_hammer_color.png";
    case 5: return "item_colorball.png";
    case 6: return "item_bomb_color.png";
    case 9: return "block_move_05.png";
    case KIND_GOLD: return "coin01.png";
    default: return Is_Ticket(kind) ? "item_giftcard_costume.png" : nullptr;
    }
}

void Effect_Mgr::Init_Effect_Mgr(eng::Node* layer, Scene_Main* lobby)
{
    // without its layer and lobby the fly-in stays idle: every start does nothing
    if (!layer || !lobby)
        return;
    m_Sprite_Cache = &eng::SpriteFrameCache::getInstance();
    m_Lobby = lobby;
    m_Layer_Effect = layer;
    m_Pool.Init(POOL, [layer](int) { return Pool_Sprite(layer, nullptr, POOL_Z); });
    m_Target_Pos = eng::Vec2();
    m_Target_Gold_Frame = m_Target_Gold_Icon = m_Target_Item = m_Target_Ticket = nullptr;
    m_Gold_Total = m_Gold_Shown = m_Gold_Step = m_Coin_Count = 0;
    m_Kind = m_Count = 0;
    m_Running = false;
    std::copy(std::begin(COIN_HOP), std::end(COIN_HOP), m_Coin_Offset);
}

void Effect_Mgr::Set_Target(eng::Node* gold_frame, eng::Node* gold_icon, eng::Node* item, eng::Node* ticket)
{
    m_Target_Gold_Frame = gold_frame;
    m_Target_Gold_Icon = gold_icon;
    m_Target_Item = item;
    m_Target_Ticket = ticket;
}

bool Effect_Mgr::Destination(int32_t kind, eng::Vec2& at) const
{
    if (kind == KIND_GOLD) {
        if (!m_Target_Gold_Frame || !m_Target_Gold_Icon)
            return false;
        at = m_Target_Gold_Frame->convertToWorldSpace(m_Target_Gold_Icon->getPosition());
        return true;
    }
    if (Is_Item(kind)) {
        if (!m_Target_Item)
            return false;
        at = m_Target_Item->getPosition() + eng::Vec2(0.f, 0.5f * m_Target_Item->getContentSize().height);
        return true;
    }
    if (Is_Ticket(kind)) {
        if (!m_Target_Ticket)
            return false;
        at = m_Target_Ticket->getPosition();
        return true;
    }
    return false;
}

void Effect_Mgr::Set_Effect(int32_t kind, int32_t n)
{
    if (!m_Lobby)
        return;
    m_Kind = kind;
    m_Count = n;
    m_Running = true;
    m_Pool.Turn_Reset();
    Destination(kind, m_Target_Pos);
    bool launched = false;
    if (kind == KIND_GOLD) {
        m_Lobby->Set_Effect_Gold(n);
    } else if (Kind_Picture(kind)) {
        for (int32_t i = 0; i < n; ++i)
            Add_Effect(kind, i == n - 1);
        launched = n > 0;
    }
    m_Lobby->Set_Run(false);
    m_Lobby->Set_BG_Effect(true, kind);
    // Gold waits for its coins; anything else that flies nothing (no icon, a
    // kind outside the table) must not leave the lobby without its buttons.
    if (kind != KIND_GOLD && !launched)
        Callback_Effect_Finsih(nullptr);
}

void Effect_Mgr::Get_Gold(int32_t start, int32_t amount)
{
    if (!m_Lobby)
        return;
    m_Gold_Total = start + amount;
    m_Gold_Shown = start;
    m_Coin_Count = static_cast<int32_t>(amount / 50.0);
    m_Gold_Step = 50;
    if (m_Coin_Count > COIN_SLOTS) {
        m_Gold_Step = static_cast<int32_t>(amount / 14.0);
        m_Coin_Count = COIN_SLOTS;
    }
    Set_Effect(KIND_GOLD, start);
    for (int32_t i = 0; i < m_Coin_Count; ++i)
        Add_Effect(KIND_GOLD, i == m_Coin_Count - 1);
    // below 50 (or a negative amount) no coin flies: the figure is set at once
    if (m_Coin_Count <= 0)
        Callback_Effect_Finsih(nullptr);
}

eng::Sprite* Effect_Mgr::Launch_Sprite(const char* picture, int32_t& slot)
{
    slot = m_Pool.Take();
    eng::Sprite* s = m_Pool.Get(slot);
    if (!s)
        return nullptr;
    s->stopAllActions();
    s->setVisible(false);
    s->setPosition(G.Win_Center);
    if (eng::SpriteFrame* frame = m_Sprite_Cache->getSpriteFrameByName(picture))
        s->setSpriteFrame(frame);
    else
        Clear_Picture(s);
    s->setScale(0.8f);
    return s;
}

void Effect_Mgr::Add_Effect(int32_t kind, bool last)
{
    const char* picture = Kind_Picture(kind);
    int32_t slot = 0;
    eng::Sprite* s = picture ? Launch_Sprite(picture, slot) : nullptr;
    if (!s) {
        // nothing to fly: the last one still ends the effect
        if (last)
            Callback_Effect_Finsih(nullptr);
        return;
    }
    std::vector<eng::FiniteTimeAction*> steps;
    auto call = [this](void (Effect_Mgr::*f)(eng::Node*)) {
        return eng::CallFuncN::create([this, f](eng::Node* n) { (this->*f)(n); });
    };
    if (kind == KIND_GOLD) {
        // the first of several coins sounds; a single coin does not. Past the
        // offset table (the lobby flies at most 14 coins) the offsets repeat.
        Coin_Flight(steps, slot, m_Coin_Offset[slot % COIN_SLOTS], m_Target_Pos,
                    slot == 0 && !last ? call(&Effect_Mgr::Callback_Sound_Gold) : nullptr,
                    call(&Effect_Mgr::Callback_Get_Gold));
    } else {
        if (m_Count >= 2)
            s->setPosition(G.Win_Center + eng::Vec2(slot % 2 == 0 ? -80.f : 80.f, 0.f));
        steps.push_back(eng::DelayTime::create(0.3f * static_cast<float>(slot)));
        steps.push_back(eng::Show::create());
        steps.push_back(call(&Effect_Mgr::Callback_Sound_Item));
        steps.push_back(eng::ScaleTo::create(0.1f, 1.6f));
        steps.push_back(eng::ScaleTo::create(0.1f, 1.4f));
        steps.push_back(eng::ScaleTo::create(0.05f, 1.5f));
        steps.push_back(eng::DelayTime::create(0.2f));
        steps.push_back(eng::Spawn::create(eng::JumpTo::create(0.5f, m_Target_Pos, 200.f, 1),
                                           eng::ScaleTo::create(0.6f, 0.9f), nullptr));
        steps.push_back(call(&Effect_Mgr::Callback_Get_Item));
    }
    steps.push_back(eng::Hide::create());
    if (last)
        steps.push_back(call(&Effect_Mgr::Callback_Effect_Finsih));
    s->runAction(eng::Sequence::create(steps));
}

void Effect_Mgr::Callback_Sound_Gold(eng::Node*)
{
    Coin_Sound();
}

void Effect_Mgr::Callback_Get_Gold(eng::Node*)
{
    Coin_Landed(m_Target_Gold_Icon);
    m_Gold_Shown = std::min(m_Gold_Total, m_Gold_Shown + m_Gold_Step);
    if (m_Lobby)
        m_Lobby->Set_Effect_Gold(m_Gold_Shown);
}

void Effect_Mgr::Callback_Sound_Item(eng::Node* node)
{
    G.Sound_Play("SOUND_ITEM_MAKE.wav", false);
    if (node)
        Star_Burst(m_Layer_Effect, "star_eff", node->getPosition(), POOL_Z);
}

void Effect_Mgr::Callback_Get_Item(eng::Node*)
{
    G.Sound_Play("SOUND_BLOCK_EXPLOSION.wav", false);
    // tickets bounce the start button's copy too; the dress room's stays still
    Bump_Node(m_Target_Item, 1.05f, 0.97f, 1.0f, 0.07f, 0.05f, 0.03f);
}

void Effect_Mgr::Callback_Effect_Finsih(eng::Node*)
{
    if (!m_Lobby)
        return;
    m_Running = false;
    m_Lobby->Set_Run(true);
    for (eng::Node* n : {m_Layer_Effect, m_Target_Gold_Frame, m_Target_Item})
        if (n)
            n->setVisible(false);
    // the exact total, whatever the coins' shares added up to
    if (m_Kind == KIND_GOLD)
        m_Lobby->Set_Gold(m_Gold_Total);
}
