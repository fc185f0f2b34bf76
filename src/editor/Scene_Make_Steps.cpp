// Until the editor's screen is built its steps, areas and buttons do nothing.
#include "editor/Scene_Make.h"

void Scene_Make::Set_Step(int)
{
    // not built yet: W4-18
}

void Scene_Make::Set_Area(int)
{
    // not built yet: W4-18
}

void Scene_Make::Apply()
{
    // not built yet: W4-18
}

void Scene_Make::Box_Result(int)
{
    // not built yet: W4-18
}

void Scene_Make::Set_Run(bool)
{
    // not built yet: W4-18
}

void Scene_Make::Mon_Visible(int)
{
    // not built yet: W4-18
}

void Scene_Make::Mon_Refrash()
{
    // not built yet: W4-18
}

void Scene_Make::Tile_Refresh()
{
    // not built yet: W4-18
}

void Scene_Make::Object_Refresh()
{
    // not built yet: W4-18
}

void Scene_Make::All_Direction_Off()
{
    // not built yet: W4-18
}

void Scene_Make::updateTime_Process(float)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Close(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Shape_Slot(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Shape_Block(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Shape_Connect(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Shape_Box(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Shape_Slot_Count(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Shape_Block_Count(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Shape_Connect_Count(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Shape_Box_Count(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Direction_Left(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Direction_Right(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Direction_Up(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Direction_Down(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Set_Info(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Mon_Left(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Mon_Right(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Mon_List(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_BG_Select(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_BG_Del(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Object(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Match_Mode(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Load(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Save(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Area(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Area_Left(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Area_Right(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Step_Left(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::Callback_Step_Right(eng::Ref*)
{
    // not built yet: W4-18
}

void Scene_Make::onKeyReleased(int, eng::Event*)
{
    // not built yet: W4-18
}
