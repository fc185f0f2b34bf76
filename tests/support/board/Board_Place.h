/*
 * Lays a text board over an area that is already built and makes boards to start from.
 * Place_Blocks parses the text, frees what each slot holds and adds the wanted block through the
 * stage. The Still_Board overload with puts returns text, so its result can go straight into
 * Place_Blocks. The layer part of a cell is not read here.
 */
#pragma once
// Puts exactly the blocks of a text area onto a built board's area, at rest,
// whatever the initial fill left there: the board a test means to look at.
#include <gtest/gtest.h>

#include <string>

#include "Board_Text.h"
#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "board/Stage.h"

inline void Place_Blocks(Stage& stage, const std::string& text, int area = -1)
{
    Area_Text t = Area_From_Text(text);
    Area* a = area < 0 ? stage.Get_Area() : stage.Get_Area(area);
    ASSERT_NE(a, nullptr);
    for (int col = 0; col < AREA_COLS; ++col)
        for (int row = 0; row < AREA_ROWS; ++row) {
            Slot* s = a->Get_Slot(col, row, true);
            // The old block goes before the cell is looked at, so cells the text leaves empty lose
            // their fill too.
            if (CBlock* old = s->Get_Block())
                old->Set_State(BLOCK_FREE, 0);
            const Cell_Text& c = t.At(col, row);
            if (!c.Use || c.Kind == CELL_EMPTY || !s->Get_Use())
                continue;
            uint8_t kind = c.Kind, fix = 0, special = c.Special;
            int32_t life = 1;
            if (kind >= CELL_METAL_FIRST && kind <= CELL_METAL_LAST) {
                // The cell code carries the life: "m3" is parsed as 12, and 12 - 9 gives life 3.
                life = kind - 9;
                kind = KIND_METAL;
                fix = 1;
            } else if (kind >= CELL_ROCK_FIRST && kind <= CELL_ROCK_LAST) {
                life = kind - 89;
                kind = KIND_ROCK;
                fix = 1;
            } else if (kind >= CELL_STONE_FIRST && kind <= CELL_STONE_LAST) {
                life = kind - 139;
                kind = KIND_STONE;
            } else if (kind == CELL_COLOR_BOMB) {
                // The text form has a code of its own for a colour bomb; the block needs a colour,
                // so it is added as red with the special.
                kind = KIND_RED;
                special = SPECIAL_COLOR_BOMB;
            }
            CBlock* b = stage.Block_Add(a, s, kind, fix, special, life, s->Get_Pos_X(), s->Get_Pos_Y(), false);
            // A failed ASSERT leaves only this function; the calling test runs on with the
            // remaining cells unplaced.
            ASSERT_NE(b, nullptr);
            if (special != SPECIAL_NONE)
                b->Make_Bomb();
            if (c.Cover != COVER_NONE) {
                b->Set_Overlap_Kind(c.Cover);
                // A box's life is in its cover code: "#3" is 112, and 112 - 109 gives 3.
                if (c.Cover >= COVER_BOX_FIRST && c.Cover <= COVER_BOX_LAST)
                    b->Set_Life(c.Cover - 109, false);
            }
        }
}

// The three-colour diagonal board: no line is ready and no swap makes one.
inline Area_Text Still_Board()
{
    static const char* colour[3] = {"r", "o", "y"};
    std::string text;
    for (int col = 8; col >= 0; --col)
        for (int row = 0; row < 9; ++row)
            text += std::string(colour[(col + row) % 3]) + (row == 8 ? "\n" : " ");
    return Area_From_Text(text);
}

// The still board with a few cells replaced: {col, row, token}.
struct Cell_Put
{
    int col, row;
    const char* token;
};
inline std::string Still_Board(std::initializer_list<Cell_Put> puts)
{
    Area_Text a = Still_Board();
    for (const Cell_Put& p : puts) {
        std::string line;
        // The parser takes only whole boards, so the token is repeated in all 81 cells and one
        // parsed cell is taken.
        for (int i = 0; i < 9; ++i)
            line += std::string(i ? " " : "") + p.token;
        std::string grid;
        for (int i = 0; i < 9; ++i)
            grid += line + "\n";
        a.At(p.col, p.row) = Area_From_Text(grid).At(0, 0);
    }
    return Format_Area_Text(a);
}
