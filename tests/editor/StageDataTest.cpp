/*
 * Puts the map editor's stage through its files: the tests fill a stage in memory or copy the
 * stage 12 fixture into the data folder, run Save, Load or Reset, and compare either the loaded
 * fields or the bytes on disk. A stage is spread over six text files whose names carry its number
 * in three digits. Expect_Fresh is the shared baseline for a stage with nothing in it. Save
 * reports a failure through a message box, so an empty list of box records stands for success, and
 * the list has to be cleared before a second save is judged.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Editor_Test.h"
#include "core/data/Map_File.h"

namespace {

using Stage_Data = Editor_Test;

// A file that cannot be opened reads as an empty string, so a saved file that is missing shows up
// as a mismatch with its fixture.
std::string Read(const std::string& path)
{
    // Binary mode keeps the \r\n line ends as they are on disk; text mode could translate them and
    // spoil the byte comparisons.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The main file, then the five part files. The failing-save test relies on D coming before A when
// the editor writes.
const char* const kSix[] = {"Map_012.txt",   "Map_012_D.txt", "Map_012_A.txt",
                            "Map_012_M.txt", "Map_012_T.txt", "Map_012_O.txt"};

// Puts the fixture where Load(12) looks for it, replacing files of the same names.
void Copy_Fixture(const std::string& data)
{
    // This form of copy_file throws on failure, so a missing fixture ends the test here instead of
    // looking like a load result.
    for (const char* n : kSix)
        std::filesystem::copy_file(std::string(KZQ_FIXTURES_DIR) + "/map_layout/" + n, data + "/" + n,
                                   std::filesystem::copy_options::overwrite_existing);
}

// The stage as New and Reset leave it.
void Expect_Fresh(Scene_Make_Peek& e)
{
    // The whole struct is compared as bytes, so a field added to MAP_INFO is covered without being
    // named here.
    const MAP_INFO zero{};
    EXPECT_EQ(std::memcmp(e.Get_MAP_INFO(), &zero, sizeof(zero)), 0);
    EXPECT_EQ(e.Get_Area_Total(), 1);
    // One area with ID 0 is in use; the other entries hold -1, because 0 is a real area ID.
    EXPECT_EQ(e.Get_Area(0), 0);
    for (int i = 1; i < MAP_AREA_MAX; ++i)
        EXPECT_EQ(e.Get_Area(i), -1) << i;
    // Goes over the full array and not just the one area in use, so data left in a higher area by
    // an earlier load is caught.
    for (int i = 0; i < MAP_AREA_MAX; ++i) {
        const DATA_AREA_INFO& a = *e.Get_DATA_AREA_INFO(i);
        for (int c = 0; c < MAP_CELLS; ++c) {
            ASSERT_EQ(a.Main_Grid[c], 0) << i << " cell " << c;
            ASSERT_EQ(a.Top_Grid[c], 0) << i << " cell " << c;
            ASSERT_EQ(a.Bottom_Grid[c], 0) << i << " cell " << c;
            // The direction grid rests at 204, so clearing an area to zero bytes would not give a
            // fresh one.
            ASSERT_EQ(a.Direction_Grid[c], 204) << i << " cell " << c;
        }
        EXPECT_EQ(a.Mask_Total + a.Create_Total + a.Connect_Total + a.Box_Total, 0) << i;
        // These three totals stay at the list capacity even when nothing is placed. A free slot is
        // known by its ID: 255 for a monster, -1 for a tile or an object.
        ASSERT_EQ(a.Monster_Total, MAP_MONSTER_MAX);
        ASSERT_EQ(a.Tile_Total, MAP_TILE_MAX);
        ASSERT_EQ(a.Object_Total, MAP_OBJECT_MAX);
        for (int j = 0; j < MAP_MONSTER_MAX; ++j)
            EXPECT_EQ(a.Monster_List[j].ID, 255) << i << " monster " << j;
        for (int j = 0; j < MAP_TILE_MAX; ++j)
            EXPECT_EQ(a.Tile_List[j].ID, -1) << i << " tile " << j;
        for (int j = 0; j < MAP_OBJECT_MAX; ++j)
            EXPECT_EQ(a.Object_List[j].ID, -1) << i << " object " << j;
    }
}

} // namespace

TEST_F(Stage_Data, AFreshStageIsOneEmptyAreaZero)
{
    Expect_Fresh(*Editor);
    EXPECT_EQ(Editor->Get_Area_Current(), 0);
    EXPECT_EQ(Editor->Get_Stage(), 0);
}

// Saved and loaded again: everything comes back, and the monsters, tiles and
// objects that sat behind free slots come back packed in their order.
TEST_F(Stage_Data, SaveAndLoadRestoreTheStageWithTheSlotsPacked)
{
    MAP_INFO& m = *Editor->Get_MAP_INFO();
    // The values go in by field order: the first pair is target type 20 with count 15, and the
    // last three are the rank scores.
    m = {20, 15, 230, 3, 0, 0, 0, 5, 25, 1111, 2222, 3000};
    Editor->m_Stage.Area_Total = 2;
    // The IDs 4 and 1 differ from their positions on purpose: the monster file below numbers its
    // sections 0 and 1, by position and not by ID.
    Editor->m_Stage.Area_ID[0] = 4;
    Editor->m_Stage.Area_ID[1] = 1;
    DATA_AREA_INFO& a = *Editor->Get_DATA_AREA_INFO(1);
    a.Main_Grid[0] = 3;
    a.Main_Grid[80] = 155;
    a.Top_Grid[9] = 120;
    a.Bottom_Grid[17] = 21;
    a.Direction_Grid[40] = 201;
    a.Mask_Total = 1;
    // Points are written y first, so {0, 1} is y 0, x 1, as the checks after the load read it.
    a.Mask_From[0] = {0, 1};
    a.Mask_To[0] = {8, 7};
    a.Create_Total = 1;
    a.Create_Point[0] = {8, 3};
    a.Connect_Total = 1;
    // Links put the area before y and x: this one runs from area 1 to area 0.
    a.Connect_From[0] = {1, 0, 2};
    a.Connect_To[0] = {0, 8, 2};
    a.Box_Total = 1;
    a.Box_Point[0] = {0, 5};
    // Monsters give ID, then x, then y, the other way round from the points above.
    a.Monster_List[0] = {3, 2, 6};
    // Slot 1 stays free, so this monster has to come back in slot 1 after the load.
    a.Monster_List[2] = {12, 5, 3};
    // ID 0 is a placed tile, since free tiles hold -1. It moves from slot 5 to slot 0.
    a.Tile_List[5] = {0, 4, 4, 1};
    a.Object_List[0] = {-1, 0, 0, 0};
    a.Object_List[9] = {2, 6, 1, 1};
    // The number picks the file names, so it has to be set before Save: 77 gives Map_077.
    Editor->Set_Stage(77);
    Editor->Save();
    ASSERT_TRUE(eng::messageBoxRecords().empty());
    // the writer leaves the free slot out
    EXPECT_EQ(Read(Data_File("Map_077_M.txt")),
              "[0 Area] Total\t0\r\n[1 Area] Total\t2\r\n[0]\t3\t2\t6\r\n[1]\t12\t5\t3\r\n");

    // Clears memory, so the values checked below can come only from the files.
    Editor->Reset();
    Editor->Load(77);
    EXPECT_EQ(Editor->Get_Stage(), 77);
    const MAP_INFO& b = *Editor->Get_MAP_INFO();
    EXPECT_EQ(b.Target_Type_0, 20);
    EXPECT_EQ(b.Target_Count_0, 15);
    EXPECT_EQ(b.Target_Type_1, 230);
    EXPECT_EQ(b.Block_Kind_Count, 5);
    EXPECT_EQ(b.Move_Count, 25);
    EXPECT_EQ(b.Rank_Score_1, 1111);
    EXPECT_EQ(b.Rank_Score_2, 2222);
    EXPECT_EQ(b.Rank_Score_3, 3000);
    EXPECT_EQ(Editor->Get_Area_Total(), 2);
    EXPECT_EQ(Editor->Get_Area(0), 4);
    EXPECT_EQ(Editor->Get_Area(1), 1);
    EXPECT_EQ(Editor->Get_Area(2), -1);
    const DATA_AREA_INFO& r = *Editor->Get_DATA_AREA_INFO(1);
    EXPECT_EQ(r.Main_Grid[0], 3);
    EXPECT_EQ(r.Main_Grid[80], 155);
    EXPECT_EQ(r.Top_Grid[9], 120);
    EXPECT_EQ(r.Bottom_Grid[17], 21);
    EXPECT_EQ(r.Direction_Grid[40], 201);
    EXPECT_EQ(r.Direction_Grid[41], 204);
    ASSERT_EQ(r.Mask_Total, 1);
    EXPECT_EQ(r.Mask_From[0].x, 1);
    EXPECT_EQ(r.Mask_To[0].y, 8);
    EXPECT_EQ(r.Mask_To[0].x, 7);
    ASSERT_EQ(r.Create_Total, 1);
    EXPECT_EQ(r.Create_Point[0].y, 8);
    ASSERT_EQ(r.Connect_Total, 1);
    EXPECT_EQ(r.Connect_From[0].Area, 1);
    EXPECT_EQ(r.Connect_To[0].Area, 0);
    EXPECT_EQ(r.Connect_To[0].y, 8);
    ASSERT_EQ(r.Box_Total, 1);
    EXPECT_EQ(r.Box_Point[0].x, 5);
    // The file counts two monsters, yet after the load the total is the capacity again.
    EXPECT_EQ(r.Monster_Total, MAP_MONSTER_MAX);
    EXPECT_EQ(r.Monster_List[0].ID, 3);
    EXPECT_EQ(r.Monster_List[1].ID, 12);
    EXPECT_EQ(r.Monster_List[1].x, 5);
    EXPECT_EQ(r.Monster_List[1].y, 3);
    // The slot monster 12 was saved from is free now that it has moved up.
    EXPECT_EQ(r.Monster_List[2].ID, 255);
    EXPECT_EQ(r.Tile_List[0].ID, 0);
    EXPECT_EQ(r.Tile_List[0].Area, 1);
    EXPECT_EQ(r.Tile_List[1].ID, -1);
    EXPECT_EQ(r.Object_List[0].ID, 2);
    EXPECT_EQ(r.Object_List[0].x, 6);
    EXPECT_EQ(r.Object_List[1].ID, -1);
    EXPECT_EQ(Editor->Get_DATA_AREA_INFO(0)->Monster_List[0].ID, 255);
}

// The hand-written two-area stage comes out of the editor as it went in.
TEST_F(Stage_Data, TheFixtureMapIsSavedAgainByteForByte)
{
    Copy_Fixture(Data());
    Editor->Load(12);
    EXPECT_EQ(Editor->Get_Area_Total(), 2);
    // With the copies gone, the comparison can only read what Save wrote.
    for (const char* n : kSix)
        std::filesystem::remove(Data_File(n));
    Editor->Save();
    for (const char* n : kSix)
        EXPECT_EQ(Read(Data_File(n)), Read(std::string(KZQ_FIXTURES_DIR) + "/map_layout/" + n)) << n;
    EXPECT_TRUE(eng::messageBoxRecords().empty());
}

TEST_F(Stage_Data, AMissingMapLoadsAsTheFreshStage)
{
    // Loading a two-area stage beforehand gives the missing map something to clear; the stage
    // number still moves on to 13.
    Copy_Fixture(Data());
    Editor->Load(12);
    ASSERT_EQ(Editor->Get_Area_Total(), 2);
    Editor->Load(13);
    EXPECT_EQ(Editor->Get_Stage(), 13);
    Expect_Fresh(*Editor);
    EXPECT_TRUE(eng::messageBoxRecords().empty());

    // a main file the readers refuse (seven areas) counts as missing
    std::string main = Read(Data_File("Map_012.txt"));
    // The text is 12 characters long, so only the digit changes. If it were absent, replace would
    // throw on the failed find.
    main.replace(main.find("Area_Total\t2"), 12, "Area_Total\t7");
    // The unnamed stream closes at the end of the statement, so the file is complete before it is
    // loaded.
    std::ofstream(Data_File("Map_014.txt"), std::ios::binary) << main;
    Editor->Load(12);
    Editor->Load(14);
    Expect_Fresh(*Editor);
}

// A file that is not there leaves its part as reset; the others still load.
TEST_F(Stage_Data, AMissingFileLeavesItsPartReset)
{
    Copy_Fixture(Data());
    std::filesystem::remove(Data_File("Map_012_M.txt"));
    std::filesystem::remove(Data_File("Map_012_D.txt"));
    Editor->Load(12);
    ASSERT_EQ(Editor->Get_Area_Total(), 2);
    for (int i = 0; i < 2; ++i) {
        const DATA_AREA_INFO& a = *Editor->Get_DATA_AREA_INFO(i);
        for (int j = 0; j < MAP_MONSTER_MAX; ++j)
            EXPECT_EQ(a.Monster_List[j].ID, 255) << i << " monster " << j;
        for (int c = 0; c < MAP_CELLS; ++c)
            ASSERT_EQ(a.Direction_Grid[c], 204) << i << " cell " << c;
        // Masks come from the A file, which is still there, so a positive count shows the load
        // went on past the missing D file.
        EXPECT_GT(a.Mask_Total, 0) << i;
    }
}

// A save that cannot write its third file replaces none of the six.
TEST_F(Stage_Data, ASaveThatFailsLeavesTheOldSixAndSaysSo)
{
    Copy_Fixture(Data());
    Editor->Load(12);
    // Both edits differ from the fixture, so a save that replaced the main or area file would
    // break the comparison below.
    Editor->Get_MAP_INFO()->Move_Count = 99;
    Editor->Get_DATA_AREA_INFO(0)->Main_Grid[0] = 6;
    // a folder where the area list's temporary would go
    std::filesystem::create_directory(Data_File("Map_012_A.txt.new"));
    Editor->Save();
    for (const char* n : kSix)
        EXPECT_EQ(Read(Data_File(n)), Read(std::string(KZQ_FIXTURES_DIR) + "/map_layout/" + n)) << n;
    ASSERT_EQ(eng::messageBoxRecords().size(), 1u);
    EXPECT_EQ(eng::messageBoxRecords()[0].title, "알림");
    // no temporary is left beside the files
    EXPECT_FALSE(std::filesystem::exists(Data_File("Map_012.txt.new")));
    // Both were written before the third file failed, so the save has to remove them itself.
    EXPECT_FALSE(std::filesystem::exists(Data_File("Map_012_D.txt.new")));

    // once it can, the same save goes through whole
    std::filesystem::remove(Data_File("Map_012_A.txt.new"));
    // The box from the failed save would otherwise still be counted.
    eng::clearMessageBoxRecords();
    Editor->Save();
    EXPECT_TRUE(eng::messageBoxRecords().empty());
    // The edits are still in memory, so only a new load shows that they reached the disk.
    Editor->Load(12);
    EXPECT_EQ(Editor->Get_MAP_INFO()->Move_Count, 99);
    EXPECT_EQ(Editor->Get_DATA_AREA_INFO(0)->Main_Grid[0], 6);
}

// More masks than the editor's list holds: the first 64 are kept.
TEST_F(Stage_Data, SeventyMasksLoadSixtyFour)
{
    // This also writes the other five files of map 0, so only the area list is replaced below.
    Editor->Save(); // a fresh one-area stage as map 0
    std::string list = "Area\t0\r\nArea_Mask_Total\t70\r\n";
    // A row is index, from y, from x, to y, to x. Row 63 gives from y 63 % 9 = 0 and to x 63 / 9 =
    // 7.
    for (int j = 0; j < 70; ++j)
        list += std::to_string(j) + "\t" + std::to_string(j % 9) + "\t0\t8\t" + std::to_string(j / 9) + "\r\n";
    list += "Area_Block_Create_Total\t1\r\n0\t8\t4\r\nArea_Block_Connect_Total\t0\r\nArea_Block_Box_Total\t0\r\n";
    std::ofstream(Data_File("Map_000_A.txt"), std::ios::binary) << list;
    Editor->Load(0);
    const DATA_AREA_INFO& a = *Editor->Get_DATA_AREA_INFO(0);
    // Rows 64 to 69 are dropped but still have to be read past, or the create list after them
    // would be misread.
    ASSERT_EQ(a.Mask_Total, 64);
    EXPECT_EQ(a.Mask_From[63].y, 63 % 9);
    EXPECT_EQ(a.Mask_To[63].x, 63 / 9);
    // what follows the list is still read
    ASSERT_EQ(a.Create_Total, 1);
    EXPECT_EQ(a.Create_Point[0].x, 4);
}
