// The login and share popups over a loaded lobby, drawn headless in the
// game's own art and texts (the copies in docs/ come from here).
#include <cstdio>
#include <string>
#include <vector>

#include "Message_Host.h"
#include "core/Day_Stamp.h"
#include "core/Game_Info.h"
#include "core/host/JNI_Entries.h"
#include "platform/host/HostEntries.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "social/Social_Peek.h"
#include "support/lobby/Lobby_Screenshot.h"

namespace {

// Saves pictures of the social popups and checks that a panel was really drawn. Each case puts a
// lobby on screen, opens one popup, runs 60 frames so that its entrance is over, asserts that it
// is visible and then calls Shoot. No stored picture is compared: Shoot checks one colour
// difference and leaves the rest to the eye.
class Social_Screenshot : public Lobby_Screenshot
{
protected:
    void SetUp() override
    {
        Lobby_Screenshot::SetUp();
        Real_Content();
        G.Option.Set_Language(13);
    }

    // The frame as drawn, saved under name in the build folder; the panel's
    // face stands out of the background at its centre.
    void Shoot(const char* name, float panel_y)
    {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        eng::Image shot;
        ASSERT_TRUE(drawFrame(scene).readFrame(shot));
        ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/" + name));
        // Scene y counts up from the bottom while image rows count down from the top, hence 1279 -
        // y: the login panel's 764 becomes row 515. The background sample near the left edge is at
        // row 1079.
        const int x = 360, y = 1279 - static_cast<int>(panel_y), bx = 20, by = 1279 - 200;
        EXPECT_GT(colourDistance(shot.pixelAt(x, y), shot.pixelAt(bx, by)), 40)
            << colourText(shot.pixelAt(x, y)) << " over " << colourText(shot.pixelAt(bx, by));
    }
};

} // namespace

TEST_F(Social_Screenshot, TheLoginPopupInItsStates)
{
    const struct
    {
        int32_t State;
        const char* File;
    } rows[] = {
        {Popup_FaceBook::PROMPT, "social_login_prompt.png"},
        {Popup_FaceBook::CONNECTING, "social_login_connecting.png"},
        {Popup_FaceBook::SUCCESS, "social_login_success.png"},
        {Popup_FaceBook::LOGGED_OUT, "social_login_logged_out.png"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.File);
        Next_Case();
        G.Info.Set_Stage_Select(12);
        Scene_Main* lobby = Slid_In();
        ASSERT_NE(lobby, nullptr);
        // The state is passed in directly, so no login has to be played through to reach it.
        lobby->m_Popup_FaceBook.Set_Visible(true, r.State);
        Frames(60);
        ASSERT_TRUE(lobby->m_Popup_FaceBook.Get_Visible());
        Shoot(r.File, 0.55f * 1280.f + 60.f);
    }
}

TEST_F(Social_Screenshot, TheSharePopupWithItsMark)
{
    G.Info.Set_Stage_Select(12);
    // Stage index 12 is stage 13, past the default Open_Share of 12, and 0 means unpaid; together
    // they bring up the gold mark expected below.
    G.Info.Set_Free_Gold_Share(0);
    Scene_Main* lobby = Slid_In();
    ASSERT_NE(lobby, nullptr);
    lobby->Callback_Share(nullptr);
    Frames(60);
    ASSERT_TRUE(lobby->m_Popup_Share.Get_Visible());
    EXPECT_TRUE(Peek(lobby->m_Popup_Share, Share_Peek::Gold_Icon)->isVisible());
    Shoot("social_share.png", 0.55f * 1280.f + 100.f);
}

TEST_F(Social_Screenshot, TheInboxWithALocalGiftAndTheHostsMessages)
{
    Define_Host_Entries();
    eng::HostEntries::attachToDirector();
    G.Info.Load();
    Msg_Mgr_Info& gift = G.Info.Get_MSG_Mgr()[0];
    std::snprintf(gift.ID, sizeof(gift.ID), "100000000000009");
    std::snprintf(gift.Name, sizeof(gift.Name), "Sora");
    gift.Type = 3;
    gift.Time = Wall_Seconds() - 60;
    const std::vector<Host_Message> list = {{"100000000000002", "Mina", 3, 1}, {"100000000000003", "Joon", 2, 1001}};
    // Set before the inbox is opened, so that its request for the list finds an answer; the two
    // messages are fired from inside that call.
    Host->answer("fbaseMsgGetList", "()V", [this, list](const eng::HostArgs&) {
        Fire_Message_List(*Host, list, 10);
        return eng::HostValue();
    });
    // run by its own frame function, which runs the inbox's
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    lobby->Callback_Message(nullptr);
    Frames(60);
    ASSERT_TRUE(lobby->m_Popup_Message.Get_Visible());
    // One local gift and two host messages make three rows, 0 to 2, so slot 2 needs both sources.
    ASSERT_NE(lobby->m_Popup_Message.Get_MESSAGE_LIST_SLOT(2), nullptr);
    Shoot("social_inbox.png", 640.f);
    eng::HostEntries::instance().clearQueue();
}
