#pragma once
// Gold road cell: turns gold when a gold-carrying block is destroyed on it,
// and gold spreads over the cells matched in the same turn.
#include <cstdint>

namespace eng {
class Node;
class Sprite;
class SpriteFrameCache;
}

class Slot;
class Stage;

class JAM
{
public:
    void Init_JAM(Stage* stage, eng::Node* node, Slot* slot);
    void On_Jam();
    void Match(uint8_t effect);
    void Match_Boom() { m_Boom = 1; }
    void Match_Reset();
    void Process(float dt);
    bool Get_Visible() const;
    void Set_Visible(bool on);
    void Set_Slot(Slot* slot) { m_Slot = slot; }
    Slot* Get_Slot() const { return m_Slot; }
    void Set_Area(uint8_t area) { m_Area = area; }
    uint8_t Get_Area() const { return m_Area; }
    uint8_t Get_Match() const { return m_Match; }
    // 255 not set up, 0 plain road, 1 gold
    uint8_t Get_CHK() const { return m_State; }

protected:
    eng::SpriteFrameCache* m_Frames = nullptr;
    Stage* m_Stage = nullptr;
    Slot* m_Slot = nullptr;
    eng::Sprite* m_Sprite = nullptr;
    uint8_t m_State = 255;
    uint8_t m_Match = 0;
    uint8_t m_Boom = 0;
    uint8_t m_Area = 255;
};
