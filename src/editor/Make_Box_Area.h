#pragma once
// The area layout box: six area tiles, each at home on the play field's
// 3 x 2 grid or in the order column; OK hands the order to the editor.
#include <cstdint>

#include "editor/Make_Box_Frame.h"
#include "platform/base/Types.h"

namespace eng {
class Label;
class Node;
class Ref;
class Sprite;
}

class Make_Box_Area : public Make_Box_Frame
{
public:
    Make_Box_Area() = default;
    ~Make_Box_Area() override = default;

    void Init_Make_Box_Area(eng::Node* parent, Scene_Make* owner);
    void Set_Visible(bool show);
    bool Get_Visible();
    void Set_Run(bool run);
    void Process(float dt);
    void Touch_Down(eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(eng::Vec2& p);
    void Callback_Yes(eng::Ref* sender);
    void Callback_No(eng::Ref* sender);
    // Order entry k: an area number, or -1.
    int Get_Select(int k) const { return m_Order[k]; }

protected:
    eng::Sprite* m_Home_Slot[6] = {};
    eng::Sprite* m_Order_Slot[6] = {};
    eng::Sprite* m_Tile[6] = {};
    eng::Label* m_Tile_TTF[6] = {};
    int32_t m_Home[6] = {0, 1, 2, 3, 4, 5};
    int32_t m_Order[6] = {-1, -1, -1, -1, -1, -1};
};
