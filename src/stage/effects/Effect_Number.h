#pragma once
// The score a block or an action earned, popped up at its place on the
// interface layer (screen positions).
#include <cstdint>

#include "core/ui/Effect_Ring.h"
#include "core/ui/SPR_Number.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class SpriteFrameCache;
}

class Effect_Number : public eng::Layer
{
public:
    static constexpr int NUMBERS = 64;

    Effect_Number() = default;
    // The widgets go first, in reverse order, then the base: the default does that.
    ~Effect_Number() override = default;

    void Init_Effect_Number(eng::Node* layer, eng::SpriteFrameCache* frames);
    void Make_Effect_Number(float x, float y, int32_t value);

protected:
    // Bound to the interface layer with digit style 1, hidden.
    SPR_Number m_Number[NUMBERS];
    Ring_Index<NUMBERS> m_Index;
    // The interface layer the widgets are bound to; null until then.
    eng::Node* m_Layer = nullptr;
};
