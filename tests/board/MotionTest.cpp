/*
 * Steps a built board frame by frame and checks how blocks swap, fall, slide, pass links and
 * refill, and also the sounds and camera shake of a frame. A test describes a stage in a
 * Fixture_Stage, hands it to Build, opens holes and lets a Frame_Stepper run the Scene until a
 * state is reached. Cell(col, row) counts col upwards from the bottom and row across, so a fall
 * lowers col. The tests share G and g_Scene_Stage.
 */
#include "Board_Fixture.h"

#include <cmath>
#include <cstring>

#include "Frame_Stepper.h"
#include "board/Board_Codes.h"
#include "platform/render/ClippingNode.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/AudioRecorder.h"

namespace {

using Motion = Board_Fixture;

// Opens a hole by state alone: the block is marked BLOCK_FREE and the slot is not touched here. A
// slot without a block is left as it is.
void Free(Slot* s)
{
    if (s->Get_Block())
        s->Get_Block()->Set_State(BLOCK_FREE);
}

// Only column 4 in play: no block beside can slide into its holes.
std::string Column(const char* token)
{
    std::string g;
    for (int i = 0; i < 9; ++i)
        g += std::string(". . . . ") + token + " . . . .\n";
    return g;
}

} // namespace

TEST_F(Motion, ASwapEndsExactlyOnItsTargetAndRestsOneFrameLater)
{
    Fixture_Stage f;
    f.Goal(0, 1, 5).Area(0, Grid("r", {{4, 5, "b"}}));
    Stage& st = Build(f);
    Frame_Stepper step(*Scene, 2);
    Slot* from = Cell(4, 4);
    Slot* to = Cell(4, 5);
    CBlock* a = from->Get_Block();
    CBlock* b = to->Get_Block();
    a->Set_Slot(to, false);
    b->Set_Slot(from, false);
    a->On_Change(1);
    b->On_Change(0);
    EXPECT_EQ(a->Get_State(), BLOCK_SWAP);
    EXPECT_TRUE(step.Until([&] { return a->Get_Move() == 0; }, 60));
    // Arrival and rest are two separate frames: when Get_Move reaches 0 the block stands exactly
    // on its target but is still BLOCK_SWAP, and one more step makes it BLOCK_REST.
    EXPECT_EQ(a->Get_State(), BLOCK_SWAP);
    EXPECT_FLOAT_EQ(a->Get_Pos_X(), to->Get_Pos_X());
    EXPECT_FLOAT_EQ(a->Get_Pos_Y(), to->Get_Pos_Y());
    EXPECT_FLOAT_EQ(b->Get_Pos_X(), from->Get_Pos_X());
    step.Step();
    EXPECT_EQ(a->Get_State(), BLOCK_REST);
    EXPECT_EQ(b->Get_State(), BLOCK_REST);
    EXPECT_EQ(to->Get_Block(), a);
    EXPECT_FALSE(g_Scene_Stage.Calls("Set_Effect_Twinkle").empty()); // the dragged block sparkles
    // an explosion showing does not stop a swap
    g_Scene_Stage.Explosion = true;
    a->Set_Slot(from, false);
    b->Set_Slot(to, false);
    a->On_Change(1);
    b->On_Change(0);
    EXPECT_TRUE(step.Until([&] { return a->Get_State() == BLOCK_REST && b->Get_State() == BLOCK_REST; }, 60));
    EXPECT_FLOAT_EQ(a->Get_Pos_X(), from->Get_Pos_X());
    (void)st;
}

TEST_F(Motion, AFallGoesStraightOnIntoTheNextFreeCellWithoutLosingSpeed)
{
    Fixture_Stage f;
    f.Goal(0, 1, 5).Area(0, Column("r"));
    Build(f);
    Frame_Stepper step(*Scene, 2);
    for (int col = 0; col < 4; ++col)
        Free(Cell(col, 4));
    CBlock* b = Cell(4, 4)->Get_Block();
    float last_speed = 0;
    bool crossed = false;
    Slot* cell = b->Get_Slot();
    step.Step();
    ASSERT_EQ(b->Get_State(), BLOCK_FALL);
    for (int i = 0; i < 120 && b->Get_State() == BLOCK_FALL; ++i) {
        EXPECT_EQ(b->Get_Dir_X(), 0.0f);
        EXPECT_GE(b->Get_Speed(), last_speed);
        // A change of cell counts only if the block already had speed, so setting off from rest is
        // not taken for a crossing. Together with the speed check above, a stop at a cell border,
        // such as 300 dropping to 0, would fail the test.
        if (b->Get_Slot() != cell && last_speed > 0)
            crossed = true;
        cell = b->Get_Slot();
        last_speed = b->Get_Speed();
        step.Step();
    }
    EXPECT_TRUE(crossed);
    EXPECT_EQ(b->Get_State(), BLOCK_REST);
    EXPECT_EQ(b->Get_Slot(), Cell(0, 4));
    EXPECT_FLOAT_EQ(b->Get_Pos_Y(), Cell(0, 4)->Get_Pos_Y());
    EXPECT_GT(last_speed, 500.0f);
}

TEST_F(Motion, OnlyARestingBlockSlidesDiagonallyAndFromSpeedZero)
{
    Fixture_Stage f;
    f.Goal(0, 1, 5).Area(0, Grid("r", {{4, 4, "m2"}, {5, 4, "m2"}}));
    Build(f);
    Frame_Stepper step(*Scene, 2);
    Free(Cell(3, 4)); // a hole under the metal block
    CBlock* slider = Cell(4, 3)->Get_Block();
    step.Step();
    // the block beside the metal rests on its own straight cell, so it slides in
    ASSERT_EQ(slider->Get_State(), BLOCK_FALL);
    // The slider owns the new cell before it moves: after step one its slot is (3, 4), after step
    // two it still stands at its old x with speed 0, and after step three the speed is above 0.
    EXPECT_EQ(slider->Get_Slot(), Cell(3, 4));
    EXPECT_NE(slider->Get_Dir_X(), 0.0f);
    EXPECT_NE(slider->Get_Dir_Y(), 0.0f);
    step.Step();
    EXPECT_EQ(slider->Get_Slide(), 1);
    EXPECT_FLOAT_EQ(slider->Get_Speed(), 0.0f);
    EXPECT_FLOAT_EQ(slider->Get_Pos_X(), Cell(4, 3)->Get_Pos_X()); // from rest
    step.Step();
    EXPECT_GT(slider->Get_Speed(), 0.0f);
    EXPECT_TRUE(step.Until([&] { return slider->Get_State() == BLOCK_REST; }, 120));
    EXPECT_FLOAT_EQ(slider->Get_Pos_X(), Cell(3, 4)->Get_Pos_X());
    EXPECT_EQ(Cell(3, 4)->Get_Block(), slider);
}

TEST_F(Motion, ABlockBesideAFallingOneDoesNotSlide)
{
    // rows 3 and 4 in play; a hole under the metal block at (4, 4)
    std::string text;
    for (int i = 0; i < 9; ++i)
        text += i == 4 ? ". . . r m2 . . . .\n" : ". . . r r . . . .\n";
    // The two passes differ only in the state of the block at (3, 3). It fills the cell straight
    // below (4, 3) in both, so the second pass proves that the state, not the layout, held the
    // slide back.
    for (bool falling : {true, false}) {
        SCOPED_TRACE(falling);
        Fixture_Stage f;
        f.Goal(0, 1, 5).Area(0, text);
        Build(f);
        Frame_Stepper step(*Scene, 2);
        Free(Cell(3, 4));
        CBlock* below = Cell(3, 3)->Get_Block();
        CBlock* beside = Cell(4, 3)->Get_Block();
        if (falling)
            below->Set_State(BLOCK_FALL); // standing in its cell, but not at rest
        step.Step();
        if (falling) {
            EXPECT_EQ(beside->Get_Slot(), Cell(4, 3));
            EXPECT_EQ(Cell(3, 4)->Get_Block(), nullptr);
        } else {
            EXPECT_EQ(beside->Get_Slot(), Cell(3, 4));
        }
        Next_Case();
    }
}

TEST_F(Motion, LinkPassagesKeepThePositionOnASeamAndHalfACellElsewhere)
{
    struct Case
    {
        int from_layout, to_layout;
        bool keep;
    } cases[] = {{3, 0, true}, {3, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from_layout);
        Fixture_Stage f;
        f.Goal(0, 1, 5).Area(c.from_layout, Column("r")).Area(c.to_layout, Column("r"));
        // The link leads out of the bottom cell (0, 4) of area 0 into the top cell (8, 4) of area
        // 1.
        f.Link(0, 0, 4, 1, 8, 4);
        Stage& st = Build(f);
        st.Set_Area_Index(0);
        Frame_Stepper step(*Scene, 2);
        // empty the far column so the block can pass
        for (int col = 0; col < 9; ++col)
            Free(Cell(col, 4, 1));
        CBlock* b = Cell(0, 4, 0)->Get_Block();
        step.Step();
        ASSERT_EQ(b->Get_State(), BLOCK_LINK);
        Slot* far = Cell(8, 4, 1);
        // The exit lies one cell, 76 px, below the bottom cell: from y 100 it would be at 24.
        float exit_y = Cell(0, 4, 0)->Get_Pos_Y() - 76;
        EXPECT_FLOAT_EQ(b->Get_Link_Exit_Y(), exit_y);
        // The wait ends on the first frame in the far cell, so the positions below are those of
        // the handover. If the position is not kept, the block starts half a cell, 38 px, above
        // the far cell.
        ASSERT_TRUE(step.Until([&] { return b->Get_Slot() == far; }, 120));
        EXPECT_EQ(b->Get_State(), BLOCK_FALL);
        EXPECT_FLOAT_EQ(b->Get_Pos_X(), far->Get_Pos_X());
        if (c.keep)
            EXPECT_LE(b->Get_Pos_Y(), exit_y); // where the block was when it passed the exit
        else
            EXPECT_FLOAT_EQ(b->Get_Pos_Y(), far->Get_Pos_Y() + 38);
        EXPECT_TRUE(step.Until([&] { return b->Get_State() == BLOCK_REST; }, 120));
        EXPECT_EQ(b->Get_Slot(), Cell(0, 4, 1));
        Next_Case();
    }
}

TEST_F(Motion, SpawnCellsRefillUntilTheBoardRests)
{
    Fixture_Stage f;
    f.Goal(0, 1, 5).Header(4, 20, 3000).Area(0, Grid("r"));
    for (int row = 0; row < 9; ++row)
        f.Spawn(0, 8, row);
    Stage& st = Build(f);
    st.Set_State(STAGE_PLAY);
    Frame_Stepper step(*Scene, 4);
    // Clears cols 2 to 8 of rows 2 to 6, 7 x 5 = 35 cells reaching up to the spawn cells, so a
    // full board needs 35 new blocks.
    for (int col = 2; col < 9; ++col)
        for (int row = 2; row < 7; ++row)
            Free(Cell(col, row));
    EXPECT_FALSE(st.CHK_Match_Ready());
    EXPECT_TRUE(step.Until([&] { return st.CHK_Match_Ready(); }, 600));
    for (int i = 0; i < 81; ++i) {
        CBlock* b = st.Get_Area()->Get_Slot_Index(i, false)->Get_Block();
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->Get_State(), BLOCK_REST);
        EXPECT_FLOAT_EQ(b->Get_Pos_Y(), b->Get_Slot()->Get_Pos_Y());
    }
    EXPECT_EQ(Cell(5, 5)->Get_CHK_Fill(), 1);
    EXPECT_TRUE(st.CHK_Change_Ready());
}

TEST_F(Motion, AnUnreachableHoleDoesNotHoldTheRestTestAReachableOneDoes)
{
    Fixture_Stage closed;
    // Metal fills the cell straight above (3, 4) and both diagonal ones, so no block can enter the
    // hole. The board therefore counts as ready at once, without a single frame.
    closed.Goal(0, 1, 5).Area(0, Grid("r", {{4, 3, "m2"}, {4, 4, "m2"}, {4, 5, "m2"}}));
    Stage& a = Build(closed);
    Free(Cell(3, 4));
    EXPECT_TRUE(a.CHK_Match_Ready());
    EXPECT_EQ(Cell(3, 4)->Get_CHK_Empty(), 1);
    Next_Case();
    // no line to match, one move so the hint does not shuffle
    Fixture_Stage open;
    open.Goal(0, 1, 5).Area(0, Striped({{0, 0, "y"}, {0, 1, "y"}, {1, 2, "y"}, {4, 4, "m2"}}));
    for (int row = 0; row < 9; ++row)
        open.Spawn(0, 8, row);
    Stage& b = Build(open);
    b.Set_State(STAGE_PLAY);
    Free(Cell(3, 4));
    EXPECT_FALSE(b.CHK_Match_Ready());
    Frame_Stepper step(*Scene, 2);
    EXPECT_TRUE(step.Until([&] { return b.CHK_Match_Ready(); }, 120)); // a slide filled it
    EXPECT_NE(Cell(3, 4)->Get_Block(), nullptr);
}

TEST_F(Motion, TheExplosionFlagFreezesAFall)
{
    Fixture_Stage f;
    f.Goal(0, 1, 5).Area(0, Grid("r"));
    Build(f);
    Frame_Stepper step(*Scene, 2);
    Free(Cell(0, 4));
    Free(Cell(1, 4));
    CBlock* b = Cell(2, 4)->Get_Block();
    step.Steps(3);
    ASSERT_EQ(b->Get_State(), BLOCK_FALL);
    float y = b->Get_Pos_Y();
    g_Scene_Stage.Explosion = true;
    step.Steps(10);
    EXPECT_FLOAT_EQ(b->Get_Pos_Y(), y);
    CBlock* top = Cell(3, 4)->Get_Block();
    EXPECT_EQ(top->Get_State(), BLOCK_REST); // and no new fall starts
    // The fall is held, not cancelled: the first frame without the flag moves the block on from
    // the same y.
    g_Scene_Stage.Explosion = false;
    step.Step();
    EXPECT_LT(b->Get_Pos_Y(), y);
}

TEST_F(Motion, PrioritySoundsPlayOnePerFrame)
{
    auto rec = std::make_unique<eng::AudioRecorder>();
    // The recorder is moved into the engine, so a raw pointer is kept to read it. It is good only
    // until setDevice(nullptr) at the end, which also keeps the recorder out of later tests.
    eng::AudioRecorder* r = rec.get();
    eng::AudioEngine::getInstance()->setDevice(std::move(rec));
    Fixture_Stage f;
    f.Goal(0, 1, 5).Area(0, Grid("r"));
    Build(f);
    Frame_Stepper step(*Scene, 2);
    r->clear();
    // All five requests are raised together. The slate break and the box compete for one place per
    // frame and the slate goes first, while the other three play beside it. The box stays pending
    // until the second frame, which sets its flag back to 0.
    G.Sound_Box = 1;
    G.Sound_Slate_Break = 1;
    G.Sound_Block_Down = 1;
    G.Sound_Mon_Hit = 2;
    std::strcpy(G.Sound_Object_Break, "obj_break.wav");
    step.Step();
    std::vector<std::string> first;
    for (const auto& q : r->requests())
        if (q.kind == eng::AudioRequest::Kind::PlayEffect)
            first.push_back(q.name);
    EXPECT_EQ(first, (std::vector<std::string>{"SOUND_BREAK_SLATE.wav", "SOUND_BLOCK_DOWN.wav", "SOUND_HIT_TEEN.wav",
                                               "obj_break.wav"}));
    r->clear();
    step.Step();
    std::vector<std::string> second;
    for (const auto& q : r->requests())
        if (q.kind == eng::AudioRequest::Kind::PlayEffect)
            second.push_back(q.name);
    EXPECT_EQ(second, (std::vector<std::string>{"SOUND_BOX_01.wav"}));
    EXPECT_EQ(G.Sound_Box, 0);
    EXPECT_STREQ(G.Sound_Object_Break, "NONE");
    eng::AudioEngine::getInstance()->setDevice(nullptr);
}

TEST_F(Motion, TheShakeDrawsFourRandomNumbersAFrameAndSettles)
{
    Fixture_Stage f;
    f.Goal(0, 1, 5).Area(0, Grid("r"));
    Stage& st = Build(f);
    Frame_Stepper step(*Scene, 9);
    st.Camera_Shake(-0.1f);
    std::srand(9);
    int r1 = std::rand(), r2 = std::rand(), r3 = std::rand(), r4 = std::rand();
    // Seeding again with 9 makes the frame draw the same four numbers, as long as nothing else
    // calls rand before the shake does.
    std::srand(9);
    step.Step();
    // The first two numbers give the sizes, 0 to 2 px, the last two the signs. With r1 = 5 and r3
    // = 17, 5 % 3 = 2 and 17 % 10 = 7 is above 4, so x shifts by +2; r3 = 13 would give -2.
    float ox = float(r1 % 3) * (r3 % 10 > 4 ? 1 : -1), oy = float(r2 % 3) * (r4 % 10 > 4 ? 1 : -1);
    EXPECT_FLOAT_EQ(st.Get_Clipper()->getPositionX(), ox - st.Get_Camera_X());
    EXPECT_FLOAT_EQ(st.Get_Clipper()->getPositionY(), oy - st.Get_Camera_Y());
    step.Steps(10);
    EXPECT_FLOAT_EQ(st.Get_Clipper()->getPositionX(), -st.Get_Camera_X());
}
