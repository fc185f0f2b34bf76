/*
 * Checks how an editor cell turns the values it is given into sprites, label text and visibility.
 * The fixture sets up the editor, makes a layer and initialises one cell on it; tests then drive
 * the cell's setters and read its nodes back through Slot_Peek. Goals and countdowns come from
 * state shared with the editor, its map info and G, so a test writes those before it sets the code
 * that depends on them. The code table and the monster test add further cells to the same layer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Editor_Test.h"
#include "board/Monster.h"
#include "core/data/Content_Info.h"
#include "editor/Make_Slot.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Layer.h"
#include "platform/text/Label.h"
#include "support/ScriptedHost.h"

namespace {

// Reads the nodes of a cell.
class Slot_Peek : public Make_Slot
{
public:
    using Make_Slot::Font_Direction;
    using Make_Slot::Spr_Block;
    using Make_Slot::Spr_Bottom;
    using Make_Slot::Spr_Box;
    using Make_Slot::Spr_Mask;
    using Make_Slot::Spr_Top;
    using Make_Slot::TTF_Bomb_Time;
    using Make_Slot::TTF_Connect;
    using Make_Slot::TTF_Create;
};

class Cell : public Editor_Test
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because Init_Make_Slot is handed Editor.
        Editor_Test::SetUp();
        Layer = eng::Layer::create();
        // The fixture holds its own reference to the layer, paired with the release in TearDown.
        Layer->retain();
        // The last two arguments are the column index 2 and the row index 5. The column index
        // counts along y and the row index along x, as the position checks below show.
        S.Init_Make_Slot(Editor, Layer, 0, 2, 5);
    }
    void TearDown() override
    {
        Layer->release();
        Editor_Test::TearDown();
    }

    static std::string Arrow(const Slot_Peek& s)
    {
        // "?" means the label does not exist, which keeps it apart from the empty text that
        // direction 200 gives.
        return s.Font_Direction.Front_Label ? s.Font_Direction.Front_Label->getString() : "?";
    }

    eng::Layer* Layer = nullptr;
    Slot_Peek S;
};

// A shown sprite's frame by name; "" for a hidden one.
std::string Shown(const eng::Sprite* s, const std::vector<const char*>& names)
{
    // A hidden sprite may still carry an old frame, so visibility is asked before the frame.
    if (!s->isVisible())
        return "";
    // Frames are compared by pointer with the cache's entries. A visible sprite with a frame
    // outside the list gives "other", so it cannot pass for a hidden one.
    for (const char* n : names)
        if (s->getSpriteFrame() == eng::SpriteFrameCache::getInstance().getSpriteFrameByName(n))
            return n;
    return "other";
}

} // namespace

// Nodes are made once, in the drawing order; the cell stands on area 0's square.
TEST_F(Cell, ItsNodesAreMadeOnceInOrderOnAreaZerosSquare)
{
    // Spr_Top comes fourth although its z order is 1 and the later Spr_Mask's is 0, so the list is
    // read in the order of adding, not sorted by z.
    const auto& kids = Layer->getChildren();
    ASSERT_EQ(kids.size(), 9u);
    std::vector<const eng::Node*> order(kids.begin(), kids.end());
    EXPECT_EQ(order[0], S.Spr_Box);
    EXPECT_EQ(order[1], S.Spr_Bottom);
    EXPECT_EQ(order[2], S.Spr_Block);
    EXPECT_EQ(order[3], S.Spr_Top);
    EXPECT_EQ(order[4], S.Spr_Mask);
    EXPECT_EQ(order[5], S.TTF_Create);
    EXPECT_EQ(order[6], S.TTF_Connect);
    EXPECT_EQ(order[7], S.Font_Direction.Back_Label);
    EXPECT_EQ(order[8], S.Font_Direction.Front_Label);
    EXPECT_EQ(S.Spr_Top->getLocalZOrder(), 1);
    EXPECT_EQ(S.Spr_Mask->getLocalZOrder(), 0);
    // The countdown hangs on the block sprite, so it is not among the layer's nine children and
    // disappears when the block is hidden.
    EXPECT_EQ(S.TTF_Bomb_Time->getParent(), S.Spr_Block);
    // 38 is half of the 76 pixel cell, which makes this the centre: row 5 gives 38 + 380 = 418
    // along x, and column 2 gives 38 + 152 = 190 along y.
    EXPECT_FLOAT_EQ(S.Get_Pos_X(), G.Area_X(0) + 38 + 76 * 5);
    EXPECT_FLOAT_EQ(S.Get_Pos_Y(), G.Area_Y(0) + 38 + 76 * 2);
    EXPECT_EQ(S.Get_Col(), 2);
    EXPECT_EQ(S.Get_Row(), 5);
    // a fresh cell shows the green square and the down arrow alone
    EXPECT_TRUE(S.Spr_Mask->isVisible());
    EXPECT_FALSE(S.Spr_Block->isVisible() || S.Spr_Top->isVisible() || S.Spr_Bottom->isVisible() ||
                 S.Spr_Box->isVisible());
    EXPECT_EQ(Arrow(S), "↓");
    EXPECT_EQ(S.Get_Direction(), 204);
    EXPECT_FALSE(S.Get_Use());
    // These codes change block, top layer, countdown and rotation in turn; the count stays at nine
    // only if Set_Block reuses the nodes.
    for (int code : {1, 120, 155, 0, 62})
        S.Set_Block(code);
    EXPECT_EQ(Layer->getChildren().size(), 9u);
}

// Code to layer, picture, turn and countdown, each case from a fresh cell
// with a dish shown.
TEST_F(Cell, TheCellCodeTable)
{
    // Each picture a case expects has to be in this list, or Shown answers "other" and the case
    // fails.
    const std::vector<const char*> names = {
        "block_red.png",      "block_yellow.png",           "block_rocket_yellow.png", "block_chain.png",
        "block_box_a_02.png", "block_jelly_pink_timer.png", "block_box_ice_02.png",    "block_slate_02.png",
    };
    struct Case
    {
        const char* what;
        uint8_t goal_1;
        // Applied in order to one cell, so a case can show what a later code leaves behind. With
        // 52 then 120 the rocket stays under the chain; a further 0 clears both.
        std::vector<int> codes;
        const char *main, *top, *bottom;
        float rotation;
        const char* countdown; // null: hidden
    } cases[] = {
        {"52 then 120", 0, {52, 120}, "block_rocket_yellow.png", "block_chain.png", "", 0, nullptr},
        {"then 0 keeps the dish", 0, {52, 120, 0}, "", "", "", 0, nullptr},
        {"62 turned", 0, {62}, "block_rocket_yellow.png", "", "", 90, nullptr},
        {"62 then 3 upright", 0, {62, 3}, "block_yellow.png", "", "", 0, nullptr},
        {"155 counts entry 5", 0, {155}, "block_jelly_pink_timer.png", "", "", 0, "9"},
        {"111 with a goal 230", 230, {111}, "", "block_box_ice_02.png", "", 0, nullptr},
        {"111 without", 7, {111}, "", "block_box_a_02.png", "", 0, nullptr},
        {"7 after 1", 0, {1, 7}, "block_red.png", "", "", 0, nullptr},
        {"a bottom code leaves the block", 0, {1, 21}, "block_red.png", "", "block_slate_02.png", 0, nullptr},
    };
    // A code touches only what it concerns: 7 after 1 leaves the red block, and 21 after 1 fills
    // the bottom while the block stays. The turn does not carry over: 62 sets 90 degrees and a
    // following 3 is back at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Code 155 takes its countdown from this entry, so it must be in place before the codes
        // run.
        G.Bomb_Time_Table[0][5] = 9;
        Slot_Peek s;
        s.Init_Make_Slot(Editor, Layer, 0, 0, 0);
        // Written before the codes, since the box picture is chosen when 111 is set: 230 gives the
        // ice box, 7 the plain one.
        Editor->Get_MAP_INFO()->Target_Type_1 = c.goal_1;
        s.Set_Box(true);
        for (int code : c.codes)
            s.Set_Block(code);
        EXPECT_EQ(Shown(s.Spr_Block, names), c.main);
        EXPECT_EQ(Shown(s.Spr_Top, names), c.top);
        EXPECT_EQ(Shown(s.Spr_Bottom, names), c.bottom);
        EXPECT_FLOAT_EQ(s.Spr_Block->getRotation(), c.rotation);
        // The label can keep its own visible flag while its parent block is hidden, so it counts
        // as on screen only when both are visible.
        EXPECT_EQ(s.TTF_Bomb_Time->isVisible() && s.Spr_Block->isVisible(), c.countdown != nullptr);
        if (c.countdown)
            EXPECT_EQ(s.TTF_Bomb_Time->getString(), c.countdown);
        EXPECT_TRUE(s.Get_Box());
    }
    // the codes the editor never writes paint nothing
    for (int code : {7, 14, 56, 66, 76, 114, 210, 229, 231, 255})
        EXPECT_EQ(Make_Slot::Picture_Of(code, false).Layer, Make_Slot::LAYER_NONE) << code;
    EXPECT_STREQ(Make_Slot::Picture_Of(251, false).Name, "link_12.png");
    EXPECT_STREQ(Make_Slot::Picture_Of(91, false).Name, "block_fixed_live.png");
    EXPECT_STREQ(Make_Slot::Picture_Of(209, false).Name, "block_jelly_purple_timer.png");
    EXPECT_EQ(Make_Slot::Picture_Of(130, false).Layer, Make_Slot::LAYER_BOTTOM);
    EXPECT_EQ(Make_Slot::Picture_Of(95, false).Layer, Make_Slot::LAYER_TOP);
}

// The box set is chosen when the code is shown; a later goal repaints nothing.
TEST_F(Cell, TheBoxSetFollowsTheGoalsWhenShown)
{
    // The second goal selects the ice box just as the first does in the code table.
    Editor->Get_MAP_INFO()->Target_Type_2 = 230;
    S.Set_Block(111);
    Editor->Get_MAP_INFO()->Target_Type_2 = 0;
    EXPECT_EQ(S.Spr_Top->getSpriteFrame(), Frame("block_box_ice_02.png"));
    // The same code again must repaint; skipping an unchanged code would leave the ice box in
    // place.
    S.Set_Block(111);
    EXPECT_EQ(S.Spr_Top->getSpriteFrame(), Frame("block_box_a_02.png"));
}

// The table gives the first number, 9, and Set_Bomb_Time then replaces the label's text with 7
// without another Set_Block.
TEST_F(Cell, TheCountdownTakesItsOwnNumber)
{
    G.Bomb_Time_Table[0][5] = 9;
    S.Set_Block(155);
    EXPECT_EQ(S.TTF_Bomb_Time->getString(), "9");
    S.Set_Bomb_Time(7);
    EXPECT_EQ(S.TTF_Bomb_Time->getString(), "7");
}

TEST_F(Cell, MarksArrowsAndTheDish)
{
    // Direction 200 is stored like the others but has no arrow, so the text is empty.
    S.Set_Direction(200);
    EXPECT_EQ(Arrow(S), "");
    EXPECT_EQ(S.Get_Direction(), 200);
    S.Set_Direction(201);
    EXPECT_EQ(Arrow(S), "←");
    // Hiding the arrow leaves its text alone; only Reset_TTF below empties it.
    S.Set_Visible_Direction(false);
    EXPECT_EQ(Arrow(S), "←");

    // The first argument turns the mark on or off, and the second chooses between the plain number
    // and the one with a prime.
    S.Connect(true, true, 3);
    EXPECT_EQ(S.TTF_Connect->getString(), "<3>");
    S.Connect(true, false, 3);
    EXPECT_EQ(S.TTF_Connect->getString(), "<3'>");
    S.Connect(false, true, 3);
    EXPECT_EQ(S.TTF_Connect->getString(), "");
    S.Create(true);
    EXPECT_EQ(S.TTF_Create->getString(), "[C]");
    // The mark was emptied above, so it is filled again here; otherwise the check after Reset_TTF
    // would prove nothing.
    S.Connect(true, true, 4);
    S.Reset_TTF();
    EXPECT_EQ(S.TTF_Create->getString(), "");
    EXPECT_EQ(S.TTF_Connect->getString(), "");
    EXPECT_EQ(Arrow(S), "");

    S.Set_Box(true);
    S.Set_Block(1);
    // The argument says whether the dish stays: true clears the block alone, false takes the dish
    // too.
    S.Reset_Block(true);
    EXPECT_FALSE(S.Spr_Block->isVisible());
    EXPECT_TRUE(S.Get_Box());
    S.Reset_Block(false);
    EXPECT_FALSE(S.Get_Box());
}

// Set_Use(true) also hides the green square, while Set_Visible changes the square and leaves the
// in-play flag as it was. Calling Set_Visible last therefore decides what is seen.
TEST_F(Cell, InPlayAndTheGreenSquareActApart)
{
    S.Set_Use(true);
    EXPECT_FALSE(S.Spr_Mask->isVisible());
    S.Set_Visible(true);
    EXPECT_TRUE(S.Spr_Mask->isVisible());
    EXPECT_TRUE(S.Get_Use());
    S.Set_Use(false);
    S.Set_Visible(false);
    EXPECT_FALSE(S.Get_Use());
    EXPECT_FALSE(S.Spr_Mask->isVisible());
}

// The hit square is 71 x 71 round the centre, shown or not.
TEST_F(Cell, ATouchHitsWithinThirtyFivePixels)
{
    S.Set_Use(true);
    const float x = S.Get_Pos_X(), y = S.Get_Pos_Y();
    // The limit is inclusive: 35 on each side plus the centre makes 71. Centres are 76 apart, so
    // neighbouring squares do not overlap, and a touch midway, 38 from both, hits neither.
    for (float d : {-35.f, 35.f}) {
        EXPECT_TRUE(S.CHK_Collision(eng::Vec2(x + d, y))) << d;
        EXPECT_TRUE(S.CHK_Collision(eng::Vec2(x, y + d))) << d;
    }
    for (float d : {-36.f, 36.f}) {
        EXPECT_FALSE(S.CHK_Collision(eng::Vec2(x + d, y))) << d;
        EXPECT_FALSE(S.CHK_Collision(eng::Vec2(x, y + d))) << d;
    }
}

// A monster preview placed on editor cells.
TEST_F(Cell, AMonsterIsPlacedOverEditorCells)
{
    ScriptedHost host;
    // The host records each MessageShow call, which lets the test count the refusals shown to the
    // user.
    host.answer("MessageShow", "(Ljava/lang/String;)V", eng::HostValue());
    Monster_Info rec{};
    rec.ID = 1;
    rec.Width = 2;
    rec.Height = 2;
    rec.HP = 5;
    Monster m;
    m.Init_Monster(Layer, nullptr, &rec);

    Slot_Peek edge;
    // From row 8 a monster two cells wide would need row 9, but the last row is 8.
    edge.Init_Make_Slot(Editor, Layer, 0, 0, 8);
    EXPECT_FALSE(m.Set_Block(&edge));
    auto toasts = host.callsTo("MessageShow");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].args.at(0).s, Monster::PLACE_REFUSED);
    // A refused placement leaves no cells recorded for the monster.
    EXPECT_EQ(m.Get_MONSTER_BLOCK_INFO_Count_Max(), 0);

    Slot_Peek cell;
    // Row 7 is the last that fits: the monster covers rows 7 and 8 and columns 0 and 1, four
    // cells.
    cell.Init_Make_Slot(Editor, Layer, 0, 0, 7);
    ASSERT_TRUE(m.Set_Block(&cell));
    ASSERT_EQ(m.Get_MONSTER_BLOCK_INFO_Count_Max(), 4);
    for (int row : {7, 8})
        for (int col : {0, 1})
            EXPECT_TRUE(m.Mon_CHK(row, col)) << row << "," << col;
    EXPECT_FALSE(m.Mon_CHK(6, 0));
    // The given cell is the monster's lowest row and column, so the centre of a 2 x 2 lies half a
    // cell, 38, further along both axes.
    EXPECT_FLOAT_EQ(m.Get_Pos_X(), cell.Get_Pos_X() + 38);
    EXPECT_FLOAT_EQ(m.Get_Pos_Y(), cell.Get_Pos_Y() + 38);
    // Still the one message from the refusal: a successful placement shows none.
    EXPECT_EQ(host.callsTo("MessageShow").size(), 1u);
    EXPECT_FALSE(m.Set_Block(static_cast<Make_Slot*>(nullptr)));
}
