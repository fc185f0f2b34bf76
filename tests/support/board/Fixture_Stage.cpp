/*
 * Gathers a stage step by step and turns it into map data. The setters store into m_Info and
 * m_Areas and return the object, so calls can be chained. Build converts each stored area into a
 * record, and Write saves what Build returns. Area must come before the setters that take a pos,
 * because pos counts the areas in the order they were added and is not the layout number; an
 * unknown pos throws std::out_of_range.
 */
#include "Fixture_Stage.h"

#include <cstring>

namespace {

// An empty list becomes a null pointer with a total of 0.
template <class T>
void Copy_List(const std::vector<T>& v, std::unique_ptr<T[]>& out, int32_t& total)
{
    total = static_cast<int32_t>(v.size());
    out.reset();
    if (v.empty())
        return;
    out.reset(new T[v.size()]);
    for (size_t i = 0; i < v.size(); ++i)
        out[i] = v[i];
}

} // namespace

Fixture_Stage::Fixture_Stage()
{
    // Clears the whole header, so fields no setter touches are written as zero.
    std::memset(&m_Info, 0, sizeof(m_Info));
    m_Info.Block_Kind_Count = 6;
    m_Info.Move_Count = 20;
    m_Info.Rank_Score_3 = 3000;
}

Fixture_Stage& Fixture_Stage::Goal(int i, uint8_t type, int32_t count)
{
    uint8_t* types[3] = {&m_Info.Target_Type_0, &m_Info.Target_Type_1, &m_Info.Target_Type_2};
    int32_t* counts[3] = {&m_Info.Target_Count_0, &m_Info.Target_Count_1, &m_Info.Target_Count_2};
    // An index outside 0 to 2 changes nothing.
    if (i >= 0 && i < 3) {
        *types[i] = type;
        *counts[i] = count;
    }
    return *this;
}

Fixture_Stage& Fixture_Stage::Header(uint8_t colours, int32_t moves, int32_t score_3)
{
    m_Info.Block_Kind_Count = colours;
    m_Info.Move_Count = moves;
    m_Info.Rank_Score_3 = score_3;
    return *this;
}

// Extra top codes start at 0, which Build takes as "keep the cover from the text".
Fixture_Stage& Fixture_Stage::Area(int number, const std::string& text)
{
    Area_Data a;
    a.Number = number;
    a.Text = Area_From_Text(text);
    a.Direction.assign(MAP_CELLS, 204);
    a.Top_Extra.assign(MAP_CELLS, 0);
    m_Areas.push_back(a);
    return *this;
}

// The cell index is col * 9 + row, so col 2, row 3 is 21. Keep row within 0 to 8: a larger one
// would land in a later col.
Fixture_Stage& Fixture_Stage::Direction(int pos, int col, int row, uint8_t dir)
{
    m_Areas.at(static_cast<size_t>(pos)).Direction.at(static_cast<size_t>(col * 9 + row)) = dir;
    return *this;
}

// A non-zero code replaces the cover the text gave this cell.
Fixture_Stage& Fixture_Stage::Top(int pos, int col, int row, uint8_t code)
{
    m_Areas.at(static_cast<size_t>(pos)).Top_Extra.at(static_cast<size_t>(col * 9 + row)) = code;
    return *this;
}

Fixture_Stage& Fixture_Stage::Spawn(int pos, int col, int row)
{
    m_Areas.at(static_cast<size_t>(pos)).Spawns.push_back({static_cast<uint8_t>(col), static_cast<uint8_t>(row)});
    return *this;
}

// The link is kept with its source area. Both ends are pushed together, so entry j of one list
// belongs to entry j of the other.
Fixture_Stage& Fixture_Stage::Link(int pos, int col, int row, int to_pos, int to_col, int to_row)
{
    Area_Data& a = m_Areas.at(static_cast<size_t>(pos));
    a.Link_From.push_back({static_cast<uint8_t>(pos), static_cast<uint8_t>(col), static_cast<uint8_t>(row)});
    a.Link_To.push_back({static_cast<uint8_t>(to_pos), static_cast<uint8_t>(to_col), static_cast<uint8_t>(to_row)});
    return *this;
}

Fixture_Stage& Fixture_Stage::Dish(int pos, int col, int row)
{
    m_Areas.at(static_cast<size_t>(pos)).Dishes.push_back({static_cast<uint8_t>(col), static_cast<uint8_t>(row)});
    return *this;
}

// The row goes before the col in this entry, as in Tile and Object but unlike the points of Spawn
// and Dish.
Fixture_Stage& Fixture_Stage::Monster(int pos, int32_t id, int col, int row)
{
    m_Areas.at(static_cast<size_t>(pos)).Monsters.push_back({id, static_cast<uint8_t>(row), static_cast<uint8_t>(col)});
    return *this;
}

Fixture_Stage& Fixture_Stage::Tile(int pos, int32_t number, int col, int row)
{
    m_Areas.at(static_cast<size_t>(pos))
        .Tiles.push_back({number, static_cast<uint8_t>(row), static_cast<uint8_t>(col), static_cast<uint8_t>(pos)});
    return *this;
}

Fixture_Stage& Fixture_Stage::Object(int pos, int32_t number, int col, int row)
{
    m_Areas.at(static_cast<size_t>(pos))
        .Objects.push_back({number, static_cast<uint8_t>(row), static_cast<uint8_t>(col), static_cast<uint8_t>(pos)});
    return *this;
}

// Copies everything into new arrays, so the fixture can be changed and built again.
Map_Stage Fixture_Stage::Build() const
{
    Map_Stage st;
    st.Info = m_Info;
    st.Area_Total = static_cast<int32_t>(m_Areas.size());
    st.Area.reset(new DATA_AREA_INFO[m_Areas.size()]);
    for (size_t i = 0; i < m_Areas.size(); ++i) {
        const Area_Data& d = m_Areas[i];
        DATA_AREA_INFO& a = st.Area[i];
        st.Area_ID[i] = d.Number;
        Area_Text_To_Map(d.Text, a);
        // Must follow Area_Text_To_Map, which allocates Top_Grid and fills it with the covers.
        for (int k = 0; k < MAP_CELLS; ++k)
            if (d.Top_Extra[static_cast<size_t>(k)])
                a.Top_Grid[k] = d.Top_Extra[static_cast<size_t>(k)];
        a.Direction_Grid.reset(new uint8_t[MAP_CELLS]);
        std::memcpy(a.Direction_Grid.get(), d.Direction.data(), MAP_CELLS);
        Copy_List(d.Spawns, a.Create_Point, a.Create_Total);
        Copy_List(d.Dishes, a.Box_Point, a.Box_Total);
        // This call and the next both set Connect_Total; they agree because Link keeps the two
        // lists equally long.
        Copy_List(d.Link_From, a.Connect_From, a.Connect_Total);
        Copy_List(d.Link_To, a.Connect_To, a.Connect_Total);
        Copy_List(d.Monsters, a.Monster_List, a.Monster_Total);
        Copy_List(d.Tiles, a.Tile_List, a.Tile_Total);
        Copy_List(d.Objects, a.Object_List, a.Object_Total);
    }
    return st;
}

int Fixture_Stage::Write(int stage_index, const std::string& dir) const
{
    std::string d = dir;
    if (d.empty() || d.back() != '/')
        d += '/';
    return Map_File::Save(d, stage_index + 1, Build());
}
