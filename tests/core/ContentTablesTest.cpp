/*
 * Feeds table texts from memory to the readers and checks the records that come out. Table_Reader
 * splits a text into lines and fields; Content_Tables builds its monsters, tiles, objects and
 * hidden areas from such texts and hands them out by position or ID. Much of the checking is about
 * texts that do not keep their word: wrong counts, cut files, overlong lines and repeated IDs. The
 * last test reads the fixture files the same way.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/data/Content_Tables.h"
#include "core/data/Table_Reader.h"
#include "platform/files/FileUtils.h"

namespace {

// The reader is passed as a member pointer, so one helper serves all tables. The length goes along
// with the text, so the readers need no terminator.
void Read(Content_Tables& t, void (Content_Tables::*reader)(const char*, size_t), const std::string& text)
{
    (t.*reader)(text.data(), text.size());
}

// The layout is a line with the total, a title line and then the rows. ID 0 appears twice with
// different names and sizes, to show which row a lookup finds.
const char* kMonsters = "Monster_Total\t3\r\n"
                        "ID\tName\tW\tH\tHP\tLead\tX\tY\tDelay\tType\tFly\tGap\tHit\tRotate\tCount\r\n"
                        "0\tmon_slime\t1\t1\t5\t35\t-10\t40\t3\t2\t50\t12\t30\t720\t4\r\n"
                        "12\tbook_red\t2\t2\t9\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n"
                        "0\tmon_other\t3\t3\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n";

} // namespace

TEST(TableReader, SplitsAtRunsOfTabsAndReadsLeadingIntegers)
{
    // The leading tab makes no empty field and the double tab counts as one, so three fields
    // remain. The last line has no line end and must still be read.
    std::string text = "\tab\t\t12x\t-7\r\nnext";
    Table_Reader in(text.data(), text.size());
    ASSERT_TRUE(in.Next_Line());
    EXPECT_EQ(in.Field_Count(), 3);
    EXPECT_STREQ(in.Field(0), "ab");
    // Text without leading digits reads as 0, while 12x gives the 12 before the letter.
    EXPECT_EQ(in.Int(0), 0);
    EXPECT_EQ(in.Int(1), 12);
    EXPECT_EQ(in.Int(2), -7);
    // A field past the last is an empty text, not null, so short rows can be read without checking
    // the count first.
    EXPECT_STREQ(in.Field(3), "");
    ASSERT_TRUE(in.Next_Line());
    EXPECT_STREQ(in.Field(0), "next");
    EXPECT_FALSE(in.Next_Line());
    EXPECT_EQ(in.Field_Count(), 0);
}

TEST(TableReader, LoneCrStopsTheTextAndHugeNumbersClamp)
{
    // The number is past the int range and must stop at its top. A carriage return without a line
    // feed ends the text there, so "more" is never delivered.
    std::string text = "99999999999\rmore\r\n";
    Table_Reader in(text.data(), text.size());
    ASSERT_TRUE(in.Next_Line());
    EXPECT_EQ(in.Int(0), INT32_MAX);
    EXPECT_FALSE(in.Next_Line());
    // Asked again, the reader stays at the end and does not resume behind the carriage return.
    EXPECT_FALSE(in.Next_Line());
}

TEST(TableReader, OverlongLineIsCutAndTheNextLineStillFollows)
{
    // The first line is far longer than the line buffer. One place goes to the terminator, so
    // LINE_SIZE - 1 characters survive, and the rest of that line, with its second field, must be
    // dropped rather than returned as a line of its own.
    std::string text(10000, 'x');
    text += "\tlost\r\n7\r\n";
    Table_Reader in(text.data(), text.size());
    ASSERT_TRUE(in.Next_Line());
    EXPECT_EQ(std::strlen(in.Field(0)), static_cast<size_t>(Table_Reader::LINE_SIZE - 1));
    ASSERT_TRUE(in.Next_Line());
    EXPECT_EQ(in.Int(0), 7);
}

TEST(ContentTables, MonsterRowsHundredthsAndFirstOfDuplicateIds)
{
    Content_Tables t;
    Read(t, &Content_Tables::Read_Monster, kMonsters);
    ASSERT_EQ(t.Get_Monster_Count_Total(), 3);
    // This looks up by ID, not by position. Both rows 0 and 2 have ID 0; the width of 1 below
    // proves that the first was found, since the other is 3 wide.
    const Monster_Info* m = t.Get_MONSTER_INFO(0);
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->Name, "mon_slime");
    EXPECT_STREQ(m->SPR_Name, "mon_slime");
    EXPECT_EQ(m->Width, 1);
    EXPECT_EQ(m->HP, 5);
    // Times are written in hundredths, so 35 becomes 0.35 and the fly time of 50 becomes 0.5. The
    // offsets and the rotation are taken unscaled, and the delay stays a whole number.
    EXPECT_FLOAT_EQ(m->AT_Lead_Time, 35 * 0.01f);
    EXPECT_FLOAT_EQ(m->AT_X, -10.0f);
    EXPECT_FLOAT_EQ(m->AT_Y, 40.0f);
    EXPECT_EQ(m->AT_Delay, 3);
    EXPECT_EQ(m->AT_Type, 2);
    EXPECT_FLOAT_EQ(m->AT_Fly_Time, 0.5f);
    EXPECT_FLOAT_EQ(m->AT_Gap_Time, 12 * 0.01f);
    EXPECT_FLOAT_EQ(m->AT_Hit_Time, 30 * 0.01f);
    EXPECT_FLOAT_EQ(m->AT_Rotate, 720.0f);
    EXPECT_EQ(m->AT_Count, 4);
    // Lookup by ID and by position must reach the same record, not a copy.
    EXPECT_EQ(t.Get_MONSTER_INFO(12), t.Get_MONSTER_Index(1));
    EXPECT_EQ(t.Get_MONSTER_INFO(7), nullptr);
    EXPECT_EQ(t.Get_MONSTER_Index(-1), nullptr);
    EXPECT_EQ(t.Get_MONSTER_Index(3), nullptr);
}

// A total of zero or less reads no rows even when some follow, and -2 is reported as it stands. A
// total of 5 with two rows comes down to 2.
TEST(ContentTables, CountsThatDoNotMatchTheRows)
{
    struct Case
    {
        const char* text;
        int count;
    } cases[] = {
        {"T\t0\r\ntitles\r\n1\ta\t1\t1\r\n", 0},
        {"T\t-2\r\ntitles\r\n1\ta\t1\t1\r\n", -2},
        // a cut file keeps only the rows it has
        {"T\t5\r\ntitles\r\n1\ta\t1\t1\r\n2\tb\t2\t2\r\n", 2},
        {"", 0},
    };
    for (const Case& c : cases) {
        Content_Tables t;
        Read(t, &Content_Tables::Read_Tile, c.text);
        EXPECT_EQ(t.Get_Tile_Total(), c.count) << c.text;
        // Asks for the first position past the rows, or for position 0 when the count is zero or
        // negative.
        EXPECT_EQ(t.Get_TILE_INFO(c.count > 0 ? c.count : 0), nullptr);
    }
}

TEST(ContentTables, TilesAndTheirRangeCheck)
{
    Content_Tables t;
    Read(t, &Content_Tables::Read_Tile,
         "Tile_Total\t2\r\nID\tName\tW\tH\r\n4\ttile_grass\t1\t1\r\n9\ttile_big\t3\t3\r\n");
    ASSERT_EQ(t.Get_Tile_Total(), 2);
    // Tiles are fetched by position: 1 is the second row, whose ID is 9.
    EXPECT_EQ(t.Get_TILE_INFO(1)->ID, 9);
    EXPECT_STREQ(t.Get_TILE_INFO(1)->SPR_Name, "tile_big");
    EXPECT_EQ(t.Get_TILE_INFO(1)->Height, 3);
    EXPECT_EQ(t.Get_TILE_INFO(-1), nullptr);
    EXPECT_EQ(t.Get_TILE_INFO(2), nullptr);
}

TEST(ContentTables, ObjectWithoutStagesStillSkipsItsTitleLine)
{
    // Object 101 announces no stages but still has a stage title line. If that line were not
    // consumed, it would be taken for the next object and 102 would be lost.
    std::string text =
        "Object_Total\t2\r\n"
        "titles\r\n"
        "OBJ\t101\t2\t2\tobj_pot\tpot_\tpot_get_\t6\t0\ticon_pot.png\t900\thit.wav\tbreak.wav\t1\t2\t3\r\n"
        "stage titles\r\n"
        "OBJ\t102\t3\t2\tobj_jar\tjar_\tjar_get_\t6\t2\ticon_jar.png\t901\thit2.wav\tbreak2.wav\t0\t0\t0\r\n"
        "stage titles\r\n"
        "S0\ts1.wav\t4\t10\t-20\t5\r\n"
        "S1\ts2.wav\t5\t0\t0\t0\r\n";
    Content_Tables t;
    Read(t, &Content_Tables::Read_Object, text);
    ASSERT_EQ(t.Get_Object_Total(), 2);
    const Object_Info* a = t.Get_OBJECT_INFO(0);
    EXPECT_EQ(a->ID, 101);
    EXPECT_EQ(a->Stage_Count, 0);
    EXPECT_TRUE(a->Stage_Info.empty());
    EXPECT_STREQ(a->Icon_Name, "icon_pot.png");
    EXPECT_EQ(a->Extra[2], 3);
    const Object_Info* b = t.Get_OBJECT_INFO(1);
    EXPECT_EQ(b->ID, 102);
    EXPECT_EQ(b->Width, 3);
    EXPECT_EQ(b->HP, 6);
    EXPECT_STREQ(b->SPR_Name, "obj_jar");
    EXPECT_STREQ(b->ANI_Name, "jar_");
    EXPECT_STREQ(b->Get_ANI_Name, "jar_get_");
    EXPECT_EQ(b->Name_Text, 901);
    EXPECT_STREQ(b->Break_Sound, "break2.wav");
    ASSERT_EQ(b->Stage_Count, 2);
    ASSERT_EQ(b->Stage_Info.size(), 2u);
    EXPECT_STREQ(b->Stage_Info[0].Sound, "s1.wav");
    EXPECT_EQ(b->Stage_Info[0].Part_Kind, 4);
    EXPECT_EQ(b->Stage_Info[0].X, 10);
    EXPECT_EQ(b->Stage_Info[0].Y, -20);
    // Any non-zero flag is stored as 1; the text has 5 here.
    EXPECT_EQ(b->Stage_Info[0].Flag, 1);
    EXPECT_EQ(b->Stage_Info[1].Flag, 0);
    EXPECT_EQ(t.Get_OBJECT_INFO(2), nullptr);
}

TEST(ContentTables, ObjectStagesCutShortFollowTheList)
{
    // The object announces a million stages and brings one. The count must follow the list, so
    // that a loop up to Stage_Count stays inside it.
    std::string text = "Object_Total\t1\r\ntitles\r\nOBJ\t103\t1\t1\ta\tb\tc\t3\t1000000\ti\t1\th\tb\t0\t0\t0\r\n"
                       "stage titles\r\nS0\ts.wav\t1\t0\t0\t0\r\n";
    Content_Tables t;
    Read(t, &Content_Tables::Read_Object, text);
    ASSERT_EQ(t.Get_Object_Total(), 1);
    EXPECT_EQ(t.Get_OBJECT_INFO(0)->Stage_Count, 1);
    EXPECT_EQ(t.Get_OBJECT_INFO(0)->Stage_Info.size(), 1u);
}

TEST(ContentTables, LongTextFieldsAreCut)
{
    // Of 600 characters 255 are kept, and the row still counts as a tile.
    std::string name(600, 'n');
    std::string text = "T\t1\r\ntitles\r\n1\t" + name + "\t1\t1\r\n";
    Content_Tables t;
    Read(t, &Content_Tables::Read_Tile, text);
    ASSERT_EQ(t.Get_Tile_Total(), 1);
    EXPECT_EQ(std::strlen(t.Get_TILE_INFO(0)->SPR_Name), 255u);
}

TEST(ContentTables, HiddenAreasAndTheirFoundFlags)
{
    // The first line is skipped unread. Each area is then a head row, a title line, seven items
    // and a closing line.
    std::string text = "skipped\r\n";
    for (int a = 0; a < 5; ++a) {
        // The numbers follow from the area, so area 4 has the texts 704 and 804 and starts at 1000
        // + 10 * 4 = 1040.
        text += "AREA\tha_" + std::to_string(a) + ".png\t" + std::to_string(700 + a) + "\t" + std::to_string(800 + a) +
                "\t" + std::to_string(1000 + 10 * a) + "\t11\t12\t13\t14\r\n";
        text += "titles\r\n";
        for (int i = 0; i < 7; ++i)
            text += "ITEM\t" + std::to_string(a * 10 + i) + "\ticon_" + std::to_string(i) + "\tspr_" +
                    std::to_string(i) + "\t" + std::to_string(i * 3) + "\t" + std::to_string(-i) + "\r\n";
        text += "----\r\n";
    }
    Content_Tables t;
    Read(t, &Content_Tables::Read_HA, text);
    // The last area is checked because it comes out right only if each area before it used up
    // exactly its own lines.
    const HA_Info* h = t.Get_HA_INFO(4);
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(h->SPR_Name, "ha_4.png");
    EXPECT_EQ(h->Name_Text, 704);
    EXPECT_EQ(h->Info_Text, 804);
    EXPECT_EQ(h->Stage_Start, 1040);
    // The row has no column for this; the 10 is already there in a fresh table.
    EXPECT_EQ(h->Stage_Count, 10);
    EXPECT_EQ(h->Part_ID[3], 14);
    // The last item of area 4 has the text 4 * 10 + 6 = 46, and lies at 6 * 3 = 18 and -6.
    EXPECT_EQ(h->Item[6].Name_Text, 46);
    EXPECT_STREQ(h->Item[6].Icon_Name, "icon_6");
    EXPECT_STREQ(h->Item[6].SPR_Name, "spr_6");
    EXPECT_EQ(h->Item[6].X, 18);
    EXPECT_EQ(h->Item[6].Y, -6);
    EXPECT_EQ(t.Get_HA_INFO(5), nullptr);
    EXPECT_EQ(t.Get_HA_INFO(-1), nullptr);
}

TEST(ContentTables, FreshTablesAndFixedRecords)
{
    // Nothing is read here: monsters are empty, while the hidden areas and backgrounds already
    // hold their fixed values.
    Content_Tables t;
    EXPECT_EQ(t.Get_Monster_Count_Total(), 0);
    EXPECT_EQ(t.Get_MONSTER_INFO(0), nullptr);
    EXPECT_EQ(t.Get_HA_INFO(0)->Stage_Count, 10);
    EXPECT_STREQ(t.BG_HA[0].File_Name, "bg_lobby_01_in.jpg");
    EXPECT_STREQ(t.BG_Chapter[4].File_Name, "bg_lobby_05.jpg");
    EXPECT_FLOAT_EQ(t.BG_Chapter[4].Width, 679.0f);
    EXPECT_FLOAT_EQ(t.BG_Chapter[4].Height, 1020.0f);
    // The rewards are filled by this call. There are three, each pairing a low part ID with one
    // 5000 higher in the two checked here.
    t.Set_CR_Rewards();
    ASSERT_NE(t.Get_CR_REWARD_INFO(2), nullptr);
    EXPECT_EQ(t.Get_CR_REWARD_INFO(0)->Part_ID[0], 2);
    EXPECT_EQ(t.Get_CR_REWARD_INFO(0)->Part_ID[1], 5002);
    EXPECT_EQ(t.Get_CR_REWARD_INFO(2)->Part_ID[0], 4);
    EXPECT_EQ(t.Get_CR_REWARD_INFO(2)->Part_ID[1], 5004);
    EXPECT_EQ(t.Get_CR_REWARD_INFO(3), nullptr);
}

namespace {

std::string Fixture_Text(const std::string& name)
{
    std::string s;
    eng::FileUtils::readWholeFile(std::string(KZQ_FIXTURES_DIR) + "/" + name, s);
    return s;
}

} // namespace

TEST(ContentTables, FixtureTablesRead)
{
    Content_Tables t;
    std::string m = Fixture_Text("tables/Monster.txt");
    std::string tl = Fixture_Text("tables/Tile.txt");
    std::string o = Fixture_Text("tables/Object.txt");
    std::string h = Fixture_Text("tables/HA_Item.txt");
    // Stops before the readers run if a fixture gave no text, so a missing file is not mistaken
    // for a bad reader.
    ASSERT_FALSE(m.empty() || tl.empty() || o.empty() || h.empty());
    t.Read_Monster(m.data(), m.size());
    t.Read_Tile(tl.data(), tl.size());
    t.Read_Object(o.data(), o.size());
    t.Read_HA(h.data(), h.size());
    EXPECT_EQ(t.Get_Monster_Count_Total(), 3);
    // With three rows, position 3 would be out of range, so this can only succeed as a lookup by
    // ID.
    EXPECT_STREQ(t.Get_MONSTER_INFO(3)->Name, "mon_slime");
    EXPECT_EQ(t.Get_Tile_Total(), 3);
    ASSERT_EQ(t.Get_Object_Total(), 2);
    EXPECT_EQ(t.Get_OBJECT_INFO(0)->Stage_Count, 3);
    EXPECT_EQ(t.Get_OBJECT_INFO(1)->ID, 102);
    EXPECT_EQ(t.Get_HA_INFO(4)->Stage_Start, 1040);
    EXPECT_STREQ(t.Get_HA_INFO(4)->Item[6].SPR_Name, "ha_item_4_6.png");
}
