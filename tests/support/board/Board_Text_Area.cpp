/*
 * Reads a live area back into the text form's struct, slot by slot, so a test can compare or print
 * it. Slots that are absent or unused stay out of play.
 */
#include "Board_Text.h"

#include "board/Area.h"
#include "board/CBlock.h"
#include "board/ICE.h"
#include "board/JAM.h"
#include "board/SLATE.h"
#include "board/Slot.h"

Area_Text Area_To_Text(const Area& area)
{
    Area_Text a;
    for (int i = 0; i < 81; ++i) {
        Slot* s = area.Get_Slot_Index(i, true);
        Cell_Text& c = a.Cell[i];
        if (!s || !s->Get_Use())
            continue;
        c.Use = true;
        if (CBlock* b = s->Get_Block()) {
            c.Kind = b->Get_Kind();
            c.Special = b->Get_Bomb();
            c.Cover = b->Get_Overlap_Kind();
        }
        // A cell has room for one layer, so the first match wins: slate, then ice, then jam. A
        // slate of life 2 gives 21.
        if (s->Get_SLATE() && s->Get_SLATE()->Get_Life() > 0)
            c.Layer = static_cast<uint8_t>(19 + s->Get_SLATE()->Get_Life());
        else if (s->Get_ICE() && s->Get_ICE()->Get_On())
            c.Layer = 40;
        else if (s->Get_JAM() && s->Get_JAM()->Get_CHK() == 1)
            c.Layer = 130;
        else if (s->Get_JAM() && s->Get_JAM()->Get_CHK() == 0)
            c.Layer = LAYER_GOLD_ROAD_PLAIN;
    }
    return a;
}
