// The continue popup in a real stage scene on a fixture stage played out of
// moves: the offer of the day and the file that keeps it, paying in full and
// at 20 % off, the gold shop when gold is short, the free continue's ad
// granted, cancelled or never answered, the close button, and the back key.
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/Area.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "core/host/JNI_Entries.h"
#include "core/ui/Ex_Menu.h"
#include "platform/base/Clock.h"
#include "platform/host/HostEntries.h"
#include "platform/host/HostValue.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/AudioRecorder.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Event.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Touch.h"
#include "stage/Scene_Stage.h"
#include "stage_popups/Popup_Continue.h"
#include "autoplay/Autoplay.h"
#include "support/Audio_Log.h"
#include "support/ScriptedHost.h"
#include "support/Text_Table.h"
#include "support/stage/Goal_Fixture.h"
#include "support/stage/Stage_Test.h"

namespace {

// The popup's nodes, read through pointers to members.
class Continue_Peek : public Popup_Continue
{
public:
    static constexpr auto Panel = &Continue_Peek::m_Panel;
    static constexpr auto Menu = &Continue_Peek::m_Menu;
    static constexpr auto Gold = &Continue_Peek::m_Gold;
    static constexpr auto Discount = &Continue_Peek::m_Discount;
    static constexpr auto Line = &Continue_Peek::m_Line;
    static constexpr auto Badge = &Continue_Peek::m_Badge;
    static constexpr auto Shop = &Continue_Peek::m_Popup_Shop_Gold;
};

// 2026-12-28 12:00 UTC: day 361 of the year (0x169), in the zone the tests use.
const double TODAY = 1798459200.0;

// "CHK_Continue.txt": int32 day of the year, int32 price state, little-endian.
const std::string TODAY_2("\x69\x01\x00\x00\x02\x00\x00\x00", 8);
const std::string TODAY_1("\x69\x01\x00\x00\x01\x00\x00\x00", 8);
const std::string TODAY_0("\x69\x01\x00\x00\x00\x00\x00\x00", 8);
const std::string YESTERDAY_0("\x68\x01\x00\x00\x00\x00\x00\x00", 8);
const std::string NO_FILE;

const char* const FREE_TEXT = "Watch and go";

class Continue : public Stage_Test
{
protected:
    void SetUp() override
    {
        Stage_Test::SetUp();
        // the host's answers to an ad reach G through the entry points, in the frame
        Define_Host_Entries();
        eng::HostEntries::attachToDirector();
        eng::Clock::instance().setNow(TODAY);
        eng::Clock::instance().setTimeZoneOffsetSeconds(0);
        eng::AudioEngine::getInstance()->setDevice(std::make_unique<eng::AudioRecorder>());
        Host.answer("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", eng::HostValue());
        Host.answer("FBSave_Int", "(Ljava/lang/String;I)V", eng::HostValue());
        Host.answer("sendEventToFirebaseAnalytics", "(Ljava/lang/String;I)V", eng::HostValue());
        Host.answer("isRewardADReady", "()I",
                    [this](const eng::HostArgs&) { return eng::HostValue::Int(AD_Ready ? 1 : 0); });
        Host.answer("showRewardAD", "()V", eng::HostValue(), false);
        Load_Texts({{35, "Out of moves"}, {59, "Go on"}, {63, "Continue?"}, {293, FREE_TEXT}});
        for (const char* f : {"popup_light.png", "pendant_gold.png", "btn_long_blue.png"})
            Sheet.Add(f, eng::Size(400.f, 120.f));
        for (const char* f : {"btn_circle_blue.png", "btn_circle_yellow.png", "icon_close.png", "item_gold.png",
                              "icon_blue_bg.png", "line_red.png", "icon_ad.png", "mark_20off.png", "item_move5.png",
                              "block_move_05.png", "pendant_move.png"})
            Sheet.Add(f, eng::Size(90.f, 60.f));
    }

    void TearDown() override
    {
        Sheet.Remove_All();
        eng::AudioEngine::getInstance()->setDevice(nullptr);
        eng::HostEntries::instance().clearQueue();
        Stage_Test::TearDown();
    }

    // Match_Stage with one move: its one swap ends it out of moves.
    static Fixture_Stage One_Move_Stage()
    {
        Fixture_Stage f = Match_Stage();
        f.Header(4, 1, 3000);
        return f;
    }

    // The stored offer (none for NO_FILE) read as at start, the player's gold,
    // and the stage played out of moves: the popup stands.
    Scene_Stage_Peek* Out_Of_Moves(const std::string& stored, int gold)
    {
        if (!stored.empty())
            std::ofstream(Data() + "/CHK_Continue.txt", std::ios::binary) << stored;
        G.Info.Load_CHK_Continue();
        G.Info.Set_Jewel(gold);
        G.Info.Set_Heart(5);
        Scene_Stage_Peek* scene = Playing(One_Move_Stage());
        if (!scene)
            return nullptr;
        Area* a = scene->Get_Stage()->Get_Area();
        Autoplay player(*scene, [] {});
        player.Swipe(a->Get_Slot(0, 2, false), a->Get_Slot(0, 3, false));
        for (int i = 0; i < 600 && !Popup(scene)->Get_Visible(); ++i)
            Frame();
        if (!Popup(scene)->Get_Visible())
            return nullptr;
        Host.clearRecords();
        Audio_Recorder()->clear();
        g_Neighbours.Calls.clear();
        return scene;
    }

    static Popup_Continue* Popup(Scene_Stage_Peek* scene) { return &scene->m_Popup_Continue; }
    template <class M>
    static auto& Peek(Scene_Stage_Peek* scene, M member)
    {
        return Popup(scene)->*member;
    }
    static void Press(Scene_Stage_Peek* scene, int tag)
    {
        static_cast<eng::MenuItem*>(Peek(scene, Continue_Peek::Menu)->getChildByTag(tag))->activate();
    }
    static void Press_Continue(Scene_Stage_Peek* scene) { Press(scene, 100); }
    static void Press_Close(Scene_Stage_Peek* scene)
    {
        for (eng::Node* n : Peek(scene, Continue_Peek::Menu)->getChildren())
            if (n->getTag() != 100)
                static_cast<eng::MenuItem*>(n)->activate();
    }
    static std::string Discount(Scene_Stage_Peek* scene)
    {
        QN_Font& f = Peek(scene, Continue_Peek::Discount);
        return f.Get_Visible() ? f.Front_Label->getString() : "";
    }
    static std::string Gold_Text(Scene_Stage_Peek* scene)
    {
        return Peek(scene, Continue_Peek::Gold).Front_Label->getString();
    }
    std::string Badge(Scene_Stage_Peek* scene) const { return Sheet.Shown(Peek(scene, Continue_Peek::Badge)); }
    // The shop's calls since the log was cleared.
    static int Logged(const std::string& call)
    {
        int n = 0;
        for (const std::string& c : g_Neighbours.Calls)
            n += c == call;
        return n;
    }
    // Frames until done holds, at most cap; how many ran, or -1.
    int Frames_Until(const std::function<bool()>& done, int cap)
    {
        for (int n = 0; n <= cap; ++n) {
            if (done())
                return n;
            Frame();
        }
        return -1;
    }
    // The refill runs its course: play goes on with the continue's moves.
    void Expect_Refilled(Scene_Stage_Peek* scene)
    {
        EXPECT_TRUE(scene->Layer_Dim->isVisible());
        EXPECT_FALSE(scene->Input_On);
        EXPECT_FALSE(Popup(scene)->Get_Visible());
        // the flight keeps the stage's input off until it lands
        Frames(30);
        EXPECT_FALSE(scene->Input_On);
        EXPECT_FALSE(scene->Menu_Bottom->isEnabled());
        EXPECT_GE(Frames_Until([&] { return scene->Get_Stage()->IsPlay(); }, 120), 0);
        EXPECT_EQ(scene->Get_Moves(), G.Edit.Continue_Moves);
        EXPECT_TRUE(scene->Input_On);
    }

    bool AD_Ready = true;
    ScriptedHost Host;
    Goal_Frames Sheet;
};

} // namespace

// What the popup offers from the stored state, its day and the ad, and what
// it leaves in memory and in the file.
TEST_F(Continue, TheOfferFollowsTheStoredStateItsDayAndTheAd)
{
    struct Case
    {
        const char* Name;
        const std::string& Stored;
        bool AD;
        const char* Badge;
        const char* Discount;
        bool Line;
        int State;
    } cases[] = {
        {"today's 2 with an ad", TODAY_2, true, "icon_ad.png", FREE_TEXT, true, 2},
        {"today's 2 without an ad", TODAY_2, false, "mark_20off.png", "720", true, 1},
        {"today's 1", TODAY_1, true, "mark_20off.png", "720", true, 1},
        {"today's 0", TODAY_0, true, "", "", false, 0},
        {"yesterday's 0", YESTERDAY_0, true, "icon_ad.png", FREE_TEXT, true, 2},
        {"no file, no ad", NO_FILE, false, "mark_20off.png", "720", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        AD_Ready = c.AD;
        Scene_Stage_Peek* scene = Out_Of_Moves(c.Stored, 1234);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(Badge(scene), c.Badge);
        EXPECT_EQ(Discount(scene), c.Discount);
        EXPECT_EQ(Peek(scene, Continue_Peek::Line)->isVisible(), c.Line);
        EXPECT_EQ(G.Info.Get_CHK_Continue(), c.State);
        EXPECT_EQ(Saved("CHK_Continue.txt"), c.Stored);
        EXPECT_EQ(Gold_Text(scene), "1234");
        EXPECT_FALSE(scene->Input_On);
        EXPECT_TRUE(Peek(scene, Continue_Peek::Menu)->isEnabled());
        Next_Case();
    }
}

// A paid continue: the price leaves the gold, one batch goes out, a 20 %-off
// one writes 0 for today, and the refill gives the moves.
TEST_F(Continue, APaidContinueChargesSavesAndRefills)
{
    struct Case
    {
        const char* Name;
        const std::string& Stored;
        bool AD;
        int Gold;
        int Gold_After;
        const std::string& Stored_After;
    } cases[] = {
        {"20 % off without an ad", TODAY_2, false, 720, 0, TODAY_0},
        {"20 % off", TODAY_1, true, 1000, 280, TODAY_0},
        {"full price with exactly 900", TODAY_0, true, 900, 0, TODAY_0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        AD_Ready = c.AD;
        Scene_Stage_Peek* scene = Out_Of_Moves(c.Stored, c.Gold);
        ASSERT_NE(scene, nullptr);
        Press_Continue(scene);
        EXPECT_EQ(G.Info.Get_Jewel(), c.Gold_After);
        EXPECT_EQ(Saved("CHK_Continue.txt"), c.Stored_After);
        EXPECT_EQ(Host.cloudPairs(),
                  (std::vector<std::string>{"Clear=NONE", "Save_Count=" + std::to_string(G.Info.Get_Save_Count()),
                                            "Gold=" + std::to_string(c.Gold_After), "Send=NONE"}));
        EXPECT_EQ(Effect_Plays("SOUND_BUTTON.wav"), 1);
        EXPECT_FALSE(Peek(scene, Continue_Peek::Shop).Get_Visible());
        // a second press finds the offer gone
        Press_Continue(scene);
        EXPECT_EQ(G.Info.Get_Jewel(), c.Gold_After);
        Expect_Refilled(scene);
        Next_Case();
    }
}

// 700 gold at 720: the gold shop opens over the popup and nothing is charged;
// when it closes after a purchase the counter is rewritten and the offer stands.
TEST_F(Continue, ShortOfGoldOpensTheGoldShopAndChargesNothing)
{
    Scene_Stage_Peek* scene = Out_Of_Moves(TODAY_1, 700);
    ASSERT_NE(scene, nullptr);
    Press_Continue(scene);
    EXPECT_TRUE(Peek(scene, Continue_Peek::Shop).Get_Visible());
    EXPECT_EQ(G.Info.Get_Jewel(), 700);
    EXPECT_TRUE(Host.cloudPairs().empty());
    EXPECT_EQ(Saved("CHK_Continue.txt"), TODAY_1);
    EXPECT_FALSE(scene->Layer_Dim->isVisible());
    EXPECT_FALSE(Peek(scene, Continue_Peek::Panel)->isVisible());
    EXPECT_FALSE(Peek(scene, Continue_Peek::Menu)->isEnabled());
    EXPECT_TRUE(Popup(scene)->Get_Touch_Use());

    G.Info.Set_Jewel(2700);
    Peek(scene, Continue_Peek::Shop).Set_Visible(false);
    EXPECT_TRUE(Peek(scene, Continue_Peek::Panel)->isVisible());
    EXPECT_TRUE(Peek(scene, Continue_Peek::Menu)->isEnabled());
    EXPECT_EQ(Gold_Text(scene), "2700");
    EXPECT_EQ(Discount(scene), "720");
    EXPECT_EQ(Badge(scene), "mark_20off.png");
    EXPECT_EQ(G.Info.Get_CHK_Continue(), 1);
    EXPECT_FALSE(Popup(scene)->Get_Touch_Use());

    Press_Continue(scene);
    EXPECT_EQ(G.Info.Get_Jewel(), 1980);
    Expect_Refilled(scene);
}

// The free continue: the ad is asked for with the popup out of the way, and
// its grant saves today's 1 and refills; the next offer is 20 % off.
TEST_F(Continue, AGrantedAdSavesTheDiscountAndRefills)
{
    Scene_Stage_Peek* scene = Out_Of_Moves(TODAY_2, 0);
    ASSERT_NE(scene, nullptr);
    Press_Continue(scene);
    EXPECT_EQ(Host.callsTo("showRewardAD").size(), 1u);
    EXPECT_FALSE(Popup(scene)->Get_Visible());
    EXPECT_FALSE(Peek(scene, Continue_Peek::Menu)->isEnabled());
    EXPECT_FALSE(scene->Input_On);
    Frames(10);
    EXPECT_FALSE(scene->Layer_Dim->isVisible());

    Host.fire("lumoOKtoGiveV4VCReward");
    Frame();
    EXPECT_EQ(G.Reward_AD_OK, -1);
    EXPECT_EQ(Saved("CHK_Continue.txt"), TODAY_1);
    EXPECT_EQ(G.Info.Get_Jewel(), 0);
    Expect_Refilled(scene);
    EXPECT_EQ(Host.callsTo("showRewardAD").size(), 1u);

    scene->Set_UI(3);
    EXPECT_EQ(Badge(scene), "mark_20off.png");
    EXPECT_EQ(Discount(scene), "720");
}

// A cancelled ad, the close button, and an ad the host never answers each end
// the stage exactly once: the stage is lost and one heart goes. An answer after
// the wait was given up grants nothing.
TEST_F(Continue, GivingUpEndsTheStageExactlyOnce)
{
    enum How { CANCEL, CLOSE, NO_ANSWER };
    struct Case
    {
        const char* Name;
        How Way;
    } cases[] = {{"cancelled ad", CANCEL}, {"close button", CLOSE}, {"ad never answered", NO_ANSWER}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Scene_Stage_Peek* scene = Out_Of_Moves(TODAY_2, 5000);
        ASSERT_NE(scene, nullptr);
        testing::internal::CaptureStderr();
        if (c.Way == CLOSE) {
            Press_Close(scene);
            Press_Close(scene);
        } else {
            Press_Continue(scene);
            if (c.Way == CANCEL) {
                Frames(5);
                Host.fire("lumoRewardAdCanceled");
            } else {
                // two frames short of two minutes: still waiting
                Frames(static_cast<int>(Popup_Continue::AD_ANSWER_SECONDS * 60) - 2);
                EXPECT_EQ(G.Info.Get_Heart(), 5);
            }
            Frames(3);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(G.Info.Get_Heart(), 4);
        EXPECT_EQ(Effect_Plays("SOUND_STAGE_SELECT.wav"), 1);
        EXPECT_FALSE(Popup(scene)->Get_Visible());
        EXPECT_FALSE(scene->Input_On);
        EXPECT_EQ(G.Reward_AD_OK, -1);
        EXPECT_EQ(G.Reward_AD_Cancel, 0);
        EXPECT_EQ(said.find("reward ad: no answer from the host in 120 s; taken as cancelled") != std::string::npos,
                  c.Way == NO_ANSWER);

        // a late grant, and more frames, change nothing
        Host.fire("lumoOKtoGiveV4VCReward");
        Frames(120);
        EXPECT_EQ(G.Info.Get_Heart(), 4);
        EXPECT_FALSE(scene->Layer_Dim->isVisible());
        EXPECT_EQ(Saved("CHK_Continue.txt"), TODAY_2);
        EXPECT_EQ(G.Info.Get_Jewel(), 5000);
        Next_Case();
    }
}

// The back key: the gold shop takes it first; the popup swallows it while it
// shows and lets it pass while it is out of the way for the ad. Touches reach
// the shop only while the popup stands.
TEST_F(Continue, TheBackKeyGoesToTheShopIsSwallowedAndPassesWhenHidden)
{
    Scene_Stage_Peek* scene = Out_Of_Moves(TODAY_2, 100);
    ASSERT_NE(scene, nullptr);
    Popup_Continue* p = Popup(scene);
    Popup_Shop_Gold* shop = &Peek(scene, Continue_Peek::Shop);

    // the shop hidden leaves the key to the popup, which swallows it
    EXPECT_TRUE(p->CHK_Back_Key());
    EXPECT_TRUE(p->Get_Visible());
    // the shop over it, once shown, takes the key and closes
    shop->Set_Visible(true);
    ASSERT_TRUE(shop->Get_Visible());
    EXPECT_FALSE(Peek(scene, Continue_Peek::Panel)->isVisible());
    Frames(12);
    EXPECT_TRUE(p->CHK_Back_Key());
    EXPECT_FALSE(shop->Get_Visible());
    EXPECT_TRUE(Peek(scene, Continue_Peek::Panel)->isVisible());

    eng::Touch t;
    t.setTouchInfo(0, eng::Vec2(100.f, 200.f));
    Press_Continue(scene);
    ASSERT_FALSE(p->Get_Visible());
    EXPECT_FALSE(p->CHK_Back_Key());
    scene->onTouchBegan(&t, nullptr);
    EXPECT_FALSE(shop->Get_Visible());
}

// The 20 %-off offer over a fixture stage played out of moves, drawn headless
// in the game's own art (the copy in docs/ comes from here).
TEST_F(Continue, ScreenshotOfTheDiscountOffer)
{
    std::string why;
    ASSERT_NE(headlessGL(720, 1280, &why), nullptr) << why;
    Sheet.Remove_All();
    eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
    Load_Goal_Sheets();
    G.Text.Set_Country(13);
    eng::FileUtils::getInstance()->setContentRoot(Dir.path());
    eng::Director::getInstance()->setDesignResolutionSize(720, 1280, eng::ResolutionPolicy::SHOW_ALL);
    Scene_Stage_Peek* scene = Out_Of_Moves(TODAY_1, 1500);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(Discount(scene), "720");
    Frames(6);

    eng::Image shot;
    ASSERT_TRUE(drawFrame(eng::Director::getInstance()->getRunningScene()).readFrame(shot));
    ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/stage_continue.png"));
    // the light panel stands at the centre over the dimmed stage
    const uint32_t panel = shot.pixelAt(360, 1279 - 640 - 150);
    const uint32_t dimmed = shot.pixelAt(20, 1279 - 20);
    EXPECT_GT(colourDistance(panel, dimmed), 100);
    Unload_Goal_Sheets();
}
