// Reading a story script and running it: the lines, the commands and the waits.
#include <string>
#include <vector>

#include "Story_Test.h"

namespace {

using Script_Test = Story_Test;

TEST(Story_Lines, SplitTakesThreeLettersAndTheArgumentFromTheFifthCutAt999Bytes)
{
    struct Case
    {
        const char* what;
        std::string line;
        bool ok;
        std::string command, argument;
    };
    // Both long arguments have 1200 bytes, well over the limit. In the two-byte one, byte 999 is
    // the first half of the 500th character, so the cut falls back to 998 bytes, which is 499
    // whole characters.
    const std::string long_ascii(1200, 'a');
    std::string long_two_byte; // 600 x "é", two bytes each
    for (int i = 0; i < 600; ++i)
        long_two_byte += "\xc3\xa9";
    const std::vector<Case> cases = {
        {"blank separator", "DLG Hello", true, "DLG", "Hello"},
        {"the fourth character is not looked at", "DLGxHello", true, "DLG", "Hello"},
        {"a tab separator", "NAM\tBo", true, "NAM", "Bo"},
        {"no argument", "WAT ", true, "WAT", ""},
        {"three characters", "WAT", false, "", ""},
        {"empty", "", false, "", ""},
        {"cut at 999", "NAM " + long_ascii, true, "NAM", long_ascii.substr(0, 999)},
        {"never inside a character", "NAM " + long_two_byte, true, "NAM", long_two_byte.substr(0, 998)},
    };
    for (const Case& c : cases) {
        // Starting from "?" shows that an empty argument is really written: "WAT " must turn it
        // into "". For a refused line the two strings are not compared.
        std::string command = "?", argument = "?";
        EXPECT_EQ(SceneStory::Split_Line(c.line, command, argument), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(command, c.command) << c.what;
            EXPECT_EQ(argument, c.argument) << c.what;
        }
    }
}

TEST(Story_Lines, EveryBackslashNPairBecomesOneLineBreak)
{
    // Only a backslash directly before an n is replaced. Two backslashes and an n keep the first
    // backslash and turn the rest into a break, and a backslash at the very end stays as it is.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"one\\ntwo", "one\ntwo"},
        {"a\\n\\nb\\n", "a\n\nb\n"},
        {"\\\\n", "\\\n"},
        {"no break", "no break"},
        {"n\\", "n\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SceneStory::removeDblSlash(c.first), c.second) << c.first;
}

TEST_F(Script_Test, MixedElementsAndLinesSkipWhatIsNoCommand)
{
    Write_Script(0, Fixture("mixed.json"));
    Story_Peek* s = Start(0);
    ASSERT_NE(s, nullptr);
    // numbers, null and objects are no lines; the strings stay in order
    EXPECT_EQ(s->m_Lines, (std::vector<std::string>{"NAM Mo", "NAM", "XYZ an unknown command", "NAM\tBo", "DLG Hi"}));
    // A line that is no command still uses up its frame. "NAM" is too short and XYZ is unknown, so
    // the fourth frame is the one that runs "NAM\tBo" and the fifth the dialogue line; if those
    // two were passed over for free, the story would have ended by then.
    Frames(4);
    EXPECT_EQ(s->m_Name, "Bo");
    Frame();
    EXPECT_TRUE(s->m_Wait_Touch);
    EXPECT_EQ(s->m_Story_End, 0);
}

// A script the player cannot take as one ends on its first frame, and the end
// routing runs.
TEST_F(Script_Test, ScriptsThatAreNoneEndOnTheFirstFrame)
{
    // The empty name stands for the case where no script file is written.
    for (const char* file : {"no_script.json", "empty.json", "bad.json", "not_array.json", "deep.json", ""}) {
        Next_Case();
        if (file[0] != '\0')
            Write_Script(0, Fixture(file));
        // Capturing starts before Start, so a complaint made while the script is read is caught as
        // well as one made on the first frame.
        testing::internal::CaptureStderr();
        Story_Peek* s = Start(0);
        ASSERT_NE(s, nullptr) << file;
        // The script counts as loaded even when reading it failed, so the first frame finds no
        // line to run and goes to the end.
        EXPECT_TRUE(s->m_Script_Loaded) << file;
        Frame();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(s->m_Story_End, 1) << file;
        EXPECT_TRUE(eng::Director::getInstance()->isInTransition()) << file;
        // an empty script is a script; every other case says why once
        if (std::string(file) == "empty.json")
            EXPECT_EQ(err.find("story 0"), std::string::npos) << err;
        else
            EXPECT_NE(err.find("story 0"), std::string::npos) << file;
    }
}

TEST_F(Script_Test, TheFrameAfterTheLastLineEndsTheStoryEvenWhileItWaits)
{
    Story_Peek* s = Play(0, {"NAM a", "DLY 3"});
    ASSERT_NE(s, nullptr);
    // The first frame runs the NAM, the second the DLY, and the third finds no line left and ends
    // the story, although nearly all of the 3 s are still to come.
    Frame();
    ASSERT_EQ(s->m_Line, 1);
    Frame();
    ASSERT_TRUE(s->m_Wait_Script);
    EXPECT_EQ(s->m_Story_End, 0);
    Frame();
    EXPECT_EQ(s->m_Story_End, 1);
}

TEST_F(Script_Test, LinesBetweenTwoWaitsRunOnConsecutiveFrames)
{
    Story_Peek* s = Play(0, {"NAM a", "NAM b", "DLY 1", "NAM c", "NAM d", "DLY 1", "NAM e"});
    ASSERT_NE(s, nullptr);
    Frame();
    EXPECT_EQ(s->m_Name, "a");
    Frame();
    EXPECT_EQ(s->m_Name, "b");
    Frame();
    EXPECT_TRUE(s->m_Wait_Script);
    int waited = 0;
    // The limit of 100 stops the loop if the wait never ends. At 60 frames a second, DLY 1 should
    // take about 60, with two either way for rounding.
    while (s->m_Wait_Script && waited < 100) {
        Frame();
        ++waited;
    }
    EXPECT_NEAR(waited, 60, 2);
    // the frame that ends the wait runs the next line
    EXPECT_EQ(s->m_Name, "c");
    Frame();
    EXPECT_EQ(s->m_Name, "d");
    Frame();
    EXPECT_TRUE(s->m_Wait_Script);
    // Half a second is only half of the second DLY, so "NAM e" must not have run yet.
    Frames(30);
    EXPECT_EQ(s->m_Name, "d");
}

TEST_F(Script_Test, CommandsAfterADialogueLineRunWhileItTypes)
{
    Story_Peek* s = Play(0, {"DLG a long line that types for a while", "NAM x", "NAM y"});
    ASSERT_NE(s, nullptr);
    // One frame for each of the three lines: typing takes far longer, so a dialogue line by itself
    // doesn't hold the script.
    Frames(3);
    EXPECT_EQ(s->m_Name, "y");
    EXPECT_TRUE(s->m_Typing);
    EXPECT_TRUE(s->m_Wait_Touch);
}

TEST_F(Script_Test, AWaitHoldsTheScriptForTheTapOfTheLineAndAStrayOneIsReleased)
{
    // with a line awaiting its tap
    Story_Peek* s = Play(0, {"DLG hi", "WAT ", "NAM after"});
    ASSERT_NE(s, nullptr);
    // Half a second passes and the script still stands: a WAT has no time limit, only the tap
    // releases it.
    Frames(30);
    EXPECT_TRUE(s->m_Wait_Script);
    EXPECT_NE(s->m_Name, "after");
    s->Callback_TouchAny(nullptr);
    Frame();
    EXPECT_EQ(s->m_Name, "after");

    // without one nothing would ever end it
    Next_Case();
    s = Play(0, {"WAT ", "NAM after"});
    ASSERT_NE(s, nullptr);
    // The stray WAT costs its own frame and no more; the second frame already runs the line after
    // it.
    Frames(2);
    EXPECT_EQ(s->m_Name, "after");
}

TEST_F(Script_Test, TheTextLanguagePicksTheScript)
{
    // Languages 0, 1, 11 and 12 have scripts of their own; the other numbers tried here, 13 among
    // them, read the English one.
    const std::vector<std::pair<int, std::string>> cases = {{0, "ko"}, {1, "ja"},  {11, "zh-rCN"}, {12, "zh-rTW"},
                                                            {2, "en"}, {13, "en"}, {5, "en"},      {10, "en"}};
    for (const auto& c : cases) {
        Next_Case();
        // every language's file is there; only the one read names its code
        for (const char* code : {"ko", "ja", "zh-rCN", "zh-rTW", "en"})
            Write(std::string("story_opening_") + code + ".json", Script({std::string("NAM ") + code + "?"}));
        // This overwrites the expected file with the bare code, while the others keep their "?".
        // Reading a wrong file would then show, for example, "ja?" as the name.
        Write("story_opening_" + c.second + ".json", Script({"NAM " + c.second}));
        // Set before Start, since the script is chosen by the language in force when the story
        // starts.
        G.Option.Set_Language(c.first);
        Story_Peek* s = Start(0);
        ASSERT_NE(s, nullptr);
        Frame();
        EXPECT_EQ(s->m_Name, c.second) << "language " << c.first;
    }
}

TEST(Story_Lines, EachStoryHasItsScriptName)
{
    // A number that is no story gives an empty name, not a file name that could never be found.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "story_opening_en.json"},
        {1, "story_2school_en.json"},
        {2, "story_3kingdom_en.json"},
        {3, "story_4highland_en.json"},
        {4, "story_5nabi_en.json"},
        {5, "story_6timemachine_en.json"},
        {10, "story_hiddenarea_en.json"},
        {6, ""},
        {-1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SceneStory::Script_Name(c.first, 13), c.second) << c.first;
    EXPECT_EQ(SceneStory::Script_Name(3, 12), "story_4highland_zh-rTW.json");
}

} // namespace
