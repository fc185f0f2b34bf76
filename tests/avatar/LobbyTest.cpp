// The lobby character on its own: the idle draws, the high-five offer and
// tap, and the photo popup that stops it all.
#include <memory>
#include <set>

#include "Avatar_Test.h"
#include "platform/render/Sprite.h"

namespace {

const eng::Vec2 FOOT(360.f, 300.f);

class Avatar_Lobby : public Avatar_Test
{
protected:
    // A lobby character whose photo popup stays closed.
    Avatar_Character& Lobby_Avatar()
    {
        Avatar = std::make_unique<Avatar_Character>();
        Avatar->Init_Avatar_Character(Parent, FOOT, 0, &Photo);
        return *Avatar;
    }

    // The next n draws the C generator gives from seed, as the character draws them.
    static std::vector<int> Draws(unsigned seed, int n)
    {
        std::srand(seed);
        std::vector<int> out;
        for (int i = 0; i < n; ++i)
            out.push_back(std::rand() % 3);
        std::srand(seed);
        return out;
    }

    // Straight to the offer, as after a draw (the wait is -1 then).
    void Offer(Avatar_Character& a)
    {
        Peek(a, Avatar_Peek::Idle_Wait) = -1;
        a.Get_CHAR()->setAnimation(0, "highfive", false);
        Complete(a);
    }

    eng::Sprite* Target(Avatar_Character& a) { return Peek(a, Avatar_Peek::Target); }

    Popup_Photo Photo;
    std::unique_ptr<Avatar_Character> Avatar;
};

} // namespace

TEST_F(Avatar_Lobby, TheLobbyCharacterIdlesWithAHiddenTargetOnItsParent)
{
    Avatar_Character& a = Lobby_Avatar();
    ASSERT_NE(a.Get_CHAR(), nullptr);
    EXPECT_EQ(a.Get_CHAR()->getParent(), Parent);
    EXPECT_EQ(a.Get_CHAR()->getPosition(), FOOT);
    EXPECT_EQ(a.Get_CHAR()->getAnchorPoint(), eng::Vec2(0.5f, 0.f));
    EXPECT_EQ(a.Get_CHAR()->getSkeleton().getSkin()->name, "basic");
    EXPECT_EQ(Playing(a), "idle01");
    EXPECT_TRUE(a.Get_CHAR()->getCurrent(0)->getLoop());
    EXPECT_EQ(a.Get_Character_Pose(), 0);
    eng::Sprite* t = Target(a);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getParent(), Parent);
    EXPECT_EQ(t->getLocalZOrder(), 1000000);
    EXPECT_EQ(t->getContentSize(), eng::Size(100.f, 100.f));
    EXPECT_EQ(t->getOpacity(), 0);
    EXPECT_FALSE(t->isVisible());
}

// Each seed gives its own waits and draws; the character follows them: r + 1
// loops before the first draw, then one draw a loop, until idle02 or the
// offer comes up; idle02 goes back to idle01 with a new wait.
TEST_F(Avatar_Lobby, TheFirstDrawComesAfterOneTwoOrThreeLoopsThenOneALoop)
{
    std::set<int> waits;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        Next_Case();
        const std::vector<int> r = Draws(seed, 12);
        Avatar_Character& a = Lobby_Avatar();
        ASSERT_NE(a.Get_CHAR(), nullptr);
        size_t next = 0;
        const int wait = r[next++] + 1;
        waits.insert(wait);
        for (int i = 1; i < wait; ++i) {
            Complete(a);
            ASSERT_EQ(Playing(a), "idle01") << "seed " << seed << " loop " << i;
        }
        // a draw at every loop from here: 2 loops again, 1 idle02, 0 the offer
        int d = 2;
        while (d == 2 && next < r.size()) {
            d = r[next++];
            Complete(a);
            const char* want = d == 0 ? "highfive" : d == 1 ? "idle02" : "idle01";
            ASSERT_EQ(Playing(a), want) << "seed " << seed << " draw " << next;
            EXPECT_EQ(a.Get_Character_Pose(), d == 0 ? 4 : d == 1 ? 1 : 0) << "seed " << seed;
            EXPECT_EQ(Peek(a, Avatar_Peek::Idle_Wait), -1) << "seed " << seed;
        }
        if (d != 1)
            continue;
        EXPECT_FALSE(a.Get_CHAR()->getCurrent(0)->getLoop());
        Complete(a);
        EXPECT_EQ(Playing(a), "idle01") << "seed " << seed;
        EXPECT_TRUE(a.Get_CHAR()->getCurrent(0)->getLoop());
        EXPECT_EQ(a.Get_Character_Pose(), 0);
        EXPECT_EQ(Peek(a, Avatar_Peek::Idle_Wait), -1 - r[next]) << "seed " << seed;
    }
    EXPECT_EQ(waits, (std::set<int>{1, 2, 3}));
}

TEST_F(Avatar_Lobby, AnOfferLetPassEndsInHighbadAfterEightLoops)
{
    Avatar_Character& a = Lobby_Avatar();
    Offer(a);
    EXPECT_EQ(Playing(a), "highidle");
    EXPECT_TRUE(a.Get_CHAR()->getCurrent(0)->getLoop());
    EXPECT_EQ(Peek(a, Avatar_Peek::High_Loops), 8);
    EXPECT_TRUE(Target(a)->isVisible());
    for (int i = 1; i < 8; ++i) {
        Complete(a);
        ASSERT_EQ(Playing(a), "highidle") << "loop " << i;
        EXPECT_TRUE(Target(a)->isVisible()) << "loop " << i;
    }
    Complete(a);
    EXPECT_EQ(Playing(a), "highbad");
    EXPECT_FALSE(a.Get_CHAR()->getCurrent(0)->getLoop());
    EXPECT_FALSE(Target(a)->isVisible());
    EXPECT_EQ(Peek(a, Avatar_Peek::High_Loops), 0);
    Complete(a);
    EXPECT_EQ(Playing(a), "idle01");
    EXPECT_EQ(Effect_Plays("j_laugh.wav"), 0);
}

TEST_F(Avatar_Lobby, AnOfferToAHiddenCharacterKeepsItsTargetHidden)
{
    Avatar_Character& a = Lobby_Avatar();
    a.Set_Visible(false);
    Offer(a);
    EXPECT_EQ(Playing(a), "highidle");
    EXPECT_FALSE(Target(a)->isVisible());
}

TEST_F(Avatar_Lobby, ATapOnTheHandPlaysHighgoodAndOneLaugh)
{
    Avatar_Character& a = Lobby_Avatar();
    Offer(a);
    a.Process(DT);
    const eng::Vec2 hand = Target(a)->getPosition();
    // a touch beside the target does nothing
    a.Touch_Down(hand + eng::Vec2(200.f, 0.f));
    EXPECT_EQ(Playing(a), "highidle");
    EXPECT_TRUE(Target(a)->isVisible());
    a.Touch_Down(hand);
    EXPECT_EQ(Playing(a), "highgood");
    EXPECT_FALSE(a.Get_CHAR()->getCurrent(0)->getLoop());
    EXPECT_FALSE(Target(a)->isVisible());
    EXPECT_EQ(Effect_Plays("j_laugh.wav"), 1);
    EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::PlayEffect), 1);
    // the target is gone: a second tap is nothing
    a.Touch_Down(hand);
    EXPECT_EQ(Effect_Plays("j_laugh.wav"), 1);
    EXPECT_EQ(a.Get_Character_Pose(), 0);
    EXPECT_EQ(Peek(a, Avatar_Peek::High_Loops), 8);
    Complete(a);
    EXPECT_EQ(Playing(a), "idle01");
    EXPECT_EQ(a.Get_Character_Pose(), 0);
}

TEST_F(Avatar_Lobby, HidingTheCharacterDuringTheOfferHidesTheTargetToo)
{
    Avatar_Character& a = Lobby_Avatar();
    Offer(a);
    a.Set_Visible(false);
    EXPECT_FALSE(a.Get_CHAR()->isVisible());
    EXPECT_FALSE(Target(a)->isVisible());
    a.Set_Visible(true);
    EXPECT_TRUE(Target(a)->isVisible());
    // once the offer is over, showing the character leaves the target hidden
    for (int i = 0; i < 8; ++i)
        Complete(a);
    ASSERT_EQ(Playing(a), "highbad");
    a.Set_Visible(false);
    a.Set_Visible(true);
    EXPECT_FALSE(Target(a)->isVisible());
}

TEST_F(Avatar_Lobby, TheTargetSitsOnTheHandBone)
{
    Avatar_Character& a = Lobby_Avatar();
    Offer(a);
    a.Get_CHAR()->setPosition(eng::Vec2(250.f, 420.f));
    a.Get_CHAR()->update(0.1f);
    a.Process(DT);
    const eng::skel::Bone* hand = a.Get_CHAR()->findBone("Larm6");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(Target(a)->getPosition(), eng::Vec2(250.f + hand->getWorldX(), 420.f + hand->getWorldY()));
    // the fixture's hand hangs left of the middle and below the shoulder
    EXPECT_LT(hand->getWorldX(), 0.f);
    EXPECT_GT(hand->getWorldY(), 0.f);
}

TEST_F(Avatar_Lobby, TheMachineStandsStillWhileThePhotoShowsOrWithoutOne)
{
    for (bool no_photo : {false, true}) {
        Next_Case();
        Avatar = std::make_unique<Avatar_Character>();
        g_Neighbours.State(&Photo).Visible = true;
        Avatar->Init_Avatar_Character(Parent, FOOT, 0, no_photo ? nullptr : &Photo);
        Avatar_Character& a = *Avatar;
        const int32_t wait = Peek(a, Avatar_Peek::Idle_Wait);
        for (int i = 0; i < 6; ++i) {
            Complete(a);
            ASSERT_EQ(Playing(a), "idle01") << "photo " << !no_photo << " loop " << i;
        }
        EXPECT_EQ(Peek(a, Avatar_Peek::Idle_Wait), wait);
        a.Get_CHAR()->setAnimation(0, "highfive", false);
        Complete(a);
        EXPECT_EQ(Peek(a, Avatar_Peek::High_Loops), 0);
        EXPECT_FALSE(Target(a)->isVisible());
        // a pose set from outside plays, and nothing moves it on
        a.Set_Character_Pose(2);
        Complete(a);
        EXPECT_EQ(Playing(a), "highgood");
        EXPECT_EQ(a.Get_Character_Pose(), 2);
    }
}

TEST_F(Avatar_Lobby, PosesPlayLoopingAndAnUnknownOneIsOnlyKept)
{
    const char* const names[] = {"idle01", "idle02", "highgood", "highbad", "highidle"};
    Avatar_Character& a = Lobby_Avatar();
    for (int pose = 0; pose < 5; ++pose) {
        a.Set_Character_Pose(pose);
        EXPECT_EQ(Playing(a), names[pose]);
        EXPECT_TRUE(a.Get_CHAR()->getCurrent(0)->getLoop()) << names[pose];
        EXPECT_EQ(a.Get_Character_Pose(), pose);
    }
    for (int pose : {5, -1}) {
        a.Set_Character_Pose(pose);
        EXPECT_EQ(Playing(a), "highidle") << pose;
        EXPECT_EQ(a.Get_Character_Pose(), pose);
    }
}

// A looping idle02 set from outside goes back to idle01 at the first completion
// that finds the wait run out.
TEST_F(Avatar_Lobby, APoseFromOutsideRunsThroughTheMachine)
{
    Avatar_Character& a = Lobby_Avatar();
    Peek(a, Avatar_Peek::Idle_Wait) = -2;
    a.Set_Character_Pose(1);
    Complete(a);
    EXPECT_EQ(Playing(a), "idle02");
    Complete(a);
    EXPECT_EQ(Playing(a), "idle01");
    EXPECT_EQ(a.Get_Character_Pose(), 0);
    // an outside highidle with no offer counted ends at its first loop
    a.Set_Character_Pose(4);
    Complete(a);
    EXPECT_EQ(Playing(a), "highbad");
}
