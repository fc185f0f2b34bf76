// Stage: the board-wide questions about monsters.
#include "board/Area.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "board/Stage.h"

// Gives the slot back only when it holds a block of the asked kind. An index above 80, a null
// area, an empty slot or another kind gives null.
Slot* Stage::Get_Slot(int index, int kind)
{
    Area* a = Get_Area();
    if (index > 80 || !a)
        return nullptr;
    Slot* s = a->Get_Slot_Index(index, false);
    CBlock* b = s ? s->Get_Block() : nullptr;
    return b && b->Get_Kind() == kind ? s : nullptr;
}

int Stage::Mon_Count()
{
    int n = 0;
    for (int i = 0; i < m_Area_Count; ++i)
        n += m_Area[i].Mon_Count();
    return n;
}

// The first area that acts ends the loop, so the areas after it are not asked in that call.
bool Stage::Mon_Action()
{
    for (int i = 0; i < m_Area_Count; ++i)
        if (m_Area[i].Mon_Action())
            return true;
    return false;
}
