/*
 * Checks how the settings file is read and written: a version line, a description, then six
 * sections, each led by its number of lines. The game's reader follows those counts and fills an
 * Edit_Info, the editor's reader fills a book of pages by page length, and the writer turns a book
 * back into bytes. Tests build files in memory with File and Numbers, read them into a fresh
 * Edit_Info and compare it with the defaults, so a line that lands in the wrong field shows up.
 * The last tests use files on disk, to tie both readers, the writer and the defaults together.
 */
#include "Core_Test.h"

#include "core/data/Edit_File.h"
#include "support/Byte_Fixture.h"

#include <cstring>

namespace {

// A settings file: version, description, then (count, lines) per section.
std::string File(const std::string& version, const std::vector<std::vector<std::string>>& sections)
{
    // The description is not ASCII, so each file built here also makes the reader pass over
    // multibyte text to find the end of the line.
    std::string s = version + "\r\n설명\r\n";
    for (const auto& sec : sections) {
        // The count always matches the lines given. Tests that need a count that lies write their
        // bytes by hand.
        s += std::to_string(sec.size()) + "\r\n";
        for (const auto& l : sec)
            s += l + "\r\n";
    }
    return s;
}

std::vector<std::string> Numbers(int n, int base)
{
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i)
        v.push_back(std::to_string(base + i));
    return v;
}

void Read_Game(const std::string& data, Edit_Info& e)
{
    Edit_File_Read_Game(data.data(), static_cast<long>(data.size()), e);
}

// Compares raw memory, which works because Edit_Info is a plain run of 32-bit numbers without
// gaps. A field of another size could bring padding and make equal settings differ.
bool Same(const Edit_Info& a, const Edit_Info& b)
{
    return std::memcmp(&a, &b, sizeof(Edit_Info)) == 0;
}

using EditFile = Core_Test;

TEST_F(EditFile, NoFileKeepsEveryDefault)
{
    // Points at a folder without a settings file, so that loading has nothing to apply and G.Edit
    // must equal a fresh Edit_Info.
    eng::FileUtils::getInstance()->setContentRoot(Path("none"));
    G.Load_Edit();
    Edit_Info d;
    EXPECT_TRUE(Same(G.Edit, d));
    EXPECT_EQ(G.Edit.Start_Gold, 5000);
    EXPECT_EQ(G.Edit.Heart_Max, 5);
    EXPECT_EQ(G.Edit.Key_Max, 3);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(G.Edit.Start_Item[k], 1);
    EXPECT_EQ(G.Edit.Score_Box, 30);
    EXPECT_EQ(G.Edit.Open_Photo, 12);
}

TEST_F(EditFile, ShortSectionOneChangesOnlyItsLines)
{
    Edit_Info e;
    // Section 0 holds 0 to 7 and feeds no field; section 1 stops after 8 of its 35 lines. Fields
    // behind the last line given keep their defaults, which the comparison with want covers.
    Read_Game(File("20170530", {Numbers(8, 0), Numbers(8, 100), {"20,60,120", "7"}, {}, {}, {}}), e);
    Edit_Info want;
    int32_t* head[8] = {&want.Continue_Gold,     &want.Continue_Moves,  &want.Heart_Charge_Gold, &want.Heart_Max,
                        &want.Heart_Charge_Time, &want.Key_Charge_Gold, &want.Key_Max,           &want.Box_Open_Star};
    for (int i = 0; i < 8; ++i)
        *head[i] = 100 + i;
    want.Review_Stage[0] = 20;
    want.Review_Stage[1] = 60;
    want.Review_Stage[2] = 120;
    want.Open_Dress_Room = 7;
    EXPECT_TRUE(Same(e, want));
}

TEST_F(EditFile, CountsDriveTheSections)
{
    struct Case
    {
        const char* name;
        std::vector<std::vector<std::string>> sections;
        // A pointer to member cannot name one element of an array, so the case about Item_Price[0]
        // passes null and is checked in the else branch below.
        int Edit_Info::*field;
        int want;
    };
    std::vector<std::string> s1_10 = Numbers(10, 0);
    s1_10[9] = "4321";
    std::vector<std::string> s1_40 = Numbers(40, 1000);
    // Ten lines where section 4 has eight fields; the first, 300, is Start_Gold.
    std::vector<std::string> s4_10 = Numbers(10, 300);
    const Case cases[] = {
        {"line 9 feeds item 0", {{}, s1_10, {"1,2,3"}, {}, {}, {}}, nullptr, 0},
        {"section 1 of 40 drops 35-39", {{}, s1_40, {"1,2,3", "77"}, {}, {}, {}}, &Edit_Info::Open_Dress_Room, 77},
        {"section 4 of 10", {{}, {}, {}, {}, s4_10, {}}, &Edit_Info::Start_Gold, 300},
        {"a note after a TAB",
         {{}, {"1", "2", "3", "4", "1800\tseconds"}, {}, {}, {}, {}},
         &Edit_Info::Heart_Charge_Time,
         1800},
        {"a word stores 0", {{}, {"many"}, {}, {}, {}, {}}, &Edit_Info::Continue_Gold, 0},
        {"blank before digits", {{}, {"  -42x"}, {}, {}, {}, {}}, &Edit_Info::Continue_Gold, -42},
        {"sections 0 and 5 feed nothing", {Numbers(8, 9), {}, {}, {}, {}, {"a", "b"}}, &Edit_Info::Start_Gold, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Edit_Info e;
        Read_Game(File("20170530", c.sections), e);
        if (c.field)
            EXPECT_EQ(e.*(c.field), c.want);
        else
            EXPECT_EQ(e.Item_Price[0], 4321);
    }
    // the 40-line section: its last applied line is 34, the rest of the block is intact
    Edit_Info e;
    Read_Game(File("20170530", {{}, s1_40, {"1,2,3", "77"}, {}, {}, {}}), e);
    EXPECT_EQ(e.Part_Resell[5], 1034);
    EXPECT_EQ(e.Review_Stage[2], 3);
    // line 8 feeds nothing
    EXPECT_EQ(e.Item_Price[0], 1009);
    // No line feeds Score_Box, so its default of 30 shows that the surplus lines did not spill
    // into it.
    EXPECT_EQ(e.Score_Box, 30);
}

TEST_F(EditFile, ReviewListWithBlanks)
{
    Edit_Info e;
    // Blanks before and after a comma are skipped, so " 60 " still reads as 60.
    Read_Game(File("20170530", {{}, {}, {"20, 60 ,120"}, {}, {}, {}}), e);
    EXPECT_EQ(e.Review_Stage[0], 20);
    EXPECT_EQ(e.Review_Stage[1], 60);
    EXPECT_EQ(e.Review_Stage[2], 120);
    Edit_Info short_list;
    Read_Game(File("20170530", {{}, {}, {"20"}, {}, {}, {}}), short_list);
    EXPECT_EQ(short_list.Review_Stage[0], 20);
    // Numbers missing from the list leave their stage at its default, 50 for the second one.
    EXPECT_EQ(short_list.Review_Stage[1], 50);
}

TEST_F(EditFile, VersionRuleForSectionFive)
{
    // the old layout ends after section 4: the bytes behind it are not a section 5
    std::string old_file = File("20170000", {{}, {}, {}, {}, {"123"}}) + "2\r\nx\r\ny\r\n";
    Edit_Info e;
    Read_Game(old_file, e);
    EXPECT_EQ(e.Start_Gold, 123);
    // The newer version, 0 and a word are each given with a section 5, and none of them may
    // disturb what section 4 stored.
    for (const char* v : {"20170530", "0", "word"}) {
        Edit_Info f;
        Read_Game(File(v, {{}, {}, {}, {}, {"55"}, {"text"}}), f);
        EXPECT_EQ(f.Start_Gold, 55) << v;
    }
}

TEST_F(EditFile, ZeroOrNegativeCountReadsNoLines)
{
    std::string data = "20170530\r\nd\r\n0\r\n-3\r\n0\r\n0\r\n1\r\n999\r\n0\r\n";
    Edit_Info e;
    Read_Game(data, e);
    EXPECT_EQ(e.Start_Gold, 999);
    EXPECT_EQ(e.Continue_Gold, 900);
}

TEST_F(EditFile, MalformedFilesNeverHang)
{
    // Counts of two billion with almost no bytes behind them must end with the data, not with the
    // count. The others are CRs without an LF, also as the very last byte, and one line of 10000
    // digits, far beyond what an int holds.
    for (std::string data : {std::string("20170530\r\nd\r\n2000000000\r\n1\r2\r3"), std::string("\r"),
                             std::string("1\r\n2\r\n2000000000\r\n"), std::string(10000, '9')}) {
        Edit_Info e;
        Read_Game(data, e);
    }
    // Nothing is compared; coming back from each read is the result.
    SUCCEED();
}

TEST_F(EditFile, WriterOutputReadsBackFieldForField)
{
    Edit_Info e;
    // Writes over the settings word by word, so each of the 73 fields gets its own value, from
    // 1000 to 1504, without being named. The number 73 must follow when a field is added or
    // removed.
    int32_t* words = reinterpret_cast<int32_t*>(&e);
    for (int i = 0; i < 73; ++i)
        words[i] = 1000 + i * 7;
    int items[7] = {1, 2, 3, 4, 5, 6, 7};
    // The gold of 123 and the seven items go to page 0, which the game's reader passes over, so
    // they play no part in the comparison below.
    std::string bytes = Edit_File_Build(Edit_File_Book_From(e, 123, items));

    // 85 lines, every one ended by CR LF, no TAB
    size_t lines = 0;
    for (size_t i = 0; i + 1 < bytes.size(); ++i)
        if (bytes[i] == '\r' && bytes[i + 1] == '\n')
            ++lines;
    // Two head lines, six counts and 77 values: 8 + 35 + 5 + 21 + 8, with an empty section 5.
    EXPECT_EQ(lines, 85u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // A TAB in a value line starts a note, and the writer adds none.
    EXPECT_EQ(bytes.find('\t'), std::string::npos);
    EXPECT_EQ(bytes.substr(0, 10), "20170530\r\n");

    Edit_Info back;
    Read_Game(bytes, back);
    // the fields no line feeds keep the reader's defaults
    Edit_Info want = e;
    // Score_Box, Open_Photo and Open_Share have no line in the file, so the values set above are
    // lost in writing and the reader's defaults come back.
    Edit_Info d;
    want.Score_Box = d.Score_Box;
    want.Open_Photo = d.Open_Photo;
    want.Open_Share = d.Open_Share;
    EXPECT_TRUE(Same(back, want));
}

TEST_F(EditFile, TheEditorReaderFollowsItsOwnPageLengths)
{
    // Building the book first gives its pages their lengths, which the editor's reader goes by. A
    // null item list is allowed here.
    Edit_File_Book book = Edit_File_Book_From(Edit_Info(), 0, nullptr);
    // counts that lie: section 0 says 2 but holds 8, so the game reader would be misaligned
    std::string data = "20170530\r\nd\r\n2\r\n";
    // The values run from 500 to 507. A reader that trusted the count of 2 would take 502 as the
    // next section's count.
    for (int i = 0; i < 8; ++i)
        data += std::to_string(500 + i) + "\r\n";
    data += "99\r\n"; // count of page 1, ignored
    for (int i = 0; i < 35; ++i)
        data += std::to_string(i) + "\r\n";
    // Page 2 has five lines although its count says 0. Of the list in its first line the book
    // shows the first number, 20.
    data += "0\r\n20,60,120\r\n1\r\n2\r\n3\r\n4\r\n";
    Edit_File_Read_Editor(data.data(), static_cast<long>(data.size()), book);
    EXPECT_EQ(book[0].Lines[7].Value, 507);
    EXPECT_EQ(book[1].Lines[0].Value, 0);
    EXPECT_EQ(book[1].Lines[34].Value, 34);
    EXPECT_EQ(book[2].Lines[0].Value, 20);
    EXPECT_EQ(book[2].Lines[4].Value, 4);
    // an old-layout file leaves page 5 as it was
    Edit_File_Book old_book;
    old_book[5].Lines.resize(1);
    old_book[5].Lines[0].Text = "keep";
    // Has the old version, five empty sections and then what looks like a section 5 with the line
    // "new". That line must not replace the "keep" set above.
    std::string old_file = "20170000\r\nd\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\nnew\r\n";
    Edit_File_Read_Editor(old_file.data(), static_cast<long>(old_file.size()), old_book);
    EXPECT_EQ(old_book[5].Lines[0].Text, "keep");
}

TEST_F(EditFile, AFailedWriteIsReported)
{
    Edit_File_Book book = Edit_File_Book_From(Edit_Info(), 0, nullptr);
    std::snprintf(G.Storage_Dir, sizeof(G.Storage_Dir), "%s", Path("storage").c_str());
    // no KZQ_Tool folder: the writer does not create it
    EXPECT_FALSE(Edit_File_Write(Edit_File_Tool_Path(), book));
    // The folder is the only thing that changes between the two calls, so the first failure is due
    // to it alone.
    std::filesystem::create_directories(Dir / "storage" / "KZQ_Tool");
    EXPECT_TRUE(Edit_File_Write(Edit_File_Tool_Path(), book));
    // The file must hold the built bytes exactly, with CR LF line ends not changed on the way to
    // disk.
    EXPECT_EQ(Read("storage/KZQ_Tool/KZQ_Edit.txt"), Edit_File_Build(book));
}

// A settings file written by hand with a distinct value on every line
// (tests/fixtures/settings_layout): each line lands in its own field, for both
// readers, and the writer gives the same bytes back.
TEST_F(EditFile, EveryLineOfTheFixtureFeedsItsField)
{
    std::string bytes;
    // Stops the test when the fixture cannot be read; otherwise each line below would fail against
    // defaults and hide the cause.
    ASSERT_TRUE(eng::FileUtils::readWholeFile(std::string(KZQ_FIXTURES_DIR) + "/settings_layout/KZQ_Edit.txt", bytes));
    Edit_Info e;
    Read_Game(bytes, e);
    struct Line
    {
        const char* field;
        int32_t got, want;
    } game[] = {
        {"section 1 line 0, Continue_Gold", e.Continue_Gold, 950},
        {"section 1 line 1, Continue_Moves", e.Continue_Moves, 6},
        {"section 1 line 2, Heart_Charge_Gold", e.Heart_Charge_Gold, 1100},
        {"section 1 line 3, Heart_Max", e.Heart_Max, 7},
        {"section 1 line 4, Heart_Charge_Time", e.Heart_Charge_Time, 1500},
        {"section 1 line 5, Key_Charge_Gold", e.Key_Charge_Gold, 1200},
        {"section 1 line 6, Key_Max", e.Key_Max, 4},
        {"section 1 line 7, Box_Open_Star", e.Box_Open_Star, 24},
        {"section 1 line 9, Item_Price 0", e.Item_Price[0], 1910},
        {"section 1 line 10, Item_Price 1", e.Item_Price[1], 2810},
        {"section 1 line 11, Item_Price 2", e.Item_Price[2], 3810},
        {"section 1 line 12, Item_Price 3", e.Item_Price[3], 1610},
        {"section 1 line 13, Item_Price 4", e.Item_Price[4], 2210},
        {"section 1 line 14, Item_Price 5", e.Item_Price[5], 1920},
        {"section 1 line 15, Item_Price 6", e.Item_Price[6], 1930},
        {"section 1 line 16, Item_Buy_Count", e.Item_Buy_Count, 2},
        {"section 1 line 17, Score_Block", e.Score_Block, 18},
        {"section 1 line 18, Score_Make_Rocket", e.Score_Make_Rocket, 55},
        {"section 1 line 19, Score_Make_Bomb", e.Score_Make_Bomb, 105},
        {"section 1 line 20, Score_Make_Color_Bomb", e.Score_Make_Color_Bomb, 210},
        {"section 1 line 21, Score_Move", e.Score_Move, 60},
        {"section 1 line 22, Score_Combo", e.Score_Combo, 3},
        {"section 1 line 23, Part_Price 0", e.Part_Price[0], 4600},
        {"section 1 line 24, Part_Price 1", e.Part_Price[1], 3600},
        {"section 1 line 25, Part_Price 2", e.Part_Price[2], 3700},
        {"section 1 line 26, Part_Price 3", e.Part_Price[3], 2600},
        {"section 1 line 27, Part_Price 4", e.Part_Price[4], 2700},
        {"section 1 line 28, Part_Price 5", e.Part_Price[5], 8600},
        {"section 1 line 29, Part_Resell 0", e.Part_Resell[0], 910},
        {"section 1 line 30, Part_Resell 1", e.Part_Resell[1], 720},
        {"section 1 line 31, Part_Resell 2", e.Part_Resell[2], 730},
        {"section 1 line 32, Part_Resell 3", e.Part_Resell[3], 510},
        {"section 1 line 33, Part_Resell 4", e.Part_Resell[4], 520},
        {"section 1 line 34, Part_Resell 5", e.Part_Resell[5], 1710},
        {"section 2 line 0, Review_Stage 0", e.Review_Stage[0], 21},
        {"section 2 line 0, Review_Stage 1", e.Review_Stage[1], 52},
        {"section 2 line 0, Review_Stage 2", e.Review_Stage[2], 103},
        {"section 2 line 1, Open_Dress_Room", e.Open_Dress_Room, 9},
        {"section 2 line 2, Open_Hidden_Area", e.Open_Hidden_Area, 19},
        {"section 2 line 3, Open_Package", e.Open_Package, 29},
        {"section 2 line 4, Open_Ranking", e.Open_Ranking, 39},
        {"section 3 line 0, Daily_Bonus_Use", e.Daily_Bonus_Use, 0},
        {"section 3 line 1, Daily_Bonus_Kind 0", e.Daily_Bonus_Kind[0], 2},
        {"section 3 line 2, Daily_Bonus_Value 0", e.Daily_Bonus_Value[0], 900},
        {"section 3 line 3, Daily_Bonus_Kind 1", e.Daily_Bonus_Kind[1], 3},
        {"section 3 line 4, Daily_Bonus_Value 1", e.Daily_Bonus_Value[1], 7},
        {"section 3 line 5, Daily_Bonus_Kind 2", e.Daily_Bonus_Kind[2], 4},
        {"section 3 line 6, Daily_Bonus_Value 2", e.Daily_Bonus_Value[2], 8},
        {"section 3 line 7, Daily_Bonus_Kind 3", e.Daily_Bonus_Kind[3], 1},
        {"section 3 line 8, Daily_Bonus_Value 3", e.Daily_Bonus_Value[3], 9},
        {"section 3 line 9, Daily_Bonus_Kind 4", e.Daily_Bonus_Kind[4], 4},
        {"section 3 line 10, Daily_Bonus_Value 4", e.Daily_Bonus_Value[4], 700},
        {"section 3 line 11, Daily_Bonus_Kind 5", e.Daily_Bonus_Kind[5], 2},
        {"section 3 line 12, Daily_Bonus_Value 5", e.Daily_Bonus_Value[5], 11},
        {"section 3 line 13, Daily_Bonus_Kind 6", e.Daily_Bonus_Kind[6], 3},
        {"section 3 line 14, Daily_Bonus_Value 6", e.Daily_Bonus_Value[6], 1000},
        {"section 3 line 15, Full_AD_Stage", e.Full_AD_Stage, 9000},
        {"section 3 line 16, AD_Touch_Gold", e.AD_Touch_Gold, 250},
        {"section 3 line 17, Review_Show_Stage", e.Review_Show_Stage, 16},
        {"section 3 line 18, Hard_Mode_Stage", e.Hard_Mode_Stage, 110},
        {"section 3 line 19, Own_Banner_Stage", e.Own_Banner_Stage, 6},
        {"section 3 line 20, Treasure_Box_Open", e.Treasure_Box_Open, 1},
        {"section 4 line 0, Start_Gold", e.Start_Gold, 6000},
        {"section 4 line 1, Start_Item 0", e.Start_Item[0], 61},
        {"section 4 line 2, Start_Item 1", e.Start_Item[1], 62},
        {"section 4 line 3, Start_Item 2", e.Start_Item[2], 63},
        {"section 4 line 4, Start_Item 3", e.Start_Item[3], 64},
        {"section 4 line 5, Start_Item 4", e.Start_Item[4], 65},
        {"section 4 line 6, Start_Item 5", e.Start_Item[5], 66},
        {"section 4 line 7, Start_Item 6", e.Start_Item[6], 67},
        // no line feeds these
        {"Score_Box", e.Score_Box, 30},
        {"Open_Photo", e.Open_Photo, 12},
        {"Open_Share", e.Open_Share, 12},
    };
    for (const Line& l : game)
        EXPECT_EQ(l.got, l.want) << "game reader: " << l.field;

    // the editor's reader, page by page: page 0 holds the player's gold and items,
    // page 1 line 8 the spare value, page 2 line 0 the first review stage
    Edit_File_Book book = Edit_File_Book_From(Edit_Info(), 0, nullptr);
    Edit_File_Read_Editor(bytes.data(), static_cast<long>(bytes.size()), book);
    // The gold and the seven items of section 0. The game's reader ignores them and takes its 6000
    // from section 4, so the two must not be mixed up.
    const int page0[8] = {4321, 11, 12, 13, 14, 15, 16, 17};
    for (size_t j = 0; j < 8; ++j)
        EXPECT_EQ(book[0].Lines[j].Value, page0[j]) << "editor reader: page 0 line " << j;
    EXPECT_EQ(book[1].Lines[8].Value, 88) << "editor reader: page 1 line 8, the spare line";
    // A sample, with the last line of pages 1 to 4 in it: 34, 4, 20 and 7. A wrong page length
    // would shift the pages behind it and show up here.
    struct Page_Line
    {
        size_t page, line;
        int32_t want;
    } pages[] = {{1, 0, 950}, {1, 7, 24}, {1, 9, 1910}, {1, 34, 1710}, {2, 0, 21},   {2, 3, 29}, {2, 4, 39},
                 {3, 0, 0},   {3, 1, 2},  {3, 2, 900},  {3, 20, 1},    {4, 0, 6000}, {4, 7, 67}};
    for (const Page_Line& p : pages)
        EXPECT_EQ(book[p.page].Lines[p.line].Value, p.want) << "editor reader: page " << p.page << " line " << p.line;

    // the editor writes what it shows: the file's tuning values and player values,
    // and the spare line as it found it
    int items[7];
    for (int k = 0; k < 7; ++k)
        items[k] = book[0].Lines[static_cast<size_t>(k) + 1].Value;
    Edit_File_Book out = Edit_File_Book_From(e, book[0].Lines[0].Value, items);
    // Edit_Info has no place for the spare line, so a book built from it does not know the 88. It
    // must be carried over by hand, or the bytes would differ there.
    out[1].Lines[8].Value = book[1].Lines[8].Value;
    std::string written = Edit_File_Build(out);
    // No position of difference means the two are the same, bytes and length; on failure the
    // written text is printed.
    EXPECT_EQ(First_Difference(written, bytes), std::string::npos) << written;
}

TEST_F(EditFile, TheShippedFileIsTheWriterOutputOfTheDefaults)
{
    // Opened as binary, since text mode on Windows would turn CR LF into LF. If the file is
    // absent, the string stays empty and the comparison fails.
    std::ifstream in(std::string(KZQ_SOURCE_DIR) + "/content/Images/KZQ_Edit.txt", std::ios::binary);
    std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int items[7] = {1, 1, 1, 1, 1, 1, 1};
    // Ties the file to the defaults in the code: whoever changes a default of Edit_Info that has a
    // line must write the shipped file again. Page 0 is expected with 5000 gold and one of each
    // item.
    EXPECT_EQ(shipped, Edit_File_Build(Edit_File_Book_From(Edit_Info(), 5000, items)));
}

} // namespace
