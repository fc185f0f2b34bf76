// The three phases of a goal item's flight, its landing and a tap's finish,
// shared by the crown, seed, holy grail and object flights.
#include "stage/effects/Goal_Flight.h"

#include <utility>

#include "core/Util.h"
#include "core/_G.h"
#include "platform/action/Actions.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/TrackEntry.h"
#include "stage/Scene_Stage.h"

namespace {

eng::Vec2 Screen_Centre()
{
    return eng::Vec2(G.Win_Size.width / 2, G.Win_Size.height / 2);
}

// The callback is the last step of the same sequence, so stopping the node's actions before the
// move or wait ends also cancels the step. Cutting a flight short and skipping it both rely on
// this to count an item once.
void Run_Then(eng::Node* node, eng::FiniteTimeAction* action, Flight_Step then)
{
    node->runAction(eng::Sequence::create(action, eng::CallFuncN::create(std::move(then)), nullptr));
}

// Kinds come from the object table: one past a byte would count for
// whatever goal its low byte names.
uint8_t Goal_Byte(int32_t goal)
{
    // Kind 486 cast straight to a byte would become 230 and count for that goal; here it becomes
    // 0.
    return goal >= 0 && goal <= 255 ? static_cast<uint8_t>(goal) : 0;
}

} // namespace

// Returns null only without a layer. When the name is refused or the skeleton cannot be made, a
// plain node takes its place: nothing is drawn, but the flight still moves, ends and counts.
eng::Node* Flight_Node(eng::Node* layer, const char* name, int slot)
{
    if (!layer)
        return nullptr;
    eng::Node* node = nullptr;
    if (name && Is_Plain_File_Name(name)) {
        const std::string base(name);
        node = eng::SkeletonAnimation::createWithJsonFile(base + ".json", base + ".atlas", 1.0f);
    }
    if (!node)
        node = eng::Node::create();
    // Visibility is the in-flight mark that Flight_Shows reads, so a new node must start hidden.
    node->setVisible(false);
    node->setTag(slot);
    layer->addChild(node, FLIGHT_Z);
    return node;
}

// Starts the clip once, without looping, and returns its length in seconds; 0 for a plain node or
// a clip that gives no track entry.
float Flight_Clip(eng::Node* node, const std::string& clip)
{
    auto* skeleton = dynamic_cast<eng::SkeletonAnimation*>(node);
    if (!skeleton)
        return 0;
    const eng::TrackEntry* e = skeleton->setAnimation(0, clip, false);
    // A missing clip is masked by opacity, not visibility: a hidden node would pass for a finished
    // flight and its item would not be counted by a skip. The 255 brings back a node masked by an
    // earlier phase.
    skeleton->setOpacity(e ? 255 : 0);
    return e ? e->getDuration() : 0;
}

void Flight_To_Centre(eng::Node* node, float x, float y, float time, Flight_Step then)
{
    node->stopAllActions();
    // MoveTo starts from where the node stands when it begins, so the start point is set first.
    node->setPosition(x, y);
    node->setVisible(true);
    Run_Then(node, eng::MoveTo::create(time, Screen_Centre()), std::move(then));
}

void Flight_Hold(eng::Node* node, float time, Flight_Step then)
{
    Run_Then(node, eng::DelayTime::create(time), std::move(then));
}

void Flight_To_Goal(eng::Node* node, Scene_Stage* scene, int32_t goal, float time, Flight_Step then)
{
    Run_Then(node, eng::MoveTo::create(time, Flight_Goal_Icon(scene, goal)), std::move(then));
}

eng::Vec2 Flight_Goal_Icon(Scene_Stage* scene, int32_t goal)
{
    // A goal not on the panel sends the flight to (0, 0).
    const int32_t d = scene ? scene->Find_Target(goal) : -1;
    return d < 0 ? eng::Vec2::ZERO : eng::Vec2(scene->Get_Target_Icon_PosX(d), scene->Get_Target_Icon_PosY(d));
}

// Needs a scene. The burst uses the node's own position, which is the icon once the last move has
// ended.
void Flight_Land(eng::Node* node, Scene_Stage* scene, int32_t goal)
{
    node->setVisible(false);
    scene->Set_Effect_UI_Star(node->getPositionX(), node->getPositionY(), FLIGHT_SPARKLES);
    Flight_Count(scene, goal);
    G.Sound_Play(FLIGHT_LAND_SOUND, false);
}

void Flight_Count(Scene_Stage* scene, int32_t goal)
{
    scene->Set_Target_Count(1, Goal_Byte(goal));
}

// Finishes a flight whose node is needed again: the item counts, with no sound or sparkles. A
// hidden node has nothing left to count.
void Flight_Cut_Short(eng::Node* node, Scene_Stage* scene, int32_t goal)
{
    if (!Flight_Shows(node))
        return;
    node->stopAllActions();
    node->setVisible(false);
    Flight_Count(scene, goal);
}

// Returns true if a flight was showing and has now been counted. The caller passes first until
// that happens, so one tap gives one sound and one burst.
bool Flight_Skip(eng::Node* node, Scene_Stage* scene, int32_t goal, bool first, bool burst_at_node)
{
    if (!Flight_Shows(node))
        return false;
    if (first) {
        G.Sound_Play(FLIGHT_LAND_SOUND, false);
        const eng::Vec2 at = burst_at_node ? node->getPosition() : Flight_Goal_Icon(scene, goal);
        scene->Set_Effect_UI_Star(at.x, at.y, FLIGHT_SPARKLES);
    }
    node->stopAllActions();
    node->setVisible(false);
    Flight_Count(scene, goal);
    return true;
}

bool Flight_Shows(const eng::Node* node)
{
    return node && node->isVisible();
}

void Goal_Item_Flights::Init(eng::Node* layer, Scene_Stage* scene, const Goal_Flight_Family& family)
{
    // without a parent or an owner the pool stays as if never initialised
    if (!layer || !scene)
        return;
    m_Layer = layer;
    m_Scene = scene;
    // Only the address is kept, so the family must outlive this pool.
    m_Family = &family;
    m_Flight.Init(FLIGHTS, [layer, &family](int slot) {
        eng::Node* node = Flight_Node(layer, family.Skeleton, slot);
        if (node && family.Build_Clip)
            Flight_Clip(node, family.Build_Clip);
        return node;
    });
}

void Goal_Item_Flights::Make(float x, float y)
{
    if (!m_Scene)
        return;
    // A flight still using this slot is counted before its node restarts, or its item would be
    // lost.
    Flight_Cut_Short(m_Flight.Get(m_Flight.Get_Index()), m_Scene, m_Family->Goal);
    G.Sound_Play(m_Family->Start_Sound, false);
    eng::Node* node = m_Flight.Take_Node();
    if (!node)
        return;
    const float time = Phase_Time(node, 0);
    Flight_To_Centre(node, x, y, time, [this](eng::Node* n) { Callback_Center_End(n); });
}

bool Goal_Item_Flights::Process(float)
{
    return m_Scene && m_Flight.Any(Flight_Shows);
}

void Goal_Item_Flights::Skip()
{
    if (!m_Scene)
        return;
    // With three flights showing, the first brings the sound and sparkles and all three count;
    // idle slots leave the flag set.
    bool first = true;
    m_Flight.Scan([this, &first](int, eng::Node* n) {
        if (Flight_Skip(n, m_Scene, m_Family->Goal, first, false))
            first = false;
    });
}

// Second phase: the node stays where the first move left it while its clip plays.
void Goal_Item_Flights::Callback_Center_End(eng::Node* node)
{
    if (!m_Scene || !node)
        return;
    Flight_Hold(node, Phase_Time(node, 1), [this](eng::Node* n) { Callback_Target_Start(n); });
}

void Goal_Item_Flights::Callback_Target_Start(eng::Node* node)
{
    if (!m_Scene || !node)
        return;
    const float time = Phase_Time(node, 2);
    Flight_To_Goal(node, m_Scene, m_Family->Goal, time, [this](eng::Node* n) { Callback_End(n); });
}

void Goal_Item_Flights::Callback_End(eng::Node* node)
{
    if (!m_Scene || !node)
        return;
    Flight_Land(node, m_Scene, m_Family->Goal);
}

// The amber choice is made for each phase, so a family may replace some clips and keep its plain
// ones elsewhere. phase runs from 0 to 2.
const char* Goal_Item_Flights::Clip(int phase) const
{
    return G.Info.Is_Amber() && m_Family->Amber_Clip[phase] ? m_Family->Amber_Clip[phase] : m_Family->Clip[phase];
}

// Also starts the phase's clip, so call it once on entering a phase; a second call would restart
// the animation.
float Goal_Item_Flights::Phase_Time(eng::Node* node, int phase) const
{
    static constexpr float FIXED[3] = {FLIGHT_TO_CENTRE, FLIGHT_AT_CENTRE, FLIGHT_TO_GOAL};
    const float clip = Flight_Clip(node, Clip(phase));
    // With Clip_Times a missing clip gives 0 and the phase ends almost at once; otherwise the
    // fixed time holds whatever the clip's length.
    return m_Family->Clip_Times ? clip : FIXED[phase];
}
