#pragma once
// The lobby's test harness: a content folder of the test's own (the ice
// skeleton made from the fixture skeleton), a data folder, a fresh G on a
// 720 x 1280 screen with the text it shows, the doubles reset, a scripted
// host, and the director stepping frames of 1/60 s on the virtual clock with
// the C generator seeded. A lobby is built the way the game builds it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "support/lobby/Lobby_Peek.h"
#include "core/Globals.h"
#include "core/Scene_Replace.h"
#include "core/_G.h"
#include "core/data/Content_Info.h"
#include "lobby/Scene_Main.h"
#include "platform/base/Clock.h"
#include "platform/base/Json.h"
#include "platform/files/FileUtils.h"
#include "platform/host/HostValue.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "support/Audio_Log.h"
#include "support/Reset_G.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"
#include "support/doubles/Stage_Neighbours.h"

// The calls of the doubles since the last look.
inline std::vector<std::string> New_Calls(size_t& seen)
{
    std::vector<std::string> out(g_Neighbours.Calls.begin() + static_cast<long>(seen), g_Neighbours.Calls.end());
    seen = g_Neighbours.Calls.size();
    return out;
}

inline std::string Text_Of(const QN_Font& f)
{
    return f.Front_Label ? f.Front_Label->getString() : std::string();
}

class Lobby_Test : public ::testing::Test
{
public:
    static constexpr float DT = 1.0f / 60.0f;

protected:
    void SetUp() override
    {
        Reset_G();
        Set_Screen_Geometry(eng::Size(720.f, 1280.f));
        g_Neighbours.Reset();
        g_Box_Open_Item = -1;
        g_Daily_Item_Type = -1;
        g_Daily_Item_Count = 0;
        g_CHK_GDPR_Option = 0;
        g_Stage = 0;
        eng::Director::getInstance()->reset();
        eng::FileUtils::getInstance()->reset();
        std::filesystem::create_directories(Images());
        std::filesystem::create_directories(Data());
        eng::FileUtils::getInstance()->setContentRoot(Dir.path());
        eng::FileUtils::getInstance()->setWritablePath(Data());
        eng::SkeletonAnimation::purgeCache();
        // off and on again: the virtual clock back at its fixed start, at
        // no zone offset, wherever the last test left it
        eng::Clock::instance().setVirtual(false);
        eng::Clock::instance().setVirtual(true);
        eng::Clock::instance().setTimeZoneOffsetSeconds(0);
        std::srand(1);
        G.Option.Set_Volume_Music(1);
        Host = std::make_unique<ScriptedHost>();
        Online(true);
        Texts("Loading");
        Audio_Recorder()->clear();
    }

    void TearDown() override
    {
        eng::Director::getInstance()->reset();
        Host.reset();
        eng::FileUtils::getInstance()->reset();
    }

    // The next case of a table, from a fresh start.
    void Next_Case()
    {
        TearDown();
        std::filesystem::remove_all(Images());
        std::filesystem::remove_all(Data());
        SetUp();
    }

    std::string Images() const { return Dir.path() + "/Images"; }
    std::string Data() const { return Dir.path() + "/data"; }

    void Online(bool on)
    {
        Host->answer("IsOnline", "()Z", eng::HostValue::Boolean(on));
        Host->answer("fbaseMsgGetTotal", "()V", eng::HostValue());
    }

    // Text 248, the loading line's word, in English (language 13).
    void Texts(const std::string& loading) { Text(248, loading); }
    // A text table of the one text id, in English (language 13).
    void Text(int id, const std::string& english)
    {
        std::string t = "TEXT_DATA\t1\r\nID";
        for (int l = 0; l < 14; ++l)
            t += "\tL" + std::to_string(l);
        t += "\r\n" + std::to_string(id);
        for (int l = 0; l < 13; ++l)
            t += "\t-";
        t += "\t" + english + "\r\n";
        ASSERT_TRUE(G.Text.Load_Data(t.data(), static_cast<long>(t.size()), 13));
    }

    // A small skeleton of the test's own under name: the fixture figure, its
    // "jump" animation copied under each of the names given.
    void Write_Skeleton(const std::string& name, std::initializer_list<const char*> animations)
    {
        std::ifstream in(KZQ_FIXTURES_DIR "/skeletons/stage_avatar.json", std::ios::binary);
        std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        rapidjson::Document doc;
        std::string error;
        ASSERT_TRUE(eng::parseJson(doc, json, eng::JsonLimits{1 << 20}, error)) << error;
        rapidjson::Value& all = doc["animations"];
        rapidjson::Value jump(all["jump"], doc.GetAllocator());
        all.SetObject();
        for (const char* a : animations)
            all.AddMember(rapidjson::Value(a, doc.GetAllocator()), rapidjson::Value(jump, doc.GetAllocator()),
                          doc.GetAllocator());
        rapidjson::StringBuffer out;
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(out);
        doc.Accept(writer);
        std::ofstream(Images() + "/" + name + ".json", std::ios::binary) << out.GetString();
        std::filesystem::copy_file(KZQ_FIXTURES_DIR "/skeletons/stage_avatar.atlas", Images() + "/" + name + ".atlas",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(KZQ_FIXTURES_DIR "/skeletons/stage_avatar.png", Images() + "/stage_avatar.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Each chapter and era its own small picture, so a sprite tells which it shows.
    void Write_Backgrounds()
    {
        for (int i = 0; i < 5; ++i) {
            BG_Info& bg = G.Info.Tables.BG_Chapter[i];
            std::snprintf(bg.File_Name, sizeof(bg.File_Name), "bg_%d.png", i);
            bg.Width = 720.f;
            bg.Height = 1280.f;
            eng::Image picture;
            std::vector<uint8_t> rgba(4 * 4 * 4, uint8_t(40 * i));
            ASSERT_TRUE(picture.initWithRawData(rgba.data(), 4, 4));
            ASSERT_TRUE(picture.saveToFile(Images() + "/" + bg.File_Name));
        }
    }

    // The picture of Write_Backgrounds a sprite shows: the chapter or era index, -1 another.
    static int Background_Of(const eng::Sprite* sprite)
    {
        for (int i = 0; i < 5; ++i)
            if (sprite->getTexture() && sprite->getTexture() == eng::TextureCache::getInstance().addImage(
                                                                    G.Info.Tables.BG_Chapter[i].File_Name))
                return i;
        return -1;
    }

    // The chapter ice as a small skeleton of its own.
    void Write_Ice() { Write_Skeleton("background_ice", {"loop01", "loop02"}); }

    // A new lobby, zero-filled, built, initialised and run in a fresh engine
    // scene, as the places that come back to the lobby build it; one frame
    // later its entry has finished.
    Scene_Main* Start()
    {
        Scene_Main* lobby = New_Zeroed<Scene_Main>();
        if (!lobby->init()) {
            delete lobby;
            return nullptr;
        }
        lobby->autorelease();
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(lobby);
        eng::Director::getInstance()->runWithScene(scene);
        Frame();
        return lobby;
    }

    // One loading frame, as the frame function runs it. A test that loads by
    // hand keeps the frame function waiting, as if the entry had not finished.
    static void Load_Frame(Scene_Main* lobby)
    {
        lobby->Entered = 0;
        lobby->Main_Loading();
        lobby->Main_Loading_Sub();
        lobby->Set_Loading_Line();
    }
    static void Load_All(Scene_Main* lobby)
    {
        for (int frame = 0; frame < 13; ++frame)
            Load_Frame(lobby);
    }

    // A lobby whose entry has finished, run by its own frame function up to
    // the first running frame.
    Scene_Main* Loaded()
    {
        Scene_Main* lobby = Start();
        if (!lobby)
            return nullptr;
        for (int f = 0; f < 20 && lobby->Phase != 10; ++f)
            Frame();
        return lobby;
    }

    // Loaded, the slide-in over, the calls and sounds so far forgotten.
    Scene_Main* Settled()
    {
        Scene_Main* lobby = Loaded();
        if (lobby)
            Frames(30);
        Seen = g_Neighbours.Calls.size();
        Audio_Recorder()->clear();
        return lobby;
    }

    void Frame() { eng::Director::getInstance()->mainLoopStep(DT); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    TempDir Dir;
    std::unique_ptr<ScriptedHost> Host;
    // How many of the doubles' calls the test has looked at.
    size_t Seen = 0;
};
