#pragma once
// The monster list: the ten monster slots of the current area; "추가" fills
// the first free one through the chooser, a double tap frees one.
#include <cstdint>

#include "core/data/Map_Info.h"
#include "editor/Make_Box_Frame.h"
#include "editor/Make_Box_Mon.h"
#include "editor/Make_Box_Row.h"
#include "platform/base/Types.h"

namespace eng {
class Layer;
class Node;
class Ref;
}

class Make_Box_Mon_List : public Make_Box_Frame
{
public:
    Make_Box_Mon_List() = default;
    ~Make_Box_Mon_List() override = default;

    void Init_Make_Box_Mon_List(eng::Node* parent, Scene_Make* owner);
    void Set_Visible(bool show);
    bool Get_Visible();
    void Set_Run(bool run);
    void Process(float dt);
    bool Touch_Down(eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(eng::Vec2& p);
    void Refrash_List();
    void Mon_Add();
    Make_Box_Row* GeT_MON_SLOT(int k) { return &m_Slot[k]; }
    eng::Layer* Get_Layer() const { return m_Content; }
    void Callback_Mon_Add(eng::Ref* sender);
    void Callback_Close(eng::Ref* sender);

protected:
    Make_Box_Mon m_Mon;
    Make_Box_Row m_Slot[MAP_MONSTER_MAX];
    int32_t m_Select = -1;
    float m_Tap_Timer = 0;
};
