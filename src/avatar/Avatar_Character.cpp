// The character's creation by type, where it stands and shows, the dress
// room's drop and the photo popup's slides.
#include "avatar/Avatar_Character.h"

#include <cstdlib>

#include "avatar/Scene_Dress_Room.h"
#include "core/_G.h"
#include "platform/action/Actions.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

const char* const SKELETON_FILE = "char01.json";
const char* const ATLAS_FILE = "char01.atlas";
const char* const SKIN = "basic";
// The hidden-area result draws the character only outside this box of its parent.
const eng::Vec2 HIDDEN_BOX[4] = {{50.f, 100.f}, {600.f, 100.f}, {600.f, -300.f}, {50.f, -300.f}};
const float TARGET_SIZE = 100.f;
const int TARGET_Z = 1000000;
// The slides start and end this far beyond the right edge.
const float SLIDE_OUT = 500.f;
const float SLIDE_WAIT = 0.15f;
const float SLIDE_IN_TIME = 0.3f;
const float SLIDE_OUT_TIME = 0.2f;
const float DROP_TIME = 0.3f;
const float DROP_RATE = 3.f;
const float DROP_WAIT = 0.3f;
const int32_t DROP_TUTORIAL_STEP = 20003;

} // namespace

void Avatar_Character::Init_Avatar_Character(eng::Node* parent, const eng::Vec2& pos, int32_t type, Popup_Photo* photo)
{
    // After a successful build another call changes nothing. If the skeleton failed to load,
    // Ani_Char is still null and a later call can try again.
    if (!parent || Ani_Char)
        return;
    Type = type >= 0 && type <= 7 ? type : 1;
    Pose = 0;
    Ani_Char = eng::SkeletonAnimation::createWithJsonFile(SKELETON_FILE, ATLAS_FILE, 1.f);
    // the runtime has said why in the log; the owner goes on without a character
    if (!Ani_Char)
        return;
    Ani_Char->setSkin(SKIN);
    Ani_Char->setPosition(pos);
    Home_Pos = pos;
    switch (Type) {
    case 0:
        // The target hangs from the parent, not from the skeleton, so it does not move with the
        // character by itself; Process has to place it. Its opacity of 0 keeps it unseen even
        // while it counts as visible.
        Spr_Target = eng::Sprite::create();
        Spr_Target->setTextureRect(eng::Rect(0.f, 0.f, TARGET_SIZE, TARGET_SIZE));
        Spr_Target->setOpacity(0);
        Spr_Target->setVisible(false);
        parent->addChild(Spr_Target, TARGET_Z);
        Play("idle01", true);
        Ani_Char->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        Photo = photo;
        Pose = 0;
        // Starts at -1, -2 or -3, since the remainder is 0 to 2.
        Idle_Count = -1 - std::rand() % 3;
        // The listener holds a bare pointer to this object, which must therefore outlive any
        // completion the skeleton can still report.
        Ani_Char->setCompleteListener([this](eng::TrackEntry* t) { Lobby_Complete(t->getAnimationName()); });
        break;
    case 3:
        // Nothing is played here for the result types: the listener acts only once an animation
        // started elsewhere completes.
        Ani_Char->setCompleteListener(
            [this](eng::TrackEntry* t) { Result_Complete(t->getAnimationName(), "success01", "success02"); });
        break;
    case 4:
        Ani_Char->setCompleteListener(
            [this](eng::TrackEntry* t) { Result_Complete(t->getAnimationName(), "failure01", "failure02"); });
        break;
    case 5:
        Play("idle01", true);
        Ani_Char->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        break;
    case 6:
    case 7: {
        Play(Type == 6 ? "success02" : "failure02", true);
        eng::DrawNode* stencil = eng::DrawNode::create(2.f);
        stencil->setAnchorPoint(eng::Vec2(0.f, 0.f));
        stencil->setPosition(eng::Vec2(0.f, 0.f));
        // only the area counts, not the colour
        stencil->drawPolygon(HIDDEN_BOX, 4, eng::Color4F(0.f, 0.f, 0.f, 0.f), 0.f, eng::Color4F(0.f, 0.f, 0.f, 0.f));
        eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
        clip->setAnchorPoint(eng::Vec2(0.f, 0.f));
        clip->setPosition(eng::Vec2(0.f, 0.f));
        // Inverted, the box hides instead of shows: in the parent's coordinates a part at (300, 0)
        // is cut away, while one at (300, 150) lies above the top edge of 100 and is drawn.
        clip->setInverted(true);
        parent->addChild(clip, 0);
        clip->addChild(Ani_Char, 0);
        // The skeleton already belongs to the clipping node, so the shared addChild at the end
        // must be skipped or it would be given a second parent.
        return;
    }
    // Types 1 and 2 end up here with no listener and no starting animation; they are only attached
    // to the parent.
    default: break;
    }
    parent->addChild(Ani_Char, 0);
}

void Avatar_Character::Set_Z(int32_t z)
{
    if (Ani_Char)
        Ani_Char->setGlobalZOrder(static_cast<float>(z));
}

void Avatar_Character::Set_Visible(bool show)
{
    if (!Ani_Char)
        return;
    Ani_Char->setVisible(show);
    const eng::TrackEntry* now = Ani_Char->getCurrent(0);
    // The target follows only while track 0 plays "highidle". In another pose its own visibility
    // is left alone, so showing the character again does not bring the target back.
    if (Spr_Target && Track && now && now->getAnimationName() == "highidle")
        Spr_Target->setVisible(show);
}

bool Avatar_Character::Collision_CHAR(const eng::Vec2& p)
{
    return Ani_Char && Ani_Char->getBoundingBox().containsPoint(p);
}

eng::SkeletonAnimation* Avatar_Character::Get_CHAR()
{
    return Ani_Char;
}

void Avatar_Character::Process(float)
{
    if (!Ani_Char || !Spr_Target || !Spr_Target->isVisible())
        return;
    // The bone's position is relative to the skeleton's origin, so adding the node's position
    // gives a point in the parent's space: a character at (360, 400) with the hand at (50, 120)
    // puts the target at (410, 520). Scale or rotation of the node is not taken into account.
    if (const eng::skel::Bone* hand = Ani_Char->findBone("Larm6"))
        Spr_Target->setPosition(Ani_Char->getPosition() + eng::Vec2(hand->getWorldX(), hand->getWorldY()));
}

void Avatar_Character::Set_Pos(const eng::Vec2& pos)
{
    if (!Ani_Char)
        return;
    Ani_Char->setPosition(pos);
    Home_Pos = pos;
}

void Avatar_Character::Effect_Drop(Scene_Dress_Room* room)
{
    if (!Ani_Char)
        return;
    // Kept for the callback at the end of the sequence, 0.6 seconds later, so the room must still
    // exist then. With a null room the drop plays but no tutorial step follows.
    Room = room;
    Ani_Char->setPosition(eng::Vec2(Home_Pos.x, G.Win_Size.height));
    Ani_Char->runAction(eng::Sequence::create(eng::EaseIn::create(eng::MoveTo::create(DROP_TIME, Home_Pos), DROP_RATE),
                                              eng::DelayTime::create(DROP_WAIT),
                                              eng::CallFunc::create([this] { Effect_Drop_Finish(); }), nullptr));
}

void Avatar_Character::Effect_Drop_Finish()
{
    if (Room)
        Room->Tuto_Page(DROP_TUTORIAL_STEP);
}

void Avatar_Character::Action_In_From_Right()
{
    if (!Ani_Char)
        return;
    // Clears any slide still under way, which would otherwise move the node at the same time. It
    // also cancels a running drop, and with it the tutorial step at its end.
    Ani_Char->stopAllActions();
    // With a window 720 wide the slide starts at x 1220, level with home, so the movement is
    // purely horizontal.
    Ani_Char->setPosition(eng::Vec2(G.Win_Size.width + SLIDE_OUT, Home_Pos.y));
    Ani_Char->runAction(eng::Sequence::create(eng::DelayTime::create(SLIDE_WAIT),
                                              eng::MoveTo::create(SLIDE_IN_TIME, Home_Pos), nullptr));
}

void Avatar_Character::Action_Out_To_Right()
{
    if (!Ani_Char)
        return;
    Ani_Char->stopAllActions();
    // Leaves from wherever the character stands now. Home_Pos is not touched, so a later slide in
    // still ends at the old place.
    Ani_Char->runAction(eng::MoveTo::create(SLIDE_OUT_TIME, eng::Vec2(G.Win_Size.width + SLIDE_OUT, Home_Pos.y)));
}
