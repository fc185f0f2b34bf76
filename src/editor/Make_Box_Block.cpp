// Until the block palette is built it is never shown and reports nothing.
#include "editor/Make_Box_Block.h"

void Make_Box_Block::Init_Make_Box_Block(eng::Node*, Scene_Make*)
{
    // not built yet: W4-21
}

void Make_Box_Block::Set_Type(int)
{
    // not built yet: W4-21
}

void Make_Box_Block::Set_Visible(bool)
{
    // not built yet: W4-21
}

bool Make_Box_Block::Get_Visible()
{
    // not built yet: W4-21
    return false;
}

void Make_Box_Block::Set_Run(bool)
{
    // not built yet: W4-21
}

void Make_Box_Block::Process(float)
{
    // not built yet: W4-21
}

bool Make_Box_Block::Touch_Down(eng::Vec2&)
{
    // not built yet: W4-21
    return false;
}

void Make_Box_Block::Touch_Move(const eng::Vec2&)
{
    // not built yet: W4-21
}

void Make_Box_Block::Touch_Up(eng::Vec2&)
{
    // not built yet: W4-21
}

void Make_Box_Block::Callback_No(eng::Ref*)
{
    // not built yet: W4-21
}
