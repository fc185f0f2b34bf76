// Until the tutorial is built it stays on page 0: no page shows, every touch
// and every swap is allowed, and the start banner places the boosters itself.
#include "stage/SS_Tutorial.h"

bool SS_Tutorial::CHK_Tutorial(int32_t)
{
    // not built yet: W2-19
    return false;
}

void SS_Tutorial::Tutorial_Loading(eng::Node*)
{
    // not built yet: W2-19
}

void SS_Tutorial::Init_SS_Tutorial(Scene_Stage* scene, Stage* stage, eng::Node* layer, int32_t number)
{
    m_Scene = scene;
    m_Stage = stage;
    m_Layer = layer;
    m_Number = number;
    m_Page = 0;
    m_Slide_Time = 0.25f;
    // not built yet: W2-19 (a tutorial stage's first page)
}

int32_t SS_Tutorial::Get_Tutorial_Page()
{
    // not built yet: W2-19
    return 0;
}

bool SS_Tutorial::Is_Tutorial()
{
    // not built yet: W2-19
    return false;
}

bool SS_Tutorial::Is_Tutorial_Block(uint8_t, uint8_t)
{
    // not built yet: W2-19
    return true;
}

bool SS_Tutorial::Is_Tutorial_Block_Move(uint8_t, uint8_t)
{
    // not built yet: W2-19
    return true;
}

void SS_Tutorial::CHK_Match_End()
{
    // not built yet: W2-19
}

void SS_Tutorial::Touch_Down(const eng::Vec2&)
{
    // not built yet: W2-19
}

void SS_Tutorial::Callback_Close(eng::Ref*)
{
    // not built yet: W2-19
}

void SS_Tutorial::Page(int32_t)
{
    // not built yet: W2-19
}

void SS_Tutorial::Next_Page()
{
    // not built yet: W2-19
}

void SS_Tutorial::Set_Character(int32_t, int32_t)
{
    // not built yet: W2-19
}

void SS_Tutorial::Set_Empty(int32_t, int32_t, bool)
{
    // not built yet: W2-19
}

void SS_Tutorial::Set_Finger(int32_t, int32_t, int32_t)
{
    // not built yet: W2-19
}

void SS_Tutorial::Tuto_Sound(const char*)
{
    // not built yet: W2-19
}

void SS_Tutorial::Move_Count_In()
{
    // not built yet: W2-19
}

void SS_Tutorial::Move_Count_Out()
{
    // not built yet: W2-19
}

void SS_Tutorial::Move_Item_In(int32_t)
{
    // not built yet: W2-19
}

void SS_Tutorial::Move_Item_Out(int32_t)
{
    // not built yet: W2-19
}

void SS_Tutorial::Callback_Move_Count_Center(eng::Node*)
{
    // not built yet: W2-19
}

void SS_Tutorial::Callback_Move_Count_End(eng::Node*)
{
    // not built yet: W2-19
}

void SS_Tutorial::Callback_Move_Item_Center(eng::Node*)
{
    // not built yet: W2-19
}

void SS_Tutorial::Callback_Move_Item_End(eng::Node*)
{
    // not built yet: W2-19
}
