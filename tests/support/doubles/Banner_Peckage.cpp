// Stands in for the package banner: records its calls, answers as the test says.
#include "store/Banner_Peckage.h"

#include "support/doubles/Stage_Neighbours.h"

void Banner_Peckage::Init_Banner_Peckage(eng::Node* layer)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Layer = layer;
    g_Neighbours.Record(this, "Banner_Peckage::Init_Banner_Peckage");
}

void Banner_Peckage::Set_Visible(bool show, int32_t kind)
{
    g_Neighbours.State(this).Visible = show;
    g_Neighbours.Record(this, Call_Text("Banner_Peckage::Set_Visible", show, kind));
}

void Banner_Peckage::Process(float)
{
    g_Neighbours.Record(this, "Banner_Peckage::Process");
}

void Banner_Peckage::Touch_Down(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Banner_Peckage::Touch_Down", p));
}
