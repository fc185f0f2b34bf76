#pragma once
// Costume parts shown as square cells: a slot background with the part's icon
// on it (CPart), a grid cell with its animated "new" badge (Part_List_Info),
// and the clipped grid of such cells that scrolls vertically (Parts_List).
// The dress room, the costume box, the resale list and the chapter notice
// hold them by value; only their sprites join the scene graph.
#include <cstdint>
#include <memory>

#include "core/ui/QN_SLID.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class Sprite;
}
struct Part_Info;

// A cell is this wide, and cells stand this far apart, centre to centre.
constexpr float PART_CELL_SIZE = 132.f;
constexpr float PART_CELL_PITCH = 134.5f;

// Reward ids outside the part range with icons of their own.
constexpr int PART_ID_TIME_TRIP = 10000;
constexpr int PART_ID_BOOSTER = 20000;

class CPart : public eng::Layer
{
public:
    // Inline, so an owner held by value links without this folder.
    CPart() = default;
    ~CPart() override = default;

    // Builds the cell on the parent: the background, and the part's icon
    // (the booster's or the time trip's for their ids) when it has one.
    void Init_Part(eng::Node* parent, int id);
    void Set_Position(float x, float y);
    eng::Sprite* Get_SPT_BG() const { return SPT_BG; }
    // Whether the point, in the parent's space, lies on the background.
    bool Point_CHK(const eng::Vec2& point) const;
    // Shows another part; an id without a definition changes only the id.
    void Set_ID(int id);
    int Get_ID() const { return ID; }
    // Empties the cell: id 0 and the icon hidden.
    void Reset();

protected:
    void Make_Icon(const char* frame);

    eng::Sprite* SPT_BG = nullptr;
    eng::Sprite* SPT_Icon = nullptr;
    int32_t ID = 0;
    const Part_Info* Info = nullptr;
};

// One cell of a grid and its "new" badge, made the first time it shows.
struct Part_List_Info
{
    void Set_New(bool on);

    CPart Part;
    eng::Sprite* SPT_New = nullptr;
};

class Parts_List : public eng::Layer
{
public:
    Parts_List() = default;
    ~Parts_List() override = default;

    // Builds the grid once on the parent: count cells in columns, in a window
    // of width x height whose lower-left corner is (x, y) in the parent's
    // space. Rows are not read: the window's height decides what shows. A
    // grid of no cells or no columns builds nothing.
    void Init_Parts_List(eng::Node* parent, int columns, int rows, int count, float x, float y, float width,
                         float height);

    // Points in world space; the grid reacts only while its parent is shown.
    void Touch_Down(const eng::Vec2& point);
    void Touch_Move(const eng::Vec2& point);
    // The cell tapped, or null for a drag, an empty cell or none.
    Part_List_Info* Touch_Up(const eng::Vec2& point);
    void Process(float dt);

    float Get_PosX() const { return Pos_X; }
    float Get_PosY() const { return Pos_Y; }
    // The scrolled layer; marks put on it scroll with the cells.
    eng::Layer* Get_Layer() const { return Layer_List; }

    // The first cell showing the id; null for 0 or when none does.
    Part_List_Info* Get_PART_LIST_INFO(int id);
    // Every cell emptied and every badge hidden.
    void Reset();
    // Reset, then the non-zero ids from the last of the list back to the
    // first, one a cell, until the cells run out.
    void Set_Parts_List(const uint16_t* list, int count);
    // The id into the first empty cell; a full grid stays as it is.
    void Add_Parts(uint16_t id);

protected:
    eng::Node* Parent = nullptr;
    std::unique_ptr<Part_List_Info[]> Cells;
    int32_t Cell_Count = 0;
    QN_SLID Slid;
    eng::Layer* Layer_List = nullptr;
    float Pos_X = 0;
    float Pos_Y = 0;
    float Width = 0;
    float Height = 0;
    int32_t Select = -1;
};
