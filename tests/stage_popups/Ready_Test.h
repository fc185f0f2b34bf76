#pragma once
// The ready popup's test harness: the popup on a lobby double or a
// hidden-area map double, with the real goal preview and the real stage scene
// it starts; the item shop, the gold shop, the hearts and keys shops and the
// story are doubles, and the host is scripted. One frame of 1/60 s at a time
// on the virtual clock.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Globals.h"
#include "core/_G.h"
#include "core/host/JNI_Entries.h"
#include "core/ui/Ex_Menu.h"
#include "lobby/Scene_Main.h"
#include "platform/host/HostEntries.h"
#include "platform/host/HostValue.h"
#include "platform/media/AudioRecorder.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/text/Label.h"
#include "stage/Scene_Stage.h"
#include "stage_popups/Popup_Ready.h"
#include "story/Scene_HA.h"
#include "support/Audio_Log.h"
#include "support/ScriptedHost.h"
#include "support/Text_Table.h"
#include "support/doubles/Boot_Next_Calls.h"
#include "support/doubles/Scene_Main_Calls.h"
#include "support/stage/Goal_Fixture.h"
#include "support/stage/Stage_Test.h"

const char* const SLIDE = "SOUND_SLIDE_POPUP.wav";
constexpr float W = 600;
constexpr float H = 800;
// The booster box shop's panel.
constexpr float BOX_W = 600;
constexpr float BOX_H = 360;

class Ready_Peek : public Popup_Ready
{
public:
    using Popup_Ready::m_AD_Bar;
    using Popup_Ready::m_AD_Wait;
    using Popup_Ready::m_BG;
    using Popup_Ready::m_Booster_Box;
    using Popup_Ready::m_Box_Badge;
    using Popup_Ready::m_Box_Count;
    using Popup_Ready::m_Btn_Booster;
    using Popup_Ready::m_Btn_Start;
    using Popup_Ready::m_Layer;
    using Popup_Ready::m_Menu;
    using Popup_Ready::m_Secret;
    using Popup_Ready::m_Shop_Item;
    using Popup_Ready::m_Slot;
    using Popup_Ready::m_Spin;
    using Popup_Ready::m_Spin_Dim;
    using Popup_Ready::m_Spin_Index;
    using Popup_Ready::m_Spin_Left;
    using Popup_Ready::m_Spin_Mark;
    using Popup_Ready::m_Target;
    using Popup_Ready::m_Title;
};

inline int Nodes_Under(const eng::Node* n)
{
    int count = 1;
    for (const eng::Node* c : n->getChildren())
        count += Nodes_Under(c);
    return count;
}

class Ready_Test : public Stage_Test
{
protected:
    void SetUp() override
    {
        Stage_Test::SetUp();
        Sheet = std::make_unique<Goal_Frames>();
        Sheet->Add("popup_large.png", eng::Size(W, H));
        for (const char* name : {"pendant_level.png", "popup_large_line.png", "btn_long_blue.png"})
            Sheet->Add(name, eng::Size(300, 100));
        for (const char* name : {"btn_circle_green.png", "btn_circle_yellow.png", "slot_item_big.png"})
            Sheet->Add(name, eng::Size(120, 120));
        for (const char* name : {"icon_red_bg.png", "icon_mark_ok.png", "icon_close.png", "block_move_05.png",
                                 "icon_random_booster_box.png", "mark_300_bonus.png", "block_secret.png"})
            Sheet->Add(name, eng::Size(50, 50));
        Sheet->Add_Goal_Pictures();
        // the ad bar, the spin and the booster box shop
        for (const char* name : {"img_booster_box.png", "item_gold.png", "icon_blue_bg.png", "btn_circle_blue.png"})
            Sheet->Add(name, eng::Size(60, 60));
        Sheet->Add("btn_start.png", eng::Size(200, 80));
        Sheet->Add("popup_common.png", eng::Size(BOX_W, BOX_H));
        Sheet->Add("img_random_booster_box.png", eng::Size(160, 160));
        Sheet->Add("bar_box50.png", eng::Size(600, 90));
        Sheet->Add("pendant_gold.png", eng::Size(260, 70));
        // the host's answers reach G through the entry points, in the frame
        Define_Host_Entries();
        eng::HostEntries::attachToDirector();
        Host.answer("isRewardADReady", "()I",
                    [this](const eng::HostArgs&) { return eng::HostValue::Int(AD_Ready ? 1 : 0); });
        Host.answer("showRewardAD", "()V", eng::HostValue(), false);
        Host.answer("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", eng::HostValue());
        Host.answer("FBSave_Int", "(Ljava/lang/String;I)V", eng::HostValue());
        Host.answer("purchaseIAB", "(I)V", eng::HostValue());
        Write_Skeleton("start_eff", "start_eff_loop");
        Texts();
        G.Option.Set_Volume_Sound(1);
        Audio_Recorder()->clear();
        g_Specil_Bonus = 0;
        g_AD_Booster = 0;
        g_Scene_Main_Calls.clear();
        g_SceneStory_Init_Calls = 0;
        g_SceneStory_Story_Index = -1;
        g_SceneStory_Init_Fails = false;
        for (int i = 0; i < 7; ++i)
            G.Info.Set_Item_Count(i, 2);
        Select_Stage(4);
    }
    void TearDown() override
    {
        Stage_Test::TearDown();
        Ready.reset();
        eng::HostEntries::instance().clearQueue();
        g_SceneStory_Init_Fails = false;
        g_Specil_Bonus = 0;
    }

    void Texts()
    {
        Load_Texts({{38, "Buy"},
                    {39, "Go"},
                    {61, "Level %d"},
                    {93, "Goals"},
                    {94, "Boosters"},
                    {95, "Hint"},
                    {234, "Secret"},
                    {300, "Sunken Garden"},
                    {73, "Get"},
                    {491, "Free booster!"},
                    {500, "Booster Box"},
                    {501, "A random booster"}});
    }

    // The fixture stage at index i, selected and its goals read.
    void Select_Stage(int i)
    {
        Select(Plain_Stage(), i);
        G.Info.Map_Load_Simple(i);
    }

    // A running lobby with the popup on it.
    Scene_Main* Lobby()
    {
        auto* lobby = new Scene_Main();
        lobby->init();
        lobby->autorelease();
        Run(lobby);
        Ready = std::make_unique<Ready_Peek>();
        Ready->Init_Popup_Ready(lobby, lobby, nullptr, nullptr);
        return lobby;
    }
    // A running hidden-area map with the popup on it, on area 1.
    Scene_HA* Map()
    {
        auto* map = new Scene_HA();
        map->init();
        map->autorelease();
        Run(map);
        G.Info.Set_HA_Index(1);
        G.Info.Set_HA_Stage_Select(4);
        Ready = std::make_unique<Ready_Peek>();
        Ready->Init_Popup_Ready(map, nullptr, nullptr, map);
        return map;
    }
    void Run(eng::Layer* owner)
    {
        m_Owner_Scene = eng::Scene::create();
        m_Owner_Scene->addChild(owner);
        eng::Director::getInstance()->runWithScene(m_Owner_Scene);
        Frame();
    }
    // Shown, slid in and its buttons on.
    void Shown(bool reset = true)
    {
        Ready->Set_Visible(true, reset);
        Seconds(0.5f);
    }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / DT))); }

    // What the badge of slot i shows: its frame name, "" when hidden.
    std::string Badge(int i) const { return Sheet->Shown(Ready->m_Slot[i].Badge); }
    bool Count_Shown(int i) { return Ready->m_Slot[i].Count.Get_Visible(); }
    void Tap_Slot(int i) { Ready->Callback_Booster(Ready->m_Btn_Booster[i]); }

    // The layer the running scene holds, once the switch has happened.
    eng::Node* Running() const
    {
        eng::Scene* s = eng::Director::getInstance()->getRunningScene();
        return s && !s->getChildren().empty() ? s->getChildren()[0] : nullptr;
    }

    // NAME.json whose one animation, of 1.0 s, is called anim, on the fixture's picture.
    void Write_Skeleton(const std::string& name, const std::string& anim)
    {
        std::ifstream in(KZQ_FIXTURES_DIR "/skeletons/stage_avatar.json", std::ios::binary);
        std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        json.replace(json.find("\"jump\""), 6, "\"" + anim + "\"");
        std::ofstream(Images() + "/" + name + ".json", std::ios::binary) << json;
        std::filesystem::copy_file(KZQ_FIXTURES_DIR "/skeletons/stage_avatar.atlas", Images() + "/" + name + ".atlas",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(KZQ_FIXTURES_DIR "/skeletons/stage_avatar.png", Images() + "/stage_avatar.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // A frame of dt as the owner runs it: the engine's step (the host's
    // answers, the actions), then the popup's own frame work.
    void Step(float dt = DT)
    {
        eng::Director::getInstance()->mainLoopStep(dt);
        Ready->Porceess(dt);
    }
    void Steps(int n, float dt = DT)
    {
        for (int i = 0; i < n; ++i)
            Step(dt);
    }

    bool AD_Ready = false;
    ScriptedHost Host;
    std::unique_ptr<Goal_Frames> Sheet;
    std::unique_ptr<Ready_Peek> Ready;
    eng::Scene* m_Owner_Scene = nullptr;
};
