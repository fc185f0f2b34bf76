// Until the stage header form is built it is never shown and reports nothing.
#include "editor/Make_Box_Set.h"

void Make_Box_Set::Init_Make_Box_Set(eng::Node*, Scene_Make*)
{
    // not built yet: W4-21
}

void Make_Box_Set::Set_Visible(bool)
{
    // not built yet: W4-21
}

bool Make_Box_Set::Get_Visible()
{
    // not built yet: W4-21
    return false;
}

void Make_Box_Set::Set_Run(bool)
{
    // not built yet: W4-21
}

void Make_Box_Set::Process(float)
{
    // not built yet: W4-21
}

void Make_Box_Set::Touch_Down(eng::Vec2&)
{
    // not built yet: W4-21
}

void Make_Box_Set::Touch_Move(const eng::Vec2&)
{
    // not built yet: W4-21
}

void Make_Box_Set::Touch_Up(eng::Vec2&)
{
    // not built yet: W4-21
}

void Make_Box_Set::Callback_Yes(eng::Ref*)
{
    // not built yet: W4-21
}

void Make_Box_Set::Callback_No(eng::Ref*)
{
    // not built yet: W4-21
}
