// The scripts the game ships, on the built content through the search paths:
// each story has its script in every language the player reads, every script
// passes the shipped scripts' check, the languages not yet translated read as
// English, and each story plays the rules it is there to show. The check
// itself refuses the faults it is there for.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Script_Check.h"
#include "Story_Test.h"
#include "platform/files/FileUtils.h"

namespace {

const int32_t STORIES[] = {0, 1, 2, 3, 4, 5, 10};
// ko, ja, zh-rCN, zh-rTW, en
const int32_t LANGUAGES[] = {0, 1, 11, 12, 13};

class Shipped_Scripts : public Story_Test
{
protected:
    void SetUp() override
    {
        Story_Test::SetUp();
        eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
    }

    static std::string Read(const std::string& name) { return eng::FileUtils::getInstance()->getStringFromFile(name); }

    // The lines of story in language, as the player reads them.
    static std::vector<std::string> Lines(int32_t story, int32_t language)
    {
        Story_Peek reader;
        reader.readJSON(Read(SceneStory::Script_Name(story, language)));
        return reader.m_Lines;
    }
};

TEST_F(Shipped_Scripts, EveryStoryHasItsScriptInEveryLanguage)
{
    std::vector<std::string> names;
    for (int32_t story : STORIES)
        for (int32_t language : LANGUAGES) {
            const std::string name = SceneStory::Script_Name(story, language);
            names.push_back(name);
            EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(name)) << name;
        }
    // and no script the player never reads
    const std::filesystem::path images = std::filesystem::path(KZQ_TEST_CONTENT_DIR) / "Images";
    for (const auto& entry : std::filesystem::directory_iterator(images)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("story_", 0) == 0 && entry.path().extension() == ".json")
            EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
}

TEST_F(Shipped_Scripts, EveryLineIsACommandAndNamesWhatThePackHolds)
{
    for (int32_t story : STORIES)
        for (int32_t language : LANGUAGES) {
            const std::string name = SceneStory::Script_Name(story, language);
            const std::string text = Read(name);
            testing::internal::CaptureStderr();
            EXPECT_EQ(Script_Faults(name, text), std::vector<std::string>());
            // the player reads it without a word
            Story_Peek reader;
            reader.readJSON(text);
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
        }
}

TEST_F(Shipped_Scripts, UntranslatedLanguagesReadAsEnglishAndKoreanPlaysTheSameCommands)
{
    for (int32_t story : STORIES) {
        const std::vector<std::string> en = Lines(story, 13);
        ASSERT_FALSE(en.empty()) << story;
        for (int32_t language : {1, 11, 12})
            EXPECT_EQ(Lines(story, language), en) << SceneStory::Script_Name(story, language);
        EXPECT_EQ(Script_Commands(Read(SceneStory::Script_Name(story, 0))),
                  Script_Commands(Read(SceneStory::Script_Name(story, 13))))
            << SceneStory::Script_Name(story, 0);
    }
}

// What every story shows, and the lines that set off the player's special rules.
TEST_F(Shipped_Scripts, EachStoryShowsItsPiecesAndItsOwnRule)
{
    const std::map<int32_t, std::string> rule = {
        {0, "EFF portalopen.wav"},  // the lobby music starts
        {1, "EFL school_loop.wav"}, // the music stops
        {2, "BG_ bg_lobby_03.jpg"}, // the music stops
        {3, "BG_ bg_lobby_04.jpg"}, // the music stops
    };
    for (int32_t story : STORIES)
        for (int32_t language : LANGUAGES) {
            const std::string name = SceneStory::Script_Name(story, language);
            std::map<std::string, int> count;
            bool rule_seen = false, loop_ended = false;
            for (const std::string& line : Lines(story, language)) {
                ++count[line.substr(0, 3)];
                rule_seen = rule_seen || (rule.count(story) && line == rule.at(story));
                loop_ended = loop_ended || line == "EFL off";
            }
            for (const char* c : {"BG_", "LOD", "LOB", "ANI", "ANL", "OBJ", "NAM", "DLG", "WAT", "FI_", "FO_", "EFF"})
                EXPECT_GE(count[c], 1) << name << " has no " << c;
            EXPECT_GE(count["DLG"], 2) << name;
            EXPECT_GE(count["SHK"] + count["SHG"], 1) << name << " has no shake";
            EXPECT_GE(count["EFL"], 2) << name << " starts no loop";
            EXPECT_TRUE(loop_ended) << name << " leaves its loop playing";
            if (rule.count(story))
                EXPECT_TRUE(rule_seen) << name << " lacks " << rule.at(story);
        }
}

// Every English story played by the real player, each line tapped through:
// it ends, having started its loop and stopped it, its own figures on stage.
TEST_F(Shipped_Scripts, EachStoryPlaysToItsEndOnTaps)
{
    for (int32_t story : STORIES) {
        SCOPED_TRACE(SceneStory::Script_Name(story, 13));
        Next_Case();
        eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
        G.Story_Replay = 1;
        Audio_Recorder()->clear();
        Story_Peek* s = Start(story);
        ASSERT_NE(s, nullptr);
        int taps = 0;
        for (int f = 0; f < 60 * 60 && s->m_Story_End == 0; ++f) {
            if (f % 15 == 0 && s->m_Wait_Touch) {
                s->Callback_TouchAny(nullptr);
                ++taps;
            }
            Frame();
        }
        EXPECT_EQ(s->m_Story_End, 1);
        EXPECT_GE(taps, 3);
        EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::StopEffect), 1);
        EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::StopAllEffects), 0);
        EXPECT_NE(s->m_Char, nullptr);
        EXPECT_NE(s->m_Prop, nullptr);
    }
}

// The check refuses each fault with the file, the line and what is wrong.
TEST_F(Shipped_Scripts, TheCheckRefusesEachFaultWithItsLine)
{
    const std::string long_name(1000, 'a');
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {Fixture("stray_wat.json"), {"f.json: line 2 \"WAT \": a WAT with no DLG before it since the last wait"}},
        {Fixture("missing_picture.json"), {"f.json: line 1 \"BG_ bg_nowhere.jpg\": no file bg_nowhere.jpg"}},
        {Fixture("unknown_animation.json"),
         {"f.json: line 3 \"ANI g_dance\": the character scene_all has no animation g_dance",
          "f.json: line 5 \"OBL g_idle\": the prop prop_portal has no animation g_idle"}},
        // a wait between the line and its WAT ends the line's wait for a tap
        {Script({"DBX on", "DLG Hi", "SHK 2", "WAT "}),
         {"f.json: line 4 \"WAT \": a WAT with no DLG before it since the last wait"}},
        {Script({"DLG Hi", "DLY 0.5", "WAT "}),
         {"f.json: line 3 \"WAT \": a WAT with no DLG before it since the last wait"}},
        // after the tap, a second WAT has nothing to wait for
        {Script({"DLG Hi", "WAT ", "WAT "}),
         {"f.json: line 3 \"WAT \": a WAT with no DLG before it since the last wait"}},
        // no skeleton loaded yet: the player's default one, which has "idle" only
        {Script({"ANL idle", "ANI g_idle", "OBJ idle"}),
         {"f.json: line 2 \"ANI g_idle\": the character skeleton has no animation g_idle"}},
        {Script({"LOB no_such_prop", "EFF nowhere.wav", "EFL off", "EFL nowhere_loop.wav"}),
         {"f.json: line 1 \"LOB no_such_prop\": no file no_such_prop.json",
          "f.json: line 1 \"LOB no_such_prop\": no file no_such_prop.atlas",
          "f.json: line 1 \"LOB no_such_prop\": the skeleton no_such_prop does not load",
          "f.json: line 2 \"EFF nowhere.wav\": no file nowhere.wav",
          "f.json: line 4 \"EFL nowhere_loop.wav\": no file nowhere_loop.wav"}},
        {Script({"XYZ 1", "NA", "NAM-Guide"}),
         {"f.json: line 1 \"XYZ 1\": unknown command", "f.json: line 2 \"NA\": shorter than four characters",
          "f.json: line 3 \"NAM-Guide\": no blank after the command"}},
        {Script({"NAM " + long_name}), {"f.json: line 1 \"NAM " + long_name + "\": an argument over 999 characters"}},
        {Script({"DLG This line is far too long for the box it is typed in"}),
         {"f.json: line 1 \"DLG This line is far too long for the box it is typed in\": wider than the dialogue box"}},
        {"{\"script\": [\"NAM Guide\", 7]}", {"f.json: line 2: not a string"}},
        {"{\"script\": []}", {"f.json: no lines"}},
        {"{\"lines\": []}", {"f.json: no \"script\" array"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Script_Faults("f.json", c.first), c.second) << c.first.substr(0, 200);
    EXPECT_EQ(Script_Faults("f.json", "{\"script\": [").size(), 1u);
    EXPECT_EQ(Script_Faults("f.json", "{\"script\": [").front().rfind("f.json: not JSON: ", 0), 0u);
}

} // namespace
