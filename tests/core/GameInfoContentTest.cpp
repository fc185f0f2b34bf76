/*
 * Checks G.Info against table and map files placed in the Images directory, and its hidden-object
 * and background rules without any files. Tests that need content copy the fixtures first, call
 * Init_Game_Info to read the tables, and then query. Map_Load fills both a DATA_AREA passed by the
 * caller and the map state inside G.Info, so the map test checks the two together.
 */
#include "Core_Test.h"

#include "core/data/Map_File.h"

namespace {

class GameInfoContent : public Core_Content_Test
{
protected:
    void Copy_Table(const std::string& name)
    {
        // copy_file without options throws when the target exists, so a test can copy a given
        // table just once into the same Images directory.
        std::filesystem::copy_file(std::filesystem::path(KZQ_FIXTURES_DIR) / "tables" / name, Images / name);
    }
};

TEST_F(GameInfoContent, InitReadsTheFourTablesThroughTheSearchPaths)
{
    for (const char* n : {"Monster.txt", "Tile.txt", "Object.txt", "HA_Item.txt"})
        Copy_Table(n);
    Game_Info& i = G.Info;
    i.Init_Game_Info();
    EXPECT_EQ(i.Get_Monster_Count_Total(), 3);
    ASSERT_NE(i.Get_MONSTER_INFO(3), nullptr);
    EXPECT_STREQ(i.Get_MONSTER_INFO(3)->Name, "mon_slime"); // the first of the two rows with id 3
    EXPECT_EQ(i.Get_Tile_Total(), 3);
    // A total of 3 does not make 3 a valid argument here: the lookup gives null, so callers must
    // test the pointer.
    EXPECT_EQ(i.Get_TILE_INFO(3), nullptr);
    EXPECT_EQ(i.Get_Object_Total(), 2);
    EXPECT_EQ(i.Get_OBJECT_INFO(2), nullptr);
    EXPECT_EQ(i.Get_HA_INFO(2)->Stage_Start, 1020);
    EXPECT_EQ(i.Get_CR_REWARD_INFO(1)->Part_ID[1], 5003);
}

TEST_F(GameInfoContent, MissingTablesStayEmpty)
{
    Game_Info& i = G.Info;
    i.Init_Game_Info();
    EXPECT_EQ(i.Get_Monster_Count_Total(), 0);
    EXPECT_EQ(i.Get_Object_Total(), 0);
    EXPECT_EQ(i.Get_MONSTER_INFO(0), nullptr);
    // Hidden-area and reward rows still answer when the tables are absent, unlike the monster
    // lookup above, which gives null.
    EXPECT_EQ(i.Get_HA_INFO(0)->Stage_Count, 10);
    EXPECT_EQ(i.Get_CR_REWARD_INFO(0)->Part_ID[0], 2);
}

TEST_F(GameInfoContent, HiddenObjectFlags)
{
    Game_Info& i = G.Info;
    i.Set_HA_Item(4, 6, 1);
    i.Set_HA_Item(2, 7, 1);
    i.Set_HA_Item(5, 0, 1);
    EXPECT_EQ(i.Get_HA_Item(4, 6), 1);
    EXPECT_EQ(i.Get_HA_Item(2, 6), 0);
    // 255 marks a position outside the flags, which keeps it distinct from a stored 0 or 1. The
    // write to (5, 0) above was dropped.
    EXPECT_EQ(i.Get_HA_Item(5, 0), 255);
    EXPECT_EQ(i.Get_HA_Item(0, -1), 255);
    i.Set_HA_Index(3);
    EXPECT_STREQ(i.Get_HA_BG_INFO()->File_Name, "bg_lobby_04_in.jpg");
}

TEST_F(GameInfoContent, ChapterBackgroundByStageAndStory)
{
    // The chapter is the stage divided by 100, except on an exact multiple in mode 1 with the
    // story unseen, which stays one chapter back. Stage 200 gives 1 there, but 2 in mode 0 or once
    // the story is seen.
    struct Case
    {
        int stage, mode, story_seen, index;
        const char* file;
    } cases[] = {
        {0, 0, 0, 0, "bg_lobby_01.jpg"},   {99, 1, 0, 0, "bg_lobby_01.jpg"},  {150, 0, 0, 1, "bg_lobby_02.jpg"},
        {200, 1, 0, 1, "bg_lobby_02.jpg"}, {200, 0, 0, 2, "bg_lobby_03.jpg"}, {200, 1, 1, 2, "bg_lobby_03.jpg"},
        {201, 1, 0, 2, "bg_lobby_03.jpg"}, {499, 1, 0, 4, "bg_lobby_05.jpg"}, {400, 1, 0, 3, "bg_lobby_04.jpg"},
        {100, 1, 0, 0, "bg_lobby_01.jpg"},
    };
    for (const Case& c : cases) {
        Game_Info& i = G.Info;
        i.Set_Stage_Select(c.stage);
        for (int s = 0; s < 5; ++s)
            i.Story[s] = c.story_seen;
        // This call also stores the chosen index, so Get_BG_Index below has to be read after it.
        const BG_Info* bg = i.Get_BG_INFO(c.mode);
        ASSERT_NE(bg, nullptr);
        EXPECT_STREQ(bg->File_Name, c.file) << c.stage << " mode " << c.mode;
        EXPECT_EQ(i.Get_BG_Index(), c.index) << c.stage;
    }
    // time-machine stages keep the index stored last
    Game_Info& i = G.Info;
    i.Set_BG_Index(3);
    i.Set_Stage_Select(650);
    EXPECT_STREQ(i.Get_BG_INFO(1)->File_Name, "bg_lobby_04.jpg");
    EXPECT_EQ(i.Get_BG_Index(), 3);
    i.Set_BG_Index(4);
    i.Add_BG_Index();
    EXPECT_EQ(i.Get_BG_Index(), 0);
    EXPECT_EQ(i.Get_BG_TM(5), nullptr);
    EXPECT_STREQ(i.Get_BG_TM(4)->File_Name, "bg_lobby_05.jpg");
}

TEST_F(GameInfoContent, MapLoadReadsTheFixtureStageFromContent)
{
    for (const char* n : {"Monster.txt", "Tile.txt", "Object.txt"})
        Copy_Table(n);
    for (const char* n :
         {"Map_001.txt", "Map_001_D.txt", "Map_001_A.txt", "Map_001_M.txt", "Map_001_T.txt", "Map_001_O.txt"})
        std::filesystem::copy_file(std::filesystem::path(KZQ_FIXTURES_DIR) / "maps" / n, Images / n);
    Game_Info& i = G.Info;
    i.Init_Game_Info();
    DATA_AREA holder;
    // The stage argument counts from 0 while file names count from 1, so 0 opens Map_001.txt.
    ASSERT_TRUE(i.Map_Load(0, holder));
    EXPECT_EQ(holder.Count, 2);
    EXPECT_EQ(i.Get_Area_Total(), 2);
    EXPECT_EQ(i.Get_Map_Grade_Score(0), 1000);
    EXPECT_EQ(i.Get_Map_Grade_Score(1), 2000);
    EXPECT_EQ(i.Get_IsEffect_Holygrail(), 1);
    EXPECT_EQ(i.Get_IsEffect_Crown(), 1);
    EXPECT_EQ(i.Get_IsEffect_Direction(), 1);
    EXPECT_EQ(i.Get_IsEffect_Monster_Attack(), 1);
    EXPECT_EQ(i.Get_IsEffect_Box(), 1);
    EXPECT_EQ(i.Get_IsEffect_Object(), 1);
    EXPECT_EQ(holder.Info[0].Main_Grid[1], 157);
    EXPECT_EQ(holder.Info[1].Create_Total, 2);
    EXPECT_EQ(holder.Info[0].Tile_Total, 1);

    EXPECT_EQ(i.Map_Load_Simple(0), 1);
    EXPECT_EQ(i.Map_Object_Index()[0], 0);
    EXPECT_EQ(i.Map_Object_Index()[1], -1);
    // a stage without files: nothing changes
    EXPECT_EQ(i.Map_Load_Simple(41), 0);
    // A failed load leaves both the holder and the map state of the earlier stage in place.
    EXPECT_FALSE(i.Map_Load(41, holder));
    EXPECT_EQ(holder.Count, 2);
    EXPECT_EQ(i.Get_Map_Target_Type(1), 101);
}

TEST_F(GameInfoContent, EmptyMainFileIsRefused)
{
    Content("Map_003.txt", "");
    DATA_AREA holder;
    EXPECT_FALSE(G.Info.Map_Load(2, holder));
    EXPECT_EQ(holder.Info, nullptr);
    EXPECT_EQ(G.Info.Map_Load_Simple(2), 0);
}

} // namespace
