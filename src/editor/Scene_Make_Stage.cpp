// The editor's stage: the header, the area numbers and six area records with
// the editor's fixed lists, written to and read from the six map files of
// the map number in the writable directory (the format is Map_File's).
#include <cstdio>
#include <cstring>
#include <string>

#include "core/_G.h"
#include "core/data/Map_File.h"
#include "core/data/Map_Rules.h"
#include "editor/Scene_Make.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/files/MessageBox.h"

namespace {

const char* const SAVE_FAILED = "스테이지를 저장하지 못했습니다. 이전 파일은 그대로입니다.";
const char* const SAVE_REFUSED = "게임이 시작할 수 없는 스테이지라 저장하지 않았습니다.";
const char* const NOTICE = "알림";

// Beside each map file while a save is under way.
const char* const TEMP_SUFFIX = ".new";

template <class T>
void Copy_List(const std::unique_ptr<T[]>& from, int32_t n, std::unique_ptr<T[]>& to, int cap)
{
    if (n > cap)
        n = cap;
    for (int32_t j = 0; j < n; ++j)
        to[j] = from[j];
}

// A read record, count-sized, into the editor's record of the same position.
void Fill_Record(const DATA_AREA_INFO& in, DATA_AREA_INFO& out)
{
    std::memcpy(out.Main_Grid, in.Main_Grid, MAP_CELLS);
    if (in.Top_Grid)
        std::memcpy(out.Top_Grid.get(), in.Top_Grid.get(), MAP_CELLS);
    if (in.Bottom_Grid)
        std::memcpy(out.Bottom_Grid.get(), in.Bottom_Grid.get(), MAP_CELLS);
    if (in.Direction_Grid)
        std::memcpy(out.Direction_Grid.get(), in.Direction_Grid.get(), MAP_CELLS);
    // the readers keep no more than the capacities; the clamps hold whatever they give
    out.Mask_Total = in.Mask_Total < MAP_MASK_MAX ? in.Mask_Total : MAP_MASK_MAX;
    Copy_List(in.Mask_From, out.Mask_Total, out.Mask_From, MAP_MASK_MAX);
    Copy_List(in.Mask_To, out.Mask_Total, out.Mask_To, MAP_MASK_MAX);
    out.Create_Total = in.Create_Total < MAP_CREATE_MAX ? in.Create_Total : MAP_CREATE_MAX;
    Copy_List(in.Create_Point, out.Create_Total, out.Create_Point, MAP_CREATE_MAX);
    out.Connect_Total = in.Connect_Total < MAP_CONNECT_MAX ? in.Connect_Total : MAP_CONNECT_MAX;
    Copy_List(in.Connect_From, out.Connect_Total, out.Connect_From, MAP_CONNECT_MAX);
    Copy_List(in.Connect_To, out.Connect_Total, out.Connect_To, MAP_CONNECT_MAX);
    out.Box_Total = in.Box_Total < MAP_BOX_MAX ? in.Box_Total : MAP_BOX_MAX;
    Copy_List(in.Box_Point, out.Box_Total, out.Box_Point, MAP_BOX_MAX);
    // monsters, tiles and objects fill the first slots in file order
    Copy_List(in.Monster_List, in.Monster_Total, out.Monster_List, MAP_MONSTER_MAX);
    Copy_List(in.Tile_List, in.Tile_Total, out.Tile_List, MAP_TILE_MAX);
    Copy_List(in.Object_List, in.Object_Total, out.Object_List, MAP_OBJECT_MAX);
}

// opened says whether a file now stands at path, whole or not.
bool Write_Whole(const std::string& path, const std::string& text, bool& opened)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    opened = f != nullptr;
    if (!f)
        return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

} // namespace

void Scene_Make::New()
{
    m_Stage.Area.reset(new DATA_AREA_INFO[MAP_AREA_MAX]);
    for (int i = 0; i < MAP_AREA_MAX; ++i) {
        DATA_AREA_INFO& a = m_Stage.Area[i];
        a.Top_Grid.reset(new uint8_t[MAP_CELLS]);
        a.Bottom_Grid.reset(new uint8_t[MAP_CELLS]);
        a.Direction_Grid.reset(new uint8_t[MAP_CELLS]);
        a.Mask_From.reset(new MAP_POINT[MAP_MASK_MAX]);
        a.Mask_To.reset(new MAP_POINT[MAP_MASK_MAX]);
        a.Create_Point.reset(new MAP_POINT[MAP_CREATE_MAX]);
        a.Connect_From.reset(new MAP_LINK_POINT[MAP_CONNECT_MAX]);
        a.Connect_To.reset(new MAP_LINK_POINT[MAP_CONNECT_MAX]);
        a.Box_Point.reset(new MAP_POINT[MAP_BOX_MAX]);
        a.Monster_List.reset(new MAP_MONSTER[MAP_MONSTER_MAX]);
        a.Tile_List.reset(new MAP_ENTRY[MAP_TILE_MAX]);
        a.Object_List.reset(new MAP_ENTRY[MAP_OBJECT_MAX]);
    }
    Reset();
}

void Scene_Make::Reset()
{
    std::memset(&m_Stage.Info, 0, sizeof(m_Stage.Info));
    m_Stage.Area_Total = 1;
    for (int i = 0; i < MAP_AREA_MAX; ++i)
        m_Stage.Area_ID[i] = i == 0 ? 0 : -1;
    if (!m_Stage.Area)
        return;
    for (int i = 0; i < MAP_AREA_MAX; ++i) {
        DATA_AREA_INFO& a = m_Stage.Area[i];
        std::memset(a.Main_Grid, 0, MAP_CELLS);
        std::memset(a.Top_Grid.get(), 0, MAP_CELLS);
        std::memset(a.Bottom_Grid.get(), 0, MAP_CELLS);
        std::memset(a.Direction_Grid.get(), 204, MAP_CELLS);
        std::memset(a.Mask_From.get(), 0, sizeof(MAP_POINT) * MAP_MASK_MAX);
        std::memset(a.Mask_To.get(), 0, sizeof(MAP_POINT) * MAP_MASK_MAX);
        std::memset(a.Create_Point.get(), 0, sizeof(MAP_POINT) * MAP_CREATE_MAX);
        std::memset(a.Connect_From.get(), 0, sizeof(MAP_LINK_POINT) * MAP_CONNECT_MAX);
        std::memset(a.Connect_To.get(), 0, sizeof(MAP_LINK_POINT) * MAP_CONNECT_MAX);
        std::memset(a.Box_Point.get(), 0, sizeof(MAP_POINT) * MAP_BOX_MAX);
        a.Mask_Total = a.Create_Total = a.Connect_Total = a.Box_Total = 0;
        for (int j = 0; j < MAP_MONSTER_MAX; ++j)
            a.Monster_List[j] = {MAP_MONSTER_FREE, 0, 0};
        for (int j = 0; j < MAP_TILE_MAX; ++j)
            a.Tile_List[j] = {MAP_ENTRY_FREE, 0, 0, 0};
        for (int j = 0; j < MAP_OBJECT_MAX; ++j)
            a.Object_List[j] = {MAP_ENTRY_FREE, 0, 0, 0};
        // the writer counts the used slots among all of them
        a.Monster_Total = MAP_MONSTER_MAX;
        a.Tile_Total = MAP_TILE_MAX;
        a.Object_Total = MAP_OBJECT_MAX;
    }
}

void Scene_Make::Load(int32_t map_number)
{
    m_Area_Current = 0;
    m_Map_Number = map_number;
    Reset();

    // What the files hold, count-sized; without a readable main file, the
    // fresh stage's one area 0, which the other files may still fill.
    Map_Stage read;
    read.Area_Total = 1;
    read.Area.reset(new DATA_AREA_INFO[1]);
    std::string text;
    auto file = [&](Map_File::Kind kind) {
        std::string path = g_Get_File_Path(Map_File::File_Name(map_number, kind).c_str());
        return eng::FileUtils::readWholeFile(path, text);
    };
    // every number the file gives is kept, known to the tables or not: the
    // editor writes back what it read
    if (file(Map_File::MAIN))
        Map_File::Read_Main(text.data(), text.size(), read);
    if (file(Map_File::DIRECTION))
        Map_File::Read_Direction(text.data(), text.size(), read);
    if (file(Map_File::AREA_LIST))
        Map_File::Read_Area_List(text.data(), text.size(), read);
    if (file(Map_File::MONSTER))
        Map_File::Read_Monster(text.data(), text.size(), read, nullptr);
    if (file(Map_File::TILE))
        Map_File::Read_Tile(text.data(), text.size(), read, nullptr);
    if (file(Map_File::OBJECT))
        Map_File::Read_Object(text.data(), text.size(), read, nullptr);

    m_Stage.Info = read.Info;
    m_Stage.Area_Total = read.Area_Total;
    for (int i = 0; i < read.Area_Total; ++i) {
        m_Stage.Area_ID[i] = read.Area_ID[i];
        Fill_Record(read.Area[i], m_Stage.Area[i]);
    }
    m_Make_Box_Mon_List.Refrash_List();
    Mon_Refrash();
    Tile_Refresh();
    Object_Refresh();
}

bool Scene_Make::Save_Check()
{
    const Map_Fault fault = Map_Rules_Check(m_Stage, &G.Info.Tables);
    if (!fault)
        return true;
    const std::string line = fault.Line(m_Map_Number);
    eng::log(eng::LogLevel::Error, "cannot save %s", line.c_str());
    eng::MessageBox(std::string(SAVE_REFUSED) + "\n" + line, NOTICE);
    return false;
}

// All six or none: each text goes to a temporary beside its file, and only
// when all six are written do they replace the old files.
void Scene_Make::Save()
{
    std::string final_path[Map_File::KIND_COUNT];
    std::string temp_path[Map_File::KIND_COUNT];
    int written = 0;
    bool opened = false;
    for (int k = 0; k < Map_File::KIND_COUNT; ++k) {
        Map_File::Kind kind = static_cast<Map_File::Kind>(k);
        final_path[k] = g_Get_File_Path(Map_File::File_Name(m_Map_Number, kind).c_str());
        temp_path[k] = final_path[k] + TEMP_SUFFIX;
        if (!Write_Whole(temp_path[k], Map_File::Write(m_Stage, kind), opened))
            break;
        ++written;
    }
    bool ok = written == Map_File::KIND_COUNT;
    for (int k = 0; ok && k < Map_File::KIND_COUNT; ++k) {
        if (std::rename(temp_path[k].c_str(), final_path[k].c_str()) != 0) {
            eng::log(eng::LogLevel::Error, "cannot save %s", final_path[k].c_str());
            ok = false;
        }
    }
    if (ok)
        return;
    if (written < Map_File::KIND_COUNT) {
        eng::log(eng::LogLevel::Error, "cannot save %s: the old map files stay", temp_path[written].c_str());
        if (opened)
            std::remove(temp_path[written].c_str());
    }
    for (int k = 0; k < written; ++k)
        std::remove(temp_path[k].c_str());
    eng::MessageBox(SAVE_FAILED, NOTICE);
}
