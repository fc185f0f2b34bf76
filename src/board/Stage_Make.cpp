// Stage: the initial fill. The colours of the stage, random colours for the
// empty cells without a ready line, one block per cell from its map code, the
// top layer over the blocks.
#include "board/Stage.h"

#include <cstdlib>
#include <cstring>

#include "board/Area.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "core/_G.h"

namespace {

// A grid code has the colour of c when it is c, or a timebomb of that decade.
bool Same_Colour(uint8_t code, uint8_t c)
{
    // Lets a timebomb count as its colour, so the random fill does not complete a line with one
    // placed by the map. An empty cell is code 0 and matches no colour, as those start at 1.
    return code == c || (code >= KIND_TIMEBOMB_FIRST && code <= KIND_TIMEBOMB_LAST && Get_Bomb_Kind(code) == c);
}

// Counts the cells of colour c next to (col, row) in one direction, up to the first other colour
// or the edge. The starting cell itself is not counted. The grid is stored column by column, hence
// col * 9 + row.
int Run(const uint8_t* grid, int col, int row, int dcol, int drow, uint8_t c)
{
    int n = 0;
    for (col += dcol, row += drow; col >= 0 && col < 9 && row >= 0 && row < 9; col += dcol, row += drow) {
        if (!Same_Colour(grid[col * 9 + row], c))
            break;
        ++n;
    }
    return n;
}

bool Rejected(const uint8_t* grid, int col, int row, uint8_t c)
{
    int left = 1 + Run(grid, col, row, 0, -1, c);
    if (left >= 3 || left + 1 + Run(grid, col, row, 0, 1, c) >= 3)
        return true;
    // Two equal cells on the lower side and none above make 2 + 1 + 0 = 3, and the colour is
    // refused. One equal cell in total makes 2 and passes. At col 0 there is nothing below, so the
    // count is 0.
    int down = col >= 1 ? Run(grid, col, row, -1, 0, c) : 0;
    if (down >= 3 || down + 1 + Run(grid, col, row, 1, 0, c) >= 3)
        return true;
    return false;
}

// Reduces a map code for a special block to its plain colour, so that the fill sees it as a
// neighbour of that colour. What kind of special it was is lost here, which is why Make also hands
// the raw code to Place_Block.
uint8_t Main_Colour(uint8_t m)
{
    if (m >= CELL_ROCKET_COL_FIRST && m <= CELL_ROCKET_COL_LAST)
        return static_cast<uint8_t>(m - 49);
    if (m >= CELL_ROCKET_ROW_FIRST && m <= CELL_ROCKET_ROW_LAST)
        return static_cast<uint8_t>(m - 59);
    if (m >= CELL_BOMB_FIRST && m <= CELL_BOMB_LAST)
        return static_cast<uint8_t>(m - 69);
    return m;
}

} // namespace

// Tries the colours in list order from start, wrapping at the end. With count 3 and start 1 the
// order is 1, 2, 0; if all are refused the colour at index 0, the last one tried, is used anyway.
// start must lie below count.
uint8_t Stage::Fill_Colour(const uint8_t* grid, int col, int row, const uint8_t* list, int count, int start)
{
    if (count <= 0)
        return 0;
    int i = start;
    uint8_t c = 0;
    // with fewer colours than neighbours the list would turn for ever: one turn is enough
    for (int tries = 0; tries < count; ++tries) {
        c = list[i];
        if (!Rejected(grid, col, row, c))
            return c;
        i = (i + 1) % count;
    }
    return c;
}

void Stage::Make()
{
    Game_Info& info = G.Info;
    int count = info.Get_Map_Block_Kind_Count();
    // The colours are numbered 1 to count and six is the limit. With a count of 0 neither loop
    // below runs, so no modulo by zero occurs.
    if (count > 6)
        count = 6;
    m_Color_Count = static_cast<uint8_t>(count);
    for (int j = 0; j < count; ++j)
        m_Color_List[j] = static_cast<uint8_t>(j + 1);
    for (int j = 0; j < count; ++j) {
        int k = std::rand() % count;
        uint8_t t = m_Color_List[j];
        m_Color_List[j] = m_Color_List[k];
        m_Color_List[k] = t;
    }

    for (int i = 0; i < m_Area_Count; ++i) {
        Area& area = m_Area[i];
        const DATA_AREA_INFO& rec = m_Records.Info[i];
        uint8_t grid[AREA_CELLS];
        for (int k = 0; k < AREA_CELLS; ++k)
            grid[k] = Main_Colour(rec.Main_Grid[k]);

        // Each colour is written into the grid at once, because the choice for the next cell looks
        // at it. Cells preset by the map are already there, so the random colours are fitted
        // around them.
        for (int col = 8; col >= 0; --col)
            for (int row = 0; row < 9; ++row) {
                Slot* s = area.Get_Slot(col, row, false);
                if (!s || grid[col * 9 + row] != 0 || count == 0)
                    continue;
                grid[col * 9 + row] = Fill_Colour(grid, col, row, m_Color_List, count, std::rand() % count);
            }

        // Blocks are made only after the whole grid has its colours. Place_Block gets the reduced
        // code and the raw map code side by side.
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row) {
                Slot* s = area.Get_Slot(col, row, false);
                uint8_t g = grid[col * 9 + row];
                // only a stage without colours leaves a cell empty; the refill has nothing for it either
                if (!s || g == 0)
                    continue;
                Place_Block(&area, s, g, rec.Main_Grid[col * 9 + row]);
            }

        if (rec.Top_Grid)
            for (int col = 0; col < 9; ++col)
                for (int row = 0; row < 9; ++row) {
                    uint8_t t = rec.Top_Grid[col * 9 + row];
                    Slot* s = area.Get_Slot(col, row, false);
                    CBlock* b = s ? s->Get_Block() : nullptr;
                    if (b && t >= TOP_BOX_FIRST && t <= TOP_BOX_LAST) {
                        b->Set_Overlap_Kind(t);
                        // Each higher box code means one more life, as the life is the code less
                        // 109. Frost and chain leave the life from Place_Block unchanged.
                        b->Set_Life(t - 109, false);
                    } else if (b && (t == TOP_FROST || t == TOP_CHAIN)) {
                        b->Set_Overlap_Kind(t);
                    }
                    // The link mask belongs to the slot, not to the block, so it is set even where
                    // the cell is empty. It uses its own lookup with true as the last argument.
                    if (t >= TOP_LINK_FIRST && t <= TOP_LINK_LAST)
                        if (Slot* any = area.Get_Slot(col, row, true))
                            any->Set_Mask(t);
                }
    }
    // Runs after all areas are filled, so the set-up of monsters and objects finds the blocks in
    // place.
    for (int i = 0; i < m_Area_Count; ++i) {
        m_Area[i].Init_Monster();
        m_Area[i].Init_Object();
    }
    // a board without a possible move is rearranged (with the hint and shuffle)
    if (m_Area_Count > 0 && !Find_Match(false))
        Callback_Refresh_Change(nullptr);
}

// Turns one map code into a block. The first matching range wins: g decides for most kinds, m only
// for the rockets and bombs whose colour g already holds. A plain colour matches no range and
// keeps life 1, no special and fix 0.
CBlock* Stage::Place_Block(Area* area, Slot* s, uint8_t g, uint8_t m)
{
    uint8_t kind = g, fix = 0, special = 0;
    int32_t life = 1;
    float x = s->Get_Pos_X(), y = s->Get_Pos_Y();
    if (g >= CELL_METAL_FIRST && g <= CELL_METAL_LAST) {
        kind = KIND_METAL;
        fix = 1;
        life = g - 9;
    } else if (g >= CELL_STONE_FIRST && g <= CELL_STONE_LAST) {
        kind = KIND_STONE;
        life = g - 139;
    } else if (g >= CELL_TIMEBOMB_FIRST && g <= CELL_TIMEBOMB_LAST) {
        // The table row is the bomb's colour less one and its column the last digit of the code,
        // so a code ending in 7 reads column 7. The block keeps the full code as its kind.
        life = G.Bomb_Time_Table[Get_Bomb_Kind(g) - 1][g % 10];
    } else if (m >= CELL_ROCKET_COL_FIRST && m <= CELL_BOMB_LAST) {
        // Comparing only the upper ends works because the three code ranges follow each other in
        // ascending order: column rockets, row rockets, bombs.
        special = m <= CELL_ROCKET_COL_LAST   ? SPECIAL_ROCKET_COL
                  : m <= CELL_ROCKET_ROW_LAST ? SPECIAL_ROCKET_ROW
                                              : SPECIAL_BOMB;
    } else if (g == CELL_COLOR_BOMB) {
        // The map gives no colour for this one, so a random kind from 1 to 6 is stored.
        kind = static_cast<uint8_t>(std::rand() % 6 + 1);
        special = SPECIAL_COLOR_BOMB;
    } else if (g >= CELL_ROCK_FIRST && g <= CELL_ROCK_LAST) {
        kind = KIND_ROCK;
        fix = 1;
        life = g - 89;
    }
    CBlock* b = Block_Add(area, s, kind, fix, special, life, x, y, false);
    // Block_Add may give no block, and the caller then gets null. Make_Bomb is called only for a
    // block with a special.
    if (b && special)
        b->Make_Bomb();
    return b;
}
