// The fail popup in a real stage scene whose stage was lost: what every show
// records, the timed entry and its skip tap, home with the special-bonus
// counter and offer, retry, a lobby that cannot be built, the back key and
// the avatar's place. The offer, the banner, the avatar and the lobby are
// recording doubles.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "lobby/Scene_Main.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/AudioRecorder.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Touch.h"
#include "stage/Scene_Stage.h"
#include "stage_popups/Popup_Fail.h"
#include "support/Audio_Log.h"
#include "support/Text_Table.h"
#include "support/doubles/Scene_Main_Calls.h"
#include "support/stage/Goal_Fixture.h"
#include "support/Avatar_Figure.h"
#include "support/stage/Stage_Test.h"

namespace {

// The popup's members, read through pointers to members.
class Fail_Peek : public Popup_Fail
{
public:
    static constexpr auto BG = &Fail_Peek::m_BG;
    static constexpr auto Menu = &Fail_Peek::m_Menu;
    static constexpr auto Retry = &Fail_Peek::m_Btn_Retry;
    static constexpr auto Avatar = &Fail_Peek::m_Avatar;
    static constexpr auto Offer = &Fail_Peek::m_Popup_Special_Bonus;
    static constexpr auto Banner = &Fail_Peek::m_Banner_Peckage;
    static constexpr auto Layer_Sub = &Fail_Peek::m_Layer_Sub;
    static constexpr auto Stage_Number = &Fail_Peek::m_Stage_Number;
    static constexpr auto Heart_Number = &Fail_Peek::m_Heart_Number;
    static constexpr auto Title = &Fail_Peek::m_Title;
    static constexpr auto Caption = &Fail_Peek::m_Caption;
    static constexpr auto Message = &Fail_Peek::m_Message;
    static constexpr auto Stars = &Fail_Peek::m_Star;
    static constexpr auto Line = &Fail_Peek::m_Line;
    static constexpr auto Slot = &Fail_Peek::m_Slot;
    static constexpr auto Heart = &Fail_Peek::m_Heart;
};

// The stage at index 40 shows as 41.
const int STAGE_INDEX = 40;

// "GP_Appear.txt": int32 gold-bag counter, int32 gold-bag flag, little-endian.
const std::string GP_3_FLAG_0("\x03\x00\x00\x00\x00\x00\x00\x00", 8);

class Fail : public Stage_Test
{
protected:
    void SetUp() override
    {
        Stage_Test::SetUp();
        Write_Avatar_Figure(Images());
        eng::AudioEngine::getInstance()->setDevice(std::make_unique<eng::AudioRecorder>());
        // the content's own words, so the picture below reads as the game does
        Load_Texts({{60, "Retry"}, {62, "You lost a heart. Try again?"}, {107, "Stage"}, {115, "Stage failed"}});
        for (const char* f : {"btn_long_blue.png", "slot_item.png", "line_w.png"})
            Sheet.Add(f, eng::Size(300.f, 90.f));
        for (const char* f : {"icon_star_dis.png", "btn_circle_green.png", "icon_home.png", "icon_broken_heart.png",
                              "no_w_00.png", "no_w_01.png", "no_w_04.png", "no_w_min.png"})
            Sheet.Add(f, eng::Size(60.f, 60.f));
        g_Scene_Main_Init_Calls = 0;
        g_Scene_Main_Init_Fails = false;
        g_AD_Booster = 0;
        // far from the special bonus
        G.Info.Set_Special_Bonus(0);
    }

    void TearDown() override
    {
        Sheet.Remove_All();
        eng::AudioEngine::getInstance()->setDevice(nullptr);
        g_Scene_Main_Init_Fails = false;
        Stage_Test::TearDown();
    }

    // A stage in play that is then lost, as the continue popup gives up:
    // the fail popup stands at the start of its entry.
    Scene_Stage_Peek* Lost()
    {
        Scene_Stage_Peek* scene = Playing(Match_Stage(), STAGE_INDEX);
        if (!scene)
            return nullptr;
        Audio_Recorder()->clear();
        g_Neighbours.Calls.clear();
        scene->Callback_Result_Fail(nullptr);
        return Popup(scene)->Get_Visible() ? scene : nullptr;
    }

    static Popup_Fail* Popup(Scene_Stage_Peek* scene) { return &scene->m_Popup_Fail; }
    template <class M>
    static auto& Peek(Scene_Stage_Peek* scene, M member)
    {
        return Popup(scene)->*member;
    }
    static void Tap(Scene_Stage_Peek* scene, const eng::Vec2& p = eng::Vec2(360.f, 640.f))
    {
        eng::Touch t;
        t.setTouchInfo(0, p);
        scene->onTouchBegan(&t, nullptr);
        scene->onTouchEnded(&t, nullptr);
    }
    static void Back_Key(Scene_Stage_Peek* scene) { scene->onKeyReleased(6, nullptr); }
    // A button pressed as a finger would: only while its menu stands and is on.
    static void Press(Scene_Stage_Peek* scene, bool retry)
    {
        Ex_Menu* menu = Peek(scene, Fail_Peek::Menu);
        ASSERT_TRUE(menu->isVisible() && menu->isEnabled());
        for (eng::Node* n : menu->getChildren())
            if ((n->getTag() == 100) == retry)
                static_cast<eng::MenuItem*>(n)->activate();
    }
    static int Glows(Scene_Stage_Peek* scene)
    {
        int n = 0;
        for (eng::Node* c : Peek(scene, Fail_Peek::Retry)->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(c))
                n += s->getBlendFunc() == eng::BlendFunc::ADDITIVE;
        return n;
    }
    template <class T>
    static int Called(T* object, const std::string& call)
    {
        int n = 0;
        for (const std::string& c : g_Neighbours.State(object).Calls)
            n += c == call;
        return n;
    }
    // The running scene is a new lobby.
    static bool In_Lobby()
    {
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        return running && !running->getChildren().empty() &&
               dynamic_cast<Scene_Main*>(running->getChildren().front()) != nullptr;
    }
    // Every entry node's opacity, in one line.
    static std::string Opacities(Scene_Stage_Peek* scene)
    {
        std::string out;
        auto add = [&](int o) { out += std::to_string(o) + " "; };
        for (auto f : {Fail_Peek::Title, Fail_Peek::Caption, Fail_Peek::Message})
            add(Peek(scene, f).Front_Label->getOpacity());
        for (eng::Sprite* s : Peek(scene, Fail_Peek::Stars))
            add(s->getOpacity());
        for (auto s : {Fail_Peek::Line, Fail_Peek::Slot, Fail_Peek::Heart})
            add(Peek(scene, s)->getOpacity());
        for (auto n : {Fail_Peek::Stage_Number, Fail_Peek::Heart_Number})
            add(Peek(scene, n).Get_Digit(0)->getOpacity());
        return out;
    }

    Goal_Frames Sheet;
};

} // namespace

// Every show resets the streak and hides the stage's display; only the first
// raises and saves the gold bag's counter. Hiding gives the display back.
TEST_F(Fail, EveryShowResetsTheStreakOnlyTheFirstCountsTheGoldBag)
{
    G.Info.Set_Victory_Combo_Bonus(5);
    G.Info.Set_GP_Appear(2);
    Scene_Stage_Peek* scene = Lost();
    ASSERT_NE(scene, nullptr);
    Popup_Fail* p = Popup(scene);
    EXPECT_EQ(G.Info.Get_Victory_Combo_Bonus(), 1);
    EXPECT_EQ(G.Info.Get_GP_Appear(), 3);
    EXPECT_EQ(Saved("GP_Appear.txt"), GP_3_FLAG_0);
    EXPECT_EQ(Effect_Plays("SOUND_STAGE_LOSE.wav"), 1);
    EXPECT_FALSE(scene->Layer_UI->isVisible());
    EXPECT_TRUE(Peek(scene, Fail_Peek::Layer_Sub)->isVisible());
    // the menu waits for the entry
    EXPECT_FALSE(Peek(scene, Fail_Peek::Menu)->isVisible());
    EXPECT_FALSE(Peek(scene, Fail_Peek::Menu)->isEnabled());

    p->Set_Visible(false);
    EXPECT_FALSE(p->Get_Visible());
    EXPECT_TRUE(scene->Layer_UI->isVisible());
    G.Info.Set_Victory_Combo_Bonus(4);
    p->Set_Visible(true);
    EXPECT_EQ(G.Info.Get_Victory_Combo_Bonus(), 1);
    EXPECT_EQ(G.Info.Get_GP_Appear(), 3);
    EXPECT_EQ(Saved("GP_Appear.txt"), GP_3_FLAG_0);
    EXPECT_EQ(Effect_Plays("SOUND_STAGE_LOSE.wav"), 2);
    EXPECT_FALSE(scene->Layer_UI->isVisible());
}

// The entry on its delays: the stage number rolls in at 0.6 s, the heart at
// 1.8 s with the avatar and the banner when the remote value asks for it,
// the menu 2.16 s later, then the glow on retry. A time-machine stage shows
// its level.
TEST_F(Fail, TheEntryComesInOnItsDelays)
{
    struct Case
    {
        const char* Name;
        int32_t Banner_Fail;
        int TM_Select;
        int Level;
        float Number;
    } cases[] = {{"no banner", 0, -1, 0, 41.f}, {"banner 2", 2, -1, 0, 41.f}, {"time machine", 0, 1, 7, 7.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        G.Banner_Fail = c.Banner_Fail;
        G.Info.Set_TM_Select(c.TM_Select);
        G.Info.Set_Level(c.Level);
        Scene_Stage_Peek* scene = Lost();
        ASSERT_NE(scene, nullptr);
        Avatar_Character* avatar = &Peek(scene, Fail_Peek::Avatar);
        Banner_Peckage* banner = &Peek(scene, Fail_Peek::Banner);
        Ex_Menu* menu = Peek(scene, Fail_Peek::Menu);

        Frames(30); // 0.5 s
        EXPECT_EQ(Opacities(scene), "255 0 0 255 255 255 255 0 0 0 0 ");
        EXPECT_EQ(Peek(scene, Fail_Peek::Stage_Number).Get_Goal(), 0.f);
        Frames(30); // 1.0 s
        EXPECT_EQ(Opacities(scene), "255 255 0 255 255 255 255 0 0 255 0 ");
        EXPECT_EQ(Peek(scene, Fail_Peek::Stage_Number).Get_Goal(), c.Number);
        EXPECT_FALSE(avatar->Get_CHAR()->isVisible());
        Frames(90); // 2.5 s
        EXPECT_EQ(Opacities(scene), "255 255 255 255 255 255 255 255 255 255 255 ");
        EXPECT_EQ(Peek(scene, Fail_Peek::Stage_Number).Get_Current(), c.Number);
        EXPECT_EQ(Peek(scene, Fail_Peek::Heart_Number).Get_Current(), -1.f);
        // shown with the heart, "failure01" played and its loop after it
        EXPECT_TRUE(avatar->Get_CHAR()->isVisible());
        EXPECT_EQ(Avatar_Playing(*avatar), "failure02");
        EXPECT_EQ(Called(banner, "Banner_Peckage::Set_Visible(1, 0)"), c.Banner_Fail != 0 ? 1 : 0);
        EXPECT_FALSE(menu->isVisible());
        Frames(105); // 4.25 s: the menu fades in
        EXPECT_TRUE(menu->isVisible());
        EXPECT_TRUE(menu->isEnabled());
        EXPECT_LT(menu->getOpacity(), 255);
        EXPECT_EQ(Glows(scene), 0);
        Frames(15);
        EXPECT_EQ(menu->getOpacity(), 255);
        EXPECT_EQ(Glows(scene), 1);
        Next_Case();
    }
}

// One tap skips the entry whenever it comes: every node stands at its end at
// once, and the heart, menu and finish call-backs have run exactly once, also
// after the timeline would have reached them. The banner gets every tap.
TEST_F(Fail, TheSkipTapRunsEachCallbackOnce)
{
    struct Case
    {
        const char* Name;
        int Frames_Before;
    } cases[] = {{"at once", 1}, {"after the heart", 150}, {"while the menu fades in", 255}, {"after all", 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        G.Banner_Fail = 1;
        Scene_Stage_Peek* scene = Lost();
        ASSERT_NE(scene, nullptr);
        Avatar_Character* avatar = &Peek(scene, Fail_Peek::Avatar);
        Banner_Peckage* banner = &Peek(scene, Fail_Peek::Banner);
        Ex_Menu* menu = Peek(scene, Fail_Peek::Menu);
        Frames(c.Frames_Before);
        Tap(scene);
        EXPECT_EQ(Opacities(scene), "255 255 255 255 255 255 255 255 255 255 255 ");
        EXPECT_EQ(Peek(scene, Fail_Peek::Stage_Number).Get_Current(), 41.f);
        EXPECT_EQ(Peek(scene, Fail_Peek::Heart_Number).Get_Current(), -1.f);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_TRUE(menu->isEnabled());
        EXPECT_EQ(menu->getOpacity(), 255);

        Tap(scene);
        Frames(360);
        EXPECT_TRUE(avatar->Get_CHAR()->isVisible());
        EXPECT_EQ(Avatar_Playing(*avatar), "failure02");
        EXPECT_EQ(Called(banner, "Banner_Peckage::Set_Visible(1, 0)"), 1);
        EXPECT_EQ(Glows(scene), 1);
        EXPECT_EQ(menu->getOpacity(), 255);
        EXPECT_EQ(Called(banner, "Banner_Peckage::Touch_Down(360, 640)"), 2);
        Next_Case();
    }
}

// A tap before the popup was ever shown reaches only the banner: the entry
// that follows still runs from its start.
TEST_F(Fail, ATapBeforeThePanelOnlyReachesTheBanner)
{
    Scene_Stage_Peek* scene = Playing(Match_Stage(), STAGE_INDEX);
    ASSERT_NE(scene, nullptr);
    Tap(scene, eng::Vec2(10.f, 20.f));
    EXPECT_EQ(Called(&Peek(scene, Fail_Peek::Banner), "Banner_Peckage::Touch_Down(10, 20)"), 1);
    EXPECT_EQ(Peek(scene, Fail_Peek::BG), nullptr);
    EXPECT_FALSE(Popup(scene)->Get_Visible());

    scene->Callback_Result_Fail(nullptr);
    Frames(30);
    EXPECT_EQ(Opacities(scene), "255 0 0 255 255 255 255 0 0 0 0 ");
    EXPECT_FALSE(Peek(scene, Fail_Peek::Menu)->isVisible());
}

// Home, from the special-bonus counter, earlier presses and how the offer was
// closed, to the offer or a new lobby with result 126. The counter goes up
// once in a popup's life; the offer is made once a showing.
TEST_F(Fail, HomeOffersTheSpecialBonusOrLeavesForTheLobby)
{
    enum Step { HOME, BACK, OFFER_CLOSE, RESHOW, NO_OFFER };
    struct Case
    {
        const char* Name;
        int Counter;
        std::vector<Step> Steps;
        int Counter_After;
        int Offers;
        bool Left;
    } cases[] = {
        {"8 leaves at once", 8, {HOME}, 9, 0, true},
        {"9 becomes 10 and offers", 9, {HOME}, 10, 1, false},
        {"10 offers", 10, {HOME}, 11, 1, false},
        {"back closes the offer; the next press leaves", 9, {HOME, BACK, HOME}, 10, 1, true},
        {"the offer's close leaves", 10, {HOME, OFFER_CLOSE}, 11, 1, true},
        {"a new showing offers again, counting nothing", 10, {HOME, BACK, RESHOW, HOME}, 11, 2, false},
        {"the back key twice leaves once", 3, {BACK, BACK}, 4, 0, true},
        {"an offer that cannot open leaves at once", 10, {NO_OFFER, HOME}, 11, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        G.Info.Set_Special_Bonus(c.Counter);
        Scene_Stage_Peek* scene = Lost();
        ASSERT_NE(scene, nullptr);
        Popup_Fail* p = Popup(scene);
        Popup_Special_Bonus* offer = &Peek(scene, Fail_Peek::Offer);
        Tap(scene);
        for (Step s : c.Steps) {
            switch (s) {
            case HOME: Press(scene, false); break;
            case BACK: Back_Key(scene); break;
            case OFFER_CLOSE: p->Callback_Exit(nullptr); break;
            case NO_OFFER: g_Neighbours.State(offer).Stays_Hidden = true; break;
            case RESHOW:
                p->Set_Visible(false);
                p->Set_Visible(true);
                break;
            }
        }
        EXPECT_EQ(G.Info.Get_Special_Bonus(), c.Counter_After);
        EXPECT_EQ(Called(offer, "Popup_Special_Bonus::Set_Visible(1)"), c.Offers);
        // the offer stands over a popup stepped aside
        if (!c.Left)
            EXPECT_FALSE(p->Get_Visible());
        EXPECT_EQ(G.Info.Get_Last_Stage_Result(),
                  c.Left ? Game_Info::LAST_RESULT_FAIL_HOME : Game_Info::LAST_RESULT_NONE);
        EXPECT_EQ(g_Scene_Main_Init_Calls, c.Left ? 1 : 0);
        Frames(2);
        EXPECT_EQ(In_Lobby(), c.Left);
        EXPECT_EQ(g_Scene_Main_Init_Calls, c.Left ? 1 : 0);
        Next_Case();
        g_Scene_Main_Init_Calls = 0;
    }
}

// Retry arms the free booster whatever the ads and leaves for a lobby that
// reopens the ready popup; a second press does nothing. Home and retry both
// keep the popup, menu on, when no lobby can be built, and the next press
// goes.
TEST_F(Fail, RetryAndHomeLeaveOnceOrStayWhenNoLobbyCanBeBuilt)
{
    struct Case
    {
        const char* Name;
        bool Retry;
        uint8_t Result;
        int32_t AD_Booster;
    } cases[] = {{"retry", true, Game_Info::LAST_RESULT_RETRY, 1},
                 {"home", false, Game_Info::LAST_RESULT_FAIL_HOME, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Scene_Stage_Peek* scene = Lost();
        ASSERT_NE(scene, nullptr);
        Ex_Menu* menu = Peek(scene, Fail_Peek::Menu);
        Tap(scene);
        Audio_Recorder()->clear();

        g_Scene_Main_Init_Fails = true;
        testing::internal::CaptureStderr();
        Press(scene, c.Retry);
        const std::string said = testing::internal::GetCapturedStderr();
        Frames(2);
        EXPECT_NE(said.find("the lobby could not be built"), std::string::npos);
        EXPECT_FALSE(In_Lobby());
        EXPECT_TRUE(Popup(scene)->Get_Visible());
        EXPECT_TRUE(menu->isEnabled());

        g_Scene_Main_Init_Fails = false;
        Press(scene, c.Retry);
        EXPECT_FALSE(menu->isEnabled());
        // a second press, and the back key, before the lobby takes over
        Popup(scene)->Callback_Restart(nullptr);
        Popup(scene)->Callback_Exit(nullptr);
        Back_Key(scene);
        EXPECT_EQ(G.Info.Get_Last_Stage_Result(), c.Result);
        EXPECT_EQ(g_AD_Booster, c.AD_Booster);
        EXPECT_EQ(Effect_Plays("SOUND_BUTTON.wav"), 2);
        EXPECT_EQ(g_Scene_Main_Init_Calls, 2);
        Frames(2);
        EXPECT_TRUE(In_Lobby());
        Next_Case();
        g_Scene_Main_Init_Calls = 0;
        g_AD_Booster = 0;
    }
}

// The back key during the entry goes home at once.
TEST_F(Fail, TheBackKeyDuringTheEntryGoesHome)
{
    G.Info.Set_Special_Bonus(0);
    Scene_Stage_Peek* scene = Lost();
    ASSERT_NE(scene, nullptr);
    Frames(60);
    Back_Key(scene);
    EXPECT_EQ(G.Info.Get_Last_Stage_Result(), Game_Info::LAST_RESULT_FAIL_HOME);
    EXPECT_EQ(G.Info.Get_Special_Bonus(), 1);
    Frames(2);
    EXPECT_TRUE(In_Lobby());
}

// The avatar, the offer and the banner as the loading sets them up; with half
// the visible width under 430 the avatar stands at (half width - 480, 0).
TEST_F(Fail, TheLoadingSetsUpTheAvatarTheOfferAndTheBanner)
{
    struct Case
    {
        const char* Name;
        float Width;
        eng::Vec2 Avatar_At;
    } cases[] = {
        {"720 wide", 720.f, eng::Vec2(-120.f, 0.f)},
        {"860 wide", 860.f, eng::Vec2(-50.f, 0.f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Set_Screen_Geometry(eng::Size(c.Width, 1280.f));
        // the saved outfit: a hat
        G.Info.Set_My_Part(0, 1);
        Write_Avatar_Parts(Images());
        G.Info.Read_Parts_Info();
        Scene_Stage_Peek* scene = Loaded(Match_Stage(), STAGE_INDEX);
        ASSERT_NE(scene, nullptr);
        Popup_Fail* p = Popup(scene);
        Avatar_Character* avatar = &Peek(scene, Fail_Peek::Avatar);
        eng::SkeletonAnimation* figure = avatar->Get_CHAR();
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(::Peek(*avatar, Avatar_Peek::Avatar_Type), 4);
        EXPECT_FALSE(figure->isVisible());
        EXPECT_EQ(figure->getGlobalZOrder(), 1001.f);
        EXPECT_EQ(figure->findSlot("hair_front")->attachment->name, "hair_front_hat01");
        EXPECT_EQ(figure->getPosition(), c.Avatar_At);
        EXPECT_EQ(::Peek(*avatar, Avatar_Peek::Home), c.Avatar_At);
        eng::Node* main_layer = figure->getParent();
        ASSERT_NE(main_layer, nullptr);
        EXPECT_EQ(main_layer->getParent(), scene);
        EXPECT_EQ(main_layer->getLocalZOrder(), 99999);
        EXPECT_FALSE(main_layer->isVisible());
        Neighbour_State& offer = g_Neighbours.State(&Peek(scene, Fail_Peek::Offer));
        EXPECT_EQ(offer.Fail, p);
        EXPECT_EQ(offer.Layer, Peek(scene, Fail_Peek::Layer_Sub));
        EXPECT_EQ(Peek(scene, Fail_Peek::Layer_Sub)->getLocalZOrder(), 99999);
        EXPECT_EQ(g_Neighbours.State(&Peek(scene, Fail_Peek::Banner)).Layer, main_layer);
        Next_Case();
    }
}

// The fail popup after its entry over a lost fixture stage, drawn headless in
// the game's own art (the copy in docs/ comes from here).
TEST_F(Fail, ScreenshotAfterTheEntry)
{
    std::string why;
    ASSERT_NE(headlessGL(720, 1280, &why), nullptr) << why;
    Sheet.Remove_All();
    eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
    Load_Goal_Sheets();
    G.Text.Set_Country(13);
    eng::FileUtils::getInstance()->setContentRoot(Dir.path());
    std::filesystem::copy_file(std::string(KZQ_TEST_CONTENT_DIR) + "/Images/result_bg.png",
                               Images() + "/result_bg.png");
    eng::Director::getInstance()->setDesignResolutionSize(720, 1280, eng::ResolutionPolicy::SHOW_ALL);
    Scene_Stage_Peek* scene = Lost();
    ASSERT_NE(scene, nullptr);
    Frames(300);
    ASSERT_TRUE(Peek(scene, Fail_Peek::Menu)->isVisible());

    eng::Image shot;
    ASSERT_TRUE(drawFrame(eng::Director::getInstance()->getRunningScene()).readFrame(shot));
    ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/stage_fail.png"));
    // the retry button stands out of the background
    const eng::Vec2 retry = Peek(scene, Fail_Peek::Retry)->getPosition();
    const uint32_t button = shot.pixelAt(static_cast<int>(retry.x), 1279 - static_cast<int>(retry.y));
    const uint32_t back = shot.pixelAt(360, 1279 - 640);
    EXPECT_GT(colourDistance(button, back), 100);
    Unload_Goal_Sheets();
}
