#pragma once
// Live slate: one hit removes it; it grows back next to another at the end
// of a turn in which none was removed.
#include <cstdint>

#include "platform/scene/Layer.h"

namespace eng {
class Sprite;
class SpriteFrameCache;
}

class Slot;
class Stage;

class ICE : public eng::Layer
{
public:
    ~ICE() override = default;

    void Init_ICE(Stage* stage, eng::Node* node);
    void Set_Slot(Slot* slot);
    Slot* Get_Slot() const { return m_Slot; }
    void Set_Area(uint8_t area) { m_Area = area; }
    uint8_t Get_Area() const { return m_Area; }
    uint8_t Get_On() const { return m_On; }
    void Set_Position(float x, float y);
    void Match();
    bool Get_Visible() const;
    void Set_Visible(bool on);
    void Callback_SPR_End(eng::Node* node);

protected:
    eng::SpriteFrameCache* m_Frames = nullptr;
    Stage* m_Stage = nullptr;
    Slot* m_Slot = nullptr;
    eng::Sprite* m_Sprite = nullptr;
    uint8_t m_On = 0;
    uint8_t m_Area = 255;
};
