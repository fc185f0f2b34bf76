#pragma once
// In-memory form of a stage map: the header, and one record per area position.
// The map editor and the game's stage loader share these records and the
// file format in Map_File.h.
#include <cstdint>
#include <memory>

constexpr int MAP_AREA_MAX = 6;
constexpr int MAP_CELLS = 81;

// The editor's fixed list sizes per area; readers never keep more.
constexpr int MAP_MASK_MAX = 64;
constexpr int MAP_CREATE_MAX = 64;
constexpr int MAP_CONNECT_MAX = 64;
constexpr int MAP_BOX_MAX = 64;
constexpr int MAP_MONSTER_MAX = 10;
constexpr int MAP_TILE_MAX = 64;
constexpr int MAP_OBJECT_MAX = 16;

constexpr int32_t MAP_MONSTER_FREE = 255;
constexpr int32_t MAP_ENTRY_FREE = -1;

struct MAP_INFO
{
    uint8_t Target_Type_0;
    int32_t Target_Count_0;
    uint8_t Target_Type_1;
    int32_t Target_Count_1;
    uint8_t Target_Type_2;
    int32_t Target_Count_2;
    int32_t Target_Time;
    uint8_t Block_Kind_Count;
    int32_t Move_Count;
    int32_t Rank_Score_1;
    int32_t Rank_Score_2;
    int32_t Rank_Score_3;
};

// A cell of the area: y is the cell's Col (0 = bottom line), x its Row
// (0 = left column).
struct MAP_POINT
{
    uint8_t y;
    uint8_t x;
};

struct MAP_LINK_POINT
{
    uint8_t Area;
    uint8_t y;
    uint8_t x;
};

// Laid out like the head of Monster_Info: id, then x where the table keeps
// the width and y where it keeps the height.
struct MAP_MONSTER
{
    int32_t ID;
    uint8_t x;
    uint8_t y;
};

// Tiles and objects: the number is the record's position in Tile.txt or
// Object.txt; Area is the position of the area the entry belongs to.
struct MAP_ENTRY
{
    int32_t ID;
    uint8_t x;
    uint8_t y;
    uint8_t Area;
};

struct DATA_AREA_INFO
{
    DATA_AREA_INFO() = default;
    DATA_AREA_INFO(const DATA_AREA_INFO&) = delete;
    DATA_AREA_INFO& operator=(const DATA_AREA_INFO&) = delete;
    DATA_AREA_INFO(DATA_AREA_INFO&&) = default;
    DATA_AREA_INFO& operator=(DATA_AREA_INFO&&) = default;
    ~DATA_AREA_INFO() = default;

    uint8_t Main_Grid[MAP_CELLS] = {};
    // Absent grids stay null: no top layer, bottom all 0, directions all 204.
    std::unique_ptr<uint8_t[]> Top_Grid;
    uint8_t Top_Grid_Reserved = 0;
    std::unique_ptr<uint8_t[]> Bottom_Grid;
    uint8_t Bottom_Grid_Reserved = 0;
    std::unique_ptr<uint8_t[]> Direction_Grid;
    uint8_t Direction_Grid_Reserved = 0;
    std::unique_ptr<MAP_POINT[]> Mask_From;
    std::unique_ptr<MAP_POINT[]> Mask_To;
    int32_t Mask_Total = 0;
    std::unique_ptr<MAP_POINT[]> Create_Point;
    int32_t Create_Total = 0;
    std::unique_ptr<MAP_LINK_POINT[]> Connect_From;
    std::unique_ptr<MAP_LINK_POINT[]> Connect_To;
    int32_t Connect_Total = 0;
    std::unique_ptr<MAP_POINT[]> Box_Point;
    int32_t Box_Total = 0;
    std::unique_ptr<MAP_MONSTER[]> Monster_List;
    int32_t Monster_Total = 0;
    std::unique_ptr<MAP_ENTRY[]> Tile_List;
    int32_t Tile_Total = 0;
    std::unique_ptr<MAP_ENTRY[]> Object_List;
    int32_t Object_Total = 0;
};

// The board's holder of a loaded stage's area records, one per area position.
struct DATA_AREA
{
    std::unique_ptr<DATA_AREA_INFO[]> Info;
    int32_t Count = 0;
};
