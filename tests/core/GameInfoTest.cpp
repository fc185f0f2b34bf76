/*
 * Pins down the rules of the Game_Info getters and setters: starting values, masked counters,
 * limits, and what is derived from the selected stage or goal. Most tests set a field through its
 * setter and read the result back through a getter. Some look at the raw fields as well, to show
 * that a stored counter differs from its plain value or that a rejected index changed no bytes.
 */
#include "Core_Test.h"

#include <cstring>

namespace {

using GameInfo = Core_Test;

TEST_F(GameInfo, FreshDefaults)
{
    Game_Info& i = G.Info;
    EXPECT_EQ(i.Get_Level(), 500);
    EXPECT_EQ(i.Get_TM_Select(), -1);
    EXPECT_EQ(i.Get_HA_Stage_Select(), -1);
    EXPECT_EQ(i.AD_Booster, -1);
    EXPECT_EQ(i.Random_Booster_Select, -1);
    EXPECT_EQ(i.Victory_Combo_Bonus, 1);
    EXPECT_EQ(i.Get_Age(), -1);
    EXPECT_EQ(i.Get_Jewel(), 0);
    EXPECT_EQ(i.Get_Star(), 0);
    EXPECT_EQ(i.Get_Heart(), 0);
    EXPECT_EQ(i.Get_Key(), 0);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(i.Get_Item_Count(k), 0);
    EXPECT_STREQ(i.Get_My_Temp_Name(), "Player12345");
}

TEST_F(GameInfo, MaskedCountersAreTransparent)
{
    Game_Info& i = G.Info;
    i.Set_Jewel(5000);
    i.Set_Heart(5);
    i.Set_Key(3);
    i.Set_Star(7);
    i.Set_Item_Count(6, 2);
    // The raw fields hold masked values, so code that reads or writes them directly would see or
    // store wrong numbers; the getters undo the mask.
    EXPECT_NE(i.Jewel, 5000);
    EXPECT_NE(i.Heart, 5);
    EXPECT_NE(i.Key, 3);
    EXPECT_NE(i.Star, 7);
    EXPECT_NE(i.Item_Count[6], 2);
    EXPECT_EQ(i.Get_Jewel(), 5000);
    EXPECT_EQ(i.Get_Heart(), 5);
    EXPECT_EQ(i.Get_Key(), 3);
    EXPECT_EQ(i.Get_Star(), 7);
    EXPECT_EQ(i.Get_Item_Count(6), 2);
    // each counter has its own mask
    i.Set_Jewel(1);
    i.Set_Heart(1);
    EXPECT_NE(i.Jewel, i.Heart);
}

TEST_F(GameInfo, StarCapKeepsNegatives)
{
    G.Info.Set_Star(25);
    EXPECT_EQ(G.Info.Get_Star(), 20);
    // The limit works upwards only: 25 becomes 20, but -3 is stored as it is.
    G.Info.Set_Star(-3);
    EXPECT_EQ(G.Info.Get_Star(), -3);
    // With Box_Open_Star at 30 the same 25 is kept whole, so the limit is not a fixed 20.
    G.Edit.Box_Open_Star = 30;
    G.Info.Set_Star(25);
    EXPECT_EQ(G.Info.Get_Star(), 25);
}

TEST_F(GameInfo, StoryByStageSelect)
{
    // Pairs of selected stage and expected story, taken at the edges of the ranges. Both 400-499
    // and 900-999 give 4, and stages outside the story ranges, such as 399 or 1000, give -1.
    const int table[][2] = {{500, 0}, {599, 0}, {600, 1}, {799, 2},   {800, 3}, {899, 3}, {400, 4},
                            {499, 4}, {900, 4}, {999, 4}, {1000, -1}, {-1, -1}, {0, -1},  {399, -1}};
    for (const auto& row : table) {
        G.Info.Set_Stage_Select(row[0]);
        EXPECT_EQ(G.Info.Get_Story(), row[1]) << row[0];
    }
}

// Crowns, boxes and box debris read this one rule: story 4 (stages 400-499
// and 900-999) or the fourth hidden area, whatever the stage.
TEST_F(GameInfo, AmberForStoryFourOrTheFourthHiddenArea)
{
    // Either condition is enough: stage 450 with index -1 is amber by its story alone, and stage
    // 30 with index 4 by its hidden area alone. Indices 3 and 5 show that only 4 counts.
    const struct
    {
        int Stage_Select, HA_Index;
        bool Amber;
    } rows[] = {
        {450, -1, true}, {950, 0, true}, {399, 0, false}, {500, 0, false}, {899, 3, false},
        {30, 4, true},   {650, 4, true}, {30, 3, false},  {30, 5, false},  {1000, -1, false},
    };
    for (const auto& row : rows) {
        G.Info.Set_Stage_Select(row.Stage_Select);
        G.Info.Set_HA_Index(row.HA_Index);
        EXPECT_EQ(G.Info.Is_Amber(), row.Amber) << row.Stage_Select << " in hidden area " << row.HA_Index;
    }
}

// Goals 50-59 count the specials set off; the board, the goal panel and the
// hammer all ask about the first goal only.
TEST_F(GameInfo, TheSpecialsGoalIsAFirstGoalOfFiftyToFiftyNine)
{
    const struct
    {
        uint8_t First, Second;
        bool Special;
    } rows[] = {
        {49, 0, false}, {50, 0, true}, {53, 6, true}, {59, 0, true}, {60, 0, false}, {0, 0, false}, {1, 50, false},
    };
    for (const auto& row : rows) {
        G.Info.Map.Map_Info.Target_Type_0 = row.First;
        G.Info.Map.Map_Info.Target_Type_1 = row.Second;
        EXPECT_EQ(Map_State::Is_Special_Goal(row.First), row.Special) << int(row.First);
        EXPECT_EQ(G.Info.Is_Map_Target_Special(), row.Special) << int(row.First) << ", " << int(row.Second);
    }
}

TEST_F(GameInfo, PictureNames)
{
    Game_Info& i = G.Info;
    EXPECT_STREQ(i.Get_My_Pic_File_Name(0), "p_001.png");
    EXPECT_STREQ(i.Get_My_Pic_File_Name(34), "p_035.png");
    i.Set_My_Pic_Index(7);
    // An argument outside 0-34 falls back to the stored index, and file numbers are one higher, so
    // a stored 7 gives p_008.png. The setter ignores 200, so the same picture remains afterwards.
    EXPECT_STREQ(i.Get_My_Pic_File_Name(-1), "p_008.png");
    EXPECT_STREQ(i.Get_My_Pic_File_Name(35), "p_008.png");
    i.Set_My_Pic_Index(200);
    EXPECT_STREQ(i.Get_My_Pic_File_Name(-1), "p_008.png");
}

TEST_F(GameInfo, IndicesOutsideTheirFieldsTouchNothing)
{
    Game_Info& i = G.Info;
    // The comparison works only while these blocks of G.Info still hold their initial bytes, so
    // the valid writes come after the memcmp checks.
    Game_Info& before = *new Game_Info; // a fresh copy to compare byte blocks with
    i.Set_Stage_Star(500, 3);
    i.Set_Stage_Star(65535, 3);
    i.Set_Item_Count(7, 9);
    i.Set_Item_Count(-1, 9);
    i.Set_HA_Item_Appear(5, 0, 1);
    i.Set_HA_Item_Appear(0, 7, 1);
    i.Set_HA_Item_Appear(-1, 0, 1);
    i.Set_CR_Info(4, 1);
    i.Set_CR_Info(-1, 1);
    EXPECT_EQ(std::memcmp(i.Stage_Star, before.Stage_Star, sizeof(i.Stage_Star)), 0);
    EXPECT_EQ(std::memcmp(i.Item_Count, before.Item_Count, sizeof(i.Item_Count)), 0);
    EXPECT_EQ(std::memcmp(i.HA_Item_Appear, before.HA_Item_Appear, sizeof(i.HA_Item_Appear)), 0);
    EXPECT_EQ(std::memcmp(i.CR_Info, before.CR_Info, sizeof(i.CR_Info)), 0);
    EXPECT_EQ(i.Get_Stage_Star(500), 0);
    EXPECT_EQ(i.Get_Item_Count(7), 0);
    delete &before;

    i.Set_Stage_Star(499, 3);
    i.Set_Stage_Star(0, 2);
    EXPECT_EQ(i.Get_Star_Total(), 5);
    // Any count is reduced to a flag here: 3 is written and 1 is read back.
    i.Set_Attendance_Once(3);
    EXPECT_EQ(i.Get_Attendance_Once(), 1);
}

} // namespace
