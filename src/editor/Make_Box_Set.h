#pragma once
// The stage header form: eleven fields (three goals with their counts, the
// block kinds, the moves, the three star scores) typed on a digit pad.
#include <cstdint>

#include "editor/Make_Box_Frame.h"
#include "platform/base/Types.h"

namespace eng {
class Label;
class Node;
class Ref;
class Sprite;
}

class Make_Box_Set : public Make_Box_Frame
{
public:
    static constexpr int FIELD_COUNT = 11;
    static constexpr int KEY_COUNT = 11;

    Make_Box_Set() = default;
    ~Make_Box_Set() override = default;

    void Init_Make_Box_Set(eng::Node* parent, Scene_Make* owner);
    void Set_Visible(bool show);
    bool Get_Visible();
    void Set_Run(bool run);
    void Process(float dt);
    void Touch_Down(eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(eng::Vec2& p);
    void Callback_Yes(eng::Ref* sender);
    void Callback_No(eng::Ref* sender);

protected:
    eng::Sprite* m_Field[FIELD_COUNT] = {};
    eng::Label* m_Field_TTF[FIELD_COUNT] = {};
    eng::Label* m_Row_TTF[9] = {};
    int32_t m_Select = -1;
    eng::Sprite* m_Key[KEY_COUNT] = {};
    eng::Label* m_Key_TTF[KEY_COUNT] = {};
    eng::Label* m_Legend[6] = {};
};
