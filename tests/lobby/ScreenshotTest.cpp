// The loaded lobby drawn headless in the game's own art (the copy in docs/
// comes from here).
#include <string>

#include "Lobby_Test.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "support/HeadlessGL.h"

namespace {

using Lobby_Screenshot = Lobby_Test;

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

} // namespace
