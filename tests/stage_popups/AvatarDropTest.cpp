// The real avatar's drop into a dress room: the room's tutorial turns to its
// step once the character has landed and waited, not before.
#include <gtest/gtest.h>

#include <memory>

#include "avatar/Scene_Dress_Room.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "support/Avatar_Figure.h"
#include "support/stage/Stage_Test.h"

namespace {

class Avatar_Drop : public Stage_Test
{
};

} // namespace

TEST_F(Avatar_Drop, TheLandingTurnsTheRoomsTutorialToItsStep)
{
    Write_Avatar_Figure(Images());
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    eng::Director::getInstance()->mainLoopStep(DT);
    Scene_Dress_Room room;
    auto avatar = std::make_unique<Avatar_Character>();
    avatar->Init_Avatar_Character(scene, eng::Vec2(360.f, 300.f), 5, nullptr);
    ASSERT_NE(avatar->Get_CHAR(), nullptr);
    avatar->Effect_Drop(&room);
    EXPECT_EQ(Peek(*avatar, Avatar_Peek::Dress_Room), &room);
    // landed after 0.3 s, the wait of 0.3 s still running
    for (int f = 0; f < 30; ++f)
        eng::Director::getInstance()->mainLoopStep(DT);
    EXPECT_EQ(avatar->Get_CHAR()->getPosition(), eng::Vec2(360.f, 300.f));
    EXPECT_TRUE(g_Neighbours.Of("Scene_Dress_Room::").empty());
    for (int f = 0; f < 10; ++f)
        eng::Director::getInstance()->mainLoopStep(DT);
    EXPECT_EQ(g_Neighbours.Of("Scene_Dress_Room::"), std::vector<std::string>{"Scene_Dress_Room::Tuto_Page(20003)"});
    // and once only
    for (int f = 0; f < 60; ++f)
        eng::Director::getInstance()->mainLoopStep(DT);
    EXPECT_EQ(g_Neighbours.Of("Scene_Dress_Room::").size(), 1u);
}
