// Content tables that are empty, cut, wrongly typed or written with LF line ends
// are said, one line a fault, naming the file and the line; good ones say nothing.
#include "Core_Test.h"

#include "core/data/Content_Tables.h"

#include <sstream>
#include <vector>

namespace {

const char* const kMonsterHead = "Monster_Total\t1\r\n"
                                 "ID\tName\tW\tH\tHP\tLead\tX\tY\tDelay\tType\tFly\tGap\tHit\tRotate\tCount\r\n";
const char* const kMonsterRow = "0\tmon_slime\t2\t2\t12\t40\t0\t30\t3\t0\t50\t10\t30\t360\t2\r\n";
const char* const kObjectHead = "Object_Total\t1\r\n"
                                "Label\tID\tW\tH\tSPR\tANI\tGET\tHP\tStages\tIcon\tName\tHit\tBreak\tE1\tE2\tE3\r\n";
const char* const kArea = "AREA_0\tha_area_01.png\t550\t555\t1000\t11\t1001\t2001\t3001\r\n";
const char* const kEditHead = "20170530\r\nabout\r\n0\r\n";
// The ID and 14 languages make 15 columns, with English last. Text_Row must keep to the same
// number.
const char* const kTextHead = "TEXT_DATA\t1\r\nID\tKo\tJa\tFr\tRu\tPt\tDe\tEs\tTh\tIt\tId\tVi\tZh\tTw\tEn\r\n";

// Drops every CR and nothing else, so the line ends are the only fault left in an otherwise good
// table.
std::string Lf_Only(std::string text)
{
    std::string out;
    for (char c : text)
        if (c != '\r')
            out += c;
    return out;
}

// The row of a text table with the same text in all 14 language columns.
std::string Text_Row(const char* id, const char* text)
{
    std::string row = id;
    for (int l = 0; l < 14; ++l)
        row += std::string("\t") + text;
    return row + "\r\n";
}

// Picks the entry point a case is read through, because texts, settings and parts each have a
// reader apart from the one for the game tables.
enum Loader { TABLES, TEXTS, SETTINGS, PARTS };

void Load(Loader loader)
{
    switch (loader) {
    // This one call reads the monsters, tiles, objects and hidden areas together. Tables a case
    // does not write can therefore add lines of their own to the log, and Said_Of has to sort them
    // out.
    case TABLES: G.Info.Init_Game_Info(); break;
    // Languages count from 0, so 13 is the last one, column 15 of the row. A row that stops after
    // its second column does not reach it and is said as "2 of 15 columns".
    case TEXTS: G.Text.Set_Country(13); break;
    case SETTINGS: G.Load_Edit(); break;
    case PARTS: G.Info.Read_Parts_Info(); break;
    }
}

// The lines of the log that speak of file.
std::vector<std::string> Said_Of(const std::string& log, const std::string& file)
{
    std::vector<std::string> out;
    std::istringstream in(log);
    // The prefix "kzq: " is five characters long, and the space behind the file name belongs to
    // the match. A line such as "kzq: content table Monster.txt cannot be read" does not start
    // with the name and is passed over. The lines are returned from the file name on, the way the
    // cases spell them.
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, 5 + file.size() + 1, "kzq: " + file + " ") == 0)
            out.push_back(line.substr(5));
    return out;
}

// Adds nothing to its base; it only gives these tests a suite name of their own.
class Damaged_Tables : public Core_Content_Test
{
};

} // namespace

// Writes one damaged file per case, runs its reader and compares what was logged about that file.
// The vectors must be equal, so a fault that is missing, extra or out of order fails the case.
TEST_F(Damaged_Tables, EachFaultIsSaidWithItsFileAndLine)
{
    // A std::string, because two character pointers cannot be joined with +. The cases that start
    // with a pointer wrap one side for the same reason.
    const std::string head(kMonsterHead);
    const struct
    {
        const char* Name;
        const char* File;
        // Holds the whole file as the reader gets it, with CR and TAB written out, since the line
        // ends are themselves under test.
        std::string Bytes;
        Loader By;
        std::vector<std::string> Said;
    } cases[] = {
        {"monsters with LF line ends",
         "Monster.txt",
         Lf_Only(head + kMonsterRow),
         TABLES,
         {"Monster.txt yields no row: its lines end in LF only, and CR LF is due"}},
        {"empty monsters", "Monster.txt", "", TABLES, {"Monster.txt is empty; it yields no row"}},
        {"monsters with only their header", "Monster.txt", head, TABLES, {"Monster.txt yields no row"}},
        {"a monster count of 0",
         "Monster.txt",
         "Monster_Total\t0\r\nID\r\n" + std::string(kMonsterRow),
         TABLES,
         {"Monster.txt yields no row"}},
        {"a monster count that is a word",
         "Monster.txt",
         "Monster_Total\tthree\r\nID\r\n" + std::string(kMonsterRow),
         TABLES,
         {"Monster.txt line 1: column 2 \"three\" is not a number", "Monster.txt yields no row"}},
        {"a monster row short of its columns",
         "Monster.txt",
         head + "0\tmon_slime\t2\t2\r\n",
         TABLES,
         {"Monster.txt line 3: 4 of 15 columns"}},
        {"a monster's hit points that are not a number",
         "Monster.txt",
         head + "0\tmon_slime\t2\t2\tx12\t40\t0\t30\t3\t0\t50\t10\t30\t360\t2\r\n",
         TABLES,
         {"Monster.txt line 3: column 5 \"x12\" is not a number"}},
        {"monsters cut short",
         "Monster.txt",
         "Monster_Total\t3\r\nID\r\n" + std::string(kMonsterRow),
         TABLES,
         {"Monster.txt line 3: the table ends after 1 of 3 rows"}},
        {"a flood of short rows",
         "Monster.txt",
         "Monster_Total\t8\r\nID\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n",
         TABLES,
         {"Monster.txt line 3: 1 of 15 columns", "Monster.txt line 4: 1 of 15 columns",
          "Monster.txt line 5: 1 of 15 columns", "Monster.txt line 6: 1 of 15 columns",
          "Monster.txt line 7: 1 of 15 columns", "Monster.txt line 8: more faults follow, not said"}},
        {"monster skeletons outside the search paths",
         "Monster.txt",
         "Monster_Total\t3\r\nID\r\n"
         "0\t../mon\t2\t2\t12\t40\t0\t30\t3\t0\t50\t10\t30\t360\t2\r\n"
         "1\tmon\\slime\t2\t2\t12\t40\t0\t30\t3\t0\t50\t10\t30\t360\t2\r\n"
         "2\t/mon\t2\t2\t12\t40\t0\t30\t3\t0\t50\t10\t30\t360\t2\r\n",
         TABLES,
         {"Monster.txt line 3: skeleton name \"../mon\" is not a plain file name; no skeleton is built",
          "Monster.txt line 4: skeleton name \"mon\\slime\" is not a plain file name; no skeleton is built",
          "Monster.txt line 5: skeleton name \"/mon\" is not a plain file name; no skeleton is built"}},
        {"a tile row short and one wide in words",
         "Tile.txt",
         "Tile_Total\t2\r\nID\tName\tW\tH\r\n0\ttile_grass.png\t1\r\n1\ttile_pond.png\twide\t1\r\n",
         TABLES,
         {"Tile.txt line 3: 3 of 4 columns", "Tile.txt line 4: column 3 \"wide\" is not a number"}},
        {"tiles with LF line ends",
         "Tile.txt",
         "Tile_Total\t1\nID\tName\tW\tH\n0\ttile_grass.png\t1\t1\n",
         TABLES,
         {"Tile.txt yields no row: its lines end in LF only, and CR LF is due"}},
        {"an object whose damage stages are cut",
         "Object.txt",
         std::string(kObjectHead) +
             "OBJ_POT\t101\t2\t2\tobj_pot\tpot_\tpot_get_\t6\t2\ticon.png\t560\thit.wav\tbreak.wav\t0\t0\t0\r\n"
             "Label\tSound\tPart\tX\tY\tFlag\r\n"
             "STAGE_1\tcrack.wav\t1\tleft\t20\t0\r\n",
         TABLES,
         {"Object.txt line 5: column 4 \"left\" is not a number",
          "Object.txt line 5: the table ends after 1 of 2 damage stages"}},
        {"an object short of its columns, its skeleton in a folder",
         "Object.txt",
         std::string(kObjectHead) + "OBJ_POT\t101\t2\t2\tart/obj_pot\tpot_\r\nLabel\r\n",
         TABLES,
         {"Object.txt line 3: 6 of 16 columns",
          "Object.txt line 3: skeleton name \"art/obj_pot\" is not a plain file name; no skeleton is built"}},
        {"hidden areas with LF line ends",
         "HA_Item.txt",
         Lf_Only(std::string("Hidden areas\r\n") + kArea),
         TABLES,
         {"HA_Item.txt yields no row: its lines end in LF only, and CR LF is due"}},
        {"hidden areas cut inside the first",
         "HA_Item.txt",
         std::string("Hidden areas\r\n") + kArea + "Label\r\nITEM_0\t510\ticon.png\titem.png\t120\r\n",
         TABLES,
         {"HA_Item.txt line 4: 5 of 6 columns", "HA_Item.txt line 4: the table ends inside area 0"}},
        {"a hidden area's name text in words",
         "HA_Item.txt",
         "Hidden areas\r\nAREA_0\tha_area_01.png\tfive\t555\t1000\t11\t1001\t2001\t3001\r\n",
         TABLES,
         {"HA_Item.txt line 2: column 3 \"five\" is not a number", "HA_Item.txt line 2: the table ends inside area 0"}},
        {"texts with LF line ends",
         "Text_Data.txt",
         Lf_Only(kTextHead + Text_Row("0", "Loading")),
         TEXTS,
         {"Text_Data.txt yields no row: its lines end in LF only, and CR LF is due"}},
        {"texts with only their header", "Text_Data.txt", kTextHead, TEXTS, {"Text_Data.txt yields no row"}},
        {"a text count of 0",
         "Text_Data.txt",
         "TEXT_DATA\t0\r\nID\r\n" + Text_Row("0", "Loading"),
         TEXTS,
         {"Text_Data.txt yields no row"}},
        {"a text row without the language's column",
         "Text_Data.txt",
         std::string(kTextHead) + "0\tLoading\r\n",
         TEXTS,
         {"Text_Data.txt line 3: 2 of 15 columns"}},
        {"a text id in words",
         "Text_Data.txt",
         kTextHead + Text_Row("zero", "Loading"),
         TEXTS,
         {"Text_Data.txt line 3: column 1 \"zero\" is not a number"}},
        {"settings with LF line ends",
         "KZQ_Edit.txt",
         "20170530\nabout\n0\n2\n100\n5\n",
         SETTINGS,
         {"KZQ_Edit.txt yields no row: its lines end in LF only, and CR LF is due"}},
        {"a settings value in words, the file cut",
         "KZQ_Edit.txt",
         std::string(kEditHead) + "2\r\n100\r\nfive\r\n",
         SETTINGS,
         {"KZQ_Edit.txt line 6: column 1 \"five\" is not a number",
          "KZQ_Edit.txt line 6: the file ends after section 2 of 6"}},
        {"a settings section cut short",
         "KZQ_Edit.txt",
         std::string(kEditHead) + "35\r\n100\r\n",
         SETTINGS,
         {"KZQ_Edit.txt line 5: section 1 ends after 1 of 35 lines"}},
        {"a settings version in words",
         "KZQ_Edit.txt",
         "v2017\r\nabout\r\n0\r\nten\r\n",
         SETTINGS,
         {"KZQ_Edit.txt line 1: column 1 \"v2017\" is not a number",
          "KZQ_Edit.txt line 4: column 1 \"ten\" is not a number",
          "KZQ_Edit.txt line 4: the file ends after section 2 of 6"}},
        {"parts with LF line ends",
         "Parts_Info.txt",
         "ID\tKind\tIcon\tName\tSuffix\n1\t0\ticon.png\t1\that01\n",
         PARTS,
         {"Parts_Info.txt yields no row: its lines end in LF only, and CR LF is due"}},
        {"parts with only their header",
         "Parts_Info.txt",
         "ID\tKind\tIcon\tName\tSuffix\r\n",
         PARTS,
         {"Parts_Info.txt yields no row"}},
        {"a part short, one of a kind in words, one outside the catalogue",
         "Parts_Info.txt",
         "ID\tKind\tIcon\tName\tSuffix\r\n1\t0\ticon.png\r\n2\that\ticon.png\t2\that02\r\n"
         "7000\t0\ticon.png\t3\tfar\r\n",
         PARTS,
         {"Parts_Info.txt line 2: 3 of 5 columns", "Parts_Info.txt line 3: column 2 \"hat\" is not a number",
          "Parts_Info.txt line 4: part id 7000 is outside 1-5999; the row is left out"}},
    };
    for (const auto& c : cases) {
        // The loop shares one EXPECT line, so the trace is what tells which case failed.
        SCOPED_TRACE(c.Name);
        Next_Case();
        Content(c.File, c.Bytes);
        // Capturing starts after the file is written and ends right after the load, which leaves
        // the reader's own output in the log.
        testing::internal::CaptureStderr();
        Load(c.By);
        const std::string log = testing::internal::GetCapturedStderr();
        // The unfiltered log is printed on failure, so lines that Said_Of passed over can be seen
        // too.
        EXPECT_EQ(Said_Of(log, c.File), c.Said) << log;
    }
}

// What was refused stays out of the table; the rest of the row is kept.
TEST_F(Damaged_Tables, ARefusedSkeletonNameBuildsNoFileName)
{
    Content_Tables t;
    // The first name is ..\mon once the C++ escape is resolved. Both rows carry ID 0, so the
    // lookups below go by place in the table and not by ID.
    const std::string text = std::string("Monster_Total\t2\r\nID\r\n") +
                             "0\t..\\mon\t2\t2\t12\t40\t0\t30\t3\t0\t50\t10\t30\t360\t2\r\n" + kMonsterRow;
    testing::internal::CaptureStderr();
    t.Read_Monster(text.data(), text.size());
    // Ends the capture and drops the text; the wording of the fault is checked in the test above.
    testing::internal::GetCapturedStderr();
    // Must stop the test on failure, because the lines below follow pointers to both rows.
    ASSERT_EQ(t.Get_Monster_Count_Total(), 2);
    // Only the name used to build a skeleton is emptied. Name keeps the text as read, and HP,
    // three columns further on, shows that the rest of the row was still taken in.
    EXPECT_STREQ(t.Get_MONSTER_Index(0)->SPR_Name, "");
    EXPECT_STREQ(t.Get_MONSTER_Index(0)->Name, "..\\mon"); // the editor's list still names it
    EXPECT_EQ(t.Get_MONSTER_Index(0)->HP, 12);
    EXPECT_STREQ(t.Get_MONSTER_Index(1)->SPR_Name, "mon_slime");
}

// A table that was never read was said as such; its reader adds nothing.
TEST_F(Damaged_Tables, AnUnreadTableIsSaidOnce)
{
    testing::internal::CaptureStderr();
    G.Info.Init_Game_Info();
    const std::string log = testing::internal::GetCapturedStderr();
    // The line about the unread table starts with "content table", so Said_Of leaves it out. An
    // empty list means the monster reader added no "yields no row" of its own.
    EXPECT_EQ(Said_Of(log, "Monster.txt"), std::vector<std::string>());
    EXPECT_NE(log.find("kzq: content table Monster.txt cannot be read; it stays empty\n"), std::string::npos) << log;
}

TEST_F(Damaged_Tables, TheShippedTablesSayNothing)
{
    // Set before the first load, so that all the readers below take their files from this folder.
    eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
    testing::internal::CaptureStderr();
    for (Loader l : {TABLES, TEXTS, SETTINGS, PARTS})
        Load(l);
    // The avatar texts have no entry in Loader and are loaded here by hand.
    G.Avatar_Text.Set_Country(0);
    // Compares the whole of stderr without a filter, so a line about any table, or from elsewhere
    // in the loading, fails the test.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}
