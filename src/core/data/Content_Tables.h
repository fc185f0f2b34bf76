#pragma once
// The read-only content of the game: monster, tile and object tables, the
// five hidden areas, the chapter rewards and the two background sets.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/data/Content_Info.h"

class Content_Tables
{
public:
    Content_Tables();

    // Each parser replaces its table with the records of one whole file text,
    // and says in the log, by file and line, a table that gives no row, a row
    // short of its columns and a number that is not one. Null data is a file
    // that was not read: the table empties without a word (that was said).
    void Read_Monster(const char* data, size_t size);
    void Read_Tile(const char* data, size_t size);
    void Read_Object(const char* data, size_t size);
    void Read_HA(const char* data, size_t size);
    void Set_CR_Rewards();

    const Monster_Info* Get_MONSTER_INFO(int id) const;
    const Monster_Info* Get_MONSTER_Index(int i) const;
    int Get_Monster_Count_Total() const { return Monster_Count; }
    int Get_Tile_Total() const { return Tile_Count; }
    const Tile_Info* Get_TILE_INFO(int i) const;
    int Get_Object_Total() const { return Object_Count; }
    const Object_Info* Get_OBJECT_INFO(int i) const;
    const HA_Info* Get_HA_INFO(int a) const;
    const CR_Reward_Info* Get_CR_REWARD_INFO(int i) const;

    // Header counts as the files give them; 0 or less means an empty table.
    int32_t Monster_Count = 0;
    std::vector<Monster_Info> Monster;
    int32_t Tile_Count = 0;
    std::vector<Tile_Info> Tile;
    int32_t Object_Count = 0;
    std::vector<Object_Info> Object;
    HA_Info HA[5];
    CR_Reward_Info CR_Reward[3];
    BG_Info BG_HA[5];
    BG_Info BG_Chapter[5];
    int32_t BG_Index = 0;
};
