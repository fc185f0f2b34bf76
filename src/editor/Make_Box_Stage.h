#pragma once
// The stage picker: a scrolling list of 1000 numbered cells, and a cancel
// bar. The map editor opens it to choose the map it loads; the lobby holds
// one too, built hidden, which nothing opens.
#include <cstdint>

#include "core/ui/SLOT_SLID.h"
#include "editor/Make_Box_Frame.h"
#include "platform/base/Types.h"

class Scene_Main;
class Scene_Make;

namespace eng {
class Label;
class Ref;
class Sprite;
}

class Make_Box_Stage : public Make_Box_Frame
{
public:
    static constexpr int CELL_COUNT = 1000;

    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Make_Box_Stage() = default;
    ~Make_Box_Stage() override = default;

    // Exactly one owner: the lobby or the editor. Builds the picker hidden.
    void Init_Make_Box_Stage(Scene_Main* lobby, Scene_Make* editor);
    void Set_Visible(bool show);
    bool Get_Visible();
    void Set_Run(bool run);
    void Process(float dt);
    // A touch on the cancel bar closes the picker and gives the owner its
    // input back. Down and up move the point into the scrolled list, in place.
    void Touch_Down(eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    // A release on the cell the touch began on picks that stage.
    void Touch_Up(eng::Vec2& p);
    void Callback_Cancle(eng::Ref* sender);

protected:
    struct Cell
    {
        eng::Sprite* Spr = nullptr;
        eng::Label* TTF = nullptr;
    };

    Scene_Main* m_Lobby = nullptr;
    SLOT_SLID m_Slid;
    eng::Sprite* m_Cancel_Bar = nullptr;
    Cell m_Cell[CELL_COUNT];
    float m_Touch_Y = 0;
    int32_t m_Pending = -1;
};
