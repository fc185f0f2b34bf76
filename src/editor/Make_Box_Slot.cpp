// Until the mask list is built it is never shown and reports nothing.
#include "editor/Make_Box_Slot.h"

void Make_Box_Slot::Init_Make_Box_Slot(eng::Node*, Scene_Make*)
{
    // not built yet: W4-19
}

void Make_Box_Slot::Set_Visible(bool)
{
    // not built yet: W4-19
}

bool Make_Box_Slot::Get_Visible()
{
    // not built yet: W4-19
    return false;
}

void Make_Box_Slot::Set_Run(bool)
{
    // not built yet: W4-19
}

void Make_Box_Slot::Process(float)
{
    // not built yet: W4-19
}

void Make_Box_Slot::Touch_Down(eng::Vec2&)
{
    // not built yet: W4-19
}

void Make_Box_Slot::Touch_Move(const eng::Vec2&)
{
    // not built yet: W4-19
}

void Make_Box_Slot::Touch_Up(eng::Vec2&)
{
    // not built yet: W4-19
}

void Make_Box_Slot::Callback_Yes(eng::Ref*)
{
    // not built yet: W4-19
}

void Make_Box_Slot::Callback_No(eng::Ref*)
{
    // not built yet: W4-19
}

void Make_Box_Slot::Callback_Del(eng::Ref*)
{
    // not built yet: W4-19
}
