// The loaded lobby drawn headless in the game's own art (the copy in docs/
// comes from here).
#include <string>

#include "support/lobby/Lobby_Screenshot.h"
#include "lobby/Popup_Help.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/MenuItem.h"
#include "support/HeadlessGL.h"

namespace {

// The winter chapter with its ice and ten seconds of snow, every loading step
// run; the cover then goes, as the end of loading takes it away.
TEST_F(Lobby_Screenshot, TheLoadedWinterLobby)
{
    std::string why;
    ASSERT_NE(headlessGL(720, 1280, &why), nullptr) << why;
    eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
    G.Text.Set_Country(13);
    G.Info.Set_Stage_Select(320);
    G.Event_Snow_Power = 2;
    Scene_Main* lobby = Start();
    ASSERT_NE(lobby, nullptr);
    Load_All(lobby);
    ASSERT_NE(lobby->getChildByTag(Scene_Main::TAG_ICE_SCENE), nullptr);
    Frames(600);

    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    eng::Image covered;
    ASSERT_TRUE(drawFrame(scene).readFrame(covered));
    lobby->Loading_Cover->setVisible(false);
    eng::Image shot;
    ASSERT_TRUE(drawFrame(scene).readFrame(shot));
    ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/lobby_loaded.png"));

    // The avatar stands behind the cover while the lobby loads, and shows once it is gone.
    const eng::Vec2 foot = lobby->BG->convertToWorldSpace(lobby->Char_Anchor->getPosition());
    const int x = int(foot.x), y = 1279 - int(foot.y + 40.f);
    EXPECT_GT(colourDistance(shot.pixelAt(x, y), covered.pixelAt(x, y)), 40)
        << colourText(shot.pixelAt(x, y)) << " over " << colourText(covered.pixelAt(x, y));
}

// The bar after its slide-in, on the first chapter, in the game's own art and
// texts: every button a player past the hidden area sees, badges, marks and
// the sale hand of a 30 % gold bonus included.
TEST_F(Lobby_Screenshot, TheBarAfterItsSlideIn)
{
    Real_Content();
    G.Info.Set_Stage_Select(40);
    G.Info.Set_Stage(40);
    G.Info.Set_Jewel(12500);
    G.Info.Set_Heart(5);
    G.Info.Get_Daily_Jewel();
    G.Gold_Bonus_Percent = 30;
    Scene_Main* lobby = Slid_In();
    ASSERT_NE(lobby, nullptr);
    // Slid in: the option and the start button are home.
    EXPECT_EQ(lobby->Btn_Option->getPosition(), lobby->Btn_Home[0]);
    EXPECT_EQ(lobby->Btn_Start->getPosition(), lobby->Btn_Home[10]);

    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    eng::Image shot;
    ASSERT_TRUE(drawFrame(scene).readFrame(shot));
    ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/lobby_bar.png"));
    // The start button's glow stands where the bar put it, bright on the background.
    const int x = 360, y = 1279 - int(lobby->Btn_Start->getPositionY() + 55.f);
    EXPECT_GT(colourDistance(shot.pixelAt(x, y), shot.pixelAt(x, 1279 - 600)), 40)
        << colourText(shot.pixelAt(x, y)) << " over " << colourText(shot.pixelAt(x, 1279 - 600));
}

// A streak of 3 at stage index 1: the start explains the streak's bonus first,
// over the lobby with its bar and avatar put away.
TEST_F(Lobby_Screenshot, TheStreakPopupFromTheStart)
{
    Real_Content();
    G.Info.Set_Stage_Select(1);
    G.Info.Set_Stage(1);
    G.Info.Set_Victory_Combo_Bonus(3);
    Scene_Main* lobby = Slid_In();
    ASSERT_NE(lobby, nullptr);
    lobby->Callback_Stage_Start(nullptr);
    Frames(20);
    ASSERT_TRUE(lobby->m_Popup_VCB.Get_Visible());
    EXPECT_EQ(Text_Of(Peek(lobby->m_Popup_VCB, VCB_Peek::Font_Title)), G.Text.Get_Text(488));

    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    eng::Image shot;
    ASSERT_TRUE(drawFrame(scene).readFrame(shot));
    ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/lobby_streak_popup.png"));
    // The panel's face stands out of the background at the screen's centre.
    const int x = 360, y = 1279 - 700;
    EXPECT_GT(colourDistance(shot.pixelAt(x, y), shot.pixelAt(20, 1279 - 300)), 40)
        << colourText(shot.pixelAt(x, y)) << " over " << colourText(shot.pixelAt(20, 1279 - 300));
}

// The customer service's gold answer over the options, both pages, in the
// game's own art and texts (the copies in docs/ come from here).
TEST_F(Lobby_Screenshot, TheGoldAnswerPages)
{
    Real_Content();
    G.Info.Set_Stage_Select(40);
    G.Info.Set_Jewel(1200);
    Host->answer("checkingEEAUser", "()Z", eng::HostValue::Boolean(false), false);
    Scene_Main* lobby = Start();
    ASSERT_NE(lobby, nullptr);
    Load_All(lobby);
    lobby->Loading_Cover->setVisible(false);
    lobby->Font_Loading.Set_Visible(false);
    lobby->Callback_Option(nullptr);
    Frames(60);
    Popup_Option& options = lobby->m_Popup_Option;
    options.readJSON("{\"result\":200,\"items\":[{\"gold\":500}]}");
    Popup_CS& cs = Peek(options, Option_Peek::Popup_CS);
    ASSERT_TRUE(cs.Get_Visible());
    Frames(10);

    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    eng::Image first;
    ASSERT_TRUE(drawFrame(scene).readFrame(first));
    ASSERT_TRUE(first.saveToFile(std::string(KZQ_BINARY_DIR) + "/cs_gold_page1.png"));
    cs.Callback_Ok(nullptr);
    Frames(10);
    eng::Image second;
    ASSERT_TRUE(drawFrame(scene).readFrame(second));
    ASSERT_TRUE(second.saveToFile(std::string(KZQ_BINARY_DIR) + "/cs_gold_page2.png"));

    // The gold box stands at the panel's centre on the second page only.
    const eng::Vec2 box = Peek(cs, CS_Peek::Panel)->convertToWorldSpace(Peek(cs, CS_Peek::Gold_Box)->getPosition());
    const int x = int(box.x), y = 1279 - int(box.y);
    EXPECT_GT(colourDistance(second.pixelAt(x, y), first.pixelAt(x, y)), 40)
        << colourText(second.pixelAt(x, y)) << " over " << colourText(first.pixelAt(x, y));
    eng::SpriteFrameCache::getInstance().removeSpriteFramesFromFile("sub.plist");
    eng::TextureCache::getInstance().removeAllTextures();
}

// The time-machine selector opened from the lobby's button, slid in, its five eras in their window.
TEST_F(Lobby_Screenshot, TheTimeMachineSelector)
{
    Real_Content();
    G.Info.Set_Stage_Select(500);
    G.Info.Set_Stage(500);
    Scene_Main* lobby = Slid_In();
    ASSERT_NE(lobby, nullptr);
    lobby->Callback_TimeMachine(nullptr);
    Frames(60);
    ASSERT_TRUE(lobby->m_Popup_TM.Get_Visible());
    EXPECT_EQ(Text_Of(Peek(lobby->m_Popup_TM, TM_Peek::Font_Title)), G.Text.Get_Text(356));

    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    eng::Image shot;
    ASSERT_TRUE(drawFrame(scene).readFrame(shot));
    ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/lobby_time_machine.png"));
    // Each era's enter button stands out of its row (below the divider through its middle).
    for (int i = 0; i < Popup_TM::ERAS; ++i) {
        const eng::Vec2 at = Peek(lobby->m_Popup_TM, TM_Peek::Row)[i].Btn_Enter->convertToWorldSpaceAR(eng::Vec2::ZERO);
        const int x = int(at.x), y = 1279 - int(at.y - 25.f);
        EXPECT_GT(colourDistance(shot.pixelAt(x, y), shot.pixelAt(x - 120, y)), 40)
            << i << ": " << colourText(shot.pixelAt(x, y)) << " beside " << colourText(shot.pixelAt(x - 120, y));
    }
}

// The locked star box's message, opened directly, over the lobby.
TEST_F(Lobby_Screenshot, TheLockedStarBoxMessage)
{
    Real_Content();
    G.Info.Set_Stage_Select(40);
    G.Info.Set_Stage(40);
    Scene_Main* lobby = Slid_In();
    ASSERT_NE(lobby, nullptr);
    lobby->m_Popup_Main.Set_Visible(true, Popup_Main::STAR_BOX, 0);
    Frames(60);
    ASSERT_TRUE(lobby->m_Popup_Main.Get_Visible());

    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    eng::Image shot;
    ASSERT_TRUE(drawFrame(scene).readFrame(shot));
    ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/lobby_star_box_locked.png"));
    // The star stands on the panel's face.
    const eng::Vec2 star = Peek(lobby->m_Popup_Main, Main_Peek::Picture)->convertToWorldSpaceAR(eng::Vec2::ZERO);
    const eng::Vec2 face = Peek(lobby->m_Popup_Main, Main_Peek::Panel)->convertToWorldSpace(eng::Vec2(40, 40));
    const int x = int(star.x), y = 1279 - int(star.y);
    EXPECT_GT(colourDistance(shot.pixelAt(x, y), shot.pixelAt(int(face.x), 1279 - int(face.y))), 40)
        << colourText(shot.pixelAt(x, y));
}

// The notice dialog of types 0, 7 and 10 over the loaded lobby, then the
// options' help page, in the game's own art and texts.
TEST_F(Lobby_Screenshot, TheNoticeDialogAndTheHelpPage)
{
    Real_Content();
    G.Info.Set_Stage_Select(40);
    G.Info.Set_Stage(40);
    Scene_Main* lobby = Slid_In();
    ASSERT_NE(lobby, nullptr);
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    Popup_Alarm& alarm = lobby->m_Popup_Alarm;
    for (int type : {0, 7, 10}) {
        alarm.Set_Type(type, 1);
        alarm.Set_Visible(true);
        Frame();
        eng::Image shot;
        ASSERT_TRUE(drawFrame(scene).readFrame(shot));
        ASSERT_TRUE(
            shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/lobby_notice_type_" + std::to_string(type) + ".png"));
        // The panel's face stands out of the dim at the screen's centre.
        const int x = 360, y = 1279 - 720;
        EXPECT_GT(colourDistance(shot.pixelAt(x, y), shot.pixelAt(20, 1279 - 100)), 40) << type;
        alarm.Set_Visible(false);
    }

    lobby->Callback_Option(nullptr);
    Frames(60);
    Popup_Help help;
    help.Init_Popup_Help(&lobby->m_Popup_Option);
    help.Set_Visible(true);
    Frame();
    eng::Image shot;
    ASSERT_TRUE(drawFrame(scene).readFrame(shot));
    ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/lobby_help.png"));
    EXPECT_GT(colourDistance(shot.pixelAt(360, 1279 - 640), shot.pixelAt(20, 1279 - 100)), 40);
    Peek(help, Help_Peek::Panel)->removeFromParent();
}

// Seven hundred gold flying in over the dimmed lobby, 1.55 s in: the first
// coins on their way to the bright pendant, the rest still where they jumped.
TEST_F(Lobby_Screenshot, AGoldFlyInInMidFlight)
{
    Real_Content();
    // the coins' turns stand on the game's sheet
    ASSERT_TRUE(eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile("00_IMG_Game.plist"));
    G.Info.Set_Stage_Select(40);
    G.Info.Set_Stage(40);
    G.Info.Set_Jewel(12500);
    G.Info.Set_Heart(5);
    Scene_Main* lobby = Slid_In();
    ASSERT_NE(lobby, nullptr);
    lobby->Set_Effect(Effect_Mgr::KIND_GOLD, 700);
    Frames(93);
    ASSERT_TRUE(lobby->Dim_Layer->isVisible());

    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    eng::Image shot;
    ASSERT_TRUE(drawFrame(scene).readFrame(shot));
    ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/lobby_gold_fly_in.png"));
    // The last coin holds where it jumped, bright over the dimmed lobby beside it.
    const eng::Vec2 held = lobby->m_Effect_Mgr.Get_Pool(13)->getPosition();
    const int x = int(held.x), y = 1279 - int(held.y);
    EXPECT_GT(colourDistance(shot.pixelAt(x, y), shot.pixelAt(x + 60, y)), 40)
        << colourText(shot.pixelAt(x, y)) << " beside " << colourText(shot.pixelAt(x + 60, y));
    eng::SpriteFrameCache::getInstance().removeSpriteFramesFromFile("00_IMG_Game.plist");
}

} // namespace
