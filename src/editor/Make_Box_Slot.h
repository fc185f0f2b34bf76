#pragma once
// The mask list: one row per mask rectangle of the current area, each with
// a delete button, scrolling; OK closes it.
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
    Make_Box_Slot() = default;
    ~Make_Box_Slot() override = default;

    void Init_Make_Box_Slot(eng::Node* parent, Scene_Make* owner);
    void Set_Visible(bool show);
    bool Get_Visible();
    void Set_Run(bool run);
    void Process(float dt);
    void Touch_Down(eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(eng::Vec2& p);
    void Callback_Yes(eng::Ref* sender);
    void Callback_No(eng::Ref* sender);
    void Callback_Del(eng::Ref* sender);

protected:
    struct Row
    {
        eng::Sprite* Spr = nullptr;
        eng::Label* TTF = nullptr;
        eng::MenuItem* Btn_Del = nullptr;
        Ex_Menu* Menu = nullptr;
    };

    SLOT_SLID m_Slid;
    Row m_Row[MAP_MASK_MAX];
    int32_t m_Pending = -1;
    eng::MenuItem* m_Btn_Yes = nullptr;
};
