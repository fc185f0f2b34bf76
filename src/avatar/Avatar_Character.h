#pragma once
// The player's dressable character: one skeleton whose slot attachments show
// the worn costume parts. Every screen that shows it owns one by value; only
// its nodes join the scene graph.
#include <cstdint>

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class SkeletonAnimation;
}

class Popup_Photo;

class Avatar_Character : public eng::Layer
{
public:
    // Inline, like every member of the stage scene and the lobby: their doubles link without this folder.
    Avatar_Character() = default;
    ~Avatar_Character() override = default;

    // Builds the character under the parent at the position. Types: 0 the
    // lobby's, 1 the stage's alarm, 2 the stage's success, 3 and 4 the result
    // popups'; the photo popup matters for type 0 only.
    void Init_Avatar_Character(eng::Node* parent, const eng::Vec2& pos, int32_t type, Popup_Photo* photo);
    // Dresses it in the parts the player wears.
    void Set_Parts();
    void Set_Visible(bool show);
    void Set_Z(int32_t z);
    // Moves it and remembers the point as its home.
    void Set_Pos(const eng::Vec2& pos);
    // The skeleton node, on which owners play animations and set listeners;
    // null until the character is built.
    eng::SkeletonAnimation* Get_CHAR();
    // The lobby character's pose: 0 idle01, 1 idle02, 2 highgood, 3 highbad,
    // 4 highidle, looped. Another value is kept but plays nothing.
    void Set_Character_Pose(int32_t pose);
    int32_t Get_Character_Pose();
    // Keeps the lobby character's high-five target on its hand.
    void Process(float dt);
    // A touch on the high-five target plays "highgood" and a laugh.
    void Touch_Down(const eng::Vec2& p);
};
