// The share popup on the real lobby: the reward's mark and its one payment,
// the fall from above, the back key and the lobby given back.
#include <cstdint>
#include <string>
#include <vector>

#include "Social_Test.h"
#include "core/Game_Info.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/SPR_Number.h"
#include "platform/render/Sprite.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"

namespace {

const char* const SOUND_BUTTON = "SOUND_BUTTON.wav";
const char* const SOUND_SLIDE = "SOUND_SLIDE_POPUP.wav";

class Social_Share : public Social_Lobby
{
protected:
    Popup_Share& Share(Scene_Main* lobby) { return lobby->m_Popup_Share; }

    // Opened from the lobby's share button, its entrance over.
    Popup_Share& Open(Scene_Main* lobby)
    {
        lobby->Callback_Share(nullptr);
        Settle();
        Host->clearRecords();
        Audio_Recorder()->clear();
        Saved.clear();
        return Share(lobby);
    }
};

} // namespace

// Stage number = the stage reached + 1; the default Open_Share is 12.
TEST_F(Social_Share, TheFirstShareFromTheOpeningStagePaysFiveHundredOnce)
{
    const struct
    {
        const char* Name;
        int Stage_Select;
        int Paid_Before;
        bool Pays;
    } rows[] = {
        {"stage 11", 10, 0, false},
        {"stage 12", 11, 0, true},
        {"stage 40", 39, 0, true},
        {"stage 12, paid", 11, 1, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        Next_Case();
        ASSERT_EQ(G.Edit.Open_Share, 12);
        G.Info.Set_Stage_Select(r.Stage_Select);
        G.Info.Set_Free_Gold_Share(r.Paid_Before);
        Scene_Main* lobby = Ready();
        ASSERT_NE(lobby, nullptr);
        const int32_t gold = G.Info.Get_Jewel();
        Popup_Share& p = Open(lobby);

        EXPECT_EQ(Peek(p, Share_Peek::Gold_Icon)->isVisible(), r.Pays);
        EXPECT_FLOAT_EQ(Peek(p, Share_Peek::Message)->getPositionY(), (r.Pays ? 0.35f : 0.5f) * 360.f);
        EXPECT_EQ(Peek(p, Share_Peek::Message)->getString(), "Tell your friends");
        EXPECT_EQ(Text_Of(Peek(p, Share_Peek::Font_Share)), "Share");

        p.Callback_Share(nullptr);
        EXPECT_EQ(Effect_Plays(SOUND_BUTTON), 1);
        EXPECT_EQ(Host_Calls("ShareView"), 1u);
        EXPECT_FALSE(p.Get_Visible());
        EXPECT_EQ(G.Info.Get_Jewel(), gold + (r.Pays ? 500 : 0));
        EXPECT_EQ(G.Info.Get_Free_Gold_Share(), r.Pays ? 1 : r.Paid_Before);
        EXPECT_EQ(Text_Of(lobby->Font_Gold), std::to_string(G.Info.Get_Jewel()));
        if (r.Pays) {
            EXPECT_EQ(Saved, (std::vector<std::string>{"Free_Gold.txt", "Game.txt"}));
            EXPECT_EQ(Host->cloudPairs(), (std::vector<std::string>{
                                              "Clear=NONE", "Save_Count=" + std::to_string(G.Info.Get_Save_Count()),
                                              "Gold=" + std::to_string(gold + 500), "Free_Gold_Share=1", "Send=NONE"}));
        } else {
            EXPECT_EQ(Saved, std::vector<std::string>());
            EXPECT_TRUE(Host->cloudPairs().empty());
        }

        // the next show has no mark, and a second share pays nothing
        Frames(30);
        Open(lobby);
        EXPECT_FALSE(Peek(p, Share_Peek::Gold_Icon)->isVisible());
        const int32_t now = G.Info.Get_Jewel();
        p.Callback_Share(nullptr);
        EXPECT_EQ(Host_Calls("ShareView"), 1u);
        EXPECT_EQ(G.Info.Get_Jewel(), now);
        EXPECT_TRUE(Host->cloudPairs().empty());
    }
}

TEST_F(Social_Share, TheGoldIsAddedUpToTheCountersTop)
{
    G.Info.Set_Stage_Select(20);
    G.Info.Set_Jewel(Game_Info::Counter_Max - 100);
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    Popup_Share& p = Open(lobby);
    p.Callback_Share(nullptr);
    EXPECT_EQ(G.Info.Get_Jewel(), Game_Info::Counter_Max);
    EXPECT_EQ(G.Info.Get_Free_Gold_Share(), 1);
}

// Down from above the screen: 10 below its place, 5 above, home; the share
// button pops in after 0.25 s, and until then a press does nothing.
TEST_F(Social_Share, ThePanelFallsFromAboveAndTheButtonWaitsForIt)
{
    G.Info.Set_Stage_Select(20);
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    Popup_Share& p = Share(lobby);
    lobby->Callback_Share(nullptr);
    EXPECT_EQ(Effect_Plays(SOUND_SLIDE), 1);
    eng::Sprite* panel = Peek(p, Share_Peek::Panel);
    EXPECT_EQ(panel->getPosition(), eng::Vec2(360.f, 1280.f + 360.f));
    EXPECT_FALSE(Peek(p, Share_Peek::Btn_Share)->isVisible());
    EXPECT_FALSE(Peek(p, Share_Peek::Menu)->isEnabled());
    EXPECT_FALSE(lobby->UI_Layer->isVisible());
    EXPECT_FALSE(lobby->Run);

    Frames(5);
    p.Callback_Share(nullptr);
    EXPECT_EQ(Host_Calls("ShareView"), 0u);
    EXPECT_EQ(G.Info.Get_Free_Gold_Share(), 0);
    EXPECT_TRUE(p.Get_Visible());

    const struct
    {
        int Frames;
        float Y;
    } marks[] = {{16, 704.f - 10.f}, {12, 704.f + 5.f}, {15, 704.f}};
    for (const auto& m : marks) {
        Frames(m.Frames);
        EXPECT_NEAR(panel->getPositionY(), m.Y, 1.f) << m.Frames;
    }
    EXPECT_TRUE(Peek(p, Share_Peek::Btn_Share)->isVisible());
    EXPECT_FLOAT_EQ(Peek(p, Share_Peek::Btn_Share)->getScale(), 1.f);
    EXPECT_TRUE(Peek(p, Share_Peek::Menu)->isEnabled());
}

// Closing gives the lobby back without its slide-in; the login popup's
// close brings it back with it.
TEST_F(Social_Share, TheBackKeyDuringTheEntranceClosesEitherPopup)
{
    for (bool share : {true, false}) {
        SCOPED_TRACE(share ? "share" : "login");
        Next_Case();
        Scene_Main* lobby = Ready();
        ASSERT_NE(lobby, nullptr);
        if (share)
            lobby->Callback_Share(nullptr);
        else
            lobby->Callback_FaceBook(nullptr);
        Frames(3);
        Back_Key(lobby);
        EXPECT_FALSE(share ? Share(lobby).Get_Visible() : lobby->m_Popup_FaceBook.Get_Visible());
        EXPECT_TRUE(lobby->UI_Layer->isVisible());
        EXPECT_TRUE(lobby->Run);
        // the bar slides in again after the login popup only
        EXPECT_EQ(lobby->Back_Key_On, share);
        EXPECT_EQ(Host_Calls("ShareView"), 0u);
    }
}
