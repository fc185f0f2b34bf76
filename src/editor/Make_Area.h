#pragma once
// The map editor's picture of one area position: its 81 cells, the floor
// tiles, the objects and the previews of up to ten monsters, all on the
// editor's board layer at the place of area 0. It reads and writes the
// editor's record of its position.
#include <cstdint>

#include "board/Monster.h"
#include "core/data/Map_Info.h"
#include "editor/Make_Slot.h"
#include "platform/base/Types.h"

namespace eng {
class Layer;
class SkeletonAnimation;
class Sprite;
}

class Scene_Make;

class Make_Area
{
public:
    // Inline: the scene holds six by value and the lobby links without this folder.
    Make_Area() = default;
    ~Make_Area() = default;

    void Init_Make_Area(int position, Scene_Make* owner, eng::Layer* layer, int unused, float x, float y);
    Make_Slot* CHK_Collision(const eng::Vec2& point);
    Make_Slot* Get_Slot(int col, int row);
    Monster* Get_Monster(int k);
    void Reset();
    void Close_Monster();
    void Slot_Use(bool use, int col0, int row0, int col1, int row1);
    void Set_Visible(bool show);
    void Refrash_Monster();
    void Set_Direction_All(int direction);
    void Tile_Set(int id, int slot, int col, int row);
    void Tile_Add(int id, int col, int row);
    void Tile_Del(int slot);
    int32_t CHK_Tile(int col, int row);
    void Tile_Refresh();
    void Object_Set(int id, int slot, int col, int row);
    void Object_Add(int id, int col, int row);
    void Object_Del(int slot);
    int32_t CHK_Object(int col, int row);
    void Object_Refresh();

protected:
    // The record of this view's position, and the editor's current one.
    DATA_AREA_INFO* Own_Record();
    DATA_AREA_INFO* Current_Record();

    Scene_Make* Owner = nullptr;
    eng::Layer* Layer = nullptr;
    int32_t Area_Index = 0;
    eng::Vec2 Origin;
    Make_Slot Cells[MAP_CELLS];
    Monster Mon[MAP_MONSTER_MAX];
    eng::Sprite* Spr_Tile[MAP_TILE_MAX] = {};
    eng::SkeletonAnimation* Ani_Object[MAP_OBJECT_MAX] = {};
};
