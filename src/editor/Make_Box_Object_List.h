#pragma once
// The object list: one row per record of the object table; a tap picks a row
// and closes the list.
#include <cstdint>
#include <memory>

#include "editor/Make_Box_Frame.h"
#include "editor/Make_Box_Row.h"
#include "platform/base/Types.h"

namespace eng {
class Layer;
class Node;
class Ref;
}

class Make_Box_Object_List : public Make_Box_Frame
{
public:
    Make_Box_Object_List() = default;
    ~Make_Box_Object_List() override = default;

    void Init_Make_Box_Object_List(eng::Node* parent, Scene_Make* owner);
    void Set_Visible(bool show);
    bool Get_Visible();
    void Set_Run(bool run);
    void Process(float dt);
    bool Touch_Down(eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(eng::Vec2& p);
    Make_Box_Row* GeT_OBJECT_SLOT(int i);
    // The current row, or null.
    Make_Box_Row* Current_OBJECT_SLOT();
    eng::Layer* Get_Layer() const { return m_Content; }
    void Callback_Close(eng::Ref* sender);

protected:
    std::unique_ptr<Make_Box_Row[]> m_Row;
    int32_t m_Row_Count = 0;
    int32_t m_Current = -1;
};
