// Until the confirm box is built it is never shown and reports nothing.
#include "editor/Make_Box.h"

void Make_Box::Init_Make_Box_Stage(Scene_Make*)
{
    // not built yet: W4-19
}

void Make_Box::Set_Visible(bool)
{
    // not built yet: W4-19
}

bool Make_Box::Get_Visible()
{
    // not built yet: W4-19
    return false;
}

void Make_Box::Set_Type(int, const char*)
{
    // not built yet: W4-19
}

void Make_Box::Callback_Yes(eng::Ref*)
{
    // not built yet: W4-19
}

void Make_Box::Callback_No(eng::Ref*)
{
    // not built yet: W4-19
}
