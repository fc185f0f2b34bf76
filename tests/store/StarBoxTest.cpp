// The star box's stand-in, reached from the lobby's star box: its notice,
// and a tap that gives a new lobby.
#include <string>

#include "platform/scene/Director.h"
#include "platform/scene/Event.h"
#include "platform/scene/TransitionFade.h"
#include "platform/text/Label.h"
#include "store/Scene_Box.h"
#include "support/lobby/Lobby_Test.h"

namespace {

using Phase = eng::Director::TouchPhase;

bool Shows_Text(const eng::Node* node, const std::string& text)
{
    if (!node->isVisible())
        return false;
    if (auto* label = dynamic_cast<const eng::Label*>(node); label && label->getString() == text)
        return true;
    for (const eng::Node* child : node->getChildren())
        if (Shows_Text(child, text))
            return true;
    return false;
}

class Star_Box_Stand_In : public Lobby_Test
{
protected:
    // The running scene once no fade is under way, and its one layer.
    eng::Node* Settled_Layer()
    {
        for (int f = 0; f < 120 && dynamic_cast<eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene());
             ++f)
            Frame();
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        if (dynamic_cast<eng::TransitionFade*>(scene) || scene->getChildrenCount() != 1)
            return nullptr;
        return scene->getChildren()[0];
    }

    void SetUp() override
    {
        Lobby_Test::SetUp();
        Write_Skeleton("boxani", {"starbox_s01", "starbox_s02", "starbox_s03"});
    }

    void Tap_At(const eng::Vec2& p)
    {
        eng::Director::getInstance()->queueTouch(Phase::BEGAN, p);
        Frame();
        eng::Director::getInstance()->queueTouch(Phase::ENDED, p);
        Frame();
    }

    // A tap at the centre, or the back key.
    void Tap_Or_Back(bool tap)
    {
        if (tap) {
            Tap_At(eng::Vec2(360, 640));
            return;
        }
        eng::Director::getInstance()->queueKeyReleased(eng::KeyCode::BACK);
        Frame();
    }
};

// Enough stars: the lobby fades over to the box, which says it is not built;
// a tap or the back key fades over to a new lobby, the only scene running.
TEST_F(Star_Box_Stand_In, TheLobbysStarBoxReachesTheNoticeAndATapGivesANewLobby)
{
    for (bool tap : {true, false}) {
        SCOPED_TRACE(tap ? "a tap" : "the back key");
        Next_Case();
        G.Info.Set_Star(G.Edit.Box_Open_Star);
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr);
        ASSERT_NE(lobby->Star_Box, nullptr);
        const eng::Rect star_box = lobby->Star_Box->getBoundingBox();
        Tap_At(eng::Vec2(star_box.getMidX(), star_box.getMidY()));
        auto* fade = dynamic_cast<eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene());
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->getDuration(), 0.7f);
        eng::Node* box = Settled_Layer();
        ASSERT_NE(dynamic_cast<Scene_Box*>(box), nullptr);
        EXPECT_TRUE(Shows_Text(box, "Scene_Box"));
        EXPECT_TRUE(Shows_Text(box, "The star box is not built yet."));
        EXPECT_EQ(G.Info.Get_Star(), 0);

        Tap_Or_Back(tap);
        fade = dynamic_cast<eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene());
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->getDuration(), 0.7f);
        // a second tap during the fade hands over nothing more
        Tap_Or_Back(tap);
        EXPECT_NE(dynamic_cast<Scene_Main*>(Settled_Layer()), nullptr);
    }
}

} // namespace
