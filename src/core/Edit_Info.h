/*
 * Holds the game's prices, limits, scores and stage thresholds as one flat block of 32-bit
 * integers. The constructor fills all of it, and users read the public fields directly, as
 * Game_Info does when it caps the stars at Box_Open_Star.
 */
#pragma once

#include <cstdint>

// Tuning block of the game. Defaults live here; KZQ_Edit.txt overrides them at boot.
class Edit_Info
{
public:
    Edit_Info();

    int32_t Continue_Gold;
    int32_t Continue_Moves;
    int32_t Heart_Charge_Gold;
    int32_t Heart_Max;
    int32_t Heart_Charge_Time;
    int32_t Key_Charge_Gold;
    int32_t Key_Max;
    int32_t Box_Open_Star;
    int32_t Item_Price[7];
    int32_t Item_Buy_Count;
    int32_t Score_Block;
    int32_t Score_Make_Rocket;
    int32_t Score_Make_Bomb;
    int32_t Score_Make_Color_Bomb;
    int32_t Score_Box;
    int32_t Score_Move;
    int32_t Score_Combo;
    int32_t Part_Price[6];
    int32_t Part_Resell[6];
    int32_t Review_Stage[3];
    int32_t Open_Dress_Room;
    int32_t Open_Hidden_Area;
    int32_t Open_Package;
    int32_t Open_Ranking;
    int32_t Open_Photo;
    int32_t Open_Share;
    int32_t Daily_Bonus_Use;
    int32_t Daily_Bonus_Kind[7];
    int32_t Daily_Bonus_Value[7];
    int32_t Full_AD_Stage;
    int32_t AD_Touch_Gold;
    int32_t Review_Show_Stage;
    int32_t Hard_Mode_Stage;
    int32_t Own_Banner_Stage;
    int32_t Treasure_Box_Open;
    int32_t Start_Gold;
    int32_t Start_Item[7];
};

// With int32_t members only there is no padding, so the size is the plain sum of fields and array
// elements. A new field or a longer array needs this count raised as well.
static_assert(sizeof(Edit_Info) == 73 * 4, "the tuning block is 73 words");
