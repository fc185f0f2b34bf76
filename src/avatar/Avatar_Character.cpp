// Until the character is built it has no skeleton: owners that test for one
// show nothing and go on.
#include "avatar/Avatar_Character.h"

void Avatar_Character::Init_Avatar_Character(eng::Node*, const eng::Vec2&, int32_t, Popup_Photo*)
{
    // not built yet: the avatar character (avatar and dress room)
}

void Avatar_Character::Set_Parts()
{
    // not built yet: the avatar character (avatar and dress room)
}

void Avatar_Character::Set_Visible(bool)
{
    // not built yet: the avatar character (avatar and dress room)
}

void Avatar_Character::Set_Z(int32_t)
{
    // not built yet: the avatar character (avatar and dress room)
}

void Avatar_Character::Set_Pos(const eng::Vec2&)
{
    // not built yet: the avatar character (avatar and dress room)
}

eng::SkeletonAnimation* Avatar_Character::Get_CHAR()
{
    // not built yet: the avatar character (avatar and dress room)
    return nullptr;
}

void Avatar_Character::Set_Character_Pose(int32_t)
{
    // not built yet: the avatar character (avatar and dress room)
}

int32_t Avatar_Character::Get_Character_Pose()
{
    // not built yet: the avatar character (avatar and dress room)
    return 0;
}

void Avatar_Character::Process(float)
{
    // not built yet: the avatar character (avatar and dress room)
}

void Avatar_Character::Touch_Down(const eng::Vec2&)
{
    // not built yet: the avatar character (avatar and dress room)
}
