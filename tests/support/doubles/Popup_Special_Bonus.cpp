// Stands in for the special-bonus offer: records its calls and, as the offer
// does, steps its fail popup aside while it shows and closes on the back key;
// a test may keep it from opening. A hidden offer answers the back key as the
// test says.
#include "store/Popup_Special_Bonus.h"

#include "stage_popups/Popup_Fail.h"
#include "support/doubles/Stage_Neighbours.h"

void Popup_Special_Bonus::Init_Popup_Special_Bonus(Popup_Fail* fail, eng::Node* layer)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Fail = fail;
    d.Layer = layer;
    g_Neighbours.Record(this, "Popup_Special_Bonus::Init_Popup_Special_Bonus");
}

void Popup_Special_Bonus::Set_Visible(bool show)
{
    Neighbour_State& d = g_Neighbours.State(this);
    g_Neighbours.Record(this, Call_Text("Popup_Special_Bonus::Set_Visible", show));
    if (show && d.Stays_Hidden)
        return;
    d.Visible = show;
    if (d.Fail)
        d.Fail->Set_Hide(show);
}

bool Popup_Special_Bonus::Get_Visible()
{
    return g_Neighbours.State(this).Visible;
}

bool Popup_Special_Bonus::CHK_Back_Key()
{
    g_Neighbours.Record(this, "Popup_Special_Bonus::CHK_Back_Key");
    Neighbour_State& d = g_Neighbours.State(this);
    if (d.Visible) {
        Set_Visible(false);
        return true;
    }
    return d.Back_Key;
}
