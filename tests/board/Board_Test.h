/*
 * Each setter writes one inherited field directly, skipping whatever a CBlock setter would do
 * besides, and returns the block so that calls chain, as in Kind(1).Life(3).
 */
#pragma once
// Test-side views of board objects: set the fields a fixture needs directly.
#include "board/CBlock.h"

struct Test_Block : CBlock
{
    Test_Block& Kind(uint8_t v)
    {
        m_Kind = v;
        return *this;
    }
    Test_Block& Cover(uint8_t v)
    {
        m_Cover = v;
        return *this;
    }
    Test_Block& Special(uint8_t v)
    {
        // A special is kept in m_Bomb, whatever sort it is.
        m_Bomb = v;
        return *this;
    }
    Test_Block& State(uint8_t v)
    {
        m_State = v;
        return *this;
    }
    Test_Block& Fix(uint8_t v)
    {
        m_Fix = v;
        return *this;
    }
    Test_Block& Life(int32_t v)
    {
        m_Life = v;
        return *this;
    }
    Test_Block& Lightning(uint8_t v)
    {
        m_Lightning = v;
        return *this;
    }
    Test_Block& Direction(uint8_t v)
    {
        m_Make_Direction = v;
        return *this;
    }
};
