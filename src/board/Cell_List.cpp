/*
 * Works on a plain array of cells and its count, both owned by the caller, to look cells up and to
 * hide or destroy the blocks on them. The array stores row before column, while Area::Get_Slot
 * takes the column first.
 */
#include "board/Cell_List.h"

#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/CBlock.h"
#include "board/Slot.h"

bool Cells_Hold(const Board_Cell* cells, int count, int row, int col)
{
    for (int i = 0; i < count; ++i)
        if (cells[i].Row == row && cells[i].Col == col)
            return true;
    return false;
}

const Board_Cell* Cells_At(const Board_Cell* cells, int count, int i)
{
    if (i < 0 || i >= count)
        return nullptr;
    return &cells[i];
}

void Cells_Hide_Blocks(Area* area, const Board_Cell* cells, int count)
{
    for (int i = 0; i < count && area; ++i) {
        Slot* s = area->Get_Slot(cells[i].Col, cells[i].Row, true);
        if (CBlock* b = s ? s->Get_Block() : nullptr)
            b->SPR_Visible(false);
    }
}

void Cells_Destroy_Blocks(Area* area, Board_Cell* cells, int32_t& count)
{
    for (int i = 0; i < count && area; ++i) {
        Slot* s = area->Get_Slot(cells[i].Col, cells[i].Row, true);
        CBlock* b = s ? s->Get_Block() : nullptr;
        // Blocks in another state, such as falling ones, are left alone.
        if (b && b->Get_State() == BLOCK_REST)
            b->Set_State(BLOCK_DESTROY, 0);
        cells[i] = {0, 0};
    }
    // Runs even without an area, so the list always ends empty and the zeroed entries never match
    // cell (0, 0).
    count = 0;
}
