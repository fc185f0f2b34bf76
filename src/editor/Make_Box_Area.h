#pragma once
// The area layout box: six area tiles, each at home on the play field's
// 3 x 2 grid or in the order column; a tap on a home slot moves its tile to
// the first free order slot, a tap on an order slot sends its tile home. OK
// hands the order to the editor when it starts at the top and has no gap.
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
    static constexpr int SLOTS = 6;

    Make_Box_Area() = default;
    ~Make_Box_Area() override = default;

    void Init_Make_Box_Area(eng::Node* parent, Scene_Make* owner);
    // Showing loads the editor's current order.
    void Set_Visible(bool show);
    void Touch_Down(eng::Vec2& p);
    void Callback_Yes(eng::Ref* sender);
    // Order entry k: an area number, or -1.
    int Get_Select(int k) const { return k >= 0 && k < SLOTS ? m_Order[k] : -1; }

protected:
    // Area n's tile onto order slot k, or home for k -1.
    void Place_Tile(int n, int k);

    eng::Sprite* m_Home_Slot[SLOTS] = {};
    eng::Sprite* m_Order_Slot[SLOTS] = {};
    eng::Sprite* m_Tile[SLOTS] = {};
    eng::Label* m_Tile_TTF[SLOTS] = {};
    int32_t m_Home[SLOTS] = {0, 1, 2, 3, 4, 5};
    int32_t m_Order[SLOTS] = {-1, -1, -1, -1, -1, -1};
};
