// Stands in for the special-bonus offer: records its calls, answers as the test says.
#include "store/Popup_Special_Bonus.h"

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
    g_Neighbours.State(this).Visible = show;
    g_Neighbours.Record(this, Call_Text("Popup_Special_Bonus::Set_Visible", show));
}

bool Popup_Special_Bonus::CHK_Back_Key()
{
    g_Neighbours.Record(this, "Popup_Special_Bonus::CHK_Back_Key");
    return g_Neighbours.State(this).Back_Key;
}
