// Stands in for the start banner: records its calls; when the test says so,
// its start hands the stage over to play at once, as the banner's end does.
#include "stage_popups/Popup_Stage_Start.h"

#include "board/Stage.h"
#include "stage/Scene_Stage.h"
#include "support/doubles/Stage_Neighbours.h"

void Popup_Stage_Start::Init_Popup_Stage_Start(Scene_Stage* scene, eng::Node* layer, eng::SpriteFrameCache*)
{
    g_Neighbours.Stage_Start.Owner = scene;
    g_Neighbours.Stage_Start.Layer = layer;
    g_Neighbours.Log("Popup_Stage_Start::Init_Popup_Stage_Start");
}

void Popup_Stage_Start::On_Start()
{
    g_Neighbours.Log("Popup_Stage_Start::On_Start");
    Scene_Stage* scene = g_Neighbours.Stage_Start.Owner;
    if (!g_Neighbours.Stage_Start.Hand_Over || !scene)
        return;
    scene->Set_Run(true);
    scene->Get_Stage()->CHK_Booster_AD();
}

bool Popup_Stage_Start::CHK_Back_Key()
{
    g_Neighbours.Log("Popup_Stage_Start::CHK_Back_Key");
    return g_Neighbours.Stage_Start.Back_Key;
}

void Popup_Stage_Start::Set_Visible(bool show)
{
    g_Neighbours.Stage_Start.Visible = show;
    g_Neighbours.Log(Call_Text("Popup_Stage_Start::Set_Visible", show));
}

bool Popup_Stage_Start::Get_Visible()
{
    return g_Neighbours.Stage_Start.Visible;
}
