// Where a story leads at its end, and what its end changes on the way.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Story_Test.h"
#include "lobby/Scene_Main.h"
#include "stage/Scene_Stage.h"
#include "story/Scene_HA.h"

namespace {

using Routing_Test = Story_Test;

enum class Next { LOBBY, STAGE, HA };

const char* Name(Next n)
{
    return n == Next::LOBBY ? "lobby" : n == Next::STAGE ? "stage" : "hidden-area map";
}

// Story_Info.txt as its table has it: version 1, then the five seen flags.
std::string Story_File(std::initializer_list<int> flags)
{
    // The brace list keeps the zero bytes, which a plain string literal would cut off at the first
    // one. Every number takes four bytes, lowest first: flags {0, 1, 0, 0, 0} give 24 bytes, with
    // a 1 at offset 0 for the version and a 1 at offset 8 for the second flag.
    std::string b = {1, 0, 0, 0};
    for (int f : flags)
        b += std::string{static_cast<char>(f), 0, 0, 0};
    return b;
}

TEST_F(Routing_Test, EachStoryLeadsOnWithAOneSecondFade)
{
    struct Case
    {
        const char* what;
        int story;
        int replay;
        // Whether the first map is written before the story plays.
        bool map;
        Next next;
        int story_after;
        std::string file; // Story_Info.txt afterwards, "" for none
    };
    // Stories 1 to 5 set the flag at position story - 1, while 0 and 10 write no file. A replay
    // goes to the lobby and writes nothing, whatever its story number. A chapter whose map is
    // absent falls back to the lobby but still has its flag written.
    const std::vector<Case> cases = {
        {"replay", 3, 1, true, Next::LOBBY, 0, ""},
        {"opening", 0, 0, true, Next::STAGE, 0, ""},
        {"chapter 2", 1, 0, true, Next::STAGE, 0, Story_File({1, 0, 0, 0, 0})},
        {"chapter 3", 2, 0, true, Next::STAGE, 0, Story_File({0, 1, 0, 0, 0})},
        {"chapter 4", 3, 0, true, Next::STAGE, 0, Story_File({0, 0, 1, 0, 0})},
        {"chapter 5", 4, 0, true, Next::STAGE, 0, Story_File({0, 0, 0, 1, 0})},
        {"time machine", 5, 0, true, Next::LOBBY, 0, Story_File({0, 0, 0, 0, 1})},
        {"hidden area", 10, 0, true, Next::HA, 0, ""},
        {"opening without the first map", 0, 0, false, Next::LOBBY, 0, ""},
        {"chapter 2 without its map", 1, 0, false, Next::LOBBY, 0, Story_File({1, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        Next_Case();
        if (c.map)
            Write_First_Map();
        G.Info.Set_Stage(6);
        // Only the first map is ever written, so the chapters that lead to a stage select 0, the
        // one that reads it. The other stories start from 6, which lets the opening show that its
        // end sets both stage values to 0.
        G.Info.Set_Stage_Select(c.story >= 1 && c.story <= 4 ? 0 : 6);
        G.Info.Set_HA_Stage_Select(-1);
        G.Story_Replay = c.replay;
        Story_Peek* s = Play(c.story, {"NAM last"});
        ASSERT_NE(s, nullptr) << c.what;
        // The message about an unreadable map is expected within these two frames: the first runs
        // the only line, the second ends the story.
        testing::internal::CaptureStderr();
        Frames(2);
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_EQ(s->m_Story_End, 1) << c.what;
        ASSERT_TRUE(eng::Director::getInstance()->isInTransition()) << c.what;
        EXPECT_EQ(G.Story_Index, c.story_after) << c.what;

        // the data the end changes
        if (c.replay == 1) {
            // A replay resumes the music and leaves the player's stage at 6; the opening stops the
            // music and resets the stage.
            EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::ResumeMusic), 1) << c.what;
            EXPECT_EQ(G.Info.Get_Stage(), 6) << c.what;
        } else if (c.story == 0) {
            EXPECT_EQ(G.Info.Get_Stage(), 0) << c.what;
            EXPECT_EQ(G.Info.Get_Stage_Select(), 0) << c.what;
            EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::StopMusic), 1) << c.what;
        }
        // Read as binary because the file is raw numbers. A file that does not exist reads as an
        // empty string, which is what the cases without one expect.
        std::ifstream in(Data() + "/Story_Info.txt", std::ios::binary);
        const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(file, c.file) << c.what;
        if (!c.map)
            EXPECT_NE(err.find("stage 1: cannot read Map_001.txt; back to the lobby"), std::string::npos) << err;
        else
            EXPECT_EQ(err.find("back to the lobby"), std::string::npos) << err;
        EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::StopAllEffects), 0) << c.what;

        // a fade of 1.0 s, then the next scene alone
        Seconds(0.9f);
        EXPECT_TRUE(eng::Director::getInstance()->isInTransition()) << c.what;
        Seconds(0.2f);
        EXPECT_FALSE(eng::Director::getInstance()->isInTransition()) << c.what;
        const bool lobby = Running<Scene_Main>() != nullptr;
        const bool stage = Running<Scene_Stage>() != nullptr;
        const bool map = Running<Scene_HA>() != nullptr;
        EXPECT_EQ(lobby, c.next == Next::LOBBY) << c.what << ": " << Name(c.next);
        EXPECT_EQ(stage, c.next == Next::STAGE) << c.what << ": " << Name(c.next);
        EXPECT_EQ(map, c.next == Next::HA) << c.what << ": " << Name(c.next);
        // A stack of one shows that the story was replaced, not left underneath the new scene.
        EXPECT_EQ(eng::Director::getInstance()->getSceneStackSize(), 1u) << c.what;
    }
}

TEST_F(Routing_Test, TheEndRoutesOnceWhateverComesAfter)
{
    // Without the map the opening would lead to the lobby and the stage check below would fail.
    Write_First_Map();
    Story_Peek* s = Play(0, {"DLG hi", "WAT "});
    ASSERT_NE(s, nullptr);
    // Two lines take two frames and the third is already the one that ends the story, so the taps,
    // the skip and the extra processScript all come after the end.
    Frames(3);
    s->Callback_TouchAny(nullptr);
    s->Callback_TouchAny(nullptr);
    Frame();
    ASSERT_EQ(s->m_Story_End, 1);
    s->Callback_Skip(nullptr);
    s->processScript();
    Seconds(1.2f);
    EXPECT_NE(Running<Scene_Stage>(), nullptr);
    EXPECT_EQ(eng::Director::getInstance()->getSceneStackSize(), 1u);
    // The late skip must have no effect at all, so it requests no stop of the sounds either.
    EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::StopAllEffects), 0);
}

} // namespace
