// Stands in for the item shop: records its calls, answers as the test says.
#include "store/Popup_Shop_Item.h"

#include "support/doubles/Stage_Neighbours.h"

// Records calls on the shop and keeps the ready popup, stage and lobby it was given in the
// g_Neighbours state for this object. Visible and Visible_Sub are separate flags: Set_Visible
// writes the first, while the second is only read here.
void Popup_Shop_Item::Init_Popup_Shop_Item(Popup_Ready* ready, Scene_Stage* stage, Scene_Main* lobby)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Ready = ready;
    d.Stage = stage;
    d.Lobby = lobby;
    g_Neighbours.Record(this, "Popup_Shop_Item::Init_Popup_Shop_Item");
}

void Popup_Shop_Item::Set_Visible(bool show, int32_t item)
{
    g_Neighbours.State(this).Visible = show;
    g_Neighbours.Record(this, Call_Text("Popup_Shop_Item::Set_Visible", show, item));
}

bool Popup_Shop_Item::Get_Visible()
{
    return g_Neighbours.State(this).Visible;
}

// Reads Visible_Sub, as Get_Visible_Sub does, so after Set_Visible(true, 1) Get_Visible answers
// true while this answer is unchanged.
bool Popup_Shop_Item::Is_Visible()
{
    return g_Neighbours.State(this).Visible_Sub;
}

bool Popup_Shop_Item::Get_Visible_Sub()
{
    return g_Neighbours.State(this).Visible_Sub;
}

void Popup_Shop_Item::Process(float)
{
    g_Neighbours.Record(this, "Popup_Shop_Item::Process");
}

void Popup_Shop_Item::Touch_Down(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_Shop_Item::Touch_Down", p));
}

void Popup_Shop_Item::Touch_Move(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_Shop_Item::Touch_Move", p));
}

void Popup_Shop_Item::Touch_Up(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_Shop_Item::Touch_Up", p));
}

// Not tied to the touch methods above: recording a touch does not change Touch_Use.
bool Popup_Shop_Item::Get_Touch_Use()
{
    return g_Neighbours.State(this).Touch_Use;
}

bool Popup_Shop_Item::CHK_Back_Key()
{
    g_Neighbours.Record(this, "Popup_Shop_Item::CHK_Back_Key");
    return g_Neighbours.State(this).Back_Key;
}

// Grants no item and leaves the state alone; the sender is ignored.
void Popup_Shop_Item::Callback_Buy(eng::Ref*)
{
    g_Neighbours.Record(this, "Popup_Shop_Item::Callback_Buy");
}

// Leaves Visible as it was, so hiding this way is seen in the record and not through Get_Visible.
void Popup_Shop_Item::Set_Hide(bool hide)
{
    g_Neighbours.Record(this, Call_Text("Popup_Shop_Item::Set_Hide", hide));
}

void Popup_Shop_Item::Set_Gold(int32_t gold)
{
    g_Neighbours.Record(this, Call_Number("Popup_Shop_Item::Set_Gold", gold));
}
