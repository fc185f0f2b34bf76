#pragma once
// The mask list: one row per mask rectangle of the current area, each with
// a delete button that changes the record at once, scrolling; OK closes it.
// A tap on a row does nothing.
#include <cstdint>

#include "core/data/Map_Info.h"
#include "core/ui/SLOT_SLID.h"
#include "editor/Make_Box_Frame.h"
#include "platform/base/Types.h"

namespace eng {
class Label;
class MenuItem;
class Node;
class Ref;
class Sprite;
}

class Make_Box_Slot : public Make_Box_Frame
{
public:
    static constexpr float ROW_PITCH = 64;

    Make_Box_Slot() = default;
    ~Make_Box_Slot() override = default;

    void Init_Make_Box_Slot(eng::Node* parent, Scene_Make* owner);
    // Showing relabels every row from the current area's record.
    void Set_Visible(bool show);
    void Set_Run(bool run);
    // The flick, and the rows shown only near the screen.
    void Process(float dt);
    // Down and up move the point into the scrolled list, in place.
    void Touch_Down(eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(eng::Vec2& p);
    void Callback_Yes(eng::Ref* sender);
    void Callback_Del(eng::Ref* sender);
    // The row under the finger since the touch-down, -1 for none.
    int Get_Pending() const { return m_Pending; }

protected:
    struct Row
    {
        eng::Sprite* Spr = nullptr;
        eng::Label* TTF = nullptr;
        eng::MenuItem* Btn_Del = nullptr;
        Ex_Menu* Menu = nullptr;
    };

    void Relabel(int from);
    void Cull();

    SLOT_SLID m_Slid;
    Row m_Row[MAP_MASK_MAX];
    int32_t m_Pending = -1;
    float m_Touch_Y = 0;
    eng::MenuItem* m_Btn_Yes = nullptr;
};
