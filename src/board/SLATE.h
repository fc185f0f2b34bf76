#pragma once
// Slate under a block: one to three hits, counted for goal 20 when it goes.
#include <cstdint>

namespace eng {
class Node;
class Sprite;
class SpriteFrameCache;
}

class Stage;

class SLATE
{
public:
    void Init_SLATE(Stage* stage, eng::Node* node);
    void Set_Life(uint8_t life);
    uint8_t Get_Life() const { return m_Life; }
    void Set_Area(uint8_t area) { m_Area = area; }
    uint8_t Get_Area() const { return m_Area; }
    void Set_Position(float x, float y);
    bool Get_Visible() const;
    void Set_Visible(bool on);
    void Match();

protected:
    eng::SpriteFrameCache* m_Frames = nullptr;
    Stage* m_Stage = nullptr;
    eng::Sprite* m_Sprite = nullptr;
    uint8_t m_Life = 0;
    uint8_t m_Area = 255;
};
