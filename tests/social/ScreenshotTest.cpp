// The login and share popups over a loaded lobby, drawn headless in the
// game's own art and texts (the copies in docs/ come from here).
#include <string>

#include "core/Game_Info.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "social/Social_Peek.h"
#include "support/lobby/Lobby_Screenshot.h"

namespace {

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
        lobby->m_Popup_FaceBook.Set_Visible(true, r.State);
        Frames(60);
        ASSERT_TRUE(lobby->m_Popup_FaceBook.Get_Visible());
        Shoot(r.File, 0.55f * 1280.f + 60.f);
    }
}

TEST_F(Social_Screenshot, TheSharePopupWithItsMark)
{
    G.Info.Set_Stage_Select(12);
    G.Info.Set_Free_Gold_Share(0);
    Scene_Main* lobby = Slid_In();
    ASSERT_NE(lobby, nullptr);
    lobby->Callback_Share(nullptr);
    Frames(60);
    ASSERT_TRUE(lobby->m_Popup_Share.Get_Visible());
    EXPECT_TRUE(Peek(lobby->m_Popup_Share, Share_Peek::Gold_Icon)->isVisible());
    Shoot("social_share.png", 0.55f * 1280.f + 100.f);
}
