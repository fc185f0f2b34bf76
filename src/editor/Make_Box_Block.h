#pragma once
// The block palette of the map editor's block step: a page of block
// pictures; a touch on one closes it with that code.
#include <cstdint>

#include "editor/Make_Box_Frame.h"
#include "platform/base/Types.h"

namespace eng {
class Label;
class Node;
class Ref;
class Sprite;
class SpriteFrameCache;
}

class Make_Box_Block : public Make_Box_Frame
{
public:
    static constexpr int CELL_COUNT = 64;

    Make_Box_Block() = default;
    ~Make_Box_Block() override = default;

    void Init_Make_Box_Block(eng::Node* parent, Scene_Make* owner);
    void Set_Type(int page);
    void Set_Visible(bool show);
    bool Get_Visible();
    void Set_Run(bool run);
    void Process(float dt);
    // True when the touch hit a shown cell and closed the palette.
    bool Touch_Down(eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(eng::Vec2& p);
    int Get_Select() const { return m_Select; }
    void Callback_No(eng::Ref* sender);

protected:
    eng::SpriteFrameCache* m_Sprite_Cache = nullptr;
    eng::Sprite* m_Cell[CELL_COUNT] = {};
    eng::Label* m_Cell_TTF[CELL_COUNT] = {};
    int32_t m_Page = 1;
    int32_t m_Select = -1;
};
