#pragma once
// One entry of the stage's goal panel: its goal type and how many of it
// were counted so far. The panel itself belongs to the stage scene.
#include <cstdint>

class Compo_Target
{
public:
    uint8_t Get_Type() const { return m_Type; }
    void Set_Type(uint8_t t) { m_Type = t; }
    int32_t Get_Count() const { return m_Count; }
    void Set_Count(int32_t c) { m_Count = c; }

private:
    uint8_t m_Type = 0;
    int32_t m_Count = 0;
};
