#pragma once
// The story player's harness: the stage's (a content folder and a data folder
// of the test's own, a fresh G on a 720 x 1280 screen, the director on the
// virtual clock, the C generator seeded, the recording audio device), in
// English, with a scripted host that counts characters as the desktop host
// does, the skip button's frame, and scripts and a small skeleton written
// into the content. A story is started the way its callers start one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/_G.h"
#include "platform/host/HostValue.h"
#include "platform/host/Utf8.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/text/Label.h"
#include "story/SceneStory.h"
#include "support/Audio_Log.h"
#include "support/ScriptedHost.h"
#include "support/stage/Stage_Test.h"

// The player's members, for the tests to read.
class Story_Peek : public SceneStory
{
public:
    using SceneStory::COMMANDS;
    using SceneStory::m_BG;
    using SceneStory::m_Black;
    using SceneStory::m_Box;
    using SceneStory::m_Btn_Skip;
    using SceneStory::m_Char;
    using SceneStory::m_Label_Text;
    using SceneStory::m_Line;
    using SceneStory::m_Lines;
    using SceneStory::m_Loop_Sound;
    using SceneStory::m_Name;
    using SceneStory::m_Next;
    using SceneStory::m_Prop;
    using SceneStory::m_Script_Loaded;
    using SceneStory::m_Skip_Caption;
    using SceneStory::m_Skip_State;
    using SceneStory::m_Story_End;
    using SceneStory::m_Typed;
    using SceneStory::m_Typing;
    using SceneStory::m_Wait_Script;
    using SceneStory::m_Wait_Touch;

    // What the dialogue label shows, "" before the first line.
    std::string Shown() const { return m_Label_Text ? m_Label_Text->getString() : std::string(); }
};

class Story_Test : public Stage_Test
{
protected:
    void SetUp() override
    {
        Stage_Test::SetUp();
        G.Option.Set_Language(13);
        G.Option.Set_Volume_Music(1);
        G.Option.Set_Volume_Sound(1);
        Host = std::make_unique<ScriptedHost>();
        Host->answer("getUCLength", "(Ljava/lang/String;)I",
                     [](const eng::HostArgs& a) { return eng::HostValue::Int(eng::utf8Length(a[0].s)); });
        Host->answer("getUCSubString", "(Ljava/lang/String;I)Ljava/lang/String;",
                     [](const eng::HostArgs& a) { return eng::HostValue::String(eng::utf8Prefix(a[0].s, a[1].i)); });
        Host->answer("IsOnline", "()Z", eng::HostValue::Boolean(false));
        Skip_Frame();
        Audio_Recorder()->clear();
    }

    void TearDown() override
    {
        Stage_Test::TearDown();
        Host.reset();
    }

    // A content file of the test's own.
    void Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(Images() + "/" + name, std::ios::binary) << bytes;
    }

    static std::string Fixture(const std::string& name)
    {
        std::ifstream in(std::string(KZQ_FIXTURES_DIR "/story/") + name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // A script of these lines, as JSON.
    static std::string Script(std::initializer_list<std::string> lines)
    {
        std::string json = "{\"script\": [";
        bool first = true;
        for (const std::string& line : lines) {
            json += first ? "\"" : ", \"";
            for (char c : line) {
                if (c == '"' || c == '\\')
                    json += '\\';
                json += c;
            }
            json += "\"";
            first = false;
        }
        return json + "]}";
    }

    // The script file of story in the player's language holds text.
    void Write_Script(int32_t story, const std::string& text)
    {
        Write(SceneStory::Script_Name(story, G.Option.Get_Language()), text);
    }

    // The skip button's frame, 160 x 64, so a touch can find it.
    void Skip_Frame()
    {
        eng::Image picture;
        std::vector<uint8_t> rgba(160 * 64 * 4, 200);
        ASSERT_TRUE(picture.initWithRawData(rgba.data(), 160, 64));
        ASSERT_TRUE(picture.saveToFile(Images() + "/skip_sheet.png"));
        eng::Texture2D* texture = eng::TextureCache::getInstance().addImage("skip_sheet.png");
        ASSERT_NE(texture, nullptr);
        eng::SpriteFrameCache::getInstance().addSpriteFrame(
            eng::SpriteFrame::create(texture, eng::Rect(0.f, 0.f, 160.f, 64.f)), "btn_skip.png");
    }

    // The fixture figure under name, its one animation "jump".
    void Write_Skeleton(const std::string& name)
    {
        const auto opts = std::filesystem::copy_options::overwrite_existing;
        std::filesystem::copy_file(KZQ_FIXTURES_DIR "/skeletons/stage_avatar.json", Images() + "/" + name + ".json",
                                   opts);
        std::filesystem::copy_file(KZQ_FIXTURES_DIR "/skeletons/stage_avatar.atlas", Images() + "/" + name + ".atlas",
                                   opts);
        std::filesystem::copy_file(KZQ_FIXTURES_DIR "/skeletons/stage_avatar.png", Images() + "/stage_avatar.png",
                                   opts);
    }

    // The first stage's map, so the stage scene may follow the story.
    void Write_First_Map()
    {
        for (const char* side : {"", "_A", "_D", "_M", "_O", "_T"}) {
            const std::string name = std::string("Map_001") + side + ".txt";
            std::filesystem::copy_file(std::string(KZQ_FIXTURES_DIR "/maps/") + name, Images() + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    // Story number story from its script file, built and run as its callers
    // do; its first line runs on the next frame.
    Story_Peek* Start(int32_t story)
    {
        G.Story_Index = story;
        Story_Peek* s = Stage_Test::Start<Story_Peek>();
        // the frame that enters it: its schedules run from the next
        Frame();
        return s;
    }

    // Story story playing lines.
    Story_Peek* Play(int32_t story, std::initializer_list<std::string> lines)
    {
        Write_Script(story, Script(lines));
        return Start(story);
    }

    // The story up to its first line, typing.
    Story_Peek* First_Line(Story_Peek* s)
    {
        for (int f = 0; s && f < 10 && !s->m_Typing; ++f)
            Frame();
        return s;
    }

    void Frame(float dt = DT) { eng::Director::getInstance()->mainLoopStep(dt); }
    void Frames(int n, float dt = DT)
    {
        for (int i = 0; i < n; ++i)
            Frame(dt);
    }
    // Frames of 1/60 s for that many seconds.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }

    // The layer of the running scene (the incoming one during a fade), as T.
    template <class T>
    static T* Running()
    {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        if (!scene)
            return nullptr;
        for (eng::Node* child : scene->getChildren())
            if (T* t = dynamic_cast<T*>(child))
                return t;
        return nullptr;
    }

    std::unique_ptr<ScriptedHost> Host;
};
