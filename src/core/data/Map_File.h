#pragma once
// The six text files of a stage map, written by the map editor and read by
// the editor and the game. Every file the writer produces is one the readers
// accept, and the readers never keep more than the editor's capacities.
//
//   Map_%03d.txt    header, area list, main / bottom / top grids
//   Map_%03d_D.txt  direction grids
//   Map_%03d_A.txt  masks, spawn cells, links, dishes
//   Map_%03d_M.txt  monsters      Map_%03d_T.txt  tiles     Map_%03d_O.txt  objects
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/data/Map_Info.h"

class Content_Tables;

// One stage as its files carry it.
struct Map_Stage
{
    Map_Stage();

    MAP_INFO Info;
    int32_t Area_Total = 0;
    int32_t Area_ID[MAP_AREA_MAX];
    std::unique_ptr<DATA_AREA_INFO[]> Area;
};

class Map_File
{
public:
    enum Kind { MAIN, DIRECTION, AREA_LIST, MONSTER, TILE, OBJECT, KIND_COUNT };

    // "Map_%03d.txt" and its five siblings.
    static std::string File_Name(int map_number, Kind kind);

    // Writers: the whole text of one file, CR LF, one TAB between fields.
    static std::string Write(const Map_Stage& stage, Kind kind);
    // Writes the six files into dir (which ends with '/'), each one whole
    // through a temporary beside it. A file that cannot be written is
    // skipped; returns the number written.
    static int Save(const std::string& dir, int map_number, const Map_Stage& stage);

    // Main file: fills stage (header as written, areas, grids). False, with
    // stage untouched, when the area count is outside 1..6 or an area number
    // outside 0..5.
    static bool Read_Main(const char* data, size_t size, Map_Stage& stage);
    // The secondary files fill the areas that Read_Main created. Entries
    // outside the area or naming what the tables lack are skipped; tables
    // may be null (then every id and number is taken). False when the text
    // is not the file's form: it ends before every area's lines, or a label
    // line ("Area", "Area_Mask_Total", "[0 Area] Total" ...) is not its label.
    // What was read before stays in stage.
    static bool Read_Direction(const char* data, size_t size, Map_Stage& stage);
    static bool Read_Area_List(const char* data, size_t size, Map_Stage& stage);
    static bool Read_Monster(const char* data, size_t size, Map_Stage& stage, const Content_Tables* tables);
    static bool Read_Tile(const char* data, size_t size, Map_Stage& stage, const Content_Tables* tables);
    static bool Read_Object(const char* data, size_t size, Map_Stage& stage, const Content_Tables* tables);

    // Goals only: line 2 (the three goals) and line 5 (area count) of the
    // main file. False when the area count is outside 1..6.
    static bool Read_Goals(const char* data, size_t size, MAP_INFO& info, int32_t& area_total);
    // Distinct object numbers of the object file in the order first met, into
    // the first free (-1) slots of list; dropped once all sixteen are taken.
    static void Read_Object_Numbers(const char* data, size_t size, int32_t area_total, int32_t list[16],
                                    const Content_Tables* tables);

    // Main-grid codes that would name a colour past the sixth picture.
    static bool Is_Bad_Main_Code(uint8_t code);
};
