#pragma once
// The rocket-and-bomb combo: a big rocket charges on the block, fires a wide
// vertical pair, turns, charges again and fires a wide horizontal pair,
// throwing debris each time; while it runs the board holds its refill. On the
// board's temporary layer (board positions).
#include "core/ui/Effect_Ring.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class Sprite;
class SpriteFrameCache;
}

class CBlock;
class Scene_Stage;
class Stage;

class Effect_Big_Cross : public eng::Layer
{
public:
    static constexpr int DEBRIS = 8;

    Effect_Big_Cross() = default;
    ~Effect_Big_Cross() override = default;

    void Init_Effect_Big_Cross(eng::Node* layer, Stage* stage, Scene_Stage* scene);
    void Set_Effect_Big_Cross(float x, float y, CBlock* block);
    // The two stage ends of the latest cross, from the rocket's place.
    void Callback_Big_Cross_End_0(eng::Node* node);
    void Callback_Big_Cross_End_1(eng::Node* node);
    void Callback_Sound(eng::Node* node);
    void Callback_SPR_End(eng::Node* node);
    // True while the rocket shows: from the start to the second pair.
    bool Process(float dt);

protected:
    // Where one cross fires from, and with which block. Each cross keeps its
    // own, so a cross started while another charges does not move the first
    // one's pairs to its own place.
    struct Shot
    {
        float x = 0.0f, y = 0.0f;
        CBlock* block = nullptr;
    };

    void Stage_End_0(const Shot& shot);
    void Stage_End_1(const Shot& shot);
    void Throw_Debris(float x, float y);

    eng::SpriteFrameCache* m_Frames = nullptr;
    Stage* m_Stage = nullptr;
    Scene_Stage* m_Scene = nullptr;
    eng::Sprite* m_Rocket = nullptr;
    // A child of the rocket, centred on it.
    eng::Sprite* m_Ring = nullptr;
    // Quarters of "eff_rocket_02(64x64).png": pieces 0-3 and again 4-7.
    Effect_Ring<eng::Sprite, DEBRIS> m_Debris;
    // The combo block, kept from the start until the second pair is fired.
    CBlock* m_Block = nullptr;
    // Crosses started and not yet past their second pair: the rocket hides
    // and the refill is released only when the last one ends.
    int m_Running = 0;
};
