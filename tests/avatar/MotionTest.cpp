// The dress room's drop and the photo popup's slides, on the virtual clock's
// frames of 1/60 s.
#include "Avatar_Test.h"

namespace {

const eng::Vec2 HOME(300.f, 200.f);

class Avatar_Motion : public Avatar_Test
{
protected:
    void SetUp() override
    {
        Avatar_Test::SetUp();
        Avatar.Init_Avatar_Character(Parent, HOME, 5, nullptr);
        ASSERT_NE(Avatar.Get_CHAR(), nullptr);
    }
    eng::Vec2 At() { return Avatar.Get_CHAR()->getPosition(); }

    Avatar_Character Avatar;
};

} // namespace

TEST_F(Avatar_Motion, TheDropFallsFromTheTopEdgeHomeInAThirdOfASecond)
{
    Avatar.Effect_Drop(nullptr);
    EXPECT_EQ(Peek(Avatar, Avatar_Peek::Dress_Room), nullptr);
    EXPECT_EQ(At(), eng::Vec2(HOME.x, 1280.f));
    Frames(9);
    // eased in at rate 3: an eighth of the way at half the time
    EXPECT_NEAR(At().y, 1280.f - (1280.f - HOME.y) * 0.125f, 2.f);
    EXPECT_EQ(At().x, HOME.x);
    Frames(8);
    EXPECT_GT(At().y, HOME.y + 1.f);
    Frames(1);
    EXPECT_EQ(At(), HOME);
    // the wait and the end call nothing without a room
    Frames(30);
    EXPECT_EQ(At(), HOME);
    EXPECT_TRUE(g_Neighbours.Calls.empty());
}

TEST_F(Avatar_Motion, TheSlideInStartsBeyondTheRightEdgeAndWaitsBeforeItMoves)
{
    Avatar.Set_Pos(HOME);
    Avatar.Get_CHAR()->setPosition(eng::Vec2(0.f, 0.f));
    Avatar.Action_In_From_Right();
    const eng::Vec2 start(720.f + 500.f, HOME.y);
    EXPECT_EQ(At(), start);
    Frames(8);
    EXPECT_EQ(At(), start);
    Frames(10);
    // halfway through the move, as it goes straight
    EXPECT_NEAR(At().x, start.x + (HOME.x - start.x) * 0.5f, 2.f);
    Frames(8);
    EXPECT_GT(At().x, HOME.x);
    Frames(1);
    EXPECT_EQ(At(), HOME);
}

TEST_F(Avatar_Motion, TheSlideOutLeavesInAFifthOfASecondAndStopsTheSlideIn)
{
    Avatar.Action_In_From_Right();
    Frames(3);
    Avatar.Action_Out_To_Right();
    const eng::Vec2 gone(720.f + 500.f, HOME.y);
    Frames(12);
    EXPECT_EQ(At(), gone);
    Frames(30);
    EXPECT_EQ(At(), gone);

    Avatar.Get_CHAR()->setPosition(HOME);
    Avatar.Action_Out_To_Right();
    Frames(6);
    EXPECT_NEAR(At().x, HOME.x + (gone.x - HOME.x) * 0.5f, 2.f);
    Frames(6);
    EXPECT_EQ(At(), gone);
}
