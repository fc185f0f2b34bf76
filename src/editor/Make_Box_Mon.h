#pragma once
// The monster chooser inside the monster list: one row per record of the
// monster table, made at its first show.
#include <cstdint>
#include <memory>

#include "editor/Make_Box_Row.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

class Ex_Menu;
class Make_Box_Mon_List;

namespace eng {
class LayerColor;
class Node;
class Ref;
}

class Make_Box_Mon : public eng::Layer
{
public:
    Make_Box_Mon() = default;
    ~Make_Box_Mon() override = default;

    void Init_Make_Box_Mon(eng::Node* parent, Make_Box_Mon_List* owner);
    void Set_Visible(bool show);
    bool Get_Visible();
    void Set_Run(bool run);
    void Process(float dt);
    bool Touch_Down(eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(eng::Vec2& p);
    // The selected row, or null.
    Make_Box_Row* Get_MON_SLOT();
    void Callback_Mon_Add(eng::Ref* sender);
    void Callback_Close(eng::Ref* sender);

protected:
    Make_Box_Mon_List* m_Owner = nullptr;
    eng::LayerColor* m_Backdrop = nullptr;
    eng::Layer* m_Content = nullptr;
    Ex_Menu* m_Menu = nullptr;
    bool m_Run = false;
    std::unique_ptr<Make_Box_Row[]> m_Row;
    int32_t m_Row_Count = 0;
    int32_t m_Select = -1;
};
