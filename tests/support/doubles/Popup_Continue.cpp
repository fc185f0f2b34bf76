// Stands in for the continue popup: records its calls, answers as the test says.
#include "stage_popups/Popup_Continue.h"

#include "support/doubles/Stage_Neighbours.h"

// Logs calls and keeps the popup's state in the single g_Neighbours.Continue entry, not in one
// looked up by object, so two instances would share owner, visibility and answers. Get_Visible and
// Get_Touch_Use read that entry without logging.
void Popup_Continue::Init_Popup_Continue(Scene_Stage* scene)
{
    g_Neighbours.Continue.Owner = scene;
    g_Neighbours.Log("Popup_Continue::Init_Popup_Continue");
}

void Popup_Continue::Set_Visible(bool show)
{
    g_Neighbours.Continue.Visible = show;
    g_Neighbours.Log(Call_Text("Popup_Continue::Set_Visible", show));
}

bool Popup_Continue::Get_Visible()
{
    return g_Neighbours.Continue.Visible;
}

// Keeps the latest dt in Step, because the log line carries the name alone; a second tick
// overwrites the first.
void Popup_Continue::Process(float dt)
{
    g_Neighbours.Continue.Step = dt;
    g_Neighbours.Log("Popup_Continue::Process");
}

void Popup_Continue::Touch_Down(const eng::Vec2& p)
{
    g_Neighbours.Log(Call_Text("Popup_Continue::Touch_Down", p));
}

void Popup_Continue::Touch_Move(const eng::Vec2& p)
{
    g_Neighbours.Log(Call_Text("Popup_Continue::Touch_Move", p));
}

void Popup_Continue::Touch_Up(const eng::Vec2& p)
{
    g_Neighbours.Log(Call_Text("Popup_Continue::Touch_Up", p));
}

// Hiding is logged but does not touch Visible, so Get_Visible still answers true for a popup that
// was shown and then hidden this way.
void Popup_Continue::Set_Hide(bool hide)
{
    g_Neighbours.Log(Call_Text("Popup_Continue::Set_Hide", hide));
}

bool Popup_Continue::Get_Touch_Use()
{
    return g_Neighbours.Continue.Touch_Use;
}

bool Popup_Continue::CHK_Back_Key()
{
    g_Neighbours.Log("Popup_Continue::CHK_Back_Key");
    return g_Neighbours.Continue.Back_Key;
}
