#pragma once

#include <cstdint>

// The player's switches and text language, kept in Option.txt.
class QN_Option
{
public:
    QN_Option() = default;

    void Load();
    // False when Option.txt could not be written; the values in memory stay.
    bool Save();
    int Get_Language() { return Language; }
    void Set_Language(int v) { Language = v; }
    uint8_t Get_Volume_Music() { return Music; }
    void Set_Volume_Music(uint8_t v);
    uint8_t Get_Volume_Sound() { return Sound; }
    void Set_Volume_Sound(uint8_t v);
    uint8_t Get_Alarm() { return Alarm; }
    void Set_Alarm(uint8_t v) { Alarm = v; }

    int32_t Language = 0;
    uint8_t Music = 1;
    uint8_t Sound = 1;
    uint8_t Alarm = 1;
};
