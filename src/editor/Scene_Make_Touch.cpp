// Until touch editing is built a touch changes nothing.
#include "editor/Scene_Make.h"

bool Scene_Make::onTouchBegan(eng::Touch*, eng::Event*)
{
    // not built yet: W4-23
    return false;
}

void Scene_Make::onTouchMoved(eng::Touch*, eng::Event*)
{
    // not built yet: W4-23
}

void Scene_Make::onTouchEnded(eng::Touch*, eng::Event*)
{
    // not built yet: W4-23
}

int Scene_Make::Mon_CHK(int, int)
{
    // not built yet: W4-23
    return -1;
}
