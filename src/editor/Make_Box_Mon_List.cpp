// Until the monster list is built it is never shown and reports nothing.
#include "editor/Make_Box_Mon_List.h"

void Make_Box_Mon_List::Init_Make_Box_Mon_List(eng::Node*, Scene_Make*)
{
    // not built yet: W4-22
}

void Make_Box_Mon_List::Set_Visible(bool)
{
    // not built yet: W4-22
}

bool Make_Box_Mon_List::Get_Visible()
{
    // not built yet: W4-22
    return false;
}

void Make_Box_Mon_List::Set_Run(bool)
{
    // not built yet: W4-22
}

void Make_Box_Mon_List::Process(float)
{
    // not built yet: W4-22
}

bool Make_Box_Mon_List::Touch_Down(eng::Vec2&)
{
    // not built yet: W4-22
    return false;
}

void Make_Box_Mon_List::Touch_Move(const eng::Vec2&)
{
    // not built yet: W4-22
}

void Make_Box_Mon_List::Touch_Up(eng::Vec2&)
{
    // not built yet: W4-22
}

void Make_Box_Mon_List::Refrash_List()
{
    // not built yet: W4-22
}

void Make_Box_Mon_List::Mon_Add()
{
    // not built yet: W4-22
}

void Make_Box_Mon_List::Callback_Mon_Add(eng::Ref*)
{
    // not built yet: W4-22
}

void Make_Box_Mon_List::Callback_Close(eng::Ref*)
{
    // not built yet: W4-22
}
