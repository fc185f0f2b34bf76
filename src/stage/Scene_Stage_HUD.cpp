// The stage scene's head-up display: stage label, moves, score, the bottom
// buttons and the reward-ad shuffle button. Until it is built the moves and
// the score are only kept, never drawn.
#include "stage/Scene_Stage.h"

void Scene_Stage::Set_Moves(int32_t moves, bool)
{
    // not built yet: W2-07 (the redraw and the alarm at five)
    Moves = moves;
}

int32_t Scene_Stage::Get_Moves()
{
    return Moves;
}

void Scene_Stage::Set_Moves_Only(int32_t moves)
{
    Moves = moves;
}

void Scene_Stage::Set_Moves_Pre(int32_t moves)
{
    // not built yet: W2-07 (the number drawn at once)
    Moves_Pre = moves;
}

int32_t Scene_Stage::Get_Moves_Pre()
{
    return Moves_Pre;
}

void Scene_Stage::Set_Score(int32_t score, bool)
{
    // not built yet: W2-07 (stars, gauge and label)
    Score = score;
}

int32_t Scene_Stage::Get_Score()
{
    return Score;
}

void Scene_Stage::Alarm_Move_Count()
{
    // not built yet: W2-07
}

void Scene_Stage::Game_Start()
{
    // not built yet: W2-07
}

void Scene_Stage::Block_Exchange()
{
    // not built yet: W2-07
}

void Scene_Stage::Callback_Pause(eng::Ref*)
{
    // not built yet: W2-07
}

void Scene_Stage::Callback_ITEM_00(eng::Ref*)
{
    // not built yet: W2-07
}

void Scene_Stage::Callback_ITEM_01(eng::Ref*)
{
    // not built yet: W2-07
}

void Scene_Stage::Callback_ITEM_02(eng::Ref*)
{
    // not built yet: W2-07
}

void Scene_Stage::Callback_AD_Suffle(eng::Ref*)
{
    // not built yet: W2-07
}

void Scene_Stage::Set_Bottom_Visible(bool)
{
    // not built yet: W2-07
}

void Scene_Stage::Set_Move_Visible(bool)
{
    // not built yet: W2-07
}

void Scene_Stage::Set_Item_Visible(int32_t, bool)
{
    // not built yet: W2-07
}

void Scene_Stage::Set_Shop(int32_t, int32_t)
{
    // not built yet: W2-07
}

void Scene_Stage::Callback_Moves_Add(eng::Node*)
{
    // not built yet: W2-07
}

void Scene_Stage::Load_Stage_Label()
{
    // not built yet: W2-07
}

void Scene_Stage::Load_Moves_Panel()
{
    // not built yet: W2-07
}

void Scene_Stage::Load_Bottom_Menu()
{
    // not built yet: W2-07 (Menu_Bottom stays null)
}

void Scene_Stage::Load_Score_Gage()
{
    // not built yet: W2-07
}

void Scene_Stage::Load_Alarm_Avatar()
{
    // not built yet: W2-07
}
