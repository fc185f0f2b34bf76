/*
 * Holds the plain records that Content_Tables fills from the table texts and hands out by pointer,
 * with names kept in fixed char arrays.
 */
#pragma once
// Records of the read-only content tables (Monster.txt, Tile.txt, Object.txt,
// HA_Item.txt) and the fixed background and chapter-reward records.
#include <cstdint>
#include <vector>

struct Monster_Info
{
    int32_t ID;
    uint8_t Width;
    uint8_t Height;
    int32_t HP;
    // The table gives this and the Fly, Gap and Hit times in hundredths, so 150 there is 1.5 here.
    float AT_Lead_Time;
    float AT_X;
    float AT_Y;
    int32_t AT_Delay;
    int32_t AT_Type;
    float AT_Fly_Time;
    float AT_Gap_Time;
    float AT_Hit_Time;
    float AT_Rotate;
    int32_t AT_Count;
    char Name[256];
    char SPR_Name[256];
};

struct Tile_Info
{
    // Tiles are looked up by row position, not by this number.
    int32_t ID;
    char SPR_Name[256];
    uint8_t Width;
    uint8_t Height;
};

struct Object_Stage_Info
{
    char Sound[256];
    uint8_t Part_Kind;
    int32_t X;
    int32_t Y;
    uint8_t Flag;
};

struct Object_Info
{
    // Default values clear this record, because the vector in it rules out the memset used for the
    // plain ones.
    int32_t ID = 0;
    char SPR_Name[256] = {};
    uint8_t Width = 0;
    uint8_t Height = 0;
    int32_t HP = 0;
    char ANI_Name[256] = {};
    char Get_ANI_Name[256] = {};
    int32_t Stage_Count = 0;
    // Holds exactly Stage_Count entries when Stage_Count is above 0.
    std::vector<Object_Stage_Info> Stage_Info;
    char Icon_Name[256] = {};
    int32_t Name_Text = 0;
    char Hit_Sound[256] = {};
    char Break_Sound[256] = {};
    int32_t Extra[3] = {};
};

struct HA_Item_Info
{
    int32_t Name_Text;
    char Icon_Name[256];
    char SPR_Name[256];
    int32_t X;
    int32_t Y;
};

struct HA_Info
{
    char SPR_Name[256];
    int32_t Name_Text;
    int32_t Info_Text;
    HA_Item_Info Item[7];
    int32_t Stage_Start;
    // Content_Tables sets 10 for each area; the table has no column for it.
    int32_t Stage_Count;
    uint16_t Part_ID[4];
};

struct BG_Info
{
    char File_Name[256];
    float Width;
    float Height;
};

struct CR_Reward_Info
{
    int32_t Part_ID[2];
};
