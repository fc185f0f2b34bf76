// Until the dress room's tutorial is built no page turns.
#include "avatar/Scene_Dress_Room.h"

void Scene_Dress_Room::Tuto_Page(int32_t)
{
    // not built yet: the dress-room tutorial (avatar and dress room)
}
