// Until the monster chooser is built it is never shown and reports nothing.
#include "editor/Make_Box_Mon.h"

void Make_Box_Mon::Init_Make_Box_Mon(eng::Node*, Make_Box_Mon_List*)
{
    // not built yet: W4-22
}

void Make_Box_Mon::Set_Visible(bool)
{
    // not built yet: W4-22
}

bool Make_Box_Mon::Get_Visible()
{
    // not built yet: W4-22
    return false;
}

void Make_Box_Mon::Set_Run(bool)
{
    // not built yet: W4-22
}

void Make_Box_Mon::Process(float)
{
    // not built yet: W4-22
}

bool Make_Box_Mon::Touch_Down(eng::Vec2&)
{
    // not built yet: W4-22
    return false;
}

void Make_Box_Mon::Touch_Move(const eng::Vec2&)
{
    // not built yet: W4-22
}

void Make_Box_Mon::Touch_Up(eng::Vec2&)
{
    // not built yet: W4-22
}

Make_Box_Row* Make_Box_Mon::Get_MON_SLOT()
{
    // not built yet: W4-22
    return nullptr;
}

void Make_Box_Mon::Callback_Mon_Add(eng::Ref*)
{
    // not built yet: W4-22
}

void Make_Box_Mon::Callback_Close(eng::Ref*)
{
    // not built yet: W4-22
}
