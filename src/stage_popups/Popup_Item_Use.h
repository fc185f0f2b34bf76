#pragma once
// The hammer popup, as the board and the stage scene reach it.
#include <cstdint>

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

class Slot;

class Popup_Item_Use : public eng::Layer
{
public:
    Popup_Item_Use() = default;
    ~Popup_Item_Use() override = default;

    // 1 after a hammer hit the board, else 0.
    int32_t Get_Item_Use();
    void Set_Item_Use(int32_t v);
    // Every touch-down of the stage comes here first and goes on to the board.
    Slot* Touch_Down(eng::Vec2& p);

private:
    int32_t m_Item_Use = 0;
};
