#pragma once
// What the flights of the skeleton goal items share (crowns, seeds, holy
// grails and the board objects): a collected item flies from where it was to
// the middle of the screen, plays its show there, flies on to the icon of the
// first goal of its kind and, on landing, bursts into sparkles and counts one.
// A tap finishes every running flight at once.
//
// A slot's node is the family's skeleton, or, when that cannot be made, an
// empty node in its place: it shows nothing but flies all the same, so the
// item still counts when it lands. Screen positions throughout.
#include <cstdint>
#include <functional>
#include <string>

#include "core/ui/Effect_Ring.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class SpriteFrameCache;
}

class Scene_Stage;

using Flight_Step = std::function<void(eng::Node*)>;

// How long the three phases last where they do not follow the clips.
constexpr float FLIGHT_TO_CENTRE = 0.66f;
constexpr float FLIGHT_AT_CENTRE = 1.16f;
constexpr float FLIGHT_TO_GOAL = 0.86f;
constexpr int FLIGHT_Z = 999999;
constexpr int FLIGHT_SPARKLES = 3;
constexpr const char* FLIGHT_LAND_SOUND = "SOUND_RESULT_STAR.wav";

// The skeleton NAME.json / NAME.atlas on the layer at FLIGHT_Z, tagged with
// the slot and hidden. A name that is no plain file name is never looked up:
// it gets the empty stand-in, as a missing file does. Null without a layer.
eng::Node* Flight_Node(eng::Node* layer, const char* name, int slot);
// Sets the clip on track 0, once. A clip the skeleton lacks shows nothing
// (the node is made transparent for the phase). Answers how long the clip
// lasts: 0 for one it lacks.
float Flight_Clip(eng::Node* node, const std::string& clip);
// Shows the node at (x, y) and moves it to the middle of the screen over
// time, then calls then.
void Flight_To_Centre(eng::Node* node, float x, float y, float time, Flight_Step then);
void Flight_Hold(eng::Node* node, float time, Flight_Step then);
void Flight_To_Goal(eng::Node* node, Scene_Stage* scene, int32_t goal, float time, Flight_Step then);
// The icon of the first goal slot of that kind; (0, 0) when there is none.
eng::Vec2 Flight_Goal_Icon(Scene_Stage* scene, int32_t goal);
// The landing: hidden, sparkles where it is, one counted, the star sound.
void Flight_Land(eng::Node* node, Scene_Stage* scene, int32_t goal);
// One counted for the goal of that kind (what it counts is the panel's rule).
void Flight_Count(Scene_Stage* scene, int32_t goal);
// A flight still in the air when its slot is wanted again hands its count
// over first, so that no collected item goes uncounted.
void Flight_Cut_Short(eng::Node* node, Scene_Stage* scene, int32_t goal);
// A tap's finish of one flight: a flight that shows is stopped, hidden and
// counted; the first of a family (first true) also plays the star sound and
// bursts the sparkles, at the goal icon or, with burst_at_node, where the
// node is. True when it finished one.
bool Flight_Skip(eng::Node* node, Scene_Stage* scene, int32_t goal, bool first, bool burst_at_node);
bool Flight_Shows(const eng::Node* node);

// What tells one family of fixed skeletons from another.
struct Goal_Flight_Family
{
    int32_t Goal;
    const char* Skeleton;
    const char* Clip[3];
    // Clips in the amber skin (story or hidden area 4); null: the same clips.
    const char* Amber_Clip[3];
    const char* Start_Sound;
    // Set on every skeleton when it is built; null: none.
    const char* Build_Clip;
    // Each phase lasts as long as the clip just set, else the fixed times.
    bool Clip_Times;
};

// Twelve flights of one family, their skeletons built when the stage loads
// and reused in ring order. Until Init nothing shows, Process answers false
// and Skip does nothing.
class Goal_Item_Flights : public eng::Layer
{
public:
    static constexpr int FLIGHTS = 12;

    Goal_Item_Flights() = default;
    ~Goal_Item_Flights() override = default;

    // True while a flight shows.
    bool Process(float dt);
    // Counts every running flight at once, with one star sound and one burst
    // of sparkles at the family's goal icon.
    void Skip();
    void Callback_Center_End(eng::Node* node);
    void Callback_Target_Start(eng::Node* node);
    void Callback_End(eng::Node* node);

protected:
    void Init(eng::Node* layer, Scene_Stage* scene, const Goal_Flight_Family& family);
    // A flight from screen point (x, y).
    void Make(float x, float y);
    const char* Clip(int phase) const;
    float Phase_Time(eng::Node* node, int phase) const;

    eng::Node* m_Layer = nullptr;
    // Null until initialised.
    Scene_Stage* m_Scene = nullptr;
    const Goal_Flight_Family* m_Family = nullptr;
    // The skeletons, tag = slot.
    Effect_Ring<eng::Node, FLIGHTS> m_Flight;
};
