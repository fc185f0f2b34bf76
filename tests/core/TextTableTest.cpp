/*
 * Writes small tab-separated text tables into a test content folder, loads a language column
 * through Set_Country and checks what Get_Text then returns. Set_Country reads the file on each
 * call, so a test changes the table by writing it again and calling once more. Loading lays new
 * rows over the texts already held, which is why several tests load twice and look for survivors.
 * Problems with a table show up as recorded message boxes, and the fixture clears that shared
 * record before each test.
 */
#include "Core_Test.h"

#include "platform/files/MessageBox.h"

namespace {

class TextTable : public Core_Content_Test
{
protected:
    void SetUp() override
    {
        Core_Content_Test::SetUp();
        eng::clearMessageBoxRecords();
    }

    // The count goes into the header separately from the rows, so a test can make it disagree with
    // them. Column 0 is KR and column 1 is JA.
    void Table(const std::string& file, const std::string& rows, int count)
    {
        Content(file, "TEXT\t" + std::to_string(count) + "\r\nID\tKR\tJA\r\n" + rows);
    }
};

TEST_F(TextTable, EscapeRuleAndLanguageColumns)
{
    // A backslash becomes a space and a line break and swallows the n after it; at the end of a
    // cell it does so alone. A run of tabs counts as one separator, so row 7 has "Runs" in column
    // 0 and not an empty cell.
    Table("Text_Data.txt",
          "5\tHello\\nWorld\tKonnichiwa\r\n"
          "6\tEnds\\\tX\r\n"
          "7\t\t\tRuns\tOfTabs\r\n",
          3);
    G.Text.Set_Country(0);
    EXPECT_STREQ(G.Text.Get_Text(5), "Hello \nWorld");
    EXPECT_STREQ(G.Text.Get_Text(6), "Ends \n");
    EXPECT_STREQ(G.Text.Get_Text(7), "Runs");
    G.Text.Set_Country(1);
    EXPECT_STREQ(G.Text.Get_Text(5), "Konnichiwa");
    EXPECT_STREQ(G.Text.Get_Text(7), "OfTabs");
    EXPECT_TRUE(eng::messageBoxRecords().empty());
}

TEST_F(TextTable, ASecondLanguageKeepsTheIdsItLacks)
{
    Table("Text_Data.txt", "1\tone\r\n2\ttwo\r\n", 2);
    G.Text.Set_Country(0);
    // Replaces the file, so id 1 is absent from the second load and must keep its text from the
    // first.
    Table("Text_Data.txt", "2\tdeux\r\n", 1);
    G.Text.Set_Country(0);
    EXPECT_STREQ(G.Text.Get_Text(1), "one");
    EXPECT_STREQ(G.Text.Get_Text(2), "deux");
}

TEST_F(TextTable, AMissingTableRaisesTheMessageBoxAndKeepsTheTexts)
{
    Table("Text_Avatar.txt", "3\that\r\n", 1);
    G.Avatar_Text.Set_Country(0);
    std::filesystem::remove(Images / "Text_Avatar.txt");
    G.Avatar_Text.Set_Country(1);
    ASSERT_EQ(eng::messageBoxRecords().size(), 1u);
    EXPECT_EQ(eng::messageBoxRecords()[0].title, "파일 없다");
    EXPECT_EQ(eng::messageBoxRecords()[0].message, "");
    EXPECT_STREQ(G.Avatar_Text.Get_Text(3), "hat");
}

TEST_F(TextTable, ACountOfZeroChangesNothing)
{
    Table("Text_Data.txt", "1\tone\r\n", 1);
    G.Text.Set_Country(0);
    // The row is present and would change id 1 if read; the zero in the header stops the load
    // before that and raises a message box.
    Table("Text_Data.txt", "1\tother\r\n", 0);
    G.Text.Set_Country(0);
    ASSERT_EQ(eng::messageBoxRecords().size(), 1u);
    EXPECT_EQ(eng::messageBoxRecords()[0].title, "텍스트 파일 정보 오류");
    EXPECT_STREQ(G.Text.Get_Text(1), "one");
}

TEST_F(TextTable, OutsideInputStaysInsideTheTable)
{
    std::string long_text(2000, 'L');
    // Ids 600 and -1 lie just outside the table and 599 is the last one inside. The count far
    // exceeds the rows, so reading must also stop at the end of the file, after an overlong line
    // without tabs.
    Table("Text_Data.txt",
          "600\tout\r\n-1\tneg\r\n599\t" + long_text + "\r\n298\tshort\r\n" + std::string(20000, 'x') + "\r\n", 100000);
    G.Text.Set_Country(0);
    G.Text.Set_Country(13); // no such column: the texts stay
    EXPECT_STREQ(G.Text.Get_Text(600), "");
    EXPECT_STREQ(G.Text.Get_Text(-1), "");
    // A text is cut to 511 characters, and the row after it must still load.
    EXPECT_EQ(std::string(G.Text.Get_Text(599)), std::string(511, 'L'));
    EXPECT_STREQ(G.Text.Get_Text(298), "short");
}

TEST_F(TextTable, ARelativeContentRootStillLoads)
{
    Table("Text_Data.txt", "1\tone\r\n", 1);
    // Expressed from the working directory, since that is what a relative root is resolved
    // against.
    std::filesystem::path rel = std::filesystem::relative(Dir / "content", std::filesystem::current_path());
    eng::FileUtils::getInstance()->setContentRoot(rel.string());
    G.Text.Set_Country(0);
    EXPECT_TRUE(eng::messageBoxRecords().empty());
    EXPECT_STREQ(G.Text.Get_Text(1), "one");
}

TEST_F(TextTable, TheShippedTablesLoad)
{
    eng::FileUtils::getInstance()->setContentRoot(KZQ_SOURCE_DIR "/content");
    G.Text.Set_Country(13);
    G.Avatar_Text.Set_Country(13);
    EXPECT_TRUE(eng::messageBoxRecords().empty());
    EXPECT_STRNE(G.Text.Get_Text(0), "");
    EXPECT_STRNE(G.Avatar_Text.Get_Text(0), "");
}

} // namespace
