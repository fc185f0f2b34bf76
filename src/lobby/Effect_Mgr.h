#pragma once
// The lobby's reward fly-in: item icons pop up and jump onto the start
// button, costume tickets onto the dress-room button, gold bursts into
// coins that fly into the gold icon. A member of the lobby.
#include <cstdint>

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
}
class Scene_Main;

class Effect_Mgr : public eng::Layer
{
public:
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
};
