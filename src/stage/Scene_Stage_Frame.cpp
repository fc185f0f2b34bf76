// The stage scene's frame loop, its touch and back-key routing, its answer to
// the application going to the background, and the input switches.
#include "stage/Scene_Stage.h"

bool Scene_Stage::onTouchBegan(eng::Touch*, eng::Event*)
{
    // not built yet: W2-03 (the touch is not claimed)
    return false;
}

void Scene_Stage::onTouchMoved(eng::Touch*, eng::Event*)
{
    // not built yet: W2-03
}

void Scene_Stage::onTouchEnded(eng::Touch*, eng::Event*)
{
    // not built yet: W2-03
}

void Scene_Stage::onKeyReleased(int, eng::Event*)
{
    // not built yet: W2-03
}

void Scene_Stage::updateTime_Process(float)
{
    // not built yet: W2-03
}

void Scene_Stage::Background()
{
    // not built yet: W2-03 (the pause popup opens here)
}

void Scene_Stage::Set_Run(bool)
{
    // not built yet: W2-03
}

void Scene_Stage::Set_Run_Menu(bool)
{
    // not built yet: W2-03
}

void Scene_Stage::Set_Hide(bool)
{
    // not built yet: W2-03
}

bool Scene_Stage::Get_Match_Ready_Wait()
{
    return Busy;
}

bool Scene_Stage::Get_Explosion()
{
    return Explosion;
}

bool Scene_Stage::Get_Popup_Pause_Visible()
{
    return m_Popup_Pause.Get_Visible();
}

void Scene_Stage::Set_Connecting(bool)
{
    // not built yet: W2-03
}

void Scene_Stage::Set_Explosion(bool on)
{
    Explosion = on;
}

void Scene_Stage::On_Pause()
{
    // not built yet: W2-03
}
