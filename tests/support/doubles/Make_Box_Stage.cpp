// Stands in for the stage picker: records its calls, answers as the test says.
#include "editor/Make_Box_Stage.h"

#include "support/doubles/Stage_Neighbours.h"

// Keeps both scenes in this object's entry of g_Neighbours, where a test can check what was
// passed.
void Make_Box_Stage::Init_Make_Box_Stage(Scene_Main* lobby, Scene_Make* editor)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Lobby = lobby;
    d.Editor = editor;
    g_Neighbours.Record(this, "Make_Box_Stage::Init_Make_Box_Stage");
}

void Make_Box_Stage::Set_Visible(bool show)
{
    g_Neighbours.State(this).Visible = show;
    g_Neighbours.Record(this, Call_Text("Make_Box_Stage::Set_Visible", show));
}

// Gives back the last value from Set_Visible, or one a test put into the state; the query itself
// is not recorded.
bool Make_Box_Stage::Get_Visible()
{
    return g_Neighbours.State(this).Visible;
}

void Make_Box_Stage::Process(float)
{
    g_Neighbours.Record(this, "Make_Box_Stage::Process");
}

// Touches are only recorded, with their point; the visible flag is not consulted, so a hidden
// picker records them too.
void Make_Box_Stage::Touch_Down(eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Make_Box_Stage::Touch_Down", p));
}

void Make_Box_Stage::Touch_Move(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Make_Box_Stage::Touch_Move", p));
}

void Make_Box_Stage::Touch_Up(eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Make_Box_Stage::Touch_Up", p));
}
