#pragma once
// Builds a test stage from areas in the text form and writes its six map
// files with the game's own map-file writer.
#include <cstdint>
#include <string>
#include <vector>

#include "Board_Text.h"
#include "core/data/Map_File.h"

class Fixture_Stage
{
public:
    Fixture_Stage();

    Fixture_Stage& Goal(int i, uint8_t type, int32_t count);
    Fixture_Stage& Header(uint8_t colours, int32_t moves, int32_t score_3);
    // Adds an area at the next position with the given layout number (0-5).
    Fixture_Stage& Area(int number, const std::string& text);
    Fixture_Stage& Direction(int pos, int col, int row, uint8_t dir);
    Fixture_Stage& Top(int pos, int col, int row, uint8_t code);
    Fixture_Stage& Spawn(int pos, int col, int row);
    Fixture_Stage& Link(int pos, int col, int row, int to_pos, int to_col, int to_row);
    Fixture_Stage& Dish(int pos, int col, int row);
    Fixture_Stage& Monster(int pos, int32_t id, int col, int row);
    Fixture_Stage& Tile(int pos, int32_t number, int col, int row);
    Fixture_Stage& Object(int pos, int32_t number, int col, int row);

    Map_Stage Build() const;
    // Writes Map_%03d*.txt of stage index n (map n + 1) into dir ("/" added);
    // returns the number of files written.
    int Write(int stage_index, const std::string& dir) const;

private:
    struct Area_Data
    {
        int Number = 0;
        Area_Text Text;
        std::vector<uint8_t> Direction;
        std::vector<uint8_t> Top_Extra;
        std::vector<MAP_POINT> Spawns, Dishes;
        std::vector<MAP_LINK_POINT> Link_From, Link_To;
        std::vector<MAP_MONSTER> Monsters;
        std::vector<MAP_ENTRY> Tiles, Objects;
    };
    MAP_INFO m_Info;
    std::vector<Area_Data> m_Areas;
};
