#pragma once
// Collected pieces flying from the board to their goal icon or to the moves
// counter; the goal or the moves change only when a piece arrives. While a
// flight is in the air the scene holds the end of the turn. On the interface
// layer (screen positions).
#include <cstdint>

#include "core/ui/Effect_Ring.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class Sprite;
class SpriteFrameCache;
}

class Scene_Stage;

class Effect_Tresure : public eng::Layer
{
public:
    static constexpr int FLIGHTS = 82;
    static constexpr int BUILT_AT_START = 16;

    Effect_Tresure() = default;
    ~Effect_Tresure() override = default;

    void Init_Effect_Tresure(eng::Node* layer, eng::SpriteFrameCache* frames, Scene_Stage* scene);
    // A flight of the collected block's picture from screen point (x, y):
    // kind is the block's kind, special its special type (0 for a plain block).
    void Make_Effect_Tresure(eng::Sprite* sprite, uint8_t kind, float x, float y, uint8_t special);
    // True while any flight is in the air or waiting to leave.
    bool IsVisible();
    // Runs the clock that spaces flights started together.
    void Process(float dt);

    void Callback_Move_1_End(eng::Node* node);
    void Callback_Move_3_End(eng::Node* node);
    void Callback_Target_Pink_End(eng::Node* node);
    void Callback_Target_Orange_End(eng::Node* node);
    void Callback_Target_Yellow_End(eng::Node* node);
    void Callback_Target_Green_End(eng::Node* node);
    void Callback_Target_Blue_End(eng::Node* node);
    void Callback_Target_Purple_End(eng::Node* node);
    void Callback_Target_Bomb_Line_Col(eng::Node* node);
    void Callback_Target_Bomb_Line_Row(eng::Node* node);
    void Callback_Target_Bomb_Time(eng::Node* node);
    void Callback_Target_Bomb_Kind(eng::Node* node);

protected:
    // What a flight counts when it arrives: moves to add, or one on the goal
    // of a kind (value as the goal panel takes it); kind 0 and no moves count
    // nothing. Pending from the start of the flight to its count.
    struct Arrival
    {
        bool Pending = false;
        int32_t Moves = 0;
        uint8_t Kind = 0;
        int32_t Value = 0;
    };
    using Callback = void (Effect_Tresure::*)(eng::Node*);

    void Route_Moves(eng::Sprite* s, int slot, uint8_t kind);
    void Route_Goal(eng::Sprite* s, int slot, uint8_t colour, uint8_t special, float x, float y);
    // Every arrival: hide the piece, count what it carries, sparkle.
    void Arrive(eng::Node* node);
    // The count a flight carries, once.
    void Count(int slot);

    eng::Node* m_Layer = nullptr;
    Scene_Stage* m_Scene = nullptr;
    eng::SpriteFrameCache* m_Frames = nullptr;
    // Slots 0-15 at (240, 400), z 100000; the later ones z 1000.
    Effect_Ring<eng::Sprite, FLIGHTS> m_Flight;
    Arrival m_Arrival[FLIGHTS];
    // Flights started together leave this far apart.
    float m_Spacing = 0.1f;
    float m_Spacing_Clock = 0;
};
