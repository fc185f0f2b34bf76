// What each type of character does on its own, the character without its
// skeleton, and the hidden-area result's box where nothing of it is drawn.
#include <memory>

#include "Avatar_Test.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/scene/LayerColor.h"
#include "support/HeadlessGL.h"

namespace {

// Owns the characters a test makes until Avatars is cleared. Each has its own heap allocation, so
// the reference Make returns survives growth of the vector but dangles after Avatars.clear(); the
// loops below therefore make a new character right after clearing.
class Avatar_Types : public Avatar_Test
{
protected:
    Avatar_Character& Make(int32_t type, const eng::Vec2& at = eng::Vec2(200.f, 100.f))
    {
        Avatars.push_back(std::make_unique<Avatar_Character>());
        Avatars.back()->Init_Avatar_Character(Parent, at, type, nullptr);
        return *Avatars.back();
    }
    std::vector<std::unique_ptr<Avatar_Character>> Avatars;
};

} // namespace

TEST_F(Avatar_Types, EachTypeStartsAsItsOwnerNeedsIt)
{
    struct Row
    {
        int32_t Type;
        const char* Playing; // on track 0 after init, "" for nothing
        bool Anchored;       // anchor (0.5, 0)
        bool Under_Parent;   // the skeleton is the parent's own child
        int32_t Type_Kept;
    };
    // Types 1 to 7 are kept as given; 8 and -3 lie outside that range and both fall back to 1, so
    // their rows repeat the first row's expectations.
    const Row rows[] = {
        {1, "", false, true, 1},           {2, "", false, true, 2},      {3, "", false, true, 3},
        {4, "", false, true, 4},           {5, "idle01", true, true, 5}, {6, "success02", false, false, 6},
        {7, "failure02", false, false, 7}, {8, "", false, true, 1},      {-3, "", false, true, 1},
    };
    for (const Row& r : rows) {
        Next_Case();
        Avatars.clear();
        Avatar_Character& a = Make(r.Type);
        ASSERT_NE(a.Get_CHAR(), nullptr) << r.Type;
        EXPECT_EQ(Peek(a, Avatar_Peek::Avatar_Type), r.Type_Kept);
        EXPECT_EQ(Playing(a), r.Playing) << r.Type;
        // The remembered track entry and the animation on track 0 have to agree: set for 5, 6 and
        // 7, null for the types that start still.
        EXPECT_EQ(Peek(a, Avatar_Peek::Track_Entry) != nullptr, r.Playing[0] != '\0') << r.Type;
        if (r.Playing[0])
            EXPECT_TRUE(a.Get_CHAR()->getCurrent(0)->getLoop()) << r.Type;
        EXPECT_EQ(a.Get_CHAR()->getAnchorPoint() == eng::Vec2(0.5f, 0.f), r.Anchored) << r.Type;
        // Comparing two bools tests both directions. Types 6 and 7 hang under some other node, not
        // directly under Parent, yet their position still reads (200, 100).
        EXPECT_EQ(a.Get_CHAR()->getParent() == Parent, r.Under_Parent) << r.Type;
        EXPECT_EQ(a.Get_CHAR()->getPosition(), eng::Vec2(200.f, 100.f));
        EXPECT_EQ(Peek(a, Avatar_Peek::Home), eng::Vec2(200.f, 100.f));
        EXPECT_EQ(Peek(a, Avatar_Peek::Target), nullptr) << r.Type;
        EXPECT_EQ(a.Get_CHAR()->getSkeleton().getSkin()->name, "basic");
        // no lobby machine here: a completed idle01 loops on
        a.Get_CHAR()->setAnimation(0, "idle01", true);
        Complete(a);
        EXPECT_EQ(Playing(a), "idle01") << r.Type;
    }
}

TEST_F(Avatar_Types, TheResultCharactersGoOnToTheirLoopingSecondAnimation)
{
    struct Row
    {
        int32_t Type;
        const char* First;
        const char* Second;
        const char* Other; // the other type's first, which changes nothing
    };
    // Type 3 follows success01 with success02 and type 4 follows failure01 with failure02. Each
    // row also plays the other type's opening, to show that the follow-up depends on type and
    // animation name together.
    const Row rows[] = {{3, "success01", "success02", "failure01"}, {4, "failure01", "failure02", "success01"}};
    for (const Row& r : rows) {
        Next_Case();
        Avatars.clear();
        Avatar_Character& a = Make(r.Type);
        a.Get_CHAR()->setAnimation(0, r.Other, false);
        Complete(a);
        // The other animation does not loop, so once it has completed and the track is updated
        // nothing is left playing; a wrongly started follow-up would show up here.
        a.Get_CHAR()->update(DT);
        EXPECT_EQ(Playing(a), "") << r.Type;
        a.Get_CHAR()->setAnimation(0, r.First, false);
        Complete(a);
        EXPECT_EQ(Playing(a), r.Second) << r.Type;
        EXPECT_TRUE(a.Get_CHAR()->getCurrent(0)->getLoop());
        EXPECT_NE(Peek(a, Avatar_Peek::Track_Entry), nullptr);
        Complete(a);
        EXPECT_EQ(Playing(a), r.Second) << r.Type;
    }
}

TEST_F(Avatar_Types, WithoutItsSkeletonTheCharacterIsEmptyAndSaysSoOnce)
{
    std::filesystem::remove(Images() + "/char01.json");
    // A skeleton loaded by an earlier test could still be served from the cache and hide the
    // missing file, so the cache is emptied after the removal and before the init.
    eng::SkeletonAnimation::purgeCache();
    testing::internal::CaptureStderr();
    Avatar_Character a;
    a.Init_Avatar_Character(Parent, eng::Vec2(10.f, 10.f), 0, nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(a.Get_CHAR(), nullptr);
    EXPECT_EQ(Parent->getChildrenCount(), 0u);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("char01.json"), std::string::npos) << said;
    // every call is nothing
    a.Set_Parts();
    a.Set_Part(1, 1001, true);
    a.Off_Parts();
    a.Set_Z(5);
    a.Set_Visible(true);
    a.Set_Pos(eng::Vec2(1.f, 2.f));
    a.Set_Character_Pose(2);
    a.Process(DT);
    a.Touch_Down(eng::Vec2(10.f, 10.f));
    a.Effect_Drop(nullptr);
    a.Action_In_From_Right();
    a.Action_Out_To_Right();
    EXPECT_FALSE(a.Collision_CHAR(eng::Vec2(10.f, 10.f)));
    EXPECT_EQ(Parent->getChildrenCount(), 0u);
    EXPECT_EQ(Effect_Plays("j_laugh.wav"), 0);
}

TEST_F(Avatar_Types, ZOrderPositionAndTheHitBox)
{
    Avatar_Character& a = Make(1);
    a.Set_Z(1001);
    EXPECT_EQ(a.Get_CHAR()->getGlobalZOrder(), 1001.f);
    a.Set_Pos(eng::Vec2(400.f, 500.f));
    EXPECT_EQ(a.Get_CHAR()->getPosition(), eng::Vec2(400.f, 500.f));
    // Set_Pos changes the node and the stored home together; a home left at (200, 100) would fail
    // here.
    EXPECT_EQ(Peek(a, Avatar_Peek::Home), eng::Vec2(400.f, 500.f));
    const eng::Rect box = a.Get_CHAR()->getBoundingBox();
    ASSERT_GT(box.size.width, 100.f);
    ASSERT_GT(box.size.height, 300.f);
    EXPECT_TRUE(a.Collision_CHAR(eng::Vec2(box.getMidX(), box.getMidY())));
    EXPECT_FALSE(a.Collision_CHAR(eng::Vec2(box.getMaxX() + 1.f, box.getMidY())));
    EXPECT_FALSE(a.Collision_CHAR(eng::Vec2(box.getMidX(), box.getMinY() - 1.f)));
    a.Set_Visible(false);
    EXPECT_FALSE(a.Get_CHAR()->isVisible());
    a.Set_Visible(true);
    EXPECT_TRUE(a.Get_CHAR()->isVisible());
}

// The parent stands at (0, 600) on a grey screen; the figure's feet at
// (325, -450) of it, so that its head and body reach into the box x 50-600,
// y -300-100 of the parent, and its legs stand below it.
TEST_F(Avatar_Types, TheHiddenAreaCharactersAreNotDrawnInsideTheirBox)
{
    std::string why;
    ASSERT_NE(headlessGL(720, 1280, &why), nullptr) << why;
    const uint32_t GREY = 0x404040ff;
    struct Row
    {
        int32_t Type;
        bool Clipped;
    };
    // Type 1 is the control: drawn at the same place without clipping, it must leave pixels in the
    // box. Without it, zero pixels for 6 and 7 could just mean that the figure never reached
    // there.
    const Row rows[] = {{6, true}, {7, true}, {1, false}};
    for (const Row& r : rows) {
        Next_Case();
        Avatars.clear();
        Scene->addChild(eng::LayerColor::create(eng::Color4B(64, 64, 64, 255)), -1);
        Parent->setPosition(eng::Vec2(0.f, 600.f));
        Avatar_Character& a = Make(r.Type, eng::Vec2(325.f, -450.f));
        // Types 6 and 7 start with a looping animation and type 1 with none; the setup pose and
        // empty tracks put them all in the same pose, so the pixel counts do not depend on
        // animation time.
        a.Get_CHAR()->setToSetupPose();
        a.Get_CHAR()->clearTracks();
        eng::Image shot;
        ASSERT_TRUE(drawFrame(Scene).readFrame(shot));
        int inside = 0, outside = 0;
        for (int y = 0; y < 1280; y += 2)
            for (int x = 0; x < 720; x += 2) {
                if (colourDistance(shot.pixelAt(x, y), GREY) < 30)
                    continue;
                // back to the parent's space (image rows go down)
                const float px = float(x), py = float(1279 - y) - 600.f;
                // Row 679 gives py = 1279 - 679 - 600 = 0, the parent's own height, and the box
                // spans rows 579 (py 100) to 979 (py -300). Only every second row and column is
                // sampled.
                const bool in_box = px >= 50.f && px <= 600.f && py >= -300.f && py <= 100.f;
                (in_box ? inside : outside)++;
            }
        if (r.Clipped) {
            EXPECT_EQ(inside, 0) << "type " << r.Type;
            // Guards against a character that is not drawn at all, which would also leave the box
            // empty.
            EXPECT_GT(outside, 100) << "type " << r.Type;
        } else {
            EXPECT_GT(inside, 100) << "type " << r.Type;
        }
    }
}
