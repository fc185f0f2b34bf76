// Until the area view is built it makes no node, finds no cell and shows nothing.
#include "editor/Make_Area.h"

void Make_Area::Init_Make_Area(int, Scene_Make*, eng::Layer*, int, float, float)
{
    // not built yet: W4-17
}

Make_Slot* Make_Area::CHK_Collision(const eng::Vec2&)
{
    // not built yet: W4-17
    return nullptr;
}

Make_Slot* Make_Area::Get_Slot(int, int)
{
    // not built yet: W4-17
    return nullptr;
}

Monster* Make_Area::Get_Monster(int)
{
    // not built yet: W4-17
    return nullptr;
}

void Make_Area::Reset()
{
    // not built yet: W4-17
}

void Make_Area::Close_Monster()
{
    // not built yet: W4-17
}

void Make_Area::Slot_Use(bool, int, int, int, int)
{
    // not built yet: W4-17
}

void Make_Area::Set_Visible(bool)
{
    // not built yet: W4-17
}

void Make_Area::Refrash_Monster()
{
    // not built yet: W4-17
}

void Make_Area::Set_Direction_All(int)
{
    // not built yet: W4-17
}

void Make_Area::Tile_Set(int, int, int, int)
{
    // not built yet: W4-17
}

void Make_Area::Tile_Add(int, int, int)
{
    // not built yet: W4-17
}

void Make_Area::Tile_Del(int)
{
    // not built yet: W4-17
}

int32_t Make_Area::CHK_Tile(int, int)
{
    // not built yet: W4-17
    return -1;
}

void Make_Area::Tile_Refresh()
{
    // not built yet: W4-17
}

void Make_Area::Object_Set(int, int, int, int)
{
    // not built yet: W4-17
}

void Make_Area::Object_Add(int, int, int)
{
    // not built yet: W4-17
}

void Make_Area::Object_Del(int)
{
    // not built yet: W4-17
}

int32_t Make_Area::CHK_Object(int, int)
{
    // not built yet: W4-17
    return -1;
}

void Make_Area::Object_Refresh()
{
    // not built yet: W4-17
}
