// Until the tile list is built it is never shown and reports nothing.
#include "editor/Make_Box_Tile_List.h"

void Make_Box_Tile_List::Init_Make_Box_Tile_List(eng::Node*, Scene_Make*)
{
    // not built yet: W4-22
}

void Make_Box_Tile_List::Set_Visible(bool)
{
    // not built yet: W4-22
}

bool Make_Box_Tile_List::Get_Visible()
{
    // not built yet: W4-22
    return false;
}

void Make_Box_Tile_List::Set_Run(bool)
{
    // not built yet: W4-22
}

void Make_Box_Tile_List::Process(float)
{
    // not built yet: W4-22
}

bool Make_Box_Tile_List::Touch_Down(eng::Vec2&)
{
    // not built yet: W4-22
    return false;
}

void Make_Box_Tile_List::Touch_Move(const eng::Vec2&)
{
    // not built yet: W4-22
}

void Make_Box_Tile_List::Touch_Up(eng::Vec2&)
{
    // not built yet: W4-22
}

Make_Box_Row* Make_Box_Tile_List::GeT_TILE_SLOT(int)
{
    // not built yet: W4-22
    return nullptr;
}

Make_Box_Row* Make_Box_Tile_List::Current_TILE_SLOT()
{
    // not built yet: W4-22
    return nullptr;
}

void Make_Box_Tile_List::Callback_Close(eng::Ref*)
{
    // not built yet: W4-22
}
