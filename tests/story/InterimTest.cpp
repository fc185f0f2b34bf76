// The story folder's scenes that stand as the not-built notice until they are
// built: each hands over on a tap or the back key to where the real one leads.
#include <functional>
#include <string>
#include <vector>

#include "Story_Test.h"
#include "core/Globals.h"
#include "lobby/Scene_Main.h"
#include "platform/scene/Event.h"
#include "story/Scene_GDPR.h"
#include "story/Scene_HA.h"
#include "story/Scene_Restart.h"
#include "story/Scene_Term.h"
#include "story/Story_Globals.h"

namespace {

using Interim_Test = Story_Test;

// The scene that must be running after the hand-over.
enum class Next { LOBBY, STORY, HA };

// A scene without a create of its own, initialised as Scene_Replace does.
template <class T>
eng::Layer* Built()
{
    T* t = new T();
    // An object whose init fails is not yet in the autorelease pool, so it is deleted by hand. On
    // success the pool takes it over, and the caller must add it to a scene to keep it alive.
    if (!t->init()) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

TEST_F(Interim_Test, EachHandsOverOnATapOrTheBackKey)
{
    struct Case
    {
        const char* what;
        std::function<eng::Layer*()> make;
        // Runs before make, so the globals a scene may read while it is created are already set.
        std::function<void()> before;
        Next next;
    };
    const std::vector<Case> cases = {
        {"consent after the boot", [] { return Scene_GDPR::create(); }, [] { G.Boot_Done = 1; }, Next::LOBBY},
        {"consent from the options", [] { return Scene_GDPR::create(); }, [] { g_CHK_GDPR_Option = 1; }, Next::LOBBY},
        {"terms at the first start", [] { return Scene_Term::create(); },
         [this] {
             // The DLY holds the story, so it is still the running scene when the checks come
             // after more than a second.
             Write_Script(0, Script({"DLY 9", "NAM held"}));
         },
         Next::STORY},
        {"terms later", [] { return Scene_Term::create(); }, [] { G.Info.CHK_Once(); }, Next::LOBBY},
        {"hidden-area map", Built<Scene_HA>, [] {}, Next::LOBBY},
        {"transit to a map", Built<Scene_Restart>, [] { g_ReStart = 20; }, Next::HA},
        {"transit to the lobby", Built<Scene_Restart>, [] { g_ReStart = 0; }, Next::LOBBY},
    };
    for (const bool back : {false, true}) {
        for (const Case& c : cases) {
            Next_Case();
            // Cleared before each case, or the 20 of the map transit would still be set for the
            // cases that follow it.
            g_ReStart = 0;
            g_CHK_GDPR_Option = 0;
            c.before();
            eng::Layer* layer = c.make();
            ASSERT_NE(layer, nullptr) << c.what;
            eng::Scene* scene = eng::Scene::create();
            scene->addChild(layer);
            eng::Director::getInstance()->runWithScene(scene);
            // The scene gets two frames to come up before the input is queued.
            Frames(2);
            if (back) {
                eng::Director::getInstance()->queueKeyReleased(eng::KeyCode::BACK);
            } else {
                eng::Director::getInstance()->queueTouch(eng::Director::TouchPhase::BEGAN, eng::Vec2(360.f, 640.f));
                eng::Director::getInstance()->queueTouch(eng::Director::TouchPhase::ENDED, eng::Vec2(360.f, 640.f));
            }
            Frame();
            // The frame before this delivers the input; these 1.2 s leave time for the change of
            // scene to finish.
            Seconds(1.2f);
            const char* how = back ? " (back)" : " (tap)";
            // All three scenes are compared, so the expected one must run and the other two must
            // not. For the hidden-area map, which leads to the lobby, the third check also shows
            // that it has left the stage.
            EXPECT_EQ(Running<Scene_Main>() != nullptr, c.next == Next::LOBBY) << c.what << how;
            EXPECT_EQ(Running<SceneStory>() != nullptr, c.next == Next::STORY) << c.what << how;
            EXPECT_EQ(Running<Scene_HA>() != nullptr, c.next == Next::HA) << c.what << how;
        }
    }
    // These globals outlive the test, so they are put back for whatever runs next.
    g_ReStart = 0;
    g_CHK_GDPR_Option = 0;
    G.Boot_Done = 0;
}

} // namespace
