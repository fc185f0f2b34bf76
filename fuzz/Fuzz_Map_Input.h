#pragma once
// What the stage-map targets share: their input split into the six map files,
// and the small monster, tile and object tables they read the maps against.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/Map_File.h"

// Up to six file texts separated by NUL bytes, in the order main,
// directions, area list, monsters, tiles, objects.
inline std::vector<std::string> Fuzz_Map_Parts(const uint8_t* data, size_t size)
{
    std::vector<std::string> part(Map_File::KIND_COUNT);
    size_t k = 0;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && k + 1 < part.size())
            ++k;
        else
            part[k] += static_cast<char>(data[i]);
    }
    return part;
}

// Two monsters (ids 3 and 12), two tiles and two objects.
constexpr char FUZZ_MONSTER_TXT[] =
    "M\t2\r\nt\r\n3\ta\t1\t1\t5\t0\t0\t0\t2\t0\t0\t0\t0\t0\t1\r\n12\tb\t2\t2\t5\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n";
constexpr char FUZZ_TILE_TXT[] = "T\t2\r\nt\r\n0\ta\t1\t1\r\n1\tb\t2\t2\r\n";
constexpr char FUZZ_OBJECT_TXT[] = "O\t2\r\nt\r\nO\t101\t1\t1\ts\ta\tg\t1\t0\ti\t0\th\tb\t0\t0\t0\r\nt\r\n"
                                   "O\t102\t2\t2\ts\ta\tg\t2\t1\ti\t0\th\tb\t0\t0\t0\r\nt\r\nS\ts\t1\t0\t0\t0\r\n";
