/*
 * Shows one area of the map in the editor and writes changes to its tiles and objects into the
 * owner's area record. Picture k of tiles, objects and monsters belongs to entry k of the matching
 * list. Tile_Set and Object_Set are where an entry and its picture change together; adding,
 * deleting and refreshing go through them. Init_Make_Area has to run first, because pictures are
 * placed by the cells' positions. Entries keep the row in x and the column in y, so calls that
 * take column and row pass e.y before e.x.
 */
#include "editor/Make_Area.h"

#include <string>

#include "core/Util.h"
#include "core/_G.h"
#include "core/data/Content_Info.h"
#include "core/ui/Screen_Kit.h"
#include "editor/Scene_Make.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Layer.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

constexpr int OBJECT_Z = 1000000;
// A cell's position is its centre while a tile sprite hangs from its lower left corner; this is
// the distance between them on each axis.
constexpr float HALF_CELL = 38.f;

// How far an object of this many cells stands from its anchor cell's centre.
float Object_Offset(int cells)
{
    // Each cell beyond the first adds 38, half a cell: three cells give 76. Sizes outside 2 to 5
    // stand on the anchor cell's centre.
    switch (cells) {
    case 2: return 38.f;
    case 3: return 76.f;
    case 4: return 114.f;
    case 5: return 152.f;
    default: return 0.f;
    }
}

float Tile_Scale(const Tile_Info& t)
{
    // Only square tiles of two or three cells are scaled down; other shapes, such as 2 by 3, are
    // drawn at full size.
    if (t.Width == 2 && t.Height == 2)
        return 0.4f;
    if (t.Width == 3 && t.Height == 3)
        return 0.6f;
    return 1.f;
}

// The first entry of this position whose footprint holds the cell, -1 for
// none; a free entry and one whose number has no record cover nothing.
template <class Record_Of>
int32_t First_Cover(const MAP_ENTRY* list, int count, int area, int col, int row, Record_Of record_of)
{
    if (!list)
        return -1;
    for (int k = 0; k < count; ++k) {
        const MAP_ENTRY& e = list[k];
        if (e.ID < 0 || e.Area != area)
            continue;
        const auto* r = record_of(e.ID);
        // The far edge is excluded: x = 3 with Width 2 covers rows 3 and 4, not 5. Width runs
        // along rows and Height along columns.
        if (r && row >= e.x && row < e.x + r->Width && col >= e.y && col < e.y + r->Height)
            return k;
    }
    return -1;
}

} // namespace

// Gives the record only when both lists exist, so callers may index either one without another
// check.
DATA_AREA_INFO* Make_Area::Own_Record()
{
    DATA_AREA_INFO* a = Owner ? Owner->Get_DATA_AREA_INFO(Area_Index) : nullptr;
    return a && a->Tile_List && a->Object_List ? a : nullptr;
}

// The lists are not checked here, unlike in Own_Record, so each caller tests the one it reads.
DATA_AREA_INFO* Make_Area::Current_Record()
{
    return Owner ? Owner->Get_DATA_AREA_INFO() : nullptr;
}

void Make_Area::Init_Make_Area(int position, Scene_Make* owner, eng::Layer* layer, int, float x, float y)
{
    Owner = owner;
    Layer = layer;
    Area_Index = position;
    Origin = eng::Vec2(x, y);
    // Without a layer the owner, index and origin are kept but no cells, sprites or monsters are
    // set up.
    if (!layer)
        return;
    // before the cells: at equal z order the tiles lie under every cell picture
    for (eng::Sprite*& s : Spr_Tile) {
        s = eng::Sprite::create();
        s->setAnchorPoint(eng::Vec2(0, 0));
        s->setVisible(false);
        layer->addChild(s, 0);
    }
    // The column is i / 9 and the row i % 9, the same order Get_Slot uses: cell 23 is column 2,
    // row 5.
    for (int i = 0; i < MAP_CELLS; ++i)
        Cells[i].Init_Make_Slot(owner, layer, 0, i / 9, i % 9);
    for (Monster& m : Mon) {
        m.Init_Monster(layer, nullptr, nullptr);
        m.Set_Preview(true);
        m.Set_Visible(false);
    }
    // Skeletons are loaded only when Object_Set puts an object into a slot, unlike the tile
    // sprites, which all exist from here on.
    for (eng::SkeletonAnimation*& a : Ani_Object)
        a = nullptr;
}

Make_Slot* Make_Area::CHK_Collision(const eng::Vec2& point)
{
    for (Make_Slot& c : Cells)
        if (c.CHK_Collision(point))
            return &c;
    return nullptr;
}

Make_Slot* Make_Area::Get_Slot(int col, int row)
{
    if (col < 0 || col > 8 || row < 0 || row > 8)
        return nullptr;
    return &Cells[col * 9 + row];
}

Monster* Make_Area::Get_Monster(int k)
{
    return k >= 0 && k < MAP_MONSTER_MAX ? &Mon[k] : nullptr;
}

// Clears the cells and hides the monsters; the tile and object lists and their pictures are not
// touched here.
void Make_Area::Reset()
{
    for (Make_Slot& c : Cells) {
        c.Reset_TTF();
        c.Reset_Block(false);
    }
    Close_Monster();
}

void Make_Area::Close_Monster()
{
    for (Monster& m : Mon)
        m.Set_Visible(false);
}

// Both corners are included, and cells off the grid are skipped, so a footprint may reach over the
// edge.
void Make_Area::Slot_Use(bool use, int col0, int row0, int col1, int row1)
{
    for (int col = col0; col <= col1; ++col)
        for (int row = row0; row <= row1; ++row)
            if (Make_Slot* c = Get_Slot(col, row))
                c->Set_Use(use);
}

// Monsters are not handled here: Close_Monster hides them and Refrash_Monster shows them again.
void Make_Area::Set_Visible(bool show)
{
    for (Make_Slot& c : Cells) {
        if (!show) {
            c.Set_Visible(false);
            c.Set_Visible_Connect(false);
            c.Reset_Block(false);
        } else if (c.Get_Use()) {
            // A cell in use gets only its connect part shown; its own picture is not switched on.
            c.Set_Visible_Connect(true);
        } else {
            c.Set_Visible(true);
            c.Set_Visible_Connect(false);
        }
    }
    DATA_AREA_INFO* a = Own_Record();
    // Hiding covers all slots and needs no record. Showing skips free ones, because a deleted
    // tile's sprite is only hidden and still holds its old picture.
    for (int k = 0; k < MAP_TILE_MAX; ++k)
        if (!show || (a && a->Tile_List[k].ID != MAP_ENTRY_FREE))
            Show_Node(Spr_Tile[k], show);
    for (int k = 0; k < MAP_OBJECT_MAX; ++k)
        if (!show || (a && a->Object_List[k].ID >= 0))
            Show_Node(Ani_Object[k], show);
}

void Make_Area::Refrash_Monster()
{
    DATA_AREA_INFO* a = Current_Record();
    if (!a || !a->Monster_List)
        return;
    for (int k = 0; k < MAP_MONSTER_MAX; ++k) {
        const MAP_MONSTER& e = a->Monster_List[k];
        Monster& m = Mon[k];
        if (e.ID == MAP_MONSTER_FREE) {
            m.Set_ID(-1);
            m.Set_Visible(false);
            continue;
        }
        // The number is set even when the monster cannot be shown, so the slot still tells what
        // the map holds.
        m.Set_ID(e.ID);
        const Monster_Info* info = G.Info.Get_MONSTER_INFO(e.ID);
        Make_Slot* cell = Get_Slot(e.y, e.x);
        // an id the table lacks has no hit points to show, a cell off the grid no place
        if (!info || !cell) {
            m.Set_Visible(false);
            continue;
        }
        m.Set_HP(info->HP);
        m.Set_Block(cell);
        m.Set_Visible(true);
    }
    for (Monster& m : Mon)
        if (m.Get_ID() == MAP_MONSTER_FREE || m.Get_ID() == -1)
            m.Set_Visible(false);
}

void Make_Area::Set_Direction_All(int direction)
{
    if (direction < 1 || direction > 4)
        return;
    // Directions 1 to 4 are stored as 201 to 204, the same code in the cell and in the grid, which
    // share one index order. The cells change even when there is no grid to write to.
    const uint8_t code = static_cast<uint8_t>(200 + direction);
    DATA_AREA_INFO* a = Current_Record();
    for (int i = 0; i < MAP_CELLS; ++i) {
        Cells[i].Set_Direction(code);
        if (a && a->Direction_Grid)
            a->Direction_Grid[i] = code;
    }
}

void Make_Area::Tile_Set(int id, int slot, int col, int row)
{
    DATA_AREA_INFO* a = Own_Record();
    if (!a || slot < 0 || slot >= MAP_TILE_MAX)
        return;
    MAP_ENTRY& e = a->Tile_List[slot];
    eng::Sprite* s = Spr_Tile[slot];
    if (id == MAP_ENTRY_FREE) {
        e = {MAP_ENTRY_FREE, 0, 0, 0};
        Show_Node(s, false);
        return;
    }
    // The entry is written before the picture is tried, so a tile that cannot be drawn still stays
    // in the map.
    e = {id, static_cast<uint8_t>(row), static_cast<uint8_t>(col), static_cast<uint8_t>(Area_Index)};
    const Tile_Info* t = G.Info.Get_TILE_INFO(id);
    const Make_Slot* cell = Get_Slot(col, row);
    // a number the table lacks draws nothing; the entry is kept as the map has it
    if (!s || !t || !cell) {
        Show_Node(s, false);
        return;
    }
    s->setSpriteFrame(t->SPR_Name);
    s->setScale(Tile_Scale(*t));
    // A cell centred at (238, 400) puts the tile's corner at (200, 362).
    s->setPosition(cell->Get_Pos_X() - HALF_CELL, cell->Get_Pos_Y() - HALF_CELL);
    s->setVisible(true);
}

// A slot is free exactly when its entry is: a tile numbered 0 is drawn and
// kept like any other.
void Make_Area::Tile_Add(int id, int col, int row)
{
    DATA_AREA_INFO* a = Own_Record();
    if (!a)
        return;
    // Takes the first free slot; when none is left the call changes nothing.
    for (int k = 0; k < MAP_TILE_MAX; ++k)
        if (a->Tile_List[k].ID == MAP_ENTRY_FREE) {
            Tile_Set(id, k, col, row);
            return;
        }
}

// The column and row are ignored for a free entry. A slot of -1, CHK_Tile's answer for no tile, is
// turned away by Tile_Set.
void Make_Area::Tile_Del(int slot)
{
    Tile_Set(MAP_ENTRY_FREE, slot, 0, 0);
}

// The result is a slot number, as Tile_Del takes it, not a tile number.
int32_t Make_Area::CHK_Tile(int col, int row)
{
    DATA_AREA_INFO* a = Current_Record();
    return First_Cover(a ? a->Tile_List.get() : nullptr, MAP_TILE_MAX, Area_Index, col, row,
                       [](int id) { return G.Info.Get_TILE_INFO(id); });
}

void Make_Area::Tile_Refresh()
{
    DATA_AREA_INFO* a = Own_Record();
    for (int k = 0; k < MAP_TILE_MAX; ++k) {
        // The copy lets a missing record count as a list of free entries, which hides every tile
        // sprite.
        const MAP_ENTRY e = a ? a->Tile_List[k] : MAP_ENTRY{MAP_ENTRY_FREE, 0, 0, 0};
        // An entry marked with another area is hidden here but left in the list.
        if (e.ID != MAP_ENTRY_FREE && e.Area == Area_Index)
            Tile_Set(e.ID, k, e.y, e.x);
        else
            Show_Node(Spr_Tile[k], false);
    }
}

void Make_Area::Object_Set(int id, int slot, int col, int row)
{
    DATA_AREA_INFO* a = Own_Record();
    if (!a || slot < 0 || slot >= MAP_OBJECT_MAX)
        return;
    MAP_ENTRY& e = a->Object_List[slot];
    eng::SkeletonAnimation*& ani = Ani_Object[slot];
    if (id < 0) {
        e = {MAP_ENTRY_FREE, 0, 0, 0};
        Show_Node(ani, false);
        return;
    }
    e = {id, static_cast<uint8_t>(row), static_cast<uint8_t>(col), static_cast<uint8_t>(Area_Index)};
    Show_Node(ani, true);
    const Object_Info* o = G.Info.Get_OBJECT_INFO(id);
    if (!o)
        return;
    if (ani) {
        // The old skeleton leaves the layer before a new one is tried, and the pointer is cleared
        // so that the early returns below leave an empty slot, not a removed node.
        ani->removeFromParentAndCleanup(true);
        ani = nullptr;
    }
    const Make_Slot* cell = Get_Slot(col, row);
    // the name comes from Object.txt: it makes file names only when plain
    if (!Layer || !cell || !Is_Plain_File_Name(o->SPR_Name))
        return;
    const std::string name(o->SPR_Name);
    eng::SkeletonAnimation* s = eng::SkeletonAnimation::createWithJsonFile(name + ".json", name + ".atlas", 1.f);
    if (!s)
        return;
    // a skeleton without the animation stays undrawn
    if (!s->setAnimation(0, std::string(o->ANI_Name) + "00", true))
        return;
    // An object of Width 3 and Height 2 stands 76 to the right of the anchor cell's centre and 38
    // above it.
    s->setPosition(cell->Get_Pos_X() + Object_Offset(o->Width), cell->Get_Pos_Y() + Object_Offset(o->Height));
    Layer->addChild(s, OBJECT_Z);
    ani = s;
}

// As with tiles, a slot is free when its entry is: an object drawn without a
// picture is not written over.
void Make_Area::Object_Add(int id, int col, int row)
{
    DATA_AREA_INFO* a = Own_Record();
    if (!a)
        return;
    for (int k = 0; k < MAP_OBJECT_MAX; ++k)
        if (a->Object_List[k].ID < 0) {
            Object_Set(id, k, col, row);
            return;
        }
}

// Frees the entry but only hides the skeleton; it is removed when the slot is next given an object
// with a record.
void Make_Area::Object_Del(int slot)
{
    Object_Set(MAP_ENTRY_FREE, slot, 0, 0);
}

int32_t Make_Area::CHK_Object(int col, int row)
{
    DATA_AREA_INFO* a = Current_Record();
    return First_Cover(a ? a->Object_List.get() : nullptr, MAP_OBJECT_MAX, Area_Index, col, row,
                       [](int id) { return G.Info.Get_OBJECT_INFO(id); });
}

void Make_Area::Object_Refresh()
{
    DATA_AREA_INFO* a = Own_Record();
    for (int k = 0; k < MAP_OBJECT_MAX; ++k) {
        const MAP_ENTRY e = a ? a->Object_List[k] : MAP_ENTRY{MAP_ENTRY_FREE, 0, 0, 0};
        if (e.ID >= 0 && e.Area == Area_Index)
            Object_Set(e.ID, k, e.y, e.x);
        else
            Show_Node(Ani_Object[k], false);
    }
}
