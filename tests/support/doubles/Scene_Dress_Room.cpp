// Stands in for the dress room: records its calls and builds an empty layer,
// or fails to when the test says so.
#include "avatar/Scene_Dress_Room.h"

#include "support/doubles/Stage_Neighbours.h"

bool Scene_Dress_Room::init()
{
    g_Neighbours.Record(this, "Scene_Dress_Room::init");
    return !g_Neighbours.Dress_Room_Fails && eng::Layer::init();
}

void Scene_Dress_Room::Callback_Back(eng::Ref*)
{
    g_Neighbours.Record(this, "Scene_Dress_Room::Callback_Back");
}

void Scene_Dress_Room::Set_Hide(bool hide)
{
    g_Neighbours.Record(this, Call_Text("Scene_Dress_Room::Set_Hide", hide));
}

void Scene_Dress_Room::Popup_Retrun(int32_t type)
{
    g_Neighbours.Record(this, Call_Number("Scene_Dress_Room::Popup_Retrun", type));
}

void Scene_Dress_Room::Set_Gold(int32_t gold)
{
    g_Neighbours.Record(this, Call_Number("Scene_Dress_Room::Set_Gold", gold));
}

void Scene_Dress_Room::Tuto_Page(int32_t step)
{
    g_Neighbours.Record(this, Call_Number("Scene_Dress_Room::Tuto_Page", step));
}
