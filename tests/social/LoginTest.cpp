// The Facebook login popup on the real lobby: its states, the host's answer
// as the lobby's every frame reads it, the back key and the log-out.
#include <cstdint>
#include <string>
#include <vector>

#include "Social_Test.h"
#include "core/Game_Info.h"
#include "core/ui/Ex_Menu.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"

namespace {

const char* const SOUND_BUTTON = "SOUND_BUTTON.wav";
const char* const SOUND_SLIDE = "SOUND_SLIDE_POPUP.wav";

// Drives the popup through the lobby that owns it. A test opens it with Set_Visible or the lobby's
// button, lets Settle finish the entrance, then plays the host by writing G.FB_Auth_Result, which
// the lobby picks up at its next frame. The outcome is read from the popup's state, the lobby's
// Run, UI_Layer and button, G.FB_Login, the recorded host calls and the files saved.
class Social_Login : public Social_Lobby
{
protected:
    Popup_FaceBook& Login(Scene_Main* lobby) { return lobby->m_Popup_FaceBook; }

    // Matches the sprite's frame with the one the cache holds under that name, not the pictures
    // themselves. A null sprite counts as not showing it.
    static bool Shows_Frame(eng::Sprite* s, const char* frame)
    {
        return s && s->getSpriteFrame() == eng::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    }

    // What a state puts on screen.
    struct Look
    {
        std::string Title, Message, Ok_Label;
        bool Icon;
        // Must not be null: Expect_Look reads its first character to tell a mark from none.
        const char* Mark; // "" none
        bool Ok, Close;
    };
    // Holds only once the entrance is over, because the OK button stays hidden until the panel has
    // risen; call Settle first. The checks are EXPECTs, so one wrong state reports all its
    // differences at once.
    static void Expect_Look(Popup_FaceBook& p, const Look& want)
    {
        EXPECT_TRUE(p.Get_Visible());
        EXPECT_EQ(Text_Of(Peek(p, FaceBook_Peek::Font_Title)), want.Title);
        EXPECT_EQ(Peek(p, FaceBook_Peek::Message)->getString(), want.Message);
        // The label is compared even where the button is hidden: CONNECTING expects "OK" on a
        // button that does not show.
        EXPECT_EQ(Text_Of(Peek(p, FaceBook_Peek::Font_Ok)), want.Ok_Label);
        EXPECT_EQ(Peek(p, FaceBook_Peek::Icon_Frame)->isVisible(), want.Icon);
        eng::Sprite* mark = Peek(p, FaceBook_Peek::Mark);
        EXPECT_EQ(mark->isVisible(), want.Mark[0] != '\0');
        // The frame matters only for a mark that shows; a hidden one may keep the frame of an
        // earlier state.
        if (want.Mark[0] != '\0')
            EXPECT_TRUE(Shows_Frame(mark, want.Mark));
        EXPECT_EQ(Peek(p, FaceBook_Peek::Btn_Ok)->isVisible(), want.Ok);
        EXPECT_EQ(Peek(p, FaceBook_Peek::Btn_Close)->isVisible(), want.Close);
    }
};

} // namespace

// ---- the states ----

TEST_F(Social_Login, EachStateShowsItsTextsButtonsAndMarkOnceItHasRisen)
{
    // Message_Y is a share of the 360-high panel: 0.45 puts the prompt's text at 162, 0.25 puts
    // the three Facebook states at 90, and 0.4 puts the log-out notice at 144. CONNECTING is the
    // one state with neither button, so there the player has only the back key.
    const struct
    {
        int32_t State;
        Look Want;
        float Message_Y; // of the panel's height
    } rows[] = {
        {Popup_FaceBook::PROMPT, {"Log in?", "Log in and play with friends", "OK", false, "", true, true}, 0.45f},
        {Popup_FaceBook::CONNECTING, {"Facebook", "Connecting", "OK", true, "", false, false}, 0.25f},
        {Popup_FaceBook::SUCCESS, {"Facebook", "You are in", "OK", true, "icon_mark_ok.png", true, true}, 0.25f},
        {Popup_FaceBook::FAILURE,
         {"Facebook", "That did not work", "OK", true, "icon_mark_error.png", true, true},
         0.25f},
        {Popup_FaceBook::LOGGED_OUT, {"Logged out", "See you soon", "Close", false, "", true, false}, 0.4f},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.State);
        Next_Case();
        Scene_Main* lobby = Ready();
        ASSERT_NE(lobby, nullptr);
        Popup_FaceBook& p = Login(lobby);
        p.Set_Visible(true, r.State);
        EXPECT_EQ(Effect_Plays(SOUND_SLIDE), 1);
        // the lobby's interface goes and its input with it
        EXPECT_FALSE(lobby->UI_Layer->isVisible());
        EXPECT_FALSE(lobby->Run);
        // the OK button waits for the panel, the menu too
        EXPECT_FALSE(Peek(p, FaceBook_Peek::Btn_Ok)->isVisible());
        EXPECT_FALSE(Peek(p, FaceBook_Peek::Menu)->isEnabled());
        Settle();
        Expect_Look(p, r.Want);
        EXPECT_TRUE(Peek(p, FaceBook_Peek::Menu)->isEnabled());
        eng::Sprite* panel = Peek(p, FaceBook_Peek::Panel);
        // 0.55 of the 1280-high screen is 704, the resting height that the entrance test below
        // measures against.
        EXPECT_EQ(panel->getPosition(), eng::Vec2(360.f, 0.55f * 1280.f));
        EXPECT_FLOAT_EQ(Peek(p, FaceBook_Peek::Message)->getPositionY(), r.Message_Y * 360.f);
        // The button pops in by scale, so a full 1 shows that the pop has ended. CONNECTING shows
        // no button and its scale is left unchecked.
        if (r.Want.Ok)
            EXPECT_FLOAT_EQ(Peek(p, FaceBook_Peek::Btn_Ok)->getScale(), 1.f);
    }
}

// Up from 1.2 panels below the screen: 10 past its place, 5 short, home.
TEST_F(Social_Login, ThePanelRisesFromBelowInThreeSteps)
{
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    Popup_FaceBook& p = Login(lobby);
    p.Set_Visible(true, Popup_FaceBook::PROMPT);
    eng::Sprite* panel = Peek(p, FaceBook_Peek::Panel);
    EXPECT_EQ(panel->getPosition(), eng::Vec2(360.f, -1.2f * 360.f));
    // Frames add up from one mark to the next: 714 after 21 frames, 699 after 33, 704 after 48.
    // Each height is a turning point of the movement, so a change in the length of one step shifts
    // all the marks after it.
    const struct
    {
        int Frames;
        float Y;
    } marks[] = {{21, 704.f + 10.f}, {12, 704.f - 5.f}, {15, 704.f}};
    for (const auto& m : marks) {
        Frames(m.Frames);
        EXPECT_NEAR(panel->getPositionY(), m.Y, 1.f) << m.Frames;
    }
    // the OK button popped in after 0.25 s
    EXPECT_TRUE(Peek(p, FaceBook_Peek::Btn_Ok)->isVisible());
}

// ---- the host's answer ----

TEST_F(Social_Login, TheAnswerIsActedOnOnceWhateverShowsAndOnlyARequestedSuccessSaves)
{
    // What the lobby did with the word. LOGGED_IN sets G.FB_Login and pays the bonus, LOGGED_OUT
    // brings the Facebook button back, NOTHING leaves both as they were. This LOGGED_OUT is not
    // the popup state of the same name, which is written with its class.
    enum Reach { NOTHING, LOGGED_IN, LOGGED_OUT };
    const int32_t kept = -99; // the state a popup not touched keeps
    // The words that count as answers are 1, 0 and 10, and each falls back to -1 once read; -1,
    // -10 and 7 stay as they are. A success opens a hidden popup again only if it was requested,
    // while a failure leaves a hidden popup hidden even then. Only a requested success makes the
    // popup save.
    const struct
    {
        const char* Name;
        bool Requested;
        bool Shown;
        int32_t Word;
        int32_t State; // shown afterwards; -1 hidden
        Reach Lobby;   // what reached the lobby
        bool Saves;    // Game.txt, HA.txt and Free_Gold.txt
        int32_t Word_After;
    } rows[] = {
        {"requested success, shown", true, true, 1, Popup_FaceBook::SUCCESS, LOGGED_IN, true, -1},
        {"requested success, hidden", true, false, 1, Popup_FaceBook::SUCCESS, LOGGED_IN, true, -1},
        {"success unasked, shown", false, true, 1, kept, LOGGED_IN, false, -1},
        {"success unasked, hidden", false, false, 1, -1, LOGGED_IN, false, -1},
        {"requested failure, shown", true, true, 0, Popup_FaceBook::FAILURE, LOGGED_OUT, false, -1},
        {"requested failure, hidden", true, false, 0, -1, LOGGED_OUT, false, -1},
        {"failure unasked, shown", false, true, 0, Popup_FaceBook::FAILURE, LOGGED_OUT, false, -1},
        {"ended without a login, shown", true, true, 10, kept, LOGGED_OUT, false, -1},
        {"ended without a login, hidden", false, false, 10, -1, LOGGED_OUT, false, -1},
        {"idle", true, true, -1, kept, NOTHING, false, -1},
        {"pending", true, true, -10, kept, NOTHING, false, -10},
        {"pending, hidden", false, false, -10, -1, NOTHING, false, -10},
        {"a word of no meaning", true, true, 7, kept, NOTHING, false, 7},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        Next_Case();
        // Every LOGGED_IN row expects the 300 jewels of a first login, so the bonus must count as
        // not yet taken at the start of each row.
        G.Info.Set_Free_Gold_FB(0);
        Scene_Main* lobby = Ready();
        ASSERT_NE(lobby, nullptr);
        Popup_FaceBook& p = Login(lobby);
        p.Set_Visible(true, Popup_FaceBook::PROMPT);
        Settle();
        // OK at the prompt asks the host once, sets the word to -10 for pending and moves to
        // CONNECTING. Rows without a request stay at PROMPT, and the word then arrives unasked.
        if (r.Requested) {
            p.Callback_Ok(nullptr);
            EXPECT_EQ(Host_Calls("initFacebook"), 1u);
            EXPECT_EQ(G.FB_Auth_Result, -10);
            EXPECT_EQ(Peek(p, FaceBook_Peek::State), Popup_FaceBook::CONNECTING);
            Settle();
        }
        if (!r.Shown)
            Back_Key(lobby);
        // Taken after the request and the back key but before the word, so a kept row compares
        // with CONNECTING if it was requested and with PROMPT if not.
        const int32_t before = Peek(p, FaceBook_Peek::State);
        const int32_t gold = G.Info.Get_Jewel();
        // the lobby's Facebook button as a logged-in lobby shows it
        lobby->Btn_FaceBook->setVisible(false);
        // Cleared just before the word is set, so the list below holds only what the answer saved.
        Saved.clear();

        G.FB_Auth_Result = r.Word;
        // This one frame acts on the word; Settle then lets a success popup finish its entrance
        // before its look is checked.
        Frame();
        Settle();

        EXPECT_EQ(G.FB_Auth_Result, r.Word_After);
        const int32_t want_state = r.State == kept ? before : r.State;
        EXPECT_EQ(p.Get_Visible(), want_state != -1);
        if (want_state != -1)
            EXPECT_EQ(Peek(p, FaceBook_Peek::State), want_state);
        if (r.State == Popup_FaceBook::SUCCESS)
            Expect_Look(p, {"Facebook", "You are in", "OK", true, "icon_mark_ok.png", true, true});
        // the request is used up by a success only
        EXPECT_EQ(Peek(p, FaceBook_Peek::Login_Request), r.Requested && r.Word != 1);
        EXPECT_EQ(G.FB_Login, r.Lobby == LOGGED_IN ? 1 : 0);
        // The button was hidden by hand above, so seeing it again shows that the log-out reached
        // the lobby.
        EXPECT_EQ(lobby->Btn_FaceBook->isVisible(), r.Lobby == LOGGED_OUT);
        EXPECT_EQ(G.Info.Get_Jewel(), gold + (r.Lobby == LOGGED_IN ? 300 : 0)) << "the first-login bonus";
        // the popup's saves come first, then the bonus's own
        std::vector<std::string> saved;
        if (r.Saves)
            saved = {"Game.txt", "HA.txt", "Free_Gold.txt"};
        if (r.Lobby == LOGGED_IN)
            saved.insert(saved.end(), {"Free_Gold.txt", "Game.txt"});
        // Order counts. A requested success gives Game, HA, Free_Gold, Free_Gold, Game; an unasked
        // one gives only the bonus's Free_Gold, Game.
        EXPECT_EQ(Saved, saved);
        // the answer is acted on once
        Saved.clear();
        Frame();
        EXPECT_EQ(Saved, std::vector<std::string>());
    }
}

// Closed while connecting, the login still lands: the success shows again
// and saves, as the request asked.
TEST_F(Social_Login, ASuccessAfterTheBackKeyClosedTheConnectingPopupStillLands)
{
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    Popup_FaceBook& p = Login(lobby);
    p.Set_Visible(true, Popup_FaceBook::PROMPT);
    Settle();
    p.Callback_Ok(nullptr);
    // Five frames only, so the back key arrives while the panel is still rising.
    Frames(5);
    // the back key closes it even during the entrance
    Back_Key(lobby);
    EXPECT_FALSE(p.Get_Visible());
    EXPECT_TRUE(lobby->UI_Layer->isVisible());
    EXPECT_TRUE(lobby->Run);
    Frames(30);

    G.FB_Auth_Result = 1;
    Frame();
    Settle();
    Expect_Look(p, {"Facebook", "You are in", "OK", true, "icon_mark_ok.png", true, true});
    EXPECT_EQ(G.FB_Login, 1);
    // The popup's own three saves must lead; what the lobby saves after them for the login is left
    // open here.
    EXPECT_EQ((std::vector<std::string>(Saved.begin(), Saved.begin() + 3)),
              (std::vector<std::string>{"Game.txt", "HA.txt", "Free_Gold.txt"}));
    // OK in any state but the prompt closes it
    p.Callback_Ok(nullptr);
    EXPECT_FALSE(p.Get_Visible());
    // Still one: OK on the success closes the popup and does not ask the host again.
    EXPECT_EQ(Host_Calls("initFacebook"), 1u);
}

// ---- the lobby's buttons ----

TEST_F(Social_Login, TheLobbysButtonLogsOutAtOnceAndShowsTheNotice)
{
    G.FB_Login = 1;
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    // Set on both sides of Ready, so the lobby is built logged in and the press below meets a
    // logged-in game whatever the build left in the flag.
    G.FB_Login = 1;
    // With G.FB_Login at 1 the button logs out without a prompt; the host call, the flag and the
    // notice are all done when the callback returns.
    lobby->Callback_FaceBook(nullptr);
    Popup_FaceBook& p = Login(lobby);
    EXPECT_EQ(Host_Calls("FacebookLogOut"), 1u);
    EXPECT_EQ(G.FB_Login, 0);
    EXPECT_TRUE(lobby->Btn_FaceBook->isVisible());
    EXPECT_EQ(Peek(p, FaceBook_Peek::State), Popup_FaceBook::LOGGED_OUT);
    Settle();
    Expect_Look(p, {"Logged out", "See you soon", "Close", false, "", true, false});
    EXPECT_EQ(Effect_Plays(SOUND_BUTTON), 1);

    // OK hides it and gives the lobby back with its slide-in
    p.Callback_Ok(nullptr);
    EXPECT_FALSE(p.Get_Visible());
    EXPECT_TRUE(lobby->UI_Layer->isVisible());
    EXPECT_TRUE(lobby->Run);
    EXPECT_EQ(Host_Calls("initFacebook"), 0u);
    EXPECT_EQ(Host_Calls("FacebookLogOut"), 1u);
}

TEST_F(Social_Login, TheCloseButtonAndTheBackKeyHideIt)
{
    for (bool back_key : {false, true}) {
        SCOPED_TRACE(back_key ? "back key" : "close");
        Next_Case();
        Scene_Main* lobby = Ready();
        ASSERT_NE(lobby, nullptr);
        lobby->Callback_FaceBook(nullptr);
        Popup_FaceBook& p = Login(lobby);
        Settle();
        // Drops the sounds of the opening, so the one button sound counted below belongs to the
        // closing.
        Audio_Recorder()->clear();
        if (back_key)
            Back_Key(lobby);
        else
            p.Callback_Close(nullptr);
        EXPECT_EQ(Effect_Plays(SOUND_BUTTON), 1);
        EXPECT_FALSE(p.Get_Visible());
        // A hidden popup does not take the back key, which leaves it for others to handle.
        EXPECT_FALSE(p.CHK_Back_Key());
        // Closed from the prompt, nothing was requested, so the word is still idle.
        EXPECT_EQ(G.FB_Auth_Result, -1);
        EXPECT_EQ(Host_Calls("initFacebook"), 0u);
    }
}
