// Stands in for the hammer popup: keeps the hammer report and hands the
// touch-down on to the running stage's board.
#include "stage_popups/Popup_Item_Use.h"

#include "core/_G.h"
#include "stage/Scene_Stage.h"

int32_t Popup_Item_Use::Get_Item_Use()
{
    return m_Item_Use;
}

void Popup_Item_Use::Set_Item_Use(int32_t v)
{
    m_Item_Use = v;
}

Slot* Popup_Item_Use::Touch_Down(eng::Vec2& p)
{
    if (!G.Cur_Scene_Stage)
        return nullptr;
    return G.Cur_Scene_Stage->Get_Stage()->Touch_Down(p);
}
