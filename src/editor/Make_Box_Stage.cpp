// Until the stage picker is built it is never shown and picks nothing.
#include "editor/Make_Box_Stage.h"

void Make_Box_Stage::Init_Make_Box_Stage(Scene_Main*, Scene_Make*)
{
    // not built yet: the stage picker (level and settings editor)
}

void Make_Box_Stage::Set_Visible(bool)
{
    // not built yet: the stage picker (level and settings editor)
}

bool Make_Box_Stage::Get_Visible()
{
    // not built yet: the stage picker (level and settings editor)
    return false;
}

void Make_Box_Stage::Process(float)
{
    // not built yet: the stage picker (level and settings editor)
}

void Make_Box_Stage::Touch_Down(eng::Vec2&)
{
    // not built yet: the stage picker (level and settings editor)
}

void Make_Box_Stage::Touch_Move(const eng::Vec2&)
{
    // not built yet: the stage picker (level and settings editor)
}

void Make_Box_Stage::Touch_Up(eng::Vec2&)
{
    // not built yet: the stage picker (level and settings editor)
}
