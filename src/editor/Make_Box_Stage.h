#pragma once
// The stage picker: a scrolling list of numbered cells, and a cancel bar. The
// map editor opens it to choose the map it loads; the lobby holds one too,
// built hidden, which nothing opens.
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

class Scene_Main;
class Scene_Make;

class Make_Box_Stage : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Make_Box_Stage() = default;
    ~Make_Box_Stage() override = default;

    // Exactly one owner: the lobby or the editor. Builds the picker hidden.
    void Init_Make_Box_Stage(Scene_Main* lobby, Scene_Make* editor);
    void Set_Visible(bool show);
    bool Get_Visible();
    void Process(float dt);
    // A touch on the cancel bar closes the picker and gives the owner its
    // input back. Down and up move the point into the scrolled list, in place.
    void Touch_Down(eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    // A release on the cell the touch began on picks that stage.
    void Touch_Up(eng::Vec2& p);
};
