#pragma once
// The in-stage tutorial pages, as the board asks about them.
#include <cstdint>

class SS_Tutorial
{
public:
    SS_Tutorial() = default;
    ~SS_Tutorial() = default;

    // True while a tutorial page is shown.
    bool Is_Tutorial();
    // True when no page is shown or the page allows pressing that cell.
    bool Is_Tutorial_Block(uint8_t col, uint8_t row);
    // True when no page is shown or the page allows moving the pressed block there.
    bool Is_Tutorial_Block_Move(uint8_t col, uint8_t row);
    // End of every turn: turns to the next page when the page waits for it.
    void CHK_Match_End();
};
