// The fall arrows on a real board with direction grids: boards of one flow
// build none, a map without sideways falls never builds the pool, the walk
// from every spawn cell with the turn of each cell it reaches, the rest of
// 3.5 s of waiting for a move, a touch and a swap putting the arrows away,
// more spawn cells than arrows, and a flow that leads round in a circle.
#include <string>
#include <vector>

#include "Board_Pool.h"
#include "platform/scene/Touch.h"
#include "stage/effects/Effect_Direction.h"

namespace {

class Effect_Direction_Peek : public Effect_Direction
{
public:
    using Effect_Direction::m_Arrow;
    using Effect_Direction::m_Cell;
    using Effect_Direction::m_Scene;
    using Effect_Direction::m_Walk_State;
    using Effect_Direction::m_Walk_Timer;
};

// Where an arrow should stand and how it should be turned.
struct At
{
    int col, row;
    float rotation;
};

class Direction : public Board_Pool_Test
{
protected:
    Effect_Direction& Pool() { return Scene->m_Effect_Direction; }
    eng::Sprite* Arrow(int i) { return (Pool().*(&Effect_Direction_Peek::m_Arrow)).Get(i); }
    int Count() { return (Pool().*(&Effect_Direction_Peek::m_Arrow)).Get_Index(); }
    Slot* Cell_Of(int i) { return (Pool().*(&Effect_Direction_Peek::m_Cell))[i]; }
    int32_t State() { return Pool().*(&Effect_Direction_Peek::m_Walk_State); }
    float Timer() { return Pool().*(&Effect_Direction_Peek::m_Walk_Timer); }
    bool Initialised() { return Pool().*(&Effect_Direction_Peek::m_Scene) != nullptr; }
    Slot* Cell(int col, int row) { return Scene->Get_Stage()->Get_Area()->Get_Slot(col, row, true); }

    // The arrows the pool hung on the board's temporary layer.
    int Arrows_On_Layer()
    {
        eng::SpriteFrame* drop = eng::SpriteFrameCache::getInstance().getSpriteFrameByName("eff_drop.png");
        int n = 0;
        for (eng::Node* child : Scene->Get_Stage()->Get_Layer_Temp()->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(child))
                n += drop && s->isFrameDisplayed(drop);
        return n;
    }
    int Visible_Arrows()
    {
        int n = 0;
        for (int i = 0; i < Effect_Direction::ARROWS; ++i)
            n += Arrow(i) && Arrow(i)->isVisible();
        return n;
    }

    void Expect_At(int i, const At& at)
    {
        SCOPED_TRACE("arrow " + std::to_string(i));
        eng::Sprite* s = Arrow(i);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(Cell_Of(i), Cell(at.col, at.row));
        EXPECT_EQ(s->getPosition(), eng::Vec2(Cell(at.col, at.row)->Get_Pos_X(), Cell(at.col, at.row)->Get_Pos_Y()));
        EXPECT_EQ(s->getRotation(), at.rotation);
    }

    // One step of the walk: two halves of 0.1 s through the scene, the engine
    // not stepping, so the board keeps its state.
    void Step()
    {
        Scene->Effect_Direction_Process(0.05f);
        Scene->Effect_Direction_Process(0.05f);
    }

    // Loads the stage with the banner handing over at once and runs frames up
    // to the first in which the board waits for a move; true when the arrows
    // were hidden on every frame before it.
    bool Until_Play(const Fixture_Stage& f)
    {
        g_Neighbours.Stage_Start.Hand_Over = true;
        Select(f, 40);
        Write_Companions();
        Scene = Start<Scene_Stage_Peek>();
        bool hidden_before = true;
        for (int i = 0; Scene && i < 900 && !Scene->Get_Stage()->IsPlay(); ++i) {
            hidden_before = hidden_before && (!Arrow(0) || !Arrow(0)->isVisible());
            Frame();
        }
        return Scene && Scene->Get_Stage()->IsPlay() && hidden_before;
    }

    eng::Vec2 Screen_Of(int col, int row)
    {
        Stage* board = Scene->Get_Stage();
        return eng::Vec2(Cell(col, row)->Get_Pos_X() - board->Get_Camera_X(),
                         Cell(col, row)->Get_Pos_Y() - board->Get_Camera_Y());
    }
    void Touch(void (*phase)(Scene_Stage*, eng::Touch*), const eng::Vec2& p)
    {
        eng::Touch t;
        t.setTouchInfo(0, p);
        phase(Scene, &t);
    }
    static void Began(Scene_Stage* s, eng::Touch* t) { s->onTouchBegan(t, nullptr); }
    static void Moved(Scene_Stage* s, eng::Touch* t) { s->onTouchMoved(t, nullptr); }
    static void Ended(Scene_Stage* s, eng::Touch* t) { s->onTouchEnded(t, nullptr); }
};

// The still board of three colours (no line stands), a red goal, no spawn cell.
Fixture_Stage Still()
{
    Fixture_Stage f;
    f.Goal(0, GOAL_COLOR_FIRST, 10).Header(3, 20, 3000).Area(0, Still_Board({}));
    return f;
}

// Two spawn cells. (5, 8) falls straight down the right column; (8, 0)
// zig-zags through every direction (right, down, left, down, right, right,
// up, right) onto a cell that sends blocks nowhere.
Fixture_Stage Walk_Stage()
{
    Fixture_Stage f = Still();
    f.Spawn(0, 8, 0).Spawn(0, 5, 8);
    f.Direction(0, 8, 0, DIR_RIGHT).Direction(0, 8, 1, DIR_DOWN).Direction(0, 7, 1, DIR_LEFT);
    f.Direction(0, 7, 0, DIR_DOWN).Direction(0, 6, 0, DIR_RIGHT).Direction(0, 6, 1, DIR_RIGHT);
    f.Direction(0, 6, 2, DIR_UP).Direction(0, 7, 2, DIR_RIGHT).Direction(0, 7, 3, DIR_NONE);
    return f;
}

} // namespace

// Boards of one flow build no arrow, also when the map says it turns
// somewhere (a hole's direction is no flow), and their reset does nothing;
// a map without any turn never builds the pool at all.
TEST_F(Direction, BoardsOfOneFlowBuildNoArrowAndAMapWithoutTurnsNeverBuildsThePool)
{
    struct Case
    {
        const char* name;
        Fixture_Stage stage;
        bool flagged; // the map says it uses the arrows
    };
    Fixture_Stage right = Still();
    for (int col = 0; col < AREA_COLS; ++col)
        for (int row = 0; row < AREA_ROWS; ++row)
            right.Direction(0, col, row, DIR_RIGHT);
    right.Spawn(0, 4, 0);
    Fixture_Stage hole;
    hole.Goal(0, GOAL_COLOR_FIRST, 10).Header(3, 20, 3000).Area(0, Still_Board({{4, 4, "."}}));
    hole.Direction(0, 4, 4, DIR_LEFT).Spawn(0, 8, 0);
    Fixture_Stage down = Still();
    down.Spawn(0, 8, 0);
    const Case cases[] = {
        {"every cell falls right", right, true},
        {"only a hole turns", hole, true},
        {"every cell falls down", down, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Next_Case();
        Load_Sheet();
        ASSERT_TRUE(Until_Play(c.stage));
        EXPECT_EQ(G.Info.Get_IsEffect_Direction(), c.flagged ? 1 : 0);
        EXPECT_EQ(Initialised(), c.flagged);
        if (c.flagged)
            EXPECT_EQ(State(), Effect_Direction::WALK_OFF);
        const float timer = Timer();
        Scene->Effect_Direction_Reset();
        Frames(300);
        EXPECT_EQ(Arrows_On_Layer(), 0);
        EXPECT_EQ(Arrow(0), nullptr);
        EXPECT_EQ(Timer(), timer) << "the reset did nothing";
        if (c.flagged)
            EXPECT_EQ(State(), Effect_Direction::WALK_OFF);
    }
}

// The arrows stand on the spawn cells in the first frame the board waits
// (lines from the bottom, then columns from the left), jump one cell every
// 0.1 s turned as the new cell sends blocks, go where the flow leaves the
// board, and walk again 3.5 s of waiting later.
TEST_F(Direction, TheWalkStartsInTheFirstWaitingFrameStepsEveryTenthTurnedByEachCellAndRestsThreeAndAHalf)
{
    ASSERT_TRUE(Until_Play(Walk_Stage())) << "no arrow before the board waits";
    EXPECT_EQ(Arrows_On_Layer(), Effect_Direction::ARROWS);
    EXPECT_EQ(Visible_Arrows(), 2);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Arrow(0)->getBlendFunc(), (eng::BlendFunc{eng::gl::SRC_ALPHA, eng::gl::ONE}));
    EXPECT_EQ(Arrow(0)->getLocalZOrder(), 1000);
    EXPECT_EQ(Arrow(2)->getPosition(), eng::Vec2(240, 400));

    const std::vector<At> right_column = {{5, 8, 0}, {4, 8, 0}, {3, 8, 0}, {2, 8, 0}, {1, 8, 0}, {0, 8, 0}};
    const std::vector<At> zig_zag = {{8, 0, 270}, {8, 1, 0},   {7, 1, 90},  {7, 0, 0},  {6, 0, 270},
                                     {6, 1, 270}, {6, 2, 180}, {7, 2, 270}, {7, 3, 270}};
    for (size_t step = 0; step <= zig_zag.size(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        if (step > 0) {
            Scene->Effect_Direction_Process(0.05f);
            EXPECT_EQ(Cell_Of(1), Cell(zig_zag[step - 1].col, zig_zag[step - 1].row)) << "not before 0.1 s";
            Scene->Effect_Direction_Process(0.05f);
        }
        if (step < right_column.size())
            Expect_At(0, right_column[step]);
        else
            EXPECT_FALSE(Arrow(0)->isVisible()) << "gone off the bottom";
        if (step < zig_zag.size())
            Expect_At(1, zig_zag[step]);
        else
            EXPECT_FALSE(Arrow(1)->isVisible()) << "a cell of no direction leads nowhere";
    }
    EXPECT_EQ(State(), Effect_Direction::WALK_WAITING);

    // 3.5 s of waiting for a move, then from the spawn cells again
    for (int half = 1; half <= 7; ++half) {
        EXPECT_EQ(Visible_Arrows(), 0) << half;
        Scene->Effect_Direction_Process(0.5f);
    }
    Expect_At(0, right_column[0]);
    Expect_At(1, zig_zag[0]);
}

// A touch on a cell puts the arrows away at once; a swap that makes a line
// keeps them away while the board resolves, and they walk again 3.5 s after
// the board waits for a move once more.
TEST_F(Direction, ATouchHidesTheArrowsAndTheRestCountsOnlyOnceTheBoardWaitsAgain)
{
    Fixture_Stage f = Match_Stage();
    f.Direction(0, 8, 8, DIR_LEFT); // the top right cell feeds the column beside it
    ASSERT_TRUE(Until_Play(f));
    EXPECT_EQ(Visible_Arrows(), 9);
    Expect_At(8, {8, 8, 90});
    Step();
    Expect_At(8, {8, 7, 0});

    Touch(Began, Screen_Of(0, 2));
    EXPECT_EQ(Visible_Arrows(), 0) << "at once";
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Cell_Of(i), nullptr);
    Touch(Moved, Screen_Of(0, 3));
    Touch(Ended, Screen_Of(0, 3));
    ASSERT_FALSE(Scene->Get_Stage()->IsPlay()) << "the swap started";

    int frames = 0, back = -1;
    for (; frames < 1800 && Visible_Arrows() == 0; ++frames) {
        Frame();
        if (Visible_Arrows() == 0 && !Scene->Get_Stage()->IsPlay())
            back = -1;
        else if (back < 0)
            back = frames;
    }
    ASSERT_GE(back, 0) << "the board waits again";
    EXPECT_GT(back, 20) << "the swap and its line took a while";
    EXPECT_NEAR(frames - back, 210, 1) << "3.5 s counted from the first waiting frame";
    EXPECT_EQ(Visible_Arrows(), 9);
    Expect_At(8, {8, 8, 90});
}

// With 36 spawn cells the count wraps after 32: the first four arrows stand
// on the last four spawn cells, and every arrow walks.
TEST_F(Direction, MoreSpawnCellsThanArrowsWrapTheCountAndEveryArrowWalks)
{
    Fixture_Stage f = Still();
    for (int col = 5; col < AREA_COLS; ++col)
        for (int row = 0; row < AREA_ROWS; ++row)
            f.Spawn(0, col, row);
    f.Direction(0, 0, 0, DIR_RIGHT);
    ASSERT_TRUE(Until_Play(f));
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(Visible_Arrows(), Effect_Direction::ARROWS);
    for (int i = 0; i < 4; ++i)
        Expect_At(i, {8, 5 + i, 0});
    Expect_At(4, {5, 4, 0});
    Expect_At(31, {8, 4, 0});
    Step();
    for (int i = 0; i < 4; ++i)
        Expect_At(i, {7, 5 + i, 0});
    Expect_At(4, {4, 4, 0});
    Expect_At(31, {7, 4, 0});
}

// A flow that leads round in a circle never leaves the board: the walk ends
// once it has taken as many steps as the area has cells, and rests as usual.
TEST_F(Direction, AFlowInACircleStopsAfterTheAreasEightyOneCells)
{
    Fixture_Stage f = Still();
    f.Spawn(0, 8, 4);
    f.Direction(0, 5, 4, DIR_RIGHT).Direction(0, 5, 5, DIR_UP).Direction(0, 6, 5, DIR_LEFT);
    ASSERT_TRUE(Until_Play(f));
    Expect_At(0, {8, 4, 0});
    for (int step = 1; step <= 80; ++step)
        Step();
    EXPECT_TRUE(Arrow(0)->isVisible()) << "still going round";
    EXPECT_EQ(State(), Effect_Direction::WALK_WALKING);
    Step();
    EXPECT_FALSE(Arrow(0)->isVisible());
    EXPECT_EQ(Cell_Of(0), nullptr);
    EXPECT_EQ(State(), Effect_Direction::WALK_WAITING);
    EXPECT_EQ(Timer(), -3.5f);
}
