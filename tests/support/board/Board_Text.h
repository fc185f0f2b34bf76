#pragma once
// Text form of one area, to write fixtures and expected boards readably.
// Nine lines, the top line (col 8) first, nine tokens each (row 0 at the left),
// separated by blanks. A token is kind [special] [cover] [layer]:
//
//   kind     .  not in play        _  empty (filled at random)
//            r o y g b p  colours 1-6         w  colour bomb on a random colour (map 80)
//            m<life> metal   k<life> petrified   s<life> stone   h holy grail   c crown
//            j<d> object cell 100 + d   v1 / v3 move blocks   t<colour><unit> timebomb
//            x monster cell   z ice-box treasure   n<code> any other kind
//   special  | column rocket   - row rocket   * bomb   @ colour bomb   !<n> special n
//   cover    ~ frost   #<life> box   & chain
//   layer    =<life> slate   ^ live slate   $ gold   : plain gold road (board only)
//
// e.g. "r|" a red column rocket, "b~=2" a blue block under frost on a slate of life 2.
#include <cstdint>
#include <string>

struct DATA_AREA_INFO;

struct Cell_Text
{
    bool Use = false;
    uint8_t Kind = 0; // map code form: 80 colour bomb, 0 empty
    uint8_t Special = 0;
    uint8_t Cover = 0; // 0, 95, 110-119, 120
    uint8_t Layer = 0; // 0, 20-22, 40, 130; 131 = plain gold road
    bool operator==(const Cell_Text& o) const
    {
        return Use == o.Use && Kind == o.Kind && Special == o.Special && Cover == o.Cover && Layer == o.Layer;
    }
};

constexpr uint8_t LAYER_GOLD_ROAD_PLAIN = 131;

struct Area_Text
{
    Cell_Text Cell[81]; // index col * 9 + row
    Cell_Text& At(int col, int row) { return Cell[col * 9 + row]; }
    const Cell_Text& At(int col, int row) const { return Cell[col * 9 + row]; }
    bool operator==(const Area_Text& o) const;
};

// False with a message naming the bad token or line.
bool Parse_Area_Text(const std::string& text, Area_Text& out, std::string* error = nullptr);
// Always parses: fails the calling test on a bad fixture.
Area_Text Area_From_Text(const std::string& text);
std::string Format_Cell(const Cell_Text& c);
std::string Format_Area_Text(const Area_Text& a);

// Map codes of a cell: main (kind with its special), top (cover), bottom (layer).
uint8_t Main_Code(const Cell_Text& c);
// Fills the grids and the masks (one rectangle per run of cells in play on a line).
void Area_Text_To_Map(const Area_Text& a, DATA_AREA_INFO& info);
// Back from a record's grids and masks.
Area_Text Area_Text_From_Map(const DATA_AREA_INFO& info);

class Area;
// What a built area holds now: cells in play, each block's kind, special and
// cover, and the bottom layer still there.
Area_Text Area_To_Text(const Area& area);
