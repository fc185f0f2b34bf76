/*
 * Builds part cells, fills a fixed set of them with ids and turns touches into a tapped cell.
 * Init_Parts_List has to come first: it makes the cells once, hangs them on a layer inside a
 * clipping window and gives that layer to the slider. Later fills change only the ids, icons and
 * badges of those same cells, id 0 marking a free one. A touch goes both to the slider and to the
 * cell test, which remembers its find in Select; the release yields that cell only if the slider
 * calls it a tap.
 */
#include "avatar/Parts_List.h"

#include "core/_G.h"
#include "core/data/Part_Info.h"
#include "core/ui/Screen_Kit.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

namespace {

constexpr const char* BG_FRAME = "slot_item_big.png";
constexpr const char* BOOSTER_ICON = "icon_b_skill.png";
constexpr const char* TIME_TRIP_ICON = "icon_timetrip_big.png";
constexpr const char* NEW_FRAME = "icon_new_01.png";
constexpr int NEW_Z = 10;
// The badge stands this high on its cell, in cell heights, less NEW_DROP.
constexpr float NEW_Y = 0.87f;
constexpr float NEW_DROP = 10.f;
constexpr float GLIDE_FACTOR = 0.01f;

} // namespace

// ---- one cell

void CPart::Init_Part(eng::Node* parent, int id)
{
    ID = id;
    SPT_BG = eng::Sprite::createWithSpriteFrameName(BG_FRAME);
    parent->addChild(SPT_BG);
    Info = G.Info.Get_PART_INFO(id);
    // A definition wins over the two reward ids. With neither, the cell stays a bare background
    // and Set_ID can make the icon later.
    if (Info)
        Make_Icon(Info->Icon_Name);
    else if (id == PART_ID_BOOSTER)
        Make_Icon(BOOSTER_ICON);
    else if (id == PART_ID_TIME_TRIP)
        Make_Icon(TIME_TRIP_ICON);
}

void CPart::Make_Icon(const char* frame)
{
    // The icon hangs on the background, so Set_Position has only the background to move.
    SPT_Icon = eng::Sprite::createWithSpriteFrameName(frame);
    SPT_Icon->setPosition(At(SPT_BG, 0.5f, 0.5f));
    SPT_BG->addChild(SPT_Icon);
}

void CPart::Set_Position(float x, float y)
{
    if (SPT_BG)
        SPT_BG->setPosition(x, y);
}

bool CPart::Point_CHK(const eng::Vec2& point) const
{
    return SPT_BG && SPT_BG->getBoundingBox().containsPoint(point);
}

void CPart::Set_ID(int id)
{
    if (!SPT_BG)
        return;
    ID = id;
    Info = G.Info.Get_PART_INFO(id);
    // The id has changed by now but the icon has not: after a Reset such a cell counts as taken
    // and shows just its background.
    if (!Info)
        return;
    // A grid cell is built with id 0 and may have no icon yet; one that Reset hid is shown again
    // below.
    if (!SPT_Icon)
        Make_Icon(Info->Icon_Name);
    SPT_Icon->setVisible(true);
    SPT_Icon->setSpriteFrame(Info->Icon_Name);
}

void CPart::Reset()
{
    // Also a cell given an id without a definition, which has no icon to
    // hide: a kept id would still be tapped and skipped by the next fill.
    ID = 0;
    Info = nullptr;
    Show_Node(SPT_Icon, false);
}

// ---- a grid cell's badge

void Part_List_Info::Set_New(bool on)
{
    eng::Sprite* bg = Part.Get_SPT_BG();
    // Hiding a badge that was never made needs no sprite, and the animation is started just once,
    // when the sprite is made.
    if (!SPT_New) {
        if (!on || !bg)
            return;
        SPT_New = eng::Sprite::createWithSpriteFrameName(NEW_FRAME);
        // On a background 132 high the badge is placed at 0.87 * 132 - 10 = 104.84.
        SPT_New->setPosition(0.5f * bg->getContentSize().width, NEW_Y * bg->getContentSize().height - NEW_DROP);
        bg->addChild(SPT_New, NEW_Z);
        Cycle_New_Badge(SPT_New);
    }
    SPT_New->setVisible(on);
}

// ---- the grid

void Parts_List::Init_Parts_List(eng::Node* parent, int columns, int /*rows*/, int count, float x, float y, float width,
                                 float height)
{
    // A second call stops at the Cells test: a new array would free cells that callers may still
    // point to.
    if (!parent || columns < 1 || count < 1 || Cells)
        return;
    Parent = parent;
    Cell_Count = count;
    Pos_X = x;
    Pos_Y = y;
    Width = width;
    Height = height;
    Cells.reset(new Part_List_Info[static_cast<size_t>(count)]);

    Layer_List = eng::Layer::create();
    eng::DrawNode* stencil = eng::DrawNode::create(2.f);
    stencil->setPosition(0.f, 0.f);
    stencil->setAnchorPoint(eng::Vec2::ZERO);
    const eng::Vec2 corners[4] = {eng::Vec2(0.f, 0.f), eng::Vec2(width, 0.f), eng::Vec2(width, height),
                                  eng::Vec2(0.f, height)};
    const eng::Color4F clear(0.f, 0.f, 0.f, 0.f);
    stencil->drawPolygon(corners, 4, clear, 0.f, clear);
    eng::ClippingNode* window = eng::ClippingNode::create(stencil);
    window->setAnchorPoint(eng::Vec2::ZERO);
    window->setPosition(x, y);
    parent->addChild(window);
    window->addChild(Layer_List, 0);

    // The columns centred in the window, the first row touching its top.
    const float c = static_cast<float>(columns);
    // Four columns span 4 * 132 + 3 * 2.5 = 535.5, so the first centre lies 267.75 - 66 = 201.75
    // left of the window's middle.
    const float left = 0.5f * width - 0.5f * (c * PART_CELL_SIZE + (c - 1.f) * (PART_CELL_PITCH - PART_CELL_SIZE)) +
                       0.5f * PART_CELL_SIZE;
    const float top = height - 0.5f * PART_CELL_SIZE;
    for (int j = 0; j < count; ++j) {
        CPart& cell = Cells[static_cast<size_t>(j)].Part;
        cell.Init_Part(Layer_List, 0);
        cell.Set_Position(left + static_cast<float>(j % columns) * PART_CELL_PITCH,
                          top - static_cast<float>(j / columns) * PART_CELL_PITCH);
    }

    // The slider gets the height the rows take beyond the window: 12 cells in 4 columns and a
    // height of 300 give 3 * 134.5 - 300 = 103.5.
    Slid.Init_QN_SLID(Layer_List, 1, static_cast<float>(count / columns) * PART_CELL_PITCH - height);
    Slid.Glide_Factor = GLIDE_FACTOR;
}

void Parts_List::Touch_Down(const eng::Vec2& point)
{
    if (!Parent || !Parent->isVisible())
        return;
    // Cleared before the tests below, so a touch that meets no cell cannot return the one chosen
    // by an earlier touch.
    Select = -1;
    Slid.Touch_Down(point);
    const eng::Vec2 p = Parent->convertToNodeSpace(point);
    if (p.x < Pos_X || p.x > Pos_X + Width || p.y < Pos_Y || p.y > Pos_Y + Height)
        return;
    // The cells stand in the scrolled layer's space. With Pos_Y 100 and the layer moved up by 50,
    // a touch at 250 is tested at 100.
    const eng::Vec2 local(p.x - Pos_X, p.y - (Pos_Y + Layer_List->getPositionY()));
    for (int j = 0; j < Cell_Count; ++j) {
        const CPart& cell = Cells[static_cast<size_t>(j)].Part;
        if (cell.Get_ID() >= 1 && cell.Point_CHK(local)) {
            Select = j;
            return;
        }
    }
}

void Parts_List::Touch_Move(const eng::Vec2& point)
{
    if (Parent && Parent->isVisible())
        Slid.Touch_Move(point);
}

Part_List_Info* Parts_List::Touch_Up(const eng::Vec2& point)
{
    if (!Parent || !Parent->isVisible())
        return nullptr;
    // The slider hears of the release before Select is looked at, so a drag that began on no cell
    // ends as well.
    const bool tap = Slid.Touch_Up(point);
    if (!tap || Select < 0)
        return nullptr;
    Part_List_Info& cell = Cells[static_cast<size_t>(Select)];
    // emptied by a refill since the touch went down
    return cell.Part.Get_ID() >= 1 ? &cell : nullptr;
}

void Parts_List::Process(float dt)
{
    if (Parent && Parent->isVisible())
        Slid.Process(dt);
}

Part_List_Info* Parts_List::Get_PART_LIST_INFO(int id)
{
    // Free cells carry id 0, so the search would otherwise answer with an empty one.
    if (id == 0)
        return nullptr;
    for (int j = 0; j < Cell_Count; ++j)
        if (Cells[static_cast<size_t>(j)].Part.Get_ID() == id)
            return &Cells[static_cast<size_t>(j)];
    return nullptr;
}

void Parts_List::Reset()
{
    for (int j = 0; j < Cell_Count; ++j) {
        Part_List_Info& cell = Cells[static_cast<size_t>(j)];
        cell.Part.Reset();
        Show_Node(cell.SPT_New, false);
    }
}

void Parts_List::Set_Parts_List(const uint16_t* list, int count)
{
    Reset();
    int next = 0;
    // Filled from the end: {5, 0, 7} puts 7 in cell 0 and 5 in cell 1. When the cells run out, the
    // ids at the front of the list are left out.
    for (int i = count - 1; i >= 0 && next < Cell_Count; --i)
        if (list[i] != 0)
            Cells[static_cast<size_t>(next++)].Part.Set_ID(list[i]);
}

void Parts_List::Add_Parts(uint16_t id)
{
    for (int j = 0; j < Cell_Count; ++j) {
        CPart& cell = Cells[static_cast<size_t>(j)].Part;
        if (cell.Get_ID() == 0) {
            cell.Set_ID(id);
            return;
        }
    }
}
