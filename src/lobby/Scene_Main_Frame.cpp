// The lobby's frame, its input routing and the switches its popups use.
#include "lobby/Scene_Main.h"

void Scene_Main::updateTime_Process(float)
{
    // not built yet: the lobby's frame and input routing (W2-48)
}

bool Scene_Main::onTouchBegan(eng::Touch*, eng::Event*)
{
    // not built yet: the lobby's frame and input routing (W2-48)
    return false;
}

void Scene_Main::onTouchMoved(eng::Touch*, eng::Event*)
{
    // not built yet: the lobby's frame and input routing (W2-48)
}

void Scene_Main::onTouchEnded(eng::Touch*, eng::Event*)
{
    // not built yet: the lobby's frame and input routing (W2-48)
}

void Scene_Main::onKeyReleased(int, eng::Event*)
{
    // not built yet: the lobby's frame and input routing (W2-48)
}

bool Scene_Main::isPopup()
{
    // not built yet: the lobby's frame and input routing (W2-48)
    return false;
}

void Scene_Main::Set_Run(bool)
{
    // not built yet: the lobby's frame and input routing (W2-48)
}

void Scene_Main::Set_Visible(bool, bool)
{
    // not built yet: the lobby's frame and input routing (W2-48)
}

void Scene_Main::Set_Camera_Mode(bool)
{
    // not built yet: the lobby's frame and input routing (W2-48)
}

void Scene_Main::Callback_CHK_Back_Key(eng::Node*)
{
    // not built yet: the lobby's frame and input routing (W2-48)
}

void Scene_Main::Callback_Quit(eng::Ref*)
{
    // not built yet: the lobby's frame and input routing (W2-48)
}
