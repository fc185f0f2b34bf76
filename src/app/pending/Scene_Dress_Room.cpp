// Placeholder until the dress room is built: a tap or the back key goes back
// to a new lobby, as its back button does, saving nothing.
#include "avatar/Scene_Dress_Room.h"

#include "core/Scene_Replace.h"
#include "core/ui/Pending_Screen.h"
#include "lobby/Scene_Main.h"

bool Scene_Dress_Room::init()
{
    if (!eng::Layer::init())
        return false;
    Pending_Screen(this, "Scene_Dress_Room", "The dress room is not built yet.", [this] { Callback_Back(nullptr); });
    return true;
}

void Scene_Dress_Room::Callback_Back(eng::Ref*)
{
    Scene_Replace(New_Zeroed<Scene_Main>());
}

// Nothing of the room shows, so its shop has nothing to hide or refresh.
void Scene_Dress_Room::Set_Hide(bool) {}

void Scene_Dress_Room::Popup_Retrun(int32_t) {}

void Scene_Dress_Room::Set_Gold(int32_t) {}
