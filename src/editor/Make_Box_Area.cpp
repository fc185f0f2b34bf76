// Until the area layout box is built it is never shown and reports nothing.
#include "editor/Make_Box_Area.h"

void Make_Box_Area::Init_Make_Box_Area(eng::Node*, Scene_Make*)
{
    // not built yet: W4-19
}

void Make_Box_Area::Set_Visible(bool)
{
    // not built yet: W4-19
}

bool Make_Box_Area::Get_Visible()
{
    // not built yet: W4-19
    return false;
}

void Make_Box_Area::Set_Run(bool)
{
    // not built yet: W4-19
}

void Make_Box_Area::Process(float)
{
    // not built yet: W4-19
}

void Make_Box_Area::Touch_Down(eng::Vec2&)
{
    // not built yet: W4-19
}

void Make_Box_Area::Touch_Move(const eng::Vec2&)
{
    // not built yet: W4-19
}

void Make_Box_Area::Touch_Up(eng::Vec2&)
{
    // not built yet: W4-19
}

void Make_Box_Area::Callback_Yes(eng::Ref*)
{
    // not built yet: W4-19
}

void Make_Box_Area::Callback_No(eng::Ref*)
{
    // not built yet: W4-19
}
