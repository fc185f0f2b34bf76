// The success popup in a real stage scene handed its win: the reward by
// streak, box result and ad, the entry and its skip tap, the chapter's
// costume parts, the cloud batches, the doubling ad answered, cancelled or
// never answered, next to the lobby, the story or the review popup, the back
// key, and the review popup itself.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/_G.h"
#include "core/host/JNI_Entries.h"
#include "core/ui/Ex_Menu.h"
#include "lobby/Scene_Main.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/host/HostEntries.h"
#include "platform/host/HostValue.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/AudioRecorder.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Event.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Touch.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "stage/Scene_Stage.h"
#include "stage_popups/Popup_Review.h"
#include "stage_popups/Popup_Success.h"
#include "story/SceneStory.h"
#include "support/Audio_Log.h"
#include "support/Avatar_Figure.h"
#include "support/ScriptedHost.h"
#include "support/Text_Table.h"
#include "support/doubles/Boot_Next_Calls.h"
#include "support/doubles/Scene_Main_Calls.h"
#include "support/stage/Goal_Fixture.h"
#include "support/stage/Stage_Test.h"

namespace {

// The popups' nodes and words, read through pointers to members.
class Success_Peek : public Popup_Success
{
public:
    static constexpr auto BG = &Success_Peek::m_BG;
    static constexpr auto Share = &Success_Peek::m_Share;
    static constexpr auto Next = &Success_Peek::m_Next;
    static constexpr auto Menu = &Success_Peek::m_Menu;
    static constexpr auto Star = &Success_Peek::m_Star;
    static constexpr auto Star_Target = &Success_Peek::m_Star_Target;
    static constexpr auto Review = &Success_Peek::m_Popup_Review;
    static constexpr auto Avatar = &Success_Peek::m_Avatar;
    static constexpr auto Slot_Star = &Success_Peek::m_Slot_Star;
    static constexpr auto Slot_Gold = &Success_Peek::m_Slot_Gold;
    static constexpr auto Slot_Avatar = &Success_Peek::m_Slot_Avatar;
    static constexpr auto Num_Stage = &Success_Peek::m_Num_Stage;
    static constexpr auto Num_Score = &Success_Peek::m_Num_Score;
    static constexpr auto Num_Star = &Success_Peek::m_Num_Star;
    static constexpr auto Num_Gold = &Success_Peek::m_Num_Gold;
    static constexpr auto Caption_Stage = &Success_Peek::m_Caption_Stage;
    static constexpr auto Caption_Avatar = &Success_Peek::m_Caption_Avatar;
    static constexpr auto AD_Button = &Success_Peek::m_AD_Button;
    static constexpr auto Streak = &Success_Peek::m_Streak;
};

class Review_Peek : public Popup_Review
{
public:
    static constexpr auto Menu = &Review_Peek::m_Menu;
};

// Game.txt: the review flag's place, after the counters and the star table.
const size_t GAME_REVIEW = 552;

int32_t Int32_At(const std::string& bytes, size_t at)
{
    uint32_t v = 0;
    for (size_t k = 0; k < 4 && at + k < bytes.size(); ++k)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + k])) << (8 * k);
    return static_cast<int32_t>(v);
}

const int32_t GOLD = 1000;

class Success : public Stage_Test
{
protected:
    void SetUp() override
    {
        Stage_Test::SetUp();
        Write_Avatar_Figure(Images());
        Define_Host_Entries();
        eng::HostEntries::attachToDirector();
        eng::AudioEngine::getInstance()->setDevice(std::make_unique<eng::AudioRecorder>());
        Host.answer("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", eng::HostValue());
        Host.answer("FBSave_Int", "(Ljava/lang/String;I)V", eng::HostValue());
        Host.answer("sendEventToFirebaseAnalytics", "(Ljava/lang/String;I)V", eng::HostValue());
        Host.answer("IsOnline", "()Z", [this](const eng::HostArgs&) { return eng::HostValue::Boolean(Online); });
        Host.answer("isRewardADReady", "()I",
                    [this](const eng::HostArgs&) { return eng::HostValue::Int(AD_Ready ? 1 : 0); });
        Host.answer("showRewardAD", "()V", eng::HostValue(), false);
        Host.answer("ShareView", "()V", eng::HostValue());
        Host.answer("ReviewView", "()V", [this](const eng::HostArgs&) {
            Review_In_File = Int32_At(Saved("Game.txt"), GAME_REVIEW);
            return eng::HostValue();
        });
        Load_Texts({{36, "Score"},
                    {64, "Next"},
                    {65, "Rate"},
                    {71, "Like it?"},
                    {72, "Rate us"},
                    {107, "Stage"},
                    {112, "x2"},
                    {114, "Clear!"},
                    {164, "Reward"},
                    {282, "New costume"}});
        for (const char* f : {"slot_item.png", "btn_long_blue.png", "popup_common.png"})
            Sheet.Add(f, eng::Size(300.f, 90.f));
        for (const char* f :
             {"icon_star.png", "icon_star_dis.png", "item_gold_front.png", "img_gift_ad.png", "btn_share.png",
              "block_gold_5_time.png", "block_gold_10_time.png", "icon_gold2.png", "icon_gold3.png", "icon_gold4.png",
              "icon_gold5.png", "icon_timetrip_big.png", "icon_b_skill.png", "btn_circle_yellow.png", "icon_close.png",
              "line_w.png", "block_move_05.png", "pendant_move.png", "btn_circle_blue.png"})
            Sheet.Add(f, eng::Size(76.f, 60.f));
        Write_Streak();
        AD_Ready = true;
        Online = true;
        Review_In_File = -1;
        g_Stage = 0;
        g_Scene_Main_Init_Calls = 0;
        g_Scene_Main_Init_Fails = false;
        g_SceneStory_Init_Calls = 0;
    }

    void TearDown() override
    {
        Sheet.Remove_All();
        eng::AudioEngine::getInstance()->setDevice(nullptr);
        eng::HostEntries::instance().clearQueue();
        Stage_Test::TearDown();
    }

    // The streak's crown: the avatar fixture with its "jump" renamed.
    void Write_Streak()
    {
        std::ifstream in(KZQ_FIXTURES_DIR "/skeletons/stage_avatar.json", std::ios::binary);
        std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        json.replace(json.find("\"jump\""), 6, "\"winning_streak_01\"");
        std::ofstream(Images() + "/winning_streak.json", std::ios::binary) << json;
        std::filesystem::copy_file(KZQ_FIXTURES_DIR "/skeletons/stage_avatar.atlas", Images() + "/winning_streak.atlas",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(KZQ_FIXTURES_DIR "/skeletons/stage_avatar.png", Images() + "/stage_avatar.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // A stage won at index (the selection becomes index + 1) with the
    // streak and box result given, its score worth three stars; frames run
    // until the popup has opened. Gold starts at gold.
    Scene_Stage_Peek* Won(int streak, int box, int index = 40, int32_t gold = GOLD)
    {
        Scene_Stage_Peek* scene = Playing(Match_Stage(), index);
        if (!scene)
            return nullptr;
        G.Info.Set_Jewel(gold);
        Last_Gold = gold;
        G.Info.Set_Victory_Combo_Bonus(streak);
        G.Info.Set_Random_Booster_Select(box);
        if (box >= 0)
            Popup(scene)->Set_CHK_Booster_Bonus(1);
        scene->Set_Score(3000, false);
        G.Info.Set_Star_Count(3);
        Host.clearRecords();
        Audio_Recorder()->clear();
        scene->Set_UI(2);
        Gold_Steps.clear();
        for (int i = 0; i < 60 && !Popup(scene)->Get_Visible(); ++i)
            Frame();
        if (!Popup(scene)->Get_Visible())
            return nullptr;
        Record_Gold();
        return scene;
    }

    static Popup_Success* Popup(Scene_Stage_Peek* scene) { return scene->Get_Popup_Success(); }
    template <class M>
    static auto& Peek(Scene_Stage_Peek* scene, M member)
    {
        return Popup(scene)->*member;
    }
    static Popup_Review* Review(Scene_Stage_Peek* scene) { return &Peek(scene, Success_Peek::Review); }

    // Every change of the player's gold since the popup opened, in order.
    void Record_Gold()
    {
        const int32_t now = G.Info.Get_Jewel();
        if (now != Last_Gold)
            Gold_Steps.push_back(now - Last_Gold);
        Last_Gold = now;
    }
    void Watch(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            Frame();
            Record_Gold();
        }
    }
    // Frames until done holds, at most cap; how many ran, or -1.
    int Watch_Until(const std::function<bool()>& done, int cap)
    {
        for (int n = 0; n <= cap; ++n) {
            if (done())
                return n;
            Watch(1);
        }
        return -1;
    }
    // The entry has run to its end: next can be pressed.
    bool Entry_Over(Scene_Stage_Peek* scene)
    {
        return Watch_Until([&] { return Peek(scene, Success_Peek::Next)->isEnabled(); }, 900) >= 0;
    }

    // A tap through the stage's own touch routing.
    static void Tap(Scene_Stage_Peek* scene, const eng::Vec2& p)
    {
        eng::Touch t;
        t.setTouchInfo(0, p);
        scene->onTouchBegan(&t, nullptr);
    }
    static void Tap_AD(Scene_Stage_Peek* scene)
    {
        eng::Sprite* button = Peek(scene, Success_Peek::AD_Button);
        const eng::Rect box = button->getBoundingBox();
        Tap(scene, button->getParent()->convertToWorldSpace(eng::Vec2(box.getMidX(), box.getMidY())));
    }
    static void Back_Key(Scene_Stage_Peek* scene)
    {
        scene->onKeyReleased(static_cast<int>(eng::KeyCode::BACK), nullptr);
    }
    static void Press_Next(Scene_Stage_Peek* scene) { Peek(scene, Success_Peek::Next)->activate(); }
    // The review popup's buttons: its close button, then the rating one.
    static void Press_Review(Scene_Stage_Peek* scene, int which)
    {
        Ex_Menu* menu = Review(scene)->*Review_Peek::Menu;
        static_cast<eng::MenuItem*>(menu->getChildren()[static_cast<size_t>(which)])->activate();
    }
    static int32_t Gold_Number(Scene_Stage_Peek* scene)
    {
        return static_cast<int32_t>(Peek(scene, Success_Peek::Num_Gold).Get_Current());
    }
    // The glows put on the next button.
    static int Glows(Scene_Stage_Peek* scene)
    {
        int n = 0;
        for (eng::Node* child : Peek(scene, Success_Peek::Next)->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(child))
                n += s->getBlendFunc() == eng::BlendFunc::ADDITIVE;
        return n;
    }
    // The character shows and, "success01" played, loops "success02".
    bool Avatar_Shown(Scene_Stage_Peek* scene)
    {
        Avatar_Character& a = Peek(scene, Success_Peek::Avatar);
        return a.Get_CHAR() && a.Get_CHAR()->isVisible() && Avatar_Playing(a) == "success02";
    }
    // The running engine scene holds a T: the stage was left for it.
    template <class T>
    static bool Running()
    {
        eng::Scene* s = eng::Director::getInstance()->getRunningScene();
        return s && !s->getChildren().empty() && dynamic_cast<T*>(s->getChildren()[0]) != nullptr;
    }

    bool AD_Ready = true;
    bool Online = true;
    int32_t Review_In_File = -1;
    int32_t Last_Gold = GOLD;
    std::vector<int32_t> Gold_Steps;
    ScriptedHost Host;
    Goal_Frames Sheet;
};

} // namespace

// The reward by streak, box result and the doubling ad: how the gold rises
// (the stage's end grants it whole, the box's bonus in, so a kill cannot
// leave a part; the ad's double is a save of its own) and what the gold
// number ends on; the streak goes one up, at most to 5.
TEST_F(Success, TheRewardFollowsTheStreakTheBoxAndTheAd)
{
    struct Case
    {
        const char* Name;
        int Streak, Box;
        bool AD;
        std::vector<int32_t> Steps;
        int32_t Shown, Streak_After;
    } cases[] = {
        {"a first win", 1, -1, false, {20}, 20, 2},
        {"streak 3 and the small gold", 3, 4, false, {1200}, 1200, 4},
        {"streak 3, the small gold and the ad", 3, 4, true, {1200, 1200}, 2400, 4},
        {"the big gold", 1, 5, false, {200}, 200, 2},
        {"streak 5 stays 5", 5, -1, false, {100}, 100, 5},
        {"a rocket from the box", 1, 0, false, {20}, 20, 2},
        {"a bomb", 1, 1, false, {20}, 20, 2},
        {"a colour bomb", 1, 2, false, {20}, 20, 2},
        {"five moves", 1, 3, false, {20}, 20, 2},
        {"a result the box has not", 2, 6, false, {40}, 40, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Scene_Stage_Peek* scene = Won(c.Streak, c.Box);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(G.Info.Get_Victory_Combo_Bonus(), c.Streak_After);
        // the slots come in at 2.6 s, the crown plays, and 2.3 s after the
        // finish next fades in over 0.2 s and may then be pressed
        eng::SkeletonAnimation* crown = Peek(scene, Success_Peek::Streak);
        ASSERT_EQ(crown != nullptr, c.Streak >= 2);
        const float crown_time = crown ? crown->getAnimationDuration("winning_streak_01") : 0.f;
        const int entry = Watch_Until([&] { return Peek(scene, Success_Peek::Next)->isEnabled(); }, 900);
        EXPECT_NEAR(entry, (2.6f + 0.35f + crown_time + 2.3f + 0.2f) * 60.f, 2.f);
        EXPECT_FLOAT_EQ(Peek(scene, Success_Peek::Slot_Gold)->getPositionX(), 0.08f * 720.f - 5.f);
        if (c.AD) {
            ASSERT_TRUE(Peek(scene, Success_Peek::AD_Button)->isVisible());
            Tap_AD(scene);
            EXPECT_EQ(Host.callsTo("showRewardAD").size(), 1u);
            Watch(10);
            Host.fire("lumoOKtoGiveV4VCReward");
        }
        Watch(120);
        EXPECT_EQ(Gold_Steps, c.Steps);
        EXPECT_EQ(Gold_Number(scene), c.Shown);
        EXPECT_EQ(G.Info.Get_Gold_Count(), c.AD ? c.Shown / 2 : c.Shown);
        EXPECT_EQ(Effect_Plays("SOUND_LEVELUP.wav"), c.Box == 4 || c.Box == 5 ? 1 : 0);
        EXPECT_EQ(Effect_Plays("SOUND_BLOCK_CHANGE_BOMB.wav"), c.Streak >= 2 ? 1 : 0);
        Next_Case();
    }
}

// Gold a little under what the game counts: the reward, the box bonus and the
// ad's double stop at the cap, in memory and in Game.txt.
TEST_F(Success, TheRewardStopsAtTheGoldCap)
{
    Scene_Stage_Peek* scene = Won(3, 4, 40, Game_Info::Counter_Max - 100);
    ASSERT_NE(scene, nullptr);
    Watch_Until([&] { return Peek(scene, Success_Peek::Next)->isEnabled(); }, 900);
    ASSERT_TRUE(Peek(scene, Success_Peek::AD_Button)->isVisible());
    Tap_AD(scene);
    Watch(10);
    Host.fire("lumoOKtoGiveV4VCReward");
    Watch(120);
    EXPECT_EQ(G.Info.Get_Jewel(), Game_Info::Counter_Max);
    std::string saved;
    ASSERT_TRUE(eng::FileUtils::readWholeFile(Data() + "/Game.txt", saved));
    ASSERT_GE(saved.size(), 8u);
    int32_t held = 0;
    for (int k = 3; k >= 0; --k)
        held = static_cast<int32_t>((static_cast<uint32_t>(held) << 8) |
                                    static_cast<uint8_t>(saved[4 + static_cast<size_t>(k)]));
    EXPECT_EQ(held ^ Game_Info::Mask_Jewel, Game_Info::Counter_Max);
}

// One tap skips the entry: every element at its final value and each
// call-back once; the box bonus is paid exactly once, whether the tap comes
// before it, while its picture shows, or after the entry.
TEST_F(Success, TheSkipTapSetsEverythingAndTheBoxBonusRunsOnce)
{
    enum When { BEFORE, DURING, AFTER };
    struct Case
    {
        const char* Name;
        When At;
    } cases[] = {{"before the bonus", BEFORE}, {"while its picture shows", DURING}, {"after the entry", AFTER}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Scene_Stage_Peek* scene = Won(3, 4);
        ASSERT_NE(scene, nullptr);
        if (c.At == BEFORE)
            Watch(5);
        else if (c.At == DURING)
            ASSERT_GE(Watch_Until([] { return G.Info.Get_Gold_Count() == 1200; }, 600), 0);
        else
            ASSERT_TRUE(Entry_Over(scene));
        if (c.At == DURING) {
            EXPECT_EQ(Effect_Plays("SOUND_LEVELUP.wav"), 0);
        }
        Tap(scene, eng::Vec2(360.f, 640.f));

        // at once, final
        const float x = 0.08f * 720.f - 5.f;
        for (int i = 0; i < 3; ++i) {
            eng::Sprite* star = (Popup(scene)->*Success_Peek::Star)[i];
            ASSERT_NE(star, nullptr);
            EXPECT_EQ(star->getOpacity(), 255);
            EXPECT_FLOAT_EQ(star->getScale(), 1.f);
            EXPECT_EQ(star->getPosition(), (Popup(scene)->*Success_Peek::Star_Target)[i]);
        }
        EXPECT_FLOAT_EQ(Peek(scene, Success_Peek::Slot_Star)->getPositionX(), x);
        EXPECT_FLOAT_EQ(Peek(scene, Success_Peek::Slot_Gold)->getPositionX(), x);
        EXPECT_EQ(Peek(scene, Success_Peek::Num_Stage).Get_Current(), 41.f);
        EXPECT_EQ(Peek(scene, Success_Peek::Num_Score).Get_Current(), 3000.f);
        EXPECT_EQ(Peek(scene, Success_Peek::Num_Star).Get_Current(), 3.f);
        EXPECT_EQ(Gold_Number(scene), 1200);
        EXPECT_EQ(Peek(scene, Success_Peek::Caption_Stage).Front_Label->getOpacity(), 255);
        ASSERT_NE(Peek(scene, Success_Peek::Streak), nullptr);
        EXPECT_TRUE(Peek(scene, Success_Peek::Streak)->isVisible());
        EXPECT_TRUE(Peek(scene, Success_Peek::Share)->isVisible());
        EXPECT_TRUE(Peek(scene, Success_Peek::Next)->isVisible());

        // a second tap and the rest of the entry change nothing
        Tap(scene, eng::Vec2(360.f, 640.f));
        Watch(600);
        // the gold came whole with the stage's end; the box's bonus only shows
        EXPECT_EQ(Gold_Steps, (std::vector<int32_t>{1200}));
        EXPECT_EQ(Gold_Number(scene), 1200);
        EXPECT_EQ(Effect_Plays("SOUND_LEVELUP.wav"), 1);
        EXPECT_TRUE(Avatar_Shown(scene));
        EXPECT_EQ(Glows(scene), 1);
        EXPECT_TRUE(Peek(scene, Success_Peek::Next)->isEnabled());
        EXPECT_EQ(Popup(scene)->Get_CHK_Booster_Bonus(), 0);
        Next_Case();
    }
}

// The chapter's two costume parts come with progress 200, 300 and 400 only,
// and never twice; a second show grants nothing more.
TEST_F(Success, ChapterPartsComeAtTheirProgressOnly)
{
    struct Case
    {
        const char* Name;
        int Index;
        int Owned;
        std::vector<int> Added;
    } cases[] = {{"progress 199", 198, 0, {}},        {"progress 200", 199, 0, {2, 5002}},
                 {"progress 300", 299, 0, {3, 5003}}, {"progress 300, one owned", 299, 3, {5003}},
                 {"progress 400", 399, 0, {4, 5004}}, {"progress 401", 400, 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        G.Info.Tables.Set_CR_Rewards();
        if (c.Owned)
            G.Info.Add_Parts(c.Owned);
        const int before = G.Info.Get_SAVE_PARTS_INFO()->Count;
        Scene_Stage_Peek* scene = Won(1, -1, c.Index);
        ASSERT_NE(scene, nullptr);
        Popup(scene)->Set_Visible(false);
        Popup(scene)->Set_Visible(true);
        Watch(30);
        EXPECT_EQ(G.Info.Get_SAVE_PARTS_INFO()->Count, before + static_cast<int>(c.Added.size()));
        for (int id : c.Added)
            EXPECT_TRUE(G.Info.Is_Parts_ID(id)) << id;
        EXPECT_EQ(Gold_Steps, (std::vector<int32_t>{20}));
        Next_Case();
    }
}

// The cloud batches in their order: before the reward, the full save, the
// ad's, then next's; the hand-over words the lobby reads.
TEST_F(Success, TheBatchesAndTheHandOverWords)
{
    Scene_Stage_Peek* scene = Won(1, -1);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(G.Info.Get_Last_Stage_Result(), Game_Info::LAST_RESULT_WON);
    const std::vector<std::string> shown = Host.cloudPairs();
    ASSERT_GE(shown.size(), 5u);
    const int32_t count = G.Info.Get_Save_Count();
    // the full save counted one save
    const std::string before = "Save_Count=" + std::to_string(count - 1);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 4),
              (std::vector<std::string>{"Clear=NONE", before, "Gold=1000", "Send=NONE"}));
    // then the full save's batch, with the new gold
    EXPECT_EQ(shown[4], "Clear=NONE");
    EXPECT_NE(std::find(shown.begin() + 4, shown.end(), "Gold=1020"), shown.end());
    EXPECT_EQ(shown.back(), "Send=NONE");

    ASSERT_TRUE(Entry_Over(scene));
    Host.clearRecords();
    Tap_AD(scene);
    Watch(5);
    Host.fire("lumoOKtoGiveV4VCReward");
    Watch(5);
    const std::vector<std::string> ad = Host.cloudPairs();
    ASSERT_GE(ad.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(ad.end() - 4, ad.end()),
              (std::vector<std::string>{"Clear=NONE", "Save_Count=" + std::to_string(G.Info.Get_Save_Count()),
                                        "Gold=1040", "Send=NONE"}));
    EXPECT_NE(std::find(ad.begin(), ad.end() - 4, "Gold=1040"), ad.end() - 4);

    Host.clearRecords();
    EXPECT_EQ(g_Stage, 0);
    Press_Next(scene);
    EXPECT_EQ(Host.cloudPairs(),
              (std::vector<std::string>{"Clear=NONE", "Save_Count=" + std::to_string(G.Info.Get_Save_Count()),
                                        "Stage=41", "Stage_Select=41", "Send=NONE"}));
    EXPECT_EQ(g_Stage, 1);
    EXPECT_FALSE(Peek(scene, Success_Peek::Menu)->isEnabled());
    Frames(2);
    EXPECT_TRUE(Running<Scene_Main>());
    EXPECT_EQ(g_Scene_Main_Init_Calls, 1);
}

// An ad cancelled or never answered gives the menu back and doubles
// nothing, also when a grant comes later; a tap on the button while no ad is
// ready, or offline, only sounds.
TEST_F(Success, AnAdNotGrantedDoublesNothing)
{
    enum How { CANCEL, NO_ANSWER, NOT_READY, OFFLINE };
    struct Case
    {
        const char* Name;
        How Way;
    } cases[] = {{"cancelled", CANCEL},
                 {"never answered", NO_ANSWER},
                 {"no ad ready any more", NOT_READY},
                 {"offline", OFFLINE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Scene_Stage_Peek* scene = Won(1, -1);
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(Entry_Over(scene));
        eng::Sprite* button = Peek(scene, Success_Peek::AD_Button);
        ASSERT_TRUE(button->isVisible());
        Ex_Menu* menu = Peek(scene, Success_Peek::Menu);
        Audio_Recorder()->clear();
        testing::internal::CaptureStderr();
        if (c.Way == NOT_READY)
            AD_Ready = false;
        if (c.Way == OFFLINE)
            Online = false;
        Tap_AD(scene);
        EXPECT_EQ(Effect_Plays("SOUND_BUTTON.wav"), 1);
        if (c.Way == NOT_READY || c.Way == OFFLINE) {
            EXPECT_TRUE(Host.callsTo("showRewardAD").empty());
            EXPECT_TRUE(menu->isEnabled());
        } else {
            EXPECT_EQ(Host.callsTo("showRewardAD").size(), 1u);
            EXPECT_FALSE(button->isVisible());
            EXPECT_FALSE(menu->isEnabled());
            if (c.Way == CANCEL) {
                Watch(5);
                Host.fire("lumoRewardAdCanceled");
            } else {
                // two frames short of two minutes: still waiting, the menu off
                Watch(static_cast<int>(Popup_Success::AD_ANSWER_SECONDS * 60) - 2);
                EXPECT_FALSE(menu->isEnabled());
            }
            Watch(3);
            EXPECT_TRUE(menu->isEnabled());
            EXPECT_FALSE(button->isVisible());
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find("reward ad: no answer from the host in 120 s; taken as cancelled") != std::string::npos,
                  c.Way == NO_ANSWER);
        // a late grant changes nothing
        Host.fire("lumoOKtoGiveV4VCReward");
        Watch(120);
        EXPECT_EQ(Gold_Steps, (std::vector<int32_t>{20}));
        EXPECT_EQ(Gold_Number(scene), 20);
        Next_Case();
    }
}

// Next: to a new lobby, at a review stage first to the review popup, after
// the last main stage to its story with era 4 saved; a lobby that cannot be
// built keeps the popup with its menu on.
TEST_F(Success, NextLeavesForTheLobbyTheReviewOrTheStory)
{
    // a review stage: the first press opens the review popup and says so
    {
        SCOPED_TRACE("review stage 15");
        Scene_Stage_Peek* scene = Won(1, -1, 14);
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(Entry_Over(scene));
        Host.clearRecords();
        Press_Next(scene);
        EXPECT_TRUE(Review(scene)->Get_Visible());
        EXPECT_FALSE(Popup(scene)->Get_Visible());
        EXPECT_FALSE(Peek(scene, Success_Peek::BG)->isVisible());
        EXPECT_EQ(Host.cloudPairs(),
                  (std::vector<std::string>{"Clear=NONE", "Save_Count=" + std::to_string(G.Info.Get_Save_Count()),
                                            "Review=0", "Send=NONE"}));
        Frames(2);
        EXPECT_EQ(g_Scene_Main_Init_Calls, 0);
        Press_Review(scene, 0);
        EXPECT_FALSE(Review(scene)->Get_Visible());
        EXPECT_TRUE(Popup(scene)->Get_Visible());
        EXPECT_TRUE(Peek(scene, Success_Peek::Menu)->isEnabled());
        Press_Next(scene);
        Frames(2);
        EXPECT_EQ(g_Scene_Main_Init_Calls, 1);
        EXPECT_TRUE(Running<Scene_Main>());
        Next_Case();
    }
    {
        SCOPED_TRACE("review stage 15, already rated");
        G.Info.Set_Review(1);
        Scene_Stage_Peek* scene = Won(1, -1, 14);
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(Entry_Over(scene));
        Press_Next(scene);
        EXPECT_FALSE(Review(scene)->Get_Visible());
        Frames(2);
        EXPECT_EQ(g_Scene_Main_Init_Calls, 1);
        Next_Case();
    }
    {
        SCOPED_TRACE("the last main stage");
        Scene_Stage_Peek* scene = Won(1, -1, 499);
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(G.Info.Get_Stage_Select(), 500);
        ASSERT_TRUE(Entry_Over(scene));
        Press_Next(scene);
        EXPECT_EQ(G.Story_Index, 5);
        EXPECT_EQ(g_SceneStory_Story_Index, 5);
        EXPECT_EQ(g_SceneStory_Init_Calls, 1);
        EXPECT_EQ(G.Info.Get_TM_Select(), 4);
        // Level.txt: int32 level, int32 era
        const std::string level = Saved("Level.txt");
        ASSERT_EQ(level.size(), 8u);
        EXPECT_EQ(Int32_At(level, 4), 4);
        Frames(2);
        EXPECT_TRUE(Running<SceneStory>());
        EXPECT_EQ(g_Scene_Main_Init_Calls, 0);
        Next_Case();
    }
    {
        SCOPED_TRACE("a lobby that cannot be built");
        g_Scene_Main_Init_Fails = true;
        Scene_Stage_Peek* scene = Won(1, -1);
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(Entry_Over(scene));
        testing::internal::CaptureStderr();
        Press_Next(scene);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("the scene after the won stage could not be built"), std::string::npos);
        Frames(2);
        EXPECT_EQ(g_Scene_Main_Init_Calls, 1);
        EXPECT_TRUE(Popup(scene)->Get_Visible());
        EXPECT_TRUE(Peek(scene, Success_Peek::Menu)->isEnabled());
        EXPECT_TRUE(Running<Scene_Stage>());
        // and a second press tries again
        g_Scene_Main_Init_Fails = false;
        Press_Next(scene);
        Frames(2);
        EXPECT_EQ(g_Scene_Main_Init_Calls, 2);
        EXPECT_TRUE(Running<Scene_Main>());
    }
}

// The back key: during the entry it runs next at once; at a review stage it
// opens the review popup, which the next key closes without a sound, and the
// key after that leaves.
TEST_F(Success, TheBackKeyGoesToTheReviewPopupFirstElseRunsNext)
{
    {
        SCOPED_TRACE("during the entry");
        Scene_Stage_Peek* scene = Won(1, -1);
        ASSERT_NE(scene, nullptr);
        Watch(10);
        Back_Key(scene);
        Frames(2);
        EXPECT_EQ(g_Scene_Main_Init_Calls, 1);
        EXPECT_TRUE(Running<Scene_Main>());
        Next_Case();
    }
    {
        SCOPED_TRACE("at a review stage");
        Scene_Stage_Peek* scene = Won(1, -1, 14);
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(Entry_Over(scene));
        EXPECT_FALSE(Review(scene)->CHK_Back_Key());
        Back_Key(scene);
        ASSERT_TRUE(Review(scene)->Get_Visible());
        Audio_Recorder()->clear();
        Back_Key(scene);
        EXPECT_FALSE(Review(scene)->Get_Visible());
        EXPECT_TRUE(Popup(scene)->Get_Visible());
        EXPECT_EQ(Effect_Plays("SOUND_BUTTON.wav"), 0);
        EXPECT_EQ(G.Info.Get_Review(), 0);
        Frames(2);
        EXPECT_EQ(g_Scene_Main_Init_Calls, 0);
        Back_Key(scene);
        Frames(2);
        EXPECT_EQ(g_Scene_Main_Init_Calls, 1);
    }
}

// Rating saves the flag before the store's page opens; closing leaves it unset.
TEST_F(Success, RatingSavesTheFlagBeforeTheStorePageClosingLeavesItUnset)
{
    for (int rate = 0; rate < 2; ++rate) {
        SCOPED_TRACE(rate ? "rate" : "close");
        Scene_Stage_Peek* scene = Won(1, -1, 14);
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(Entry_Over(scene));
        Press_Next(scene);
        ASSERT_TRUE(Review(scene)->Get_Visible());
        Audio_Recorder()->clear();
        Press_Review(scene, rate);
        EXPECT_EQ(Effect_Plays("SOUND_BUTTON.wav"), 1);
        EXPECT_FALSE(Review(scene)->Get_Visible());
        EXPECT_TRUE(Popup(scene)->Get_Visible());
        EXPECT_EQ(G.Info.Get_Review(), rate);
        EXPECT_EQ(Host.callsTo("ReviewView").size(), static_cast<size_t>(rate));
        EXPECT_EQ(Review_In_File, rate ? 1 : -1);
        EXPECT_EQ(Int32_At(Saved("Game.txt"), GAME_REVIEW), rate);
        Next_Case();
    }
}

// The costume rewards of a milestone: two slots with their icons, and the
// caption once next may be pressed; without them neither.
TEST_F(Success, CostumeRewardsShowTheirSlotsAndCaption)
{
    for (int given = 0; given < 2; ++given) {
        SCOPED_TRACE(given ? "two rewards" : "none");
        Scene_Stage_Peek* scene = Playing(Match_Stage(), 199);
        ASSERT_NE(scene, nullptr);
        if (given)
            Popup(scene)->Set_Reward_Avatar(10000, 20000);
        scene->Set_UI(2);
        ASSERT_GE(Watch_Until([&] { return Popup(scene)->Get_Visible(); }, 60), 0);
        ASSERT_TRUE(Entry_Over(scene));
        eng::Sprite* const* slots = Peek(scene, Success_Peek::Slot_Avatar);
        QN_Font& caption = Peek(scene, Success_Peek::Caption_Avatar);
        if (!given) {
            EXPECT_EQ(slots[0], nullptr);
            EXPECT_FALSE(caption.Get_Visible());
            Next_Case();
            continue;
        }
        const char* icons[2] = {"icon_timetrip_big.png", "icon_b_skill.png"};
        for (int i = 0; i < 2; ++i) {
            ASSERT_NE(slots[i], nullptr);
            EXPECT_FLOAT_EQ(slots[i]->getPositionX(), 0.08f * 720.f - 5.f);
            ASSERT_EQ(slots[i]->getChildren().size(), 1u);
            EXPECT_EQ(Sheet.Shown(static_cast<eng::Sprite*>(slots[i]->getChildren()[0])), icons[i]);
        }
        EXPECT_TRUE(caption.Get_Visible());
        Next_Case();
    }
}

// Headless pictures of the popup after its entry and of the review popup
// over it, in the game's own art (the copies in docs/ come from here).
TEST_F(Success, ScreenshotsOfThePopupAndTheReview)
{
    std::string why;
    ASSERT_NE(headlessGL(720, 1280, &why), nullptr) << why;
    Sheet.Remove_All();
    eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
    Load_Goal_Sheets();
    G.Text.Set_Country(13);
    // the stage's fixture from the test's folder, the popup's art from the content
    eng::FileUtils::getInstance()->setContentRoot(Dir.path());
    eng::FileUtils::getInstance()->addSearchPath(std::string(KZQ_TEST_CONTENT_DIR) + "/Images");
    std::filesystem::remove(Images() + "/winning_streak.json");
    std::filesystem::remove(Images() + "/winning_streak.atlas");
    eng::Director::getInstance()->setDesignResolutionSize(720, 1280, eng::ResolutionPolicy::SHOW_ALL);
    Scene_Stage_Peek* scene = Won(3, -1, 40);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(Entry_Over(scene));
    Watch(60);

    eng::Image shot;
    ASSERT_TRUE(drawFrame(eng::Director::getInstance()->getRunningScene()).readFrame(shot));
    ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/stage_success.png"));
    // the background covers the stage, and the next button stands at the bottom centre
    const uint32_t next = shot.pixelAt(300, 1279 - 100);
    const uint32_t bg = shot.pixelAt(600, 1279 - 640);
    EXPECT_GT(colourDistance(next, bg), 60);

    G.Info.Set_Stage_Select(15);
    Press_Next(scene);
    ASSERT_TRUE(Review(scene)->Get_Visible());
    Frames(2);
    ASSERT_TRUE(drawFrame(eng::Director::getInstance()->getRunningScene()).readFrame(shot));
    ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/stage_review.png"));
    const uint32_t panel = shot.pixelAt(360, 1279 - 700);
    EXPECT_GT(colourDistance(panel, bg), 60);
    Unload_Goal_Sheets();
}
