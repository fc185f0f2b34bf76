/*
 * Tests one area view of the map editor together with the area record behind it. Data is checked
 * in both directions: a test calls the view and reads the record and the nodes, or writes the
 * record and asks the view to refresh. The fixture loads small hand-written tables into the shared
 * G and registers a picture for each tile before it builds the view on a layer of its own. The
 * view's methods take column before row, while a record entry keeps the row in x and the column in
 * y; on screen the row runs rightwards and the column upwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Editor_Test.h"
#include "editor/Make_Area.h"
#include "editor/Make_Slot.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Layer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/text/Label.h"
#include "support/ScriptedHost.h"

namespace {

// Tiles by position: a 1 x 1 numbered 0, a 2 x 2, a 3 x 3 and a 2 x 3.
const char* const TILES = "Tile_Total\t4\r\n"
                          "ID\tName\tWidth\tHeight\r\n"
                          "0\ttile_grass.png\t1\t1\r\n"
                          "1\ttile_flower.png\t2\t2\r\n"
                          "2\ttile_pond.png\t3\t3\r\n"
                          "3\ttile_path.png\t2\t3\r\n";

// The IDs are 0, 1 and 10, so an ID is not always a row's position. The 7 used below as an unknown
// monster is neither an ID nor a position here.
const char* const MONSTERS =
    "Monster_Total\t3\r\n"
    "ID\tName\tWidth\tHeight\tHP\tLead\tAT_X\tAT_Y\tDelay\tType\tFly\tGap\tHit\tRotate\tCount\r\n"
    "0\tmon_slime\t2\t2\t3\t30\t0\t30\t2\t0\t50\t10\t30\t360\t2\r\n"
    "1\tmon_golem\t3\t3\t5\t30\t10\t60\t3\t1\t50\t10\t30\t0\t2\r\n"
    "10\tmon_book\t3\t3\t10\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n";

// Objects by position.
enum { OBJ_WIDE, OBJ_CRATE, OBJ_CLIMB, OBJ_ROOTED, OBJ_GONE, OBJ_NO_ANIMATION, OBJ_COUNT };

// Builds one record and the heading of its part list, with no parts under it. All records share
// the ID 101, so it is their position in the table that tells them apart, and that is the number
// the tests pass.
std::string Object_Row(const char* label, int w, int h, const std::string& skeleton, const char* animation)
{
    return std::string(label) + "\t101\t" + std::to_string(w) + "\t" + std::to_string(h) + "\t" + skeleton + "\t" +
           animation + "\tget_\t4\t0\ticon_obj_pot.png\t560\tSOUND_OBJ_HIT.wav\tSOUND_OBJ_BREAK.wav\t0\t0\t0\r\n" +
           "Label\tSound\tPart\tX\tY\tFlag\r\n";
}

// The rows have to follow the order of the enum above. The first two can be drawn; the other four
// each have one reason not to be. The two path names end in obj_pot, which OBJ_WIDE draws under
// its plain name, so it is the form of the name that is tested.
std::string Objects()
{
    const std::string content = KZQ_TEST_CONTENT_DIR;
    return "Object_Total\t6\r\n"
           "Label\tID\tWidth\tHeight\tSPR\tANI\tGET_ANI\tHP\tStages\tIcon\tName\tHit\tBreak\tE1\tE2\tE3\r\n" +
           Object_Row("OBJ_WIDE", 3, 2, "obj_pot", "pot_") + Object_Row("OBJ_CRATE", 2, 2, "obj_crate", "crate_") +
           Object_Row("OBJ_CLIMB", 2, 2, "../Images/obj_pot", "pot_") +
           Object_Row("OBJ_ROOTED", 2, 2, content + "/Images/obj_pot", "pot_") +
           Object_Row("OBJ_GONE", 2, 2, "obj_none", "pot_") +
           Object_Row("OBJ_NO_ANIMATION", 2, 2, "obj_crate", "nope_");
}

// Counts n itself as well, so a node with three leaves gives 4. It goes through the whole tree, so
// a node left behind inside another one is noticed too.
size_t Nodes_Under(const eng::Node* n)
{
    size_t total = 1;
    for (const eng::Node* c : n->getChildren())
        total += Nodes_Under(c);
    return total;
}

// A null node counts as hidden. This is the node's own flag: a child of a hidden parent can still
// be reported as shown.
bool Shown(const eng::Node* n)
{
    return n && n->isVisible();
}

// One area view of position 0 on a test layer, with the tables above, the
// placeholder skeletons of the content and a frame per tile at its size.
class Area_View : public Editor_Test
{
protected:
    // The base class comes first because the view needs its Editor. The tables and frames follow,
    // and the view is built last, when all it may look up is in place.
    void SetUp() override
    {
        Editor_Test::SetUp();
        eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
        Read(TILES, &Content_Tables::Read_Tile);
        Read(MONSTERS, &Content_Tables::Read_Monster);
        const std::string objects = Objects();
        G.Info.Tables.Read_Object(objects.data(), objects.size());
        // Ties the table to the enum: a row added to one and not the other stops each test here
        // instead of shifting the positions.
        ASSERT_EQ(G.Info.Get_Object_Total(), OBJ_COUNT);
        // The grass and path pictures have the size of their footprint at 76 per cell; the flower
        // and the pond are 380 square and have to be scaled down.
        Tile_Frame("tile_grass.png", 76, 76);
        Tile_Frame("tile_flower.png", 380, 380);
        Tile_Frame("tile_pond.png", 380, 380);
        Tile_Frame("tile_path.png", 152, 228);
        Layer = eng::Layer::create();
        // The layer is in no scene, so this reference keeps it alive until TearDown gives it back.
        Layer->retain();
        View.Init_Make_Area(0, Editor, Layer, 0, G.Area_X(0), G.Area_Y(0));
    }

    void TearDown() override
    {
        Layer->release();
        Editor_Test::TearDown();
    }

    // The reader is chosen by a pointer to member; the length passed on leaves out the terminating
    // zero.
    static void Read(const char* text, void (Content_Tables::*reader)(const char*, size_t))
    {
        (G.Info.Tables.*reader)(text, std::strlen(text));
    }

    static void Tile_Frame(const char* name, float w, float h)
    {
        // Each tile gets a texture of its own size. The reference from new is given up after the
        // frame exists, which by then keeps the texture alive.
        auto* sheet = new eng::Texture2D();
        sheet->initEmpty(static_cast<int>(w), static_cast<int>(h));
        eng::SpriteFrameCache::getInstance().addSpriteFrame(
            eng::SpriteFrame::create(sheet, eng::Rect(0, 0, w, h), false, eng::Vec2(), eng::Size(w, h)), name);
        sheet->release();
    }

    // The record the view writes to. Changing it directly shows nothing until the view is told to
    // refresh.
    DATA_AREA_INFO& Record() { return *Editor->Get_DATA_AREA_INFO(0); }
    // Cells are stored column by column, so (4, 7) is index 43. Unlike Get_Slot nothing is checked
    // here: both numbers must be 0 to 8.
    Make_Slot& Cell(int col, int row) { return View.Cells[col * 9 + row]; }

    eng::Layer* Layer = nullptr;
    Area_Peek View;
};

} // namespace

// Built once: the tile sprites first (under every cell picture), then the
// cells' nodes, then the previews; a touch or a cell off the grid finds none.
TEST_F(Area_View, BuiltOnceTilesFirstAndNoCellOffTheGrid)
{
    const auto& kids = Layer->getChildren();
    // 64 tile sprites, 81 cells with 9 nodes each and 10 monster previews: 64 + 729 + 10 = 803.
    // Objects are missing from the sum because their nodes are made when an object is set.
    ASSERT_EQ(kids.size(), 64u + 81u * 9u + 10u);
    for (int k = 0; k < 64; ++k) {
        EXPECT_EQ(kids[static_cast<size_t>(k)], View.Spr_Tile[k]) << k;
        EXPECT_FALSE(View.Spr_Tile[k]->isVisible());
        // The tiles share order 0, so their place at the front of the list is what puts them
        // beneath the cells' nodes of the same order.
        EXPECT_EQ(View.Spr_Tile[k]->getLocalZOrder(), 0);
        EXPECT_EQ(View.Spr_Tile[k]->getAnchorPoint(), eng::Vec2(0, 0));
    }
    EXPECT_EQ(kids[64], Cell(0, 0).*Cell_Nodes::Box);
    for (int k = 0; k < 10; ++k) {
        ASSERT_NE(View.Get_Monster(k), nullptr);
        // The previews start at index 793, after the tiles and the 729 cell nodes.
        EXPECT_EQ(kids[64 + 729 + static_cast<size_t>(k)], View.Get_Monster(k)->Get_Holder());
        EXPECT_FALSE(View.Get_Monster(k)->Get_Visible());
    }
    for (eng::SkeletonAnimation* a : View.Ani_Object)
        EXPECT_EQ(a, nullptr);

    Make_Slot* c = View.Get_Slot(4, 7);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Get_Col(), 4);
    EXPECT_EQ(c->Get_Row(), 7);
    // A cell's position is its centre and its half width is 38, so 30 to the side is still inside.
    // The next touch lies 10 left of the grid.
    EXPECT_EQ(View.CHK_Collision(eng::Vec2(c->Get_Pos_X() + 30, c->Get_Pos_Y() - 30)), c);
    EXPECT_EQ(View.CHK_Collision(eng::Vec2(G.Area_X(0) - 10, G.Area_Y(0) + 38)), nullptr);
    // Each number has to be checked by itself. (-1, 9) would give index -9 + 9 = 0 and (0, 9)
    // index 9, both real cells, though neither place is on the grid.
    for (auto [col, row] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {9, 0}, {0, 9}, {8, 9}, {-1, 9}})
        EXPECT_EQ(View.Get_Slot(col, row), nullptr) << col << "," << row;
    EXPECT_EQ(View.Get_Monster(10), nullptr);
    EXPECT_EQ(View.Get_Monster(-1), nullptr);
}

// Scale by footprint, the lower-left corner on the cell's, the entry written.
TEST_F(Area_View, TilesScaleByFootprintOnTheCellsLowerLeftCorner)
{
    // The expected scale is footprint over picture: 2 * 76 / 380 = 0.4 for the flower, 3 * 76 /
    // 380 = 0.6 for the pond, and 1 where the picture already fits.
    struct Case
    {
        int id, col, row;
        const char* frame;
        float scale;
    } cases[] = {
        {1, 2, 3, "tile_flower.png", 0.4f},
        {2, 0, 0, "tile_pond.png", 0.6f},
        {3, 6, 7, "tile_path.png", 1.f},
        {0, 8, 8, "tile_grass.png", 1.f},
    };
    // Starting at 10 while lower entries are free shows that Tile_Set uses the slot it is given
    // and does not search for one.
    int slot = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        View.Tile_Set(c.id, slot, c.col, c.row);
        eng::Sprite* s = View.Spr_Tile[slot];
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(s->getSpriteFrame(), Frame(c.frame));
        EXPECT_FLOAT_EQ(s->getScale(), c.scale);
        // The position is the cell's centre less half a cell, and the sprite's anchor is its
        // lower-left corner, so the picture grows right and up from there.
        EXPECT_FLOAT_EQ(s->getPositionX(), Cell(c.col, c.row).Get_Pos_X() - 38);
        EXPECT_FLOAT_EQ(s->getPositionY(), Cell(c.col, c.row).Get_Pos_Y() - 38);
        // The row moves the tile sideways and the column moves it up: the path at column 6, row 7
        // starts 532 right of and 456 above the area's corner.
        EXPECT_FLOAT_EQ(s->getBoundingBox().getMinX(), G.Area_X(0) + 76 * c.row);
        EXPECT_FLOAT_EQ(s->getBoundingBox().getMinY(), G.Area_Y(0) + 76 * c.col);
        const MAP_ENTRY& e = Record().Tile_List[slot];
        EXPECT_EQ(e.ID, c.id);
        // The entry swaps the order of the arguments: x is the row, y the column.
        EXPECT_EQ(e.x, c.row);
        EXPECT_EQ(e.y, c.col);
        EXPECT_EQ(e.Area, 0);
        ++slot;
    }
    // a number the table lacks is kept and draws nothing
    View.Tile_Set(9, 3, 1, 1);
    EXPECT_EQ(Record().Tile_List[3].ID, 9);
    EXPECT_FALSE(View.Spr_Tile[3]->isVisible());
    // Deleting marks the entry free with -1 and hides the sprite, which stays on the layer for the
    // next tile.
    View.Tile_Del(10);
    EXPECT_EQ(Record().Tile_List[10].ID, -1);
    EXPECT_FALSE(View.Spr_Tile[10]->isVisible());
}

// A tile numbered 0 is a tile: a refresh draws it and the next tile placed
// takes the next free entry, not its slot.
TEST_F(Area_View, ATileNumberedZeroSurvivesARefreshAndTheNextAdd)
{
    // The fields are ID, row, column and area position, so this tile stands at column 5, row 4.
    Record().Tile_List[0] = {0, 4, 5, 0};
    Record().Tile_List[1] = {2, 0, 0, 3}; // another position's
    // The leftover row and column mean nothing: an ID of -1 alone makes the entry free.
    Record().Tile_List[2] = {-1, 6, 6, 0};
    View.Tile_Refresh();
    EXPECT_TRUE(View.Spr_Tile[0]->isVisible());
    EXPECT_EQ(View.Spr_Tile[0]->getSpriteFrame(), Frame("tile_grass.png"));
    EXPECT_FLOAT_EQ(View.Spr_Tile[0]->getPositionX(), Cell(5, 4).Get_Pos_X() - 38);
    EXPECT_FALSE(View.Spr_Tile[1]->isVisible());
    EXPECT_FALSE(View.Spr_Tile[2]->isVisible());

    // Entry 0 holds tile 0 and entry 1 belongs to position 3. Both count as taken, though this
    // view does not draw the second, so the new tile goes to entry 2.
    View.Tile_Add(1, 2, 2);
    EXPECT_EQ(Record().Tile_List[0].ID, 0);
    EXPECT_EQ(Record().Tile_List[1].ID, 2);
    EXPECT_EQ(Record().Tile_List[2].ID, 1);
    EXPECT_TRUE(View.Spr_Tile[2]->isVisible());
    // A second refresh rebuilds the picture from the record alone, so it would lose a tile that
    // the add had drawn but not written.
    View.Tile_Refresh();
    EXPECT_TRUE(View.Spr_Tile[0]->isVisible());
    EXPECT_TRUE(View.Spr_Tile[2]->isVisible());
}

// With every slot used an add changes nothing, a drawn one or not.
TEST_F(Area_View, AddingToFullSlotsChangesNothing)
{
    for (int k = 0; k < 64; ++k)
        View.Tile_Add(k % 5, k / 9 % 9, k % 9); // 4 is not in the table
    // Neither number can be drawn, so the 16 object slots fill up without a single skeleton.
    // Whether a slot is free must therefore be read from the record, not from its picture.
    for (int k = 0; k < 16; ++k)
        View.Object_Add(k % 2 ? OBJ_GONE : 40, k % 9, k / 9);
    // Copies of both lists, taken while they are full, to compare with after the extra adds.
    std::vector<MAP_ENTRY> tiles(Record().Tile_List.get(), Record().Tile_List.get() + 64);
    std::vector<MAP_ENTRY> objects(Record().Object_List.get(), Record().Object_List.get() + 16);
    for (const MAP_ENTRY& e : tiles)
        ASSERT_NE(e.ID, -1);
    for (const MAP_ENTRY& e : objects)
        ASSERT_GE(e.ID, 0);
    // Counted after the filling, so the comparison at the end sees just what the two refused adds
    // did.
    size_t nodes = Nodes_Under(Layer);

    View.Tile_Add(2, 8, 8);
    View.Object_Add(OBJ_CRATE, 8, 8);
    for (int k = 0; k < 64; ++k) {
        const MAP_ENTRY& e = Record().Tile_List[k];
        EXPECT_TRUE(e.ID == tiles[k].ID && e.x == tiles[k].x && e.y == tiles[k].y) << k;
    }
    for (int k = 0; k < 16; ++k) {
        const MAP_ENTRY& e = Record().Object_List[k];
        EXPECT_TRUE(e.ID == objects[k].ID && e.x == objects[k].x && e.y == objects[k].y) << k;
    }
    EXPECT_EQ(Nodes_Under(Layer), nodes);
}

// The lower slot wins; another position's entry, a free one and a number
// without a record cover nothing; the footprint ends where the size says.
TEST_F(Area_View, TheCoveringEntryIsFoundByFootprint)
{
    // No refresh is needed before the lookups: they work on the record, so entries that were never
    // drawn count too.
    DATA_AREA_INFO& a = Record();
    a.Tile_List[0] = {2, 0, 0, 1}; // another position, over (1, 1)
    a.Tile_List[1] = {9, 1, 1, 0}; // no record
    a.Tile_List[2] = {-1, 1, 1, 0};
    a.Tile_List[3] = {1, 1, 1, 0}; // 2 x 2 from row 1, col 1
    a.Tile_List[5] = {2, 0, 0, 0}; // 3 x 3 from the corner
    a.Tile_List[6] = {3, 5, 5, 0}; // 2 wide, 3 high
    struct Case
    {
        // The width runs along the rows and the height along the columns. Entry 6, 2 wide and 3
        // high from (5, 5), covers rows 5 to 6 and columns 5 to 7: (7, 6) is in, (8, 6) and (5, 7)
        // are out. (1, 1) lies under entries 3 and 5, and 3 wins.
        int col, row, slot;
    } tiles[] = {
        {1, 1, 3}, {2, 2, 3},  {0, 0, 5},  {2, 0, 5}, {0, 2, 5},  {3, 3, -1},
        {7, 6, 6}, {8, 6, -1}, {5, 7, -1}, {5, 5, 6}, {4, 5, -1},
    };
    for (const Case& c : tiles)
        EXPECT_EQ(View.CHK_Tile(c.col, c.row), c.slot) << c.col << "," << c.row;

    a.Object_List[0] = {OBJ_WIDE, 2, 2, 4};
    a.Object_List[1] = {40, 2, 2, 0};
    // Covers rows 2 to 4 and columns 2 to 3. The crate begins at row 5, so (3, 4) finds this one
    // and (3, 5) the crate, while (2, 5) is below the crate's first column and finds nothing.
    a.Object_List[4] = {OBJ_WIDE, 2, 2, 0};  // 3 wide, 2 high
    a.Object_List[7] = {OBJ_CRATE, 5, 3, 0}; // 2 x 2 from row 5, col 3
    struct Case objects[] = {
        {2, 2, 4}, {3, 4, 4}, {3, 5, 7}, {4, 6, 7}, {2, 5, -1}, {5, 5, -1}, {4, 2, -1}, {1, 2, -1},
    };
    for (const Case& c : objects)
        EXPECT_EQ(View.CHK_Object(c.col, c.row), c.slot) << c.col << "," << c.row;
}

// Centred on its footprint, looping its "00" animation high above the cells,
// and a new skeleton at every set of its slot.
TEST_F(Area_View, AnObjectIsRebuiltAtItsFootprintsCentre)
{
    // The arguments are number, slot, column and row.
    View.Object_Set(OBJ_WIDE, 5, 2, 4);
    eng::SkeletonAnimation* first = View.Ani_Object[5];
    ASSERT_NE(first, nullptr);
    // Holds on to the first skeleton so that it can still be asked for its parent after being
    // replaced, and so that its address cannot be given to the second one.
    first->retain();
    EXPECT_EQ(first->getParent(), Layer);
    EXPECT_EQ(first->getLocalZOrder(), 1000000);
    // The centre lies half a cell further for each cell beyond the first: (3 - 1) * 38 = 76 across
    // and (2 - 1) * 38 = 38 up.
    EXPECT_FLOAT_EQ(first->getPositionX(), Cell(2, 4).Get_Pos_X() + 76);
    EXPECT_FLOAT_EQ(first->getPositionY(), Cell(2, 4).Get_Pos_Y() + 38);
    ASSERT_NE(first->getCurrent(0), nullptr);
    // The name is the table's prefix "pot_" followed by "00".
    EXPECT_EQ(first->getCurrent(0)->getAnimationName(), "pot_00");
    EXPECT_TRUE(first->getCurrent(0)->getLoop());
    const MAP_ENTRY& e = Record().Object_List[5];
    EXPECT_TRUE(e.ID == OBJ_WIDE && e.x == 4 && e.y == 2 && e.Area == 0);

    View.Object_Set(OBJ_CRATE, 5, 0, 0);
    eng::SkeletonAnimation* second = View.Ani_Object[5];
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_FLOAT_EQ(second->getPositionX(), Cell(0, 0).Get_Pos_X() + 38);
    EXPECT_EQ(second->getCurrent(0)->getAnimationName(), "crate_00");
    first->release();

    View.Object_Refresh();
    EXPECT_NE(View.Ani_Object[5], second);
    ASSERT_NE(View.Ani_Object[5], nullptr);
    EXPECT_TRUE(View.Ani_Object[5]->isVisible());
    // Unlike setting a slot again, deleting keeps the skeleton and hides it; the entry becomes
    // free.
    View.Object_Del(5);
    EXPECT_EQ(Record().Object_List[5].ID, -1);
    EXPECT_FALSE(View.Ani_Object[5]->isVisible());
}

// Names from Object.txt make file names only when plain; a missing skeleton
// or animation and a number without a record leave the entry undrawn, and
// an add does not take its slot.
TEST_F(Area_View, AnObjectWithoutAPictureStaysSetAndUndrawn)
{
    // One way to fail per entry, so that a wrong result points at its cause.
    struct Case
    {
        const char* what;
        int id;
    } cases[] = {
        {"a climbing name", OBJ_CLIMB},
        {"a rooted name", OBJ_ROOTED},
        {"no skeleton file", OBJ_GONE},
        {"no animation", OBJ_NO_ANIMATION},
        {"no record", 40},
    };
    int slot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        size_t nodes = Nodes_Under(Layer);
        View.Object_Set(c.id, slot, 3, 3);
        EXPECT_EQ(View.Ani_Object[slot], nullptr);
        // An unchanged count shows that a failed load leaves no half-built node on the layer.
        EXPECT_EQ(Nodes_Under(Layer), nodes);
        EXPECT_EQ(Record().Object_List[slot].ID, c.id);
        ++slot;
    }
    // Slots 0 to 4 have no skeleton but hold an ID, so the crate has to land in slot 5.
    View.Object_Add(OBJ_CRATE, 6, 6);
    EXPECT_EQ(Record().Object_List[slot].ID, OBJ_CRATE);
    EXPECT_NE(View.Ani_Object[slot], nullptr);
    for (int k = 0; k < slot; ++k)
        EXPECT_EQ(Record().Object_List[k].ID, cases[k].id);
}

// A direction of 1 to 4 is stored as 200 plus that number, in the cell and in the record alike.
// The numbers outside that range leave both at 204.
TEST_F(Area_View, DirectionsForAllCells)
{
    for (int bad : {0, 5, -1, 200}) {
        View.Set_Direction_All(bad);
        for (int i = 0; i < 81; ++i) {
            ASSERT_EQ(View.Cells[i].Get_Direction(), 204) << bad;
            ASSERT_EQ(Record().Direction_Grid[i], 204) << bad;
        }
    }
    View.Set_Direction_All(3);
    for (int i = 0; i < 81; ++i) {
        EXPECT_EQ(View.Cells[i].Get_Direction(), 203) << i;
        EXPECT_EQ(Record().Direction_Grid[i], 203) << i;
    }
    // The arrow is a text label, and 203 points up; the last cell is read to show that the change
    // reached the end of the grid.
    EXPECT_EQ((Cell(8, 8).*Cell_Nodes::Arrow).Front_Label->getString(), "↑");
}

// Both corners included; a first corner above the second changes nothing.
TEST_F(Area_View, SlotUseOverARectangle)
{
    // The corners (1, 2) and (3, 5) span 3 columns and 4 rows, so 12 cells. In the last three
    // cases a column, a row or both run backwards; the corners are not swapped, so no cell is
    // taken.
    struct Case
    {
        int col0, row0, col1, row1, cells;
    } cases[] = {{1, 2, 3, 5, 12}, {4, 4, 4, 4, 1}, {3, 2, 1, 5, 0}, {1, 5, 3, 2, 0}, {5, 5, 2, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells);
        // Takes the whole grid out of play first, so cells from the case before are not counted
        // again.
        View.Slot_Use(false, 0, 0, 8, 8);
        View.Slot_Use(true, c.col0, c.row0, c.col1, c.row1);
        int used = 0;
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row)
                if (Cell(col, row).Get_Use()) {
                    ++used;
                    // With the count below this proves the exact rectangle: no cell outside it,
                    // and as many as it holds.
                    EXPECT_TRUE(col >= c.col0 && col <= c.col1 && row >= c.row0 && row <= c.row1);
                    EXPECT_FALSE(Shown(Cell(col, row).*Cell_Nodes::Mask));
                }
        EXPECT_EQ(used, c.cells);
    }
}

// Hiding takes every picture but the spawn marks and arrows; showing again
// brings the link labels and the green squares, the tiles and objects of the
// record, and no block until the editor repaints.
TEST_F(Area_View, HiddenThenShown)
{
    // One cell in play and one outside, since the two show different marks when the view comes
    // back.
    Make_Slot& in = Cell(2, 2);
    Make_Slot& out = Cell(6, 6);
    View.Slot_Use(true, 2, 2, 2, 2);
    for (Make_Slot* c : {&in, &out}) {
        // The number picks the layer that is painted: 120 goes to the top and 21 to the bottom, so
        // the three calls add up and do not replace each other.
        c->Set_Block(155);
        c->Set_Block(120);
        c->Set_Block(21);
        c->Set_Box(true);
        c->Create(true);
        c->Connect(true, true, 2);
    }
    View.Tile_Set(0, 0, 2, 2);
    View.Tile_Set(1, 1, 4, 4);
    View.Object_Set(OBJ_CRATE, 0, 5, 5);

    View.Set_Visible(false);
    for (Make_Slot* c : {&in, &out}) {
        for (auto part : {Cell_Nodes::Mask, Cell_Nodes::Block, Cell_Nodes::Top, Cell_Nodes::Bottom, Cell_Nodes::Box})
            EXPECT_FALSE(Shown(c->*part));
        EXPECT_FALSE(Shown(c->*Cell_Nodes::Link));
        // The bomb mark may keep its own visible flag as long as the block picture is not flagged
        // visible with it.
        EXPECT_FALSE(Shown(c->*Cell_Nodes::Bomb) && Shown(c->*Cell_Nodes::Block));
        EXPECT_TRUE(Shown(c->*Cell_Nodes::Spawn));
        EXPECT_TRUE(Shown((c->*Cell_Nodes::Arrow).Front_Label));
    }
    for (eng::Sprite* s : View.Spr_Tile)
        EXPECT_FALSE(s->isVisible());
    EXPECT_FALSE(View.Ani_Object[0]->isVisible());

    View.Set_Visible(true);
    // The inner cell gets its link label back and no green square; the outer one gets the square,
    // and its link stays hidden although it was connected in the same way.
    EXPECT_TRUE(Shown(in.*Cell_Nodes::Link));
    EXPECT_FALSE(Shown(in.*Cell_Nodes::Mask));
    EXPECT_FALSE(Shown(out.*Cell_Nodes::Link));
    EXPECT_TRUE(Shown(out.*Cell_Nodes::Mask));
    for (Make_Slot* c : {&in, &out})
        for (auto part : {Cell_Nodes::Block, Cell_Nodes::Top, Cell_Nodes::Bottom, Cell_Nodes::Box})
            EXPECT_FALSE(Shown(c->*part));
    EXPECT_TRUE(View.Spr_Tile[0]->isVisible());
    EXPECT_TRUE(View.Spr_Tile[1]->isVisible());
    // Slot 2 was never set. It stays hidden because showing follows the record and does not simply
    // switch all sprites on.
    EXPECT_FALSE(View.Spr_Tile[2]->isVisible());
    EXPECT_TRUE(View.Ani_Object[0]->isVisible());
}

// Previews follow the current area's list: (A, free, B) shows 0 and 2; an
// id the table lacks stays hidden. The editor's dialogs need not exist.
TEST_F(Area_View, MonsterPreviewsFollowTheList)
{
    // Prepares a reply for the host's message call, so that a message would be recorded and the
    // check at the end can tell that none was sent.
    ScriptedHost host;
    host.answer("MessageShow", "(Ljava/lang/String;)V", eng::HostValue());
    MAP_MONSTER* list = Record().Monster_List.get();
    // A preview has the same index as its list entry. The gap at 1 is not closed up, so the golem
    // stays preview 2.
    list[0] = {0, 3, 4};
    list[2] = {1, 5, 5};
    list[3] = {7, 1, 1};
    View.Refrash_Monster();
    Monster* a = View.Get_Monster(0);
    Monster* b = View.Get_Monster(2);
    EXPECT_TRUE(a->Get_Visible());
    EXPECT_FALSE(View.Get_Monster(1)->Get_Visible());
    EXPECT_TRUE(b->Get_Visible());
    EXPECT_FALSE(View.Get_Monster(3)->Get_Visible());
    EXPECT_EQ(a->Get_ID(), 0);
    // Hit points come from the monster table, 3 for the slime and 5 for the golem; the list holds
    // a number and a cell.
    EXPECT_EQ(a->Get_HP(), 3);
    EXPECT_EQ(b->Get_HP(), 5);
    EXPECT_EQ(View.Get_Monster(1)->Get_ID(), -1);
    // the slime's 2 x 2 from its anchor cell (row 3, col 4), the golem's 3 x 3 around (5, 5)
    EXPECT_TRUE(a->Mon_CHK(4, 5) && a->Mon_CHK(3, 4) && !a->Mon_CHK(2, 4));
    // An even footprint is centred half a cell past its anchor cell, an odd one on the anchor
    // itself. Mon_CHK takes the row first, unlike the view's methods: the slime covers rows 3 and
    // 4 and columns 4 and 5, the golem 4 to 6 both ways.
    EXPECT_FLOAT_EQ(a->Get_Pos_X(), Cell(4, 3).Get_Pos_X() + 38);
    EXPECT_FLOAT_EQ(b->Get_Pos_X(), Cell(5, 5).Get_Pos_X());
    EXPECT_TRUE(b->Mon_CHK(4, 4) && b->Mon_CHK(6, 6));

    // Freeing one entry and refreshing must clear that preview's number too, not just hide it, and
    // leave the other preview alone.
    list[0] = {MAP_MONSTER_FREE, 0, 0};
    View.Refrash_Monster();
    EXPECT_FALSE(a->Get_Visible());
    EXPECT_EQ(a->Get_ID(), -1);
    EXPECT_TRUE(b->Get_Visible());
    View.Close_Monster();
    EXPECT_FALSE(b->Get_Visible());
    EXPECT_TRUE(host.callsTo("MessageShow").empty());
}

// Reset empties the marks and pictures and hides the previews; the in-play
// flags, green squares and arrows stay.
TEST_F(Area_View, ResetKeepsTheShape)
{
    // Column 0 is in play from row 0 to 8, so the cell tested below is inside and Cell(1, 0), used
    // for the green square, is outside.
    View.Slot_Use(true, 0, 0, 0, 8);
    Record().Monster_List[0] = {1, 4, 4};
    View.Refrash_Monster();
    View.Set_Direction_All(1);
    Make_Slot& c = Cell(0, 4);
    c.Set_Block(155);
    c.Set_Block(95);
    c.Set_Box(true);
    c.Create(true);
    View.Reset();
    // The spawn mark is a label that is emptied, not hidden, so its text is what has to be
    // checked.
    EXPECT_EQ((c.*Cell_Nodes::Spawn)->getString(), "");
    for (auto part : {Cell_Nodes::Block, Cell_Nodes::Top, Cell_Nodes::Box})
        EXPECT_FALSE(Shown(c.*part));
    EXPECT_FALSE(Shown(c.*Cell_Nodes::Bomb));
    EXPECT_TRUE(c.Get_Use());
    EXPECT_TRUE(Shown(Cell(1, 0).*Cell_Nodes::Mask));
    // The 1 set for all cells before the reset, stored as 201.
    EXPECT_EQ(c.Get_Direction(), 201);
    EXPECT_FALSE(View.Get_Monster(0)->Get_Visible());
}

// Repainting swaps frames and visibility: showing, hiding, a tile refresh
// and a preview refresh add no node.
TEST_F(Area_View, RepaintingAddsNoNode)
{
    MAP_MONSTER* list = Record().Monster_List.get();
    list[0] = {0, 3, 4};
    list[1] = {10, 5, 5};
    Record().Tile_List[0] = {1, 2, 2, 0};
    Record().Tile_List[9] = {0, 7, 7, 0};
    // The previews are filled once before counting, so nodes made for a monster's first appearance
    // belong to the baseline. No object is placed, because refreshing objects builds new
    // skeletons.
    View.Refrash_Monster();
    const size_t nodes = Nodes_Under(Layer);
    // Several rounds, so that a node added by each repaint would show as a growing count.
    for (int round = 0; round < 3; ++round) {
        View.Set_Visible(false);
        View.Set_Visible(true);
        View.Tile_Refresh();
        // Entries 0 and 9 are taken, so the three rounds use entries 1, 2 and 3. Their sprites
        // have existed since the view was built, which is why an add costs no node.
        View.Tile_Add(2, round, round);
        View.Refrash_Monster();
        View.Close_Monster();
        View.Refrash_Monster();
        EXPECT_EQ(Nodes_Under(Layer), nodes) << round;
    }
    // The unchanged count would also hold if nothing were drawn, so a tile is checked to be
    // showing at the end.
    EXPECT_TRUE(View.Spr_Tile[9]->isVisible());
}
