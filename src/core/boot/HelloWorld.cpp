/*
 * Runs the boot as a sequence of steps driven by the frame callback. init builds the hidden logo
 * and bar and schedules updateTime_Process, which runs one load step per call until G.Boot_Done is
 * set. Hand_Over then picks the next scene, but only once the enter transition has finished too.
 * Step 0 may instead switch to the consent scene, after which Scene_Switched stops this layer's
 * updates. g_Load_Once outlives the layer, so a boot layer built again in the same process skips
 * the first-time part of step 0.
 */
#include "core/boot/HelloWorld.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "core/host/JNI_Bridge.h"
#include "core/host/NT_Packet_Buffer.h"
#include "core/_G.h"
#include "core/Scene_Replace.h"
#include "lobby/Scene_Main.h"
#include "story/SceneStory.h"
#include "story/Scene_GDPR.h"
#include "story/Scene_Term.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/Event.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

void Only_Images_Path()
{
    eng::FileUtils::getInstance()->setSearchPaths({"Images"});
}

} // namespace

eng::Scene* HelloWorld::createScene()
{
    std::srand(static_cast<unsigned>(eng::Clock::instance().wallTime()));
    eng::Scene* scene = eng::Scene::create();
    // If no layer could be made, the scene is still returned, only empty.
    if (HelloWorld* layer = create())
        scene->addChild(layer);
    return scene;
}

HelloWorld* HelloWorld::create()
{
    return Created(new HelloWorld());
}

void HelloWorld::onEnterTransitionDidFinish()
{
    setTouchMode(eng::Touch::DispatchMode::ONE_BY_ONE);
    setTouchEnabled(true);
    setKeyboardEnabled(true);
    // One half of the condition for Hand_Over; the other half, Load_Done, comes from step 13.
    // Loading and the transition may finish in either order.
    Enter_Done = 1;
    Scene_Switched = 0;
    eng::Layer::onEnterTransitionDidFinish();
}

bool HelloWorld::init()
{
    if (!eng::Layer::init())
        return false;
    Gage_Value = 0.f;
    Load_Step = 0;
    Enter_Done = 0;
    Load_Done = 0;
    Scene_Switched = 0;

    G.Info.Load_Save_Count();
    G.Info.Read_Pick_Info();
    // Only sends the request. The reply arrives later through a callback, so no load step waits
    // for it.
    configReq();

    Back_Layer = eng::LayerColor::create(eng::Color4B(69, 178, 95, 255), G.Win_Size.width, G.Win_Size.height);
    addChild(Back_Layer, 0);
    // The background and the logo stay hidden until Step_Route has passed the consent check, and
    // the bar until step 1, so nothing of the boot shows before a switch to the consent scene.
    Back_Layer->setVisible(false);

    Logo = eng::Sprite::create("ci.png", eng::Rect(0.f, 0.f, 551.f, 350.f));
    Logo->setPosition(G.Win_Center);
    Logo->setVisible(false);
    addChild(Logo, 0);

    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // The bar is 70% of the visible width and its range is 100, the value Gage_Value reaches in
    // step 12.
    Load_Gage.Init_Util_Load_Gage(this, G.Win_Center.x, 0.05f * visible.height, 0.7f * visible.width,
                                  0.02f * visible.height, 100);
    Load_Gage.Set_Visible(false);
    Load_Gage.Set_Gage(0);

    // An interval of 0 asks for a call every frame, which sets the pace of the load steps.
    schedule([this](float dt) { updateTime_Process(dt); }, 0.f, "updateTime_Process");

    // The pictures of the heavy steps (0, 6 and 11) start decoding now, on the
    // loader's thread; each step still loads its own in its own frame, which
    // then only has the upload to pay for.
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::getInstance();
    frames.prefetchSpriteFramesWithFile("sub.plist");
    frames.prefetchSpriteFramesWithFile("basic.plist");
    eng::SkeletonAnimation::prefetchAtlasPages("char01.atlas");
    for (const char* sheet : {"00_IMG_Game.plist", "window_dress.plist", "flag.plist"})
        frames.prefetchSpriteFramesWithFile(sheet);
    return true;
}

bool HelloWorld::onTouchBegan(eng::Touch*, eng::Event*)
{
    return true;
}

void HelloWorld::onTouchMoved(eng::Touch*, eng::Event*) {}

void HelloWorld::onTouchEnded(eng::Touch*, eng::Event*) {}

void HelloWorld::onKeyReleased(int keyCode, eng::Event*)
{
    if (keyCode != static_cast<int>(eng::KeyCode::BACK))
        return;
    G.Sound_Play("SOUND_BUTTON.wav", false);
    eng::Director::getInstance()->end();
}

void HelloWorld::updateTime_Process(float)
{
    // Frames can still arrive after the consent scene was requested. Load_Step is still 0 then, so
    // without this test Step_Route would run again and request another scene.
    if (Scene_Switched == 1)
        return;
    if (G.Boot_Done == 0) {
        Run_Load_Step();
        // Step 0 may just have switched scenes, in which case the bar is left alone.
        if (Scene_Switched == 1)
            return;
        Load_Gage.Set_Gage(static_cast<int>(Gage_Value));
    }
    // Both flags must be exactly 1. Hand_Over sets them to -1, so later frames do not hand over a
    // second time.
    if (Enter_Done == 1 && Load_Done == 1)
        Hand_Over();
}

void HelloWorld::Run_Load_Step()
{
    Game_Info& info = G.Info;
    // Each case does its share of the work and names its successor in Load_Step, so a new step
    // must be linked from the one before it or it is never reached. A case that leaves Load_Step
    // unchanged runs again on the next frame. Values outside 0 to 13 do nothing.
    switch (Load_Step) {
    case 0: Step_Route(); break;
    case 1:
        Load_Gage.Set_Visible(true);
        info.Get_Daily_Jewel();
        G.Load_Edit();
        info.Load_Story();
        info.Load_BTN_New();
        info.Load_DR_Tutorial();
        info.Load_Gift();
        Gage_Value = 5.f;
        Load_Step = 2;
        break;
    case 2:
        info.Load_GP_Appear();
        info.Load_Random_Booster();
        info.Load_PO();
        info.Load_MSG_Mgr();
        info.Load_Nick_Name();
        G.Option.Set_Volume_Music(G.Option.Get_Volume_Music());
        G.Option.Set_Volume_Sound(G.Option.Get_Volume_Sound());
        G.Sound_Play("SOUND_ci.wav", false);
        Gage_Value = 9.f;
        Load_Step = 3;
        break;
    case 3:
        info.Init_Game_Info();
        info.Read_Parts_Info();
        info.Load_HA();
        info.Load_HA_Item_Appear();
        Gage_Value = 16.f;
        Load_Step = 4;
        break;
    case 4:
        Gage_Value = 20.f;
        Load_Step = 5;
        break;
    case 5:
        info.Load();
        info.Init_Heart();
        info.Load_Attendance();
        info.Load_Level();
        // the background the next step keeps is known now: its decode starts on the loader's thread
        if (const BG_Info* bg = info.Get_BG_INFO(1))
            eng::TextureCache::getInstance().prefetchImage(bg->File_Name);
        Gage_Value = 30.f;
        Load_Step = 6;
        break;
    case 6: {
        info.Load_Parts();
        info.Load_Free_Gold();
        // kept hidden in the scene so the first lobby finds them warm
        if (const BG_Info* bg = info.Get_BG_INFO(1)) {
            eng::Sprite* back = eng::Sprite::create(bg->File_Name, eng::Rect(0.f, 0.f, bg->Width, bg->Height));
            back->setVisible(false);
            addChild(back, 9990);
        }
        // A skeleton that cannot be created is passed over, and the boot goes on without it.
        if (eng::SkeletonAnimation* ch =
                eng::SkeletonAnimation::createWithJsonFile("char01.json", "char01.atlas", 1.0f)) {
            ch->setSkin("basic");
            ch->setVisible(false);
            addChild(ch);
        }
        Gage_Value = 42.f;
        Load_Step = 7;
        break;
    }
    case 7:
        g_NT_Packet_Buffer.Init_NT_Packet_Buffer(8192);
        Gage_Value = 60.f;
        Load_Step = 8;
        break;
    case 8:
        G.Load_Edit();
        // Comes after the loads of steps 1 to 6, so what is written is the state they read in.
        info.Save(false, false);
        info.Load_CHK_Continue();
        Gage_Value = 67.f;
        Load_Step = 9;
        break;
    case 9:
        Only_Images_Path();
        Gage_Value = 70.f;
        Load_Step = 10;
        break;
    case 10:
        info.Load_Rank();
        Gage_Value = 80.f;
        Load_Step = 11;
        break;
    case 11: {
        eng::SpriteFrameCache& frames = eng::SpriteFrameCache::getInstance();
        frames.addSpriteFramesWithFile("00_IMG_Game.plist");
        frames.addSpriteFramesWithFile("window_dress.plist");
        frames.addSpriteFramesWithFile("flag.plist");
        Gage_Value = 90.f;
        Load_Step = 12;
        break;
    }
    // Does nothing but fill the bar, so the full bar gets a frame of its own before step 13 ends
    // the loading.
    case 12:
        Gage_Value = 100.f;
        Load_Step = 13;
        break;
    case 13:
        Load_Step = 14;
        // Boot_Done stops further load steps, while Load_Done lets Hand_Over run.
        // updateTime_Process tests it right after this step, so the hand-over can happen in the
        // same call.
        G.Boot_Done = 1;
        Load_Done = 1;
        break;
    default: break;
    }
}

// Step 0: the first-time part once per process, then the consent routing.
void HelloWorld::Step_Route()
{
    if (g_Load_Once == 0) {
        g_Load_Once = 1;
        // The device's language is set before Init_Define, which loads the options and then sets
        // the text tables from whatever language the option holds.
        G.Option.Set_Language(Language_Of_Device(G.Device_Language));
        G.Init_Define();
        G.Info.Load_Age();
        Only_Images_Path();
        eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile("sub.plist");
        eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile("basic.plist");
    }
    bool eea = checkingEEAUserJNI();
    // An age of 0 or less leads to the consent scene for everyone; with a known age, only an EEA
    // user whose g_Ready_GDPR is not 2 goes there. An age of 20 outside the EEA goes straight on.
    if (G.Info.Get_Age() <= 0 || (g_Ready_GDPR != 2 && eea)) {
        Scene_Switched = 1;
        if (!Scene_Replace(new Scene_GDPR()))
            eng::log(eng::LogLevel::Error, "the consent scene could not be built; the boot stays");
        return;
    }
    // Reached only when no consent scene is needed, so the consent status is passed on after the
    // check and before the first load step.
    ThirdPratyInitializingAndSetConsentStatusJNI();
    Back_Layer->setVisible(true);
    Logo->setVisible(true);
    Gage_Value = 0.f;
    Load_Step = 1;
}

void HelloWorld::Hand_Over()
{
    G.Info.Save(false, true);
    Enter_Done = -1;
    Load_Done = -1;

    HeartAlarmPush(G.Text.Get_Text(303));
    AlarmPush(G.Text.Get_Text(498), 86400, 0);
    AlarmPush(G.Text.Get_Text(499), 259200, 1);

    eng::Layer* next = nullptr;
    // Language 0 is "ko" in Language_Of_Device, so the terms scene appears only for that language,
    // and only while Terms.txt cannot be opened. It comes ahead of the story, which in turn comes
    // ahead of the lobby.
    if (G.Option.Get_Language() == 0 && !CHK_Terms_Agree())
        next = new Scene_Term();
    else if (G.Info.CHK_Once())
        next = new SceneStory();
    else
        next = New_Zeroed<Scene_Main>();
    if (!Scene_Replace(next, 0.3f))
        eng::log(eng::LogLevel::Error, "the next scene could not be built; the boot stays");
}

void HelloWorld::menuCloseCallback(eng::Ref*)
{
    eng::Director::getInstance()->end();
}

void HelloWorld::SoundCallback(eng::Ref*)
{
    G.Option.Set_Volume_Music(G.Option.Get_Volume_Music());
    G.Option.Set_Volume_Sound(G.Option.Get_Volume_Sound());
    G.Sound_Play("SOUND_ci.wav", false);
}

bool HelloWorld::CHK_Terms_Agree()
{
    std::string path = g_Get_File_Path("Terms.txt");
    // The file's presence is the whole record; its content is not read.
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return false;
    std::fclose(f);
    return true;
}

void HelloWorld::GoCallback(eng::Ref*)
{
    // Stands in for the finished transition: if loading is already done, the next update hands
    // over, otherwise the bar is shown.
    Enter_Done = 1;
    if (Load_Done == 0)
        Load_Gage.Set_Visible(true);
}

void HelloWorld::Load_Start()
{
    // Starts behind step 0 and so passes over its first-time part and consent check.
    Load_Step = 1;
}

int HelloWorld::Language_Of_Device(const char* code)
{
    // The position in this table is the language number, so entries must keep their order: "ko" is
    // 0, "zh-rTW" is 12. Null or a code not listed gives 13. Whole strings are compared, so a
    // plain "zh" also gives 13. The loop bound has to follow the number of entries.
    static const char* const codes[] = {"ko", "ja", "fr", "ru", "pt",     "de",    "es",
                                        "th", "it", "in", "vi", "zh-rCN", "zh-rTW"};
    if (code != nullptr)
        for (int i = 0; i < 13; ++i)
            if (std::strcmp(code, codes[i]) == 0)
                return i;
    return 13;
}
