#pragma once
// The lobby's reward fly-in: item icons pop up and jump onto the start
// button, costume tickets onto the dress-room button, gold bursts into
// coins that fly into the gold icon. A member of the lobby.
#include <cstdint>

#include "core/ui/Effect_Ring.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class Sprite;
class SpriteFrameCache;
}
class Scene_Main;

class Effect_Mgr : public eng::Layer
{
public:
    static constexpr int32_t POOL = 32;
    static constexpr int32_t COIN_SLOTS = 14;
    static constexpr int32_t KIND_GOLD = 100;
    // The pool's z on the effect layer, and the star bursts'.
    static constexpr int POOL_Z = 100;

    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Effect_Mgr() = default;
    ~Effect_Mgr() override = default;

    // The lobby's dim layer carries the effect.
    void Init_Effect_Mgr(eng::Node* layer, Scene_Main* lobby);
    // The copies of the pendant, its gold icon, the start and the dress-room buttons.
    void Set_Target(eng::Node* gold_frame, eng::Node* gold_icon, eng::Node* item, eng::Node* ticket);
    // Items and tickets: n icons; gold (100): n is the figure shown at the start.
    void Set_Effect(int32_t kind, int32_t n);
    // Counts the gold from start up by amount with flying coins.
    void Get_Gold(int32_t start, int32_t amount);
    // One flying icon; the last one ends the effect when it lands.
    void Add_Effect(int32_t kind, bool last);
    void Callback_Sound_Gold(eng::Node* node);
    void Callback_Get_Gold(eng::Node* node);
    void Callback_Sound_Item(eng::Node* node);
    void Callback_Get_Item(eng::Node* node);
    void Callback_Effect_Finsih(eng::Node* node);

    // The picture a flying icon of the kind shows; null for a kind that does not fly.
    static const char* Kind_Picture(int32_t kind);
    // Read by the lobby and its tests.
    eng::Sprite* Get_Pool(int32_t slot) const { return m_Pool.Get(slot); }
    int32_t Get_Next_Slot() const { return m_Pool.Get_Index(); }
    eng::Vec2 Get_Target_Pos() const { return m_Target_Pos; }
    eng::Vec2 Get_Coin_Offset(int32_t slot) const
    {
        return slot >= 0 && slot < COIN_SLOTS ? m_Coin_Offset[slot] : eng::Vec2();
    }
    int32_t Get_Gold_Total() const { return m_Gold_Total; }
    int32_t Get_Gold_Shown() const { return m_Gold_Shown; }
    int32_t Get_Gold_Step() const { return m_Gold_Step; }
    int32_t Get_Coin_Count() const { return m_Coin_Count; }
    int32_t Get_Kind() const { return m_Kind; }
    // From a start until its ending step.
    bool Is_Running() const { return m_Running; }
    int32_t Get_Count() const { return m_Count; }

protected:
    // The destination point of a kind, from its node; false when the kind
    // has none or its node is not set.
    bool Destination(int32_t kind, eng::Vec2& at) const;
    // The pool sprite of the next slot (given back in slot), hidden, its last
    // flight stopped, at the screen centre with picture and scale 0.8; null
    // before init.
    eng::Sprite* Launch_Sprite(const char* picture, int32_t& slot);

    eng::SpriteFrameCache* m_Sprite_Cache = nullptr;
    Scene_Main* m_Lobby = nullptr;
    eng::Node* m_Layer_Effect = nullptr;
    // The 32 sprites; the ring's index is the next slot.
    Effect_Ring<eng::Sprite, POOL> m_Pool;
    eng::Vec2 m_Coin_Offset[COIN_SLOTS];
    eng::Vec2 m_Target_Pos;
    eng::Node* m_Target_Gold_Frame = nullptr;
    eng::Node* m_Target_Gold_Icon = nullptr;
    eng::Node* m_Target_Item = nullptr;
    eng::Node* m_Target_Ticket = nullptr;
    int32_t m_Gold_Total = 0;
    int32_t m_Gold_Shown = 0;
    int32_t m_Gold_Step = 0;
    int32_t m_Coin_Count = 0;
    int32_t m_Kind = 0;
    int32_t m_Count = 0;
    bool m_Running = false;
};
