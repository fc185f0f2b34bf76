// Stands in for the gold shop: records its calls, answers as the test says.
#include "store/Popup_Shop_Gold.h"

#include "stage_popups/Popup_Booster_Random.h"
#include "stage_popups/Popup_Continue.h"
#include "support/doubles/Stage_Neighbours.h"

// Records calls on the shop and keeps its owners, layer and visibility in the g_Neighbours state
// for this object. Showing or hiding it also reaches out to one of its owners, so Init must come
// before Set_Visible for the right popup to be told.
void Popup_Shop_Gold::Init_Popup_Shop_Gold(const Shop_Ower_Info& owner, eng::Node* layer)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Owners = owner;
    d.Layer = layer;
    g_Neighbours.Record(this, "Popup_Shop_Gold::Init_Popup_Shop_Gold");
}

// The shop's own flag and record come before the owner is told. The continue popup takes
// precedence: if both owners are set, the booster box gets no call. With neither set, the shop
// just changes its own state.
void Popup_Shop_Gold::Set_Visible(bool show)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Visible = show;
    g_Neighbours.Record(this, Call_Text("Popup_Shop_Gold::Set_Visible", show));
    // As the shop does: the continue popup and the booster box step aside while it shows.
    if (d.Owners.Owner_Continue)
        d.Owners.Owner_Continue->Set_Hide(show);
    else if (d.Owners.Owner_Booster_Random)
        d.Owners.Owner_Booster_Random->Set_Hide(show);
}

bool Popup_Shop_Gold::Get_Visible()
{
    return g_Neighbours.State(this).Visible;
}

void Popup_Shop_Gold::Process(float)
{
    g_Neighbours.Record(this, "Popup_Shop_Gold::Process");
}

void Popup_Shop_Gold::Touch_Down(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_Shop_Gold::Touch_Down", p));
}

void Popup_Shop_Gold::Touch_Move(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_Shop_Gold::Touch_Move", p));
}

void Popup_Shop_Gold::Touch_Up(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_Shop_Gold::Touch_Up", p));
}

bool Popup_Shop_Gold::CHK_Back_Key()
{
    g_Neighbours.Record(this, "Popup_Shop_Gold::CHK_Back_Key");
    return g_Neighbours.State(this).Back_Key;
}

// The amount is recorded but not stored, so there is no balance to read back.
void Popup_Shop_Gold::Set_Gold(int32_t gold)
{
    g_Neighbours.Record(this, Call_Number("Popup_Shop_Gold::Set_Gold", gold));
}

// Does not block anything: later touches are recorded just the same after the buttons are turned
// off.
void Popup_Shop_Gold::Btn_Enable(bool on)
{
    g_Neighbours.Record(this, Call_Text("Popup_Shop_Gold::Btn_Enable", on));
}
