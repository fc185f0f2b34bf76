// Until the stage picker is built it is never shown and picks nothing.
#include "editor/Make_Box_Stage.h"

void Make_Box_Stage::Init_Make_Box_Stage(Scene_Main*, Scene_Make*)
{
    // not built yet: W4-20
}

void Make_Box_Stage::Set_Visible(bool)
{
    // not built yet: W4-20
}

bool Make_Box_Stage::Get_Visible()
{
    // not built yet: W4-20
    return false;
}

void Make_Box_Stage::Set_Run(bool)
{
    // not built yet: W4-20
}

void Make_Box_Stage::Process(float)
{
    // not built yet: W4-20
}

void Make_Box_Stage::Touch_Down(eng::Vec2&)
{
    // not built yet: W4-20
}

void Make_Box_Stage::Touch_Move(const eng::Vec2&)
{
    // not built yet: W4-20
}

void Make_Box_Stage::Touch_Up(eng::Vec2&)
{
    // not built yet: W4-20
}

void Make_Box_Stage::Callback_Cancle(eng::Ref*)
{
    // not built yet: W4-20
}
