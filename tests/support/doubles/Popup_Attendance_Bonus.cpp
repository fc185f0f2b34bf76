// Stands in for the attendance calendar: records its calls, answers as the test says.
#include "store/Popup_Attendance_Bonus.h"

#include "support/doubles/Stage_Neighbours.h"

// Turns calls on the popup into records in g_Neighbours, with state looked up by this object.
// Visibility follows the last Set_Visible, and the back-key answer is read from state that no
// method here writes. Init takes no layer, so only Lobby is stored.
void Popup_Attendance_Bonus::Init_Popup_Attendance_Bonus(Scene_Main* lobby)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Lobby = lobby;
    g_Neighbours.Record(this, "Popup_Attendance_Bonus::Init_Popup_Attendance_Bonus");
}

void Popup_Attendance_Bonus::Set_Visible(bool show)
{
    g_Neighbours.State(this).Visible = show;
    g_Neighbours.Record(this, Call_Text("Popup_Attendance_Bonus::Set_Visible", show));
}

bool Popup_Attendance_Bonus::Get_Visible()
{
    return g_Neighbours.State(this).Visible;
}

bool Popup_Attendance_Bonus::CHK_Back_Key()
{
    g_Neighbours.Record(this, "Popup_Attendance_Bonus::CHK_Back_Key");
    return g_Neighbours.State(this).Back_Key;
}

// The sender is ignored and Visible stays as it was, so pressing OK does not close the popup here.
void Popup_Attendance_Bonus::Callback_Ok(eng::Ref*)
{
    g_Neighbours.Record(this, "Popup_Attendance_Bonus::Callback_Ok");
}
