// The shipped content pack (<build>/content/Images) read by the game's own
// readers: every file is read without a message box or a refusal, with the
// counts it was written with, and every file has a reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/data/Content_File.h"
#include "core/data/Edit_File.h"
#include "core/data/Map_File.h"
#include "core/data/Table_Reader.h"
#include "core/_G.h"
#include "platform/files/FileUtils.h"
#include "platform/files/MessageBox.h"
#include "support/Reset_G.h"

namespace {

// Reads the built content pack through the game's own loaders and compares what arrives in the
// global G with what the files state. The fixture resets the game state and points the file layer
// at the pack before each test, so a test loads the tables it needs itself, and loads them before
// looking anything up. Raw text goes through Table_Reader to get the written counts and fields,
// while G.Info and G.Text supply the loaded side. Flags and code sets gathered over all rows or
// stages then show that the pack as a whole contains the required variety, which no single stage
// has to.
const std::filesystem::path Images = std::filesystem::path(KZQ_TEST_CONTENT_DIR) / "Images";

// The text content: the committed files and the stage maps the build writes
// (the generated art lives beside them and has tests of its own).
std::vector<std::string> Text_Files()
{
    // Two directories feed one list: file names in the source tree that do not start with a dot,
    // then the stage maps found in the build output. Directory order is unspecified, so callers
    // must not rely on the order of the names.
    std::vector<std::string> names;
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(KZQ_SOURCE_DIR) / "content" / "Images"))
        if (e.path().filename().string()[0] != '.')
            names.push_back(e.path().filename().string());
    // regex_match has to cover the whole name, so Map_001.txt and Map_001_D.txt are taken, while
    // Map_1.txt or Map_001_X.txt is left out.
    for (const auto& e : std::filesystem::directory_iterator(Images))
        if (std::regex_match(e.path().filename().string(), std::regex("Map_[0-9]{3}(_[DAMTO])?\\.txt")))
            names.push_back(e.path().filename().string());
    return names;
}

// Text ids the code names so far: the boot's three notifications, the loading label and the goal panel's title.
const int Code_Text_Ids[] = {93, 248, 303, 498, 499};

class ContentPack : public ::testing::Test
{
protected:
    // The content root is set after the file layer's reset, so the reset cannot undo it. The
    // message box records are cleared last, so a test that expects none sees only boxes raised by
    // its own loading.
    void SetUp() override
    {
        Reset_G();
        eng::FileUtils::getInstance()->reset();
        eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
        eng::clearMessageBoxRecords();
    }
    void TearDown() override { eng::FileUtils::getInstance()->reset(); }

    // EXPECT rather than ASSERT, because a fatal gtest assertion can only be used in a function
    // returning void. After a failed read the test is marked failed but carries on with whatever t
    // holds.
    static std::string Text(const std::string& name)
    {
        std::string t;
        EXPECT_TRUE(Content_File_Read(name, t)) << name;
        return t;
    }

    // Second field of line 1: the row count a table promises.
    static int Promised(const std::string& name)
    {
        // The text is kept in a named local so that its bytes outlive the reader, which is handed
        // a pointer into them. Field indexes start at 0, so Int(1) is the second field.
        std::string t = Text(name);
        Table_Reader in(t.data(), t.size());
        in.Next_Line();
        return in.Int(1);
    }

    // Lists one name per stage, since the pattern has no room for the suffixed companion files.
    // The numbers are padded to three digits, so sorting the names as text also sorts them by
    // stage: Map_009.txt comes before Map_010.txt.
    static std::vector<std::string> Stage_Files()
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(Images)) {
            std::string n = e.path().filename().string();
            if (std::regex_match(n, std::regex("Map_[0-9]{3}\\.txt")))
                names.push_back(n);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ContentPack, EveryFileIsCrLfWithoutABareLineFeed)
{
    std::vector<std::string> files = Text_Files();
    // At least twenty stages of six files each make 120 names. Without this floor, an empty or
    // half-built directory would let the loop below pass with little or nothing checked.
    EXPECT_GE(files.size(), 20u * 6u);
    for (const std::string& name : files) {
        std::string t = Text(name);
        // Must be fatal: with fewer than two bytes, t.size() - 2 would wrap round to a huge
        // unsigned value and substr would throw.
        ASSERT_GE(t.size(), 2u) << name;
        EXPECT_EQ(t.substr(t.size() - 2), "\r\n") << name;
        for (size_t i = 0; i < t.size(); ++i)
            if (t[i] == '\n')
                ASSERT_TRUE(i > 0 && t[i - 1] == '\r') << name << " byte " << i;
    }
}

TEST_F(ContentPack, TextTablesLoadInEveryLanguageWithNoCellMissing)
{
    struct Table
    {
        const char* File;
        // An exclusive upper bound for the ids: with 600, the ids 0 to 599 pass.
        int Size;
    } tables[] = {{"Text_Data.txt", 600}, {"Text_Avatar.txt", 299}};
    for (const Table& t : tables) {
        std::string text = Text(t.File);
        Table_Reader in(text.data(), text.size());
        in.Next_Line();
        int rows = in.Int(1);
        // The count line has been read; one more line is passed over before the rows start. The
        // loop then stops at the end of the text or at the first line without fields, so a blank
        // line in the middle shows up as seen falling short of rows.
        in.Skip_Lines(1);
        int seen = 0;
        while (in.Next_Line() && in.Field_Count() > 0) {
            ++seen;
            // id and one cell per language: an empty cell would shift the columns
            EXPECT_EQ(in.Field_Count(), 15) << t.File << " id " << in.Field(0);
            EXPECT_GE(in.Int(0), 0);
            EXPECT_LT(in.Int(0), t.Size);
        }
        EXPECT_EQ(seen, rows) << t.File;
    }
    // Fourteen languages, 0 to 13, which together with the id make the 15 fields required of each
    // row above. The cast to int in the message is needed because an unsigned char would be
    // streamed as a character.
    for (unsigned char lang = 0; lang <= 13; ++lang) {
        G.Text.Set_Country(lang);
        G.Avatar_Text.Set_Country(lang);
        for (int id : Code_Text_Ids)
            EXPECT_STRNE(G.Text.Get_Text(id), "") << "id " << id << " language " << int(lang);
    }
    // Covers every read since SetUp, including the avatar table, whose texts are loaded in each
    // language here but not looked up.
    EXPECT_TRUE(eng::messageBoxRecords().empty());
}

TEST_F(ContentPack, ContentTablesHoldWhatTheBoardAndScreensNeed)
{
    // The language is chosen before the tables are loaded and before any name is looked up through
    // G.Text below.
    G.Text.Set_Country(13);
    G.Avatar_Text.Set_Country(13);
    Game_Info& i = G.Info;
    i.Init_Game_Info();
    // Each total is checked twice. Against the file's own count it catches rows the loader
    // dropped; against the literal it catches a table whose rows and count were changed together,
    // so adding a row means updating the number here.
    EXPECT_EQ(i.Get_Monster_Count_Total(), Promised("Monster.txt"));
    EXPECT_EQ(i.Get_Monster_Count_Total(), 3);
    EXPECT_EQ(i.Get_Tile_Total(), Promised("Tile.txt"));
    EXPECT_EQ(i.Get_Tile_Total(), 3);
    EXPECT_EQ(i.Get_Object_Total(), Promised("Object.txt"));
    EXPECT_EQ(i.Get_Object_Total(), 2);

    bool attacker = false, book = false;
    for (int m = 0; m < i.Get_Monster_Count_Total(); ++m) {
        const Monster_Info* r = i.Get_MONSTER_Index(m);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->Width == r->Height && (r->Width == 2 || r->Width == 3 || r->Width == 5)) << r->Name;
        EXPECT_GT(r->HP, 0);
        // The flags are or-ed over all rows: one row with an ID up to 9 and both attack values
        // above zero is enough, and so is one row with an ID of 10 or more.
        attacker |= r->ID <= 9 && r->AT_Delay > 0 && r->AT_Count > 0;
        book |= r->ID >= 10;
    }
    EXPECT_TRUE(attacker);
    EXPECT_TRUE(book);

    bool two_stages = false;
    for (int o = 0; o < i.Get_Object_Total(); ++o) {
        const Object_Info* r = i.Get_OBJECT_INFO(o);
        ASSERT_NE(r, nullptr);
        EXPECT_GE(r->ID, 101);
        EXPECT_LE(r->ID, 109);
        // the damage stages split the hit points evenly
        ASSERT_GE(r->Stage_Count, 1);
        // The fatal check on Stage_Count just above keeps this from dividing by zero. For example,
        // 6 hit points over 2 stages leave 0 and pass, while 7 over 2 leave 1 and fail.
        EXPECT_EQ(r->HP % r->Stage_Count, 0);
        EXPECT_STRNE(G.Text.Get_Text(r->Name_Text), "") << r->SPR_Name;
        two_stages |= r->Stage_Count >= 2;
    }
    EXPECT_TRUE(two_stages);

    for (int a = 0; a < 5; ++a) {
        const HA_Info* h = i.Get_HA_INFO(a);
        ASSERT_NE(h, nullptr);
        EXPECT_STRNE(h->SPR_Name, "");
        EXPECT_STRNE(G.Text.Get_Text(h->Name_Text), "") << "area " << a;
        EXPECT_STRNE(G.Text.Get_Text(h->Info_Text), "") << "area " << a;
        for (const HA_Item_Info& it : h->Item) {
            EXPECT_STRNE(it.Icon_Name, "");
            EXPECT_STRNE(G.Text.Get_Text(it.Name_Text), "") << "area " << a;
        }
    }
}

TEST_F(ContentPack, SettingsFileFillsEverySectionTheGameReads)
{
    std::string t = Text("KZQ_Edit.txt");
    Edit_Info read;
    // Filling the struct with a pattern exposes fields the reader does not set: a skipped 32-bit
    // integer would stay 0x5a5a5a5a, or 1515870810, instead of matching its default. Starting from
    // a default Edit_Info would hide such a gap.
    std::memset(static_cast<void*>(&read), 0x5a, sizeof(read));
    Edit_File_Read_Game(t.data(), static_cast<long>(t.size()), read);
    // every value the game takes from the file is the default again
    int items[7] = {1, 1, 1, 1, 1, 1, 1};
    // The two structs are compared through the text built from them, so only values that reach the
    // file count. The 5000 and the items are the same on both sides and cannot cause a difference.
    EXPECT_EQ(Edit_File_Build(Edit_File_Book_From(read, 5000, items)),
              Edit_File_Build(Edit_File_Book_From(Edit_Info(), 5000, items)));
    // Stricter than the comparison above: the shipped file must equal, byte for byte, the text
    // built from the defaults, so a changed default needs the file written again.
    EXPECT_EQ(t, Edit_File_Build(Edit_File_Book_From(Edit_Info(), 5000, items)));
}

TEST_F(ContentPack, EveryStageLoadsWithItsSixFilesAndTheKnownContent)
{
    G.Info.Init_Game_Info();
    std::vector<std::string> stages = Stage_Files();
    ASSERT_GE(stages.size(), 20u);
    std::set<int> goals, main_codes, top_codes, bottom_codes;
    bool two_areas = false, links = false, odd_mask = false, monster = false, object = false;
    for (const std::string& name : stages) {
        // Map_012.txt gives "012", which stoi reads in base ten as 12. The loaders below take a
        // zero-based index, hence number - 1.
        int number = std::stoi(name.substr(4, 3));
        SCOPED_TRACE(name);
        for (int k = 0; k < Map_File::KIND_COUNT; ++k)
            EXPECT_TRUE(std::filesystem::exists(Images / Map_File::File_Name(number, static_cast<Map_File::Kind>(k))));
        ASSERT_EQ(G.Info.Map_Load_Simple(number - 1), 1);
        // A fresh holder for each stage, so no area data carries over from the one before. Both
        // loads are fatal on failure because everything after them reads their results.
        DATA_AREA holder;
        ASSERT_TRUE(G.Info.Map_Load(number - 1, holder));
        const MAP_INFO& m = G.Info.Get_MAP_INFO();
        EXPECT_GE(m.Block_Kind_Count, 3);
        EXPECT_GT(m.Move_Count, 0);
        EXPECT_GT(m.Target_Count_0, 0);
        goals.insert({m.Target_Type_0, m.Target_Type_1, m.Target_Type_2});
        int areas = G.Info.Get_Area_Total();
        ASSERT_GE(areas, 1);
        two_areas |= areas >= 2;
        for (int a = 0; a < areas; ++a) {
            const DATA_AREA_INFO& r = holder.Info[a];
            EXPECT_GE(r.Mask_Total, 1);
            EXPECT_GE(r.Create_Total, 1);
            odd_mask |= r.Mask_Total >= 2;
            links |= r.Connect_Total > 0;
            // every spawn point is a cell in play
            for (int s = 0; s < r.Create_Total; ++s) {
                // A mask is a rectangle with both corners included, and an area may have several.
                // The spawn point passes if at least one of them contains it.
                bool in = false;
                for (int q = 0; q < r.Mask_Total; ++q)
                    in |= r.Create_Point[s].y >= r.Mask_From[q].y && r.Create_Point[s].y <= r.Mask_To[q].y &&
                          r.Create_Point[s].x >= r.Mask_From[q].x && r.Create_Point[s].x <= r.Mask_To[q].x;
                EXPECT_TRUE(in) << "spawn " << s << " of area " << a;
            }
            for (int c = 0; c < MAP_CELLS; ++c) {
                main_codes.insert(r.Main_Grid[c]);
                // The top and bottom grids may be null and are skipped then; the main grid is read
                // without such a check.
                if (r.Top_Grid)
                    top_codes.insert(r.Top_Grid[c]);
                if (r.Bottom_Grid)
                    bottom_codes.insert(r.Bottom_Grid[c]);
            }
            // the reader keeps only monsters and objects the tables know
            for (int q = 0; q < r.Monster_Total; ++q) {
                const Monster_Info* mi = G.Info.Get_MONSTER_INFO(r.Monster_List[q].ID);
                ASSERT_NE(mi, nullptr);
                // The listed point is the centre for odd widths and the lowest x and y corner for
                // even ones. Width 3 at x = 4 gives x0 = 3 and covers columns 3 to 5; width 2 at x
                // = 4 keeps x0 = 4 and covers 4 and 5. Width serves for both directions, which
                // relies on monsters being square.
                int w = mi->Width, x0 = r.Monster_List[q].x - (w % 2 ? w / 2 : 0);
                int y0 = r.Monster_List[q].y - (w % 2 ? w / 2 : 0);
                for (int dx = 0; dx < w; ++dx)
                    for (int dy = 0; dy < w; ++dy)
                        EXPECT_EQ(r.Main_Grid[(y0 + dy) * 9 + x0 + dx], 220);
                monster = true;
            }
            for (int q = 0; q < r.Object_Total; ++q) {
                // Unlike a monster, an object is placed by its lowest x and y corner whatever its
                // size, may differ in width and height, and marks its cells with its own ID
                // instead of a shared code. Cells are indexed as row * 9 + column.
                const Object_Info* oi = G.Info.Get_OBJECT_INFO(r.Object_List[q].ID);
                ASSERT_NE(oi, nullptr);
                for (int dx = 0; dx < oi->Width; ++dx)
                    for (int dy = 0; dy < oi->Height; ++dy)
                        EXPECT_EQ(r.Main_Grid[(r.Object_List[q].y + dy) * 9 + r.Object_List[q].x + dx], oi->ID);
                object = true;
            }
        }
    }
    // Tells whether the set holds a value from lo to hi, both included. lower_bound finds the
    // smallest member not below lo, so only that one needs testing: with {3, 10}, the range 1 to 6
    // finds 3 and passes, while 4 to 9 finds 10 and fails.
    auto has = [](const std::set<int>& s, int lo, int hi) {
        auto it = s.lower_bound(lo);
        return it != s.end() && *it <= hi;
    };
    // From here on the sets hold the codes of all stages together, so removing the only stage that
    // uses a code fails here even though each remaining stage loads.
    EXPECT_TRUE(has(goals, 1, 6));          // colours
    EXPECT_TRUE(goals.count(10));           // score
    EXPECT_TRUE(has(bottom_codes, 20, 22)); // slate
    EXPECT_TRUE(bottom_codes.count(40));    // live slate
    EXPECT_TRUE(top_codes.count(95));       // frost
    EXPECT_TRUE(top_codes.count(120));      // chains
    EXPECT_TRUE(has(top_codes, 110, 119));  // boxes
    EXPECT_TRUE(has(top_codes, 240, 254));  // link pieces
    EXPECT_TRUE(has(main_codes, 140, 142)); // stones
    EXPECT_TRUE(has(main_codes, 10, 19));   // metal
    EXPECT_TRUE(main_codes.count(100));     // crowns
    EXPECT_TRUE(monster);
    EXPECT_TRUE(object);
    EXPECT_TRUE(links);
    EXPECT_TRUE(odd_mask);
    EXPECT_TRUE(two_areas);
}

// The costume part tables through the catalogue and pick-group readers.
TEST_F(ContentPack, PartTablesNameEveryGroupAndEveryListedPart)
{
    G.Avatar_Text.Set_Country(13);
    Game_Info& info = G.Info;
    info.Init_Game_Info();
    info.Read_Parts_Info();
    info.Read_Pick_Info();

    // every catalogue row: kind, icon, suffix and a name in the avatar table
    std::string text = Text("Parts_Info.txt");
    // Only one line is skipped here before the rows begin, whereas the text tables have two lines
    // ahead of theirs.
    Table_Reader in(text.data(), text.size());
    in.Skip_Lines(1);
    int rows = 0;
    while (in.Next_Line() && in.Field_Count() > 0) {
        ++rows;
        // The raw row is the reference: its first field is the id to look up, and the kind the
        // game loaded must equal the row's second field.
        const Part_Info* p = info.Get_PART_INFO(in.Int(0));
        ASSERT_NE(p, nullptr) << in.Field(0);
        EXPECT_EQ(p->Kind, in.Int(1));
        EXPECT_LE(p->Kind, 5);
        EXPECT_STRNE(p->Icon_Name, "");
        EXPECT_STRNE(p->Suffix, "");
        EXPECT_STRNE(G.Avatar_Text.Get_Text(p->Name_Text), "") << in.Field(0);
    }
    // The row loop ends at the first line without fields, so this exact count also catches a table
    // cut short by a blank line.
    EXPECT_EQ(rows, 27);
    // the tutorial and the chapter rewards hand out these
    for (int id : {1, 2, 3, 4, 5001, 5002, 5003, 5004})
        EXPECT_NE(info.Get_PART_INFO(id), nullptr) << id;
    EXPECT_EQ(info.Get_PART_INFO(1)->Kind, 0);
    EXPECT_EQ(info.Get_PART_INFO(5001)->Kind, 5);
    for (int r = 0; r < 3; ++r)
        for (int32_t id : info.Get_CR_REWARD_INFO(r)->Part_ID)
            EXPECT_NE(info.Get_PART_INFO(id), nullptr) << "chapter reward " << r;

    // every kind has groups, each listing parts of its own kind; a box draws one
    const Part_Pick_Info* kinds = info.Get_PART_PICK_INFO();
    // Kinds run from 0 to 5, and k is both the index into the pick table and the kind each listed
    // part must have.
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE("kind " + std::to_string(k));
        ASSERT_GE(kinds[k].Count, 2);
        EXPECT_EQ(kinds[k].Open[0], 1);
        for (int g = 0; g < kinds[k].Count; ++g) {
            const Part_Pick_Group& group = kinds[k].Group[static_cast<size_t>(g)];
            EXPECT_GE(group.Count, 1) << "group " << g;
            for (int j = 0; j < group.Count; ++j) {
                const Part_Info* p = info.Get_PART_INFO(group.List[static_cast<size_t>(j)]);
                ASSERT_NE(p, nullptr) << "group " << g << " lists " << group.List[static_cast<size_t>(j)];
                EXPECT_EQ(p->Kind, k);
            }
        }
        // One draw per kind samples the result only; the loops above are what check every entry of
        // every group.
        int id = info.Pick_Parts(k);
        ASSERT_NE(info.Get_PART_INFO(id), nullptr);
        EXPECT_EQ(info.Get_PART_INFO(id)->Kind, k);
    }

    // the hidden areas' prizes are catalogue parts
    for (int a = 0; a < 5; ++a)
        for (uint16_t p : info.Get_HA_INFO(a)->Part_ID)
            EXPECT_NE(info.Get_PART_INFO(p), nullptr) << "area " << a << " prize " << p;
}

TEST_F(ContentPack, EveryFileHasAReader)
{
    // The pattern must match the whole name, so a new kind of content file fails until its name is
    // added here. Parts_0_Hat_001.txt passes, but a leading digit of 6 or a two-digit number at
    // the end does not.
    const std::regex known(
        "Text_Data\\.txt|Text_Avatar\\.txt|Monster\\.txt|Tile\\.txt|Object\\.txt|HA_Item\\.txt|KZQ_Edit\\.txt|"
        "Parts_Info\\.txt|Parts_Pick_Mgr\\.txt|Parts_[0-5]_(Hat|Shirt|Pants|Glasses|Bread|Suit)_[0-9]{3}\\.txt|"
        "Map_[0-9]{3}(_[DAMTO])?\\.txt|"
        "story_(opening|2school|3kingdom|4highland|5nabi|6timemachine|hiddenarea)_(ko|ja|zh-rCN|zh-rTW|en)\\.json");
    for (const std::string& name : Text_Files())
        EXPECT_TRUE(std::regex_match(name, known)) << name;
}

} // namespace
