// Stands in for the picture chooser: records its calls, answers as the test says.
#include "social/Popup_My_Pic.h"

#include "support/doubles/Stage_Neighbours.h"

// Records calls on the chooser and keeps its lobby, visibility and the option popup it was given
// in the g_Neighbours state for this object. The option pointer is stored but not called from
// here.
void Popup_My_Pic::Init_Popup_My_Pic(Scene_Main* lobby, Popup_Option* option)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Lobby = lobby;
    d.Option = option;
    g_Neighbours.Record(this, "Popup_My_Pic::Init_Popup_My_Pic");
}

void Popup_My_Pic::Set_Visible(bool show)
{
    g_Neighbours.State(this).Visible = show;
    g_Neighbours.Record(this, Call_Text("Popup_My_Pic::Set_Visible", show));
}

// Follows the last Set_Visible, whatever touches or back-key presses came in between, since those
// leave Visible alone.
bool Popup_My_Pic::Get_Visible()
{
    return g_Neighbours.State(this).Visible;
}

void Popup_My_Pic::Process(float)
{
    g_Neighbours.Record(this, "Popup_My_Pic::Process");
}

void Popup_My_Pic::Touch_Down(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_My_Pic::Touch_Down", p));
}

void Popup_My_Pic::Touch_Move(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_My_Pic::Touch_Move", p));
}

void Popup_My_Pic::Touch_Up(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_My_Pic::Touch_Up", p));
}

// A true answer does not hide the chooser; Visible changes through Set_Visible.
bool Popup_My_Pic::CHK_Back_Key()
{
    g_Neighbours.Record(this, "Popup_My_Pic::CHK_Back_Key");
    return g_Neighbours.State(this).Back_Key;
}
