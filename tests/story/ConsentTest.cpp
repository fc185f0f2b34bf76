// The consent scene: the age quiz's keypad and OK, the wait for the host's
// answer, the consent popup, the hand-over, and the exit scene the quiz's
// close leads to.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Story_Test.h"
#include "core/Globals.h"
#include "core/boot/HelloWorld.h"
#include "support/lobby/Lobby_Peek.h"
#include "lobby/Scene_Main.h"
#include "platform/scene/Event.h"
#include "platform/scene/MenuItem.h"
#include "story/Scene_Exit.h"
#include "story/Scene_GDPR.h"

namespace {

// A protected member can be named this way only through the derived class. The resulting pointer
// still belongs to the class that declares the member, so it works on a plain Popup_Age_Quiz and
// no Quiz_Peek object is needed.
class Quiz_Peek : public Popup_Age_Quiz
{
public:
    static constexpr auto Num = &Quiz_Peek::m_Num;
    static constexpr auto Font_Num = &Quiz_Peek::m_Font_Num;
    static constexpr auto Keys = &Quiz_Peek::m_Keys;
    static constexpr auto Message = &Quiz_Peek::m_Message;
    static constexpr auto Font_Ok = &Quiz_Peek::m_Font_Ok;
};

class Consent_Peek : public Popup_GDPR
{
public:
    static constexpr auto Check = &Consent_Peek::m_Check;
    static constexpr auto Btn_Ok = &Consent_Peek::m_Btn_Ok;
    static constexpr auto Font_Ok = &Consent_Peek::m_Font_Ok;
};

// Gives access to the gate's two popups, through which the tests press buttons without going by
// the screen.
class Gate_Peek : public Scene_GDPR
{
public:
    static constexpr auto Quiz = &Gate_Peek::m_Popup_Age_Quiz;
    static constexpr auto Consent = &Gate_Peek::m_Popup_GDPR;
};

class Exit_Scene_Peek : public Scene_Exit
{
public:
    static constexpr auto Popup = &Exit_Scene_Peek::m_Popup_Exit;
};

class Consent_Test : public Story_Test
{
protected:
    void SetUp() override
    {
        Story_Test::SetUp();
        Reset_Words();
        Answer_EEA(false);
        // The signatures are in JNI form: GDPRAge takes one int and returns nothing, TermPageView
        // takes nothing and returns nothing. The empty HostValue stands for that missing result.
        Host->answer("GDPRAge", "(I)V", eng::HostValue());
        Host->answer("TermPageView", "()V", eng::HostValue());
        for (const char* frame : {"popup_large.png", "btn_circle_yellow.png", "btn_long_green.png", "pendant_gold.png",
                                  "icon_close.png", "icon_item_01_01.png", "popup_large_line.png", "popup_common.png",
                                  "btn_short_green.png", "btn_short_blue.png"})
            Add_Frame(frame);
    }

    void TearDown() override
    {
        Reset_Words();
        Story_Test::TearDown();
    }

    // Both words are globals that outlive a scene and a test. They are cleared before and after
    // each test, and inside loops for each case, or one case's consent would decide the next one's
    // path.
    static void Reset_Words()
    {
        g_Ready_GDPR = 0;
        g_CHK_GDPR_Option = 0;
    }

    void Answer_EEA(bool eea) { Host->answer("checkingEEAUser", "()Z", eng::HostValue::Boolean(eea), false); }

    // A plain 100 x 100 frame, so every node has a size.
    void Add_Frame(const char* name)
    {
        // All the names share one texture, since the tests look at state and not at pixels. A
        // failed ASSERT here leaves only this helper, and the calling test runs on.
        eng::Texture2D* texture = eng::TextureCache::getInstance().addImage("skip_sheet.png");
        ASSERT_NE(texture, nullptr);
        eng::SpriteFrameCache::getInstance().addSpriteFrame(
            eng::SpriteFrame::create(texture, eng::Rect(0.f, 0.f, 100.f, 64.f)), name);
    }

    // A new consent scene running, its first frames run (a gate that hands
    // over in its first frame is gone after two: then ask for none).
    Scene_GDPR* Gate(int frames = 2)
    {
        Scene_GDPR* gate = Scene_GDPR::create();
        // EXPECT and a plain return, because an ASSERT cannot be used in a function that returns a
        // value. Callers must check for null.
        EXPECT_NE(gate, nullptr);
        if (!gate)
            return nullptr;
        eng::Scene* scene = eng::Scene::create();
        // From here the scene holds the gate. The returned pointer is only borrowed and is good
        // just while that scene lives.
        scene->addChild(gate);
        eng::Director::getInstance()->runWithScene(scene);
        Frames(frames);
        return gate;
    }

    // The consent popup of a gate opened from the options for an EEA user
    // whose consent the host does not hold; null when it does not show.
    Popup_GDPR* Consent_Shown()
    {
        // These values must stand before the gate is built and run. Ready 1 means that the host
        // answered without a recorded consent, option 1 makes the later hand-over lead to the
        // lobby, and the age of 99 passes the quiz by.
        g_Ready_GDPR = 1;
        g_CHK_GDPR_Option = 1;
        Answer_EEA(true);
        G.Info.Set_Age(99);
        Scene_GDPR* gate = Gate();
        if (!gate || !Consent(gate).Get_Visible())
            return nullptr;
        return &Consent(gate);
    }

    // Both references point into the gate itself, so they must not be used once the gate has
    // handed over.
    static Popup_Age_Quiz& Quiz(Scene_GDPR* g) { return Peek(g, Gate_Peek::Quiz); }
    static Popup_GDPR& Consent(Scene_GDPR* g) { return Peek(g, Gate_Peek::Consent); }

    // The key of tag tag, pressed as its menu would.
    static void Press(Popup_Age_Quiz& quiz, int tag)
    {
        // Calls the callback directly, past the menu's checks of visible and enabled. That is why
        // the keypad test looks at the hidden key's state and does not press it.
        for (eng::MenuItemSprite* key : Peek(quiz, Quiz_Peek::Keys))
            if (key && key->getTag() == tag) {
                quiz.Callback_Num(key);
                return;
            }
        ADD_FAILURE() << "no key of tag " << tag;
    }

    static std::string Display(Popup_Age_Quiz& quiz)
    {
        const QN_Font& f = Peek(quiz, Quiz_Peek::Font_Num);
        // "(none)" tells a label that was not built apart from one that shows an empty text.
        return f.Front_Label ? f.Front_Label->getString() : std::string("(none)");
    }

    int Host_Calls(const char* name) const { return static_cast<int>(Host->callsTo(name).size()); }
    static int Button_Sounds() { return Effect_Plays("SOUND_BUTTON.wav"); }
};

TEST_F(Consent_Test, TheKeypadTypesUpToThreeDigitsWithoutALeadingZero)
{
    G.Info.Set_Age(-1);
    Scene_GDPR* gate = Gate();
    ASSERT_NE(gate, nullptr);
    Popup_Age_Quiz& quiz = Quiz(gate);
    ASSERT_TRUE(quiz.Get_Visible());
    EXPECT_EQ(gate->Get_State(), Scene_GDPR::STATE_ASK);
    EXPECT_EQ(Display(quiz), "");

    struct Step
    {
        int tag;
        const char* shown;
    };
    // A 0 on an empty display is ignored, 1, 0, 0 give "100", and a fourth digit, 7, is refused.
    // Tag -1 clears the whole number, not just its last digit: "100" becomes "". The row with -10
    // is the hidden key and leaves "99" as it was.
    const std::vector<Step> steps = {
        {0, ""}, {1, "1"}, {0, "10"}, {0, "100"},  {7, "100"}, {-1, ""},
        {0, ""}, {9, "9"}, {9, "99"}, {-10, "99"}, {-1, ""},   {4, "4"},
    };
    int sounds = Button_Sounds();
    for (const Step& s : steps) {
        if (s.tag == Popup_Age_Quiz::TAG_NONE) {
            // the hidden key: no press reaches it
            eng::MenuItemSprite* hidden = Peek(quiz, Quiz_Peek::Keys)[9];
            ASSERT_NE(hidden, nullptr);
            EXPECT_FALSE(hidden->isVisible());
            EXPECT_FALSE(hidden->isEnabled());
            EXPECT_EQ(hidden->getTag(), Popup_Age_Quiz::TAG_NONE);
            continue;
        }
        Press(quiz, s.tag);
        // The stored number and the drawn label are checked apart, since either could change
        // without the other.
        EXPECT_EQ(Peek(quiz, Quiz_Peek::Num), s.shown) << "after key " << s.tag;
        EXPECT_EQ(Display(quiz), s.shown) << "after key " << s.tag;
        // Refused digits make the sound too, so the count goes up by one for each press, whatever
        // it does to the number.
        EXPECT_EQ(Button_Sounds(), ++sounds) << "after key " << s.tag;
    }
}

TEST_F(Consent_Test, TheQuizTextsFollowTheDeviceLanguage)
{
    struct Case
    {
        const char* device;
        const char* message;
        const char* ok;
    };
    const std::vector<Case> cases = {
        {"ko", "광고 게시 정책 이유로\n나이를 입력해 주세요", "확인"},
        {"ja", "動画広告規定により\nあなたの年齢をご入力ください", "確認"},
        {"en", "For ad posting policy\nPlease enter your age", "OK"},
        // whole codes only
        {"ko-KR", "For ad posting policy\nPlease enter your age", "OK"},
        {"", "For ad posting policy\nPlease enter your age", "OK"},
    };
    for (const Case& c : cases) {
        Next_Case();
        Reset_Words();
        for (const char* frame : {"popup_large.png", "btn_circle_yellow.png"})
            Add_Frame(frame);
        // The language is set before the gate is created, because the texts are read from the
        // labels this new gate builds.
        std::snprintf(G.Device_Language, sizeof(G.Device_Language), "%s", c.device);
        G.Info.Set_Age(0);
        Scene_GDPR* gate = Gate();
        ASSERT_NE(gate, nullptr);
        Popup_Age_Quiz& quiz = Quiz(gate);
        eng::Label* message = Peek(quiz, Quiz_Peek::Message);
        ASSERT_NE(message, nullptr) << c.device;
        EXPECT_EQ(message->getString(), c.message) << c.device;
        const QN_Font& ok = Peek(quiz, Quiz_Peek::Font_Ok);
        ASSERT_NE(ok.Front_Label, nullptr);
        EXPECT_EQ(ok.Front_Label->getString(), c.ok) << c.device;
    }
}

TEST_F(Consent_Test, OkSavesAndHandsTheAgeOverBeforeAnyConsentPopup)
{
    G.Info.Set_Age(-1);
    // Everything the consent popup needs except the age is in place, so only the unanswered quiz
    // can be holding it back.
    g_Ready_GDPR = 1;
    Answer_EEA(true);
    Scene_GDPR* gate = Gate();
    ASSERT_NE(gate, nullptr);
    Popup_Age_Quiz& quiz = Quiz(gate);

    // no digit: the sound only
    int sounds = Button_Sounds();
    quiz.Callback_Ok(nullptr);
    EXPECT_EQ(Button_Sounds(), sounds + 1);
    EXPECT_EQ(gate->Get_State(), Scene_GDPR::STATE_ASK);
    EXPECT_TRUE(quiz.Get_Visible());
    EXPECT_EQ(Host_Calls("GDPRAge"), 0);
    EXPECT_EQ(Saved("Age.txt"), "");
    // Time alone must not move the gate on: while the age is unknown, it does not even ask the
    // host about the region.
    Frames(3);
    EXPECT_FALSE(Consent(gate).Get_Visible());
    EXPECT_EQ(Host_Calls("checkingEEAUser"), 0);

    Press(quiz, 2);
    Press(quiz, 5);
    quiz.Callback_Ok(nullptr);
    // The typed digits "2" and "5" become the number 25, which is 0x19 in the file below. The
    // length 4 is given there because the text would otherwise end at its first zero byte.
    EXPECT_EQ(G.Info.Get_Age(), 25);
    // Age.txt: one int32, little-endian
    EXPECT_EQ(Saved("Age.txt"), std::string("\x19\x00\x00\x00", 4));
    ASSERT_EQ(Host_Calls("GDPRAge"), 1);
    EXPECT_EQ(Host->callsTo("GDPRAge")[0].args, eng::HostArgs{eng::HostValue::Int(25)});
    EXPECT_EQ(gate->Get_State(), Scene_GDPR::STATE_KNOWN);
    EXPECT_FALSE(quiz.Get_Visible());
    // OK changes the state and closes the quiz at once, but the consent popup comes only with the
    // next frame.
    EXPECT_FALSE(Consent(gate).Get_Visible());
    // a second press is late
    sounds = Button_Sounds();
    // The quiz is closed by now, so the press is dropped before the sound and before a second call
    // to the host.
    quiz.Callback_Ok(nullptr);
    EXPECT_EQ(Button_Sounds(), sounds);
    EXPECT_EQ(Host_Calls("GDPRAge"), 1);

    Frame();
    EXPECT_TRUE(Consent(gate).Get_Visible());
}

TEST_F(Consent_Test, AKnownAgeWaitsForTheHostThenShowsThePopupOrStarts)
{
    enum class Then { WAIT, POPUP, START };
    struct Case
    {
        int32_t ready;
        bool eea;
        Then then;
    };
    // Ready 0 waits whatever the region. Ready 1 asks the host: an EEA user gets the popup, others
    // start. Ready 2 starts in both regions, since the consent is already recorded.
    const std::vector<Case> cases = {
        {0, true, Then::WAIT},   {0, false, Then::WAIT}, {1, true, Then::POPUP},
        {1, false, Then::START}, {2, true, Then::START}, {2, false, Then::START},
    };
    for (const Case& c : cases) {
        Next_Case();
        Reset_Words();
        Answer_EEA(c.eea);
        g_CHK_GDPR_Option = 1;
        g_Ready_GDPR = c.ready;
        G.Info.Set_Age(99);
        // No frames are run yet, because a START case could hand over in its first frame and the
        // gate would be gone before the checks that follow.
        Scene_GDPR* gate = Gate(0);
        ASSERT_NE(gate, nullptr);
        const std::string what = "ready " + std::to_string(c.ready) + (c.eea ? ", EEA" : ", not EEA");
        // the known age goes to the host at once, and no quiz shows
        EXPECT_EQ(gate->Get_State(), Scene_GDPR::STATE_KNOWN) << what;
        ASSERT_EQ(Host_Calls("GDPRAge"), 1) << what;
        EXPECT_EQ(Host->callsTo("GDPRAge")[0].args, eng::HostArgs{eng::HostValue::Int(99)}) << what;
        EXPECT_FALSE(Quiz(gate).Get_Visible()) << what;
        // Long enough for any hand-over, yet far below the thirty seconds after which a silent
        // host is taken as an answer.
        Seconds(2.f);
        EXPECT_EQ(Running<Scene_Main>() != nullptr, c.then == Then::START) << what;
        if (c.then != Then::START) {
            // The gate is used again only after it is known to be the running one; in the START
            // cases it no longer exists.
            ASSERT_EQ(Running<Scene_GDPR>(), gate) << what;
            EXPECT_EQ(Consent(gate).Get_Visible(), c.then == Then::POPUP) << what;
            // One question in two seconds of frames: the gate must not ask again in each frame
            // while the popup is open.
            EXPECT_EQ(Host_Calls("checkingEEAUser"), c.then == Then::WAIT ? 0 : 1) << what;
        }
    }
}

TEST_F(Consent_Test, AHostSilentForThirtySecondsCountsAsNotRecorded)
{
    struct Case
    {
        const char* what;
        bool eea;
        float answer_at; // seconds into the wait, or below 0 for never
        int32_t answer;
        bool popup;
        bool start;
    };
    // A host silent for thirty seconds is treated like ready 1. An answer at 29.9 s still counts,
    // but a recorded consent that comes at 30.5 s finds the popup already open and does not close
    // it.
    const std::vector<Case> cases = {
        {"never, EEA", true, -1.f, 0, true, false},
        {"never, not EEA", false, -1.f, 0, false, true},
        {"recorded at 29.9 s, EEA", true, 29.9f, 2, false, true},
        {"not recorded at 29.9 s, EEA", true, 29.9f, 1, true, false},
        {"recorded at 30.5 s, EEA", true, 30.5f, 2, true, false},
    };
    for (const Case& c : cases) {
        Next_Case();
        Reset_Words();
        Answer_EEA(c.eea);
        g_CHK_GDPR_Option = 1;
        G.Info.Set_Age(99);
        Scene_GDPR* gate = Gate();
        ASSERT_NE(gate, nullptr);
        // Turns seconds into a frame number at 60 frames a second, rounded: 29.9 s gives 1794 and
        // 30.5 s gives 1830. The value -1 matches no frame, so the host stays silent.
        const int answer_frame = c.answer_at < 0.f ? -1 : static_cast<int>(c.answer_at * 60.f + 0.5f);
        bool left = false;
        // Starts at 2 because Gate has already run two frames. The limit of 2400 frames is 40 s,
        // well past the timeout, and the loop ends early once the gate has left.
        for (int f = 2; f < 40 * 60 && !left; ++f) {
            if (f == answer_frame)
                g_Ready_GDPR = c.answer;
            Frame();
            left = Running<Scene_GDPR>() == nullptr;
            // At 29 s, frame 1740, no case may have moved: the gate is still there, without a
            // popup and without a question to the host.
            if (f == 29 * 60) {
                EXPECT_FALSE(left) << c.what;
                EXPECT_FALSE(Consent(gate).Get_Visible()) << c.what;
                EXPECT_EQ(Host_Calls("checkingEEAUser"), 0) << c.what;
            }
        }
        EXPECT_EQ(left, c.start) << c.what;
        EXPECT_EQ(Running<Scene_Main>() != nullptr, c.start) << c.what;
        // After a hand-over the gate pointer is dead, so the popup is looked at only when the gate
        // stayed.
        if (!left)
            EXPECT_EQ(Consent(gate).Get_Visible(), c.popup) << c.what;
        EXPECT_EQ(Host_Calls("checkingEEAUser"), 1) << c.what;
    }
}

TEST_F(Consent_Test, OkWaitsForTheTickThenRecordsTheConsent)
{
    Popup_GDPR* shown = Consent_Shown();
    ASSERT_NE(shown, nullptr);
    Popup_GDPR& popup = *shown;
    eng::Sprite* check = Peek(popup, Consent_Peek::Check);
    eng::MenuItemSprite* ok = Peek(popup, Consent_Peek::Btn_Ok);
    const QN_Font& caption = Peek(popup, Consent_Peek::Font_Ok);
    ASSERT_NE(check, nullptr);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(caption.Front_Label, nullptr);
    // The caption's colour before any tick, kept so that the test can tell when OK looks disabled
    // again without fixing an exact colour.
    const eng::Color4B gray = caption.Front_Label->getTextColor();

    EXPECT_FALSE(check->isVisible());
    EXPECT_FALSE(ok->isEnabled());
    popup.Callback_Accept(nullptr);
    EXPECT_TRUE(check->isVisible());
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_NE(caption.Front_Label->getTextColor(), gray);
    // Accept is a switch: a second press takes the tick away, and OK with its caption must go back
    // with it.
    popup.Callback_Accept(nullptr);
    EXPECT_FALSE(check->isVisible());
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(caption.Front_Label->getTextColor(), gray);

    // the link opens the page and the popup stays
    const int sounds = Button_Sounds();
    popup.Callback_Address(nullptr);
    EXPECT_EQ(Host_Calls("TermPageView"), 1);
    EXPECT_EQ(Button_Sounds(), sounds + 1);
    EXPECT_TRUE(popup.Get_Visible());
    Frames(3);
    EXPECT_NE(Running<Scene_GDPR>(), nullptr);
    // Reading the terms is not consent, so nothing may be written before the tick and OK.
    EXPECT_EQ(Saved("Gdpr.txt"), "");

    popup.Callback_Accept(nullptr);
    popup.Callback_Ok(nullptr);
    // A second press after the popup has closed. The word must still be 2 and the file must still
    // hold one value.
    popup.Callback_Ok(nullptr);
    EXPECT_EQ(g_Ready_GDPR, 2);
    EXPECT_FALSE(popup.Get_Visible());
    // Gdpr.txt: one int32, the value 2
    EXPECT_EQ(Saved("Gdpr.txt"), std::string("\x02\x00\x00\x00", 4));
    Frames(2);
    EXPECT_NE(Running<Scene_Main>(), nullptr);
}

TEST_F(Consent_Test, AConsentFileThatCannotBeWrittenStillHandsOver)
{
    Popup_GDPR* shown = Consent_Shown();
    ASSERT_NE(shown, nullptr);
    Popup_GDPR& popup = *shown;
    // a folder where the file would go: nothing can replace it
    std::filesystem::create_directories(Data() + "/Gdpr.txt");
    popup.Callback_Accept(nullptr);
    popup.Callback_Ok(nullptr);
    EXPECT_EQ(g_Ready_GDPR, 2);
    // The folder is still there, so the save did fail. The hand-over goes by g_Ready_GDPR in
    // memory and does not depend on the file.
    EXPECT_TRUE(std::filesystem::is_directory(Data() + "/Gdpr.txt"));
    Frames(2);
    EXPECT_NE(Running<Scene_Main>(), nullptr);
}

TEST_F(Consent_Test, StartGoesByWhereTheGateWasOpenedFrom)
{
    enum class Next { LOBBY, BOOT, STAY };
    struct Case
    {
        int32_t option;
        Next next;
    };
    // Option 1 goes back to the lobby and 0 goes on to the boot scene. With 2, a value that is
    // neither, Start leaves the gate running.
    for (const Case& c : {Case{1, Next::LOBBY}, Case{0, Next::BOOT}, Case{2, Next::STAY}}) {
        Next_Case();
        Reset_Words();
        Add_Frame("popup_large.png");
        g_CHK_GDPR_Option = c.option;
        // An unknown age keeps the gate at the quiz, so it cannot leave by itself and only the
        // call to Start can change the scene.
        G.Info.Set_Age(-1);
        Scene_GDPR* gate = Gate();
        ASSERT_NE(gate, nullptr);
        gate->Start();
        Frames(2);
        const std::string what = "option " + std::to_string(c.option);
        EXPECT_EQ(Running<Scene_Main>() != nullptr, c.next == Next::LOBBY) << what;
        EXPECT_EQ(Running<HelloWorld>() != nullptr, c.next == Next::BOOT) << what;
        // Only compares the addresses. The gate may be gone by now, so it must not be read
        // through.
        EXPECT_EQ(Running<Scene_GDPR>() == gate, c.next == Next::STAY) << what;
        // the lobby clears the flag itself when it loads
        EXPECT_EQ(g_CHK_GDPR_Option, c.option) << what;
    }
}

TEST_F(Consent_Test, QuitPressedTwiceLeadsToOneExitScene)
{
    G.Info.Set_Age(-1);
    Scene_GDPR* gate = Gate();
    ASSERT_NE(gate, nullptr);
    Popup_Age_Quiz& quiz = Quiz(gate);
    const int sounds = Button_Sounds();
    // both before the scene changes at the end of the frame
    quiz.Callback_Quit(nullptr);
    quiz.Callback_Quit(nullptr);
    // One sound for two presses shows that the second was dropped at the callback, not merely
    // overtaken by the scene change.
    EXPECT_EQ(Button_Sounds(), sounds + 1);
    Frame();
    Scene_Exit* first = Running<Scene_Exit>();
    ASSERT_NE(first, nullptr);
    Frames(3);
    // The same object after three more frames: a second exit scene, queued by the second press,
    // would have taken its place.
    EXPECT_EQ(Running<Scene_Exit>(), first);
}

TEST_F(Consent_Test, TheExitScenesNoAndBackKeyReturnToTheQuizAfterAFade)
{
    for (const bool back : {false, true}) {
        Next_Case();
        Reset_Words();
        for (const char* frame : {"popup_large.png", "popup_common.png", "btn_short_green.png", "btn_short_blue.png"})
            Add_Frame(frame);
        G.Info.Set_Age(-1);
        Scene_Exit* exit = Scene_Exit::create();
        ASSERT_NE(exit, nullptr);
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(exit);
        eng::Director::getInstance()->runWithScene(scene);
        Seconds(1.f);
        const char* how = back ? "back" : "no";
        if (back) {
            // The back key goes through the director's queue and is handled in the next Frame,
            // while the No button below is called directly.
            eng::Director::getInstance()->queueKeyReleased(eng::KeyCode::BACK);
            Frame();
            // a second back key during the fade builds nothing more
            eng::Director::getInstance()->queueKeyReleased(eng::KeyCode::BACK);
        } else {
            Peek(exit, Exit_Scene_Peek::Popup).Callback_No(nullptr);
        }
        Frame();
        // Either way the fade has only begun, so the quiz's scene is not running yet; 0.3 s later
        // it must be.
        EXPECT_EQ(Running<Scene_GDPR>(), nullptr) << how << ": still fading";
        Seconds(0.3f);
        Scene_GDPR* gate = Running<Scene_GDPR>();
        ASSERT_NE(gate, nullptr) << how;
        Frames(2);
        EXPECT_TRUE(Quiz(gate).Get_Visible()) << how;
        // One sound in both ways out. With the back key this also shows that the second press
        // during the fade was ignored.
        EXPECT_EQ(Effect_Plays("SOUND_BUTTON.wav"), 1) << how;
    }
}

TEST_F(Consent_Test, AGateBuiltAHundredTimesLeavesNothingBehind)
{
    G.Info.Set_Age(-1);
    for (int i = 0; i < 100; ++i) {
        // Each new scene takes the place of the one before, so a hundred gates are built and let
        // go in turn, each run for two frames with its quiz open.
        Scene_GDPR* gate = Gate();
        ASSERT_NE(gate, nullptr);
        ASSERT_TRUE(Quiz(gate).Get_Visible());
    }
    // The last gate has no successor to push it out, so the director is reset to let go of it
    // within the test.
    eng::Director::getInstance()->reset();
}

} // namespace
