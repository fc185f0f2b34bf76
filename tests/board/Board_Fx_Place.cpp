/*
 * Rebuilds what an area holds from its text form: the area's live pool blocks are freed first,
 * then each filled cell becomes one block, its kind code split into the kind, fix, special and
 * life that Block_Add takes. Block_At reads back what stands on a cell.
 */
#include "Board_Fx_Place.h"

#include "support/board/Board_Text.h"
#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/_G.h"

void Place_Area(Stage& stage, Area& area, const std::string& text)
{
    // The pool belongs to the whole stage, so blocks of other areas are passed over.
    for (int i = 0; i < stage.Get_Block_Pool_Size(); ++i) {
        CBlock* b = stage.Get_Block_Pool(i);
        if (b && b->Get_State() != BLOCK_FREE && b->Get_Area() == &area)
            b->Set_State(BLOCK_FREE);
    }
    Area_Text t = Area_From_Text(text);
    for (int i = 0; i < AREA_CELLS; ++i) {
        const Cell_Text& c = t.Cell[i];
        Slot* s = area.Get_Slot_Index(i, false);
        if (!s || c.Kind == 0)
            continue;
        uint8_t kind = c.Kind, fix = 0, special = c.Special;
        int32_t life = 1;
        if (kind >= 10 && kind <= 19) {
            // The code carries the life: 14 gives life 5.
            life = kind - 9;
            kind = KIND_METAL;
            fix = 1;
        } else if (kind >= 90 && kind <= 94) {
            life = kind - 89;
            kind = KIND_ROCK;
            fix = 1;
        } else if (kind >= 140 && kind <= 142) {
            life = kind - 139;
            kind = KIND_STONE;
        } else if (kind == 80) {
            kind = 1;
            special = SPECIAL_COLOR_BOMB;
        } else if (kind >= 150 && kind <= 209) {
            // Tens pick the row and the last digit the column: 163 reads [1][3].
            life = G.Bomb_Time_Table[(kind - 150) / 10][kind % 10];
        }
        CBlock* b = stage.Block_Add(&area, s, kind, fix, special, life, s->Get_Pos_X(), s->Get_Pos_Y(), false);
        if (!b)
            continue;
        if (special)
            b->Make_Bomb();
        if (c.Cover) {
            b->Set_Overlap_Kind(c.Cover);
            // Covers in this range carry their life too: 112 gives 3.
            if (c.Cover >= 110 && c.Cover <= 119)
                b->Set_Life(c.Cover - 109, false);
        }
    }
}

CBlock* Block_At(Area& area, int col, int row)
{
    Slot* s = area.Get_Slot(col, row, true);
    return s ? s->Get_Block() : nullptr;
}
