// The pause popup in a real stage scene waiting for a move: the back key by
// board state, showing and hiding with the music and the stage's interface,
// the switches, exit to the fail popup, and the super package bought through
// the store (the scripted host), answered while the popup stands, after it
// closed, after a minute of silence, or after the stage is gone.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "board/Stage.h"
#include "core/Purchase_Cycle.h"
#include "core/QN_Option.h"
#include "core/_G.h"
#include "core/host/JNI_Entries.h"
#include "core/ui/Ex_Menu.h"
#include "platform/host/HostEntries.h"
#include "platform/host/HostValue.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/AudioRecorder.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/MenuItem.h"
#include "stage/Scene_Stage.h"
#include "stage_popups/Popup_Fail.h"
#include "stage_popups/Popup_Item_Use.h"
#include "stage_popups/Popup_Pause.h"
#include "support/Audio_Log.h"
#include "support/ScriptedHost.h"
#include "support/Text_Table.h"
#include "support/stage/Goal_Fixture.h"
#include "support/stage/Stage_Test.h"

namespace {

// Protected members can be named only through a derived class, so the constants are formed here.
// Each one still has the type of a pointer into the class that declares the member, so it applies
// to the stage's own Popup_Pause without a cast and no Pause_Peek is ever created.
class Pause_Peek : public Popup_Pause
{
public:
    static constexpr auto BG = &Pause_Peek::m_BG;
    static constexpr auto Title = &Pause_Peek::m_Title;
    static constexpr auto Menu = &Pause_Peek::m_Menu;
    static constexpr auto Menu_Screen = &Pause_Peek::m_Menu_Screen;
    static constexpr auto Icon_Sound = &Pause_Peek::m_Icon_Sound;
    static constexpr auto Icon_Music = &Pause_Peek::m_Icon_Music;
    static constexpr auto Price = &Pause_Peek::m_Font_Price;
    static constexpr auto Bonus = &Pause_Peek::m_Font_Bonus;
};

// Same trick for the item popup, whose count labels show whether a purchase reached the stage's
// interface and not just the saved numbers.
class Item_Peek : public Popup_Item_Use
{
public:
    static constexpr auto Count = &Item_Peek::m_Count;
};

// Lets a test write the board state directly instead of playing a stage until it gets there.
class State_Peek : public Stage
{
public:
    static constexpr auto State = &State_Peek::m_State;
};

// The panel menu's buttons, and the screen menu's, in their order.
enum Button { MUSIC, SOUND, EXIT, CONTINUE, SHARE, PACKAGE };

const char* const CLICK = "SOUND_BUTTON.wav";

class Pause : public Stage_Test
{
protected:
    // Also called by Fresh for each row of a table, so everything a row may change has to be set
    // here again.
    void SetUp() override
    {
        Stage_Test::SetUp();
        Define_Host_Entries();
        eng::HostEntries::attachToDirector();
        // The recorder takes the place of a real audio device and keeps the requests, which the
        // tests then count by kind or by file name.
        eng::AudioEngine::getInstance()->setDevice(std::make_unique<eng::AudioRecorder>());
        Host.answer("purchaseIAB", "(I)V", eng::HostValue());
        Host.answer("ShareView", "()V", eng::HostValue());
        Host.answer("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", eng::HostValue());
        Host.answer("FBSave_Int", "(Ljava/lang/String;I)V", eng::HostValue());
        Load_Texts({{38, "Buy"}, {56, "Exit"}, {57, "Continue"}, {58, "Paused"}, {350, "Super Package"}});
        // The panel's height enters the layout: the title test expects 0.52 of these 860 units.
        Sheet.Add("popup_large.png", eng::Size(640.f, 860.f));
        Sheet.Add("popup_large_line.png", eng::Size(560.f, 8.f));
        Sheet.Add("btn_short_green.png", eng::Size(220.f, 90.f));
        Sheet.Add("btn_short_blue.png", eng::Size(220.f, 90.f));
        Sheet.Add("btn_circle_green.png", eng::Size(120.f, 120.f));
        Sheet.Add("btn_share.png", eng::Size(96.f, 96.f));
        Sheet.Add("bar_super.png", eng::Size(680.f, 150.f));
        for (const char* f : {"icon_sound.png", "icon_sound_off.png", "icon_bgm.png", "icon_bgm_off.png"})
            Sheet.Add(f, eng::Size(64.f, 64.f));
        G.Option.Set_Volume_Sound(1);
        G.Option.Set_Volume_Music(1);
        // Known starting values: exit must bring the hearts from 5 to 4, and any gold found later
        // was granted by the test's own purchase.
        G.Info.Set_Heart(5);
        G.Info.Set_Jewel(0);
        // Each item gets a different count, 1 to 7, so a grant to the wrong item shows. The
        // package adds 10 to items 0, 1 and 2 (1, 2, 3 become 11, 12, 13) and leaves item 6 at 7.
        for (int k = 0; k < 7; ++k)
            G.Info.Set_Item_Count(k, k + 1);
    }

    // Undoes this class's own set-up first and the base's last, the reverse of SetUp. Clearing the
    // queue keeps a host call fired but not yet delivered from reaching the next test.
    void TearDown() override
    {
        Sheet.Remove_All();
        eng::AudioEngine::getInstance()->setDevice(nullptr);
        eng::HostEntries::instance().clearQueue();
        Stage_Test::TearDown();
    }

    // Starts a new case inside one test, for tables whose rows must not inherit gold, counts or a
    // pending purchase. Frames and queue are emptied before SetUp adds them again. Any stage
    // pointer from the row before must not be used after this.
    void Fresh()
    {
        Sheet.Remove_All();
        eng::HostEntries::instance().clearQueue();
        Host.clearRecords();
        Next_Case();
        SetUp();
    }

    // A stage waiting for a move, the records so far forgotten.
    Scene_Stage_Peek* Waiting()
    {
        // May be null when the stage did not reach play, so callers assert on the result before
        // using it.
        Scene_Stage_Peek* scene = Playing();
        Host.clearRecords();
        if (Audio_Recorder())
            Audio_Recorder()->clear();
        return scene;
    }

    // Waiting, and the popup opened by the back key and settled.
    Scene_Stage_Peek* Paused()
    {
        Scene_Stage_Peek* scene = Waiting();
        if (!scene)
            return nullptr;
        // 6 is the code of the back key, sent through the scene so that the whole path from key to
        // popup is exercised.
        scene->onKeyReleased(6, nullptr);
        // 40 frames are about 0.67 s, past both the slide and the moment when the buttons are
        // handed over.
        Frames(40);
        // Drops the music pause and the slide sound of the opening, so the counts in a test cover
        // only what it does itself.
        Audio_Recorder()->clear();
        // A popup that failed to open is reported as null, and the caller's assertion stops there.
        return Popup(scene)->Get_Visible() ? scene : nullptr;
    }

    static Popup_Pause* Popup(Scene_Stage_Peek* scene) { return scene->Get_Popup_Pause(); }
    // Returns a reference, so a font or label is read in place and not copied.
    template <class M>
    static auto& Peek(Scene_Stage_Peek* scene, M member)
    {
        return Popup(scene)->*member;
    }

    // A button pressed as a finger would: only while its menu stands and is on.
    static bool Press(Scene_Stage_Peek* scene, Button b)
    {
        // Refuses when the menu or anything above it is hidden or off. Tests use the false result
        // as proof that a player could not press the button.
        Ex_Menu* menu = b < SHARE ? Peek(scene, Pause_Peek::Menu) : Peek(scene, Pause_Peek::Menu_Screen);
        if (!menu || !menu->isEnabled() || !menu->isVisible() || menu->isAnyAncestorInvisible())
            return false;
        // The enum order doubles as the child index: CONTINUE is child 3 of the panel menu, while
        // PACKAGE is 5 - 4 = child 1 of the screen menu.
        const int index = b < SHARE ? b : b - SHARE;
        static_cast<eng::MenuItem*>(menu->getChildren().at(index))->activate();
        return true;
    }
    static bool Menus_On(Scene_Stage_Peek* scene)
    {
        // True only when both menus are on. It looks at the enabled flag alone, not at visibility.
        return Peek(scene, Pause_Peek::Menu)->isEnabled() && Peek(scene, Pause_Peek::Menu_Screen)->isEnabled();
    }
    // Reads the text on the labels of the first three items, so a grant that changes the saved
    // counts without refreshing the interface is caught.
    static std::vector<std::string> Hammer_Counts(Scene_Stage_Peek* scene)
    {
        std::vector<std::string> out;
        for (int i = 0; i < 3; ++i)
            out.push_back((scene->Get_Popup_Item_Use()->*Item_Peek::Count)[i]->getString());
        return out;
    }

    // Fires the store's answer and runs one frame, in which it is delivered and the waiting seller
    // can act on it. In these tests 1 is a success, 2 and 3 are failures.
    void Store_Says(int result)
    {
        Host.fire("InAppBillingResult", {eng::HostValue::Int(result)});
        Frame();
    }

    int Purchases_Asked() const { return static_cast<int>(Host.callsTo("purchaseIAB").size()); }

    static int Music(eng::AudioRequest::Kind kind) { return Audio_Count(kind); }

    ScriptedHost Host;
    Goal_Frames Sheet;
};

} // namespace

// States 7 and 14 refuse to open the popup, but one already shown closes in all four states. The
// key counts as taken even when nothing happens.
TEST_F(Pause, BackKeyOpensOutsideTheEndStatesClosesAlwaysAndIsAlwaysTaken)
{
    enum Then { OPENED, NOTHING, CLOSED };
    struct Row
    {
        bool Shown;
        uint8_t State;
        Then Then_;
    };
    const Row rows[] = {
        {false, 6, OPENED}, {false, 7, NOTHING}, {false, 14, NOTHING}, {false, 15, OPENED},
        {true, 6, CLOSED},  {true, 7, CLOSED},   {true, 14, CLOSED},   {true, 15, CLOSED},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.Shown) + " in state " + std::to_string(row.State));
        Fresh();
        Scene_Stage_Peek* scene = Waiting();
        ASSERT_NE(scene, nullptr);
        // Shown before the state is forced, so the opening itself is not subject to the state
        // under test.
        if (row.Shown)
            Popup(scene)->Set_Visible(true);
        scene->Get_Stage()->*State_Peek::State = row.State;
        // Forgets the pause request made by showing the popup, otherwise the CLOSED rows would
        // count one.
        Audio_Recorder()->clear();

        EXPECT_TRUE(Popup(scene)->CHK_Back_Key());
        // Visible afterwards only for OPENED: a closed popup and one that never opened both end up
        // hidden, and the music counts below tell them apart.
        EXPECT_EQ(Popup(scene)->Get_Visible(), row.Then_ == OPENED);
        EXPECT_EQ(Music(eng::AudioRequest::Kind::PauseMusic), row.Then_ == OPENED ? 1 : 0);
        EXPECT_EQ(Music(eng::AudioRequest::Kind::ResumeMusic), row.Then_ == CLOSED ? 1 : 0);
        EXPECT_EQ(scene->Layer_UI->isVisible(), row.Then_ != OPENED);
    }
}

TEST_F(Pause, ShowingSlidesInFromTheLeftAndHandsTheButtonsOverAfterAMoment)
{
    Scene_Stage_Peek* scene = Waiting();
    ASSERT_NE(scene, nullptr);
    scene->onKeyReleased(6, nullptr);
    ASSERT_TRUE(Popup(scene)->Get_Visible());
    eng::Sprite* panel = Peek(scene, Pause_Peek::BG);
    EXPECT_EQ(Music(eng::AudioRequest::Kind::PauseMusic), 1);
    EXPECT_EQ(Effect_Plays("SOUND_SLIDE_POPUP.wav"), 1);
    EXPECT_FALSE(scene->Layer_UI->isVisible());
    EXPECT_FALSE(scene->Input_On);
    // The start lies fully outside the left edge at half the screen height. The slide ends at x
    // 360 and y 0.55 * 1280 = 704.
    EXPECT_FLOAT_EQ(panel->getPositionX(), -640.f);
    EXPECT_FLOAT_EQ(panel->getPositionY(), 640.f);
    EXPECT_EQ(panel->getOpacity(), 0) << "the frame carries the panel and is not drawn";
    EXPECT_FALSE(Peek(scene, Pause_Peek::Title).Get_Visible());
    // The menus are still off, so a quick tap during the first moment cannot close the popup
    // again.
    EXPECT_FALSE(Press(scene, CONTINUE));

    // The hand-over must fall between frame 3 and frame 5, that is after 0.05 s and by 0.083 s.
    // The title appears with it.
    Frames(3); // 0.05 s
    EXPECT_FALSE(Menus_On(scene));
    Frames(2); // 0.083 s
    EXPECT_TRUE(Menus_On(scene));
    EXPECT_TRUE(Peek(scene, Pause_Peek::Title).Get_Visible());
    Frames(30);
    EXPECT_FLOAT_EQ(panel->getPositionX(), 360.f);
    EXPECT_FLOAT_EQ(panel->getPositionY(), 0.55f * 1280.f);

    ASSERT_TRUE(Press(scene, CONTINUE));
    EXPECT_FALSE(Popup(scene)->Get_Visible());
    EXPECT_EQ(Music(eng::AudioRequest::Kind::ResumeMusic), 1);
    EXPECT_TRUE(scene->Layer_UI->isVisible());
    EXPECT_TRUE(scene->Input_On);
}

TEST_F(Pause, TheTitleStandsAtTheSameHeightOnEveryScreenWidth)
{
    for (float width : {720.f, 960.f}) {
        SCOPED_TRACE(width);
        Fresh();
        // Set after Fresh and before the stage is built, so the popup is laid out for this width.
        Set_Screen_Geometry(eng::Size(width, 1280.f));
        Scene_Stage_Peek* scene = Waiting();
        ASSERT_NE(scene, nullptr);
        Popup(scene)->Set_Visible(true);
        QN_Font& title = Peek(scene, Pause_Peek::Title);
        // 360 + 0.52 * 860 = 807.2 on both screens. Half the width would be 360 only on the narrow
        // one and 480 on the wide one, so this catches a height derived from the width.
        EXPECT_FLOAT_EQ(title.Position.y, 360.f + 0.52f * 860.f);
        EXPECT_FLOAT_EQ(title.Position.x, 320.f);
        EXPECT_EQ(std::string(title.Front_Label->getString()), "Paused");
    }
}

TEST_F(Pause, SoundOffIsSilentSoundOnClicksAndTheMusicWaitsForTheClose)
{
    Scene_Stage_Peek* scene = Paused();
    ASSERT_NE(scene, nullptr);
    struct Row
    {
        Button Switch;
        int Sound, Music;
        const char* Sound_Icon;
        const char* Music_Icon;
        int Clicks;
    };
    // The rows run in order on one popup, each starting from the switches the last one left. The
    // click is judged after the switch has flipped: turning sound off gives none, turning it on
    // gives one.
    const Row rows[] = {
        {SOUND, 0, 1, "icon_sound_off.png", "icon_bgm.png", 0},
        {SOUND, 1, 1, "icon_sound.png", "icon_bgm.png", 1},
        {MUSIC, 1, 0, "icon_sound.png", "icon_bgm_off.png", 1},
        {MUSIC, 1, 1, "icon_sound.png", "icon_bgm.png", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Switch);
        Audio_Recorder()->clear();
        ASSERT_TRUE(Press(scene, row.Switch));
        EXPECT_EQ(G.Option.Get_Volume_Sound(), row.Sound);
        EXPECT_EQ(G.Option.Get_Volume_Music(), row.Music);
        EXPECT_EQ(Sheet.Shown(Peek(scene, Pause_Peek::Icon_Sound)), row.Sound_Icon);
        EXPECT_EQ(Sheet.Shown(Peek(scene, Pause_Peek::Icon_Music)), row.Music_Icon);
        EXPECT_EQ(Effect_Plays(CLICK), row.Clicks);
        // Even turning music back on starts nothing while the popup stands; the single resume
        // comes with the close.
        EXPECT_EQ(Music(eng::AudioRequest::Kind::ResumeMusic), 0);
        EXPECT_EQ(Music(eng::AudioRequest::Kind::PlayMusic), 0);
        // saved at once
        QN_Option saved;
        // A second option object loaded from storage proves the value was written, not just held
        // in memory.
        saved.Load();
        EXPECT_EQ(saved.Get_Volume_Sound(), row.Sound);
        EXPECT_EQ(saved.Get_Volume_Music(), row.Music);
    }
    Audio_Recorder()->clear();
    ASSERT_TRUE(Press(scene, CONTINUE));
    EXPECT_EQ(Music(eng::AudioRequest::Kind::ResumeMusic), 1);
}

TEST_F(Pause, TheIconsShowTheSwitchesOnEveryShow)
{
    Scene_Stage_Peek* scene = Paused();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(Press(scene, CONTINUE));
    // Changed behind the popup's back while it is closed, so the icons can be right only if
    // showing refreshes them.
    G.Option.Set_Volume_Sound(0);
    G.Option.Set_Volume_Music(0);
    Popup(scene)->Set_Visible(true);
    EXPECT_EQ(Sheet.Shown(Peek(scene, Pause_Peek::Icon_Sound)), "icon_sound_off.png");
    EXPECT_EQ(Sheet.Shown(Peek(scene, Pause_Peek::Icon_Music)), "icon_bgm_off.png");
}

TEST_F(Pause, ExitLosesTheStageBehindTheFailPopupWithTheMusicStillPaused)
{
    Scene_Stage_Peek* scene = Paused();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(Press(scene, EXIT));
    EXPECT_FALSE(Popup(scene)->Get_Visible());
    EXPECT_TRUE(scene->m_Popup_Fail.Get_Visible());
    EXPECT_EQ(G.Info.Get_Heart(), 4);
    // The fail popup takes over directly, so neither the music nor the stage's interface comes
    // back in between.
    EXPECT_EQ(Music(eng::AudioRequest::Kind::ResumeMusic), 0);
    EXPECT_FALSE(scene->Layer_UI->isVisible());
    EXPECT_FALSE(Menus_On(scene));
}

TEST_F(Pause, ShareAsksTheHostAndGrantsNothing)
{
    Scene_Stage_Peek* scene = Paused();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(Press(scene, SHARE));
    EXPECT_EQ(Host.callsTo("ShareView").size(), 1u);
    EXPECT_EQ(Effect_Plays(CLICK), 1);
    EXPECT_EQ(G.Info.Get_Jewel(), 0);
}

TEST_F(Pause, ThePackageBarShowsItsPriceAndBonusAndGrantsWhatItSays)
{
    struct Row
    {
        int Percent;
        const char* Price;
        const char* Price_Shown;
        const char* Bonus; // null: no bonus label
        int Gold;
    };
    // The base is 44000 and the bonus is a share of it: 20 gives 8800, together 52800. At 50 there
    // is no bonus label and no extra gold, just as at 0. An empty price shows the text "Buy"
    // instead.
    const Row rows[] = {
        {0, "$9.99", "$9.99", nullptr, 44000},    {20, "", "Buy", "+8800", 52800},
        {30, "$9.99", "$9.99", "+13200", 57200},  {50, "", "Buy", nullptr, 44000},
        {100, "$9.99", "$9.99", "+44000", 88000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Percent);
        Fresh();
        // Percent and price have to be in place before the popup is built and shown, since its
        // labels are made from them.
        G.Gold_Bonus_Percent = row.Percent;
        std::snprintf(G.IAB_Price[9], sizeof(G.IAB_Price[9]), "%s", row.Price);
        Scene_Stage_Peek* scene = Paused();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(std::string(Peek(scene, Pause_Peek::Price).Front_Label->getString()), row.Price_Shown);
        QN_Font& bonus = Peek(scene, Pause_Peek::Bonus);
        EXPECT_EQ(bonus.Front_Label != nullptr, row.Bonus != nullptr);
        if (row.Bonus && bonus.Front_Label)
            EXPECT_EQ(std::string(bonus.Front_Label->getString()), row.Bonus);

        ASSERT_TRUE(Press(scene, PACKAGE));
        EXPECT_EQ(Purchases_Asked(), 1);
        EXPECT_EQ(Effect_Plays(CLICK), 1);
        // Both menus stay off from the press until the answer, so nothing else can be pressed
        // meanwhile.
        EXPECT_FALSE(Menus_On(scene));
        Frames(3);
        EXPECT_FALSE(Menus_On(scene)) << "waiting for the store";
        Store_Says(1);
        EXPECT_EQ(G.Info.Get_Jewel(), row.Gold);
        EXPECT_EQ(G.Info.Get_Item_Count(6), 7);
        EXPECT_EQ(Hammer_Counts(scene), (std::vector<std::string>{"11", "12", "13"}));
        EXPECT_TRUE(Menus_On(scene));
        // The result is back at -1 once handled, so the same answer cannot be granted again on a
        // later frame.
        EXPECT_EQ(G.IAB_Result, -1);
        EXPECT_EQ(Host.cloudPairs().size(), 9u);
    }
}

TEST_F(Pause, ASecondPressWhilePendingStartsNothingAndAFailureOnlyGivesTheMenusBack)
{
    for (int result : {2, 3}) {
        SCOPED_TRACE(result);
        Fresh();
        Scene_Stage_Peek* scene = Paused();
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(Press(scene, PACKAGE));
        // Called directly because Press would refuse with the menus off. The click still sounds,
        // hence two plays, but the store is asked only once.
        Popup(scene)->Callback_Package(nullptr);
        EXPECT_EQ(Purchases_Asked(), 1);
        EXPECT_EQ(Effect_Plays(CLICK), 2);
        // The back key must not close the popup during the wait, although the board state would
        // allow it.
        scene->onKeyReleased(6, nullptr);
        EXPECT_TRUE(Popup(scene)->Get_Visible()) << "the stage waits for the store";
        Store_Says(result);
        EXPECT_TRUE(Menus_On(scene));
        EXPECT_TRUE(Popup(scene)->Get_Visible());
        EXPECT_EQ(G.Info.Get_Jewel(), 0);
        EXPECT_EQ(Hammer_Counts(scene), (std::vector<std::string>{"1", "2", "3"}));
        EXPECT_TRUE(Host.cloudPairs().empty());
        EXPECT_EQ(G.IAB_Result, -1);
        // idle again: the bar sells once more
        ASSERT_TRUE(Press(scene, PACKAGE));
        EXPECT_EQ(Purchases_Asked(), 2);
    }
}

TEST_F(Pause, AnUnansweredPurchaseGivesTheMenusBackAfterAMinuteAndALateSuccessAfterTheCloseStillGrants)
{
    Scene_Stage_Peek* scene = Paused();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(Press(scene, PACKAGE));
    // 3540 frames are 59 s, still inside the wait; 65 more make 3605, just over 60 s, when the
    // menus come back.
    Frames(59 * 60);
    EXPECT_FALSE(Menus_On(scene));
    Frames(65);
    ASSERT_TRUE(Menus_On(scene));
    // The timeout frees only the buttons. The purchase stays pending because the store may still
    // answer, and that is why the next press asks for nothing.
    EXPECT_TRUE(G.Purchase.Is_Pending());
    ASSERT_TRUE(Press(scene, PACKAGE));
    EXPECT_EQ(Purchases_Asked(), 1) << "still pending: nothing new starts";
    ASSERT_TRUE(Press(scene, CONTINUE));
    EXPECT_FALSE(Popup(scene)->Get_Visible());
    EXPECT_TRUE(scene->Input_On);

    // The closed popup still takes the answer: gold and labels are updated, and it does not open
    // again.
    Store_Says(1);
    EXPECT_EQ(G.Info.Get_Jewel(), 44000);
    EXPECT_EQ(Hammer_Counts(scene), (std::vector<std::string>{"11", "12", "13"}));
    EXPECT_FALSE(Popup(scene)->Get_Visible());
    EXPECT_FALSE(G.Purchase.Is_Pending());
}

TEST_F(Pause, ASuccessAfterTheStageIsGoneIsGrantedOnceByTheLobbyFrame)
{
    Scene_Stage_Peek* scene = Paused();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(Press(scene, PACKAGE));
    // The stage goes away with its popup while the purchase is pending, so the answer that follows
    // finds nobody to grant it.
    Leave();
    Store_Says(1);
    EXPECT_EQ(G.Info.Get_Jewel(), 0) << "no seller polls it";
    G.Purchase.Orphan_Process();
    // The second call must add nothing: the gold stays at 44000 and not 88000, and item 0 at 11
    // and not 21.
    G.Purchase.Orphan_Process();
    EXPECT_EQ(G.Info.Get_Jewel(), 44000);
    EXPECT_EQ(G.Info.Get_Item_Count(0), 11);
    EXPECT_EQ(Host.cloudPairs().size(), 9u);
    EXPECT_FALSE(G.Purchase.Is_Pending());
}
