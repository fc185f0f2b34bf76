/*
 * Runs the touch rings and the waiting overlay on a test screen, stepping frames by hand and
 * reading positions, colours and visibility from the nodes. The overlay builds its dim at the
 * first show and keeps it for later ones. With no options owner it hangs the dim in the lobby and
 * switches the lobby through Set_Run, false on show and true on hide; with one it leaves the lobby
 * alone. The lobby is a double that logs those calls in a global list, which the fixture empties
 * before each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ui/Touch_Effect.h"
#include "core/ui/Util_Alarm_Connect.h"
#include "core/Widget_Test.h"
#include "core/_G.h"
#include "lobby/Scene_Main.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "support/doubles/Scene_Main_Calls.h"

namespace {

using widget_test::Add_Frame;
using widget_test::Frames;

// The lobby double's record starts empty in every test.
class ScreenWidgetTest : public widget_test::Screen_Test
{
protected:
    void SetUp() override
    {
        Screen_Test::SetUp();
        g_Scene_Main_Set_Run_Calls.clear();
    }
};

using Touch_EffectTest = ScreenWidgetTest;

TEST_F(Touch_EffectTest, FirstTouchMovesBothRingsAndTheyFade)
{
    Add_Frame("eff_circle.png", 64, 64);
    Touch_Effect ring;
    ring.Init_Touch_Effect(layer);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ring.Get_Ring(i)->getPosition(), eng::Vec2(0, 0));
        EXPECT_EQ(ring.Get_Ring(i)->getLocalZOrder(), 9999999);
        // Additive blending: the ring's colour is added to what lies below it.
        EXPECT_EQ(ring.Get_Ring(i)->getBlendFunc(), (eng::BlendFunc{eng::gl::SRC_ALPHA, eng::gl::ONE}));
    }
    ring.Touch(eng::Vec2(200, 300));
    // Thirty frames are half a second, by which time the rings have finished growing and fading.
    Frames(30);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ring.Get_Ring(i)->getPosition(), eng::Vec2(200, 300));
        EXPECT_FLOAT_EQ(ring.Get_Ring(i)->getScale(), 2.0f);
        // Under additive blending black adds nothing, so a black ring cannot be seen although it
        // is still in the scene.
        EXPECT_EQ(ring.Get_Ring(i)->getColor(), eng::Color3B(0, 0, 0));
    }
}

using Util_Alarm_ConnectTest = ScreenWidgetTest;

TEST_F(Util_Alarm_ConnectTest, HideBeforeShowDoesNothing)
{
    Scene_Main* lobby = new Scene_Main();
    lobby->init();
    Util_Alarm_Connect overlay;
    // A null options owner selects the lobby's side of the overlay, so a stray Set_Run call would
    // be logged here.
    overlay.Init_Util_Alarm_Connect(nullptr, lobby);
    overlay.Set_Visible(false);
    EXPECT_EQ(overlay.Get_Dim(), nullptr);
    EXPECT_TRUE(g_Scene_Main_Set_Run_Calls.empty());
    lobby->release();
}

TEST_F(Util_Alarm_ConnectTest, LobbyOverlaySwitchesTheLobbyButtons)
{
    Add_Frame("icon_restart.png", 80, 80);
    Scene_Main* lobby = new Scene_Main();
    lobby->init();
    layer->addChild(lobby);
    // The layer holds its own reference after addChild, so this gives up the one from new and
    // leaves the layer as owner.
    lobby->release();

    Util_Alarm_Connect overlay;
    overlay.Init_Util_Alarm_Connect(nullptr, lobby);
    overlay.Set_Visible(true);
    eng::Sprite* dim = overlay.Get_Dim();
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getParent(), lobby);
    EXPECT_EQ(dim->getLocalZOrder(), 999999);
    EXPECT_EQ(dim->getOpacity(), 150);
    EXPECT_TRUE(dim->isVisible());
    // The lobby is stopped once, at the show.
    EXPECT_EQ(g_Scene_Main_Set_Run_Calls, std::vector<bool>{false});

    // The icon turns a full circle every 3 s.
    Frames(45); // 0.75 s: a quarter turn
    ASSERT_EQ(dim->getChildrenCount(), 1u);
    // 0.75 s of a 3 s turn is 0.25 * 360 = 90 degrees; one degree is allowed for frame rounding.
    EXPECT_NEAR(dim->getChildren().front()->getRotation(), 90, 1);

    overlay.Set_Visible(false);
    EXPECT_FALSE(dim->isVisible());
    EXPECT_EQ(g_Scene_Main_Set_Run_Calls, (std::vector<bool>{false, true}));
    overlay.Set_Visible(true);
    // Showing again reuses the dim, so no second one piles up in the lobby.
    EXPECT_EQ(overlay.Get_Dim(), dim);
}

TEST_F(Util_Alarm_ConnectTest, OptionsOwnerNeverTouchesTheLobby)
{
    Scene_Main* lobby = new Scene_Main();
    lobby->init();
    Util_Alarm_Connect overlay;
    // The overlay only keeps its options owner, never calls it: any address will do.
    static char option_token;
    overlay.Init_Util_Alarm_Connect(reinterpret_cast<Popup_Option*>(&option_token), lobby);
    overlay.Set_Visible(true);
    ASSERT_NE(overlay.Get_Dim(), nullptr);
    // The overlay leaves the dim without a parent here, so no node keeps it alive and placing it
    // is up to others.
    EXPECT_EQ(overlay.Get_Dim()->getParent(), nullptr);
    EXPECT_EQ(lobby->getChildrenCount(), 0u);
    // The unplaced dim outlives the frame's drain.
    Frames(2);
    overlay.Set_Visible(false);
    EXPECT_FALSE(overlay.Get_Dim()->isVisible());
    EXPECT_TRUE(g_Scene_Main_Set_Run_Calls.empty());
    lobby->release();
}

} // namespace
