// Stands in for the dressable character: records its calls and stands a real
// skeleton from a small fixture (tests/fixtures/skeletons/stage_avatar, with
// "jump" and "5left" of known lengths) on the parent, so the listeners owners
// install run through the real runtime. Without the fixture skeleton (when a
// test says so) it has none, as a character whose file is missing; a test may
// also give it one that lacks "jump". It keeps
// the pose it was given and what its init was given, per object.
#include "avatar/Avatar_Character.h"

#include "platform/skeleton/SkeletonAnimation.h"
#include "support/doubles/Stage_Neighbours.h"

// The skeleton is the parent's child; the character keeps a plain pointer to
// it in its node's user data, as the real one keeps its skeleton member.
void Avatar_Character::Init_Avatar_Character(eng::Node* parent, const eng::Vec2& pos, int32_t type, Popup_Photo* photo)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Layer = parent;
    d.Point = pos;
    d.Photo = photo;
    g_Neighbours.Record(this, Call_Number("Avatar_Character::Init_Avatar_Character", type));
    setUserData(nullptr);
    if (!g_Neighbours.Avatar_Skeleton || !parent)
        return;
    const char* json = g_Neighbours.Avatar_Jump ? KZQ_FIXTURES_DIR "/skeletons/stage_avatar.json"
                                                : KZQ_FIXTURES_DIR "/skeletons/stage_avatar_no_jump.json";
    eng::SkeletonAnimation* ch =
        eng::SkeletonAnimation::createWithJsonFile(json, KZQ_FIXTURES_DIR "/skeletons/stage_avatar.atlas", 1.f);
    if (!ch)
        return;
    ch->setPosition(pos);
    parent->addChild(ch, 0);
    setUserData(ch);
}

void Avatar_Character::Set_Parts()
{
    g_Neighbours.Record(this, "Avatar_Character::Set_Parts");
}

void Avatar_Character::Set_Visible(bool show)
{
    g_Neighbours.Record(this, Call_Text("Avatar_Character::Set_Visible", show));
    if (eng::SkeletonAnimation* ch = Get_CHAR())
        ch->setVisible(show);
}

void Avatar_Character::Set_Z(int32_t z)
{
    g_Neighbours.Record(this, Call_Number("Avatar_Character::Set_Z", z));
    if (eng::SkeletonAnimation* ch = Get_CHAR())
        ch->setGlobalZOrder(static_cast<float>(z));
}

void Avatar_Character::Set_Pos(const eng::Vec2& pos)
{
    g_Neighbours.Record(this, Call_Text("Avatar_Character::Set_Pos", pos));
    if (eng::SkeletonAnimation* ch = Get_CHAR())
        ch->setPosition(pos);
}

eng::SkeletonAnimation* Avatar_Character::Get_CHAR()
{
    return static_cast<eng::SkeletonAnimation*>(getUserData());
}

void Avatar_Character::Set_Character_Pose(int32_t pose)
{
    g_Neighbours.State(this).Pose = pose;
    g_Neighbours.Record(this, Call_Number("Avatar_Character::Set_Character_Pose", pose));
}

int32_t Avatar_Character::Get_Character_Pose()
{
    return g_Neighbours.State(this).Pose;
}

void Avatar_Character::Process(float)
{
    g_Neighbours.Record(this, "Avatar_Character::Process");
}

void Avatar_Character::Touch_Down(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Avatar_Character::Touch_Down", p));
}
