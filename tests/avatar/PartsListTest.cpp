// Part cells and the part grid: where the cells stand, how far the grid
// scrolls, which touch picks a cell, how refills fill and empty the cells
// without making nodes, and the badge. The frames are the test's own, a cell
// 132 square, so a width read for a height or a wrong pitch shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "avatar/Parts_List.h"
#include "platform/base/Clock.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/Sprite.h"
#include "support/stage/Goal_Fixture.h"
#include "Avatar_Test.h"

namespace {

// Protected access lets a derived class name the member only through itself. The pointer it yields
// still has the base's member type, so Icon_Of can apply it to a plain CPart.
class CPart_Peek : public CPart
{
public:
    static constexpr auto Icon = &CPart_Peek::SPT_Icon;
};

// Opens the grid's scroller and selected index to the tests in the same way, and reaches cells by
// index, which counts along a row from the left and then down.
class Parts_Peek : public Parts_List
{
public:
    static constexpr auto Scroller = &Parts_Peek::Slid;
    static constexpr auto Selected = &Parts_Peek::Select;

    // Returns the stored cell itself, not a copy, so its address can be compared with the pointers
    // from Touch_Up and Get_PART_LIST_INFO. The index is not checked.
    Part_List_Info& Cell(int j) { return Cells[static_cast<size_t>(j)]; }
    int Id(int j) { return Cell(j).Part.Get_ID(); }
    // Cell j's centre in world space, where it stands now.
    eng::Vec2 World_Of(int j)
    {
        // The background's position is in the space of the scrolling layer, so converting through
        // its parent adds the scroll, the window's corner and the outer parent. Cell 0 stands at y
        // 400 - 66 = 334 in the layer, which is 334 + 100 + 20 = 454 in the world at scroll 0.
        eng::Sprite* bg = Cell(j).Part.Get_SPT_BG();
        return bg->getParent()->convertToWorldSpace(bg->getPosition());
    }
};

// May return null, as a cell has no icon node until a part with a picture is put in it.
eng::Sprite* Icon_Of(CPart& part)
{
    return part.*CPart_Peek::Icon;
}

// Counts the node itself and everything below it. Tests take the count before and after a run of
// calls; an equal count shows that no node was added or lost.
int Nodes_Under(const eng::Node* node)
{
    int n = 1;
    for (const eng::Node* child : node->getChildren())
        n += Nodes_Under(child);
    return n;
}

// The grid's window stands at (WX, WY) on a parent that stands at (PX, PY),
// so a touch taken in the wrong space misses.
constexpr float PX = 10, PY = 20;
constexpr float WX = 60, WY = 100;
// Just under three rows fit: the third row's centre is at 400 - 66 - 2 * 134.5 = 65, so its lower
// edge is one unit below the window.
constexpr float WW = 600, WH = 400;

// Registers the test's own frames before a grid is made, moves the parent off the origin, and
// offers one grid, List, that Build sets up and Fill loads. Tests that go through a table make a
// fresh local grid for each row instead.
class Parts_List_Test : public Avatar_Test
{
protected:
    void SetUp() override
    {
        Avatar_Test::SetUp();
        Sheet.Add("slot_item_big.png", eng::Size(PART_CELL_SIZE, PART_CELL_SIZE));
        for (const char* name :
             {"icon_hat01.png", "icon_hat05.png", "icon_shirt01.png", "icon_pants01.png", "icon_glasses01.png",
              "icon_beard01.png", "icon_suit01.png", "icon_b_skill.png", "icon_timetrip_big.png"})
            Sheet.Add(name, eng::Size(96, 96));
        // Neither square nor as large as the cell, so a badge placed by its own size instead of
        // the background's lands somewhere else.
        for (const char* name : {"icon_new_01.png", "icon_new_02.png", "icon_new_03.png", "icon_new_04.png"})
            Sheet.Add(name, eng::Size(84, 34));
        Parent->setPosition(PX, PY);
    }

    void TearDown() override
    {
        Sheet.Remove_All();
        Avatar_Test::TearDown();
    }

    // A grid of count cells in columns on the test's window.
    void Build(int columns, int count, float height = WH)
    {
        // The count is of cells, not rows: 4 columns and 28 cells make seven rows.
        List.Init_Parts_List(Parent, columns, 0, count, WX, WY, WW, height);
    }

    void Fill(const std::vector<uint16_t>& ids) { List.Set_Parts_List(ids.data(), static_cast<int>(ids.size())); }

    static eng::Clock& Clock() { return eng::Clock::instance(); }

    // A drag that rests before it lifts, so nothing glides after it.
    static void Drag(Parts_List& grid, const eng::Vec2& from, const eng::Vec2& to)
    {
        grid.Touch_Down(from);
        Clock().advance(0.1);
        grid.Touch_Move(to);
        // The second move goes to the same point 0.2 s later, so the finger has no speed when it
        // lifts.
        Clock().advance(0.2);
        grid.Touch_Move(to);
        grid.Touch_Up(to);
    }

    // The scroll is the layer's height above its start: 0 shows the top row, and it grows as the
    // finger drags up.
    float Scroll() const { return List.Get_Layer()->getPositionY(); }

    // Declared before List, so List is destroyed first.
    Goal_Frames Sheet;
    Parts_Peek List;
};

// The ids of the small part table, seven parts with icons.
const std::vector<uint16_t> SEVEN = {5001, 4001, 3001, 2001, 1001, 12, 1};

// ---- geometry

TEST_F(Parts_List_Test, CellsStandInCentredColumnsFromTheWindowsTop)
{
    // The columns are 134.5 apart and centred as a block, so the first x is (width - (columns - 1)
    // * 134.5) / 2. For 4 columns in 600 that is (600 - 403.5) / 2 = 98.25, and for 5 in 680 it is
    // (680 - 538) / 2 = 71.
    struct Case
    {
        int columns;
        float width;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {4, 600.f, {98.25f, 232.75f, 367.25f, 501.75f}},
        {5, 680.f, {71.f, 205.5f, 340.f, 474.5f, 609.f}},
        {1, 200.f, {100.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        Parts_Peek grid;
        const int count = 2 * c.columns;
        grid.Init_Parts_List(Parent, c.columns, 0, count, WX, WY, c.width, WH);
        // Relies on the layer holding one child per cell in cell order; the icons hang under the
        // backgrounds and don't count here.
        const std::vector<eng::Node*>& sprites = grid.Get_Layer()->getChildren();
        ASSERT_EQ(sprites.size(), static_cast<size_t>(count));
        for (int j = 0; j < count; ++j) {
            const eng::Vec2 p = sprites[static_cast<size_t>(j)]->getPosition();
            EXPECT_FLOAT_EQ(p.x, c.xs[static_cast<size_t>(j % c.columns)]) << "cell " << j;
            // The integer division gives the row: row 0 stands at 400 - 66 = 334 and row 1 at
            // 199.5.
            EXPECT_FLOAT_EQ(p.y, WH - 66.f - static_cast<float>(j / c.columns) * 134.5f) << "cell " << j;
        }
    }
}

TEST_F(Parts_List_Test, TheCellsSitInAPlainClipAtTheWindowsCorner)
{
    Build(4, 8);
    eng::Node* window = List.Get_Layer()->getParent();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getParent(), Parent);
    // The cast gives null for another kind of node, which the assert below catches before the clip
    // is used.
    auto* clip = dynamic_cast<eng::ClippingNode*>(window);
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->isInverted());
    // Relative to the parent, so the parent's own offset of (10, 20) must not appear in it.
    EXPECT_EQ(clip->getPosition(), eng::Vec2(WX, WY));
    EXPECT_EQ(clip->getAnchorPoint(), eng::Vec2::ZERO);
    EXPECT_FLOAT_EQ(List.Get_PosX(), WX);
    EXPECT_FLOAT_EQ(List.Get_PosY(), WY);
    ASSERT_NE(clip->getStencil(), nullptr);
}

TEST_F(Parts_List_Test, TheGridScrollsToItsLastWholeRowAndNoFurther)
{
    struct Case
    {
        int count;
        float height;
        // Whole rows times the pitch, less the height, and never below 0. 28 cells give 7 * 134.5
        // - 400 = 541.5; 8 cells give 269 - 400, so 0; 3 cells in 4 columns are 0 whole rows.
        float limit;
    };
    const Case cases[] = {
        {28, WH, 7 * 134.5f - WH},
        {8, WH, 0.f}, // the window holds every row
        {3, WH, 0.f}, // not one whole row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Parts_Peek grid;
        grid.Init_Parts_List(Parent, 4, 0, c.count, WX, WY, WW, c.height);
        const eng::Vec2 at(PX + WX + 100.f, PY + WY + 100.f);
        grid.Touch_Down(at);
        Clock().advance(0.5);
        // 2000 units is far past the largest limit, 541.5, so both this move and the one back down
        // have to be stopped at an end.
        grid.Touch_Move(at + eng::Vec2(0.f, 2000.f));
        EXPECT_FLOAT_EQ(grid.Get_Layer()->getPositionY(), c.limit);
        grid.Touch_Move(at - eng::Vec2(0.f, 2000.f));
        EXPECT_FLOAT_EQ(grid.Get_Layer()->getPositionY(), 0.f);
        grid.Touch_Up(at - eng::Vec2(0.f, 2000.f));
    }
}

// A swipe glides a fifth as far as a list with the scroller's own factor.
TEST_F(Parts_List_Test, ASwipeGlidesAtTheGridsSlowFactor)
{
    Build(4, 28);
    const eng::Vec2 at(PX + WX + 100.f, PY + WY + 100.f);
    List.Touch_Down(at);
    Clock().advance(0.05);
    List.Touch_Move(at + eng::Vec2(0.f, 50.f));
    Clock().advance(0.05);
    List.Touch_Move(at + eng::Vec2(0.f, 100.f));
    // A move of 100 units is no tap, so nothing is picked.
    EXPECT_EQ(List.Touch_Up(at + eng::Vec2(0.f, 100.f)), nullptr);
    // 100 units in 0.1 s
    EXPECT_NEAR((List.*Parts_Peek::Scroller).Get_Speed(), 10.f, 1e-3f);
    const float before = Scroll();
    List.Process(DT);
    EXPECT_GT(Scroll(), before);

    // The glide still has speed here, so an unchanged scroll shows that Process does nothing under
    // a hidden parent.
    Parent->setVisible(false);
    const float held = Scroll();
    List.Process(DT);
    EXPECT_FLOAT_EQ(Scroll(), held);
}

// ---- touch

TEST_F(Parts_List_Test, OnlyATapOnAFilledCellReturnsIt)
{
    struct Case
    {
        const char* what;
        int cell;        // where the touch goes down, -1 below the window
        int picked;      // the cell the touch-down selects, -1 none
        float detour;    // how far down the finger goes first
        eng::Vec2 slide; // where the finger lifts, from where it went down
        bool hidden;     // the parent hidden
        int returned;    // the cell returned, -1 none
        // Judged after the lift, so the detour, which pulls down against the top end, does not
        // count.
        bool scrolls;
    };
    // A tap is lost once the finger has been five units away vertically, even if it comes back:
    // 4.9 up still returns cell 5, while 40 down and back returns nothing. Sideways travel doesn't
    // count, so a slide of 400 is still a tap. A touch that starts below the window picks no cell
    // but does scroll.
    const Case cases[] = {
        {"a tap", 5, 5, 0.f, {0.f, 0.f}, false, 5, false},
        {"a wobble under five units", 5, 5, 0.f, {3.f, 4.9f}, false, 5, true},
        {"a move of five units up", 5, 5, 0.f, {0.f, 5.f}, false, -1, true},
        {"down and back to the start", 5, 5, 40.f, {0.f, 0.f}, false, -1, false},
        {"a long horizontal slide", 5, 5, 0.f, {400.f, 0.f}, false, 5, false},
        {"an empty cell", 9, -1, 0.f, {0.f, 0.f}, false, -1, false},
        {"below the window", -1, -1, 0.f, {0.f, 100.f}, false, -1, true},
        {"the parent hidden", 5, -1, 0.f, {0.f, 0.f}, true, -1, false},
        {"the parent hidden, a drag", 5, -1, 0.f, {0.f, 100.f}, true, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Parts_Peek grid;
        grid.Init_Parts_List(Parent, 4, 0, 28, WX, WY, WW, WH);
        // ids in cells 0 to 6, the rest empty
        grid.Set_Parts_List(SEVEN.data(), static_cast<int>(SEVEN.size()));
        const eng::Vec2 down = c.cell >= 0 ? grid.World_Of(c.cell) : eng::Vec2(PX + WX + 300.f, PY + WY - 30.f);
        // Hidden only after the grid is filled and the touch point worked out, so hiding affects
        // the touch alone.
        Parent->setVisible(!c.hidden);
        grid.Touch_Down(down);
        EXPECT_EQ(grid.*Parts_Peek::Selected, c.picked);
        if (c.detour > 0) {
            Clock().advance(0.05);
            grid.Touch_Move(down - eng::Vec2(0.f, c.detour));
        }
        Clock().advance(0.05);
        grid.Touch_Move(down + c.slide);
        Clock().advance(0.05);
        Part_List_Info* got = grid.Touch_Up(down + c.slide);
        EXPECT_EQ(got, c.returned >= 0 ? &grid.Cell(c.returned) : nullptr);
        EXPECT_EQ(grid.Get_Layer()->getPositionY() > 0.f, c.scrolls);
        // The rows share this parent, so the next one must find it visible.
        Parent->setVisible(true);
    }
}

// A cell emptied between the touch going down and up is not handed out.
TEST_F(Parts_List_Test, ACellEmptiedDuringTheTouchIsNotReturned)
{
    Build(4, 8);
    // Filling runs from the end of the list, so id 1 is in cell 0.
    Fill({1001, 1});
    const eng::Vec2 down = List.World_Of(0);
    List.Touch_Down(down);
    EXPECT_EQ(List.*Parts_Peek::Selected, 0);
    List.Reset();
    EXPECT_EQ(List.Touch_Up(down), nullptr);
}

// After a scroll of a row the finger finds the cell that stands there now.
TEST_F(Parts_List_Test, ATapAfterAScrollFindsTheCellNowUnderIt)
{
    Build(4, 28);
    Fill(SEVEN);
    // Both points are taken before the drag and then stay fixed in the world while the cells move.
    // After one pitch of scroll, cell 4 stands at the first and cell 8 at the second.
    const eng::Vec2 first = List.World_Of(0);
    const eng::Vec2 second = List.World_Of(4);
    const eng::Vec2 start(PX + WX + 10.f, PY + WY + 10.f);
    Drag(List, start, start + eng::Vec2(0.f, PART_CELL_PITCH));
    List.Process(DT);
    // Fatal, since the taps below mean nothing if the scroll is not exactly one row.
    ASSERT_FLOAT_EQ(Scroll(), PART_CELL_PITCH);
    List.Touch_Down(first);
    EXPECT_EQ(List.Touch_Up(first), &List.Cell(4));
    List.Touch_Down(second);
    EXPECT_EQ(List.Touch_Up(second), nullptr) << "cell 8 stands there now, empty";
}

// ---- refills

TEST_F(Parts_List_Test, AListFillsNewestFirstAndSkipsEmptyIds)
{
    struct Case
    {
        std::vector<uint16_t> list;
        std::vector<int> ids;           // cells 0 to 3 after the fill
        std::vector<std::string> icons; // what each shows, "" nothing
    };
    // Ids are taken from the last to the first, and zeros take no cell. Six ids into four cells
    // keep 4001, 3001, 2001 and 1001, and the first two of the list, 1 and 12, drop out.
    const Case cases[] = {
        {{5, 0, 9}, {9, 5, 0, 0}, {"", "", "", ""}}, // no definitions: ids only
        {{1, 0, 1001}, {1001, 1, 0, 0}, {"icon_shirt01.png", "icon_hat01.png", "", ""}},
        {{1, 12, 1001, 2001, 3001, 4001},
         {4001, 3001, 2001, 1001},
         {"icon_beard01.png", "icon_glasses01.png", "icon_pants01.png", "icon_shirt01.png"}},
        {{}, {0, 0, 0, 0}, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.size());
        Parts_Peek grid;
        grid.Init_Parts_List(Parent, 4, 0, 4, WX, WY, WW, WH);
        // Every cell starts with a suit, so an id or icon left over from the earlier fill would
        // show in the compare.
        const std::vector<uint16_t> before = {5001, 5001, 5001, 5001};
        grid.Set_Parts_List(before.data(), 4);
        grid.Set_Parts_List(c.list.data(), static_cast<int>(c.list.size()));
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(grid.Id(j), c.ids[size_t(j)]) << "cell " << j;
            eng::Sprite* icon = Icon_Of(grid.Cell(j).Part);
            EXPECT_EQ(icon ? Sheet.Shown(icon) : "", c.icons[size_t(j)]) << "cell " << j;
        }
        EXPECT_EQ(grid.Get_PART_LIST_INFO(0), nullptr) << "empty cells are no answer to 0";

        // the next add takes the first empty cell; a full grid takes nothing
        grid.Add_Parts(12);
        // The first 0 among the expected ids is the first empty cell. After {5, 0, 9} cells 0 and
        // 1 are taken, so id 12 must land in cell 2; no 0 means a full grid.
        const auto empty = std::find(c.ids.begin(), c.ids.end(), 0);
        if (empty == c.ids.end()) {
            EXPECT_EQ(grid.Get_PART_LIST_INFO(12), nullptr);
        } else {
            const int j = static_cast<int>(empty - c.ids.begin());
            EXPECT_EQ(grid.Get_PART_LIST_INFO(12), &grid.Cell(j));
            EXPECT_EQ(Sheet.Shown(Icon_Of(grid.Cell(j).Part)), "icon_hat05.png");
        }
    }
}

TEST_F(Parts_List_Test, AResetHidesTheBadgesAndTheNextAddStartsAtTheTop)
{
    Build(4, 8);
    Fill({1, 12, 1001});
    // The badge node is made on its first show, so it has to be shown once before the reset can be
    // seen to hide it.
    for (int j = 0; j < 3; ++j)
        List.Cell(j).Set_New(true);
    List.Reset();
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        ASSERT_NE(List.Cell(j).SPT_New, nullptr);
        EXPECT_FALSE(List.Cell(j).SPT_New->isVisible());
        EXPECT_EQ(List.Id(j), 0);
        EXPECT_FALSE(Icon_Of(List.Cell(j).Part)->isVisible());
    }
    // Adds go in call order, unlike a list fill, which puts its last id first.
    List.Add_Parts(2001);
    List.Add_Parts(3001);
    EXPECT_EQ(List.Id(0), 2001);
    EXPECT_EQ(List.Id(1), 3001);
    EXPECT_EQ(List.Id(2), 0);
    EXPECT_TRUE(Icon_Of(List.Cell(0).Part)->isVisible());
    EXPECT_EQ(Sheet.Shown(Icon_Of(List.Cell(0).Part)), "icon_pants01.png");
    EXPECT_FALSE(List.Cell(0).SPT_New->isVisible()) << "an add shows no badge";
}

// An id without a definition shows no icon but still counts as shown; a
// reset empties that cell too, so the next add and a tap see it empty.
TEST_F(Parts_List_Test, AResetAlsoEmptiesACellWhoseIdHasNoPart)
{
    // Id 9 has no icon to hide, so a reset that looked only at the icons would leave this cell
    // taken.
    Build(4, 4);
    Fill({9});
    EXPECT_EQ(List.Id(0), 9);
    List.Reset();
    EXPECT_EQ(List.Get_PART_LIST_INFO(9), nullptr);
    const eng::Vec2 at = List.World_Of(0);
    List.Touch_Down(at);
    EXPECT_EQ(List.Touch_Up(at), nullptr);
    List.Add_Parts(1);
    EXPECT_EQ(List.Id(0), 1);
}

TEST_F(Parts_List_Test, RefillsMakeNoNodeAndKeepTheScroll)
{
    Build(4, 28);
    std::vector<uint16_t> all;
    for (int k = 0; k < 4; ++k)
        all.insert(all.end(), SEVEN.begin(), SEVEN.end());
    Fill(all);
    // Icons and badges are made when first needed, so all 28 cells get both before the nodes are
    // counted.
    for (int j = 0; j < 28; ++j)
        List.Cell(j).Set_New(true);
    const eng::Vec2 at(PX + WX + 100.f, PY + WY + 100.f);
    Drag(List, at, at + eng::Vec2(0.f, 200.f));
    const float scroll = Scroll();
    ASSERT_FLOAT_EQ(scroll, 200.f);
    const int nodes = Nodes_Under(Parent);

    // Mixes a zero, a reward id and fewer ids than cells, so that cells are refilled, emptied and
    // given an id without a change of picture.
    const std::vector<uint16_t> other = {1001, 0, 20000, 1};
    List.Set_Parts_List(other.data(), 4);
    List.Reset();
    for (uint16_t id : SEVEN)
        List.Add_Parts(id);
    List.Set_Parts_List(all.data(), static_cast<int>(all.size()));
    for (int j = 0; j < 28; ++j) {
        // Even cells stay shown and odd ones are hidden, then all are shown again; the existing
        // badges must be used again.
        List.Cell(j).Set_New(j % 2 == 0);
        List.Cell(j).Set_New(true);
    }
    EXPECT_EQ(Nodes_Under(Parent), nodes);
    EXPECT_FLOAT_EQ(Scroll(), scroll);
}

// Eighty cells flung up and down for ten seconds: the layer stays in its
// bounds and the tree keeps its nodes (the sanitizer build watches for leaks).
TEST_F(Parts_List_Test, EightyCellsFlungForTenSeconds)
{
    Build(4, 80);
    std::vector<uint16_t> all;
    // Seven ids at a time pass 80 at 84, so the first fill offers four ids more than there are
    // cells.
    while (all.size() < 80)
        all.insert(all.end(), SEVEN.begin(), SEVEN.end());
    Fill(all);
    const int nodes = Nodes_Under(Parent);
    // 80 cells in 4 columns are 20 rows: 20 * 134.5 - 400 = 2290.
    const float limit = 20 * PART_CELL_PITCH - WH;
    const eng::Vec2 at(PX + WX + 100.f, PY + WY + 200.f);
    for (int frame = 0; frame < 600; ++frame) {
        // One fling a second, up at frame 0, down at frame 60 and so on. It lifts without a rest,
        // so the layer glides on.
        if (frame % 60 == 0) {
            const float by = frame % 120 == 0 ? 150.f : -150.f;
            List.Touch_Down(at);
            Clock().advance(0.05);
            List.Touch_Move(at + eng::Vec2(0.f, by));
            List.Touch_Up(at + eng::Vec2(0.f, by));
            // The list shrinks by one id a second, from 84 to 75, so refills with too many ids and
            // with too few both happen while the layer moves.
            List.Set_Parts_List(all.data(), static_cast<int>(all.size()) - frame / 60);
        }
        List.Process(DT);
        Frames(1);
        ASSERT_GE(Scroll(), 0.f) << frame;
        ASSERT_LE(Scroll(), limit) << frame;
    }
    EXPECT_GT((List.*Parts_Peek::Scroller).Get_Limit(), 0.f);
    EXPECT_EQ(Nodes_Under(Parent), nodes);
}

TEST_F(Parts_List_Test, AGridOfNoCellsOrNoColumnsBuildsNothing)
{
    // Each pair is columns, then cells. A column count of 0 or below must be turned away before it
    // is used as a divisor.
    for (const std::pair<int, int>& c : {std::make_pair(0, 8), std::make_pair(4, 0), std::make_pair(-1, 8)}) {
        SCOPED_TRACE(c.first * 100 + c.second);
        Parts_Peek grid;
        const size_t children = Parent->getChildrenCount();
        grid.Init_Parts_List(Parent, c.first, 0, c.second, WX, WY, WW, WH);
        EXPECT_EQ(Parent->getChildrenCount(), children);
        // With no layer and no cells, the calls that follow must return quietly, and the lift must
        // give null.
        EXPECT_EQ(grid.Get_Layer(), nullptr);
        grid.Add_Parts(1);
        grid.Set_Parts_List(SEVEN.data(), 7);
        EXPECT_EQ(grid.Get_PART_LIST_INFO(1), nullptr);
        const eng::Vec2 at(PX + WX + 100.f, PY + WY + 100.f);
        grid.Touch_Down(at);
        grid.Touch_Move(at);
        EXPECT_EQ(grid.Touch_Up(at), nullptr);
        grid.Process(DT);
    }
}

// ---- one cell

TEST_F(Parts_List_Test, ACellShowsItsPartsIconOrTheRewardsOwn)
{
    struct Case
    {
        int id;
        const char* icon; // "" none
    };
    // Ids 20000 and 10000 have pictures of their own when a cell is built with them, while 0 and 2
    // give none.
    const Case cases[] = {
        {20000, "icon_b_skill.png"}, {10000, "icon_timetrip_big.png"}, {0, ""}, {2, ""}, {1001, "icon_shirt01.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CPart cell;
        cell.Init_Part(Parent, c.id);
        EXPECT_EQ(cell.Get_ID(), c.id);
        eng::Sprite* icon = Icon_Of(cell);
        EXPECT_EQ(icon ? Sheet.Shown(icon) : "", c.icon);
        if (icon) {
            EXPECT_EQ(icon->getParent(), cell.Get_SPT_BG());
            // The middle of the 132 square background, measured from its lower left corner.
            EXPECT_EQ(icon->getPosition(), eng::Vec2(66.f, 66.f));
        }
    }
}

TEST_F(Parts_List_Test, SetIdShowsADefinedPartAndOnlyRecordsAnOtherId)
{
    CPart cell;
    // Built empty, so the cell has no icon yet and the first Set_ID with a defined part has to
    // make one.
    cell.Init_Part(Parent, 0);
    cell.Set_ID(1001);
    ASSERT_NE(Icon_Of(cell), nullptr);
    EXPECT_EQ(Sheet.Shown(Icon_Of(cell)), "icon_shirt01.png");
    EXPECT_EQ(Icon_Of(cell)->getPosition(), eng::Vec2(66.f, 66.f));
    cell.Reset();
    cell.Set_ID(1);
    EXPECT_EQ(Sheet.Shown(Icon_Of(cell)), "icon_hat01.png");
    // the reward ids and unknown ids leave the picture as it was
    for (int id : {20000, 10000, 2}) {
        // Unlike Init_Part, Set_ID gives a reward id no picture, so Get_ID and the icon can
        // disagree afterwards: the id is 20000 while the hat still shows.
        cell.Set_ID(id);
        EXPECT_EQ(cell.Get_ID(), id);
        EXPECT_EQ(Sheet.Shown(Icon_Of(cell)), "icon_hat01.png");
    }
}

TEST_F(Parts_List_Test, ACellNeverBuiltDoesNothing)
{
    CPart cell;
    const eng::Vec2 origin(0.f, 0.f);
    EXPECT_FALSE(cell.Point_CHK(origin));
    cell.Set_ID(1);
    cell.Set_Position(10.f, 10.f);
    cell.Reset();
    EXPECT_EQ(cell.Get_ID(), 0);
    EXPECT_EQ(cell.Get_SPT_BG(), nullptr);
    EXPECT_EQ(Icon_Of(cell), nullptr);

    // A badge needs the cell's background as its parent, so without one Set_New makes nothing.
    Part_List_Info unbuilt;
    unbuilt.Set_New(true);
    EXPECT_EQ(unbuilt.SPT_New, nullptr);
}

TEST_F(Parts_List_Test, PointCheckIsTheBackgroundsBox)
{
    CPart cell;
    cell.Init_Part(Parent, 1);
    cell.Set_Position(200.f, 300.f);
    struct Case
    {
        eng::Vec2 p;
        bool in;
    };
    // With a half side of 66 the box runs from 134 to 266 across and from 234 to 366 up. The
    // points are in the parent's space: with the parent's offset of 10 added, 134.5 would fall
    // outside.
    const Case cases[] = {
        {{200.f, 300.f}, true},   {{134.5f, 300.f}, true}, {{133.f, 300.f}, false},
        {{265.5f, 365.5f}, true}, {{200.f, 367.f}, false}, {{200.f, 233.f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cell.Point_CHK(c.p), c.in) << c.p.x << "," << c.p.y;
}

// ---- the badge

TEST_F(Parts_List_Test, TheBadgeIsMadeOnItsFirstShowAndCyclesItsFrames)
{
    Build(4, 4);
    Fill({1});
    Part_List_Info& cell = List.Cell(0);
    cell.Set_New(false);
    EXPECT_EQ(cell.SPT_New, nullptr) << "a hide makes no badge";
    cell.Set_New(true);
    ASSERT_NE(cell.SPT_New, nullptr);
    EXPECT_EQ(cell.SPT_New->getParent(), cell.Part.Get_SPT_BG());
    EXPECT_EQ(cell.SPT_New->getLocalZOrder(), 10);
    EXPECT_FLOAT_EQ(cell.SPT_New->getPositionX(), 66.f);
    // 0.87 * 132 - 10 = 104.84, measured from the background's size.
    EXPECT_FLOAT_EQ(cell.SPT_New->getPositionY(), 0.87f * 132.f - 10.f);
    // read halfway through each 0.2 s frame
    std::vector<std::string> seen;
    // Six frames are 0.1 s, the middle of the first picture, and each further 12 frames are 0.2 s.
    // The fifth reading, at 0.9 s, is past the 0.8 s cycle and shows the first picture again.
    Frames(6);
    for (int k = 0; k < 5; ++k) {
        seen.push_back(Sheet.Shown(cell.SPT_New));
        Frames(12);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"icon_new_01.png", "icon_new_02.png", "icon_new_03.png",
                                              "icon_new_04.png", "icon_new_01.png"}));
    // Kept so that the second show can be seen to bring back the same node and not a new one.
    eng::Sprite* badge = cell.SPT_New;
    cell.Set_New(false);
    EXPECT_FALSE(badge->isVisible());
    cell.Set_New(true);
    EXPECT_EQ(cell.SPT_New, badge);
    EXPECT_TRUE(badge->isVisible());
}

} // namespace
