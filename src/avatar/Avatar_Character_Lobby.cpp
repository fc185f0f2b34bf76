// The poses and the lobby character's own life: after one to three idle
// loops it draws idle02, a high-five offer or another loop; an offered
// high-five waits eight "highidle" loops for a tap on the hand. The result
// popups' characters go on to their looping second animation.
#include <cstdlib>

#include "avatar/Avatar_Character.h"
#include "core/_G.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "social/Popup_Photo.h"

namespace {

const char* const POSE_ANIMATIONS[] = {"idle01", "idle02", "highgood", "highbad", "highidle"};
enum Pose_Number { POSE_IDLE01, POSE_IDLE02, POSE_HIGHGOOD, POSE_HIGHBAD, POSE_HIGHIDLE };
// "highidle" loops the player may let pass before the offer goes.
const int32_t HIGH_LOOPS = 8;

} // namespace

void Avatar_Character::Set_Character_Pose(int32_t pose)
{
    Pose = pose;
    if (pose >= POSE_IDLE01 && pose <= POSE_HIGHIDLE)
        Play(POSE_ANIMATIONS[pose], true);
}

int32_t Avatar_Character::Get_Character_Pose()
{
    return Pose;
}

void Avatar_Character::Touch_Down(const eng::Vec2& p)
{
    if (!Ani_Char || !Spr_Target || !Spr_Target->isVisible() || !Spr_Target->getBoundingBox().containsPoint(p))
        return;
    Play("highgood", false);
    Show_Target(false);
    G.Sound_Play("j_laugh.wav", false);
}

void Avatar_Character::Touch_Move(const eng::Vec2&) {}

void Avatar_Character::Touch_Up(const eng::Vec2&) {}

void Avatar_Character::Lobby_Complete(const std::string& name)
{
    // while the photo popup poses the character the machine stands still
    if (!Photo || Photo->Get_Visible())
        return;
    if (name == "idle01") {
        const int32_t c = Idle_Count++;
        if (c < -1)
            return;
        Idle_Count = -1;
        switch (std::rand() % 3) {
        case 0:
            Play("highfive", false);
            Pose = POSE_HIGHIDLE;
            break;
        case 1:
            Play("idle02", false);
            Pose = POSE_IDLE02;
            break;
        default: break; // another loop, and another draw after it
        }
    } else if (name == "idle02" || name == "highgood" || name == "highbad") {
        const int32_t c = Idle_Count++;
        if (c < -1)
            return;
        Idle_Count = -1 - std::rand() % 3;
        Play("idle01", true);
        Pose = POSE_IDLE01;
    } else if (name == "highfive") {
        High_Count = HIGH_LOOPS;
        Play("highidle", true);
        if (Ani_Char->isVisible())
            Show_Target(true);
    } else if (name == "highidle") {
        if (--High_Count > 0)
            return;
        High_Count = 0;
        Play("highbad", false);
        Show_Target(false);
    }
}

void Avatar_Character::Result_Complete(const std::string& name, const char* first, const char* second)
{
    if (name == first)
        Play(second, true);
}

void Avatar_Character::Play(const char* name, bool loop)
{
    if (Ani_Char)
        Track = Ani_Char->setAnimation(0, name, loop);
}

void Avatar_Character::Show_Target(bool show)
{
    if (Spr_Target)
        Spr_Target->setVisible(show);
}
