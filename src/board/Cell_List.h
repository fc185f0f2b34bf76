#pragma once
// The cells a big piece (monster, magic book, map object) lies over, and
// what the board does to the blocks under it.
#include <cstdint>

class Area;

struct Board_Cell
{
    int32_t Row;
    int32_t Col;
};

bool Cells_Hold(const Board_Cell* cells, int count, int row, int col);
// Cell i, or nullptr out of range.
const Board_Cell* Cells_At(const Board_Cell* cells, int count, int i);
// The blocks under the piece stop drawing: the piece draws over them.
void Cells_Hide_Blocks(Area* area, const Board_Cell* cells, int count);
// Resting blocks under the piece are destroyed and the list emptied.
void Cells_Destroy_Blocks(Area* area, Board_Cell* cells, int32_t& count);
