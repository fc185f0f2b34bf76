#pragma once
// The player's dressable character: one skeleton whose slot attachments show
// the worn costume parts. Every screen that shows it owns one by value; only
// its nodes join the scene graph.
//
// Avatar_Character.cpp          creation by type, position, visibility, the drop and the slides
// Avatar_Character_Dress.cpp    dressing: the parts of each kind onto their slots
// Avatar_Character_Lobby.cpp    the poses, the lobby's idle draws and the high-five game
#include <cstdint>
#include <string>

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class SkeletonAnimation;
class Sprite;
class TrackEntry;
}

class Popup_Photo;
class Scene_Dress_Room;

class Avatar_Character : public eng::Layer
{
public:
    // Inline, like every member of the stage scene and the lobby: their doubles link without this folder.
    Avatar_Character() = default;
    ~Avatar_Character() override = default;

    // Builds the character under the parent at the position. Types: 0 the
    // lobby's (idle draws and the high-five), 1 and 2 the stage's, 3 and 4 the
    // result popups' (success, failure), 5 the dress room's, 6 and 7 the
    // hidden-area result's, drawn only outside a box of the parent; another
    // type acts as 1. The photo popup matters for type 0 only. Without its
    // skeleton file the character stays empty and ignores every call.
    void Init_Avatar_Character(eng::Node* parent, const eng::Vec2& pos, int32_t type, Popup_Photo* photo);

    // ---- dressing
    // Dresses it in the parts the player wears.
    void Set_Parts();
    // Another player's outfit: six part ids, hat to suit.
    void Set_Parts(const uint16_t* parts);
    // One kind (0 hat, 1 shirt, 2 pants, 3 glasses, 4 beard, 5 suit); with the
    // flag a shirt or pants also clears the other half a suit left.
    void Set_Part(int32_t kind, uint16_t id, bool flag);
    // Every slot back to "default".
    void Off_Parts();
    void changeUpper(std::string suffix);
    void changeLower(std::string suffix);
    void changeHair(std::string suffix);
    void changeGlasses(std::string suffix);
    void changeFace(std::string suffix);

    void Set_Z(int32_t z);
    // The high-five target follows while "highidle" plays.
    void Set_Visible(bool show);
    // 0 idle01, 1 idle02, 2 highgood, 3 highbad, 4 highidle, looped. Another
    // value is kept but plays nothing.
    void Set_Character_Pose(int32_t pose);
    int32_t Get_Character_Pose();
    // A touch on the high-five target plays "highgood" and a laugh.
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    bool Collision_CHAR(const eng::Vec2& p);
    // The skeleton node, on which owners play animations and run actions;
    // null until the character is built.
    eng::SkeletonAnimation* Get_CHAR();
    // Keeps the lobby character's high-five target on its hand.
    void Process(float dt);
    // Moves it and remembers the point as its home.
    void Set_Pos(const eng::Vec2& pos);
    // The dress room's entrance: down from the top edge to home, then the
    // room's tutorial step.
    void Effect_Drop(Scene_Dress_Room* room);
    void Effect_Drop_Finish();
    // In from beyond the right edge to home, or out there.
    void Action_In_From_Right();
    void Action_Out_To_Right();

protected:
    // What the runtime calls each time an animation on the character completes.
    void Lobby_Complete(const std::string& name);
    void Result_Complete(const std::string& name, const char* first, const char* second);
    // Starts the animation on track 0 and keeps its entry.
    void Play(const char* name, bool loop);
    void Show_Target(bool show);
    // Every slot of the list to slot + "_" + suffix.
    void Change_Slots(const char* const* slots, size_t count, const std::string& suffix);

    Scene_Dress_Room* Room = nullptr;
    eng::SkeletonAnimation* Ani_Char = nullptr;
    int32_t Idle_Count = 0;
    int32_t Pose = 0;
    Popup_Photo* Photo = nullptr;
    int32_t Type = 0;
    int32_t High_Count = 0;
    eng::Sprite* Spr_Target = nullptr;
    eng::TrackEntry* Track = nullptr;
    eng::Vec2 Home_Pos;
};
