/*
 * Tests the text form of the stage maps and the rules a map must keep to be played. Map_File
 * writes a Map_Stage as six files and reads them back, Map_State loads a numbered stage through a
 * callback that supplies file texts, and the check functions turn a bad map into a fault with a
 * readable line. The main file has to be read first, because it makes the areas that the other
 * five readers fill. The helpers below build small tables, a stage as the editor holds it and a
 * plain main file, and many tests then damage one piece of that text. In memory a grid cell is y *
 * 9 + x with y counted from the bottom, while the files list the top row first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "core/data/Content_File.h"
#include "core/data/Content_Tables.h"
#include "core/data/Map_File.h"
#include "core/data/Map_State.h"
#include "platform/files/FileUtils.h"
#include "support/Byte_Fixture.h"
#include "support/TempDir.h"

namespace {

using Files = std::map<std::string, std::string>;

Map_State::File_Reader Reader(const Files& files)
{
    // The map is held by reference and must outlive the reader. False means the file is missing; a
    // file that is there but empty gives true with an empty text, and the map check treats the two
    // differently.
    return [&files](const std::string& name, std::string& text) {
        auto it = files.find(name);
        if (it == files.end())
            return false;
        text = it->second;
        return true;
    };
}

// Tables with monsters 3 and 12, four tiles and four objects.
Content_Tables Tables()
{
    Content_Tables t;
    // A table starts with a line holding the row count and a line of titles. The numbers after a
    // monster's name are its width and height. The two monsters are chosen for their effects: 3
    // turns on the attack switch, 12 the box switch.
    std::string m = "M\t2\r\ntitles\r\n3\tmon_a\t1\t1\t5\t0\t0\t0\t2\t0\t0\t0\t0\t0\t1\r\n"
                    "12\tbook\t2\t2\t5\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n";
    t.Read_Monster(m.data(), m.size());
    std::string tl = "T\t4\r\ntitles\r\n0\ta\t1\t1\r\n1\tb\t1\t1\r\n2\tc\t2\t2\r\n3\td\t3\t3\r\n";
    t.Read_Tile(tl.data(), tl.size());
    std::string o = "O\t4\r\ntitles\r\n";
    // An object takes two lines, its row and a second one for its stages. The codes run from 101
    // to 104, but map files name an object by its position in the table, 0 to 3.
    for (int i = 0; i < 4; ++i)
        o += "OBJ\t" + std::to_string(101 + i) + "\t1\t1\ts\ta\tg\t1\t0\ti\t0\th\tb\t0\t0\t0\r\nstage titles\r\n";
    t.Read_Object(o.data(), o.size());
    return t;
}

void Fill_Editor_Slots(DATA_AREA_INFO& a)
{
    // The totals are set to the capacity, not to the number of entries in use, so whoever reads
    // such a list has to pass over the slots marked free. The caller fills single slots
    // afterwards, leaving gaps.
    a.Monster_List.reset(new MAP_MONSTER[MAP_MONSTER_MAX]);
    a.Monster_Total = MAP_MONSTER_MAX;
    for (int i = 0; i < MAP_MONSTER_MAX; ++i)
        a.Monster_List[i] = {MAP_MONSTER_FREE, 0, 0};
    a.Tile_List.reset(new MAP_ENTRY[MAP_TILE_MAX]);
    a.Tile_Total = MAP_TILE_MAX;
    for (int i = 0; i < MAP_TILE_MAX; ++i)
        a.Tile_List[i] = {MAP_ENTRY_FREE, 0, 0, 0};
    a.Object_List.reset(new MAP_ENTRY[MAP_OBJECT_MAX]);
    a.Object_Total = MAP_OBJECT_MAX;
    for (int i = 0; i < MAP_OBJECT_MAX; ++i)
        a.Object_List[i] = {MAP_ENTRY_FREE, 0, 0, 0};
}

// Two areas as the editor holds them: slot lists with free slots between used ones.
Map_Stage Fixture()
{
    Map_Stage st;
    st.Info.Target_Type_0 = 1;
    st.Info.Target_Count_0 = 20;
    st.Info.Target_Type_1 = 101;
    st.Info.Target_Count_1 = 2;
    st.Info.Block_Kind_Count = 5;
    st.Info.Move_Count = 25;
    st.Info.Rank_Score_1 = 150;
    st.Info.Rank_Score_2 = 250;
    st.Info.Rank_Score_3 = 300;
    st.Area_Total = 2;
    st.Area_ID[0] = 1;
    st.Area_ID[1] = 4;
    st.Area.reset(new DATA_AREA_INFO[2]);
    for (int i = 0; i < 2; ++i) {
        DATA_AREA_INFO& a = st.Area[i];
        // The pattern is shifted by the area's position, so the two areas differ and a reader that
        // mixed them up would be caught: cell 0 is 0 in the first area and 1 in the second.
        for (int k = 0; k < MAP_CELLS; ++k)
            a.Main_Grid[k] = static_cast<uint8_t>((k + i) % 7);
        // Corners get values of their own because a grid flipped top to bottom or left to right
        // would otherwise be hard to spot: index 72 is the top left cell and index 8 the bottom
        // right.
        a.Main_Grid[8 * 9 + 0] = 140; // top left
        a.Main_Grid[0 * 9 + 8] = 157; // bottom right
        a.Top_Grid.reset(new uint8_t[MAP_CELLS]());
        a.Top_Grid[4 * 9 + 4] = 95;
        a.Bottom_Grid.reset(new uint8_t[MAP_CELLS]());
        a.Bottom_Grid[1 * 9 + 2] = 22;
        // Not zeroed like the two grids above, as the next line fills every cell with 204, the
        // value that counts as no special direction. The single 201 is what turns the direction
        // switch on.
        a.Direction_Grid.reset(new uint8_t[MAP_CELLS]);
        std::memset(a.Direction_Grid.get(), 204, MAP_CELLS);
        a.Direction_Grid[3 * 9 + 1] = 201;
        a.Mask_From.reset(new MAP_POINT[MAP_MASK_MAX]);
        a.Mask_To.reset(new MAP_POINT[MAP_MASK_MAX]);
        a.Mask_Total = 2;
        // Points are given as y, then x. These lists have room for the maximum, but only the
        // entries below their total are meant, unlike the slot lists, where free entries are
        // marked one by one.
        a.Mask_From[0] = {0, 0};
        a.Mask_To[0] = {8, 8};
        a.Mask_From[1] = {2, 3};
        a.Mask_To[1] = {4, 5};
        a.Create_Point.reset(new MAP_POINT[MAP_CREATE_MAX]);
        a.Create_Total = 1;
        a.Create_Point[0] = {8, 0};
        a.Connect_From.reset(new MAP_LINK_POINT[MAP_CONNECT_MAX]);
        a.Connect_To.reset(new MAP_LINK_POINT[MAP_CONNECT_MAX]);
        a.Connect_Total = 1;
        // A link end is area, y, x, and the area is a position in the stage, not the area's
        // number. The second area therefore links to itself here, from position 1 to position 1.
        a.Connect_From[0] = {static_cast<uint8_t>(i), 0, 4};
        a.Connect_To[0] = {1, 8, 4};
        a.Box_Point.reset(new MAP_POINT[MAP_BOX_MAX]);
        // Storage without entries. After writing and reading back the list is null, so a reader of
        // maps must go by the total and not by the pointer.
        a.Box_Total = 0;
        Fill_Editor_Slots(a);
        // Monsters are id, x, y, the other way round from the points above. Slots 0 and 2 are used
        // and slot 1 stays free, which makes the writer close the gap.
        a.Monster_List[0] = {3, 2, 6};
        a.Monster_List[2] = {12, 5, 1};
        // In memory a tile or object is id, x, y, area, but its line in the file is id, area, x,
        // y. This tile is written as 2, 0, 0, 7 for the first area and 2, 1, 0, 7 for the second.
        a.Tile_List[1] = {2, 0, 7, static_cast<uint8_t>(i)};
        a.Object_List[3] = {1, 4, 4, static_cast<uint8_t>(i)};
    }
    return st;
}

Files Write_All(const Map_Stage& st, int number)
{
    Files f;
    // Goes through the kinds by number, so a kind added before KIND_COUNT is covered as well. With
    // the file name as key, two whole sets can be compared in one step.
    for (int k = 0; k < Map_File::KIND_COUNT; ++k)
        f[Map_File::File_Name(number, static_cast<Map_File::Kind>(k))] =
            Map_File::Write(st, static_cast<Map_File::Kind>(k));
    return f;
}

std::string Replace(std::string s, const std::string& from, const std::string& to)
{
    size_t p = s.find(from);
    // A text that is not found fails the test. Otherwise a change of the fixture could leave the
    // text undamaged, and the test would go on checking a good map. Only the first match is
    // replaced.
    EXPECT_NE(p, std::string::npos) << from;
    if (p != std::string::npos)
        s.replace(p, from.size(), to);
    return s;
}

std::string Grid_Lines(int value)
{
    std::string line;
    // The tab goes before each number except the first, so a line has nine fields and no empty one
    // at its end.
    for (int i = 0; i < 9; ++i)
        line += (i ? "\t" : "") + std::to_string(value);
    std::string g;
    for (int i = 0; i < 9; ++i)
        g += line + "\r\n";
    return g;
}

const std::string kBoth = "[Bottom]\r\n" + Grid_Lines(0) + "[Top]\r\n" + Grid_Lines(0);

// An absent section still takes the line where its label belongs, so stages
// of several areas are written with both sections.
std::string Main_Text(const std::string& sections, int area_total = 1, const std::string& scores = "150\t250\t300",
                      const std::string& goals = "1\t10\t0\t0\t0\t0")
{
    std::string s = "Target_Type_0\tTarget_Count_0\tTarget_Type_1\tTarget_Count_1\tTarget_Type_2\tTarget_Count_2\r\n";
    s += goals + "\r\n";
    s += "Block_Kind_Count\tMove_Count\tRank_Score_1\tRank_Score_2\tRank_Score_3\r\n";
    // Six block kinds and 30 moves stand for every map made here; the score test relies on both
    // numbers.
    s += "6\t30\t" + scores + "\r\n";
    s += "Area_Total\t" + std::to_string(area_total) + "\r\n";
    // The areas are numbered from 0 and get the same grid of ones and the same sections. Tests
    // that need another grid replace the text from the "Area" line on.
    for (int i = 0; i < area_total; ++i)
        s += "Area\t" + std::to_string(i) + "\r\n" + Grid_Lines(1) + sections;
    return s;
}

} // namespace

TEST(MapFile, FileNames)
{
    // The number is filled up to three digits and simply grows beyond that: 7 becomes 007, 1000
    // stays as it is. The main file has no letter after the number, the side files have one.
    EXPECT_EQ(Map_File::File_Name(1, Map_File::MAIN), "Map_001.txt");
    EXPECT_EQ(Map_File::File_Name(7, Map_File::DIRECTION), "Map_007_D.txt");
    EXPECT_EQ(Map_File::File_Name(1000, Map_File::MAIN), "Map_1000.txt");
    EXPECT_EQ(Map_File::File_Name(12, Map_File::OBJECT), "Map_012_O.txt");
}

TEST(MapFile, WriterLayout)
{
    Map_Stage st = Fixture();
    std::string main = Map_File::Write(st, Map_File::MAIN);
    // rfind with position 0 looks only at the start, so this compares the beginning of the text.
    // The first grid value is 140, the top left cell, which shows that the top row is written
    // first.
    EXPECT_EQ(
        main.rfind("Target_Type_0\tTarget_Count_0\tTarget_Type_1\tTarget_Count_1\tTarget_Type_2\tTarget_Count_2\r\n"
                   "1\t20\t101\t2\t0\t0\r\n"
                   "Block_Kind_Count\tMove_Count\tRank_Score_1\tRank_Score_2\tRank_Score_3\r\n"
                   "5\t25\t150\t250\t300\r\nArea_Total\t2\r\nArea\t1\r\n140\t",
                   0),
        0u);
    // every line ends in CR LF, no field is empty
    EXPECT_EQ(main.find("\n\r"), std::string::npos);
    EXPECT_EQ(main.find("\t\t"), std::string::npos);
    EXPECT_EQ(main.substr(main.size() - 2), "\r\n");
    // monsters packed past the free slot, numbered without gaps
    EXPECT_EQ(Map_File::Write(st, Map_File::MONSTER), "[0 Area] Total\t2\r\n[0]\t3\t2\t6\r\n[1]\t12\t5\t1\r\n"
                                                      "[1 Area] Total\t2\r\n[0]\t3\t2\t6\r\n[1]\t12\t5\t1\r\n");
    // One tile in the first used slot it finds, numbered 0 although it sat in slot 1. The number
    // in brackets in the heading is the area's position.
    EXPECT_EQ(Map_File::Write(st, Map_File::TILE), "[0 Tile] Total\t1\r\n[0]\t2\t0\t0\t7\r\n"
                                                   "[1 Tile] Total\t1\r\n[0]\t2\t1\t0\t7\r\n");
    std::string area = Map_File::Write(st, Map_File::AREA_LIST);
    // Here the heading carries the area's own number, 1, not its position. A mask line is its
    // number followed by y and x of both corners, a spawn line y and x, and a link line area, y
    // and x for each end. A list without entries still has its heading line with 0.
    EXPECT_EQ(area.rfind("Area\t1\r\nArea_Mask_Total\t2\r\n0\t0\t0\t8\t8\r\n1\t2\t3\t4\t5\r\n"
                         "Area_Block_Create_Total\t1\r\n0\t8\t0\r\n"
                         "Area_Block_Connect_Total\t1\r\n0\t0\t0\t4\t1\t8\t4\r\n"
                         "Area_Block_Box_Total\t0\r\n",
                         0),
              0u);
}

TEST(MapFile, FixtureWrittenAndReadBackIntoEqualRecords)
{
    Map_Stage st = Fixture();
    Content_Tables tables = Tables();
    Files files = Write_All(st, 5);
    Map_Stage back;
    const std::string& main = files["Map_005.txt"];
    // An assertion and not a mere expectation: the calls below fill the areas this one makes, and
    // the checks after them reach into those areas by index.
    ASSERT_TRUE(Map_File::Read_Main(main.data(), main.size(), back));
    const std::string& d = files["Map_005_D.txt"];
    Map_File::Read_Direction(d.data(), d.size(), back);
    const std::string& al = files["Map_005_A.txt"];
    Map_File::Read_Area_List(al.data(), al.size(), back);
    const std::string& m = files["Map_005_M.txt"];
    // The tables decide which ids are known. Monsters 3 and 12, tile 2 and object 1 of the fixture
    // are in them, so nothing is dropped on the way back.
    Map_File::Read_Monster(m.data(), m.size(), back, &tables);
    const std::string& t = files["Map_005_T.txt"];
    Map_File::Read_Tile(t.data(), t.size(), back, &tables);
    const std::string& o = files["Map_005_O.txt"];
    Map_File::Read_Object(o.data(), o.size(), back, &tables);

    // Comparing the whole header at once also covers fields the fixture never sets, such as the
    // target time.
    EXPECT_EQ(std::memcmp(&back.Info, &st.Info, sizeof(MAP_INFO)), 0);
    ASSERT_EQ(back.Area_Total, 2);
    EXPECT_EQ(back.Area_ID[0], 1);
    EXPECT_EQ(back.Area_ID[1], 4);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const DATA_AREA_INFO& a = st.Area[i];
        const DATA_AREA_INFO& b = back.Area[i];
        EXPECT_EQ(std::memcmp(a.Main_Grid, b.Main_Grid, MAP_CELLS), 0);
        EXPECT_EQ(b.Main_Grid[8 * 9], 140);
        EXPECT_EQ(b.Main_Grid[8], 157);
        ASSERT_TRUE(b.Top_Grid && b.Bottom_Grid && b.Direction_Grid);
        EXPECT_EQ(std::memcmp(a.Top_Grid.get(), b.Top_Grid.get(), MAP_CELLS), 0);
        EXPECT_EQ(std::memcmp(a.Bottom_Grid.get(), b.Bottom_Grid.get(), MAP_CELLS), 0);
        EXPECT_EQ(std::memcmp(a.Direction_Grid.get(), b.Direction_Grid.get(), MAP_CELLS), 0);
        ASSERT_EQ(b.Mask_Total, 2);
        EXPECT_EQ(b.Mask_From[1].y, 2);
        EXPECT_EQ(b.Mask_From[1].x, 3);
        EXPECT_EQ(b.Mask_To[1].y, 4);
        EXPECT_EQ(b.Mask_To[1].x, 5);
        ASSERT_EQ(b.Create_Total, 1);
        EXPECT_EQ(b.Create_Point[0].y, 8);
        ASSERT_EQ(b.Connect_Total, 1);
        EXPECT_EQ(b.Connect_From[0].Area, i);
        EXPECT_EQ(b.Connect_From[0].x, 4);
        EXPECT_EQ(b.Connect_To[0].Area, 1);
        EXPECT_EQ(b.Connect_To[0].y, 8);
        // The fixture held storage for boxes but no entries; what comes back has neither.
        EXPECT_EQ(b.Box_Total, 0);
        EXPECT_EQ(b.Box_Point, nullptr);
        // 2 and not the capacity: lists that were read are packed, while the editor's have gaps.
        // Both forms must write the same text, which the last line of this test relies on.
        ASSERT_EQ(b.Monster_Total, 2);
        EXPECT_EQ(b.Monster_List[0].ID, 3);
        EXPECT_EQ(b.Monster_List[0].x, 2);
        EXPECT_EQ(b.Monster_List[0].y, 6);
        EXPECT_EQ(b.Monster_List[1].ID, 12);
        ASSERT_EQ(b.Tile_Total, 1);
        EXPECT_EQ(b.Tile_List[0].ID, 2);
        EXPECT_EQ(b.Tile_List[0].Area, i);
        EXPECT_EQ(b.Tile_List[0].y, 7);
        ASSERT_EQ(b.Object_Total, 1);
        EXPECT_EQ(b.Object_List[0].ID, 1);
        EXPECT_EQ(b.Object_List[0].x, 4);
    }
    // and the records read back write the same files again
    EXPECT_EQ(Write_All(back, 5), files);
}

// A stage of two areas written by hand (tests/fixtures/map_layout), every list
// filled: each value is read into its own field, and the writer gives the six
// files back byte for byte.
TEST(MapFile, HandWrittenStageReadsFieldByFieldAndWritesBackTheSameFiles)
{
    Files fixture;
    for (int k = 0; k < Map_File::KIND_COUNT; ++k) {
        std::string name = Map_File::File_Name(12, static_cast<Map_File::Kind>(k));
        // Indexing by name makes the entry that the file is read into. A missing file ends the
        // test at once with its name, instead of causing a row of odd mismatches later.
        ASSERT_TRUE(eng::FileUtils::readWholeFile(std::string(KZQ_FIXTURES_DIR) + "/map_layout/" + name, fixture[name]))
            << name;
    }
    Content_Tables tables = Tables();
    Map_Stage st;
    const std::string& main = fixture["Map_012.txt"];
    ASSERT_TRUE(Map_File::Read_Main(main.data(), main.size(), st));
    const std::string& d = fixture["Map_012_D.txt"];
    Map_File::Read_Direction(d.data(), d.size(), st);
    const std::string& al = fixture["Map_012_A.txt"];
    Map_File::Read_Area_List(al.data(), al.size(), st);
    const std::string& m = fixture["Map_012_M.txt"];
    Map_File::Read_Monster(m.data(), m.size(), st, &tables);
    const std::string& t = fixture["Map_012_T.txt"];
    Map_File::Read_Tile(t.data(), t.size(), st, &tables);
    const std::string& o = fixture["Map_012_O.txt"];
    Map_File::Read_Object(o.data(), o.size(), st, &tables);

    // A table of names and pairs, so that a failure says which field is wrong. The target time has
    // no column in the main file and must stay 0. The area numbers 2 and 5 differ from the
    // positions 0 and 1, which would expose a mix-up of the two.
    struct Value
    {
        const char* field;
        int32_t got, want;
    } header[] = {
        {"Target_Type_0", st.Info.Target_Type_0, 101},
        {"Target_Count_0", st.Info.Target_Count_0, 2},
        {"Target_Type_1", st.Info.Target_Type_1, 220},
        {"Target_Count_1", st.Info.Target_Count_1, 3},
        {"Target_Type_2", st.Info.Target_Type_2, 30},
        {"Target_Count_2", st.Info.Target_Count_2, 4},
        {"Target_Time", st.Info.Target_Time, 0},
        {"Block_Kind_Count", st.Info.Block_Kind_Count, 5},
        {"Move_Count", st.Info.Move_Count, 27},
        {"Rank_Score_1", st.Info.Rank_Score_1, 1200},
        {"Rank_Score_2", st.Info.Rank_Score_2, 2400},
        {"Rank_Score_3", st.Info.Rank_Score_3, 3900},
        {"Area_Total", st.Area_Total, 2},
        {"area number of position 0", st.Area_ID[0], 2},
        {"area number of position 1", st.Area_ID[1], 5},
    };
    for (const Value& v : header)
        EXPECT_EQ(v.got, v.want) << "Map_012.txt: " << v.field;
    ASSERT_EQ(st.Area_Total, 2);

    // cells that pin each grid's orientation: the first line is the top row
    enum Layer { MAIN, BOTTOM, TOP, DIRECTION };
    // Each entry is one cell of one layer. The values in the corners of a grid differ, so a grid
    // read upside down or mirrored fails at several places.
    struct Cell_Code
    {
        int area;
        Layer layer;
        int y, x;
        int want;
    } cells[] = {
        {0, MAIN, 8, 0, 140},      {0, MAIN, 8, 8, 2},        {0, MAIN, 7, 2, 30},       {0, MAIN, 6, 8, 80},
        {0, MAIN, 5, 8, 209},      {0, MAIN, 2, 0, 230},      {0, MAIN, 0, 0, 1},        {0, MAIN, 0, 8, 157},
        {0, BOTTOM, 7, 8, 130},    {0, BOTTOM, 4, 2, 22},     {0, BOTTOM, 3, 4, 40},     {0, BOTTOM, 0, 0, 22},
        {0, TOP, 8, 0, 240},       {0, TOP, 8, 8, 255},       {0, TOP, 4, 4, 113},       {0, TOP, 3, 0, 120},
        {0, TOP, 0, 8, 95},        {0, DIRECTION, 7, 8, 201}, {0, DIRECTION, 0, 3, 202}, {0, DIRECTION, 0, 4, 204},
        {1, MAIN, 8, 8, 6},        {1, MAIN, 2, 1, 3},        {1, MAIN, 0, 0, 80},       {1, MAIN, 0, 8, 30},
        {1, BOTTOM, 1, 4, 21},     {1, BOTTOM, 0, 8, 130},    {1, TOP, 0, 0, 0},         {1, DIRECTION, 1, 0, 203},
        {1, DIRECTION, 2, 0, 204},
    };
    // In the order of the Layer values, since the value is used as the index.
    const char* layers[] = {"main", "bottom", "top", "direction"};
    for (const Cell_Code& c : cells) {
        const DATA_AREA_INFO& a = st.Area[c.area];
        const uint8_t* grid = c.layer == MAIN     ? a.Main_Grid
                              : c.layer == BOTTOM ? a.Bottom_Grid.get()
                              : c.layer == TOP    ? a.Top_Grid.get()
                                                  : a.Direction_Grid.get();
        // A section that was not found leaves a null grid, so this has to be settled before the
        // cell is read.
        ASSERT_NE(grid, nullptr) << "position " << c.area << ", " << layers[c.layer] << " grid";
        // The same index rule for the four layers: y 7, x 2 is 7 * 9 + 2 = 65.
        EXPECT_EQ(grid[c.y * 9 + c.x], c.want)
            << "position " << c.area << ", " << layers[c.layer] << " grid, y " << c.y << " x " << c.x;
    }

    const DATA_AREA_INFO& a0 = st.Area[0];
    ASSERT_EQ(a0.Mask_Total, 2);
    // Comparing the four numbers as one list shows all of them when one is wrong, which makes
    // swapped coordinates easy to see.
    EXPECT_EQ((std::vector<int>{a0.Mask_From[0].y, a0.Mask_From[0].x, a0.Mask_To[0].y, a0.Mask_To[0].x}),
              (std::vector<int>{0, 0, 6, 8}));
    EXPECT_EQ((std::vector<int>{a0.Mask_From[1].y, a0.Mask_From[1].x, a0.Mask_To[1].y, a0.Mask_To[1].x}),
              (std::vector<int>{7, 1, 8, 7}));
    ASSERT_EQ(a0.Create_Total, 3);
    EXPECT_EQ(
        (std::vector<int>{a0.Create_Point[0].y, a0.Create_Point[0].x, a0.Create_Point[2].y, a0.Create_Point[2].x}),
        (std::vector<int>{8, 1, 8, 7}));
    ASSERT_EQ(a0.Connect_Total, 1);
    EXPECT_EQ((std::vector<int>{a0.Connect_From[0].Area, a0.Connect_From[0].y, a0.Connect_From[0].x,
                                a0.Connect_To[0].Area, a0.Connect_To[0].y, a0.Connect_To[0].x}),
              (std::vector<int>{0, 0, 4, 1, 8, 4}));
    ASSERT_EQ(a0.Box_Total, 1);
    EXPECT_EQ((std::vector<int>{a0.Box_Point[0].y, a0.Box_Point[0].x}), (std::vector<int>{1, 6}));
    ASSERT_EQ(a0.Monster_Total, 2);
    // From here on x comes before y, as in the file's own lines; for masks, spawn points, links
    // and boxes above it is y first.
    EXPECT_EQ((std::vector<int>{a0.Monster_List[0].ID, a0.Monster_List[0].x, a0.Monster_List[0].y}),
              (std::vector<int>{3, 2, 6}));
    EXPECT_EQ((std::vector<int>{a0.Monster_List[1].ID, a0.Monster_List[1].x, a0.Monster_List[1].y}),
              (std::vector<int>{12, 5, 3}));
    ASSERT_EQ(a0.Tile_Total, 2);
    EXPECT_EQ((std::vector<int>{a0.Tile_List[0].ID, a0.Tile_List[0].Area, a0.Tile_List[0].x, a0.Tile_List[0].y}),
              (std::vector<int>{2, 0, 1, 7}));
    EXPECT_EQ((std::vector<int>{a0.Tile_List[1].ID, a0.Tile_List[1].Area, a0.Tile_List[1].x, a0.Tile_List[1].y}),
              (std::vector<int>{3, 0, 4, 0}));
    ASSERT_EQ(a0.Object_Total, 1);
    EXPECT_EQ(
        (std::vector<int>{a0.Object_List[0].ID, a0.Object_List[0].Area, a0.Object_List[0].x, a0.Object_List[0].y}),
        (std::vector<int>{1, 0, 4, 4}));

    const DATA_AREA_INFO& a1 = st.Area[1];
    ASSERT_EQ(a1.Mask_Total, 1);
    EXPECT_EQ((std::vector<int>{a1.Mask_From[0].y, a1.Mask_From[0].x, a1.Mask_To[0].y, a1.Mask_To[0].x}),
              (std::vector<int>{0, 0, 8, 8}));
    ASSERT_EQ(a1.Create_Total, 2);
    EXPECT_EQ((std::vector<int>{a1.Create_Point[1].y, a1.Create_Point[1].x}), (std::vector<int>{8, 8}));
    ASSERT_EQ(a1.Connect_Total, 1);
    // This link stays within one area: both ends name position 1, from y 3 to y 5 at x 2. The one
    // in the first area leads from position 0 to position 1.
    EXPECT_EQ((std::vector<int>{a1.Connect_From[0].Area, a1.Connect_From[0].y, a1.Connect_From[0].x,
                                a1.Connect_To[0].Area, a1.Connect_To[0].y, a1.Connect_To[0].x}),
              (std::vector<int>{1, 3, 2, 1, 5, 2}));
    ASSERT_EQ(a1.Box_Total, 2);
    EXPECT_EQ((std::vector<int>{a1.Box_Point[1].y, a1.Box_Point[1].x}), (std::vector<int>{0, 8}));
    ASSERT_EQ(a1.Monster_Total, 1);
    EXPECT_EQ((std::vector<int>{a1.Monster_List[0].ID, a1.Monster_List[0].x, a1.Monster_List[0].y}),
              (std::vector<int>{12, 6, 6}));
    ASSERT_EQ(a1.Tile_Total, 1); // listed under position 1, held by position 0's area
    EXPECT_EQ((std::vector<int>{a1.Tile_List[0].ID, a1.Tile_List[0].Area, a1.Tile_List[0].x, a1.Tile_List[0].y}),
              (std::vector<int>{1, 0, 3, 3}));
    ASSERT_EQ(a1.Object_Total, 2);
    EXPECT_EQ(
        (std::vector<int>{a1.Object_List[1].ID, a1.Object_List[1].Area, a1.Object_List[1].x, a1.Object_List[1].y}),
        (std::vector<int>{3, 1, 6, 1}));

    for (const auto& [name, bytes] : Write_All(st, 12)) {
        // The offset of the first differing byte is npos when the texts are equal. In a long file
        // of numbers it says more than printing both texts would.
        size_t at = First_Difference(bytes, fixture[name]);
        EXPECT_EQ(at, std::string::npos) << name << " written differs from the fixture at byte " << at;
    }
}

TEST(MapFile, BottomAndTopSections)
{
    // The reader looks for [Bottom] and then for [Top], and each look uses up one line whether it
    // matches or not. So "other" is spent on the first look and [Top] is found by the second, and
    // a misspelt label costs only its own section. The label must be the first field of its line;
    // behind an "x" it does not count.
    struct Case
    {
        const char* name;
        std::string sections;
        bool bottom, top;
    } cases[] = {
        {"both", "[Bottom]\r\n" + Grid_Lines(20) + "[Top]\r\n" + Grid_Lines(95), true, true},
        {"bottom only", "[Bottom]\r\n" + Grid_Lines(20) + "next\r\n", true, false},
        {"top only", "other\r\n[Top]\r\n" + Grid_Lines(95), false, true},
        {"wrong label used up", "[Botom]\r\n[Top]\r\n" + Grid_Lines(95), false, true},
        {"none", "", false, false},
        {"label in second field", "x\t[Bottom]\r\n", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = Main_Text(c.sections);
        Map_Stage st;
        ASSERT_TRUE(Map_File::Read_Main(text.data(), text.size(), st));
        EXPECT_EQ(st.Area[0].Bottom_Grid != nullptr, c.bottom);
        EXPECT_EQ(st.Area[0].Top_Grid != nullptr, c.top);
        // The pointer is tested again because a failed expectation does not stop the test. Index
        // 40 is the centre cell, 4 * 9 + 4; index 80 below is the top right one.
        if (c.bottom && st.Area[0].Bottom_Grid)
            EXPECT_EQ(st.Area[0].Bottom_Grid[40], 20);
        if (c.top && st.Area[0].Top_Grid)
            EXPECT_EQ(st.Area[0].Top_Grid[80], 95);
    }
}

TEST(MapFile, GridsListTheTopLineFirst)
{
    std::string grid;
    for (int line = 0; line < 9; ++line) {
        for (int row = 0; row < 9; ++row)
            grid += (row ? "\t" : "") + std::to_string(line * 10 + row);
        grid += "\r\n";
    }
    std::string text = Main_Text("");
    text = Replace(text, "Area\t0\r\n" + Grid_Lines(1), "Area\t0\r\n" + grid);
    Map_Stage st;
    ASSERT_TRUE(Map_File::Read_Main(text.data(), text.size(), st));
    EXPECT_EQ(st.Area[0].Main_Grid[8 * 9 + 0], 0); // first line, left
    EXPECT_EQ(st.Area[0].Main_Grid[8 * 9 + 8], 8);
    EXPECT_EQ(st.Area[0].Main_Grid[0 * 9 + 0], 80); // last line is col 0
    EXPECT_EQ(st.Area[0].Main_Grid[3 * 9 + 2], 52);
}

TEST(MapFile, MainCodesPastTheSixColoursReadAsRandom)
{
    // In the three groups that start at 50, 60 and 70 only the last digits 0 to 5 are colours, so
    // 56 to 59, 66 to 69 and 76 to 79 read as 0. The value is cut to a byte before that test: 256
    // + 56 becomes 56 and then 0, while 300 becomes 44 and is kept.
    struct Case
    {
        int code, read;
    } cases[] = {{55, 55}, {56, 0},  {59, 0}, {60, 60}, {65, 65}, {66, 0},       {69, 0},
                 {70, 70}, {75, 75}, {76, 0}, {79, 0},  {80, 80}, {256 + 56, 0}, {300, 44}};
    for (const Case& c : cases) {
        // The same code goes into all three layers, so one map shows both the changed main cell
        // and the unchanged one below it.
        std::string text = Main_Text("[Bottom]\r\n" + Grid_Lines(c.code) + "[Top]\r\n" + Grid_Lines(c.code));
        text = Replace(text, "Area\t0\r\n" + Grid_Lines(1), "Area\t0\r\n" + Grid_Lines(c.code));
        Map_Stage st;
        ASSERT_TRUE(Map_File::Read_Main(text.data(), text.size(), st));
        EXPECT_EQ(st.Area[0].Main_Grid[17], c.read) << c.code;
        // only the main layer carries colours
        ASSERT_NE(st.Area[0].Bottom_Grid, nullptr) << c.code;
        // Here the code is only cut to a byte: 56 stays 56, and 256 + 56 also gives 56.
        EXPECT_EQ(st.Area[0].Bottom_Grid[17], static_cast<uint8_t>(c.code)) << c.code;
    }
}

TEST(MapFile, AreaCountAndNumbersOutsideTheFieldRefuseTheMap)
{
    // One to six areas are allowed. A refused map must leave the caller's stage alone, which is
    // why 42 is put there first and must still stand afterwards.
    for (int total : {0, -1, 7, 100}) {
        std::string text = Main_Text("", 1);
        text = Replace(text, "Area_Total\t1", "Area_Total\t" + std::to_string(total));
        Map_Stage st;
        st.Area_Total = 42;
        EXPECT_FALSE(Map_File::Read_Main(text.data(), text.size(), st)) << total;
        EXPECT_EQ(st.Area_Total, 42);
        EXPECT_EQ(st.Area, nullptr);
    }
    // Area numbers go from 0 to 5, so 6 is refused although the count of two areas is fine.
    std::string text = Replace(Main_Text(kBoth, 2), "Area\t1\r\n", "Area\t6\r\n");
    Map_Stage st;
    EXPECT_FALSE(Map_File::Read_Main(text.data(), text.size(), st));
    // Six areas numbered 0 to 5 reach both upper limits at once and are taken.
    text = Main_Text(kBoth, 6);
    EXPECT_TRUE(Map_File::Read_Main(text.data(), text.size(), st));
    EXPECT_EQ(st.Area_Total, 6);
}

TEST(MapFile, ListsSkipEntriesOutsideTheAreaAndKeepTheEditorsCapacity)
{
    std::string main = Main_Text(kBoth, 2);
    Map_Stage st;
    ASSERT_TRUE(Map_File::Read_Main(main.data(), main.size(), st));
    // 70 rectangles are announced. The first two have a corner outside the 0 to 8 range and are
    // dropped, and the remaining 68 are more than the list may hold.
    std::string area = "Area\t0\r\nArea_Mask_Total\t70\r\n";
    area += "0\t0\t0\t9\t8\r\n"; // corner outside
    area += "1\t-1\t0\t8\t8\r\n";
    for (int j = 2; j < 70; ++j)
        area += std::to_string(j) + "\t" + std::to_string(j % 9) + "\t0\t8\t8\r\n";
    // The second spawn point has x 9, one past the grid, so the points (8, 0) and (3, 3) stay and
    // move together.
    area += "Area_Block_Create_Total\t3\r\n0\t8\t0\r\n1\t8\t9\r\n2\t3\t3\r\n";
    // links: own area, into the second area, into an area the stage lacks
    area += "Area_Block_Connect_Total\t3\r\n0\t0\t0\t4\t1\t8\t4\r\n1\t0\t0\t4\t2\t8\t4\r\n2\t0\t0\t5\t0\t8\t9\r\n";
    // A negative count is taken as an empty list, not as an error that would end the reading.
    area += "Area_Block_Box_Total\t-4\r\n";
    area += "Area\t1\r\nArea_Mask_Total\t0\r\nArea_Block_Create_Total\t0\r\nArea_Block_Connect_Total\t0\r\n"
            "Area_Block_Box_Total\t2\r\n0\t0\t0\r\n1\t1\t1\r\n";
    Map_File::Read_Area_List(area.data(), area.size(), st);
    const DATA_AREA_INFO& a = st.Area[0];
    ASSERT_EQ(a.Mask_Total, MAP_MASK_MAX);
    EXPECT_EQ(a.Mask_From[0].y, 2); // the two bad rectangles were skipped
    ASSERT_EQ(a.Create_Total, 2);
    EXPECT_EQ(a.Create_Point[1].y, 3);
    // Only the first of three links is kept. The second leads to position 2, which a stage of two
    // areas does not have, and the third ends at x 9, outside the grid.
    ASSERT_EQ(a.Connect_Total, 1);
    EXPECT_EQ(a.Connect_To[0].Area, 1);
    EXPECT_EQ(a.Box_Total, 0);
    EXPECT_EQ(a.Box_Point, nullptr);
    // the second area's section still lines up after the capped list
    const DATA_AREA_INFO& b = st.Area[1];
    // This holds only if the reader goes on through the mask lines it no longer stores. Stopping
    // at the full list would make it take the surplus rectangles for the next headings.
    EXPECT_EQ(b.Mask_Total, 0);
    EXPECT_EQ(b.Mask_From, nullptr);
    ASSERT_EQ(b.Box_Total, 2);
    EXPECT_EQ(b.Box_Point[1].x, 1);
}

TEST(MapFile, MonsterTileAndObjectEntriesTheTablesLackAreSkipped)
{
    Content_Tables tables = Tables();
    std::string main = Main_Text(kBoth, 2);
    Map_Stage st;
    ASSERT_TRUE(Map_File::Read_Main(main.data(), main.size(), st));
    // Known are monsters 3 and 12. Ids 99 and 255 are dropped, and so is the 12 at x 9; the 3 at
    // (0, 0) and the 12 at (8, 8) remain and end up at positions 0 and 1.
    std::string m = "[0 Area] Total\t5\r\n[0]\t3\t0\t0\r\n[1]\t99\t1\t1\r\n[2]\t12\t9\t0\r\n[3]\t12\t8\t8\r\n"
                    "[4]\t255\t1\t1\r\n";
    m += "[1 Area] Total\t12\r\n";
    // Twelve good entries, more than the list holds: the first ones are kept up to the limit.
    for (int j = 0; j < 12; ++j)
        m += "[" + std::to_string(j) + "]\t3\t" + std::to_string(j % 9) + "\t0\r\n";
    Map_File::Read_Monster(m.data(), m.size(), st, &tables);
    ASSERT_EQ(st.Area[0].Monster_Total, 2);
    EXPECT_EQ(st.Area[0].Monster_List[1].ID, 12);
    EXPECT_EQ(st.Area[0].Monster_List[1].x, 8);
    EXPECT_EQ(st.Area[1].Monster_Total, MAP_MONSTER_MAX);

    // Of the first area's four tiles, 4 and -1 are outside the table of four, and the last names
    // area 2, which a stage of two lacks. The first is listed under one area but names another,
    // and is kept with that number.
    std::string t = "[0 Tile] Total\t4\r\n[0]\t3\t1\t0\t0\r\n[1]\t4\t0\t0\t0\r\n[2]\t-1\t0\t0\t0\r\n[3]\t0\t2\t0\t0\r\n"
                    "[1 Tile] Total\t1\r\n[0]\t0\t0\t8\t8\r\n";
    Map_File::Read_Tile(t.data(), t.size(), st, &tables);
    ASSERT_EQ(st.Area[0].Tile_Total, 1);
    EXPECT_EQ(st.Area[0].Tile_List[0].ID, 3);
    EXPECT_EQ(st.Area[0].Tile_List[0].Area, 1); // another area's tile is kept; the board does not draw it
    ASSERT_EQ(st.Area[1].Tile_Total, 1);

    // Object 4 is past the table and the other lies at y 9. With nothing left to keep there is no
    // list, just as if the count had been 0.
    std::string o = "[0 Object] Total\t2\r\n[0]\t4\t0\t1\t1\r\n[1]\t3\t0\t1\t9\r\n[1 Object] Total\t0\r\n";
    Map_File::Read_Object(o.data(), o.size(), st, &tables);
    EXPECT_EQ(st.Area[0].Object_Total, 0);
    EXPECT_EQ(st.Area[0].Object_List, nullptr);
}

TEST(MapFile, ShortFilesAndHugeCountsEndQuietly)
{
    std::string main = Main_Text(kBoth, 1);
    Map_Stage st;
    ASSERT_TRUE(Map_File::Read_Main(main.data(), main.size(), st));
    // The count is far beyond what the file holds, so the reader must stop at the end of the text
    // and must not reserve memory by the announced number. With no tables given, the monster is
    // still kept.
    std::string m = "[0 Area] Total\t2147483647\r\n[0]\t3\t0\t0\r\n";
    Map_File::Read_Monster(m.data(), m.size(), st, nullptr);
    EXPECT_EQ(st.Area[0].Monster_Total, 1);
    // Half the text ends inside the main grid, before either label. The map is read all the same,
    // and the two upper and lower layers stay null.
    std::string cut = main.substr(0, main.size() / 2);
    Map_Stage half;
    ASSERT_TRUE(Map_File::Read_Main(cut.data(), cut.size(), half));
    EXPECT_EQ(half.Area[0].Top_Grid, nullptr);
    // Even an empty text makes a direction grid. That differs from a missing file, where the
    // loader leaves the grid null.
    Map_File::Read_Direction("", 0, half);
    EXPECT_NE(half.Area[0].Direction_Grid, nullptr);
    // secondary readers never run past a stage the main file did not make
    Map_Stage none;
    // Without a main file read first there are no areas to fill, so the reader has to return
    // before it touches one.
    Map_File::Read_Area_List(main.data(), main.size(), none);
    EXPECT_EQ(none.Area, nullptr);
}

TEST(MapState, ScoreRuleKeepsOnlyTheThirdScore)
{
    // The first two scores in the file are ignored and worked out from the third: a third of it
    // and two thirds, both rounded down. With 5 this gives 5 / 3 = 1 and 10 / 3 = 3; doubling the
    // rounded first score would give 2, so this case fixes the order of the steps.
    struct Case
    {
        const char* scores;
        int r1, r2, r3;
    } cases[] = {{"150\t250\t300", 100, 200, 300},   {"0\t0\t7", 2, 4, 7},
                 {"1\t2\t10000", 3333, 6666, 10000}, {"9\t9\t5", 1, 3, 5},
                 {"0\t0\t3000", 1000, 2000, 3000},   {"7\t8\t1000", 333, 666, 1000}};
    Content_Tables tables;
    for (const Case& c : cases) {
        // Stages count from 0 in the load call and from 1 in the file name, so stage 0 reads
        // Map_001.txt.
        Files files{{"Map_001.txt", Main_Text("", 1, c.scores)}};
        Map_State s;
        DATA_AREA holder;
        ASSERT_TRUE(s.Map_Load(0, holder, tables, Reader(files)));
        EXPECT_EQ(s.Get_Map_Grade_Score(0), c.r1) << c.scores;
        EXPECT_EQ(s.Get_Map_Grade_Score(1), c.r2) << c.scores;
        EXPECT_EQ(s.Get_Map_Grade_Score(2), c.r3) << c.scores;
        EXPECT_EQ(s.Get_Map_Target_Moves(), 30);
        EXPECT_EQ(s.Get_Map_Block_Kind_Count(), 6);
    }
}

TEST(MapState, LoadFillsHolderHeaderAndAreaList)
{
    Content_Tables tables = Tables();
    Files files = Write_All(Fixture(), 3);
    Map_State s;
    DATA_AREA holder;
    // Stage 2 is file number 3, the number the fixture was written under.
    ASSERT_TRUE(s.Map_Load(2, holder, tables, Reader(files)));
    ASSERT_NE(holder.Info, nullptr);
    ASSERT_EQ(holder.Count, 2);
    EXPECT_EQ(s.Get_Area_Total(), 2);
    EXPECT_EQ(s.Get_Area(0), 1);
    EXPECT_EQ(s.Get_Area(1), 4);
    // A position past the last area gives 0, which is also a valid area number, so the total has
    // to be checked first. The search in the other direction can tell: it gives -1 for a number
    // the stage does not have.
    EXPECT_EQ(s.Get_Area(2), 0);
    EXPECT_EQ(s.Find_Area(4), 1);
    EXPECT_EQ(s.Find_Area(0), -1);
    // 101 is the fixture's second goal and belongs to an object, which also makes the next
    // question but one come out true. 230 is no goal of this stage.
    EXPECT_TRUE(s.CHK_Target(101));
    EXPECT_FALSE(s.CHK_Target(230));
    EXPECT_TRUE(s.Is_Map_Target_Object());
    EXPECT_EQ(s.Get_Map_Target_Type(1), 101);
    EXPECT_EQ(s.Get_Map_Target_Count(0), 20);
    EXPECT_EQ(s.Get_Map_Target_Time(), 0);
    EXPECT_EQ(holder.Info[1].Monster_Total, 2);
    // These follow from the fixture: monster 3 attacks, monster 12 counts as a box, one object is
    // placed, and one cell has direction 201. No goal is 230, so the seed switch stays off.
    EXPECT_EQ(s.Get_IsEffect_Monster_Attack(), 1);
    EXPECT_EQ(s.Get_IsEffect_Box(), 1);
    EXPECT_EQ(s.Get_IsEffect_Object(), 1);
    EXPECT_EQ(s.Get_IsEffect_Direction(), 1);
    EXPECT_EQ(s.Get_IsEffect_Seed(), 0);
    s.Reset_Map_Tool();
    // After the reset there is one area with number 0, so position and number agree.
    EXPECT_EQ(s.Get_Area_Total(), 1);
    EXPECT_EQ(s.Find_Area(0), 0);
}

TEST(MapState, EffectSwitches)
{
    Content_Tables tables = Tables();
    auto main_with = [](const std::string& main_cell, const std::string& bottom_cell, const char* goals) {
        std::string t = Main_Text("[Bottom]\r\n" + Grid_Lines(std::stoi(bottom_cell)) + "[Top]\r\n" + Grid_Lines(0), 1,
                                  "0\t0\t300", goals);
        // Main_Text always puts ones into the main layer, so the wanted code is set afterwards.
        // The "Area" line in the search text makes sure that the main grid is hit and not a layer
        // below.
        return Replace(t, "Area\t0\r\n" + Grid_Lines(1), "Area\t0\r\n" + Grid_Lines(std::stoi(main_cell)));
    };
    // The seven numbers at the end of a case are in the order declared here. The seed switch comes
    // from the goals in the header alone, with no such cell on the board. A 30 only in the bottom
    // layer does not turn on the grail. A direction file full of 204 leaves its switch off, and
    // one with 201 turns it on. A monster the tables do not know is dropped before it can count.
    struct Case
    {
        const char* name;
        Files files;
        int seed, grail, crown, direction, attack, box, object;
    } cases[] = {
        {"seed goal", {{"Map_001.txt", main_with("1", "0", "230\t5\t1\t10\t0\t0")}}, 1, 0, 0, 0, 0, 0, 0},
        {"grail and crown below only",
         {{"Map_001.txt", main_with("1", "30", "1\t5\t0\t0\t0\t0")}},
         0,
         0,
         0,
         0,
         0,
         0,
         0},
        {"grail in main", {{"Map_001.txt", main_with("30", "0", "30\t1\t0\t0\t0\t0")}}, 0, 1, 0, 0, 0, 0, 0},
        {"crown in main", {{"Map_001.txt", main_with("100", "0", "100\t1\t0\t0\t0\t0")}}, 0, 0, 1, 0, 0, 0, 0},
        {"all down",
         {{"Map_001.txt", main_with("1", "0", "1\t1\t0\t0\t0\t0")}, {"Map_001_D.txt", "Area\t0\r\n" + Grid_Lines(204)}},
         0,
         0,
         0,
         0,
         0,
         0,
         0},
        {"flow left",
         {{"Map_001.txt", main_with("1", "0", "1\t1\t0\t0\t0\t0")}, {"Map_001_D.txt", "Area\t0\r\n" + Grid_Lines(201)}},
         0,
         0,
         0,
         1,
         0,
         0,
         0},
        {"attacker",
         {{"Map_001.txt", main_with("1", "0", "1\t1\t0\t0\t0\t0")},
          {"Map_001_M.txt", "[0 Area] Total\t1\r\n[0]\t3\t1\t1\r\n"}},
         0,
         0,
         0,
         0,
         1,
         0,
         0},
        {"book",
         {{"Map_001.txt", main_with("1", "0", "1\t1\t0\t0\t0\t0")},
          {"Map_001_M.txt", "[0 Area] Total\t1\r\n[0]\t12\t1\t1\r\n"}},
         0,
         0,
         0,
         0,
         0,
         1,
         0},
        {"unknown monster counts nothing",
         {{"Map_001.txt", main_with("1", "0", "1\t1\t0\t0\t0\t0")},
          {"Map_001_M.txt", "[0 Area] Total\t1\r\n[0]\t5\t1\t1\r\n"}},
         0,
         0,
         0,
         0,
         0,
         0,
         0},
        {"object",
         {{"Map_001.txt", main_with("1", "0", "1\t1\t0\t0\t0\t0")},
          {"Map_001_O.txt", "[0 Object] Total\t1\r\n[0]\t2\t0\t1\t1\r\n"}},
         0,
         0,
         0,
         0,
         0,
         0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Map_State s;
        s.Effect_Seed = s.Effect_Crown = s.Effect_Box = 1; // a previous stage's switches are cleared
        DATA_AREA holder;
        ASSERT_TRUE(s.Map_Load(0, holder, tables, Reader(c.files)));
        // All seven are compared in each case, so a switch that comes on together with the wrong
        // one is noticed too.
        EXPECT_EQ(s.Get_IsEffect_Seed(), c.seed);
        EXPECT_EQ(s.Get_IsEffect_Holygrail(), c.grail);
        EXPECT_EQ(s.Get_IsEffect_Crown(), c.crown);
        EXPECT_EQ(s.Get_IsEffect_Direction(), c.direction);
        EXPECT_EQ(s.Get_IsEffect_Monster_Attack(), c.attack);
        EXPECT_EQ(s.Get_IsEffect_Box(), c.box);
        EXPECT_EQ(s.Get_IsEffect_Object(), c.object);
    }
}

TEST(MapState, MissingSecondaryFilesLeaveThoseParts)
{
    Files files{{"Map_010.txt", Main_Text(kBoth, 2)}};
    Map_State s;
    DATA_AREA holder;
    // The main file is enough for a load. Each side file that the reader reports as missing leaves
    // its part empty.
    ASSERT_TRUE(s.Map_Load(9, holder, Content_Tables(), Reader(files)));
    ASSERT_EQ(holder.Count, 2);
    for (int i = 0; i < 2; ++i) {
        // Null, because a missing file is never handed to the direction reader, which would make a
        // grid even from an empty text.
        EXPECT_EQ(holder.Info[i].Direction_Grid, nullptr);
        EXPECT_EQ(holder.Info[i].Mask_Total, 0);
        EXPECT_EQ(holder.Info[i].Monster_Total, 0);
        EXPECT_EQ(holder.Info[i].Object_Total, 0);
    }
}

TEST(MapState, FailedLoadChangesNothing)
{
    Content_Tables tables = Tables();
    Files good = Write_All(Fixture(), 1);
    Map_State s;
    DATA_AREA holder;
    ASSERT_TRUE(s.Map_Load(0, holder, tables, Reader(good)));
    // The address is remembered, as the same address afterwards shows that the holder's areas were
    // not replaced, not even by equal ones.
    DATA_AREA_INFO* before = holder.Info.get();
    // A mark in the object list, which a simple load rewrites when it succeeds; it must survive
    // the failed ones.
    s.Map_Object_List[0] = 3;
    // Two ways to fail: no file at all, and a main file that is there but claims nine areas.
    for (const Files& bad :
         {Files{}, Files{{"Map_002.txt", Replace(good["Map_001.txt"], "Area_Total\t2", "Area_Total\t9")}}}) {
        EXPECT_FALSE(s.Map_Load(1, holder, tables, Reader(bad)));
        EXPECT_EQ(holder.Info.get(), before);
        EXPECT_EQ(holder.Count, 2);
        EXPECT_EQ(s.Get_Area_Total(), 2);
        EXPECT_EQ(s.Get_Map_Target_Moves(), 25);
        EXPECT_EQ(s.Get_IsEffect_Object(), 1);
        EXPECT_EQ(s.Map_Object_Index()[0], 3);
        // The simple load fails in the same way, returning 0. A successful one would clear the
        // moves, so the 25 shows that nothing is cleared before the file has proved readable.
        EXPECT_EQ(s.Map_Load_Simple(1, tables, Reader(bad)), 0);
        EXPECT_EQ(s.Get_Map_Target_Moves(), 25);
        EXPECT_EQ(s.Get_Map_Target_Type(0), 1);
        EXPECT_EQ(s.Map_Object_Index()[0], 3);
    }
}

TEST(MapState, SimpleLoadListsGoalObjectsOnceInFileOrder)
{
    Content_Tables tables;
    std::string o = "O\t20\r\ntitles\r\n";
    // The codes repeat after nine rows, so positions 1 and 10 are both 102. The list expected
    // below has both 1 and 10: repeats are found by position in the table, not by code.
    for (int i = 0; i < 20; ++i)
        o += "OBJ\t" + std::to_string(101 + i % 9) + "\t1\t1\ts\ta\tg\t1\t0\ti\t0\th\tb\t0\t0\t0\r\nstage titles\r\n";
    tables.Read_Object(o.data(), o.size());
    // Object 3 appears twice in the first area and again in the second, but is listed once, where
    // it was first met. That is also why 3 comes before 1.
    std::string objects = "[0 Object] Total\t3\r\n[0]\t3\t0\t0\t0\r\n[1]\t1\t0\t1\t1\r\n[2]\t3\t0\t2\t2\r\n"
                          "[1 Object] Total\t18\r\n[0]\t3\t1\t0\t0\r\n[1]\t25\t1\t0\t0\r\n";
    // Adds objects 4 to 19. With 3 and 1 already listed, 4 to 17 fill the 16 places.
    for (int i = 2; i < 18; ++i)
        objects += "[" + std::to_string(i) + "]\t" + std::to_string(i + 2) + "\t1\t0\t0\r\n";
    Files files{{"Map_001.txt", Main_Text(kBoth, 2, "1\t2\t300", "101\t2\t0\t0\t0\t0")}, {"Map_001_O.txt", objects}};
    Map_State s;
    // Values from an earlier stage, put here to see which of them a simple load replaces and which
    // it leaves.
    s.Map_Info.Move_Count = 99;
    s.Effect_Crown = 1;
    s.Area_ID[1] = 5;
    EXPECT_EQ(s.Map_Load_Simple(0, tables, Reader(files)), 1);
    EXPECT_EQ(s.Get_Map_Target_Type(0), 101);
    EXPECT_EQ(s.Get_Map_Target_Count(0), 2);
    // Only the goals are taken from the header. Moves and scores become 0 although the file has 30
    // and 300, so a full load is needed before play. The area total is new, but the effect
    // switches and the area numbers are still those of the earlier stage.
    EXPECT_EQ(s.Get_Map_Target_Moves(), 0);
    EXPECT_EQ(s.Get_Map_Grade_Score(2), 0);
    EXPECT_EQ(s.Get_Area_Total(), 2);
    EXPECT_EQ(s.Get_IsEffect_Crown(), 1);
    EXPECT_EQ(s.Get_Area(1), 5);
    const int32_t* list = s.Map_Object_Index();
    int32_t expect[16] = {3, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(list[i], expect[i]) << i; // 25 is past the table, 18 and 19 found no free slot
}

TEST(MapFile, SaveWritesTheSixFilesTheLoaderReads)
{
    namespace fs = std::filesystem;
    // The process number keeps two runs at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("kzq_map_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Map_Stage st = Fixture();
    // Returns how many files were written. The directory needs its closing slash, as it is put
    // straight in front of the file name.
    EXPECT_EQ(Map_File::Save(dir.string() + "/", 1001, st), 6);
    EXPECT_TRUE(fs::exists(dir / "Map_1001_O.txt"));
    // No temporary file may be left beside the finished one.
    EXPECT_FALSE(fs::exists(dir / "Map_1001_O.txt.tmp"));
    Map_State::File_Reader from_disk = [&dir](const std::string& name, std::string& text) {
        return eng::FileUtils::readWholeFile((dir / name).string(), text);
    };
    Map_State s;
    DATA_AREA holder;
    // Saving takes the number in the file name, loading the stage counted from 0, so 1001 is read
    // back as 1000.
    ASSERT_TRUE(s.Map_Load(1000, holder, Tables(), from_disk));
    ASSERT_EQ(holder.Count, 2);
    ASSERT_EQ(holder.Info[1].Object_Total, 1);
    EXPECT_EQ(holder.Info[1].Object_List[0].ID, 1);
    // A directory that does not exist gives a count of 0 and is not created.
    EXPECT_EQ(Map_File::Save((dir / "missing").string() + "/", 1, st), 0);
    fs::remove_all(dir);
}

// The check the lobby, the story and kzq --stage make before a stage: the
// files are found through the search paths, read, and keep the play rules.
TEST(MapFile, MapCheckFindsAndReadsTheMainFile)
{
    TempDir content;
    // The check looks for maps under Images in the content root, so the files have to lie there.
    std::filesystem::create_directories(content.file("Images"));
    auto write_all = [&content](const Files& files) {
        for (const auto& f : files)
            content.write("Images/" + f.first, f.second);
    };
    write_all(Write_All(Fixture(), 1));
    content.write("Images/Map_002.txt", Replace(Main_Text(""), "Area_Total\t1", "Area_Total\t7"));
    content.write("Images/Map_003.txt", "");
    write_all(Write_All(Fixture(), 1000));
    Files no_moves = Write_All(Fixture(), 5);
    // The search text starts with the line break, so it can match only at the beginning of the
    // line with 5 block kinds and 25 moves.
    no_moves["Map_005.txt"] = Replace(no_moves["Map_005.txt"], "\r\n5\t25\t", "\r\n5\t0\t");
    write_all(no_moves);
    Files empty_side = Write_All(Fixture(), 6);
    // The file is there but holds nothing, which is a fault.
    empty_side["Map_006_A.txt"] = "";
    write_all(empty_side);
    // The file utilities are one shared object. Clearing them first keeps paths of earlier tests
    // from supplying a map, and clearing them at the end keeps this temporary root from later
    // tests.
    eng::FileUtils::getInstance()->reset();
    eng::FileUtils::getInstance()->setContentRoot(content.path());
    struct Case
    {
        int stage;
        const char* error; // "" when it reads
    } cases[] = {
        {1, ""},
        {1000, ""},
        {2, "stage 2: cannot read Map_002.txt"}, // seven areas
        {3, "stage 3: cannot read Map_003.txt"}, // empty
        {4, "stage 4: cannot read Map_004.txt"}, // missing
        {5, "stage 5: Map_005.txt: moves 0, below 1"},
        {6, "stage 6: cannot read Map_006_A.txt"}, // there, and empty
    };
    for (const Case& c : cases) {
        const bool reads = c.error[0] == '\0';
        // Shows that the text is written only when there is an error; a caller may not read it
        // after a success.
        std::string error = "untouched";
        EXPECT_EQ(Content_Map_Check(c.stage, error), reads) << c.stage;
        EXPECT_EQ(error, reads ? "untouched" : c.error) << c.stage;
    }
    eng::FileUtils::getInstance()->reset();
}

// The play rules at the stage start: each kind of damage refused with the file
// and what is wrong, the map as written taken, a missing side file optional.
TEST(MapState, MapCheckRefusesEachDamageWithItsFileAndWhat)
{
    const Content_Tables tables = Tables();
    const Files good = Write_All(Fixture(), 1);
    const std::string main = good.at("Map_001.txt");
    struct Case
    {
        const char* file;
        std::string text;
        const char* line; // "" when taken
    };
    // Each case swaps one file of a good set. Block kinds are tried just below 3 and just above 6,
    // moves at 0 and below. A side file that cannot be read is refused, be it cut short, empty or
    // nonsense. The last two damaged area lists can be read but not played: with no mask an area
    // has no cell in play, and with a mask but no spawn point no block could enter it.
    const Case cases[] = {
        {"Map_001.txt", Replace(main, "\r\n5\t25\t", "\r\n2\t25\t"),
         "stage 1: Map_001.txt: block kinds 2, outside 3-6"},
        {"Map_001.txt", Replace(main, "\r\n5\t25\t", "\r\n7\t25\t"),
         "stage 1: Map_001.txt: block kinds 7, outside 3-6"},
        {"Map_001.txt", Replace(main, "\r\n5\t25\t", "\r\n5\t0\t"), "stage 1: Map_001.txt: moves 0, below 1"},
        {"Map_001.txt", Replace(main, "\r\n5\t25\t", "\r\n5\t-3\t"), "stage 1: Map_001.txt: moves -3, below 1"},
        {"Map_001_D.txt", "Area\t0\r\n1\t2\r\n", "stage 1: cannot read Map_001_D.txt"},
        {"Map_001_A.txt", "", "stage 1: cannot read Map_001_A.txt"},
        {"Map_001_M.txt", "garbage\r\n", "stage 1: cannot read Map_001_M.txt"},
        {"Map_001_A.txt",
         "Area\t0\r\nArea_Mask_Total\t0\r\nArea_Block_Create_Total\t0\r\nArea_Block_Connect_Total\t0\r\n"
         "Area_Block_Box_Total\t0\r\nArea\t1\r\nArea_Mask_Total\t0\r\nArea_Block_Create_Total\t0\r\n"
         "Area_Block_Connect_Total\t0\r\nArea_Block_Box_Total\t0\r\n",
         "stage 1: Map_001_A.txt: area 0 has no cell in play"},
        {"Map_001_A.txt",
         "Area\t0\r\nArea_Mask_Total\t1\r\n0\t0\t0\t8\t8\r\nArea_Block_Create_Total\t0\r\nArea_Block_Connect_Total\t0\r\n"
         "Area_Block_Box_Total\t0\r\nArea\t1\r\nArea_Mask_Total\t1\r\n0\t0\t0\t8\t8\r\nArea_Block_Create_Total\t1\r\n"
         "0\t8\t0\r\nArea_Block_Connect_Total\t0\r\nArea_Block_Box_Total\t0\r\n",
         "stage 1: Map_001_A.txt: area 0 has no spawn point"},
        {"Map_001.txt", main, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Files files = good;
        files[c.file] = c.text;
        Map_Fault fault;
        // The check must pass exactly when the expected line is empty. It takes the stage counted
        // from 0, while the line is given the number to show, here 1.
        EXPECT_EQ(Map_State::Map_Check(0, tables, Reader(files), fault), *c.line == 0);
        EXPECT_EQ(fault ? fault.Line(1) : std::string(), c.line);
    }
    // the direction, monster, tile and object files may be missing; the map still plays
    Files fewer = good;
    // The area list is not among them, since it holds the masks and spawn points without which an
    // area is refused above.
    for (const char* name : {"Map_001_D.txt", "Map_001_M.txt", "Map_001_T.txt", "Map_001_O.txt"})
        fewer.erase(name);
    Map_Fault fault;
    EXPECT_TRUE(Map_State::Map_Check(0, tables, Reader(fewer), fault)) << fault.Line(1);
    // without any side file the map still loads
    Files only_main{{"Map_001.txt", main}};
    // Loading asks for less than the check: it takes a map that has no area list, so a successful
    // load does not mean the stage can be played.
    Map_State s;
    DATA_AREA holder;
    EXPECT_TRUE(s.Map_Load(0, holder, tables, Reader(only_main)));
}

// Given the monsters' sizes, a monster whose square leaves the grid where it
// stands is a fault of the monster file; without them (the stage start) it
// is none, as it is for an id the tables do not know.
TEST(MapRules, AMonsterLeavingTheGridIsAFaultWhereTheSizesAreKnown)
{
    Content_Tables sizes;
    // Sizes 2, 3 and 5 were picked because the square lies differently around the monster's cell.
    // It starts (size - 1) / 2 cells before it: 0 for size 2, 1 for size 3 and 2 for size 5.
    const std::string m = "M\t3\r\ntitles\r\n9\tfrog\t2\t2\t8\t0\t0\t0\t4\t0\t0\t0\t0\t0\t1\r\n"
                          "12\tbear\t3\t3\t8\t0\t0\t0\t4\t0\t0\t0\t0\t0\t1\r\n"
                          "15\tboss\t5\t5\t8\t0\t0\t0\t4\t0\t0\t0\t0\t0\t1\r\n";
    sizes.Read_Monster(m.data(), m.size());
    // Worked through: size 2 at x 7 covers 7 and 8 and fits, at 8 it would need 9. Size 3 at 0
    // would need -1, at 7 it covers 6 to 8. Size 5 at 2 covers 0 to 4, at 7 it would reach 9. Id
    // 40 is in no table and has no size, so it passes, as does a free slot.
    const struct
    {
        int id, x, y;
        bool fits;
    } cases[] = {
        {9, 0, 0, true},
        {9, 7, 7, true},
        {9, 8, 0, false},
        {9, 0, 8, false},
        {12, 0, 0, false},
        {12, 1, 1, true},
        {12, 7, 7, true},
        {12, 8, 4, false},
        {15, 2, 2, true},
        {15, 7, 4, false},
        {15, 0, 0, false},
        {40, 0, 0, true},
        {MAP_MONSTER_FREE, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
        Map_Stage st;
        st.Info = MAP_INFO{};
        // Kinds, moves, a mask over the whole grid and one spawn point satisfy the other rules, so
        // that a fault found below can only come from the monster.
        st.Info.Block_Kind_Count = 5;
        st.Info.Move_Count = 20;
        st.Area_Total = 1;
        st.Area.reset(new DATA_AREA_INFO[1]);
        DATA_AREA_INFO& a = st.Area[0];
        a.Mask_Total = 1;
        a.Mask_From.reset(new MAP_POINT[1]{{0, 0}});
        a.Mask_To.reset(new MAP_POINT[1]{{8, 8}});
        a.Create_Total = 1;
        a.Create_Point.reset(new MAP_POINT[1]{{8, 0}});
        a.Monster_Total = 2;
        // The monster under test sits behind a free slot, so the check has to pass over that slot
        // and go on instead of stopping there.
        a.Monster_List.reset(
            new MAP_MONSTER[2]{{MAP_MONSTER_FREE, 0, 0}, {c.id, static_cast<uint8_t>(c.x), static_cast<uint8_t>(c.y)}});
        // A fault is true when something is wrong, so false here means the map is accepted, even
        // in the cases that do not fit.
        EXPECT_FALSE(Map_Rules_Check(st));
        const Map_Fault f = Map_Rules_Check(st, &sizes);
        EXPECT_EQ(!f, c.fits) << f.Line(4);
        if (!c.fits)
            EXPECT_EQ(f.Line(4).rfind("stage 4: Map_004_M.txt: area 0: monster " + std::to_string(c.id), 0), 0u)
                << f.Line(4);
    }
}
