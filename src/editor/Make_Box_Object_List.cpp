// Until the object list is built it is never shown and reports nothing.
#include "editor/Make_Box_Object_List.h"

void Make_Box_Object_List::Init_Make_Box_Object_List(eng::Node*, Scene_Make*)
{
    // not built yet: W4-22
}

void Make_Box_Object_List::Set_Visible(bool)
{
    // not built yet: W4-22
}

bool Make_Box_Object_List::Get_Visible()
{
    // not built yet: W4-22
    return false;
}

void Make_Box_Object_List::Set_Run(bool)
{
    // not built yet: W4-22
}

void Make_Box_Object_List::Process(float)
{
    // not built yet: W4-22
}

bool Make_Box_Object_List::Touch_Down(eng::Vec2&)
{
    // not built yet: W4-22
    return false;
}

void Make_Box_Object_List::Touch_Move(const eng::Vec2&)
{
    // not built yet: W4-22
}

void Make_Box_Object_List::Touch_Up(eng::Vec2&)
{
    // not built yet: W4-22
}

Make_Box_Row* Make_Box_Object_List::GeT_OBJECT_SLOT(int)
{
    // not built yet: W4-22
    return nullptr;
}

Make_Box_Row* Make_Box_Object_List::Current_OBJECT_SLOT()
{
    // not built yet: W4-22
    return nullptr;
}

void Make_Box_Object_List::Callback_Close(eng::Ref*)
{
    // not built yet: W4-22
}
