// The scripts the game ships: each reads as a script, every line is a command
// of the table, what it names (pictures, skeletons, sounds) is in the pack, and
// every dialogue line fits its box.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "Story_Test.h"
#include "platform/render/Image.h"
#include "platform/text/Label.h"

namespace {

TEST(Shipped_Scripts, EveryLineIsACommandAndNamesWhatThePackHolds)
{
    const std::filesystem::path images = std::filesystem::path(KZQ_TEST_CONTENT_DIR) / "Images";
    std::set<std::string> commands;
    for (const auto& c : Story_Peek::COMMANDS)
        commands.insert(c.Name);
    const std::set<std::string> files = {"BG_", "EFF", "EFL"};
    const std::set<std::string> skeletons = {"LOD", "LOB"};
    // the text starts 50 in from the box's left edge: it ends as far from the right
    eng::Image box;
    ASSERT_TRUE(box.initWithImageFile((images / "base_slot.png").string()));
    const float room = static_cast<float>(box.getWidth()) - 100.f;
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(images)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("story_", 0) != 0 || entry.path().extension() != ".json")
            continue;
        ++scripts;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Story_Peek reader;
        testing::internal::CaptureStderr();
        reader.readJSON(text);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
        EXPECT_FALSE(reader.m_Lines.empty()) << name;
        for (const std::string& line : reader.m_Lines) {
            std::string command, argument;
            ASSERT_TRUE(SceneStory::Split_Line(line, command, argument)) << name << ": " << line;
            EXPECT_EQ(line[3], ' ') << name << ": " << line;
            EXPECT_EQ(commands.count(command), 1u) << name << ": " << line;
            if (files.count(command) && argument != "off")
                EXPECT_TRUE(std::filesystem::exists(images / argument)) << name << ": " << line;
            if (command == "DLG") {
                eng::Label* text = eng::Label::createWithSystemFont(SceneStory::removeDblSlash(argument), "", 40.f);
                EXPECT_LE(text->getContentSize().width, room) << name << ": " << line;
            }
            if (skeletons.count(command)) {
                EXPECT_TRUE(std::filesystem::exists(images / (argument + ".json"))) << name << ": " << line;
                EXPECT_TRUE(std::filesystem::exists(images / (argument + ".atlas"))) << name << ": " << line;
            }
        }
    }
    // the opening in Korean and English at least
    EXPECT_GE(scripts, 2);
    EXPECT_TRUE(std::filesystem::exists(images / "story_opening_ko.json"));
    EXPECT_TRUE(std::filesystem::exists(images / "story_opening_en.json"));
}

} // namespace
