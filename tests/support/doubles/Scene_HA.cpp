// Stands in for the hidden-area map: records its calls and builds an empty layer.
#include "story/Scene_HA.h"

#include "support/doubles/Stage_Neighbours.h"

// Each method turns its call into text and files it in the shared g_Neighbours under this
// instance's own pointer, so that calls on two maps can be told apart. Showing or hiding also
// updates the state kept for that instance, before the call is recorded.
bool Scene_HA::init()
{
    g_Neighbours.Record(this, "Scene_HA::init");
    return eng::Layer::init();
}

void Scene_HA::Set_Run(bool run)
{
    g_Neighbours.Record(this, Call_Text("Scene_HA::Set_Run", run));
}

void Scene_HA::Set_Visible(bool show)
{
    g_Neighbours.State(this).Visible = show;
    g_Neighbours.Record(this, Call_Text("Scene_HA::Set_Visible", show));
}

void Scene_HA::Set_Gold(int32_t gold)
{
    g_Neighbours.Record(this, Call_Number("Scene_HA::Set_Gold", gold));
}

void Scene_HA::Set_Key(int32_t keys)
{
    g_Neighbours.Record(this, Call_Number("Scene_HA::Set_Key", keys));
}

void Scene_HA::Popup_Retrun(int32_t type)
{
    g_Neighbours.Record(this, Call_Number("Scene_HA::Popup_Retrun", type));
}

void Scene_HA::Callback_Back(eng::Ref*)
{
    g_Neighbours.Record(this, "Scene_HA::Callback_Back");
}
