// The hammer popup keeps its report word and hands the stage's touch-downs on
// to the board; the band, the hammers and their badges are not there yet, so
// it never opens and holds nothing.
#include "stage_popups/Popup_Item_Use.h"

#include "board/Stage.h"
#include "stage/Scene_Stage.h"

void Popup_Item_Use::Init_Popup_Item_Use(Scene_Stage* scene, eng::Node*, eng::MenuItem*, eng::MenuItem*, eng::MenuItem*)
{
    m_Scene = scene;
    m_Item_Use = 0;
    // not built yet: W2-50 (the hammer sprites, badges and count labels)
}

void Popup_Item_Use::Item_Touch(int32_t)
{
    // not built yet: W2-50
}

void Popup_Item_Use::Set_Visible(bool, int32_t)
{
    // not built yet: W2-50
}

bool Popup_Item_Use::Get_Visible()
{
    // not built yet: W2-50
    return false;
}

bool Popup_Item_Use::Get_Visible_Sub()
{
    // not built yet: W2-50
    return false;
}

bool Popup_Item_Use::isRuning()
{
    // not built yet: W2-50
    return false;
}

void Popup_Item_Use::Process(float)
{
    // not built yet: W2-50
}

Slot* Popup_Item_Use::Touch_Down(eng::Vec2& p)
{
    if (!m_Scene)
        return nullptr;
    // not built yet: W2-50 (the item shop first, the chosen hammer after)
    return m_Scene->Get_Stage()->Touch_Down(p);
}

void Popup_Item_Use::Touch_Move(const eng::Vec2&)
{
    // not built yet: W2-50
}

void Popup_Item_Use::Touch_Up(const eng::Vec2&)
{
    // not built yet: W2-50
}

bool Popup_Item_Use::Get_Touch_Use()
{
    // not built yet: W2-50
    return false;
}

bool Popup_Item_Use::CHK_Back_Key()
{
    // not built yet: W2-50
    return false;
}

void Popup_Item_Use::Set_Visible_Item(int32_t, bool)
{
    // not built yet: W2-50
}

int32_t Popup_Item_Use::Get_Item_Use()
{
    return m_Item_Use;
}

void Popup_Item_Use::Set_Item_Use(int32_t v)
{
    m_Item_Use = v;
}
