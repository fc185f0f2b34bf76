// Object flights. Every object has a skeleton of its own, so each flight
// makes a new one from the object's record; the slot's old one stays on the
// layer, hidden, until the ring comes back to it.
#include "stage/effects/Effect_Object.h"

#include <cstring>
#include <string>

#include "core/_G.h"
#include "core/data/Content_Info.h"
#include "stage/effects/Goal_Flight.h"

namespace {

constexpr const char* START_SOUND = "SOUND_BOX_GET.wav";

// The record's collect clip of a phase: its name with "01", "02" or "03".
std::string Object_Clip(const Object_Info& info, int phase)
{
    static constexpr const char* NUMBER[3] = {"01", "02", "03"};
    return std::string(info.Get_ANI_Name, strnlen(info.Get_ANI_Name, sizeof(info.Get_ANI_Name))) + NUMBER[phase];
}

} // namespace

void Effect_Object::Init_Effect_Object(eng::Node* layer, eng::SpriteFrameCache*, Scene_Stage* scene)
{
    for (int i = 0; i < FLIGHTS; ++i) {
        m_Flight[i] = nullptr;
        m_Info[i] = nullptr;
    }
    m_Index.Turn_Reset();
    // without a parent or an owner the pool stays as if never initialised
    if (!layer || !scene)
        return;
    m_Layer = layer;
    m_Scene = scene;
}

void Effect_Object::Make_Effect_Object(const Object_Info* info, float x, float y)
{
    if (!m_Scene || !info)
        return;
    const int i = m_Index.Get();
    if (m_Info[i])
        Flight_Cut_Short(m_Flight[i], m_Scene, m_Info[i]->ID);
    G.Sound_Play(START_SOUND, false);
    m_Info[i] = info;
    if (m_Flight[i])
        m_Flight[i]->removeFromParent();
    // a name that cannot be a plain file name makes no skeleton at all
    char name[sizeof(info->SPR_Name) + 1] = {};
    std::memcpy(name, info->SPR_Name, sizeof(info->SPR_Name));
    m_Flight[i] = Flight_Node(m_Layer, name, i);
    m_Index.Next();
    Flight_Clip(m_Flight[i], Object_Clip(*info, 0));
    Flight_To_Centre(m_Flight[i], x, y, FLIGHT_TO_CENTRE, [this](eng::Node* n) { Callback_Object_Center_End(n); });
}

bool Effect_Object::Process(float)
{
    if (!m_Scene)
        return false;
    for (eng::Node* n : m_Flight)
        if (Flight_Shows(n))
            return true;
    return false;
}

void Effect_Object::Skip()
{
    if (!m_Scene)
        return;
    bool first = true;
    for (int i = 0; i < FLIGHTS; ++i)
        if (m_Info[i] && Flight_Skip(m_Flight[i], m_Scene, m_Info[i]->ID, first, true))
            first = false;
}

void Effect_Object::Callback_Object_Center_End(eng::Node* node)
{
    const Object_Info* info = Record(node);
    if (!info)
        return;
    Flight_Clip(node, Object_Clip(*info, 1));
    Flight_Hold(node, FLIGHT_AT_CENTRE, [this](eng::Node* n) { Callback_Object_Target_Start(n); });
}

void Effect_Object::Callback_Object_Target_Start(eng::Node* node)
{
    const Object_Info* info = Record(node);
    if (!info)
        return;
    Flight_Clip(node, Object_Clip(*info, 2));
    Flight_To_Goal(node, m_Scene, info->ID, FLIGHT_TO_GOAL, [this](eng::Node* n) { Callback_Object_End(n); });
}

void Effect_Object::Callback_Object_End(eng::Node* node)
{
    if (const Object_Info* info = Record(node))
        Flight_Land(node, m_Scene, info->ID);
}

const Object_Info* Effect_Object::Record(const eng::Node* node) const
{
    if (!m_Scene || !node)
        return nullptr;
    const int slot = node->getTag();
    return slot >= 0 && slot < FLIGHTS && m_Flight[slot] == node ? m_Info[slot] : nullptr;
}
