/*
 * Reads a timebomb's colour from the decade of its code.
 */
#include "board/Board_Codes.h"

int Get_Bomb_Kind(int code)
{
    if (code < KIND_TIMEBOMB_FIRST || code > KIND_TIMEBOMB_LAST)
        return 0;
    return (code - KIND_TIMEBOMB_FIRST) / 10 + 1;
}
